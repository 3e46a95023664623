/*
 * Runs TBib's copy and move functions against QOR_Volumen in a temporary project database and
 * checks the rows left behind. SetUp gives each test the same six rows, the call under test
 * changes them, and anzahl counts rows by condition, so the expected numbers follow from those
 * six. Source and target alias are the same here, so copies land beside their originals. The hook
 * collects message boxes, which shows both that success is silent and that failures are reported.
 */
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

#include "tests/support/TempProgramFolder.h"

#include <QSet>

#include <gtest/gtest.h>

using platform::db::Query;

namespace {

const QString kTemp = QStringLiteral("qor_temp");

// Two rooms of one circuit, each with a room record and two body rows, in a real project database.
class KopierenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The alias must be declared before the first Query names it.
        tmp.declareAliases();
        Query q(kTemp, QStringLiteral("SELECT * FROM QOR_Volumen"));
        q.open();
        int n = 0;
        // n runs on across both rooms, so TranWBR tells the six rows apart: R1 gets 1,25 to 3,25
        // and R2 gets 4,25 to 6,25. The row with the empty ID is the room record.
        for (const QString& raum : {QStringLiteral("R1"), QStringLiteral("R2")})
            for (const QString& id : {QString(), QStringLiteral("K1"), QStringLiteral("K2")}) {
                q.append();
                q.setField(QStringLiteral("PjID"), QStringLiteral("P1"));
                q.setField(QStringLiteral("HKID"), QStringLiteral("H1"));
                q.setField(QStringLiteral("RaumID"), raum);
                q.setField(QStringLiteral("ID"), id);
                q.setField(QStringLiteral("WNr"), QStringLiteral("1"));
                q.setField(QStringLiteral("Flaeche"), QStringLiteral("12,5"));
                q.setField(QStringLiteral("TranWBR"), QStringLiteral("%1,25").arg(++n));
                q.post();
            }
    }
    // The condition is joined to the SQL as it stands, so callers pass ready SQL with quoted
    // literals; the default condition holds for each row and counts the whole table.
    int anzahl(const QString& where = QStringLiteral("1 = 1")) {
        Query q(kTemp, QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Volumen WHERE ") + where);
        q.open();
        return q.fieldInt(QStringLiteral("n"));
    }
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::MessageHook hook;
};

TEST_F(KopierenTest, RoomCopyGetsNewKeysAndFreshIdsAndLeavesTheSourceAlone) {
    // The table name is passed with the .DB ending and in differing case and still means the same
    // table. In the copies RaumID becomes R9, ID is newly made, HKID changes from H1 to H2 and WNr
    // becomes 7.
    ASSERT_TRUE(TBib::KopiereDatensaetze2(
        QStringLiteral("QOR_VOLUMEN.DB"), QStringLiteral("QOR_Volumen.DB"), QStringLiteral("R1"),
        QStringLiteral("R9"), QStringLiteral("RaumID"), kTemp, kTemp, true,
        {{QStringLiteral("PjID"), QStringLiteral("P1")}, {QStringLiteral("HKID"), QStringLiteral("H1")}},
        QStringLiteral("ID"), QStringLiteral("HKID"), QStringLiteral("H2"), QStringLiteral("WNr"),
        QStringLiteral("7"), QString(), QString()));
    // Six rows plus the three copies of R1.
    EXPECT_EQ(anzahl(), 9);
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R1' AND HKID = 'H1'")), 3);
    Query q(kTemp, QStringLiteral("SELECT * FROM QOR_Volumen WHERE RaumID = 'R9' ORDER BY TranWBR"));
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    // A set drops duplicates, so a size of 3 below means three different IDs, among them one for
    // the room record, whose source ID was empty.
    QSet<QString> ids;
    for (; !q.eof(); q.next()) {
        EXPECT_EQ(q.fieldText(QStringLiteral("HKID")), QStringLiteral("H2"));
        EXPECT_EQ(q.fieldText(QStringLiteral("WNr")), QStringLiteral("7"));
        EXPECT_EQ(q.fieldText(QStringLiteral("Flaeche")), QStringLiteral("12,5"));
        EXPECT_EQ(q.fieldText(QStringLiteral("ID")).size(), 14);
        ids << q.fieldText(QStringLiteral("ID"));
    }
    EXPECT_EQ(ids.size(), 3);
    // The loop ran to the end, so the query must go back to the copy with the smallest TranWBR;
    // 1,25 shows that a column not named in the call is carried over.
    q.first();
    EXPECT_EQ(q.fieldText(QStringLiteral("TranWBR")), QStringLiteral("1,25"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(KopierenTest, WithoutReplacingKeysCopiesAreIdentical) {
    // With the last argument false the key R9 is not written: the copies keep RaumID R2, so three
    // rows become six. K1 of R2 was the fifth row appended, hence 5.25.
    ASSERT_TRUE(TBib::KopiereDatensaetze(QStringLiteral("QOR_Volumen"), QStringLiteral("QOR_Volumen"),
                                         QStringLiteral("R2"), QStringLiteral("R9"), QStringLiteral("RaumID"),
                                         kTemp, kTemp, false));
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R2'")), 6);
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R2' AND ID = 'K1' AND TranWBR = 5.25")), 2);
}

TEST_F(KopierenTest, NoMatchAndHostileValuesChangeNothing) {
    for (const QString& wert :
         {QStringLiteral("R7"), QStringLiteral("R1\" OR \"1\"=\"1"), QStringLiteral("' OR 1=1 --")}) {
        // Finding no row counts as success. Values containing quotes must be compared as plain
        // text; read as SQL they could widen the condition and add rows.
        EXPECT_TRUE(TBib::KopiereDatensaetze(QStringLiteral("QOR_Volumen"), QStringLiteral("QOR_Volumen"),
                                             wert, QStringLiteral("R9"), QStringLiteral("RaumID"), kTemp,
                                             kTemp, true));
        // Room R1 does exist, so here the additional PjID condition alone keeps its rows from
        // being copied.
        EXPECT_TRUE(TBib::KopiereDatensaetze(QStringLiteral("QOR_Volumen"), QStringLiteral("QOR_Volumen"),
                                             QStringLiteral("R1"), QStringLiteral("R9"),
                                             QStringLiteral("RaumID"), kTemp, kTemp, true,
                                             {{QStringLiteral("PjID"), wert}}));
    }
    EXPECT_EQ(anzahl(), 6);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(KopierenTest, MoveChangesOnlyRowsWhoseFieldAMatches) {
    // There is no room condition, so K2 changes in both rooms, which leaves two H1 rows in each.
    Query(kTemp, QStringLiteral("UPDATE QOR_Volumen SET HKID = 'H5' WHERE ID = 'K2'")).execSql();
    // Source and target room are both R1, so only the other fields change. A row needs HKID H1 to
    // receive H3 and WNr 4; K2, now at H5, keeps both its values.
    ASSERT_TRUE(TBib::VerschiebeDatensaetze(
        QStringLiteral("QOR_Volumen.DB"), QStringLiteral("R1"), QStringLiteral("R1"),
        QStringLiteral("RaumID"), kTemp, true, {{QStringLiteral("PjID"), QStringLiteral("P1")}}, QString(),
        QStringLiteral("HKID"), QStringLiteral("H1"), QStringLiteral("H3"), QStringLiteral("WNr"),
        QStringLiteral("4"), QString(), QString()));
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R1' AND HKID = 'H3' AND WNr = '4'")), 2);
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R1' AND HKID = 'H5' AND WNr = '1'")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R2' AND HKID = 'H1'")), 2);
}

TEST_F(KopierenTest, AFailureMidwayLeavesTheTargetAsItWasAndShowsTheErrorPair) {
    // A target lacking one of the source's columns, and an engine failure in the third row.
    platform::db::TableDef schmal{
        .database = QStringLiteral("projekt"),
        .name = QStringLiteral("Schmal"),
        .columns = {{QStringLiteral("PjID"), QStringLiteral("CHAR"), QStringLiteral("20"), false}},
        .indexes = {}};
    platform::db::createTable(kTemp, schmal);
    EXPECT_FALSE(TBib::KopiereDatensaetze(QStringLiteral("QOR_Volumen"), QStringLiteral("Schmal"),
                                          QStringLiteral("R1"), QStringLiteral("R9"),
                                          QStringLiteral("RaumID"), kTemp, kTemp, true));
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Kopieren !"));

    // Empties the list of boxes so that the count of 2 below belongs to the second failure alone.
    hook.clear();
    platform::db::injectFailureAfter(4);
    EXPECT_FALSE(TBib::KopiereDatensaetze(
        QStringLiteral("QOR_Volumen"), QStringLiteral("QOR_Volumen"), QStringLiteral("R1"),
        QStringLiteral("R9"), QStringLiteral("RaumID"), kTemp, kTemp, true, {}, QStringLiteral("ID")));
    // Switched off before counting, so that the queries in anzahl run undisturbed.
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.shown().size(), 2);
    // Rows written before the failure must be gone as well, otherwise the count would exceed six.
    EXPECT_EQ(anzahl(), 6);
    EXPECT_EQ(anzahl(QStringLiteral("RaumID = 'R9'")), 0);
}

} // namespace
