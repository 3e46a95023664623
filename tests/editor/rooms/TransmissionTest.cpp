/*
 * Checks the heat loss of room surfaces with plain structs, from one surface up to the sum of a
 * room. Flaeche and Raum build the inputs, and the calculation returns the adjacent temperature,
 * the transmission loss and the thermal-bridge loss, the last two in whole watts. The room
 * functions take a list of surfaces with their stored losses, add up the new ones and flag the
 * rows whose stored values no longer match. The expected numbers are worked out by hand from area
 * times U value times temperature difference.
 */
#include "editor/rooms/Transmission.h"

#include "tests/common/DeutscheFormate.h"

#include <gtest/gtest.h>

namespace {

// The default area and U value give 10·0,3 = 3 W per kelvin, so most expected losses are three
// times the temperature difference: 96 W at 32 K.
TKorFlaeche Flaeche(const char* sGrenztAn, double dA = 10, double dU = 0.3, double dFX = 0) {
    TKorFlaeche f;
    f.sGrenztAn = QString::fromUtf8(sGrenztAn);
    f.dNettoflaecheM2 = dA;
    f.dKMittelWm2K = dU;
    f.dFX = dFX;
    return f;
}

// Without further arguments the DIN mode is off and the surcharge is 0, so tests that do not ask
// for thermal bridges get none.
TTransmissionsParameter Raum(double dTi, double dTe, bool bDIN = false, double dWBR = 0) {
    TTransmissionsParameter p;
    p.dRaumTempC = dTi;
    p.dAussenTempC = dTe;
    p.bDIN = bDIN;
    p.dWBRZuschlagWm2K = dWBR;
    return p;
}

} // namespace

TEST(Transmission, AdjacentTemperatureAndLossPerAdjacency) {
    struct Fall {
        const char* sGrenztAn;
        double dFX;
        double dTi, dTe;
        double dT;    // adjacent temperature
        double dTran; // A = 10 m², U = 0,3
        const char* sWarum;
    };
    // Where a factor applies, T = Ti - factor·(Ti - Te): 20 - 0,35·32 = 8,8 for "Nachbargebäude",
    // and 3·11,2 = 33,6 is rounded to 34. Known texts bring their own factor or a fixed
    // temperature; the others use the stored FX.
    const Fall faelle[] = {
        {"Außenluft", 0.7, 20, -12, -12, 96, "outside air ignores FX"},
        {"Erdreich", 0, 20, -12, 10.4, 29, "20 - 0,3·32 = 10,4; 10·0,3·9,6 = 28,8"},
        {"unbeheizt", 0, 20, -12, 4, 48, "factor 0,5"},
        {"unbeheizt", 0, 24, -14, 5, 57, "24 - 0,5·38 = 5"},
        {"beheizt", 0.9, 20, -12, 20, 0, "factor 0"},
        {"beheizt", 0, 24, -12, 20, 12, "T would be 24, capped to 20: A·U·4"},
        {"teilbeheizt", 0.9, 20, -12, 15, 15, "15 whatever FX holds"},
        {"teilbeheizt", 0, 24, -12, 15, 27, "15 also in a warmer room"},
        {"unbeh. Dachboden", 0.8, 20, -12, -5.6, 77, "own FX: 20 - 0,8·32"},
        {"unbeh. Dachgeschoss", 0.8, 20, -12, -5.6, 77, "counts as Dachboden"},
        {"Nachbargebäude", 0.35, 20, -12, 8.8, 34, "any other text keeps FX"},
        {"", 0.5, 20, -12, 4, 48, "empty text keeps FX"},
        {"außenluft", 0.5, 20, -12, 4, 48, "comparison is case-sensitive"},
    };
    DeutscheFormate formate;
    for (const Fall& f : faelle) {
        const TFlaechenErgebnis e =
            BerechneTransmissionFlaeche(Flaeche(f.sGrenztAn, 10, 0.3, f.dFX), Raum(f.dTi, f.dTe));
        // Values such as 20 - 0,3·32 have no exact binary form, so the comparison allows the last
        // few bits to differ.
        EXPECT_DOUBLE_EQ(e.dTempC, f.dT) << f.sGrenztAn << ": " << f.sWarum;
        EXPECT_DOUBLE_EQ(e.dTranW, f.dTran) << f.sGrenztAn << ": " << f.sWarum;
        EXPECT_EQ(e.dTranWBRW, 0) << f.sGrenztAn;
    }
}

TEST(Transmission, ThermalBridgesCountOnlyInTheDinMode) {
    const TKorFlaeche f = Flaeche("Außenluft");
    const TFlaechenErgebnis mit = BerechneTransmissionFlaeche(f, Raum(20, -12, true, 0.10));
    EXPECT_EQ(mit.dTranW, 96);
    // 10·0,10·32 = 32 W, reported beside the 96 W and not included in them. Without the DIN mode
    // the same surcharge of 0,10 has no effect.
    EXPECT_EQ(mit.dTranWBRW, 32);
    const TFlaechenErgebnis ohne = BerechneTransmissionFlaeche(f, Raum(20, -12, false, 0.10));
    EXPECT_EQ(ohne.dTranWBRW, 0);
}

TEST(Transmission, ManualTemperatureIsKeptAsStoredAboveTheLimit) {
    TKorFlaeche f = Flaeche("beheizt", 10, 0.3);
    // Derived from the text, the temperature would be capped at 20 and the loss would be 12 W. The
    // manual flag makes the stored 22 count instead.
    f.bManTemp = true;
    f.dTempC = 22;
    const TFlaechenErgebnis e = BerechneTransmissionFlaeche(f, Raum(24, -12));
    EXPECT_EQ(e.dTempC, 22);
    EXPECT_EQ(e.dTranW, 6); // 10·0,3·2
}

TEST(Transmission, RenovatedUValueOnlyInAnInsulationVariant) {
    struct Fall {
        bool bIstzustand;
        double dUSan;
        double dTran;
    };
    // A = 10, KMittel = 0,3 and outside air at 20/-12: 96 W with KMittel, 64 W with USan 0,2.
    const Fall faelle[] = {{true, 0.2, 96}, {false, 0.2, 64}, {false, 0, 96}, {true, 0, 96}};
    // A USan of 0 counts as not entered: outside the Istzustand it falls back to KMittel and gives
    // 96 W, not 0 W.
    for (const Fall& fall : faelle) {
        TKorFlaeche f = Flaeche("Außenluft");
        f.dUSanWm2K = fall.dUSan;
        TTransmissionsParameter p = Raum(20, -12);
        p.bIstzustand = fall.bIstzustand;
        EXPECT_EQ(BerechneTransmissionFlaeche(f, p).dTranW, fall.dTran)
            << "Istzustand " << fall.bIstzustand << ", USan " << fall.dUSan;
    }
}

TEST(Transmission, LossesRoundHalfAwayFromZero) {
    // 123,5 W shows 124; -0,5 W shows -1.
    TKorFlaeche f = Flaeche("Außenluft", 1, 1);
    EXPECT_EQ(BerechneTransmissionFlaeche(f, Raum(20, -103.5)).dTranW, 124);
    f.bManTemp = true;
    // A neighbour warmer than the room gives a negative loss, 1·1·(20 - 20,5) = -0,5. This case
    // settles the rounding rule: rounding half up or half to even would give 0, whereas 123,5
    // becomes 124 under all three.
    f.dTempC = 20.5;
    EXPECT_EQ(BerechneTransmissionFlaeche(f, Raum(20, -12)).dTranW, -1);
    // Independently: ground 25,3 m², U 0,42 at 20/-14: T = 9,8, 25,3·0,42·10,2 = 108,385;
    // thermal bridges 25,3·0,05·10,2 = 12,903.
    const TFlaechenErgebnis e =
        BerechneTransmissionFlaeche(Flaeche("Erdreich", 25.3, 0.42), Raum(20, -14, true, 0.05));
    EXPECT_DOUBLE_EQ(e.dTempC, 9.8);
    EXPECT_EQ(e.dTranW, 108);
    EXPECT_EQ(e.dTranWBRW, 13);
}

TEST(Transmission, RoomSumsAndWhichRowsMustBeWritten) {
    QList<TKorFlaeche> zeilen{Flaeche("Außenluft"), Flaeche("Erdreich", 20, 0.4),
                              Flaeche("beheizt", 12, 1.5)};
    // Stored as computed before a change of the surcharge: Tran equal, TranWBR stale.
    zeilen[0].dTranW = 96;
    // 16 W is what a surcharge of 0,05 would give (10·0,05·32); with 0,10 it has to become 32.
    zeilen[0].dTranWBRW = 16;
    zeilen[1].dTranW = 77;
    zeilen[1].dTranWBRW = 19;
    const TRaumTransmission r = BerechneTransmission4Raum(zeilen, Raum(20, -12, true, 0.10));
    ASSERT_EQ(r.zeilen.size(), 3);
    // 96 + 20·0,4·9,6 = 76,8 → 77 + 0 (heated neighbour at the same temperature)
    EXPECT_EQ(r.dTransmissionW, 96 + 77 + 0);
    // 32 + 20·0,1·9,6 = 19,2 → 19 + 0
    EXPECT_EQ(r.dWBRW, 32 + 19);
    EXPECT_TRUE(r.zeilen[0].bVerlusteGeaendert) << "the stale thermal-bridge loss is rewritten";
    // The stored 77 and 19 equal the newly rounded values, so this row need not be written. The
    // third row has zero losses before and after.
    EXPECT_FALSE(r.zeilen[1].bVerlusteGeaendert);
    EXPECT_FALSE(r.zeilen[2].bVerlusteGeaendert);
}

TEST(Transmission, SurchargePassKeepsTheStoredAdjacentTemperature) {
    TKorFlaeche f = Flaeche("Erdreich", 10, 0.3);
    f.dTempC = 8; // stored; a new derivation would give 10,4
    f.dTranW = 36;
    // This pass leaves the temperature alone and works with 20 - 8 = 12 K for both losses; the
    // derived 10,4 would give 9,6 K.
    const TRaumTransmission r = BerechneWBRVerluste4Raum({f}, Raum(20, -12, true, 0.15));
    EXPECT_EQ(r.zeilen[0].dTempC, 8);
    EXPECT_EQ(r.dTransmissionW, 36); // 10·0,3·12
    EXPECT_EQ(r.dWBRW, 18);          // 10·0,15·12
    // Transmission is still 36, so the flag comes from the thermal-bridge loss alone: it was never
    // set on the input and is now 18.
    EXPECT_TRUE(r.zeilen[0].bVerlusteGeaendert);
}

TEST(Transmission, EmptyRoomHasNoLoss) {
    // The surcharge is switched on here too, so both sums have to start at 0 and stay there when
    // no surface is given.
    const TRaumTransmission r = BerechneTransmission4Raum({}, Raum(20, -12, true, 0.1));
    EXPECT_EQ(r.dTransmissionW, 0);
    EXPECT_EQ(r.dWBRW, 0);
}
