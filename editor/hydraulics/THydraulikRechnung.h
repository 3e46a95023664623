#pragma once

#include "editor/hydraulics/Heizkoerper.h"
#include "editor/hydraulics/Hinweise.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/Pumpenwahl.h"
#include "editor/hydraulics/THydraulikRechnung_FBH.h"
#include "editor/hydraulics/Ventile.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/Heizkreissummen.h"
#include "editor/surfaces/Voreinstellung.h"
#include "schema/Zeilen.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The circuit calculation of a radiator circuit without widgets: the run behind "Ergebnisse neu
// berechnen". Three phases, so that the window only gathers and shows:
//   1. read the circuit's inputs into plain records (THeizkreisDaten, one read per table);
//   2. calculate with the pure steps (room loop with the radiator step, circuit totals, valves);
//   3. write every result (room storey ordinals, radiator rows, circuit record, removed rows) in
//      one transaction: a failure leaves the previous results whole.
// The window saves the circuit (HKDatenSpeichern) before a run started by the button, then calls
// Berechne, reloads the circuit (HKDatenLaden) and shows sHinweisText in MemoHinweis.

// The box of a run's database error ("DB-Fehler", then the engine's "SQL Error").
inline const QString sFehlerErgebnis = QStringLiteral("Fehler beim DB-Zugriff - Ergebnisberechnung !");

// ---- What the window hands to one run ---------------------------------------------------------

struct THydraulikAufruf {
    QString sProjektID;
    QString sHKID;
    QString sHKName;
    double dAussenTempNormC = 0; // design outside temperature of the project
    // Started by the button (a sender): the circuit's heating-surface rows of rooms that no longer
    // belong to it are removed first. Programmatic callers pass false.
    bool bMitSender = false;
    bool bVorlaufIteration = false; // first phase of the flow-temperature search: no clean-up
    // Flow-temperature search running: an underfloor circuit runs at what its rooms need, not at
    // least at the chosen flow temperature.
    bool bVorlaufErmittlung = false;
    double dZuschlagUebertemp = 2.5;              // K, underfloor step 1a (CBZuschlag)
    QString sKVVerteiler = QStringLiteral("2,5"); // EdKVVerteiler: kvs of another maker's manifold
    // Settings (Qor_P.ini).
    int iVorlaufMinTemp = 40;
    int iVorgabeSpreizung = 15;
    double dRMaxMbarM = 1.0;
    int iLog = 0;   // 1: the two calculation logs are written, otherwise deleted
    QDateTime zeit; // time stamp of the log lines; invalid: now
    // The pump choice for pump data from the table (PHerkunft "DB"). Unset: the circuit's model is
    // re-evaluated from the pump table at the new operating point and taken over whatever the
    // verdict (the automatic pump choice).
    std::function<TPumpenDaten(double dVolStromM3h, double dFoerderhoeheM)> pumpenwahl;
};

// ---- Phase 1: the inputs as read ---------------------------------------------------------------

// The inputs of the circuit record (saved there from the circuit and plant pages) as one record.
struct THeizkreisEingabe {
    bool bFBH = false;              // FBH "x": underfloor circuit
    double dVorlaufC = 75;          // GewVorlaufTemp; empty reads as 75, as the page shows it
    // GewVorlaufTemp held no number from 0 to dVorlaufHoechstC (an old or imported database): the
    // run reads it as empty, 75 °C, and says so; the stored text is kept for the hint.
    bool bVorlaufUngueltig = false;
    QString sVorlaufGespeichert;
    double dMaxLaengeM = 0;         // MaxLaenge: longest branch, flow and return, m
    double dVentilautoritaet = 0.5; // VentilAutori; empty reads as 0,5
    TAnlagenKomponenten anlage;     // regulator, overflow and balancing valve, pump, special fittings
    bool bHKAnlAn = false;          // HKAnlAn "x": connection pipe described
    QString sRohrDimLStr;           // RohrDimLStr
    QString sInnenDLStrMm;          // RohrInDLStr as text (empty when not stored)
    double dZuschlagLStrProz = 50;  // ZuschlProzLStr; empty reads as 50
    QString sRohrWiderLStrPaM;      // RohrWiderLStr as text
};

// Reads the circuit record and its special fittings into one input record: flags "x" (and "1"
// for DDRVorh, UebVorh, StrRegVorh), PMinVorgabe below 50 or empty as 100, pump heads entered in
// metres (PEinheit "[m]") as mbar.
THeizkreisEingabe LeseHeizkreisEingabe(const TQOR_VolumenZeile& kreis,
                                       const QList<TQOR_SonderEBZeile>& sonderEinbauten);

// Everything one run reads, each table once.
struct THeizkreisDaten {
    TQOR_DatenZeile projekt;                   // the project record: its air tightness (Dichtheit) only
    QList<TQOR_VolumenZeile> kreisZeilen;      // circuit records found (exactly one is valid)
    QList<TQOR_VolumenZeile> raeume;           // room records of the circuit, table order
    QList<TQOR_HK_VentileZeile> heizkoerper;   // radiator rows of the circuit, table order
    QList<TQOR_SonderEBZeile> sonderEinbauten; // special fittings of the circuit
    QSet<QString> raeumeMitHuelle;             // rooms with envelope rows (KorrekturFlaechenVorhanden)
    // Pump data from the pump table (PHerkunft "DB"): the curve points of the circuit's model;
    // empty when the model is not in the table (the pump fields then stay as they are).
    std::vector<TPumpenPunkt> pumpenPunkte;
    bool bUnpassendeHeizflaechen = false; // FindeUnpassendeHeizflaechen(circuit kind)
    // Underfloor circuit: its underfloor rows (table order), manifolds and manifold-valve rows.
    QList<TQOR_HK_VentileZeile> fbh;
    QList<TQOR_VerteilerZeile> verteiler;
    std::vector<TFBHVeZeile> fbhKatalog;
};

// Reads the inputs of a circuit (alias of the project tables). Throws platform::db::DbError.
THeizkreisDaten LeseHeizkreisDaten(const QString& sAliasTemp, const QString& sProjektID,
                                   const QString& sHKID);

// The room columns every calculated heating-surface row receives, and filling them from the room.
const QStringList& RaumSpaltenDerHeizflaeche();
void SetzeRaumSpalten(TQOR_HK_VentileZeile& z, const TRaumDaten& rd);
// A number for a text column of a result row, as the database layer stores one: shortest form,
// decimal comma. Radiator and underfloor rows are written alike.
QString Spaltentext(double d);
// The room columns and the first step's columns of a heating-surface row (radiator or underfloor
// area: both store the same figures).
void SetzeSchritt1Spalten(TQOR_HK_VentileZeile& z, const TRaumDaten& raum, const THeizkoerperErgebnisZeile& s);

// ---- Input checks -------------------------------------------------------------------------------

// The stored numbers a run reads (room records, radiator or underfloor rows, manifolds, special
// fittings, the circuit record, the project's outside temperature and the settings it is given),
// each against the range it can have in a building (ranges far beyond any real one where the
// fields know none): one line per value that is no number or lies outside, naming the room (or
// the circuit) and the value as stored. Empty when the run can use them all. An old or imported
// database, or a value typed before fields were checked, is stopped here instead of reaching the
// tables as an absurd or non-finite result. The stored flow temperature is not among them: the
// run reads it as empty (THeizkreisEingabe::bVorlaufUngueltig).
QStringList PruefeGespeicherteWerte(const THeizkreisDaten& d, const THydraulikAufruf& a);
// The circuit record's part of it (sHKName names the circuit in the lines). A run checks the
// record as it would write it the same way: it stores no value that its next run refuses.
QStringList PruefeKreisWerte(const TQOR_VolumenZeile& kreis, const QString& sHKName, bool bFBH);

// "im Raum <storey>: <name>; " of the room with the identifier, as the input checks name rooms.
QString ImRaumText(const QList<TQOR_VolumenZeile>& raeume, const QString& sRaumID);
// The box text of ErfassungHKVentileOk for the radiator rows (room name and storey from the
// circuit's room records, empty when the room is gone); empty when every row is complete.
QString ErfassungHKVentileText(const QList<TQOR_HK_VentileZeile>& heizkoerper,
                               const QList<TQOR_VolumenZeile>& raeume);
// The box text of PruefeRohrdaten; empty when the connection pipe is described or not used.
QString PruefeRohrdatenText(const THeizkreisEingabe& e);

// ---- Phase 2: the calculation -------------------------------------------------------------------

// What one run writes into one radiator row: the radiator step's columns (when the room was
// calculated) and the valve pass's columns.
struct THeizkoerperSchreiben {
    QString sID;
    bool bSchritt1 = false;
    TRaumDaten raum;
    THeizkoerperErgebnisZeile schritt1;
    bool bVentil = false;
    TVentilZeileErgebnis ventil;
};

struct THeizkreisRechnung {
    // False when the inputs stop the run (sMeldung, sMeldungTitel: the box to show); nothing is
    // written then.
    bool bOk = true;
    QString sMeldung;
    QString sMeldungTitel;

    double dVorlaufC = 0;          // flow temperature of the run (75 below the lowest setting)
    double dFVerhaeltnis = 0;      // largest / smallest positive F of the rooms; 0 without
    QString sRaumIDUnguenstig;     // first room with the largest F; "0" without
    double dRuecklaufMittelC = 0;  // mass-flow-weighted mean return temperature of the circuit
    // A radiator cannot serve its room at the run's flow temperature, too small for its share
    // (THeizkoerperRaumErgebnis::bUnterversorgt). The results are stored with the circuit's mark
    // VorlaufUngueltig. (An underfloor area too small for its room fails at every flow temperature:
    // its room is uncovered, bOhneDurchfluss.)
    bool bUnterversorgt = false;
    // The warnings naming those rooms, one per room in the order visited (also in hinweise).
    QStringList slHinweiseUnterversorgt;
    // No flow of a design: a room with a load to cover has no heating surface that gives output, or
    // underfloor areas whose floor may not give its share (no flow covers it at any flow temperature;
    // what other rows carry, down to the residual flow of a radiator without a load share, is none of
    // a design), or no row carries flow (no heating surface) or the rooms no load to cover while no
    // radiator is too small for its room (bUnterversorgt, which carries none either). The run is no
    // result: it is stored like one whose flow temperature is none (VorlaufUngueltig), without a
    // return temperature, and its hints say why (TRaumDeckung).
    bool bOhneDurchfluss = false;
    double dLuftverbundDeltaW = 0; // Σ (ZPlus1 − ZMinus1) of the rooms (LabDeltaLVB)
    THeizkreisHzLast summen;       // totals of step 1 (area, loads in kW, Geschoss4P per room)
    TVentilErgebnis ventile;       // hydraulic results of step 2 and the valve rows
    // The circuit's pump re-evaluated at the new operating point (pump data from the table): its
    // fields go into the circuit record with the results.
    std::optional<TPumpenBewertung> pumpe;
    std::vector<THeizkoerperSchreiben> heizkoerper; // rows to write, table order
    bool bFBH = false;                              // underfloor circuit
    bool bVorlaufOk = false;                        // underfloor result at 49 °C or below (ImVorlOK)
    std::vector<TFBHSchreiben> fbh;                 // underfloor rows to write, table order
    THinweisListen hinweise;
    QStringList slLuftverbund; // storey + ": " + label + name + ":LVB-" + mark, one per room
    QStringList slRaumIDs;     // rooms visited
    QStringList slLogHeizkoerper;
    QStringList slLogDruck;
};

// What the room loop of either kind of circuit gathers of the rooms' loads and their cover, and
// whether the run is then no result for want of flow (THeizkreisRechnung::bOhneDurchfluss).
class TRaumDeckung {
public:
    explicit TRaumDeckung(bool bFBH) { m_lage.bFBH = bFBH; }
    // One room: its record, the room as the steps get it, and its heating surfaces of the circuit's
    // kind (how many, their outputs summed).
    void Raum(const TQOR_VolumenZeile& rz, const TRaumDaten& raum, int iFlaechen, double dLeistungW);
    // A room its surfaces cannot cover for another reason (an underfloor area too small for its
    // share), the warning naming it.
    void Ungedeckt(const QString& sHinweis) { m_slUngedeckt << sHinweis; }
    // At the end of the room loop: marks r as no result, with the warnings saying why, when a room
    // with load is uncovered, or when no row carries flow (dSummeMKgh) or no room a load and no
    // heating surface is too small for its room.
    void Beurteile(THeizkreisRechnung& r, bool bHeizflaechen, double dSummeMKgh);

private:
    TOhneDurchflussLage m_lage;
    double m_dLastW = 0;
    QStringList m_slUngedeckt;
};

// The per-room steps shared by both kinds of circuit: the room as the steps get it (its hints
// into h, its air-network line into sLuftverbund) and its share of the circuit totals.
TRaumDaten Raumdaten(const TQOR_VolumenZeile& r, const QString& sHKName, bool bHuelle, THinweisListen& h,
                     QString& sLuftverbund);

// Steps 5 to 16 of the run on the read inputs: flow temperature, length check, the room loop with
// the radiator step, the circuit totals and the valve step. Pure.
THeizkreisRechnung BerechneHeizkreis(const THeizkreisDaten& d, const THydraulikAufruf& a,
                                     const TVentilKatalog& katalog);

// The first number the run would write that is not finite (NaN or infinite), named with its room
// (or the circuit) and column; empty when every one is finite. The safety net behind
// PruefeGespeicherteWerte: a run that would store such a number stops instead.
QString NichtEndlicherWert(const THeizkreisRechnung& r);

// False when stored values stop the run (PruefeGespeicherteWerte: r then holds the box and the
// hint naming them); a stored flow temperature the run reads as empty adds its warning.
bool GespeicherteWerteBrauchbar(const THeizkreisDaten& d, const THydraulikAufruf& a,
                                const THeizkreisEingabe& e, THeizkreisRechnung& r);

// ---- Phase 3: the writers --------------------------------------------------------------------------

// The circuit record's step-1 and step-2 columns. The record must exist exactly once: otherwise
// DbError (the run's transaction then leaves everything as it was). Throws platform::db::DbError.
void SchreibeErgebnisseAmHeizkreisStep1(const QString& sAliasTemp, const QString& sProjektID,
                                        const QString& sHKID, bool bManEingabe, const THeizkreisHzLast& s,
                                        double dRuecklaufMittelC, double dVorlaufC);
void SchreibeErgebnisseAmHeizkreisStep2(const QString& sAliasTemp, const QString& sProjektID,
                                        const QString& sHKID, const TVentilKreisErgebnis& k);

// ---- The driver ---------------------------------------------------------------------------------------

struct THydraulikErgebnis {
    // The results were calculated and stored. False: a check failed, the circuit record is
    // missing or doubled, or the database refused; the box was shown and nothing was written.
    bool bGespeichert = false;
    THeizkreisRechnung rechnung;
    QString sHinweisText; // MemoHinweis: room hints (sorted), warnings, plant hints, one per line
};

class THydraulikRechnung {
public:
    THydraulikRechnung(QString sAliasTemp, QString sAliasMain);

    // One run of the circuit calculation (BtnErgebnisseClick from its orphan clean-up on). The
    // logs hold this run's lines only and are written (iLog 1) or deleted in the program folder.
    THydraulikErgebnis Berechne(const THydraulikAufruf& a);

    // A run over several circuits of the project (vorlage: the project and settings; the circuits
    // in this order, without sender): each table read once for the whole project, every circuit
    // calculated as Berechne does (a circuit whose inputs stop it shows its box and stores
    // nothing) and the results of all others stored in one transaction: a database failure leaves
    // every circuit as it was. The logs end as a run of circuit after circuit leaves them.
    struct TKreisName {
        QString sHKID;
        QString sHKName;
    };
    std::vector<THydraulikErgebnis> BerechneKreise(const THydraulikAufruf& vorlage,
                                                   const QList<TKreisName>& kreise);

    // The circuit's heating-surface rows whose room is no longer a room record of the circuit.
    void LoescheVerwaisteHKVentile(const QString& sProjektID, const QString& sHKID);
    // True when the circuit has heating-surface rows of the other kind (bHK: radiator circuit).
    bool FindeUnpassendeHeizflaechen(const QString& sProjektID, const QString& sHKID, bool bHK);
    // A column of a room record of the circuit as text; empty when there is none. The column must
    // be one of QOR_Volumen's.
    QString LeseAusQOR_Volumen(const QString& sProjektID, const QString& sHKID, const QString& sSpalte,
                               const QString& sRaumID);

    static inline const QString sLogHeizkoerper = QStringLiteral("Qor_Heizkoerper_Berechnung.log");
    static inline const QString sLogDruck = QStringLiteral("Qor_Druck_Berechnung.log");

private:
    QString m_sAliasTemp;
    QString m_sAliasMain;
};
