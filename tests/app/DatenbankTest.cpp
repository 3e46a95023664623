/*
 * Sets up temporary program folders, damages or changes their databases, and checks what the
 * program then reports, logs, declares and stores. Where the main window is started, a MessageHook
 * is created first, so that the boxes of the start are caught and questions get a prepared answer.
 * Aliases and open connections are shared by the whole process, so connections are closed before
 * database files are damaged from outside, compared byte by byte or handed to a child process. The
 * commit tests run a save in a child that is killed or whose system calls are recorded, then judge
 * the files and rows left behind. The last tests call the table copy directly and make it fail at
 * successive points.
 */
#include "tests/app/AppTestHilfe.h"

#include "common/KorMastdatSaetze.h"
#include "platform/db/Repair.h"
#include "platform/sys/ProgramFolder.h"

#include "tests/support/DatabaseRows.h"
#include "tests/support/Systemaufruf.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace platform::db;

namespace {

// Builds the full expected text of the box for one missing table, including the trailing "; ". The
// alias is the name shown to the user, which can differ from the declared one: the table dropped
// through alias wdm is reported with database_wdm.
QString Fehlt(const QString& sTabelle, const QString& sAlias) {
    return QStringLiteral("Ihre Installation ist unvollständig ! \n\n---> Fehlende Tabelle: ") + sTabelle +
           QStringLiteral("; Alias: ") + sAlias + QStringLiteral("; ");
}

// Adds one row through an open result set and fills a single column; no other column is given a
// value. It opens no transaction of its own, so a caller that needs one, as the commit test does,
// puts it around the call.
void ZeileAnhaengen(const QString& sAlias, const QString& sTabelle, const QString& sSpalte,
                    const QString& sWert) {
    Query q(sAlias, QStringLiteral("SELECT * FROM %1").arg(sTabelle));
    q.open();
    q.append();
    q.setField(sSpalte, sWert);
    q.post();
}

} // namespace

TEST(DatenbankEinrichten, OwnLayoutDeclaresFiveAliasesAndThePassword) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    struct Fall {
        QString alias;
        QString member;
        QString ordner;
    };
    // The empty folder of qor_inakt stands for the program folder itself; the others are relative
    // to it.
    const Fall faelle[] = {
        {QStringLiteral("qor_projdat"), w->sAliasProjdat, QStringLiteral("database_qor/projdat")},
        {QStringLiteral("qor_main"), w->sAliasMain, QStringLiteral("database_qor/main")},
        {QStringLiteral("qor_temp"), w->sAliasTemp, QStringLiteral("database_qor/temp")},
        {QStringLiteral("qor_leer"), w->sAliasLeer, QStringLiteral("database_qor/DBLEER")},
        {QStringLiteral("qor_inakt"), w->sAliasInakt, QString()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.member, f.alias);
        // Stops the test here, since the folder of an undeclared alias would tell nothing about
        // the layout.
        ASSERT_TRUE(aliasExists(f.alias)) << f.alias.toStdString();
        EXPECT_EQ(aliasFolder(f.alias),
                  QDir::cleanPath(f.ordner.isEmpty() ? tmp.path() : tmp.file(f.ordner)));
    }
    EXPECT_EQ(sessionPassword(), QStringLiteral("Malvek5"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(DatenbankEinrichten, FoldersAreFoundWithoutRegardToCase) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // The parent is renamed first, so the second rename has to use its new spelling.
    ASSERT_TRUE(QDir(tmp.path()).rename(QStringLiteral("database_qor"), QStringLiteral("DATABASE_QOR")));
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("DATABASE_QOR")))
                    .rename(QStringLiteral("temp"), QStringLiteral("Temp")));
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // The alias must carry the spelling found on disk, because a case-sensitive file system would
    // not find the folder under the usual one.
    EXPECT_EQ(aliasFolder(QStringLiteral("qor_temp")), tmp.file(QStringLiteral("DATABASE_QOR/Temp")));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(DatenbankEinrichten, MissingTemplateFolderGivesNoTemplateAliasAndTheStartGoesOn) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // Removes the whole folder, not just its database. A folder that is there without its database
    // is a different case, reported in one box in the damage tests below.
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/DBLEER"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();

    EXPECT_FALSE(aliasExists(QStringLiteral("qor_leer")));
    // The member keeps its name although no such alias is declared, so a filled member does not
    // prove that the alias can be used; aliasExists does.
    EXPECT_EQ(w->sAliasLeer, QStringLiteral("qor_leer"));
    // Each of the 13 template tables is reported; nothing else (no upgrade of a template, no
    // template comparison).
    EXPECT_EQ(hook.shown().size(), 13);
    for (const platform::ShownMessage& m : hook.shown()) {
        EXPECT_EQ(m.caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Alias: qor_leer; "))) << m.text.toStdString();
    }
    // isHidden looks at the label's own state, which can be tested even while the window around it
    // is not shown.
    EXPECT_FALSE(FensterKind<QLabel>(*w, "PnlInstallation")->isHidden());
    EXPECT_EQ(FensterKind<QLabel>(*w, "LabAnz")->text(), QStringLiteral("0"));
    // The check never creates the database it misses.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("database_qor/DBLEER"))));
}

TEST(DatenbankEinrichten, WithoutOwnMainFolderTheSiblingAliasesAreUsed) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // Only the main folder goes; temp and DBLEER stay. The checks below show that this one folder
    // decides for all of the program's own aliases.
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/main"))).removeRecursively());
    platform::MessageHook hook;
    // Prepared before the window is built, because the question comes up during the start.
    hook.answer(platform::Answer::No);
    auto w = NeuesHauptfenster();
    EXPECT_EQ(w->sAliasMain, QStringLiteral("nuvtal_main"));
    EXPECT_EQ(w->sAliasProjdat, QStringLiteral("nuvtal_projdat"));
    EXPECT_EQ(w->sAliasTemp, QStringLiteral("nuvtal_temp"));
    // There are no sibling names for these two, so they become empty instead of keeping the
    // program's own names.
    EXPECT_TRUE(w->sAliasLeer.isEmpty());
    EXPECT_TRUE(w->sAliasInakt.isEmpty());
    for (const char* a : {"qor_main", "qor_temp", "qor_projdat", "qor_leer", "qor_inakt"})
        EXPECT_FALSE(aliasExists(QString::fromLatin1(a))) << a;
    // The sibling's databases are not set up here: the program's own are missing, said once,
    // and the start ends.
    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(hook.shown().at(0).text.contains(
        QDir::toNativeSeparators(tmp.file(QStringLiteral("database_qor/main/qor.sqlite"))) +
        QStringLiteral(" fehlt.")));
    EXPECT_TRUE(w->bStartAbgebrochen);
}

namespace {

// Damage as a disk or an interrupted copy leaves it. Neubau: a repair cut short between its
// renames, the file aside and the rebuilt one beside it.
enum class Schaden { Fehlt, KopfZerstoert, SeitenZerstoert, Neubau };

// Applies one kind of damage to a closed database file. An ASSERT in here leaves only this
// function, not the calling test, which goes on and then fails at its own checks.
void Beschaedige(const QString& sDatei, Schaden s) {
    if (s == Schaden::Fehlt) {
        ASSERT_TRUE(QFile::remove(sDatei));
        return;
    }
    if (s == Schaden::Neubau) {
        // The copy comes first because the rename takes the original away. Afterwards qor.sqlite
        // is missing and two files with the same time stamp lie beside its place; the expected
        // message quotes the name of the ".neu-" one.
        ASSERT_TRUE(QFile::copy(sDatei, sDatei + QStringLiteral(".neu-20240301-120000")));
        ASSERT_TRUE(QFile::rename(sDatei, sDatei + QStringLiteral(".defekt-20240301-120000")));
        return;
    }
    QFile f(sDatei);
    // ReadWrite keeps the content and the length. WriteOnly alone would truncate the file, which
    // would be a different kind of damage.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 iGroesse = f.size();
    // Needs at least two blocks of 4096 bytes, so that something is left to overwrite behind the
    // first.
    ASSERT_GE(iGroesse, 2 * 4096);
    if (s == Schaden::KopfZerstoert) {
        // Overwrites exactly the 100 bytes of the SQLite file header, so the file is no longer
        // recognised as a database while everything behind it stays.
        f.write(QByteArray(100, char(0x5A)));
        return;
    }
    // Every page but the first: the schema stays readable, the tables are not.
    f.seek(4096);
    // The length stays the same: of 40960 bytes the last 36864 are overwritten.
    f.write(QByteArray(int(iGroesse - 4096), char(0xA5)));
}

// An unreadable or missing file gives an empty result, an empty file the digest of no data.
// Comparing two results thus tells "still absent" from "created empty", which a comparison of
// contents alone would not.
QByteArray Pruefsumme(const QString& sDatei) {
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Starts the main window on a folder whose database sDatei is unusable: one box names the file,
// what was found and the service tool (answered "No" where it offers to start it); the file is
// left exactly as it was.
void ErwarteEinenBericht(const QString& sDatei, bool bBeendet, const QString& sBefund) {
    // Taken before the window exists, so that anything the start writes shows up in the comparison
    // at the end.
    const QByteArray vorher = Pruefsumme(sDatei);
    platform::MessageHook hook;
    // Matters only where the box offers Yes and No; a box with just Ok has nothing to decide.
    hook.answer(platform::Answer::No);
    auto w = NeuesHauptfenster();

    // Ends the function when the number is wrong, because at(0) below needs a box to look at.
    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    const platform::ShownMessage& m = hook.shown().at(0);
    EXPECT_EQ(m.caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(sDatei))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(sBefund)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Service-Tool"))) << m.text.toStdString();
    // A database that cannot be used must not also be reported table by table.
    EXPECT_FALSE(m.text.contains(QStringLiteral("Fehlende Tabelle")));
    // A database the program cannot do without gives the question about the service tool and ends
    // the start. An optional one is only reported, and the start goes on.
    EXPECT_EQ(m.buttons, bBeendet ? platform::Buttons::YesNo : platform::Buttons::Ok);
    EXPECT_EQ(w->bStartAbgebrochen, bBeendet);
    // The order matters: the window goes first, then the connections, then the file is compared.
    // Whatever is written while closing is therefore caught as well.
    w.reset();
    closeConnections();
    EXPECT_EQ(Pruefsumme(sDatei), vorher);
}

} // namespace

TEST(Datenbankpruefung, DamagedOrMissingDatabaseIsReportedInOneBoxNamingTheFile) {
    struct Fall {
        const char* ordner;
        Schaden schaden;
        bool bBeendet; // the program cannot work without it
    };
    // Each kind of damage is tried on databases the start needs and on optional ones, since the
    // text depends on the damage but the buttons and the end of the start depend on the database.
    const Fall faelle[] = {
        {"database_qor/temp", Schaden::SeitenZerstoert, true},
        {"database_qor/temp", Schaden::KopfZerstoert, true},
        {"database_qor/main", Schaden::SeitenZerstoert, true},
        {"database_qor/main", Schaden::KopfZerstoert, true},
        {"database_qor/main", Schaden::Fehlt, true},
        {"database_qor/temp", Schaden::Fehlt, true},
        {"database_qor/temp", Schaden::Neubau, true},
        {"database_qor/DBLEER", Schaden::SeitenZerstoert, false},
        {"database_wdm", Schaden::KopfZerstoert, false},
        // An optional database may be absent with its folder, not from a folder that is there.
        {"database_qor/DBLEER", Schaden::Fehlt, false},
        {"database_qor/DBLEER", Schaden::Neubau, false},
        {"database_wdm", Schaden::Fehlt, false},
    };
    for (const Fall& f : faelle) {
        // The number is the position in Schaden: "database_qor/temp 2" means the project database
        // with its pages destroyed.
        SCOPED_TRACE(std::string(f.ordner) + " " + std::to_string(int(f.schaden)));
        // A fresh folder for each case, so no damage is carried over into the next one.
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sDatei = tmp.file(QString::fromLatin1(f.ordner) + QStringLiteral("/qor.sqlite"));
        Beschaedige(sDatei, f.schaden);
        ErwarteEinenBericht(
            sDatei, f.bBeendet,
            f.schaden == Schaden::Fehlt ? QStringLiteral("qor.sqlite fehlt.")
            : f.schaden == Schaden::Neubau
                ? QStringLiteral("qor.sqlite fehlt. Daneben liegt qor.sqlite.neu-20240301-120000 von "
                                 "einer abgebrochenen Reparatur; das Service-Tool schließt die "
                                 "Reparatur ab.")
                : QStringLiteral("beschädigt"));
        // In both cases nothing lies under the database's own name, and the start must not create
        // it, neither empty nor from the rebuilt file beside it.
        const bool bFehlt = f.schaden == Schaden::Fehlt || f.schaden == Schaden::Neubau;
        EXPECT_EQ(QFileInfo::exists(sDatei), !bFehlt);
        // Closed while the folder still exists; the next round declares the same alias names for
        // another folder.
        closeConnections();
    }
}

TEST(Datenbankpruefung, AnEmptyDatabaseOrAViewInPlaceOfATableIsReportedOnceNamingTheFile) {
    struct Fall {
        const char* ordner;
        const char* sql; // what is done to its database ("" empties the file)
        bool bBeendet;   // the program cannot work without it
        const char* sBefund;
    };
    // A view whose rows never end: nothing may read it.
    const char* sEndlos = "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT ";
    // Two statements in one text, parted by "; ", which is also where the loop below splits them.
    // The view takes the name of the dropped table, so a check that looks only for the name would
    // be satisfied. Its rows count 1, 2, 3 and so on without end, so counting or reading them all
    // would hang the test instead of failing it.
    const QString sDaten = QStringLiteral("DROP TABLE QOR_Daten; CREATE VIEW QOR_Daten AS ") +
                           QLatin1String(sEndlos) + QStringLiteral("i AS ID, 'x' AS Projektname FROM r");
    const QString sVolumen = QStringLiteral("DROP TABLE QOR_Volumen; CREATE VIEW QOR_Volumen AS ") +
                             QLatin1String(sEndlos) + QStringLiteral("i AS PjID FROM r");
    const QString sKlima = QStringLiteral("DROP TABLE Klima_He_19; CREATE VIEW Klima_He_19 AS ") +
                           QLatin1String(sEndlos) + QStringLiteral("i AS PLZ FROM r");
    // The table of cases below keeps bare pointers into these arrays, so they have to live as long
    // as it does. Pointers taken from a temporary toUtf8() would dangle.
    const QByteArray daten = sDaten.toUtf8(), volumen = sVolumen.toUtf8(), klima = sKlima.toUtf8();
    const Fall faelle[] = {
        {"database_qor/temp", "", true, "enthält keine Tabelle"},
        {"database_qor/main", "", true, "enthält keine Tabelle"},
        {"database_qor/DBLEER", "", false, "enthält keine Tabelle"},
        {"database_wdm", "", false, "enthält keine Tabelle"},
        {"database_qor/temp", daten.constData(), true, "QOR_Daten ist keine Tabelle"},
        {"database_qor/temp", volumen.constData(), true, "QOR_Volumen ist keine Tabelle"},
        {"database_qor/main", klima.constData(), true, "Klima_He_19 ist keine Tabelle"},
        {"database_qor/DBLEER", volumen.constData(), false, "QOR_Volumen ist keine Tabelle"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ordner) + " " + f.sql);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        const QString sDatei = tmp.file(QString::fromLatin1(f.ordner) + QStringLiteral("/qor.sqlite"));
        if (*f.sql) {
            // One Query for each statement: first the DROP, then the CREATE VIEW under the name
            // that has become free.
            for (const QString& s : QString::fromUtf8(f.sql).split(QStringLiteral("; ")))
                Query(sDatei, s).execSql();
        } else {
            // SQLite takes a file of zero bytes for a valid database without tables. It is neither
            // missing nor damaged and needs a finding of its own.
            QFile(sDatei).resize(0);
        }
        // The file must be in its final state before its checksum is taken in the next call.
        closeConnections();
        ErwarteEinenBericht(sDatei, f.bBeendet, QString::fromUtf8(f.sBefund));
    }
}

TEST(Datenbankpruefung, ProgramEndsCleanlyAtADamagedProjectDatabase) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // Damaged before any connection is opened in this test, so nothing read earlier can hide it.
    Beschaedige(tmp.file(QStringLiteral("database_qor/temp/qor.sqlite")), Schaden::SeitenZerstoert);
    platform::MessageHook hook;
    hook.answer(platform::Answer::No);
    const QString sZusatz = QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
    // No timer closes the window here as the file rights test does: the aborted start has to lead
    // out of RunProgram by itself, and still with result 0.
    EXPECT_EQ(TMainForm1::RunProgram(*qApp, {QStringLiteral("QorMutexTest") + sZusatz,
                                             QStringLiteral("NUVMutexTest") + sZusatz}),
              0);
    EXPECT_EQ(hook.shown().size(), 1);
    // The window of the aborted start must be gone and not merely hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TMainForm1*>(w), nullptr);
    EXPECT_TRUE(QString::fromUtf8(tmp.readFile(QStringLiteral("QOR_Starter.log")))
                    .contains(QStringLiteral("Start beendet")));
}

namespace {

// A room's 210 envelope rows as the envelope editor's save stores them, every text at its column's
// length: the save changes many pages of the database.
QList<TQOR_Kor_MastdatZeile> Huellzeilen(const QString& sPj, char cStand) {
    // The letter cStand marks the state: 'a' for the rows before the save, 'n' for those of the
    // save. Nummer, ID and width are the same in both, so a row from the wrong state shows in its
    // texts.
    QList<TQOR_Kor_MastdatZeile> l;
    for (int i = 0; i < 210; ++i) {
        TQOR_Kor_MastdatZeile z;
        z.sNummer = sPj;
        // Pads the row number to seven digits, giving 14 in all: row 5 gets 73000000000005.
        z.sID = QStringLiteral("7300000%1").arg(i, 7, 10, QLatin1Char('0'));
        z.sBauteilbezeichnung = QString(60, QLatin1Char(cStand));
        // A decimal comma, as in "5,25" for row 5.
        z.sBreite = QStringLiteral("%1,25").arg(i);
        z.sVerwendung = QString(20, QLatin1Char(cStand));
        l << z;
    }
    return l;
}

// The rows of the table the save writes.
QStringList HuellRows(const QString& sAlias) {
    // The bar in the pattern ends the table name, so a table whose name merely begins the same way
    // is left out. Rows of other tables do not enter the comparison.
    return databaseRows(sAlias).filter(QRegularExpression(QStringLiteral("^QOR_Kor_Mastdat\\|")));
}

} // namespace

// A save killed anywhere in its commit (kill -9, a power cut) leaves its journal beside the
// database; the engine rolls it back, which is recovery, not damage: the next start says nothing
// and works on the state before the save.
TEST(Datenbankpruefung, AKillAtAnyStepOfASavesCommitIsFollowedByASilentStartWithTheOldState) {
    const QString sPj = QStringLiteral("73000000000001");
    // The list is asked for without a path just to learn its length. The steps themselves depend
    // on the database file, which exists only inside the loop, so they are fetched again there.
    for (int iStelle = 0; iStelle < int(Commitstellen(QString()).size()); ++iStelle) {
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        tmp.declareAliases();
        const QString sAlias = QStringLiteral("qor_temp");
        const QString sDatei = databaseFile(aliasFolder(sAlias));
        const TCommitstelle f = Commitstellen(sDatei).at(iStelle);
        SCOPED_TRACE(f.warum);
        {
            // The block ends the transaction object before the connections are closed. It commits
            // the old state, which the killed save must leave untouched.
            Transaction t(sAlias);
            Query q(sAlias, QStringLiteral("INSERT INTO QOR_Daten (ID, Projektname) VALUES (:id, 'Altbau')"));
            q.bind(QStringLiteral(":id"), sPj);
            q.execSql();
            FuegeKorZeilenEin(sAlias, Huellzeilen(sPj, 'a'));
            t.commit();
        }
        const QStringList vorher = HuellRows(sAlias);
        // An SQLite connection must not be carried into a child process, so the child has to open
        // its own.
        closeConnections();

        // Runs the save in a child that is to die at the given step. The result is empty when that
        // happened and otherwise holds the reason why not.
        const QString sGrund = ImKindGetoetet(f.stelle, [&] {
            Transaction t(sAlias);
            // The save replaces all rows of the project, deleting before it inserts. A
            // half-applied state would thus lack rows or mix 'a' and 'n'.
            LoescheKorZeilen(sAlias, {{Spalten::QOR_Kor_Mastdat::Nummer, sPj}});
            FuegeKorZeilenEin(sAlias, Huellzeilen(sPj, 'n'));
            t.commit();
        });
        ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
        // Without a journal there would be nothing to roll back, and the silent start below would
        // prove nothing. The database is not opened between the kill and the start, as any access
        // could already do the recovery.
        ASSERT_TRUE(QFileInfo::exists(sDatei + QStringLiteral("-journal"))) << "the kill leaves the journal";

        platform::MessageHook hook;
        hook.answer(platform::Answer::No);
        auto w = NeuesHauptfenster();
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(w->bStartAbgebrochen);
        w.reset();
        // Read only after the start, so the recovery seen here is the one the start itself met.
        const QStringList nachher = HuellRows(sAlias);
        // Compared outside EXPECT_EQ, which would print both lists of 210 long rows on failure;
        // the first 120 characters of one row are enough to see the state.
        EXPECT_TRUE(nachher == vorher) << "the envelope rows are not those before the save: "
                                       << nachher.value(0).left(120).toStdString();
        closeConnections();
    }
}

// A commit is on disk once the journal's removal is: only a sync of the folder after it makes that
// removal survive a power cut, else the save comes back wholly old although it was reported done.
// Each database the program writes ends every commit so before the saving routine returns.
TEST(Datenbankpruefung, ACommitEndsWithTheFolderSyncedAfterTheJournalIsRemoved) {
    struct Fall {
        const char* alias;
        std::function<void(const QString& sAlias)> speichern;
    };
    const QString sPj = QStringLiteral("73000000000001");
    // Makes a saving routine for one table and column. The two names are copied into the inner
    // function as pointers, which is sound because they point to string literals.
    const auto zeile = [](const char* sTabelle, const char* sSpalte) {
        return [=](const QString& sAlias) {
            Transaction t(sAlias);
            ZeileAnhaengen(sAlias, QLatin1String(sTabelle), QLatin1String(sSpalte), QStringLiteral("neu"));
            t.commit();
        };
    };
    const Fall faelle[] = {
        // The envelope editor's save in the project database.
        {"qor_temp",
         [&](const QString& sAlias) {
             // Uses the project number by reference; it is declared before the table of cases and
             // so outlives it.
             Transaction t(sAlias);
             LoescheKorZeilen(sAlias, {{Spalten::QOR_Kor_Mastdat::Nummer, sPj}});
             FuegeKorZeilenEin(sAlias, Huellzeilen(sPj, 'n'));
             t.commit();
         }},
        {"qor_main", zeile("QOR_Pumpen", "Hersteller")},
        {"wdm", zeile("WDM_Kosten", "Details")},
    };
    for (const Fall& f : faelle) {
        const QString sAlias = QLatin1String(f.alias);
        SCOPED_TRACE(f.alias);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        tmp.declareAliases();
        const QString sOrdner = aliasFolder(sAlias);
        const QString sJournal = databaseFile(sOrdner) + QStringLiteral("-journal");
        // Declaring the aliases and asking for the folder may have opened something; the child has
        // to start with connections of its own.
        closeConnections();

        QString sGrund;
        // Returns the recorded calls in order, one text for each, with the child's end as the
        // last. Removals and syncs are both needed, because only their order decides the test.
        const QStringList aufrufe = SystemaufrufeImKind(
            {QStringLiteral("unlink"), QStringLiteral("unlinkat"), QStringLiteral("fsync"),
             QStringLiteral("fdatasync")},
            [&] { f.speichern(sAlias); }, &sGrund);
        ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
        const QString sAlles = aufrufe.join(QLatin1Char('\n'));
        // Keeps the last removal found, as the loop does not stop at the first. A sync between two
        // removals would not cover the later one.
        qsizetype iEntfernt = -1;
        for (qsizetype i = 0; i < aufrufe.size(); ++i)
            if (aufrufe.at(i).startsWith(QLatin1String("unlink")) && aufrufe.at(i).contains(sJournal))
                iEntfernt = i;
        ASSERT_GE(iEntfernt, 0) << "the commit removes the journal:\n" << sAlles.toStdString();
        // The closing ">)" ties the match to the folder itself: "fsync(5</t/temp>) = 0" fits for
        // the folder /t/temp, "fsync(5</t/temp/qor.sqlite>) = 0" does not. Without it a sync of
        // the database file would count as one of the folder.
        const QString sOrdnerSync = QStringLiteral("<%1>)").arg(QDir::cleanPath(sOrdner));
        bool bOrdnerSynchron = false;
        // Starts behind the removal, so an earlier sync of the folder does not count, and neither
        // does one that did not return 0.
        for (qsizetype i = iEntfernt + 1; i < aufrufe.size(); ++i)
            if ((aufrufe.at(i).startsWith(QLatin1String("fsync(")) ||
                 aufrufe.at(i).startsWith(QLatin1String("fdatasync("))) &&
                aufrufe.at(i).contains(sOrdnerSync) && aufrufe.at(i).endsWith(QLatin1String("= 0")))
                bOrdnerSynchron = true;
        EXPECT_TRUE(bOrdnerSynchron) << "no sync of the folder after the journal's removal:\n"
                                     << sAlles.toStdString();
        // The list is not empty here, since a removal was found in it. A child that ended in any
        // other way might have synced without the save having returned.
        EXPECT_TRUE(aufrufe.constLast().contains(QLatin1String("exited with 0")))
            << "the routine returned: " << aufrufe.constLast().toStdString();
    }
}

// A save killed at its commit is rolled back by the check the start runs first (and by the
// service tool's check, on the same connection): that rollback ends with the journal's removal as
// every commit does, and is made durable the same way, by a sync of the folder after it. Otherwise
// a power cut after the start would bring the journal back and roll it back once more, over what
// the program stored meanwhile.
TEST(Datenbankpruefung, TheStartsRecoveryOfAnInterruptedSaveSyncsTheFolderAfterTheJournalIsRemoved) {
    struct Fall {
        const char* warum;
        std::function<QStringList(const QString& sDatei)> pruefen;
    };
    // Both checks look like mere reading, yet opening a database with a leftover journal writes to
    // it. Either can be the first to do so, hence the same demand on both.
    const Fall faelle[] = {
        {"the start's check", [](const QString& sDatei) { return quickCheckProblems(sDatei, 3); }},
        {"the service tool's check", [](const QString& sDatei) { return integrityProblems(sDatei); }},
    };
    const QString sPj = QStringLiteral("73000000000001");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        tmp.declareAliases();
        const QString sAlias = QStringLiteral("qor_temp");
        const QString sOrdner = aliasFolder(sAlias);
        const QString sDatei = databaseFile(sOrdner);
        const QString sJournal = sDatei + QStringLiteral("-journal");
        {
            Transaction t(sAlias);
            FuegeKorZeilenEin(sAlias, Huellzeilen(sPj, 'a'));
            t.commit();
        }
        const QStringList vorher = HuellRows(sAlias);
        closeConnections();
        // Killed at the journal's removal: every page is new, the journal holds the old ones.
        const QString sGetoetet = ImKindGetoetet(Commitstellen(sDatei).constLast().stelle, [&] {
            Transaction t(sAlias);
            LoescheKorZeilen(sAlias, {{Spalten::QOR_Kor_Mastdat::Nummer, sPj}});
            FuegeKorZeilenEin(sAlias, Huellzeilen(sPj, 'n'));
            t.commit();
        });
        ASSERT_TRUE(sGetoetet.isEmpty()) << sGetoetet.toStdString();
        ASSERT_TRUE(QFileInfo::exists(sJournal));

        QString sGrund;
        // The check runs in a child so that its calls can be recorded. Until then this process
        // must not open the database: reading its rows here would do the recovery unobserved.
        const QStringList aufrufe = SystemaufrufeImKind(
            {QStringLiteral("unlink"), QStringLiteral("unlinkat"), QStringLiteral("fsync"),
             QStringLiteral("fdatasync")},
            [&] {
                // After the rollback the database is whole again, so any finding is a failure.
                // _exit leaves the child at once, without the exit handlers and buffers inherited
                // from the test, and the status 4 makes the check for "exited with 0" below fail.
                if (!f.pruefen(sDatei).isEmpty())
                    ::_exit(4);
            },
            &sGrund);
        ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
        const std::string alles = aufrufe.join(QLatin1Char('\n')).toStdString();
        qsizetype iEntfernt = -1;
        // As in the commit test, the last removal counts, and the search for the sync begins
        // behind it.
        for (qsizetype i = 0; i < aufrufe.size(); ++i)
            if (aufrufe.at(i).startsWith(QLatin1String("unlink")) && aufrufe.at(i).contains(sJournal))
                iEntfernt = i;
        ASSERT_GE(iEntfernt, 0) << "the recovery removes the journal:\n" << alles;
        bool bOrdnerSynchron = false;
        for (qsizetype i = iEntfernt + 1; i < aufrufe.size(); ++i)
            bOrdnerSynchron =
                bOrdnerSynchron ||
                ((aufrufe.at(i).startsWith(QLatin1String("fsync(")) ||
                  aufrufe.at(i).startsWith(QLatin1String("fdatasync("))) &&
                 aufrufe.at(i).contains(QStringLiteral("<%1>)").arg(QDir::cleanPath(sOrdner))) &&
                 aufrufe.at(i).endsWith(QLatin1String("= 0")));
        EXPECT_TRUE(bOrdnerSynchron) << "no sync of the folder after the journal's removal:\n" << alles;
        EXPECT_TRUE(aufrufe.constLast().contains(QLatin1String("exited with 0"))) << alles;
        EXPECT_FALSE(QFileInfo::exists(sJournal));
        // Read only now, after the child has done the recovery: the old rows must be back, with
        // none of the new ones among them.
        EXPECT_EQ(HuellRows(sAlias), vorher);
        closeConnections();
    }
}

TEST(Installationspruefung, TwoMissingTablesGiveTwoBoxesTwoLogLinesOnePanel) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // The tables are taken from two different databases, so the check has to go on to the second
    // after the first gap.
    dropTable(QStringLiteral("qor_main"), QStringLiteral("QOR_WP_DA"));
    dropTable(QStringLiteral("wdm"), QStringLiteral("WDM_UMax"));
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();

    // The texts name the tables with ".DB", although they were dropped without it.
    const QString sMain = Fehlt(QStringLiteral("QOR_WP_DA.DB"), QStringLiteral("qor_main"));
    const QString sWdm = Fehlt(QStringLiteral("WDM_UMax.DB"), QStringLiteral("database_wdm"));
    // The order counts too: the gap in the main database is reported before the one in wdm.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, sMain);
    EXPECT_EQ(hook.shown().at(1).text, sWdm);
    EXPECT_EQ(hook.captions(), QStringList({QStringLiteral("Fehler"), QStringLiteral("Fehler")}));
    EXPECT_FALSE(FensterKind<QLabel>(*w, "PnlInstallation")->isHidden());
    EXPECT_EQ(FensterKind<QLabel>(*w, "PnlInstallation")->text(),
              QStringLiteral("Bitte die Installation auf Vollständigkeit prüfen!"));

    const QStringList& log = w->slStarterLog;
    // Three lines of heading, the start of the check, one line for each of the two tables and the
    // end of the check: 3 + 1 + 2 + 1 = 7. The positions below rely on it.
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.at(0), QString(50, QLatin1Char('-')));
    EXPECT_EQ(log.at(1), QStringLiteral("Velqor.exe -> Version: ( ") + QStringLiteral(QOR_FILE_VERSION) +
                             QStringLiteral(" )"));
    EXPECT_EQ(log.at(2), QString(50, QLatin1Char('-')));
    // Only the end is compared, because a timed line begins with the changing date and time.
    EXPECT_TRUE(log.at(3).endsWith(QStringLiteral(": Checke Tabellen...")));
    EXPECT_TRUE(log.at(4).endsWith(QStringLiteral(": ") + sMain));
    EXPECT_TRUE(log.at(5).endsWith(QStringLiteral(": ") + sWdm));
    EXPECT_TRUE(log.at(6).endsWith(QStringLiteral(": Fertig: Checke Tabellen...")));
    // A timed line starts with the date in the program's format.
    EXPECT_TRUE(QDate::fromString(log.at(3).left(10), QStringLiteral("dd.MM.yyyy")).isValid())
        << log.at(3).toStdString();

    // The list in the window and the file are checked separately, as the one can be right without
    // the other.
    const QString sDatei = QString::fromUtf8(tmp.readFile(QStringLiteral("QOR_Starter.log")));
    EXPECT_TRUE(sDatei.contains(QStringLiteral("Fertig: Checke Tabellen...")));
    EXPECT_TRUE(sDatei.contains(QStringLiteral("---> Fehlende Tabelle: WDM_UMax.DB; Alias: database_wdm; ")));
}

TEST(Installationspruefung, VersionOfTheEditorLibraryIsComparedWhenItHasOne) {
    struct Fall {
        QByteArray datei; // content of qor_dll.so; empty: no file
        bool gleich;
    };
    // The literal is split after \x7f because a hexadecimal escape takes in every hex digit that
    // follows, and the E of ELF is one. The bytes only imitate a library: the version is found by
    // its marker in the file, so nothing has to be loadable.
    const QByteArray sMarke = QByteArrayLiteral("\x7f"
                                                "ELF....@(#)QORFILEVERSION=");
    // Without a file or without a marker there is nothing to compare, and that counts as equal.
    // Only a version that is found and differs gives a message. The '\0' ends the version text as
    // in a compiled string.
    const Fall faelle[] = {
        {QByteArray(), true},
        {sMarke + QByteArrayLiteral(QOR_FILE_VERSION) + '\0', true},
        {sMarke + QByteArrayLiteral("0.9.0.1") + '\0', false},
        {QByteArrayLiteral("keine Versionsangabe"), true},
    };
    for (const Fall& f : faelle) {
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        if (!f.datei.isEmpty())
            tmp.writeFile(QStringLiteral("qor_dll.so"), f.datei);
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_EQ(w->bVersionGleich, f.gleich);
        if (f.gleich) {
            EXPECT_TRUE(hook.shown().isEmpty());
            continue;
        }
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(
            hook.shown().at(0).text,
            QStringLiteral("Die Versionen zwischen Projektverwaltung und DLL sind unterschiedlich!\n\n"));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        // Position 3 is the first line after the three lines of heading, so the versions are
        // compared before the tables are checked.
        EXPECT_TRUE(w->slStarterLog.at(3).endsWith(QStringLiteral(": Versionen UNGLEICH!!!")));
        // The start goes on.
        EXPECT_TRUE(w->slStarterLog.last().endsWith(QStringLiteral("Fertig: Checke Tabellen...")));
    }
}

TEST(Installationspruefung, UnwritableLogDoesNotStopTheStartAndAMissingProjectFolderIsSaidOnce) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // A folder in the place of the log file: the log cannot be written.
    QDir().mkpath(tmp.file(QStringLiteral("QOR_Starter.log")));
    {
        // The block ends this window and its hook before the second pair is created, so the boxes
        // of the two starts are not mixed.
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(w->bStartAbgebrochen);
        // The lines are kept in memory even when the file cannot be written, and the check runs to
        // its end.
        EXPECT_TRUE(w->slStarterLog.last().endsWith(QStringLiteral("Fertig: Checke Tabellen...")));
    }
    // The connections of the first start must be closed before the folder with their database is
    // removed.
    closeConnections();
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/temp"))).removeRecursively());
    platform::MessageHook hook;
    hook.answer(platform::Answer::No);
    auto w = NeuesHauptfenster();
    // One box for the missing project database, not one per table; the start ends.
    ASSERT_EQ(hook.shown().size(), 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(hook.shown().at(0).text.contains(
        QDir::toNativeSeparators(tmp.file(QStringLiteral("database_qor/temp/qor.sqlite"))) +
        QStringLiteral(" fehlt.")));
    EXPECT_TRUE(w->bStartAbgebrochen);
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("database_qor/temp"))));
}

TEST(FehlendeTabellen, InsulationAndHeatLoadTablesComeBackFromTheTemplate) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    // One table is missing and the other has a row, so a single start shows both sides: what is
    // missing is fetched, what is there keeps its content.
    dropTable(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen"));
    ZeileAnhaengen(QStringLiteral("qor_temp"), QStringLiteral("QOR_HeizLastR"), QStringLiteral("ID"),
                   QStringLiteral("73717845296789"));
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen.DB")));
    // Compares the columns and not just the name, since a table created under the right name with
    // another layout would not do.
    EXPECT_EQ(columnNames(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen")),
              columnNames(QStringLiteral("qor_leer"), QStringLiteral("QOR_Daemmen")));
    // A table that is there is never replaced.
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_HeizLastR")), 1);
}

TEST(FehlendeTabellen, CopyOfOneTableByItsBasePaths) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // A base path is the folder plus the table name without an ending. The spelling differs from
    // the folders on disk, database_qor/DBLEER and temp, so the copy must find them without regard
    // to case.
    const QString sLeer = tmp.path() + QStringLiteral("/DATABASE_QOR/DBLeer/");
    const QString sTemp = tmp.path() + QStringLiteral("/DATABASE_QOR/Temp/");
    const QString sTemp_ = QStringLiteral("qor_temp");
    // The target gets one row and the source has none, so the row count tells who won: 1 means the
    // target was kept, 0 that the empty source replaced it.
    ZeileAnhaengen(sTemp_, QStringLiteral("QOR_Heizkurven"), QStringLiteral("Hersteller"),
                   QStringLiteral("A"));
    ZeileAnhaengen(QStringLiteral("qor_leer"), QStringLiteral("QOR_Heizkurven1"),
                   QStringLiteral("Hersteller"), QStringLiteral("B"));

    // Without overwriting, a table that is there stays as it is.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), false));
    EXPECT_EQ(Zeilen(sTemp_, QStringLiteral("QOR_Heizkurven")), 1);
    // With overwriting, it is replaced by the source, rows included.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), true));
    EXPECT_EQ(Zeilen(sTemp_, QStringLiteral("QOR_Heizkurven")), 0);
    // The table name at the source is in lower case here and must be found all the same.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("qor_heizkurven1"),
                                          sTemp + QStringLiteral("QOR_Heizkurven1"), true));
    Query q(sTemp_, QStringLiteral("SELECT * FROM QOR_Heizkurven1"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText(QStringLiteral("Hersteller")), QStringLiteral("B"));

    // Nothing at the source is no failure; a missing target folder is.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("Gibtsnicht"),
                                          sTemp + QStringLiteral("Gibtsnicht"), true));
    // A missing source folder is treated like a missing table: nothing is copied and the result is
    // still true.
    EXPECT_TRUE(w->KopiereTabellenDateien(tmp.path() + QStringLiteral("/kein_ordner/QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), true));
    // A missing target folder is a failure and, as the next check shows, is not created on the
    // way.
    EXPECT_FALSE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                           tmp.path() + QStringLiteral("/kein_ordner/QOR_Heizkurven"), true));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("kein_ordner"))));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(FehlendeTabellen, FailedReplacementKeepsTheOldTableWhole) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    const QString sQuelle = tmp.path() + QStringLiteral("/database_qor/DBLEER/QOR_Heizkurven");
    const QString sZiel = tmp.path() + QStringLiteral("/database_qor/temp/QOR_Heizkurven");
    // A failure at every point of the copy: it either fails and leaves the old table, or it
    // succeeds completely.
    int iFehlgeschlagen = 0;
    int iGelungen = 0;
    for (int i = 0; i < 12; ++i) {
        // Adds a row in every round, so the target is never empty before the copy. After failed
        // rounds the rows pile up: 1 in the first, 2 in the second and so on, until a success
        // leaves 0.
        ZeileAnhaengen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"),
                       QStringLiteral("Hersteller"), QStringLiteral("alt"));
        const int iVorher = Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"));
        // Moves the failure one step further with each round, so that it falls before, between and
        // finally behind the steps of the copy.
        injectFailureAfter(i);
        const bool bOk = w->KopiereTabellenDateien(sQuelle, sZiel, true);
        // Switched off before the checks, whose own database calls could otherwise hit the
        // failure.
        injectFailureAfter(-1);
        ASSERT_TRUE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"))) << i;
        // Success means the empty source has taken over, failure that every old row is still
        // there. Any number in between would be a half-done copy.
        EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven")), bOk ? 0 : iVorher)
            << i;
        ++(bOk ? iGelungen : iFehlgeschlagen);
    }
    // Shows that the failures really struck inside the copy, and the next line that twelve rounds
    // reach past its end. Without both, the loop could pass having tested only one side.
    EXPECT_GT(iFehlgeschlagen, 2);
    EXPECT_GT(iGelungen, 0);
}
