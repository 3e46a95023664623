// qor_service: the real executable checks and repairs the databases of a program folder.
#include "outside/qor_service/TFrmServiceTool.h"
#include "outside/qor_service/TServicePruefung.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"
#include "platform/sys/SingleInstance.h"

#include "tests/support/Kind.h"
#include "tests/support/Systemaufruf.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform::db;

namespace {

struct Lauf {
    int iCode = -1;
    QString sAusgabe;
};

Lauf Starte(const QStringList& args) {
    QProcess p;
    p.setProgram(QStringLiteral(QOR_BIN_DIR "/qor_service"));
    p.setArguments(args);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForFinished(60000)) {
        p.kill(); // a check that hangs must not outlive its test
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

constexpr int iRaeume = 3000;
const QString sProjekt = QStringLiteral("73000000000001");

// A project with many rooms, one room row of a project that does not exist.
void FuelleProjekt(const QString& sOrdner) {
    {
        Transaction t(sOrdner);
        Query d(sOrdner, QStringLiteral("INSERT INTO QOR_Daten (ID, Projektname) VALUES (:id, 'P')"));
        d.bind(QStringLiteral(":id"), sProjekt);
        d.execSql();
        Query q(sOrdner, QStringLiteral("INSERT INTO QOR_Volumen (PjID, RaumName) VALUES (:pj, :n)"));
        for (int i = 0; i < iRaeume; ++i) {
            q.bind(QStringLiteral(":pj"), i == 5 ? QStringLiteral("79999999999999") : sProjekt);
            q.bind(QStringLiteral(":n"), QStringLiteral("Raum %1 ").arg(i) + QString(60, QLatin1Char('x')));
            q.execSql();
        }
        t.commit();
    }
    closeConnections();
}

// Overwrites one page of the room rows filled last: the page holding the name of room 2900 (index
// pages hold no names, so whatever indexes the table has, a page of its rows is hit).
void ZerstoereSeite(const QString& sDatei) {
    QFile f(sDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 iSeite = 4096;
    ASSERT_GT(f.size() / iSeite, 100);
    const qint64 iStelle = f.readAll().indexOf("Raum 2900 ");
    ASSERT_GE(iStelle, 0);
    f.seek(iStelle / iSeite * iSeite);
    f.write(QByteArray(int(iSeite), char(0xA5)));
}

QByteArray Pruefsumme(const QString& sDatei) {
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int Zeilen(const QString& sDatei, const QString& sTabelle) {
    int n = -1;
    {
        Query q(sDatei, QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(sTabelle));
        q.open();
        n = q.fieldInt(QStringLiteral("n"));
    }
    closeConnections();
    return n;
}

// A project of 300 rooms, then a save of all of them killed at the point: its journal lies
// beside the database. vorher: the file as it was before that save.
void SpeichernGetoetet(const QString& sTemp, const TAbbruchstelle& stelle, QByteArray& vorher) {
    const QString sDatei = databaseFile(sTemp);
    {
        Transaction t(sTemp);
        Query d(sTemp, QStringLiteral("INSERT INTO QOR_Daten (ID, Projektname) VALUES (:id, 'P')"));
        d.bind(QStringLiteral(":id"), sProjekt);
        d.execSql();
        Query q(sTemp, QStringLiteral("INSERT INTO QOR_Volumen (PjID, RaumName) VALUES (:pj, :n)"));
        for (int i = 0; i < 300; ++i) {
            q.bind(QStringLiteral(":pj"), sProjekt);
            q.bind(QStringLiteral(":n"), QStringLiteral("Raum %1 alt ").arg(i) + QString(30, QLatin1Char('a')));
            q.execSql();
        }
        t.commit();
    }
    closeConnections();
    vorher = Pruefsumme(sDatei);
    const QString sGrund = ImKindGetoetet(stelle, [&] {
        Transaction t(sTemp);
        Query q(sTemp, QStringLiteral("UPDATE QOR_Volumen SET RaumName = RaumName || ' neu'"));
        q.execSql();
        t.commit();
    });
    ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
    ASSERT_TRUE(QFileInfo::exists(sDatei + QStringLiteral("-journal")));
}

} // namespace

TEST(ServiceTool, CheckNamesTheDamagedFileAndTheRowsWithoutProjectAndFailsOnlyThen) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
    EXPECT_EQ(l.iCode, 0) << l.sAusgabe.toStdString();
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/temp/qor.sqlite: in Ordnung")));
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("Ergebnis: keine Schäden gefunden.")));

    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    FuelleProjekt(sTemp);
    l = Starte({QStringLiteral("--check"), tmp.path()});
    EXPECT_EQ(l.iCode, 1);
    EXPECT_TRUE(l.sAusgabe.contains(
        QStringLiteral("database_qor/temp/qor.sqlite: 1 Zeile(n) ohne Projekt in QOR_Volumen")))
        << l.sAusgabe.toStdString();

    ZerstoereSeite(databaseFile(sTemp));
    l = Starte({QStringLiteral("--check"), tmp.path()});
    EXPECT_EQ(l.iCode, 1);
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/temp/qor.sqlite: BESCHÄDIGT")))
        << l.sAusgabe.toStdString();
    EXPECT_TRUE(
        l.sAusgabe.contains(QStringLiteral("Reparatur: qor_service --repair \"") + databaseFile(sTemp)));
    // The other databases are named sound.
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/main/qor.sqlite: in Ordnung")));
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("Ergebnis: 1 beschädigte Datenbank(en)")));
}

// A save killed in its commit leaves its journal: the check lets the engine roll it back and
// finds the state before the save sound, as the program's start does.
TEST(ServiceTool, CheckAfterASaveKilledInItsCommitFindsTheOldStateSound) {
    for (int iStelle = 0; iStelle < int(Commitstellen(QString()).size()); ++iStelle) {
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
        const QString sDatei = databaseFile(sTemp);
        const TCommitstelle f = Commitstellen(sDatei).at(iStelle);
        SCOPED_TRACE(f.warum);
        QByteArray vorher;
        ASSERT_NO_FATAL_FAILURE(SpeichernGetoetet(sTemp, f.stelle, vorher));

        const Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
        EXPECT_EQ(l.iCode, 0) << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/temp/qor.sqlite: in Ordnung")))
            << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("Ergebnis: keine Schäden gefunden.")));
        EXPECT_EQ(Pruefsumme(sDatei), vorher) << "the file holds the state before the save again";
    }
}

// While Velqor holds the program folder, the program itself finishes an interrupted save when it
// opens the file again: the check opens nothing there to write, changes nothing and says so.
TEST(ServiceTool, CheckWhileVelqorRunsLeavesAnInterruptedSaveToTheProgram) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    const QString sDatei = databaseFile(sTemp);
    // Killed at the journal's removal: every new page is in the file, the journal holds the old.
    const TCommitstelle f = Commitstellen(sDatei).constLast();
    QByteArray vorher;
    ASSERT_NO_FATAL_FAILURE(SpeichernGetoetet(sTemp, f.stelle, vorher));
    const QByteArray abgebrochen = Pruefsumme(sDatei);
    const QByteArray journal = Pruefsumme(sDatei + QStringLiteral("-journal"));
    ASSERT_NE(abgebrochen, vorher);
    {
        platform::SingleInstance velqor(QStringLiteral("QorMutex"), tmp.path());
        ASSERT_TRUE(velqor.acquire());
        const Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
        EXPECT_EQ(Pruefsumme(sDatei), abgebrochen) << l.sAusgabe.toStdString();
        EXPECT_EQ(Pruefsumme(sDatei + QStringLiteral("-journal")), journal);
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/temp/qor.sqlite: NICHT GEPRÜFT\n"
                                                       "    Velqor läuft; ein unterbrochenes Speichern "
                                                       "stellt das Programm selbst wieder her.")))
            << l.sAusgabe.toStdString();
        EXPECT_FALSE(l.sAusgabe.contains(QStringLiteral("BESCHÄDIGT")));
        EXPECT_FALSE(l.sAusgabe.contains(QStringLiteral("--repair")));
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/main/qor.sqlite: in Ordnung")));
        EXPECT_EQ(l.iCode, 1);
        // The same in the window.
        platform::MessageHook hook;
        TFrmServiceTool w(tmp.path());
        EXPECT_FALSE(Kind<QPushButton>(w, "BtnReparieren")->isEnabled());
        EXPECT_TRUE(Kind<QPlainTextEdit>(w, "MemoBericht")->toPlainText().contains(QStringLiteral("Velqor läuft")));
        EXPECT_EQ(Pruefsumme(sDatei), abgebrochen);
    }
    // Velqor ended: the check rolls the save back as the program's next start would.
    const Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
    EXPECT_EQ(l.iCode, 0) << l.sAusgabe.toStdString();
    EXPECT_EQ(Pruefsumme(sDatei), vorher);
}

TEST(ServiceTool, CheckReadsOnlyTheCatalogueTablesAndNamesEmptyOrIncompleteDatabases) {
    struct Fall {
        const char* sOrdner;
        const char* sSql;   // what is done to its database ("" empties the file)
        const char* sZeile; // the line of the report that names it
        const char* sDetail;
    };
    const Fall faelle[] = {
        {"database_qor/temp", "", "database_qor/temp/qor.sqlite: LEER", "keine Tabelle"},
        {"database_qor/main", "", "database_qor/main/qor.sqlite: LEER", "keine Tabelle"},
        // A view whose rows never end in place of a table the check reads.
        {"database_qor/temp",
         "DROP TABLE QOR_Volumen; CREATE VIEW QOR_Volumen AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL "
         "SELECT i + 1 FROM r) SELECT i AS PjID, i AS RaumName FROM r",
         "database_qor/temp/qor.sqlite: UNVOLLSTÄNDIG", "QOR_Volumen (view) ist keine Tabelle"},
        {"database_qor/DBLEER", "DROP TABLE QOR_Daten; CREATE VIEW QOR_Daten AS SELECT 1 AS ID",
         "database_qor/DBLEER/qor.sqlite: UNVOLLSTÄNDIG", "QOR_Daten (view) ist keine Tabelle"},
        {"database_qor/main", "DROP TABLE QOR_WP_DA", "database_qor/main/qor.sqlite: UNVOLLSTÄNDIG",
         "Die Tabelle QOR_WP_DA fehlt."},
        {"database_wdm", "DROP TABLE WDM_UMax", "database_wdm/qor.sqlite: UNVOLLSTÄNDIG",
         "Die Tabelle WDM_UMax fehlt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sSql);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sDatei = databaseFile(tmp.file(QString::fromLatin1(f.sOrdner)));
        if (*f.sSql) {
            for (const QString& s : QString::fromUtf8(f.sSql).split(QStringLiteral("; ")))
                Query(sDatei, s).execSql();
            closeConnections();
        } else {
            QFile(sDatei).resize(0);
        }
        const QByteArray vorher = Pruefsumme(sDatei);

        const Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
        EXPECT_EQ(l.iCode, 1) << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(QString::fromUtf8(f.sZeile))) << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(QString::fromUtf8(f.sDetail))) << l.sAusgabe.toStdString();
        EXPECT_FALSE(l.sAusgabe.contains(QString::fromUtf8(f.sZeile).section(QLatin1Char(':'), 0, 0) +
                                         QStringLiteral(": in Ordnung")));
        // The other databases are named sound; nothing was written.
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("database_qor/projdat/qor.sqlite: in Ordnung")));
        EXPECT_EQ(Pruefsumme(sDatei), vorher);
    }
}

TEST(ServiceTool, CheckOfOneDatabaseStopsAtItsTimeLimit) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    FuelleProjekt(tmp.file(QStringLiteral("database_qor/temp")));
    // No time at all: the large project database is stopped at its first steps.
    const TPruefErgebnis e = PruefeProgrammordner(tmp.path(), 0);
    EXPECT_GE(e.AnzahlNichtGeprueft(), 1);
    EXPECT_TRUE(e.Befund());
    EXPECT_TRUE(e.Bericht().contains(QStringLiteral("database_qor/temp/qor.sqlite: NICHT VOLLSTÄNDIG GEPRÜFT")))
        << e.Bericht().toStdString();
    EXPECT_FALSE(e.Bericht().contains(QStringLiteral("database_qor/temp/qor.sqlite: in Ordnung")));
    EXPECT_EQ(PruefeProgrammordner(tmp.path()).AnzahlNichtGeprueft(), 0);
}

TEST(ServiceTool, RepairRebuildsAReadableCopyAndKeepsTheDamagedFile) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    const QString sDatei = databaseFile(sTemp);
    FuelleProjekt(sTemp);
    ZerstoereSeite(sDatei);
    const QByteArray vorher = Pruefsumme(sDatei);

    const Lauf l = Starte({QStringLiteral("--repair"), sDatei});
    ASSERT_EQ(l.iCode, 0) << l.sAusgabe.toStdString();
    EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("Nicht vollständig lesbar waren: QOR_Volumen")));

    // The damaged file is kept unchanged under a new name beside the new one.
    const QStringList gesichert = QDir(sTemp).entryList({QStringLiteral("qor.sqlite.defekt-*")}, QDir::Files);
    ASSERT_EQ(gesichert.size(), 1);
    EXPECT_EQ(Pruefsumme(sTemp + QLatin1Char('/') + gesichert.first()), vorher);
    EXPECT_TRUE(l.sAusgabe.contains(gesichert.first()));

    // The new file is sound and holds the project and the rooms before and after the damaged page.
    const Lauf pruefung = Starte({QStringLiteral("--check"), tmp.path()});
    EXPECT_FALSE(pruefung.sAusgabe.contains(QStringLiteral("BESCHÄDIGT"))) << pruefung.sAusgabe.toStdString();
    EXPECT_EQ(Zeilen(sDatei, QStringLiteral("QOR_Daten")), 1);
    const int iRaeumeNeu = Zeilen(sDatei, QStringLiteral("QOR_Volumen"));
    EXPECT_LT(iRaeumeNeu, iRaeume);
    EXPECT_GT(iRaeumeNeu, iRaeume - 100);
    EXPECT_EQ(Zeilen(sDatei, QStringLiteral("QOR_Volumen WHERE RaumName LIKE 'Raum 2999 %'")), 1);
    EXPECT_EQ(Zeilen(sDatei, QStringLiteral("QOR_Volumen WHERE RaumName LIKE 'Raum 0 %'")), 1);
    EXPECT_EQ(QFile(sDatei).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // A sound file is not rebuilt.
    const QByteArray neu = Pruefsumme(sDatei);
    EXPECT_EQ(Starte({QStringLiteral("--repair"), sDatei}).iCode, 0);
    EXPECT_EQ(Pruefsumme(sDatei), neu);
}

TEST(ServiceTool, RepairMovesAJournalAsideWithTheDamagedFile) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    const QString sDatei = databaseFile(sTemp);
    FuelleProjekt(sTemp);
    ZerstoereSeite(sDatei);
    // A journal of an interrupted write belongs to the damaged file, never to the new one.
    tmp.writeFile(QStringLiteral("database_qor/temp/qor.sqlite-journal"), QByteArray(512, '\0'));
    ASSERT_EQ(Starte({QStringLiteral("--repair"), sDatei}).iCode, 0);
    EXPECT_FALSE(QFile::exists(sDatei + QStringLiteral("-journal")));
    EXPECT_EQ(QDir(sTemp).entryList({QStringLiteral("qor.sqlite.defekt-*-journal")}, QDir::Files).size(), 1);
}

TEST(ServiceTool, RepairIsRefusedWhileVelqorRunsAndBadCallsAreExplained) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    const QString sDatei = databaseFile(tmp.file(QStringLiteral("database_qor/temp")));
    FuelleProjekt(tmp.file(QStringLiteral("database_qor/temp")));
    ZerstoereSeite(sDatei);
    const QByteArray vorher = Pruefsumme(sDatei);
    {
        // Velqor holds its lock in the program folder the tool works on; the tool (its own
        // process) sees it.
        platform::SingleInstance velqor(QStringLiteral("QorMutex"), tmp.path());
        ASSERT_TRUE(velqor.acquire());
        const TReparaturErgebnis r = RepariereDatenbank(sDatei);
        EXPECT_FALSE(r.bErfolg);
        EXPECT_TRUE(r.sBericht.startsWith(QStringLiteral("Velqor läuft noch")));
        const Lauf l = Starte({QStringLiteral("--repair"), sDatei});
        EXPECT_EQ(l.iCode, 1);
        EXPECT_TRUE(l.sAusgabe.startsWith(QStringLiteral("Velqor läuft noch"))) << l.sAusgabe.toStdString();
        EXPECT_EQ(Pruefsumme(sDatei), vorher);
    }
    {
        // A Velqor on another program folder, or a lock file left in the temporary folder, stops nothing.
        QTemporaryDir anderer;
        platform::SingleInstance velqor(QStringLiteral("QorMutex"), anderer.path());
        ASSERT_TRUE(velqor.acquire());
        const QString sFremd = QDir::tempPath() + QStringLiteral("/QorMutex-%1.lock").arg(::getuid());
        QFile fremd(sFremd);
        const bool bAngelegt = !fremd.exists() && fremd.open(QIODevice::WriteOnly);
        fremd.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nVelqor\n\n");
        fremd.close();
        EXPECT_FALSE(VelqorLaeuft(sDatei));
        EXPECT_EQ(Starte({QStringLiteral("--repair"), sDatei}).iCode, 0);
        if (bAngelegt)
            QFile::remove(sFremd);
    }
    EXPECT_EQ(Starte({QStringLiteral("--repair")}).iCode, 2);
    EXPECT_EQ(Starte({QStringLiteral("--check"), tmp.file(QStringLiteral("fehlt"))}).iCode, 2);
}

TEST(ServiceTool, WindowOffersRepairOnlyForDamageAndShowsTheResult) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    FuelleProjekt(sTemp);
    {
        TFrmServiceTool w(tmp.path());
        EXPECT_FALSE(Kind<QPushButton>(w, "BtnReparieren")->isEnabled());
        EXPECT_TRUE(Kind<QPlainTextEdit>(w, "MemoBericht")
                        ->toPlainText()
                        .contains(QStringLiteral("1 Zeile(n) ohne Projekt")));
    }
    ZerstoereSeite(databaseFile(sTemp));
    TFrmServiceTool w(tmp.path());
    QPushButton* pReparieren = Kind<QPushButton>(w, "BtnReparieren");
    const QPlainTextEdit* pBericht = Kind<QPlainTextEdit>(w, "MemoBericht");
    ASSERT_TRUE(pReparieren->isEnabled());
    pReparieren->click();
    EXPECT_FALSE(pReparieren->isEnabled());
    EXPECT_TRUE(pBericht->toPlainText().startsWith(QStringLiteral("Die Datenbank ")));
    EXPECT_TRUE(pBericht->toPlainText().contains(QStringLiteral("wurde neu aufgebaut")));
    EXPECT_TRUE(hook.shown().isEmpty());
}
