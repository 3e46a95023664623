#pragma once

#include <QString>

#include <optional>

// Own components (rows of ZYR_Istb) leave the catalogue with the prefix "ZYR" before their code;
// typology codes (Ist_baut) carry none. These rules decide it, in one place.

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

// Catalogue marks (Kennung) of the typology table.
// The text the catalogue shows for a mark; own components show none.
QString KennungAnzeige(const QString& sKennung, bool bEigeneTabelle);
// Whether a row of a load stays in the result: own components and doors always, a row asked for
// by its code always, else when the mark contains the typology (an empty typology is contained in
// no mark) or "B_2015". Each test is exact and case-sensitive.
bool ZeileBehalten(const QString& sKennung, const QString& sBauteil, const QString& sTypologie,
                   bool bEigeneTabelle, bool bMitCode);

// A number of the catalogue's own texts (manual entries, older tables) written with a decimal comma
// or point: empty gives none; false when the text is no number.
bool ZahlAusText(const QString& sText, std::optional<double>& wert);

// The component types the catalogue knows, as the tables spell them ("Außentuer" with "ue" beside
// "Innentür" with "ü"), in the order of the type list of the dialog.
const QStringList& Bauteiltypen();
