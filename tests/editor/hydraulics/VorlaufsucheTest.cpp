#include "editor/hydraulics/Vorlaufsuche.h"

#include "tests/common/DeutscheFormate.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A circuit whose lights are green from dGruenAb °C on; a heat-pump circuit shows a red pipe light
// all the time, which must not matter.
class GruenAb : public IVorlaufKreis {
public:
    explicit GruenAb(double dAb, bool bWP = false, double dFBHVorlauf = 0)
        : dGruenAb(dAb), bWaermepumpe(bWP), dFBH(dFBHVorlauf) {}
    TVorlaufLauf Berechne(double dVorlaufC, bool bIteration) override {
        abIteration.push_back(bIteration);
        TVorlaufLauf l;
        l.dVorlaufC = dFBH > 0 ? dFBH : dVorlaufC;
        const bool bGruen = l.dVorlaufC >= dGruenAb;
        if (bWaermepumpe) {
            l.ampeln.AmpelR = TAmpelFarbe::Rot;
            l.ampeln.AmpelVL = bGruen ? TAmpelFarbe::Gruen : TAmpelFarbe::Rot;
        } else {
            l.ampeln.AmpelA = bGruen ? TAmpelFarbe::Gruen : TAmpelFarbe::Rot;
        }
        l.bUngueltig = bZuKlein;
        return l;
    }
    double dGruenAb;
    bool bWaermepumpe;
    double dFBH;
    bool bZuKlein = false; // every run is no design: a heating surface too small at any temperature
    std::vector<bool> abIteration;
};

struct SuchFall {
    const char* sWarum;
    double dStart;
    double dGruenAb;
    std::vector<double> adBerechnet;
    double dErgebnis;
    TVorlaufSucheStatus status;
    int iIterationen; // calculations of phase 1
};

std::vector<double> Bereich(double von, double bis, double schritt) {
    std::vector<double> v;
    for (double t = von; schritt > 0 ? t <= bis : t >= bis; t += schritt)
        v.push_back(t);
    return v;
}

TEST(SucheVorlauf, TracesOnACircuitGreenAboveAValue) {
    const auto G = TVorlaufSucheStatus::Gefunden;
    const auto N = TVorlaufSucheStatus::NichtGefunden;
    std::vector<double> nieGruen{67};
    for (double t : Bereich(68, 90, 1))
        nieGruen.push_back(t);
    std::vector<double> vonDerKommaZahl{40.7};
    for (double t : Bereich(42, 90, 1))
        vonDerKommaZahl.push_back(t);
    const SuchFall faelle[] = {
        {"75, green from 56: down in 3 K, up in 1 K", 75, 56, {72, 69, 66, 63, 60, 57, 54, 55, 56}, 56, G, 7},
        {"start 60, always green: down to the floor, no phase 2", 60, 0, Bereich(59, 40, -1), 40, G, 20},
        {"start 66, always green: steps of 3 end at the floor, not below it",
         66,
         0,
         {63, 60, 57, 54, 51, 48, 45, 42, 40},
         40,
         G,
         9},
        {"start at the floor, always green: calculated once before success", 40, 0, {40}, 40, G, 0},
        {"start at the floor, green from 45", 40, 45, {40, 41, 42, 43, 44, 45}, 45, G, 0},
        {"never green from 70: up to 90 with the warning", 70, 1000, nieGruen, 90, N, 1},
        {"start below the floor is calculated from 75", 35, 0, Bereich(72, 42, -3), 40, G, 0},
        // A start that is no whole number: phase 2 steps from 40.7 to 42 and must end at 90, not 91.
        {"start 40.7 over the floor 40, never green: 90 is the last value tried", 40.7, 1000, vonDerKommaZahl,
         90, N, 0},
        // A stored value no heating has (an old database): the search counts down from 75 and ends.
        {"stored 1e20, always green: counted down from 75 like an empty value",
         1e20,
         0,
         {72, 69, 66, 63, 60, 57, 54, 51, 48, 45, 42, 40},
         40,
         G,
         12},
    };
    for (const SuchFall& f : faelle) {
        GruenAb kreis(f.dGruenAb);
        TVorlaufSucheEingabe e;
        e.dVorlaufC = f.dStart;
        e.iVorlaufMinTemp = 40;
        e.dLaengeMaxM = 30;
        THinweisListen h;
        const TVorlaufSuche r = SucheVorlauf(kreis, e, h);
        SCOPED_TRACE(f.sWarum);
        std::vector<double> erwartet = f.adBerechnet;
        if (f.dStart == 35)
            erwartet.push_back(40); // 42 − 3 stops at the floor
        EXPECT_EQ(r.adBerechnet, erwartet);
        EXPECT_DOUBLE_EQ(r.dVorlaufC, f.dErgebnis);
        EXPECT_EQ(r.status, f.status);
        if (f.dStart != 35) {
            int iIter = 0;
            for (bool b : kreis.abIteration)
                iIter += b ? 1 : 0;
            EXPECT_EQ(iIter, f.iIterationen);
        }
        EXPECT_EQ(r.bWarnung89, f.status == N);
        EXPECT_EQ(h.slHinweiseWarnung.size(), f.status == N ? 1 : 0);
    }
}

TEST(SucheVorlauf, FailureWarningAndOtherKinds) {
    THinweisListen h;
    TVorlaufSucheEingabe e;
    e.dVorlaufC = 70;
    e.dLaengeMaxM = 30;
    GruenAb nie(1000);
    TVorlaufSuche r = SucheVorlauf(nie, e, h);
    EXPECT_EQ(h.slHinweiseWarnung,
              QStringList{
                  QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur >89 Grad. Gewählte Heizkörper für "
                                 "berechnete Heizlast erheblich zu klein.")});

    // A heat-pump circuit is judged by AmpelVL alone, even with a red AmpelR.
    GruenAb wp(50, true);
    e.bWaermepumpe = true;
    r = SucheVorlauf(wp, e, h);
    EXPECT_EQ(r.status, TVorlaufSucheStatus::Gefunden);
    EXPECT_DOUBLE_EQ(r.dVorlaufC, 50);

    // An underfloor circuit is calculated once; the driver picks its flow temperature.
    GruenAb fbh(0, false, 45);
    e.bFBH = true;
    e.dLaengeMaxM = 0;
    r = SucheVorlauf(fbh, e, h);
    EXPECT_EQ(r.status, TVorlaufSucheStatus::Fussboden);
    EXPECT_EQ(r.adBerechnet, std::vector<double>{70});
    EXPECT_DOUBLE_EQ(r.dVorlaufC, 45);

    // A radiator circuit without length calculates nothing.
    GruenAb ohne(0);
    e.bFBH = false;
    e.dVorlaufC = 35;
    r = SucheVorlauf(ohne, e, h);
    EXPECT_EQ(r.status, TVorlaufSucheStatus::LaengeFehlt);
    EXPECT_TRUE(r.adBerechnet.empty());
    EXPECT_DOUBLE_EQ(r.dVorlaufC, 75);
}

// The search keeps its steps; a flow temperature it ends with above the circuit's maximum (the heat
// generator's "Maximale Vorlauftemperatur") is said once, naming both.
TEST(SucheVorlauf, AResultAboveTheCircuitsMaximumIsSaid) {
    DeutscheFormate formate;
    struct Fall {
        const char* sWarum;
        bool bFBH;
        double dGruenAb;   // radiator circuit: green from; underfloor: the rooms' need
        double dMax;       // EdMaxTV
        const char* sText; // empty: nothing said
        bool bZuKlein = false;
    };
    const Fall faelle[] = {
        {"radiators green from 58 against 55", false, 58, 55,
         "Die ermittelte Vorlauftemperatur von 58 °C liegt über der maximalen Vorlauftemperatur des "
         "Heizkreises von 55 °C!"},
        {"radiators green from 55 against 55: at the maximum, nothing", false, 55, 55, ""},
        {"no maximum entered", false, 58, 0, ""},
        {"underfloor need 45,3 against 35", true, 45.3, 35,
         "Die ermittelte Vorlauftemperatur von 45,3 °C liegt über der maximalen Vorlauftemperatur des "
         "Heizkreises von 35 °C!"},
        {"underfloor need 34,9 against 35", true, 34.9, 35, ""},
        {"never green: the failure display says it, not this", false, 1000, 55, ""},
        {"underfloor areas too small: nothing found, nothing said", true, 97.7, 60, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWarum);
        GruenAb kreis(f.bFBH ? 0 : f.dGruenAb, false, f.bFBH ? f.dGruenAb : 0);
        kreis.bZuKlein = f.bZuKlein;
        TVorlaufSucheEingabe e;
        e.dVorlaufC = 75;
        e.iVorlaufMinTemp = 40;
        e.dLaengeMaxM = 30;
        e.bFBH = f.bFBH;
        e.dMaxVorlaufC = f.dMax;
        THinweisListen h;
        const TVorlaufSuche r = SucheVorlauf(kreis, e, h);
        EXPECT_EQ(r.sUeberMaximum, QString::fromUtf8(f.sText));
        EXPECT_EQ(r.status == TVorlaufSucheStatus::NichtGefunden, f.bZuKlein || f.dGruenAb > 90);
        EXPECT_FALSE(r.bWarnung89 && f.bFBH);
        // The steps are those of a search without a maximum.
        GruenAb ohne(f.bFBH ? 0 : f.dGruenAb, false, f.bFBH ? f.dGruenAb : 0);
        e.dMaxVorlaufC = 0;
        EXPECT_EQ(SucheVorlauf(ohne, e, h).adBerechnet, r.adBerechnet);
    }
}

TEST(Vorlaufschritte, UpDownAndTheDesiredFlowTemperature) {
    DeutscheFormate formate;
    EXPECT_DOUBLE_EQ(VorlaufHochWert(55), 56);
    EXPECT_DOUBLE_EQ(VorlaufHochWert(45.4), 46);
    EXPECT_DOUBLE_EQ(VorlaufHochWert(100), 100);
    EXPECT_DOUBLE_EQ(VorlaufHochWert(99.6), 100);
    EXPECT_DOUBLE_EQ(VorlaufSenkenWert(75, 3, 40), 72);
    EXPECT_DOUBLE_EQ(VorlaufSenkenWert(41, 1, 40), 40);
    EXPECT_DOUBLE_EQ(VorlaufSenkenWert(40, 1, 40), 40); // at the floor: recalculated unchanged
    EXPECT_DOUBLE_EQ(VorlaufSenkenWert(42, 3, 40), 40); // never below the floor
    EXPECT_DOUBLE_EQ(VorlaufSucheStart(35, 40, false), 75);
    EXPECT_DOUBLE_EQ(VorlaufSucheStart(35, 40, true), 35);
    EXPECT_DOUBLE_EQ(VorlaufSucheStart(40, 40, false), 40);

    struct SenkenFall {
        double dVorlaufC;
        std::optional<double> dRuecklaufC;
        bool bMoeglich;
    };
    const SenkenFall senken[] = {
        {45, 43, true},
        {45, 44, false},          // one degree less would reach the return temperature
        {45, 44.5, false},        // or lie below it
        {40, 38, true},           // at the floor the step itself stays there
        {45, std::nullopt, true}, // no return temperature yet: counts as 0 °C
        {1, std::nullopt, false}, // ... and 0 itself is no room to step
        {1.5, std::nullopt, true},
    };
    for (const SenkenFall& f : senken)
        EXPECT_EQ(VorlaufSenkenMoeglich(f.dVorlaufC, f.dRuecklaufC), f.bMoeglich)
            << f.dVorlaufC << " / " << f.dRuecklaufC.value_or(-1);

    struct WVLFall {
        const char* sVon;
        bool bHoch;
        const char* sNach;
    };
    const WVLFall faelle[] = {
        {"90", true, "91"}, {"91", true, "55"},  {"10", false, "9"}, {"9", false, "55"},
        {"0", true, "55"},  {"55", false, "54"}, {"10", true, "11"}, {"90", false, "89"},
    };
    for (const WVLFall& f : faelle)
        EXPECT_EQ(WunschVLSchritt(QString::fromUtf8(f.sVon), f.bHoch), QString::fromUtf8(f.sNach))
            << f.sVon << (f.bHoch ? " up" : " down");
}

} // namespace
