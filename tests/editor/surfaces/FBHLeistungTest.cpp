/*
 * Checks the heat output worked out for one underfloor heating zone. Zone() builds the input and
 * Tabelle() a small table of factors, so expected values can be followed by hand;
 * FBHLeistungErmitteln() combines the two into output, exponents, detail lines and a hint. A zone
 * that cannot be computed comes back with output 0 and a hint, and the tests check both together.
 * The last test replaces the small table with the one LeseAlphaTabelle() reads from the master
 * data, which ties the same calculation to known outputs in watts.
 */
#include "editor/surfaces/FBHLeistung.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds one record of the table. The spacing is in metres, while a zone gives its spacing in cm,
// so 12.5 cm there corresponds to 0.125 here.
TAlphaZeile Satz(const char* sWert, double dTeilung, const QStringList& werte) {
    TAlphaZeile z;
    z.sWert = QString::fromUtf8(sWert);
    z.dTeilungM = dTeilung;
    // The position in this list selects the covering: entry i belongs to belaege[i], so both lists
    // must keep the same order.
    z.werte = werte;
    return z;
}

// Covering "Eins": R 0 and every factor 1; covering "Lücke": no alpha U and alpha D at 0,3 m.
// The records at 0,125 m must never be used (12,5 cm is looked up under 10 cm).
TAlphaTabelle Tabelle() {
    TAlphaTabelle t;
    t.belaege = QStringList{QStringLiteral("Eins"), QStringLiteral("Lücke")};
    // Tests below change or remove the record at index 0 and rely on it being R. An empty text
    // stands for a record without a value, which is a different case from having no record for
    // that spacing.
    t.zeilen = {
        Satz("R", 0, {"0", "0,1"}),           Satz("alpha T", 0, {"1", "1,156"}),
        Satz("alpha U", 0.1, {"1", "1,039"}), Satz("alpha U", 0.125, {"2", "2"}),
        Satz("alpha U", 0.3, {"1", ""}),      Satz("alpha D", 0.1, {"1", "1,022"}),
        Satz("alpha D", 0.125, {"2", "2"}),   Satz("alpha D", 0.3, {"1", ""}),
    };
    return t;
}

// The defaults are chosen for their exponents: cover 45 mm gives mU = 0, and outer diameter 0
// means not entered, so 13 mm inside leads to 17 mm outside and mD = -0.75.
TFBHZeile Zone(const char* sBelag, double dFlaeche, double dAbstand, double dUeberdeckung = 45,
               double dInnen = 13, double dAussen = 0) {
    TFBHZeile z;
    z.sBodenbelag = QString::fromUtf8(sBelag);
    z.dFlaecheM2 = dFlaeche;
    z.dVerlegeabstandCm = dAbstand;
    z.dEstrichUeberdeckungMm = dUeberdeckung;
    z.dInnendurchmesserMm = dInnen;
    z.dAussendurchmesserMm = dAussen;
    z.sAufbau = QStringLiteral("nass");
    return z;
}

} // namespace

TEST(FBHLeistung, WorkedExampleWithItsDetailLines) {
    DeutscheFormate formate;
    const TFBHLeistung e = FBHLeistungErmitteln(Zone("Eins", 10, 12.5), Tabelle());
    EXPECT_EQ(e.dLeistungW, 1748);
    // With factors of 1 the powers drop out: 6.7 · 24.663 · 10 m² · aB = 1747.685. This needs the
    // unrounded aB (1.05765…); the 1.058 shown would give 1748.261.
    EXPECT_DOUBLE_EQ(e.dLeistung3W, 1747.685);
    EXPECT_DOUBLE_EQ(e.daB, 1.058);
    EXPECT_DOUBLE_EQ(e.dmT, -0.667);
    EXPECT_DOUBLE_EQ(e.dmD, -0.75); // outer diameter empty: 13 + 4 = 17 mm
    EXPECT_EQ(e.dAussendurchmesserMm, 17);
    EXPECT_EQ(e.dAbstandTabCm, 10);
    EXPECT_TRUE(e.sHinweis.isEmpty());
    // Compared character by character, including the blank that ends the value lines. The decimal
    // points in the formula line are fixed text, whereas computed numbers carry a comma.
    const QStringList erwartet{
        QStringLiteral("Details der Berechnung"),
        QStringLiteral(
            "Aufbau=nass Überdeckung=45 Innendurchmesser=13 Bodenbelag=Eins Abstand=12,5 AbstTab=10 "
            "Fläche=10 "),
        QStringLiteral("--------------------------"),
        QStringLiteral("aB=1,058 RLB=0 alphaT=1 alphaU=1 alphaD=1 mT=-0,667 mU=0 mD=-0,75 "),
        QStringLiteral("--------------------------"),
        QStringLiteral("Leistung=6.7*aB*(alphaT^mT)*(alphaU^mU)*(alphaD^mD)*24.663*Fläche"),
        QStringLiteral("Leistung=1747,685 "),
    };
    EXPECT_EQ(e.slInfo, erwartet);
}

TEST(FBHLeistung, LookUpSpacingAndExponents) {
    struct Fall {
        double dAbstand;
        double dTab;
    };
    // The mapping follows no single rounding direction: 12.5, 17.5 and 25 go down, but 27.5 goes
    // up to 30. A spacing outside these four stays as it is, even an unlisted one such as 12.4.
    const Fall faelle[] = {{12.5, 10}, {17.5, 15},   {25, 22.5},  {27.5, 30}, {5, 5},
                           {7.5, 7.5}, {10, 10},     {15, 15},    {20, 20},   {22.5, 22.5},
                           {30, 30},   {37.5, 37.5}, {12.4, 12.4}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleFBHAbstandTab(f.dAbstand), f.dTab) << f.dAbstand;

    // Spacing 7,5 cm: mT = 0, so aT does not matter; cover 25 mm: mU = 2.
    const TFBHLeistung e = FBHLeistungErmitteln(Zone("Lücke", 10, 7.5, 25, 16, 20), Tabelle());
    // Tabelle() has no record for 7.5 cm, yet the exponents are filled in: they come from the
    // zone's geometry, not from the factors.
    EXPECT_EQ(e.dmT, 0);
    EXPECT_EQ(e.dmU, 2);
    // The outer diameter of 20 mm makes this 0; with 17 mm it is -0.75.
    EXPECT_EQ(e.dmD, 0);
}

TEST(FBHLeistung, ResultIsRoundedTwice) {
    // q = 100,4996 W: 100,5 to three decimals, then 101 (rounding once would give 100).
    TAlphaTabelle t = Tabelle();
    // Puts a thermal resistance into the column of "Eins". aB falls to 0.13759 / (0.13009 +
    // 0.09614) ≈ 0.6082, and 6.7 · 24.663 · 0.6082 · 1 m² lands just below 100.5.
    t.zeilen[0].werte[0] = QStringLiteral("0,0961380485686105");
    const TFBHLeistung e = FBHLeistungErmitteln(Zone("Eins", 1, 10), t);
    EXPECT_DOUBLE_EQ(e.dLeistung3W, 100.5);
    EXPECT_EQ(e.dLeistungW, 101);
}

// A factor is required only where its exponent is not 0. At 30 cm "Lücke" lacks alpha U and alpha
// D: cover 45 mm with outer diameter 20 mm makes both exponents 0 and the output is computed,
// while an outer diameter of 17 mm needs alpha D and gives the hint.
TEST(FBHLeistung, UnknownCoveringOrMissingFactorGivesZeroWithAHint) {
    DeutscheFormate formate;
    struct Fall {
        TFBHZeile zeile;
        const char* sHinweisTeil; // empty: computed without a hint
        const char* sWarum;
    };
    const Fall faelle[] = {
        {Zone("Parkett", 10, 10), "\"Parkett\" ist in der Tabelle QOR_Alpha_Main nicht enthalten",
         "no column of that name"},
        {Zone("Eins\" FROM QOR_Alpha_Main --", 10, 10), "nicht enthalten", "a covering is never SQL"},
        {Zone("", 10, 10), "kein Bodenbelag", "empty covering"},
        {Zone("Lücke", 10, 27.5, 25), "\"alpha U\" für den Verlegeabstand 30 cm",
         "27,5 cm is looked up under 30 cm, where the value is empty; mU = 2"},
        {Zone("Lücke", 10, 30, 45, 13), "\"alpha D\" für den Verlegeabstand 30 cm", "mU = 0, but mD = -0,75"},
        {Zone("Lücke", 10, 15, 25), "\"alpha U\" für den Verlegeabstand 15 cm", "no record for 15 cm"},
        {Zone("Lücke", 10, 30, 45, 16, 20), "", "missing factors raised to 0 count as 1"},
        {Zone("lücke", 10, 10), "", "covering names compare as column names do, without case"},
    };
    for (const Fall& f : faelle) {
        const TFBHLeistung e = FBHLeistungErmitteln(f.zeile, Tabelle());
        // Looks at the first character, so an empty text selects the branch that expects an
        // output.
        if (*f.sHinweisTeil) {
            EXPECT_EQ(e.dLeistungW, 0) << f.sWarum;
            EXPECT_TRUE(e.sHinweis.contains(QString::fromUtf8(f.sHinweisTeil)))
                << f.sWarum << ": " << qPrintable(e.sHinweis);
            // The detail block keeps its seven lines even without a result, and its last line then
            // reports 0.
            EXPECT_EQ(e.slInfo.size(), 7) << f.sWarum;
            EXPECT_EQ(e.slInfo.last(), QStringLiteral("Leistung=0 ")) << f.sWarum;
        } else {
            EXPECT_GT(e.dLeistungW, 0) << f.sWarum;
            EXPECT_TRUE(e.sHinweis.isEmpty()) << f.sWarum << ": " << qPrintable(e.sHinweis);
        }
    }
    // Missing R is reported as well (no output from an assumed bare screed).
    TAlphaTabelle ohneR = Tabelle();
    // Removes the R record for both coverings. R counts as missing here, unlike the "0" that
    // Tabelle() stores for "Eins".
    ohneR.zeilen.removeFirst();
    const TFBHLeistung e = FBHLeistungErmitteln(Zone("Eins", 10, 10), ohneR);
    EXPECT_EQ(e.dLeistungW, 0);
    EXPECT_TRUE(e.sHinweis.contains(QStringLiteral("\"R\""))) << qPrintable(e.sHinweis);
}

TEST(FBHLeistung, ShippedFactorsGiveTheDocumentedOutputs) {
    DeutscheFormate formate;
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    // Comes before the read below, which names its database by the alias qor_main.
    tmp.declareAliases();
    const TAlphaTabelle t = LeseAlphaTabelle(QStringLiteral("qor_main"));
    EXPECT_EQ(t.belaege.size(), 12);
    EXPECT_EQ(t.zeilen.size(), 18);
    // A = 10 m², cover 45 mm, pipe 17 x 2,0 (inner 13, outer 17).
    struct Fall {
        const char* sBelag;
        double dAbstand;
        double dLeistung;
    };
    // Expected values are whole watts and compared exactly, so a change to a stored factor or to
    // the order of rounding can show up here.
    const Fall faelle[] = {
        {"Fliesen", 10, 1467},    {"PVC", 10, 1467},           {"Linoleum", 10, 1438},
        {"Marmor", 10, 1487},     {"Mosaikparkett", 10, 1208}, {"Teppich_5", 10, 996},
        {"Kork", 10, 958},        {"Fertigparkett", 10, 930},  {"Laminat", 10, 930},
        {"Stabparkett", 10, 849}, {"Teppich_8", 10, 815},      {"Teppich_12", 10, 768},
        {"Fliesen", 15, 1275},    {"Marmor", 15, 1291},        {"Stabparkett", 15, 771},
        {"Teppich_12", 15, 703},
    };
    for (const Fall& f : faelle) {
        const TFBHLeistung e = FBHLeistungErmitteln(Zone(f.sBelag, 10, f.dAbstand, 45, 13, 17), t);
        EXPECT_EQ(e.dLeistungW, f.dLeistung) << f.sBelag << " " << f.dAbstand;
        EXPECT_TRUE(e.sHinweis.isEmpty()) << f.sBelag;
    }
    // Every spacing of the grid's list finds its factors.
    for (double dAbstand : {5.0, 7.5, 10.0, 12.5, 15.0, 17.5, 20.0, 22.5, 25.0, 27.5, 30.0, 37.5}) {
        // Leaves the outer diameter to be derived as 17 mm, so alpha D is needed at the looked-up
        // spacing. The cover of 45 mm raises alpha U to 0, so alpha U cannot cause a hint in this
        // loop.
        const TFBHLeistung e = FBHLeistungErmitteln(Zone("Fliesen", 10, dAbstand), t);
        EXPECT_TRUE(e.sHinweis.isEmpty()) << dAbstand << ": " << qPrintable(e.sHinweis);
        EXPECT_GT(e.dLeistungW, 0) << dAbstand;
    }
}
