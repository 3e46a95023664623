/*
 * Loads the editor library into the test process and calls its entry function with a TIoDataQor
 * record, then checks what the call leaves behind. The record's iToDo steers it: 2 brings up the
 * editor, while 0, 1 and 3 return at once. What the tests compare is mostly state of the whole
 * process: the date and number formats, the message boxes, the top-level widgets and Qt's quit
 * setting. The fixture therefore sets known formats before each test.
 */
#include "common/TIoDataQor.h"

#include "platform/ui/Dialogs.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using ShowDialogFn = int (*)(TIoDataQor*);

// Loads the library the way the program does: by file name from the program folder.
class ShowDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program declares its aliases before it calls the editor.
        tmp.declareAliases();
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so")));
        // The file was copied as qor_dll.so and is asked for as QOR_DLL.so, so on a case-sensitive
        // file system the load succeeds only if the lookup ignores case.
        ASSERT_TRUE(lib.loadFromProgramFolder(QStringLiteral("QOR_DLL.so"))) << qPrintable(lib.errorText());
        showDialog = lib.function<ShowDialogFn>("_ShowDialog");
        ASSERT_NE(showDialog, nullptr);
        // The formats outlive a single test, so they start afresh here. The year-first date is a
        // marker: finding it again after the call shows that the format was kept or restored.
        platform::processFormats() = platform::Formats{};
        platform::processFormats().shortDateFormat = QStringLiteral("yyyy-MM-dd");
        platform::processFormats().dateSeparator = QLatin1Char('-');
    }
    void TearDown() override {
        // Widgets given to deleteLater must be destroyed while the library is still loaded, since
        // their destructors may lie in its code.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lib.unload();
    }

    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::Library lib;
    ShowDialogFn showDialog = nullptr;
    platform::MessageHook hook;
};

TEST_F(ShowDialogTest, OtherRequestsReturnAtOnceAndOnlySetTheNumberSeparators) {
    for (int iToDo : {0, 1, 3}) {
        TIoDataQor rec;
        rec.iToDo = iToDo;
        EXPECT_EQ(showDialog(&rec), 0);
    }
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(platform::processFormats().shortDateFormat, QStringLiteral("yyyy-MM-dd"));
    // Unlike the date format, the comma and the point stay set after the call returns.
    EXPECT_EQ(platform::processFormats().decimalSeparator, QLatin1Char(','));
    EXPECT_EQ(platform::processFormats().thousandSeparator, QLatin1Char('.'));
}

TEST_F(ShowDialogTest, OpensTheEditorModallyAndRestoresTheDateFormat) {
    int shownModally = 0;
    // Answering with Rejected lets the modal call return without a user. Only the dialog named
    // FrmVol is counted, so another box cannot pass for the editor.
    platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() == QLatin1String("FrmVol"))
            ++shownModally;
        return QDialog::Rejected;
    });
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.iSpeicherStatus = 7;
    EXPECT_EQ(showDialog(&rec), 0);
    EXPECT_EQ(shownModally, 1);
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("0"));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(platform::processFormats().shortDateFormat, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(platform::processFormats().dateSeparator, QLatin1Char('-'));
    // Nothing of the library stays behind: the program unloads it right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(ShowDialogTest, ClosingTheEditorsWindowsNeverEndsTheProgram) {
    // The program's window is hidden while the editor runs: the editor and every box it shows
    // would otherwise be the last window, and closing it would end the program.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    // Starts as true, so the test also fails if no dialog comes up and the hook never runs.
    bool bWaehrend = true;
    platform::DialogHookGuard guard([&](QDialog&) -> std::optional<int> {
        bWaehrend = QGuiApplication::quitOnLastWindowClosed();
        return QDialog::Rejected;
    });
    TIoDataQor rec;
    rec.iToDo = 2;
    EXPECT_EQ(showDialog(&rec), 0);
    EXPECT_FALSE(bWaehrend);
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(ShowDialogTest, AFailingStartUpGivesOneBoxAndLeavesNothingBehind) {
    // Without the project database the editor cannot start.
    QDir(tmp.file(QStringLiteral("database_qor"))).removeRecursively();
    TIoDataQor rec;
    rec.iToDo = 2;
    // The result is 0 here as well, so the caller learns of the failed start from the box, not
    // from the return value.
    EXPECT_EQ(showDialog(&rec), 0);
    // Stops the test on any other count, because the next lines read element 0.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Fehler in Qor_dll.dll in der Funktion 'ShowDialog' aufgetreten...\n\n"
                             "Details siehe Datei 'Qor_Start.log' im Programmverzeichnis.\n"));
    EXPECT_EQ(platform::processFormats().shortDateFormat, QStringLiteral("yyyy-MM-dd"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

} // namespace
