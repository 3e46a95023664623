/*
 * Compares the project tree of the main form with the table QOR_Daten behind it: listing and
 * sorting, the selection after a restart, renaming in place and the stamp of the last edit. Rows
 * are mostly inserted with Projekt before Fenster hands out the form, so that its load finds them;
 * afterwards the widgets are checked against what Spalte and Zeilen read back. Message boxes end
 * up in hook, so an empty hook.shown() means that the form reported nothing. A node is addressed
 * by its place under the root, which can change with each rename because the siblings are sorted
 * by name.
 */
#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/OffeneBox.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using Projektbaum = ProjektverwaltungTest;

const QString sIdA = QStringLiteral("73900000000001");
const QString sIdB = QStringLiteral("73900000000002");
const QString sIdC = QStringLiteral("73900000000003");

// The picture number is kept in column 0 under the second user role. The tests expect 1 for a
// project, 2 for the open root and 4 for the collapsed root; a node without a number would give 0,
// because toInt falls back to it.
int Bild(const QTreeWidgetItem* k) {
    return k->data(0, Qt::UserRole + 1).toInt();
}

} // namespace

TEST_F(Projektbaum, ListsShownProjectsByNameAndSelectsTheFirst) {
    // IDs and names are in opposite order on purpose: the second ID has to come first. A sort by
    // character code would put the capital S before the small a, so the expected order also needs
    // a comparison that ignores case.
    Projekt(sIdA, QStringLiteral("Schule Nord"));
    Projekt(sIdB, QStringLiteral("altbau Weg 3"));
    // An x in Ausblenden keeps the row out of the tree and out of the count, so three rows give
    // two nodes and the label shows 2.
    Projekt(sIdC, QStringLiteral("Versteckt"), {{"Ausblenden", QStringLiteral("x")}});

    TMainForm1& f = Fenster();
    EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("altbau Weg 3"), QStringLiteral("Schule Nord")}));
    EXPECT_EQ(TMainForm1::KnotenID(Knoten(0)), sIdB);
    EXPECT_EQ(Bild(Knoten(0)), 1);
    EXPECT_EQ(Knoten(0)->data(0, Qt::UserRole + 2).toInt(), 0);
    EXPECT_EQ(Bild(FensterKind<QTreeWidget>(f, "Tree1")->topLevelItem(0)), 2);
    EXPECT_EQ(FensterKind<QLabel>(f, "LabAnz")->text(), QStringLiteral("2"));
    // The first project is current and shown.
    EXPECT_EQ(FensterKind<QTreeWidget>(f, "Tree1")->currentItem(), Knoten(0));
    EXPECT_EQ(f.pIoDataMev->LeseProjektID(), sIdB);
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdPName")->text(), QStringLiteral("altbau Weg 3"));
    EXPECT_EQ(FensterKind<QLabel>(f, "PnlStatus")->text(), TMainForm1::sHinweisProjektOeffnen);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Projektbaum, EmptyTableLeavesTheRootAloneAndCountsZero) {
    TMainForm1& f = Fenster();
    EXPECT_EQ(FensterKind<QTreeWidget>(f, "Tree1")->topLevelItem(0)->childCount(), 0);
    // With nothing to open, the status line keeps the load count, including its leading space, in
    // place of the hint the test above expects.
    EXPECT_EQ(FensterKind<QLabel>(f, "PnlStatus")->text(), QStringLiteral(" 0 Projekte geladen."));
    EXPECT_TRUE(f.pIoDataMev->LeseProjektID().isEmpty());
    // Clicking or double-clicking the root changes nothing and says nothing.
    Klick(FensterKind<QTreeWidget>(f, "Tree1")->topLevelItem(0));
    f.Tree1DblClick();
    EXPECT_TRUE(f.pIoDataMev->LeseProjektID().isEmpty());
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Projektbaum, RemembersTheLastProjectAndSelectsItAgainAfterARestart) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    Projekt(sIdB, QStringLiteral("Bürohaus"), {{"NameEig", QStringLiteral("Lorenz")}});
    // The file names another project and has no TimeStamp, and a foreign line stands between the
    // two project keys. One write therefore shows replacing, appending and leaving alone at the
    // same time.
    tmp.writeFile(QStringLiteral("Qor_P.ini"), "QOR-Anwenderspezifische Einstellungen\nTypologie=D\n"
                                               "ProjektID=73800000000000\nRWert=1,0\nProjektName=Alt\n");
    Klick(Knoten(1));
    // The name written to the file is the one set here, while the ID comes from the node clicked
    // just before.
    Fenster().pIoDataMev->SetzeProjektName(QStringLiteral("Bürohaus"));
    Fenster().MerkeLetztesProjekt();

    // Existing keys stay in their lines, missing ones are appended, other lines stay as they were.
    EXPECT_EQ(QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini"))),
              QStringLiteral("QOR-Anwenderspezifische Einstellungen\nTypologie=D\nProjektID=") + sIdB +
                  QStringLiteral("\nRWert=1,0\nProjektName=Bürohaus\nTimeStamp=15.03.2024 10:30:00\n"));

    // The second node is not the default choice: without a usable ID the first one is selected.
    // Finding it current after the restart means that the ID came from the settings file.
    Neustart();
    EXPECT_EQ(FensterKind<QTreeWidget>(Fenster(), "Tree1")->currentItem(), Knoten(1));
    EXPECT_EQ(FensterKind<QLineEdit>(Fenster(), "EdNameEig")->text(), QStringLiteral("Lorenz"));
}

TEST_F(Projektbaum, SettingsWithoutAUsableProjectKeepTheFirstProject) {
    struct Fall {
        const char* sWas;
        QByteArray ini; // empty: no file
    };
    const Fall faelle[] = {
        {"no settings file", {}},
        {"no key ProjektID", "QOR-Anwenderspezifische Einstellungen\nTypologie=D\n"},
        {"a deleted project", "ProjektID=73000000000000\n"},
        {"an empty ID", "ProjektID=\n"},
    };
    Projekt(sIdA, QStringLiteral("Anbau"));
    Projekt(sIdB, QStringLiteral("Bürohaus"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // Clears away the file of the pass before, so that a case without a file really starts
        // without one. If there is none, remove only returns false.
        QFile::remove(tmp.file(QStringLiteral("Qor_P.ini")));
        if (!f.ini.isEmpty())
            tmp.writeFile(QStringLiteral("Qor_P.ini"), f.ini);
        // The restart has to follow the writing of the file, because the remembered project is
        // looked up while the form starts.
        Neustart();
        EXPECT_EQ(FensterKind<QTreeWidget>(Fenster(), "Tree1")->currentItem(), Knoten(0));
        EXPECT_EQ(Fenster().pIoDataMev->LeseProjektID(), sIdA);
    }
}

TEST_F(Projektbaum, RenamingInPlaceStoresTheNameAndSortsTheSiblings) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    Projekt(sIdB, QStringLiteral("Bürohaus"));
    TMainForm1& f = Fenster();
    FensterKind<QTreeWidget>(f, "Tree1")->setFocus();
    FensterKind<QTreeWidget>(f, "Tree1")->setCurrentItem(Knoten(0));

    FensterKind<QTreeWidget>(f, "Tree1")->editItem(Knoten(0));
    // An item view creates its editor as a child of the viewport, so it can be found there as long
    // as the edit is open.
    auto* editor = FensterKind<QTreeWidget>(f, "Tree1")->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Enter ends the editing instead of opening the project.
    EXPECT_FALSE(FensterKind<QPushButton>(f, "BtnStart")->isDefault());
    editor->setText(QStringLiteral("Zubau Ost"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the edit from its event loop.
    EXPECT_TRUE(WarteBis([&] { return Spalte(sIdA, "Projektname") == QStringLiteral("Zubau Ost"); }));

    EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Zubau Ost"));
    EXPECT_EQ(FensterKind<QLineEdit>(f, "EdPName")->text(), QStringLiteral("Zubau Ost"));
    // The renamed project moves from place 0 to place 1. From here on the test reaches it through
    // currentItem, since Knoten(0) is now the other project.
    EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Bürohaus"), QStringLiteral("Zubau Ost")}));
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(f, "Tree1")->currentItem()), sIdA);
    EXPECT_TRUE(FensterKind<QPushButton>(f, "BtnStart")->isDefault());

    // A name reaching the tree with a tab is stored in one line.
    f.Tree1Edited(FensterKind<QTreeWidget>(f, "Tree1")->currentItem(), QStringLiteral("Zubau\tOst"));
    EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Zubau Ost"));

    // Checked before the next call, so that the single caption at the end can only come from the
    // empty name.
    EXPECT_TRUE(hook.shown().isEmpty());
    // An empty name is refused: a project without a name could not be found in the tree.
    f.Tree1Edited(FensterKind<QTreeWidget>(f, "Tree1")->currentItem(), QString());
    EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Zubau Ost"));
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), 2);
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
}

// A project name pasted into the tree's editor that its column cannot hold is refused by a box
// that opens only after the editor has closed (over the open editor it took the editor's focus,
// and the view destroyed the editor under the field's check); the project keeps its name.
// A name stored with a line break or a tab (an archive of an earlier version) shows in the one-line
// editor as it would be stored; an edit that ends as it began leaves it as stored, however it ends.
TEST_F(Projektbaum, AnUnchangedEditLeavesAStoredNameWithBreaksOrTabsAsStored) {
    struct Fall {
        const char* sWas;
        QString sGespeichert;
    };
    // Each name would change if the editor's one-line form were written back. The last one has 6 +
    // iProjektnameMax + 8 characters, 14 more than a new name may have, and must survive as well.
    const Fall faelle[] = {
        {"line break", QStringLiteral("Zubau\nOst")},
        {"tab", QStringLiteral("Zubau\tOst")},
        {"two breaks", QStringLiteral("Zubau\r\nOst\n")},
        {"longer than a new name, with a tab",
         QStringLiteral("Zubau\t") + QString(TMainForm1::iProjektnameMax + 8, QLatin1Char('O'))},
    };
    Projekt(sIdA, QStringLiteral("Anbau"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // The form has to go before the row is changed, so that the next call of Fenster loads the
        // new name instead of showing the old one.
        fenster.reset();
        platform::db::Query q(QStringLiteral("qor_temp"),
                              QStringLiteral("UPDATE QOR_Daten SET Projektname = :n WHERE ID = :id"));
        q.bind(QStringLiteral(":n"), f.sGespeichert);
        q.bind(QStringLiteral(":id"), sIdA);
        q.execSql();
        TMainForm1& w = Fenster();
        auto* baum = FensterKind<QTreeWidget>(w, "Tree1");
        baum->setFocus();
        baum->setCurrentItem(Knoten(0));
        // Taken after the load, because a load may itself write the DIN column. Comparing whole
        // rows also catches a write that leaves the name alone but touches another column.
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        hook.clear();
        baum->editItem(Knoten(0));
        auto* editor = baum->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Return without any typing ends the edit with the text it began with.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_EQ(Spalte(sIdA, "Projektname"), f.sGespeichert);
        // The node keeps the stored text with its break or tab; only the editor shows it on one
        // line.
        EXPECT_EQ(Knoten(0)->text(0), f.sGespeichert);
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Projektbaum, AnOverlongNamePastedIntoTheTreeIsRefusedOnlyAfterTheEditorClosed) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    Projekt(sIdB, QStringLiteral("Bürohaus"));
    TMainForm1& f = Fenster();
    TOffeneBox box(hook);
    auto* pBaum = FensterKind<QTreeWidget>(f, "Tree1");
    // Three ways to end the edit: confirm, cancel and move the focus to a field outside the tree.
    // All must give the same single message and the old name.
    for (const char* sDanach : {"Return", "Escape", "Klick"}) {
        SCOPED_TRACE(sDanach);
        hook.clear();
        pBaum->setFocus();
        pBaum->setCurrentItem(Knoten(0));
        pBaum->editItem(Knoten(0));
        // The paste or the end of the edit may destroy the editor. QPointer then turns null, which
        // the check before the key press relies on; a plain pointer would dangle.
        QPointer<QLineEdit> e = pBaum->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->setFocus();
        // With everything selected the paste replaces the old name, so the length tried is exactly
        // iProjektnameMax + 14.
        e->selectAll();
        QApplication::clipboard()->setText(QString(TMainForm1::iProjektnameMax + 14, QLatin1Char('P')));
        QTest::keySequence(e, QKeySequence::Paste);
        // A key goes to the editor while it is open; else the box took it (the hook answered).
        if (QLatin1String(sDanach) == QLatin1String("Klick"))
            FensterKind<QLineEdit>(f, "EdNameEig")->setFocus();
        else if (e && e->isVisible())
            QTest::keyClick(e, QLatin1String(sDanach) == QLatin1String("Return") ? Qt::Key_Return
                                                                                 : Qt::Key_Escape);
        QCoreApplication::processEvents();
        // processEvents does not carry out deleteLater requests made at this level, so they are
        // sent explicitly. Otherwise the closed editor could still hang under the viewport and be
        // found by findChild in the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(TOffeneBox::EditorOffen());
        EXPECT_EQ(Texte(hook),
                  QStringList{QStringLiteral("Der eingefügte Text ist zu lang: dieses Feld nimmt "
                                             "höchstens %1 Zeichen auf.")
                                  .arg(TMainForm1::iProjektnameMax)});
        EXPECT_EQ(box.UeberEditor(), 0) << "no box opened over the open editor";
        EXPECT_EQ(Spalte(sIdA, "Projektname"), QStringLiteral("Anbau"));
        EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Anbau"), QStringLiteral("Bürohaus")}));
    }
}

TEST_F(Projektbaum, TheRootCannotBeRenamed) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    TMainForm1& f = Fenster();
    QTreeWidgetItem* pWurzel = FensterKind<QTreeWidget>(f, "Tree1")->topLevelItem(0);
    FensterKind<QTreeWidget>(f, "Tree1")->setCurrentItem(pWurzel);
    FensterKind<QTreeWidget>(f, "Tree1")->editItem(pWurzel);
    EXPECT_EQ(FensterKind<QTreeWidget>(f, "Tree1")->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_FALSE(f.Tree1Editing(pWurzel));
    // While an editor is open the button is not the default one, as the renaming test shows. Its
    // still being the default confirms that no edit was begun.
    EXPECT_TRUE(FensterKind<QPushButton>(f, "BtnStart")->isDefault());
    EXPECT_EQ(pWurzel->text(0), QStringLiteral("Projekte"));
}

TEST_F(Projektbaum, RootPictureFollowsCollapseAndLabelColourFollowsTheMouse) {
    TMainForm1& f = Fenster();
    QTreeWidgetItem* pWurzel = FensterKind<QTreeWidget>(f, "Tree1")->topLevelItem(0);
    pWurzel->setExpanded(false);
    EXPECT_EQ(Bild(pWurzel), 4);
    pWurzel->setExpanded(true);
    EXPECT_EQ(Bild(pWurzel), 2);

    const auto bewege = [](QWidget* w) {
        // The event is built by hand without a pressed button, so the result does not depend on
        // where the real pointer is. sendEvent delivers it at once, and the colour can be read
        // right after the call.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    bewege(FensterKind<QLabel>(f, "Label32"));
    EXPECT_EQ(platform::color(FensterKind<QLabel>(f, "Label32")), QColor(Qt::cyan));
    // A scroll area receives mouse events through its viewport, so the move goes there and not to
    // the tree itself.
    bewege(FensterKind<QTreeWidget>(f, "Tree1")->viewport());
    EXPECT_EQ(platform::color(FensterKind<QLabel>(f, "Label32")), QColor(Qt::white));
}

// Renaming writes the node's one row: an identifier on two rows or a row deleted meanwhile keeps
// the node's name and adds no row.
TEST_F(Projektbaum, RenamingNeedsExactlyOneRowOfTheNode) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    Projekt(sIdA, QStringLiteral("Anbau Kopie"));
    Projekt(sIdB, QStringLiteral("Bürohaus"));
    TMainForm1& f = Fenster();
    // Deleted only after the form has loaded, so the tree still has a node whose row is gone. The
    // nodes are then two with the shared ID and one without a row.
    platform::db::Query loesche(QStringLiteral("qor_temp"),
                                QStringLiteral("DELETE FROM QOR_Daten WHERE ID = :ID"));
    loesche.bind(QStringLiteral(":ID"), sIdB);
    loesche.execSql();
    const QStringList vorher = KnotenTexte();
    for (int i = 0; i < 3; ++i)
        f.Tree1Edited(Knoten(i), QStringLiteral("Umbenannt"));
    EXPECT_EQ(KnotenTexte(), vorher);
    // Three rows were inserted and one was deleted, so 2 means that no rename put a row back.
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), 2);
    EXPECT_EQ(Spalte(sIdB, "Projektname"), QStringLiteral("<keine Zeile>"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Projektbaum, StampingWritesTheProjectsRowAndNeverAddsOne) {
    Projekt(sIdA, QStringLiteral("Anbau"));
    TMainForm1& f = Fenster();
    // The clock is moved after the load, so the expected time can only come from the stamping
    // call. Hour, minute and second below ten check the padding with zeros.
    Uhr(QDate(2024, 3, 16), QTime(8, 5, 9));
    f.SetzeZuletztBearbeitet(sIdA);
    EXPECT_EQ(Spalte(sIdA, "ZulBearb"), QStringLiteral("16.03.2024 08:05:09"));
    EXPECT_EQ(Spalte(sIdA, "TmStmp").size(), 14);
    EXPECT_TRUE(Spalte(sIdA, "TmStmp").startsWith(QStringLiteral("7389")));

    // An ID without a row and an empty ID are both passed over silently: no new row and no box.
    f.SetzeZuletztBearbeitet(QStringLiteral("73000000000000"));
    f.SetzeZuletztBearbeitet(QString());
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), 1);
    EXPECT_TRUE(hook.shown().isEmpty());
}
