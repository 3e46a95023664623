#include "platform/ui/Grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kZeilen = 2000;
constexpr int kSpalten = 26;

// A radiator-sized grid on screen (offscreen platform): 26 columns, one of them a check box.
std::unique_ptr<platform::Grid> NeuesGrid() {
    auto g = std::make_unique<platform::Grid>();
    std::vector<platform::GridColumn> spalten(kSpalten);
    for (int c = 0; c < kSpalten; ++c) {
        spalten[size_t(c)].caption = QStringLiteral(" Spalte\n %1").arg(c);
        spalten[size_t(c)].width = 50;
    }
    spalten[10].kind = platform::ColumnKind::CheckBox;
    spalten[24].hidden = true;
    g->setColumns(spalten);
    g->resize(1200, 600);
    g->show();
    QApplication::processEvents();
    return g;
}

QString Text(int r, int c) {
    return QStringLiteral("%1,%2").arg(r * 7 % 1000).arg(c);
}

} // namespace

// Filling 2,000 rows x 26 columns from scratch, including the repaint that shows them.
static void BM_GridFuellen2000x26(benchmark::State& state) {
    auto g = NeuesGrid();
    for (auto _ : state) {
        g->setRows(1);
        {
            platform::GridModel::Batch batch(g->cells());
            g->setRows(kZeilen + 1);
            for (int r = 1; r <= kZeilen; ++r) {
                for (int c = 0; c < kSpalten; ++c)
                    g->setCell(c, r, Text(r, c));
                g->setChecked(10, r, r % 3 == 0);
            }
        }
        g->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * kZeilen * kSpalten);
}
BENCHMARK(BM_GridFuellen2000x26)->Unit(benchmark::kMillisecond);

// Sorting 2,000 shuffled rows by one column's text with the current cell following its row.
static void BM_GridSortieren2000(benchmark::State& state) {
    auto g = NeuesGrid();
    g->setRows(kZeilen + 1);
    for (int r = 1; r <= kZeilen; ++r)
        for (int c = 0; c < kSpalten; ++c)
            g->setCell(c, r, Text(r, c));
    std::mt19937 rnd(42);
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 1; r <= kZeilen; ++r)
            g->setCell(2, r, QStringLiteral("%1").arg(int(rnd() % 100000), 6, 10, QLatin1Char('0')));
        g->selectCell(3, 1000);
        state.ResumeTiming();
        g->sortRows(2);
        g->viewport()->repaint();
    }
}
BENCHMARK(BM_GridSortieren2000)->Unit(benchmark::kMillisecond);
