#pragma once

#include "editor/hydraulics/Hinweise.h"
#include "editor/hydraulics/RaumDaten.h"

#include <QString>

#include <optional>
#include <vector>

// Underfloor steps of one room of an underfloor circuit, pure. Step 1a (BerechneFBHStep1a) shares
// the room's load among its underfloor areas, relates each share to the area's output at the room
// temperature and finds the flow temperature the area needs; the driver settles the circuit's flow
// temperature from the rooms' step-1a results and then runs step 1b (BerechneFBHStep1b) per room:
// spread, return temperature and mass flows of every area at that flow temperature.
// Catalogue outputs hold at 50/40/20 °C. The driver reads the underfloor rows of the room
// (QOR_HK_Ventile, Bauart = "Fußbodenheizung", table order), calls a step and writes the result
// rows back.
//
// Wiring for the driver: step 1a for every room; the circuit's flow temperature is the largest
// dVLTempErfMaxC of the rooms and, outside the flow-temperature search, at least the chosen one;
// dFMax gives the rooms' smallest positive and largest F and the least favourable room. Step 1b
// for every room at that flow temperature; its rows can be filled from step 1a's results (they are
// the rounded values step 1a stores). The circuit's mean return temperature is
// Σ(dRuecklaufMittelC × dMassenstromSummeKgh) / Σ dMassenstromSummeKgh.

// Step 1a: one underfloor area of the room.
struct TFBHZeile1a {
    QString sID;           // row ID, handed back with the results
    double dLeistungW = 0; // Leistung: output of the area at 50/40/20 °C, W
    double dFlaecheM2 = 0; // FBFlaeche: floor area of the area, m²; 0 when not recorded
};

struct TFBHRaum1a {
    TRaumDaten raum;
    double dZuschlagUebertempK = 2.5; // dZuschlagUebertemp: surcharge on the excess temperature, K
    std::vector<TFBHZeile1a> flaechen;
};

// Result columns of step 1a, named after the columns of QOR_HK_Ventile; the row also gets the room
// columns of TRaumDaten (RaumDaten.h).
struct TFBHErgebnisZeile1a {
    QString sID;
    double dAnteilRHLW = 0;       // AnteilRHL, 2 decimals
    double dF = 0;                // F: share / output at ti, 2 decimals
    double dUeberdim = 0;         // Ueberdim: 1 / F, 2 decimals; 0 when F is 0
    double dNormLeistungKorW = 0; // NormLeistungKor: output at ti, whole watts
    double dVLTempErfHKC = 0;     // VLTempErfHK: required flow temperature, 1 decimal
};

// An area whose share asks more heat flux of its floor than the floor may give (FBHGrenzWaermestromdichte).
struct TFBHUeberGrenze {
    double dFlaecheM2 = 0;      // the area's floor area
    double dWaermestromWm2 = 0; // its share / its floor area
    double dGrenzeWm2 = 0;      // q_G at the room temperature
    double dOberflaecheMaxC = 0;
};

struct TFBHRaumErgebnis1a {
    // Highest required flow temperature and largest F of the room's areas (0 without areas): the
    // circuit's flow temperature must cover every area, not just the last one read.
    double dVLTempErfMaxC = 0;
    double dFMax = 0;
    // The area furthest beyond the floor's limit, if any area is beyond it. An area without a
    // recorded floor area is not judged.
    std::optional<TFBHUeberGrenze> ueberGrenze;
    std::vector<TFBHErgebnisZeile1a> zeilen;
};

TFBHRaumErgebnis1a BerechneFBHStep1a(const TFBHRaum1a& raum);

// Step 1b: one underfloor area as step 1a left it (the stored, rounded values).
struct TFBHZeile1b {
    QString sID;
    double dF = 0;                // F
    double dNormLeistungKorW = 0; // NormLeistungKor
    double dAnteilRHLW = 0;       // AnteilRHL
    double dFBFlaecheM2 = 0;      // FBFlaeche: heated floor area of the area, m²
};

struct TFBHRaum1b {
    QString sRaumID;
    QString sRaumName;
    QString sGeschoss;
    QString sFlaeche;            // room floor area text (empty = 0) for the area check
    double dVorlaufC = 0;        // circuit flow temperature tV, °C
    double dRaumTempC = 0;       // room temperature ti, °C
    int iVorgabeSpreizungK = 15; // design spread, K
    std::vector<TFBHZeile1b> flaechen;
};

// Result columns of step 1b.
struct TFBHErgebnisZeile1b {
    QString sID;
    double dRuecklTempC = 0;  // RuecklTemp: tV − spread, 1 decimal
    double dPTatsaechlW = 0;  // PTatsaechl: the stored NormLeistungKor
    double dMStrKgh = 0;      // M_str, kg/h, 2 decimals
    double dMStrMinKgmin = 0; // M_str_min: rounded M_str / 60, 2 decimals
    double dMStr15Kgh = 0;    // M_str15: at the design spread, 2 decimals
};

struct TFBHRaumErgebnis1b {
    // Mass-flow-weighted mean return temperature, unrounded, °C; 0 without mass flow.
    double dRuecklaufMittelC = 0;
    double dMassenstromSummeKgh = 0; // Σ M_str, unrounded
    double dFMax = 0;                // largest stored F of the room's areas
    std::vector<TFBHErgebnisZeile1b> zeilen;
};

// Adds to hinweise.slHinweiseAnlage the area hint when the areas cover more than the room, and to
// hinweise.slHinweiseWarnung one line when the circuit's flow temperature is too low for an area to
// give a positive spread (below ti + ΔθH; that area then gets spread 0: return = flow, no mass
// flow, instead of an undefined root or a return above the flow).
TFBHRaumErgebnis1b BerechneFBHStep1b(const TFBHRaum1b& raum, THinweisListen& hinweise);
