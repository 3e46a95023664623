// The envelope button of a room with 30 bodies: the four body checks, the body table saved, the
// envelope rows of every body rebuilt, the envelope editor constructed on them (answered at once:
// cancelled) and the room recomputed and saved. Goal: under 300 ms.
#include "bench/EditorUmgebung.h"
#include "bench/KoerperRaum.h"

#include "editor/envelope/TFrmMain.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/volume/TVolumen.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_HuellflaechenKnopf30Koerper(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    TVolumen& v = RaumMit30Koerpern(*frm);
    TTimerTick t;
    for (int iSchritt = 2; iSchritt <= 4; ++iSchritt)
        v.TimerSchritt(iSchritt, t);
    int iZeilen = 0;
    platform::DialogHookGuard abbrechen([&](QDialog& d) -> std::optional<int> {
        if (auto* f = dynamic_cast<TFrmMain*>(&d))
            iZeilen = f->Zeilen().size();
        return QDialog::Rejected;
    });
    for (auto _ : state)
        v.TabFlaechenShow();
    state.counters["Zeilen"] = iZeilen;
    state.counters["Meldungen"] = double(hook.shown().size());
    frm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_HuellflaechenKnopf30Koerper)->Unit(benchmark::kMillisecond);
