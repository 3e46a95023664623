// One pass of the circuit calculation over every circuit of the large project (40 circuits, 600 rooms, 1,500
// radiators with valves; Arg 4: four times as many) against merely reading the rows it reads.
// Goal: at most twice the read, and growing with the rows.

#include "bench/GrossesProjektAnlage.h"

#include "editor/hydraulics/THydraulikRechnung.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kTemp = QStringLiteral("bench_temp");
const QString kMain = QStringLiteral("bench_main");

struct Anlage : TGrossesProjektAnlage {
    explicit Anlage(int iFaktor) : TGrossesProjektAnlage(iFaktor, kTemp, kMain) {}
};

} // namespace

static void BM_HydraulikRechnung_Projekt(benchmark::State& state) {
    // The benchmark argument is the size factor. The project is built here, before the loop, so
    // its creation is not in the figures.
    Anlage a(int(state.range(0)));
    // Has to exist before the calculation runs, because the check after the loop reads from it
    // whether any message came up.
    platform::MessageHook hook;
    THydraulikRechnung rechnung(kTemp, kMain);
    THydraulikAufruf aufruf;
    aufruf.sProjektID = a.sPjId;
    aufruf.dAussenTempNormC = -12;
    QList<THydraulikRechnung::TKreisName> kreise;
    for (const QString& sHKID : a.hkids)
        kreise.append({sHKID, sHKID});
    // Sums over all passes; reading and calculating are kept apart because the benchmark's own
    // time covers both.
    double dLesenMs = 0, dRechnenMs = 0, dLesenCpuMs = 0, dRechnenCpuMs = 0;
    int iGespeichert = 0;
    for (auto _ : state) {
        // Read and calculation alternate within each pass, so both sums come from the same number
        // of passes under similar conditions.
        const TLesezeit l = LiesProjektzeilen(kTemp, a.sPjId);
        dLesenMs += l.dMs;
        dLesenCpuMs += l.dCpuMs;
        QElapsedTimer t;
        t.start();
        const double dCpu = CpuMs();
        for (const THydraulikErgebnis& e : rechnung.BerechneKreise(aufruf, kreise))
            iGespeichert += e.bGespeichert ? 1 : 0;
        dRechnenMs += double(t.nsecsElapsed()) / 1e6;
        dRechnenCpuMs += CpuMs() - dCpu;
    }
    const double n = double(state.iterations());
    // Each circuit must be stored once per pass: 40 circuits in 5 passes have to give 200.
    // Otherwise the run is reported as an error, since skipped circuits would make the calculation
    // look faster.
    if (!hook.shown().isEmpty() || iGespeichert != a.hkids.size() * int(state.iterations()))
        state.SkipWithError("a circuit was not calculated");
    state.counters["Kreise"] = double(a.hkids.size());
    state.counters["Lesen_ms"] = dLesenMs / n;
    state.counters["Rechnen_ms"] = dRechnenMs / n;
    // A quotient of the two sums, so the number of passes cancels out and needs no division by n.
    state.counters["Verhaeltnis"] = dRechnenMs / dLesenMs;
    state.counters["Verhaeltnis_CPU"] = dRechnenCpuMs / dLesenCpuMs;
}
BENCHMARK(BM_HydraulikRechnung_Projekt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);
