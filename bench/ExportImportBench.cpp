#include "bench/ProjektGenerator.h"
#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder with the project databases, the archiver and the main window on them, and the
// large synthetic project (40 circuits, 600 rooms, 1,500 surfaces, 6,000 envelope rows) times iFaktor.
class TGrossesProjekt {
public:
    explicit TGrossesProjekt(int iFaktor) {
        platform::db::resetAliases();
        platform::db::BuildOptions o;
        o.masterData = false;
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), m_dir.path(), o);
        platform::setProgramFolderOverride(m_dir.path());
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/Kobzip.so"), m_dir.filePath(QStringLiteral("Kobzip.so")));
        fenster = std::make_unique<TMainForm1>();
        sID = ErzeugeGrossesProjekt(fenster->sAliasTemp, QStringLiteral(QOR_SOURCE_DATA_DIR),
                                    ProjektGroesse::Mal(iFaktor));
        sBasis = m_dir.filePath(QStringLiteral("QorExp"));
    }
    ~TGrossesProjekt() {
        fenster.reset();
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    bool Exportiere() { return fenster->ExportiereProjekt(QStringLiteral("Gross"), sID, true, sBasis) == 1; }
    QString Archiv() const { return sBasis + QStringLiteral("/Gross-ID") + sID + QStringLiteral(".zip"); }

    platform::MessageHook hook;
    std::unique_ptr<TMainForm1> fenster;
    QString sID;
    QString sBasis;

private:
    QTemporaryDir m_dir;
};

} // namespace

// Export of the large project (argument: size factor) without the save dialog: eight table files, packing.
static void BM_ExportiereGrossesProjekt(benchmark::State& state) {
    TGrossesProjekt p(int(state.range(0)));
    for (auto _ : state)
        if (!p.Exportiere())
            state.SkipWithError("export failed");
    if (!p.hook.shown().isEmpty())
        state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_ExportiereGrossesProjekt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

// Import of its archive: unpacking, column check, every row under a new ID, one transaction.
static void BM_ImportiereGrossesProjekt(benchmark::State& state) {
    TGrossesProjekt p(int(state.range(0)));
    if (!p.Exportiere()) {
        state.SkipWithError("export failed");
        return;
    }
    for (auto _ : state)
        if (!p.fenster->ImportiereProjekt(p.Archiv()))
            state.SkipWithError("import failed");
    if (!p.hook.shown().isEmpty())
        state.SkipWithError("unexpected message box");
}
BENCHMARK(BM_ImportiereGrossesProjekt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);
