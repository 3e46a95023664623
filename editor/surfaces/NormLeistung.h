#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// Radiator output at the actual room temperature, and the estimate of the flow temperature a
// room's radiators need. Pure functions: no widgets, no database. The radiator page, the radiator
// selection, the hydraulic calculation and the heating curve all convert outputs through
// BerechneNormLeistungKor, so that the converted output is the same number everywhere.

// Reference log-mean excess temperatures of the catalogue outputs: 75/65/20 °C (49.8 K, not the
// exact 49.83 K) and, for flat heat-pump radiators ("WP-Flach"), 45/35/20 °C (19.576 K).
inline constexpr double dUebertempNorm75K = 49.8;
inline constexpr double dUebertempNormWPK = 19.576;

// The temperatures a hot-water heating runs at, as far as the searches over return temperatures
// go: a flow temperature above dVorlaufHoechstC (the ceiling of the flow-temperature steps) or a
// room colder than dRaumTempTiefstC (an old or imported database) is never searched, so that a
// search in 0.1 K steps stays bounded by these rules, not by memory or time.
inline constexpr double dVorlaufHoechstC = 100;
inline constexpr double dRaumTempTiefstC = -50;
bool RuecklaufSucheMoeglich(double dVorlaufC, double dRaumTempC);

// Log-mean excess temperature ΔT_ln(tv, tr, ti) = (tv − tr) / ln((tv − ti) / (tr − ti)) in K; 0 when
// the return is not above the room (undefined there).
double UebertempLn(double dVorlaufC, double dRuecklaufC, double dRaumTempC);

// The reference excess temperature against which an output converted to the room temperature ti
// (BerechneNormLeistungKor) is scaled to other flow and return temperatures: the log-mean excess
// temperature of the rated 75/65 °C (45/35 °C for "WP-Flach") over ti itself, ΔT_ln(75, 65, ti),
// so that the catalogue output follows EN 442 at every room temperature and is not corrected for
// the room twice; at exactly 20 °C the rated 49.8 K (19.576 K) that the catalogue conversion uses.
// 0 where the log-mean is undefined (ti at or above the reference return temperature).
double BezugsUebertemp(bool bWPFlach, double dRaumTempC);

// True when the construction text marks a flat heat-pump radiator (contains "WP-Flach"); its
// catalogue output holds at 45/35/20 °C instead of 75/65/20 °C.
bool IstWPFlach(const QString& sBauart);

// Output in W of a radiator at room temperature dRaumTempC.
//   dLeistungW  catalogue output at 75/65/20 °C (45/35/20 °C for "WP-Flach"), W
//   dExponent   radiator exponent n; 0 leaves the output unchanged
//   sBauart     construction text (decides "WP-Flach")
// Q × (ΔT_ln(75,65,ti) / 49.8)^n, or Q × (ΔT_ln(45,35,ti) / 19.576)^n for "WP-Flach"; at exactly
// 20 °C the catalogue output itself. A room temperature at which the log-mean is undefined (at or
// above the reference return temperature, 65 °C or 35 °C) gives 0: no usable output.
double BerechneNormLeistungKor(double dLeistungW, double dExponent, const QString& sBauart,
                               double dRaumTempC);

// ---- Estimate of the flow temperature a room needs ("Überschlägige Ermittlung") --------------

// One radiator of the room as its grid row gives it.
struct TVLTempHeizkoerper {
    double dLeistungW = 0; // catalogue output, W (column "Leistung")
    double dExponent = 0;  // exponent n; 0 (empty cell) leaves the output unconverted
    QString sBauart;       // construction text
};

struct TVLTempEingabe {
    double dRaumTempC = 0;       // room temperature ti, °C
    double dZuDeckendeLastW = 0; // load to cover Q_R (heat load + air-network surcharges), W
    bool bWaermepumpe = false;   // the circuit's heat generator is a heat pump (IstWaermepumpe)
    std::vector<TVLTempHeizkoerper> heizkoerper;
    QDateTime zeit; // time stamp of the first log line
};

struct TVLTempErgebnis {
    // False when there is no output or no load: the page shows "-" and no warning.
    bool bBerechnet = false;
    double dVorlaufTempC = 0;     // required flow temperature tv, 1 decimal (LabVL)
    double dVerhaeltnis = 0;      // installed output / load, 1 decimal (LabUeb)
    double dLeistungSummeW = 0;   // Σ output at ti, whole watts
    double dDf = 0;               // load / output, 2 decimals
    double dKehrwertExponent = 0; // 1 / mean exponent, 2 decimals
    double dTueK = 0;             // required mean excess temperature, 2 decimals
    double dDeltaTK = 0;          // reference excess temperature used (BezugsUebertemp at ti)
    bool bAlleWPFlach = false;    // every radiator of the room is "WP-Flach"
    // Warning panel: tv above 75 °C, or above 55 °C with only "WP-Flach" radiators.
    bool bWarnung = false;
    // With the warning: show the heat-pump text instead of the general one (all "WP-Flach", tv < 75).
    bool bWarnungWPText = false;
    // "Als Raumheizlast wird benötigt: ..." and "Die Heizkörperleistung beträgt: ..." joined by
    // "\r\n", for the warning memo.
    QString sZusammenfassung;
    // Lines of the explanation log "Qor_Info_VL_Temp.log", the first with the time stamp.
    QStringList slLog;
};

// The estimate of the radiator page: Σ outputs at ti, mean exponent of the radiators that have one
// (1.32 when none has), tue = (Q_R / ΣQ)^(1/n̄) × ΔT (ΔT = BezugsUebertemp at ti), tv = tue + ti + 7.5 (15 K
// spread), with a heat pump tue + ti + 3. Numbers in the log in the general format with the process's decimal
// separator.
TVLTempErgebnis SchaetzeVorlaufTemperatur(const TVLTempEingabe& eingabe);
