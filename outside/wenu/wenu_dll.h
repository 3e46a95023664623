#pragma once

// wenu_dll.so: looks for an update of the program and saves its set-up file.
// Loaded at run time from the program folder for one call.

#define WENU_EXPORT __attribute__((visibility("default")))

// The caller's result buffer holds this many bytes; the library writes at most this many,
// the terminating zero byte included.
inline constexpr int WENU_PUFFERGROESSE = 128;

extern "C" {

// Runs the library's own dialog. sLeer: unused (empty); sVersion: version of qor_dll.so
// ("1.0.0.0"); sProdukt: product code ("QOR"); sPuffer: caller-owned, WENU_PUFFERGROESSE bytes.
// Afterwards sPuffer holds the full path of the saved set-up file (UTF-8), or an empty text when
// there is nothing to install. A path that does not fit is never written in part. Returns 1 when
// a set-up file was saved, else 0.
WENU_EXPORT int _ShowDialog(const char* sLeer, const char* sVersion, const char* sProdukt, char* sPuffer);
}

// Signature for callers that bind the library with dlsym.
using WenuShowDialogFn = int (*)(const char*, const char*, const char*, char*);
