#pragma once

#include "editor/hydraulics/Hinweise.h"
#include "editor/hydraulics/Ventile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

// Hydraulic step of an underfloor circuit (BerechneVerteilerVentile), pure: per loop the pressure
// drop of the loop pipe and of its manifold's supply line, the hydraulically least favourable
// loop, the manifold valve fully open, special fittings, regulator, overflow valve, balancing
// valve, required and chosen pump head (the circuit columns of SchreibeErgebnisseAmHeizkreisStep2),
// then per loop valve the available pressure, kv value, presetting from QOR_FBH_VE_Main and remarks.
//
// Wiring for the driver: after step 1b has written M_str/M_str15, read the circuit's underfloor
// rows (TFBHSchleife, table order), its manifold rows (TVerteiler, QOR_Verteiler of the circuit),
// the catalogue rows with LadeFBHVeKatalog (VerteilerKatalog.h), fill TVerteilerEingabe from the
// plant-components page (as for BerechneVentile, plus EdKVVerteiler) and call BerechneVerteilerVentile. In
// one transaction delete slZuLoeschendeIDs, write every TFBHSchleifeErgebnis into its row and kreis through
// SchreibeErgebnisseAmHeizkreisStep2 (StrRegKV unrounded; empty text when 0). Then LabDpPumpeErf =
// FloatToStr(kreis.dFoerderhPumpeErf), LabDpPumpeGew = FloatToStr( kreis.dFoerderhPumpeGew),
// dPumpeVolStromErf/dPumpeFoerderhoeheErf from kreis. The pump choice (sPHerkunft "DB") runs inside through
// TAnlagenKomponenten::pumpenwahl.

// A row of QOR_FBH_VE_Main: kvs fully open and kv (m³/h) per presetting column.
struct TFBHVeZeile {
    QString sHersteller;
    QString sTyp;
    double dKvsM3h = 0;               // Kvs
    std::array<double, 16> adKvM3h{}; // "1", "1_5", "2", … "8", "N"
};
// Column names of the presetting columns in catalogue order.
extern const std::array<QLatin1String, 16> asFBHVeSpalten;

// kvs of the manifold valve of maker and type: the first matching row's Kvs; no row, or a Kvs of
// exactly 0, gives dKvsStandard (Text2Zahl of EdKVVerteiler).
double LeseKV(const std::vector<TFBHVeZeile>& katalog, const QString& sHersteller, const QString& sTyp,
              double dKvsStandard);

// Presetting for the required kv: in the first row of type and maker, the first column (in the
// order above) whose kv is at least dKvM3h, named with "_" as "." ("1.5", "N"); empty when no row
// matches or no column reaches the kv.
QString ErmittleVEVerteilerVentil(const std::vector<TFBHVeZeile>& katalog, const QString& sHersteller,
                                  const QString& sTyp, double dKvM3h);

// A manifold row of QOR_Verteiler of the circuit.
struct TVerteiler {
    QString sID;               // ID = VertID of its loops
    double dLaengeZulM = 0;    // LaengeZul: supply line length, m
    double dInnendurchmMm = 0; // Innendurchm: supply line inner diameter, mm
    QString sHersteller;       // Hersteller ("anderer Hersteller" outside the catalogue)
    QString sVTyp;             // VTyp
};

// An underfloor row (loop) of QOR_HK_Ventile (Bauart "Fußbodenheizung"), table order.
struct TFBHSchleife {
    QString sID;
    QString sRaumID;
    QString sRaumName;       // for hints only
    QString sGeschoss;       // for hints only
    double dMStrKgh = 0;     // M_str of step 1b
    double dMStr15Kgh = 0;   // M_str15
    double dF = 0;           // F of step 1a
    double dRohrlaengeM = 0; // Rohrlaenge
    double dInDurchMm = 0;   // InDurch
    QString sVerteiler;      // manifold name
    QString sVertID;         // empty: the loop has no manifold
};

struct TVerteilerEingabe : TAnlagenKomponenten {
    QString sRaumIDUnguenstig; // room with the largest F of step 1a (thermally least favourable)
    double dVorlaufC = 0;      // circuit flow temperature tV, °C
    QStringList slRaumIDs;     // rooms of the circuit (slRaumIDs): loops of other rooms are orphans
    QString sKVVerteiler = QStringLiteral("2,5"); // EdKVVerteiler: kvs of a manifold of another maker
};

// Columns written into one loop row.
struct TFBHSchleifeErgebnis {
    QString sID;
    QString sVHersteller;   // VHersteller: maker of the loop's manifold
    QString sVertTyp;       // VertTyp
    QString sVAnschluss;    // VAnschluss: loop length, 1 decimal, as text
    QString sEntfernung;    // Entfernung: loop gradient, mbar/m, 3 decimals, as text
    double dDpVert = 0;     // DpVert: supply-line drop of the manifold, mbar, 2 decimals
    double dDpSchleife = 0; // the loop's own drop, mbar, 1 decimal (Dperf until the valve pass)
    double dDperf = 0;      // Dperf as finally written: the circuit's DiffDruck
    double dDpv = 0;        // Dpv: pressure at the loop valve, 1 decimal
    double dKv = 0;         // Kv, 3 decimals; 0 without pressure
    QString sVeFBH;         // VeFBH: presetting or empty
    double dDpSonderEB = 0;
    QString sVeText; // VeText: remarks, each ending in "; "
};

// State of one manifold during the run (the supply line's flow and drop).
struct TVerteilerStand {
    double dMassenstromKgh = 0;  // Σ M_str of its loops
    bool bZuleitung = false;     // its QOR_Verteiler row exists: the supply line was calculated
    double dDpZuleitungMbar = 0; // supply-line drop, 2 decimals; 0 without row
};

struct TVerteilerErgebnis {
    QStringList slZuLoeschendeIDs;            // loops whose room left the circuit
    TVentilKreisErgebnis kreis;               // circuit columns of step 2 (StrRegKV unrounded)
    std::vector<TFBHSchleifeErgebnis> zeilen; // remaining loops, input order
    QString sRaumIDHydraulisch; // hydraulically least favourable room; empty when no loop has a drop
    std::map<QString, TVerteilerStand> verteiler; // by VertID
};

// Appends to hinweise.slHinweiseAnlage the regulator and overflow-valve hints and to
// hinweise.slHinweiseWarnung the pump-head warning above 250 mbar (quoting the required head in
// mbar and metres of this run), the special-fitting warning above 100 mbar, and, instead of an
// undefined result, a hint for a supply line or loop without inner diameter and for a manifold
// valve whose kvs is 0 (that drop then counts as 0).
TVerteilerErgebnis BerechneVerteilerVentile(const TVerteilerEingabe& eingabe,
                                            const std::vector<TFBHSchleife>& schleifen,
                                            const std::vector<TVerteiler>& verteiler,
                                            const std::vector<TFBHVeZeile>& katalog,
                                            THinweisListen& hinweise);
