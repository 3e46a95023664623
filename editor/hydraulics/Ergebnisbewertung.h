#pragma once

#include "editor/hydraulics/ErgebnisGrid.h"
#include "editor/hydraulics/Hinweise.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Evaluation of a circuit's results (BewerteErgebnisse): per data row of GrdErg the spread, the
// thermostatic-valve controllability and the mass-flow ratio, the cell colours, the four traffic
// lights of PnlUrteil and the counts of heating surfaces that a lower flow temperature would need
// replaced. Pure: the window fills the rows (SchreibeErg2Grid / SchreibeErg2GridFBH), calls this,
// then writes the rows' texts and the formats into GrdErg (every data cell read-only), sets the
// lights' brushes, shows PnlUrteil when bPnlUrteilSichtbar, and for a radiator circuit refills the
// chart "AnzHK" with DiagrammWerteAnzHK(slAnzHKTausch) (GrafikAnzHKTausch). ErstelleHinweise
// (Ergebnishinweise.h) runs right after.

enum class TAmpelFarbe { Gruen, Gelb, Rot };
// clGreen, clYellow, clRed as 0xRRGGBB.
std::uint32_t AmpelFarbeRgb(TAmpelFarbe farbe);

// The lights of PnlUrteil.
struct TAmpeln {
    TAmpelFarbe AmpelA = TAmpelFarbe::Gruen;  // thermostatic-valve controllability (column 26)
    TAmpelFarbe AmpelM = TAmpelFarbe::Gruen;  // mass-flow ratio (column 27)
    TAmpelFarbe AmpelR = TAmpelFarbe::Gruen;  // pipe gradient R of the circuit
    TAmpelFarbe AmpelVL = TAmpelFarbe::Gruen; // flow temperature covers every surface's need
};

// The search's success test: a heat-pump circuit by AmpelVL alone, any other circuit by AmpelA,
// AmpelM and AmpelR all green.
bool AlleAmpelnGruen(const TAmpeln& ampeln, bool bWaermepumpe);
// Every light red: beside results that do not hold (a refused run, a flow temperature that is no
// result).
TAmpeln AmpelnRot();

struct TBewertungEingabe {
    bool bFBH = false;                 // RBFBH checked: underfloor circuit (kind "FBH"), else "HK"
    double dVorlaufC = 0;              // tV: Text2Zahl(EdVorlauf)
    QString sWunschVL;                 // desired flow temperature as set (also quoted in the hint)
    double dRWertMbarM = 0;            // R: the circuit record's stored RWert
    double dAWert = 0.2;               // setting: controllability limit
    double dVorgabeMassenStromV = 2.0; // setting: mass-flow ratio limit
    double dRMax = 1.0;                // setting: pipe gradient limit, mbar/m
    bool bWaermepumpe = false;         // IstWaermepumpe: AmpelA and AmpelM yellow instead of red
    QSet<QString> dvTypen;             // the flow catalogue's types (LeseDvVentiltypen)
};

struct TBewertungErgebnis {
    std::vector<TErgZeilenFormat> formate; // one per data row, same order
    TAmpeln ampeln;
    bool bPnlUrteilSichtbar = false; // radiator circuit with at least one row
    int iAnzWunschVL = 0;            // surfaces needing more than the desired flow temperature
    // Surfaces needing more than 40, 45, 50, 55, 60, 65, 70 °C; slAnzHKTausch holds them as texts
    // (the window's list of that name, read by the replacement chart).
    std::array<int, 7> aiAnzHKTausch{};
    QStringList slAnzHKTausch;
    bool bGrafikAnzHKTausch = false; // radiator circuit: refresh the chart "AnzHK"
};

// Colours the rows and writes column 12 (spread), 26 (controllability A) and 27 (mass-flow
// ratio M) as number texts. Adds to hinweise.slHinweiseRaum the desired-flow hint when a surface
// needs more than the desired flow temperature (only for 10 < W < 90). Texts are read with
// Text2Zahl (empty = 0). The exact comparisons: valve pressure > 199 mbar red (199,5 red, 199
// not); R not below dRMax red (R = dRMax red); controllability passes only above dAWert, the
// mass-flow ratio up to and including dVorgabeMassenStromV, always in an underfloor circuit.
TBewertungErgebnis BewerteErgebnisse(std::vector<TErgebnisZeile>& zeilen, const TBewertungEingabe& eingabe,
                                     THinweisListen& hinweise);

// Bars of the chart "AnzHK": from 40 °C in steps of 5 K, "Vorlauftemp. 40°C" … with the line's
// count text as value.
struct TDiagrammWert {
    QString sBeschreibung;
    QString sWert;
};
std::vector<TDiagrammWert> DiagrammWerteAnzHK(const QStringList& slAnzHKTausch);
