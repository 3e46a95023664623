#include "editor/heatcurve/Leistungsverhaeltnis.h"
#include "editor/surfaces/Heizflaechenzeilen.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

THeizflaechenZeile HK(const QString& sRaumID, double dUeberDim, double dLeistung = 1000, double n = 1.3,
                      const QString& sBauart = QStringLiteral("Kompakt 22")) {
    return {QStringLiteral("EG"), QStringLiteral("H1"), QStringLiteral("Raum ") + sRaumID, sRaumID, sBauart,
            dUeberDim, dLeistung, n};
}

THeizflaechenZeile FBH(double dLeistung = 1000) {
    return HK(QStringLiteral("R9"), 1.2, dLeistung, 0, sBauartFBH);
}

TUngRaumDaten Raum(double dLast, double dAussen) {
    TUngRaumDaten d;
    d.last.dBerechnRaumHeizLW = dLast;
    d.dAussenTempC = dAussen;
    return d;
}

THeizkurvenSeite Seite(double s = 1.2) {
    THeizkurvenSeite p;
    p.dSteigung = s;
    p.dRaumTempC = 20;
    p.iHeizgrenzeC = 15;
    p.iVLMinC = 30;
    p.iVLMaxC = 55;
    return p;
}

} // namespace

TEST(Leistungsverhaeltnis, LeastFavourableRoomIsTheFirstWithTheSmallestRatioBelow100) {
    std::vector<THeizflaechenZeile> zeilen = {HK("R1", 1.4), HK("R2", 1.1), HK("R3", 1.1), HK("R4", 0),
                                              HK("", 0.5), HK("R5", 100)};
    zeilen[3].dUeberDim = 0; // no ratio stored: not a candidate
    zeilen.push_back(HK("R6", 0.9));
    zeilen.back().sHKName.clear(); // no circuit name: not a candidate
    TUngRaum r = ErmittleUngRaum(QStringLiteral("Gesamt"), zeilen);
    ASSERT_TRUE(r.bGefunden);
    EXPECT_EQ(r.sRaumID, QStringLiteral("R2"));
    EXPECT_EQ(r.Text(), QStringLiteral("EG; Raum R2#H1##R2;FBH=0"));
    EXPECT_EQ(r.Hinweis(), QStringLiteral("EG; Raum R2; HK"));

    // Only rows of listed circuits.
    EXPECT_FALSE(ErmittleUngRaum(QStringLiteral("#H2"), zeilen).bGefunden);

    // An underfloor row is marked.
    r = ErmittleUngRaum(QStringLiteral("#H1"), {FBH()});
    EXPECT_TRUE(r.bFBH);
    EXPECT_TRUE(r.Text().endsWith(QStringLiteral(";FBH=1")));
    EXPECT_EQ(r.Hinweis(), QStringLiteral("EG; Raum R9; FBH"));

    // No row with 0 < ratio < 100: empty texts.
    r = ErmittleUngRaum(QStringLiteral("Gesamt"), {HK("R1", 100), HK("R2", 0)});
    EXPECT_FALSE(r.bGefunden);
    EXPECT_EQ(r.Text(), QString());
    EXPECT_EQ(r.Hinweis(), QString());
}

TEST(Leistungsverhaeltnis, LoadPointsAtMinus20AtTheDesignPointAndZeroAtTheLimit) {
    const TUngRaum raum = ErmittleUngRaum(QStringLiteral("Gesamt"), {HK("R1", 1.1)});
    struct Fall {
        const char* sFall;
        TUngRaumDaten daten;
        std::vector<std::pair<int, double>> punkte; // (x, kW)
        double dAnzeigeW;                           // -1: not shown
    } faelle[] = {
        {"design −12, 2000 W", Raum(2000, -12), {{-20, 2.592}, {-12, 2.0}, {15, 0}}, 2000},
        // Both −13 and −12 are within a degree of −12,5: two points at −12.
        {"design −12,5", Raum(2000, -12.5), {{-20, 2.545}, {-12, 2.0}, {-12, 2.0}, {15, 0}}, 2000},
        // The carry-over to −20 equals the load; the design point itself is never reached.
        {"design −20", Raum(2000, -20), {{-20, 2.0}, {15, 0}}, -1},
        // A design temperature at the heating limit carries nothing (no division by zero).
        {"design at the limit", Raum(2000, 15), {{15, 0}}, -1},
    };
    for (const Fall& f : faelle) {
        const TLastKurve k = BerechneRaumHzLastKurve(Seite(), raum, f.daten);
        ASSERT_EQ(k.zeilen.size(), f.punkte.size()) << f.sFall;
        for (std::size_t i = 0; i < f.punkte.size(); ++i) {
            EXPECT_EQ(k.zeilen[i].iNr, iNrRaumHzLast);
            EXPECT_EQ(k.zeilen[i].iAussenTempC, f.punkte[i].first) << f.sFall;
            EXPECT_DOUBLE_EQ(k.zeilen[i].dVorlaufTemp, f.punkte[i].second) << f.sFall;
        }
        EXPECT_EQ(k.dRaumHzLastW.has_value(), f.dAnzeigeW >= 0) << f.sFall;
        if (k.dRaumHzLastW) {
            EXPECT_DOUBLE_EQ(*k.dRaumHzLastW, f.dAnzeigeW) << f.sFall;
        }
    }
}

TEST(Leistungsverhaeltnis, LoadToCoverTakesManualLoadAndAirNetwork) {
    TUngRaumDaten d = Raum(2000, -12);
    d.last.dZPlus1W = 300;
    d.last.dZMinus1W = 100;
    EXPECT_DOUBLE_EQ(ZuDeckendeLast(d), 2200);
    d.last.bManHeizlast = true;
    d.last.dManHeizlastW = 500;
    d.last.dZMinus2W = 1000;
    EXPECT_DOUBLE_EQ(ZuDeckendeLast(d), 0); // negative: 0
}

TEST(Leistungsverhaeltnis, RadiatorOutputAfterEN442) {
    const THeizflaechenZeile z = HK("R1", 1.1);
    // ti 20, t 55, σ 5: 1000 · (ΔT_ln(55, 50, 20) / 49,8)^1,3.
    EXPECT_NEAR(HKLeistungZeile(z, 20, 55, 5), 572.7, 0.05);
    EXPECT_DOUBLE_EQ(BerechneHKLeistung4Raum({z}, 20, 55, 5).dLeistungW, 573);
    // ti 22: the output at 22 °C is 948,8 W; at 55/50 °C it is EN 442's 1000 · (ΔT_ln(55, 50, 22) /
    // 49,8)^1,3 = 527,1 W. Scaling Q₀ against 49,8 K once more would give 500,1 W: the room-temperature
    // correction twice.
    EXPECT_NEAR(HKLeistungBeiRaumTemp(z, 22), 948.8, 0.05);
    EXPECT_NEAR(HKLeistungZeile(z, 22, 55, 5), 527.1, 0.05);
    EXPECT_NEAR(HKLeistungZeile(z, 22, 55, 5), 1000 * std::pow(LogUebertemp(55, 50, 22) / 49.8, 1.3), 1e-9);
    // Flat heat-pump radiator: rated at 45/35/20 (19,576 K).
    const THeizflaechenZeile wp = HK("R1", 1.1, 1000, 1.3, QStringLiteral("WP-Flach 22"));
    EXPECT_NEAR(HKLeistungZeile(wp, 20, 40, 5), 1000 * std::pow(LogUebertemp(40, 35, 20) / 19.576, 1.3), 1e-9);
    EXPECT_NEAR(HKLeistungZeile(wp, 22, 40, 5), 1000 * std::pow(LogUebertemp(40, 35, 22) / 19.576, 1.3), 1e-9);
    // Flow 0 (above the heating limit), or a return not above the room: nothing.
    EXPECT_DOUBLE_EQ(BerechneHKLeistung4Raum({z}, 20, 0, 5).dLeistungW, 0);
    EXPECT_DOUBLE_EQ(BerechneHKLeistung4Raum({z}, 20, 24, 5).dLeistungW, 0);
    // Underfloor rows are not radiators.
    EXPECT_DOUBLE_EQ(BerechneHKLeistung4Raum({FBH()}, 20, 55, 5).dLeistungW, 0);
}

TEST(Leistungsverhaeltnis, RadiatorOutputThatIsNotFiniteIsAnErrorAndTheRestCounts) {
    // At 70 °C room temperature the rated log-mean over the room is undefined.
    const THeizflaechenLeistung l = BerechneHKLeistung4Raum({HK("R1", 1.1)}, 70, 80, 5);
    EXPECT_TRUE(l.bFehler);
    EXPECT_DOUBLE_EQ(l.dLeistungW, 0);
    THeizflaechenZeile kaputt = HK("R1", 1.1);
    kaputt.dExponent = std::nan("");
    const THeizflaechenLeistung m = BerechneHKLeistung4Raum({kaputt, HK("R1", 1.1)}, 20, 55, 5);
    EXPECT_TRUE(m.bFehler);
    EXPECT_DOUBLE_EQ(m.dLeistungW, 573);
}

TEST(Leistungsverhaeltnis, UnderfloorOutputByItsCharacteristic) {
    // 1000 W, ti 20, t 35, surcharge 2,5: the first 0,1 W step with 25 · (q / 1000)^0,909 ≥ 12,5.
    EXPECT_NEAR(FBHLeistungZeile(FBH(), 20, 35, 2.5), 466.5, 1e-6);
    EXPECT_DOUBLE_EQ(BerechneFBHLeistung4Raum({FBH()}, 20, 35, 2.5).dLeistungW, 467);
    // The step found is the one a scan from 0 finds.
    double q = 0;
    while (25 * std::pow(q / 1000, 0.909) < 12.5)
        q += 0.1;
    EXPECT_DOUBLE_EQ(FBHLeistungZeile(FBH(), 20, 35, 2.5), q);
    // No excess temperature, or radiators only: 0.
    EXPECT_DOUBLE_EQ(FBHLeistungZeile(FBH(), 20, 22, 2.5), 0);
    EXPECT_DOUBLE_EQ(BerechneFBHLeistung4Raum({HK("R1", 1.1)}, 20, 35, 2.5).dLeistungW, 0);
    // The search ends at four times the output: nothing found there gives 0.
    // (ΔT 100 K would need 4595 W; ΔT 80 K needs 3595 W.)
    EXPECT_DOUBLE_EQ(FBHLeistungZeile(FBH(), 20, 120, 0), 0);
    EXPECT_NEAR(FBHLeistungZeile(FBH(), 20, 100, 0), 1000 * std::pow(3.2, 1 / 0.909), 0.1);
}

// An underfloor room warmer or colder than 20 °C. EN 1264-2 (q = K_H · Δθ_H, Δθ_H the logarithmic
// mean excess temperature) gives a zone the same output wherever the flow stands equally far above
// the room: an independent script evaluating it at 45 °C flow and 5 K spread finds Q(45, ti) equal to
// Q(45 − (ti − 20), 20) to nine digits for 15, 22 and 24 °C. So the expected outputs are the
// characteristic's own at 20 °C, 25 · (q / 1000)^0,909 ≥ t − 20 − 2,5 in 0,1 W steps, at the flow
// moved by 20 − ti (script: 1110,6 W at 50 °C, 890,6 W at 45 °C, 803,9 W at 43 °C, 718,1 W at
// 41 °C). Before the mend the output was corrected for the room twice: 20,5 % too high at 15 °C,
// 16,5 % too low at 24 °C.
TEST(Leistungsverhaeltnis, UnderfloorOutputFollowsTheFlowsExcessOverTheRoom) {
    struct Fall {
        double ti;
        double t;     // flow temperature, °C
        double dQ;    // W
        int iSumme;   // the room's sum, whole watts
    };
    const Fall faelle[] = {
        {20, 45, 890.6, 891}, {15, 45, 1110.6, 1111}, {22, 45, 803.9, 804}, {24, 45, 718.1, 718},
        {20, 35, 466.5, 467}, {15, 35, 675.5, 676},   {24, 35, 305.2, 305},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ti << " °C room, " << f.t << " °C flow");
        EXPECT_NEAR(FBHLeistungZeile(FBH(), f.ti, f.t, 2.5), f.dQ, 1e-6);
        EXPECT_DOUBLE_EQ(BerechneFBHLeistung4Raum({FBH()}, f.ti, f.t, 2.5).dLeistungW, f.iSumme);
        // The same as a 20 °C room whose flow stands as far above it.
        EXPECT_NEAR(FBHLeistungZeile(FBH(), f.ti, f.t, 2.5), FBHLeistungZeile(FBH(), 20, f.t - (f.ti - 20), 2.5),
                    0.1 + 1e-9);
    }
    // A room at or above 40 °C has no log-mean over it: an error, as for radiators.
    EXPECT_TRUE(BerechneFBHLeistung4Raum({FBH()}, 40, 60, 2.5).bFehler);
}

TEST(Leistungsverhaeltnis, OutputLineFollowsTheCurveAndShowsTheDesignPoint) {
    const std::vector<THeizflaechenZeile> zeilen = {HK("R1", 1.1), HK("R2", 1.3)};
    const TUngRaum raum = ErmittleUngRaum(QStringLiteral("Gesamt"), zeilen);
    const THeizkurvenSeite s = Seite();
    const TLeistungKurve k = BerechneHKLeistungKurve(s, raum, zeilen, 20, 2.5, -12);
    ASSERT_EQ(k.zeilen.size(), 41u); // −20 … 20
    EXPECT_FALSE(k.bFehler);
    for (const THeizkurvenZeile& z : k.zeilen) {
        EXPECT_EQ(z.iNr, iNrHKLeistung);
        const double t = KurvenVorlaufTemp(s, s.dSteigung, z.iAussenTempC);
        // Only the room's own radiator (R1) counts.
        EXPECT_DOUBLE_EQ(z.dVorlaufTemp, BerechneHKLeistung4Raum({zeilen[0]}, 20, t, 5).dLeistungW * 0.001);
        if (z.iAussenTempC > 15) {
            EXPECT_DOUBLE_EQ(z.dVorlaufTemp, 0);
        }
    }
    ASSERT_TRUE(k.dLeistungW.has_value());
    EXPECT_DOUBLE_EQ(*k.dLeistungW, BerechneHKLeistung4Raum({zeilen[0]}, 20, 55, 5).dLeistungW);

    // An underfloor room takes its underfloor rows.
    const TUngRaum fbh = ErmittleUngRaum(QStringLiteral("Gesamt"), {FBH()});
    const TLeistungKurve f = BerechneHKLeistungKurve(s, fbh, {FBH()}, 20, 2.5, -12);
    ASSERT_TRUE(f.dLeistungW.has_value());
    EXPECT_DOUBLE_EQ(*f.dLeistungW, BerechneFBHLeistung4Raum({FBH()}, 20, 55, 2.5).dLeistungW);
}

TEST(Leistungsverhaeltnis, NoRoomGivesOnlyTheLimitPointAndZeroOutput) {
    const TUngRaum kein;
    const TLastKurve l = BerechneRaumHzLastKurve(Seite(), kein, std::nullopt);
    ASSERT_EQ(l.zeilen.size(), 1u);
    EXPECT_EQ(l.zeilen[0].iAussenTempC, 15);
    EXPECT_EQ(l.sHinweis, QString());
    EXPECT_FALSE(l.dRaumHzLastW.has_value());
    const TLeistungKurve k = BerechneHKLeistungKurve(Seite(), kein, {HK("", 0.5)}, 20, 2.5, -12);
    EXPECT_EQ(k.zeilen.size(), 41u);
    for (const THeizkurvenZeile& z : k.zeilen)
        EXPECT_DOUBLE_EQ(z.dVorlaufTemp, 0);
}

TEST(Leistungsverhaeltnis, SlopeZeroLeavesBothLinesEmpty) {
    const std::vector<THeizflaechenZeile> zeilen = {HK("R1", 1.1)};
    const TUngRaum raum = ErmittleUngRaum(QStringLiteral("Gesamt"), zeilen);
    EXPECT_TRUE(BerechneRaumHzLastKurve(Seite(0), raum, Raum(2000, -12)).zeilen.empty());
    EXPECT_TRUE(BerechneHKLeistungKurve(Seite(0), raum, zeilen, 20, 2.5, -12).zeilen.empty());
}
