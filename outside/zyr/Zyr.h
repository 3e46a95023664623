#pragma once

// zyr.so: the own-component editor. Works on the own components (table ZYR_Istb of the program
// folder's database_qor/main): creates, shows, prints, copies, hides and deletes them, and counts
// their uses in the envelope rows of the project databases. Loaded by the catalogue Ostrel.so by
// full path from the program folder for one action and unloaded again.
//
// Every export takes the address of the caller's 93-byte hand-over record (ZyrUebergabe.h).
// A code returned as a text stays owned by the library: it is valid until the next call of the
// library or its unloading, and the caller copies it at once. An empty text means failure.

#include <cstdint>

#define ZYR_EXPORT __attribute__((visibility("default")))

extern "C" {

// Shows the component of the record's code in the library's window: editable, or view only by
// byte 70; with byte 71 it is printed (the renovation variant named at offset 20 by byte 72)
// through the printer sink. Returns when the window has closed.
ZYR_EXPORT void _ShowDialog(char* pUebergabe);
// Creates a component of the record's type with a new code and returns the code.
ZYR_EXPORT const char* _BtAnlegen(char* pUebergabe);
// Copies the component of the record's code under a new code and returns the copy's code.
ZYR_EXPORT const char* _BtKopieren(char* pUebergabe);
// Hides the component (it is no longer listed); non-zero when done.
ZYR_EXPORT std::uint8_t _BtAusblenden(char* pUebergabe);
// Deletes the component; non-zero when done.
ZYR_EXPORT std::uint8_t _BtLoeschen(char* pUebergabe);
// The number of envelope rows of the project databases that use the component, stored as its
// RefCount; -1 when they cannot be counted.
ZYR_EXPORT std::int32_t _BtCountRefCount(char* pUebergabe);
}

// Signatures for callers that bind the library with dlsym.
using ZyrShowDialogFn = void (*)(char*);
using ZyrCodeFn = const char* (*)(char*);
using ZyrFlagFn = std::uint8_t (*)(char*);
using ZyrCountFn = std::int32_t (*)(char*);
