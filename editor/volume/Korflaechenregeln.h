#pragma once

#include "editor/volume/Huellflaechengenerator.h"

#include <QString>

// What the row writer stores for a generated envelope surface: whether the surface is stored at
// all, its area and area factor, and the values an appended row starts with.

// Stored when the width is above 0 and the height is above 0 (or the formula is the half circle,
// which needs no height), or when a direct area is given; otherwise the stored surface of that
// body and number is removed.
bool KorFlaecheSchreiben(const TErzeugteKorFlaeche& f);

// Geometry of a stored row, rewritten on every generation.
struct TKorFlaechenGeometrie {
    QString sBreite, sHoehe, sC; // width and height rounded to 2 decimals (negative: 0), C as given
    double dFlaeche = 0;         // m² by the formula, or the direct area
    double dFaktorFl = 1;        // area factor
    QString sBruttoflaeche;      // area × factor, unrounded; the net area is the same
    QString sRahmenanteil;       // "0,7" for an outer window, else empty (left as stored)
    bool operator==(const TKorFlaechenGeometrie&) const = default;
};
// dFlaechenfaktor is the setting; bDIN the room heat load after DIN EN/TS 12831: then only the
// walls WA, WN, WE keep the area factor, every other code gets 1,0. The window placeholder
// (surface 7) always gets 1,0 outside that mode.
TKorFlaechenGeometrie BerechneKorFlaechenGeometrie(const TErzeugteKorFlaeche& f, double dFlaechenfaktor,
                                                   bool bDIN);

// Values only an appended row gets (an existing row keeps what the planner chose).
struct TKorFlaecheNeu {
    QString sGrenztAn;           // adjacency
    QString sBauteilbezeichnung; // the component name, or the code
    QString sBeschreibung;       // the description, or the hint by surface number
    QString sFWert;              // temperature-correction factor of the code
    QString sDaemmstaerke;       // insulation in m (windows: empty)
    QString sWLZ;                // windows: empty
    QString sProzentSatzNeu;     // windows: empty
    bool operator==(const TKorFlaecheNeu&) const = default;
};
// iZiel selects the factor table of the code.
TKorFlaecheNeu NeueKorFlaecheWerte(const TErzeugteKorFlaeche& f, int iZiel);

// The running number of an appended row, at least two digits ("02" for the first row of a run,
// whose counter starts at 1 and grows before each row written).
QString LfdNr0Text(int iLfdNrKorFl);
