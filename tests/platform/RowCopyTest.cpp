/*
 * Compares copyRowsDirect, which copies matching rows between two databases in one statement, with
 * slower row-by-row paths that serve as the reference. The call returns the number of rows copied,
 * or -1 when it declines, and a declined call must leave the target empty so that the caller can
 * fall back. The tests fill one source file, copy into "ziel", write the reference result into
 * "vergleich" where one is needed, and compare both as text that includes value types. Later tests
 * cover transactions, files opened through openForeignTable, and the state of the target
 * connection before and after.
 */
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// A source database file and two target folders with the same table; the targets know two
// columns more than the source.
class RowCopyTest : public ::testing::Test {
protected:
    // The targets are folders reached through an alias, so each folder is created before its alias
    // is declared and its table made. The source needs no alias: its file path is passed where an
    // alias is expected.
    void SetUp() override {
        for (const char* ordner : {"ziel", "vergleich"}) {
            QDir().mkpath(tmp.file(QLatin1String(ordner)));
            declareAlias(QLatin1String(ordner), tmp.file(QLatin1String(ordner)));
            createTable(QLatin1String(ordner), tabelle(true));
        }
        createTable(quelle, tabelle(false));
    }
    // The order of the first five columns matters, because many INSERTs in the tests give their
    // values by position. The width 20 of Text is the limit that the length cases count against.
    static TableDef tabelle(bool bZiel) {
        TableDef t{QStringLiteral("projekt"), QStringLiteral("T"), {}, {}};
        t.columns = {{QStringLiteral("PjId"), QStringLiteral("CHAR"), QStringLiteral("14"), false},
                     {QStringLiteral("Text"), QStringLiteral("CHAR"), QStringLiteral("20"), false},
                     {QStringLiteral("Zahl"), QStringLiteral("FLOAT"), QString(), false},
                     {QStringLiteral("Nr"), QStringLiteral("INTEGER"), QString(), false},
                     {QStringLiteral("Bild"), QStringLiteral("BLOB"), QString(), false}};
        // The extra columns come last and are never filled by a copy. Because of them a copy from
        // "ziel" back into the source has columns without a counterpart and must be declined.
        if (bZiel)
            t.columns += {{QStringLiteral("Neu"), QStringLiteral("CHAR"), QStringLiteral("5"), false},
                          {QStringLiteral("NeuZahl"), QStringLiteral("FLOAT"), QString(), false}};
        return t;
    }
    void zeile(const QString& sql) const { Query(quelle, sql).execSql(); }
    // Every row with the storage type of every value.
    static QStringList inhalt(const QString& alias) {
        // Sorting by Nr and Text makes two tables comparable even if their rows were written in a
        // different order.
        Query q(alias, QStringLiteral("SELECT * FROM T ORDER BY Nr, Text"));
        q.open();
        QStringList l;
        for (; !q.eof(); q.next()) {
            QStringList f;
            // One value becomes name=value/type, for instance "Zahl=1.5/double", while a NULL
            // shows as "Zahl=/QString". With the type included, a number stored as text does not
            // pass for the number itself.
            for (const QString& n : q.fieldNames())
                f << n + QLatin1Char('=') + q.fieldValue(n).toString() + QLatin1Char('/') +
                         QString::fromLatin1(q.fieldValue(n).typeName());
            l << f.join(QLatin1Char(' '));
        }
        return l;
    }
    // What the row-by-row path writes.
    void kopiereZeilenweise() const {
        // The filter P1 and the new key P9 are fixed here, so a test comparing against this path
        // has to pass the same pair to copyRowsDirect.
        Query von(quelle, QStringLiteral("SELECT * FROM T WHERE PjId = 'P1'"));
        von.open();
        // A condition that is never true opens the table with its columns but without rows, which
        // is enough for appending.
        Query nach(QStringLiteral("vergleich"), QStringLiteral("SELECT * FROM T WHERE 1 = 0"));
        nach.open();
        for (; !von.eof(); von.next()) {
            nach.append();
            // Only the fields of the source are set, so Neu and NeuZahl stay unset, as they do in
            // the direct copy.
            for (const QString& f : von.fieldNames())
                nach.setField(f, von.fieldValue(f));
            // Has to follow the loop, which has just copied the old key P1 into the same field.
            nach.setField(QStringLiteral("PjId"), QStringLiteral("P9"));
            nach.post();
        }
    }
    // Must stay declared before quelle, whose initializer calls tmp.file; members are initialized
    // in the order of declaration.
    TempProgramFolder tmp;
    const QString quelle = tmp.file(QStringLiteral("QOR_T.DB"));
};

TEST_F(RowCopyTest, OneStatementGivesWhatTheRowByRowPathGives) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', 1.5, 1, x'0102')"));
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', NULL, NULL, NULL, NULL)"));
    // In the SQL literal the doubled quote stands for one, so the stored text begins with a quote
    // followed by SQL. It has to arrive as plain data.
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', '''; DROP TABLE T; --', 2, 2, NULL)"));
    zeile(QStringLiteral("INSERT INTO T VALUES ('P2', 'b', 3.5, 3, NULL)"));
    // Three of the four rows carry P1, hence 3. The first list selects rows, the second sets
    // columns in the copy. The target is given as "T.DB" here and as "T" in other tests; both
    // reach the table T.
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T.DB"),
                             {{QStringLiteral("PjId"), QStringLiteral("P1")}},
                             {{QStringLiteral("PjId"), QStringLiteral("P9")}}),
              3);
    kopiereZeilenweise();
    EXPECT_EQ(inhalt(QStringLiteral("ziel")), inhalt(QStringLiteral("vergleich")));
    // Guards the comparison above against passing because both tables are empty.
    EXPECT_EQ(inhalt(QStringLiteral("ziel")).size(), 3);
}

TEST_F(RowCopyTest, CopiesKeepTheOrderOfTheSourceRowsWhateverIndexFindsThem) {
    // Reading through this index would give the P1 rows by Nr, that is a, b, c. They are inserted
    // as c, a, b, and this is the order the copy must keep.
    zeile(QStringLiteral("CREATE INDEX T_PjId_Nr ON T (PjId, Nr)"));
    for (const char* werte : {"'P1', 'c', 1, 3", "'P2', 'x', 1, 0", "'P1', 'a', 1, 1", "'P1', 'b', 1, 2"})
        zeile(QStringLiteral("INSERT INTO T (PjId, Text, Zahl, Nr) VALUES (%1)").arg(QLatin1String(werte)));
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"),
                             {{QStringLiteral("PjId"), QStringLiteral("P1")}}, {}),
              3);
    // The rowid shows the order in which the rows were written to the target.
    Query q(QStringLiteral("ziel"), QStringLiteral("SELECT Text FROM T ORDER BY rowid"));
    q.open();
    QStringList texte;
    for (; !q.eof(); q.next())
        texte << q.fieldText(QStringLiteral("Text"));
    EXPECT_EQ(texte, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(RowCopyTest, DeclinesWhereRowByRowWouldConvertOrRefuse) {
    // A decimal-comma text in a number column: Query turns it into a number. The rows before it
    // are not left behind either.
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'g', 2.5, 0, NULL)"));
    // SQLite keeps '1,5' as a text even in a FLOAT column, because it is not a well-formed number.
    // The row with Nr 0 is fine by itself and must not remain in the target when this one causes
    // the refusal.
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', '1,5', 1, NULL)"));
    const QList<QPair<QString, QString>> wo{{QStringLiteral("PjId"), QStringLiteral("P1")}};
    EXPECT_EQ(
        copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo, {}), -1);
    // A number column set to a text; a source column the target lacks.
    zeile(QStringLiteral("UPDATE T SET Zahl = 1.5"));
    // After the UPDATE no stored value stands in the way any more, so the refusal comes from the
    // text "2" meant for the FLOAT column alone.
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo,
                             {{QStringLiteral("Zahl"), QStringLiteral("2")}}),
              -1);
    EXPECT_EQ(
        copyRowsDirect(QStringLiteral("ziel"), QStringLiteral("T"), quelle, QStringLiteral("T"), wo, {}), -1);
    EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty());
    // The first call of this test, repeated with clean numbers, now copies both rows; the earlier
    // refusals have left nothing that blocks it.
    EXPECT_EQ(
        copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo, {}), 2);
}

TEST_F(RowCopyTest, TheAttachedSourceFollowsTheTransactionAndIsDetachedAfterIt) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', 1.5, 1, NULL)"));
    // Lists the databases open on the connection of "ziel". With nothing attached the list holds
    // just "main".
    auto datenbanken = [] {
        Query q(QStringLiteral("ziel"), QStringLiteral("PRAGMA database_list"));
        q.open();
        QStringList l;
        for (; !q.eof(); q.next())
            l << q.fieldText(QStringLiteral("name"));
        return l;
    };
    const QList<QPair<QString, QString>> wo{{QStringLiteral("PjId"), QStringLiteral("P1")}};
    {
        // Left without a commit on purpose: the end of the scope rolls the copied row back, and
        // the source must be detached on this path too.
        Transaction t(QStringLiteral("ziel"));
        EXPECT_EQ(
            copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo, {}),
            1);
    }
    EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty());
    EXPECT_EQ(datenbanken(), QStringList{QStringLiteral("main")});
    {
        Transaction t(QStringLiteral("ziel"));
        {
            // SQLite cannot detach a database inside a transaction, so the commit of the inner
            // level is too early for it. The list is checked once the outer transaction has ended.
            Transaction innen(QStringLiteral("ziel"));
            EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"),
                                     wo, {}),
                      1);
            innen.commit();
        }
        t.commit();
    }
    EXPECT_EQ(inhalt(QStringLiteral("ziel")).size(), 1);
    EXPECT_EQ(datenbanken(), QStringList{QStringLiteral("main")});
    // The source file is free again: it can be closed and removed.
    closeFile(quelle);
    EXPECT_TRUE(QFile::remove(quelle));
}

// The connection's state a copy from a file from outside may change while it runs.
QStringList verbindung(const QString& alias) {
    QStringList l;
    // Each setting becomes an entry such as "trusted_schema=0", a form the tests can search for.
    // The attached databases are added below, so a source left attached also makes two snapshots
    // differ.
    for (const char* pragma : {"trusted_schema", "cell_size_check"}) {
        Query q(alias, QStringLiteral("PRAGMA ") + QLatin1String(pragma));
        q.open();
        l << QLatin1String(pragma) + QLatin1Char('=') + q.fieldValue(q.fieldNames().constFirst()).toString();
    }
    Query q(alias, QStringLiteral("PRAGMA database_list"));
    q.open();
    for (; !q.eof(); q.next())
        l << q.fieldText(QStringLiteral("name"));
    return l;
}

// A file from outside (an unpacked archive) copied in one statement gives what its own defensive
// connection gives row by row; a value that path converts or refuses sends the copy back to it
// with no row written. Afterwards the connection is as before.
TEST_F(RowCopyTest, AFileFromOutsideGivesWhatItsOwnConnectionGivesRowByRow) {
    const struct {
        // Value tuples for one INSERT. Lengths are built from hex(zeroblob(n)), which gives 2n
        // zeros: n = 10 replaced by 'ä' makes 20 characters in 40 bytes and fits, one more 'x'
        // makes 21 and does not. In the four-byte cases, 2 + 3 + 14 + 1 = 20 fits, while 2 + 18 +
        // 1 = 21 is declined.
        const char* sZeilen;
        // True where copyRowsDirect must do the copy itself, false where it must return -1 and
        // leave the rows to copySelectedRows.
        bool bDirekt;
    } faelle[] = {
        {"('P1', 'a', 1.5, 1, x'0102'), ('P1', NULL, NULL, NULL, NULL), ('P2', 'b', 2, 2, NULL)", true},
        {"('P1', 'Süd', 2, 2, 'Text'), ('P1', 5, 3, 3, 4.5)", true},
        // Not UTF-8: read as the layer shows it.
        {"('P1', 'a', 1, 1, NULL), ('P1', CAST(x'53fc64' AS TEXT), 2, 2, NULL)", false},
        {"('P1', 'a', 1, 1, NULL), ('P1', 'b', '1,5', 2, NULL)", false},
        {"('P1', 'a', 1, 2.5, NULL)", false},
        {"('P1', x'00ff', 1, 1, NULL)", false},
        {"('P1', 'a', 1, 1, NULL), ('P1', 'b', 'abc', 2, NULL)", false},
        // Texts as long as their column (characters, not bytes), with tab and line breaks: in one
        // statement. Longer, or with another control character, or an infinite number: row by
        // row, where the caller looks at them.
        {"('P1', 'zwanzig Zeichen lang', 1, 1, NULL), ('P1', replace(hex(zeroblob(10)), '0', 'ä'), 2, 2, NULL), "
         "('P1', 'a' || char(9) || char(13) || char(10) || 'b', 3, 3, NULL)",
         true},
        {"('P1', 'a', 1, 1, NULL), ('P1', 'einundzwanzig Zeichen', 2, 2, NULL)", false},
        {"('P1', replace(hex(zeroblob(10)), '0', 'ä') || 'x', 1, 1, NULL)", false},
        {"('P1', 'a' || char(27), 1, 1, NULL)", false},
        {"('P1', 'a' || char(127), 1, 1, NULL)", false},
        {"('P1', 'a', 9e999, 1, NULL)", false},
        // Beyond ASCII: well-formed in one statement (four bytes count as two characters), a
        // byte-order mark at the start too (a character the row path keeps as well); a surrogate
        // or a sequence past U+10FFFF row by row.
        {"('P1', CAST(x'f09f9880efbfbf20c3a4' AS TEXT) || replace(hex(zeroblob(7)), '0', 'x') || 'x', 1, 1, NULL)",
         true},
        {"('P1', CAST(x'f09f9880' AS TEXT) || replace(hex(zeroblob(9)), '0', 'x') || 'x', 1, 1, NULL)", false},
        {"('P1', CAST(x'efbbbf41' AS TEXT), 1, 1, NULL)", true},
        {"('P1', CAST(x'eda080' AS TEXT), 1, 1, NULL)", false},
        {"('P1', CAST(x'f4908080' AS TEXT), 1, 1, NULL)", false},
        {"('P1', CAST(x'e080af' AS TEXT), 1, 1, NULL)", false},
    };
    const QList<QPair<QString, QString>> wo{{QStringLiteral("PjId"), QStringLiteral("P1")}};
    const QList<QPair<QString, QString>> setzen{{QStringLiteral("PjId"), QStringLiteral("P9")}};
    // Taken before the first case attaches anything; each case must bring the connection back to
    // this state.
    const QStringList vorher = verbindung(QStringLiteral("ziel"));
    int iFall = 0;
    for (const auto& f : faelle) {
        const QString sFall = QString::fromUtf8(f.sZeilen);
        // Each case gets a folder of its own, so the file name can stay the same without meeting
        // the file of an earlier case.
        const QString datei = tmp.file(QStringLiteral("Fall%1/QOR_T.DB").arg(++iFall));
        QDir().mkpath(QFileInfo(datei).absolutePath());
        createTable(datei, tabelle(false));
        Query(datei, QStringLiteral("INSERT INTO T VALUES ") + sFall).execSql();
        closeFile(datei);
        ASSERT_EQ(openForeignTable(datei, QStringLiteral("T")).result, ForeignTableCheck::Ok);
        // Both targets are shared by all cases and have to start empty, or rows of the previous
        // case would enter the comparison.
        for (const char* ziel : {"ziel", "vergleich"})
            Query(QLatin1String(ziel), QStringLiteral("DELETE FROM T")).execSql();
        // Returns the error message, or an empty string on success, so that a refusal can be
        // compared between the two targets just like copied rows.
        auto zeilenweise = [&](const QString& alias) {
            try {
                copySelectedRows(
                    datei, QStringLiteral("SELECT * FROM T WHERE PjId = :alt"),
                    {{QStringLiteral("alt"), QStringLiteral("P1")}}, alias, QStringLiteral("T"),
                    [](ColumnValues& z) { setColumnValue(z, QStringLiteral("PjId"), QStringLiteral("P9")); });
            } catch (const DbError& e) {
                return e.message();
            }
            return QString();
        };
        QString sFehler;
        {
            // The direct attempt and its fallback share one transaction. If the fallback fails,
            // the commit is skipped and the rows it had already written are rolled back.
            Transaction t(QStringLiteral("ziel"));
            const int n = copyRowsDirect(datei, QStringLiteral("T"), QStringLiteral("ziel"),
                                         QStringLiteral("T"), wo, setzen);
            EXPECT_EQ(n >= 0, f.bDirekt) << qPrintable(sFall);
            // While the file is attached the connection trusts no schema and checks every cell.
            if (n >= 0) {
                // Can be seen only before the transaction ends, since the settings are expected
                // back at their old values afterwards.
                EXPECT_TRUE(verbindung(QStringLiteral("ziel")).contains(QStringLiteral("trusted_schema=0")));
            }
            if (n < 0) {
                // Checked before the fallback runs, because rows left by the declined attempt
                // would then appear twice.
                EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty()) << qPrintable(sFall);
                sFehler = zeilenweise(QStringLiteral("ziel"));
            }
            if (sFehler.isEmpty())
                t.commit();
        }
        QString sVergleich;
        {
            Transaction t(QStringLiteral("vergleich"));
            sVergleich = zeilenweise(QStringLiteral("vergleich"));
            if (sVergleich.isEmpty())
                t.commit();
        }
        // Where the row path refuses a value, both messages must agree and both tables are empty
        // after the rollback. Otherwise both messages are empty and the rows decide.
        EXPECT_EQ(sFehler, sVergleich) << qPrintable(sFall);
        EXPECT_EQ(inhalt(QStringLiteral("ziel")), inhalt(QStringLiteral("vergleich"))) << qPrintable(sFall);
        EXPECT_EQ(verbindung(QStringLiteral("ziel")), vorher) << qPrintable(sFall);
        closeFile(datei);
    }
}

// A copy with the fit check declines where a value must be looked at, as a file from outside does;
// the row path with an adjustment then sees every value of each row and writes what it leaves.
TEST_F(RowCopyTest, CheckedCopyDeclinesUnfitValuesAndTheRowPathAdjustsThem) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'passt', 1.5, 1, NULL)"));
    // Unfit in two ways: the text has 21 characters for a column of 20, and 9e999 is stored as
    // infinity.
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'einundzwanzig Zeichen', 9e999, 2, NULL)"));
    const QList<QPair<QString, QString>> wo{{QStringLiteral("PjId"), QStringLiteral("P1")}};
    // The last argument, true, turns on the fit check. The same call without it, at the end of
    // this test, copies both rows.
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo,
                             {{QStringLiteral("PjId"), QStringLiteral("P9")}}, true),
              -1);
    EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty());
    QStringList gesehen;
    // The first callback sets the new key, the second may adjust the finished row. That the second
    // one sees PjId=P9 shows the order in which they run. ORDER BY Nr keeps the recorded list
    // predictable.
    EXPECT_EQ(copySelectedRows(
                  quelle, QStringLiteral("SELECT * FROM T WHERE PjId = :alt ORDER BY Nr"),
                  {{QStringLiteral("alt"), QStringLiteral("P1")}}, QStringLiteral("ziel"), QStringLiteral("T"),
                  [](ColumnValues& z) { setColumnValue(z, QStringLiteral("PjId"), QStringLiteral("P9")); },
                  [&](ColumnValues& z) {
                      for (auto& [sSpalte, wert] : z) {
                          // Recorded before the change below, which is why the list shows Zahl=inf
                          // although the target receives NULL.
                          gesehen << sSpalte + QLatin1Char('=') + wert.toString();
                          // Only the infinity is replaced. The text of 21 characters is left alone
                          // and, as the expected rows show, is written in full.
                          if (wert.typeId() == QMetaType::Double && !std::isfinite(wert.toDouble()))
                              wert = QVariant();
                      }
                  }),
              2);
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("PjId=P9"), QStringLiteral("Text=passt"),
                                    QStringLiteral("Zahl=1.5"), QStringLiteral("Nr=1"), QStringLiteral("Bild="),
                                    QStringLiteral("PjId=P9"), QStringLiteral("Text=einundzwanzig Zeichen"),
                                    QStringLiteral("Zahl=inf"), QStringLiteral("Nr=2"), QStringLiteral("Bild=")}));
    EXPECT_EQ(inhalt(QStringLiteral("ziel")),
              (QStringList{QStringLiteral("PjId=P9/QString Text=passt/QString Zahl=1.5/double Nr=1/qlonglong "
                                          "Bild=/QString Neu=/QString NeuZahl=/QString"),
                           QStringLiteral("PjId=P9/QString Text=einundzwanzig Zeichen/QString Zahl=/QString "
                                          "Nr=2/qlonglong Bild=/QString Neu=/QString NeuZahl=/QString")}));
    // Without the check the same rows go in one statement (an infinity included).
    Query(QStringLiteral("ziel"), QStringLiteral("DELETE FROM T")).execSql();
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo,
                             {{QStringLiteral("PjId"), QStringLiteral("P9")}}),
              2);
}

// A file replaced after its check (by one with a trigger) is not read through the attached copy.
TEST_F(RowCopyTest, AFileFromOutsideIsCheckedAgainWhereItIsAttached) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', 1.5, 1, NULL)"));
    // Closed before the file is copied and later replaced on disk.
    closeFile(quelle);
    const QString mitTrigger = tmp.file(QStringLiteral("Trigger/QOR_T.DB"));
    QDir().mkpath(QFileInfo(mitTrigger).absolutePath());
    ASSERT_TRUE(QFile::copy(quelle, mitTrigger));
    Query(mitTrigger, QStringLiteral("CREATE TRIGGER t AFTER INSERT ON T BEGIN SELECT 1; END")).execSql();
    closeFile(mitTrigger);
    // The check passes on the file without a trigger. Only then is that file exchanged, so the
    // earlier result no longer describes what lies at this path.
    ASSERT_EQ(openForeignTable(quelle, QStringLiteral("T")).result, ForeignTableCheck::Ok);
    // QFile::copy does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(quelle));
    ASSERT_TRUE(QFile::copy(mitTrigger, quelle));
    const QStringList vorher = verbindung(QStringLiteral("ziel"));
    {
        Transaction t(QStringLiteral("ziel"));
        // The replacement still holds a matching P1 row, so -1 means a refusal and not an empty
        // selection.
        EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"),
                                 {{QStringLiteral("PjId"), QStringLiteral("P1")}}, {}),
                  -1);
        // Asked again within the same transaction, the answer must stay the same; the first
        // refusal must not make the file count as checked.
        EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"),
                                 {{QStringLiteral("PjId"), QStringLiteral("P1")}}, {}),
                  -1);
        t.commit();
    }
    EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty());
    EXPECT_EQ(verbindung(QStringLiteral("ziel")), vorher);
    closeFile(quelle);
}

} // namespace
