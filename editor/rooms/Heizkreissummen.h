#pragma once

#include "editor/rooms/Raumheizlast.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QString>

// Heat-load totals of one heating circuit from its room records, and the storey ordinal by which
// the results grids and reports order rooms. The circuit pass (BerechneRHzLast4Projekt and the
// print button) reads the circuit's room records of QOR_Volumen (PjID, ID empty, HKID, RaumID not
// empty) into TRaumHzLast, calls BerechneRHzLast, writes Geschoss4P into each room record and the
// kW totals into the circuit record (SchreibeErgebnisseAmHeizkreisRHzLast), all in one transaction.
// The same field names hold W in room records and kW in the circuit record.

// Storey ordinal by exact, whole-text comparison: "KG" −1, "EG" 0, "OG" 1, "OG1" … "OG15" 2 … 16,
// "DG" 17, "DG1" … "DG15" 18 … 32, every other text (also empty, "og1", "1.OG") 100.
int GeschossNr(const QString& sGeschoss);

// Air change of the building by its air tightness (Dichtheit of the project row, the text of
// CBDichtheit), 1/h: contains "erhebliche" 1.0; else contains "dichte Fenster" 0.25; else 0.5.
double ErmittleDichtheitLuftwechsel(const QString& sDichtheit);

// One room record, numbers read with TBib::Text2Zahl (empty is 0; the room temperature by
// RaumtemperaturC).
struct TRaumHzLast {
    double dFlaecheM2 = 0;         // Flaeche
    double dHeizlastTransVW = 0;   // HeizlastTransV
    double dHeizlastLuefVW = 0;    // HeizlastLuefV, at the room's own air change
    double dLuftwechselrate1h = 0; // Luftwechselrate; below 0.01 counts as 0.5 here
    double dTranWBRW = 0;          // TranWBR
    bool bManEingabe = false;      // CBManEingabe is "x"
    double dManHeizLastW = 0;      // ManHeizLast
    double dRaumTemperaturC = 0;   // RaumTemperatur
    QString sGeschoss;             // Geschoss
};

// Totals of the circuit. The kW values are what the circuit record stores.
struct THeizkreisHzLast {
    // Written into the circuit record.
    double dFlaecheM2 = 0;          // Flaeche: Σ floor areas (not rounded)
    double dBerechnRaumHeizLKW = 0; // BerechnRaumHeizL
    double dHeizlastTransVKW = 0;   // HeizlastTransV
    double dHeizlastLuefVKW = 0;    // HeizlastLuefV (ventilation re-scaled to the building's air change)
    double dTranWBRKW = 0;          // TranWBR
    double dSpezRaumHeizLWm2 = 0;   // SpezRaumHeizL, 2 decimals
    bool bManEingabe = false;       // CBManEingabe: "x" when a room has a manual heat load
    // The same totals in W as the computation leaves them (T, V, W rounded to 0.1 kW; Q to 2 decimals).
    double dTransmissionW = 0;
    double dLueftungW = 0;
    double dWBRW = 0;
    double dHeizlastW = 0;
    // Geschoss4P of each room, in the order of the input.
    QList<int> geschoss4P;
};

// Totals of one circuit (BerechneRHzLast of the circuit page without its table access):
// ventilation per room re-scaled V/n·n_T; T, V and W rounded to 0.1 kW; the total is T + V + W, or
// with any manual room the sum of the room values (a manual room counts its manual load corrected
// by floor area·2.5 m·0.34·(θi − θe)·(n − n_T)), rounded to 2 decimals; the specific load is the
// total per floor area (0 without area), 2 decimals.
THeizkreisHzLast BerechneRHzLast(const QList<TRaumHzLast>& raeume, const QString& sDichtheit,
                                 double dAussenTempNormC);

// The heat-load figures of a room record as the circuit totals read them (numbers through
// TBib::Text2Zahl; empty is 0).
TRaumHzLast RaumHzLastAusSatz(const TQOR_VolumenZeile& r);
// The air-network figures of room records, in their order (empty is 0).
QList<TLuftverbundRaum> LuftverbundAusSaetzen(const QList<TQOR_VolumenZeile>& raeume);
