#pragma once

#include <QList>
#include <QString>

// Radiator output from the radiator catalogue QOR_HK_Main (rated at 75/65/20, or 45/35/20 for
// constructions containing "WP-Flach"), and the conversion of a rated output at 90/70/20 to 75/65/20.
// The radiator grid GrdHK gathers one row into THKZeile, reads the candidate catalogue rows of the
// row's construction with LeseHKKatalog (the construction is a bound parameter: quotes and commas in
// it are data), calls HKLeistungErmitteln and writes the result cells.
//
// Key words in construction names (Bauart) are case-sensitive substring tests.

// One catalogue row of QOR_HK_Main, every field as the table gives it as text (decimal comma; empty
// for an empty field). Numbers are read with TBib::Text2Zahl when used.
struct THKKatalogZeile {
    QString sBauart;           // construction name
    QString sTyp;              // panel type "10" … "33" (flat panel radiators)
    QString sBauhoehe;         // mm
    QString sBaulaenge;        // mm
    QString sBautiefe;         // mm
    QString sNischenhoehe;     // mm (niche convectors)
    QString sLeistung;         // rated output, W; 0 for rows with an output per metre or section
    QString sExponent;         // radiator exponent n
    QString sLeistungProMeter; // W per metre of length
    QString sLeistungProGlied; // W per section
};

// Which dimension cells of a GrdHK row are white (apply to the construction). Only white cells
// enter the catalogue look-up.
struct THKWeisseZellen {
    bool bTyp = false;          // column 4
    bool bBauhoehe = false;     // column 5
    bool bBaulaenge = false;    // column 6
    bool bBautiefe = false;     // column 7
    bool bNischenhoehe = false; // column 8
    bool bGliederzahl = false;  // column 9
};

// The white dimension cells of a row by its construction and its manual-output box, as the row
// colouring sets them (without manual output: none of the key words height and depth; "Flach" type,
// height and length; "Flachrohr-Radiator" height, length, depth and sections; "Handtuch" height and
// length; "Guss-Radiator", "Stahl-Radiator", "THERMAL", "Röhren-Radiator" height, depth and sections;
// "Fensterbank" height, length and depth; "Konvektor" height, length and depth, with "Nische"
// length, depth and niche height. With manual output all start white before the construction rules).
THKWeisseZellen ErmittleWeisseHKZellen(const QString& sBauart, bool bManLeistung);

// One row of the radiator grid: cell texts and, per dimension cell, whether it is white.
struct THKZeile {
    QString sBauart;       // column 1
    QString sTyp;          // column 4
    QString sBauhoehe;     // column 5, mm
    QString sBaulaenge;    // column 6, mm
    QString sBautiefe;     // column 7, mm
    QString sNischenhoehe; // column 8, mm
    QString sGliederzahl;  // column 9, number of sections
    THKWeisseZellen weiss; // colours of columns 4 to 9
    // Hidden cells 22 and 23 as the row holds them (used in mode 2).
    QString sLeistungProMeter;
    QString sLeistungProGlied;
};

// Result of the look-up.
struct THKLeistung {
    double dLeistungW = 0; // output in whole watts; 0 unless exactly one catalogue row matches
    int iTreffer = 0;      // number of matching catalogue rows
    // Mode 1 with exactly one match: the row's exponent cell (12) and hidden cells 22 and 23 take
    // these texts. Otherwise the grid is left as it is.
    bool bZellenSetzen = false;
    QString sExponent;
    QString sLeistungProMeter;
    QString sLeistungProGlied;
};

// HKLeistungErmitteln(row, mode, candidates): the catalogue rows that match the row — same
// construction; type (text) when its cell is white and not empty; height, depth and niche height
// (as numbers) when white and not empty; the length only for constructions that contain none of
// "Flach", "Konvektor ohne", "Konvektor mit", "Konvektor - Bod", or that contain "Flachrohr". A cell
// text that is not a number matches nothing. Exactly one match: output = its Leistung in whole watts;
// when that is 0, length·W per metre·0.001, or else sections·W per section, each in whole watts
// (mode 1 takes both values from the matched row, mode 2 from the row's hidden cells).
// Mode 1: rows without manual output: output cell (11) := FloatToStr(dLeistungW) and, when
// bZellenSetzen, exponent cell (12) := sExponent, hidden cells 22 := sLeistungProMeter and
// 23 := sLeistungProGlied. Mode 2: manual rows; dLeistungW is the catalogue value for the
// plausibility check and no cell changes. No match or several give 0 without a message.
THKLeistung HKLeistungErmitteln(const THKZeile& zeile, int iModus, const QList<THKKatalogZeile>& kandidaten);

// The catalogue rows of one construction (alias sAliasMain), the construction bound as a parameter.
// Throws platform::db::DbError; the caller shows "Fehler beim DB-Zugriff-HKLeistungErmitteln!"
// captioned "DB-Fehler" and the engine's message through platform::showDbError, and takes 0.
QList<THKKatalogZeile> LeseHKKatalog(const QString& sAliasMain, const QString& sBauart);

// TFrmErf9070: rated output at 75/65/20 from the rated output at 90/70/20, in whole watts:
// Q90 × 0.8383838383838383^1.3 (factor 0.79519889…) when Q90 > 0; otherwise the given 75/65/20
// value, only rounded. 1000 W at 90/70/20 give 795 W.
double BerechneNorm7565Aus9070(double dLeistung9070W, double dLeistung7565W);
