/*
 * Checks that copying a project repeats its rows in the tables of ProjektTabellen and its files in
 * PDFArchiv under a new ID, or else leaves nothing behind. The fixture supplies the projects sP
 * and sQ and the window; a test selects a node and starts the copy by the menu or through
 * KopiereProjekt, which returns the new ID, or an empty string if nothing was copied. Called with
 * true, it adds no node and shows no box. Failure tests record Bestand and Dokumente beforehand
 * and demand the same afterwards.
 */
#include "tests/app/ZweiProjekteFixture.h"
#include "tests/support/Schreibschutz.h"

#include <QAction>
#include <QLabel>

namespace {

using KopierenTest = ZweiProjekteTest;

const QDateTime kUhr(QDate(2024, 3, 15), QTime(10, 30, 0));

} // namespace

TEST_F(KopierenTest, MenuCopyTakesOverEveryTableUnderANewIdWithItsDocuments) {
    tmp.writeFile(QStringLiteral("PDFArchiv/Nr9") + sP + QStringLiteral("9.pdf"), "%PDF-1.4 Ziffern");
    // The rows of the project that is not selected are recorded too, so that a copy reaching
    // beyond its source is noticed.
    const QStringList qVorher = [] {
        QStringList l;
        for (const TProjektTabelle& t : ProjektTabellen)
            l << ProjektZeilen(QStringLiteral("qor_temp"), t, sQ);
        return l;
    }();
    Waehle(sP);
    FensterKind<QAction>(*fenster, "Kopieren")->trigger();

    const QStringList ids = KnotenIDs();
    ASSERT_EQ(ids.size(), 3);
    QString sNeu;
    // The menu action hands back no ID, so the new one is found by elimination among the three
    // nodes.
    for (const QString& s : ids)
        if (s != sP && s != sQ)
            sNeu = s;
    ASSERT_EQ(sNeu.size(), 14);
    ErwarteGleichesProjekt(sNeu);
    QStringList qNachher;
    for (const TProjektTabelle& t : ProjektTabellen)
        qNachher << ProjektZeilen(QStringLiteral("qor_temp"), t, sQ);
    EXPECT_EQ(qNachher, qVorher);

    // Only the first occurrence of the ID changes, also inside a longer digit string.
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/Angebot_") + sNeu + QStringLiteral(".pdf")),
              "%PDF-1.4 Angebot");
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/") + sNeu + QStringLiteral("_Plan_") + sP +
                           QStringLiteral(".pdf")),
              "%PDF-1.4 Plan");
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/Nr9") + sNeu + QStringLiteral("9.pdf")),
              "%PDF-1.4 Ziffern");
    EXPECT_EQ(Dokumente().size(), 7);

    // The copy stands next to its source after the sort; the source stays current.
    EXPECT_EQ(KnotenVon(sNeu)->text(0), QStringLiteral("Altbau Süd"));
    // With sQ in the last of three places, the first two are left for the source and its copy, in
    // either order.
    EXPECT_EQ(ids.indexOf(sQ), 2);
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(*fenster, "Tree1")->currentItem()), sP);
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "LabAnz")->text(), QStringLiteral("3"));
    const QString sMeldung = QStringLiteral("Projekt: Altbau Süd wurde erfolgreich kopiert... ");
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "PnlStatus")->text(), sMeldung);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().at(0).text, sMeldung);
}

// The comparison needs ProjektZeilen to leave out the ID, since projects with different IDs have
// to match, and a table without rows has to stay without rows. The copies are made directly one
// after the other, so their IDs must differ even without any time between them.
TEST_F(KopierenTest, ProjectWithoutRowsInSomeTablesCopiesAndTwoCopiesGetTwoIds) {
    Waehle(sQ);
    const QString a = fenster->KopiereProjekt(true);
    const QString b = fenster->KopiereProjekt(true);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    for (const QString& s : {a, b})
        for (const TProjektTabelle& t : ProjektTabellen)
            EXPECT_EQ(ProjektZeilen(QStringLiteral("qor_temp"), t, s),
                      ProjektZeilen(QStringLiteral("qor_temp"), t, sQ))
                << t.sTabelle.data();
    // Silent: no node, no box.
    EXPECT_EQ(KnotenIDs().size(), 2);
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The root node stands for no project, so the copy ends with an empty ID and without a message,
// even though messages are not suppressed here.
TEST_F(KopierenTest, RootSelectedCopiesNothing) {
    const QStringList vorher = Bestand();
    FensterKind<QTreeWidget>(*fenster, "Tree1")
        ->setCurrentItem(FensterKind<QTreeWidget>(*fenster, "Tree1")->topLevelItem(0));
    EXPECT_EQ(fenster->KopiereProjekt(false), QString());
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_TRUE(hook.shown().isEmpty());
}

// A failure at any statement of the copy leaves the database and the documents as they were.
TEST_F(KopierenTest, FailureAtAnyStatementLeavesEverythingAsBefore) {
    const QStringList vorher = Bestand();
    const QStringList dokumente = Dokumente();
    Waehle(sP);
    int iFehlschlaege = 0;
    QString sNeu;
    // Each round moves the failure one statement further. While it hits the copy, the returned ID
    // is empty; once n lies beyond the last statement, the copy succeeds and the loop ends. The
    // limit of 200 stops a copy that keeps failing, and the check for an ID after the loop then
    // reports it.
    for (int n = 0; n < 200 && sNeu.isEmpty(); ++n) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        sNeu = fenster->KopiereProjekt(false);
        // The injection is switched off before the checks, because reading the tables runs
        // statements of its own.
        platform::db::injectFailureAfter(-1);
        if (!sNeu.isEmpty())
            break;
        ++iFehlschlaege;
        ASSERT_EQ(Bestand(), vorher) << "statement " << n;
        ASSERT_EQ(Dokumente(), dokumente) << "statement " << n;
        ASSERT_EQ(KnotenIDs().size(), 2);
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << "statement " << n;
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Kopieren !"));
    }
    // Every statement up to the last one of the copy failed once.
    EXPECT_GT(iFehlschlaege, 10);
    ASSERT_FALSE(sNeu.isEmpty());
    ErwarteGleichesProjekt(sNeu);
}

TEST_F(KopierenTest, FailedDocumentCopyRollsBackTheRowsAndRemovesCopiedDocuments) {
    // A fixed clock makes the ID of the coming copy known in advance, so that its document's
    // target path can be blocked.
    TBib::SetzeUhr([] { return kUhr; });
    const QString sNeu = TBib::NeueID();
    TBib::SetzeUhr([] { return kUhr; }); // the copy gets the same ID again
    // A folder where the second document should go: that copy fails.
    ASSERT_TRUE(
        QDir().mkpath(tmp.file(QStringLiteral("PDFArchiv/Angebot_") + sNeu + QStringLiteral(".pdf"))));
    // The records are taken after the folder was made, so the folder itself cannot count as a
    // difference.
    const QStringList vorher = Bestand();
    const QStringList dokumente = Dokumente();
    Waehle(sP);
    EXPECT_EQ(fenster->KopiereProjekt(false), QString());
    // The real clock comes back before the checks, so a failed ASSERT below cannot leave the fixed
    // one in place.
    TBib::SetzeUhr({});
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(Dokumente(), dokumente);
    EXPECT_EQ(KnotenIDs().size(), 2);
    // A failed document gives a single box of its own, unlike the two boxes after a failed
    // statement.
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Fehler")});
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Die Dokumente des Projektes")));
}

// On a database that refuses every write (a read-only file), each click of an action that stores a
// project (copy, archive import) stores nothing and says so once, also after the start has said it.
TEST_F(KopierenTest, OnAReadOnlyDatabaseEachImportAndCopySaysOnceThatNothingWasStored) {
    // The archive for the import has to be made first, while the database still accepts writes.
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
    const QString sZip = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    struct Fall {
        const char* sWas;
        std::function<void()> klick;
    };
    const Fall faelle[] = {
        {"the menu's copy", [&] { FensterKind<QAction>(*fenster, "Kopieren")->trigger(); }},
        {"the archive import",
         [&] {
             const platform::DialogHookGuard g(DateiWahl(sZip));
             fenster->ImportClick();
         }},
    };
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    Waehle(sP);
    platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
    const QStringList vorher = Bestand();
    const QStringList dokumente = Dokumente();
    for (const Fall& f : faelle)
        KlickeMitUndOhneStarthinweis(
            [&] {
                // The click runs more than once per case, so old boxes are cleared or the count of
                // one would not hold.
                hook.clear();
                f.klick();
                EXPECT_EQ(Texte(hook).filter(QStringLiteral("schreibgeschützt")).size(), 1)
                    << qPrintable(Texte(hook).join(QLatin1Char('|')));
                // The refusal has to be reported as write protection and must not surface as a
                // database error as well.
                EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
                EXPECT_EQ(Bestand(), vorher);
                EXPECT_EQ(Dokumente(), dokumente);
                EXPECT_EQ(KnotenIDs().size(), 2);
            },
            QLatin1String(f.sWas));
}
