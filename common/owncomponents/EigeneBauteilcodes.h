#pragma once

#include <QString>

// Own components (rows of ZYR_Istb) leave the catalogue with the prefix "ZYR" before their code;
// typology codes (Ist_baut) carry none. These rules decide it, in one place for the catalogue and
// the own-component editor.

// A code that begins with "ZYR" names an own component.
bool IstEigenerCode(const QString& sCode);
// The row's code: without the prefix for an own component, the whole code otherwise.
QString OhneZyrPraefix(const QString& sCode);
QString MitZyrPraefix(const QString& sCode);

// The code of a new own component: the day ordinal of today (1 January of the year 1 is day 1),
// then the milliseconds since midnight, neither padded (7 to 14 digits, no prefix). Codes built one
// after the other differ without a pause: when the clock (platform::now, which tests may set) has
// not passed the last stamp of the process, the next is the last plus one millisecond.
QString NeuerBauteilCode();
