#include "bench/Paarmessung.h"
#include "bench/ProjektGenerator.h"
#include "bench/engine/EngineReader.h"
#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "common/ProjektTabellen.h"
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

// Export and import of the large project one after the other, paired in every iteration with
// the floor: every column of every row of the project's eight tables read through the engine from
// an untouched copy of the project database. Goal at 4x: export plus import under three times the
// floor (Verhaeltnis_cpu, CPU time of the thread, holds on a busy machine).
static void BM_ExportImportPaar(benchmark::State& state) {
    TGrossesProjekt p(int(state.range(0)));
    EngineReader boden(KopiereDatenbank(p.fenster->sAliasTemp, p.sBasis + QStringLiteral("-boden.sqlite")));
    auto LiesBoden = [&] {
        for (const TProjektTabelle& t : ProjektTabellen)
            boden.read(platform::db::sqlText("SELECT * FROM", platform::db::SqlName{platform::db::plainTableName(t.sTabelle)},
                                             "WHERE", platform::db::SqlName{t.sSchluessel}, "= :id"),
                       {{QStringLiteral(":id"), p.sID}});
    };
    LiesBoden();
    TPaarmessung paar;
    double dExportCpuMs = 0;
    for (auto _ : state) {
        paar.Boden(LiesBoden);
        paar.Pass([&] {
            const double dCpu = CpuMs();
            const bool bExportiert = p.Exportiere();
            dExportCpuMs += CpuMs() - dCpu;
            if (!bExportiert || !p.fenster->ImportiereProjekt(p.Archiv()))
                state.SkipWithError("export or import failed");
        });
    }
    if (!p.hook.shown().isEmpty())
        state.SkipWithError("unexpected message box");
    paar.Zaehler(state);
    state.counters["Export_cpu_ms"] = dExportCpuMs / double(state.iterations());
}
BENCHMARK(BM_ExportImportPaar)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);
