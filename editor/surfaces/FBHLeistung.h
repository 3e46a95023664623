#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Output of one underfloor heating zone at 50/40/20 °C after DIN EN 1264-2 (pipes embedded in the
// screed): q = B·aB·aT^mT·aU^mU·aD^mD·ΔθH·A with B = 6.7 W/(m²K) and ΔθH = 24.663 K. The factors
// aT, aU, aD and the floor covering's resistance R come from the catalogue table QOR_Alpha_Main,
// which has one column per floor covering; the covering of a zone is looked up among those columns
// (never used as a column name in SQL). The underfloor grid gathers one row into TFBHZeile, calls
// FBHLeistungErmitteln with the table read once by LeseAlphaTabelle, writes the output into column 13
// and replaces the lines of InfoFBH with slInfo.

// One record of QOR_Alpha_Main.
struct TAlphaZeile {
    QString sWert;        // kind: "R" (resistance, m²K/W), "alpha T", "alpha U", "alpha D"
    double dTeilungM = 0; // Teilung: laying spacing in m ("alpha U" and "alpha D" records)
    QStringList werte;    // value text per covering, in the order of TAlphaTabelle::belaege; empty: no value
};

// QOR_Alpha_Main as read: the covering columns (every column except Wert and Teilung) and the records.
struct TAlphaTabelle {
    QStringList belaege;
    QList<TAlphaZeile> zeilen;
};

// One zone (row of GrdFBH), numbers read from the cells with TBib::Text2Zahl (empty text is 0).
struct TFBHZeile {
    QString sBodenbelag;               // column 4, FBBelag: floor covering
    double dFlaecheM2 = 0;             // column 5, FBFlaeche: area A
    double dVerlegeabstandCm = 0;      // column 6, VerlAb: laying spacing T
    double dInnendurchmesserMm = 0;    // column 9, InDurch
    QString sAufbau;                   // column 10, FBAufbau: "nass" or "trocken" (details only)
    double dEstrichUeberdeckungMm = 0; // column 11, EstUeb: screed cover above the pipe su
    double dAussendurchmesserMm = 0;   // column 22, AuDurch: outer diameter D (0: inner + 4 mm)
};

// Result of FBHLeistungErmitteln.
struct TFBHLeistung {
    double dLeistungW = 0;           // output in whole watts (q rounded to 3 decimals, then to whole watts)
    double dLeistung3W = 0;          // q rounded to 3 decimals, as the details show it
    double dAbstandTabCm = 0;        // look-up spacing of the "alpha U"/"alpha D" records
    double dAussendurchmesserMm = 0; // D as used
    // The factors as read (0 when missing) and the computed ones rounded to 3 decimals.
    double dR = 0, daT = 0, daU = 0, daD = 0;
    double daB = 0, dmT = 0, dmU = 0, dmD = 0;
    // The seven lines of InfoFBH.
    QStringList slInfo;
    // Not empty when the output could not be computed (unknown covering, a missing factor): the
    // output is then 0, slInfo still holds its seven lines, and this text tells the planner why. The
    // page shows it where it shows its hints (the cell exit runs often: no box on every exit).
    QString sHinweis;
};

// The look-up spacing: the entered spacing, except 12.5 → 10, 17.5 → 15, 25 → 22.5, 27.5 → 30 cm.
double ErmittleFBHAbstandTab(double dVerlegeabstandCm);

// FBHLeistungErmitteln(row): the factors of the zone's covering (R and aT from their records,
// aU and aD from the records whose Teilung·100 equals the look-up spacing; a later record
// overrides an earlier one), aB = 0.1375925925925926 / (R + 0.1300925925925926), mT = 1 − T/7.5
// (entered spacing), mU = (0.045 − su·0.001)·100, mD = (D·0.001 − 0.02)·250, then q.
// An unknown or empty covering, or a factor that is missing (no record, empty value, not above 0;
// R below 0) where its exponent is not 0, gives 0 W and a hint instead of a wrong or infinite output.
TFBHLeistung FBHLeistungErmitteln(const TFBHZeile& zeile, const TAlphaTabelle& tabelle);

// Reads QOR_Alpha_Main (alias sAliasMain). Throws platform::db::DbError; the caller shows
// "Fehler beim DB-Zugriff-QOR_Alpha_Main!" captioned "DB-Fehler" and the engine's message through
// platform::showDbError, keeps InfoFBH as it was and takes the output 0.
TAlphaTabelle LeseAlphaTabelle(const QString& sAliasMain);
