#include "editor/hydraulics/Heizkoerper.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

THeizkoerperRaum Raum(double dLastW, double dRaumTempC, double dVorlaufC,
                      std::vector<THeizkoerperZeile> heizkoerper) {
    THeizkoerperRaum r;
    r.raum.sRaumID = QStringLiteral("R1");
    r.raum.sRaumName = QStringLiteral("Wohnen");
    r.raum.sGeschoss = QStringLiteral("EG");
    r.raum.sWNr = QStringLiteral("1");
    r.raum.sRNr = QStringLiteral("02");
    r.raum.dZuDeckendeLastW = dLastW;
    r.raum.dRaumTempC = dRaumTempC;
    r.dVorlaufC = dVorlaufC;
    r.iVorgabeSpreizungK = 15;
    r.zeit = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    r.heizkoerper = std::move(heizkoerper);
    return r;
}

THeizkoerperZeile HK(const char* sID, double dLeistungW, double dExponent,
                     const char* sBauart = "Flachheizkörper") {
    return {QString::fromUtf8(sID), dLeistungW, dExponent, QString::fromUtf8(sBauart)};
}

TEST(HeizkoerperStep1, WorkedExampleOfOneRadiator) {
    DeutscheFormate formate;
    THinweisListen hinweise;
    const THeizkoerperRaumErgebnis r =
        BerechneHeizkoerperStep1(Raum(800, 20, 70, {HK("A", 1000, 1.3)}), hinweise);
    ASSERT_EQ(r.zeilen.size(), 1u);
    const THeizkoerperErgebnisZeile& z = r.zeilen[0];
    EXPECT_EQ(z.sID, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(z.dAnteilRHLW, 800);
    EXPECT_DOUBLE_EQ(z.dNormLeistungKorW, 1000);
    EXPECT_DOUBLE_EQ(z.dF, 0.8);
    EXPECT_DOUBLE_EQ(z.dUeberdim, 1.25);
    EXPECT_DOUBLE_EQ(z.dVLTempErfHKC, 65); // 41.95 + 20 + 3
    // 54.9 °C is the first candidate above 800 W (801.32 W); the search steps once more.
    EXPECT_DOUBLE_EQ(z.dRuecklTempC, 55.00);
    EXPECT_DOUBLE_EQ(z.dPTatsaechlW, 801.32);
    EXPECT_DOUBLE_EQ(z.dMStrKgh, 45.93);
    EXPECT_DOUBLE_EQ(z.dMStr15Kgh, 45.93);
    // The step hands back 55.0 (0.1 K accumulated 340 times from 21 °C lands a hair above 55).
    EXPECT_NEAR(r.dRuecklaufMittelC, 55.0, 1e-9);
    EXPECT_NEAR(r.dMassenstromSummeKgh, 45.934, 1e-3);
    EXPECT_DOUBLE_EQ(r.dFMax, 0.8);
    EXPECT_DOUBLE_EQ(r.dVLTempErfMaxC, 65);
    EXPECT_TRUE(r.bBerechnet);
    EXPECT_TRUE(hinweise.slHinweiseRaum.isEmpty() && hinweise.slHinweiseWarnung.isEmpty() &&
                hinweise.slHinweiseAnlage.isEmpty());

    const QStringList erwartet = {
        QString(56, QLatin1Char('-')),
        QStringLiteral("Berechne BerechneHeizkoerper...05.03.2024 14:07:09"),
        QStringLiteral("Anteil. RHzLast 800W"),
        // The log shows the 75/65 conversion (49.83 K against 49.8 K) although 20 °C keeps 1000 W.
        QStringLiteral("Flachheizkörper; NormleistungKor 1000,86W"),
        QStringLiteral("Exponent 1,3"),
        QStringLiteral("Raumtemp. 20"),
        QStringLiteral("Ueberdim 1,25"),
        QStringLiteral("dFaktor 49,8"),
        QStringLiteral("tueHK = pow(df,1/dExp)*dFaktor =41,95"),
        QStringLiteral("dVLTempErfHK = tueHK + dRaumTemp + 3 =64,95"),
    };
    EXPECT_EQ(r.slLog, erwartet);
}

struct ZeilenFall {
    double dAnteilRHLW, dF, dUeberdim, dRuecklTempC, dPTatsaechlW, dMStrKgh, dMStr15Kgh, dNormLeistungKorW,
        dVLTempErfHKC;
};

void Vergleiche(const THeizkoerperErgebnisZeile& z, const ZeilenFall& f) {
    EXPECT_DOUBLE_EQ(z.dAnteilRHLW, f.dAnteilRHLW);
    EXPECT_DOUBLE_EQ(z.dF, f.dF);
    EXPECT_DOUBLE_EQ(z.dUeberdim, f.dUeberdim);
    EXPECT_DOUBLE_EQ(z.dRuecklTempC, f.dRuecklTempC);
    EXPECT_DOUBLE_EQ(z.dPTatsaechlW, f.dPTatsaechlW);
    EXPECT_DOUBLE_EQ(z.dMStrKgh, f.dMStrKgh);
    EXPECT_DOUBLE_EQ(z.dMStr15Kgh, f.dMStr15Kgh);
    EXPECT_DOUBLE_EQ(z.dNormLeistungKorW, f.dNormLeistungKorW);
    EXPECT_DOUBLE_EQ(z.dVLTempErfHKC, f.dVLTempErfHKC);
}

// Temperatures no heating has (an old or imported database): the return-temperature search in
// 0.1 K steps is bounded by the flow temperatures a heating runs at, not by memory or time.
TEST(HeizkoerperStep1, TemperaturesNoHeatingHasAreNotSearched) {
    const TRuecklaufSuche s = SucheRuecklaufTemperatur(20, 1e20, 1000, 1.3, 49.8, 800);
    EXPECT_EQ(s.dRuecklaufC, 0);
    EXPECT_EQ(s.dLeistungW, 0);
    EXPECT_EQ(SucheRuecklaufTemperatur(-1e20, 70, 1000, 1.3, 49.8, 800).dLeistungW, 0);
    DeutscheFormate formate;
    for (const auto& [ti, VL] : {std::pair{20.0, 1e20}, std::pair{-1e20, 70.0}}) {
        THinweisListen hinweise;
        const THeizkoerperRaumErgebnis r =
            BerechneHeizkoerperStep1(Raum(800, ti, VL, {HK("A", 1000, 1.3)}), hinweise);
        EXPECT_FALSE(r.bBerechnet);
        EXPECT_TRUE(r.zeilen.empty());
        ASSERT_EQ(hinweise.slHinweiseWarnung.size(), 1);
        EXPECT_TRUE(hinweise.slHinweiseWarnung.first().endsWith(QStringLiteral(
            "außerhalb der Rechengrenzen: Die Heizkörper des Raumes wurden nicht berechnet.")));
    }
}

TEST(HeizkoerperStep1, SharesByCatalogueOutput) {
    THinweisListen hinweise;
    const auto r =
        BerechneHeizkoerperStep1(Raum(800, 20, 70, {HK("A", 600, 1.3), HK("B", 400, 1.3)}), hinweise);
    ASSERT_EQ(r.zeilen.size(), 2u);
    Vergleiche(r.zeilen[0], {480, 0.8, 1.25, 55.0, 480.79, 27.56, 27.56, 600, 65});
    Vergleiche(r.zeilen[1], {320, 0.8, 1.25, 55.0, 320.53, 18.37, 18.37, 400, 65});
    EXPECT_NEAR(r.dMassenstromSummeKgh, 45.934, 1e-3);
}

TEST(HeizkoerperStep1, MixedRoomWithHeatPumpRadiatorAndOwnSpread) {
    // 22 °C, VL 55, spread 10: the 900 W radiator (854 W at 22 °C) cannot give its 720 W share at
    // 55 °C: the search runs past VL, no mass flow, return a hair above VL. The WP-Flach radiator
    // (523 W at 22 °C) gives its 480 W at 28.6 °C. The outputs follow EN 442 (Q = Q_N ×
    // (ΔT_ln / ΔT_N)^n with the catalogue's ΔT_N), computed independently: the output at 22 °C is
    // scaled against ΔT_ln(75, 65, 22) resp. ΔT_ln(45, 35, 22), not against 49.8 / 19.576 K again.
    THinweisListen hinweise;
    THeizkoerperRaum raum = Raum(1200, 22, 55, {HK("A", 900, 1.3), HK("B", 600, 1.25, "WP-Flach 22")});
    raum.iVorgabeSpreizungK = 10;
    const auto r = BerechneHeizkoerperStep1(raum, hinweise);
    ASSERT_EQ(r.zeilen.size(), 2u);
    Vergleiche(r.zeilen[0], {720, 0.84, 1.19, 55.0, 526.09, 0, 45.24, 854, 67});
    Vergleiche(r.zeilen[1], {480, 0.92, 1.09, 28.7, 481.01, 15.73, 41.36, 523, 41});
    // Only the second radiator carries flow.
    EXPECT_NEAR(r.dRuecklaufMittelC, 28.7, 1e-9);
    EXPECT_NEAR(r.dMassenstromSummeKgh, 15.726, 1e-3);
    // The room hands back its largest F and highest need, not the last radiator's.
    EXPECT_DOUBLE_EQ(r.dFMax, 0.92);
    EXPECT_DOUBLE_EQ(r.dVLTempErfMaxC, 67);
}

TEST(HeizkoerperStep1, EdgeCasesOfLoadAndSize) {
    THinweisListen hinweise;
    // No load: share, F and oversizing 0, need ti + 3; the first candidate (21 °C) already gives
    // more than 0 W, so the return is 21.1 °C.
    auto r = BerechneHeizkoerperStep1(Raum(0, 20, 70, {HK("A", 1000, 1.3)}), hinweise);
    Vergleiche(r.zeilen[0], {0, 0, 0, 21.1, 166.24, 2.92, 9.53, 1000, 23});
    EXPECT_DOUBLE_EQ(r.dFMax, 0);

    // Too small at VL 45: M_str 0, return just above VL, M_str15 still computed; the radiator
    // cannot give its share (its warning is the next test's).
    r = BerechneHeizkoerperStep1(Raum(800, 20, 45, {HK("A", 300, 1.3)}), hinweise);
    Vergleiche(r.zeilen[0], {800, 2.67, 0.37, 45.0, 122.16, 0, 7.0, 300, 129});
    EXPECT_EQ(r.dRuecklaufMittelC, 0);
    EXPECT_EQ(r.dMassenstromSummeKgh, 0);
    EXPECT_TRUE(r.zeilen[0].bUnterversorgt);
    hinweise = THinweisListen{};

    // A share so small that F rounds to 0: oversizing 100 in the log, 0 in the row.
    DeutscheFormate formate;
    r = BerechneHeizkoerperStep1(Raum(4, 20, 70, {HK("A", 1000, 1.3)}), hinweise);
    EXPECT_EQ(r.zeilen[0].dF, 0);
    EXPECT_EQ(r.zeilen[0].dUeberdim, 0);
    EXPECT_TRUE(r.slLog.contains(QStringLiteral("Ueberdim 100")));

    // No radiators: nothing, 0 and 0.
    r = BerechneHeizkoerperStep1(Raum(800, 20, 70, {}), hinweise);
    EXPECT_TRUE(r.zeilen.empty());
    EXPECT_EQ(r.dRuecklaufMittelC, 0);
    EXPECT_EQ(r.dMassenstromSummeKgh, 0);
    EXPECT_EQ(r.dFMax, 0);
    EXPECT_TRUE(hinweise.slHinweiseWarnung.isEmpty());
}

// A radiator that gives its share only without spread (flow minus return under half a kelvin, or no
// return below the flow at all) cannot serve its room at that flow temperature: the room says so.
TEST(HeizkoerperStep1, ARadiatorThatGivesItsShareOnlyWithoutSpreadCannotServeItsRoom) {
    struct Fall {
        double dVorlaufC, dRuecklaufC;
        bool bUnterversorgt;
    };
    for (const Fall& f : {Fall{70, 55, false}, Fall{70, 69.5, false}, Fall{70, 69.6, true}, Fall{45, 45, true},
                          Fall{45, 45.1, true}, Fall{62.4, 61.9, false}, Fall{62.4, 62, true}})
        EXPECT_EQ(RadiatorUnterversorgt(f.dVorlaufC, f.dRuecklaufC), f.bUnterversorgt)
            << f.dVorlaufC << " / " << f.dRuecklaufC;

    DeutscheFormate formate;
    THinweisListen hinweise;
    // Two radiators share the room by output: both too small, the room named once.
    auto r = BerechneHeizkoerperStep1(Raum(800, 20, 45, {HK("A", 300, 1.3), HK("B", 100, 1.3)}), hinweise);
    EXPECT_TRUE(r.bUnterversorgt);
    EXPECT_TRUE(r.zeilen[0].bUnterversorgt);
    EXPECT_TRUE(r.zeilen[1].bUnterversorgt);
    EXPECT_EQ(hinweise.slHinweiseWarnung,
              QStringList{QStringLiteral("Für Raum EG: 1.02 Wohnen ist ein Heizkörper für seinen Anteil von 600 W "
                                         "bei 45 °C Vorlauftemperatur zu klein.")});
    // Large enough: no mark, no warning.
    hinweise = THinweisListen{};
    r = BerechneHeizkoerperStep1(Raum(800, 20, 70, {HK("A", 1000, 1.3)}), hinweise);
    EXPECT_FALSE(r.bUnterversorgt);
    EXPECT_FALSE(r.zeilen[0].bUnterversorgt);
    EXPECT_TRUE(hinweise.slHinweiseWarnung.isEmpty());
    // A room as warm as the flow is served by none of its radiators.
    r = BerechneHeizkoerperStep1(Raum(800, 70, 70, {HK("A", 1000, 1.3)}), hinweise);
    EXPECT_TRUE(r.bUnterversorgt);
}

TEST(HeizkoerperStep1, RoomAtOrAboveFlowTemperatureGetsAWarningAndNoResult) {
    DeutscheFormate formate;
    for (double dRaumTempC : {70.0, 72.0}) {
        THinweisListen hinweise;
        const auto r = BerechneHeizkoerperStep1(Raum(800, dRaumTempC, 70, {HK("A", 1000, 1.3)}), hinweise);
        EXPECT_FALSE(r.bBerechnet);
        EXPECT_TRUE(r.zeilen.empty());
        EXPECT_EQ(r.dMassenstromSummeKgh, 0);
        ASSERT_EQ(hinweise.slHinweiseWarnung.size(), 1);
        EXPECT_EQ(
            hinweise.slHinweiseWarnung[0],
            QStringLiteral("Für Raum EG: 1.02 Wohnen liegt die Raumtemperatur von ") +
                (dRaumTempC == 70 ? QStringLiteral("70") : QStringLiteral("72")) +
                QStringLiteral(" °C nicht unter der Vorlauftemperatur von 70 °C: Die Heizkörper des Raumes "
                               "wurden nicht berechnet."));
    }
}

} // namespace

namespace {

// The search as a plain scan over every candidate, the oracle of the bisection.
TRuecklaufSuche Scan(double ti, double VL, double dNormW, double n, double dFaktorK, double dAnteilW) {
    double S = ti + 1;
    double Q = 0;
    bool bGefunden = false;
    while (S <= VL && !bGefunden) {
        const double V = std::log((VL - ti) / (S - ti));
        Q = V > 0 ? std::pow((VL - S) / V / dFaktorK, n) * dNormW : 0;
        if (Q > dAnteilW)
            bGefunden = true;
        S = S + 0.1;
    }
    return {S, Q};
}

TEST(HeizkoerperStep1, ReturnTemperatureSearchGivesExactlyTheValuesOfTheScan) {
    int iFaelle = 0;
    for (double ti : {-5.0, 12.0, 20.0, 22.5, 24.0})
        for (double VL : {35.0, 45.0, 55.3, 70.0, 90.0})
            for (double n : {0.0, 1.1, 1.3, 1.5})
                for (double dFaktor : {49.8, 19.576})
                    for (double dAnteil : {0.0, 50.0, 333.3, 800.0, 1500.0, 5000.0}) {
                        const TRuecklaufSuche a = SucheRuecklaufTemperatur(ti, VL, 1000, n, dFaktor, dAnteil);
                        const TRuecklaufSuche b = Scan(ti, VL, 1000, n, dFaktor, dAnteil);
                        ASSERT_EQ(a.dRuecklaufC, b.dRuecklaufC)
                            << ti << " " << VL << " " << n << " " << dAnteil;
                        ASSERT_EQ(a.dLeistungW, b.dLeistungW)
                            << ti << " " << VL << " " << n << " " << dAnteil;
                        ++iFaelle;
                    }
    // A flow at an exact candidate (ti + 1 + 0.1 k) and a flow below the first candidate.
    for (const auto& [ti, VL] : {std::pair{20.0, 21.0}, std::pair{20.0, 20.5}, std::pair{19.0, 20.0}}) {
        const TRuecklaufSuche a = SucheRuecklaufTemperatur(ti, VL, 1000, 1.3, 49.8, 10);
        const TRuecklaufSuche b = Scan(ti, VL, 1000, 1.3, 49.8, 10);
        EXPECT_EQ(a.dRuecklaufC, b.dRuecklaufC);
        EXPECT_EQ(a.dLeistungW, b.dLeistungW);
    }
    EXPECT_EQ(iFaelle, 1200);
}

} // namespace
