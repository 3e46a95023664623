#pragma once

// tamber.so: the CAD import. Asks the planner for a gbXML file (the open XML exchange format of
// building energy analysis that architectural CAD programs export), reads its rooms and their
// envelope and leaves three exchange files in the caller's folder: raumdata.txt (one line per
// room), mastdata.txt (one line per envelope surface) and globdata.txt (name=value lines).
// Loaded at run time from the program folder for one call.

#define TAMBER_EXPORT __attribute__((visibility("default")))

// The mode the caller passes: gbXML file to the three exchange files.
inline constexpr char TAMBER_MODUS_GBXML[] = "GBXM";
// Sizes of the caller's argument texts, the terminating zero included.
inline constexpr int TAMBER_MODUS_BYTES = 20;
inline constexpr int TAMBER_ORDNER_BYTES = 200;

extern "C" {

// sModus: zero-terminated text of at most 20 bytes holding TAMBER_MODUS_GBXML; sOrdner:
// zero-terminated UTF-8 text of at most 200 bytes, the folder that receives the exchange files
// (with or without a trailing "/"); iReserviert: 0. Neither text is read past its size.
// Shows a file dialog; after a cancel, a refused file or an unknown mode it shows a German
// message where one is due and leaves none of the three files in the folder (stale ones are
// removed). The three files appear together or not at all. Returns 1 when they were written,
// else 0.
TAMBER_EXPORT int _Execute2File(const char* sModus, const char* sOrdner, int iReserviert);
}

// Signature for callers that bind the library with dlsym.
using TamberExecute2FileFn = int (*)(const char*, const char*, int);
