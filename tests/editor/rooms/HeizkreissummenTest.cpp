/*
 * Pins down how a heating circuit's load is totalled from its rooms. Two small lookups come first:
 * storey text to a number, and tightness text to an air change. The remaining tests pass room
 * lists, a tightness text and an outdoor temperature of -12 to BerechneRHzLast and check rounding,
 * ventilation rescaling, manual loads and the empty circuit. The tests share only the constant
 * tightness texts and the Raum helper, so they can run in any order.
 */
#include "editor/rooms/Heizkreissummen.h"

#include "tests/common/DeutscheFormate.h"
#include "common/TBib.h"

#include <gtest/gtest.h>

namespace {

const QString kDicht = QStringLiteral("dichte Fenster, üblich ab 1995");
const QString kMittel = QStringLiteral("mittlere Dichtheit, 1977-94");
const QString kUndicht = QStringLiteral("erhebliche Undichtigkeiten");

// Argument order is area, transmission, ventilation, air change, WBR; the first five are plain
// doubles, so a swap would compile unnoticed.
TRaumHzLast Raum(double dFlaeche, double dTrans, double dLuef, double dN, double dWBR,
                 const char* sGeschoss = "EG") {
    TRaumHzLast r;
    r.dFlaecheM2 = dFlaeche;
    r.dHeizlastTransVW = dTrans;
    r.dHeizlastLuefVW = dLuef;
    r.dLuftwechselrate1h = dN;
    r.dTranWBRW = dWBR;
    // 20 °C against the -12 passed by the tests gives the 32 K used in the manual-load correction.
    r.dRaumTemperaturC = 20;
    r.sGeschoss = QString::fromUtf8(sGeschoss);
    return r;
}

} // namespace

TEST(Heizkreissummen, StoreyOrdinalsByWholeText) {
    struct Fall {
        const char* sGeschoss;
        int iNr;
    };
    // The whole text must match, including case: "og1", "1.OG", "OG01" and "EG " with its trailing
    // blank all fall to 100. Numbered storeys stop at 15, so OG15 is 16 and DG follows at 17,
    // while OG16 is already unknown.
    const Fall faelle[] = {{"KG", -1},    {"EG", 0},  {"OG", 1},     {"OG1", 2},    {"OG2", 3},
                           {"OG15", 16},  {"DG", 17}, {"DG1", 18},   {"DG15", 32},  {"og1", 100},
                           {"1.OG", 100}, {"", 100},  {"OG16", 100}, {"OG01", 100}, {"EG ", 100}};
    for (const Fall& f : faelle)
        EXPECT_EQ(GeschossNr(QString::fromUtf8(f.sGeschoss)), f.iNr) << f.sGeschoss;
}

TEST(Heizkreissummen, BuildingAirChangeByTightness) {
    EXPECT_EQ(ErmittleDichtheitLuftwechsel(kDicht), 0.25);
    EXPECT_EQ(ErmittleDichtheitLuftwechsel(kMittel), 0.5);
    EXPECT_EQ(ErmittleDichtheitLuftwechsel(kUndicht), 1.0);
    // A null text gets the same 0.5 as medium tightness.
    EXPECT_EQ(ErmittleDichtheitLuftwechsel(QString()), 0.5);
    // When both wordings occur, the leaky one wins over "dichte Fenster".
    EXPECT_EQ(ErmittleDichtheitLuftwechsel(QStringLiteral("dichte Fenster, erhebliche Fugen")), 1.0);
}

TEST(Heizkreissummen, TotalsAreRoundedToATenthOfAKilowatt) {
    DeutscheFormate formate;
    // Transmission 12 340 W and 12 360 W: stored 12,3 and 12,4 kW.
    struct Fall {
        double dTrans;
        const char* sKW;
    };
    // 12350 W is an exact tie and goes up to 12,4; 49 and 50 W sit on either side of the first
    // step, and zero prints without a decimal.
    const Fall faelle[] = {{12340, "12,3"}, {12360, "12,4"}, {12350, "12,4"}, {49, "0"}, {50, "0,1"}};
    for (const Fall& f : faelle) {
        const THeizkreisHzLast e = BerechneRHzLast({Raum(100, f.dTrans, 0, 0.5, 0)}, kMittel, -12);
        EXPECT_EQ(TBib::FloatToStr(e.dHeizlastTransVKW), QString::fromUtf8(f.sKW)) << f.dTrans;
    }
}

TEST(Heizkreissummen, VentilationIsRescaledToTheBuildingsAirChange) {
    // n 0,5, 100 W in a tight building: 50 W; n 0,6 with considerable leaks: 166,7 W.
    const THeizkreisHzLast dicht = BerechneRHzLast({Raum(20, 0, 1000, 0.5, 0)}, kDicht, -12);
    EXPECT_DOUBLE_EQ(dicht.dLueftungW, 500);
    const THeizkreisHzLast undicht = BerechneRHzLast({Raum(20, 0, 1000, 0.6, 0)}, kUndicht, -12);
    EXPECT_DOUBLE_EQ(undicht.dLueftungW, 1700); // 1666,7 W to 0,1 kW
    // An air change of 0 or empty counts as 0,5.
    const THeizkreisHzLast ohne = BerechneRHzLast({Raum(20, 0, 1000, 0, 0)}, kDicht, -12);
    EXPECT_DOUBLE_EQ(ohne.dLueftungW, 500);
}

TEST(Heizkreissummen, CircuitWithoutManualRoomsSumsTheRoundedTotals) {
    DeutscheFormate formate;
    // The third room's air change of 0.005 also counts as 0,5, so its 95 W stay 95; dividing by
    // 0.005 would give 9500 W.
    const QList<TRaumHzLast> raeume{Raum(20.5, 1234, 345, 0.5, 111, "OG"),
                                    Raum(14.25, 876, 210, 1.0, 47, "KG"), Raum(9, 420, 95, 0.005, 20, "DG2")};
    const THeizkreisHzLast e = BerechneRHzLast(raeume, kMittel, -12);
    // T = 2530 → 2500; V = 345 + 105 + 95 = 545 → 500; W = 178 → 200; Q = 3200.
    EXPECT_DOUBLE_EQ(e.dTransmissionW, 2500);
    EXPECT_DOUBLE_EQ(e.dLueftungW, 500);
    EXPECT_DOUBLE_EQ(e.dWBRW, 200);
    // Summed from the rounded totals, 2500 + 500 + 200; the unrounded ones would give 3253.
    EXPECT_DOUBLE_EQ(e.dHeizlastW, 3200);
    EXPECT_DOUBLE_EQ(e.dFlaecheM2, 43.75);
    EXPECT_DOUBLE_EQ(e.dSpezRaumHeizLWm2, 73.14); // 3200 / 43,75 = 73,142…
    EXPECT_EQ(TBib::FloatToStr(e.dBerechnRaumHeizLKW), QStringLiteral("3,2"));
    EXPECT_EQ(TBib::FloatToStr(e.dHeizlastLuefVKW), QStringLiteral("0,5"));
    EXPECT_FALSE(e.bManEingabe);
    // Storey numbers keep the order of the rooms and are not sorted; DG2 is 17 + 2 = 19.
    EXPECT_EQ(e.geschoss4P, (QList<int>{1, -1, 19}));
}

TEST(Heizkreissummen, ManualRoomCountsItsLoadCorrectedForTheBuildingsAirChange) {
    // 2000 − 20·2,5·0,34·32·(0,5 − 0,25) = 1864 W.
    TRaumHzLast man = Raum(20, 900, 300, 0.5, 40);
    // The flag and the load are set together; the computed values stay in place because the three
    // totals still use them.
    man.bManEingabe = true;
    man.dManHeizLastW = 2000;
    const THeizkreisHzLast allein = BerechneRHzLast({man}, kDicht, -12);
    // The correction is 50 · 0,34 · 32 · 0,25 = 136 W, and the result is not rounded to 100 W as
    // the three totals are.
    EXPECT_DOUBLE_EQ(allein.dHeizlastW, 1864);
    EXPECT_DOUBLE_EQ(allein.dSpezRaumHeizLWm2, 93.2);
    EXPECT_TRUE(allein.bManEingabe);
    // Its computed values still enter the three totals: 900 → 900, 150 → 200, 40 → 0.
    EXPECT_DOUBLE_EQ(allein.dTransmissionW, 900);
    EXPECT_DOUBLE_EQ(allein.dLueftungW, 200);
    EXPECT_DOUBLE_EQ(allein.dWBRW, 0);

    // With a second, calculated room the total is the sum of the unrounded room values:
    // 1864 + (333/0,5·0,25 + 1111 + 22) = 1864 + 1299,5 = 3163,5 (not T + V + W = 2000 + 300 + 100).
    const THeizkreisHzLast zwei = BerechneRHzLast({man, Raum(10, 1111, 333, 0.5, 22)}, kDicht, -12);
    EXPECT_DOUBLE_EQ(zwei.dHeizlastW, 3163.5);
    // 3163,5 W over both rooms' 30 m² gives 105,45.
    EXPECT_DOUBLE_EQ(zwei.dSpezRaumHeizLWm2, 105.45);

    // Below n_T the correction raises the value: n 0,5, n_T 1,0 → 2000 + 20·2,5·0,34·32·0,5.
    const THeizkreisHzLast undicht = BerechneRHzLast({man}, kUndicht, -12);
    EXPECT_DOUBLE_EQ(undicht.dHeizlastW, 2272);
}

TEST(Heizkreissummen, CircuitWithoutRooms) {
    const THeizkreisHzLast e = BerechneRHzLast({}, kMittel, -12);
    EXPECT_EQ(e.dFlaecheM2, 0);
    EXPECT_EQ(e.dBerechnRaumHeizLKW, 0);
    EXPECT_EQ(e.dHeizlastTransVKW, 0);
    EXPECT_EQ(e.dHeizlastLuefVKW, 0);
    EXPECT_EQ(e.dTranWBRKW, 0);
    // The area is 0 here, so the specific load has to come out as 0 rather than as the result of 0
    // / 0.
    EXPECT_EQ(e.dSpezRaumHeizLWm2, 0);
    EXPECT_FALSE(e.bManEingabe);
    EXPECT_TRUE(e.geschoss4P.isEmpty());
}
