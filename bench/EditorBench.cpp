#include "bench/ProjektGenerator.h"

#include "editor/frame/TFrmVol.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder with the shipped databases and the large synthetic project, as the program
// leaves it before it calls the editor.
struct EditorUmgebung {
    QTemporaryDir dir;
    TIoDataQor rec;
    EditorUmgebung() {
        platform::db::resetAliases();
        platform::setProgramFolderOverride(dir.path());
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
        platform::db::declareAlias(QStringLiteral("qor_main"),
                                   dir.filePath(QStringLiteral("database_qor/main")));
        platform::db::declareAlias(QStringLiteral("qor_temp"),
                                   dir.filePath(QStringLiteral("database_qor/temp")));
        rec.iToDo = 2;
        rec.sProjektID =
            ErzeugeGrossesProjekt(QStringLiteral("qor_temp"), QStringLiteral(QOR_SOURCE_DATA_DIR));
        rec.sProjektName = QStringLiteral("Großprojekt");
        platform::Formats& f = platform::processFormats();
        f.decimalSeparator = QLatin1Char(',');
        f.thousandSeparator = QLatin1Char('.');
    }
    ~EditorUmgebung() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
};

} // namespace

// Opening the editor window on a project of 600 rooms, up to its first paint.
static void BM_EditorOeffnen(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    for (auto _ : state) {
        auto frm = std::make_unique<TFrmVol>(&u.rec);
        frm->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorOeffnen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One tick of the editor's refresh timer on that project.
static void BM_EditorTimerTick(benchmark::State& state) {
    EditorUmgebung u;
    platform::MessageHook hook;
    auto frm = std::make_unique<TFrmVol>(&u.rec);
    frm->show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        frm->Timer1Timer();
    frm.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_EditorTimerTick)->Unit(benchmark::kMicrosecond)->Iterations(50);
