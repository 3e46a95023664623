#include "editor/surfaces/NormLeistung.h"

#include "editor/hydraulics/Heizkoerper.h"
#include "editor/surfaces/HKAuswahl.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

struct NormFall {
    double dLeistungW;
    double dExponent;
    const char* sBauart;
    double dRaumTempC;
    double dErwartetW;
    const char* sWarum;
};

TEST(NormLeistungKor, ConvertsCatalogueOutputToRoomTemperature) {
    const NormFall faelle[] = {
        {1000, 1.3, "Flachheizkörper", 20, 1000, "20 °C: the catalogue output itself"},
        {1000, 1.3, "WP-Flach 22", 20, 1000, "20 °C also for WP-Flach"},
        {1000, 1.3, "Flachheizkörper", 24, 897.32982, "ΔT_ln(75,65,24) = 45.82 K"},
        {1000, 1.3, "Flachheizkörper", 15, 1133.73728, "colder room, more output"},
        {1500, 1.25, "Röhrenradiator", 18, 1577.17171, "exponent 1.25"},
        {1000, 1.3, "WP-Flach 22", 24, 736.05239, "ΔT_ln(45,35,24) against 19.576 K"},
        {800, 1.3, "WP-Flach", 22, 692.90247, ""},
        {1000, 0, "Flachheizkörper", 24, 1000, "exponent 0 leaves the output"},
        {1000, 1.3, "Flachheizkörper", 65, 0, "log-mean undefined: no output"},
        {1000, 1.3, "WP-Flach", 35, 0, "log-mean undefined for WP-Flach"},
    };
    for (const NormFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        EXPECT_NEAR(
            BerechneNormLeistungKor(f.dLeistungW, f.dExponent, QString::fromUtf8(f.sBauart), f.dRaumTempC),
            f.dErwartetW, 1e-5);
    }
}

struct SchaetzFall {
    double dRaumTempC;
    double dLastW;
    bool bWaermepumpe;
    std::vector<TVLTempHeizkoerper> heizkoerper;
    bool bBerechnet;
    double dVorlaufC;
    double dVerhaeltnis;
    bool bWarnung;
    bool bWPText;
    const char* sWarum;
};

TEST(VorlaufSchaetzung, FlowTemperatureRatioAndWarning) {
    DeutscheFormate formate;
    const TVLTempHeizkoerper hk{1000, 1.3, QStringLiteral("Flachheizkörper")};
    const TVLTempHeizkoerper wp{1000, 1.3, QStringLiteral("WP-Flach 22")};
    // A radiator still without a catalogue match, and a manual one whose exponent is not entered.
    const TVLTempHeizkoerper ohne{0, 0, QStringLiteral("Flachheizkörper")};
    const TVLTempHeizkoerper ohneExponent{1000, 0, QStringLiteral("Flachheizkörper")};
    const SchaetzFall faelle[] = {
        {20, 800, false, {hk}, true, 69.4, 1.3, false, false, "tue 41.95 + 20 + 7.5"},
        {20, 800, true, {hk}, true, 64.9, 1.3, false, false, "heat pump: tue + ti + 3"},
        // EN 442: 800 W of a radiator rated 1000 W need 0.8^(1/1.3) × 49.8 = 41.95 K at any room
        // temperature; 897 W at 24 °C scaled against ΔT_ln(75,65,24) = 45.82 K gives the same.
        {24, 800, false, {hk}, true, 73.4, 1.1, false, false, "897 W at 24 °C: 41.95 + 24 + 7.5"},
        {20, 800, false, {wp}, true, 44.0, 1.3, false, false, "all WP-Flach: tue 16.49 with 19.576 K"},
        {20, 800, true, {wp}, true, 39.5, 1.3, false, false, ""},
        {20,
         800,
         false,
         {wp, hk},
         true,
         52.1,
         2.5,
         false,
         false,
         "mixed room uses 49.8 K: 0.4^(1/1.3) × 49.8 = 24.61"},
        {20,
         2000,
         false,
         {wp},
         true,
         60.9,
         0.5,
         true,
         true,
         "WP-Flach: 2^(1/1.3) × 19.576 = 33.36, above 55"},
        {20, 800, false, {hk, ohne}, true, 69.4, 1.3, false, false, "no exponent: not in the mean exponent"},
        {20, 800, false, {hk, ohneExponent}, true, 52.1, 2.5, false, false, "2000 W, mean exponent 1.3"},
        {20, 800, false, {}, false, 0, 0, false, false, "no radiators"},
        {20, 0, false, {hk}, false, 0, 0, false, false, "no load"},
    };
    for (const SchaetzFall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        TVLTempEingabe e;
        e.dRaumTempC = f.dRaumTempC;
        e.dZuDeckendeLastW = f.dLastW;
        e.bWaermepumpe = f.bWaermepumpe;
        e.heizkoerper = f.heizkoerper;
        const TVLTempErgebnis r = SchaetzeVorlaufTemperatur(e);
        EXPECT_EQ(r.bBerechnet, f.bBerechnet);
        EXPECT_DOUBLE_EQ(r.dVorlaufTempC, f.dVorlaufC);
        EXPECT_DOUBLE_EQ(r.dVerhaeltnis, f.dVerhaeltnis);
        EXPECT_EQ(r.bWarnung, f.bWarnung);
        EXPECT_EQ(r.bWarnungWPText, f.bWPText);
    }
}

TEST(VorlaufSchaetzung, LogLinesCarryTheRoundedSteps) {
    DeutscheFormate formate;
    TVLTempEingabe e;
    e.dRaumTempC = 20;
    e.dZuDeckendeLastW = 800;
    e.heizkoerper = {{1000, 1.3, QStringLiteral("Flachheizkörper")}};
    e.zeit = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    const TVLTempErgebnis r = SchaetzeVorlaufTemperatur(e);
    const QStringList erwartet = {
        QStringLiteral("Berechne VL-Temperatur...05.03.2024 14:07:09"),
        QStringLiteral("dT= 15"),
        QStringLiteral("Ti= 20"),
        QStringLiteral("RHzL= 800"),
        QStringLiteral("HKL= 1000"),
        QStringLiteral("f= 0,8"),
        QStringLiteral("Überdimensionierung= 1,3"),
        QStringLiteral("Exponent=1/HKExp= 0,77"),
        QStringLiteral("tue = pow(df,dExp)*49,8= 41,95"),
        QStringLiteral("Vorlauftemperatur=(2*(tue+Ti)+dT)/2= 69,4"),
    };
    EXPECT_EQ(r.slLog, erwartet);
    EXPECT_EQ(r.sZusammenfassung, QStringLiteral("Als Raumheizlast wird benötigt:   800 W\r\n"
                                                 "Die Heizkörperleistung beträgt:   1000 W"));

    e.bWaermepumpe = true;
    EXPECT_EQ(SchaetzeVorlaufTemperatur(e).slLog.last(),
              QStringLiteral("Vorlauftemperatur= tue+Ti+3 = 64,9"));

    e.heizkoerper.clear();
    EXPECT_EQ(SchaetzeVorlaufTemperatur(e).slLog,
              QStringList({QStringLiteral("Berechne VL-Temperatur...05.03.2024 14:07:09"),
                           QStringLiteral("Vorlauftemperatur= - ")}));
}

// A room warmer or colder than 20 °C in the three places that scale a radiator's output to flow and
// return temperatures: the radiator output step of the calculation, the radiator selection and the
// estimate of the radiator page. Each takes the output converted to ti (NormLeistungKor) and must
// land where EN 442 does with the catalogue output itself, Q = Q_N × (ΔT_ln(tv, tr, ti) / ΔT_N)^n
// with ΔT_N 49.8 K (75/65/20) or 19.576 K (45/35/20, "WP-Flach"). The expected numbers come from
// an independent script that evaluates that characteristic directly (no NormLeistungKor) with the
// steps' search in 0.1 K and their roundings: 1000 W, n 1.3, 800 W to cover, no heat pump. Where
// EN 442 is solved exactly (ΔT_N 49.83 K, no search steps) the returns lie 0.1 to 0.2 K lower:
// 62.19 °C and 88.1 kg/h at 24 °C, 46.19 °C and 28.9 kg/h at 15 °C.
TEST(EN442, OutputAwayFrom20DegreesFollowsTheCatalogueCharacteristicInAllThreePlaces) {
    struct Fall {
        double ti;
        bool bWP;
        double VL;
        // Radiator output step.
        double dNormKor, dF, dVLErf, dRueckl, dPTatsaechl, dMStr;
        // Radiator selection (return and flow, 1 decimal).
        double dAuswahlRueckl, dAuswahlStrom;
        // Estimate of the radiator page (tv, 1 decimal).
        double dSchaetzung;
    };
    const Fall faelle[] = {
        // Before the mend (the output corrected for the room twice): 69.3 °C and 983 kg/h at 24 °C,
        // 40.2 °C and 23.1 kg/h at 15 °C.
        {24, false, 70, 897, 0.89, 69, 62.3, 800.84, 89.43, 62.3, 89.4, 73.4},
        {15, false, 70, 1134, 0.71, 60, 46.3, 800.90, 29.06, 46.3, 29.1, 64.4},
        {24, true, 45, 736, 1.09, 44, 36.8, 800.96, 83.99, 36.8, 84.0, 48.0},
        {15, true, 45, 1350, 0.59, 34, 23.0, 804.68, 31.45, 23.0, 31.5, 39.0},
        // 20 °C: the worked example, unchanged.
        {20, false, 70, 1000, 0.8, 65, 55.0, 801.32, 45.93, 55.0, 45.9, 69.4},
    };
    for (const Fall& f : faelle) {
        const QString sBauart = f.bWP ? QStringLiteral("WP-Flach 22") : QStringLiteral("Flachheizkörper");
        SCOPED_TRACE(QStringLiteral("%1 °C, %2").arg(f.ti).arg(sBauart).toStdString());

        THeizkoerperRaum raum;
        raum.raum.dZuDeckendeLastW = 800;
        raum.raum.dRaumTempC = f.ti;
        raum.dVorlaufC = f.VL;
        raum.heizkoerper = {{QStringLiteral("A"), 1000, 1.3, sBauart}};
        THinweisListen hinweise;
        const THeizkoerperRaumErgebnis r = BerechneHeizkoerperStep1(raum, hinweise);
        ASSERT_EQ(r.zeilen.size(), 1u);
        const THeizkoerperErgebnisZeile& z = r.zeilen[0];
        EXPECT_DOUBLE_EQ(z.dNormLeistungKorW, f.dNormKor);
        EXPECT_DOUBLE_EQ(z.dF, f.dF);
        EXPECT_DOUBLE_EQ(z.dVLTempErfHKC, f.dVLErf);
        EXPECT_DOUBLE_EQ(z.dRuecklTempC, f.dRueckl);
        EXPECT_DOUBLE_EQ(z.dPTatsaechlW, f.dPTatsaechl);
        EXPECT_DOUBLE_EQ(z.dMStrKgh, f.dMStr);

        const THKRuecklauf a = BerechneRuecklaufTemp(1000, 1.3, sBauart, f.VL, f.ti, 800);
        EXPECT_DOUBLE_EQ(a.dRuecklaufC, f.dAuswahlRueckl);
        EXPECT_DOUBLE_EQ(a.dVolumenstromLh, f.dAuswahlStrom);

        TVLTempEingabe e;
        e.dRaumTempC = f.ti;
        e.dZuDeckendeLastW = 800;
        e.heizkoerper = {{1000, 1.3, sBauart}};
        EXPECT_DOUBLE_EQ(SchaetzeVorlaufTemperatur(e).dVorlaufTempC, f.dSchaetzung);
    }
}

TEST(VorlaufSchaetzung, EmptyExponentsUseTheMeanExponent132) {
    TVLTempEingabe e;
    e.dRaumTempC = 24;
    e.dZuDeckendeLastW = 800;
    e.heizkoerper = {{1000, 0, QStringLiteral("Flachheizkörper")}};
    const TVLTempErgebnis r = SchaetzeVorlaufTemperatur(e);
    // Output stays 1000 W; tue = 0.8^(1/1.32) × 49.8 = 42.05 K; tv = 42.14 + 24 + 7.5.
    EXPECT_DOUBLE_EQ(r.dLeistungSummeW, 1000);
    EXPECT_DOUBLE_EQ(r.dKehrwertExponent, 0.76);
    EXPECT_DOUBLE_EQ(r.dVorlaufTempC, 73.6);
}

} // namespace
