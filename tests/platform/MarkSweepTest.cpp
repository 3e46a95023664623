/*
 * Exercises saving a grid's rows to a table by marking, writing and sweeping, and the column model
 * that moves rows between a table and a grid. The fixture builds a small table in a temporary
 * folder, and its helpers write rows, read the table back as joined text and describe the range of
 * rows a save may touch. Most tests call a save and compare the whole table with the expected
 * lines, so a row changed outside the range fails them as well. Further tests run grid cells
 * through load, edit and save, make statements fail one after another, and repeat writes on a
 * database that refuses them.
 */
#include "platform/db/Database.h"
#include "platform/db/MarkSweep.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/GridTable.h"

#include "tests/support/GridSpalte.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

using namespace platform::db;
using platform::ColumnKind;
using platform::GridModel;
using platform::GridTable;

namespace {

const QString kAlias = QStringLiteral("qor_temp");

// Rows of two projects, two circuits and two rooms in a grid-like table; "|"-joined:
// ID|PjId|HKID|RaumID|Geraet|Kv|KZ|Geloescht
class MarkSweep : public ::testing::Test {
protected:
    // The folder must exist before the alias points to it, and the alias must be declared before a
    // table can be created under it.
    void SetUp() override {
        QDir().mkpath(tmp.file(QStringLiteral("db")));
        declareAlias(kAlias, tmp.file(QStringLiteral("db")));
        TableDef t{QStringLiteral("projekt"), QStringLiteral("QOR_Test"), {}, {}};
        for (const char* c : {"ID", "PjId", "HKID", "RaumID", "Geraet", "KZ", "Geloescht"})
            t.columns.push_back(
                {QString::fromLatin1(c), QStringLiteral("CHAR"), QStringLiteral("40"), false});
        // Kv is the only column that isn't text. Being appended last, it stands behind Geloescht
        // in the table, so the helpers address fields by name and not by position.
        t.columns.push_back({QStringLiteral("Kv"), QStringLiteral("FLOAT"), QString(), false});
        createTable(kAlias, t);
        // A, B and C make up circuit H1 of project P1, the range most tests save. D differs from
        // them in the circuit and E only in the project: E shares H1 and R1, so a condition that
        // forgot PjId would show up as a changed or missing E.
        for (const char* z :
             {"A|P1|H1|R1|WMZ|2,5||", "B|P1|H1|R1|Schmutzfänger|4||", "C|P1|H1|R2|Mischer|1||",
              "D|P1|H2|R3|Fremd|1||", "E|P2|H1|R1|Anderes Projekt|1||"})
            schreibe(QString::fromUtf8(z));
    }
    // Takes one line in the column order given above the class. Empty parts count, so
    // "A|P1|H1|R1|WMZ|2,5||" splits into eight values, the last two empty. A line must not have
    // more than eight parts, as the index would run past the field names; with fewer, the
    // remaining fields are not set.
    static void schreibe(const QString& zeile) {
        const QStringList w = zeile.split(QLatin1Char('|'));
        Query q(kAlias, QStringLiteral("SELECT * FROM QOR_Test"));
        q.open();
        q.append();
        const char* felder[] = {"ID", "PjId", "HKID", "RaumID", "Geraet", "Kv", "KZ", "Geloescht"};
        for (int i = 0; i < w.size(); ++i)
            q.setField(QString::fromLatin1(felder[i]), w.at(i));
        q.post();
    }
    // Every stored row as "ID|HKID|RaumID|Geraet|Kv|KZ|Geloescht", ordered by ID.
    static QStringList tabelle() {
        // The order makes the result comparable as a list. PjId is not part of the output, so a
        // test that cares about it has to query it itself.
        Query q(kAlias, QStringLiteral("SELECT * FROM QOR_Test ORDER BY ID"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList z;
            for (const char* f : {"ID", "HKID", "RaumID", "Geraet", "Kv", "KZ", "Geloescht"})
                z << q.fieldText(QString::fromLatin1(f));
            out << z.join(QLatin1Char('|'));
        }
        return out;
    }
    // Gives only three columns, which the expected lines rely on: an updated row keeps its stored
    // RaumID, while an appended one has it empty. That difference tells an update from an append.
    static ColumnValues zeile(const char* id, const char* geraet, const char* kv) {
        return {{QStringLiteral("ID"), QString::fromUtf8(id)},
                {QStringLiteral("Geraet"), QString::fromUtf8(geraet)},
                {QStringLiteral("Kv"), QString::fromUtf8(kv)}};
    }
    // The test table without a scope yet.
    static GridSave ohneBereich() {
        GridSave s;
        s.alias = kAlias;
        s.table = QStringLiteral("QOR_Test");
        return s;
    }
    // The two conditions select A, B and C. They also supply PjId and HKID for rows that the save
    // appends.
    static GridSave kreis() {
        GridSave s = ohneBereich();
        s.scope = {{QStringLiteral("PjId"), QStringLiteral("P1")},
                   {QStringLiteral("HKID"), QStringLiteral("H1")}};
        return s;
    }
    TempProgramFolder tmp;
    platform::MessageHook hook;
};

} // namespace

// Covers the four outcomes in one save: A is updated and keeps its room R1, C is written with the
// values it has, N is appended with H1 from the scope and no room, and B is swept because no row
// names it. D and E lie outside the scope and must come back unchanged.
TEST_F(MarkSweep, UpdatesAppendsAndSweepsOnlyTheShownScope) {
    // The circuit H1 of P1 shows A (changed), C (unchanged) and a new row N; B was removed.
    ASSERT_TRUE(saveByMarkAndSweep(
        kreis(), {zeile("A", "WMZ neu", "3,25"), zeile("C", "Mischer", "1"), zeile("N", "Neu", "0,5")},
        {QStringLiteral("Fehler beim Speichern in DB !")}));
    EXPECT_EQ(tabelle(), (QStringList{"A|H1|R1|WMZ neu|3,25||", "C|H1|R2|Mischer|1||", "D|H2|R3|Fremd|1||",
                                      "E|H1|R1|Anderes Projekt|1||", "N|H1||Neu|0,5||"}));
    EXPECT_TRUE(hook.shown().isEmpty());
    // The appended row got the scope's keys.
    Query q(kAlias, QStringLiteral("SELECT PjId FROM QOR_Test WHERE ID = :id"));
    q.bind(QStringLiteral(":id"), QStringLiteral("N"));
    q.open();
    EXPECT_EQ(q.fieldText(QStringLiteral("PjId")), QStringLiteral("P1"));
}

// Each round lets n statements pass and makes the next one fail, so the rounds walk through the
// save from its first statement to its last. A failed round must leave the table untouched, which
// also gives the next round the same starting point.
TEST_F(MarkSweep, AFailureAnywhereLeavesTheTableAsItWasAndShowsTheTwoBoxes) {
    const QStringList vorher = tabelle();
    // Fail at every statement in turn (marking, looking up, writing, sweeping) until the save
    // has no statement left to fail.
    int n = 0;
    for (;; ++n) {
        SCOPED_TRACE(n);
        // Emptied each round, so that the count of two below belongs to this attempt alone.
        hook.clear();
        injectFailureAfter(n);
        const bool ok = saveByMarkAndSweep(kreis(), {zeile("A", "geändert", "9"), zeile("N", "Neu", "1")},
                                           {QStringLiteral("Fehler beim Speichern in DB !")});
        // Switched off before anything else runs, otherwise the failure could hit the reading in
        // tabelle() instead of the save.
        injectFailureAfter(-1);
        if (ok)
            break;
        EXPECT_EQ(tabelle(), vorher);
        ASSERT_EQ(hook.shown().size(), 2);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("DB-Fehler"));
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
        EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    }
    // With six statements the rounds n = 0 to 5 fail and n = 6 is the first that can succeed. A
    // smaller n would mean that a step ran without being reached by the injected failure.
    EXPECT_GE(n, 6) << "mark, two look-ups, two writes and the sweep can each fail";
    EXPECT_EQ(tabelle().size(), 4) << "then it saves: A, N and the rows outside the scope";
}

TEST_F(MarkSweep, WithoutMarkOnlyUpdatesAndAppends) {
    GridSave s = kreis();
    // Without the mark step a row missing from the grid is not taken as removed, so the save of A
    // alone leaves the other four rows in place.
    s.mark = false;
    ASSERT_TRUE(saveByMarkAndSweep(s, {zeile("A", "WMZ", "2")}, {QStringLiteral("x")}));
    EXPECT_EQ(tabelle().size(), 5) << "B and C stay although the grid lacks them";
}

TEST_F(MarkSweep, WiderMarkNarrowerSweepAndAMarkFilter) {
    // The envelope editor's form: the whole project is marked (rows with KZ "--" excepted), rows
    // are found by their identifier alone, and only the edited room is swept.
    schreibe(QStringLiteral("F|P1|H1|R1|Sonderzeile|1|--|"));
    // Starts from the helper without conditions because the scope here is a room and not a
    // circuit.
    GridSave s = ohneBereich();
    s.scope = {{QStringLiteral("PjId"), QStringLiteral("P1")},
               {QStringLiteral("RaumID"), QStringLiteral("R1")}};
    // Marking reaches further than sweeping: B, C and D get the mark as rows of P1, but only B
    // also lies in R1 and is removed. C and D stay and carry "ja" in Geloescht.
    s.markScope = {{QStringLiteral("PjId"), QStringLiteral("P1")}};
    // The condition excludes rows whose KZ is "--", so F is never marked and survives although it
    // lies in R1. Rows with an empty KZ must still count as different from "--", or B, C and D
    // would not be marked.
    s.markFilter = {{QStringLiteral("KZ"), QStringLiteral("--"), true}};
    s.lookUpInScope = false;
    ASSERT_TRUE(saveByMarkAndSweep(s, {zeile("A", "WMZ", "2,5")}, {QStringLiteral("x")}));
    EXPECT_EQ(tabelle(), (QStringList{"A|H1|R1|WMZ|2,5||", "C|H1|R2|Mischer|1||ja", "D|H2|R3|Fremd|1||ja",
                                      "E|H1|R1|Anderes Projekt|1||", "F|H1|R1|Sonderzeile|1|--|"}));
}

// Two stored rows with the identifier A leave it open which one to update. Neither is: both go
// with the sweep and a single new row takes their place. The empty room in the expected line
// proves this, since both old rows had R1.
TEST_F(MarkSweep, AnIdentifierStoredTwiceIsAppendedAndTheDoublesSwept) {
    schreibe(QStringLiteral("A|P1|H1|R1|Doppel|1||"));
    ASSERT_TRUE(saveByMarkAndSweep(kreis(), {zeile("A", "Einer", "1"), zeile("C", "Mischer", "1")},
                                   {QStringLiteral("x")}));
    EXPECT_EQ(tabelle().filter(QStringLiteral("A|")), QStringList{QStringLiteral("A|H1||Einer|1||")});
}

// Three kinds of input are turned down with a false result: a row with an empty identifier, a
// scope with no conditions, and a scope whose column name is not a plain name. The last two pass
// no rows, so a save that went ahead would sweep everything its scope covers; the final comparison
// shows that nothing was touched.
TEST_F(MarkSweep, ARowWithoutIdentifierOrAScopeWithoutConditionSavesNothing) {
    const QStringList vorher = tabelle();
    EXPECT_FALSE(saveByMarkAndSweep(kreis(), {zeile("", "ohne", "1")}, {QStringLiteral("x")}));
    const GridSave ohne = ohneBereich();
    EXPECT_FALSE(saveByMarkAndSweep(ohne, {}, {QStringLiteral("x")})) << "never mark or sweep a whole table";
    GridSave falsch = kreis();
    falsch.scope.append({QStringLiteral("HKID; DROP TABLE QOR_Test"), QStringLiteral("x")});
    EXPECT_FALSE(saveByMarkAndSweep(falsch, {}, {QStringLiteral("x")}));
    EXPECT_EQ(tabelle(), vorher);
}

// ---- The column model: load into the cells, gather back, save ------------------------------------------

namespace {

// The tests address cells by the positions given here: 0 Geraet, 1 Kv, 2 KZ, 3 RaumID, 4 the
// picture, 5 the hidden ID. Moving a column means changing those numbers too.
GridTable Spalten() {
    return GridTable({
        GridSpalte({QStringLiteral(" Sondereinbau"), 240}, QStringLiteral("Geraet")),
        GridSpalte({QStringLiteral(" kvs-Wert"), 61, ColumnKind::Number}, QStringLiteral("Kv")),
        GridSpalte({QStringLiteral(" Kennung"), 40, ColumnKind::CheckBox}, QStringLiteral("KZ")),
        GridSpalte({QStringLiteral(" Raum"), 60}, QStringLiteral("RaumID"), nullptr, QStringLiteral("ohne")),
        GridSpalte({QStringLiteral("Bild"), 30, ColumnKind::Picture}, QString()),
        GridSpalte({QString(), 0, ColumnKind::Text, false, true}, QStringLiteral("ID")),
    });
}

} // namespace

// Cells are addressed as column, then row, and row 0 holds the headings, so the first stored row
// is row 1. The loaded rows are A, B, C and G in rows 1 to 4; G has no room and a set KZ, to cover
// the default text and the ticked box.
TEST_F(MarkSweep, ColumnModelLoadsGathersAndSavesTheGrid) {
    schreibe(QStringLiteral("G|P1|H1||Ventil|0,75|x|"));
    const GridTable spalten = Spalten();
    GridModel g;
    Query q(kAlias, QStringLiteral("SELECT * FROM QOR_Test WHERE PjId = :p AND HKID = :h ORDER BY ID"));
    q.bind(QStringLiteral(":p"), QStringLiteral("P1"));
    q.bind(QStringLiteral(":h"), QStringLiteral("H1"));
    q.open();
    ASSERT_EQ(spalten.load(g, q), 4);
    EXPECT_EQ(g.cols(), 6);
    EXPECT_EQ(g.cell(0, 0), QStringLiteral(" Sondereinbau"));
    EXPECT_FALSE(g.colVisible(5));
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("2,5"));
    EXPECT_EQ(g.cell(3, 4), QStringLiteral("ohne")) << "an empty stored text shows the column's default";
    EXPECT_TRUE(g.checked(2, 4));
    EXPECT_FALSE(g.checked(2, 1));
    EXPECT_EQ(g.cell(5, 4), QStringLiteral("G"));

    // The user removes B, edits A, unticks G and adds a row without identifier.
    g.deleteRow(2);
    // After the deletion A is row 1, C row 2 and G row 3, so the 3 in the next call means G and no
    // longer C.
    g.setCell(1, 1, QStringLiteral("3"));
    g.setChecked(2, 3, false);
    const int neu = g.appendRow();
    g.setCell(0, neu, QStringLiteral("Neu"));
    g.setCell(3, neu, QStringLiteral("R9"));
    int iNeueIDs = 0;
    GridSave s = kreis();
    // The first callback sees the values of a row before they are stored and may change them; here
    // it turns the default text back into an empty room, otherwise G would be stored with the room
    // "ohne". The second one supplies an identifier for the new row, which has none.
    ASSERT_TRUE(spalten.save(
        g, s, {QStringLiteral("Fehler beim Speichern in DB !")},
        [](int, ColumnValues& v) {
            // A row still showing "ohne" has no room.
            for (auto& f : v)
                if (f.first == QStringLiteral("RaumID") && f.second.toString() == QStringLiteral("ohne"))
                    f.second = QString();
            return true;
        },
        [&] { return QStringLiteral("N%1").arg(++iNeueIDs); }));
    EXPECT_EQ(g.cell(5, neu), QStringLiteral("N1")) << "the new identifier is in the grid too";
    // The new row never got a Kv, and it is stored as empty and not as 0.
    EXPECT_EQ(tabelle(),
              (QStringList{"A|H1|R1|WMZ|3||", "C|H1|R2|Mischer|1||", "D|H2|R3|Fremd|1||",
                           "E|H1|R1|Anderes Projekt|1||", "G|H1||Ventil|0,75||", "N1|H1|R9|Neu|||"}));
}

// A row the grid still shows but leaves out of a save (the page finds it not complete yet) keeps
// its stored row as it is, with or without the mark step, also when an earlier mark was left on
// it; only a row the grid no longer shows is swept.
TEST_F(MarkSweep, ARowTheGridShowsButLeavesOutKeepsItsStoredRow) {
    // Both rounds work on the same table. The first removes C, so the second writes it again, and
    // it also puts the mark on B by hand.
    const GridTable spalten = Spalten();
    for (const bool bMarkieren : {true, false}) {
        SCOPED_TRACE(bMarkieren ? "with the mark step" : "without it, on a mark left by an earlier one");
        if (!bMarkieren) {
            Query q(kAlias, QStringLiteral("UPDATE QOR_Test SET Geloescht = 'ja' WHERE ID = 'B'"));
            q.execSql();
            schreibe(QStringLiteral("C|P1|H1|R2|Mischer|1||"));
        }
        GridModel g;
        Query q(kAlias, QStringLiteral("SELECT * FROM QOR_Test WHERE PjId = 'P1' AND HKID = 'H1' ORDER BY ID"));
        q.open();
        ASSERT_EQ(spalten.load(g, q), 3); // A, B, C
        g.setCell(0, 1, QStringLiteral("WMZ neu"));
        g.setCell(0, 2, QString()); // B not complete: left out
        g.deleteRow(3);             // C removed
        GridSave s = kreis();
        s.mark = bMarkieren;
        // Returning false leaves the row out of the writing, but the row still counts as shown. B
        // has lost its first cell and is therefore left out, while C is gone from the grid
        // altogether.
        ASSERT_TRUE(spalten.save(g, s, {QStringLiteral("x")}, [&g](int r, ColumnValues&) {
            return !g.cell(0, r).isEmpty();
        }));
        const QStringList t = tabelle();
        EXPECT_TRUE(t.contains(QStringLiteral("A|H1|R1|WMZ neu|2,5||"))) << qPrintable(t.join(QLatin1Char('\n')));
        // With the mark step B ends up without a mark and so escapes the sweep. Without it, the
        // mark set by hand is neither cleared nor acted upon.
        EXPECT_TRUE(t.contains(bMarkieren ? QStringLiteral("B|H1|R1|Schmutzfänger|4||")
                                          : QStringLiteral("B|H1|R1|Schmutzfänger|4||ja")))
            << qPrintable(t.join(QLatin1Char('\n')));
        EXPECT_EQ(t.filter(QStringLiteral("C|")).size(), bMarkieren ? 0 : 1)
            << "a removed row goes with the mark step only";
    }
}

// A kept row takes the values given for it (its place in the grid, here KZ) and keeps every other
// value, with or without the mark step; a kept row that is not stored is not appended.
TEST_F(MarkSweep, AKeptRowTakesTheValuesGivenForItAndNoOther) {
    for (const bool bMarkieren : {true, false}) {
        SCOPED_TRACE(bMarkieren ? "with the mark step" : "without it");
        GridSave s = kreis();
        s.mark = bMarkieren;
        // The value differs per round because the table carries over: if the second save wrote
        // nothing, the "2" from the first would remain and the comparison would fail.
        const QString sPlatz = bMarkieren ? QStringLiteral("2") : QStringLiteral("5");
        // B is not among the rows written, yet naming it here keeps it from being swept. N is not
        // stored, and the expected table shows that no row is made for it.
        s.keptValues = {
            {{QStringLiteral("ID"), QStringLiteral("B")}, {QStringLiteral("KZ"), sPlatz}},
            {{QStringLiteral("ID"), QStringLiteral("N")}, {QStringLiteral("KZ"), QStringLiteral("3")}}};
        ASSERT_TRUE(saveByMarkAndSweep(s, {zeile("A", "WMZ", "2,5"), zeile("C", "Mischer", "1")},
                                       {QStringLiteral("Fehler beim Speichern in DB !")}));
        EXPECT_EQ(tabelle(),
                  (QStringList{"A|H1|R1|WMZ|2,5||", "B|H1|R1|Schmutzfänger|4|" + sPlatz + "|",
                               "C|H1|R2|Mischer|1||", "D|H2|R3|Fremd|1||", "E|H1|R1|Anderes Projekt|1||"}));
        EXPECT_TRUE(hook.shown().isEmpty());
    }
}

namespace {

// Shaped like the generated row records: a static column list and the values in its order.
struct TTestZeile {
    QString sID, sGeraet, sKv, sKZ;
    static const QStringList& Spalten() {
        static const QStringList l{QStringLiteral("ID"), QStringLiteral("Geraet"), QStringLiteral("Kv"),
                                   QStringLiteral("kz")};
        return l;
    }
    QList<QVariant> Werte() const { return {sID, sGeraet, sKv, sKZ}; }
};

} // namespace

TEST(GridTableRecords, RowRecordsLoadByColumnName) {
    const GridTable spalten = Spalten();
    GridModel g;
    const QList<TTestZeile> zeilen{
        {QStringLiteral("A"), QStringLiteral("WMZ"), QStringLiteral("2,5"), QString()},
        {QStringLiteral("B"), QStringLiteral("Mischer"), QString(), QStringLiteral("x")}};
    ASSERT_EQ(spalten.loadRecords(g, zeilen), 2);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("WMZ"));
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("2,5"));
    EXPECT_TRUE(g.checked(2, 2));
    EXPECT_EQ(g.cell(3, 1), QStringLiteral("ohne")) << "a field the record lacks shows the column's default";
    EXPECT_EQ(g.cell(5, 2), QStringLiteral("B"));
    // The picture column is skipped, so positions here differ from the grid's: 0 Geraet, 1 Kv, 2
    // KZ, 3 RaumID, 4 ID. The ticked box in column 2 comes back as "x".
    const ColumnValues v = spalten.rowValues(g, 2);
    EXPECT_EQ(v.size(), 5) << "every column with a field; the picture column has none";
    EXPECT_EQ(v.at(2).second.toString(), QStringLiteral("x"));
}

// A read-only database refuses every write, also one that would store what the table holds. A
// save or a change of rows that would leave the table as it is is then no failure (a page left
// unchanged stores quietly); one that would change anything still fails, with the table as before.
TEST_F(MarkSweep, OnAReadOnlyDatabaseOnlyAStoreThatChangesSomethingFails) {
    GridSave ohneMarke = kreis();
    ohneMarke.mark = false;
    // B kept, given the place it holds or another one.
    GridSave behalten = kreis();
    // B's stored KZ is empty, so giving it an empty value changes nothing, whereas the "2" below
    // does.
    behalten.keptValues = {{{QStringLiteral("ID"), QStringLiteral("B")}, {QStringLiteral("KZ"), QString()}}};
    GridSave verschoben = kreis();
    verschoben.keptValues = {
        {{QStringLiteral("ID"), QStringLiteral("B")}, {QStringLiteral("KZ"), QStringLiteral("2")}}};
    // Equal to the stored rows in the three columns given. Kv is passed as text such as "2,5"
    // while the column is numeric, so the comparison has to work on the value.
    const std::vector<ColumnValues> wieGespeichert{zeile("A", "WMZ", "2,5"), zeile("B", "Schmutzfänger", "4"),
                                                   zeile("C", "Mischer", "1")};
    // From here on SQLite refuses writes on this connection but still answers queries, which lets
    // tabelle() go on reading.
    Query(kAlias, QStringLiteral("PRAGMA query_only = 1")).execSql();
    const QStringList vorher = tabelle();
    struct Fall {
        const char* sWas;
        std::function<void()> speichere;
        bool bAendert;
    };
    // Calls markAndSweep directly, since its failure arrives as an exception whose message can be
    // examined. The arguments are copied into the returned function, because temporaries such as
    // kreis() are gone by the time it runs.
    const auto raster = [](const GridSave& s, const std::vector<ColumnValues>& z) {
        return [s, z] { markAndSweep(s, z); };
    };
    // An update that changes nothing must still report the one row it matched. Where the write is
    // refused, the exception leaves before the count is compared.
    const auto zeilen = [](const char* sGeraet, const QVariant& kv) {
        return [sGeraet, kv] {
            RowUpdater u(kAlias, QStringLiteral("QOR_Test"), {QStringLiteral("Geraet"), QStringLiteral("Kv")},
                         {QStringLiteral("ID")});
            EXPECT_EQ(u.update({QString::fromUtf8(sGeraet), kv}, {QStringLiteral("A")}), 1);
        };
    };
    // Takes the path of editing a single row through an open query. Setting the empty KZ to a
    // QVariant without a value has to count as no change.
    const auto feld = [](const char* sFeld, const QVariant& wert) {
        return [sFeld, wert] {
            Query q(kAlias, QStringLiteral("SELECT * FROM QOR_Test WHERE ID = 'A'"));
            q.open();
            q.first();
            q.edit();
            q.setField(QString::fromLatin1(sFeld), wert);
            q.post();
        };
    };
    const Fall faelle[] = {
        {"the grid as stored", raster(kreis(), wieGespeichert), false},
        {"the grid as stored, without mark", raster(ohneMarke, wieGespeichert), false},
        {"a value changed",
         raster(kreis(), {zeile("A", "WMZ", "2,75"), wieGespeichert[1], wieGespeichert[2]}), true},
        {"a row removed", raster(kreis(), {wieGespeichert[0], wieGespeichert[2]}), true},
        {"a row removed, without mark", raster(ohneMarke, {wieGespeichert[0], wieGespeichert[2]}), false},
        {"a row kept, given what it holds", raster(behalten, {wieGespeichert[0], wieGespeichert[2]}), false},
        {"a row kept, given another place", raster(verschoben, {wieGespeichert[0], wieGespeichert[2]}), true},
        {"a row added",
         raster(kreis(), {wieGespeichert[0], wieGespeichert[1], wieGespeichert[2], zeile("N", "Neu", "1")}),
         true},
        {"rows changed to what they hold", zeilen("WMZ", QStringLiteral("2,5")), false},
        {"rows changed", zeilen("WMZ", QStringLiteral("3")), true},
        {"a field set to what it holds", feld("Kv", QStringLiteral("2,5")), false},
        {"an empty field set to no value", feld("KZ", QVariant()), false},
        {"a field changed", feld("KZ", QStringLiteral("x")), true},
    };
    // All cases share one table, which works because none of them may alter it, whether it is
    // refused or not.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        bool bAbgelehnt = false;
        try {
            f.speichere();
        } catch (const DbError& e) {
            bAbgelehnt = platform::isReadOnlyRefusal(e.message());
        }
        EXPECT_EQ(bAbgelehnt, f.bAendert);
        EXPECT_EQ(tabelle(), vorher);
    }
    // The setting stays with the connection until it is turned off. The checks in the loop are
    // EXPECT and not ASSERT, so a failed one doesn't return from the test before this line.
    Query(kAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
}
