// The program as it runs: its message loop, the real editor library, every way of leaving the
// editor. The main window must come back each time and the program must go on running.

#include "tests/app/AppTestHilfe.h"

#include "platform/ui/Dialogs.h"

#include "tests/support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TStartNamen EigeneNamen() {
    static int iZaehler = 0;
    const QString sZusatz =
        QStringLiteral("-rueck-%1-%2").arg(QCoreApplication::applicationPid()).arg(++iZaehler);
    return {QStringLiteral("QorMutexTest") + sZusatz, QStringLiteral("NUVMutexTest") + sZusatz};
}

TMainForm1* LaufendesHauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TMainForm1*>(w))
            return f;
    return nullptr;
}

struct Weg {
    const char* sName;
    std::function<void(QDialog&)> verlassen;
    int iSpeicherStatus;
};

} // namespace

TEST(EditorRueckkehr, MainWindowComesBackAndTheProgramRunsOnWhicheverWayTheEditorIsLeft) {
    const Weg wege[] = {
        {"Speichern und zurück",
         [](QDialog& d) { d.findChild<QAction*>(QStringLiteral("Speichere"))->trigger(); }, 1},
        {"Abbrechen", [](QDialog& d) { d.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger(); }, 0},
        // The close box keeps the status the record had.
        {"Schließfeld", [](QDialog& d) { d.close(); }, 5},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.sName);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
        platform::MessageHook hook;
        int iEditor = 0;
        platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
            if (dlg.objectName() != QLatin1String("FrmVol"))
                return std::nullopt;
            ++iEditor;
            QTimer::singleShot(0, &dlg, [&dlg, &weg] { weg.verlassen(dlg); });
            return std::nullopt;
        });

        QObject kontext;
        bool bZurueck = false, bSichtbar = false, bLaeuftWeiter = false;
        int iStatus = -1;
        QTimer::singleShot(0, &kontext, [&] {
            TMainForm1* w = LaufendesHauptfenster();
            if (!w)
                return QCoreApplication::exit(1);
            w->PnlStartClick();
            w->BtnNewClick();
            FensterKind<QLineEdit>(*w, "EdKlimaOrtObj")->setText(QStringLiteral("Würzburg"));
            FensterKind<QLineEdit>(*w, "EdKlimaTempObj")->setText(QStringLiteral("-12"));
            w->BtnSaveClick();
            w->pIoData->iSpeicherStatus = 5;
            FensterKind<QPushButton>(*w, "BtnStart")->click();
            bZurueck = true;
            iStatus = w->pIoData->iSpeicherStatus;
            // A quit asked for while the editor closed ends the loop before this runs.
            QTimer::singleShot(200, &kontext, [&, w] {
                bLaeuftWeiter = true;
                bSichtbar = w->isVisible();
                w->Beenden1Click();
            });
        });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        notbremse.start(20000);

        EXPECT_EQ(TMainForm1::RunProgram(*qApp, EigeneNamen()), 0);

        EXPECT_EQ(iEditor, 1);
        EXPECT_TRUE(bZurueck);
        EXPECT_EQ(iStatus, weg.iSpeicherStatus);
        EXPECT_TRUE(bLaeuftWeiter) << "the program ended when the editor closed";
        EXPECT_TRUE(bSichtbar);
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
        // Nothing of the window is left for the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
