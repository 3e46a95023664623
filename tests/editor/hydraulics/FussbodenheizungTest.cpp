#include "editor/hydraulics/Fussbodenheizung.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

TFBHRaum1a Raum1a(double dLastW, double dRaumTempC, std::vector<double> leistungen, double dZuschlagK = 2.5) {
    TFBHRaum1a r;
    r.raum.sRaumID = QStringLiteral("R1");
    r.raum.sRaumName = QStringLiteral("Bad");
    r.raum.dZuDeckendeLastW = dLastW;
    r.raum.dRaumTempC = dRaumTempC;
    r.dZuschlagUebertempK = dZuschlagK;
    int i = 0;
    for (double d : leistungen)
        r.flaechen.push_back({QStringLiteral("F%1").arg(++i), d});
    return r;
}

TFBHRaum1b Raum1b(double dVorlaufC, double dRaumTempC, std::vector<TFBHZeile1b> flaechen,
                  const char* sFlaeche = "8,5") {
    TFBHRaum1b r;
    r.sRaumID = QStringLiteral("R1");
    r.sRaumName = QStringLiteral("Bad");
    r.sGeschoss = QStringLiteral("OG");
    r.sFlaeche = QString::fromUtf8(sFlaeche);
    r.dVorlaufC = dVorlaufC;
    r.dRaumTempC = dRaumTempC;
    r.iVorgabeSpreizungK = 15;
    r.flaechen = std::move(flaechen);
    return r;
}

TEST(FBHStep1a, WorkedExampleFindsTheFirstFlowTemperatureWithFiveKelvinSpread) {
    const TFBHRaumErgebnis1a r = BerechneFBHStep1a(Raum1a(800, 20, {1000}));
    ASSERT_EQ(r.zeilen.size(), 1u);
    const TFBHErgebnisZeile1a& z = r.zeilen[0];
    EXPECT_EQ(z.sID, QStringLiteral("F1"));
    EXPECT_DOUBLE_EQ(z.dNormLeistungKorW, 1000);
    EXPECT_DOUBLE_EQ(z.dAnteilRHLW, 800);
    EXPECT_DOUBLE_EQ(z.dF, 0.8);
    EXPECT_DOUBLE_EQ(z.dUeberdim, 1.25);
    // ΔθH = 25 × 0.8^0.909 = 20.41 K: 42.9 °C spreads 4.79 K, 43.0 °C 4.98 K, 43.1 °C 5.16 K.
    EXPECT_DOUBLE_EQ(z.dVLTempErfHKC, 43.1);
    EXPECT_DOUBLE_EQ(r.dVLTempErfMaxC, 43.1);
    EXPECT_DOUBLE_EQ(r.dFMax, 0.8);
}

// What a floor must give is its share over its area, whatever the flow; beyond the limit of DIN
// EN 1264-2 (125 W/m² at 24 °C, 175 W/m² at 20 °C) the area most beyond it is named. An area
// without a recorded floor area is not judged.
TEST(FBHStep1a, TheAreaBeyondWhatItsFloorMayGiveIsNamed) {
    const auto raum = [](double dLastW, double dRaumTempC, std::vector<std::pair<double, double>> flaechen) {
        TFBHRaum1a r = Raum1a(dLastW, dRaumTempC, {});
        int i = 0;
        for (const auto& [dLeistungW, dFlaecheM2] : flaechen)
            r.flaechen.push_back({QStringLiteral("F%1").arg(++i), dLeistungW, dFlaecheM2});
        return r;
    };
    struct Fall {
        const char* sWas;
        TFBHRaum1a raum;
        std::optional<TFBHUeberGrenze> erwartet;
    };
    const Fall faelle[] = {
        {"3000 W on 6,5 m² at 24 °C", raum(3000, 24, {{390, 6.5}}),
         TFBHUeberGrenze{6.5, 3000 / 6.5, 124.709, 35}},
        {"455 W on 6,5 m² at 24 °C: 70 W/m²", raum(455, 24, {{390, 6.5}}), std::nullopt},
        {"two areas of equal output: 4 m² asked 250 W/m², 20 m² 50 W/m²",
         raum(2000, 20, {{1000, 20}, {1000, 4}}), TFBHUeberGrenze{4, 250, 175.414, 35}},
        {"no floor area recorded", raum(3000, 24, {{390, 0}}), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        const TFBHRaumErgebnis1a r = BerechneFBHStep1a(f.raum);
        ASSERT_EQ(r.ueberGrenze.has_value(), f.erwartet.has_value());
        if (!f.erwartet)
            continue;
        EXPECT_DOUBLE_EQ(r.ueberGrenze->dFlaecheM2, f.erwartet->dFlaecheM2);
        EXPECT_NEAR(r.ueberGrenze->dWaermestromWm2, f.erwartet->dWaermestromWm2, 1e-9);
        EXPECT_NEAR(r.ueberGrenze->dGrenzeWm2, f.erwartet->dGrenzeWm2, 0.001);
        EXPECT_DOUBLE_EQ(r.ueberGrenze->dOberflaecheMaxC, f.erwartet->dOberflaecheMaxC);
    }
}

struct Fall1a {
    const char* sWarum;
    TFBHRaum1a raum;
    std::vector<double> vorlauf;
    std::vector<double> normLeistung;
    std::vector<double> f;
    double dVorlaufMax;
    double dFMax;
};

TEST(FBHStep1a, RoomTemperatureZonesAndEmptyOutputs) {
    const Fall1a faelle[] = {
        {"22 °C: 22.63 K instead of 24.66 K, about 8 % less output, the same excess over the room",
         Raum1a(800, 22, {1000}),
         {45.0},
         {918},
         {0.87},
         45.0,
         0.87},
        {"two zones share by output, surcharge 3 K",
         Raum1a(1500, 22, {900, 600}, 3),
         {50.0, 50.0},
         {826, 551},
         {1.09, 1.09},
         50.0,
         1.09},
        {"all outputs 0: no share, no spread, ti + z + 5 K", Raum1a(800, 20, {0}), {27.5}, {0}, {0}, 27.5, 0},
        {"no rows", Raum1a(800, 20, {}), {}, {}, {}, 0, 0},
        // Shares follow the outputs, so zones of one room share F; a zone without output gets F 0 and
        // the bare ti + z + 5 K. Read last, it must not set the room's need.
        {"the room hands back the highest need and largest F, not the last zone's",
         Raum1a(800, 20, {1000, 0}),
         {43.1, 27.5},
         {1000, 0},
         {0.8, 0},
         43.1,
         0.8},
    };
    for (const Fall1a& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        const TFBHRaumErgebnis1a r = BerechneFBHStep1a(f.raum);
        ASSERT_EQ(r.zeilen.size(), f.vorlauf.size());
        for (std::size_t i = 0; i < r.zeilen.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.zeilen[i].dVLTempErfHKC, f.vorlauf[i]);
            EXPECT_DOUBLE_EQ(r.zeilen[i].dNormLeistungKorW, f.normLeistung[i]);
            EXPECT_DOUBLE_EQ(r.zeilen[i].dF, f.f[i]);
        }
        EXPECT_DOUBLE_EQ(r.dVLTempErfMaxC, f.dVorlaufMax);
        EXPECT_DOUBLE_EQ(r.dFMax, f.dFMax);
    }
}

// A room warmer or colder than 20 °C: 800 W from a zone rated 1000 W at 50/40/20. The output is
// converted to the room (N) and F is taken against it; the excess the zone needs must then be scaled
// against the room's own reference, not against the 25 K of 20 °C again. EN 1264-2 (q = K_H · Δθ_H,
// Δθ_H the logarithmic mean excess temperature) needs the same excess over the room at every room
// temperature; an independent script solving ΔT_ln(tV, tV − 5, ti) = 0,8 × ΔT_ln(50,40,20) gives
// 37,34 / 42,34 / 44,34 / 46,34 °C at 15 / 20 / 22 / 24 °C for the 5 K spread the step looks for.
// The step's own characteristic (25 K × F^0,909, 0,1 K steps) lies 0,76 K above that at 20 °C and
// must lie as far above it elsewhere, within 0,1 K: F is stored with two decimals (0,66 for 0,664 at
// 15 °C). The expected figures come from the same script, which evaluates the characteristic at
// 20 °C with the share over the rated output (F × N / P) and runs the step's search and roundings.
// Before the mend: 34,8 °C at 15 °C and 50,7 °C at 24 °C.
TEST(FBHStep1a, RoomTemperatureMovesTheFlowTemperatureAsEN1264Does) {
    struct Fall {
        double ti;
        double dEN;      // EN 1264 flow temperature at 5 K spread (script), °C
        double dVorlauf; // VLTempErfHK
        double dNormKor; // NormLeistungKor
        double dF;
        double dRueckl;  // step 1b at that flow temperature: RuecklTemp
        double dMStr;    // M_str
    };
    const Fall faelle[] = {
        {20, 42.34, 43.1, 1000, 0.8, 37.9, 153.28},
        {15, 37.34, 38.0, 1205, 0.66, 32.8, 152.86},
        {22, 44.34, 45.0, 918, 0.87, 40.0, 156.8},
        {24, 46.34, 47.1, 835, 0.96, 42.0, 155.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ti << " °C");
        const TFBHRaumErgebnis1a a = BerechneFBHStep1a(Raum1a(800, f.ti, {1000}));
        ASSERT_EQ(a.zeilen.size(), 1u);
        const TFBHErgebnisZeile1a& z = a.zeilen[0];
        EXPECT_DOUBLE_EQ(z.dVLTempErfHKC, f.dVorlauf);
        EXPECT_DOUBLE_EQ(z.dNormLeistungKorW, f.dNormKor);
        EXPECT_DOUBLE_EQ(z.dF, f.dF);
        EXPECT_NEAR(z.dVLTempErfHKC - f.dEN, 43.1 - 42.34, 0.1 + 1e-9);

        THinweisListen hinweise;
        const TFBHRaumErgebnis1b b = BerechneFBHStep1b(
            Raum1b(z.dVLTempErfHKC, f.ti, {{z.sID, z.dF, z.dNormLeistungKorW, z.dAnteilRHLW, 8}}), hinweise);
        ASSERT_EQ(b.zeilen.size(), 1u);
        EXPECT_DOUBLE_EQ(b.zeilen[0].dRuecklTempC, f.dRueckl);
        EXPECT_DOUBLE_EQ(b.zeilen[0].dMStrKgh, f.dMStr);
        EXPECT_TRUE(hinweise.slHinweiseWarnung.isEmpty());
    }
}

TEST(FBHStep1b, WorkedExampleAtTheRoomsOwnFlowTemperature) {
    THinweisListen hinweise;
    const TFBHRaumErgebnis1b r =
        BerechneFBHStep1b(Raum1b(43.1, 20, {{QStringLiteral("F1"), 0.8, 1000, 800, 8}}), hinweise);
    ASSERT_EQ(r.zeilen.size(), 1u);
    const TFBHErgebnisZeile1b& z = r.zeilen[0];
    EXPECT_EQ(z.sID, QStringLiteral("F1"));
    EXPECT_DOUBLE_EQ(z.dRuecklTempC, 37.9); // spread 5.16 K
    EXPECT_DOUBLE_EQ(z.dPTatsaechlW, 1000);
    EXPECT_DOUBLE_EQ(z.dMStrKgh, 153.28); // 0.86 × 800 × 1.15 / 5.16
    EXPECT_DOUBLE_EQ(z.dMStrMinKgmin, 2.55);
    EXPECT_DOUBLE_EQ(z.dMStr15Kgh, 52.75);
    EXPECT_NEAR(r.dRuecklaufMittelC, 37.938, 1e-3);
    EXPECT_NEAR(r.dMassenstromSummeKgh, 153.278, 1e-3);
    EXPECT_DOUBLE_EQ(r.dFMax, 0.8);
    EXPECT_TRUE(hinweise.slHinweiseAnlage.isEmpty() && hinweise.slHinweiseWarnung.isEmpty());
}

TEST(FBHStep1b, SpreadCapAreaHintAndNoRows) {
    THinweisListen hinweise;
    // F 0.3 at 60 °C would spread far more than 15 K: return 60 − 15.
    auto r = BerechneFBHStep1b(Raum1b(60, 20, {{QStringLiteral("F1"), 0.3, 1000, 300, 4}}), hinweise);
    EXPECT_DOUBLE_EQ(r.zeilen[0].dRuecklTempC, 45.0);
    EXPECT_DOUBLE_EQ(r.zeilen[0].dMStrKgh, 19.78);
    EXPECT_TRUE(hinweise.slHinweiseAnlage.isEmpty());

    // Two areas of 5 m² each in a room of 8,5 m²: one hint for the room.
    r = BerechneFBHStep1b(
        Raum1b(43.1, 20,
               {{QStringLiteral("F1"), 0.8, 500, 400, 5}, {QStringLiteral("F2"), 0.8, 500, 400, 5}}),
        hinweise);
    EXPECT_EQ(
        hinweise.slHinweiseAnlage,
        QStringList{QStringLiteral(
            "Für Raum OG: Bad ist die Fläche der Fußbodenheizungen größer als die Fläche des Raumes.")});
    // An empty room area counts as 0.
    hinweise = {};
    BerechneFBHStep1b(Raum1b(43.1, 20, {{QStringLiteral("F1"), 0.8, 500, 400, 1}}, ""), hinweise);
    EXPECT_EQ(hinweise.slHinweiseAnlage.size(), 1);

    // No rows: nothing, 0, 0, no hint.
    hinweise = {};
    r = BerechneFBHStep1b(Raum1b(43.1, 20, {}), hinweise);
    EXPECT_TRUE(r.zeilen.empty());
    EXPECT_EQ(r.dRuecklaufMittelC, 0);
    EXPECT_EQ(r.dMassenstromSummeKgh, 0);
    EXPECT_EQ(r.dFMax, 0);
    EXPECT_TRUE(hinweise.slHinweiseAnlage.isEmpty());

    // All outputs 0 (F 0): return = flow, no mass flow.
    r = BerechneFBHStep1b(Raum1b(27.5, 20, {{QStringLiteral("F1"), 0, 0, 0, 1}}), hinweise);
    EXPECT_DOUBLE_EQ(r.zeilen[0].dRuecklTempC, 27.5);
    EXPECT_EQ(r.zeilen[0].dMStrKgh, 0);
    EXPECT_EQ(r.zeilen[0].dMStr15Kgh, 0);
    EXPECT_TRUE(hinweise.slHinweiseWarnung.isEmpty());
}

TEST(FBHStep1b, FlowTooColdForAnAreaGivesSpreadZeroAndAWarning) {
    DeutscheFormate formate;
    // F 1.5 needs ΔθH 36 K above 20 °C; at 30 °C the spread formula has no positive solution (at
    // 25 °C not even a real one). The other area keeps its result.
    for (double dVorlaufC : {30.0, 25.0}) {
        THinweisListen hinweise;
        const auto r = BerechneFBHStep1b(
            Raum1b(dVorlaufC, 20,
                   {{QStringLiteral("F1"), 1.5, 1000, 1500, 4}, {QStringLiteral("F2"), 0.1, 1000, 100, 4}}),
            hinweise);
        ASSERT_EQ(r.zeilen.size(), 2u);
        EXPECT_DOUBLE_EQ(r.zeilen[0].dRuecklTempC, dVorlaufC);
        EXPECT_EQ(r.zeilen[0].dMStrKgh, 0);
        EXPECT_DOUBLE_EQ(r.zeilen[0].dMStr15Kgh, 98.9);
        EXPECT_GT(r.zeilen[1].dMStrKgh, 0);
        EXPECT_LT(r.zeilen[1].dRuecklTempC, dVorlaufC);
        ASSERT_EQ(hinweise.slHinweiseWarnung.size(), 1);
        EXPECT_EQ(
            hinweise.slHinweiseWarnung[0],
            QStringLiteral("Für Raum OG: Bad reicht die Vorlauftemperatur von ") +
                (dVorlaufC == 30 ? QStringLiteral("30") : QStringLiteral("25")) +
                QStringLiteral(" °C für die Fußbodenheizung nicht aus: Spreizung 0 K, kein Massenstrom."));
    }
}

} // namespace
