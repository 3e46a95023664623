#pragma once

// The catalogue's rules of codes, marks and numbers. The code rules of own components (the prefix
// "ZYR", a new code) are the own-component editor's too: common/owncomponents/EigeneBauteilcodes.h.
#include "common/owncomponents/EigeneBauteilcodes.h"

#include <QString>

#include <optional>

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
