// The catalogue dialog opening on the largest type of the shipped catalogue (Außenwand): the
// library loaded as the envelope editor loads it, the dialog created, the typology grid loaded and
// sorted, the start code (the last row by description) selected, the window shown and painted.
#include "catalogue/Ostrel.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>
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

// Saving a component entered by hand with its picture: from "Übernehmen" of the manual entry to
// the stored row, the own grid reloaded and the new component picked (the dialogs themselves are
// not timed). The picture is a photo of 800 x 600 pixels, stored as the 253 x 190 sketch.
static void BM_OstrelManuellesBauteilSpeichern(benchmark::State& state) {
    QTemporaryDir dir;
    platform::db::resetAliases();
    platform::setProgramFolderOverride(dir.path());
    platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), dir.path());
    platform::db::declareAlias(QStringLiteral("qor_main"), dir.filePath(QStringLiteral("database_qor/main")));
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    QImage foto(800, 600, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    const QString sFoto = dir.filePath(QStringLiteral("foto.jpg"));
    foto.save(sFoto, "JPG");
    void* h = dlopen(QOR_BIN_DIR "/Ostrel.so", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        state.SkipWithError(dlerror());
        return;
    }
    auto start = reinterpret_cast<TStartDialog3>(dlsym(h, "_StartDialog3"));
    platform::MessageHook hook;
    std::chrono::steady_clock::time_point t0;
    double dSekunden = 0;
    const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            f->selectFile(sFoto);
            return QDialog::Accepted;
        }
        if (d.objectName() == QLatin1String("TDlgManErfassung")) {
            d.findChild<QPlainTextEdit*>(QStringLiteral("EdBeschreibung"))->setPlainText(QStringLiteral("Wand"));
            d.findChild<QLineEdit*>(QStringLiteral("MedUwert"))->setText(QStringLiteral("0.28"));
            // A click on the picture area imports the photo.
            QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(d.findChild<QWidget*>(QStringLiteral("ImgImBauteil")), &klick);
            d.findChild<QPushButton*>(QStringLiteral("bbtnUebernehmen"))->click();
            t0 = std::chrono::steady_clock::now();
            return d.result();
        }
        d.findChild<QAction*>(QStringLiteral("mmiManAnlegen"))->trigger();
        dSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return QDialog::Rejected;
    });
    for (auto _ : state) {
        char code[OSTREL_CODE_PUFFER] = {};
        std::strcpy(code, "ZYR");
        start(0, 0, 0, "Außenwand", "D", "D", "qor_main", code);
        state.SetIterationTime(dSekunden);
    }
    if (!hook.shown().isEmpty())
        state.SkipWithError("a message box was shown");
    // Every round stored its component with the picture.
    platform::db::Statement st(QStringLiteral("qor_main"),
                               platform::db::sqlText("SELECT", Spalten::ZYR_Istb::Bauteilskizze, "FROM",
                                                     Spalten::ZYR_Istb::Tabelle));
    st.exec();
    qint64 iMitBild = 0;
    while (st.next())
        iMitBild += st.value(0).toByteArray().isEmpty() ? 0 : 1;
    if (iMitBild != qint64(state.iterations()))
        state.SkipWithError("a component was stored without its picture");
    dlclose(h);
    platform::db::resetAliases();
    platform::clearProgramFolderOverride();
}
BENCHMARK(BM_OstrelManuellesBauteilSpeichern)->UseManualTime()->Unit(benchmark::kMillisecond);
