#pragma once

#include "platform/db/Database.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

// A pass and its floor measured side by side in every iteration, so that a busy machine slows
// both alike: the floor reads the rows the pass reads through the engine's own statements
// (platform::db::EngineReader) from an untouched copy of the project, so that rows a pass adds
// never inflate it. Counters per iteration, wall clock: Boden_ms, Pass_ms and Verhaeltnis
// (pass ÷ floor).
class TPaarmessung {
public:
    template <class F>
    void Boden(F f) {
        Miss(m_dBodenNs, f);
    }
    template <class F>
    void Pass(F f) {
        Miss(m_dPassNs, f);
    }
    void Zaehler(benchmark::State& state) const {
        const double n = double(state.iterations());
        state.counters["Boden_ms"] = m_dBodenNs / 1e6 / n;
        state.counters["Pass_ms"] = m_dPassNs / 1e6 / n;
        state.counters["Verhaeltnis"] = m_dBodenNs > 0 ? m_dPassNs / m_dBodenNs : 0;
    }

private:
    template <class F>
    static void Miss(double& dNs, F f) {
        QElapsedTimer t;
        t.start();
        f();
        dNs += double(t.nsecsElapsed());
    }
    double m_dBodenNs = 0;
    double m_dPassNs = 0;
};

// A copy of the database file of an alias as it stands now (its transactions committed).
inline QString KopiereDatenbank(const QString& sAlias, const QString& sZiel) {
    QFile::remove(sZiel);
    QFile::copy(platform::db::databaseFile(platform::db::aliasFolder(sAlias)), sZiel);
    return sZiel;
}
