/*
 * Runs the editor through the exported `_ShowDialog` of the loaded library and checks what a save
 * and a cancel leave behind. `SetUp` seeds one master row, the settings file and `rec`;
 * `Bearbeite` then opens the modal window, lets a callback operate it and triggers a closing
 * action. The results are read afterwards from `rec`, the database, the settings file and the log.
 * The library has to stay loaded from `SetUp` to `TearDown`, since both the function pointer and
 * the window's code live in it.
 */
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "tests/support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ShowDialogFn = int (*)(TIoDataQor*);

// The editor as the program runs it: qor_dll.so loaded from the program folder, a project with
// its master row, the program's aliases and a settings file that also holds the program's keys.
class FrmVolDlTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup and skips the test body, while `TearDown` still runs.
    void SetUp() override {
        tmp.declareAliases();
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so")));
        ASSERT_TRUE(lib.loadFromProgramFolder(QStringLiteral("qor_dll.so"))) << qPrintable(lib.errorText());
        showDialog = lib.function<ShowDialogFn>("_ShowDialog");
        ASSERT_NE(showDialog, nullptr);
        platform::processFormats() = platform::Formats{};

        // Columns not set here, such as `Neubau`, stay empty, and the cancel test relies on that.
        // The ID has to equal `rec.sProjektID` below.
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daten"));
        q.open();
        q.append();
        q.setField(QStringLiteral("ID"), QStringLiteral("73717845296789"));
        q.setField(QStringLiteral("Projektname"), QStringLiteral("Haus Ahorn"));
        q.setField(QStringLiteral("StrasseObj"), QStringLiteral("Lindenweg 4"));
        q.setField(QStringLiteral("BjGebaeude"), QStringLiteral("1978"));
        q.setField(QStringLiteral("WBRZuschlag"), QStringLiteral("0,05"));
        q.setField(QStringLiteral("Dichtheit"), QStringLiteral("mittlere Dichtheit, 1977-94"));
        q.post();

        tmp.writeFile(QStringLiteral("Qor_P.ini"), sEinstellungen);

        rec.iToDo = 2;
        rec.bDIN = true;
        rec.sProjektID = QStringLiteral("73717845296789");
        rec.sProjektName = QStringLiteral("Haus Ahorn");
        // 7 is neither of the results the tests expect (1 after a save, 0 after a cancel), so a
        // status the editor never wrote is noticed.
        rec.iSpeicherStatus = 7;
    }
    void TearDown() override {
        // Widgets queued with `deleteLater` have to be destroyed while the library is still
        // mapped; after the unload their destructors could run code that is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lib.unload();
    }

    // Reads the first row without a WHERE, which is enough because the setup inserts just one.
    QString Spalte(const char* sSpalte) const {
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daten"));
        q.open();
        return q.fieldText(QLatin1String(sSpalte));
    }

    // Runs the editor; bedienen works in the shown window, then the menu item closes it.
    void Bearbeite(const char* sMenuePunkt, std::function<void(QDialog&)> bedienen) {
        platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
            // The zero timer is queued before the window's event loop runs and fires inside it, so
            // the callback meets a live dialog. Capturing `bedienen` by reference works because
            // `showDialog` blocks until the dialog closes.
            QTimer::singleShot(0, &dlg, [&dlg, &bedienen, sMenuePunkt] {
                // Focus changes reach widgets only in the active window, and the stores on leaving
                // a field depend on them.
                QApplication::setActiveWindow(&dlg);
                bedienen(dlg);
                dlg.findChild<QAction*>(QLatin1String(sMenuePunkt))->trigger();
            });
            return std::nullopt;
        });
        // The return value is 0 for save and cancel alike; the outcome is told by
        // `rec.iSpeicherStatus`.
        EXPECT_EQ(showDialog(&rec), 0);
    }

    const QByteArray sEinstellungen =
        "QOR-Anwenderspezifische Einstellungen\nProjektID=73717845296789\n"
        "ProjektName=Haus Ahorn\nTypologie=D\nRWert=1,0\nTimeStamp=73717845296789\n";
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::Library lib;
    ShowDialogFn showDialog = nullptr;
    platform::MessageHook hook;
    TIoDataQor rec;
};

TEST_F(FrmVolDlTest, EditorShowsAndSavesTheMasterRecordAndReturnsSaved) {
    QString sStrasse;
    Bearbeite("Speichere", [&](QDialog& dlg) {
        // Copied out, since the widgets are gone once the editor has closed.
        sStrasse = dlg.findChild<QLineEdit*>(QStringLiteral("EdStrasseObj"))->text();
        dlg.findChild<QComboBox*>(QStringLiteral("CBWBR"))->setCurrentIndex(3);
        auto* baujahr = dlg.findChild<QLineEdit*>(QStringLiteral("EdBaujahr"));
        baujahr->setText(QStringLiteral("1999"));
        // Leaving the air-tightness box stores the master row.
        dlg.findChild<QComboBox*>(QStringLiteral("CBDichtheit"))->setFocus();
        baujahr->setFocus();

        // The expert field of the air change limit, shown with F3, is stored when it is left.
        auto* seiten = dlg.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        seiten->setCurrentWidget(dlg.findChild<QWidget*>(QStringLiteral("TabHKErg")));
        auto* seiten3 = dlg.findChild<QTabWidget*>(QStringLiteral("PageControl3"));
        seiten3->setCurrentWidget(dlg.findChild<QWidget*>(QStringLiteral("TabOpt")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        auto* maxLWR = dlg.findChild<QLineEdit*>(QStringLiteral("EdMaxLWR"));
        // The field needs the focus before its text is set, so that moving the focus to the tabs
        // counts as leaving it.
        maxLWR->setFocus();
        maxLWR->setText(QStringLiteral("8"));
        seiten->setFocus();
    });
    EXPECT_EQ(sStrasse, QStringLiteral("Lindenweg 4"));
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    EXPECT_EQ(Spalte("WBRZuschlag"), QStringLiteral("0,10"));
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1999"));
    // The new year 1999 lies outside 1977-94, yet the stored class stays: changing the year does
    // not choose another one.
    EXPECT_EQ(Spalte("Dichtheit"), QStringLiteral("mittlere Dichtheit, 1977-94"));
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("0"));
    // The chosen surcharge is the one the rooms calculate with.
    EXPECT_DOUBLE_EQ(rec.dWBRZuschlag, 0.1);
    EXPECT_TRUE(hook.shown().isEmpty());

    QStringList log = QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_Start.log")))
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The pictures these test databases lack are logged when their page is shown.
    log.removeIf([](const QString& z) { return z.contains(QStringLiteral(": LadeBild: ")); });
    // Fatal, because the checks below index up to entry 13.
    ASSERT_EQ(log.size(), 14);
    EXPECT_TRUE(log.at(0).endsWith(QStringLiteral(": Konstruktor...")));
    EXPECT_TRUE(log.at(2).contains(QStringLiteral(": Velqor - Version ")));
    EXPECT_TRUE(log.at(2).endsWith(QStringLiteral(" - Projekt: Haus Ahorn - Variante: Ist-Zustand")));
    EXPECT_TRUE(log.at(13).endsWith(QStringLiteral(": FormShow() fertig...")));

    // The existing keys survive byte for byte, and the expert value is appended as one new line.
    EXPECT_EQ(tmp.readFile(QStringLiteral("Qor_P.ini")), sEinstellungen + "MaxLWR=8\n");
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(FrmVolDlTest, CancelReturnsUnsavedAndWritesNothing) {
    // A field of the master row that waits for the save (the project data fields are stored as
    // they change).
    Bearbeite("Zurueck", [&](QDialog& dlg) {
        // Were this stored at once, `Neubau` would no longer read as empty below.
        dlg.findChild<QRadioButton*>(QStringLiteral("RBNeubau"))->setChecked(true);
    });
    EXPECT_EQ(rec.iSpeicherStatus, 0);
    EXPECT_EQ(Spalte("Neubau"), QString());
    EXPECT_EQ(Spalte("WBRZuschlag"), QStringLiteral("0,05"));
    EXPECT_EQ(tmp.readFile(QStringLiteral("Qor_P.ini")), sEinstellungen);
    EXPECT_TRUE(hook.shown().isEmpty());
}

} // namespace
