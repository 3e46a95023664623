#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

// The gross area of a shaped surface (rectangle, triangles, semicircle, trapezoids, circular
// segment, half-cylinder shell) from its count and measures, through the shared area formula of
// the utility object, and which measures each shape asks for. Shape 8, the curved shell of a half
// cylinder of diameter a and length c, takes n · π · a / 2 · c (half the circumference times the
// length), not the plan rectangle n · a · c.

struct TFlaechenformEingabe {
    int iFormel = 1;    // shape number 0 to 10 (0 is the rectangle)
    QString sAnzahl;    // count
    QString sA, sB, sC; // measures a, b, c in m
    QString sAlpha;     // angle in degrees
    double dFaktor = 1; // the row's area factor
};

struct TFlaechenformErgebnis {
    QString sFlaeche;           // count × area of one piece × factor, two decimals; empty for 0
    QString sA, sB, sC, sAlpha; // the measures reformatted to two decimals (0 gives empty)
    bool bBSichtbar = true;     // the inputs the shape uses
    bool bCSichtbar = true;
    bool bAlphaSichtbar = true;
};

// The shape number of a stored text: 1 when empty or not a number.
int FormelAusText(const QString& sFormel);

TFlaechenformErgebnis FlaecheBerechnen(const TFlaechenformEingabe& e);

// The current row takes shape, count, measures and area as they stand in the inputs.
void FlaechenformUebernehmen(TFlaechenZeilen& zeilen, int iZeile, const TFlaechenformEingabe& e,
                             const QString& sFlaeche, TZellAenderungen* pAend = nullptr);
