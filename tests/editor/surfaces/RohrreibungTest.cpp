#include "editor/surfaces/Rohrreibung.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

struct WasserFall {
    double dTempC;
    double dDichte;
    double dSpezWaerme;
    double dViskositaet;
};

TEST(Wasserstoffwerte, TableRowsInterpolationAndClampsAtBothEnds) {
    const WasserFall faelle[] = {
        {5, 999.70, 4.195, 1.306e-6}, // below the table: the 10 °C row
        {25, 997.05, 4.182, 8.927e-7},
        {27.5, 996.35, 4.1795, 8.4685e-7}, // half the 25 °C and half the 30 °C row
        {30, 995.65, 4.177, 8.01e-7},
        {35, 994.03, 4.177, 7.24e-7},
        {40, 993.22, 4.177, 6.58e-7},    // 993.22, as the table has it
        {37.5, 993.625, 4.177, 6.91e-7}, // between 35 and 40 the specific heat stays 4.177
        {42.5, 991.715, 4.1775, 6.30e-7},
        {47, 989.342, 4.1788, 5.828e-7}, // 0.6 × 45 °C row + 0.4 × 50 °C row
        {60, 983.20, 4.184, 4.75e-7},
        {70, 977.78, 4.188, 4.127e-7},
        {97, 961.89, 4.211, 3.089e-7}, // above the table: the 95 °C row
    };
    for (const WasserFall& f : faelle) {
        double dCp = -1, dNu = -1;
        const double dRho = ErmittleWasserStoffwerte(f.dTempC, dCp, dNu);
        SCOPED_TRACE(f.dTempC);
        // Tolerances: the interpolation weights are binary fractions of decimal values.
        EXPECT_NEAR(dRho, f.dDichte, 1e-9);
        EXPECT_NEAR(dCp, f.dSpezWaerme, 1e-12);
        EXPECT_NEAR(dNu, f.dViskositaet, 1e-15);
    }
}

// Outside 30 to 60 °C the table follows IAPWS-IF97. The reference values below come from an
// independent evaluation of the IAPWS-IF97 region 1 equations at 0.1 MPa (density, isobaric heat
// capacity; checked against the release's own test values and against 998.21 kg/m³ at 20 °C and
// 971.80 at 80 °C) and of the IAPWS 2008 viscosity formulation (checked against its test value
// 889.735 µPa·s at 298.15 K, 998 kg/m³), at temperatures between the table's rows. Tolerances: the
// rows are rounded (2 decimals, 3 decimals, 4 significant digits) and interpolated linearly over
// 5 K, which the curvature of the viscosity turns into at most 0.4 %.
TEST(Wasserstoffwerte, FollowIapwsOutsideTheOldTable) {
    struct IapwsFall {
        double dTempC, dDichte, dSpezWaerme, dViskositaet;
    };
    const IapwsFall faelle[] = {
        {12.5, 999.440, 4.1920, 1.2178e-6}, {17.5, 998.688, 4.1867, 1.0675e-6},
        {67.5, 979.189, 4.1866, 4.2668e-7}, {77.5, 973.345, 4.1935, 3.7543e-7},
        {87.5, 966.985, 4.2025, 3.3443e-7}, {92.5, 963.621, 4.2077, 3.1695e-7},
    };
    for (const IapwsFall& f : faelle) {
        SCOPED_TRACE(f.dTempC);
        double dCp = -1, dNu = -1;
        const double dRho = ErmittleWasserStoffwerte(f.dTempC, dCp, dNu);
        EXPECT_NEAR(dRho, f.dDichte, 0.05);
        EXPECT_NEAR(dCp, f.dSpezWaerme, 0.001);
        EXPECT_NEAR(dNu / f.dViskositaet, 1, 0.005);
    }
}

struct RohrFall {
    const char* sDurchm;
    const char* sLaenge;
    double dTempC;
    double dMassenstromKgh;
    double dGefaellePaM;
    double dDruckMbar;
    const char* sWarum;
};

TEST(Druckverlust, GradientAndDropOfPipeCases) {
    DeutscheFormate formate;
    const RohrFall faelle[] = {
        {"16", "10", 50, 100, 26, 3, "turbulent, Re 4038, R 25.62 Pa/m"},
        {"16", "10", 50, 30, 3, 0, "laminar, Re 1212, R 2.87 Pa/m, 0.287 mbar rounds to 0"},
        {"16", "10", 25, 100, 30, 3, "25 °C row, Re 2484 (the 30 °C row gave 2772, 29 Pa/m)"},
        {"16", "10", 10, 100, 23, 2, "cold water is laminar: Re 1693 (the 30 °C row gave 2772)"},
        {"16", "10", 80, 100, 22, 2, "80 °C, Re 6244"},
        {"13,6", "10", 42.5, 60, 25, 2, "comma: Re 2497, R 24.77 Pa/m"},
        {"13.6", "10", 42.5, 60, 25, 2, "point gives the same"},
        {"20", "25", 55, 300, 55, 14, "Re 10512, R 55.34 Pa/m × 25 m"},
        {"28", "40", 70, 1500, 173, 69, "70 °C row, R 172.99 Pa/m (the 60 °C row gave 178)"},
        {"", "10", 50, 100, 0, 0, "no diameter: nothing, no division"},
        {"0", "10", 50, 100, 0, 0, "zero diameter"},
        {"-16", "10", 50, 100, 0, 0, "negative diameter"},
        {"abc", "10", 50, 100, 0, 0, "unreadable diameter"},
        {"16", "10", 50, 0, 0, 0, "no flow"},
        {"16", "0", 50, 100, 26, 0, "no length: gradient, no drop"},
    };
    for (const RohrFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        double dGefaelle = -1;
        const double dDruck = BerechneDruckverlust(QString::fromUtf8(f.sDurchm), QString::fromUtf8(f.sLaenge),
                                                   f.dTempC, f.dMassenstromKgh, dGefaelle);
        EXPECT_EQ(dGefaelle, f.dGefaellePaM);
        EXPECT_EQ(dDruck, f.dDruckMbar);
    }
}

TEST(Druckverlust, ReynoldsNumberOf2300IsTurbulent) {
    EXPECT_DOUBLE_EQ(ErmittleRohrreibungszahl(2299.99, 16), 64 / 2299.99);
    // 0.25 / log10(0.27 × 0.0015 / 16 + 15 / 2300)² = 0.05241
    EXPECT_NEAR(ErmittleRohrreibungszahl(2300, 16), 0.0524147, 1e-6);
    EXPECT_EQ(ErmittleRohrreibungszahl(0, 16), 0);
    EXPECT_EQ(ErmittleRohrreibungszahl(-5, 16), 0);
}

} // namespace
