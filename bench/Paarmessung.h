#pragma once

#include "bench/ProjektGenerator.h"

#include "platform/db/Database.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

// A pass and its floor measured side by side in every iteration, so that a busy machine slows
// both alike: the floor reads the rows the pass reads through the engine's own statements
// (bench/engine/EngineReader) from an untouched copy of the project, so that rows a pass adds
// never inflate it. Counters per iteration, wall clock: Boden_ms, Pass_ms and Verhaeltnis
// (pass ÷ floor); the same in CPU time of the thread (Boden_cpu_ms, Pass_cpu_ms,
// Verhaeltnis_cpu), which leaves out waiting for the disk.
// Wall clock and thread CPU time summed over the runs of one step.
struct TZeitmessung {
    double dMs = 0;
    double dCpuMs = 0;
    template <class F> void Miss(F f) {
        QElapsedTimer t;
        t.start();
        const double dCpu = CpuMs();
        f();
        dCpuMs += CpuMs() - dCpu;
        dMs += double(t.nsecsElapsed()) / 1e6;
    }
};

class TPaarmessung {
public:
    template <class F> void Boden(F f) { m_boden.Miss(f); }
    template <class F> void Pass(F f) { m_pass.Miss(f); }
    void Zaehler(benchmark::State& state) const {
        const double n = double(state.iterations());
        state.counters["Boden_ms"] = m_boden.dMs / n;
        state.counters["Pass_ms"] = m_pass.dMs / n;
        state.counters["Verhaeltnis"] = m_boden.dMs > 0 ? m_pass.dMs / m_boden.dMs : 0;
        state.counters["Boden_cpu_ms"] = m_boden.dCpuMs / n;
        state.counters["Pass_cpu_ms"] = m_pass.dCpuMs / n;
        state.counters["Verhaeltnis_cpu"] = m_boden.dCpuMs > 0 ? m_pass.dCpuMs / m_boden.dCpuMs : 0;
    }

private:
    TZeitmessung m_boden;
    TZeitmessung m_pass;
};

// A copy of the database file of an alias as it stands now (its transactions committed).
inline QString KopiereDatenbank(const QString& sAlias, const QString& sZiel) {
    QFile::remove(sZiel);
    QFile::copy(platform::db::databaseFile(platform::db::aliasFolder(sAlias)), sZiel);
    return sZiel;
}
