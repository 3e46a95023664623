// The generated envelope rows in a real project database: the writer's worked numbers, what a
// regeneration keeps, removes and leaves alone, and one room per transaction.
#include "editor/volume/Huellflaechenschreiber.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
namespace Sp = KoerperSpalte;
// Passed to each helper that reads or writes rows, so the writer under test and the checks look at
// the same database.
const QString sAlias = QStringLiteral("qor_temp");
const TRaumSchluessel raum1{QStringLiteral("PJ1"), QStringLiteral("HK1"), QStringLiteral("R1")};
// A copy of the room: other room ID, the same bodies' IDs.
const TRaumSchluessel kopie{QStringLiteral("PJ1"), QStringLiteral("HK1"), QStringLiteral("R2")};
// A room of another circuit of the project.
const TRaumSchluessel raum3{QStringLiteral("PJ1"), QStringLiteral("HK2"), QStringLiteral("R3")};

// Starts each test with room records for raum1, kopie and raum3 and no envelope rows. The static
// helpers build inputs in memory (Raum, Wand, Koerper), read stored rows back (Zeilen, Zeile) or
// write a single surface (Schreibe). Whole-room runs call ErzeugeKorrekturflaechenRaum directly.
// Expected values are compared as stored text, decimal comma included.
class Huellflaechenschreiber : public ::testing::Test {
protected:
    Huellflaechenschreiber() : tmp(TempProgramFolder::Databases::SchemaOnly) {
        // The aliases have to be declared before the insert below, which addresses the database
        // through sAlias.
        tmp.declareAliases();
        // The room records: rows are generated only for a room the keys name.
        QList<TQOR_VolumenZeile> raeume;
        // Only the three keys are filled, which is enough for a room run to accept the room. Keys
        // used elsewhere, such as F1 or HK1/R3, deliberately have no record here.
        for (const TRaumSchluessel& r : {raum1, kopie, raum3}) {
            TQOR_VolumenZeile z;
            z.sPjID = r.sPjID;
            z.sHKID = r.sHKID;
            z.sRaumID = r.sRaumID;
            raeume << z;
        }
        FuegeZeilenEin(sAlias, raeume);
    }
    // The injected failure is set through a free function and not held by the fixture, so it could
    // outlive a test that ends early. Passing -1 disarms it before the next test starts.
    ~Huellflaechenschreiber() override { platform::db::injectFailureAfter(-1); }

    // The default factor 1.25 is what the worked areas rest on, for example 4,2 × 2,5 × 1,25 =
    // 13,125. Tests that need another room, factor or the DIN rule pass them explicitly.
    static THuellRaum Raum(const TRaumSchluessel& r = raum1, double dFaktor = 1.25, bool bDIN = false) {
        return {r, dFaktor, bDIN, 0};
    }
    // A valid north wall of body K1 with surface number 4; tests change single fields from here.
    // Measures are text, so empty and non-numeric values can be passed too. The count is 2 on
    // purpose: an area multiplied by it would show up as 26,25 instead of 13,125.
    static TErzeugteKorFlaeche Wand(const char* sBreite = "4,2", const char* sHoehe = "2,5") {
        TErzeugteKorFlaeche f;
        f.sVolID = QStringLiteral("K1");
        f.sKZ = QStringLiteral("WA");
        f.sBauArt = QStringLiteral("HH");
        f.sHR = QStringLiteral("N");
        f.sAZ = QStringLiteral("2");
        f.sBreite = QString::fromUtf8(sBreite);
        f.sHoehe = QString::fromUtf8(sHoehe);
        f.sAbziehen = QStringLiteral("0");
        f.iAutoKorFl = 4;
        f.sFormel = QStringLiteral("1");
        f.sNeigung = QStringLiteral("90");
        return f;
    }
    // Builds a body record from its code and a list of measures. Position matters: the measures
    // fill consecutive columns from Sp::A on, and an empty string holds its column open. In {"4",
    // "5", "", "", "", "", "2,5"} the last value therefore lands in the seventh column, not the
    // third.
    static TKoerperZeile Koerper(const char* sID, const char* sCode, std::initializer_list<const char*> masse,
                                 const char* sReadOnly = "") {
        TKoerperZeile z;
        z.sID = QString::fromUtf8(sID);
        z.sKoerper = QString::fromUtf8(sCode);
        z.sHiRi = QStringLiteral("N");
        z.sTyp = QStringLiteral("HH");
        z.sAZ = QStringLiteral("1");
        z.sReadOnly = QString::fromUtf8(sReadOnly);
        int c = Sp::A;
        for (const char* m : masse)
            z.SetzeText(c++, QString::fromUtf8(m));
        return z;
    }
    // Filters by the three room keys only, so rows entered by hand and rows of other variants come
    // back too. Tests that compare two of these lists compare the order of the rows as well as
    // their contents.
    static QList<TQOR_Kor_MastdatZeile> Zeilen(const TRaumSchluessel& r = raum1) {
        return LeseKorZeilen(sAlias, {{M::Nummer, r.sPjID}, {M::HKID, r.sHKID}, {M::RaumID, r.sRaumID}});
    }
    // Finds a generated row by body ID and surface number and returns the first match. A miss is
    // recorded as a non-fatal failure and yields an empty row, so the checks that follow still run
    // and may fail as a consequence.
    static TQOR_Kor_MastdatZeile Zeile(const QString& sVol, int iNr, const TRaumSchluessel& r = raum1) {
        for (const TQOR_Kor_MastdatZeile& z : Zeilen(r))
            if (z.sVol_ID == sVol && z.iAutoKorFl == iNr)
                return z;
        ADD_FAILURE() << "no row " << sVol.toStdString() << " " << iNr;
        return {};
    }
    // Uses a new writer for each call, so the running number starts over each time. Tests that
    // look at the counter keep one writer of their own instead.
    static TSchreibweg Schreibe(const TErzeugteKorFlaeche& f, const THuellRaum& r = Raum()) {
        THuellflaechenSchreiber s(sAlias, r);
        return s.SchreibeKorFlaeche(f);
    }

    // Declared first and therefore destroyed last, after the number formats and the message hook.
    TempProgramFolder tmp;
    DeutscheFormate formate;
    // Collects the messages shown during a test, so a test can check their text and order or that
    // there were none.
    platform::MessageHook hook;
};

} // namespace

TEST_F(Huellflaechenschreiber, AppendedRowCarriesTheWorkedNumbersAndDefaults) {
    // Both surfaces go through one writer, because the running number lives in the writer: 02 for
    // the wall, 03 for the window, and LfdNrKorFl() returns 3 at the end.
    THuellflaechenSchreiber s(sAlias, Raum());
    EXPECT_EQ(s.SchreibeKorFlaeche(Wand()), TSchreibweg::Angefuegt);
    TErzeugteKorFlaeche fenster = Wand("1", "1");
    fenster.sKZ = QStringLiteral("FA");
    fenster.iAutoKorFl = 7;
    fenster.sAZ = QStringLiteral("1");
    fenster.sAbziehen = QStringLiteral("1");
    // Set only to show that it is dropped: the stored window row must come back without it.
    fenster.sDaemmstaerke = QStringLiteral("12");
    EXPECT_EQ(s.SchreibeKorFlaeche(fenster), TSchreibweg::Angefuegt);
    EXPECT_EQ(s.LfdNrKorFl(), 3);

    const TQOR_Kor_MastdatZeile w = Zeile("K1", 4);
    EXPECT_EQ(w.sBreite, QStringLiteral("4,2"));
    EXPECT_EQ(w.sHoehe, QStringLiteral("2,5"));
    EXPECT_EQ(w.sAZ, QStringLiteral("2")) << "the count is stored, not applied";
    EXPECT_EQ(w.sFaktorFl, QStringLiteral("1,25"));
    // 4,2 × 2,5 = 10,5, times the factor 1,25 gives 13,125.
    EXPECT_EQ(w.sBruttoflaeche, QStringLiteral("13,125"));
    // Writing single surfaces deducts nothing. The window of 1 m² has the same orientation and is
    // marked for deduction, yet the wall's net area stays 13,125 and does not become 12,125. The
    // deduction belongs to the room run.
    EXPECT_EQ(w.sNettoflaeche, QStringLiteral("13,125"));
    EXPECT_EQ(w.sLfdNr0, QStringLiteral("02")) << "the counter grows before the first row";
    EXPECT_EQ(w.sKZ_Neu, QStringLiteral("WA"));
    EXPECT_EQ(w.sBau_Art, QStringLiteral("HH"));
    EXPECT_EQ(w.sGrenztAn, QString::fromUtf8("bitte wählen"));
    // The surface brought no designation of its own, so the code takes its place.
    EXPECT_EQ(w.sBauteilbezeichnung, QStringLiteral("WA"));
    EXPECT_EQ(w.sBeschreibung, QString::fromUtf8("Hier klicken um für Wand den U-Wert zu wählen..."));
    EXPECT_EQ(w.iIndexVar, 0);
    EXPECT_EQ(w.sID.size(), 14);
    EXPECT_TRUE(w.sRahmenanteil.isEmpty());

    const TQOR_Kor_MastdatZeile f = Zeile("K1", 7);
    EXPECT_EQ(f.sLfdNr0, QStringLiteral("03"));
    // The room's factor is 1,25, but a window is stored with 1, so its gross area stays 1 × 1 = 1.
    EXPECT_EQ(f.sFaktorFl, QStringLiteral("1"));
    EXPECT_EQ(f.sBruttoflaeche, QStringLiteral("1"));
    EXPECT_EQ(f.sRahmenanteil, QStringLiteral("0,7"));
    EXPECT_EQ(f.sBeschreibung, QString::fromUtf8("Fenster: HR, U-Wert wählen und Maße eintragen..."));
    EXPECT_TRUE(f.sDaemmstaerke.isEmpty()) << "windows carry no insulation";
    // The IDs must differ even for rows written directly one after the other.
    EXPECT_NE(f.sID, w.sID);
}

TEST_F(Huellflaechenschreiber, AreaFactorOfTheStoredRow) {
    struct Fall {
        double dEinstellung;
        bool bDIN;
        const char* sKZ;
        int iNr;
        const char* sFaktor;
        const char* sBrutto; // 4,2 × 2,5 = 10,5 times the factor
    };
    // A setting outside the range falls back to 1,25 and is not clamped to the nearer bound: 0.99
    // gives 1,25, not 1. Within the range the setting is used as it is, so 1.10 gives 10,5 × 1,1 =
    // 11,55.
    const Fall faelle[] = {
        {1.25, false, "WA", 4, "1,25", "13,125"},
        {0.99, false, "WA", 4, "1,25", "13,125"}, // bounds excluded
        {1.26, false, "WA", 4, "1,25", "13,125"},
        {1.30, false, "WA", 4, "1,25", "13,125"},
        {1.10, false, "WA", 4, "1,1", "11,55"},
        {1.10, false, "DA", 33, "1,1", "11,55"},
        {1.10, false, "FA", 7, "1", "10,5"}, // the window placeholder
        {1.10, true, "WA", 4, "1,1", "11,55"}, // DIN: the walls keep the setting …
        {1.10, true, "WE", 2, "1,1", "11,55"},
        {1.10, true, "DA", 33, "1", "10,5"}, // … every other code gets 1,0
        {1.10, true, "FA", 7, "1", "10,5"},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        // Each case gets its own room ID, F1, F2 and so on, so each write appends instead of
        // changing the row of the case before. These rooms have no room record: writing a single
        // surface does not need one, unlike a room run.
        const TRaumSchluessel r{QStringLiteral("PJ1"), QStringLiteral("HK1"), QStringLiteral("F%1").arg(++i)};
        TErzeugteKorFlaeche w = Wand();
        w.sKZ = QString::fromLatin1(f.sKZ);
        w.iAutoKorFl = f.iNr;
        ASSERT_EQ(Schreibe(w, Raum(r, f.dEinstellung, f.bDIN)), TSchreibweg::Angefuegt);
        const TQOR_Kor_MastdatZeile z = Zeile("K1", f.iNr, r);
        EXPECT_EQ(z.sFaktorFl, QString::fromLatin1(f.sFaktor)) << "case " << i;
        EXPECT_EQ(z.sBruttoflaeche, QString::fromLatin1(f.sBrutto)) << "case " << i;
        EXPECT_EQ(z.sNettoflaeche, QString::fromLatin1(f.sBrutto)) << "case " << i;
    }
}

TEST_F(Huellflaechenschreiber, RegenerationRewritesGeometryAndKeepsThePlannersChoices) {
    ASSERT_EQ(Schreibe(Wand()), TSchreibweg::Angefuegt);
    // The planner's choices in the envelope editor.
    TQOR_Kor_MastdatZeile p = Zeile("K1", 4);
    p.sKZ_Neu = QStringLiteral("WE");
    p.sGrenztAn = QStringLiteral("Erdreich");
    p.sBauteilbezeichnung = QStringLiteral("AW 36,5");
    p.sBeschreibung = QStringLiteral("Kellerwand");
    p.sKWert2 = QStringLiteral("0,35");
    p.sKMittel = QStringLiteral("0,4");
    p.sGeloescht = QStringLiteral("ja");
    // Writes only the listed columns, which stand for what a planner can change between two
    // generations.
    AendereKorZeile(sAlias, p,
                    {M::KZ_Neu, M::GrenztAn, M::Bauteilbezeichnung, M::Beschreibung, M::KWert2, M::KMittel,
                     M::Geloescht});

    TErzeugteKorFlaeche neu = Wand("5", "3");
    neu.sHR = QStringLiteral("O");
    neu.sAZ = QStringLiteral("1");
    // A designation supplied by the generator must not replace the planner's "AW 36,5".
    neu.sBauteilbezeichnung = QStringLiteral("Vorgabe");
    THuellflaechenSchreiber s(sAlias, Raum());
    EXPECT_EQ(s.SchreibeKorFlaeche(neu), TSchreibweg::Geaendert);
    // The counter advances for a rewritten row as well, from 1 to 2.
    EXPECT_EQ(s.LfdNrKorFl(), 2);

    const auto alle = Zeilen();
    ASSERT_EQ(alle.size(), 1);
    // The expectation starts from the planner's row, so each field not assigned below must be
    // unchanged. That covers the row's ID, its running number, the U-value fields and the code WE,
    // although the new surface says WA.
    TQOR_Kor_MastdatZeile soll = p;
    soll.sBreite = QStringLiteral("5");
    soll.sHoehe = QStringLiteral("3");
    soll.sHR = QStringLiteral("O");
    soll.sAZ = QStringLiteral("1");
    // 5 × 3 × 1,25 = 18,75.
    soll.sBruttoflaeche = soll.sNettoflaeche = QStringLiteral("18,75");
    // Generating the surface again lifts the deletion mark "ja" set above.
    soll.sGeloescht.clear();
    EXPECT_EQ(alle.first(), soll);
}

TEST_F(Huellflaechenschreiber, RemovalTouchesOnlyThisRoomsSingleRow) {
    ASSERT_EQ(Schreibe(Wand()), TSchreibweg::Angefuegt);
    ASSERT_EQ(Schreibe(Wand(), Raum(kopie)), TSchreibweg::Angefuegt);

    // Sizes that leave nothing: the row of this room goes, the copied room's stays.
    for (const char* sBreite : {"0", "-1", "", "abc"}) {
        SCOPED_TRACE(sBreite);
        ASSERT_EQ(Schreibe(Wand()), Zeilen().isEmpty() ? TSchreibweg::Angefuegt : TSchreibweg::Geaendert);
        // Zero, negative, empty and non-numeric widths are treated alike: there is no surface to
        // keep, so the stored row is deleted. A second attempt finds no row and reports Nichts.
        EXPECT_EQ(Schreibe(Wand(sBreite)), TSchreibweg::Geloescht);
        EXPECT_TRUE(Zeilen().isEmpty());
        EXPECT_EQ(Zeilen(kopie).size(), 1);
        EXPECT_EQ(Schreibe(Wand(sBreite)), TSchreibweg::Nichts);
    }
    // Height 0 stays a row for the half circle.
    TErzeugteKorFlaeche bogen = Wand("2", "");
    // With formula 3 an empty height does not remove the surface. Width 2 is the diameter, so the
    // area is 3,14 × 1² / 2 = 1,57, and the missing height is stored as "0".
    bogen.sFormel = QStringLiteral("3");
    EXPECT_EQ(Schreibe(bogen), TSchreibweg::Angefuegt);
    EXPECT_EQ(Zeile("K1", 4).sHoehe, QStringLiteral("0"));
    EXPECT_EQ(Zeile("K1", 4).sBruttoflaeche, QStringLiteral("1,9625")); // 1,57 × 1,25

    // Two rows of one body and number: neither is changed.
    FuegeKorZeileEin(sAlias, Zeile("K1", 4, kopie));
    // With two candidates the writer cannot tell which row is meant. A valid size reports
    // Mehrdeutig, a size that would delete reports Nichts, and both rows must keep the width 4,2.
    EXPECT_EQ(Schreibe(Wand("9"), Raum(kopie)), TSchreibweg::Mehrdeutig);
    EXPECT_EQ(Schreibe(Wand("0"), Raum(kopie)), TSchreibweg::Nichts);
    for (const auto& z : Zeilen(kopie))
        EXPECT_EQ(z.sBreite, QStringLiteral("4,2"));

    // A surface without body ID would reach rows entered by hand.
    TErzeugteKorFlaeche ohne = Wand();
    ohne.sVolID.clear();
    EXPECT_EQ(Schreibe(ohne), TSchreibweg::Nichts);
}

TEST_F(Huellflaechenschreiber, RoomRunIsIdempotentAndSkipsTakenOverBodies) {
    const std::vector<TKoerperZeile> koerper = {
        Koerper("K1", "40", {"4", "5", "", "", "", "", "2,5"}),
        Koerper("K2", "12", {"3", "1", "2,5"}, "1"),
        Koerper("K3", "10", {"10"}),
    };
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
    // The whole rows are kept for the comparison, so a second run that handed out new IDs or
    // running numbers would fail even with the same geometry.
    const auto einmal = Zeilen();
    EXPECT_EQ(einmal.size(), 7) << "the room 40 only: K2 is taken over, K3 has no surfaces";
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
    EXPECT_EQ(Zeilen(), einmal) << "twice equals once";

    // The taken-over body keeps its rows whatever its measures; "2", "" and "x" regenerate.
    std::vector<TKoerperZeile> k2 = {Koerper("K2", "12", {"3", "1", "2,5"})};
    // K2 was skipped above and has no rows yet. This run without the read-only mark creates them
    // with width 1, the value the loop below starts from.
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), k2, {}));
    EXPECT_EQ(Zeile("K2", 1).sBreite, QStringLiteral("1"));
    // "1" has to come first. It must leave the stored width at 1, which can only be seen before
    // one of the other values has regenerated the row with 1,5.
    for (const char* sReadOnly : {"1", "2", "", "x"}) {
        k2[0] = Koerper("K2", "12", {"3", "1,5", "2,5"}, sReadOnly);
        ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), k2, {}));
        EXPECT_EQ(Zeile("K2", 1).sBreite, QString::fromLatin1(sReadOnly == QStringLiteral("1") ? "1" : "1,5"))
            << sReadOnly;
    }

    // Room 50: floors over heated space are no envelope, their rows go.
    std::vector<TKoerperZeile> k4 = {Koerper("K4", "50", {"4", "3", "6", "2", "1", "2", "2,5"})};
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), k4, {}));
    EXPECT_EQ(Zeile("K4", 5).sKZ_Neu, QStringLiteral("KN"));
    // Only the body's flag changes, not its measures, so the loss of rows 5, 15 and 25 comes from
    // the flag alone.
    k4[0].sBodenBeheizt = QStringLiteral("1");
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), k4, {}));
    for (const auto& z : Zeilen())
        EXPECT_FALSE(z.sVol_ID == QStringLiteral("K4") && (z.iAutoKorFl == 5 || z.iAutoKorFl == 15 ||
                                                          z.iAutoKorFl == 25))
            << *z.iAutoKorFl;
    EXPECT_EQ(Zeile("K4", 6).sKZ_Neu, QStringLiteral("DF")) << "the ceilings stay";
}

// A room run leaves the net areas the envelope editor gives its rows: the room's north wall of
// 4 × 2,5 m (12,5 m² with the area factor 1,25) less its window placeholder of 1 m², however often
// it runs. Rows without a deduction keep their gross area as net area, a row entered by hand without
// a gross area keeps its net area (a deduction there would lower it again at every run), and
// another variant's rows are left alone.
TEST_F(Huellflaechenschreiber, RoomRunDeductsWindowsAsTheEnvelopeEditorDoes) {
    const std::vector<TKoerperZeile> koerper = {Koerper("K1", "40", {"4", "5", "", "", "", "", "2,5"})};
    TQOR_Kor_MastdatZeile vonHand;
    // The hand-entered rows get no body ID. That is how the loop below tells them from the
    // generated rows of K1.
    vonHand.sNummer = raum1.sPjID;
    vonHand.sHKID = raum1.sHKID;
    vonHand.sRaumID = raum1.sRaumID;
    vonHand.sBau_Art = QStringLiteral("HH");
    vonHand.iIndexVar = 0;
    vonHand.sHR = QStringLiteral("S");
    vonHand.sAbziehen = QStringLiteral("0");
    TQOR_Kor_MastdatZeile wand = vonHand, fenster = vonHand, variante = vonHand;
    wand.sID = QStringLiteral("H1");
    wand.sLfdNr0 = QStringLiteral("001");
    wand.sKZ_Neu = QStringLiteral("WA");
    // Only the net area is set. The wall faces south like the window H2 of 2 m², so a deduction
    // would turn 20 into 18 on the first run and 16 on the second.
    wand.sNettoflaeche = QStringLiteral("20");
    fenster.sID = QStringLiteral("H2");
    fenster.sLfdNr0 = QStringLiteral("002");
    fenster.sKZ_Neu = QStringLiteral("FA");
    fenster.sBruttoflaeche = fenster.sNettoflaeche = QStringLiteral("2");
    fenster.sAbziehen = QStringLiteral("1");
    variante.sID = QStringLiteral("H3");
    // Faces north like the generated window but belongs to variant 1. Its 30 must not drop to 29.
    variante.iIndexVar = 1;
    variante.sKZ_Neu = QStringLiteral("WA");
    variante.sHR = QStringLiteral("N");
    variante.sBruttoflaeche = variante.sNettoflaeche = QStringLiteral("30");
    FuegeKorZeilenEin(sAlias, {wand, fenster, variante});
    // Expected net areas by row ID. The fallback -1 used in the lookup makes a row with an
    // unexpected ID fail.
    const QHash<QString, double> vonHandNetto{{"H1", 20}, {"H2", 2}, {"H3", 30}};
    // The second run shows that the deduction starts from the gross area each time: 12,5 − 1 =
    // 11,5 again, not 10,5.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
        EXPECT_EQ(Zeile("K1", 7).sKZ_Neu, QStringLiteral("FA"));
        for (const TQOR_Kor_MastdatZeile& z : Zeilen()) {
            const double dNetto = TBib::Text2Zahl(z.sNettoflaeche);
            if (z.sVol_ID == QLatin1String("K1") && z.sKZ_Neu == QLatin1String("WA") &&
                z.sHR == QLatin1String("N")) {
                EXPECT_EQ(z.sBruttoflaeche, QStringLiteral("12,5"));
                EXPECT_DOUBLE_EQ(dNetto, 11.5);
            } else if (z.sVol_ID == QLatin1String("K1")) {
                // Covers the other surfaces of K1, the window itself included, from which nothing
                // is deducted.
                EXPECT_EQ(z.sNettoflaeche, z.sBruttoflaeche) << *z.iAutoKorFl;
            } else {
                EXPECT_DOUBLE_EQ(dNetto, vonHandNetto.value(z.sID, -1)) << z.sID.toStdString();
            }
        }
    }
}

TEST_F(Huellflaechenschreiber, BadMeasuresStoreNoSurfaceAndNoNaN) {
    const std::vector<TKoerperZeile> koerper = {
        Koerper("K1", "40", {"0", "0", "", "", "", "", "0"}),
        Koerper("K2", "41", {"abc", "x", "y", "z", "", "", "2,5"}),
        Koerper("K3", "18", {"8", "10", "2,5", "1", "1", "", "", "120"}),
        Koerper("K4", "15", {"3", "2", "2,5", "", "", "", "", "95"}),
        Koerper("K5", "20", {"2", "1,5", "0,8", "1", "", "", "", "-45", "200"}),
        Koerper("K6", "22", {"2", "1,5", "0,8", "1", "", "", "", "0", "0"}),
        Koerper("K7", "23", {"2", "1,5", "0,8", "1", "", "", "", "90", "90"}),
    };
    // Unusable measures are no error: the run still succeeds and simply stores fewer rows. Besides
    // zeros and letters, the bodies carry values such as 120, -45 and 200 in their eighth and
    // ninth measures.
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
    for (const auto& z : Zeilen()) {
        // Checks the stored text, since a NaN or infinite result would be written out as such in
        // any of these columns.
        for (const QString& s : {z.sBreite, z.sHoehe, z.sC, z.sBruttoflaeche, z.sNettoflaeche, z.sNeigung}) {
            EXPECT_FALSE(s.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                         s.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                << z.sVol_ID.toStdString() << " " << *z.iAutoKorFl;
        }
        EXPECT_GT(TBib::Text2Zahl(z.sBruttoflaeche), 0) << z.sVol_ID.toStdString() << " " << *z.iAutoKorFl;
    }
    // A room of measures 0 leaves only its window placeholder (1 × 1).
    const auto k1 = LeseKorZeilen(sAlias, {{M::Nummer, raum1.sPjID}, {M::Vol_ID, "K1"}});
    ASSERT_EQ(k1.size(), 1);
    EXPECT_EQ(k1.first().iAutoKorFl, 7);
}

TEST_F(Huellflaechenschreiber, DatabaseFailureLeavesTheRoomsPreviousRows) {
    const std::vector<TKoerperZeile> vorher = {Koerper("K1", "40", {"4", "5", "", "", "", "", "2,5"})};
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), vorher, {}));
    const auto gespeichert = Zeilen();
    const std::vector<TKoerperZeile> nachher = {Koerper("K1", "40", {"6", "5", "", "", "", "", "2,5"}),
                                                Koerper("K2", "11", {"4", "1,5", "2,75"})};
    // Arms a failure that interrupts the run partway. The new input widens K1 from 4 to 6 and adds
    // K2, so a partly saved run would show up as changed or additional rows.
    platform::db::injectFailureAfter(6);
    EXPECT_FALSE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), nachher, {}));
    // Disarmed before the rows are read back, since that reading uses the same database.
    platform::db::injectFailureAfter(-1);
    // Must be fatal on a mismatch, because the entries 0 and 1 are accessed next. The general
    // message comes first, then the SQL error.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("DB-Fehler"));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    // One transaction covers the whole room, so neither the wider K1 nor any row of K2 remains.
    EXPECT_EQ(Zeilen(), gespeichert);
}

TEST_F(Huellflaechenschreiber, BodyRowsGoWithTheirBodyAndRoomOnly) {
    const std::vector<TKoerperZeile> koerper = {Koerper("K1", "11", {"4", "1,5", "2,75"}),
                                                Koerper("K2", "12", {"3", "1", "2,5"})};
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(kopie), koerper, {}));
    // This is R3 under HK1, not raum3, which lies in HK2. No rows exist under these keys yet.
    EXPECT_FALSE(KorrekturFlaechenVorhanden(sAlias, {raum1.sPjID, raum1.sHKID, QStringLiteral("R3")}));
    TQOR_Kor_MastdatZeile vonHand;
    vonHand.sNummer = raum1.sPjID;
    vonHand.sHKID = raum1.sHKID;
    vonHand.sRaumID = QStringLiteral("R3");
    vonHand.sID = TBib::NeueID();
    FuegeKorZeileEin(sAlias, vonHand);
    // A row without a body ID counts too: the question is whether the room has envelope rows, not
    // whether they were generated.
    EXPECT_TRUE(KorrekturFlaechenVorhanden(sAlias, {raum1.sPjID, raum1.sHKID, QStringLiteral("R3")}));

    LoescheKorFlaechen(sAlias, raum1, QStringLiteral("K1"));
    LoescheKorFlaechen(sAlias, raum1, QStringLiteral("K9")); // no rows: nothing happens
    for (const auto& z : Zeilen())
        EXPECT_EQ(z.sVol_ID, QStringLiteral("K2"));
    // The two bodies give 10 rows, of which 6 belong to K1 and 4 to K2. The count is also needed
    // because the loop above would pass on an empty list.
    EXPECT_EQ(Zeilen().size(), 4);
    EXPECT_EQ(Zeilen(kopie).size(), 10) << "the copied room keeps the rows of its bodies";
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Huellflaechenschreiber, KeysThatNameNoRoomGenerateNothing) {
    const std::vector<TKoerperZeile> koerper = {Koerper("K1", "40", {"4", "5", "", "", "", "", "2,5"})};
    ASSERT_TRUE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(), koerper, {}));
    // Takes the rows of the whole database rather than one room, so a row stored under the wrong
    // keys would be noticed as well.
    const QStringList vorher = databaseRows(sAlias);
    // The project node (empty keys), another circuit with the room's ID, a deleted room.
    for (const TRaumSchluessel& r : {TRaumSchluessel{raum1.sPjID, {}, {}},
                                     TRaumSchluessel{raum1.sPjID, QStringLiteral("HK2"), raum1.sRaumID},
                                     TRaumSchluessel{raum1.sPjID, raum1.sHKID, QStringLiteral("R9")}}) {
        // HK2 exists through raum3 and R1 through raum1, but no record joins them: all three keys
        // must match one room.
        EXPECT_FALSE(ErzeugeKorrekturflaechenRaum(sAlias, Raum(r), koerper, {})) << (r.sHKID + QLatin1Char('/') + r.sRaumID).toStdString();
        EXPECT_EQ(databaseRows(sAlias), vorher) << (r.sHKID + QLatin1Char('/') + r.sRaumID).toStdString();
    }
    // A refused room returns false without a message, unlike a database failure, which returns
    // false and shows two.
    EXPECT_TRUE(hook.shown().isEmpty());
}
