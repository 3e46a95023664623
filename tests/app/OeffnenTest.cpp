/*
 * Follows a project from the start button, a double click or a list entry into the editor library
 * and back. The window checks that the project has what it needs, loads qor_dll.so from the
 * temporary program folder and looks up _ShowDialog in it; after the return it stamps the project,
 * remembers it in Qor_P.ini and unloads the library. The editor is a modal dialog, so a
 * DialogHookGuard has to be set beforehand to look at it or end it. Messages are collected in
 * hook, and the lines in QOR_Starter.log show how far a run got.
 */
#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/ui/Dialogs.h"
#include "platform/sys/Library.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QStyleHints>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString sIdA = QStringLiteral("73900000000001");
const QString sIdB = QStringLiteral("73900000000002");

// The program folder holds the real editor library, loaded by its file name.
class Oeffnen : public ProjektverwaltungTest {
protected:
    void SetUp() override {
        ProjektverwaltungTest::SetUp();
        // QFile::copy returns false if the target is already there, so a test that wants another
        // library has to remove this one first.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    }
    // Has to run before a project is opened, because that is when the library is loaded.
    void ErsetzeBibliothek(const QByteArray& inhalt) {
        QFile::remove(tmp.file(QStringLiteral("qor_dll.so")));
        tmp.writeFile(QStringLiteral("qor_dll.so"), inhalt);
    }
    QStringList StarterLog() const {
        // SkipEmptyParts drops the empty piece after a final line break, so that the size is the
        // number of entries.
        return QString::fromUtf8(tmp.readFile(QStringLiteral("QOR_Starter.log")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The log's texts after the time stamp.
    static QStringList OhneZeit(const QStringList& zeilen) {
        // Takes everything after the first colon that is followed by a space. The colons within
        // the time have none, so "15.03.2024 11:00:05: Projekt ##### : Neues Projekt #### " gives
        // "Projekt ##### : Neues Projekt #### ", with the later colon and the final space kept.
        QStringList l;
        for (const QString& z : zeilen)
            l << z.section(QStringLiteral(": "), 1);
        return l;
    }
};

} // namespace

TEST_F(Oeffnen, NewProjectOpensInTheEditorAndComesBackRemembered) {
    TMainForm1& w = Fenster();
    // Lines written before this point are skipped in the checks. The count comes from the list in
    // memory but is applied to the file, so the two must run in step.
    const qsizetype iLogVorher = w.slStarterLog.size();
    w.BtnNewClick();
    // The ID of the new project is not known beforehand and is read from the window's data.
    const QString sId = w.pIoDataMev->LeseProjektID();
    // The postcode leaves no station with a temperature: the planner types both.
    FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->setFocus();
    FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->setText(QStringLiteral("Würzburg"));
    // Moving the focus on stores the field just left; the last move, to BtnStart, does this for
    // EdBaujahr.
    FensterKind<QLineEdit>(w, "EdKlimaTempObj")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdKlimaTempObj"), QStringLiteral("-12"));
    FensterKind<QLineEdit>(w, "EdBaujahr")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdBaujahr"), QStringLiteral("1978"));
    FensterKind<QPushButton>(w, "BtnStart")->setFocus();
    // Without a stored temperature the editor would not start, and every check below would fail
    // for that reason.
    ASSERT_EQ(Spalte(sId, "KlimaTempObj"), QStringLiteral("-12"));

    int iEditor = 0;
    bool bHauptfensterVersteckt = false;
    // std::nullopt lets a dialog run as usual, while a number ends it with that result. Here the
    // editor really runs.
    platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        ++iEditor;
        // Can only be observed from in here, as the window is visible again by the time click()
        // returns.
        bHauptfensterVersteckt = w.isHidden();
        // "Speichern und zurück" once the editor runs.
        QTimer::singleShot(0, &dlg,
                           [&dlg] { dlg.findChild<QAction*>(QStringLiteral("Speichere"))->trigger(); });
        return std::nullopt;
    });
    // Fixes the clock, so that ZulBearb, the ini entry and the last log line must all carry
    // exactly 15.03.2024 11:00:05.
    Uhr(QDate(2024, 3, 15), QTime(11, 0, 5));
    // Blocks until the editor has closed, so the checks below see the state after the return.
    FensterKind<QPushButton>(w, "BtnStart")->click();

    EXPECT_EQ(iEditor, 1);
    EXPECT_TRUE(bHauptfensterVersteckt);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(FensterKind<QProgressBar>(w, "PB1")->isVisible());
    EXPECT_EQ(w.hDLL, nullptr);
    EXPECT_EQ(w.pIoData->iSpeicherStatus, 1);
    EXPECT_EQ(w.pIoData->iToDo, 2);
    EXPECT_EQ(w.pIoData->sProjektID, sId);
    EXPECT_EQ(w.pIoData->sBaujahr, QStringLiteral("1978"));
    EXPECT_DOUBLE_EQ(w.pIoData->dAussenTempNorm, -12.0);
    // Does not follow from the year alone: 1978 goes with true here and with false in the list
    // test below.
    EXPECT_TRUE(w.pIoData->bDIN);
    EXPECT_EQ(w.pIoData->bKorrekturmodus, 1);
    EXPECT_EQ(w.pIoData->bHiRiHaupt, 1);
    EXPECT_DOUBLE_EQ(w.pIoData->aBauteilVorgabe[0].dDaemmstaerke, 2.0);
    EXPECT_DOUBLE_EQ(w.pIoData->aBauteilVorgabe[8].dWLZ, 0.04);
    EXPECT_DOUBLE_EQ(w.pIoData->aBauteilVorgabe[5].dGWert, 0.0);

    // The same project is shown again, stamped and remembered.
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(w, "Tree1")->currentItem()), sId);
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Würzburg"));
    EXPECT_EQ(Spalte(sId, "ZulBearb"), QStringLiteral("15.03.2024 11:00:05"));
    EXPECT_EQ(Spalte(sId, "TmStmp").size(), 14);
    const QString sIni = QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini")));
    // The line breaks on both sides make this match a complete line, not the start of a longer
    // value.
    EXPECT_TRUE(sIni.contains(QStringLiteral("\nProjektID=") + sId + QLatin1Char('\n')))
        << sIni.toStdString();
    EXPECT_TRUE(sIni.contains(QStringLiteral("\nProjektName=Neues Projekt\n")));
    EXPECT_TRUE(sIni.contains(QStringLiteral("\nTimeStamp=15.03.2024 11:00:05\n")));

    const QStringList log = StarterLog();
    ASSERT_EQ(log.size(), iLogVorher + 8);
    EXPECT_EQ(OhneZeit(log.mid(iLogVorher)),
              (QStringList{
                  QStringLiteral("Starte QOR-DLL..."), QStringLiteral("Projekt ##### : Neues Projekt #### "),
                  QStringLiteral("zurück aus QOR-DLL..."), QStringLiteral("Adressdaten anzeigen..."),
                  QStringLiteral("Merke letztes Projekt..."), QStringLiteral("Warte einen Moment..."),
                  QStringLiteral("Entlade QOR-DLL..."), QStringLiteral("Entlade QOR-DLL...fertig")}));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("15.03.2024 11:00:05: ")));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    // Nothing of the library is left behind.
    for (QWidget* pFenster : QApplication::topLevelWidgets())
        EXPECT_NE(pFenster->objectName(), QStringLiteral("FrmVol"));
}

TEST_F(Oeffnen, LibraryWithoutTheExportGivesTheLoadersTextAndIsUnloaded) {
    // A real library of the system, but not the editor.
    ASSERT_TRUE(QFile::remove(tmp.file(QStringLiteral("qor_dll.so"))));
    // This library loads, so the run gets as far as looking up _ShowDialog and fails there.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/Ostrel.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    // Station and temperature are filled in so that the run is not refused before it reaches the
    // library.
    Projekt(sIdA, QStringLiteral("Haus Ahorn"),
            {{"KlimaOrtObj", QStringLiteral("Würzburg")}, {"KlimaTempObj", QStringLiteral("-12")}});
    TMainForm1& w = Fenster();
    const qsizetype iLogVorher = w.slStarterLog.size();
    w.Tree1DblClick();

    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("GetLastError"));
    EXPECT_EQ(hook.shown().at(0).icon, platform::Icon::Information);
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("_ShowDialog")))
        << hook.shown().at(0).text.toStdString();
    // "Starte QOR-DLL..." must not appear, since the run ends before the editor is started. The
    // unload lines do, because the library had already been loaded.
    EXPECT_EQ(OhneZeit(StarterLog().mid(iLogVorher)),
              (QStringList{QStringLiteral("Warte einen Moment..."), QStringLiteral("Entlade QOR-DLL..."),
                           QStringLiteral("Entlade QOR-DLL...fertig")}));
    EXPECT_EQ(w.hDLL, nullptr);
    // A failed start leaves no trace in the data: no stamp and no remembered project.
    EXPECT_EQ(Spalte(sIdA, "TmStmp"), QString());
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("Qor_P.ini"))));
}

TEST_F(Oeffnen, LibraryThatCannotBeLoadedSaysSoInAnErrorBox) {
    ErsetzeBibliothek("kein ausführbarer Inhalt");
    Projekt(sIdA, QStringLiteral("Haus Ahorn"),
            {{"KlimaOrtObj", QStringLiteral("Würzburg")}, {"KlimaTempObj", QStringLiteral("-12")}});
    TMainForm1& w = Fenster();
    const qsizetype iLogVorher = w.slStarterLog.size();
    w.Tree1DblClick();

    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    // Only the start of the message is fixed; the rest just has to name the full path of the file.
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(
        QStringLiteral("Der Projekteditor (qor_dll.so) konnte nicht geladen werden.\n\n")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(tmp.file(QStringLiteral("qor_dll.so"))))
        << hook.shown().at(0).text.toStdString();
    // No new line at all, unlike with the missing export: nothing was loaded, so there is nothing
    // to unload.
    EXPECT_EQ(w.slStarterLog.size(), iLogVorher);
    EXPECT_FALSE(FensterKind<QProgressBar>(w, "PB1")->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.hDLL, nullptr);
}

TEST_F(Oeffnen, WithoutStationOrTemperatureTheEditorIsNotStarted) {
    struct Fall {
        const char* sKlimaOrt;
        const char* sKlimaTemp;
        const char* sText;
    };
    // Each case leaves out exactly one of the two values, so the message tells which check refused
    // it.
    const Fall faelle[] = {
        {"", "-12", "Bitte zuerst eine Klimastation auswählen.\n\n"},
        {"Würzburg", "", "Bitte zuerst die Norm-Außentemperatur der Klimastation eingeben.\n\n"},
    };
    int iEditor = 0;
    // Counts and closes any dialog, so an editor started by mistake fails the test instead of
    // blocking it. Message boxes do not come through here: each case shows one, yet iEditor must
    // stay 0.
    platform::DialogHookGuard guard([&](QDialog&) -> std::optional<int> {
        ++iEditor;
        return QDialog::Rejected;
    });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sText);
        // Both cases use sIdA, so the row of the previous one has to go before the new one is put
        // in. Neustart then makes the window read it.
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten"));
        q.execSql();
        Projekt(sIdA, QStringLiteral("Haus Ahorn"),
                {{"KlimaOrtObj", QString::fromUtf8(f.sKlimaOrt)},
                 {"KlimaTempObj", QString::fromUtf8(f.sKlimaTemp)}});
        Neustart();
        hook.clear();
        // Fenster() is asked for anew after the restart, not kept in a reference from before.
        const qsizetype iLogVorher = Fenster().slStarterLog.size();
        Fenster().Tree1DblClick();
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(hook.shown().at(0).text, QString::fromUtf8(f.sText));
        EXPECT_EQ(Fenster().slStarterLog.size(), iLogVorher);
        EXPECT_FALSE(FensterKind<QProgressBar>(Fenster(), "PB1")->isVisible());
        EXPECT_EQ(Spalte(sIdA, "TmStmp"), QString());
    }
    EXPECT_EQ(iEditor, 0);
}

TEST_F(Oeffnen, FromAListTheProjectsOwnRowGivesYearTemperatureAndDIN) {
    Projekt(sIdA, QStringLiteral("Haus Ahorn"),
            {{"PDatum", QStringLiteral("10.01.2024")},
             {"BjGebaeude", QStringLiteral("2020")},
             {"KlimaTempObj", QStringLiteral("-11")},
             {"KlimaOrtObj", QStringLiteral("Würzburg")}});
    // 62 characters long; cut to 50 it ends after "fünfzig".
    const QString sLang = QStringLiteral("Haus Birke mit einem Namen, der länger als fünfzig Zeichen ist");
    // No station is given for this project, and it must still open from the list.
    Projekt(sIdB, sLang,
            {{"PDatum", QStringLiteral("03.05.2010")},
             {"BjGebaeude", QStringLiteral("1978")},
             {"KlimaTempObj", QStringLiteral("-14,5")}});
    struct Fall {
        QString sGezeigt;
        QString sGeoeffnet;
        bool bDIN;
        const char* sBaujahr;
        double dTemp;
    };
    // Shown and opened project differ in both cases, so a value taken from the window would be the
    // wrong one: with sIdA shown, opening sIdB must give -14.5, read from the stored "-14,5", and
    // not -11.
    const Fall faelle[] = {
        {sIdA, sIdB, false, "1978", -14.5},
        {sIdB, sIdA, true, "2020", -11.0},
    };
    TMainForm1& w = Fenster();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sGeoeffnet.toStdString());
        // The order in the tree is left open: if node 0 is not the wanted project, node 1 is, as
        // there are only two.
        Klick(Knoten(TMainForm1::KnotenID(Knoten(0)) == f.sGezeigt ? 0 : 1));
        ASSERT_EQ(w.pIoDataMev->LeseProjektID(), f.sGezeigt);
        // Stays empty if no dialog comes up, which the check after the call turns into a failure.
        std::optional<TIoDataQor> uebergeben;
        platform::DialogHookGuard guard([&](QDialog&) -> std::optional<int> {
            // Copied at the moment the dialog is about to run, because these are the values the
            // editor gets; pIoData may look different after the return.
            uebergeben.emplace();
            uebergeben->bDIN = w.pIoData->bDIN;
            uebergeben->sBaujahr = w.pIoData->sBaujahr;
            uebergeben->dAussenTempNorm = w.pIoData->dAussenTempNorm;
            uebergeben->sProjektName = w.pIoData->sProjektName;
            return QDialog::Rejected;
        });
        w.OeffneProjektAusListe(f.sGeoeffnet, f.sGeoeffnet == sIdB ? sLang : QStringLiteral("Haus Ahorn"));
        ASSERT_TRUE(uebergeben.has_value());
        EXPECT_EQ(uebergeben->bDIN, f.bDIN);
        EXPECT_EQ(uebergeben->sBaujahr, QLatin1String(f.sBaujahr));
        EXPECT_DOUBLE_EQ(uebergeben->dAussenTempNorm, f.dTemp);
        // After the editor the opened project is the shown one.
        EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(w, "Tree1")->currentItem()), f.sGeoeffnet);
        EXPECT_EQ(w.pIoData->bDIN, f.bDIN);
    }
    // Names reach the editor and the log cut to 50 characters; every call adds its lines.
    const QStringList log = OhneZeit(StarterLog());
    EXPECT_EQ(log.count(QStringLiteral("Starte QOR-DLL...")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Projekt ##### : ") + sLang.left(50) + QStringLiteral(" #### ")));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();

    // A listed project without a temperature of its own is refused, whatever the window shows.
    platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("UPDATE QOR_Daten SET KlimaTempObj = '' "
                                                                     "WHERE ID = :ID"));
    q.bind(QStringLiteral(":ID"), sIdB);
    q.execSql();
    // The last round left sIdA shown, with its usable -11. The refusal therefore has to come from
    // sIdB's own row.
    w.OeffneProjektAusListe(sIdB, sLang);
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
}

// The editor runs modally inside the double click: a rename the first click of it started must
// not come up while the planner works there, nor after the return.
TEST_F(Oeffnen, ADoubleClickOpensTheProjectAndLeavesItsNodeOutOfRenameMode) {
    Projekt(sIdA, QStringLiteral("Haus Ahorn"),
            {{"KlimaOrtObj", QStringLiteral("Würzburg")}, {"KlimaTempObj", QStringLiteral("-12")}});
    TMainForm1& w = Fenster();
    FensterKind<QTreeWidget>(w, "Tree1")->setFocus();
    QTreeWidgetItem* pKnoten = Knoten(0);
    // With Qt's SelectedClicked trigger an item view starts a rename when the clicked item is
    // already selected, and it first waits out the double click interval. The node therefore has
    // to be current before the first press.
    ASSERT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(), pKnoten);
    const int iDoppelklick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    int iEditor = 0;
    platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        // The wait below handles events, so a rename timer left running by the first click would
        // go off during it. With an interval of 400 ms it lasts 600 ms.
        ++iEditor;
        // The planner works in the editor longer than a double click lasts.
        QTest::qWait(iDoppelklick + 200);
        return QDialog::Rejected;
    });
    // A double click as the window system reports it: press, release, double click, release.
    const QPoint p = FensterKind<QTreeWidget>(w, "Tree1")->visualItemRect(pKnoten).center();
    // Item views take mouse events on their viewport, and visualItemRect gives its coordinates.
    QTest::mousePress(FensterKind<QTreeWidget>(w, "Tree1")->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(FensterKind<QTreeWidget>(w, "Tree1")->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(FensterKind<QTreeWidget>(w, "Tree1")->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(FensterKind<QTreeWidget>(w, "Tree1")->viewport(), Qt::LeftButton, {}, p);
    // The editor may come up only after the mouse events have been handled, so the count is waited
    // for and not read at once.
    EXPECT_TRUE(WarteBis([&] { return iEditor == 1; })) << Texte(hook).join(QLatin1Char('|')).toStdString();
    // A second full interval after the return, for a rename that would start only then.
    QTest::qWait(iDoppelklick + 200);
    // The inline editor would be a QLineEdit inside the viewport. One that is being closed may
    // still exist for a moment, so only a visible one counts.
    const auto* pEditor = FensterKind<QTreeWidget>(w, "Tree1")->viewport()->findChild<QLineEdit*>();
    EXPECT_FALSE(pEditor && pEditor->isVisible()) << "the project's node is in rename mode";
    EXPECT_EQ(pKnoten->text(0), QStringLiteral("Haus Ahorn"));
    EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Haus Ahorn"));
}
