#include "bench/ProjektGenerator.h"

#include "app/TFrmSuche.h"
#include "app/TFrmZulGeoeffnet.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/sys/Formats.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Grid.h"
#include "tests/support/Kind.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A program folder whose active project database holds 2,000 projects, half of them with two
// archived documents each.
class TListenOrdner {
public:
    explicit TListenOrdner(bool bGestempelt) {
        platform::db::resetAliases();
        platform::db::BuildOptions o;
        o.masterData = false;
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), m_dir.path(), o);
        platform::setProgramFolderOverride(m_dir.path());
        platform::db::declareAlias(QStringLiteral("qor_temp"),
                                   m_dir.filePath(QStringLiteral("database_qor/temp")));
        ErzeugeProjektliste(QStringLiteral("qor_temp"), 2000, bGestempelt,
                            m_dir.filePath(QStringLiteral("PDFArchiv")));
    }
    ~TListenOrdner() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    TListenOrdner(const TListenOrdner&) = delete;
    TListenOrdner& operator=(const TListenOrdner&) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace

// One keystroke in the search: the whole master table read, matched in code, the list and the
// document counts filled. Argument 0: a text that finds 200 of the 2,000 projects; 1: the empty
// text, which lists all of them.
static void BM_ProjektSuche2000(benchmark::State& state) {
    const TListenOrdner ordner(false);
    TFrmSuche dlg;
    dlg.SucheVorbereiten(nullptr, QStringLiteral("qor_temp"), 0, 0, QStringLiteral("DB1"), QString(),
                         QString());
    const QString sText = state.range(0) == 0 ? QStringLiteral("müller") : QString();
    QLineEdit* pSuche = Kind<QLineEdit>(dlg, "EdSuche");
    const platform::Grid* pListe = Kind<platform::Grid>(dlg, "GrdZG");
    int iZeilen = 0;
    for (auto _ : state) {
        pSuche->setText(sText);
        dlg.ProjekteSuchen();
        iZeilen = pListe->rows() - 1;
    }
    if (iZeilen != (state.range(0) == 0 ? 200 : 2000))
        state.SkipWithError("unexpected number of projects found");
}
BENCHMARK(BM_ProjektSuche2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The list of recently opened projects with 2,000 stamped projects: read, ages, document counts.
static void BM_ZuletztGeoeffnet2000(benchmark::State& state) {
    platform::processFormats() = platform::Formats{};
    const TListenOrdner ordner(true);
    TFrmZulGeoeffnet dlg;
    dlg.InitListe(nullptr, QStringLiteral("qor_temp"), 0, 0);
    for (auto _ : state)
        dlg.LadeHistorie();
    const platform::Grid* pListe = Kind<platform::Grid>(dlg, "GrdZG");
    if (pListe->rows() != 2001 || pListe->cell(TFrmZulGeoeffnet::iSpalteAlter, 2000).isEmpty())
        state.SkipWithError("the list is not complete");
}
BENCHMARK(BM_ZuletztGeoeffnet2000)->Unit(benchmark::kMillisecond);
