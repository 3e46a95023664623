// Opening the heat-load estimate from the editor's menu on the large project: the dialog built,
// the project's stored row loaded, the climate station looked up (by name, ordered by postcode:
// the slower road, in the large DIN table too) and the first calculation. Goal: under 100 ms.

#include "bench/EditorUmgebung.h"

#include "editor/frame/TFrmVol.h"
#include "editor/heatcurve/TFrmHzLstR.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/Kind.h"

#include <QAction>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_Heizlastrechner_Oeffnen(benchmark::State& state) {
    EditorUmgebung u;
    u.rec.bDIN = state.range(0) != 0;
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    FensterKind<QLineEdit>(*frm, "EdKlimaOrtObj")->setText(QStringLiteral("Dresden-Klotzsche"));
    FensterKind<QLineEdit>(*frm, "EdKlimaTempObj")->setText(QStringLiteral("-12"));
    FensterKind<QLineEdit>(*frm, "EdKlimaPLZObj")->clear();
    int iOffen = 0;
    QString sMittel;
    platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
        if (auto* h = dynamic_cast<TFrmHzLstR*>(&d)) {
            ++iOffen;
            sMittel = h->findChild<QLineEdit*>(QStringLiteral("EdKlimaTempMittel"))->text();
        }
        return 0;
    });
    for (auto _ : state)
        frm->Heizlastrechner1->trigger();
    state.counters["Geoeffnet"] = double(iOffen);
    state.counters["Mittel_gefunden"] = sMittel.isEmpty() ? 0 : 1;
    state.counters["Meldungen"] = double(hook.shown().size());
    frm.reset();
}
BENCHMARK(BM_Heizlastrechner_Oeffnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
