#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"

#include "tests/support/TempProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

const QString kA = QStringLiteral("qor_stmt");

class StatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(kA, tmp.file(QStringLiteral("db")));
        TableDef t{QStringLiteral("projekt"), QStringLiteral("Raum"), {}, {}};
        t.columns = {{QStringLiteral("PjId"), QStringLiteral("CHAR"), QStringLiteral("20"), true},
                     {QStringLiteral("RaumID"), QStringLiteral("CHAR"), QStringLiteral("20"), false},
                     {QStringLiteral("Name"), QStringLiteral("CHAR"), QStringLiteral("50"), false},
                     {QStringLiteral("Flaeche"), QStringLiteral("FLOAT"), QString(), false},
                     {QStringLiteral("LfdNr"), QStringLiteral("INTEGER"), QString(), false}};
        createTable(kA, t);
    }
    void TearDown() override {
        injectFailureAfter(-1);
        resetAliases();
    }
    static int rows(const QString& where = QStringLiteral("1 = 1")) {
        Statement st(kA, QStringLiteral("SELECT COUNT(*) AS n FROM Raum WHERE ") + where);
        st.exec();
        return st.next() ? st.integer(QStringLiteral("n")) : -1;
    }
    TempProgramFolder tmp;
};

TEST_F(StatementTest, InsertRowConvertsByColumnTypeAndNeverStoresNullText) {
    insertRow(kA, QStringLiteral("Raum.DB"),
              {{QStringLiteral("pjid"), QStringLiteral("P1")},
               {QStringLiteral("Flaeche"), QStringLiteral("12,5")},
               {QStringLiteral("LfdNr"), QStringLiteral("3")}});
    Statement st(kA, QStringLiteral("SELECT typeof(Flaeche) AS t, Flaeche, LfdNr, Name, RaumID FROM Raum"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(QStringLiteral("t")), QStringLiteral("real"));
    EXPECT_EQ(st.text(QStringLiteral("Flaeche")), QStringLiteral("12,5"));
    EXPECT_EQ(st.integer(QStringLiteral("LfdNr")), 3);
    EXPECT_EQ(rows(QStringLiteral("Name IS NULL OR RaumID IS NULL")), 0);
    // The same refusals as Query::setField: no silent change of a value.
    struct Fall {
        const char* spalte;
        const char* wert;
    };
    for (const Fall& f : {Fall{"LfdNr", "2,5"}, Fall{"Flaeche", "zwölf"}, Fall{"Unbekannt", "1"}})
        EXPECT_THROW(
            insertRow(kA, QStringLiteral("Raum"), {{QLatin1String(f.spalte), QString::fromUtf8(f.wert)}}),
            DbError)
            << f.spalte;
    EXPECT_EQ(rows(), 1);
}

TEST_F(StatementTest, OneStatementRunsManyTimesWithNewBindingsAndStreamsItsRows) {
    Statement ein(kA, QStringLiteral("INSERT INTO Raum (PjId, RaumID, Name, Flaeche, LfdNr) "
                                     "VALUES (:Pj, :Raum, '', :F, :Nr)"));
    for (int i = 1; i <= 50; ++i) {
        ein.bind(QStringLiteral(":Pj"), i % 2 ? QStringLiteral("P1") : QStringLiteral("P2"));
        ein.bind(QStringLiteral("Raum"), QStringLiteral("R%1").arg(i));
        ein.bind(QStringLiteral(":F"), i * 0.5);
        ein.bind(QStringLiteral(":Nr"), i);
        EXPECT_EQ(ein.exec(), 1);
    }
    Statement lies(kA, QStringLiteral("SELECT RaumID, Flaeche FROM Raum WHERE PjId = :Pj ORDER BY LfdNr"));
    for (const QString& pj : {QStringLiteral("P1"), QStringLiteral("P2")}) {
        lies.bind(QStringLiteral(":Pj"), pj);
        lies.exec();
        int n = 0;
        double summe = 0;
        while (lies.next()) {
            ++n;
            summe += lies.number(QStringLiteral("Flaeche"));
        }
        EXPECT_EQ(n, 25);
        EXPECT_DOUBLE_EQ(summe, pj == QLatin1String("P1") ? 312.5 : 325.0);
    }
    // A read left half way holds no lock: the rows can still be replaced afterwards.
    lies.bind(QStringLiteral(":Pj"), QStringLiteral("P1"));
    lies.exec();
    ASSERT_TRUE(lies.next());
    lies.finish();
    dropTable(kA, QStringLiteral("Raum"));
    EXPECT_FALSE(tableExists(kA, QStringLiteral("Raum")));
}

TEST_F(StatementTest, PooledStatementsSurviveClosingTheConnection) {
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    closeConnections();
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    EXPECT_EQ(rows(), 2);
}

// An insert's SQL is kept per table and column list; a column added since must still get '' for a
// row that does not name it.
TEST_F(StatementTest, InsertRowFollowsAColumnAddedAfterItsFirstUse) {
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    Statement(kA, QStringLiteral("ALTER TABLE Raum ADD COLUMN Notiz CHAR(10)")).exec();
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P2")}});
    EXPECT_EQ(rows(QStringLiteral("PjId = 'P2' AND Notiz = ''")), 1);
}

// A prepared statement keeps its result's column names from use to use; "SELECT *" has one more
// once a column is added, and a column list already looked up finds it.
TEST_F(StatementTest, AStatementReadsItsColumnsAgainAfterTheSchemaChanged) {
    const QString sql = QStringLiteral("SELECT * FROM Raum");
    const QStringList spalten{QStringLiteral("Notiz"), QStringLiteral("RaumID")};
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    {
        Statement st(kA, sql);
        EXPECT_EQ(st.positionsOf(spalten), (QList<int>{-1, 1}));
        EXPECT_FALSE(st.hasField(QStringLiteral("Notiz")));
    }
    Statement(kA, QStringLiteral("ALTER TABLE Raum ADD COLUMN Notiz CHAR(10)")).exec();
    updateRows(kA, QStringLiteral("Raum"), {{QStringLiteral("Notiz"), QStringLiteral("n")}},
               {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    Statement st(kA, sql);
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.fieldNames().size(), 6);
    EXPECT_EQ(st.positionsOf(spalten), (QList<int>{5, 1}));
    EXPECT_EQ(st.text(QStringLiteral("notiz")), QStringLiteral("n"));
}

TEST_F(StatementTest, UpdateRowsNeedsAConditionAndConvertsItsValues) {
    for (const char* raum : {"R1", "R2"})
        insertRow(kA, QStringLiteral("Raum"),
                  {{QStringLiteral("PjId"), QStringLiteral("P1")},
                   {QStringLiteral("RaumID"), QLatin1String(raum)}});
    EXPECT_THROW(updateRows(kA, QStringLiteral("Raum"), {{QStringLiteral("Name"), QStringLiteral("x")}}, {}),
                 DbError);
    EXPECT_EQ(updateRows(kA, QStringLiteral("Raum"), {{QStringLiteral("Flaeche"), QStringLiteral("7,25")}},
                         {{QStringLiteral("PjId"), QStringLiteral("P1")},
                          {QStringLiteral("RaumID"), QStringLiteral("R2")}}),
              1);
    EXPECT_EQ(rows(QStringLiteral("Flaeche = 7.25 AND RaumID = 'R2'")), 1);
}

TEST_F(StatementTest, CopyRowsCarriesStoredValuesAndTheAdjustedColumns) {
    for (int i = 1; i <= 3; ++i)
        insertRow(kA, QStringLiteral("Raum"),
                  {{QStringLiteral("PjId"), QStringLiteral("P1")},
                   {QStringLiteral("RaumID"), QStringLiteral("R%1").arg(i)},
                   {QStringLiteral("Flaeche"), i * 1.5}});
    Query quelle(kA, QStringLiteral("SELECT * FROM Raum WHERE PjId = 'P1' ORDER BY RaumID"));
    quelle.open();
    EXPECT_EQ(
        copyRows(quelle, kA, QStringLiteral("Raum"),
                 [](ColumnValues& z) { setColumnValue(z, QStringLiteral("PJID"), QStringLiteral("P2")); }),
        3);
    EXPECT_EQ(rows(QStringLiteral("PjId = 'P2' AND typeof(Flaeche) = 'real'")), 3);
    EXPECT_EQ(copyRows(quelle, kA, QStringLiteral("Raum"), {}, 1), 1);
    EXPECT_EQ(rows(QStringLiteral("PjId = 'P1'")), 4);
}

TEST_F(StatementTest, RoutineInATransactionIsRolledBackAndShowsTheTwoBoxes) {
    platform::MessageHook hook;
    const bool ok = runInTransaction(kA, {QStringLiteral("Fehler beim Kopieren !")}, [] {
        insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
        injectFailureAfter(0);
        insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("DB-Fehler"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Kopieren !"));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Simulierter Datenbankfehler"));

    hook.clear();
    EXPECT_TRUE(runInTransaction(kA, {QStringLiteral("x")}, [] {
        insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    }));
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(
        runShowingErrors({QStringLiteral("Fehler beim Lesen in DB !"), QStringLiteral("Datenbank-Fehler")},
                         [] { Statement(kA, QStringLiteral("SELECT Fehlt FROM Raum")).exec(); }));
    EXPECT_EQ(hook.captions(),
              (QStringList{QStringLiteral("Datenbank-Fehler"), QStringLiteral("SQL Error")}));
}

TEST_F(StatementTest, CatalogueKeysAndProjectIdentifiersAreIndexedAndUsed) {
    const QString tabellen = TempProgramFolder::sourceDataDir() + QStringLiteral("/schema/tables.csv");
    const SchemaCatalogue kat = SchemaCatalogue::load(tabellen);
    const TableDef& mastdat = *kat.find(QStringLiteral("QOR_Kor_Mastdat"));
    createTable(kA, mastdat);
    EXPECT_TRUE(indexNames(kA, QStringLiteral("QOR_Kor_Mastdat"))
                    .contains(QStringLiteral("qor_ix_QOR_Kor_Mastdat_Nummer_HKID_RaumID")));
    EXPECT_EQ(kat.find(QStringLiteral("QOR_Volumen"))->indexes.constFirst(),
              (QStringList{QStringLiteral("PjID"), QStringLiteral("HKID"), QStringLiteral("RaumID"),
                           QStringLiteral("ID")}));
    Statement plan(kA, QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM QOR_Kor_Mastdat "
                                      "WHERE Nummer = :Nr AND RaumID = :Raum"));
    plan.bind(QStringLiteral(":Nr"), QStringLiteral("1"));
    plan.bind(QStringLiteral(":Raum"), QStringLiteral("2"));
    plan.exec();
    ASSERT_TRUE(plan.next());
    EXPECT_TRUE(plan.text(QStringLiteral("detail")).contains(QLatin1String("USING INDEX")))
        << plan.text(QStringLiteral("detail")).toStdString();
    plan.finish();

    // An older database gains what it lacks, once; an index over a column it lacks is left out.
    for (const QString& n : indexNames(kA, QStringLiteral("QOR_Kor_Mastdat")))
        Statement(kA, QStringLiteral("DROP INDEX ") + quoteIdentifier(n)).exec();
    TableDef ohneVolId = mastdat;
    ohneVolId.columns.removeIf([](const ColumnDef& c) { return c.name == QLatin1String("Vol_ID"); });
    dropTable(kA, QStringLiteral("QOR_Kor_Mastdat"));
    ohneVolId.indexes.clear();
    createTable(kA, ohneVolId);
    EXPECT_EQ(ensureIndexes(kA, mastdat), mastdat.indexes.size() - 1);
    EXPECT_EQ(ensureIndexes(kA, mastdat), 0);
}

} // namespace

// A library's SQL literal is shared static text that vanishes when the library is unloaded; the
// pool of prepared statements outlives it and must never read it again (the sanitizer build sees
// a read of the freed text).
TEST_F(StatementTest, PooledStatementsKeepTheirOwnCopyOfTheirText) {
    const QString sql = QStringLiteral("SELECT 1 AS n");
    {
        auto literal = std::make_unique<std::vector<QChar>>(sql.cbegin(), sql.cend());
        Statement st(kA, QString::fromRawData(literal->data(), qsizetype(literal->size())));
        st.exec();
        ASSERT_TRUE(st.next());
        st.finish();
    }
    // The same text again finds the pooled statement by comparing with its key.
    Statement st(kA, QString(sql.constData(), sql.size()));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.integer(QStringLiteral("n")), 1);
}

// The editor library is unloaded after every session; what the database layer keeps of its
// statements (cached SQL, table names) must not point into the unloaded library.
TEST_F(StatementTest, StatementsOfAnUnloadedLibraryLeaveNothingBehind) {
    for (int i = 1; i <= 2; ++i) {
        QLibrary lib(QStringLiteral(QOR_TEST_LITERAL_SQL_LIB));
        ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
        using Fn = int (*)(const QString&);
        const auto fn = reinterpret_cast<Fn>(lib.resolve("FuehreLiteraleAus"));
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn(kA), i);
        ASSERT_TRUE(lib.unload());
        // The same texts again, now from here.
        EXPECT_EQ(rows(QString::fromLatin1("PjId = 'L'")), i);
        insertRow(kA, QString::fromLatin1("raum"), {{QString::fromLatin1("PjId"), QString::fromLatin1("M")}});
        Statement st(kA, QString::fromLatin1("SELECT COUNT(*) AS n FROM Raum WHERE PjId = 'L'"));
        st.exec();
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st.integer(QString::fromLatin1("n")), i);
    }
}

// The pooled statement keeps the column list it last looked up; a list of the editor library holds
// that library's literals. After the library is unloaded (its pages gone), the same statement
// looked up with an equal list of the caller's must not read the old list's texts: it crashed
// reopening the editor when the library came back at another address.
TEST_F(StatementTest, AColumnListOfAnUnloadedLibraryIsNeverReadAgain) {
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("L")}});
    QLibrary lib(QStringLiteral(QOR_TEST_LITERAL_SQL_LIB));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    using Fn = int (*)(const QString&);
    const auto fn = reinterpret_cast<Fn>(lib.resolve("LiesSpaltenpositionen"));
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(kA), 1);
    ASSERT_TRUE(lib.unload());

    const QStringList spalten{QString::fromLatin1("Name"), QString::fromLatin1("RaumID")};
    Statement st(kA, QString::fromLatin1("SELECT * FROM Raum WHERE PjId = 'L'"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.positionsOf(spalten), (QList<int>{2, 1}));
    // A list of other names on the same statement is looked up anew.
    EXPECT_EQ(st.positionsOf({QString::fromLatin1("LfdNr")}), (QList<int>{4}));
}

// The bulk writer converts by column type like insertRow; text of any script arrives unchanged.
TEST_F(StatementTest, RowWriterStoresTextUnchangedAndConvertsNumbers) {
    const QStringList namen{QStringLiteral("Küche/Bad ÄÖÜß"), QStringLiteral("Raum 😀 €"), QString(),
                            QStringLiteral("a'b;\"c\"")};
    runInTransaction(kA, {QStringLiteral("Fehler beim Speichern !")}, [&] {
        RowWriter w(kA, QStringLiteral("Raum.DB"),
                    {QStringLiteral("PjId"), QStringLiteral("Name"), QStringLiteral("Flaeche")});
        for (qsizetype i = 0; i < namen.size(); ++i)
            w.insert({QStringLiteral("P%1").arg(i), namen.at(i), QStringLiteral("%1,5").arg(i)});
    });
    Statement st(kA, QStringLiteral("SELECT PjId, Name, Flaeche, RaumID FROM Raum ORDER BY PjId"));
    st.exec();
    for (qsizetype i = 0; i < namen.size(); ++i) {
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st.text(QStringLiteral("Name")), namen.at(i).isNull() ? QStringLiteral("") : namen.at(i));
        EXPECT_EQ(st.text(QStringLiteral("Flaeche")), QStringLiteral("%1,5").arg(i));
        EXPECT_EQ(st.text(QStringLiteral("RaumID")), QString()) << "text outside the set is ''";
    }
    EXPECT_EQ(rows(QStringLiteral("RaumID IS NULL")), 0);
}

// Rows of one writer whose values change kind from row to row (text, number, empty, NULL) are each
// stored as a single insert of that row would store them.
TEST_F(StatementTest, RowWriterConvertsEachRowOnItsOwn) {
    struct Fall {
        QVariant name, flaeche, lfdNr;
        const char* nameGespeichert;
        const char* flaecheTyp;
        const char* flaecheText;
        const char* lfdNrText;
    };
    const QList<Fall> faelle{
        {QStringLiteral("Wohnen"), QStringLiteral("12,5"), QStringLiteral("3"), "Wohnen", "real", "12,5",
         "3"},
        {1.5, QVariant(), QVariant(), "1,5", "null", "", ""},
        {QVariant(), QStringLiteral(" "), 4.0, "", "null", "", "4"}, // a whole double is its integer
        {QStringLiteral("Bad"), 7, QStringLiteral("-2"), "Bad", "real", "7", "-2"},
        {QString(), 0.25, 0, "", "real", "0,25", "0"},
    };
    runInTransaction(kA, {QStringLiteral("Fehler beim Speichern !")}, [&] {
        RowWriter w(kA, QStringLiteral("Raum"),
                    {QStringLiteral("PjId"), QStringLiteral("Name"), QStringLiteral("Flaeche"),
                     QStringLiteral("LfdNr")});
        for (qsizetype i = 0; i < faelle.size(); ++i)
            w.insert(
                {QStringLiteral("P%1").arg(i), faelle.at(i).name, faelle.at(i).flaeche, faelle.at(i).lfdNr});
    });
    Statement st(kA,
                 QStringLiteral("SELECT Name, typeof(Flaeche) AS t, Flaeche, LfdNr FROM Raum ORDER BY PjId"));
    st.exec();
    for (const Fall& f : faelle) {
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st.text(QStringLiteral("Name")), QString::fromUtf8(f.nameGespeichert));
        EXPECT_EQ(st.text(QStringLiteral("t")), QString::fromUtf8(f.flaecheTyp)) << f.nameGespeichert;
        EXPECT_EQ(st.text(QStringLiteral("Flaeche")), QString::fromUtf8(f.flaecheText)) << f.nameGespeichert;
        EXPECT_EQ(st.text(QStringLiteral("LfdNr")), QString::fromUtf8(f.lfdNrText)) << f.nameGespeichert;
    }
    EXPECT_FALSE(st.next());
}

// Rows streamed from another database at the engine are stored exactly as the row-by-row copy
// stores them, whatever storage type a value has in the source, and get the assigned values.
TEST_F(StatementTest, StreamedCopyStoresWhatTheRowByRowCopyStores) {
    const QString kQuelle = QStringLiteral("qor_stmt_quelle");
    QDir().mkpath(tmp.file(QStringLiteral("quelle")));
    declareAlias(kQuelle, tmp.file(QStringLiteral("quelle")));
    // A source table as an older or foreign file may hold it: untyped columns, numbers as text
    // and text as numbers, NULLs, a column the target lacks is left out of the selection.
    Statement(kQuelle, QStringLiteral("CREATE TABLE Raum (PjId, RaumID, Name, Flaeche, LfdNr, Fremd)"))
        .exec();
    const QStringList zeilen{
        QStringLiteral("'P1', 'R1', 'Küche ÄÖÜ 😀', 12.5, 3, 'x'"),
        QStringLiteral("'P1', 'R2', 7, '12,5', '4', 'x'"),
        QStringLiteral("'P1', NULL, 1.25, NULL, NULL, 'x'"),
        QStringLiteral("'P1', 'R4', X'414243', ' 3 ', 2.0, 'x'"),
        QStringLiteral("'P2', 'R5', 'anderes Projekt', 1, 1, 'x'"),
    };
    for (const QString& z : zeilen)
        Statement(kQuelle, QStringLiteral("INSERT INTO Raum VALUES (%1)").arg(z)).exec();
    const QString sql =
        QStringLiteral("SELECT PjId, RaumID, Name, Flaeche, LfdNr FROM Raum WHERE PjId = :alt");
    int iId = 0;
    const auto zuweisen = [&iId](ColumnValues& z) {
        setColumnValue(z, QStringLiteral("pjid"), QStringLiteral("NEU"));
        setColumnValue(z, QStringLiteral("RaumID"), QStringLiteral("ID%1").arg(++iId));
    };
    // Reference: the same rows through Query, row by row, into project "NEU" renamed to "REF".
    Query quelle(kQuelle, sql);
    quelle.bind(QStringLiteral(":alt"), QStringLiteral("P1"));
    quelle.open();
    EXPECT_EQ(copyRows(quelle, kA, QStringLiteral("Raum"), zuweisen), 4);
    Statement(kA, QStringLiteral("UPDATE Raum SET PjId = 'REF'")).exec();
    iId = 0;
    int iKopiert = -1;
    ASSERT_TRUE(runInTransaction(kA, {QStringLiteral("Fehler beim Kopieren !")}, [&] {
        iKopiert = copySelectedRows(kQuelle, sql, {{QStringLiteral("alt"), QStringLiteral("P1")}}, kA,
                                    QStringLiteral("Raum.DB"), zuweisen);
    }));
    EXPECT_EQ(iKopiert, 4);
    const QString vergleich = QStringLiteral("SELECT quote(RaumID) || quote(Name) || quote(Flaeche) || "
                                             "quote(LfdNr) AS z FROM Raum WHERE PjId = '%1' "
                                             "ORDER BY RaumID");
    auto lies = [&](const char* pj) {
        QStringList l;
        Statement st(kA, vergleich.arg(QLatin1String(pj)));
        for (st.exec(); st.next();)
            l << st.text(QStringLiteral("z"));
        return l;
    };
    const QStringList ref = lies("REF");
    ASSERT_EQ(ref.size(), 4);
    EXPECT_EQ(lies("NEU"), ref);
    EXPECT_EQ(ref.at(0), QStringLiteral("'ID1''Küche ÄÖÜ 😀'12.53"));
    EXPECT_EQ(ref.at(2), QStringLiteral("'ID3''1,25'NULLNULL"));

    // A source column the target lacks is refused, and the transaction leaves nothing behind.
    platform::MessageHook hook;
    EXPECT_FALSE(runInTransaction(kA, {QStringLiteral("Fehler beim Kopieren !")}, [&] {
        copySelectedRows(kQuelle, QStringLiteral("SELECT * FROM Raum"), {}, kA, QStringLiteral("Raum"));
    }));
    EXPECT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(rows(), 8);
}

// The statement reads and binds through the engine itself; what comes out and what is stored must
// be exactly what the Qt driver gives and stores, type for type, since every reader relies on it.
TEST_F(StatementTest, ValuesAndBindingsAreThoseOfTheQtDriver) {
    Statement(kA, QStringLiteral("CREATE TABLE Werte (Nr INTEGER, W)")).exec();
    const QList<QVariant> gebunden{QStringLiteral("Größe ä"),
                                   QString(),
                                   QStringLiteral(""),
                                   42,
                                   true,
                                   2.5,
                                   qint64(1) << 40,
                                   uint(7),
                                   QByteArray("\x01\x00\x02", 3),
                                   QDateTime(QDate(2026, 12, 16), QTime(13, 5, 7, 120)),
                                   QDate(2026, 12, 16),
                                   QTime(8, 30),
                                   QVariant(),
                                   QVariant(QMetaType::fromType<double>()),
                                   QVariant(QMetaType::fromType<QString>()),
                                   short(3)};
    QString gespeicherterTyp;
    QVariant gespeichert;
    for (int i = 0; i < gebunden.size(); ++i) {
        Statement st(kA, QStringLiteral("INSERT INTO Werte (Nr, W) VALUES (:Nr, :W)"));
        st.bind(QStringLiteral("Nr"), 2 * i);
        st.bind(QStringLiteral(":W"), gebunden.at(i));
        st.bind(QStringLiteral(":NichtDa"), 1); // ignored, as the driver ignores it
        EXPECT_EQ(st.exec(), 1);
        // The buffered query binds and reads through the Qt driver.
        Query q(kA, QStringLiteral("INSERT INTO Werte (Nr, W) VALUES (:Nr, :W)"));
        q.bind(QStringLiteral(":Nr"), 2 * i + 1);
        const QVariant v = gebunden.at(i);
        // It binds a value without type as '', where the statement binds NULL: a typed empty
        // value stands for it there.
        q.bind(QStringLiteral(":W"), v.isValid() ? v : QVariant(QMetaType::fromType<double>()));
        EXPECT_EQ(q.execSql(), 1);
    }
    Query q(kA, QStringLiteral("SELECT Nr, W, typeof(W) AS Typ FROM Werte ORDER BY Nr"));
    q.open();
    Statement st(kA, QStringLiteral("SELECT Nr, W, typeof(W) FROM Werte ORDER BY Nr"));
    st.exec();
    EXPECT_FALSE(st.value(0).isValid()); // before the first row
    for (int zeile = 0; zeile < 2 * gebunden.size(); ++zeile) {
        SCOPED_TRACE(zeile);
        ASSERT_TRUE(st.next());
        ASSERT_FALSE(q.eof());
        const QVariant qt = q.fieldValue(QStringLiteral("W"));
        const QVariant ich = st.value(1);
        EXPECT_EQ(ich.typeId(), qt.typeId());
        EXPECT_EQ(ich.isNull(), qt.isNull());
        EXPECT_EQ(ich, qt);
        EXPECT_EQ(st.value(QStringLiteral("nr")), q.fieldValue(QStringLiteral("Nr")));
        EXPECT_EQ(st.text(1), displayText(qt));
        EXPECT_EQ(st.text(QStringLiteral("w")), displayText(qt));
        double zahl = 0.0;
        if (qt.typeId() == QMetaType::Double || qt.typeId() == QMetaType::LongLong) {
            zahl = qt.toDouble();
        } else if (!qt.isNull()) {
            bool ok = false;
            const double d = platform::parseNumber(qt.toString(), &ok);
            zahl = ok ? d : 0.0;
        }
        EXPECT_DOUBLE_EQ(st.number(1), zahl);
        // Both ways of binding stored the same value and type.
        if (zeile % 2 == 1) {
            EXPECT_EQ(st.text(2), gespeicherterTyp);
            EXPECT_EQ(ich, gespeichert);
        }
        gespeicherterTyp = st.text(2);
        gespeichert = ich;
        q.next();
    }
    EXPECT_FALSE(st.next());
    EXPECT_FALSE(st.value(0).isValid()); // past the last row
    EXPECT_EQ(st.fieldNames(), (QStringList{QStringLiteral("Nr"), QStringLiteral("W"), QStringLiteral("typeof(W)")}));
}

// A statement still held when its connection closes is finalized with it: the file is let go, and
// the statement refuses to run instead of running on a closed engine.
TEST_F(StatementTest, AStatementHeldWhileItsConnectionClosesLetsTheFileGo) {
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P1")}});
    const auto offen = [] {
        int n = 0;
        std::error_code fehler;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", fehler))
            n += QString::fromStdString(std::filesystem::read_symlink(fd.path(), fehler).string())
                         .endsWith(databaseFileName())
                     ? 1
                     : 0;
        return n;
    };
    Statement st(kA, QStringLiteral("SELECT PjId FROM Raum"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_GT(offen(), 0);
    closeConnections();
    EXPECT_EQ(offen(), 0);
    EXPECT_THROW(st.exec(), DbError);
    EXPECT_EQ(rows(), 1);
}

// An engine error reaches the caller with the engine's own words, as before.
TEST_F(StatementTest, AnEngineErrorCarriesTheEnginesText) {
    Statement(kA, QStringLiteral("CREATE UNIQUE INDEX einmal ON Raum (RaumID)")).exec();
    Statement st(kA, QStringLiteral("INSERT INTO Raum (PjId, RaumID) VALUES ('P', :R)"));
    st.bind(QStringLiteral(":R"), QStringLiteral("R1"));
    st.exec();
    try {
        st.exec();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("UNIQUE constraint failed: Raum.RaumID"));
    }
    EXPECT_THROW(Statement(kA, QStringLiteral("SELECT Fehlt FROM Raum")), DbError);
    EXPECT_EQ(rows(), 1);
}

// Leaving unchanged rows alone must store exactly what writing them stores: only rows that already
// hold every value (NULL is not '', 7,25 as text is not the number) are left, and only they go
// uncounted.
TEST_F(StatementTest, AnUpdaterThatSkipsUnchangedRowsStoresWhatWritingThemStores) {
    struct Fall {
        const char* gespeichert; // SQL values of Name, Flaeche, LfdNr
        int gezaehlt;
    };
    const Fall faelle[] = {{"'Bad', 7.25, 3", 0},  {"'Bad', 7.25, 4", 1},  {"NULL, 7.25, 3", 1},
                           {"'bad', 7.25, 3", 1},  {"'Bad', '7,25', 3", 1}, {"'Bad', NULL, 3", 1},
                           {"'Bad', 7.25, '3'", 0}, {"'Bad', 7.250, 3.0", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        QList<QList<QVariant>> ergebnis;
        for (const auto art : {RowUpdater::Unchanged::Write, RowUpdater::Unchanged::Skip}) {
            Statement(kA, QStringLiteral("DELETE FROM Raum")).exec();
            for (const char* pj : {"P1", "P2"})
                Statement(kA, QStringLiteral("INSERT INTO Raum (PjId, RaumID, Name, Flaeche, LfdNr) VALUES ('%1', 'R1', %2)")
                                  .arg(QLatin1String(pj), QLatin1String(f.gespeichert)))
                    .exec();
            RowUpdater u(kA, QStringLiteral("Raum"),
                         {QStringLiteral("Name"), QStringLiteral("Flaeche"), QStringLiteral("LfdNr")},
                         {QStringLiteral("PjId"), QStringLiteral("RaumID")}, art);
            const int n = u.update({QStringLiteral("Bad"), QStringLiteral("7,25"), 3},
                                   {QStringLiteral("P1"), QStringLiteral("R1")});
            EXPECT_EQ(n, art == RowUpdater::Unchanged::Write ? 1 : f.gezaehlt);
            Statement lies(kA, QStringLiteral("SELECT PjId, Name, typeof(Name), Flaeche, typeof(Flaeche), LfdNr, "
                                              "typeof(LfdNr) FROM Raum ORDER BY PjId"));
            QList<QVariant> zeilen;
            for (lies.exec(); lies.next();)
                for (int i = 0; i < 7; ++i)
                    zeilen << lies.value(i);
            ergebnis << zeilen;
        }
        EXPECT_EQ(ergebnis.at(0), ergebnis.at(1));
    }
}

// A read that fails half way (a damaged page) must not look like the end of the rows: a caller
// would take the rows read so far for all of them.
TEST_F(StatementTest, AReadThatFailsHalfWayIsAnErrorNotTheEnd) {
    // A table of its own, without indexes: its pages are the file's last ones.
    Statement(kA, QStringLiteral("CREATE TABLE Lang (Nr INTEGER, T TEXT)")).exec();
    Statement(kA, QStringLiteral("INSERT INTO Lang (Nr, T) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                 "SELECT i + 1 FROM n WHERE i < 600) SELECT i, hex(zeroblob(30)) FROM n"))
        .exec();
    closeConnections();
    {
        QFile f(tmp.file(QStringLiteral("db/") + databaseFileName()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GE(f.size(), 8 * 4096);
        // The last two pages: the table's last leaves.
        f.seek(f.size() - 2 * 4096);
        f.write(QByteArray(2 * 4096, char(0xA5)));
    }
    Statement st(kA, QStringLiteral("SELECT Nr, T FROM Lang"));
    int n = 0;
    EXPECT_THROW(
        {
            for (st.exec(); st.next();)
                ++n;
        },
        DbError);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 600);
}

// A read left open while its connection closes, by each way a connection closes: every later use
// of the statement, the row writers and the record readers ends with DbError and reaches nothing
// of the engine (its handles went with the connection), and a Query's rows read before stay.
TEST_F(StatementTest, AReadOnAfterItsConnectionClosedEndsWithDbError) {
    const QString sDatei = tmp.file(QStringLiteral("db/extra.db"));
    for (const QString& alias : {kA, sDatei}) {
        if (alias != kA)
            Statement(alias, QStringLiteral("CREATE TABLE Raum (PjId TEXT, RaumID TEXT, Flaeche FLOAT)"))
                .exec();
        for (const char* r : {"R1", "R2", "R3"})
            insertRow(alias, QStringLiteral("Raum"),
                      {{QStringLiteral("PjId"), QStringLiteral("P1")},
                       {QStringLiteral("RaumID"), QString::fromLatin1(r)},
                       {QStringLiteral("Flaeche"), 12.5}});
    }
    struct Fall {
        const char* schliessen;
        QString alias;
        std::function<void()> schliesse;
    };
    const std::vector<Fall> faelle{
        {"closeFolder", kA, [] { closeFolder(aliasFolder(kA)); }},
        {"closeConnections", kA, [] { closeConnections(); }},
        {"closeFile", sDatei, [sDatei] { closeFile(sDatei); }},
        // The rollback fails: the connection is closed as the last resort, its write undone.
        {"failed rollback", kA,
         [] {
             Transaction tr(kA);
             insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P9")}});
             injectFailureAfter(0);
             tr.rollback();
         }},
    };
    const QString sql =
        QStringLiteral("SELECT PjId, RaumID, Flaeche FROM Raum WHERE PjId = 'P1' ORDER BY RaumID");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schliessen);
        Statement(f.alias, QStringLiteral("DELETE FROM Raum WHERE PjId = 'P5'")).exec();
        // One read whose first row the engine has given but next() not yet handed out, one on a
        // row in the middle, one whose column names were never asked for (as a record reader asks
        // for them), a query read whole, and a writer and an updater that have run once.
        Statement wartet(f.alias, sql);
        wartet.exec();
        Statement mitten(f.alias, sql);
        mitten.exec();
        ASSERT_TRUE(mitten.next());
        ASSERT_TRUE(mitten.next());
        EXPECT_EQ(mitten.text(QStringLiteral("RaumID")), QStringLiteral("R2"));
        Statement namenlos(f.alias, QStringLiteral("SELECT RaumID AS Name FROM Raum"));
        namenlos.exec();
        ASSERT_TRUE(namenlos.next());
        Query q(f.alias, sql);
        q.open();
        // An editable query that has appended a row: its insert statement is of the connection.
        Query anfuegen(f.alias, QStringLiteral("SELECT * FROM Raum WHERE PjId = 'P5'"));
        anfuegen.open();
        anfuegen.append();
        anfuegen.setField(QStringLiteral("PjId"), QStringLiteral("P5"));
        anfuegen.post();
        RowWriter schreiber(f.alias, QStringLiteral("Raum"), {QStringLiteral("PjId")});
        RowUpdater aenderer(f.alias, QStringLiteral("Raum"), {QStringLiteral("Flaeche")},
                            {QStringLiteral("RaumID")});
        aenderer.update({1.5}, {QStringLiteral("R3")});

        f.schliesse();

        EXPECT_THROW(wartet.next(), DbError);
        EXPECT_FALSE(wartet.next()) << "the read has ended";
        EXPECT_THROW(mitten.value(0), DbError);
        EXPECT_THROW(mitten.text(QStringLiteral("RaumID")), DbError);
        EXPECT_THROW(mitten.number(2), DbError);
        EXPECT_THROW(mitten.next(), DbError);
        EXPECT_THROW(namenlos.fieldNames(), DbError);
        EXPECT_THROW(namenlos.hasField(QStringLiteral("Name")), DbError);
        EXPECT_THROW(namenlos.positionsOf({QStringLiteral("Name")}), DbError);
        EXPECT_THROW(namenlos.value(0), DbError);
        EXPECT_THROW(mitten.bind(QStringLiteral(":X"), 1), DbError);
        EXPECT_THROW(mitten.bind(0, 1), DbError);
        EXPECT_THROW(mitten.exec(), DbError);
        EXPECT_THROW(schreiber.insert({QStringLiteral("P7")}), DbError);
        EXPECT_THROW(aenderer.update({2.5}, {QStringLiteral("R3")}), DbError);
        mitten.finish();
        // The query prepares its insert again on the connection opened anew.
        anfuegen.append();
        anfuegen.setField(QStringLiteral("PjId"), QStringLiteral("P5"));
        anfuegen.post();
        // The query's rows were read before; a new statement opens the connection again.
        ASSERT_EQ(q.recordCount(), 3);
        q.last();
        EXPECT_EQ(q.fieldText(QStringLiteral("RaumID")), QStringLiteral("R3"));
        Statement neu(f.alias, QStringLiteral("SELECT SUM(PjId = 'P1'), SUM(PjId = 'P9'), SUM(PjId = 'P7'), "
                                              "SUM(PjId = 'P5') FROM Raum"));
        neu.exec();
        ASSERT_TRUE(neu.next());
        EXPECT_EQ(neu.value(0).toInt(), 3);
        EXPECT_EQ(neu.value(1).toInt(), 0) << "the failed transaction's row is not stored";
        EXPECT_EQ(neu.value(2).toInt(), 0);
        EXPECT_EQ(neu.value(3).toInt(), 2);
    }
}

// A number is stored as it is or refused, never changed on the way: no rounding into an integer
// column, no NaN taken as NULL or as the text "nan", no huge number wrapped to the smallest
// integer. Every writing path of the layer follows the same rule.
TEST_F(StatementTest, ANumberNoColumnCanHoldIsRefusedNotChanged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* spalte;
        QVariant wert;
        QVariant gespeichert; // invalid: refused
    };
    const Fall faelle[] = {
        {"LfdNr", nan, {}},
        {"LfdNr", inf, {}},
        {"LfdNr", -inf, {}},
        {"LfdNr", 1e21, {}},
        {"LfdNr", -1e21, {}},
        {"LfdNr", 9223372036854775808.0, {}}, // 2^63, one past the largest integer
        {"LfdNr", QStringLiteral("1e21"), {}},
        {"LfdNr", 2.5, {}},  // was stored as 3
        {"LfdNr", 7.25, {}}, // was stored as 7
        {"LfdNr", 3.0, qlonglong(3)},
        {"LfdNr", -4.0, qlonglong(-4)},
        {"LfdNr", 9007199254740992.0, qlonglong(9007199254740992)},
        {"Flaeche", nan, {}},
        {"Flaeche", inf, {}},
        {"Flaeche", -inf, {}},
        {"Flaeche", 1e21, 1e21},
        {"Flaeche", 2.5, 2.5},
        {"Name", nan, {}}, // was stored as "nan"
        {"Name", inf, {}},
        {"Name", -inf, {}},
        {"Name", 2.5, QStringLiteral("2,5")},
        {"Name", 7.25, QStringLiteral("7,25")},
        {"Name", 3.0, QStringLiteral("3")},
    };
    const auto gespeichert = [](const QString& spalte) {
        Statement st(kA, QStringLiteral("SELECT %1 FROM Raum WHERE RaumID = 'R1'").arg(spalte));
        st.exec();
        return st.next() ? st.value(0) : QVariant(QStringLiteral("keine Zeile"));
    };
    for (const Fall& f : faelle) {
        const QString spalte = QLatin1String(f.spalte);
        SCOPED_TRACE((spalte + QLatin1Char(' ') + f.wert.toString()).toStdString());
        const bool bAbgelehnt = !f.gespeichert.isValid();
        const ColumnValues schluessel{{QStringLiteral("PjId"), QStringLiteral("P1")},
                                      {QStringLiteral("RaumID"), QStringLiteral("R1")}};
        Statement(kA, QStringLiteral("DELETE FROM Raum")).exec();

        // A new row.
        ColumnValues neu = schluessel;
        neu.append({spalte, f.wert});
        if (bAbgelehnt) {
            EXPECT_THROW(insertRow(kA, QStringLiteral("Raum"), neu), DbError);
            EXPECT_EQ(rows(), 0);
            insertRow(kA, QStringLiteral("Raum"), schluessel);
        } else {
            insertRow(kA, QStringLiteral("Raum"), neu);
            EXPECT_EQ(gespeichert(spalte), f.gespeichert);
        }
        const QVariant vorher = gespeichert(spalte);

        // A row changed by its columns.
        if (bAbgelehnt)
            EXPECT_THROW(updateRows(kA, QStringLiteral("Raum"), {{spalte, f.wert}}, schluessel), DbError);
        else
            EXPECT_EQ(updateRows(kA, QStringLiteral("Raum"), {{spalte, f.wert}}, schluessel), 1);
        EXPECT_EQ(gespeichert(spalte), vorher);

        // A row edited through a query.
        Query q(kA, QStringLiteral("SELECT * FROM Raum"));
        q.open();
        q.edit();
        if (bAbgelehnt) {
            EXPECT_THROW(q.setField(spalte, f.wert), DbError);
            q.cancel();
        } else {
            q.setField(spalte, f.wert);
            q.post();
        }
        EXPECT_EQ(gespeichert(spalte), vorher);
    }
    // Bound to a statement's parameter, NaN would be NULL and an infinity compare as a number.
    for (const double d : {nan, inf, -inf}) {
        Statement st(kA, QStringLiteral("UPDATE Raum SET Flaeche = :F"));
        EXPECT_THROW(st.bind(QStringLiteral(":F"), d), DbError);
        Statement nachStelle(kA, QStringLiteral("UPDATE Raum SET Flaeche = ?"));
        EXPECT_THROW(nachStelle.bind(0, d), DbError);
        Query q(kA, QStringLiteral("UPDATE Raum SET Flaeche = :F"));
        EXPECT_THROW(q.bind(QStringLiteral(":F"), d), DbError);
    }
    EXPECT_EQ(rows(), 1);
}
