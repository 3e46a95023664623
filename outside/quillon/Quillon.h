#pragma once

// Quillon.so: asks a pump maker's selection service for pumps that reach an operating point.
// Loaded at run time from the program folder for one call.

#define QUILLON_EXPORT __attribute__((visibility("default")))

// The size of the caller's answer buffer, in bytes.
inline constexpr int QUILLON_PUFFERGROESSE = 1000;

extern "C" {

// sVolumenstrom: flow in m³/h, sFoerderhoehe: head in m (both with a decimal point, "1.25");
// sKennung, sParameter: fixed request texts of the caller ("222", "0.30"); sPuffer: caller-owned,
// iPufferGroesse bytes; sAnzahl: number of proposals wanted ("5").
// Afterwards sPuffer holds a zero-terminated UTF-8 text of at most iPufferGroesse bytes, the zero
// included: one proposal per line ("\n"), six fields each ended by ";" (type, product number,
// head m, flow m³/h, cost, pressure bar), three stage fields each ended by "/", then the fourth
// stage; numbers with a decimal point. A proposal that does not fit whole is left out. Returns
// the number of proposals written (0 with an unusable buffer).
QUILLON_EXPORT int _CallGrundfos(const char* sVolumenstrom, const char* sFoerderhoehe, const char* sKennung,
                                 const char* sParameter, char* sPuffer, const char* sAnzahl,
                                 int iPufferGroesse);
}

// Signature for callers that bind the library with dlsym.
using QuillonCallFn = int (*)(const char*, const char*, const char*, const char*, char*, const char*, int);
