#pragma once

#include <QString>

// The hand-over record of the own-component editor zyr.so: 93 bytes, exchanged by address with
// every export. Texts are Windows-1252, zero-terminated within their field; the bytes after a
// text's zero are not significant. Offsets and sizes:
//   0  20  code of the own component, without the prefix "ZYR" (after a create or copy the new code)
//  20  20  code of the renovation variant to print
//  40  30  component type
//  70   1  view only (1) or edit (0)
//  71   1  print (1)
//  72   1  print the renovation variant (1)
//  73  20  typology
// Both sides read and write the record only through these functions: a text never runs past its
// field (a longer one is cut, its zero always fits), and a text ends at the latest at its field's
// end even when the other side left no zero there.
namespace zyr {

inline constexpr int kUebergabeBytes = 93;

struct Feld {
    int iAb;
    int iLaenge;
};
inline constexpr Feld kCode{0, 20};
inline constexpr Feld kSanCode{20, 20};
inline constexpr Feld kBauteil{40, 30};
inline constexpr Feld kTypologie{73, 20};
inline constexpr int kNurAnzeigen = 70;
inline constexpr int kDrucken = 71;
inline constexpr int kSanDrucken = 72;

// Writes the text into its field: Windows-1252, cut to the field less its zero, the rest of the
// field zero. False when the text had to be cut or had characters the code page lacks.
bool SchreibeText(char* pUebergabe, Feld feld, const QString& sText);
// The text of a field, up to its zero or the field's end.
QString LiesText(const char* pUebergabe, Feld feld);
void SchreibeFlag(char* pUebergabe, int iAb, bool bWert);
bool LiesFlag(const char* pUebergabe, int iAb);

} // namespace zyr
