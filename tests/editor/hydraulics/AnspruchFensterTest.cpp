// What a circuit claims of itself (fit for low temperature, condensing operation) in the real editor
// window: only a valid result makes a claim, on the page and in the stored record, and no claim of
// an earlier run stands beside a warning of the run that followed it.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class Anspruch : public EditorFensterTest {
protected:
    Anspruch() { rec.dAussenTempNorm = -12; }
    // Opens the window on the project and selects the circuit as the tree does.
    void Oeffne(const QString& sPjId, const QString& sHKID, const QString& sHKName) {
        Schliesse();
        rec.sProjektID = sPjId;
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sHKName);
        frm->Modell().HeizkreisLaden();
        frm->MeldeAuswahl(TAuswahl::Heizkreis);
        frm->Timer1Timer();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    bool Sichtbar(const char* s) { return !Kind<QLabel>(hk(), s)->isHidden(); }
    QString Hinweise() { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); }
    static TQOR_VolumenZeile Kreis(const QString& sPjId, const QString& sHKID) {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    static void KreisAendern(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        TQOR_VolumenZeile k = Kreis(F::sPjId, F::sHKID);
        aendere(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
};

// An underfloor circuit at 35 °C claims no fitness for low temperature before its first result, not
// on its page and not in what its next save stores; its first valid result claims it, also after
// the window was opened again.
TEST_F(Anspruch, AnUnderfloorCircuitIsFitForLowTemperatureOnlyWithAResult) {
    FF::Schreibe(sTemp);
    Oeffne(FF::sPjId, FF::sHKID, FF::sHKName);
    ASSERT_EQ(Kind<QLabel>(hk(), "LabVorlauf")->text(), QStringLiteral("35°C"));
    ASSERT_EQ(Kind<QLabel>(hk(), "LabRuecklauf")->text(), QStringLiteral("xx°C"));
    EXPECT_FALSE(Sichtbar("LabNTReady"));
    hk().HKDatenSpeichern();
    EXPECT_EQ(Kreis(FF::sPjId, FF::sHKID).sNTReady, QString());

    h().BtnVorlErmClick();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const TQOR_VolumenZeile k = Kreis(FF::sPjId, FF::sHKID);
    ASSERT_LE(TBib::Text2Zahl(k.sGewVorlaufTemp), 55) << qPrintable(k.sGewVorlaufTemp);
    ASSERT_TRUE(k.sVorlaufUngueltig.isEmpty());
    EXPECT_EQ(k.sNTReady, QStringLiteral("x"));
    EXPECT_TRUE(Sichtbar("LabNTReady"));
    Oeffne(FF::sPjId, FF::sHKID, FF::sHKName);
    EXPECT_TRUE(Sichtbar("LabNTReady"));
}

// A press at 50 °C whose radiators cannot give their share there ends in the failed state: its flow
// temperature is no result, so neither the page nor the stored record claims fitness for low
// temperature, right after the press and after the window was opened again.
TEST_F(Anspruch, APressEndingInTheFailedStateStoresNoFitnessForLowTemperature) {
    F::Schreibe(sTemp);
    // The bath of 2113 W at 24 °C on a radiator of 1500 W.
    TQOR_VolumenZeile raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumC}});
    raum.sBerechnRaumHeizL = QStringLiteral("2113");
    raum.sHeizlastTransV = QStringLiteral("2113");
    AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000034")}});
    z.sLeistung = QStringLiteral("1500");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sGewVorlaufTemp = QStringLiteral("50");
        k.sNTReady = QStringLiteral("x"); // left by an earlier run
    });
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    h().BtnErgebnisseClick(nullptr);
    const TQOR_VolumenZeile k = Kreis(F::sPjId, F::sHKID);
    ASSERT_EQ(k.sVorlaufUngueltig, QStringLiteral("x"));
    ASSERT_EQ(k.sGewVorlaufTemp, QStringLiteral("50"));
    EXPECT_EQ(k.sNTReady, QString());
    EXPECT_FALSE(Sichtbar("LabNTReady"));
    Oeffne(F::sPjId, F::sHKID, F::sHKName);
    EXPECT_FALSE(Sichtbar("LabNTReady"));
    hk().HKDatenSpeichern();
    EXPECT_EQ(Kreis(F::sPjId, F::sHKID).sNTReady, QString());
}

// A circuit whose rows hold no flow works out no return temperature: a condensing operation an
// earlier run stored does not outlive it, whether its 70 °C lie above the heat generator's maximum
// or not. Nor does the press by hand name 70 °C as a flow temperature it determined above the
// maximum: a run without result determines none.
TEST_F(Anspruch, NoCondensingClaimOfAnEarlierRunWithoutFlow) {
    struct Fall {
        const char* sName;
        const char* sMaxTV;
        bool bWarnung; // 70 °C named as determined above the maximum
        bool bGas;     // the claim after the press
    };
    const Fall faelle[] = {
        {"above the maximum", "60", false, false},
        {"within the maximum: no return of this run, no claim", "90", false, false},
    };
    const QString sWarnung =
        QStringLiteral("Die ermittelte Vorlauftemperatur von 70 °C liegt über der maximalen Vorlauftemperatur");
    F::Schreibe(sTemp);
    // No radiator rows: no flow, no return temperature of a run.
    LoescheGefilterteZeilen(sTemp, TQOR_HK_VentileZeile::Tabelle(), {{HV::PjId, F::sPjId}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        Schliesse();
        KreisAendern([&f](TQOR_VolumenZeile& k) {
            k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
            k.sMaxTV = QString::fromLatin1(f.sMaxTV);
            k.sRuecklaufTemp = QStringLiteral("48");
            k.sBWGas = QStringLiteral("x"); // an earlier valid run's claim
            k.sVorlaufUngueltig.clear();
        });
        Oeffne(F::sPjId, F::sHKID, F::sHKName);
        ASSERT_TRUE(Sichtbar("LabGas"));
        hook.clear();
        h().BtnErgebnisseClick(nullptr);
        ASSERT_TRUE(h().Ergebnis.bGespeichert) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(Hinweise().contains(sWarnung), f.bWarnung) << qPrintable(Hinweise());
        EXPECT_EQ(Kreis(F::sPjId, F::sHKID).sBWGas, f.bGas ? QStringLiteral("x") : QString());
        EXPECT_EQ(Sichtbar("LabGas"), f.bGas);
        EXPECT_EQ(Sichtbar("LabBrennwertnutzung"), f.bGas);
        Oeffne(F::sPjId, F::sHKID, F::sHKName);
        EXPECT_EQ(Sichtbar("LabGas"), f.bGas);
    }
}

} // namespace
