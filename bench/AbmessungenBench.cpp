// One refresh tick of the page "Abmessungen" on a room with 30 bodies after a cell edit: the
// floor area, the volume of every body with the total and the building figures, and the live
// formatting of the measure columns. Goal: under 5 ms.
#include "bench/EditorUmgebung.h"
#include "bench/KoerperRaum.h"

#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/volume/TVolumen.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_AbmessungenTakt30Koerper(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    TVolumen& v = RaumMit30Koerpern(*frm);
    platform::Grid& g = *Kind<platform::Grid>(v, "GrdVolumen");
    g.selectCell(KoerperSpalte::B, 15);
    int i = 0;
    for (auto _ : state) {
        g.setCell(KoerperSpalte::B, 15, ++i % 2 ? QStringLiteral("3,5") : QStringLiteral("3"));
        TTimerTick t;
        for (int iSchritt = 2; iSchritt <= 4; ++iSchritt)
            v.TimerSchritt(iSchritt, t);
    }
    frm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_AbmessungenTakt30Koerper)->Unit(benchmark::kMillisecond);
