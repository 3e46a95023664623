#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

#include <vector>

// The value ranges of the surface grid's cells, checked when the planner leaves a cell: one table
// (column, rows it applies to, label, limits, unit, the text a refused value is replaced by, what
// a valid value sets off). No widgets: the window shows the box, the rows take the result.

// The rows an entry applies to.
enum class TWertGruppe {
    Alle,    // every row
    Fenster, // window codes (FA, FW, FD, FG)
    Tuer,    // outer door TA
};

// What a valid value sets off.
enum class TWertFolge {
    Nichts,
    NeuBerechnen, // recalculation at the next tick
    Anzahl,       // the gross area follows the count (also after the reset to "1")
    DaemmAnteil,  // an empty share of the insulation becomes "100"
};

struct TWertebereich {
    int iSpalte;
    TWertGruppe eGruppe;
    const char* sLabel;
    double dMin;
    double dMax;
    bool bMaxBrutto; // the maximum is the row's gross area (SpBrutto)
    const char* sEinheit;
    const char* sZurueck; // the cell's text after a refused value
    TWertFolge eFolge;
};

const std::vector<TWertebereich>& Wertebereiche();

// The entry for leaving column iSpalte of a row with code sKZ; nullptr when that cell has no check.
const TWertebereich* WertebereichFuer(int iSpalte, const QString& sKZ);

// The maximum of an entry for a row (its gross area when bMaxBrutto).
double WertebereichMax(const TWertebereich& w, const TFlaechenZeile& z);

// A cell's text against the entry: empty counts as 0, a text that is no number is refused.
bool ImWertebereich(const TWertebereich& w, const TFlaechenZeile& z, const QString& sText);
