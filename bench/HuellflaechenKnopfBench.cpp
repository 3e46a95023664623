// The envelope button of a room with 30 bodies: the four body checks, the body table saved, the
// envelope rows of every body rebuilt, the envelope editor constructed on them (answered at once:
// cancelled) and the room recomputed and saved. Goal: under 300 ms.
#include "bench/EditorUmgebung.h"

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
    THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
    for (QTreeWidgetItem* k : Kind<platform::Tree>(r, "Tree1")->allNodes())
        if (platform::Tree::level(k) == 2) {
            Kind<platform::Tree>(r, "Tree1")->selectNode(k);
            r.Tree1Click(Kind<platform::Tree>(r, "Tree1"));
            break;
        }
    TVolumen& v = *frm->Teil<TVolumen>();
    platform::Grid& g = *v.GrdVolumen;
    // Rooms, dormers, attics, recesses and corrections in turn.
    const char* aCodes[] = {"40", "41", "21", "18", "12", "15", "24", "3", "23", "181"};
    g.setRows(31);
    for (int i = 1; i <= 30; ++i) {
        TKoerperZeile z;
        z.sLfdNr = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        z.sID = QStringLiteral("B%1").arg(i);
        z.sKoerper = QLatin1String(aCodes[i % 10]);
        z.sTyp = QStringLiteral("HH");
        z.sHiRi = QStringLiteral("N");
        z.sA = QStringLiteral("4,5");
        z.sB = QStringLiteral("3");
        z.sC = QStringLiteral("1,2");
        z.sD = QStringLiteral("1");
        z.sE = QStringLiteral("2");
        z.sF = QStringLiteral("1");
        z.sH = QStringLiteral("2,5");
        z.sAlpha = QStringLiteral("40");
        z.sBeta = QStringLiteral("15");
        v.SchreibeZeile(i, z);
    }
    v.SetzeZellenStatus();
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
