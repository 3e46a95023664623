/*
 * Exercises the database layer on real files in temporary folders and checks that values, rows and
 * transactions come out as they should. The fixture's tests work on a fresh Raum table behind the
 * alias kA: a Query collects field values until they are posted, and further queries read the
 * table again to see what was stored. Some tests close connections or replace the database file in
 * between, since a Query has to survive that. The remaining tests compare the number formatter
 * with a reference, build databases from small CSV catalogues and load a faulty schema. An alias
 * has to be declared before queries use it, and injected failures are switched off after each
 * fixture test.
 */
#include "platform/db/Database.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include "tests/support/TempProgramFolder.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QLocale>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>

using namespace platform::db;

namespace {

const QString kA = QStringLiteral("qor_temp");

// The column order matters, because the import test inserts its values by position. PjId is
// flagged, yet the tests store several rows with the same PjId, so it must not become unique by
// itself.
TableDef raumTabelle() {
    TableDef t{QStringLiteral("projekt"), QStringLiteral("Raum"), {}, {}};
    t.columns = {{QStringLiteral("PjId"), QStringLiteral("CHAR"), QStringLiteral("20"), true},
                 {QStringLiteral("Text"), QStringLiteral("CHAR"), QStringLiteral("50"), false},
                 {QStringLiteral("Zahl"), QStringLiteral("FLOAT"), QString(), false},
                 {QStringLiteral("Nr"), QStringLiteral("INTEGER"), QString(), false}};
    return t;
}

class DbRoundTripTest : public ::testing::Test {
protected:
    // The folder has to exist before the table is created, since the database file goes into it.
    void SetUp() override {
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(kA, tmp.file(QStringLiteral("db")));
        createTable(kA, raumTabelle());
    }
    // A negative count disarms the injection, so a failure armed in one test cannot hit a write in
    // the next.
    void TearDown() override { injectFailureAfter(-1); }
    // Rows are numbered from 1 and Text is left unset, so a text that turns up later can only come
    // from the test itself.
    void fill(int n) {
        Query q(kA, QStringLiteral("SELECT * FROM Raum"));
        q.open();
        for (int i = 1; i <= n; ++i) {
            q.append();
            q.setField(QStringLiteral("PjId"), QStringLiteral("P1"));
            q.setField(QStringLiteral("Nr"), i);
            q.post();
        }
    }
    // Opens a query of its own, so it sees the rows as stored and not the pending values of the
    // query under test. Sorting by Nr makes the list position match the row number, and an unset
    // Text appears as an empty string.
    static QStringList texte() {
        Query q(kA, QStringLiteral("SELECT * FROM Raum ORDER BY Nr"));
        q.open();
        QStringList l;
        for (; !q.eof(); q.next())
            l << q.fieldText(QStringLiteral("Text"));
        return l;
    }
    static int anzahl() {
        Query q(kA, QStringLiteral("SELECT COUNT(*) AS n FROM Raum"));
        q.open();
        return q.fieldInt(QStringLiteral("n"));
    }
    TempProgramFolder tmp;
};

// What goes in as a number comes back as the same decimal-comma text, through the stored row and
// through a fresh read.
TEST_F(DbRoundTripTest, NumbersComeBackAsTheyWentIn) {
    struct Fall {
        const char* feld;
        QVariant eingabe;
        QString erwartet;
    };
    // Texts are read in the program's notation, where a point groups and a comma separates
    // decimals: "1.234,5" is 1234.5 and comes back as "1234,5". An empty text in the number column
    // comes back empty, not as 0.
    const Fall faelle[] = {
        {"Zahl", QStringLiteral("0,1"), QStringLiteral("0,1")},
        {"Zahl", QStringLiteral("-0,5"), QStringLiteral("-0,5")},
        {"Zahl", QStringLiteral("1.234,5"), QStringLiteral("1234,5")},
        {"Zahl", QStringLiteral("1e5"), QStringLiteral("100000")},
        {"Zahl", QStringLiteral("  2,5 "), QStringLiteral("2,5")},
        {"Zahl", QStringLiteral("12,345678901234"), QStringLiteral("12,345678901234")},
        {"Zahl", QStringLiteral("73717845296789"), QStringLiteral("73717845296789")},
        // Small values keep every significant digit (12 fixed decimals would cut them).
        {"Zahl", QStringLiteral("0,0000123456789"), QStringLiteral("0,0000123456789")},
        {"Zahl", QStringLiteral("0,00000000000025"), QStringLiteral("0,00000000000025")},
        {"Zahl", QStringLiteral(""), QString()},
        {"Zahl", 3, QStringLiteral("3")},
        {"Text", 0.1, QStringLiteral("0,1")},
        {"Text", 2.5e-7, QStringLiteral("0,00000025")},
        // A computed sum keeps no binary rest: at most 15 significant digits.
        {"Text", 0.1 + 0.6, QStringLiteral("0,7")},
        {"Zahl", 0.1 + 0.6, QStringLiteral("0,7")},
        {"Text", 1.0 / 3.0, QStringLiteral("0,333333333333333")},
        {"Text", QString(), QString()},
    };
    for (const Fall& f : faelle) {
        // The table is emptied for each case, so the row found after reopening can only be the one
        // just posted.
        Query(kA, QStringLiteral("DELETE FROM Raum")).execSql();
        const QString feld = QString::fromLatin1(f.feld);
        Query q(kA, QStringLiteral("SELECT * FROM Raum"));
        q.open();
        q.append();
        q.setField(feld, f.eingabe);
        q.post();
        // This reads the row the query holds after post; the check after reopening reads it from
        // the table.
        EXPECT_EQ(q.fieldText(feld), f.erwartet) << f.eingabe.toString().toStdString();
        q.open();
        EXPECT_EQ(q.fieldText(feld), f.erwartet) << f.eingabe.toString().toStdString();
        // Read back and written again unchanged.
        q.edit();
        // Feeding the displayed text back in is what an edit without changes does, so the text has
        // to survive its own parsing.
        q.setField(feld, q.fieldText(feld));
        q.post();
        q.open();
        EXPECT_EQ(q.fieldText(feld), f.erwartet) << f.eingabe.toString().toStdString();
    }
}

// The text of a number is its general form: rounded to 15 significant digits (half away from
// zero), then written with the fewest digits that read back as that value, in fixed notation and
// with a decimal comma. Checked against that definition spelt out with QLocale, over values a
// project holds, exact halves at the 16th digit, and the edges where notation changes.
TEST(ZahlText, IsTheGeneralFormOfTheNumber) {
    // Formatting with 15 digits and parsing again does the rounding; the shortest form then drops
    // superfluous digits. For 1e-7 that form has an exponent and the value is below 1e15, so it is
    // written again in fixed notation as "0,0000001", while 1e15 keeps "1e+15".
    const auto allgemein = [](double v) {
        const double d = QLocale::c().toString(v, 'g', 15).toDouble();
        QString t = QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
        if (t.contains(QLatin1Char('e')) && std::fabs(d) < 1e15)
            t = QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
        return t.replace(QLatin1Char('.'), QLatin1Char(','));
    };
    struct Fall {
        double d;
        const char* sText;
    };
    // The halves are chosen so that rounding to even would give another text: 161600424341530.5
    // must end in 531, not 530, and the .625 must become ,63, not ,62. With 999999999999999.875
    // the rounding itself reaches 1e15, so the notation has to be chosen after rounding.
    for (const Fall& f :
         {Fall{0.1 + 0.6, "0,7"}, Fall{-0.0, "0"}, Fall{1e-7, "0,0000001"},
          Fall{161600424341530.5, "161600424341531"}, Fall{-4441007215154.625, "-4441007215154,63"},
          Fall{999999999999999.875, "1e+15"}, Fall{1e15, "1e+15"}, Fall{1234.5, "1234,5"}, Fall{75, "75"},
          Fall{1.0 / 3.0, "0,333333333333333"}})
        EXPECT_EQ(platform::db::displayText(f.d), QString::fromLatin1(f.sText)) << f.d;
    // A fixed seed draws the same values on each run, so a mismatch can be reproduced.
    std::mt19937_64 zufall(32);
    std::uniform_real_distribution<double> bruch(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        double d = 0;
        switch (i % 4) {
        case 0:
            // The exponent runs from -18 to 17, which covers both sides of the change of notation
            // at 1e15.
            d = bruch(zufall) * std::pow(10.0, int(zufall() % 36) - 18);
            break;
        case 1:
            d = std::round(bruch(zufall) * 1e7) / 100;
            break; // a result rounded to cents
        case 2:
            // The integer is below 2^52, so the division by 8 is exact and the value stays below
            // 2^49, about 5.6e14, where the halves at the 16th digit occur.
            d = double(qint64(zufall() % (1LL << 52))) / 8;
            break; // exact halves and eighths
        default: {
            const quint64 u = zufall();
            // Copying the bytes is the defined way to reinterpret them. The pattern can be an
            // infinity or a NaN, which is no problem for the check, as it compares texts and not
            // numbers.
            std::memcpy(&d, &u, sizeof d); // any bit pattern
        }
        }
        // Stops at the first mismatch instead of reporting thousands; 17 digits identify a double
        // exactly.
        ASSERT_EQ(platform::db::displayText(d), allgemein(d)) << std::setprecision(17) << d;
    }
}

TEST_F(DbRoundTripTest, NonFiniteAndFractionalIntegersAreRefusedNotStored) {
    Query q(kA, QStringLiteral("SELECT * FROM Raum"));
    q.open();
    q.append();
    for (const QString& s : {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf")})
        EXPECT_THROW(q.setField(QStringLiteral("Zahl"), s), DbError) << s.toStdString();
    // A whole-number column: "2,5" would be stored as 3 without a word.
    EXPECT_THROW(q.setField(QStringLiteral("Nr"), QStringLiteral("2,5")), DbError);
    // The refusals above leave the new row open for further values. "2,0" has a decimal part but
    // no fraction, so a whole-number column takes it as 2.
    q.setField(QStringLiteral("Nr"), QStringLiteral("2,0"));
    EXPECT_EQ(q.fieldText(QStringLiteral("Nr")), QStringLiteral("2"));
}

// Moving away from a row in edit stores it first; a later post must
// never write the pending values into the row moved to.
TEST_F(DbRoundTripTest, MovingOffAnEditedRowStoresItAndNeverTouchesTheNext) {
    fill(3);
    Query q(kA, QStringLiteral("SELECT * FROM Raum ORDER BY Nr"));
    q.open();
    q.edit();
    q.setField(QStringLiteral("Text"), QStringLiteral("erste"));
    q.next();
    // next() has already stored the edit and moved to row 2, so this post has nothing pending and
    // must leave that row empty.
    q.post();
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("erste"), QString(), QString()}));

    // Appending while a row is in edit keeps the edit.
    q.edit();
    q.setField(QStringLiteral("Text"), QStringLiteral("zweite"));
    // The cursor is still on row 2 with "zweite" pending; append stores it before starting row 4.
    q.append();
    q.setField(QStringLiteral("Nr"), 4);
    q.post();
    EXPECT_EQ(texte(),
              (QStringList{QStringLiteral("erste"), QStringLiteral("zweite"), QString(), QString()}));

    // edit() while appending keeps what was set for the new row.
    q.append();
    q.setField(QStringLiteral("Nr"), 5);
    q.setField(QStringLiteral("Text"), QStringLiteral("neu"));
    q.edit();
    q.post();
    // value(4) is the fifth row and yields an empty string if it is missing, so the check fails
    // instead of reading past the list.
    EXPECT_EQ(texte().value(4), QStringLiteral("neu"));
}

TEST_F(DbRoundTripTest, DeletingWhileAppendingDropsOnlyTheNewRow) {
    fill(2);
    Query q(kA, QStringLiteral("SELECT * FROM Raum ORDER BY Nr"));
    q.open();
    q.append();
    q.setField(QStringLiteral("Nr"), 3);
    // The new row was never posted, so deleting it only discards the pending values; neither the
    // table nor the query's own list may lose a stored row.
    q.deleteRow();
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(DbRoundTripTest, DeletingEveryRowWalksLikeADataSet) {
    fill(3);
    Query q(kA, QStringLiteral("SELECT * FROM Raum ORDER BY Nr"));
    q.open();
    q.next();
    q.deleteRow(); // the middle one: the cursor is on the former third row
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.fieldInt(QStringLiteral("Nr")), 3);
    q.deleteRow(); // the last one
    EXPECT_TRUE(q.eof());
    // With the last row gone the cursor is at the end, yet it falls back to the remaining row 1,
    // whose fields stay readable and which the next delete removes.
    EXPECT_EQ(q.fieldInt(QStringLiteral("Nr")), 1);
    q.deleteRow();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    EXPECT_TRUE(q.isEmpty());
    // Deleting from an empty set does nothing and raises no error.
    EXPECT_NO_THROW(q.deleteRow());
    EXPECT_EQ(anzahl(), 0);
}

// A commit the engine refuses must not leave the transaction open: later writes would never be
// stored.
TEST_F(DbRoundTripTest, ARefusedCommitRollsBackAndLaterWritesAreStored) {
    Query(kA, QStringLiteral("CREATE TABLE Kopf (ID TEXT PRIMARY KEY)")).execSql();
    // A deferred reference is checked at commit and not at the insert, which makes the commit
    // itself the step that fails.
    Query(kA, QStringLiteral("CREATE TABLE Fuss (KopfID TEXT REFERENCES Kopf(ID) DEFERRABLE INITIALLY "
                             "DEFERRED)"))
        .execSql();
    // SQLite ignores this setting inside a transaction, so it has to come before one is opened.
    Query(kA, QStringLiteral("PRAGMA foreign_keys = ON")).execSql();
    {
        Transaction t(kA);
        Query(kA, QStringLiteral("INSERT INTO Fuss VALUES ('fehlt')")).execSql();
        EXPECT_THROW(t.commit(), DbError);
    }
    fill(1);
    // If the refused transaction were still open, the row from fill would be visible on this
    // connection but lost on closing. Only a fresh connection shows what was really stored.
    closeConnections();
    declareAlias(kA, tmp.file(QStringLiteral("db")));
    EXPECT_EQ(anzahl(), 1);
    Query f(kA, QStringLiteral("SELECT * FROM Fuss"));
    f.open();
    EXPECT_TRUE(f.isEmpty());
}

TEST_F(DbRoundTripTest, AnInnerFailureRollsBackOnlyItsOwnWork) {
    fill(1);
    {
        Transaction aussen(kA);
        Query(kA, QStringLiteral("UPDATE Raum SET Text = 'aussen'")).execSql();
        // The second alias names the same folder, so the inner transaction works on the database
        // that the outer one has already changed.
        declareAlias(QStringLiteral("qor_zweit"), tmp.file(QStringLiteral("db")));
        {
            Transaction innen(QStringLiteral("qor_zweit"));
            Query(QStringLiteral("qor_zweit"), QStringLiteral("UPDATE Raum SET Nr = 9")).execSql();
            // With 0 the very next write fails. The update to 9 has already succeeded by then and
            // must be undone when the inner transaction ends without a commit, which is why Nr is
            // 1 again below.
            injectFailureAfter(0);
            EXPECT_THROW(
                Query(QStringLiteral("qor_zweit"), QStringLiteral("UPDATE Raum SET Nr = 8")).execSql(),
                DbError);
        }
        aussen.commit();
    }
    Query q(kA, QStringLiteral("SELECT * FROM Raum"));
    q.open();
    EXPECT_EQ(q.fieldText(QStringLiteral("Text")), QStringLiteral("aussen"));
    EXPECT_EQ(q.fieldInt(QStringLiteral("Nr")), 1);
}

// A query that appended rows keeps working after its database was closed (archive packing,
// renewing a database) and writes into the database open now.
QStringList warnungen;
// Qt takes a plain function as message handler, which cannot carry state, so the messages are
// collected in a variable outside it.
void merkeWarnung(QtMsgType, const QMessageLogContext&, const QString& text) {
    warnungen << text;
}

TEST_F(DbRoundTripTest, AppendingWorksAfterTheConnectionWasClosed) {
    Query q(kA, QStringLiteral("SELECT * FROM Raum"));
    q.open();
    q.append();
    q.setField(QStringLiteral("Nr"), 1);
    q.post();
    warnungen.clear();
    const QtMessageHandler vorher = qInstallMessageHandler(merkeWarnung);
    // The query is still alive while its database is closed, and any message Qt writes during that
    // time counts as a failure.
    closeFolder(tmp.file(QStringLiteral("db")));
    qInstallMessageHandler(vorher);
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(QLatin1Char('\n')).toStdString();
    // No reopening by the test: the query itself has to find its way to a working connection.
    q.append();
    q.setField(QStringLiteral("Nr"), 2);
    q.post();
    EXPECT_EQ(anzahl(), 2);
}

// An import copies every table from its own file inside one transaction.
TEST_F(DbRoundTripTest, ManySourceFilesInOneTransactionAreCopied) {
    // SQLite attaches at most ten databases to a connection by default, so fourteen sources in one
    // transaction exceed what can stay attached at once.
    const int iDateien = 14;
    for (int i = 0; i < iDateien; ++i) {
        const QString datei = tmp.file(QStringLiteral("quelle/T%1.DB").arg(i));
        QDir().mkpath(QFileInfo(datei).absolutePath());
        createTable(datei, raumTabelle());
        Query(datei, QStringLiteral("INSERT INTO Raum VALUES ('P1', 't', 1.5, %1)").arg(i)).execSql();
    }
    {
        Transaction t(kA);
        for (int i = 0; i < iDateien; ++i) {
            const QString datei = tmp.file(QStringLiteral("quelle/T%1.DB").arg(i));
            const int n = copyRowsDirect(datei, QStringLiteral("Raum"), kA, QStringLiteral("Raum"),
                                         {{QStringLiteral("PjId"), QStringLiteral("P1")}},
                                         {{QStringLiteral("PjId"), QStringLiteral("P2")}});
            // 1 is the single row of the source; -1 means that the direct copy was not possible,
            // and the row is then carried over field by field below.
            EXPECT_TRUE(n == 1 || n == -1) << i;
            if (n < 0) {
                Query von(datei, QStringLiteral("SELECT * FROM Raum"));
                von.open();
                // The condition is never true, so no rows are read and the query only provides the
                // columns for appending.
                Query nach(kA, QStringLiteral("SELECT * FROM Raum WHERE 1 = 0"));
                nach.open();
                nach.append();
                for (const QString& f : von.fieldNames())
                    nach.setField(f, von.fieldValue(f));
                // Must follow the loop, which has just copied the source's "P1" into this field.
                nach.setField(QStringLiteral("PjId"), QStringLiteral("P2"));
                nach.post();
            }
        }
        t.commit();
    }
    EXPECT_EQ(anzahl(), iDateien);
    Query l(kA, QStringLiteral("PRAGMA database_list"));
    l.open();
    // Only the main database may be listed, so no source file is still attached after the commit.
    EXPECT_EQ(l.recordCount(), 1);
}

TEST_F(DbRoundTripTest, ACopyFromAFolderWithoutDatabaseCreatesNoFile) {
    QDir().mkpath(tmp.file(QStringLiteral("leer")));
    declareAlias(QStringLiteral("qor_leer"), tmp.file(QStringLiteral("leer")));
    EXPECT_EQ(copyRowsDirect(QStringLiteral("qor_leer"), QStringLiteral("Raum"), kA, QStringLiteral("Raum"),
                             {}, {}),
              -1);
    // Opening a missing file with SQLite can create it, and an empty database would then pass for
    // a real one.
    EXPECT_FALSE(QFile::exists(databaseFile(tmp.file(QStringLiteral("leer")))));
}

// Declares one table, PLZREF, and writes the given text as its data file. The callers' header
// lines may order the columns differently or leave some out.
void schreibeKatalog(const TempProgramFolder& tmp, const QByteArray& csv) {
    tmp.writeFile(QStringLiteral("data/schema/tables.csv"),
                  "Datenbank;Tabelle;Spalte;Typ;Groesse;Schluessel\n"
                  "main;PLZREF;PLZNEU;CHAR;5;x\n"
                  "main;PLZREF;BEZEICH;CHAR;60;\n"
                  "main;PLZREF;Wert;FLOAT;;\n");
    tmp.writeFile(QStringLiteral("data/PLZREF.csv"), csv);
}

TEST(DatabaseBuilderCsv, CrLfLinesEmptyLastFieldsAndGroupedNumbersLoad) {
    TempProgramFolder tmp;
    // The header puts Wert before BEZEICH, unlike the catalogue, so columns have to be matched by
    // name. The first data line ends in an empty field, which must not pick up the carriage
    // return.
    schreibeKatalog(tmp, "PLZNEU;Wert;BEZEICH\r\n97070;1.234,5;\r\n01067;-0,5;Dresden\r\n");
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    tmp.declareAliases();
    // "01067" sorts before "97070" as text, so Dresden comes first although it stands last in the
    // file.
    Query q(QStringLiteral("qor_main"), QStringLiteral("SELECT * FROM PLZREF ORDER BY PLZNEU"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldText(QStringLiteral("BEZEICH")), QStringLiteral("Dresden"));
    EXPECT_EQ(q.fieldText(QStringLiteral("Wert")), QStringLiteral("-0,5"));
    q.next();
    EXPECT_EQ(q.fieldText(QStringLiteral("PLZNEU")), QStringLiteral("97070"));
    EXPECT_EQ(q.fieldText(QStringLiteral("BEZEICH")), QString());
    EXPECT_EQ(q.fieldText(QStringLiteral("Wert")), QStringLiteral("1234,5"));
}

// A line break inside a quoted field is not supported: the file is refused, never loaded split.
TEST(DatabaseBuilderCsv, AQuotedFieldOverSeveralLinesIsRefused) {
    TempProgramFolder tmp;
    schreibeKatalog(tmp, "PLZNEU;BEZEICH\n97070;\"Würzburg\nStadt\";x\n");
    try {
        buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("PLZREF.csv"))) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("Zeile 2"))) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains(QStringLiteral("Anführungszeichen"))) << qPrintable(e.message());
    }
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("database_qor/main/qor.sqlite"))));
}

// Renewing a database while the program holds its connection and an appending query.
TEST(DatabaseBuilderCsv, RenewingWhileOpenReplacesTheFileAndQueriesUseTheNewOne) {
    TempProgramFolder tmp;
    schreibeKatalog(tmp, "PLZNEU;BEZEICH\n97070;Würzburg\n");
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path());
    tmp.declareAliases();
    Query q(QStringLiteral("qor_main"), QStringLiteral("SELECT * FROM PLZREF"));
    q.open();
    q.append();
    q.setField(QStringLiteral("PLZNEU"), QStringLiteral("10115"));
    q.post();
    BuildOptions renew;
    // Makes the build replace the database that already exists instead of skipping it.
    renew.onlyMissing = false;
    buildDatabases(tmp.file(QStringLiteral("data")), tmp.path(), renew);
    q.open();
    // Only 97070 from the CSV is left; the appended 10115 went with the replaced file.
    EXPECT_EQ(q.recordCount(), 1);
    q.append();
    q.setField(QStringLiteral("PLZNEU"), QStringLiteral("20095"));
    q.post();
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
}

TEST(SchemaCatalogueCheck, ASizeThatIsNoNumberIsRefused) {
    TempProgramFolder tmp;
    // Placed between the brackets of a CHAR size, this text would close them early and add a
    // DEFAULT clause to the column, so a size has to be a plain number.
    tmp.writeFile(QStringLiteral("tables.csv"), "Datenbank;Tabelle;Spalte;Typ;Groesse;Schluessel\n"
                                                "main;T;A;CHAR;5) DEFAULT (1;\n");
    try {
        SchemaCatalogue::load(tmp.file(QStringLiteral("tables.csv")));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Zeile 2"))) << qPrintable(e.message());
    }
}

} // namespace
