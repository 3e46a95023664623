/*
 * Checks the room heat load arithmetic as plain function calls, without a window or database. Most
 * tests run a table of cases, each row holding the inputs and the expected result, and a failing
 * row prints its reason or its inputs. Together they pin down where rounding happens, what a zero
 * or negative input gives, and when a manual load replaces the calculated one.
 */
#include "editor/rooms/Raumheizlast.h"

#include "tests/common/DeutscheFormate.h"
#include "common/TBib.h"

#include <gtest/gtest.h>

TEST(Raumheizlast, VentilationLoss) {
    struct Fall {
        double dV, dN, dTi, dTe;
        double dErwartet;
        const char* sWarum;
    };
    const Fall faelle[] = {
        {50, 0.5, 20, -12, 272, "50·0,34·0,5·32"},
        {0, 0.5, 20, -12, 0, "no volume, no loss"},
        {-3, 0.5, 20, -12, 0, "a negative volume counts as none"},
        {50, 0.5, 10, 15, -43, "colder inside: negative, -42,5 rounds away from zero"},
        {37.5, 0.8, 24, -14.5, 393, "37,5·0,34·0,8·38,5 = 392,7"},
    };
    // Exact comparison of doubles works here because the results are whole watts: 392.7 must come
    // back as 393.
    for (const Fall& f : faelle)
        EXPECT_EQ(BerechneLueftungsverlust(f.dV, f.dN, f.dTi, f.dTe), f.dErwartet) << f.sWarum;
}

TEST(Raumheizlast, HeatLoadAndSpecificHeatLoad) {
    DeutscheFormate formate;
    EXPECT_EQ(BerechneRaumHzLast(272, 1234, 56), 1562);
    // Only the sum is rounded: rounding the summands first would give 272 + 1234 + 0 = 1506.
    EXPECT_EQ(BerechneRaumHzLast(272.4, 1234, 0.2), 1507); // 1506,6

    struct Fall {
        double dFlaeche;
        bool bMan;
        double dMan, dBerechnet;
        const char* sText; // one decimal, as LabSpezRHL shows it
    };
    const Fall faelle[] = {
        {0, false, 0, 1562, "0,0"},     // no floor area
        {20, false, 0, 1234, "61,7"},   // 61,7
        {20, true, 1500, 1234, "75,0"}, // the manual load replaces the calculated one
        {16, false, 0, 1001, "62,6"},   // 62,5625
        {12, false, 0, 750.6, "62,6"},  // 62,55 up, half away from zero
    };
    for (const Fall& f : faelle) {
        const double q = BerechneSpezRaumHzLast(f.dFlaeche, f.bMan, f.dMan, f.dBerechnet);
        // Comparing the displayed text covers the rounding to one decimal too: 1001 / 16 = 62.5625
        // must read "62,6".
        EXPECT_EQ(TBib::Zahl2Text(1, q), QString::fromUtf8(f.sText)) << f.dFlaeche << " m², " << f.dBerechnet;
    }
}

TEST(Raumheizlast, LoadToCoverIsClippedAtZero) {
    struct Fall {
        // Filled by position: manual flag, manual load, calculated load, surcharge, reduction,
        // auxiliary heater. Reordering the members would silently change what the rows mean.
        TZuDeckendeLast e;
        double dErwartet;
        const char* sWarum;
    };
    const Fall faelle[] = {
        {{false, 0, 1000, 200, 0, 1500}, 0, "1000 + 200 - 1500 would be -300"},
        {{false, 0, 1000, 200, 50, 0}, 1150, "surcharge and reduction of the air network"},
        {{true, 1234.6, 1000, 100, 50, 0}, 1284.6, "the manual load is the base, unrounded"},
        {{false, 999, 1000, 0, 0, 0}, 1000, "manual value ignored while not ticked"},
        {{false, 0, 1000, 0, 0, 1000}, 0, "exactly covered by the auxiliary heater"},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(ErmittleZuDeckendeRaumHzLast(f.e), f.dErwartet) << f.sWarum;
}

TEST(Raumheizlast, AirNetworkBalanceOfACircuit) {
    // Surcharge 200 W in one room, reduction 200 W in another: balanced.
    EXPECT_EQ(ErmittleDeltaAusLVB({{200, 0}, {0, 200}, {0, 0}}), 0);
    // Each pair is one room's surcharge and reduction; the result is their difference over the
    // circuit, 200 - 150 = 50.
    EXPECT_EQ(ErmittleDeltaAusLVB({{200, 0}, {0, 150}}), 50);
    EXPECT_EQ(ErmittleDeltaAusLVB({}), 0);
}

// The one rule of a stored room temperature: empty (or blanks) stands for the room page's 20 °C.
TEST(Raumheizlast, StoredRoomTemperatureEmptyMeans20) {
    DeutscheFormate formate;
    struct Fall {
        const char* sGespeichert;
        // A stored "0" is a real temperature and must not fall back to 20.
        const char* sText;
        double dC;
    } const faelle[] = {{"", "20", 20}, {"  ", "20", 20}, {"18", "18", 18}, {"24,5", "24,5", 24.5}, {"0", "0", 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(RaumtemperaturText(QString::fromLatin1(f.sGespeichert)), QString::fromLatin1(f.sText)) << f.sGespeichert;
        EXPECT_EQ(RaumtemperaturC(QString::fromLatin1(f.sGespeichert)), f.dC) << f.sGespeichert;
    }
}
