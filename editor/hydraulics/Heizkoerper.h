#pragma once

#include "editor/hydraulics/Hinweise.h"
#include "editor/hydraulics/RaumDaten.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// Radiator output step of one room of a radiator circuit (BerechneHeizkoerperStep1): shares the
// room's load to cover among its radiators by catalogue output, converts each output to the room
// temperature, and derives load factor, oversizing, required flow temperature, the return
// temperature at the circuit's flow temperature (search in 0.1 K steps), the actual output and the
// mass flows. Pure: the driver reads the rows, calls this, writes the result rows back.
//
// Wiring for the driver: per room of the circuit, at the run's flow temperature (75 °C when the
// chosen one lies below the lowest flow temperature setting); dFMax gives the circuit's smallest
// positive and largest F (their ratio goes to BerechneVentile) and the least favourable room (the
// first room with the largest F); Σ(dRuecklaufMittelC × dMassenstromSummeKgh) / Σ
// dMassenstromSummeKgh is the circuit's mean return temperature.

// One radiator row of the room: a row of QOR_HK_Ventile with Bauart <> "Fußbodenheizung", in the
// table's order.
struct THeizkoerperZeile {
    QString sID;           // row ID, handed back with the results
    double dLeistungW = 0; // column Leistung: catalogue output at 75/65/20 °C (45/35/20 for "WP-Flach")
    double dExponent = 0;  // column Exponent
    QString sBauart;       // column Bauart
};

// One room of a radiator circuit: the room, the circuit's flow temperature and its radiators.
struct THeizkoerperRaum {
    TRaumDaten raum;
    double dVorlaufC = 0;        // flow temperature VL of the circuit run, °C
    int iVorgabeSpreizungK = 15; // design spread (setting VorgabeSpreizung), K
    QDateTime zeit;              // time stamp of the log header
    std::vector<THeizkoerperZeile> heizkoerper;
};

// Result columns of one radiator row, named after the columns of QOR_HK_Ventile they go into;
// the row also gets the room columns of TRaumDaten (RaumDaten.h).
struct THeizkoerperErgebnisZeile {
    QString sID;
    double dAnteilRHLW = 0;       // AnteilRHL: this radiator's share, W, 2 decimals
    double dF = 0;                // F: share / NormLeistungKor, 2 decimals
    double dUeberdim = 0;         // Ueberdim: 1 / F, 2 decimals; 0 when F is 0
    double dRuecklTempC = 0;      // RuecklTemp: return temperature, 2 decimals
    double dPTatsaechlW = 0;      // PTatsaechl: actual output at VL and the return temperature, 2 decimals
    double dMStrKgh = 0;          // M_str: mass flow at the found spread, kg/h, 2 decimals
    double dMStr15Kgh = 0;        // M_str15: mass flow at the design spread, kg/h, 2 decimals
    double dNormLeistungKorW = 0; // NormLeistungKor: output at room temperature, whole watts
    double dVLTempErfHKC = 0;     // VLTempErfHK: required flow temperature, whole degrees
    // The radiator cannot give its share at the flow temperature: its return temperature, in whole
    // degrees, is the flow temperature (or none below it was found). The circuit's flow temperature
    // then serves no design (RadiatorUnterversorgt).
    bool bUnterversorgt = false;
};

struct THeizkoerperRaumErgebnis {
    // False when the room temperature is not below the flow temperature: a warning was added to
    // the hint lists and no row has a result (the rows keep their previous results).
    bool bBerechnet = true;
    // A radiator of the room cannot give its share at the flow temperature (a row bUnterversorgt,
    // or a room with radiators that was not calculated): a warning names the room.
    bool bUnterversorgt = false;
    // That warning, as it stands among the warnings: what the hints of a flow temperature that is
    // no result keep of the run.
    QString sHinweisUnterversorgt;
    // Mass-flow-weighted mean return temperature of the room's radiators, unrounded, °C; 0 when
    // the mass flows add up to nothing. The driver weights it with dMassenstromSummeKgh.
    double dRuecklaufMittelC = 0;
    double dMassenstromSummeKgh = 0; // Σ M_str of the room, unrounded
    // Largest load factor F and highest required flow temperature of the room's radiators (0 without
    // radiators): the room's figures for the circuit's F ratio and its least favourable room.
    double dFMax = 0;
    double dVLTempErfMaxC = 0;
    std::vector<THeizkoerperErgebnisZeile> zeilen; // one per radiator, in input order
    QStringList slLog; // lines for the radiator calculation log (Qor_Heizkoerper_Berechnung.log)
};

// Return-temperature search of one radiator at flow VL and room temperature ti (°C): output at
// room temperature dNormW (W), exponent n, reference excess temperature dFaktorK (BezugsUebertemp at
// ti: 49.8 or 19.576 K at 20 °C; none, 0, gives no output),
// share dAnteilW (W). The candidates run from ti + 1 K in accumulated 0.1 K steps up to VL; the
// result is the candidate after the first whose output exceeds the share (the scan steps once more
// after its hit) with that output, or, without a hit, the first candidate above VL with the output
// of the last candidate up to VL. Exactly the values of that scan, found by bisection.
struct TRuecklaufSuche {
    double dRuecklaufC = 0; // return temperature, unrounded
    double dLeistungW = 0;  // actual output, unrounded
};
TRuecklaufSuche SucheRuecklaufTemperatur(double ti, double VL, double dNormW, double n, double dFaktorK,
                                         double dAnteilW);

// A radiator that gives its share only without spread: flow minus return, in whole kelvin, is
// not above 0. It would need many times its design flow, or no flow at all suffices.
bool RadiatorUnterversorgt(double dVorlaufC, double dRuecklaufC);

// A room without radiators gives no rows, 0 and 0. The hint lists receive the warning for a room
// temperature at or above the flow temperature and the one naming a room whose radiator cannot give
// its share at the flow temperature.
THeizkoerperRaumErgebnis BerechneHeizkoerperStep1(const THeizkoerperRaum& raum, THinweisListen& hinweise);
