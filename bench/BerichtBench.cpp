#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"

#include "tests/support/SampleReport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A room list of many rows through the report layer into a PDF file: layout (fields,
// formats, wrapping remarks, page breaks) and painting with DejaVu Sans embedded. 600 rows is a
// big building's room list, 6,000 rows its room heat-load report with every envelope row.
static void BM_BerichtPdf(benchmark::State& state) {
    const platform::report::Report report = sampleRoomReport(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bericht.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const platform::report::PreparedReport prepared = platform::report::prepareReport(report);
        if (!platform::report::exportPdf(prepared, file))
            state.SkipWithError("export failed");
        pages = prepared.pageCount();
    }
    const qint64 bytes = QFileInfo(file).size();
    state.counters["Seiten"] = pages;
    state.counters["KB"] = double(bytes) / 1024;
}
BENCHMARK(BM_BerichtPdf)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

// The layout alone.
static void BM_BerichtLayout(benchmark::State& state) {
    const platform::report::Report report = sampleRoomReport(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::report::prepareReport(report).pageCount());
}
BENCHMARK(BM_BerichtLayout)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

// One page of the preview on screen (page width of a large window, about 110 dpi).
static void BM_BerichtVorschauseite(benchmark::State& state) {
    const platform::report::PreparedReport prepared = platform::report::prepareReport(sampleRoomReport(600));
    int page = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prepared.pageImage(page, 110).width());
        page = (page + 1) % prepared.pageCount();
    }
}
BENCHMARK(BM_BerichtVorschauseite)->Unit(benchmark::kMillisecond);
