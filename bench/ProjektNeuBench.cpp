/*
 * Times the whole way from an empty project to the return from the editor, driving the real main
 * window through its click handlers. A temporary program folder supplies databases and library, a
 * dialog hook saves and leaves the editor as soon as it runs, and a check after the loop rejects
 * runs in which that did not happen.
 */
#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/Kind.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder with the shipped databases and the editor library, made once.
class TEditorOrdner {
public:
    TEditorOrdner() {
        platform::db::resetAliases();
        platform::db::buildDatabases(QStringLiteral(QOR_SOURCE_DATA_DIR), m_dir.path());
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), m_dir.filePath(QStringLiteral("qor_dll.so")));
        platform::setProgramFolderOverride(m_dir.path());
    }
    // Runs before m_dir is destroyed, so aliases and override are gone by the time the folder is
    // deleted.
    ~TEditorOrdner() {
        platform::db::resetAliases();
        platform::clearProgramFolderOverride();
    }
    TEditorOrdner(const TEditorOrdner&) = delete;
    TEditorOrdner& operator=(const TEditorOrdner&) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace

// The main road of a new user: a new project, its station and temperature typed, opened in the
// real editor (qor_dll.so loaded, the editor window built) and "Speichern und zurück".
static void BM_ProjektNeuUndImEditorOeffnen(benchmark::State& state) {
    // Declared before the window and therefore destroyed after it.
    const TEditorOrdner ordner;
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    platform::processFormats().thousandSeparator = QLatin1Char('.');
    platform::MessageHook hook;
    auto fenster = std::make_unique<TMainForm1>();
    fenster->show();
    int iEditor = 0;
    const platform::DialogHookGuard guard([&iEditor](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        ++iEditor;
        // The zero timer fires only once an event loop runs, so the save action is triggered
        // inside the open dialog, not before it. With dlg as context the call lapses if the dialog
        // dies first.
        QTimer::singleShot(0, &dlg,
                           [&dlg] { dlg.findChild<QAction*>(QStringLiteral("Speichere"))->trigger(); });
        return std::nullopt;
    });
    QLineEdit* pKlimaOrt = FensterKind<QLineEdit>(*fenster, "EdKlimaOrtObj");
    QLineEdit* pKlimaTemp = FensterKind<QLineEdit>(*fenster, "EdKlimaTempObj");
    for (auto _ : state) {
        fenster->BtnNewClick();
        pKlimaOrt->setText(QStringLiteral("Würzburg"));
        pKlimaTemp->setText(QStringLiteral("-12"));
        fenster->BtnSaveClick();
        fenster->Tree1DblClick();
    }
    // Requires one editor per iteration and no message shown, since a run cut short would
    // otherwise pass as a fast one.
    if (!hook.shown().isEmpty() || iEditor != int(state.iterations()) ||
        fenster->pIoData->iSpeicherStatus != 1)
        state.SkipWithError("the editor did not run and return as expected");
}
BENCHMARK(BM_ProjektNeuUndImEditorOeffnen)->Unit(benchmark::kMillisecond);
