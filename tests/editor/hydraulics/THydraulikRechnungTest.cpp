#include "editor/hydraulics/THydraulikRechnung.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/editor/hydraulics/TabellenScan.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sMain = QStringLiteral("qor_main");

QList<TQOR_HK_VentileZeile> Heizkoerper() {
    return LeseZeilen<TQOR_HK_VentileZeile>(sTemp, {{HV::PjId, F::sPjId}}, {HV::ID});
}

TQOR_HK_VentileZeile Heizkoerper(const char* sID) {
    return *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QString::fromLatin1(sID)}});
}

QList<TQOR_VolumenZeile> Volumen() {
    return LeseZeilen<TQOR_VolumenZeile>(sTemp, {{V::PjID, F::sPjId}}, {V::RaumID});
}

TQOR_VolumenZeile Kreis() {
    return Volumen().first(); // the circuit's RaumID is empty and sorts first
}

class HydraulikRechnung : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.declareAliases();
        F::Schreibe(sTemp);
    }
    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    platform::MessageHook hook;
    THydraulikRechnung rechnung{sTemp, sMain};
};

TEST_F(HydraulikRechnung, StoresTheRadiatorStepOfEveryRoom) {
    const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
    ASSERT_TRUE(e.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));

    // The worked radiator: 1000 W, n 1.3, alone at 20 °C with 800 W to cover, flow 70 °C.
    const TQOR_HK_VentileZeile a = Heizkoerper("73717800000031");
    EXPECT_EQ(a.sAnteilRHL, QStringLiteral("800"));
    EXPECT_EQ(a.sNormLeistungKor, QStringLiteral("1000"));
    EXPECT_EQ(a.sF, QStringLiteral("0,8"));
    EXPECT_EQ(a.sUeberdim, QStringLiteral("1,25"));
    EXPECT_EQ(a.sRuecklTemp, QStringLiteral("55"));
    EXPECT_EQ(a.sPTatsaechl, QStringLiteral("801,32"));
    EXPECT_EQ(a.sM_str, QStringLiteral("45,93"));
    EXPECT_EQ(a.sM_str15, QStringLiteral("45,93"));
    EXPECT_EQ(a.dVLTempErfHK, 65);
    // The room columns every calculated row receives.
    EXPECT_EQ(a.sHKName, F::sHKName);
    EXPECT_EQ(a.sRaumName, QStringLiteral("Wohnen"));
    EXPECT_EQ(a.sGeschoss, QStringLiteral("EG"));
    EXPECT_EQ(a.iGeschoss4P, 0);
    EXPECT_EQ(a.sWNr + a.sRNr, QStringLiteral("101"));
    EXPECT_EQ(a.sRHL, QStringLiteral("800"));
    EXPECT_EQ(a.sSpezRHzL, QStringLiteral("40"));
    EXPECT_EQ(a.sLVB, QString());

    // Two radiators share their room's load by catalogue output.
    EXPECT_EQ(Heizkoerper("73717800000032").sAnteilRHL, QStringLiteral("480"));
    EXPECT_EQ(Heizkoerper("73717800000033").sAnteilRHL, QStringLiteral("320"));

    // The surcharge of the air network raises the load to cover and marks the room "P"; 24 °C
    // lowers the radiator's output to 897 W.
    const TQOR_HK_VentileZeile c = Heizkoerper("73717800000034");
    EXPECT_EQ(c.sRHL, QStringLiteral("600"));
    EXPECT_EQ(c.sLVB, QStringLiteral("P"));
    EXPECT_EQ(c.sNormLeistungKor, QStringLiteral("897"));
    EXPECT_EQ(c.sF, QStringLiteral("0,67"));
    EXPECT_EQ(c.iGeschoss4P, -1);

    // Storey ordinals of the room records.
    QHash<QString, qint64> geschoss4P;
    for (const TQOR_VolumenZeile& r : Volumen())
        geschoss4P.insert(r.sRaumID, r.iGeschoss4P.value_or(999));
    EXPECT_EQ(geschoss4P.value(F::sRaumA), 0);
    EXPECT_EQ(geschoss4P.value(F::sRaumB), 1);
    EXPECT_EQ(geschoss4P.value(F::sRaumC), -1);

    EXPECT_EQ(e.rechnung.slLuftverbund,
              (QStringList{QStringLiteral("EG: 1.01 Wohnen:LVB-"), QStringLiteral("OG: Kind:LVB-"),
                           QStringLiteral("KG: Hobby:LVB-P")}));
}

TEST_F(HydraulikRechnung, StoresTheCircuitTotalsAndTheHydraulicResults) {
    ASSERT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert);
    const TQOR_VolumenZeile k = Kreis();
    // Step 1: 800 + 800 + 500 W of transmission over 60 m².
    EXPECT_EQ(k.sFlaeche, QStringLiteral("60"));
    EXPECT_EQ(k.sBerechnRaumHeizL, QStringLiteral("2,1"));
    EXPECT_EQ(k.sHeizlastTransV, QStringLiteral("2,1"));
    EXPECT_EQ(k.sSpezRaumHeizL, QStringLiteral("35"));
    EXPECT_EQ(k.sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(k.sNTReady, QString());
    EXPECT_EQ(k.sCBManEingabe, QString());

    // Step 2, worked from the stored mass flows with the rules of the valve step.
    double dM = 0, dM15 = 0, dRlM = 0;
    for (const TQOR_HK_VentileZeile& h : Heizkoerper()) {
        dM += TBib::Text2Zahl(h.sM_str);
        dM15 += TBib::Text2Zahl(h.sM_str15);
        dRlM += TBib::Text2Zahl(h.sM_str) * TBib::Text2Zahl(h.sRuecklTemp);
    }
    const double r = std::pow(dM / dM15, 2);
    const double dpNetz = r * 1.5 * 30;
    const double dpNach = TBib::Runde1(std::pow(dM / 2.5, 2) * 0.001);
    // Room F values 0.8, 0.8 and 0.67 give a ratio below 1.2: the authority 0.3 counts.
    const double dpErf = TBib::Runde2((dpNetz + dpNach) / (1 - 0.3));
    ASSERT_LT(dpErf, 100);
    EXPECT_DOUBLE_EQ(TBib::Text2Zahl(k.sDiffDruck), dpErf);
    EXPECT_EQ(k.sDiffDruckMin, QStringLiteral("100"));     // P-min
    EXPECT_EQ(k.sFoerderhPumpeErf, QStringLiteral("100")); // no regulator, nothing before it
    EXPECT_EQ(k.sFoerderhPumpeGew, QStringLiteral("150")); // the first stage that reaches it
    EXPECT_EQ(k.sFoerderhPumpeGewM, QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(TBib::Text2Zahl(k.sSonderEBDruckNach), dpNach);
    EXPECT_DOUBLE_EQ(TBib::Text2Zahl(k.sDPNetz), TBib::Runde1(dpNetz));
    EXPECT_DOUBLE_EQ(TBib::Text2Zahl(k.sRWert), TBib::Runde2(r * 1.0));
    EXPECT_EQ(k.sVolStrom, QString::number(TBib::RundeN(0, dM)));
    EXPECT_DOUBLE_EQ(TBib::Text2Zahl(k.sDPVentileWeit), TBib::RundeN(0, 150 - dpNach - dpNetz));
    EXPECT_EQ(k.sSteil, QStringLiteral("1,4"));
    EXPECT_EQ(k.sSpezVeNMF, QStringLiteral("000"));
    EXPECT_FALSE(k.dStrRegKV.has_value());
    EXPECT_NEAR(TBib::Text2Zahl(k.sRuecklaufTemp), dRlM / dM, 0.01); // rows hold rounded flows

    // Every valve got its pressure, kv and a presetting from the example catalogue.
    for (const TQOR_HK_VentileZeile& h : Heizkoerper()) {
        EXPECT_EQ(h.sDperf, k.sDiffDruck) << qPrintable(h.sID);
        EXPECT_GT(TBib::Text2Zahl(h.sKv), 0) << qPrintable(h.sID);
        EXPECT_FALSE(h.sVe.isEmpty()) << qPrintable(h.sID);
    }
}

TEST_F(HydraulikRechnung, AValveOfTheFlowCatalogueIsSetByItsFlow) {
    // Every radiator gets the example maker's pressure-independent valve of the shipped catalogue.
    platform::db::updateRows(sTemp, HV::Tabelle, {{HV::VTyp, QStringLiteral("DV generisch")}},
                             {{HV::PjId, F::sPjId}});
    ASSERT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert);
    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sSpezVeNMF, QStringLiteral("111"));

    double dM = 0, dM15 = 0, dMMax = 0;
    for (const TQOR_HK_VentileZeile& h : Heizkoerper()) {
        dM += TBib::Text2Zahl(h.sM_str);
        dM15 += TBib::Text2Zahl(h.sM_str15);
        dMMax = std::max(dMMax, TBib::Text2Zahl(h.sM_str));
    }
    const double dpNetz = std::pow(dM / dM15, 2) * 1.5 * 30;
    const double dpNach = TBib::Runde1(std::pow(dM / 2.5, 2) * 0.001);
    // A far valve is there: the whole network pressure, the base and the fittings after the
    // regulator; the base rises to 150 mbar only when one such valve carries 100 kg/h.
    const double dpPI = dpNetz + (dMMax >= 100 ? 150 : 100) + dpNach;
    const double dpErf = TBib::Runde2(std::max((dpNetz + dpNach) / (1 - 0.3), dpPI));
    EXPECT_NEAR(TBib::Text2Zahl(k.sDiffDruck), dpErf, 0.011);

    // The shipped row of "DV generisch" passes 30, 60, … 540 l/h at settings 1 … 18: the first
    // setting that reaches the valve's flow.
    for (const TQOR_HK_VentileZeile& h : Heizkoerper()) {
        const double dMStr = TBib::Text2Zahl(h.sM_str);
        ASSERT_GT(dMStr, 0);
        const int iStufe = int(std::ceil(dMStr / 30));
        ASSERT_LT(iStufe, 18);
        EXPECT_EQ(h.sVe, QString::number(iStufe)) << qPrintable(h.sID) << " " << dMStr;
        EXPECT_EQ(h.sVeA, QStringLiteral("0")) << qPrintable(h.sID);
        EXPECT_FALSE(h.sVeText.contains(QStringLiteral("kv-Wert"))) << qPrintable(h.sVeText);
    }
}

TEST_F(HydraulikRechnung, HintsAreSortedByStoreyAndJoinedForTheMemo) {
    // A room without heat load on the top floor, one without transmission in the cellar.
    TQOR_VolumenZeile d = F::Raum(QStringLiteral("73717800000024"), "Bad", "DG", "0", "24");
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{d});
    const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
    ASSERT_TRUE(e.bGespeichert);
    const QStringList sl = e.rechnung.hinweise.slHinweiseRaum;
    ASSERT_EQ(sl.size(), 3) << qPrintable(sl.join(QLatin1Char('|')));
    EXPECT_EQ(sl.at(0), QStringLiteral("Für Raum DG: Bad wurde noch keine Raumheizlast erfasst."));
    EXPECT_EQ(sl.at(1), QStringLiteral("Für Raum DG: Bad wurden noch keine Transmissionsverluste erfasst."));
    EXPECT_EQ(sl.at(2),
              QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!"));
    EXPECT_TRUE(e.sHinweisText.startsWith(sl.join(QLatin1Char('\n')) + QLatin1Char('\n')));
}

TEST_F(HydraulikRechnung, AMissingOrDoubledCircuitRecordIsReportedAndNothingIsWritten) {
    struct Fall {
        const char* sName;
        int iKreise;
        const char* sText;
    };
    for (const Fall& f : {Fall{"missing", 0, "nicht gefunden"}, Fall{"doubled", 2, "mehrfach vorhanden"}}) {
        platform::db::Statement del(sTemp, QStringLiteral("DELETE FROM QOR_Volumen WHERE RaumID = ''"));
        del.exec();
        FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>(f.iKreise, F::Kreis()));
        hook.clear();
        const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
        EXPECT_FALSE(e.bGespeichert) << f.sName;
        ASSERT_EQ(hook.shown().size(), 1) << f.sName;
        EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Fehler")) << f.sName;
        EXPECT_TRUE(hook.shown().first().text.contains(QString::fromUtf8(f.sText))) << f.sName;
        for (const TQOR_HK_VentileZeile& h : Heizkoerper())
            EXPECT_TRUE(h.sM_str.isEmpty()) << f.sName;
    }
}

TEST_F(HydraulikRechnung, InputChecksStopTheRunWithTheirOneBox) {
    struct Fall {
        const char* sName;
        std::function<void()> aendern;
        const char* sTitel;
        QString sText;
    };
    const auto kreis = [](const std::function<void(TQOR_VolumenZeile&)>& f) {
        TQOR_VolumenZeile k = Kreis();
        f(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    };
    const QList<Fall> faelle{
        {"incomplete radiators",
         [] {
             TQOR_HK_VentileZeile h = Heizkoerper("73717800000031");
             h.sVHersteller = QStringLiteral("Anderer Hersteller");
             h.sVTyp.clear();
             h.sExponent = QStringLiteral("0");
             AendereZeile(sTemp, h, {HV::ID});
             h = Heizkoerper("73717800000034");
             h.sEntfernung.clear();
             AendereZeile(sTemp, h, {HV::ID});
         },
         "Information",
         QStringLiteral(
             "Bitte erfassen Sie noch folgende Daten im Dialog Heizkörper/Ventile:\n\n"
             "'Exponent' 'Ventiltyp' im Raum EG: Wohnen; für Heizkörper: Flachheizkörper 1000 W\n\n"
             "'Entfernung zur Pumpe' im Raum KG: Hobby; für Heizkörper: Flachheizkörper 1000 W\n\n")},
        {"connection pipe without size",
         [&] {
             kreis([](TQOR_VolumenZeile& k) {
                 k.sHKAnlAn = QStringLiteral("x");
                 k.sRohrDimLStr = QStringLiteral("22 x 1,0");
             });
         },
         "Hinweis",
         QStringLiteral("Bitte die Rohrdimension und den Rohrinnendurchmesser unter 'Anlagenkomponenten' "
                        "erfassen!")},
        {"manual regulator without value",
         [&] {
             kreis([](TQOR_VolumenZeile& k) {
                 k.sDDRVorh = QStringLiteral("x");
                 k.sCBDDRMan = QStringLiteral("x");
             });
         },
         "Hinweis",
         QStringLiteral(
             "Bitte den Einstellwert des Differenzdruckreglers unter 'Anlagenkomponenten' erfassen!")},
        {"no longest branch",
         [&] { kreis([](TQOR_VolumenZeile& k) { k.sMaxLaenge = QStringLiteral("0,5"); }); }, "Hinweis",
         QStringLiteral("Länge von der Pumpe zum entferntesten Heizkörper bitte erfassen!")},
    };
    for (const Fall& f : faelle) {
        for (const char* sTabelle : {"QOR_Daten", "QOR_Volumen", "QOR_HK_Ventile", "QOR_SonderEB"}) {
            platform::db::Statement del(sTemp, QStringLiteral("DELETE FROM %1").arg(QLatin1String(sTabelle)));
            del.exec();
        }
        F::Schreibe(sTemp);
        f.aendern();
        hook.clear();
        EXPECT_FALSE(rechnung.Berechne(F::Aufruf()).bGespeichert) << f.sName;
        ASSERT_EQ(hook.shown().size(), 1) << f.sName;
        EXPECT_EQ(hook.shown().first().caption, QString::fromUtf8(f.sTitel)) << f.sName;
        EXPECT_EQ(hook.shown().first().text, f.sText) << f.sName;
        EXPECT_TRUE(Kreis().sVolStrom.isEmpty()) << f.sName;
    }
}

// A failure at any statement of a run leaves the results of the run before whole: the run either
// stores all its results or none.
TEST_F(HydraulikRechnung, AFailureAnywhereInARunLeavesThePreviousResultsIntact) {
    ASSERT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert);
    const QList<TQOR_HK_VentileZeile> hkVorher = Heizkoerper();
    const QList<TQOR_VolumenZeile> volVorher = Volumen();
    // The next run calculates other numbers.
    TQOR_VolumenZeile a = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumA}});
    a.sBerechnRaumHeizL = QStringLiteral("900");
    AendereZeile(sTemp, a, {V::PjID, V::HKID, V::RaumID, V::ID});
    QList<TQOR_VolumenZeile> volGeaendert = volVorher;
    for (TQOR_VolumenZeile& z : volGeaendert)
        if (z.sRaumID == F::sRaumA)
            z.sBerechnRaumHeizL = a.sBerechnRaumHeizL;

    int iFehlschlaege = 0;
    for (int n = 0; n < 200; ++n) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        const bool bGespeichert = rechnung.Berechne(F::Aufruf()).bGespeichert;
        platform::db::injectFailureAfter(-1);
        if (bGespeichert)
            break;
        ++iFehlschlaege;
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << n;
        EXPECT_EQ(hook.shown().first().text, QStringLiteral("Fehler beim DB-Zugriff - Ergebnisberechnung !"));
        ASSERT_EQ(Heizkoerper(), hkVorher) << "failure after " << n << " statements";
        ASSERT_EQ(Volumen(), volGeaendert) << "failure after " << n << " statements";
    }
    EXPECT_GT(iFehlschlaege, 10); // reads and writes were both hit
    EXPECT_EQ(Heizkoerper("73717800000031").sAnteilRHL, QStringLiteral("900"));
}

// Stored values no building has (an old or imported database, a value typed before the fields
// were checked) stop the run with one box naming the room (or the circuit) and the value as
// stored; the same lines are the run's hints; nothing is written, and no table gains a value that
// is not a finite number.
TEST_F(HydraulikRechnung, HostileStoredValuesStopTheRunNamingRoomAndValue) {
    struct Fall {
        const char* sWas;
        std::function<void()> aendern;
        QString sRaum; // what the hint names
        QString sWert; // the value as the hint shows it
    };
    const auto heizkoerper = [](const char* sID, const std::function<void(TQOR_HK_VentileZeile&)>& f) {
        return [=] {
            TQOR_HK_VentileZeile z = Heizkoerper(sID);
            f(z);
            AendereZeile(sTemp, z, {HV::ID, HV::PjId});
        };
    };
    const auto raum = [](const QString& sRaumID, const std::function<void(TQOR_VolumenZeile&)>& f) {
        return [=] {
            TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
            f(r);
            AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
        };
    };
    const auto kreis = [](const std::function<void(TQOR_VolumenZeile&)>& f) {
        return [=] {
            TQOR_VolumenZeile k = Kreis();
            f(k);
            AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        };
    };
    const QList<Fall> faelle{
        {"radiator output 1e308", heizkoerper("73717800000031", [](auto& z) { z.sLeistung = "1e308"; }),
         "Wohnen", "1E308"},
        {"radiator output NaN", heizkoerper("73717800000031", [](auto& z) { z.sLeistung = "NaN"; }), "Wohnen",
         "'NaN' ist keine gültige Zahl"},
        {"radiator output inf", heizkoerper("73717800000032", [](auto& z) { z.sLeistung = "inf"; }), "Kind",
         "'inf' ist keine gültige Zahl"},
        {"negative radiator output", heizkoerper("73717800000034", [](auto& z) { z.sLeistung = "-800"; }),
         "Hobby", "-800 W"},
        {"exponent 1e300", heizkoerper("73717800000031", [](auto& z) { z.sExponent = "1e300"; }), "Wohnen",
         "'Exponent' 1E300 liegt außerhalb des Wertebereichs 0 - 10"},
        {"room temperature 1e20", raum(F::sRaumA, [](auto& r) { r.sRaumtemperatur = "1E20"; }), "Wohnen",
         "1E20 °C"},
        {"floor area 1e-300", raum(F::sRaumB, [](auto& r) { r.sFlaeche = "1e-300"; }), "Kind", "1E-300 m²"},
        {"air-network surcharge 1e308", raum(F::sRaumC, [](auto& r) { r.dZPlus1 = 1e308; }), "Hobby",
         "1E308 W"},
        // The layer refuses to store an infinity; an old database may hold one all the same.
        {"infinite thermal bridges of an old database",
         [] {
             platform::db::Statement st(sTemp, platform::db::sqlText("UPDATE", V::Tabelle, "SET", V::TranWBR,
                                                                     "= 9e999 WHERE", V::RaumID, "= :R"));
             st.bind(QStringLiteral(":R"), F::sRaumA);
             st.exec();
         },
         "Wohnen", "INF W"},
        {"special fitting kvs 1e-300",
         [] {
             TQOR_SonderEBZeile z = *LeseErsteZeile<TQOR_SonderEBZeile>(
                 sTemp, {{Spalten::QOR_SonderEB::ID, QStringLiteral("73717800000041")}});
             z.sKv = QStringLiteral("1e-300");
             AendereZeile(sTemp, z, {Spalten::QOR_SonderEB::ID, Spalten::QOR_SonderEB::PjId});
         },
         "Sondereinbau", "1E-300 m³/h"},
        {"regulator loss of 40 digits", kreis([](auto& k) { k.sDDRPVerl = QString(40, QLatin1Char('9')); }),
         F::sHKName, "1E40 mbar"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        for (const QString& sTabelle : {QString(Spalten::QOR_Daten::Tabelle), QString(V::Tabelle),
                                        QString(HV::Tabelle), QString(Spalten::QOR_SonderEB::Tabelle)})
            platform::db::Statement(sTemp,
                                    QStringLiteral("DELETE FROM ") + platform::db::quoteIdentifier(sTabelle))
                .exec();
        F::Schreibe(sTemp);
        f.aendern();
        const QList<TQOR_HK_VentileZeile> hkVorher = Heizkoerper();
        const QList<TQOR_VolumenZeile> volVorher = Volumen();
        const QStringList slVorher = NichtEndlicheWerte(sTemp);
        hook.clear();
        const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
        EXPECT_FALSE(e.bGespeichert);
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        const QString sBox = hook.shown().first().text;
        EXPECT_TRUE(sBox.contains(f.sRaum)) << qPrintable(sBox);
        EXPECT_TRUE(sBox.contains(f.sWert)) << qPrintable(sBox);
        EXPECT_TRUE(e.rechnung.hinweise.slHinweiseWarnung.join(QLatin1Char('\n')).contains(f.sWert));
        EXPECT_EQ(Heizkoerper(), hkVorher);
        EXPECT_EQ(Volumen(), volVorher);
        EXPECT_EQ(NichtEndlicheWerte(sTemp), slVorher);
    }
}

// A run that computes no flow of a design is no result: it stores no return temperature (none of
// 0 °C), no fitness for low temperature, the mark of a run whose flow temperature is none, and its
// hints say why, naming the rooms whose load nothing covers (no heating surface, surfaces without
// output, or a floor that may not give its share: no flow temperature covers them, whatever flows the
// other rows carry). Radiators too small
// for every room carry no flow either: that run failed at its flow temperature, and its hints name
// the rooms instead.
TEST_F(HydraulikRechnung, ARunWithoutFlowStoresNoReturnTemperatureAndSaysWhy) {
    namespace FF = FBHKreisFixture;
    const DeutscheFormate formate; // the editor's decimal comma in the hints
    const auto raum = [](const QString& sRaumID, const std::function<void(TQOR_VolumenZeile&)>& f) {
        TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
        f(r);
        AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
    };
    const auto raumlast = [&](const QString& sRaumID, const char* sLast) {
        raum(sRaumID, [&](TQOR_VolumenZeile& r) {
            r.sBerechnRaumHeizL = QString::fromLatin1(sLast);
            r.sHeizlastTransV = QString::fromLatin1(sLast);
            r.dZPlus1 = 0;
        });
    };
    const auto ohneHeizkoerper = [](const QString& sRaumID) {
        LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, F::sPjId}, {HV::RaumID, sRaumID}});
    };
    const QString sFolge = QStringLiteral(": Ohne Volumenstrom ergibt die Berechnung kein Ergebnis.");
    struct Fall {
        const char* sWas;
        bool bFBH;
        std::function<void()> aendere;
        QStringList slWarum; // empty: a failed run, not one without flow
    };
    const Fall faelle[] = {
        {"no radiator row", false,
         [] {
             LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, F::sPjId}});
         },
         {QStringLiteral("Für den Heizkreis wurde noch kein Heizkörper erfasst") + sFolge}},
        {"no room with a heat load", false,
         [&] {
             for (const QString& s : {F::sRaumA, F::sRaumB, F::sRaumC})
                 raumlast(s, "0");
         },
         {QStringLiteral("Für die Räume des Heizkreises wurde noch keine Raumheizlast erfasst") + sFolge}},
        // The only flow is the residual flow a radiator without a load share gets.
        {"rooms with load without a radiator, the radiators in a room without load", false,
         [&] {
             ohneHeizkoerper(F::sRaumA);
             ohneHeizkoerper(F::sRaumC);
             raumlast(F::sRaumB, "0");
         },
         {QStringLiteral("Für Raum EG: 1.01 Wohnen wurde für die Raumheizlast von 800 W noch kein Heizkörper "
                         "erfasst") + sFolge,
          QStringLiteral("Für Raum KG: Hobby wurde für die Raumheizlast von 600 W noch kein Heizkörper erfasst") +
              sFolge}},
        // The others' flows are a design's, but nothing covers Hobby's 600 W (surcharge included).
        {"one room with load without a radiator", false, [&] { ohneHeizkoerper(F::sRaumC); },
         {QStringLiteral("Für Raum KG: Hobby wurde für die Raumheizlast von 600 W noch kein Heizkörper erfasst") +
          sFolge}},
        {"radiators without output in a room with load", false,
         [] {
             for (const char* s : {"73717800000032", "73717800000033"}) {
                 TQOR_HK_VentileZeile h = Heizkoerper(s);
                 h.sLeistung = QStringLiteral("0");
                 AendereZeile(sTemp, h, {HV::ID, HV::PjId});
             }
         },
         {QStringLiteral("Für Raum OG: Kind sind die Heizkörper für die Raumheizlast von 800 W zu klein (Leistung "
                         "0 W)") + sFolge}},
        // Wohnen's load is passed on to a room of another circuit; the others have none.
        {"the load passed on through the air network", false,
         [&] {
             raumlast(F::sRaumB, "0");
             raumlast(F::sRaumC, "0");
             raum(F::sRaumA, [](TQOR_VolumenZeile& r) { r.dZMinus1 = 800; });
         },
         {QStringLiteral("Die Raumheizlast der Räume des Heizkreises wird über den Luftverbund an andere Räume "
                         "weitergegeben") + sFolge}},
        {"an underfloor circuit without its area", true,
         [] {
             LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, FF::sPjId}});
         },
         {QStringLiteral("Für den Fußbodenheizkreis wurde noch keine Fußbodenheizfläche erfasst") + sFolge}},
        {"an underfloor room without heat load", true, [&] { raumlast(FF::sRaum, ""); },
         {QStringLiteral("Für die Räume des Heizkreises wurde noch keine Raumheizlast erfasst") + sFolge}},
        // Flur's zone has no output (its covering unknown): it gets no share and no flow, Bad does.
        {"an underfloor room with load whose zone gives no output", true,
         [] { FF::SchreibeZweitenRaum(sTemp, "Flur", "400", "20", "0"); },
         {QStringLiteral("Für Raum EG: Flur ist die Fußbodenheizung für die Raumheizlast von 400 W zu klein "
                         "(Leistung 0 W)") + sFolge}},
        // 3000 W on 6,5 m² of floor: 462 W/m², far beyond the 125 W/m² a floor may give at 24 °C.
        {"an underfloor room whose floor may not give its share", true,
         [] { FF::SchreibeZweitenRaum(sTemp, "Duschbad", "3000", "24", "390", 6.5); },
         {QStringLiteral("Für Raum EG: Duschbad ist die Fußbodenheizung für die Raumheizlast von 3000 W zu klein: "
                         "6,5 m² Fußboden müssten 462 W/m² abgeben (bei einer Vorlauftemperatur von 186,3 °C), nach "
                         "DIN EN 1264-2 höchstens 125 W/m² bei 35 °C Oberflächentemperatur. Die Berechnung ergibt "
                         "kein Ergebnis.")}},
        {"radiators too small for every room", false,
         [&] {
             for (const QString& s : {F::sRaumA, F::sRaumB, F::sRaumC})
                 raumlast(s, "10000");
         },
         {}},
    };
    FF::Schreibe(sTemp);
    const DatabaseCopy geschrieben(sTemp);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        geschrieben.restore();
        f.aendere();
        THydraulikAufruf a = F::Aufruf();
        if (f.bFBH) {
            a.sProjektID = FF::sPjId;
            a.sHKID = FF::sHKID;
            a.sHKName = FF::sHKName;
        }
        const THydraulikErgebnis e = rechnung.Berechne(a);
        ASSERT_TRUE(e.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, a.sProjektID}, {V::HKID, a.sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
        EXPECT_EQ(k.sVorlaufUngueltig, QStringLiteral("x"));
        EXPECT_EQ(k.sNTReady, QString());
        EXPECT_EQ(e.rechnung.bOhneDurchfluss, !f.slWarum.isEmpty());
        if (f.slWarum.isEmpty()) {
            EXPECT_TRUE(e.rechnung.bUnterversorgt);
            EXPECT_FALSE(e.sHinweisText.contains(sFolge)) << qPrintable(e.sHinweisText);
        } else {
            EXPECT_EQ(k.sRuecklaufTemp, QString());
            // Exactly the reasons, each once.
            QStringList slGruende;
            for (const QString& s : e.sHinweisText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (s.endsWith(QStringLiteral("kein Ergebnis.")) || s.contains(QStringLiteral("keinen Volumenstrom")))
                    slGruende << s;
            EXPECT_EQ(slGruende, f.slWarum) << qPrintable(e.sHinweisText);
            // No advice computed from flows and pressures that are none of a design.
            for (const char* s : {"Heizkörper-Volumenstrom von 10 l/h", "kv-Wert zu klein/zu groß", ">49 Grad"})
                EXPECT_FALSE(e.sHinweisText.contains(QString::fromUtf8(s))) << qPrintable(e.sHinweisText);
        }
    }
}

// A stored flow temperature no heating has (1e20 from an old database) is read as an empty one,
// 75 °C, with a warning naming it; the run ends and stores 75 °C (the return-temperature search
// would otherwise count 0.1 K steps up to 1e20).
TEST_F(HydraulikRechnung, AStoredFlowTemperatureNoHeatingHasIsReadAs75) {
    TQOR_VolumenZeile k = Kreis();
    k.sGewVorlaufTemp = QStringLiteral("1E20");
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
    ASSERT_TRUE(e.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_DOUBLE_EQ(e.rechnung.dVorlaufC, 75);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("75"));
    EXPECT_TRUE(e.sHinweisText.contains(QStringLiteral(
        "Die gespeicherte Vorlauftemperatur '1E20' liegt außerhalb des Wertebereichs 0 - 100 °C: Gerechnet "
        "wurde mit 75 °C.")));
    EXPECT_TRUE(NichtEndlicheWerte(sTemp).isEmpty());
}

// A maker and type the valve catalogue holds no presetting rows for (any maker but the example
// rows): the plant hint names them once for the circuit, not the kv hint.
TEST_F(HydraulikRechnung, AValveWithoutCatalogueRowsIsNamedOnceNotAsAKvOutOfRange) {
    for (const char* sID : {"73717800000031", "73717800000032"}) {
        TQOR_HK_VentileZeile z = Heizkoerper(sID);
        z.sVHersteller = QStringLiteral("Heimeier");
        z.sVTyp = QStringLiteral("VHV8S");
        AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    }
    const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
    ASSERT_TRUE(e.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const QStringList& sl = e.rechnung.hinweise.slHinweiseAnlage;
    EXPECT_EQ(sl.filter(QStringLiteral("Für die Ventile Heimeier VHV8S enthält der Ventilkatalog keine "
                                       "Voreinstellwerte."))
                  .size(),
              1)
        << qPrintable(sl.join(QLatin1Char('\n')));
    EXPECT_TRUE(sl.filter(QStringLiteral("kv-Wert zu klein/zu groß")).isEmpty());
    EXPECT_TRUE(Heizkoerper("73717800000031")
                    .sVeText.endsWith(QStringLiteral("keine Voreinstellwerte im Ventilkatalog; ")));
    EXPECT_FALSE(Heizkoerper("73717800000031").sVeText.contains(QStringLiteral("kv-Wert")));
    EXPECT_TRUE(Heizkoerper("73717800000031").sVe.isEmpty());
}

// The safety net behind the input checks: a result that is no finite number is named and stops
// the run before anything is written.
TEST(HydraulikRechnungKern, AResultThatIsNotFiniteIsNamed) {
    THeizkreisRechnung r;
    EXPECT_TRUE(NichtEndlicherWert(r).isEmpty());
    THeizkoerperSchreiben w;
    w.bSchritt1 = true;
    w.raum.sGeschoss = QStringLiteral("EG");
    w.raum.sRaumName = QStringLiteral("Wohnen");
    w.schritt1.dMStrKgh = std::numeric_limits<double>::quiet_NaN();
    r.heizkoerper.push_back(w);
    EXPECT_EQ(NichtEndlicherWert(r), QStringLiteral("Raum EG: Wohnen: 'M_str' = NAN"));
    r.heizkoerper.clear();
    r.ventile.kreis.dDPNetz = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NichtEndlicherWert(r), QStringLiteral("Heizkreis: 'DPNetz' = INF"));
}

TEST_F(HydraulikRechnung, LogsHoldOneRunAndFollowTheLogSetting) {
    THydraulikAufruf a = F::Aufruf();
    a.iLog = 1;
    ASSERT_TRUE(rechnung.Berechne(a).bGespeichert);
    ASSERT_TRUE(rechnung.Berechne(a).bGespeichert);
    const QString sDruck = QString::fromUtf8(tmp.readFile(THydraulikRechnung::sLogDruck));
    const QString sHK = QString::fromUtf8(tmp.readFile(THydraulikRechnung::sLogHeizkoerper));
    EXPECT_EQ(sDruck.count(QStringLiteral("Druckverhältnisse Heizkreis Nord")), 1);
    EXPECT_EQ(sHK.count(QStringLiteral("Berechne BerechneHeizkoerper")), 3); // one per room
    a.iLog = 0;
    ASSERT_TRUE(rechnung.Berechne(a).bGespeichert);
    EXPECT_FALSE(QFile::exists(tmp.file(THydraulikRechnung::sLogDruck)));
    EXPECT_FALSE(QFile::exists(tmp.file(THydraulikRechnung::sLogHeizkoerper)));
}

TEST_F(HydraulikRechnung, TheButtonRemovesRowsOfRoomsThatLeftTheCircuit) {
    FuegeZeilenEin(
        sTemp, QList<TQOR_HK_VentileZeile>{F::Heizkoerper(QStringLiteral("73717800000039"),
                                                          QStringLiteral("73717800000099"), "500", "nah")});
    THydraulikAufruf a = F::Aufruf();
    a.bMitSender = true;
    ASSERT_TRUE(rechnung.Berechne(a).bGespeichert);
    EXPECT_FALSE(LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000039")}}));
    EXPECT_EQ(Heizkoerper().size(), 4);
}

TEST_F(HydraulikRechnung, RowsWithoutIdentifierNeverTakeResultsOrDeletesOfOtherRows) {
    // Unnumbered rows (written by another program): one of a room that left this circuit, one of
    // another circuit with results of its own. Neither identifier nor project tells them apart.
    TQOR_HK_VentileZeile weg = F::Heizkoerper(QString(), QStringLiteral("73717800000099"), "500", "nah");
    TQOR_HK_VentileZeile fremd = F::Heizkoerper(QString(), F::sRaumA, "700", "nah");
    fremd.sHKID = QStringLiteral("HK2");
    fremd.sKv = QStringLiteral("9,9");
    fremd.sRaumName = QStringLiteral("Anderer Kreis");
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{weg, fremd});
    ASSERT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert);
    const auto zeilen =
        LeseZeilen<TQOR_HK_VentileZeile>(sTemp, {{HV::PjId, F::sPjId}, {HV::HKID, QStringLiteral("HK2")}});
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.first(), fremd);
    EXPECT_EQ(Heizkoerper().size(), 6);
}

TEST_F(HydraulikRechnung, UnderfloorRowsInARadiatorCircuitAreRemoved) {
    TQOR_HK_VentileZeile f = F::Heizkoerper(QStringLiteral("73717800000038"), F::sRaumA, "300", "nah");
    f.sBauart = QStringLiteral("Fußbodenheizung");
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{f});
    EXPECT_TRUE(rechnung.FindeUnpassendeHeizflaechen(F::sPjId, F::sHKID, true));
    EXPECT_FALSE(rechnung.FindeUnpassendeHeizflaechen(F::sPjId, QStringLiteral("0"), true));
    ASSERT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert);
    EXPECT_FALSE(rechnung.FindeUnpassendeHeizflaechen(F::sPjId, F::sHKID, true));
    EXPECT_EQ(Heizkoerper().size(), 4);
}

TEST_F(HydraulikRechnung, LeseAusQOR_VolumenReadsOnlyColumnsOfTheTable) {
    EXPECT_EQ(rechnung.LeseAusQOR_Volumen(F::sPjId, F::sHKID, QStringLiteral("RaumName"), F::sRaumB),
              QStringLiteral("Kind"));
    EXPECT_EQ(
        rechnung.LeseAusQOR_Volumen(F::sPjId, F::sHKID, QStringLiteral("Geschoss"), QStringLiteral("x")),
        QString());
    EXPECT_EQ(rechnung.LeseAusQOR_Volumen(F::sPjId, F::sHKID, QStringLiteral("RaumName FROM QOR_Daten --"),
                                          F::sRaumB),
              QString());
    EXPECT_TRUE(hook.shown().isEmpty());
}

// ---- The pure parts ---------------------------------------------------------------------------------

THeizkreisDaten EinRaum(double dLastW, double dLeistungW) {
    THeizkreisDaten d;
    d.kreisZeilen << F::Kreis();
    TQOR_VolumenZeile r = F::Raum(F::sRaumA, "Wohnen", "EG", "0", "20");
    r.sBerechnRaumHeizL = TBib::FloatToStr(dLastW);
    d.raeume << r;
    d.heizkoerper << F::Heizkoerper(QStringLiteral("1"), F::sRaumA, "0", "nah");
    d.heizkoerper.last().sLeistung = TBib::FloatToStr(dLeistungW);
    return d;
}

TEST(HydraulikRechnungKern, TheRatioOfLoadFactorsStartsFromTheFirstRoom) {
    // A single F of 12 is a ratio of 1 (start values 10 and 0 would give 1.2).
    THeizkreisRechnung r = BerechneHeizkreis(EinRaum(12000, 1000), F::Aufruf(), {});
    ASSERT_TRUE(r.bOk);
    EXPECT_DOUBLE_EQ(r.dFVerhaeltnis, 1);
    EXPECT_EQ(r.sRaumIDUnguenstig, F::sRaumA);
    // No positive F: ratio 0 and the room ID "0".
    r = BerechneHeizkreis(EinRaum(0, 1000), F::Aufruf(), {});
    EXPECT_DOUBLE_EQ(r.dFVerhaeltnis, 0);
    EXPECT_EQ(r.sRaumIDUnguenstig, QStringLiteral("0"));
}

TEST(HydraulikRechnungKern, AFlowBelowTheLowestSettingRunsAt75) {
    THeizkreisDaten d = EinRaum(800, 1000);
    d.kreisZeilen.first().sGewVorlaufTemp = QStringLiteral("35");
    EXPECT_DOUBLE_EQ(BerechneHeizkreis(d, F::Aufruf(), {}).dVorlaufC, 75);
    d.kreisZeilen.first().sGewVorlaufTemp = QStringLiteral("40");
    EXPECT_DOUBLE_EQ(BerechneHeizkreis(d, F::Aufruf(), {}).dVorlaufC, 40);
}

TEST(HydraulikRechnungKern, TheCircuitRecordBecomesOneInputRecord) {
    TQOR_VolumenZeile k = F::Kreis();
    k.sGewVorlaufTemp.clear();
    k.sVentilAutori.clear();
    k.dPMinVorgabe = 49;
    k.sDDRVorh = QStringLiteral("1");
    k.sPEinheit = QStringLiteral("[m]");
    k.sPStufe1 = QStringLiteral("1,5");
    k.dRohrInDLStr = 20.4;
    TQOR_SonderEBZeile s;
    s.sKv = QStringLiteral("4");
    const THeizkreisEingabe e = LeseHeizkreisEingabe(k, {s});
    EXPECT_DOUBLE_EQ(e.dVorlaufC, 75);
    EXPECT_DOUBLE_EQ(e.dVentilautoritaet, 0.5);
    EXPECT_DOUBLE_EQ(e.anlage.dPMinVorgabeMbar, 100);
    EXPECT_TRUE(e.anlage.bDDR);
    EXPECT_DOUBLE_EQ(e.anlage.pumpe.adStufenMbar[0], 150); // metres become mbar
    EXPECT_TRUE(e.anlage.pumpe.bStufenpumpe);
    EXPECT_EQ(e.sInnenDLStrMm, QStringLiteral("20,4"));
    EXPECT_DOUBLE_EQ(e.dZuschlagLStrProz, 50);
    ASSERT_EQ(e.anlage.sonderEinbauten.size(), 1u);
    EXPECT_DOUBLE_EQ(e.anlage.sonderEinbauten[0].dAnteilProz, 100);
    EXPECT_EQ(e.anlage.sonderEinbauten[0].sPosition, QStringLiteral("nach"));
}

TEST(HydraulikRechnungKern, ACompleteRowOfAnotherMakerNeedsNoType) {
    TQOR_HK_VentileZeile h = F::Heizkoerper(QStringLiteral("1"), F::sRaumA, "1000", "nah");
    h.sVHersteller = QStringLiteral("Anderer Hersteller");
    h.sVTyp.clear();
    EXPECT_EQ(ErfassungHKVentileText({h}, {}), QString());
    EXPECT_EQ(ErfassungHKVentileText({}, {}), QString());
}

TEST(HydraulikRechnungKern, SortiereHinweiseOrdersByStoreyThenAlphabetically) {
    QStringList sl{QStringLiteral("Für Raum EG: b"),
                   QStringLiteral("Für Raum KG: a"),
                   QStringLiteral("Für Raum DG: c"),
                   QStringLiteral("Für Raum OG: d"),
                   QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!"),
                   QStringLiteral("für Raum EG: a")};
    SortiereHinweise(sl);
    EXPECT_EQ(sl, (QStringList{QStringLiteral("Für Raum KG: a"), QStringLiteral("für Raum EG: a"),
                               QStringLiteral("Für Raum EG: b"), QStringLiteral("Für Raum OG: d"),
                               QStringLiteral("Für Raum DG: c"),
                               QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 "
                                              "ergeben!")}));
}

} // namespace

namespace {

// Pump data from the pump table: the circuit's model is evaluated at the new operating point and
// its fields are stored with the results.
TEST_F(HydraulikRechnung, APumpFromThePumpTableFollowsTheOperatingPoint) {
    TQOR_VolumenZeile k = Kreis();
    k.sPHerkunft = QStringLiteral("DB");
    k.sPHersteller = QStringLiteral("Generisch; Pump_DN25_H1_4_V3 (AixLib)");
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    const THydraulikErgebnis e = rechnung.Berechne(F::Aufruf());
    ASSERT_TRUE(e.bGespeichert);
    ASSERT_TRUE(e.rechnung.pumpe.has_value());
    EXPECT_TRUE(e.rechnung.pumpe->bGeeignet);
    const TQOR_VolumenZeile n = Kreis();
    EXPECT_EQ(n.sPHerkunft, QStringLiteral("DB"));
    EXPECT_EQ(n.sPTyp, QStringLiteral("stufenlos einstellbar"));
    EXPECT_EQ(n.sPMin, e.rechnung.pumpe->sPMin);
    EXPECT_EQ(n.sPMax, e.rechnung.pumpe->sPMax);
    EXPECT_LT(TBib::Text2Zahl(n.sPMin), 100); // the minimum at this flow lies below P-min
    EXPECT_GT(TBib::Text2Zahl(n.sPMax), 100);
    EXPECT_EQ(n.sFoerderhPumpeGew, QStringLiteral("100"));
    EXPECT_FALSE(e.rechnung.hinweise.slHinweiseAnlage.contains(sPumpeUngeeignetUebernommen));
}

// A pass over several circuits stores what running them one by one stores: each circuit sees only
// its own rows however the rows of the circuits are interleaved in the tables, a circuit whose
// inputs stop it shows its box and stores nothing, the others are stored together.
class HydraulikDurchgang : public HydraulikRechnung {
protected:
    void SetUp() override {
        HydraulikRechnung::SetUp();
        // Circuit 2: the fixture's rows under other identifiers, 55 °C and a pump from the table;
        // circuit 3 lacks its longest branch. A radiator of circuit 1 comes after all of them.
        const QList<TQOR_VolumenZeile> vol = Volumen();
        const QList<TQOR_HK_VentileZeile> hk = Heizkoerper();
        for (int k = 2; k <= 3; ++k) {
            const auto neu = [k](const QString& sID) {
                return sID.isEmpty() ? sID : sID.left(11) + QString::number(k) + sID.right(2);
            };
            QList<TQOR_VolumenZeile> v = vol;
            for (TQOR_VolumenZeile& z : v) {
                z.sHKID = neu(z.sHKID);
                z.sRaumID = neu(z.sRaumID);
                if (z.sRaumID.isEmpty()) {
                    z.sHKName = QStringLiteral("Heizkreis %1").arg(k);
                    z.sGewVorlaufTemp = QStringLiteral("55");
                    z.sPHerkunft = k == 2 ? QStringLiteral("DB") : z.sPHerkunft;
                    z.sPHersteller = QStringLiteral("Generisch; Pump_DN25_H1_4_V3 (AixLib)");
                    z.sMaxLaenge = k == 3 ? QString() : z.sMaxLaenge;
                }
            }
            QList<TQOR_HK_VentileZeile> h = hk;
            for (TQOR_HK_VentileZeile& z : h) {
                z.sID = neu(z.sID);
                z.sHKID = neu(z.sHKID);
                z.sRaumID = neu(z.sRaumID);
            }
            FuegeZeilenEin(sTemp, h);
            FuegeZeilenEin(sTemp, v);
        }
        TQOR_HK_VentileZeile spaet =
            F::Heizkoerper(QStringLiteral("73717800000035"), F::sRaumA, "300", "nah");
        FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{spaet});
        volAnfang = Vol();
        hkAnfang = Hk();
    }
    // Every row, as inserted.
    static QList<TQOR_VolumenZeile> Vol() {
        return LeseZeilenGeordnet<TQOR_VolumenZeile>(sTemp, TQOR_VolumenZeile::Spalten(), {}, {});
    }
    static QList<TQOR_HK_VentileZeile> Hk() {
        return LeseZeilenGeordnet<TQOR_HK_VentileZeile>(sTemp, TQOR_HK_VentileZeile::Spalten(), {}, {});
    }
    // The tables as they were before any run.
    void Zurueck() {
        platform::db::Statement(sTemp, platform::db::sqlText("DELETE FROM", V::Tabelle)).exec();
        platform::db::Statement(sTemp, platform::db::sqlText("DELETE FROM", HV::Tabelle)).exec();
        FuegeZeilenEin(sTemp, volAnfang);
        FuegeZeilenEin(sTemp, hkAnfang);
    }
    static THydraulikAufruf Aufruf(int k) {
        THydraulikAufruf a = F::Aufruf();
        a.sHKID = k == 1 ? F::sHKID : F::sHKID.left(11) + QString::number(k) + F::sHKID.right(2);
        a.sHKName = k == 1 ? F::sHKName : QStringLiteral("Heizkreis %1").arg(k);
        a.iLog = 1;
        return a;
    }
    QList<TQOR_VolumenZeile> volAnfang;
    QList<TQOR_HK_VentileZeile> hkAnfang;
};

TEST_F(HydraulikDurchgang, StoresWhatRunningTheCircuitsOneByOneStores) {
    QList<THydraulikRechnung::TKreisName> kreise;
    std::vector<THydraulikErgebnis> einzeln;
    for (int k : {2, 3, 1}) {
        einzeln.push_back(rechnung.Berechne(Aufruf(k)));
        kreise.append({Aufruf(k).sHKID, Aufruf(k).sHKName});
    }
    const QStringList boxen = hook.captions();
    ASSERT_EQ(boxen, QStringList{QStringLiteral("Hinweis")}); // circuit 3: no longest branch
    const QList<TQOR_VolumenZeile> vol = Vol();
    const QList<TQOR_HK_VentileZeile> hk = Hk();
    const QByteArray sLog = tmp.readFile(THydraulikRechnung::sLogDruck);
    ASSERT_NE(vol, volAnfang);
    EXPECT_FALSE(Heizkoerper("73717800000231").sM_str.isEmpty()); // circuit 2 was calculated

    Zurueck();
    QFile::remove(tmp.file(THydraulikRechnung::sLogDruck));
    hook.clear();
    const std::vector<THydraulikErgebnis> durchgang = rechnung.BerechneKreise(Aufruf(1), kreise);
    EXPECT_EQ(hook.captions(), boxen);
    ASSERT_EQ(durchgang.size(), einzeln.size());
    for (std::size_t i = 0; i < durchgang.size(); ++i) {
        EXPECT_EQ(durchgang[i].bGespeichert, einzeln[i].bGespeichert) << i;
        EXPECT_EQ(durchgang[i].sHinweisText, einzeln[i].sHinweisText) << i;
    }
    EXPECT_EQ(Vol(), vol);
    EXPECT_EQ(Hk(), hk);
    EXPECT_EQ(tmp.readFile(THydraulikRechnung::sLogDruck), sLog); // the last circuit stored
}

TEST_F(HydraulikDurchgang, AFailureAnywhereLeavesEveryCircuitAsItWas) {
    const QList<THydraulikRechnung::TKreisName> kreise{{Aufruf(1).sHKID, Aufruf(1).sHKName},
                                                       {Aufruf(2).sHKID, Aufruf(2).sHKName}};
    int iFehlschlaege = 0;
    for (int n = 0; n < 400; ++n) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        const std::vector<THydraulikErgebnis> e = rechnung.BerechneKreise(Aufruf(1), kreise);
        platform::db::injectFailureAfter(-1);
        ASSERT_EQ(e.size(), 2U);
        EXPECT_EQ(e[0].bGespeichert, e[1].bGespeichert) << n;
        if (e[0].bGespeichert)
            break;
        ++iFehlschlaege;
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << n;
        ASSERT_EQ(Vol(), volAnfang) << "failure after " << n << " statements";
        ASSERT_EQ(Hk(), hkAnfang) << "failure after " << n << " statements";
    }
    EXPECT_GT(iFehlschlaege, 10); // reads and writes were both hit
    EXPECT_FALSE(Heizkoerper("73717800000231").sM_str.isEmpty());
}

// Every row the results button's runs write, in every table, as they were written before the
// reading and writing of a run were made faster: three radiator circuits (one with a pump from the
// table, one that its inputs stop) and an underfloor circuit, each run as the button runs it.
TEST_F(HydraulikDurchgang, TheButtonsRunsWriteTheRowsTheyAlwaysWrote) {
    FBHKreisFixture::Schreibe(sTemp);
    THydraulikAufruf fbh = F::Aufruf();
    fbh.sProjektID = FBHKreisFixture::sPjId;
    fbh.sHKID = FBHKreisFixture::sHKID;
    fbh.sHKName = FBHKreisFixture::sHKName;
    for (THydraulikAufruf a : {Aufruf(2), Aufruf(3), Aufruf(1), fbh}) {
        a.bMitSender = true;
        rechnung.Berechne(a);
    }
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")}); // circuit 3: no longest branch
    // The rows as the runs wrote them before (databaseRows, one per line).
    QFile f(QStringLiteral(QOR_HYDRAULIK_DATEN "/Durchgang.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList erwartet = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList zeilen = databaseRows(sTemp);
    EXPECT_EQ(zeilen.size(), erwartet.size());
    for (qsizetype i = 0; i < std::min(zeilen.size(), erwartet.size()); ++i)
        EXPECT_EQ(zeilen.at(i), erwartet.at(i)) << i;
}

} // namespace
