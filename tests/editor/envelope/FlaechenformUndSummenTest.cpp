/*
 * Checks two calculations of the envelope editor: the area of a surface from its shape number and
 * measures, and the summary of rows per code with U-values weighted by area. Measures and results
 * are texts with a decimal comma, so the tests pin rounding and emptying as well as the
 * arithmetic. The summary is checked in two stages, first the sorted list from BildeKZSummen, then
 * the record array that KZSummenEintragen fills from it.
 */
#include "editor/envelope/Flaechenform.h"
#include "editor/envelope/KZSummen.h"

#include "common/TIoDataQor.h"
#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// The count is fixed at one piece and the factor defaults to 1, so an expected area is the plain
// formula's value unless a case passes a factor: 2 · 3 · 1,25 = 7,50.
TFlaechenformEingabe Form(int iFormel, const QString& a, const QString& b, const QString& c,
                          const QString& alpha, double dFaktor = 1) {
    TFlaechenformEingabe e;
    e.iFormel = iFormel;
    e.sAnzahl = "1";
    e.sA = a;
    e.sB = b;
    e.sC = c;
    e.sAlpha = alpha;
    e.dFaktor = dFaktor;
    return e;
}

// The net area is written again after Huellzeile, so the cell holds exactly the text of the test,
// such as "0,5".
TFlaechenZeile Summenzeile(const QString& sKZ, const QString& sHR, const QString& sNetto, const QString& sU) {
    TFlaechenZeile z = Huellzeile(sKZ, sNetto, sHR);
    z.Text(SpNetto) = sNetto;
    z.Text(SpUWert) = sU;
    return z;
}

} // namespace

TEST_F(Huelle, ShapedSurfaceAreas) {
    struct Fall {
        const char* sName;
        TFlaechenformEingabe e;
        const char* sFlaeche;
    };
    // Worked values: semicircle π · 4² / 8 = 6,28; trapezoid (4 + 2) / 2 · 3 = 9,00. An angle of 0
    // and an unknown shape give an empty text, not "0,00".
    const Fall faelle[] = {
        {"semicircle a 4", Form(3, "4", "", "", ""), "6,28"},
        {"rectangle with factor", Form(1, "2", "3", "", "", 1.25), "7,50"},
        {"shape 0 is a rectangle", Form(0, "2", "3", "", ""), "6,00"},
        {"gable triangle", Form(2, "4", "3", "", ""), "6,00"},
        {"trapezoid", Form(4, "4", "2", "3", ""), "9,00"},
        {"half-cylinder shell: a · c · π / 2", Form(8, "2", "", "5", ""), "15,71"},
        {"symmetric trapezoid at 0°", Form(9, "4", "", "1", "0"), ""},
        {"symmetric trapezoid at 90°", Form(9, "4", "", "1,5", "90"), "6,00"},
        {"unknown shape", Form(11, "4", "2", "3", "45"), ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FlaecheBerechnen(f.e).sFlaeche, f.sFlaeche) << f.sName;
    // The angle 0 is emptied with the other measures' reformatting.
    const TFlaechenformErgebnis r = FlaecheBerechnen(Form(9, "4", "", "1", "0"));
    EXPECT_EQ(r.sAlpha, "");
    EXPECT_EQ(r.sA, "4,00");
    EXPECT_EQ(r.sC, "1,00");
    // Text that is empty or no number falls back to shape 1, while a stored "0" stays 0; both
    // numbers calculate as a rectangle.
    EXPECT_EQ(FormelAusText(""), 1);
    EXPECT_EQ(FormelAusText("x"), 1);
    EXPECT_EQ(FormelAusText("0"), 0);
}

TEST_F(Huelle, ShapesShowTheMeasuresTheyUse) {
    struct Fall {
        int iFormel;
        bool bB, bC, bAlpha;
    };
    // The flags stand for b, c and alpha in that order. All measures are filled in the call below,
    // so a hidden one follows from the shape and not from an empty input.
    const Fall faelle[] = {{0, true, false, false},  {1, true, false, false},  {2, true, false, false},
                           {3, false, false, false}, {4, true, true, false},   {5, false, true, false},
                           {6, true, false, false},  {7, true, false, false},  {8, false, true, false},
                           {9, false, true, true},   {10, false, false, true}, {12, true, true, true}};
    for (const Fall& f : faelle) {
        const TFlaechenformErgebnis r = FlaecheBerechnen(Form(f.iFormel, "1", "1", "1", "45"));
        EXPECT_EQ(r.bBSichtbar, f.bB) << f.iFormel;
        EXPECT_EQ(r.bCSichtbar, f.bC) << f.iFormel;
        EXPECT_EQ(r.bAlphaSichtbar, f.bAlpha) << f.iFormel;
    }
    TFlaechenZeilen z{Huellzeile("WA", "")};
    TFlaechenformEingabe e = Form(3, "4", "", "", "");
    // The input is handed over, not the reformatted result, so the width cell keeps "4" and does
    // not become "4,00".
    FlaechenformUebernehmen(z, 0, e, FlaecheBerechnen(e).sFlaeche);
    EXPECT_EQ(z[0].Text(SpBrutto), "6,28");
    EXPECT_EQ(z[0].Text(SpFormelNr), "3");
    EXPECT_EQ(z[0].Text(SpFormel), "x");
    EXPECT_EQ(z[0].Text(SpBreite), "4");
}

TEST_F(Huelle, PerCodeSummaryWeightsUByArea) {
    // The two WA rows give (10 · 1,0 + 30 · 3,0) / 40 = 2,50; an unweighted mean would give 2,00.
    TFlaechenZeilen z{Summenzeile("WA", "S", "10", "1,0"), Summenzeile("FA", "S", "2", "1,3"),
                      Summenzeile("WA", "N", "30", "3,0"), Summenzeile("RO", "S", "0,5", "1")};
    z[1].aHaken[SpAbziehen] = true; // deducted windows count
    z.append(Summenzeile("WN", "O", "5", "1"));
    z.last().aHaken[SpAbziehen] = true; // a deducted wall does not
    z.append(Summenzeile("DA", "", "7", "1"));
    z.last().Text(SpNotRel) = "1";
    z.append(Summenzeile("KE", "", "9", "1"));
    z.last().Text(SpIndexVar) = "1";

    const TKZSummen s = BildeKZSummen(z, false);
    // WN (deducted wall), DA (not relevant) and KE (other variant) drop out, leaving three codes
    // sorted by name. The check must be fatal because the indexed reads below rely on the size.
    ASSERT_EQ(s.zeilen.size(), 3);
    EXPECT_EQ(s.zeilen.at(0).sKZ, "FA");
    EXPECT_EQ(s.zeilen.at(1).sKZ, "RO");
    EXPECT_EQ(s.zeilen.at(2).sKZ, "WA");
    EXPECT_EQ(s.zeilen.at(2).sFlaeche, "40,00");
    EXPECT_EQ(s.zeilen.at(2).sUWert, "2,50");
    EXPECT_EQ(s.zeilen.at(2).sBeschreibung, "Wand außen");
    EXPECT_EQ(s.zeilen.at(2).sHR, "");

    TIoDataQor io;
    // A leftover entry beyond the new ones shows that filling the record also clears old entries.
    io.aKZSumme[5].sKZ = "alt";
    KZSummenEintragen(io, s);
    EXPECT_TRUE(io.aKZSumme[0].sKZ.isEmpty());
    EXPECT_EQ(io.aKZSumme[1].sKZ.str(), "WA"); // first to appear
    EXPECT_EQ(io.aKZSumme[1].dFlaecheIst, 40);
    EXPECT_EQ(io.aKZSumme[1].dUIst, 2.5);
    EXPECT_EQ(io.aKZSumme[2].sKZ.str(), "FA");
    EXPECT_TRUE(io.aKZSumme[3].sKZ.isEmpty()); // RO's place stays empty
    EXPECT_TRUE(io.aKZSumme[5].sKZ.isEmpty());

    const TKZSummen hr = BildeKZSummen(z, true);
    // With the orientation as part of the key, WA splits into S and N, so N keeps its own 3,00
    // instead of the weighted 2,50.
    ASSERT_EQ(hr.zeilen.size(), 4);
    EXPECT_EQ(hr.zeilen.at(2).sHR, "S"); // WA S before WA N: first appearance among equal codes
    EXPECT_EQ(hr.zeilen.at(3).sHR, "N");
    EXPECT_EQ(hr.zeilen.at(3).sUWert, "3,00");
}

TEST_F(Huelle, SummaryNeverWritesPastTheRecordsEntries) {
    // 31 different codes are two more than the record can take: entry 0 stays free and entries 1
    // to 29 are filled.
    TFlaechenZeilen z;
    for (const char* k :
         {"DA", "DH", "DK", "DN", "DU", "DF", "FA", "TA", "TN", "FW", "FD", "FG", "KA", "KE", "KF", "KL",
          "KN", "KP", "KR", "KS", "WA", "WD", "WE", "WH", "WC", "WN", "WO", "WQ", "WW", "ZD", "KK"})
        z.append(Summenzeile(k, "", "1", "1"));
    ASSERT_EQ(z.size(), 31);
    TIoDataQor io;
    KZSummenEintragen(io, BildeKZSummen(z, false));
    int n = 0;
    for (const TKZSumme& s : io.aKZSumme)
        n += s.sKZ.isEmpty() ? 0 : 1;
    EXPECT_EQ(n, 29);
    EXPECT_EQ(io.aKZSumme[29].sKZ.str(), "WW"); // the 29th code; ZD and KK find no entry

    // An empty summary must still clear the 29 entries written before.
    TFlaechenZeilen leer;
    KZSummenEintragen(io, BildeKZSummen(leer, false));
    for (const TKZSumme& s : io.aKZSumme)
        EXPECT_TRUE(s.sKZ.isEmpty());
}
