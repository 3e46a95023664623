// The catalogue dialog opening on the largest type of the shipped catalogue (Außenwand): the
// library loaded as the envelope editor loads it, the dialog created, the typology grid loaded and
// sorted, the start code (the last row by description) selected, the window shown and painted.
#include "catalogue/Ostrel.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <dlfcn.h>

static void BM_OstrelDialogAussenwand(benchmark::State& state) {
    QTemporaryDir dir;
    platform::db::resetAliases();
    platform::setProgramFolderOverride(dir.path());
    platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
    platform::db::declareAlias(QStringLiteral("qor_main"), dir.filePath(QStringLiteral("database_qor/main")));
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    void* h = dlopen(QOR_BIN_DIR "/Ostrel.so", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        state.SkipWithError(dlerror());
        return;
    }
    auto start = reinterpret_cast<TStartDialog3>(dlsym(h, "_StartDialog3"));
    platform::MessageHook hook;
    const platform::DialogHookGuard guard([](QDialog& d) -> std::optional<int> {
        d.show();
        QApplication::processEvents();
        return QDialog::Rejected;
    });
    for (auto _ : state) {
        char code[OSTREL_CODE_PUFFER] = {};
        std::strcpy(code, "DE.Wall.ReEx.08.05");
        benchmark::DoNotOptimize(start(0, 0, 0, "Außenwand", "D", "D", "qor_main", code));
    }
    if (!hook.shown().isEmpty())
        state.SkipWithError("a message box was shown");
    dlclose(h);
    platform::db::resetAliases();
    platform::clearProgramFolderOverride();
}
BENCHMARK(BM_OstrelDialogAussenwand)->Unit(benchmark::kMillisecond);
