#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"

#include "platform/sys/Messages.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

// Opening the editor window on a project of 600 rooms, up to its first paint; Arg 4: a project
// four times as large.
static void BM_EditorOeffnen(benchmark::State& state) {
    EditorUmgebung u(ProjektGroesse::Mal(int(state.range(0))));
    platform::MessageHook hook;
    for (auto _ : state) {
        auto frm = std::make_unique<TFrmVol>(&u.rec);
        frm->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorOeffnen)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

// One tick of the editor's refresh timer on that project; Arg 4: a project four times as large.
// It should grow no faster than the rows.
static void BM_EditorTimerTick(benchmark::State& state) {
    EditorUmgebung u(ProjektGroesse::Mal(int(state.range(0))));
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    frm->show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        frm->Timer1Timer();
    frm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_EditorTimerTick)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(1000);
