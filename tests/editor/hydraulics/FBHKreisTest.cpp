// An underfloor circuit through the circuit calculation: steps 1a and 1b per room, the circuit's
// flow temperature, the manifold valves, and every result stored.

#include "editor/hydraulics/THydraulikRechnung.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"

#include "platform/sys/Messages.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/DatabaseRows.h"
#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/TabellenScan.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace F = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sMain = QStringLiteral("qor_main");

THydraulikAufruf Aufruf() {
    THydraulikAufruf a;
    a.sProjektID = F::sPjId;
    a.sHKID = F::sHKID;
    a.sHKName = F::sHKName;
    a.dAussenTempNormC = -12;
    return a;
}

TQOR_HK_VentileZeile Zone(const QString& sID = F::sZone) {
    return *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, sID}});
}

TQOR_VolumenZeile Kreis() {
    return *LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
}

class FBHKreis : public ::testing::Test {
protected:
    void SetUp() override { tmp.declareAliases(); }
    THydraulikErgebnis Berechne(const THydraulikAufruf& a = Aufruf()) {
        THydraulikRechnung rechnung(sTemp, sMain);
        THydraulikErgebnis e = rechnung.Berechne(a);
        EXPECT_TRUE(e.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
        return e;
    }
    DeutscheFormate formate;
    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    platform::MessageHook hook;
};

TEST_F(FBHKreis, WorkedExampleEndToEnd) {
    F::Schreibe(sTemp);
    const THydraulikErgebnis e = Berechne();

    // 1000 W at 20 °C for 800 W: F 0,8, the first flow temperature with 5 K spread is 43,1 °C,
    // above the chosen 35 °C, so the circuit runs at 43,1 °C.
    const TQOR_HK_VentileZeile z = Zone();
    EXPECT_EQ(z.sF, QStringLiteral("0,8"));
    EXPECT_EQ(z.sUeberdim, QStringLiteral("1,25"));
    EXPECT_EQ(z.sNormLeistungKor, QStringLiteral("1000"));
    EXPECT_EQ(z.sAnteilRHL, QStringLiteral("800"));
    EXPECT_DOUBLE_EQ(z.dVLTempErfHK.value_or(0), 43.1);
    EXPECT_EQ(z.sRuecklTemp, QStringLiteral("37,9"));
    EXPECT_EQ(z.sM_str, QStringLiteral("153,28"));
    EXPECT_DOUBLE_EQ(z.dM_str_min.value_or(0), 2.55);
    EXPECT_EQ(z.sM_str15, QStringLiteral("52,75"));
    EXPECT_EQ(z.sPTatsaechl, QStringLiteral("1000"));
    EXPECT_EQ(z.sRaumName, QStringLiteral("Bad"));
    EXPECT_EQ(z.sHKName, F::sHKName);
    // The manifold valve step wrote its columns.
    EXPECT_EQ(z.sVHersteller, QStringLiteral("Beispiel"));
    EXPECT_EQ(z.sVertTyp, QStringLiteral("Verteilerventil generisch"));
    EXPECT_EQ(z.sVAnschluss, QStringLiteral("60"));
    EXPECT_EQ(z.sEntfernung, QStringLiteral("1,022")); // mbar/m, text with decimal comma
    EXPECT_FALSE(z.sVeFBH.isEmpty());
    EXPECT_EQ(z.sVeText,
              QStringLiteral("Thermisch ungünstigste Heizfläche; Hydraulisch ungünstigste Heizfläche; "));

    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sGewVorlaufTemp, QStringLiteral("43,1"));
    EXPECT_EQ(k.sVolStrom, QStringLiteral("153"));
    EXPECT_EQ(k.sRuecklaufTemp.left(4), QStringLiteral("37,9"));
    EXPECT_EQ(k.sNTReady, QStringLiteral("x"));
    EXPECT_FALSE(k.sFoerderhPumpeGew.isEmpty());

    EXPECT_EQ(e.rechnung.sRaumIDUnguenstig, F::sRaum);
    EXPECT_TRUE(e.rechnung.bVorlaufOk);
    EXPECT_TRUE(e.rechnung.hinweise.slHinweiseWarnung.isEmpty()) << qPrintable(e.sHinweisText);
    EXPECT_TRUE(e.sHinweisText.contains(QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein "
                                                       "Mischer erfasst.")));
}

TEST_F(FBHKreis, HighChosenFlowTemperatureCapsTheSpreadAtFifteen) {
    TQOR_VolumenZeile k = F::Kreis();
    k.sGewVorlaufTemp = QStringLiteral("70");
    F::Schreibe(sTemp, k);
    TQOR_SonderEBZeile m;
    m.sID = QStringLiteral("73717800000151");
    m.sPjId = F::sPjId;
    m.sHKID = F::sHKID;
    m.sGeraet = QStringLiteral("3-Wege-Mischer");
    m.sKv = QStringLiteral("4");
    m.sVolStrAnteil = QStringLiteral("100");
    m.sPosition = QStringLiteral("nach");
    FuegeZeilenEin(sTemp, QList<TQOR_SonderEBZeile>{m});
    const THydraulikErgebnis e = Berechne();

    // At 70 °C the spread would be 43,6 K: it is held at 15 K.
    const TQOR_HK_VentileZeile z = Zone();
    EXPECT_EQ(z.sRuecklTemp, QStringLiteral("55"));
    EXPECT_EQ(z.sM_str, QStringLiteral("52,75")); // 0,86 · 800 · 1,15 / 15
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(Kreis().sNTReady, QString());
    EXPECT_FALSE(e.rechnung.bVorlaufOk);
    EXPECT_EQ(e.rechnung.hinweise.slHinweiseWarnung,
              QStringList{QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur >49 Grad. Gewählte "
                                         "Fußbodenheizung für berechnete Heizlast zu klein.")});
    EXPECT_FALSE(e.sHinweisText.contains(QStringLiteral("kein Mischer")));
}

TEST_F(FBHKreis, TheSearchRunsAtTheHighestNeedOfAllZonesNotTheLastOne) {
    F::Schreibe(sTemp);
    // A second zone without output comes last in the room: on its own it would need only
    // 27,5 °C (20 + 2,5 + 5) and hand back F 0.
    const QString sZone2 = QStringLiteral("73717800000132");
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{F::Zone(sZone2, "0")});
    THydraulikAufruf a = Aufruf();
    a.bVorlaufErmittlung = true;
    const THydraulikErgebnis e = Berechne(a);

    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("43,1"));
    EXPECT_EQ(e.rechnung.sRaumIDUnguenstig, F::sRaum);
    EXPECT_DOUBLE_EQ(Zone(sZone2).dVLTempErfHK.value_or(0), 27.5);
    EXPECT_EQ(Zone(sZone2).sM_str, QStringLiteral("0"));
    EXPECT_EQ(Zone().sRuecklTemp, QStringLiteral("37,9"));
}

// What limits a floor is its surface temperature (DIN EN 1264-2): its heat flux may not exceed
// q_G = 8.92 (35 − θi)^1.1 W/m² (35 °C, the highest surface temperature the standard admits in any
// zone: 175 W/m² at 20 °C, 125 W/m² at 24 °C). A second room beside "Bad" (43,1 °C), its one area
// as the planner enters it; each need computed by hand from step 1a (share, output at θi, F, ΔθH,
// the first 0,1 K step with 5 K spread). Within the limit a need above 49 °C is a design with the
// ">49 Grad" warning, by the button and by the search; beyond it (or beyond 100 °C) the room is
// uncovered: the run has no result, names the room and why, and keeps the circuit's 35 °C.
TEST_F(FBHKreis, AFloorIsUncoveredOnlyBeyondItsSurfaceLimitAbove49DegreesItIsADesignWithItsWarning) {
    struct Fall {
        const char* sWas;
        const char* sName;
        const char* sLast;
        const char* sTemp;
        const char* sLeistung;
        double dFlaecheM2;
        double dZusatzheizungW; // ZMinus2: an electric heater covers this much
        QString sVorlauf;       // a design: the flow temperature it runs at
        QString sHinweis;       // no result: the warning naming the room
    };
    const QString sFBH49 = QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur >49 Grad. Gewählte "
                                          "Fußbodenheizung für berechnete Heizlast zu klein.");
    const Fall faelle[] = {
        // 455 W on 6,5 m² = 70 W/m², q_G 125 W/m²; 390 W at 24 °C give 325,7 W: F 1,4, 55,4 °C.
        {"shower bath, 70 W/m² at 24 °C", "Duschbad", "455", "24", "390", 6.5, 0, QStringLiteral("55,4"), {}},
        // A carpet's zone of 59,6 W/m² at 50/40/20 for 70 W/m²: F 1,17, 51,5 °C.
        {"carpet, 70 W/m² at 20 °C", "Wohnen", "700", "20", "596", 10, 0, QStringLiteral("51,5"), {}},
        // 800 W less 200 W of an electric towel radiator on 7 m² = 85,7 W/m²; 597 W give 498,6 W at
        // 24 °C: F 1,2, 51,7 °C.
        {"bath beside a towel radiator", "Bad OG", "800", "24", "597", 7, 200, QStringLiteral("51,7"), {}},
        // 3000 W on 6,5 m² = 462 W/m²: far beyond 125 W/m² (it would need 186,3 °C).
        {"a zone far too small", "Duschbad", "3000", "24", "390", 6.5, 0, {},
         QStringLiteral("Für Raum EG: Duschbad ist die Fußbodenheizung für die Raumheizlast von 3000 W zu klein: "
                        "6,5 m² Fußboden müssten 462 W/m² abgeben (bei einer Vorlauftemperatur von 186,3 °C), nach "
                        "DIN EN 1264-2 höchstens 125 W/m² bei 35 °C Oberflächentemperatur. Die Berechnung ergibt "
                        "kein Ergebnis.")},
        // 150 W/m² within 175 W/m², but 30 W/m² of output: F 5, 130,5 °C, no hot-water heating.
        {"within the limit, beyond 100 °C", "Wohnen", "1500", "20", "300", 10, 0, {},
         QStringLiteral("Für Raum EG: Wohnen ist die Fußbodenheizung für die Raumheizlast von 1500 W zu klein: Sie "
                        "erfordert eine Vorlauftemperatur von 130,5 °C, über 100 °C. Die Berechnung ergibt kein "
                        "Ergebnis.")},
    };
    F::Schreibe(sTemp);
    const DatabaseCopy geschrieben(sTemp);
    for (const Fall& f : faelle)
        for (const bool bSuche : {false, true}) {
            SCOPED_TRACE(f.sWas);
            SCOPED_TRACE(bSuche ? "the search" : "the button");
            geschrieben.restore();
            F::SchreibeZweitenRaum(sTemp, f.sName, f.sLast, f.sTemp, f.sLeistung, f.dFlaecheM2);
            if (f.dZusatzheizungW > 0) {
                TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaum2}});
                r.dZMinus2 = f.dZusatzheizungW;
                AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
            }
            THydraulikAufruf a = Aufruf();
            a.bVorlaufErmittlung = bSuche;
            const THydraulikErgebnis e = Berechne(a);
            const TQOR_VolumenZeile k = Kreis();
            const QStringList& warnungen = e.rechnung.hinweise.slHinweiseWarnung;
            EXPECT_FALSE(e.rechnung.bUnterversorgt);
            EXPECT_FALSE(e.rechnung.bVorlaufOk);
            if (f.sHinweis.isEmpty()) {
                EXPECT_FALSE(e.rechnung.bOhneDurchfluss);
                EXPECT_EQ(k.sVorlaufUngueltig, QString());
                EXPECT_EQ(k.sGewVorlaufTemp, f.sVorlauf);
                EXPECT_DOUBLE_EQ(Zone(F::sZone2).dVLTempErfHK.value_or(0), TBib::Text2Zahl(f.sVorlauf));
                EXPECT_FALSE(k.sRuecklaufTemp.isEmpty());
                EXPECT_EQ(warnungen, QStringList{sFBH49});
            } else {
                EXPECT_TRUE(e.rechnung.bOhneDurchfluss);
                EXPECT_EQ(k.sVorlaufUngueltig, QStringLiteral("x"));
                EXPECT_EQ(k.sNTReady, QString());
                EXPECT_EQ(k.sRuecklaufTemp, QString());
                // The flow temperature its rooms cannot get is not stored, nor a slope from it: the
                // circuit keeps its own.
                EXPECT_EQ(k.sGewVorlaufTemp, QStringLiteral("35"));
                EXPECT_EQ(k.sSteil, QString());
                EXPECT_EQ(warnungen, QStringList{f.sHinweis});
                // "Bad" keeps its figures.
                EXPECT_DOUBLE_EQ(Zone().dVLTempErfHK.value_or(0), 43.1);
                EXPECT_EQ(Zone().sF, QStringLiteral("0,8"));
            }
        }
}

TEST_F(FBHKreis, IncompleteZonesStopTheRunWithTheirBox) {
    F::Schreibe(sTemp);
    TQOR_HK_VentileZeile z = Zone();
    z.sVerteiler.clear();
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    THydraulikRechnung rechnung(sTemp, sMain);
    const THydraulikErgebnis e = rechnung.Berechne(Aufruf());
    EXPECT_FALSE(e.bGespeichert);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().text,
              QStringLiteral("Bitte erfassen Sie noch folgende Daten im Dialog Fußbodenheizung/Verteiler/"
                             "Ventile:\n\n'Verteiler' im Raum EG: Bad; \n\n"));
    EXPECT_TRUE(Zone().sM_str.isEmpty());
}

// Stored values no floor has stop the run with one box naming the zone's room (or the manifold)
// and the value; nothing is written and no table gains a value that is not a finite number.
TEST_F(FBHKreis, HostileStoredValuesStopTheRunNamingRoomAndValue) {
    struct Fall {
        const char* sWas;
        std::function<void()> aendern;
        QString sWo, sWert;
    };
    const auto zone = [](const std::function<void(TQOR_HK_VentileZeile&)>& f) {
        return [=] {
            TQOR_HK_VentileZeile z = Zone();
            f(z);
            AendereZeile(sTemp, z, {HV::ID, HV::PjId});
        };
    };
    const QList<Fall> faelle{
        {"zone area 1e300", zone([](auto& z) { z.dFBFlaeche = 1e300; }), "Bad", "1E300 m²"},
        {"negative pipe diameter", zone([](auto& z) { z.dInDurch = -5; }), "Bad", "-5 mm"},
        {"zone output as text", zone([](auto& z) { z.sLeistung = QStringLiteral("NaN"); }), "Bad",
         "'NaN' ist keine gültige Zahl"},
        {"manifold supply line as text",
         [] {
             TQOR_VerteilerZeile v = F::Verteiler();
             v.sLaengeZul = QStringLiteral("abc");
             AendereZeile(sTemp, v, {Spalten::QOR_Verteiler::ID, Spalten::QOR_Verteiler::PjId});
         },
         "Verteiler HKV 1", "'abc' ist keine gültige Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        for (const QString& sTabelle :
             {QString(Spalten::QOR_Daten::Tabelle), QString(Spalten::QOR_Volumen::Tabelle),
              QString(HV::Tabelle), QString(Spalten::QOR_Verteiler::Tabelle)})
            platform::db::Statement(sTemp,
                                    QStringLiteral("DELETE FROM ") + platform::db::quoteIdentifier(sTabelle))
                .exec();
        F::Schreibe(sTemp);
        f.aendern();
        const TQOR_HK_VentileZeile vorher = Zone();
        const QStringList slVorher = NichtEndlicheWerte(sTemp);
        hook.clear();
        THydraulikRechnung rechnung(sTemp, sMain);
        const THydraulikErgebnis e = rechnung.Berechne(Aufruf());
        EXPECT_FALSE(e.bGespeichert);
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_TRUE(hook.shown().first().text.contains(f.sWo)) << qPrintable(hook.shown().first().text);
        EXPECT_TRUE(hook.shown().first().text.contains(f.sWert)) << qPrintable(hook.shown().first().text);
        EXPECT_EQ(Zone(), vorher);
        EXPECT_EQ(NichtEndlicheWerte(sTemp), slVorher);
    }
}

TEST_F(FBHKreis, RadiatorRowsOfAnUnderfloorCircuitAreRemoved) {
    F::Schreibe(sTemp);
    TQOR_HK_VentileZeile h = F::Zone(QStringLiteral("73717800000133"), "500");
    h.sBauart = QStringLiteral("Flachheizkörper");
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{h});
    Berechne();
    const auto zeilen = LeseZeilen<TQOR_HK_VentileZeile>(sTemp, {{HV::PjId, F::sPjId}});
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.first().sID, F::sZone);
}

} // namespace
