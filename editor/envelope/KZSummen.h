#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QList>
#include <QString>

class TIoDataQor;

// The envelope of the room summed per component code (optionally per code and orientation):
// total net area and area-weighted mean U-value of the actual state, and the per-code totals the
// record carries back to the program.

struct TKZSummenZeile {
    QString sKZ;
    QString sBeschreibung; // the code's description
    QString sHR;           // orientation, only when grouped by orientation
    double dFlaecheM2 = 0; // Σ net area, rounded to 2 decimals after each addition
    double dUWert = 0;     // Σ(U · A) / Σ A, 0 without area
    QString sFlaeche;      // both with two decimals, empty for 0
    QString sUWert;
};

struct TKZSummen {
    QList<TKZSummenZeile> zeilen; // sorted by code
    // The groups in the order their codes first appear among the rows (summary row n is
    // zeilen of that order at n - 1): what the record's per-code totals hold.
    QList<TKZSummenZeile> nachErstemAuftreten;
};

// Rows of the actual state that are relevant for the renovation take part, deducted rows only
// when they are windows, doors, roller-shutter boxes or radiator niches.
TKZSummen BildeKZSummen(const TFlaechenZeilen& zeilen, bool bJeHimmelsrichtung);

// The record's per-code totals from a summary without orientation: entry n (from 1) holds the
// n-th code to appear, RO and HK left out (their entry stays empty), entry 0 empty, and nothing
// past the record's 30 entries.
void KZSummenEintragen(TIoDataQor& io, const TKZSummen& summen);
