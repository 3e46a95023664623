/*
 * Follows insulation measures between the envelope surfaces and the slots of TIoDataWdm.
 * WdmIndex4KZ assigns a surface to a slot, SetzeUIstAusFlaechen averages the surfaces into the
 * slot's U before, and SetzeGespeicherteDaemmwerte brings in stored thickness, conductivity and
 * new U. In the other direction DaemmwertZeile fills a row to be stored, and DaemmeFlaeche puts
 * the slot's measure onto one surface. The header and the text dump of the record are checked at
 * the end.
 */
#include "editor/insulation/Daemmanwendung.h"

#include "editor/insulation/WdmDump.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

class Daemmanwendung : public ::testing::Test {
    DeutscheFormate formate;
};

// Only the three fields that decide slot and U are set. The U is passed as text with a decimal
// comma, so the tests also cover reading it as a number.
TQOR_Kor_MastdatZeile Flaeche(const char* sKZ, const char* sHR, const char* sKMittel) {
    TQOR_Kor_MastdatZeile f;
    f.sKZ_Neu = QString::fromLatin1(sKZ);
    f.sHR = QString::fromLatin1(sHR);
    f.sKMittel = QString::fromLatin1(sKMittel);
    return f;
}

// The index is optional because a stored row may have none; std::nullopt stands for that case.
TQOR_DaemmenZeile Gespeichert(std::optional<qint64> iIndex, const char* sDicke, const char* sWLG, const char* sUSan) {
    TQOR_DaemmenZeile z;
    z.sPNr = QStringLiteral("P1");
    z.iWDMIndex = iIndex;
    z.sDaemmstaerke = QString::fromLatin1(sDicke);
    z.sWLG = QString::fromLatin1(sWLG);
    z.sUSan = QString::fromLatin1(sUSan);
    return z;
}

} // namespace

TEST_F(Daemmanwendung, SlotOfAnEnvelopeSurface) {
    struct Fall {
        const char* sKZ;
        const char* sHR;
        int iSlot;
    };
    // 100 means "no slot" and lies beyond the array, so a caller must test for it before indexing.
    // An outer wall needs an orientation, hence 100 for "WA" without one, while the other codes
    // listed with a slot find it without. Codes are case-sensitive: "wa" gives 100. No row here
    // leads to slot 7 or 12.
    const Fall faelle[] = {
        {"WA", "N", 0},  {"WA", "NO", 0}, {"WA", "O", 1},  {"WA", "SO", 1}, {"WA", "SW", 2},  {"WA", "NW", 3},
        {"WA", "", 100}, {"FA", "S", 4},  {"FG", "", 4},   {"FD", "", 4},   {"WE", "", 5},    {"WD", "", 6},
        {"WN", "", 8},   {"DK", "", 9},   {"DF", "", 10},  {"DA", "", 10},  {"DN", "", 11},   {"KL", "", 13},
        {"TA", "", 14},  {"TN", "", 15},  {"RO", "", 100}, {"ZD", "", 100}, {"wa", "N", 100}, {"", "", 100},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WdmIndex4KZ(QString::fromLatin1(f.sKZ), QString::fromLatin1(f.sHR)), f.iSlot)
            << f.sKZ << "/" << f.sHR;
}

TEST_F(Daemmanwendung, UBeforeIsTheMeanOfTheSurfacesWithAU) {
    TIoDataWdm d;
    d.aWdmData[0].dDaemmSt = 10;
    d.aWdmData[0].dWLG = 0.04;
    d.aWdmData[4].dUSan = 2.0; // above the windows' U before: becomes it
    d.aWdmData[14].dUSan = 0;  // no replacement: the U before
    d.aWdmData[15].dUSan = 1.3;
    d.aWdmData[12].dUSan = 0.5; // no surface: keeps its values
    // Set beforehand so that the test can see it being cleared: the only "WE" surface below has U
    // 0.
    d.aWdmData[5].bMassnahme = true;
    const QList<TQOR_Kor_MastdatZeile> flaechen = {
        Flaeche("WA", "N", "1,0"),  Flaeche("WA", "NO", "1,1"), Flaeche("WA", "N", "1,25"),
        Flaeche("WA", "", "3,0"),   Flaeche("FA", "S", "1,8"),  Flaeche("FG", "W", "1,4"),
        Flaeche("TA", "N", "2,0"),  Flaeche("TN", "", "1,8"),   Flaeche("WE", "", "0"),
        Flaeche("DA", "", "abc"),
    };
    SetzeUIstAusFlaechen(d, flaechen);
    // The wall without orientation (3,0) belongs to no slot and must stay out; with it the mean
    // would be 1,59.
    EXPECT_EQ(d.aWdmData[0].dUIst, 1.12); // (1,0 + 1,1 + 1,25) / 3
    EXPECT_TRUE(d.aWdmData[0].bMassnahme);
    EXPECT_EQ(d.aWdmData[0].dUSan, 0.29); // 1 / (10 / 4 + 1 / 1,12)
    EXPECT_EQ(d.aWdmData[4].dUIst, 1.6);
    // The new U of 2,0 would be worse than the mean (1,8 + 1,4) / 2 = 1,6, so it is lowered to
    // that mean. The 1,3 of slot 15 is better than its 1,8 and stays.
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.6);
    EXPECT_EQ(d.aWdmData[14].dUSan, 2.0);
    EXPECT_EQ(d.aWdmData[15].dUSan, 1.3);
    // U 0 (or no number) neither counts nor makes the slot apply.
    EXPECT_FALSE(d.aWdmData[5].bMassnahme);
    EXPECT_FALSE(d.aWdmData[10].bMassnahme);
    EXPECT_EQ(d.aWdmData[12].dUSan, 0.5);
    for (int i : {1, 2, 3})
        EXPECT_FALSE(d.aWdmData[i].bMassnahme) << i;
}

TEST_F(Daemmanwendung, StoredMeasuresOutsideTheSlotsAreSkipped) {
    TIoDataWdm d;
    // No stored row names slot 3, so this value must survive the call.
    d.aWdmData[3].dDaemmSt = 4;
    const QList<TQOR_DaemmenZeile> zeilen = {
        Gespeichert(0, "14", "0,035", ""), Gespeichert(4, "0", "0,04", "1,1"),
        Gespeichert(16, "99", "9", "9"),   Gespeichert(-1, "99", "9", "9"),
        Gespeichert(std::nullopt, "99", "9", "9"),
        Gespeichert(0, "16", "0,032", ""), // a second row of one slot: the last one read wins
    };
    SetzeGespeicherteDaemmwerte(d, zeilen);
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 16);
    EXPECT_EQ(d.aWdmData[0].dWLG, 0.032);
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.1);
    EXPECT_EQ(d.aWdmData[3].dDaemmSt, 4);
    // The skipped rows carry 99; finding it here would mean an index outside the array had been
    // bent to fit a slot.
    for (int i = 5; i < kWdmSlots; ++i)
        EXPECT_EQ(d.aWdmData[i].dDaemmSt, 0) << i;
}

TEST_F(Daemmanwendung, StoredRowAndLogLinePerSlot) {
    TIoDataWdm d;
    d.aWdmData[0].dDaemmSt = 14;
    d.aWdmData[0].dWLG = 0.035;
    TQOR_DaemmenZeile z;
    // A marker: if the call wrote this field for an insulation layer, the 7 would be gone.
    z.sUSan = QStringLiteral("7");
    EXPECT_EQ(DaemmwertZeile(z, d, 0, QStringLiteral("P1")),
              QStringLiteral("Setze Außenwand Nord/NO mit 14 cm; WLS:0,035"));
    EXPECT_EQ(z.sPNr, QStringLiteral("P1"));
    EXPECT_EQ(z.iWDMIndex, 0);
    EXPECT_EQ(z.sDaemmstaerke, QStringLiteral("14"));
    EXPECT_EQ(z.sWLG, QStringLiteral("0,035"));
    EXPECT_EQ(z.sUSan, QStringLiteral("7")); // not written for insulation layers

    d.aWdmData[4].dUIst = 1.1;
    d.aWdmData[4].dUSan = 1.1;
    TQOR_DaemmenZeile f;
    EXPECT_EQ(DaemmwertZeile(f, d, 4, QStringLiteral("P1")),
              QStringLiteral("Setze Fenster mit U-Wert:1,1 *kein Austausch*"));
    // An unchanged window is stored as 0, not as its 1,1. When the slots are filled from the
    // surfaces, a new U of 0 becomes the U before, so "no replacement" survives a change of that
    // U.
    EXPECT_EQ(f.sUSan, QStringLiteral("0"));
    d.aWdmData[14].dUIst = 2.5;
    d.aWdmData[14].dUSan = 1.3;
    TQOR_DaemmenZeile t;
    EXPECT_EQ(DaemmwertZeile(t, d, 14, QStringLiteral("P1")), QStringLiteral("Setze Tür außen mit U-Wert:1,3"));
    EXPECT_EQ(t.sUSan, QStringLiteral("1,3"));
}

TEST_F(Daemmanwendung, ApplyingAndRemovingOnOneSurface) {
    TIoDataWdm d;
    d.aWdmData[0].dDaemmSt = 12;
    d.aWdmData[0].dWLG = 0.035;
    TQOR_Kor_MastdatZeile w = Flaeche("WA", "N", "1,4");
    DaemmeFlaeche(w, d);
    EXPECT_EQ(w.sDaemstaerkeSan, QStringLiteral("12"));
    // The conductivity is held on the surface in thousandths, 0,035 as 35. The U of 0,24 is 1 /
    // (12 / 3,5 + 1 / 1,4), with the surface's own U and not a mean.
    EXPECT_EQ(w.iWLGPauschal, 35);
    EXPECT_EQ(w.dUSan, 0.24);
    EntferneFlaechenDaemmung(w);
    EXPECT_EQ(w.sDaemstaerkeSan, QStringLiteral("0"));
    EXPECT_EQ(w.iWLGPauschal, 0);
    // Removal restores U from sKMittel, which applying the measure must therefore leave untouched.
    EXPECT_EQ(w.dUSan, 1.4);

    // A slot without a measure: the surface's own U, rounded to 2 decimals.
    TQOR_Kor_MastdatZeile o = Flaeche("WA", "O", "1,234");
    DaemmeFlaeche(o, d);
    EXPECT_EQ(o.sDaemstaerkeSan, QStringLiteral("0"));
    EXPECT_EQ(o.dUSan, 1.23);
    // A surface of no slot keeps its U without insulation.
    TQOR_Kor_MastdatZeile x = Flaeche("WA", "", "1,4");
    // An old thickness is set first to show that it is reset even when the surface has no slot.
    x.sDaemstaerkeSan = QStringLiteral("8");
    DaemmeFlaeche(x, d);
    EXPECT_EQ(x.sDaemstaerkeSan, QStringLiteral("0"));
    EXPECT_EQ(x.dUSan, 1.4);

    // New windows of 1,3: a worse window takes it, a better one keeps its own U; without a
    // replacement every window keeps its own.
    d.aWdmData[4].dUIst = 2.0;
    d.aWdmData[4].dUSan = 1.3;
    TQOR_Kor_MastdatZeile schlecht = Flaeche("FA", "S", "2,8");
    TQOR_Kor_MastdatZeile gut = Flaeche("FG", "S", "1,2");
    schlecht.sDaemstaerkeSan = QStringLiteral("0");
    DaemmeFlaeche(schlecht, d);
    DaemmeFlaeche(gut, d);
    EXPECT_EQ(schlecht.dUSan, 1.3);
    EXPECT_EQ(gut.dUSan, 1.2);
    EXPECT_EQ(schlecht.sDaemstaerkeSan, QStringLiteral("0"));
    // U after equal to U before means no replacement. The window then gets 2,8, although 2,0 would
    // be lower, so the rule is not simply the smaller value. It also shows that the 1,3 of the
    // earlier call is not the starting point.
    d.aWdmData[4].dUSan = 2.0;
    DaemmeFlaeche(schlecht, d);
    EXPECT_EQ(schlecht.dUSan, 2.8);
}

TEST_F(Daemmanwendung, HeaderForTheInsulationPage) {
    TIoDataWdm d;
    // These three are set to something other than the expected values, so that the reset by
    // SetzeWdmKopf is visible.
    d.bPaketeZeigen = true;
    d.bDenkmalschutz = true;
    d.sHiRiFilter = QStringLiteral("S");
    SetzeWdmKopf(d, QStringLiteral("1975"));
    EXPECT_EQ(d.iBaujahr, 1975);
    EXPECT_FALSE(d.bPaketeZeigen);
    EXPECT_FALSE(d.bDenkmalschutz);
    EXPECT_EQ(d.sHiRiFilter, QStringLiteral("alle"));
    EXPECT_EQ(d.sEnevVersion, QStringLiteral("2014"));
    EXPECT_EQ(d.aWdmData[2].sHiRi, QStringLiteral("S"));
    // Text that is not wholly a number gives 0; neither the leading 19 nor the earlier 1975 may
    // remain.
    SetzeWdmKopf(d, QStringLiteral("19x5"));
    EXPECT_EQ(d.iBaujahr, 0);
    SetzeWdmKopf(d, QString());
    EXPECT_EQ(d.iBaujahr, 0);
}

TEST_F(Daemmanwendung, DumpOfADefaultRecord) {
    const QString s = WdmDumpText(TIoDataWdm());
    const QStringList l = s.split(QLatin1Char('\n'));
    ASSERT_TRUE(s.endsWith(QLatin1Char('\n')));
    // 2 title lines, 14 legend lines and a blank, 17 lines per slot, 2 totals, the final break.
    EXPECT_EQ(l.size(), 2 + 15 + 16 * 17 + 2 + 1);
    EXPECT_EQ(l[0], QStringLiteral("Übergabe-Werte:  "));
    EXPECT_EQ(l[1], QStringLiteral("------------------------------"));
    EXPECT_EQ(l[2], QStringLiteral(" 0 Wand N bzw. NO"));
    EXPECT_EQ(l[10], QStringLiteral(" 8 Wand gegen unbeheizt - Treppenhaus"));
    EXPECT_EQ(l[15], QStringLiteral("13 Bodenplatte"));
    EXPECT_EQ(l[16], QString());
    EXPECT_EQ(l[17], QStringLiteral("Bauteil: 0"));
    EXPECT_EQ(l[19], QStringLiteral("dDaemmSt:  0"));
    EXPECT_EQ(l[25], QStringLiteral("sDetails:  "));
    // One hit per slot: the defaults for conductivity and cost factor are the same in all 16.
    EXPECT_EQ(l.count(QStringLiteral("dWLG:      0,04")), 16);
    EXPECT_EQ(l.count(QStringLiteral("iKostenFaktor:2")), 16);
    EXPECT_EQ(l.count(QStringLiteral("sLage:     Zwischensparren")), 1);
    EXPECT_EQ(l[l.size() - 3], QStringLiteral("dVollkostenGesamt: 0"));
    EXPECT_EQ(l[l.size() - 2], QStringLiteral("dMehrkostenGesamt: 0"));
}
