// The heating-curve page in the real editor window, on the project of HeizkurveFixture.h: the
// generator list, the curve rows and chart, the heat-pump group, the ratio lines, the circuit
// settings and what happens with bad input and database errors.

#include "editor/heatcurve/THeizkurve.h"
#include "editor/heatcurve/Waermeerzeuger.h"

#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"

#include "platform/chart/Chart.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Kind.h"
#include "tests/support/Layoutruhe.h"
#include "tests/support/Schreibschutz.h"
#include "tests/support/TickZaehler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace F = HeizkurveFixture;
namespace V = Spalten::QOR_Volumen;
namespace DA = Spalten::QOR_WP_DA;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class HeizkurveFenster : public ::testing::Test {
protected:
    HeizkurveFenster() : tmp(TempProgramFolder::Databases::WithMasterData) {
        tmp.declareAliases();
        F::Schreibe(sTemp);
        rec.iToDo = 2;
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Heizkurve Musterweg");
        rec.dAussenTempNorm = -12;
    }
    ~HeizkurveFenster() override {
        Schliesse();
        platform::clearScreenSizeOverride();
    }

    THeizkurve& Oeffne() {
        frm = std::make_unique<TFrmVol>(&rec);
        return *frm->Teil<THeizkurve>();
    }
    void Schliesse() {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TQOR_VolumenZeile Kreis(const QString& sHKID) const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    void AendereKreis(const QString& sHKID, const std::function<void(TQOR_VolumenZeile&)>& fn) {
        TQOR_VolumenZeile k = Kreis(sHKID);
        fn(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // What the page's charts draw, as (outside temperature, value) rows: the curve bands (Nr 1 to
    // 5) of DBChart3, the load and output lines (Nr 11, 12) of DBChart5.
    std::vector<THeizkurvenZeile> Zeilen(int iNr) const {
        const bool bLinie = iNr >= iNrRaumHzLast;
        platform::Chart* c =
            Kind<platform::Chart>(*frm->Teil<THeizkurve>(), bLinie ? "DBChart5" : "DBChart3");
        std::vector<THeizkurvenZeile> z;
        for (const QPointF& p : c->points(bLinie ? iNr - iNrRaumHzLast : iNr - 1))
            z.push_back({iNr, QString(), int(p.x()), p.y()});
        return z;
    }
    static void WaehleEintrag(THeizkurve& h, const QString& sEintrag) {
        Kind<QComboBox>(h, "CBWaermeerzHK")->setCurrentIndex(Kind<QComboBox>(h, "CBWaermeerzHK")->findData(sEintrag));
        h.CBWaermeerzHKChange();
    }

    TempProgramFolder tmp;
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataQor rec;
    std::unique_ptr<TFrmVol> frm;
};

} // namespace

TEST_F(HeizkurveFenster, HeatPumpOfTheProjectIsComputedDrawnAndItsSlopeStepSurvivesReopening) {
    THeizkurve& h = Oeffne();
    // The page shown as the planner opens it: the project page, then its tab "Heizkurve".
    frm->show();
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(frm->TabHeizkurve);
    ASSERT_TRUE(Kind<QComboBox>(h, "CBWaermeerzHK")->isVisible());

    // One central entry for the boiler's two risers; the heat pump is chosen.
    ASSERT_EQ(Kind<QComboBox>(h, "CBWaermeerzHK")->count(), 2);
    EXPECT_EQ(Kind<QComboBox>(h, "CBWaermeerzHK")->itemData(0).toString(), F::sKesselEintrag);
    EXPECT_EQ(Kind<QComboBox>(h, "CBWaermeerzHK")->currentData().toString(), F::sWPEintrag);
    EXPECT_EQ(frm->Teil<THeizkurve>()->HKIDsWaermeErz(), QStringLiteral("#") + F::sWP);

    // Flow 55 °C, mean room temperature (20 · 22 + 30 · 20) / 50 = 20,8, design −12 °C: the first
    // slope reaching 55 is the 18th addition of 0,05 (56,42 °C).
    EXPECT_EQ(Kind<QLabel>(h, "LabAT1")->text(), QStringLiteral("-12"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax2Temp")->text(), QStringLiteral("55"));
    EXPECT_EQ(Kind<QLabel>(h, "LabRSollTemp")->text(), QStringLiteral("20,8"));
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,9"));

    // The four bands on the chart; the fifth series is off.
    int iZeilen = 0;
    for (int nr = 1; nr <= 4; ++nr) {
        iZeilen += int(Zeilen(nr).size());
        EXPECT_TRUE(Kind<platform::Chart>(h, "DBChart3")->isSeriesVisible(nr - 1));
    }
    EXPECT_FALSE(Kind<platform::Chart>(h, "DBChart3")->isSeriesVisible(4));
    EXPECT_GT(iZeilen, 35); // −20 … 15 °C, overlaps counted twice
    // 56,42 °C at −12 °C is clamped to 55, which is not above 55: the red band stays empty.
    EXPECT_TRUE(Zeilen(4).empty());
    const auto orange = Zeilen(3);
    ASSERT_FALSE(orange.empty());
    EXPECT_EQ(orange.front().iAussenTempC, -20);
    EXPECT_EQ(orange.front().dVorlaufTemp, 55) << "clamped to the maximum";
    EXPECT_EQ(Kind<platform::Chart>(h, "DBChart3")->yMin(), 20);
    EXPECT_EQ(Kind<platform::Chart>(h, "DBChart3")->yMax(), 75);

    // Heat pump: 5 kW of 10 kW is 50 %, air, partly parallel: alternative 84 %, parallel 98 %.
    EXPECT_TRUE(Kind<QGroupBox>(h, "GBBiVaPu")->isVisible());
    EXPECT_EQ(Kind<QLabel>(h, "LabGHzL")->text(), QStringLiteral("10"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdNLWP")->text(), QStringLiteral("5"));
    EXPECT_TRUE(Kind<QRadioButton>(h, "RBTeilParallel")->isChecked());
    EXPECT_EQ(Kind<QLabel>(h, "LabDA")->text(), QStringLiteral("84 - 98"));
    EXPECT_TRUE(Kind<QFrame>(h, "PnlTeilParallel")->isVisible());
    EXPECT_FALSE(Kind<QFrame>(h, "PnlAlternativ")->isVisible());

    // Least favourable room "Wohnen" (22 °C, 500 W at −12 °C). Its radiator of 1000 W, n 1,3, at
    // the clamped flow of 55 °C with 5 K spread: EN 442 applied once gives 527,1 W (not the 500,1 W
    // of converting the room temperature twice); the room's sum 527 W.
    EXPECT_EQ(Kind<QLabel>(h, "LabRHzLastUngR")->text(), QStringLiteral("500"));
    EXPECT_EQ(Kind<QLabel>(h, "LabLeistHKUngR")->text(), QStringLiteral("527"));
    const auto last = Zeilen(iNrRaumHzLast);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].iAussenTempC, -20);
    EXPECT_DOUBLE_EQ(last[0].dVorlaufTemp, 0.648); // trunc(500 · (15 + 20) / (15 + 12)) W
    EXPECT_EQ(last[1].iAussenTempC, -12);
    EXPECT_DOUBLE_EQ(last[1].dVorlaufTemp, 0.5);
    EXPECT_EQ(last[2].iAussenTempC, 15);
    EXPECT_EQ(last[2].dVorlaufTemp, 0);
    const auto leistung = Zeilen(iNrHKLeistung);
    ASSERT_EQ(leistung.size(), 41u); // −20 … 20 °C
    EXPECT_DOUBLE_EQ(leistung[8].dVorlaufTemp, 0.527);
    EXPECT_EQ(leistung.back().dVorlaufTemp, 0) << "above the heating limit";

    // The slope one step up is stored in the heat pump's circuit and the curve redrawn with it.
    h.SpeedButton8Click();
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,95"));
    EXPECT_EQ(Kreis(F::sWP).dSteigungHK, 0.95);
    EXPECT_EQ(Kreis(F::sWP).dRSollTemp, 20.8);
    EXPECT_EQ(Kreis(F::sWP).dHGrenzTemp, 15);
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,95")) << "a set slope stays";

    Schliesse();
    THeizkurve& h2 = Oeffne();
    h2.TabHeizkurveShow();
    EXPECT_EQ(Kind<QLabel>(h2, "LabReglerVaillant")->text(), QStringLiteral("0,95"));
    EXPECT_EQ(Kind<QLabel>(h2, "LabRSollTemp")->text(), QStringLiteral("20,8"));
    // The recompute button searches again.
    h2.BtnHeizkurveVClick(true);
    EXPECT_EQ(Kind<QLabel>(h2, "LabReglerVaillant")->text(), QStringLiteral("0,9"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The generator list shows the planner what the generator supplies, not the list's key; a curve
// above 75 °C stays on its chart, whose axis runs as high as the curve.
TEST_F(HeizkurveFenster, EntriesReadAsWordsAndTheAxisTakesACurveAbove75) {
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = QStringLiteral("88"); });
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    const auto* cb = Kind<QComboBox>(h, "CBWaermeerzHK");
    QStringList texte;
    for (int i = 0; i < cb->count(); ++i)
        texte << cb->itemText(i);
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Gas-Brennwertkessel – Heizkreis Strang Nord und alle Stränge ohne Mischer"),
                                  QStringLiteral("Wärmepumpe – Heizkreis Wärmepumpe EG")}));
    WaehleEintrag(h, F::sKesselEintrag);
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax2Temp")->text(), QStringLiteral("88"));
    const auto* c = Kind<platform::Chart>(h, "DBChart3");
    double dHoechste = 0;
    for (int i = 0; i < 4; ++i)
        for (const QPointF& p : c->points(i))
            dHoechste = std::max(dHoechste, p.y());
    EXPECT_EQ(dHoechste, 88);
    EXPECT_EQ(c->yMin(), 20);
    EXPECT_EQ(c->yMax(), 90);
    // Back to the heat pump's 55 °C: the axis ends at 75 again.
    WaehleEintrag(h, F::sWPEintrag);
    EXPECT_EQ(c->yMax(), 75);
    EXPECT_TRUE(hook.shown().isEmpty());
}

// Without any generator entry nothing is computed, yet the page shows the project's design
// outside temperature, and the empty chart's outside-temperature axis reads -20 to 20 °C.
TEST_F(HeizkurveFenster, WithoutAGeneratorThePageShowsTheDesignTemperatureAndAWholeAxis) {
    for (const QString& sHK : {F::sNord, F::sSued, F::sWP})
        AendereKreis(sHK, [](TQOR_VolumenZeile& k) { k.sWaermeErz.clear(); });
    THeizkurve& h = Oeffne();
    frm->resize(1024, 700);
    frm->show();
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(frm->TabHeizkurve);
    QCoreApplication::processEvents();
    EXPECT_EQ(Kind<QComboBox>(h, "CBWaermeerzHK")->count(), 0);
    EXPECT_EQ(Kind<QLabel>(h, "LabAT1")->text(), QStringLiteral("-12"));
    for (const char* sDiagramm : {"DBChart3", "DBChart5"}) {
        SCOPED_TRACE(sDiagramm);
        const auto* c = Kind<platform::Chart>(h, sDiagramm);
        EXPECT_EQ(c->xMin(), -20);
        EXPECT_EQ(c->xMax(), 20);
        const QStringList x = c->axisLabels(Qt::Horizontal);
        ASSERT_GE(x.size(), 3) << qPrintable(x.join(QLatin1Char(' ')));
        EXPECT_EQ(x.front(), QStringLiteral("-20")) << qPrintable(x.join(QLatin1Char(' ')));
        EXPECT_EQ(x.back(), QStringLiteral("20")) << qPrintable(x.join(QLatin1Char(' ')));
        QStringList einmal = x;
        EXPECT_EQ(einmal.removeDuplicates(), 0) << qPrintable(x.join(QLatin1Char(' ')));
    }
}

TEST_F(HeizkurveFenster, BoilerEntryTakesBothRisersHidesTheHeatPumpGroupAndFindsNoRoom) {
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    h.BtnInfoHKClick();
    EXPECT_FALSE(Kind<QFrame>(h, "PnlHK1")->isHidden());
    WaehleEintrag(h, F::sKesselEintrag);

    EXPECT_EQ(frm->Teil<THeizkurve>()->HKIDsWaermeErz(), QStringLiteral("#") + F::sNord + QStringLiteral("#") + F::sSued);
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax2Temp")->text(), QStringLiteral("60"));
    EXPECT_TRUE(Kind<QGroupBox>(h, "GBBiVaPu")->isHidden());
    for (QFrame* p : {Kind<QFrame>(h, "PnlHK1"), Kind<QFrame>(h, "PnlMonovalent"), Kind<QFrame>(h, "PnlAlternativ"), Kind<QFrame>(h, "PnlParallel"), Kind<QFrame>(h, "PnlTeilParallel")})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    // The boiler's circuits have no heating surface with a ratio: no room, empty figures, only the
    // zero point at the heating limit, no output.
    EXPECT_TRUE(Kind<QLabel>(h, "LabRHzLastUngR")->text().isEmpty());
    EXPECT_TRUE(Kind<QLabel>(h, "LabLeistHKUngR")->text().isEmpty());
    const auto last = Zeilen(iNrRaumHzLast);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].iAussenTempC, 15);
    for (const THeizkurvenZeile& z : Zeilen(iNrHKLeistung))
        EXPECT_EQ(z.dVorlaufTemp, 0);
    // Flows that round to 20 °C switch the chart off and leave the maximum as it was; 20,5 rounds
    // to 21 and draws.
    for (const QString& id : {F::sNord, F::sSued})
        AendereKreis(id, [](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = QStringLiteral("20,4"); });
    h.BtnHeizkurveVClick(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Kind<platform::Chart>(h, "DBChart3")->isSeriesVisible(i));
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax2Temp")->text(), QStringLiteral("60"));
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = QStringLiteral("20,5"); });
    h.BtnHeizkurveVClick(false);
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMax2Temp")->text(), QStringLiteral("21"));
    EXPECT_TRUE(Kind<platform::Chart>(h, "DBChart3")->isSeriesVisible(0));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HeizkurveFenster, TwoCircuitsOfOneNameAreNeitherLoadedNorSaved) {
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) {
        k.sHKName = QStringLiteral("Strang Nord");
        k.sStrang.clear(); // its own entry "Einzel"
    });
    AendereKreis(F::sNord, [](TQOR_VolumenZeile& k) { k.dSteigungHK = 1.5; });
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    WaehleEintrag(h, QStringLiteral("Gas-Brennwertkessel; Strang Nord>>>Einzel"));
    h.AusHKDatenLaden(Kind<QComboBox>(h, "CBWaermeerzHK")->currentData().toString());
    EXPECT_NE(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("1,5"));
    h.BtnHGrenzHochClick();
    EXPECT_EQ(Kreis(F::sNord).dHGrenzTemp, std::nullopt);
    EXPECT_EQ(Kreis(F::sSued).dHGrenzTemp, std::nullopt);
}

TEST_F(HeizkurveFenster, StepButtonsStopAtTheirLimitsAndSaveOnlyWhatTheyChanged) {
    AendereKreis(F::sWP, [](TQOR_VolumenZeile& k) {
        k.dHGrenzTemp = 20;
        k.dVLMinTemp = 22; // below the buttons' range: only steps up
        k.dSteigungHK = 0.05;
        k.dRSollTemp = -11.7;
    });
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    ASSERT_EQ(Kind<QLabel>(h, "LabHGrenzTemp")->text(), QStringLiteral("20"));
    AendereKreis(F::sWP, [](TQOR_VolumenZeile& k) { k.dRSollTemp = 99; });
    h.BtnHGrenzHochClick(); // at 20: nothing, nothing saved
    EXPECT_EQ(Kreis(F::sWP).dRSollTemp, 99);
    h.SpeedButton9Click(); // at 0,05: the slope does not reach 0
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,05"));
    EXPECT_EQ(Kreis(F::sWP).dRSollTemp, 99);
    h.BtnVLMinRunterClick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMinTemp")->text(), QStringLiteral("22"));
    h.BtnVLMinHochClick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMinTemp")->text(), QStringLiteral("23"));
    EXPECT_EQ(Kreis(F::sWP).dVLMinTemp, 23);
    EXPECT_EQ(Kreis(F::sWP).dRSollTemp, -11.7) << "the page's shift is saved with the step";
    h.BtnHGrenzRunterClick();
    EXPECT_EQ(Kreis(F::sWP).dHGrenzTemp, 19);
    // The shift stops at the design outside temperature.
    for (int i = 0; i < 5; ++i)
        h.SpeedButton11Click();
    EXPECT_EQ(Kind<QLabel>(h, "LabRSollTemp")->text(), QStringLiteral("-12"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HeizkurveFenster, BadInputMissingCoverageRowsAndMissingResultsGiveZeroShares) {
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    // Letters do not get into the output.
    Kind<QLineEdit>(h, "EdNLWP")->clear();
    QTest::keyClicks(Kind<QLineEdit>(h, "EdNLWP"), QStringLiteral("a8b"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdNLWP")->text(), QStringLiteral("8"));
    h.EdNLWPExit();
    EXPECT_EQ(Kind<QLabel>(h, "LabDA")->text(), QStringLiteral("100")); // 80 %: 99,7 and 100 % round to 100
    EXPECT_EQ(Kreis(F::sWP).dWPLeistung, 8);

    // Monovalent below full power: the warning, and the power share as coverage.
    platform::setRadioChecked(Kind<QRadioButton>(h, "RBMonovalent"), true);
    h.RBAlternativClick();
    EXPECT_FALSE(Kind<QLabel>(h, "LabHinweisDA")->isHidden());
    EXPECT_EQ(Kind<QLabel>(h, "LabDA")->text(), QStringLiteral("80"));
    EXPECT_EQ(Kreis(F::sWP).sWPBetrieb, QStringLiteral("monovalent"));

    // No air rows in the coverage table: shares 0, no box.
    {
        platform::db::Statement st(QStringLiteral("qor_main"),
                                   platform::db::sqlText("DELETE FROM", DA::Tabelle, "WHERE", DA::Medium, "= :M"));
        st.bind(QStringLiteral(":M"), QStringLiteral("Luft"));
        st.exec();
    }
    platform::setRadioChecked(Kind<QRadioButton>(h, "RBParallel"), true);
    h.RBAlternativClick();
    EXPECT_EQ(Kind<QLabel>(h, "LabDA")->text(), QStringLiteral("0"));

    // A circuit without results: no heat load, no share; the empty output takes the load 0.
    AendereKreis(F::sWP, [](TQOR_VolumenZeile& k) { k.sBerechnRaumHeizL.clear(); });
    Kind<QLineEdit>(h, "EdNLWP")->clear();
    h.EdNLWPExit();
    EXPECT_EQ(Kind<QLabel>(h, "LabGHzL")->text(), QStringLiteral("0"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdNLWP")->text(), QStringLiteral("0"));
    EXPECT_EQ(Kind<QLabel>(h, "LabDA")->text(), QStringLiteral("0"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HeizkurveFenster, DatabaseErrorOfTheSaveShowsItsBoxesAndLeavesTheRecord) {
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    const TQOR_VolumenZeile vorher = Kreis(F::sWP);
    platform::db::injectFailureAfter(0);
    h.ZuHKDatenSpeichern(Kind<QComboBox>(h, "CBWaermeerzHK")->currentData().toString());
    platform::db::injectFailureAfter(-1);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Fehler beim DB-Zugriff: ZuHKDatenSpeichern!"));
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("DB-Fehler"));
    EXPECT_EQ(hook.shown()[1].caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(Kreis(F::sWP), vorher);
}

// On a read-only database each click of a step button that stores says once that nothing can be
// stored, also after the start has said it; the circuit keeps its stored settings.
TEST_F(HeizkurveFenster, OnAReadOnlyDatabaseEachStepClickSaysSoOnce) {
    THeizkurve& h = Oeffne();
    frm->show();
    h.TabHeizkurveShow();
    const TQOR_VolumenZeile vorher = Kreis(F::sWP);
    const SchreibschutzVergessen vergessen{sTemp};
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    for (const char* sKnopf : {"SpeedButton8", "SpeedButton10", "BtnVLMinHoch"})
        KlickeMitUndOhneStarthinweis(
            [&] {
                hook.clear();
                QTest::mouseClick(Kind<QAbstractButton>(h, sKnopf), Qt::LeftButton);
                EXPECT_EQ(Schreibschutzhinweise(hook), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            },
            QLatin1String(sKnopf));
    EXPECT_EQ(Kreis(F::sWP), vorher);
}

TEST_F(HeizkurveFenster, OtherSubsystemsReachCircuitIdentifierAndHeatLoadThroughTheService) {
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) { k.sHKName = QStringLiteral("Test"); });
    Oeffne();
    THeizkurveDienst& d = *frm->Teil<THeizkurve>();
    EXPECT_EQ(d.ErmittleHKID(QStringLiteral("Wärmepumpe EG")), F::sWP);
    EXPECT_EQ(d.ErmittleHKID(QStringLiteral("Gesamt")), QString());
    EXPECT_EQ(d.ErmittleHKID(QStringLiteral("Strang West")), QString());
    // "Test" is left out of the project's total, but counts when it is listed.
    EXPECT_DOUBLE_EQ(d.ErmittleHzLast4ProjektbzwHK(QStringLiteral("Gesamt")), 14.5);
    EXPECT_DOUBLE_EQ(d.ErmittleHzLast4ProjektbzwHK(QStringLiteral("#") + F::sSued), 3.5);
}

// The planner chooses the boiler's entry after the heat pump's: the page shows the boiler
// circuit's stored slope and shift at once (not the heat pump's until "Neu berechnen"), and the
// next step stores into the boiler circuit only.
TEST_F(HeizkurveFenster, ChoosingAnotherEntryShowsThatCircuitsStoredSettings) {
    AendereKreis(F::sNord, [](TQOR_VolumenZeile& k) {
        k.dSteigungHK = 1.05;
        k.dRSollTemp = 19.9;
        k.dHGrenzTemp = 17;
        k.dVLMinTemp = 28;
    });
    THeizkurve& h = Oeffne();
    h.TabHeizkurveShow();
    ASSERT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,9"));
    ASSERT_EQ(Kind<QLabel>(h, "LabRSollTemp")->text(), QStringLiteral("20,8"));

    WaehleEintrag(h, F::sKesselEintrag);
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("1,05"));
    EXPECT_EQ(Kind<QLabel>(h, "LabRSollTemp")->text(), QStringLiteral("19,9"));
    EXPECT_EQ(Kind<QLabel>(h, "LabHGrenzTemp")->text(), QStringLiteral("17"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVLMinTemp")->text(), QStringLiteral("28"));
    // The curve is drawn with the shown settings: 19,9 + … at −20 °C with slope 1,05, clamped to 60.
    const auto rot = Zeilen(4);
    ASSERT_FALSE(rot.empty());
    EXPECT_EQ(rot.front().dVorlaufTemp, 60);

    // Back to the heat pump: no slope stored, so it is searched again with the mean room
    // temperature, as on opening.
    WaehleEintrag(h, F::sWPEintrag);
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,9"));
    EXPECT_EQ(Kind<QLabel>(h, "LabRSollTemp")->text(), QStringLiteral("20,8"));
    EXPECT_EQ(Kind<QLabel>(h, "LabHGrenzTemp")->text(), QStringLiteral("15"));
    EXPECT_EQ(Kind<QLineEdit>(h, "EdNLWP")->text(), QStringLiteral("5"));

    WaehleEintrag(h, F::sKesselEintrag);
    h.SpeedButton8Click();
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("1,1"));
    EXPECT_EQ(Kreis(F::sNord).dSteigungHK, 1.1);
    EXPECT_EQ(Kreis(F::sNord).dRSollTemp, 19.9);
    EXPECT_EQ(Kreis(F::sWP).dSteigungHK, std::nullopt) << "the heat pump's circuit keeps its record";
    // Another make of the same entry keeps the shown settings.
    Kind<QComboBox>(h, "CBHersteller")->setCurrentIndex(1);
    h.CBWaermeerzHKChange();
    EXPECT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("1,1"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The heat pump's circuit record holds no controller settings (an older or imported project): the
// page shows the defaults and the slope it searched. Leaving the page's fields and its operating
// mode unchanged stores nothing, and on a read-only database tries no write; the planner's first
// change stores itself with the settings the page showed.
TEST_F(HeizkurveFenster, UnchangedFieldsOfACircuitWithoutSettingsStoreNothing) {
    THeizkurve& h = Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    platform::activatePage(frm->TabHeizkurve);
    QCoreApplication::processEvents();
    ASSERT_EQ(Kind<QLabel>(h, "LabReglerVaillant")->text(), QStringLiteral("0,9"));
    const TQOR_VolumenZeile vorher = Kreis(F::sWP);
    ASSERT_EQ(vorher.dSteigungHK, std::nullopt);
    const auto verlasseAlle = [&] {
        for (const char* sFeld : {"EdNLWP", "EdZuschlag1", "EdZuschlag2"}) {
            Kind<QLineEdit>(h, sFeld)->setFocus();
            QTest::keyClick(Kind<QLineEdit>(h, sFeld), Qt::Key_Tab);
        }
        QRadioButton* rb = Kind<QRadioButton>(h, "RBTeilParallel");
        ASSERT_TRUE(rb->isChecked());
        rb->setFocus();
        QTest::keyClick(rb, Qt::Key_Tab);
    };
    {
        const SchreibschutzVergessen vergessen{sTemp};
        platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(true);
        const int iVerweigert = platform::readOnlyRefusals();
        verlasseAlle();
        EXPECT_EQ(platform::readOnlyRefusals(), iVerweigert) << "nothing tried to write";
        EXPECT_EQ(Schreibschutzhinweise(hook), 0);
    }
    verlasseAlle();
    EXPECT_EQ(Kreis(F::sWP), vorher);

    // The planner's supplement: stored with the shown settings.
    QLineEdit* e = Kind<QLineEdit>(h, "EdZuschlag1");
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("2"));
    QTest::keyClick(e, Qt::Key_Tab);
    const TQOR_VolumenZeile nachher = Kreis(F::sWP);
    EXPECT_EQ(nachher.dZuschlag1, 2);
    EXPECT_EQ(nachher.dSteigungHK, 0.9);
    EXPECT_EQ(nachher.dRSollTemp, 20.8);
    EXPECT_EQ(nachher.dHGrenzTemp, 15);
    EXPECT_EQ(nachher.dVLMinTemp, 30);
    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
}

// On a 1024 x 700 screen, with either entry: every label of the curve's axes reads whole (none cut
// to "..."), the page needs no sideways scrolling (the heat pump's information panel stands under
// the charts), and the entry list shows its entry whole.
TEST_F(HeizkurveFenster, OnA1024x700ScreenAxisLabelsAndPanelsStayWhole) {
    platform::setScreenSizeOverride(QSize(1024, 700));
    THeizkurve& h = Oeffne();
    frm->show();
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(frm->TabHeizkurve);
    auto* rollen = Kind<QScrollArea>(h, "ScrollHeizkurve");
    for (const QString& sEintrag : {F::sWPEintrag, F::sKesselEintrag}) {
        WaehleEintrag(h, sEintrag);
        ASSERT_TRUE(LayoutsSetzen());
        const std::string sFall = sEintrag.toStdString();
        for (const char* sDiagramm : {"DBChart3", "DBChart5"}) {
            const auto* c = Kind<platform::Chart>(h, sDiagramm);
            const QStringList y = c->axisLabels(Qt::Vertical);
            const QStringList x = c->axisLabels(Qt::Horizontal);
            EXPECT_GE(y.size(), 3) << sFall << " " << sDiagramm;
            EXPECT_GE(x.size(), 3) << sFall << " " << sDiagramm;
            for (const QString& l : y + x)
                EXPECT_FALSE(l.isEmpty() || l.contains(QLatin1String("..."))) << sFall << " " << sDiagramm << ": "
                                                                           << l.toStdString();
        }
        EXPECT_EQ(Kind<platform::Chart>(h, "DBChart3")->axisLabels(Qt::Vertical).front(), QStringLiteral("20"));
        // Nothing of the page lies right of its view.
        const int iSichtbar = rollen->viewport()->width();
        EXPECT_LE(rollen->widget()->width(), iSichtbar) << sFall;
        for (const char* sName : {"PnlTeilParallel", "DBChart3", "DBChart5", "GBBiVaPu", "CBWaermeerzHK"}) {
            const auto* w = Kind<QWidget>(h, sName);
            if (w->isVisible()) {
                EXPECT_LE(w->mapTo(rollen->widget(), QPoint(w->width(), 0)).x(), iSichtbar) << sFall << " " << sName;
            }
        }
        if (sEintrag == F::sWPEintrag) {
            EXPECT_TRUE(Kind<QFrame>(h, "PnlTeilParallel")->isVisible());
        }
        const auto* cb = Kind<QComboBox>(h, "CBWaermeerzHK");
        EXPECT_GE(cb->width(), cb->sizeHint().width()) << sFall;
        EXPECT_EQ(cb->toolTip(), ErzeugerAnzeige(sEintrag));
    }
    EXPECT_TRUE(Kind<QFrame>(h, "PnlTeilParallel")->isHidden()) << "the boiler has no operating mode";
}

// A recompute that draws the same curve leaves both charts' axis labels as they were fitted (they
// are not laid out again); another curve top fits them anew, and the first entry shows its labels
// as before.
TEST_F(HeizkurveFenster, ARecomputeOfTheSameCurvesKeepsTheChartsLabelsAsFitted) {
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = QStringLiteral("88"); });
    platform::setScreenSizeOverride(QSize(1024, 700));
    THeizkurve& h = Oeffne();
    frm->show();
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(frm->TabHeizkurve);
    const auto warte = [] { ASSERT_TRUE(LayoutsSetzen()); };
    const auto labels = [&h] {
        QStringList l;
        for (const char* sDiagramm : {"DBChart3", "DBChart5"}) {
            const auto* c = Kind<platform::Chart>(h, sDiagramm);
            l << c->axisLabels(Qt::Vertical) << QStringLiteral("/") << c->axisLabels(Qt::Horizontal)
              << QStringLiteral("|");
        }
        return l;
    };
    WaehleEintrag(h, F::sKesselEintrag);
    warte();
    const QStringList kessel = labels();
    ASSERT_EQ(Kind<platform::Chart>(h, "DBChart3")->yMax(), 90);

    const TickZaehler kurve(*Kind<platform::Chart>(h, "DBChart3"));
    const TickZaehler verhaeltnis(*Kind<platform::Chart>(h, "DBChart5"));
    ASSERT_EQ(kurve.Achsen() + verhaeltnis.Achsen(), 4);
    for (int i = 0; i < 2; ++i) {
        h.BtnHeizkurveVClick(false);
        warte();
    }
    EXPECT_EQ(kurve.Aenderungen() + verhaeltnis.Aenderungen(), 0);
    EXPECT_EQ(labels(), kessel);

    WaehleEintrag(h, F::sWPEintrag);
    warte();
    EXPECT_EQ(Kind<platform::Chart>(h, "DBChart3")->yMax(), 75);
    EXPECT_GT(kurve.Aenderungen(), 0);
    EXPECT_NE(labels(), kessel);
    WaehleEintrag(h, F::sKesselEintrag);
    warte();
    EXPECT_EQ(labels(), kessel);
    EXPECT_TRUE(hook.shown().isEmpty());
}
