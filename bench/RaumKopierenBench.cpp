#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/rooms/RaumKopieren.h"
#include "editor/rooms/TRaumKopieren.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/TBib.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Tree.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The editor window on the generator's project of 40 circuits and 600 rooms (each with its
// bodies, heating surfaces and about ten envelope rows).
struct KopierUmgebung {
    EditorUmgebung u;
    platform::MessageHook hook;
    std::unique_ptr<TFrmVol> frm;
    KopierUmgebung() : frm(std::make_unique<TFrmVol>(&u.rec)) {}
    ~KopierUmgebung() {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    THeizkreiseRaeume& R() { return *frm->Teil<THeizkreiseRaeume>(); }
    TRaumKopieren& K() { return *frm->Teil<TRaumKopieren>(); }

    // The first 50 rooms of the tree, bound for the last circuit; each with a fresh copy ID.
    QList<TRaumTransfer> FuenfzigRaeume() {
        QList<TRaumTransfer> l;
        QTreeWidgetItem* projekt = R().ProjektKnoten();
        QTreeWidgetItem* ziel = projekt->child(projekt->childCount() - 1);
        for (int i = 0; i < projekt->childCount() - 1 && l.size() < 50; ++i) {
            QTreeWidgetItem* kreis = projekt->child(i);
            const QList<TQuellRaum> raeume =
                LeseQuellRaeume(QStringLiteral("qor_temp"), u.rec.sProjektID, platform::Tree::nodeId(kreis));
            for (const TQuellRaum& r : raeume) {
                if (l.size() == 50)
                    break;
                TRaumTransfer t;
                t.sHKName = kreis->text(0);
                t.sHKID = platform::Tree::nodeId(kreis);
                t.sRaumID = r.sRaumID;
                t.sRName = r.sRaumName;
                t.sWNr = r.sWNr;
                t.sRNr = r.sRNr;
                t.sGeschoss = r.sGeschoss;
                t.sHKIDNeu = platform::Tree::nodeId(ziel);
                t.sRaumIDNeu = TBib::NeueID();
                t.sHKNameNeu = ziel->text(0);
                l.append(t);
            }
        }
        return l;
    }
};

} // namespace

// Fifty rooms copied with their room records, bodies, heating surfaces and envelope rows into
// another circuit, one transaction per room, new identifiers for every row, the tree kept in step.
static void BM_FuenfzigRaeumeKopieren(benchmark::State& state) {
    KopierUmgebung e;
    qint64 iZeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<TRaumTransfer> l = e.FuenfzigRaeume();
        state.ResumeTiming();
        e.K().RaeumeKopieren(l, true);
        if (!e.hook.shown().isEmpty())
            state.SkipWithError("a copy failed");
        iZeilen = qint64(l.size());
    }
    state.counters["Raeume"] = double(iZeilen);
}
BENCHMARK(BM_FuenfzigRaeumeKopieren)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same rooms moved to the last circuit and back in place (identifiers kept).
static void BM_FuenfzigRaeumeVerschieben(benchmark::State& state) {
    KopierUmgebung e;
    for (auto _ : state) {
        state.PauseTiming();
        QList<TRaumTransfer> hin = e.FuenfzigRaeume();
        QList<TRaumTransfer> zurueck = hin;
        for (TRaumTransfer& t : zurueck) {
            std::swap(t.sHKID, t.sHKIDNeu);
            std::swap(t.sHKName, t.sHKNameNeu);
        }
        state.ResumeTiming();
        e.K().RaeumeKopieren(hin, false);
        e.K().RaeumeKopieren(zurueck, false);
    }
    state.counters["Raeume"] = 100;
}
BENCHMARK(BM_FuenfzigRaeumeVerschieben)->Unit(benchmark::kMillisecond)->Iterations(5);
