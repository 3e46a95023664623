/*
 * Checks the text, numbering and classification helpers for heating surfaces, then how surface
 * rows are saved, read, marked and deleted in the table QOR_HK_Ventile. The first two tests call
 * plain functions and need no database. The rest run on a fixture that seeds rows directly, calls
 * one of the save, mark or delete functions and compares what is left through raw SELECTs or
 * LeseHeizflaechen. A full save marks the rows of its scope, writes the grid's rows and sweeps
 * those still marked, so the column Geloescht is the state these functions share. Scope means
 * project, circuit, room and kind of surface.
 */
#include "editor/surfaces/Heizflaechenzeilen.h"

#include "common/Tabellenzeilen.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include <gtest/gtest.h>

namespace {

// Key words are looked for inside the construction name, and each one found appends its own group
// of values, so a name with two key words can repeat a value. Flachrohr-Radiator gives 10/600/800
// for "Flach" and then 600/70/12 for the tube radiator, which is why 600 appears twice.
TEST(Heizflaechenzeilen, HKKomplettAppendsTheGroupsOfEveryKeyWord) {
    struct Fall {
        THKKomplettWerte w;
        // Holds UTF-8 because the names contain umlauts, hence fromUtf8 in the comparison below.
        const char* sErwartet;
    };
    const QString h = QStringLiteral("600");
    // "Radiator" on its own adds no group: Fensterbank-Radiator yields 200/1400/90 once and
    // nothing more. The space after the name is there even when no value follows, as the result
    // "Sonderbau " shows.
    const Fall faelle[] = {
        {{QStringLiteral("Flachheizkörper"), QStringLiteral("22"), h, QStringLiteral("1000"), {}, {}, {}},
         "Flachheizkörper /22/600/1000"},
        // Contains "Flach" too: both groups, in table order.
        {{QStringLiteral("Flachrohr-Radiator"),
          QStringLiteral("10"),
          h,
          QStringLiteral("800"),
          QStringLiteral("70"),
          {},
          QStringLiteral("12")},
         "Flachrohr-Radiator /10/600/800/600/70/12"},
        {{QStringLiteral("Stahl-Radiator"), {}, h, {}, QStringLiteral("110"), {}, QStringLiteral("10")},
         "Stahl-Radiator /600/110/10"},
        {{QStringLiteral("Röhren-Radiator"), {}, h, {}, QStringLiteral("110"), {}, QStringLiteral("8")},
         "Röhren-Radiator /600/110/8"},
        {{QStringLiteral("Fensterbank-Radiator"),
          {},
          QStringLiteral("200"),
          QStringLiteral("1400"),
          QStringLiteral("90"),
          {},
          {}},
         "Fensterbank-Radiator /200/1400/90"},
        {{QStringLiteral("Handtuchheizkörper"),
          {},
          QStringLiteral("1200"),
          QStringLiteral("500"),
          {},
          {},
          {}},
         "Handtuchheizkörper /1200/500"},
        {{QStringLiteral("Konvektor in Nische"),
          {},
          {},
          QStringLiteral("1000"),
          QStringLiteral("150"),
          QStringLiteral("400"),
          {}},
         "Konvektor in Nische /1000/150/400"},
        {{QStringLiteral("Konvektor mit Strahlungsschutz"),
          {},
          QStringLiteral("300"),
          {},
          QStringLiteral("120"),
          {},
          {}},
         "Konvektor mit Strahlungsschutz /300/120"},
        // No key word: every value that is not empty, in column order.
        {{QStringLiteral("Heizkörper (manuell erfasst)"), {}, h, QStringLiteral("900"), {}, {}, {}},
         "Heizkörper (manuell erfasst) /600/900"},
        {{QStringLiteral("Sonderbau"), {}, {}, {}, {}, {}, {}}, "Sonderbau "},
        // "stahl" in lower case is no key word.
        {{QStringLiteral("edelstahl"), {}, h, {}, {}, {}, {}}, "edelstahl /600"},
    };
    // The construction is streamed into the message because every case fails on the same source
    // line and could not be told apart otherwise.
    for (const Fall& f : faelle)
        EXPECT_EQ(BaueHKKomplett(f.w), QString::fromUtf8(f.sErwartet)) << qPrintable(f.w.sBauart);
    // Underfloor heating has no dimensions to append, but its text keeps the trailing space.
    EXPECT_EQ(BaueHKKomplettFBH(), QStringLiteral("Fußbodenheizung "));
}

TEST(Heizflaechenzeilen, RowNumbersAndKinds) {
    // Padding to three digits makes text order equal numeric order, which sorting by LfdNr relies
    // on: "002" comes before "010", whereas "2" would come after "10".
    EXPECT_EQ(LfdNrText(1), QStringLiteral("001"));
    EXPECT_EQ(LfdNrText(42), QStringLiteral("042"));
    EXPECT_EQ(LfdNrText(100), QStringLiteral("100"));
    EXPECT_EQ(ArtDerBauart(QStringLiteral("Fußbodenheizung")), THeizflaechenArt::Fussbodenheizung);
    // The match is exact, so one trailing space turns the row into a radiator. The text from
    // BaueHKKomplettFBH ends in such a space and must not be passed here in place of the
    // construction.
    EXPECT_EQ(ArtDerBauart(QStringLiteral("Fußbodenheizung ")), THeizflaechenArt::Heizkoerper);
    EXPECT_EQ(ArtDesLoeschModus(1), THeizflaechenArt::Heizkoerper);
    EXPECT_EQ(ArtDesLoeschModus(2), THeizflaechenArt::Fussbodenheizung);
    // Mode 1 alone selects radiators; 0 falls to underfloor heating just as 2 does.
    EXPECT_EQ(ArtDesLoeschModus(0), THeizflaechenArt::Fussbodenheizung);
}

// Rows of two rooms of one circuit and of another circuit, both kinds, in a real project database.
class HeizflaechenDb : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the folder exists before its
    // aliases are declared. GoogleTest builds a new fixture for each test, so no rows carry over.
    HeizflaechenDb() { tmp.declareAliases(); }

    // Inserts past the save function, which lets a test create states such as an empty ID or a
    // mark that is already set. Kv is filled with a result value so that a test can see whether a
    // save touched it.
    void Zeile(const char* sID, const char* sRaum, const QString& sBauart, const char* sLfdNr = "001",
               const char* sHK = "HK1", const char* sGeloescht = "") {
        platform::db::insertRow(sAlias, QStringLiteral("QOR_HK_Ventile"),
                                {{QStringLiteral("ID"), QString::fromLatin1(sID)},
                                 {QStringLiteral("PjId"), sPj},
                                 {QStringLiteral("HKID"), QString::fromLatin1(sHK)},
                                 {QStringLiteral("RaumID"), QString::fromLatin1(sRaum)},
                                 {QStringLiteral("LfdNr"), QString::fromLatin1(sLfdNr)},
                                 {QStringLiteral("Geloescht"), QString::fromLatin1(sGeloescht)},
                                 {QStringLiteral("Bauart"), sBauart},
                                 {QStringLiteral("Kv"), QStringLiteral("0,42")}});
    }
    QStringList IDs(const char* sHK = "HK1") const {
        // ID comes last in the sort to settle ties, since rows of different kinds in one room may
        // share a LfdNr.
        platform::db::Statement st(sAlias, QStringLiteral("SELECT ID FROM QOR_HK_Ventile WHERE HKID = :HK "
                                                          "ORDER BY RaumID, LfdNr, ID"));
        st.bind(QStringLiteral(":HK"), QString::fromLatin1(sHK));
        QStringList sl;
        // next() moves to the row before text(0) reads it, so an empty result never enters the
        // body.
        for (st.exec(); st.next();)
            sl << st.text(0);
        return sl;
    }
    // Carries no project, circuit or room: the save has to add those keys from its own arguments.
    static platform::db::ColumnValues Grid(const char* sID, const QString& sBauart, int iZeile) {
        return {{QStringLiteral("ID"), QString::fromLatin1(sID)},
                {QStringLiteral("Bauart"), sBauart},
                {QStringLiteral("LfdNr"), LfdNrText(iZeile)}};
    }

    // Members are built in this order and destroyed in reverse, so the formats are set before the
    // folder is created and outlast it.
    DeutscheFormate formate;
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::MessageHook hook;
    const QString sAlias = QStringLiteral("qor_temp");
    const QString sPj = QStringLiteral("P1");
    const QString sHK = QStringLiteral("Flachheizkörper");
};

TEST_F(HeizflaechenDb, FullSaveSweepsOnlyTheRoomsRowsOfItsKind) {
    Zeile("A", "R1", sHK, "001");
    Zeile("B", "R1", sHK, "002");
    Zeile("F", "R1", sBauartFBH, "001");
    Zeile("", "R1", sHK, "003"); // written by another program: never marked, never swept
    Zeile("C", "R2", sHK, "001");
    Zeile("D", "R1", sHK, "001", "HK2");

    // The grid now holds B (moved up) and a new row N; A was deleted from the grid.
    ASSERT_TRUE(SpeichereHeizflaechen(
        sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"), THeizflaechenArt::Heizkoerper, true,
        {Grid("B", sHK, 1), Grid("N", sHK, 2)}, {QStringLiteral("Fehler beim Speichern in DB !")}));
    // B and F both have number 001 and are ordered by ID, N follows with 002, then the row without
    // ID with 003. C belongs to R2 and so comes last.
    EXPECT_EQ(IDs(), (QStringList{QStringLiteral("B"), QStringLiteral("F"), QStringLiteral("N"), QString(),
                                  QStringLiteral("C")}));
    EXPECT_EQ(IDs("HK2"), QStringList{QStringLiteral("D")});
    // The row without ID is still in the table but is not returned here, hence two rows and not
    // three.
    const auto zeilen = LeseHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                         THeizflaechenArt::Heizkoerper);
    // ASSERT stops the test before the indexing below could run past the end.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].sID, QStringLiteral("B"));
    EXPECT_EQ(zeilen[0].sLfdNr, QStringLiteral("001"));
    EXPECT_EQ(zeilen[1].sPjId, sPj); // appended rows get the keys of the scope
    EXPECT_EQ(zeilen[1].sRaumID, QStringLiteral("R1"));
    EXPECT_TRUE(zeilen[1].sGeloescht.isEmpty());
    // The underfloor row keeps its results.
    const auto fbh = LeseHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                      THeizflaechenArt::Fussbodenheizung);
    ASSERT_EQ(fbh.size(), 1);
    EXPECT_EQ(fbh[0].sKv, QStringLiteral("0,42"));
}

// With the flag false nothing is marked first, so A stays although the grid lacks it. B already
// carries "ja" and goes in the sweep.
TEST_F(HeizflaechenDb, SaveWithoutMarkDeletesOnlyRowsAnInterruptedSaveLeftMarked) {
    Zeile("A", "R1", sHK, "001");
    Zeile("B", "R1", sHK, "002", "HK1", "ja");
    ASSERT_TRUE(SpeichereHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                      THeizflaechenArt::Heizkoerper, false, {Grid("N", sHK, 1)},
                                      {QStringLiteral("x")}));
    EXPECT_EQ(IDs(), (QStringList{QStringLiteral("A"), QStringLiteral("N")}));
}

TEST_F(HeizflaechenDb, AFailedSaveLeavesTheRowsAsTheyWere) {
    Zeile("A", "R1", sHK, "001");
    Zeile("B", "R1", sHK, "002");
    platform::db::injectFailureAfter(2);
    // EXPECT and not ASSERT, because an early return would skip the reset below and leave the
    // injected failure active.
    EXPECT_FALSE(SpeichereHeizflaechen(
        sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"), THeizflaechenArt::Heizkoerper, true,
        {Grid("B", sHK, 1), Grid("N", sHK, 2)}, {QStringLiteral("Fehler beim Speichern in DB !")}));
    // Switches the injection off before the reads that follow.
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(IDs(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    const auto zeilen = LeseHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                         THeizflaechenArt::Heizkoerper);
    // Empty marks show that the marking was undone together with the writes; a leftover "ja" would
    // let the next save delete the row.
    for (const auto& z : zeilen)
        EXPECT_TRUE(z.sGeloescht.isEmpty()) << qPrintable(z.sID);
}

TEST_F(HeizflaechenDb, TheMarkAloneMarksTheRoomsRowsOfOneKind) {
    Zeile("A", "R1", sHK);
    Zeile("F", "R1", sBauartFBH);
    Zeile("", "R1", sBauartFBH);
    MarkiereHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                         THeizflaechenArt::Fussbodenheizung);
    platform::db::Statement st(sAlias,
                               QStringLiteral("SELECT ID, Geloescht FROM QOR_HK_Ventile ORDER BY ID"));
    QStringList sl;
    for (st.exec(); st.next();)
        sl << st.text(0) + QLatin1Char('=') + st.text(1);
    // The row without ID sorts first and stays unmarked although its kind matches; A is the other
    // kind.
    EXPECT_EQ(sl, (QStringList{QStringLiteral("="), QStringLiteral("A="), QStringLiteral("F=ja")}));
}

TEST_F(HeizflaechenDb, UnsuitableSurfacesLeaveTheCircuitInEveryRoom) {
    Zeile("A", "R1", sHK);
    Zeile("F1", "R1", sBauartFBH);
    Zeile("F2", "R2", sBauartFBH);
    Zeile("G", "R1", sBauartFBH, "001", "HK2");
    // True keeps the radiators and removes underfloor rows from R1 and R2 alike, since no room is
    // passed. Circuit HK2 is not touched.
    LoescheUnpassendeHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), true);
    EXPECT_EQ(IDs(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(IDs("HK2"), QStringList{QStringLiteral("G")});
    // False is the reverse case and removes the radiator that was left.
    LoescheUnpassendeHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), false);
    EXPECT_TRUE(IDs().isEmpty());
}

TEST_F(HeizflaechenDb, QuotesAndCommasInAConstructionAreData) {
    // Both quote characters and a comma would break a statement or a value list pieced together as
    // text. The name must come back unchanged, and as it is not exactly the underfloor name it is
    // read as a radiator.
    const QString sWild = QStringLiteral("Heizkörper \"alt\", 3-säulig' OR '1'='1");
    ASSERT_TRUE(SpeichereHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                      THeizflaechenArt::Heizkoerper, true, {Grid("W", sWild, 1)},
                                      {QStringLiteral("x")}));
    const auto zeilen = LeseHeizflaechen(sAlias, sPj, QStringLiteral("HK1"), QStringLiteral("R1"),
                                         THeizflaechenArt::Heizkoerper);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].sBauart, sWild);
}

} // namespace
