#pragma once

#include <QString>

// Building figures of the energy-saving rules: which building volume Ve counts, the usable area
// AN and the heated air volume V derived from it, and the range of the storey height.

// Where Ve comes from: supplied by the caller, entered by hand, or the total of the body table.
enum class TVolumenModus { Keiner, Berechnet = 1, Manuell = 2, Tabelle = 3 };
// The mode a stored selection means: 1, 2, 3; 0 counts as the table; anything else is none.
TVolumenModus VolumenModus(int iVolumenAuswahl);
// Ve of the mode (0 for none).
double VeDesModus(TVolumenModus modus, double dBerechnet, double dManuell, double dTabelle);

// AN = 0,32 · Ve (m²).
double BerechneANausVe(double dVe);
// V = 0,8 · Ve with more than three full storeys, otherwise 0,76 · Ve (m³).
double BerechneVausVe(double dVe, double dAnzGeschosse);
// A figure as its field shows it: 2 decimals, the empty text for 0.
QString KennwertText(double dWert);

// The storey height in m lies within 2 … 4 (both included); its field is labelled "Höhe".
constexpr double kGeschosshoeheMin = 2;
constexpr double kGeschosshoeheMax = 4;
bool GeschosshoeheGueltig(const QString& sText);
