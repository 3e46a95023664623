#pragma once

#include "editor/hydraulics/Hinweise.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Voreinstellung.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// Hydraulic step of a radiator circuit (BerechneVentile), pure: pass 1 derives from the radiators'
// mass flows the network pressure, the pressure drop of the special fittings, the differential
// pressure the circuit needs, the pump head and the pressures at the near, middle and far valves
// (the circuit columns of SchreibeErgebnisseAmHeizkreisStep2); pass 2 gives every radiator valve
// its differential pressure, kv value, presetting, alternative presetting and notes.
//
// Wiring for the driver: run PruefeDifferenzdruckregler with the other input checks; after the
// radiator step has written M_str/M_str15, read the circuit's radiator rows (TVentilZeile, table
// order), fill TVentilEingabe from the circuit record and the plant-components page, load the
// catalogue rows with LadeVentilKatalog (VentilKatalog.h) and call BerechneVentile. In one
// transaction then delete the rows of slZuLoeschendeIDs, write kreis through
// SchreibeErgebnisseAmHeizkreisStep2 and every TVentilZeileErgebnis into its row; set the window's
// dPumpeVolStromErf/dPumpeFoerderhoeheErf, LabDpPumpeErf/Gew, LabSpezialVeNMF and LabRohrWidLStr
// (red when bRohrWidRot) from kreis, append slLog to slLogDruck, and when bKvAusserBereich add the
// driver's kv hint.

// ---- Valve-type groups ----------------------------------------------------------------------------

// Pressure-independent valves: "RA-DV", "Eclipse", "Eclipse 300", "AQ", "V7K-L", "Kombi-TRV", and
// every type of the flow catalogue QOR_DV_VE_Main (dvTypen, see LeseDvVentiltypen): such a valve
// is set by its flow, so treating it as an ordinary one would never give it a presetting.
bool IstDruckunabhVentil(const QString& sVTyp, const QSet<QString>& dvTypen);
// Exactly "Eclipse 300": its flow is set at the thermostat, presetting class 2 above 90 l/h.
bool IstEclipse300(const QString& sVTyp);

// ---- Pump (its fields, TPumpenDaten, are the circuit page's: editor/rooms/HeizkreisDienst.h) ----

// Chosen pump head (mbar) for the required head dHErfMbar: a stage pump takes the first stage at
// least as high (else the requirement itself), a stepless pump its minimum when the requirement
// lies below it (else the requirement); without own pump the requirement, raised to the minimum of
// a stepless pump (the central pump's pressure that the balancing stores there).
double ErmittleFoerderhoeheGew(double dHErfMbar, const TPumpenDaten& pumpe);

// ---- Inputs ---------------------------------------------------------------------------------------

// A special fitting of the circuit (GrdSonder / QOR_SonderEB). Rows with a kvs of 0 or less count
// for nothing.
struct TSonderEinbau {
    double dKvsM3h = 0;       // kvs value, m³/h
    double dAnteilProz = 100; // share of the circuit flow through it, %; an empty VolStrAnteil is 100
    QString sPosition;        // "vor" (before the regulator) or anything else (after it)
};

// A radiator row of QOR_HK_Ventile (Bauart <> "Fußbodenheizung") of the circuit, table order.
struct TVentilZeile {
    QString sID;
    QString sRaumID;
    QString sRaumName;
    double dMStrKgh = 0;   // M_str written by the radiator step, kg/h (= l/h)
    double dMStr15Kgh = 0; // M_str15, kg/h
    QString sVHersteller;  // valve maker as the grid stores it (suffix included)
    QString sVTyp;         // valve type
    QString sVAnschluss;   // connection: "DN 15" …, "." built-in insert, ".." fitting, or empty
    QString sEntfernung;   // distance class: "nah", "mittel", "weit" (older rows "fern")
    double dF = 0;         // load factor F of the radiator step
    QString sBauart;       // construction ("WP-Flach" gets a note)
};

// The plant components of a circuit (page "Anlagenkomponenten", special-fitting grid, P-min):
// what radiator and underfloor circuits alike turn into the required and chosen pump head.
struct TAnlagenKomponenten {
    std::vector<TSonderEinbau> sonderEinbauten;

    bool bDDR = false;             // CBDDR: differential-pressure regulator
    bool bDDRMan = false;          // CBDDRMan: its set value entered by hand
    QString sDDRVonMbar;           // EdDDRVon as text: must not be empty with a manual regulator
    double dDDRPVerlMbar = 0;      // EdDDRPVerl: pressure loss of the regulator
    bool bUebStr = false;          // CBUebStr: overflow valve
    double dAnsprDrMbar = 0;       // EdAnsprDr: its response pressure
    bool bStrReg = false;          // CBStrReg: riser balancing valve
    double dPMinVorgabeMbar = 100; // LabPMin: smallest differential pressure of a circuit

    TPumpenDaten pumpe;
    // EdPHerkunft: with "DB" the pump choice runs between the required and the chosen head.
    QString sPHerkunft;
    // The pump choice (pump table): called with the required flow (m³/h) and head (m) only when
    // sPHerkunft is "DB"; returns the pump fields as it left them. Unset: the fields stay.
    std::function<TPumpenDaten(double dVolStromM3h, double dFoerderhoeheM)> pumpenwahl;
};

// The circuit as the driver hands it over: call arguments, settings and plant-page fields.
struct TVentilEingabe : TAnlagenKomponenten {
    QString sHKName;                // circuit name, for the log
    QString sRaumIDUnguenstig;      // room with the largest F (thermally least favourable)
    double dMaxLaengeM = 0;         // EdLaengeMax: longest branch, flow and return, m
    double dVorlaufC = 0;           // flow temperature of the run, °C
    double dVentilautoritaet = 0.5; // LabVAUnEinh (used at a load-factor ratio from 1.2 on)
    double dFVerhaeltnis = 0;       // largest F / smallest F of the circuit's rooms
    double dRMaxMbarM = 1.0;        // setting RWert: pipe gradient at design flow, mbar/m
    // Rooms of the circuit visited by the driver (slRaumIDs): rows of other rooms are orphans.
    QStringList slRaumIDs;

    // Connection pipe of the circuit (RBHKAnlAn with CBRohrDimLStr, EdInnenDLStr, EdZuschlagLStr).
    bool bHKAnlAn = false;
    QString sRohrDimLStr;          // pipe dimension text; empty = not described
    QString sInnenDLStrMm;         // inner diameter text, mm; empty = not described
    double dZuschlagLStrProz = 50; // surcharge on the pipe friction, %
    QString sRohrWiderLStrPaM;     // current caption of LabRohrWidLStr (kept when the pipe is not used)

    QDateTime zeit; // time stamp of the log lines
};

// ---- Pressures shared by radiator and underfloor circuits ---------------------------------------

// Pressure drops of the special fittings at the circuit flow dSummeMKgh (kg/h): (flow × share /
// kvs)² × 0.001 mbar each; a fitting "vor" counts before the regulator only when a regulator,
// overflow valve or balancing valve is there, otherwise after it. Both sums to 1 decimal.
struct TSonderEinbauDruck {
    double dVorMbar = 0;  // SonderEBDruckVor
    double dNachMbar = 0; // SonderEBDruckNach
};
TSonderEinbauDruck BerechneSonderEinbauDruck(const TAnlagenKomponenten& anlage, double dSummeMKgh);

// From the circuit's required differential pressure on: the minimum head, the regulator and
// overflow-valve rules (their hints go to hinweise.slHinweiseAnlage), the required head, the pump
// choice, the chosen head and the pressure available at the circuit. Values unrounded unless said.
struct TPumpenDruck {
    double dDiffDruckMinMbar = 0;      // h: Δp raised to P-min and to a manual regulator value
    double dDDRVonMbar = 0;            // regulator set value
    double dHErfMbar = 0;              // required pump head, 2 decimals
    double dHGewMbar = 0;              // chosen pump head (ErmittleFoerderhoeheGew)
    double dDPSystemMbar = 0;          // C: pressure available at the circuit's valves
    double dStrRegKVM3h = 0;           // kv of the riser balancing valve; 0 without one
    double dPumpeVolStromErfM3h = 0;   // window member dPumpeVolStromErf
    double dPumpeFoerderhoeheErfM = 0; // window member dPumpeFoerderhoeheErf
};
TPumpenDruck BerechnePumpenDruck(const TAnlagenKomponenten& anlage, double dDiffDruckMbar, double dpVorMbar,
                                 double dSummeMKgh, THinweisListen& hinweise);

// ---- Results --------------------------------------------------------------------------------------

// The circuit's hydraulic results, named after the columns SchreibeErgebnisseAmHeizkreisStep2
// writes into the circuit record, rounded as stored; plus the window state pass 1 sets.
struct TVentilKreisErgebnis {
    QString sSpezVeNMF; // SpezVeNMF / LabSpezialVeNMF: "1" per class near/middle/far without ordinary valves
    double dVolStrom = 0;          // VolStrom: Σ M_str, l/h, whole number
    double dVolStrom15 = 0;        // VolStrom15: Σ M_str15, l/h, whole number
    double dDiffDruck = 0;         // DiffDruck: Δp_erf, mbar, 2 decimals
    double dSonderEBDruckVor = 0;  // SonderEBDruckVor, mbar, 1 decimal
    double dSonderEBDruckNach = 0; // SonderEBDruckNach, mbar, 1 decimal
    double dDiffDruckMin = 0;      // DiffDruckMin: Δp_min, mbar, whole number
    double dFoerderhPumpeErf = 0;  // FoerderhPumpeErf, mbar, whole number (×0.01 = FoerderhPumpeErfM)
    double dFoerderhPumpeGew = 0;  // FoerderhPumpeGew, mbar, whole number (×0.01 = FoerderhPumpeGewM)
    double dDDRVon = 0;            // DDRVon: regulator set value, mbar, whole number
    double dDPNetz = 0;            // DPNetz: network pressure, mbar, 1 decimal
    double dDPSystem = 0;          // DPSystem: pressure available at the circuit, mbar, unrounded
    double dDPVentileWeit = 0;     // DPVentileWeit, mbar, whole number
    double dDPVentileMittel = 0;   // DPVentileMittel
    double dDPVentileNah = 0;      // DPVentileNah
    double dSteil = 0;             // Steil: (VL − 20) / 35, 1 decimal
    double dRWert = 0;             // RWert: pipe gradient used, mbar/m, 2 decimals
    double dStrRegKV = 0;     // StrRegKV: kv of the riser balancing valve, 2 decimals; 0 = store empty text
    QString sRohrWiderLStr;   // RohrWiderLStr / LabRohrWidLStr caption, Pa/m
    bool bRohrWidRot = false; // LabRohrWidLStr red: connection-pipe gradient above 110 Pa/m
    double dPumpeVolStromErfM3h = 0;   // window member dPumpeVolStromErf
    double dPumpeFoerderhoeheErfM = 0; // window member dPumpeFoerderhoeheErf
    bool bKleinerVolumenstrom = false; // some radiator below 10 kg/h (pass 2 gives the hint once)
};

// Result columns of one radiator row.
struct TVentilZeileErgebnis {
    QString sID;
    double dDpSonderEB = 0; // DpSonderEB: always 0
    double dDperf = 0;      // Dperf: the circuit's Δp_erf, mbar
    double dDpv = 0;        // Dpv: differential pressure at the valve, mbar, 1 decimal
    double dKv = 0;         // Kv: required kv, m³/h, 3 decimals; 0 when Dpv is not above 0
    QString sVe;            // Ve: presetting ("1" … "N", "0" or empty)
    QString sVeA;           // VeA: presetting of the alternative valve type
    QString sVeText;        // VeText: notes, each ending in "; "
};

// Inputs of pass 2 handed over from pass 1.
struct TVentilDurchgang2 {
    double dDPSystemMbar = 0;          // C
    double dSonderEBDruckNachMbar = 0; // dpNach, 1 decimal
    double dDPNetzMbar = 0;            // dpNetz, 1 decimal
    double dDiffDruckMbar = 0;         // Δp_erf, 2 decimals
    bool bKleinerVolumenstrom = false; // small-flow flag
    QString sRaumIDUnguenstig;
};

struct TVentilErgebnis {
    // False on an input error (sFehler, German, for a "Hinweis" box): nothing was calculated.
    bool bOk = true;
    QString sFehler;
    QStringList slZuLoeschendeIDs; // rows whose room no longer belongs to the circuit
    TVentilKreisErgebnis kreis;
    std::vector<TVentilZeileErgebnis> zeilen; // the remaining rows, input order
    // Some valve got "kv-Wert zu groß; " or "kv-Wert zu klein; ": the driver adds its kv hint.
    bool bKvAusserBereich = false;
    QStringList slLog; // lines for the pressure log (Qor_Druck_Berechnung.log)
};

// The input error of a manual differential-pressure regulator without a set value (an empty value
// would silently count as 0 mbar); empty text when the inputs are fine. For the driver's input
// checks, before anything is calculated.
QString PruefeDifferenzdruckregler(const TAnlagenKomponenten& anlage);

// Pass 1 over the circuit's rows (orphans already removed): the circuit results. Appends the
// regulator and overflow-valve hints to hinweise and the log lines to slLog; runs the pump choice.
// dvTypen: the types of the flow catalogue (TVentilKatalog::dvTypen).
TVentilKreisErgebnis BerechneVentileDurchgang1(const TVentilEingabe& eingabe,
                                               const std::vector<TVentilZeile>& zeilen,
                                               const QSet<QString>& dvTypen, THinweisListen& hinweise,
                                               QStringList& slLog);

// Pass 2: the valve of every row, in input order. Returns true when some valve's kv is out of
// range. Appends the valve hints (each circuit hint once) to hinweise.
bool BerechneVentileDurchgang2(const TVentilDurchgang2& kreis, const std::vector<TVentilZeile>& zeilen,
                               const TVentilKatalog& katalog, THinweisListen& hinweise,
                               std::vector<TVentilZeileErgebnis>& ergebnisse);

// Both passes: orphan rows are set aside (slZuLoeschendeIDs), then pass 1 and pass 2.
TVentilErgebnis BerechneVentile(const TVentilEingabe& eingabe, const std::vector<TVentilZeile>& zeilen,
                                const TVentilKatalog& katalog, THinweisListen& hinweise);
