// A read-only program folder is said once; showing projects writes nothing.
#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/sys/Files.h"

#include "tests/support/DatabaseRows.h"
#include "tests/support/Schreibschutz.h"

#include "platform/ui/DateButton.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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

// A project whose row lacks the date, the air tightness and the thermal-bridge surcharge (an
// imported or older project): the page shows the form's defaults (today's date) and leaving a
// field the planner did not change stores nothing; the first field the planner changes stores
// them with it.
TEST_F(Schreibschutz, DefaultsOfARowWithoutDateOrSurchargeAreStoredOnlyWithAChange) {
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"),
            {{"NameEig", QStringLiteral("Meier")}});
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"));
    TMainForm1& w = Fenster();
    Klick(Knoten(0));
    EXPECT_EQ(FensterKind<QLabel>(w, "LabDatum")->text(), QStringLiteral("15.03.2024"));
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    for (const char* sFeld : {"EdNameEig", "EdPNummer", "EdBaujahr", "EdStrasseObj"}) {
        FensterKind<QLineEdit>(w, sFeld)->setFocus();
        QTest::mouseClick(FensterKind<QLineEdit>(w, "EdVornameEig"), Qt::LeftButton);
    }
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "PDatum"), QString());

    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    FensterKind<QLineEdit>(w, "EdNameEig")->setText(QStringLiteral("Schulze"));
    QTest::mouseClick(FensterKind<QLineEdit>(w, "EdVornameEig"), Qt::LeftButton);
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "NameEig"), QStringLiteral("Schulze"));
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "PDatum"), QStringLiteral("15.03.2024"));
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "WBRZuschlag"), QStringLiteral("0,10"));
    EXPECT_EQ(Spalte(QStringLiteral("73000000000001"), "Dichtheit"),
              QStringLiteral("dichte Fenster, üblich ab 1995"));
    // The date the page shows chosen in the calendar is the planner's: it is stored.
    Klick(Knoten(1));
    FensterKind<platform::DateButton>(w, "DtpDatum")->setDate(QDate(2024, 3, 15));
    w.DtpDatumCloseUp();
    EXPECT_EQ(Spalte(QStringLiteral("73000000000002"), "PDatum"), QStringLiteral("15.03.2024"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

// The same project on a read-only database, the start's notice said: leaving unchanged fields adds
// no box, and the first click on "Projekt bearbeiten", made while a field has the focus, opens the
// editor.
TEST_F(Schreibschutz, OnAReadOnlyDatabaseUnchangedFieldsSayNothingAndTheEditorOpensAtOnce) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    Projekt(QStringLiteral("73000000000001"), QStringLiteral("Erstes"),
            {{"KlimaOrtObj", QStringLiteral("Würzburg")}, {"KlimaTempObj", QStringLiteral("-12")}});
    Projekt(QStringLiteral("73000000000002"), QStringLiteral("Zweites"));
    TMainForm1& w = Fenster();
    Klick(Knoten(0));
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true);
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    hook.clear();
    for (const char* sFeld : {"EdNameEig", "EdPNummer", "EdBaujahr", "EdStrasseObj"}) {
        FensterKind<QLineEdit>(w, sFeld)->setFocus();
        QTest::mouseClick(FensterKind<QLineEdit>(w, "EdVornameEig"), Qt::LeftButton);
    }
    EXPECT_EQ(Schreibschutzhinweise(hook), 0) << Texte(hook).join(QLatin1Char('|')).toStdString();

    int iEditor = 0;
    const platform::DialogHookGuard editor([&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        ++iEditor;
        QTimer::singleShot(0, &dlg,
                           [&dlg] { dlg.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger(); });
        return std::nullopt;
    });
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    QTest::mouseClick(FensterKind<QPushButton>(w, "BtnStart"), Qt::LeftButton);
    EXPECT_EQ(iEditor, 1) << "the first click opens the editor";
    EXPECT_EQ(Schreibschutzhinweise(hook), 0) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
}
