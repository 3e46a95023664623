// The batch of all five documents of one circuit of the large project, archived without a
// question: setting values, room heat load (with its heat-load totals), both confirmation forms
// and the shopping list, each written as a PDF into PDFDrucke and copied into PDFArchiv, through
// the real editor window. Goal: under 3 s.

#include "bench/EditorUmgebung.h"

#include "common/Tabellenzeilen.h"
#include "editor/documents/TDokumente.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/RaeumeDienst.h"
#include "platform/sys/Messages.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_Schnelldruck_FuenfDokumente(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    namespace V = Spalten::QOR_Volumen;
    const auto kreis = LeseErsteZeile<TQOR_VolumenZeile>(
        QStringLiteral("qor_temp"),
        {{V::PjID, u.rec.sProjektID}, {V::ID, QStringLiteral("")}, {V::RaumID, QStringLiteral("")}});
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    if (!kreis || !frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(kreis->sHKID)) {
        state.SkipWithError("no circuit");
        return;
    }
    TDokumente& d = *frm->Teil<TDokumente>();
    const TDruckModus m = TDruckModus::Archivieren;
    int iGedruckt = 0;
    for (auto _ : state) {
        iGedruckt = 0;
        for (const TDruckErgebnis e :
             {d.BtnDruckEinstellClick(m), d.BtnDruckRHzLClick(m), d.DruckeVdZFormulare(QStringLiteral("Einzel"), m),
              d.DruckeVdZFormulare(QStringLiteral("Effizienz"), m), d.BtnDruckEinkaufClick(m)})
            iGedruckt += e == TDruckErgebnis::Gedruckt;
    }
    state.counters["Dokumente"] = iGedruckt;
    state.counters["Archiv"] = double(QDir(u.dir.filePath(QStringLiteral("PDFArchiv"))).entryList(QDir::Files).size());
    state.counters["Boxen"] = double(hook.shown().size());
    frm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Schnelldruck_FuenfDokumente)->Unit(benchmark::kMillisecond)->Iterations(3);
