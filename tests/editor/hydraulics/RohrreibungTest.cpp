/*
 * Checks the pressure drop of a pipe from its parts upwards: water properties interpolated from a
 * temperature table, the friction factor from the Reynolds number, and BerechneDruckverlust, which
 * returns the drop in mbar and the gradient in Pa/m through its last parameter. Expected values
 * are worked out by hand in the rows.
 */
#include "editor/hydraulics/Rohrreibung.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/editor/hydraulics/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// Units are °C, kg/m³, kJ/(kg K) and m²/s.
struct WasserFall {
    double dTempC;
    double dDichte;
    double dSpezWaerme;
    double dViskositaet;
};

// Values between two rows are weighted linearly: at 37.5 °C the density is (994.03 + 993.22) / 2 =
// 993.625. Outside 30 to 60 °C the end row applies unchanged; nothing is extrapolated.
TEST(Wasserstoffwerte, TableRowsInterpolationAndClampsAtBothEnds) {
    const WasserFall faelle[] = {
        {25, 995.65, 4.177, 8.01e-7}, // below the table: the 30 °C row
        {30, 995.65, 4.177, 8.01e-7},
        {35, 994.03, 4.177, 7.24e-7},
        {40, 993.22, 4.177, 6.58e-7},    // 993.22, as the table has it
        {37.5, 993.625, 4.177, 6.91e-7}, // between 35 and 40 the specific heat stays 4.177
        {42.5, 991.715, 4.1775, 6.30e-7},
        {47, 989.342, 4.1788, 5.828e-7}, // 0.6 × 45 °C row + 0.4 × 50 °C row
        {60, 983.20, 4.184, 4.75e-7},
        {70, 983.20, 4.184, 4.75e-7}, // above the table: the 60 °C row
    };
    for (const WasserFall& f : faelle) {
        // No property can be -1, so an output that is not written fails the comparison.
        double dCp = -1, dNu = -1;
        const double dRho = ErmittleWasserStoffwerte(f.dTempC, dCp, dNu);
        SCOPED_TRACE(f.dTempC);
        // Tolerances: the interpolation weights are binary fractions of decimal values.
        EXPECT_NEAR(dRho, f.dDichte, 1e-9);
        EXPECT_NEAR(dCp, f.dSpezWaerme, 1e-12);
        // The viscosity is near 1e-7, so its tolerance must be far smaller than the others to
        // check anything.
        EXPECT_NEAR(dNu, f.dViskositaet, 1e-15);
    }
}

// Diameter in mm and length in m are texts, as they may hold a comma, a point or no number at all.
struct RohrFall {
    const char* sDurchm;
    const char* sLaenge;
    double dTempC;
    double dMassenstromKgh;
    double dGefaellePaM;
    double dDruckMbar;
    const char* sWarum;
};

// First row: 25.62 Pa/m rounds to 26, and over 10 m gives 256.2 Pa = 2.56 mbar, rounded to 3.
TEST(Druckverlust, GradientAndDropOfPipeCases) {
    DeutscheFormate formate;
    const RohrFall faelle[] = {
        {"16", "10", 50, 100, 26, 3, "turbulent, Re 4038, R 25.62 Pa/m"},
        {"16", "10", 50, 30, 3, 0, "laminar, Re 1212, R 2.87 Pa/m, 0.287 mbar rounds to 0"},
        {"16", "10", 25, 100, 29, 3, "25 °C uses the 30 °C row, Re 2772"},
        {"13,6", "10", 42.5, 60, 25, 2, "comma: Re 2497, R 24.77 Pa/m"},
        {"13.6", "10", 42.5, 60, 25, 2, "point gives the same"},
        {"20", "25", 55, 300, 55, 14, "Re 10512, R 55.34 Pa/m × 25 m"},
        {"28", "40", 70, 1500, 178, 71, "70 °C uses the 60 °C row, R 178.23 Pa/m"},
        {"", "10", 50, 100, 0, 0, "no diameter: nothing, no division"},
        {"0", "10", 50, 100, 0, 0, "zero diameter"},
        {"-16", "10", 50, 100, 0, 0, "negative diameter"},
        {"abc", "10", 50, 100, 0, 0, "unreadable diameter"},
        {"16", "10", 50, 0, 0, 0, "no flow"},
        {"16", "0", 50, 100, 26, 0, "no length: gradient, no drop"},
    };
    for (const RohrFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        // The rows without a usable diameter expect 0, so the gradient must be written there too
        // and not left at -1.
        double dGefaelle = -1;
        const double dDruck = BerechneDruckverlust(QString::fromUtf8(f.sDurchm), QString::fromUtf8(f.sLaenge),
                                                   f.dTempC, f.dMassenstromKgh, dGefaelle);
        EXPECT_EQ(dGefaelle, f.dGefaellePaM);
        EXPECT_EQ(dDruck, f.dDruckMbar);
    }
}

// Below 2300 the factor is 64 / Re. At 2300 it jumps from about 0.028 to 0.052, so the side on
// which the limit falls matters.
TEST(Druckverlust, ReynoldsNumberOf2300IsTurbulent) {
    EXPECT_DOUBLE_EQ(ErmittleRohrreibungszahl(2299.99, 16), 64 / 2299.99);
    // 0.25 / log10(0.27 × 0.0015 / 16 + 15 / 2300)² = 0.05241
    EXPECT_NEAR(ErmittleRohrreibungszahl(2300, 16), 0.0524147, 1e-6);
    // Zero and negative Reynolds numbers give 0 instead of a division by zero or a negative
    // factor.
    EXPECT_EQ(ErmittleRohrreibungszahl(0, 16), 0);
    EXPECT_EQ(ErmittleRohrreibungszahl(-5, 16), 0);
}

} // namespace
