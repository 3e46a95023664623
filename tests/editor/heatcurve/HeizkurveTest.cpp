#include "editor/heatcurve/Heizkurve.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include "common/TBib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

THeizkurvenSeite Seite(const QString& sHersteller, double s, double tR, int hg = 15, int vlMin = 30, int vlMax = 75) {
    THeizkurvenSeite p;
    p.sHersteller = sHersteller;
    p.dSteigung = s;
    p.dRaumTempC = tR;
    p.iHeizgrenzeC = hg;
    p.iVLMinC = vlMin;
    p.iVLMaxC = vlMax;
    return p;
}

} // namespace

TEST(Heizkurve, ControllerFormulasOfBothMakes) {
    struct Fall {
        QString sHersteller;
        double ta, tR, s, t;
    } faelle[] = {
        {sReglerVaillant, -12, 20, 1.2, 63.73},
        {sReglerViessmann, -12, 20, 1.2, 58.78},
        {sReglerVaillant, 20, 20, 1.2, 20},          // no difference: the base point
        {QStringLiteral("Buderus"), -12, 20, 1.2, 0}, // unknown make
        {QStringLiteral("vaillant"), -12, 20, 1.2, 0}, // the make compares as exact text
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(TBib::Runde2(ReglerVorlaufTemp(f.sHersteller, f.ta, f.tR, f.s)), f.t) << f.sHersteller.toStdString();
}

TEST(Heizkurve, FormulaStaysFiniteBelowItsBasePointAndForNegativeSlopes) {
    // Outside temperature above the base point and slopes below 0 would take a fractional power
    // of a negative number: the curve stays at its base point instead.
    for (const QString& h : {sReglerVaillant, sReglerViessmann}) {
        EXPECT_DOUBLE_EQ(ReglerVorlaufTemp(h, -12, -12.5, 1.2), -12.5);
        EXPECT_DOUBLE_EQ(ReglerVorlaufTemp(h, -12, 20, -0.05), 20);
        EXPECT_DOUBLE_EQ(ReglerVorlaufTemp(h, -12, 20, 0), 20);
    }
}

TEST(Heizkurve, SlopeSearchFindsTheSmallestSlopeReachingTheMaximum) {
    struct Fall {
        QString sHersteller;
        double dVLMax;
        QString sSteigung; // as the label shows it
        double t;
    } faelle[] = {
        {sReglerVaillant, 55, QStringLiteral("0,95"), 56.44},
        {sReglerViessmann, 55, QStringLiteral("1,1"), 55.55},
        // Found late, the slope carries the rounding of 73 additions in its last digit.
        {sReglerVaillant, 125, QStringLiteral("3,69999999999999"), 125.9},
    };
    DeutscheFormate formate;
    for (const Fall& f : faelle) {
        const TSteigungSuche r = SucheSteigung(f.sHersteller, -12, 20, f.dVLMax);
        ASSERT_TRUE(r.bGefunden);
        EXPECT_EQ(TBib::FloatToStr(r.dSteigung), f.sSteigung);
        EXPECT_DOUBLE_EQ(r.dVorlaufTempC, f.t);
    }
    // The last slope tried lies just below 4.05; nothing reaches 400 °C, no make gives anything.
    EXPECT_FALSE(SucheSteigung(sReglerVaillant, -12, 20, 400).bGefunden);
    EXPECT_FALSE(SucheSteigung(QStringLiteral("Buderus"), -12, 20, 30).bGefunden);
}

TEST(Heizkurve, RunDrawsOnlyAboveTwentyDegreesAndWithAFoundSlope) {
    DeutscheFormate formate;
    const THeizkurvenSeite s = Seite(sReglerVaillant, 0, 0, 15, 30, 75);
    struct Fall {
        double dVLMaxRoh;
        bool bAus;
        bool bGezeichnet;
    } faelle[] = {
        {20.4, true, false},  // rounds to 20: no curve
        {20.5, false, true},  // rounds to 21: drawn
        {0, true, false},     // no circuits
        {500, false, false},  // no slope reaches it: table and chart stay
    };
    for (const Fall& f : faelle) {
        const THeizkurvenLauf l = BerechneHeizkurve(s, f.dVLMaxRoh, 20, -12);
        EXPECT_EQ(l.bKurveAus, f.bAus) << f.dVLMaxRoh;
        EXPECT_EQ(l.bGezeichnet, f.bGezeichnet) << f.dVLMaxRoh;
        EXPECT_EQ(l.zeilen.empty(), !f.bGezeichnet);
    }
    // The maximum label takes the rounded maximum only when the curve is not switched off.
    EXPECT_EQ(BerechneHeizkurve(s, 20.4, 20, -12).seite.iVLMaxC, 75);
    EXPECT_EQ(BerechneHeizkurve(s, 20.5, 20, -12).seite.iVLMaxC, 21);
}

TEST(Heizkurve, SearchTakesTheMeanRoomTemperatureAndASetSlopeKeepsItsShift) {
    DeutscheFormate formate;
    // Slope 0: search, shift = mean room temperature.
    THeizkurvenLauf l = BerechneHeizkurve(Seite(sReglerVaillant, 0, 17), 55, 20, -12);
    ASSERT_TRUE(l.bGezeichnet);
    EXPECT_EQ(TBib::FloatToStr(l.seite.dSteigung), QStringLiteral("0,95"));
    EXPECT_DOUBLE_EQ(l.seite.dRaumTempC, 20);
    EXPECT_EQ(l.seite.iVLMaxC, 55);
    // The curve is drawn with exactly the slope shown: at −12 °C it reaches 56,44, clamped to 55.
    for (const THeizkurvenZeile& z : l.zeilen)
        if (z.iAussenTempC == -12) {
            EXPECT_DOUBLE_EQ(z.dVorlaufTemp, 55);
        }

    // A set slope stays, with its shift, although the search finds 0,95.
    l = BerechneHeizkurve(Seite(sReglerVaillant, 1.2, 21), 55, 20, -12);
    ASSERT_TRUE(l.bGezeichnet);
    EXPECT_DOUBLE_EQ(l.seite.dSteigung, 1.2);
    EXPECT_DOUBLE_EQ(l.seite.dRaumTempC, 21);
    // … but when no slope reaches the maximum nothing is drawn, set slope or not.
    l = BerechneHeizkurve(Seite(sReglerVaillant, 1.2, 21), 400, 20, -12);
    EXPECT_FALSE(l.bGezeichnet);
    EXPECT_DOUBLE_EQ(l.seite.dSteigung, 1.2);
}

TEST(Heizkurve, BandsOverlapByTwoKelvin) {
    struct Fall {
        double t;
        bool gruen, gelb, orange, rot;
    } faelle[] = {
        {0, false, false, false, false}, {20, true, false, false, false}, {36, true, true, false, false},
        {37, true, true, false, false},  {46, false, true, true, false},  {56, false, false, true, true},
        {57, false, false, true, true},  {58, false, false, false, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ImBand(sBandGruen, f.t), f.gruen) << f.t;
        EXPECT_EQ(ImBand(sBandGelb, f.t), f.gelb) << f.t;
        EXPECT_EQ(ImBand(sBandOrange, f.t), f.orange) << f.t;
        EXPECT_EQ(ImBand(sBandRot, f.t), f.rot) << f.t;
        EXPECT_TRUE(ImBand(sBandAlle, f.t));
    }
}

TEST(Heizkurve, RowsRunToTheRoomTemperatureWithLimitAndClamps) {
    // Last row: tR 19,6 cut to 19; tR 22 stops at 20.
    EXPECT_EQ(SchreibeHeizkurve(Seite(sReglerVaillant, 1.2, 19.6), 0, 1.2, sBandAlle).back().iAussenTempC, 19);
    EXPECT_EQ(SchreibeHeizkurve(Seite(sReglerVaillant, 1.2, 22), 0, 1.2, sBandAlle).back().iAussenTempC, 20);
    EXPECT_EQ(SchreibeHeizkurve(Seite(sReglerVaillant, 1.2, 20), 0, 1.2, sBandAlle).front().iAussenTempC, -20);

    // Heating limit 15, VLmin 35, VLmax 55.
    const THeizkurvenSeite s = Seite(sReglerVaillant, 1.2, 20, 15, 35, 55);
    struct Fall {
        int ta;
        double t;
    } faelle[] = {
        {-12, 55},    // 63,73 lowered to the maximum
        {0, TBib::Runde2(ReglerVorlaufTemp(sReglerVaillant, 0, 20, 1.2))},
        {14, 35},     // 31,93 below the minimum: raised
        {15, 35},     // at the limit: the minimum, whatever the formula gives
        {16, 0},      // above the limit
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(KurvenVorlaufTemp(s, 1.2, f.ta), f.t) << f.ta;
    // At the limit the minimum holds even when the formula gives more.
    THeizkurvenSeite steil = s;
    steil.iHeizgrenzeC = 10;
    EXPECT_GT(ReglerVorlaufTemp(sReglerVaillant, 10, 20, 4), 35);
    EXPECT_DOUBLE_EQ(KurvenVorlaufTemp(steil, 4, 10), 35);

    // Rows above the limit are in no band; every row of a band carries its number and make.
    for (const QString& b : {sBandGruen, sBandGelb, sBandOrange, sBandRot})
        for (const THeizkurvenZeile& z : SchreibeHeizkurve(s, 3, 1.2, b)) {
            EXPECT_LE(z.iAussenTempC, 15);
            EXPECT_EQ(z.iNr, 3);
            EXPECT_EQ(z.sHersteller, sReglerVaillant);
        }
    // An unknown make draws nothing in any band.
    EXPECT_TRUE(SchreibeHeizkurve(Seite(QStringLiteral("X"), 1.2, 20, 15, 0, 55), 1, 1.2, sBandGruen).empty());
}

TEST(Heizkurve, RunWritesTheFourBandsWithOverlaps) {
    DeutscheFormate formate;
    const THeizkurvenLauf l = BerechneHeizkurve(Seite(sReglerVaillant, 1.2, 20, 15, 30, 75), 60, 20, -12);
    ASSERT_TRUE(l.bGezeichnet);
    int nAlle = 0;
    for (const THeizkurvenZeile& z : l.zeilen) {
        EXPECT_GE(z.iNr, 1);
        EXPECT_LE(z.iNr, 4);
        EXPECT_TRUE(ImBand(z.iNr == 1 ? sBandGruen : z.iNr == 2 ? sBandGelb : z.iNr == 3 ? sBandOrange : sBandRot,
                           z.dVorlaufTemp));
    }
    for (int ta = -20; ta <= 15; ++ta) {
        const double t = KurvenVorlaufTemp(l.seite, 1.2, ta);
        nAlle += ImBand(sBandGruen, t) + ImBand(sBandGelb, t) + ImBand(sBandOrange, t) + ImBand(sBandRot, t);
    }
    EXPECT_EQ(int(l.zeilen.size()), nAlle);
}

// A chart's series takes the rows of its number, by ascending outside temperature.
TEST(Heizkurve, ChartPointsAreTheRowsOfTheirNumberByOutsideTemperature) {
    const std::vector<THeizkurvenZeile> zeilen{{11, QStringLiteral("Vaillant"), 15, 0},
                                               {11, QStringLiteral("Vaillant"), -20, 2.592},
                                               {12, QStringLiteral("Vaillant"), -20, 1.5},
                                               {11, QStringLiteral("Vaillant"), -12, 2}};
    EXPECT_EQ(KurvenPunkte(zeilen, 11), (QList<QPointF>{{-20, 2.592}, {-12, 2}, {15, 0}}));
    EXPECT_EQ(KurvenPunkte(zeilen, 12), QList<QPointF>{QPointF(-20, 1.5)});
    EXPECT_TRUE(KurvenPunkte(zeilen, 1).isEmpty());
}

TEST(Heizkurve, StepButtonsKeepTheirLimits) {
    DeutscheFormate formate;
    struct Fall {
        THeizkurvenSchritt schritt;
        THeizkurvenSeite vorher;
        bool bGeaendert;
        THeizkurvenSeite nachher;
    };
    const auto mit = [](auto aendern) {
        THeizkurvenSeite s = Seite(sReglerVaillant, 1.2, 20, 15, 30, 55);
        aendern(s);
        return s;
    };
    const Fall faelle[] = {
        {THeizkurvenSchritt::HeizgrenzeHoch, mit([](auto& s) { s.iHeizgrenzeC = 19; }), true,
         mit([](auto& s) { s.iHeizgrenzeC = 20; })},
        {THeizkurvenSchritt::HeizgrenzeHoch, mit([](auto& s) { s.iHeizgrenzeC = 20; }), false,
         mit([](auto& s) { s.iHeizgrenzeC = 20; })},
        // A stored 22 can only be stepped down.
        {THeizkurvenSchritt::HeizgrenzeHoch, mit([](auto& s) { s.iHeizgrenzeC = 22; }), false,
         mit([](auto& s) { s.iHeizgrenzeC = 22; })},
        {THeizkurvenSchritt::HeizgrenzeRunter, mit([](auto& s) { s.iHeizgrenzeC = 22; }), true,
         mit([](auto& s) { s.iHeizgrenzeC = 21; })},
        {THeizkurvenSchritt::HeizgrenzeRunter, mit([](auto& s) { s.iHeizgrenzeC = 10; }), false,
         mit([](auto& s) { s.iHeizgrenzeC = 10; })},
        {THeizkurvenSchritt::VLMinHoch, mit([](auto& s) { s.iVLMinC = 40; }), false,
         mit([](auto& s) { s.iVLMinC = 40; })},
        {THeizkurvenSchritt::VLMinRunter, mit([](auto& s) { s.iVLMinC = 26; }), true,
         mit([](auto& s) { s.iVLMinC = 25; })},
        {THeizkurvenSchritt::VLMinRunter, mit([](auto& s) { s.iVLMinC = 25; }), false,
         mit([](auto& s) { s.iVLMinC = 25; })},
        {THeizkurvenSchritt::SpreizungHoch, mit([](auto& s) { s.iSpreizungK = 9; }), false,
         mit([](auto& s) { s.iSpreizungK = 9; })},
        {THeizkurvenSchritt::SpreizungRunter, mit([](auto& s) { s.iSpreizungK = 4; }), false,
         mit([](auto& s) { s.iSpreizungK = 4; })},
        {THeizkurvenSchritt::SpreizungRunter, mit([](auto& s) { s.iSpreizungK = 5; }), true,
         mit([](auto& s) { s.iSpreizungK = 4; })},
        {THeizkurvenSchritt::SteigungHoch, mit([](auto& s) { s.dSteigung = 0; }), true,
         mit([](auto& s) { s.dSteigung = 0.05; })},
        {THeizkurvenSchritt::SteigungRunter, mit([](auto& s) { s.dSteigung = 0.1; }), true,
         mit([](auto& s) { s.dSteigung = 0.05; })},
        // Not down to 0: the curve would vanish (and 0 would start a new search).
        {THeizkurvenSchritt::SteigungRunter, mit([](auto& s) { s.dSteigung = 0.05; }), false,
         mit([](auto& s) { s.dSteigung = 0.05; })},
        {THeizkurvenSchritt::VerschiebungHoch, mit([](auto& s) { s.dRaumTempC = 20.3; }), true,
         mit([](auto& s) { s.dRaumTempC = 20.4; })},
        {THeizkurvenSchritt::VerschiebungRunter, mit([](auto& s) { s.dRaumTempC = -11.9; }), true,
         mit([](auto& s) { s.dRaumTempC = -12; })},
        // Not below the design outside temperature (−12 here).
        {THeizkurvenSchritt::VerschiebungRunter, mit([](auto& s) { s.dRaumTempC = -12; }), false,
         mit([](auto& s) { s.dRaumTempC = -12; })},
    };
    for (const Fall& f : faelle) {
        THeizkurvenSeite s = f.vorher;
        EXPECT_EQ(HeizkurvenSchritt(s, f.schritt, -12), f.bGeaendert) << int(f.schritt);
        EXPECT_EQ(s.iHeizgrenzeC, f.nachher.iHeizgrenzeC);
        EXPECT_EQ(s.iVLMinC, f.nachher.iVLMinC);
        EXPECT_EQ(s.iSpreizungK, f.nachher.iSpreizungK);
        EXPECT_DOUBLE_EQ(s.dSteigung, f.nachher.dSteigung) << int(f.schritt);
        EXPECT_DOUBLE_EQ(s.dRaumTempC, f.nachher.dRaumTempC) << int(f.schritt);
    }
}

TEST(Heizkurve, DecimalStepsShowNoBinaryRest) {
    DeutscheFormate formate;
    THeizkurvenSeite s = Seite(sReglerVaillant, 0.05, 20);
    for (int i = 0; i < 30; ++i)
        HeizkurvenSchritt(s, THeizkurvenSchritt::SteigungHoch, -12);
    EXPECT_EQ(TBib::FloatToStr(s.dSteigung), QStringLiteral("1,55"));
    for (int i = 0; i < 7; ++i)
        HeizkurvenSchritt(s, THeizkurvenSchritt::VerschiebungRunter, -12);
    EXPECT_EQ(TBib::FloatToStr(s.dRaumTempC), QStringLiteral("19,3"));
}

TEST(Heizkurve, WhatFollowsAStep) {
    const THeizkurvenSchrittFolge grenze = HeizkurvenSchrittFolge(THeizkurvenSchritt::HeizgrenzeHoch);
    EXPECT_TRUE(grenze.bSpeichern && grenze.bNeuBerechnen);
    const THeizkurvenSchrittFolge steigung = HeizkurvenSchrittFolge(THeizkurvenSchritt::SteigungRunter);
    EXPECT_TRUE(steigung.bSpeichern && steigung.bHeizkurve && steigung.bLeistungKurve);
    EXPECT_FALSE(steigung.bNeuBerechnen);
    const THeizkurvenSchrittFolge spreizung = HeizkurvenSchrittFolge(THeizkurvenSchritt::SpreizungHoch);
    EXPECT_FALSE(spreizung.bSpeichern || spreizung.bNeuBerechnen || spreizung.bHeizkurve);
    EXPECT_TRUE(spreizung.bLeistungKurve);
}

TEST(Heizkurve, CircuitSettingsLoadWithDefaultsAndSaveAsShown) {
    DeutscheFormate formate;
    const THeizkurvenSeite bisher = Seite(sReglerViessmann, 1.1, 21, 17, 35, 60);
    THeizkurvenSeite s = HeizkurvenSeiteAusKreis({}, bisher);
    EXPECT_DOUBLE_EQ(s.dRaumTempC, 20);
    EXPECT_EQ(s.iHeizgrenzeC, 15);
    EXPECT_EQ(s.iVLMinC, 30);
    EXPECT_DOUBLE_EQ(s.dSteigung, 0); // no stored slope: search
    EXPECT_EQ(s.sHersteller, sReglerViessmann);
    EXPECT_EQ(s.iVLMaxC, 60);

    s = HeizkurvenSeiteAusKreis({QStringLiteral("19,5"), QStringLiteral("x"), QStringLiteral("28"),
                                 QStringLiteral("1,15")},
                                bisher);
    EXPECT_DOUBLE_EQ(s.dRaumTempC, 19.5);
    EXPECT_EQ(s.iHeizgrenzeC, 15);
    EXPECT_EQ(s.iVLMinC, 28);
    EXPECT_DOUBLE_EQ(s.dSteigung, 1.15);

    const THeizkurvenKreisTexte t = HeizkurvenKreisTexte(s);
    EXPECT_EQ(t.sRSollTemp, QStringLiteral("19,5"));
    EXPECT_EQ(t.sHGrenzTemp, QStringLiteral("15"));
    EXPECT_EQ(t.sVLMinTemp, QStringLiteral("28"));
    EXPECT_EQ(t.sSteigungHK, QStringLiteral("1,15"));
}

// The chart's flow-temperature axis ends at 75 °C unless the curve rises above it; then at the next
// step of 5 K over the curve's top (a top of 90 °C would lie on the chart's frame).
TEST(Heizkurve, AxisEndsAt75OrTheNextStepOverTheCurve) {
    const struct {
        double dHoechste;
        double dOben;
    } faelle[] = {{0, 75}, {55, 75}, {75, 75}, {75.01, 80}, {80, 85}, {88, 90}, {90, 95}, {110, 115},
                  {std::numeric_limits<double>::quiet_NaN(), 75}, {std::numeric_limits<double>::infinity(), 75}};
    for (const auto& f : faelle)
        EXPECT_EQ(HeizkurvenAchseObenC(f.dHoechste), f.dOben) << f.dHoechste;
}
