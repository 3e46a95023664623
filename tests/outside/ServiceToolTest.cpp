// qor_service: the real executable checks and repairs the databases of a program folder.
#include "outside/qor_service/TFrmServiceTool.h"
#include "outside/qor_service/TServicePruefung.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Repair.h"
#include "platform/sys/Clock.h"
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

#include <algorithm>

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

namespace {

// The stamp of the repairs run in this process (the clock is set): the names of their files.
const QDateTime zeitpunkt(QDate(2024, 3, 1), QTime(12, 0, 0));
const QString sStempel = QStringLiteral("20240301-120000");

struct Uhr {
    Uhr() { platform::setClock([] { return zeitpunkt; }); }
    ~Uhr() { platform::setClock({}); }
};

// The index of the first call at or after ab that is one of namen and names every text; -1 if none.
qsizetype Aufruf(const QStringList& aufrufe, qsizetype ab, const QStringList& namen, const QStringList& texte) {
    for (qsizetype i = qMax<qsizetype>(ab, 0); i < aufrufe.size(); ++i) {
        const QString& z = aufrufe.at(i);
        if (!std::any_of(namen.begin(), namen.end(), [&](const QString& n) { return z.startsWith(n + u'('); }))
            continue;
        if (std::all_of(texte.begin(), texte.end(), [&](const QString& t) { return z.contains(t); }) &&
            !z.contains(QLatin1String("= -1")))
            return i;
    }
    return -1;
}

const QStringList sSync{QStringLiteral("fsync"), QStringLiteral("fdatasync")};
const QStringList sUmbenennen{QStringLiteral("rename"), QStringLiteral("renameat"), QStringLiteral("renameat2")};

// A project database with a damaged page, as the repair finds it; its checksum.
QByteArray BeschaedigtesProjekt(const QString& sTemp) {
    FuelleProjekt(sTemp);
    ZerstoereSeite(databaseFile(sTemp));
    return Pruefsumme(databaseFile(sTemp));
}

} // namespace

// A repair is on the disk before it says so: the rebuilt file is committed as the program's
// connections commit (its journal's removal followed by a sync of the folder) and synced before it
// is renamed; the damaged file is aside on the disk before the rebuilt one takes its name, and the
// folder is synced after that rename, before the repair ends.
TEST(ServiceTool, ARepairSyncsTheRebuiltFileAndTheFolderBeforeEachNextStep) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
    const QString sDatei = databaseFile(sTemp);
    BeschaedigtesProjekt(sTemp);
    const QString sNeu = platform::db::rebuiltFileName(sDatei, sStempel);
    const QString sDefekt = platform::db::keptDamagedFileName(sDatei, sStempel);
    const QString sOrdner = QStringLiteral("<%1>)").arg(QDir::cleanPath(sTemp));
    const Uhr uhr;
    closeConnections();

    QString sGrund;
    const QStringList aufrufe = SystemaufrufeImKind(
        QStringList{QStringLiteral("unlink"), QStringLiteral("unlinkat")} + sSync + sUmbenennen,
        [&] {
            if (!RepariereDatenbank(sDatei).bErfolg)
                ::_exit(4);
        },
        &sGrund);
    ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
    const std::string alles = aufrufe.join(QLatin1Char('\n')).toStdString();
    const QString q = QStringLiteral("\"");

    const qsizetype iNeuSynchron = Aufruf(aufrufe, 0, sSync, {QLatin1Char('<') + sNeu + QLatin1Char('>')});
    const qsizetype iCommit =
        Aufruf(aufrufe, 0, {QStringLiteral("unlink")}, {q + sNeu + QStringLiteral("-journal") + q});
    const qsizetype iCommitSynchron = Aufruf(aufrufe, iCommit, sSync, {sOrdner});
    const qsizetype iBeiseite = Aufruf(aufrufe, 0, sUmbenennen, {q + sDatei + q, q + sDefekt + q});
    const qsizetype iBeiseiteSynchron = Aufruf(aufrufe, iBeiseite, sSync, {sOrdner});
    const qsizetype iEingesetzt = Aufruf(aufrufe, 0, sUmbenennen, {q + sNeu + q, q + sDatei + q});
    const qsizetype iEingesetztSynchron = Aufruf(aufrufe, iEingesetzt, sSync, {sOrdner});
    EXPECT_GE(iNeuSynchron, 0) << "the rebuilt file is synced:\n" << alles;
    EXPECT_GE(iCommit, 0) << "the rebuilt file's commit removes its journal:\n" << alles;
    EXPECT_GE(iCommitSynchron, 0) << "the folder is synced after the rebuilt file's commit:\n" << alles;
    ASSERT_GE(iBeiseite, 0) << alles;
    ASSERT_GE(iEingesetzt, 0) << alles;
    EXPECT_LT(iNeuSynchron, iBeiseite) << alles;
    EXPECT_LT(iCommitSynchron, iBeiseite) << alles;
    EXPECT_GE(iBeiseiteSynchron, 0) << "the folder is synced after the damaged file went aside:\n" << alles;
    EXPECT_LT(iBeiseiteSynchron, iEingesetzt) << "before the rebuilt file takes its name:\n" << alles;
    EXPECT_GE(iEingesetztSynchron, 0) << "the folder is synced after the rebuilt file took its name:\n" << alles;
    EXPECT_TRUE(aufrufe.constLast().contains(QLatin1String("exited with 0"))) << alles;
}

// A power cut at any step of a repair: what the disk then holds is what a kill at a step left,
// as each step is synced before the next (see above). At every such point the project database
// is in its place, or the check names it damaged or missing and offers the repair, which then
// brings a sound database holding the readable rows, and the damaged file stays kept.
TEST(ServiceTool, APowerCutAtAnyStepOfARepairLeavesTheDatabaseNamedAndRepairable) {
    struct Fall {
        const char* warum;
        const char* sAufruf;
        int iMal;
        const char* sDatei; // the file of the call: "" the database, else the name beside it
        bool bJournal;      // a journal of the damaged file lies beside it
    };
    const Fall faelle[] = {
        {"the rebuilt file's first page written", "pwrite64", 1, ".neu", false},
        {"the rebuilt file's sync", "fdatasync", 1, ".neu", false},
        {"the rebuilt file's commit", "unlink", 1, ".neu-journal", false},
        {"the damaged file going aside", "renameat2", 1, "", false},
        {"between the two renames", "renameat2", 2, "", false},
        {"between the damaged file's and its journal's renames", "renameat2", 1, "-journal", true},
        {"the journal aside, the rebuilt file not yet in place", "renameat2", 2, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sTemp = tmp.file(QStringLiteral("database_qor/temp"));
        const QString sDatei = databaseFile(sTemp);
        const QByteArray vorher = BeschaedigtesProjekt(sTemp);
        QByteArray journal;
        if (f.bJournal) {
            tmp.writeFile(QStringLiteral("database_qor/temp/qor.sqlite-journal"), QByteArray(512, '\0'));
            journal = Pruefsumme(sDatei + QStringLiteral("-journal"));
        }
        const QString sEnde = QString::fromLatin1(f.sDatei);
        const QString sZiel = sEnde.startsWith(QLatin1String(".neu"))
                                  ? platform::db::rebuiltFileName(sDatei, sStempel) + sEnde.mid(4)
                                  : sDatei + sEnde;
        {
            const Uhr uhr;
            closeConnections();
            const QString sGrund = ImKindGetoetet({QString::fromLatin1(f.sAufruf), f.iMal, {sZiel}},
                                                  [&] { RepariereDatenbank(sDatei); });
            ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
        }

        const Lauf pruefung = Starte({QStringLiteral("--check"), tmp.path()});
        const bool bDa = QFileInfo::exists(sDatei);
        if (!bDa || pruefung.sAusgabe.contains(QStringLiteral("qor.sqlite: BESCHÄDIGT"))) {
            EXPECT_EQ(pruefung.iCode, 1) << pruefung.sAusgabe.toStdString();
            EXPECT_TRUE(pruefung.sAusgabe.contains(QStringLiteral("database_qor/temp/qor.sqlite: ") +
                                                   (bDa ? QStringLiteral("BESCHÄDIGT") : QStringLiteral("FEHLT"))))
                << pruefung.sAusgabe.toStdString();
            EXPECT_TRUE(pruefung.sAusgabe.contains(QStringLiteral("Reparatur: qor_service --repair \"") + sDatei))
                << pruefung.sAusgabe.toStdString();
            const Lauf reparatur = Starte({QStringLiteral("--repair"), sDatei});
            EXPECT_EQ(reparatur.iCode, 0) << reparatur.sAusgabe.toStdString();
        }
        const Lauf danach = Starte({QStringLiteral("--check"), tmp.path()});
        EXPECT_FALSE(danach.sAusgabe.contains(QStringLiteral("BESCHÄDIGT"))) << danach.sAusgabe.toStdString();
        EXPECT_FALSE(danach.sAusgabe.contains(QStringLiteral("FEHLT"))) << danach.sAusgabe.toStdString();
        EXPECT_TRUE(danach.sAusgabe.contains(
            QStringLiteral("database_qor/temp/qor.sqlite: 1 Zeile(n) ohne Projekt in QOR_Volumen")))
            << danach.sAusgabe.toStdString();
        EXPECT_FALSE(QFileInfo::exists(sDatei + QStringLiteral("-journal")));
        const int iRaeumeNeu = Zeilen(sDatei, QStringLiteral("QOR_Volumen"));
        EXPECT_GT(iRaeumeNeu, iRaeume - 100);
        EXPECT_LT(iRaeumeNeu, iRaeume);
        // The damaged file (and its journal) kept as they were.
        const QString sDefekt = platform::db::keptDamagedFilesBeside(sDatei).value(0);
        EXPECT_EQ(Pruefsumme(sDefekt), vorher);
        if (f.bJournal) {
            EXPECT_EQ(Pruefsumme(sDefekt + QStringLiteral("-journal")), journal);
        }
    }
}

// A database whose file is missing is named, by its folder (the master and the project database
// also without their folder), with what the repair can do about it: put in place what a repair
// rebuilt, rebuild from the damaged file a repair kept, or nothing (a backup is needed).
TEST(ServiceTool, CheckNamesAMissingDatabaseAndOffersWhatTheRepairCanDo) {
    struct Fall {
        const char* sOrdner;
        const char* sZustand; // "Datei", "Ordner": removed; "Gesichert": kept aside by a repair
        const char* sDetail;  // the line under "FEHLT"
        bool bReparierbar;
    };
    const Fall faelle[] = {
        {"database_qor/temp", "Datei", "Bitte die Datenbank aus einer Datensicherung zurückholen.", false},
        {"database_qor/temp", "Ordner", "Bitte die Datenbank aus einer Datensicherung zurückholen.", false},
        {"database_qor/main", "Ordner", "Bitte die Datenbank aus einer Datensicherung zurückholen.", false},
        {"database_qor/DBLEER", "Datei", "Bitte die Datenbank aus einer Datensicherung zurückholen.", false},
        {"database_qor/temp1", "Datei", "Bitte die Datenbank aus einer Datensicherung zurückholen.", false},
        {"database_qor/temp", "Gesichert",
         "Eine Reparatur hat die beschädigte Datei gesichert:\n    qor.sqlite.defekt-20240301-120000; die "
         "Reparatur baut die Datenbank daraus neu auf.",
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sOrdner) + " " + f.sZustand);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sOrdner = tmp.file(QString::fromLatin1(f.sOrdner));
        const QString sDatei = databaseFile(sOrdner);
        const QString sZustand = QString::fromLatin1(f.sZustand);
        QByteArray vorher;
        if (sZustand == QLatin1String("Ordner")) {
            ASSERT_TRUE(QDir(sOrdner).removeRecursively());
        } else if (sZustand == QLatin1String("Gesichert")) {
            vorher = BeschaedigtesProjekt(sOrdner);
            ASSERT_TRUE(QFile::rename(sDatei, platform::db::keptDamagedFileName(sDatei, sStempel)));
        } else {
            QDir().mkpath(sOrdner);
            QFile::remove(sDatei);
        }
        const QString sRelativ = QString::fromLatin1(f.sOrdner) + QStringLiteral("/qor.sqlite");
        const Lauf l = Starte({QStringLiteral("--check"), tmp.path()});
        EXPECT_EQ(l.iCode, 1) << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(sRelativ + QStringLiteral(": FEHLT\n    Die Datenbankdatei ist nicht "
                                                                   "vorhanden.\n    ") +
                                        QString::fromUtf8(f.sDetail)))
            << l.sAusgabe.toStdString();
        EXPECT_TRUE(l.sAusgabe.contains(QStringLiteral("Ergebnis: 0 beschädigte Datenbank(en), 1 fehlende, ")))
            << l.sAusgabe.toStdString();
        EXPECT_EQ(l.sAusgabe.contains(QStringLiteral("Reparatur: qor_service --repair \"") + sDatei + u'"'),
                  f.bReparierbar)
            << l.sAusgabe.toStdString();
        // The window offers what the command line offers.
        platform::MessageHook hook;
        TFrmServiceTool w(tmp.path());
        EXPECT_EQ(Kind<QPushButton>(w, "BtnReparieren")->isEnabled(), f.bReparierbar);
        if (!f.bReparierbar) {
            const Lauf r = Starte({QStringLiteral("--repair"), sDatei});
            EXPECT_EQ(r.iCode, 1);
            EXPECT_TRUE(r.sAusgabe.contains(QStringLiteral("Datensicherung"))) << r.sAusgabe.toStdString();
            EXPECT_FALSE(QFileInfo::exists(sDatei));
            continue;
        }
        Kind<QPushButton>(w, "BtnReparieren")->click();
        EXPECT_TRUE(Kind<QPlainTextEdit>(w, "MemoBericht")
                        ->toPlainText()
                        .contains(QStringLiteral("Sie fehlte und wurde aus der gesicherten beschädigten Datei\n"
                                                 "qor.sqlite.defekt-20240301-120000 aufgebaut.")))
            << Kind<QPlainTextEdit>(w, "MemoBericht")->toPlainText().toStdString();
        EXPECT_FALSE(Kind<QPushButton>(w, "BtnReparieren")->isEnabled());
        EXPECT_GT(Zeilen(sDatei, QStringLiteral("QOR_Volumen")), iRaeume - 100);
        EXPECT_EQ(Pruefsumme(platform::db::keptDamagedFileName(sDatei, sStempel)), vorher);
        EXPECT_TRUE(hook.shown().isEmpty());
    }
}
