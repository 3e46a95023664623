#pragma once

#include "editor/surfaces/HKLeistung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Radiator selection for new planning: which radiators of one construction of the catalogue
// QOR_HK_Main cover a load at a given flow temperature, at which return temperature, spread and
// flow. Pure functions: the dialog TFrmHKAuswahl reads the catalogue rows, calls them and shows
// the rows.

// The flow temperature radiators are chosen for: the circuit's maximum flow temperature (EdMaxTV),
// or 60 °C when it is below 20 °C (an empty field reads as 0) or above dVorlaufHoechstC.
double AuswahlVorlaufTemperatur(double dMaxTV);

// Return temperature and flow of a radiator that must exceed dZielLeistungW.
struct THKRuecklauf {
    double dRuecklaufC = 0;     // 1 decimal
    double dVolumenstromLh = 0; // l/h, 1 decimal; 0 when the radiator cannot exceed the target
};

// BerechneRuecklaufTemp: the output at the room temperature Q_ti (BerechneNormLeistungKor) is scaled
// by (ΔT_ln(tv, tr, ti) / BezugsUebertemp(ti))^n for tr = ti + 1, ti + 1.1, … up to tv,
// until it exceeds the target; tr is then taken one step of 0.1 K further. The flow is that output
// / ((tv − tr) × 1.163) while tv − tr > 0.01, else 0; every variant is unlisted when tv ≤ ti + 1.
// The scale is the rated excess temperature over ti (BezugsUebertemp), as Q_ti is already at ti.
// Temperatures outside RuecklaufSucheMoeglich give no flow and no search.
THKRuecklauf BerechneRuecklaufTemp(double dLeistungW, double dExponent, const QString& sBauart,
                                   double dVorlaufC, double dRaumTempC, double dZielLeistungW);

// Width of one section in mm: 50 for "Stahl-Radiator", 60 for "Guss-Radiator", 45 for
// "Röhren-Radiator" (a later match wins), else 0.
double GliedBreiteMM(const QString& sBauart);

// The lengths of the hidden length list CBLaengeHK: 300, 400, …, 3000 mm.
QList<int> HKAuswahlLaengen();

// Items of the two length filters: 30 to 60 in steps of 5 for "Flachrohr", else 400 to 3000.
QStringList HKLaengenFilterListe(const QString& sBauart);

// Filter presets by construction and load to cover (texts; empty for no filter).
struct THKFilterVorgaben {
    QString sH1, sH2, sL1, sL2;
};
THKFilterVorgaben HKFilterVorgaben(const QString& sBauart, double dZuDeckendeLastW);

// Spread filter preset: 3 to 10 K with a heat pump, else 3 to 25 K.
struct THKSpreizVorgabe {
    QString sMin, sMax;
};
THKSpreizVorgabe HKSpreizVorgabe(bool bWaermepumpe);

// What one listing needs: the construction, temperatures, target and the filter texts as the
// dialog's combos hold them.
struct THKAuswahlEingabe {
    QString sBauart;
    double dVorlaufC = 60;
    double dRaumTempC = 20;
    double dZielLeistungW = 0;
    QString sSchritt = QStringLiteral("2"); // section step; "2" when it is not a whole number above 0
    QString sTyp, sH1, sH2, sL1, sL2;       // empty: no filter
    QString sSpreizMin, sSpreizMax;         // not a whole number: 0 and 100
};

// One listed variant, as the result grid shows it (number texts with a decimal comma).
struct THKAuswahlZeile {
    QString sBauart, sTyp, sBauhoehe, sLaenge, sBautiefe, sNischenhoehe, sGlieder;
    QString sLeistungProMeter, sLeistungProGlied, sExponent;
    double dLeistungW = 0;      // rated output of the variant, whole watts
    double dRuecklaufC = 0;     // 1 decimal
    double dSpreizungK = 0;     // tv − tr, 1 decimal
    double dVolumenstromLh = 0; // 1 decimal
};

// The catalogue rows of the construction in the order Typ, Bauhoehe, Baulaenge, narrowed by the
// type and height filters.
QList<THKKatalogZeile> HKAuswahlKatalog(const QList<THKKatalogZeile>& katalog, const THKAuswahlEingabe& e);

// The listing: each catalogue row (see HKAuswahlKatalog) as it is, or, with an output per section,
// as 5 sections and then 6, 6 + s, … sections below 50 (up to 100 when the upper length filter asks
// for more), or, with an output per metre and no length, as 300 mm and then 400 to 3000 mm. A
// variant is listed when its flow exceeds 10 l/h and its spread and its length pass the filters.
// fnNachSatz runs after each catalogue row (the dialog keeps its window responsive there).
QList<THKAuswahlZeile> HKAuswahlListe(const QList<THKKatalogZeile>& katalog, const THKAuswahlEingabe& e,
                                      const std::function<void()>& fnNachSatz = {});
