#pragma once

#include "editor/volume/Koerperzeile.h"

#include <QString>

#include <vector>

// Volumes of the bodies of a room, the room's volume total and its floor area.
// Angles are in degrees and turned into radians with the circle constant 3,1415.

struct TKoerperMasse {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    double H = 0;
    double dAlpha = 0, dBeta = 0; // degrees
};
// The measures of a row as numbers (empty or unreadable cells: 0).
TKoerperMasse KoerperMasse(const TKoerperZeile& zeile);

// Volume of one body in m³, rounded half away from zero to 2 decimals. The code is compared as
// text; a code without a formula (the building-volume row "10" among them) gives 0, and so does a
// shape whose angles leave it undefined. The count of equal bodies plays no part.
double BerechneKoerperVolumen(const QString& sKoerper, const TKoerperMasse& m);

struct TVolumenSumme {
    bool bHatZeilen = false; // without body rows the shown total keeps its text
    double dSumme = 0;       // m³, from the 2-decimal row volumes, unrounded
    QString sText;           // the total as shown: 2 decimals, "" for 0,00
};
// Writes the volume of every row but the building-volume row into its volume cell and adds the
// volume cells up, subtracting ticked rows.
TVolumenSumme BerechneVolumenSumme(std::vector<TKoerperZeile>& zeilen);

// Floor area of the room in m², rounded half away from zero to 1 decimal: rectangles a × b of
// rooms, projections, winter gardens and attics, plus (c − a) × d of the composed rooms 41 … 46,
// minus a × b of the recesses 12 and 14; other bodies add nothing.
double BerechneGrundflaeche(const std::vector<TKoerperZeile>& zeilen);
