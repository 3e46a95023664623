/*
 * Times separately the two costly steps that EditorUmgebung runs as setup, each pass in its own
 * temporary directory so that no pass finds files of an earlier one.
 */
#include "bench/ProjektGenerator.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Creating every database of a program folder from data/ (schema and master data).
static void BM_DatenbankenAnlegen(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        // Must come before the end of the loop body, where dir deletes the files these connections
        // belong to.
        platform::db::closeConnections();
    }
}
BENCHMARK(BM_DatenbankenAnlegen)->Unit(benchmark::kMillisecond);

// Writing the large synthetic project (40 circuits, 600 rooms, 1,500 surfaces, 6,000 envelope rows).
static void BM_GrossesProjektErzeugen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        platform::db::BuildOptions o;
        // Set only here: the first benchmark builds with the default options, master data
        // included.
        o.masterData = false;
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path(), o);
        platform::db::declareAlias(QStringLiteral("bench_temp"),
                                   dir.filePath(QStringLiteral("database_qor/temp")));
        state.ResumeTiming();
        ErzeugeGrossesProjekt(QStringLiteral("bench_temp"), QStringLiteral(QOR_SOURCE_DATA_DIR));
        state.PauseTiming();
        // The alias points into this pass's directory, so it is dropped before dir removes that.
        platform::db::resetAliases();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GrossesProjektErzeugen)->Unit(benchmark::kMillisecond)->Iterations(3);
