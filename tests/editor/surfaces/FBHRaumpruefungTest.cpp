#include "editor/surfaces/FBHRaumpruefung.h"
#include "editor/surfaces/FBHKennlinie.h"

#include "tests/common/DeutscheFormate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// ti 20, one zone of 10 m² with 1000 W at 50/40/20, load 800 W, surcharge 2,5 K, a manifold.
TFBHRaumEingabe Raum() {
    TFBHRaumEingabe e;
    e.dRaumTempC = 20;
    e.dZuDeckendeLastW = 800;
    e.zonen = {{10, 1000, QStringLiteral("001"), QStringLiteral("Verteiler OG")}};
    e.dZuschlagUebertempK = 2.5;
    e.dRohrlaengeAktuellM = 67;
    e.sVerteilerAktuell = QStringLiteral("Verteiler OG");
    return e;
}

// A zone of the given area and output without number or manifold.
TFBHZone Zone(double dFlaecheM2, double dLeistungW) {
    return {dFlaecheM2, dLeistungW, QString(), QString()};
}

} // namespace

TEST(FBHRaumpruefung, FlowTemperatureSurfaceTemperatureRatioSpreadAndFlow) {
    struct Fall {
        const char* sFall;
        TFBHRaumEingabe e;
        double dVorlauf, dOberflaeche, dVerhaeltnis, dSpreizung, dMassenstrom;
        bool bVorlaufHinweis, bRot;
    };
    auto mit = [](auto aendern) {
        TFBHRaumEingabe e = Raum();
        aendern(e);
        return e;
    };
    const Fall faelle[] = {
        {"worked example", Raum(), 42.9, 27.3, 1.25, 4.8, 143, false, false},
        {"surcharge 3", mit([](auto& e) { e.dZuschlagUebertempK = 3; }), 43.4, 27.3, 1.25, 5.7, 120, false,
         false},
        {"load 1200 W", mit([](auto& e) { e.dZuDeckendeLastW = 1200; }), 52, 30.6, 0.83, 4.9, 212.1, true,
         true},
        // 24 °C: the output at 24 °C is 835 W against the load 800 W, but the zone needs the same
        // excess over the room as at 20 °C (see RoomTemperatureMovesTheFlowTemperatureOneToOne).
        {"room at 24 °C", mit([](auto& e) { e.dRaumTempC = 24; }), 46.9, 31.3, 1.04, 4.8, 143, false, false},
        {"1 m²: the surface temperature is capped at the flow temperature", mit([](auto& e) {
             e.zonen = {Zone(1, 1000)};
         }),
         42.9, 42.9, 1.25, 4.8, 143, false, false},
        {"two zones, 18 °C", mit([](auto& e) {
             e.dRaumTempC = 18;
             e.dZuDeckendeLastW = 1100;
             e.zonen = {Zone(8, 700), Zone(6.5, 800)};
         }),
         39.4, 25, 1.48, 4.8, 197.2, false, false},
    };
    for (const Fall& f : faelle) {
        const TFBHRaumErgebnis r = PruefeFBHRaum(f.e);
        ASSERT_TRUE(r.bBerechnet) << f.sFall;
        EXPECT_DOUBLE_EQ(r.dVorlaufC, f.dVorlauf) << f.sFall;
        EXPECT_DOUBLE_EQ(r.dOberflaecheC, f.dOberflaeche) << f.sFall;
        EXPECT_DOUBLE_EQ(r.dVerhaeltnis, f.dVerhaeltnis) << f.sFall;
        EXPECT_DOUBLE_EQ(r.dSpreizungK, f.dSpreizung) << f.sFall;
        EXPECT_DOUBLE_EQ(r.dMassenstromKgh, f.dMassenstrom) << f.sFall;
        EXPECT_EQ(r.bVorlaufHinweis, f.bVorlaufHinweis) << f.sFall;
        EXPECT_EQ(r.bVerhaeltnisRot, f.bRot) << f.sFall;
    }
}

// A room warmer or colder than 20 °C. The zone's outputs are rated at 50/40/20 and converted to
// the room (× ΔT_ln(50,40,ti) / 24.663); the excess temperature the load needs must then be scaled
// against the room's own reference, not against the 25 K of 20 °C again. EN 1264-2 (q = K_H · Δθ_H
// with the logarithmic mean excess temperature Δθ_H) asks for the same excess over the room at every
// room temperature: the flow temperature moves one to one with the room. The EN numbers come from an
// independent script that solves ΔT_ln(tV, tV − σ, ti) = Q_R / Q_N × ΔT_ln(50,40,20) for tV at the
// spread the check finds (4,8 K for 800 W, 4,9 K for 1200 W). The check's own characteristic
// (25 K × F^0,909 + surcharge) lies 0,67 K above EN 1264 for 800 W and 0,11 K below it for 1200 W at
// 20 °C, and must lie the same amount off at every room temperature. Before the mend: 34,8 °C at
// 15 °C and 50,5 °C at 24 °C for 800 W.
TEST(FBHRaumpruefung, RoomTemperatureMovesTheFlowTemperatureOneToOne) {
    struct Fall {
        double ti;
        double dLast;
        double dEN;      // EN 1264 flow temperature (script), °C
        double dVorlauf; // shown flow temperature, °C
        double dOberflaeche;
        double dVerhaeltnis; // output at ti / load
    };
    const Fall faelle[] = {
        {20, 800, 42.23, 42.9, 27.3, 1.25},  {15, 800, 37.23, 37.9, 22.3, 1.51},
        {18, 800, 40.23, 40.9, 25.3, 1.35},  {22, 800, 44.23, 44.9, 29.3, 1.15},
        {24, 800, 46.23, 46.9, 31.3, 1.04},  {20, 1200, 52.11, 52.0, 30.6, 0.83},
        {15, 1200, 47.11, 47.0, 25.6, 1.0},  {24, 1200, 56.11, 56.0, 34.6, 0.7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ti << " °C, " << f.dLast << " W");
        TFBHRaumEingabe e = Raum();
        e.dRaumTempC = f.ti;
        e.dZuDeckendeLastW = f.dLast;
        TFBHRaumEingabe e20 = e;
        e20.dRaumTempC = 20;
        const TFBHRaumErgebnis r = PruefeFBHRaum(e);
        const TFBHRaumErgebnis r20 = PruefeFBHRaum(e20);
        ASSERT_TRUE(r.bBerechnet);
        EXPECT_DOUBLE_EQ(r.dVorlaufC, f.dVorlauf);
        EXPECT_DOUBLE_EQ(r.dOberflaecheC, f.dOberflaeche);
        EXPECT_DOUBLE_EQ(r.dVerhaeltnis, f.dVerhaeltnis);
        // As far off EN 1264 as at 20 °C (the shown values carry one decimal).
        const double dEN20 = f.dLast == 800 ? 42.23 : 52.11;
        EXPECT_NEAR(r.dVorlaufC - f.dEN, r20.dVorlaufC - dEN20, 0.051);
        // Spread and flow do not depend on the room: the same excess, the same water.
        EXPECT_DOUBLE_EQ(r.dSpreizungK, r20.dSpreizungK);
        EXPECT_DOUBLE_EQ(r.dMassenstromKgh, r20.dMassenstromKgh);
        EXPECT_EQ(r.bVorlaufHinweis, f.dVorlauf > 50);
    }
}

TEST(FBHRaumpruefung, DetailLines) {
    DeutscheFormate formate;
    const TFBHRaumErgebnis r = PruefeFBHRaum(Raum());
    const QStringList erwartet{
        QStringLiteral("--------------------------"), QStringLiteral("Spreizung in Grad = 4,8 "),
        QStringLiteral("Volumenstrom in Liter/h = 143 "), QStringLiteral("--------------------------")};
    EXPECT_EQ(r.slInfo, erwartet);
}

// Zones copied or moved into a circuit without a manifold of their name have none: the check
// names every zone that needs one, not only the current one.
TEST(FBHRaumpruefung, EveryZoneWithoutManifoldIsNamed) {
    struct Fall {
        const char* sWarum;
        const char* sAktuell;               // manifold of the current zone
        std::vector<const char*> verteiler; // manifold of each zone ("001", "002", …)
        const char* sHinweis;               // empty: no hint
    };
    const Fall faelle[] = {
        {"every zone has one", "HKV", {"HKV", "HKV"}, ""},
        {"only the current zone lacks one",
         "",
         {"", "HKV"},
         "ACHTUNG: Verteiler für diese Zone noch nicht erfasst!"},
        {"another zone lacks one", "HKV", {"HKV", ""}, "ACHTUNG: Verteiler für Zone 002 noch nicht erfasst!"},
        {"all copied zones lack one",
         "",
         {"", "", ""},
         "ACHTUNG: Verteiler für Zone 001, 002, 003 noch nicht erfasst!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        TFBHRaumEingabe e = Raum();
        e.sVerteilerAktuell = QString::fromUtf8(f.sAktuell);
        e.zonen.clear();
        for (std::size_t i = 0; i < f.verteiler.size(); ++i)
            e.zonen.append({5, 500, QStringLiteral("00%1").arg(i + 1), QString::fromUtf8(f.verteiler[i])});
        const TFBHRaumErgebnis r = PruefeFBHRaum(e);
        ASSERT_TRUE(r.bBerechnet);
        EXPECT_EQ(r.bVerteilerHinweis, *f.sHinweis != 0);
        EXPECT_EQ(r.sVerteilerHinweis, QString::fromUtf8(f.sHinweis));
    }
}

TEST(FBHRaumpruefung, HintsForManifoldPipeLengthAndPressureGradient) {
    TFBHRaumEingabe e = Raum();
    TFBHRaumErgebnis r = PruefeFBHRaum(e);
    EXPECT_FALSE(r.bVerteilerHinweis);
    EXPECT_FALSE(r.bRohrlaengeHinweis);
    EXPECT_FALSE(r.bDruckHinweis);

    e.sVerteilerAktuell.clear();
    e.dRohrlaengeAktuellM = 101;
    EXPECT_TRUE(PruefeFBHRaum(e).bVerteilerHinweis);
    EXPECT_TRUE(PruefeFBHRaum(e).bRohrlaengeHinweis);
    e.dRohrlaengeAktuellM = 100;
    EXPECT_FALSE(PruefeFBHRaum(e).bRohrlaengeHinweis);

    // The single zone's gradient is asked for with the unrounded flow temperature and mass flow.
    double dGefragtVorlauf = 0, dGefragtMassenstrom = 0;
    e.druckgefaellePaM = [&](double dVorlauf, double dMassenstrom) {
        dGefragtVorlauf = dVorlauf;
        dGefragtMassenstrom = dMassenstrom;
        return 201.0;
    };
    r = PruefeFBHRaum(e);
    // 20 + 25 × 0.8^0.909 + 2.5: at 20 °C the catalogue output itself (factor 1, not 1.0000014).
    EXPECT_NEAR(dGefragtVorlauf, 42.9102727, 1e-6);
    EXPECT_NEAR(dGefragtMassenstrom, 143.0057183, 1e-6);
    EXPECT_DOUBLE_EQ(r.dDruckgefaelleMbarM, 2.01);
    EXPECT_TRUE(r.bDruckHinweis);
    e.druckgefaellePaM = [](double, double) { return 200.0; };
    EXPECT_FALSE(PruefeFBHRaum(e).bDruckHinweis) << "2 mbar/m itself is no hint";

    // Two or more zones: the gradient is never asked for and never hinted.
    bool bGefragt = false;
    e.zonen = {Zone(5, 500), Zone(5, 500)};
    e.druckgefaellePaM = [&](double, double) {
        bGefragt = true;
        return 900.0;
    };
    r = PruefeFBHRaum(e);
    EXPECT_FALSE(bGefragt);
    EXPECT_FALSE(r.bDruckHinweis);
    EXPECT_EQ(r.dDruckgefaelleMbarM, 0);
}

TEST(FBHRaumpruefung, NothingToCheckShowsDashesAndNoHints) {
    struct Fall {
        const char* sFall;
        TFBHRaumEingabe e;
    };
    auto mit = [](auto aendern) {
        TFBHRaumEingabe e = Raum();
        e.sVerteilerAktuell.clear();
        e.dRohrlaengeAktuellM = 150;
        aendern(e);
        return e;
    };
    const Fall faelle[] = {
        {"no zones", mit([](auto& e) { e.zonen.clear(); })},
        {"no output", mit([](auto& e) {
             e.zonen = {Zone(10, 0)};
         })},
        {"no area", mit([](auto& e) {
             e.zonen = {Zone(0, 1000)};
         })},
        {"no load", mit([](auto& e) { e.dZuDeckendeLastW = 0; })},
        {"room at 40 °C", mit([](auto& e) { e.dRaumTempC = 40; })},
        {"room at 45 °C", mit([](auto& e) { e.dRaumTempC = 45; })},
    };
    for (const Fall& f : faelle) {
        const TFBHRaumErgebnis r = PruefeFBHRaum(f.e);
        EXPECT_FALSE(r.bBerechnet) << f.sFall;
        EXPECT_FALSE(r.bZuschlagUngueltig) << f.sFall;
        EXPECT_FALSE(r.bVorlaufHinweis || r.bVerteilerHinweis || r.bRohrlaengeHinweis || r.bDruckHinweis)
            << f.sFall;
        EXPECT_TRUE(r.slInfo.isEmpty()) << f.sFall;
    }
}

TEST(FBHRaumpruefung, SurchargeOfZeroOrLessNeverDividesByZero) {
    for (double dZ : {0.0, -1.0}) {
        TFBHRaumEingabe e = Raum();
        e.dZuschlagUebertempK = dZ;
        const TFBHRaumErgebnis r = PruefeFBHRaum(e);
        EXPECT_FALSE(r.bBerechnet) << dZ;
        EXPECT_TRUE(r.bZuschlagUngueltig) << dZ;
        EXPECT_TRUE(r.slInfo.isEmpty()) << dZ;
    }
}

TEST(FBHKennlinie, SpreadSolvesTheDesignRelationAndNeverFails) {
    for (const double dTheta : {5.0, 22.9, 31.7}) {
        const double tV = 20 + dTheta + 2.5;
        const double s = FBHSpreizung(tV, dTheta, 20);
        EXPECT_NEAR(s / 2 + s * s / (12 * dTheta), 2.5, 1e-9) << dTheta;
    }
    EXPECT_EQ(FBHSpreizung(45, 0, 20), 0) << "no excess temperature";
    EXPECT_EQ(FBHSpreizung(20, 30, 20), 0) << "negative radicand";
    EXPECT_EQ(FBHLogUebertemp5040(40), 0);
    EXPECT_NEAR(FBHLogUebertemp5040(20) / FBHKennlinie::dNennUebertempK, 1.0000014, 1e-7);
}

// The shared conversion to the room temperature and its reference excess temperature: exact at
// 20 °C; elsewhere the reference gives, for the converted output, the excess the characteristic
// gives for the catalogue output (25 K × (Q_ti / Q)^0,909).
TEST(FBHKennlinie, ConversionToTheRoomAndItsReferenceExcessTemperature) {
    EXPECT_EQ(FBHNormLeistungKor(1000, 20), 1000);
    EXPECT_EQ(FBHBezugsUebertemp(20), 25);
    EXPECT_EQ(FBHUebertempErforderlich(0.8, 20), 25 * std::pow(0.8, 0.909));
    for (double ti : {-5.0, 15.0, 22.0, 24.0}) {
        const double r = FBHLogUebertemp5040(ti) / 24.663;
        EXPECT_DOUBLE_EQ(FBHNormLeistungKor(1000, ti), 1000 * r) << ti;
        EXPECT_DOUBLE_EQ(FBHBezugsUebertemp(ti), 25 * std::pow(r, 0.909)) << ti;
        // 800 W from a zone rated 1000 W need the excess they need at 20 °C.
        EXPECT_NEAR(FBHUebertempErforderlich(800 / FBHNormLeistungKor(1000, ti), ti), 25 * std::pow(0.8, 0.909),
                    1e-12)
            << ti;
    }
    // Undefined log-mean (room at or above 40 °C): nothing.
    EXPECT_EQ(FBHNormLeistungKor(1000, 40), 0);
    EXPECT_EQ(FBHBezugsUebertemp(40), 0);
}

// The limit of the heat flux a floor may give (DIN EN 1264-2): the basic characteristic at the
// highest surface temperature, 35 °C, or θi + 9 K where that is higher: 9 K give 100 W/m².
TEST(FBHKennlinie, TheLimitHeatFluxOfAFloorFollowsItsHighestSurfaceTemperature) {
    const struct {
        double dRaumTempC;
        double dOberflaecheMaxC;
        double dGrenzeWm2; // 8,92 · Δθ^1,1, by hand
    } faelle[] = {
        {20, 35, 175.414}, // 15 K
        {24, 35, 124.709}, // 11 K: a bathroom at 24 °C, above the 100 W/m² of its θi + 9 K
        {26, 35, 100.007}, // 9 K
        {28, 37, 100.007}, // θi + 9 K
        {-5, 35, 515.978}, // 40 K
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(FBHOberflaecheMaxC(f.dRaumTempC), f.dOberflaecheMaxC) << f.dRaumTempC;
        EXPECT_NEAR(FBHGrenzWaermestromdichte(f.dRaumTempC), f.dGrenzeWm2, 0.001) << f.dRaumTempC;
    }
}
