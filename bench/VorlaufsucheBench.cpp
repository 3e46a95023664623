// The whole flow-temperature search of a circuit of 20 radiators as the window runs it from 75 °C:
// every step saves the circuit, runs the real calculation, reloads the circuit and judges the
// lights. Goal: under 1 s.

#include "bench/EditorUmgebung.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/sys/Messages.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_Vorlaufsuche_Fenster_20Heizkoerper(benchmark::State& state) {
    ProjektGroesse g;
    g.iHeizkreise = 1;
    g.iRaeume = 8;
    g.iHeizflaechen = 20;
    g.iHuellflaechen = 40;
    EditorUmgebung u(g);
    platform::MessageHook hook;
    namespace V = Spalten::QOR_Volumen;
    const auto kreis = LeseErsteZeile<TQOR_VolumenZeile>(
        QStringLiteral("qor_temp"),
        {{V::PjID, u.rec.sProjektID}, {V::RaumID, QString()}, {V::ID, QString()}});
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    // HKDatenLaden takes no argument, so the circuit is selected in the window's model first.
    frm->Modell().SetzeHeizkreisAuswahl(kreis->sHKID, kreis->sHKName);
    THydraulik& h = *frm->Teil<THydraulik>();
    THeizkreisSeite& hk = *frm->Teil<THeizkreisSeite>();
    hk.HKDatenLaden();
    int iRechnungen = 0;
    // Calculations are counted from outside through the progress bar: each change of PB1 to 20
    // adds one. Qt emits valueChanged only when the value differs, so setting 20 twice in a row
    // counts once.
    QObject::connect(Kind<QProgressBar>(h, "PB1"), &QProgressBar::valueChanged, Kind<QProgressBar>(h, "PB1"), [&](int i) { iRechnungen += i == 20; });
    int iSuchen = 0;
    double dErgebnis = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The search leaves its result as the flow temperature, so 75 is put back untimed before
        // each run; otherwise the second search would start where the first ended.
        hk.SetzeVorlauf(75);
        state.ResumeTiming();
        h.BtnVorlErmClick();
        ++iSuchen;
        dErgebnis = hk.Vorlauf();
    }
    if (!hook.shown().isEmpty())
        state.SkipWithError(qPrintable(hook.shown().first().text));
    // The count runs over all iterations, so it is divided by the searches: 35 calculations in 5
    // searches give 7.
    state.counters["Rechnungen"] = double(iRechnungen) / iSuchen;
    state.counters["Vorlauf"] = dErgebnis;
    frm.reset();
    // No event loop runs here, so deletions the window deferred are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Vorlaufsuche_Fenster_20Heizkoerper)->Unit(benchmark::kMillisecond)->Iterations(5);
