/*
 * Checks how the bars and combo boxes for insulation work on the slot array aWdmData. A bar
 * position goes into a slot as a thickness or as a new U, and the display functions turn the slot
 * back into a position. The combo lists are built from the slots whose bMassnahme is set. The
 * tests run on a plain TIoDataWdm, with no widget and no database, so the expected numbers follow
 * from the values set in each test.
 */
#include "editor/insulation/Bauteilpanels.h"

#include "common/TBib.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

class Bauteilpanels : public ::testing::Test {
    DeutscheFormate formate;
};

// Fills the slots from 0 upwards in the order of the list, so four values are the four outer
// walls. U after starts equal to U before, which means no measure yet, and a U of 0 marks the wall
// as absent. The list must not be longer than aWdmData.
TIoDataWdm Waende(std::initializer_list<double> uIst) {
    TIoDataWdm d;
    int i = 0;
    for (double u : uIst) {
        d.aWdmData[i].dUIst = u;
        d.aWdmData[i].dUSan = u;
        d.aWdmData[i].bMassnahme = u > 0;
        ++i;
    }
    return d;
}

} // namespace

TEST_F(Bauteilpanels, BarsAndTheirSlots) {
    EXPECT_EQ(BalkenBereich(TBauteil::WA).iMax, 28);
    EXPECT_EQ(BalkenBereich(TBauteil::WA).iTick, 2);
    EXPECT_EQ(BalkenBereich(TBauteil::KB).iMax, 28);
    EXPECT_EQ(BalkenBereich(TBauteil::DA).iMax, 30);
    EXPECT_EQ(BalkenBereich(TBauteil::OG).iMax, 30);
    EXPECT_EQ(BalkenBereich(TBauteil::WE).iMax, 14);
    EXPECT_EQ(BalkenBereich(TBauteil::AF).iMax, 28);
    EXPECT_EQ(BalkenBereich(TBauteil::TA).iMax, 10);

    EXPECT_EQ(BauteilFuerSlot(3), TBauteil::WA);
    EXPECT_EQ(BauteilFuerSlot(8), TBauteil::WK);
    EXPECT_EQ(BauteilFuerSlot(15), TBauteil::TA);
    EXPECT_EQ(WandIndex(QStringLiteral("alle")), 0);
    EXPECT_EQ(WandIndex(QStringLiteral("NO")), 0);
    EXPECT_EQ(WandIndex(QStringLiteral("SO")), 1);
    EXPECT_EQ(WandIndex(QStringLiteral("S")), 2);
    EXPECT_EQ(WandIndex(QStringLiteral("NW")), 3);
    EXPECT_EQ(TuerIndex(QStringLiteral("außen")), 14);
    EXPECT_EQ(TuerIndex(QStringLiteral("innen")), 15);
}

TEST_F(Bauteilpanels, OuterWallBarUnderAlleUsesEachWallsOwnUBefore) {
    TIoDataWdm d = Waende({1.2, 1.2, 1.2, 1.2});
    SetzeWandDicke(d, 10);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(d.aWdmData[i].dDaemmSt, 10);
        EXPECT_EQ(d.aWdmData[i].dUSan, 0.3) << i; // 1 / (10 / 4 + 1 / 1,2)
    }

    // Walls of different U before keep their difference; an absent wall (U before 0) gets 0.
    TIoDataWdm v = Waende({0, 1.0, 1.4, 1.2});
    // With 10 cm the layer adds 10 / 4 = 2,5 to each wall's own 1 / U: 1 / (2,5 + 1 / 1,0) = 0,29
    // and 1 / (2,5 + 1 / 1,4) = 0,31. The 0 of the first wall has to be caught before that
    // division.
    SetzeWandDicke(v, 10);
    EXPECT_EQ(v.aWdmData[0].dUSan, 0);
    EXPECT_EQ(v.aWdmData[1].dUSan, 0.29);
    EXPECT_EQ(v.aWdmData[2].dUSan, 0.31);
    EXPECT_EQ(v.aWdmData[3].dUSan, 0.3);

    // One orientation: only its wall.
    TIoDataWdm o = Waende({1.2, 1.2, 1.2, 1.2});
    o.sHiRiFilter = QStringLiteral("O");
    // Filter and current index are set together, as they describe the same choice; "O" leads to
    // slot 1, like "SO" above.
    o.iAktIndex = WandIndex(o.sHiRiFilter);
    SetzeWandDicke(o, 14);
    EXPECT_EQ(o.aWdmData[1].dDaemmSt, 14);
    EXPECT_EQ(o.aWdmData[0].dDaemmSt, 0);
    // Slot 1 now has 1 / (14 / 4 + 1 / 1,2) = 0,23 while the other walls still have 1,2.
    EXPECT_TRUE(WandUWerteVerschieden(o));
}

TEST_F(Bauteilpanels, WindowAndDoorBars) {
    TIoDataWdm d;
    d.aWdmData[4].dUIst = 2.8;
    SetzeFensterPosition(d, 2);
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.9);
    EXPECT_EQ(d.aWdmData[4].dGWert, 0.5);
    // The shown window gives the bar back where it was.
    EXPECT_EQ(FensterAnzeige(d.aWdmData[4]).iPosition, 2);
    EXPECT_TRUE(FensterAnzeige(d.aWdmData[4]).bErsetzt);
    // The U values named in this test fit 2,0 − 0,05 × position: 1 gives 1,95, 2 gives 1,9 and 20
    // gives 1,0. Position 0 is outside that rule and brings back the U before.
    SetzeFensterPosition(d, 20);
    EXPECT_EQ(d.aWdmData[4].dUSan, 1.0);
    EXPECT_EQ(d.aWdmData[4].dGWert, 0.6);
    SetzeFensterPosition(d, 0);
    EXPECT_EQ(d.aWdmData[4].dUSan, 2.8);
    EXPECT_FALSE(FensterAnzeige(d.aWdmData[4]).bErsetzt);
    EXPECT_EQ(FensterAnzeige(d.aWdmData[4]).dU, 2.8);
    // Position 1 (U 1,95) is above the 1,9 a window panel shows as a replacement.
    for (int p = 2; p <= 28; ++p) {
        // FensterAnzeige sees only the slot, so the position has to be recovered from what was
        // stored there. The whole range is run because steps of 0,05 are not exact in binary, and
        // a conversion that cuts off could land one position too low.
        SetzeFensterPosition(d, p);
        EXPECT_EQ(FensterAnzeige(d.aWdmData[4]).iPosition, p) << p;
    }

    d.aWdmData[14].dUIst = 2.5;
    SetzeTuerPosition(d, 14, 10);
    EXPECT_EQ(d.aWdmData[14].dUSan, 1.0);
    for (int p = 1; p <= 10; ++p) {
        SetzeTuerPosition(d, 14, p);
        EXPECT_EQ(TuerAnzeige(d.aWdmData[14]).iPosition, p) << p;
    }
    SetzeTuerPosition(d, 14, 0);
    EXPECT_EQ(d.aWdmData[14].dUSan, 2.5);
    // A stored 2,5 shows as 2,5 with the bar at 0; 3,5 shows the U before.
    WdmData t;
    t.dUIst = 4;
    t.dUSan = 2.5;
    EXPECT_EQ(TuerAnzeige(t).dU, 2.5);
    EXPECT_EQ(TuerAnzeige(t).iPosition, 0);
    // 3,5 is still below the U before of 4, so falling back to 4 comes from a limit on the new U
    // itself, not from comparing the two.
    t.dUSan = 3.5;
    EXPECT_EQ(TuerAnzeige(t).dU, 4);
    EXPECT_FALSE(TuerAnzeige(t).bErsetzt);
}

TEST_F(Bauteilpanels, RedisplayClampsAThicknessToItsBar) {
    TIoDataWdm d;
    for (int i : {9, 10}) {
        d.aWdmData[i].bMassnahme = true;
        d.aWdmData[i].dUIst = 1.0;
        d.aWdmData[i].dDaemmSt = 30;
        d.aWdmData[i].dUSan = TBib::UWertMitDaemmung(1.0, 30, 0.04);
    }
    // The third argument is the bar's present position. Moving from 0 to 28 writes the clamped
    // thickness back into the slot, and U after is computed again with it: 30 cm would give 0,118,
    // 28 cm gives 0,125, which is rounded up.
    EXPECT_EQ(DickeFuerAnzeige(d, 9, 0), 28);
    EXPECT_EQ(d.aWdmData[9].dDaemmSt, 28);
    EXPECT_EQ(d.aWdmData[9].dUSan, 0.13); // 1 / (28 / 4 + 1)
    EXPECT_EQ(DickeFuerAnzeige(d, 10, 0), 30);
    EXPECT_EQ(d.aWdmData[10].dDaemmSt, 30);

    // A bar already at 28 does not move, so nothing is written back.
    d.aWdmData[9].dDaemmSt = 30;
    EXPECT_EQ(DickeFuerAnzeige(d, 9, 28), 28);
    EXPECT_EQ(d.aWdmData[9].dDaemmSt, 30);

    // A slot the project does not have shows 0 and keeps its values.
    d.aWdmData[12].dDaemmSt = 8;
    EXPECT_EQ(DickeFuerAnzeige(d, 12, 5), 0);
    EXPECT_EQ(d.aWdmData[12].dDaemmSt, 8);
}

TEST_F(Bauteilpanels, SelectionCombos) {
    EXPECT_EQ(CBHRListe(false).slEintraege, (QStringList{QStringLiteral("NO"), QStringLiteral("SO"),
                                                          QStringLiteral("SW"), QStringLiteral("NW"),
                                                          QStringLiteral("alle")}));
    EXPECT_EQ(CBHRListe(true).iAuswahl, 4);

    TIoDataWdm d;
    d.aWdmData[7].bMassnahme = true;
    const TAuswahlListe typ = CBTypListe(d);
    EXPECT_EQ(typ.slEintraege, (QStringList{QStringLiteral("Keller"), QStringLiteral("alle")}));
    EXPECT_FALSE(typ.bAktiv);
    EXPECT_TRUE(typ.bSichtbar);
    EXPECT_EQ(typ.iAuswahl, 0);
    // "alle" has no slot of its own; with only slot 7 in the project it resolves to 7.
    EXPECT_EQ(WandUnbehIndex(d, QStringLiteral("alle")), 7);

    d.aWdmData[8].bMassnahme = true;
    d.aWdmData[8].dUSan = 0.5;
    d.iAktIndex = 8;
    const TAuswahlListe zwei = CBTypListe(d);
    EXPECT_EQ(zwei.slEintraege, (QStringList{QStringLiteral("Keller"), QStringLiteral("Treppenh.")}));
    EXPECT_TRUE(zwei.bAktiv);
    // iAuswahl is a place in the list, not a slot number: slot 8 is the second entry here, so 1.
    EXPECT_EQ(zwei.iAuswahl, 1);

    const TAuswahlListe keine = CBLageListe(d);
    EXPECT_FALSE(keine.bSichtbar);
    EXPECT_EQ(keine.iAuswahl, -1);
    d.aWdmData[15].bMassnahme = true;
    EXPECT_EQ(CBLageListe(d).slEintraege, QStringList{QStringLiteral("innen")});
    EXPECT_EQ(CBLageListe(d).iAuswahl, 0);
}

TEST_F(Bauteilpanels, UnheatedWallsUnderAlle) {
    TIoDataWdm d;
    for (int i = 6; i <= 8; ++i) {
        d.aWdmData[i].bMassnahme = true;
        d.aWdmData[i].dUIst = 1.0;
    }
    d.aWdmData[8].dUIst = 1.5;
    // The thickness is the 6; the 7 is the current slot. With the last argument true, slots 6 and
    // 8 are changed along with it.
    SetzeWandUnbehDicke(d, 7, 6, true);
    EXPECT_EQ(d.aWdmData[6].dUSan, 0.4); // 1 / (6 / 4 + 1)
    EXPECT_EQ(d.aWdmData[7].dUSan, 0.4);
    EXPECT_EQ(d.aWdmData[8].dUSan, 0.46); // 1 / (1,5 + 1 / 1,5)
    EXPECT_TRUE(WandUnbehUWerteVerschieden(d));
}
