/*
 * Exercises the benchmarks' reader and writer on a real database in a temporary folder. The
 * fixture creates an empty Raum table through the layer's alias; each test fills it over that
 * connection and then opens the file, or a copy of it, by its path with EngineReader or
 * EngineWriter. The writer test works on two states of one table: a copy taken before some
 * updates, and the alias's own file after them. Connections are closed before the file is copied
 * or compared.
 */
#include "bench/engine/EngineReader.h"
#include "bench/engine/EngineWriter.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

const QString kA = QStringLiteral("qor_engine");

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The alias stands for a folder, not a file; databaseFile(aliasFolder(kA)) later gives the
        // path of the database in it.
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(kA, tmp.file(QStringLiteral("db")));
        Statement(kA, QStringLiteral("CREATE TABLE Raum (PjId CHAR(20), RaumID CHAR(20), Name CHAR(50), "
                                     "Flaeche FLOAT, LfdNr INTEGER)"))
            .exec();
    }
    // Aliases live outside the fixture, and the next test declares the same name for a folder of
    // its own. TearDown runs before tmp is destroyed, so the alias goes first.
    void TearDown() override { resetAliases(); }
    // Counts over the layer's connection, independently of the reader under test; -1 keeps a
    // missing result row apart from an empty table.
    static int rows() {
        Statement st(kA, QStringLiteral("SELECT COUNT(*) FROM Raum"));
        st.exec();
        return st.next() ? st.value(0).toInt() : -1;
    }
    TempProgramFolder tmp;
};

// The benchmarks' floor reads rows of a file of its own, read-only, beside the layer's connection;
// a statement is prepared once and bound anew for each read.
TEST_F(EngineTest, EngineReaderReadsTheRowsOfItsOwnFileOnly) {
    // Three rows for P1 and one for P2 give each binding a count of its own, so a value left bound
    // from the read before would show.
    for (const char* r : {"R1", "R2", "R3"})
        insertRow(kA, QStringLiteral("Raum"),
                  {{QStringLiteral("PjId"), QStringLiteral("P1")},
                   {QStringLiteral("RaumID"), QString::fromLatin1(r)},
                   {QStringLiteral("Flaeche"), 12.5}});
    insertRow(kA, QStringLiteral("Raum"), {{QStringLiteral("PjId"), QStringLiteral("P2")}});
    EngineReader leser(databaseFile(aliasFolder(kA)));
    const QString sql = QStringLiteral("SELECT * FROM Raum WHERE PjId = :Pj");
    EXPECT_EQ(leser.read(sql, {{QStringLiteral(":Pj"), QStringLiteral("P1")}}), 3);
    EXPECT_EQ(leser.read(sql, {{QStringLiteral(":Pj"), QStringLiteral("P2")}}), 1);
    EXPECT_EQ(leser.read(sql, {{QStringLiteral(":Pj"), QStringLiteral("P9")}}), 0);
    EXPECT_GT(leser.touched(), 0U);
    EXPECT_THROW(leser.read(QStringLiteral("DELETE FROM Raum")), DbError) << "read-only";
    // 3 + 1 rows, counted over the other connection: the refused DELETE took none.
    EXPECT_EQ(rows(), 4);
    // The folder "fehlt" is not created by the test, so opening has to fail.
    EXPECT_THROW(EngineReader(tmp.file(QStringLiteral("fehlt/qor.sqlite"))), DbError);
}

// The benchmarks' floor of storing rows writes exactly what a pass changed: the rows and columns
// another file holds differently, each value with its own type, so that the floor's cost is that
// of the pass's rows and no more.
TEST_F(EngineTest, EngineWriterStoresTheRowsAnotherFileHoldsDifferently) {
    for (const char* r : {"R1", "R2", "R3"})
        insertRow(kA, QStringLiteral("Raum"),
                  {{QStringLiteral("PjId"), QStringLiteral("P1")},
                   {QStringLiteral("RaumID"), QString::fromLatin1(r)},
                   {QStringLiteral("Name"), QStringLiteral("")},
                   {QStringLiteral("Flaeche"), 12.5},
                   {QStringLiteral("LfdNr"), 1}});
    closeConnections();
    const QString sVorher = tmp.file(QStringLiteral("vorher.sqlite"));
    ASSERT_TRUE(QFile::copy(databaseFile(aliasFolder(kA)), sVorher));
    // The sum is a double slightly above 0.3, so a copy that rounds would show; Name goes from
    // empty text to NULL, which must count as a difference.
    Statement(kA, QStringLiteral("UPDATE Raum SET Flaeche = 0.1 + 0.2, Name = NULL WHERE RaumID = 'R2'"))
        .exec();
    Statement(kA, QStringLiteral("UPDATE Raum SET LfdNr = '7' WHERE RaumID = 'R3'")).exec();
    closeConnections();
    const QString sNachher = databaseFile(aliasFolder(kA));

    EngineWriter schreiber(sVorher);
    const QList<QPair<QString, QString>> p1{{QStringLiteral(":Pj"), QStringLiteral("P1")}};
    const EngineWriter::Rows r =
        schreiber.changedRows(QStringLiteral("Raum"), sNachher, QStringLiteral("PjId = :Pj"), p1);
    // R1 is alike in both files. The columns are the union over the rows: Name and Flaeche changed
    // in R2, LfdNr in R3.
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.columns,
              (QStringList{QStringLiteral("Name"), QStringLiteral("Flaeche"), QStringLiteral("LfdNr")}));
    schreiber.write({r});
    EXPECT_TRUE(schreiber.changedRows(QStringLiteral("Raum"), sNachher, QStringLiteral("PjId = :Pj"), p1)
                    .rows.isEmpty())
        << "every value, type and digit as the other file holds it";

    // The other overload runs a statement with a list of bindings, here one set. Only R1 then
    // differs from the later file.
    const QString sql = QStringLiteral("UPDATE Raum SET Name = :N WHERE RaumID = 'R1'");
    schreiber.write(sql, {{{QStringLiteral(":N"), QStringLiteral("Küche")}}});
    EXPECT_EQ(
        schreiber.changedRows(QStringLiteral("Raum"), sNachher, QStringLiteral("PjId = :Pj"), p1).rows.size(),
        1);
    EXPECT_THROW(schreiber.write(QStringLiteral("UPDATE Raum SET Fehlt = 1"), {{}}), DbError);
    // Now the roles are swapped: the writer stands on the later file, which has lost R1, and the
    // earlier one still holds it.
    Statement(kA, QStringLiteral("DELETE FROM Raum WHERE RaumID = 'R1'")).exec();
    closeConnections();
    EngineWriter rueckwaerts(sNachher);
    EXPECT_THROW(rueckwaerts.changedRows(QStringLiteral("Raum"), sVorher, QStringLiteral("PjId = :Pj"), p1),
                 DbError)
        << "a row the file lacks cannot be written by its rowid";
}

} // namespace
