/*
 * Clicks the main window's delete button for two projects, sP and sQ, and compares tables, tree
 * nodes and messages before and after. Bestand and ProjektZeilen give snapshots to compare, while
 * ZeilenVon counts what is left of one ID. Messages go to hook, which records them and supplies
 * the answer, so an answer that matters is set before the click. The last test makes the database
 * fail at one statement after another until the deletion gets through.
 */
#include "tests/app/ZweiProjekteFixture.h"

#include <QLabel>
#include <QToolButton>

namespace {

using LoeschenTest = ZweiProjekteTest;

int ZeilenVon(const TProjektTabelle& t, const QString& sID) {
    // Placeholders can stand only for values, so the table name and key column go in by arg and
    // the ID alone is bound.
    platform::db::Query q(QStringLiteral("qor_temp"),
                          QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = :id")
                              .arg(platform::db::plainTableName(t.sTabelle), QString(t.sSchluessel)));
    q.bind(QStringLiteral(":id"), sID);
    q.open();
    return q.fieldInt(QStringLiteral("n"));
}

} // namespace

TEST_F(LoeschenTest, RootOrAnswerNoChangesNothing) {
    const QStringList vorher = Bestand();
    FensterKind<QTreeWidget>(*fenster, "Tree1")
        ->setCurrentItem(FensterKind<QTreeWidget>(*fenster, "Tree1")->topLevelItem(0));
    FensterKind<QToolButton>(*fenster, "BtnDelete")->click();
    EXPECT_TRUE(hook.shown().isEmpty());

    Waehle(sP);
    hook.answer(platform::Answer::No);
    FensterKind<QToolButton>(*fenster, "BtnDelete")->click();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Sicherheitsabfrage"));
    // A copy has the same name as its source project: the ID tells them apart.
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Wollen Sie diesen Eintrag löschen ?\n\nProjekt: Altbau Süd\n"
                             "Projekt-ID: ") +
                  sP);
    EXPECT_EQ(hook.shown().at(0).buttons, platform::Buttons::YesNo);
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(KnotenIDs(), (QStringList{sP, sQ}));
}

TEST_F(LoeschenTest, YesRemovesTheProjectFromAllEightTablesAndKeepsItsDocuments) {
    // Both projects share the tables, so sQ's rows are recorded first: a DELETE that reached too
    // far would show up as a difference.
    const QStringList qVorher = [] {
        QStringList l;
        for (const TProjektTabelle& t : ProjektTabellen)
            l << ProjektZeilen(QStringLiteral("qor_temp"), t, sQ);
        return l;
    }();
    const QStringList dokumente = Dokumente();
    Waehle(sP);
    hook.answer(platform::Answer::Yes);
    FensterKind<QToolButton>(*fenster, "BtnDelete")->click();

    for (const TProjektTabelle& t : ProjektTabellen)
        EXPECT_EQ(ZeilenVon(t, sP), 0) << t.sTabelle.data();
    QStringList qNachher;
    for (const TProjektTabelle& t : ProjektTabellen)
        qNachher << ProjektZeilen(QStringLiteral("qor_temp"), t, sQ);
    EXPECT_EQ(qNachher, qVorher);
    EXPECT_EQ(Dokumente(), dokumente);
    EXPECT_EQ(KnotenIDs(), QStringList{sQ});
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "LabAnz")->text(), QStringLiteral("1"));
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Sicherheitsabfrage")});

    // The last one: only the root stays.
    Waehle(sQ);
    // No answer is set again, so this deletion relies on the hook still saying Yes.
    FensterKind<QToolButton>(*fenster, "BtnDelete")->click();
    EXPECT_TRUE(KnotenIDs().isEmpty());
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "LabAnz")->text(), QStringLiteral("0"));
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), 0);
}

// A failure at any statement of the deletion leaves every table and the node as they were.
TEST_F(LoeschenTest, FailureAtAnyStatementLeavesTheProjectWhole) {
    const QStringList vorher = Bestand();
    Waehle(sP);
    int n = 0;
    for (;; ++n) {
        // Ends the test if the deletion never succeeds; the loop has no other limit.
        ASSERT_LT(n, 50);
        hook.clear();
        // With n = 0 the first statement fails, with n = 1 the second, and so on. The -1 after the
        // click switches this off, so that a count still running cannot hit the queries of the
        // checks.
        platform::db::injectFailureAfter(n);
        FensterKind<QToolButton>(*fenster, "BtnDelete")->click();
        platform::db::injectFailureAfter(-1);
        // One node left means the deletion got through. Nine failing rounds, n = 0 to 8, make n =
        // 9 the earliest success.
        if (KnotenIDs().size() == 1)
            break;
        ASSERT_EQ(Bestand(), vorher) << "statement " << n;
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("Sicherheitsabfrage"),
                                                QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << "statement " << n;
        EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Fehler beim DB-Zugriff !"));
        // sP must stay selected, because Waehle is not repeated and the next round deletes the
        // current node.
        EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(*fenster, "Tree1")->currentItem()), sP);
    }
    // The savepoint and the eight deletions each failed once.
    EXPECT_GE(n, 9);
    for (const TProjektTabelle& t : ProjektTabellen)
        EXPECT_EQ(ZeilenVon(t, sP), 0) << t.sTabelle.data();
}
