#pragma once

// Kobzip.so: packs a folder into a zip archive and unpacks one into a folder.
// Loaded at run time from the program folder; paths are UTF-8, results 1 (done) or 0 (failed).

#define KOBZIP_EXPORT __attribute__((visibility("default")))

extern "C" {

// Packs every regular file below folder (names relative to it, '/' between folders) into a new
// archive at archive, replacing an existing one only once the new one is complete. flag is unused.
KOBZIP_EXPORT int _ZipDir(const char* folder, const char* archive, int flag);

// Unpacks archive into folder, replacing files of the same name. Refuses the whole archive, writing
// nothing, when an entry is damaged or its name would lead out of folder, and before unpacking when
// it holds more than 100,000 entries or more than 2 GiB unpacked. flag is unused.
KOBZIP_EXPORT int _UnzipDir(const char* folder, const char* archive, int flag);

// German text of the last failure of this thread, empty after success. Valid until the next call.
KOBZIP_EXPORT const char* _LetzterFehler();
}

// Signatures for callers that bind the library with dlsym.
using KobzipDirFn = int (*)(const char*, const char*, int);
using KobzipFehlerFn = const char* (*)();
