// The circuit calculation of every circuit of the large project (40 circuits, 600 rooms, 1,500
// radiators with valves) against merely reading the rows it reads. Goal: at most twice the read.

#include "bench/ProjektGenerator.h"

#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/hydraulics/VentilKatalog.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// CPU time of this thread, ms: unlike the wall clock it leaves out waiting for the disk and for
// other processes, so that the ratio can be compared between a busy and an idle machine.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

const QString kTemp = QStringLiteral("bench_temp");
const QString kMain = QStringLiteral("bench_main");

struct Anlage {
    QTemporaryDir dir;
    QString sPjId;
    QStringList hkids;
    Anlage() {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(kTemp, dir.filePath(QStringLiteral("database_qor/temp")));
        platform::db::declareAlias(kMain, dir.filePath(QStringLiteral("database_qor/main")));
        sPjId = ErzeugeGrossesProjekt(kTemp, QStringLiteral(QOR_SOURCE_DATA_DIR));
        platform::db::Statement st(kTemp, QStringLiteral("SELECT HKID FROM QOR_Volumen WHERE PjID = :Pj "
                                                         "AND RaumID = '' AND ID = '' ORDER BY HKID"));
        st.bind(QStringLiteral(":Pj"), sPjId);
        for (st.exec(); st.next();)
            hkids << st.text(0);
    }
    ~Anlage() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
};

// What a run reads, and nothing more: the circuit's rows and the catalogue rows of its valves.
void LiesAlleKreise(const Anlage& a) {
    for (const QString& sHKID : a.hkids) {
        const THeizkreisDaten d = LeseHeizkreisDaten(kTemp, a.sPjId, sHKID);
        std::vector<TVentilZeile> typen;
        for (const TQOR_HK_VentileZeile& z : d.heizkoerper)
            typen.push_back({z.sID, z.sRaumID, {}, 0, 0, z.sVHersteller, z.sVTyp, z.sVAnschluss, {}, 0, {}});
        benchmark::DoNotOptimize(LadeVentilKatalog(kMain, typen));
    }
}

} // namespace

static void BM_HydraulikRechnung_40Heizkreise(benchmark::State& state) {
    Anlage a;
    platform::MessageHook hook;
    THydraulikRechnung rechnung(kTemp, kMain);
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    double dLesenMs = 0, dRechnenMs = 0, dLesenCpuMs = 0, dRechnenCpuMs = 0;
    int iGespeichert = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        double dCpu = CpuMs();
        LiesAlleKreise(a);
        dLesenMs += double(t.nsecsElapsed()) / 1e6;
        dLesenCpuMs += CpuMs() - dCpu;
        t.restart();
        dCpu = CpuMs();
        for (const QString& sHKID : a.hkids) {
            aufruf.sHKID = sHKID;
            aufruf.sHKName = sHKID;
            iGespeichert += rechnung.Berechne(aufruf).bGespeichert ? 1 : 0;
        }
        dRechnenMs += double(t.nsecsElapsed()) / 1e6;
        dRechnenCpuMs += CpuMs() - dCpu;
    }
    const double n = double(state.iterations());
    if (!hook.shown().isEmpty() || iGespeichert != a.hkids.size() * int(state.iterations()))
        state.SkipWithError("a circuit was not calculated");
    state.counters["Kreise"] = double(a.hkids.size());
    state.counters["Lesen_ms"] = dLesenMs / n;
    state.counters["Rechnen_ms"] = dRechnenMs / n;
    state.counters["Verhaeltnis"] = dRechnenMs / dLesenMs;
    state.counters["Verhaeltnis_CPU"] = dRechnenCpuMs / dLesenCpuMs;
}
BENCHMARK(BM_HydraulikRechnung_40Heizkreise)->Unit(benchmark::kMillisecond)->Iterations(5);
