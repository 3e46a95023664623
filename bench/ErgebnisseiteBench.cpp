// Showing the results page of a radiator circuit with 60 radiators in the real editor window: the
// grid filled from the stored rows, the lights, the hints and summary rows, the replacement chart,
// the hint memo and the circuit results written back. Goal: under 100 ms.

#include "bench/ProjektGenerator.h"

#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/THydraulik.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Grid.h"
#include "tests/support/Kind.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// Everything up to the loop is set-up and not timed. The temporary folder is declared first and so
// outlives the window and the databases in it.
static void BM_Ergebnisseite_Fenster_60Heizkoerper(benchmark::State& state) {
    QTemporaryDir dir;
    platform::db::resetAliases();
    platform::setProgramFolderOverride(dir.path());
    platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
    platform::db::declareAlias(QStringLiteral("qor_main"), dir.filePath(QStringLiteral("database_qor/main")));
    platform::db::declareAlias(QStringLiteral("qor_temp"), dir.filePath(QStringLiteral("database_qor/temp")));
    // A reference to the settings of the whole process, so the German separators apply to
    // everything that formats numbers through it from here on.
    platform::Formats& f = platform::processFormats();
    f.decimalSeparator = QLatin1Char(',');
    f.thousandSeparator = QLatin1Char('.');
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.sProjektID = ErzeugeGrossesProjekt(QStringLiteral("qor_temp"), QStringLiteral(QOR_SOURCE_DATA_DIR),
                                           ProjektGroesse{1, 20, 60, 200});
    rec.sProjektName = QStringLiteral("Ergebnisseite");
    rec.dAussenTempNorm = -12;
    platform::MessageHook hook;
    {
        auto frm = std::make_unique<TFrmVol>(&rec);
        // The row with both RaumID and ID empty stands for the circuit itself; its ID and name
        // become the window's selection before the window is shown.
        platform::db::Statement st(QStringLiteral("qor_temp"),
                                   QStringLiteral("SELECT HKID, HKName FROM QOR_Volumen WHERE PjID = :Pj AND "
                                                  "RaumID = '' AND ID = ''"));
        st.bind(QStringLiteral(":Pj"), QString(rec.sProjektID));
        st.exec();
        st.next();
        frm->Modell().SetzeHeizkreisAuswahl(st.text(0), st.text(1));
        st.finish();
        frm->show();
        THydraulik& h = *frm->Teil<THydraulik>();
        h.BtnErgebnisseClick(nullptr); // the stored results the page shows
        // Handles the events left over from showing the window, so that they don't fall into the
        // first measured iteration.
        QCoreApplication::processEvents();
        int iZeilen = 0;
        for (auto _ : state) {
            h.SchreibeErg2Grid(h.Ergebnis.rechnung.dFVerhaeltnis);
            h.ZeigeHinweise();
            QCoreApplication::processEvents(); // the page painted
            // Four grid rows are not radiators, so 64 rows mean 60 radiators.
            iZeilen = Kind<platform::Grid>(h, "GrdErg")->rows() - 4;
        }
        state.counters["Heizkoerper"] = iZeilen;
        // Turns a run on a circuit of another size into an error instead of a misleading time.
        if (iZeilen != 60)
            state.SkipWithError("the circuit has not 60 radiators");
        frm.reset();
        // Deferred deletions otherwise wait for an event loop, so they are carried out here, while
        // the aliases and the program folder still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Aliases and folder override belong to the process and would otherwise reach into the next
    // benchmark.
    platform::db::resetAliases();
    platform::clearProgramFolderOverride();
}
BENCHMARK(BM_Ergebnisseite_Fenster_60Heizkoerper)->Unit(benchmark::kMillisecond)->Iterations(20);
