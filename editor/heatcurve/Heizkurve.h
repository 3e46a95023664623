#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

// The heating curve of a weather-compensated boiler controller: the flow temperature the
// controller of one of two makes gives at an outside temperature (slope and parallel shift), the
// search of the smallest slope that reaches the highest flow temperature of a heat generator's
// circuits, the curve rows of the chart in four overlapping colour bands, and the settings of the
// page with the limits of its step buttons. Pure functions: no widgets, no database.
//
// Heizkurve: heating curve. Steigung: slope. Parallelverschiebung / Raumsolltemperatur: the base
// room temperature tR the curve starts from. Heizgrenze: heating limit (outside temperature above
// which the heating is off). Vorlauf (VL): flow temperature.

// The two makes whose controller formulas are known; any other text gives 0.
inline const QString sReglerVaillant = QStringLiteral("Vaillant");
inline const QString sReglerViessmann = QStringLiteral("Viessmann");

// The state of the heating-curve page: what its labels show and its step buttons change.
struct THeizkurvenSeite {
    QString sHersteller = sReglerVaillant; // controller make (CBHersteller)
    double dSteigung = 0;                   // slope (LabReglerVaillant); 0: the next run searches it
    double dRaumTempC = 20;                 // parallel shift tR (LabRSollTemp), °C
    int iHeizgrenzeC = 15;                  // heating limit HG (LabHGrenzTemp), whole °C
    int iVLMinC = 30;                       // minimum flow temperature (LabVLMinTemp), whole °C
    int iVLMaxC = 75;                       // maximum flow temperature (LabVLMax2Temp), whole °C
    int iSpreizungK = 5;                    // spread of the output diagram (LabSpreizung), K
};

// The settings a circuit record stores for the page (RSollTemp, HGrenzTemp, VLMinTemp,
// SteigungHK), as texts.
struct THeizkurvenKreisTexte {
    QString sRSollTemp;
    QString sHGrenzTemp;
    QString sVLMinTemp;
    QString sSteigungHK;
    bool operator==(const THeizkurvenKreisTexte&) const = default;
};

// The page after loading a circuit's stored settings: empty shift, limit and minimum take 20, 15
// and 30; a limit or minimum that is no whole number takes 15 or 30 as well; an empty or unreadable
// slope reads 0 (search). Make, maximum and spread stay as in `bisher`.
THeizkurvenSeite HeizkurvenSeiteAusKreis(const THeizkurvenKreisTexte& t, const THeizkurvenSeite& bisher);
// The texts the circuit record stores: as the labels show them (general number text).
THeizkurvenKreisTexte HeizkurvenKreisTexte(const THeizkurvenSeite& s);

// Flow temperature of the make's controller curve at outside temperature Ta for base room
// temperature tR and slope s, °C, unrounded. d = tR − Ta:
//   "Vaillant":  f = d / (70 / s); t = tR + 60 · f^0.75 + 10 · f
//   "Viessmann": t = tR + d^0.8281902 · (s · 1.8317984)
//   any other make: 0.
// The curve is defined for Ta ≤ tR and s ≥ 0: a negative d or s counts as 0 (t = tR), so that no
// fractional power of a negative number is taken.
double ReglerVorlaufTemp(const QString& sHersteller, double dAussenTempC, double dRaumTempC, double dSteigung);

// The highest outside temperature of the curve rows: 20, or tR cut toward zero when tR is below 20.
int ObereAussentemp(double dRaumTempC);

// Flow temperature of the curve at outside temperature Ta, °C, 2 decimals: the controller formula,
// then 0 above the heating limit, the minimum at the limit, and below it raised to the minimum and
// lowered to the maximum.
double KurvenVorlaufTemp(const THeizkurvenSeite& s, double dSteigung, int iAussenTempC);

// One row of the chart tables QOR_Heizkurven / QOR_Heizkurven1.
struct THeizkurvenZeile {
    int iNr = 0;             // band or line (1-4 curve bands, 11 load, 12 output)
    QString sHersteller;     // controller make of the run
    int iAussenTempC = 0;    // x: outside temperature, whole °C
    double dVorlaufTemp = 0; // y: flow temperature °C (bands) or output kW (lines 11, 12)
};

// The rows of one Nr as a chart draws them: (outside temperature, value), by ascending outside
// temperature (rows of one temperature in their order).
QList<QPointF> KurvenPunkte(const std::vector<THeizkurvenZeile>& zeilen, int iNr);

// The curve bands: Nr, band name, and the rows they take (neighbours overlap by 2 K).
//   1 "grün" 0 < t ≤ 37, 2 "gelb" 35 < t ≤ 47, 3 "orange" 45 < t ≤ 57, 4 "rot" t > 55;
//   "alle" takes every row.
inline const QString sBandGruen = QStringLiteral("grün");
inline const QString sBandGelb = QStringLiteral("gelb");
inline const QString sBandOrange = QStringLiteral("orange");
inline const QString sBandRot = QStringLiteral("rot");
inline const QString sBandAlle = QStringLiteral("alle");
// True when flow temperature t belongs to the band; an unknown band name takes nothing.
bool ImBand(const QString& sBand, double dVorlaufTemp);

// The rows of one band, Ta from −20 up to ObereAussentemp(tR) ascending, with the page's tR,
// limit, minimum and maximum (SchreibeHeizkurve).
std::vector<THeizkurvenZeile> SchreibeHeizkurve(const THeizkurvenSeite& s, int iNr, double dSteigung,
                                                const QString& sBand);

// Slope search at the design outside temperature: s = 0.05, 0.10, … by repeated addition of 0.05
// while s < 4.05 (81 slopes at most); the first s whose flow temperature, 2 decimals, reaches
// VLmax. The accumulated additions stay in the result (the 74th slope is 3.6999999999999953).
struct TSteigungSuche {
    bool bGefunden = false;
    double dSteigung = 0;
    double dVorlaufTempC = 0; // flow temperature at the slope found, 2 decimals
};
TSteigungSuche SucheSteigung(const QString& sHersteller, double dAussenTempNormC, double dRaumTempC,
                             double dVLMaxC);

// One run of the heating curve (BerechneHeizkurve).
struct THeizkurvenLauf {
    // The page after the run: with slope 0 the shift becomes the mean room temperature and the
    // slope the one found (as its label shows it); the maximum becomes VLmax when it is drawn.
    THeizkurvenSeite seite;
    // VLmax ≤ 20: all five series of the chart are switched off; rows and maximum label stay.
    bool bKurveAus = false;
    // A slope reached VLmax: the table's rows are replaced by `zeilen` (bands 1 to 4) and series
    // 1-4 are switched on, 5 off. False with bKurveAus false: table and chart stay as they were.
    bool bGezeichnet = false;
    std::vector<THeizkurvenZeile> zeilen;
};
// dVLMaxRohC: highest chosen flow temperature of the generator's circuits (ErmittleVL4Projekt),
// rounded here to a whole number; dMittlereRaumTempC: their mean room temperature
// (ErmittleRaumTemp4ProjektbzwHK), taken only when the page's slope is 0.
THeizkurvenLauf BerechneHeizkurve(const THeizkurvenSeite& seite, double dVLMaxRohC, double dMittlereRaumTempC,
                                  double dAussenTempNormC);

// The chart's flow-temperature axis: from 20 °C to 75 °C; where the curve rises above 75 °C, up to
// the next step of 5 K above its top, so that its value at the design outside temperature (and
// the flat part at the maximum) stays in sight. The
// outside-temperature axis spans the curve's rows, −20 °C to 20 °C, with or without a curve.
inline constexpr double dAchseVLUntenC = 20;
inline constexpr double dAchseVLObenC = 75;
inline constexpr double dAchseSchrittK = 5;
inline constexpr double dAchseAussenUntenC = -20;
inline constexpr double dAchseAussenObenC = 20;
double HeizkurvenAchseObenC(double dHoechsteVorlaufC);

// ---- Step buttons ----------------------------------------------------------------------------------

enum class THeizkurvenSchritt {
    HeizgrenzeHoch,     // BtnHGrenzHoch: +1 while below 20
    HeizgrenzeRunter,   // BtnHGrenzRunter: −1 while above 10
    VLMinHoch,          // BtnVLMinHoch: +1 while below 40
    VLMinRunter,        // BtnVLMinRunter: −1 while above 25
    SteigungHoch,       // SpeedButton8: +0.05
    SteigungRunter,     // SpeedButton9: −0.05, not below 0.05
    VerschiebungHoch,   // SpeedButton10: +0.1
    VerschiebungRunter, // SpeedButton11: −0.1, not below the design outside temperature
    SpreizungHoch,      // SpeedButton12: +1 while the result stays below 10
    SpreizungRunter,    // SpeedButton13: −1 while the result stays above 3
};

inline constexpr int iHeizgrenzeMinC = 10;
inline constexpr int iHeizgrenzeMaxC = 20;
inline constexpr int iVLMinUntenC = 25;
inline constexpr int iVLMinObenC = 40;
inline constexpr int iSpreizungMinK = 4;
inline constexpr int iSpreizungMaxK = 9;
inline constexpr double dSteigungSchritt = 0.05;
inline constexpr double dSteigungMin = 0.05;
inline constexpr double dVerschiebungSchritt = 0.1;

// Whole-number steps of a label (ErhoeheLabelWert / VerringereLabelWert).
int ErhoeheLabelWert(int iWert, int iObergrenze);
int VerringereLabelWert(int iWert, int iUntergrenze);

// Applies one step to the page; false when the limit refuses it (nothing changed, nothing to save
// or recompute). Decimal steps keep the value as its label shows it (general number text read
// back), so steps do not accumulate binary rests.
bool HeizkurvenSchritt(THeizkurvenSeite& s, THeizkurvenSchritt schritt, double dAussenTempNormC);

// What follows an accepted step.
struct THeizkurvenSchrittFolge {
    bool bSpeichern = true;      // ZuHKDatenSpeichern with the generator entry
    bool bNeuBerechnen = true;   // the whole recompute (BtnHeizkurveVClick without sender)
    bool bHeizkurve = false;     // only BerechneHeizkurve …
    bool bLeistungKurve = false; // … and/or BerechneHKLeistungKurve
};
THeizkurvenSchrittFolge HeizkurvenSchrittFolge(THeizkurvenSchritt schritt);
