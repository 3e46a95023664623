#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What a surface row gets when the planner gives it a code or an adjacency: factors, adjacency,
// orientation, area factor, the component of the nearest row above with the same code or of the
// project's newest stored row with that code, the deduction tick, and the size of a roller-shutter
// box or radiator niche under a window. No window and no database: the stored rows and the
// attic question come in as functions.

// Column SpFx := the factor of the row's code (selector iZiel); TN rows keep theirs. True when
// the cell changed.
bool FaktorInZeile(TFlaechenZeile& z, int iZiel);

// Of the project's stored rows with one code, newest first: the first with a U-value above 0 and
// no "Hier klicken" placeholder, the row a new row of that code is pre-filled from.
std::optional<TQOR_Kor_MastdatZeile>
WaehleVorbelegung(const QList<TQOR_Kor_MastdatZeile>& gespeicherteNeuesteZuerst);

// Pre-fills row i from a stored row (component, description, U-values, factors, adjacency,
// temperature, insulation; thickness m → cm, conductivity thousandths → W/(mK)). Without a
// stored row nothing changes. bMitGrenztAn false keeps the row's adjacency (one the planner has
// just chosen).
void BauteilVorbelegenAusDB(TFlaechenZeilen& zeilen, int iZeile,
                            const std::optional<TQOR_Kor_MastdatZeile>& gespeichert,
                            TZellAenderungen* pAend = nullptr, bool bMitGrenztAn = true);

// The stored row a code is pre-filled from (the caller's query and WaehleVorbelegung); asked only
// when no row above carries the code.
using TVorbelegungsQuelle = std::function<std::optional<TQOR_Kor_MastdatZeile>(const QString& sKZ)>;

struct TKZWahlParameter {
    bool bDIN = false;             // room heat load after DIN EN/TS 12831
    double dFlaechenfaktor = 1.25; // the area-factor setting
    TVorbelegungsQuelle fnVorbelegung;
};

struct TKZWahlErgebnis {
    bool bGaubenHinweis =
        false; // FG: show "Die Gaubenfenster bitte nur bei der Erfassung der Gauben eintragen."
    bool bNeuBerechnenDreimal =
        false; // a box or niche got its size: recompute net areas on the next three ticks
    TZellAenderungen aenderungen;
};

// The code change of row i. bMitAuswahl: the planner picked sKZ (or a row was inserted with it),
// then the adjacency takes the code's default too; without it (after an adjacency change) sKZ is
// the code already in the row and the adjacency stays, also against the pre-fill's.
TKZWahlErgebnis CBKZChange(TFlaechenZeilen& zeilen, int iZeile, const QString& sKZ, bool bMitAuswahl,
                           const TKZWahlParameter& p);

// The window row a roller-shutter box or radiator niche in row i follows: a window one row up,
// else two rows up; -1 without.
int FensterUeber(const TFlaechenZeilen& zeilen, int iZeile);

// The factor preselected in the attic question for a row's FX: 0,65, 0,9 or 1,0 as they stand,
// anything else 0,9.
double FxVorauswahl(double dFX);

// The adjacency change of row i to sGrenztAn. fnFrageFx asks the attic question ("unbeh.
// Dachboden") with the preselected factor and returns the chosen one (without it the preselection
// counts). A row without a chosen component then takes the defaults of its (possibly new) code.
TKZWahlErgebnis CBGAChange(TFlaechenZeilen& zeilen, int iZeile, const QString& sGrenztAn,
                           const TKZWahlParameter& p,
                           const std::function<double(double dVorauswahl)>& fnFrageFx = {});
