// A stand-in of the own-component editor for the catalogue's tests: it records every call with
// the hand-over record it got and answers as the environment says. Plain C, no Qt, so that it can
// be loaded and unloaded freely.
//   ZYR_PROBE_LOG       file each call appends a line to: "Name;code;renovation code;type;b70;b71;b72;typology"
//   ZYR_PROBE_ANZAHL    result of _BtCountRefCount (default 0)
//   ZYR_PROBE_NEU       code returned by _BtAnlegen (default "N1"; empty: failure)
//   ZYR_PROBE_KOPIE     code returned by _BtKopieren (default "K1"; empty: failure)
//   ZYR_PROBE_ERGEBNIS  result of _BtAusblenden and _BtLoeschen (default 1)
// Built without _ShowDialog when OHNE_SHOW is defined.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

char rueckgabe[64];

void feld(FILE* f, const char* p, int ab, int laenge) {
    std::fprintf(f, ";%.*s", int(strnlen(p + ab, size_t(laenge))), p + ab);
}

void protokoll(const char* name, const char* p) {
    const char* datei = std::getenv("ZYR_PROBE_LOG");
    if (!datei)
        return;
    FILE* f = std::fopen(datei, "a");
    if (!f)
        return;
    std::fputs(name, f);
    feld(f, p, 0, 20);
    feld(f, p, 20, 20);
    feld(f, p, 40, 30);
    std::fprintf(f, ";%d;%d;%d", p[70], p[71], p[72]);
    feld(f, p, 73, 20);
    std::fputc('\n', f);
    std::fclose(f);
}

const char* text(const char* name, const char* vorgabe) {
    const char* s = std::getenv(name);
    std::snprintf(rueckgabe, sizeof rueckgabe, "%s", s ? s : vorgabe);
    return rueckgabe;
}

int zahl(const char* name, int vorgabe) {
    const char* s = std::getenv(name);
    return s ? std::atoi(s) : vorgabe;
}

} // namespace

#ifndef OHNE_SHOW
PROBE_EXPORT void _ShowDialog(char* p) {
    protokoll("_ShowDialog", p);
}
#endif

PROBE_EXPORT const char* _BtAnlegen(char* p) {
    protokoll("_BtAnlegen", p);
    return text("ZYR_PROBE_NEU", "N1");
}

PROBE_EXPORT const char* _BtKopieren(char* p) {
    protokoll("_BtKopieren", p);
    return text("ZYR_PROBE_KOPIE", "K1");
}

PROBE_EXPORT std::uint8_t _BtAusblenden(char* p) {
    protokoll("_BtAusblenden", p);
    return std::uint8_t(zahl("ZYR_PROBE_ERGEBNIS", 1));
}

PROBE_EXPORT std::uint8_t _BtLoeschen(char* p) {
    protokoll("_BtLoeschen", p);
    return std::uint8_t(zahl("ZYR_PROBE_ERGEBNIS", 1));
}

PROBE_EXPORT std::int32_t _BtCountRefCount(char* p) {
    protokoll("_BtCountRefCount", p);
    return zahl("ZYR_PROBE_ANZAHL", 0);
}
