#include "platform/db/SqlText.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

const QLatin1String kTabelle("Raum");
const QLatin1String kPjId("PjId");
const QLatin1String kName("Name");
const QLatin1String kTemp("Temp"); // a word of SQL
const QLatin1String kN1_5("1_5");

TEST(SqlTextTest, ComposesPiecesQuotingOnlyNamesThatNeedIt) {
    struct Fall {
        QString sql, erwartet;
    };
    const Fall faelle[] = {
        {sqlText("SELECT", kName, ",", kTemp, ",", kN1_5, "FROM", kTabelle, "WHERE", kPjId, "= :P"),
         QStringLiteral(R"(SELECT Name, "Temp", "1_5" FROM Raum WHERE PjId = :P)")},
        {sqlText("SELECT", QStringList{kPjId, kN1_5}, "FROM", kTabelle),
         QStringLiteral(R"(SELECT PjId, "1_5" FROM Raum)")},
        // No blank inside parentheses; a name chosen at run time.
        {sqlText("SELECT COUNT(*) FROM", SqlName{QStringLiteral("Raum")}, "WHERE", kName, "NOT IN (SELECT",
                 kName, "FROM", kTabelle, ")"),
         QStringLiteral("SELECT COUNT(*) FROM Raum WHERE Name NOT IN (SELECT Name FROM Raum)")},
        {sqlText("SELECT substr(", kName, ", 1, :L) FROM", kTabelle),
         QStringLiteral("SELECT substr(Name, 1, :L) FROM Raum")},
        // A name with a quote in it stays one name.
        {sqlText("SELECT", SqlName{QStringLiteral("a\"b")}, "FROM", kTabelle),
         QStringLiteral(R"(SELECT "a""b" FROM Raum)")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.sql, f.erwartet);
}

// The engine reads a quoted name that the table lacks as a text; a bare one fails, so that a
// column missing from an older database is reported instead of silently matching nothing.
TEST(SqlTextTest, StatementsRunAndAMissingColumnFails) {
    TempProgramFolder tmp;
    const QString a = QStringLiteral("qor_sqltext");
    QDir().mkpath(tmp.file(QStringLiteral("db")));
    declareAlias(a, tmp.file(QStringLiteral("db")));
    TableDef t{QStringLiteral("projekt"), kTabelle, {}, {}};
    t.columns = {{kPjId, QStringLiteral("CHAR"), QStringLiteral("20"), true},
                 {kTemp, QStringLiteral("CHAR"), QStringLiteral("25"), false},
                 {kN1_5, QStringLiteral("FLOAT"), QString(), false}};
    createTable(a, t);
    insertRow(a, kTabelle, {{kPjId, QStringLiteral("P1")}, {kTemp, QStringLiteral("20")}, {kN1_5, 1.5}});

    Statement st(a, sqlText("SELECT", kTemp, ",", kN1_5, "FROM", kTabelle, "WHERE", kPjId, "= :P"));
    st.bind(QStringLiteral(":P"), QStringLiteral("P1"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(0), QStringLiteral("20"));
    EXPECT_EQ(st.number(1), 1.5);
    st.finish();

    EXPECT_THROW(Statement(a, sqlText("SELECT", kName, "FROM", kTabelle)).exec(), DbError);
    resetAliases();
}

} // namespace
