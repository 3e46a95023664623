/*
 * Checks the building-physics helpers of TBib: the U-value with added insulation, the factor
 * looked up for a code, and the area computed from a numbered formula. Each test runs a table of
 * inputs through one static function. Numbers are compared exactly, so the functions must return
 * rounded values, and texts are expected with a decimal comma.
 */
#include "common/TBib.h"

#include "tests/common/DeutscheFormate.h"

#include <gtest/gtest.h>

namespace {

class TBibBauphysik : public ::testing::Test {
protected:
    DeutscheFormate formate;
};

TEST_F(TBibBauphysik, UWertMitDaemmungAddsTheInsulationResistance) {
    struct Fall {
        double dU, dDicke, dLambda, dErwartet;
        const char* sWarum;
    };
    // The thickness is divided by a hundred times the conductivity and added to 1 / U. A
    // conductivity of 0 needs its own branch: the division would give infinity and so a U-value of
    // 0 instead of the unchanged 1.0.
    const Fall faelle[] = {
        {1.0, 10, 0.04, 0.29, "1 / (10 / 4 + 1) = 0.2857"},
        {1.0, 10, 0, 1.0, "no conductivity: unchanged"},
        {0, 10, 0.04, 0, "no U-value: unchanged"},
        {1.234, 0, 0.04, 1.23, "no insulation: only rounded"},
        {1.4, 0, 0, 1.4, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::UWertMitDaemmung(f.dU, f.dDicke, f.dLambda), f.dErwartet) << f.sWarum;

    // The text has no padding zeros: 1.4 gives "1,4", not "1,40".
    EXPECT_EQ(TBib::UWertMitDaemmungText(1.4, 10, 0), QStringLiteral("1,4"));
    EXPECT_EQ(TBib::UWertMitDaemmungText(1.0, 10, 0.04), QStringLiteral("0,29"));
}

TEST_F(TBibBauphysik, FaktorFuerKZLooksUpTheSelectedTable) {
    struct Fall {
        const char* sKZ;
        double dErste, dZweite;
    };
    // The code must match in case, as "wa" gives 0 like the unknown "XY". A 0 therefore does not
    // tell an unknown code from one the chosen table gives nothing for.
    const Fall faelle[] = {
        {"KA", 0.9, 1.0}, {"BK", 1.0, 0}, {"WE", 0, 0.5}, {"WA", 1.0, 1.0}, {"DU", 0.5, 1.0},
        {"WO", 0.5, 0.5}, {"WW", 0, 1.0}, {"KN", 0, 0.5}, {"wa", 0, 0},     {"XY", 0, 0},
    };
    for (const Fall& f : faelle) {
        const QString sKZ = QString::fromLatin1(f.sKZ);
        EXPECT_EQ(TBib::FaktorFuerKZ(sKZ, 1), f.dErste) << f.sKZ;
        // 1 and 7 choose the same table, 0 the other one, and -1 gives 0 whatever the code.
        EXPECT_EQ(TBib::FaktorFuerKZ(sKZ, 7), f.dErste) << f.sKZ;
        EXPECT_EQ(TBib::FaktorFuerKZ(sKZ, 0), f.dZweite) << f.sKZ;
        EXPECT_EQ(TBib::FaktorFuerKZ(sKZ, -1), 0) << f.sKZ;
    }
}

TEST_F(TBibBauphysik, FlaecheNachFormelGivesTheAreaTimesTheFactor) {
    struct Fall {
        int iFormel;
        const char *n, *b, *c, *d, *alpha;
        double dFaktor;
        const char* sErwartet;
    };
    // The dimensions are texts as typed, and the result has two decimals. Formula 4, for example,
    // gives (2 + 4) / 2 * 1,5 = 4,50. A result of 0 is returned as an empty text, not as "0,00",
    // while a negative factor keeps its sign.
    const Fall faelle[] = {
        {0, "2", "3", "4", "", "", 1, "24,00"},
        {1, "2", "3", "4", "", "", 0.5, "12,00"},
        {2, "1", "3", "4", "", "", 1, "6,00"},
        {3, "1", "2", "", "", "", 1, "1,57"},     // half circle of diameter 2
        {4, "1", "2", "4", "1,5", "", 1, "4,50"}, // trapezoid
        {5, "1", "4", "", "1", "", 1, "2,79"},    // segment: (3 + 64) / 24
        {5, "1", "0", "", "1", "", 1, ""},        // no chord
        {8, "2", "3", "", "4", "", 1, "37,70"}, // half-cylinder shell: 2 · 3 · 4 · π / 2
        {9, "1", "6", "", "2", "45", 1, "8,00"}, // (6 - 2 / 1) * 2
        {9, "1", "6", "", "2", "0", 1, ""},      // no angle
        {10, "1", "4", "", "", "45", 1, "4,00"},
        {11, "1", "4", "4", "4", "45", 1, ""},
        {0, "2", "3", "4", "", "", -1, "-24,00"},
        {0, "x", "3", "4", "", "", 1, ""}, // unreadable count is 0
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::FlaecheNachFormel(f.iFormel, QString::fromUtf8(f.n), QString::fromUtf8(f.b),
                                          QString::fromUtf8(f.c), QString::fromUtf8(f.d),
                                          QString::fromUtf8(f.alpha), f.dFaktor),
                  QString::fromUtf8(f.sErwartet))
            << "Formel " << f.iFormel;
}

} // namespace
