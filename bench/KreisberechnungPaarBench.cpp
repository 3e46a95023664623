// One circuit's calculation as the results button runs it ("Ergebnisse neu berechnen": the orphan
// clean-up, reading the circuit, the valve catalogue, the calculation, the results in one
// transaction), every circuit of the large project in turn (40 circuits, 600 rooms, 1,500
// radiators; Arg 4: four times as many), against reading the rows each run reads. Goal: at most
// twice the floor, and the same ratio at 1x and 4x.

#include "bench/Paarmessung.h"
#include "bench/GrossesProjektAnlage.h"

#include "editor/hydraulics/THydraulikRechnung.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/EngineReader.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace D = Spalten::QOR_Daten;
namespace SE = Spalten::QOR_SonderEB;
namespace VT = Spalten::QOR_Verteiler;
namespace K = Spalten::QOR_Kor_Mastdat;
using platform::db::InsertionOrder;
using platform::db::sqlText;

const QString kTemp = QStringLiteral("bench_temp");
const QString kMain = QStringLiteral("bench_main");

struct Anlage : TGrossesProjektAnlage {
    std::unique_ptr<platform::db::EngineReader> boden;
    explicit Anlage(int iFaktor) : TGrossesProjektAnlage(iFaktor, kTemp, kMain) {
        boden = std::make_unique<platform::db::EngineReader>(
            KopiereDatenbank(kTemp, dir.filePath(QStringLiteral("boden.sqlite"))));
    }

    // The rows one run of the circuit reads, whole: the project record, the circuit and room
    // records, the radiator rows, special fittings and manifolds, and which rooms have envelope
    // rows.
    qint64 LiesKreis(const QString& sHKID) const {
        const QList<QPair<QString, QString>> w{{QStringLiteral(":Pj"), sPjId}, {QStringLiteral(":HK"), sHKID}};
        qint64 n = boden->read(sqlText("SELECT * FROM", D::Tabelle, "WHERE", D::ID, "= :Pj"), w);
        n += boden->read(sqlText("SELECT * FROM", V::Tabelle, "WHERE", V::PjID, "= :Pj AND", V::HKID, "= :HK AND",
                                 V::ID, "= '' ORDER BY", V::HKID, ",", InsertionOrder),
                         w);
        n += boden->read(sqlText("SELECT * FROM", HV::Tabelle, "WHERE", HV::PjId, "= :Pj AND", HV::HKID,
                                 "= :HK ORDER BY", HV::HKID, ",", HV::RaumID, ",", InsertionOrder),
                         w);
        n += boden->read(sqlText("SELECT * FROM", SE::Tabelle, "WHERE", SE::PjId, "= :Pj AND", SE::HKID,
                                 "= :HK ORDER BY", SE::HKID, ",", InsertionOrder),
                         w);
        n += boden->read(sqlText("SELECT * FROM", VT::Tabelle, "WHERE", VT::PjId, "= :Pj AND", VT::HKID,
                                 "= :HK ORDER BY", VT::HKID, ",", InsertionOrder),
                         w);
        n += boden->read(sqlText("SELECT DISTINCT", K::HKID, ",", K::RaumID, "FROM", K::Tabelle, "WHERE", K::Nummer,
                                 "= :Pj AND", K::HKID, "= :HK"),
                         w);
        return n;
    }
};

} // namespace

static void BM_Paar_Kreisberechnung(benchmark::State& state) {
    Anlage a(int(state.range(0)));
    platform::MessageHook hook;
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    aufruf.bMitSender = true;
    TPaarmessung paar;
    qint64 iZeilen = 0;
    int iGespeichert = 0;
    for (auto _ : state) {
        for (const QString& sHKID : a.hkids) {
            paar.Boden([&] { iZeilen += a.LiesKreis(sHKID); });
            paar.Pass([&] {
                aufruf.sHKID = sHKID;
                aufruf.sHKName = sHKID;
                THydraulikRechnung rechnung(kTemp, kMain);
                iGespeichert += rechnung.Berechne(aufruf).bGespeichert ? 1 : 0;
            });
        }
    }
    if (!hook.shown().isEmpty() || iGespeichert != a.hkids.size() * int(state.iterations()))
        state.SkipWithError("a circuit was not calculated");
    paar.Zaehler(state);
    state.counters["Kreise"] = double(a.hkids.size());
    state.counters["Zeilen"] = double(iZeilen) / double(state.iterations());
}
BENCHMARK(BM_Paar_Kreisberechnung)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison: every circuit in one run of the batch (one read, one catalogue load, one
// transaction), which no program path calls, against the same floor.
static void BM_Paar_KreiseStapel(benchmark::State& state) {
    Anlage a(int(state.range(0)));
    platform::MessageHook hook;
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    QList<THydraulikRechnung::TKreisName> kreise;
    for (const QString& sHKID : a.hkids)
        kreise.append({sHKID, sHKID});
    TPaarmessung paar;
    for (auto _ : state) {
        paar.Boden([&] {
            for (const QString& sHKID : a.hkids)
                a.LiesKreis(sHKID);
        });
        paar.Pass([&] { THydraulikRechnung(kTemp, kMain).BerechneKreise(aufruf, kreise); });
    }
    paar.Zaehler(state);
}
BENCHMARK(BM_Paar_KreiseStapel)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
