// The room heat-load report of one circuit holding all 600 rooms of the large project with their
// 6,000 envelope rows: the print queries into row records, the report laid out and written as a
// PDF. Goal: under 2 s.

#include "bench/EditorUmgebung.h"

#include "common/Tabellenzeilen.h"
#include "editor/documents/Druckabfragen.h"
#include "editor/documents/TProjektberichte.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"

#include <QFileInfo>

#include <algorithm>

#include <benchmark/benchmark.h>

static void BM_Raumheizlastbericht_600Raeume(benchmark::State& state) {
    ProjektGroesse g;
    g.iHeizkreise = 1;
    EditorUmgebung u(g);
    const QString sAlias = QStringLiteral("qor_temp");
    const auto kreis = ErsterKreis(u);
    if (!kreis) {
        state.SkipWithError("no circuit");
        return;
    }
    const QString sPdf = u.dir.filePath(QStringLiteral("Raumheizlast.pdf"));
    int iZeilen = 0, iSeiten = 0;
    for (auto _ : state) {
        const TDruckDaten d = SetzeDruckAbfragen(sAlias, u.rec.sProjektID, kreis->sHKID, false, TDruckZeilen::Raeume);
        const platform::report::PreparedReport p =
            platform::report::prepareReport(ErstelleProjektbericht(TProjektbericht::RaumheizlastIst, d));
        if (!platform::report::exportPdf(p, sPdf))
            state.SkipWithError("export failed");
        iZeilen = 0;
        for (const TBerichtsRaum& r : d.raeume)
            iZeilen += int(std::max<qsizetype>(1, r.flaechen.size()));
        iSeiten = p.pageCount();
    }
    state.counters["Zeilen"] = iZeilen;
    state.counters["Seiten"] = iSeiten;
    state.counters["KB"] = double(QFileInfo(sPdf).size()) / 1024;
}
BENCHMARK(BM_Raumheizlastbericht_600Raeume)->Unit(benchmark::kMillisecond)->Iterations(3);
