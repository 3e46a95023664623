#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The editor window on the generator's project of 40 circuits and 600 rooms.
struct RaeumeUmgebung {
    EditorUmgebung u;
    platform::MessageHook hook;
    std::unique_ptr<TFrmVol> frm;
    explicit RaeumeUmgebung(int iFaktor = 1)
        : u(ProjektGroesse::Mal(iFaktor)), frm(std::make_unique<TFrmVol>(&u.rec)) {}
    ~RaeumeUmgebung() {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    THeizkreiseRaeume& R() { return *frm->Teil<THeizkreiseRaeume>(); }
};

} // namespace

// Building the tree of 40 circuits and 600 rooms from the records: read, nodes, sort, icons.
static void BM_BaumLaden40Heizkreise600Raeume(benchmark::State& state) {
    RaeumeUmgebung e;
    for (auto _ : state)
        e.R().TreeLaden();
    state.counters["Knoten"] = double(Kind<platform::Tree>(e.R(), "Tree1")->allNodes().size());
}
BENCHMARK(BM_BaumLaden40Heizkreise600Raeume)->Unit(benchmark::kMillisecond)->Iterations(20);

// A click on a room node: the room page loaded, its losses recomputed from its envelope rows and
// saved, the other pages of the room loaded. Alternates between two rooms of different circuits,
// so that the circuit is loaded too.
static void BM_RaumKlick(benchmark::State& state) {
    RaeumeUmgebung e;
    std::vector<QTreeWidgetItem*> raeume;
    for (QTreeWidgetItem* k : Kind<platform::Tree>(e.R(), "Tree1")->allNodes())
        if (platform::Tree::level(k) == 2)
            raeume.push_back(k);
    const bool bAnderer = state.range(0) != 0;
    QTreeWidgetItem* a = raeume.front();
    QTreeWidgetItem* b = bAnderer ? raeume.back() : raeume.at(1);
    int i = 0;
    for (auto _ : state) {
        Kind<platform::Tree>(e.R(), "Tree1")->selectNode(++i % 2 ? a : b);
        e.R().Tree1Click(Kind<platform::Tree>(e.R(), "Tree1"));
    }
}
BENCHMARK(BM_RaumKlick)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("andererHeizkreis")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

namespace {

// Runs a project-wide pass of the rooms subsystem on the project times Arg and reports beside it
// the time of merely reading the project's rows (untimed), both in CPU ms.
template <class Lauf> void MissNebenLesen(benchmark::State& state, Lauf lauf) {
    RaeumeUmgebung e(int(state.range(0)));
    MissNebenLesen(state, e.u.rec.sProjektID, [] {}, [&] { return lauf(e.R()); });
}

} // namespace

// The project-wide transmission pass over 600 rooms and 6,000 envelope rows, in one transaction;
// Arg 4: four times as many.
static void BM_Transmission4Projekt(benchmark::State& state) {
    MissNebenLesen(state, [](THeizkreiseRaeume& r) { return r.BerechneTransmission4Projekt(); });
}
BENCHMARK(BM_Transmission4Projekt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);

// The circuit totals of all 40 circuits (one transaction); Arg 4: 160 circuits of 2,400 rooms.
// They should grow no faster than the rows.
static void BM_RHzLast4Projekt(benchmark::State& state) {
    MissNebenLesen(state, [](THeizkreiseRaeume& r) {
        r.BerechneRHzLast4Projekt();
        return true;
    });
}
BENCHMARK(BM_RHzLast4Projekt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);
