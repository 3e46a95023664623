// A read-only program folder is said once; showing projects writes nothing.
#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/sys/Files.h"

#include "tests/support/DatabaseRows.h"
#include "tests/support/Schreibschutz.h"

#include <QCryptographicHash>
#include <QFile>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

QByteArray Pruefsumme(const QString& sDatei) {
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class Schreibschutz : public ProjektverwaltungTest {
protected:
    void TearDown() override {
        platform::setWritableCheck({});
        ProjektverwaltungTest::TearDown();
    }
    QString Datei() const { return tmp.file(QStringLiteral("database_qor/temp/qor.sqlite")); }
};

TEST_F(Schreibschutz, ReadOnlyFolderIsSaidOnceAndClickingProjectsWritesNothing) {
    // Both dates lie after the cut-off day: the stored flag of the first is out of date.
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"),
            {{"PDatum", QStringLiteral("01.02.2024")}});
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"),
            {{"PDatum", QStringLiteral("01.03.2024")}, {"DIN", QStringLiteral("1")}});
    platform::db::closeConnections();
    QStringList slGeprueft;
    platform::setWritableCheck([&slGeprueft](const QString& s) {
        slGeprueft << s;
        return false;
    });
    const QByteArray vorher = Pruefsumme(Datei());
    platform::MessageHook hook;

    Fenster();
    for (int i = 0; i < 3; ++i) {
        Klick(Knoten(1));
        Klick(Knoten(0));
    }

    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("schreibgeschützt")));
    EXPECT_TRUE(hook.shown().at(0).text.contains(QDir::toNativeSeparators(tmp.path())));
    EXPECT_TRUE(Fenster().bNurLesen);
    // Checked once at start (program folder and project database), not per click.
    EXPECT_EQ(slGeprueft.size(), 2);
    EXPECT_EQ(Pruefsumme(Datei()), vorher);
}

TEST_F(Schreibschutz, ShowingAProjectWritesOnlyAFlagThatChanged) {
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"),
            {{"PDatum", QStringLiteral("01.02.2024")}});
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"),
            {{"PDatum", QStringLiteral("01.03.2024")}, {"DIN", QStringLiteral("1")}});
    platform::db::closeConnections();
    platform::MessageHook hook;
    Fenster();
    Klick(Knoten(0));
    Klick(Knoten(1));
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "DIN"), QStringLiteral("1"));
    const QByteArray vorher = Pruefsumme(Datei());
    Klick(Knoten(1));
    Klick(Knoten(0));
    EXPECT_EQ(Pruefsumme(Datei()), vorher);
    EXPECT_FALSE(Fenster().bNurLesen);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Schreibschutz, ARefusedSaveIsSaidOnceInGermanAndUnchangedFieldsWriteNothing) {
    struct Fall {
        bool bStartErkennt; // the start's check finds the folder read-only (and says so itself)
    };
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"));
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"));
    for (const Fall f : {Fall{true}, Fall{false}}) {
        SCOPED_TRACE(f.bStartErkennt);
        fenster.reset();
        platform::db::closeConnections();
        platform::setWritableCheck([&f](const QString&) { return !f.bStartErkennt; });
        hook.clear();
        TMainForm1& w = Fenster();
        // The shown project as the form stores it (its defaults filled in).
        Verlasse(FensterKind<QLineEdit>(w, "EdNameEig"), FensterKind<QLineEdit>(w, "EdPNummer"));
        // The database refuses every write from now on, with the engine's own (English) words.
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        const qsizetype iStart = hook.shown().size();
        EXPECT_EQ(iStart, f.bStartErkennt ? 1 : 0);

        // Fields left unchanged, the tree's name editor left unchanged: nothing to write.
        Verlasse(FensterKind<QLineEdit>(w, "EdPNummer"), FensterKind<QLineEdit>(w, "EdNameEig"));
        Verlasse(FensterKind<QLineEdit>(w, "EdNameEig"), FensterKind<QLineEdit>(w, "EdPNummer"));
        w.Tree1Edited(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(),
                      FensterKind<QTreeWidget>(w, "Tree1")->currentItem()->text(0));
        EXPECT_EQ(hook.shown().size(), iStart) << Texte(hook).join(QLatin1Char('|')).toStdString();
        // Changes are refused: said once, in German, unless the start said it already.
        for (int i = 0; i < 3; ++i) {
            FensterKind<QLineEdit>(w, "EdNameEig")->setText(QStringLiteral("Meier %1").arg(i));
            Verlasse(FensterKind<QLineEdit>(w, "EdNameEig"), FensterKind<QLineEdit>(w, "EdPNummer"));
            w.Tree1Edited(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(),
                          QStringLiteral("Umbenannt %1").arg(i));
        }
        ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("schreibgeschützt")));
        EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->currentItem()->text(0), QStringLiteral("Erstes"));
    }
}

// Deleting a project on a read-only database: each click of "Löschen" says once, after its
// question, that nothing can be stored, also after the start has said it; the project stays.
TEST_F(Schreibschutz, EachClickOfDeleteSaysOnceThatNothingCanBeStored) {
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"));
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"));
    TMainForm1& w = Fenster();
    Klick(Knoten(0));
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    KlickeMitUndOhneStarthinweis([&] {
        hook.clear();
        QTest::mouseClick(FensterKind<QAbstractButton>(w, "BtnDelete"), Qt::LeftButton);
        ASSERT_EQ(Schreibschutzhinweise(hook), 1)
            << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(hook.captions().first(), QStringLiteral("Sicherheitsabfrage"));
        EXPECT_FALSE(hook.captions().contains(QStringLiteral("DB-Fehler")));
        EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Erstes"), QStringLiteral("Zweites")}));
    });
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
}
