// Typed master data against everything that can take the shown project away: closing the window,
// keys, renaming in place, opening, copying and importing.

#include "tests/app/ProjektverwaltungFixture.h"
#include "tests/app/ZweiProjekteFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The tests read database rows back by these two keys, so a value written into the wrong project
// shows up under the other key.
const QString sIdA = QStringLiteral("73900000000001");
const QString sIdB = QStringLiteral("73900000000002");

class Eingaben : public ProjektverwaltungTest {
protected:
    // A shown with its station, B with another one; the window starts on A.
    TMainForm1& ZweiProjekte() {
        // The two projects differ in town, temperature and year of construction, so a mix-up is
        // visible in the values themselves. Neither gets a PNummer: an empty PNummer in B later
        // proves that the text typed for A did not land there.
        Projekt(sIdA, QStringLiteral("Haus Ahorn"),
                {{"KlimaOrtObj", QStringLiteral("Würzburg")},
                 {"KlimaTempObj", QStringLiteral("-12")},
                 {"BjGebaeude", QStringLiteral("1978")},
                 {"TitelEig", QStringLiteral("Herr")}});
        Projekt(sIdB, QStringLiteral("Haus Birke"),
                {{"KlimaOrtObj", QStringLiteral("Hof")},
                 {"KlimaTempObj", QStringLiteral("-18")},
                 {"BjGebaeude", QStringLiteral("1990")}});
        TMainForm1& w = Fenster();
        // EXPECT rather than ASSERT, because ASSERT_EQ returns without a value and does not
        // compile in a function that returns a reference.
        EXPECT_EQ(w.pIoDataMev->LeseProjektID(), sIdA);
        return w;
    }
};

} // namespace

// Closes the window with the field never left, once while the window is active and once after it
// has lost activation. Both times the typed text has to reach A's row and leave B's alone.
TEST_F(Eingaben, ClosingTheWindowSavesTheFieldBeingTyped) {
    for (const bool bAktiv : {true, false}) {
        SCOPED_TRACE(bAktiv);
        // Only the chosen branch runs: the first pass creates the projects, the second calls
        // Neustart() and then takes the new window from fenster. The data of the first pass stays,
        // which the expected value below depends on.
        TMainForm1& w = bAktiv ? ZweiProjekte() : (Neustart(), *fenster);
        FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
        QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"),
                         bAktiv ? QStringLiteral("P-17") : QStringLiteral("P-18"));
        // Another program became active before the window is closed from the task bar.
        if (!bAktiv)
            QApplication::setActiveWindow(nullptr);
        w.close();
        // The second pass types behind the stored text: the field starts with P-17, P-18 is
        // appended, and P-17P-18 is stored.
        EXPECT_EQ(Spalte(sIdA, "PNummer"), bAktiv ? QStringLiteral("P-17") : QStringLiteral("P-17P-18"));
        EXPECT_EQ(Spalte(sIdB, "PNummer"), QString());
    }
}

TEST_F(Eingaben, WindowDestroyedWhileAFieldHasTheFocusReportsNoExit) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
    // Without real focus, destroying the window would trigger no leaving of the field, and the
    // test would pass without checking anything.
    ASSERT_EQ(QApplication::focusWidget(), FensterKind<QLineEdit>(w, "EdPNummer"));
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"), QStringLiteral("P-17"));
    // Counted after the typing, so that only changes caused by the destruction itself can make a
    // difference.
    const int iVorher = Aenderungen();
    // The reference w dangles from here on; the checks below use fixture members only.
    fenster.reset();
    EXPECT_EQ(Aenderungen(), iVorher);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Eingaben, UpAndDownInAFieldKeepWhatWasTypedThere) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QPlainTextEdit>(w, "MePBeschr")->setFocus();
    QTest::keyClicks(FensterKind<QPlainTextEdit>(w, "MePBeschr"), QStringLiteral("Altbau"));
    // The memo holds a single line, so Up has nowhere to go. The key must neither change the text
    // nor reach the project tree, where it would select another project.
    QTest::keyClick(FensterKind<QPlainTextEdit>(w, "MePBeschr"), Qt::Key_Up);
    EXPECT_EQ(FensterKind<QPlainTextEdit>(w, "MePBeschr")->toPlainText(), QStringLiteral("Altbau"));

    FensterKind<QComboBox>(w, "CBTitelEig")->setFocus();
    const QString sVorher = FensterKind<QComboBox>(w, "CBTitelEig")->currentText();
    QTest::keyClick(FensterKind<QComboBox>(w, "CBTitelEig"), Qt::Key_Down);
    const QString sGewaehlt = FensterKind<QComboBox>(w, "CBTitelEig")->currentText();
    // If Down had not changed the choice, the check of TitelEig below would compare the old value
    // with itself.
    ASSERT_NE(sGewaehlt, sVorher);
    // Moving the focus is what stores the choice. The description was stored in the same way when
    // the focus went to the combo box.
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(Spalte(sIdA, "TitelEig"), sGewaehlt);
    EXPECT_EQ(Spalte(sIdA, "PBeschr"), QStringLiteral("Altbau"));

    // In the tree the shown project still follows the keys.
    FensterKind<QTreeWidget>(w, "Tree1")->setFocus();
    // Starts from the first node, so that a single Down leads from A to B.
    FensterKind<QTreeWidget>(w, "Tree1")->setCurrentItem(Knoten(0));
    QTest::keyClick(FensterKind<QTreeWidget>(w, "Tree1"), Qt::Key_Down);
    EXPECT_EQ(w.pIoDataMev->LeseProjektID(), sIdB);
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Hof"));
}

// A QPlainTextEdit inserts a tab character by default, so this fails if the memo loses its setting
// to pass the key on. No explicit leave is needed: the Tab itself moves the focus and so stores
// the text.
TEST_F(Eingaben, TabInTheDescriptionMovesOnAndStoresNoTabCharacter) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QPlainTextEdit>(w, "MePBeschr")->setFocus();
    QTest::keyClicks(FensterKind<QPlainTextEdit>(w, "MePBeschr"), QStringLiteral("Altbau"));
    QTest::keyClick(FensterKind<QPlainTextEdit>(w, "MePBeschr"), Qt::Key_Tab);
    EXPECT_FALSE(FensterKind<QPlainTextEdit>(w, "MePBeschr")->hasFocus());
    EXPECT_EQ(FensterKind<QPlainTextEdit>(w, "MePBeschr")->toPlainText(), QStringLiteral("Altbau"));
    EXPECT_EQ(Spalte(sIdA, "PBeschr"), QStringLiteral("Altbau"));
}

// A one-line field holds no tab and no line break: pasted with a text they become one blank (a
// copied table row, a line), while the description, a memo, keeps them.
TEST_F(Eingaben, APastedTabOrLineBreakBecomesABlankInAOneLineField) {
    TMainForm1& w = ZweiProjekte();
    struct Fall {
        QString sEingefuegt;
        QString sGespeichert;
    };
    // Covers more than the plain replacement: a run of two tabs gives one blank, blanks at either
    // end disappear, and the control character \x1b is dropped. When adding cases, mind that a \x
    // escape swallows every hex digit after it, so a letter such as B must not follow it directly.
    const Fall faelle[] = {
        {QStringLiteral("AB\tCD"), QStringLiteral("AB CD")},
        {QStringLiteral("AB\r\nCD"), QStringLiteral("AB CD")},
        {QStringLiteral("A\t\tB\nC"), QStringLiteral("A B C")},
        {QStringLiteral("\tP-17\r\n"), QStringLiteral("P-17")},
        {QStringLiteral("A\x1b\tB"), QStringLiteral("A B")},
    };
    auto* e = FensterKind<QLineEdit>(w, "EdPNummer");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sGespeichert.toStdString());
        e->setFocus();
        // The paste has to replace the text of the previous case; otherwise the cases would pile
        // up in the field.
        e->selectAll();
        QApplication::clipboard()->setText(f.sEingefuegt);
        // Sends the paste shortcut to the widget instead of calling setText(), so the text takes
        // the same way as a user's paste.
        QTest::keySequence(e, QKeySequence::Paste);
        EXPECT_EQ(e->text(), f.sGespeichert);
        Verlasse(e, FensterKind<QLineEdit>(w, "EdNameEig"));
        EXPECT_EQ(Spalte(sIdA, "PNummer"), f.sGespeichert);
    }
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();

    auto* m = FensterKind<QPlainTextEdit>(w, "MePBeschr");
    m->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Altbau\tWest\nOst"));
    QTest::keySequence(m, QKeySequence::Paste);
    Verlasse(m, e);
    EXPECT_EQ(Spalte(sIdA, "PBeschr"), QStringLiteral("Altbau\tWest\nOst"));
}

TEST_F(Eingaben, RenamingAnotherNodeInPlaceLeavesTheShownProjectsName) {
    TMainForm1& w = ZweiProjekte();
    // End selects the last node without showing it.
    FensterKind<QTreeWidget>(w, "Tree1")->setFocus();
    QTest::keyClick(FensterKind<QTreeWidget>(w, "Tree1"), Qt::Key_End);
    // These two conditions are the point of the test: the tree stands on B while the fields still
    // show A. If selecting a node also showed it, the rename would no longer concern another
    // project.
    ASSERT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(w, "Tree1")->currentItem()), sIdB);
    ASSERT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Haus Ahorn"));
    w.Tree1Edited(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(), QStringLiteral("Haus Buche"));
    EXPECT_EQ(Spalte(sIdB, "Projektname"), QStringLiteral("Haus Buche"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Haus Ahorn"));
    // Leaving a field of A after the rename must not write B's new name into A's row, nor A's name
    // back over Haus Buche.
    Verlasse(FensterKind<QLineEdit>(w, "EdPNummer"), FensterKind<QLineEdit>(w, "EdNameEig"));
    EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Haus Ahorn"));
    EXPECT_EQ(Spalte(sIdB, "Projektname"), QStringLiteral("Haus Buche"));
}

TEST_F(Eingaben, OpeningTheSelectedNodeHandsOverItsOwnStationAndYear) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QTreeWidget>(w, "Tree1")->setFocus();
    QTest::keyClick(FensterKind<QTreeWidget>(w, "Tree1"), Qt::Key_End);
    // The fields must still show A here, otherwise the values handed over could come from them
    // unnoticed.
    ASSERT_EQ(FensterKind<QLineEdit>(w, "EdKlimaTempObj")->text(), QStringLiteral("-12"));
    // No editor library in the program folder: the record is filled, then the load fails.
    w.Tree1DblClick();
    EXPECT_EQ(w.pIoData->sProjektID, sIdB);
    EXPECT_EQ(w.pIoData->sBaujahr, QStringLiteral("1990"));
    // B's stored text -18 arrives as the number -18.0; a result of -12.0 would mean that the
    // station was taken from the fields of A.
    EXPECT_DOUBLE_EQ(w.pIoData->dAussenTempNorm, -18.0);
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")->text(), QStringLiteral("Hof"));
    EXPECT_EQ(Spalte(sIdA, "KlimaTempObj"), QStringLiteral("-12"));
    EXPECT_EQ(Spalte(sIdB, "KlimaTempObj"), QStringLiteral("-18"));
}

TEST_F(Eingaben, OpeningFromAListNeverWritesTheShownFieldsIntoTheListedProject) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"), QStringLiteral("P-17"));
    // No editor library: the call ends after the record is filled; the fields still show A.
    w.OeffneProjektAusListe(sIdB, QStringLiteral("Haus Birke"));
    // The number was still being typed when the call came: it is stored, and under A, although B
    // is the project being opened.
    EXPECT_EQ(Spalte(sIdA, "PNummer"), QStringLiteral("P-17"));
    EXPECT_EQ(Spalte(sIdB, "PNummer"), QString());
    EXPECT_EQ(Spalte(sIdB, "Projektname"), QStringLiteral("Haus Birke"));
    EXPECT_EQ(Spalte(sIdB, "KlimaOrtObj"), QStringLiteral("Hof"));
    // A later leave still belongs to the project the fields show.
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdNameEig"), QStringLiteral("Kern"));
    FensterKind<QLineEdit>(w, "EdVornameEig")->setFocus();
    EXPECT_EQ(Spalte(sIdA, "NameEig"), QStringLiteral("Kern"));
    EXPECT_EQ(Spalte(sIdB, "NameEig"), QString());
    EXPECT_EQ(Spalte(sIdB, "KlimaTempObj"), QStringLiteral("-18"));
}

TEST_F(Eingaben, CopyTakesTheFieldBeingTyped) {
    TMainForm1& w = ZweiProjekte();
    FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"), QStringLiteral("P-17"));
    // The answer is set before the trigger, because the action asks its question before it
    // returns.
    hook.answer(platform::Answer::Ok);
    FensterKind<QAction>(w, "Kopieren")->trigger();
    QTreeWidgetItem* pWurzel = FensterKind<QTreeWidget>(w, "Tree1")->topLevelItem(0);
    ASSERT_EQ(pWurzel->childCount(), 3);
    QString sKopie;
    // The copy gets an ID the test cannot know in advance, so it is found as the child that is
    // neither A nor B.
    for (int i = 0; i < pWurzel->childCount(); ++i)
        if (const QString s = TMainForm1::KnotenID(pWurzel->child(i)); s != sIdA && s != sIdB)
            sKopie = s;
    EXPECT_EQ(Spalte(sIdA, "PNummer"), QStringLiteral("P-17"));
    // The copy can carry P-17 only if the field was stored before the row was copied.
    EXPECT_EQ(Spalte(sKopie, "PNummer"), QStringLiteral("P-17"));
}

namespace {

using ImportEingaben = ZweiProjekteTest;

} // namespace

// Exports the first project, types into the second without leaving the field, then imports the
// exported file. The import switches the window to the new project, so the typed text has to be
// stored before that.
TEST_F(ImportEingaben, ImportKeepsTheFieldBeingTypedForTheShownProject) {
    // Keyboard focus needs a visible, active window; without these two lines the field would not
    // count as being typed in.
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    Waehle(sP);
    {
        // The block limits the file choice to the export, so that the import below can install its
        // own.
        const platform::DialogHookGuard g(DateiWahl(tmp.file(QStringLiteral("QorExp/p.zip"))));
        FensterKind<QAction>(*fenster, "Export")->trigger();
    }
    Waehle(sQ);
    fenster->Tree1Click();
    FensterKind<QLineEdit>(*fenster, "EdPNummer")->setFocus();
    FensterKind<QLineEdit>(*fenster, "EdPNummer")->clear();
    QTest::keyClicks(FensterKind<QLineEdit>(*fenster, "EdPNummer"), QStringLiteral("P-17"));
    {
        // The export was given p.zip, but the file to import carries -ID and the project's ID
        // before the extension.
        const platform::DialogHookGuard g(
            DateiWahl(tmp.file(QStringLiteral("QorExp/p-ID") + sP + QStringLiteral(".zip"))));
        hook.answer(platform::Answer::Ok);
        FensterKind<QAction>(*fenster, "Import")->trigger();
    }
    ASSERT_EQ(KnotenIDs().size(), 3);
    EXPECT_EQ(fenster->pIoDataMev->LeseProjektID(), KnotenIDs().last());
    // The window shows the imported project by now, so the second project's number is read from
    // its row and not from the field.
    platform::db::Query q(QStringLiteral("qor_temp"),
                          QStringLiteral("SELECT PNummer FROM QOR_Daten WHERE ID = :id"));
    q.bind(QStringLiteral(":id"), sQ);
    q.open();
    EXPECT_EQ(q.fieldText(QStringLiteral("PNummer")), QStringLiteral("P-17"));
}

TEST_F(Eingaben, MissingProjectDatabaseOrTableGivesBoxesAndNoCrash) {
    // First a missing table, then a missing database file.
    for (const bool bDatei : {false, true}) {
        // The order matters: dropping the table leaves the database file in place, and the second
        // pass needs that file to remove it.
        SCOPED_TRACE(bDatei);
        // Window and connections go first, so that nothing holds the database open and the next
        // window starts on the damaged state.
        fenster.reset();
        platform::db::closeConnections();
        if (bDatei) {
            ASSERT_TRUE(QFile::remove(tmp.file(QStringLiteral("database_qor/temp/qor.sqlite"))));
        } else {
            Projekt(sIdA, QStringLiteral("Haus Ahorn"));
            platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("DROP TABLE QOR_Daten"));
            q.execSql();
        }
        // Drops the messages gathered so far; otherwise boxes of the first pass could satisfy the
        // final check of the second.
        hook.clear();
        hook.answer(platform::Answer::Yes);
        TMainForm1& w = Fenster();
        w.BtnNewClick();
        // No node stands for a project that has no row.
        EXPECT_EQ(w.AnzahlProjekte(), 0);
        // From here on the test walks through typing, leaving, showing, opening, deleting, copying
        // and closing with no project present. Reaching the end without a crash is part of the
        // result.
        FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
        QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"), QStringLiteral("P-17"));
        FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
        w.Tree1Click();
        w.Tree1DblClick();
        w.BtnDeleteClick();
        FensterKind<QAction>(w, "Kopieren")->trigger();
        w.close();
        EXPECT_FALSE(hook.shown().isEmpty());
    }
}
