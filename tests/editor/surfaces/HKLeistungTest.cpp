/*
 * Checks how a radiator row gets its output from catalogue records. A row and a list of records go
 * into HKLeistungErmitteln, which counts the records that fit the row's white cells and takes an
 * output only from a single match, per metre, per section or as the record states it. The white
 * cells come from the construction's name, so that rule is checked first. Most cases use small
 * catalogues held in memory; the last test reads the master data through the database.
 */
#include "editor/surfaces/HKLeistung.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

// Both names must stay above kKatalog: objects at namespace scope in one file are initialised in
// the order of their definition, and the catalogue copies these two.
const QString kFlach = QStringLiteral("Flachheizkörper Test");
const QString kStahl = QStringLiteral("Stahl-Radiator Test");

// Takes every number as text with a decimal comma, as a record holds it. The parameters after the
// construction are all plain strings, so two swapped arguments still compile; the order is type,
// height, length, depth, output, per metre, per section, exponent.
THKKatalogZeile Katalog(const QString& sBauart, const char* sTyp, const char* sHoehe, const char* sLaenge,
                        const char* sTiefe, const char* sLeistung, const char* sProMeter,
                        const char* sProGlied, const char* sExponent = "1,3") {
    THKKatalogZeile k;
    k.sBauart = sBauart;
    k.sTyp = QString::fromUtf8(sTyp);
    k.sBauhoehe = QString::fromUtf8(sHoehe);
    k.sBaulaenge = QString::fromUtf8(sLaenge);
    k.sBautiefe = QString::fromUtf8(sTiefe);
    k.sLeistung = QString::fromUtf8(sLeistung);
    k.sLeistungProMeter = QString::fromUtf8(sProMeter);
    k.sLeistungProGlied = QString::fromUtf8(sProGlied);
    k.sExponent = QString::fromUtf8(sExponent);
    return k;
}

// Builds a row that is not manual. Exponent, per-metre and per-section values stay unset, so a
// test of mode 2 has to fill in what it needs.
THKZeile Zeile(const QString& sBauart, const char* sTyp, const char* sHoehe, const char* sLaenge,
               const char* sTiefe, const char* sGlieder = "") {
    THKZeile z;
    z.sBauart = sBauart;
    z.sTyp = QString::fromUtf8(sTyp);
    z.sBauhoehe = QString::fromUtf8(sHoehe);
    z.sBaulaenge = QString::fromUtf8(sLaenge);
    z.sBautiefe = QString::fromUtf8(sTiefe);
    z.sGliederzahl = QString::fromUtf8(sGlieder);
    // The look-up goes by these flags, so they must come from the same construction as the row.
    // For a panel radiator the depth is grey, which is why a depth of 999 still finds its record.
    z.weiss = ErmittleWeisseHKZellen(sBauart, false);
    return z;
}

// A small catalogue: panel radiators per metre, steel sectional radiators per section.
const QList<THKKatalogZeile> kKatalog{
    Katalog(kFlach, "22", "600", "0", "", "0", "1500", ""),
    Katalog(kFlach, "22", "500", "0", "", "0", "1300", ""),
    Katalog(kFlach, "11", "600", "0", "", "0", "979", ""),
    Katalog(kStahl, "", "600", "", "110", "0", "", "100"),
    Katalog(kStahl, "", "600", "", "160", "0", "", "130"),
    Katalog(kStahl, "", "900", "", "160", "1234,5", "", "", "1,28"),
};

} // namespace

// Ticking a row as manual opens nearly every cell. What stays grey in the manual cases is the
// depth of a panel radiator, the type of a flat tube radiator and the height of a convector in a
// niche.
TEST(HKLeistung, WhiteCellsByConstruction) {
    struct Fall {
        const char* sBauart;
        bool bManuell;
        THKWeisseZellen w; // Typ, Hoehe, Laenge, Tiefe, Nische, Glieder
    };
    // The inner braces fill THKWeisseZellen by position, so reordering its members would change
    // what each case expects without a compile error.
    const Fall faelle[] = {
        {"Badheizkörper", false, {false, true, false, true, false, false}},
        {"Flachheizkörper", false, {true, true, true, false, false, false}},
        {"Flachrohr-Radiator", false, {false, true, true, true, false, true}},
        {"Handtuchheizkörper", false, {false, true, true, false, false, false}},
        {"Guss-Radiator", false, {false, true, false, true, false, true}},
        {"THERMAL Sonder", false, {false, true, false, true, false, true}},
        {"Röhren-Radiator", false, {false, true, false, true, false, true}},
        {"Fensterbankheizkörper", false, {false, true, true, true, false, false}},
        {"Konvektor mit Strahlungsblech", false, {false, true, true, true, false, false}},
        {"Konvektor in Nische", false, {false, false, true, true, true, false}},
        {"Badheizkörper", true, {true, true, true, true, true, true}},
        {"Flachheizkörper", true, {true, true, true, false, true, true}},
        {"Flachrohr-Radiator", true, {false, true, true, true, true, true}},
        {"Konvektor in Nische", true, {true, false, true, true, true, true}},
    };
    for (const Fall& f : faelle) {
        const THKWeisseZellen w = ErmittleWeisseHKZellen(QString::fromUtf8(f.sBauart), f.bManuell);
        EXPECT_EQ(w.bTyp, f.w.bTyp) << f.sBauart << " " << f.bManuell;
        EXPECT_EQ(w.bBauhoehe, f.w.bBauhoehe) << f.sBauart << " " << f.bManuell;
        EXPECT_EQ(w.bBaulaenge, f.w.bBaulaenge) << f.sBauart << " " << f.bManuell;
        EXPECT_EQ(w.bBautiefe, f.w.bBautiefe) << f.sBauart << " " << f.bManuell;
        EXPECT_EQ(w.bNischenhoehe, f.w.bNischenhoehe) << f.sBauart << " " << f.bManuell;
        EXPECT_EQ(w.bGliederzahl, f.w.bGliederzahl) << f.sBauart << " " << f.bManuell;
    }
}

TEST(HKLeistung, OutputFromTheCatalogue) {
    DeutscheFormate formate;
    struct Fall {
        THKZeile zeile;
        double dLeistung;
        // No match and several matches both give 0 W; only this count tells them apart.
        int iTreffer;
        const char* sWarum;
    };
    // An empty white cell does not narrow the search, so without a depth both steel records of 600
    // mm match. An unreadable height is not treated as empty: "6OO" is written with letters and
    // matches nothing. The 900 mm record states 1234,5 W itself, so the row's 10 sections do not
    // multiply it.
    const Fall faelle[] = {
        {Zeile(kFlach, "22", "600", "1000", ""), 1500, 1,
         "per metre: 1000·1500·0,001; the length is not looked up (the record holds 0)"},
        {Zeile(kFlach, "22", "500", "1400", "999"), 1820, 1, "the grey depth never enters the look-up"},
        {Zeile(kFlach, "33", "600", "1000", ""), 0, 0, "no such type"},
        {Zeile(kStahl, "", "600", "", "110", "10"), 1000, 1, "per section: 10·100"},
        {Zeile(kStahl, "", "600", "", "", "10"), 0, 2, "depth left empty: two records match"},
        {Zeile(kStahl, "", "900", "", "160", "10"), 1235, 1, "a record with its own output: 1234,5 rounded"},
        {Zeile(kStahl, "", "600,0", "", "160", "7"), 910, 1, "a decimal comma in a height is a number"},
        {Zeile(kStahl, "", "6OO", "", "160", "7"), 0, 0, "a height that is no number matches nothing"},
        {Zeile(QStringLiteral("Eigener \"Heizkörper\", alt"), "", "600", "", "110", "10"), 0, 0,
         "a manual text that matches no construction"},
    };
    for (const Fall& f : faelle) {
        const THKLeistung e = HKLeistungErmitteln(f.zeile, 1, kKatalog);
        EXPECT_EQ(e.dLeistungW, f.dLeistung) << f.sWarum;
        EXPECT_EQ(e.iTreffer, f.iTreffer) << f.sWarum;
    }
}

TEST(HKLeistung, ModeOneFillsTheHiddenCellsModeTwoUsesThem) {
    DeutscheFormate formate;
    THKZeile z = Zeile(kFlach, "11", "600", "1200", "");
    const THKLeistung eins = HKLeistungErmitteln(z, 1, kKatalog);
    EXPECT_EQ(eins.dLeistungW, 1175); // 1200·979·0,001 = 1174,8
    EXPECT_TRUE(eins.bZellenSetzen);
    EXPECT_EQ(eins.sExponent, QStringLiteral("1,3"));
    EXPECT_EQ(eins.sLeistungProMeter, QStringLiteral("979"));
    // The record's empty per-section text comes back empty, not as "0".
    EXPECT_EQ(eins.sLeistungProGlied, QString());

    // Mode 2 (manual rows) leaves the cells alone and takes the per-metre value the row holds.
    z.sLeistungProMeter = QStringLiteral("1000");
    // The two sources differ on purpose: the row's 1000 W/m gives 1200·1000·0,001 = 1200, while
    // the record's 979 would give 1175 again.
    const THKLeistung zwei = HKLeistungErmitteln(z, 2, kKatalog);
    EXPECT_EQ(zwei.dLeistungW, 1200);
    EXPECT_FALSE(zwei.bZellenSetzen);

    // No single match: nothing to set, output 0.
    const THKLeistung keine = HKLeistungErmitteln(Zeile(kStahl, "", "600", "", "", "10"), 1, kKatalog);
    EXPECT_FALSE(keine.bZellenSetzen);
}

// These two records differ only in length, so the length alone decides between 480 and 570 W. Left
// empty, it lets both match.
TEST(HKLeistung, FlatTubeRadiatorsAreLookedUpWithTheirLength) {
    const QString sBauart = QStringLiteral("Flachrohr-Radiator Test");
    const QList<THKKatalogZeile> katalog{Katalog(sBauart, "", "1200", "500", "30", "480", "", ""),
                                         Katalog(sBauart, "", "1200", "600", "30", "570", "", "")};
    EXPECT_EQ(HKLeistungErmitteln(Zeile(sBauart, "", "1200", "600", "30"), 1, katalog).dLeistungW, 570);
    EXPECT_EQ(HKLeistungErmitteln(Zeile(sBauart, "", "1200", "", "30"), 1, katalog).iTreffer, 2);
}

// A positive first argument is the 90/70/20 output and is scaled by about 0,795. At 0 or below it
// is ignored, and the second argument is rounded without scaling.
TEST(HKLeistung, RatedOutputFrom90_70_20) {
    EXPECT_EQ(BerechneNorm7565Aus9070(1000, 0), 795);  // 795,2
    EXPECT_EQ(BerechneNorm7565Aus9070(2500, 0), 1988); // 1987,997
    EXPECT_EQ(BerechneNorm7565Aus9070(0, 812.5), 813); // only rounded
    EXPECT_EQ(BerechneNorm7565Aus9070(-5, 812.4), 812);
}

TEST(HKLeistung, ShippedCatalogueAndConstructionTextsAreData) {
    DeutscheFormate formate;
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    // The aliases must be declared before the first read, because LeseHKKatalog finds its database
    // by the name qor_main.
    tmp.declareAliases();
    const QString sMain = QStringLiteral("qor_main");
    const QString sBeispiel = QStringLiteral("Flachheizkörper (Beispiel)");
    const QList<THKKatalogZeile> katalog = LeseHKKatalog(sMain, sBeispiel);
    EXPECT_EQ(katalog.size(), 24);
    // Type 22, 600 mm: 1703 W per metre; 1,2 m long.
    const THKLeistung e = HKLeistungErmitteln(Zeile(sBeispiel, "22", "600", "1200", ""), 1, katalog);
    EXPECT_EQ(e.iTreffer, 1);
    EXPECT_EQ(e.dLeistungW, 2044); // 1703·1,2 = 2043,6
    EXPECT_EQ(e.sExponent, QStringLiteral("1,2776"));
    // Steel sectional, 600 mm high, 105 mm deep: 69,8 W per section, 10 sections.
    const QString sStahl = QStringLiteral("Stahl-Radiator (Beispiel)");
    // 10 · 69,8 = 698. The decimal comma in the stored per-section value has to be read as a
    // number, or the result would be wrong.
    EXPECT_EQ(HKLeistungErmitteln(Zeile(sStahl, "", "600", "", "105", "10"), 1, LeseHKKatalog(sMain, sStahl))
                  .dLeistungW,
              698);

    // Quotes, commas and SQL in a typed construction are a construction name like any other.
    for (const QString& s :
         {QStringLiteral("Heizkörper \"alt\", 3-säulig"), QStringLiteral("x' OR '1'='1"),
          QStringLiteral("\" OR Bauart <> \""), QStringLiteral("a\"; DROP TABLE QOR_HK_Main; --")}) {
        // Had the typed text become part of the SQL condition, the texts with OR could return
        // records of other constructions, so the list must be empty.
        const QList<THKKatalogZeile> leer = LeseHKKatalog(sMain, s);
        EXPECT_TRUE(leer.isEmpty()) << qPrintable(s);
        EXPECT_EQ(HKLeistungErmitteln(Zeile(s, "", "600", "", "110"), 1, leer).dLeistungW, 0);
    }
    // Counted after all the reads, this shows that none of the typed texts changed the table: 24
    // panel records and 4 others remain.
    platform::db::Query q(sMain, QStringLiteral("SELECT COUNT(*) AS n FROM QOR_HK_Main"));
    q.open();
    EXPECT_EQ(q.fieldInt(QStringLiteral("n")), 28);
}
