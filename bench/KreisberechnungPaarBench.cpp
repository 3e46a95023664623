// One circuit's calculation as the results button runs it ("Ergebnisse neu berechnen": the orphan
// clean-up, reading the circuit, the valve catalogue, the calculation, the results in one
// transaction), every circuit of the large project in turn (40 circuits, 600 rooms, 1,500
// radiators; Arg 4: four times as many), against reading the rows each run reads (the project's
// tables and the valve catalogue of the catalogue database). Goal: at most twice the floor, and
// the same ratio at 1x and 4x.

#include "bench/Paarmessung.h"
#include "bench/GrossesProjektAnlage.h"
#include "bench/engine/EngineReader.h"
#include "bench/engine/EngineWriter.h"

#include "common/HKVentileSaetze.h"
#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/hydraulics/VentilKatalog.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/Voreinstellung.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QSet>

#include <algorithm>
#include <memory>

namespace {

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;
namespace D = Spalten::QOR_Daten;
namespace SE = Spalten::QOR_SonderEB;
namespace VT = Spalten::QOR_Verteiler;
namespace K = Spalten::QOR_Kor_Mastdat;
namespace KV = Spalten::QOR_KV_VE_Main;
namespace DV = Spalten::QOR_DV_VE_Main;
using platform::db::InsertionOrder;
using platform::db::sqlText;

const QString kTemp = QStringLiteral("bench_temp");
const QString kMain = QStringLiteral("bench_main");

// A catalogue read of one maker and valve type: flow rows (pressure-independent valve) or kv rows.
struct TKatalogLesung {
    bool bDv = false;
    QString sHersteller;
    QString sTyp;
};

struct Anlage : TGrossesProjektAnlage {
    std::unique_ptr<EngineReader> boden;
    std::unique_ptr<EngineReader> katalog;
    QHash<QString, QList<TKatalogLesung>> katalogLesungen; // per circuit
    explicit Anlage(int iFaktor) : TGrossesProjektAnlage(iFaktor, kTemp, kMain) {
        boden = std::make_unique<EngineReader>(
            KopiereDatenbank(kTemp, dir.filePath(QStringLiteral("boden.sqlite"))));
        katalog = std::make_unique<EngineReader>(
            KopiereDatenbank(kMain, dir.filePath(QStringLiteral("boden_main.sqlite"))));
        const QSet<QString> dvTypen = LeseDvVentiltypen(kMain);
        for (const QString& sHKID : std::as_const(hkids))
            katalogLesungen.insert(sHKID, KatalogLesungen(sHKID, dvTypen));
    }

    // The makers and types whose catalogue rows a run of the circuit reads, each once, as the
    // valve catalogue is loaded: an ordinary valve's type and its alternative, a
    // pressure-independent valve's flow rows.
    QList<TKatalogLesung> KatalogLesungen(const QString& sHKID, const QSet<QString>& dvTypen) const {
        QList<TKatalogLesung> l;
        const auto einmal = [&](bool bDv, const QString& sH, const QString& sT) {
            if (sT.isEmpty())
                return;
            for (const TKatalogLesung& k : std::as_const(l))
                if (k.bDv == bDv && k.sHersteller == sH && k.sTyp == sT)
                    return;
            l.append({bDv, sH, sT});
        };
        for (const TQOR_HK_VentileZeile& z :
             LeseVentilZeilen(kTemp, {{HV::PjId, sPjId}, {HV::HKID, sHKID}}, {},
                              {HV::Bauart, HV::VHersteller, HV::VTyp, HV::VAnschluss})) {
            if (z.sBauart == sBauartFBH)
                continue;
            const QString sH = NormiereVentilHersteller(z.sVHersteller);
            if (IstDruckunabhVentil(z.sVTyp, dvTypen)) {
                einmal(true, sH, z.sVTyp);
            } else {
                einmal(false, sH, z.sVTyp);
                einmal(false, sH, ErmittleAlternativVentil(z.sVHersteller, z.sVTyp, z.sVAnschluss));
            }
        }
        return l;
    }

    // The rows one run of the circuit reads, whole: the project record, the circuit and room
    // records, the radiator rows, special fittings and manifolds, and which rooms have envelope
    // rows (the orphan clean-up finds its rows among these); the valve catalogue's types of
    // pressure-independent valves and the rows of the circuit's valves.
    qint64 LiesKreis(const QString& sHKID, bool bKatalog = true) const {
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
        if (bKatalog)
            n += LiesKatalog(katalogLesungen.value(sHKID));
        return n;
    }

    // The valve catalogue's reads of one load.
    qint64 LiesKatalog(const QList<TKatalogLesung>& lesungen) const {
        qint64 n = 0;
        n += katalog->read(sqlText("SELECT DISTINCT", DV::Typ, "FROM", DV::Tabelle));
        for (const TKatalogLesung& k : lesungen) {
            const QList<QPair<QString, QString>> wk{{QStringLiteral(":H"), k.sHersteller},
                                                    {QStringLiteral(":T"), k.sTyp}};
            n += k.bDv ? katalog->read(sqlText("SELECT", DV::Hersteller, ",", DV::Anschluss, ",", DV::Typ, ",", DV::Xp,
                                               ",", DvWerte(), "FROM", DV::Tabelle, "WHERE", DV::Hersteller,
                                               "= :H AND", DV::Typ, "= :T"),
                                       wk)
                       : katalog->read(sqlText("SELECT", KV::Hersteller, ",", KV::Anschluss, ",", KV::Typ, ",", KV::Xp,
                                               ",", KvWerte(), "FROM", KV::Tabelle, "WHERE", KV::Hersteller,
                                               "= :H AND", KV::Typ, "= :T"),
                                       wk);
        }
        return n;
    }

    static const QStringList& KvWerte() {
        static const QStringList s{KV::n1, KV::n2, KV::n3, KV::n4, KV::n5, KV::n6, KV::n7, KV::n8, KV::n9, KV::n10};
        return s;
    }
    static const QStringList& DvWerte() {
        static const QStringList s{DV::n1,  DV::n2,  DV::n3,  DV::n4,  DV::n5,  DV::n6,  DV::n7,  DV::n8,  DV::n9,
                                   DV::n10, DV::n11, DV::n12, DV::n13, DV::n14, DV::n15, DV::n16, DV::n17, DV::n18};
        return s;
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
// transaction), which no program path calls, against the rows it reads.
static void BM_Paar_KreiseStapel(benchmark::State& state) {
    Anlage a(int(state.range(0)));
    platform::MessageHook hook;
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    QList<THydraulikRechnung::TKreisName> kreise;
    QList<TKatalogLesung> alleLesungen;
    for (const QString& sHKID : a.hkids) {
        kreise.append({sHKID, sHKID});
        for (const TKatalogLesung& k : a.katalogLesungen.value(sHKID))
            if (std::none_of(alleLesungen.cbegin(), alleLesungen.cend(), [&](const TKatalogLesung& l) {
                    return l.bDv == k.bDv && l.sHersteller == k.sHersteller && l.sTyp == k.sTyp;
                }))
                alleLesungen.append(k);
    }
    TPaarmessung paar;
    for (auto _ : state) {
        paar.Boden([&] {
            for (const QString& sHKID : a.hkids)
                a.LiesKreis(sHKID, false);
            a.LiesKatalog(alleLesungen);
        });
        paar.Pass([&] { THydraulikRechnung(kTemp, kMain).BerechneKreise(aufruf, kreise); });
    }
    paar.Zaehler(state);
}
BENCHMARK(BM_Paar_KreiseStapel)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

// What storing a first press's results costs the engine itself: the rows that the first press of
// every circuit changes (radiator rows, room and circuit records), written through the engine by
// their rowid, one transaction and durable commit per circuit as the button commits, into an
// untouched copy of the project; against the floor of reading the circuit. The first press itself
// is measured once beside it (Erster_*, its ratio against reading the circuit right after it): it
// can be no faster than reading plus this writing.
static void BM_Boden_KreisErgebnisseSchreiben(benchmark::State& state) {
    Anlage a(int(state.range(0)));
    const QString sVorher = KopiereDatenbank(kTemp, a.dir.filePath(QStringLiteral("vorher.sqlite")));
    platform::MessageHook hook;
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    aufruf.bMitSender = true;
    TZeitmessung erster, ersterBoden;
    for (const QString& sHKID : a.hkids) {
        aufruf.sHKID = sHKID;
        aufruf.sHKName = sHKID;
        erster.Miss([&] {
            if (!THydraulikRechnung(kTemp, kMain).Berechne(aufruf).bGespeichert)
                state.SkipWithError("a circuit was not calculated");
        });
        ersterBoden.Miss([&] { a.LiesKreis(sHKID); });
    }
    const QString sNachher = KopiereDatenbank(kTemp, a.dir.filePath(QStringLiteral("nachher.sqlite")));
    QHash<QString, QList<EngineWriter::Rows>> geaendert;
    qint64 iZeilen = 0;
    {
        EngineWriter vorher(sVorher);
        const auto wo = [](QLatin1String sPj, QLatin1String sHK) {
            return sqlText(sPj, "= :Pj AND", sHK, "= :HK");
        };
        const QList<QPair<QString, QString>> tabellen{{D::Tabelle, sqlText(D::ID, "= :Pj")},
                                                      {V::Tabelle, wo(V::PjID, V::HKID)},
                                                      {HV::Tabelle, wo(HV::PjId, HV::HKID)},
                                                      {SE::Tabelle, wo(SE::PjId, SE::HKID)},
                                                      {VT::Tabelle, wo(VT::PjId, VT::HKID)}};
        for (const QString& sHKID : a.hkids) {
            const QList<QPair<QString, QString>> w{{QStringLiteral(":Pj"), a.sPjId},
                                                   {QStringLiteral(":HK"), sHKID}};
            for (const auto& [sTabelle, sWo] : tabellen) {
                EngineWriter::Rows r = vorher.changedRows(sTabelle, sNachher, sWo, w);
                iZeilen += r.rows.size();
                if (!r.rows.isEmpty())
                    geaendert[sHKID].append(r);
            }
        }
    }
    TPaarmessung paar;
    const QString sDatei = a.dir.filePath(QStringLiteral("schreiben.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(sDatei);
        QFile::copy(sVorher, sDatei);
        EngineWriter schreiber(sDatei);
        state.ResumeTiming();
        for (const QString& sHKID : a.hkids) {
            paar.Boden([&] { a.LiesKreis(sHKID); });
            paar.Pass([&] { schreiber.write(geaendert.value(sHKID)); });
        }
    }
    if (!hook.shown().isEmpty())
        state.SkipWithError(qPrintable(hook.shown().first().text));
    paar.Zaehler(state);
    state.counters["Zeilen"] = double(iZeilen);
    state.counters["Erster_ms"] = erster.dMs;
    state.counters["Erster_cpu_ms"] = erster.dCpuMs;
    state.counters["Erster_Verhaeltnis_cpu"] =
        ersterBoden.dCpuMs > 0 ? erster.dCpuMs / ersterBoden.dCpuMs : 0;
}
BENCHMARK(BM_Boden_KreisErgebnisseSchreiben)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
