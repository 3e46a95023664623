/*
 * Times the grid widget and the saving of its rows. The fill, sort and column-model benchmarks
 * each take a visible grid from NeuesGrid, change its cells and force a repaint, so painting is
 * part of the result. The last benchmark needs no widget: it saves changing row sets into a table
 * in a temporary folder. Grid row 0 is left to the header, so data rows run from 1 to kZeilen.
 */
#include "platform/db/Database.h"
#include "platform/db/MarkSweep.h"
#include "platform/db/Schema.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridTable.h"

#include <QApplication>
#include <QTemporaryDir>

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
    // The grid must be visible and its first events handled, or the later repaints would have
    // nothing to draw.
    g->show();
    QApplication::processEvents();
    return g;
}

// Gives a decimal-looking text that depends on row and column: row 150, column 3 is 1050 % 1000
// and so "50,3". The part before the comma repeats every 1,000 rows.
QString Text(int r, int c) {
    return QStringLiteral("%1,%2").arg(r * 7 % 1000).arg(c);
}

} // namespace

// Filling 2,000 rows x 26 columns from scratch, including the repaint that shows them.
static void BM_GridFuellen2000x26(benchmark::State& state) {
    auto g = NeuesGrid();
    for (auto _ : state) {
        // Cuts the grid back to its header row, so each iteration really fills from scratch.
        g->setRows(1);
        {
            // The batch lives only in this inner block. It must end before the repaint below, so
            // that the view knows of the new cells when it paints.
            platform::GridModel::Batch batch(g->cells());
            g->setRows(kZeilen + 1);
            for (int r = 1; r <= kZeilen; ++r) {
                for (int c = 0; c < kSpalten; ++c)
                    g->setCell(c, r, Text(r, c));
                g->setChecked(10, r, r % 3 == 0);
            }
        }
        // repaint() paints at once, whereas update() would only queue the work and leave it out of
        // the measured time.
        g->viewport()->repaint();
    }
    // Counts cells: 2,000 x 26 are 52,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * kZeilen * kSpalten);
}
BENCHMARK(BM_GridFuellen2000x26)->Unit(benchmark::kMillisecond);

// The same without a batch: every cell notifies the view on its own.
static void BM_GridFuellenOhneBatch2000x26(benchmark::State& state) {
    auto g = NeuesGrid();
    for (auto _ : state) {
        g->setRows(1);
        g->setRows(kZeilen + 1);
        for (int r = 1; r <= kZeilen; ++r) {
            for (int c = 0; c < kSpalten; ++c)
                g->setCell(c, r, Text(r, c));
            g->setChecked(10, r, r % 3 == 0);
        }
        g->viewport()->repaint();
    }
}
BENCHMARK(BM_GridFuellenOhneBatch2000x26)->Unit(benchmark::kMillisecond);

// Sorting 2,000 shuffled rows by one column's text with the current cell following its row.
static void BM_GridSortieren2000(benchmark::State& state) {
    auto g = NeuesGrid();
    g->setRows(kZeilen + 1);
    for (int r = 1; r <= kZeilen; ++r)
        for (int c = 0; c < kSpalten; ++c)
            g->setCell(c, r, Text(r, c));
    // The fixed seed gives the same sequence of keys in every run, which keeps the times
    // comparable.
    std::mt19937 rnd(42);
    for (auto _ : state) {
        // After an iteration the rows are already sorted, so new keys are written while the clock
        // stands still.
        state.PauseTiming();
        // Keys are padded to six digits, so that text order equals number order: "000042" sorts
        // before "012345".
        for (int r = 1; r <= kZeilen; ++r)
            g->setCell(2, r, QStringLiteral("%1").arg(int(rnd() % 100000), 6, 10, QLatin1Char('0')));
        g->selectCell(3, 1000);
        state.ResumeTiming();
        g->sortRows(2);
        g->viewport()->repaint();
    }
}
BENCHMARK(BM_GridSortieren2000)->Unit(benchmark::kMillisecond);

namespace {

// A record of 26 text fields, shaped like the generated row records.
struct TBenchZeile {
    QList<QVariant> werte;
    static const QStringList& Spalten() {
        static const QStringList l = [] {
            QStringList n;
            for (int c = 0; c < kSpalten; ++c)
                n << QStringLiteral("F%1").arg(c);
            return n;
        }();
        return l;
    }
    QList<QVariant> Werte() const { return werte; }
};

// Repeats the look of NeuesGrid and ties column c to field Fc; the hidden column 24 takes the name
// ID instead.
platform::GridTable BenchSpalten() {
    std::vector<platform::GridTableColumn> s(kSpalten);
    for (int c = 0; c < kSpalten; ++c) {
        s[size_t(c)].look.caption = QStringLiteral(" Spalte\n %1").arg(c);
        s[size_t(c)].look.width = 50;
        s[size_t(c)].field = QStringLiteral("F%1").arg(c);
    }
    s[10].look.kind = platform::ColumnKind::CheckBox;
    s[24].look.hidden = true;
    s[24].field = QStringLiteral("ID");
    return platform::GridTable(std::move(s));
}

} // namespace

// Loading 2,000 row records of 26 fields through the column model into a grid on screen.
static void BM_GridSpaltenmodellLaden2000x26(benchmark::State& state) {
    auto g = NeuesGrid();
    const platform::GridTable spalten = BenchSpalten();
    spalten.setUp(*g);
    QList<TBenchZeile> zeilen;
    for (int r = 1; r <= kZeilen; ++r) {
        TBenchZeile z;
        // Column 10 is the check box and gets "x" in every third row and an empty text otherwise;
        // the records are built before timing starts.
        for (int c = 0; c < kSpalten; ++c)
            z.werte << (c == 10 ? QVariant(r % 3 == 0 ? QStringLiteral("x") : QString())
                                : QVariant(Text(r, c)));
        zeilen << z;
    }
    for (auto _ : state) {
        spalten.loadRecords(g->cells(), zeilen);
        g->viewport()->repaint();
    }
}
BENCHMARK(BM_GridSpaltenmodellLaden2000x26)->Unit(benchmark::kMillisecond);

// The mark-and-sweep save of a grid of 200 rows (a large envelope grid) over 200 stored rows, half
// of them changed, a tenth removed and a tenth added.
static void BM_GridMarkSweepSpeichern200(benchmark::State& state) {
    QTemporaryDir dir;
    platform::db::declareAlias(QStringLiteral("bench_grid"), dir.path());
    platform::db::TableDef t{QStringLiteral("projekt"), QStringLiteral("QOR_GridBench"), {}, {}};
    for (const char* c : {"ID", "PjId", "RaumID", "Beschreibung", "Geloescht"})
        t.columns.push_back({QString::fromLatin1(c), QStringLiteral("CHAR"), QStringLiteral("40"), false});
    t.columns.push_back({QStringLiteral("Breite"), QStringLiteral("FLOAT"), QString(), false});
    platform::db::createTable(QStringLiteral("bench_grid"), t);
    platform::db::GridSave s;
    s.alias = QStringLiteral("bench_grid");
    s.table = QStringLiteral("QOR_GridBench");
    s.scope = {{QStringLiteral("PjId"), QStringLiteral("P1")},
               {QStringLiteral("RaumID"), QStringLiteral("R1")}};
    // Run n covers 200 IDs starting at n % 10, and the description ends in n % 2. From run 1 (ID1
    // to ID200) to run 2 (ID2 to ID201) one row goes, one comes and the 199 shared rows change
    // their text. From run 9 to run 10 the window jumps back, so nine go and nine come.
    auto zeilen = [](int lauf) {
        std::vector<platform::db::ColumnValues> rows;
        for (int i = lauf % 10; i < 200 + lauf % 10; ++i)
            rows.push_back(
                {{QStringLiteral("ID"), QStringLiteral("ID%1").arg(i)},
                 {QStringLiteral("Beschreibung"), QStringLiteral("Wand %1 %2").arg(i).arg(lauf % 2)},
                 {QStringLiteral("Breite"), QStringLiteral("%1,25").arg(i)}});
        return rows;
    };
    // Stores run 0 untimed, so that the first measured save already meets 200 stored rows.
    platform::db::saveByMarkAndSweep(s, zeilen(0), {QStringLiteral("x")});
    int lauf = 1;
    for (auto _ : state)
        platform::db::saveByMarkAndSweep(s, zeilen(lauf++), {QStringLiteral("x")});
    platform::db::removeAlias(QStringLiteral("bench_grid"));
}
BENCHMARK(BM_GridMarkSweepSpeichern200)->Unit(benchmark::kMillisecond);
