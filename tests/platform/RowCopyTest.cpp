#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

// A source database file and two target folders with the same table; the targets know two
// columns more than the source.
class RowCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* ordner : {"ziel", "vergleich"}) {
            QDir().mkpath(tmp.file(QLatin1String(ordner)));
            declareAlias(QLatin1String(ordner), tmp.file(QLatin1String(ordner)));
            createTable(QLatin1String(ordner), tabelle(true));
        }
        createTable(quelle, tabelle(false));
    }
    static TableDef tabelle(bool bZiel) {
        TableDef t{QStringLiteral("projekt"), QStringLiteral("T"), {}};
        t.columns = {{QStringLiteral("PjId"), QStringLiteral("CHAR"), QStringLiteral("14"), false},
                     {QStringLiteral("Text"), QStringLiteral("CHAR"), QStringLiteral("20"), false},
                     {QStringLiteral("Zahl"), QStringLiteral("FLOAT"), QString(), false},
                     {QStringLiteral("Nr"), QStringLiteral("INTEGER"), QString(), false},
                     {QStringLiteral("Bild"), QStringLiteral("BLOB"), QString(), false}};
        if (bZiel)
            t.columns += {{QStringLiteral("Neu"), QStringLiteral("CHAR"), QStringLiteral("5"), false},
                          {QStringLiteral("NeuZahl"), QStringLiteral("FLOAT"), QString(), false}};
        return t;
    }
    void zeile(const QString& sql) const { Query(quelle, sql).execSql(); }
    // Every row with the storage type of every value.
    static QStringList inhalt(const QString& alias) {
        Query q(alias, QStringLiteral("SELECT * FROM T ORDER BY Nr, Text"));
        q.open();
        QStringList l;
        for (; !q.eof(); q.next()) {
            QStringList f;
            for (const QString& n : q.fieldNames())
                f << n + QLatin1Char('=') + q.fieldValue(n).toString() + QLatin1Char('/') +
                         QString::fromLatin1(q.fieldValue(n).typeName());
            l << f.join(QLatin1Char(' '));
        }
        return l;
    }
    // What the row-by-row path writes.
    void kopiereZeilenweise() const {
        Query von(quelle, QStringLiteral("SELECT * FROM T WHERE PjId = 'P1'"));
        von.open();
        Query nach(QStringLiteral("vergleich"), QStringLiteral("SELECT * FROM T WHERE 1 = 0"));
        nach.open();
        for (; !von.eof(); von.next()) {
            nach.append();
            for (const QString& f : von.fieldNames())
                nach.setField(f, von.fieldValue(f));
            nach.setField(QStringLiteral("PjId"), QStringLiteral("P9"));
            nach.post();
        }
    }
    TempProgramFolder tmp;
    const QString quelle = tmp.file(QStringLiteral("QOR_T.DB"));
};

TEST_F(RowCopyTest, OneStatementGivesWhatTheRowByRowPathGives) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', 1.5, 1, x'0102')"));
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', NULL, NULL, NULL, NULL)"));
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', '''; DROP TABLE T; --', 2, 2, NULL)"));
    zeile(QStringLiteral("INSERT INTO T VALUES ('P2', 'b', 3.5, 3, NULL)"));
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T.DB"),
                             {{QStringLiteral("PjId"), QStringLiteral("P1")}},
                             {{QStringLiteral("PjId"), QStringLiteral("P9")}}),
              3);
    kopiereZeilenweise();
    EXPECT_EQ(inhalt(QStringLiteral("ziel")), inhalt(QStringLiteral("vergleich")));
    EXPECT_EQ(inhalt(QStringLiteral("ziel")).size(), 3);
}

TEST_F(RowCopyTest, CopiesKeepTheOrderOfTheSourceRowsWhateverIndexFindsThem) {
    zeile(QStringLiteral("CREATE INDEX T_PjId_Nr ON T (PjId, Nr)"));
    for (const char* werte : {"'P1', 'c', 1, 3", "'P2', 'x', 1, 0", "'P1', 'a', 1, 1", "'P1', 'b', 1, 2"})
        zeile(QStringLiteral("INSERT INTO T (PjId, Text, Zahl, Nr) VALUES (%1)").arg(QLatin1String(werte)));
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"),
                             {{QStringLiteral("PjId"), QStringLiteral("P1")}}, {}),
              3);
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
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', '1,5', 1, NULL)"));
    const QList<QPair<QString, QString>> wo{{QStringLiteral("PjId"), QStringLiteral("P1")}};
    EXPECT_EQ(
        copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo, {}), -1);
    // A number column set to a text; a source column the target lacks.
    zeile(QStringLiteral("UPDATE T SET Zahl = 1.5"));
    EXPECT_EQ(copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo,
                             {{QStringLiteral("Zahl"), QStringLiteral("2")}}),
              -1);
    EXPECT_EQ(
        copyRowsDirect(QStringLiteral("ziel"), QStringLiteral("T"), quelle, QStringLiteral("T"), wo, {}), -1);
    EXPECT_TRUE(inhalt(QStringLiteral("ziel")).isEmpty());
    EXPECT_EQ(
        copyRowsDirect(quelle, QStringLiteral("T"), QStringLiteral("ziel"), QStringLiteral("T"), wo, {}), 2);
}

TEST_F(RowCopyTest, TheAttachedSourceFollowsTheTransactionAndIsDetachedAfterIt) {
    zeile(QStringLiteral("INSERT INTO T VALUES ('P1', 'a', 1.5, 1, NULL)"));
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

} // namespace
