#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder with the shipped databases (schema and master data), made once.
class TStartOrdner {
public:
    TStartOrdner() {
        platform::db::resetAliases();
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), m_dir.path());
        platform::setProgramFolderOverride(m_dir.path());
    }
    ~TStartOrdner() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// The schema check at every start, on databases that have every column: reads, adds nothing.
static void BM_SchemaPruefungAktuell(benchmark::State& state) {
    const TStartOrdner ordner;
    platform::MessageHook hook;
    auto fenster = std::make_unique<TMainForm1>();
    for (auto _ : state)
        fenster->AktualisiereDatenbankSchema();
    if (!hook.shown().isEmpty())
        state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_SchemaPruefungAktuell)->Unit(benchmark::kMillisecond);

// The main window from its constructor through the create event (set-up, installation check,
// schema check) on the shipped databases.
static void BM_HauptfensterStart(benchmark::State& state) {
    const TStartOrdner ordner;
    platform::MessageHook hook;
    for (auto _ : state) {
        auto fenster = std::make_unique<TMainForm1>();
        benchmark::DoNotOptimize(fenster.get());
    }
    if (!hook.shown().isEmpty())
        state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_HauptfensterStart)->Unit(benchmark::kMillisecond);

// The same up to the first shown and laid-out window.
static void BM_HauptfensterStartBisAnzeige(benchmark::State& state) {
    const TStartOrdner ordner;
    platform::MessageHook hook;
    for (auto _ : state) {
        auto fenster = std::make_unique<TMainForm1>();
        fenster->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(fenster.get());
    }
}
BENCHMARK(BM_HauptfensterStartBisAnzeige)->Unit(benchmark::kMillisecond);
