#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

// Choosing a row's component in the catalogue library Ostrel.so, and what a choice writes into
// the surface rows. Without widgets: the catalogue shows its own window inside the library call.

// The code buffer handed to the catalogue: at most 51 bytes of code (UTF-8) and the terminator.
inline constexpr int iKatalogCodePuffer = 52;

// What one call of the catalogue needs besides the row.
struct TKatalogAufruf {
    QString sTypologie;     // building typology (settings key Typologie), passed twice
    QString sAliasBauteile; // alias of the component tables
};

// Runs the catalogue once for row z: loads Ostrel.so from the program folder, asks for the
// component type of the row's code (KatalogBauteilart; KR and unknown codes ask nothing), presets
// the row's component code when it has 3 to 51 bytes, and unloads the library before it returns.
// Returns the chosen code, or the empty text (cancelled, no library, no export, no type, an answer
// without a terminator inside the buffer). Each failure shows its own box.
QString StarteKatalogDialog(const TFlaechenZeile& z, const TKatalogAufruf& a);

// The catalogue component of a chosen code, as the component look-up gives it.
struct TKatalogBauteil {
    QString sBeschreibung; // empty: the code is not exactly once in its table
    double dKWert = 0;
    double dGWert = 0;
};

// Writes a chosen code into row i: the code always; with a description also the description,
// the component's U-value, the three dependent U-values (the manual tick cleared) and the g-value,
// and for doors (TA, TN) the shading and frame defaults ("0,9", "0,5" with a g-value above 0, else
// g-value, shading and frame emptied). True when the description was found.
bool KatalogBauteilEintragen(TFlaechenZeilen& zeilen, int i, const QString& sCode, const TKatalogBauteil& bt,
                             TZellAenderungen* pAend = nullptr);

// Whether the exchange question follows a choice on row i: the row has a net area, it had a code
// before, and there are at least two rows.
bool TauschFrageFaellig(const TFlaechenZeilen& zeilen, int i, const QString& sAlterCode);

// The exchange after the question (iAuswahl 2: rows with the old code and the orientation of row
// i; 3: all rows with the old code; anything else: nothing). Such rows take the component of row i
// (code, description, U-value, g-value), lose the manual tick and get their U-values recomputed.
// Returns the number of rows changed (row i included when it still carries the old code).
int TauscheBauteile(TFlaechenZeilen& zeilen, int i, const QString& sAlterCode, int iAuswahl,
                    TZellAenderungen* pAend = nullptr);
