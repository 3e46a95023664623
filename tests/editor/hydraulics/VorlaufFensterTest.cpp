// The flow-temperature search and steps, the valve swap, the valve authority and the building
// year's procedure-A value in the real editor window, on the circuit of HeizkreisFixture.h.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/TQorEinstellungen.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/documents/Dokumentname.h"
#include "editor/hydraulics/Vorlaufsuche.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/sys/Shell.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/Akzentpunkte.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class VorlaufFenster : public EditorFensterTest {
protected:
    VorlaufFenster() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
    }
    // Opens the window with the circuit current, as the tree selects it.
    void Oeffne() {
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(F::sHKID, F::sHKName);
        hk().HKDatenLaden();
        // Every flow temperature the window calculates at, in order: a run shows its progress
        // 20 when it starts calculating.
        QObject::connect(Kind<QProgressBar>(h(), "PB1"), &QProgressBar::valueChanged, Kind<QProgressBar>(h(), "PB1"), [this](int i) {
            if (i == 20)
                adSpur.push_back(TBib::Text2Zahl(hk().VorlaufText()));
        });
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    TQOR_VolumenZeile Kreis() const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    void Raumlast(const QString& sRaumID, const char* sLast) {
        TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
        r.sBerechnRaumHeizL = QString::fromLatin1(sLast);
        r.sHeizlastTransV = QString::fromLatin1(sLast);
        AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    void KreisAendern(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        TQOR_VolumenZeile k = Kreis();
        aendere(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    QString Hinweise() { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); }
    bool Sichtbar(const TTeilsystem& t, const char* sName) { return !Kind<QLabel>(t, sName)->isHidden(); }
    void KreisSetzen(const char* sVorlauf, bool bAuto) {
        TQOR_VolumenZeile k = Kreis();
        k.sGewVorlaufTemp = QString::fromLatin1(sVorlauf);
        k.sVorlAuto = bAuto ? QStringLiteral("x") : QString();
        k.sVorlManu = bAuto ? QString() : QStringLiteral("x");
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // A stored return temperature, shown as the page loads the circuit again.
    void RuecklaufSetzen(const char* sRuecklauf) {
        TQOR_VolumenZeile k = Kreis();
        k.sRuecklaufTemp = QString::fromLatin1(sRuecklauf);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        hk().HKDatenLaden();
    }
    std::vector<TQOR_HK_VentileZeile> Heizkoerper() const {
        const auto l =
            LeseZeilen<TQOR_HK_VentileZeile>(sTemp, {{HV::PjId, F::sPjId}, {HV::HKID, F::sHKID}}, {HV::ID});
        return {l.begin(), l.end()};
    }

    std::vector<double> adSpur;
};

// A fake circuit green from a value on, to compare the window's trace with the search's rule.
class GruenAb : public IVorlaufKreis {
public:
    explicit GruenAb(double d) : dAb(d) {}
    TVorlaufLauf Berechne(double dVorlaufC, bool) override {
        TVorlaufLauf l;
        l.dVorlaufC = dVorlaufC;
        l.ampeln.AmpelM = dVorlaufC >= dAb ? TAmpelFarbe::Gruen : TAmpelFarbe::Rot;
        return l;
    }
    double dAb;
};

TEST_F(VorlaufFenster, TheAutomaticSearchFindsTheLowestGreenFlowTemperatureOfTheRealCircuit) {
    // Loads for which the radiators suffice down to the low sixties: below, a room asks for
    // more water than the lights allow.
    Raumlast(F::sRaumA, "600");
    Raumlast(F::sRaumB, "600");
    Raumlast(F::sRaumC, "400");
    KreisSetzen("75", true);
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV.clear(); }); // the page shows 60 °C
    Oeffne();
    adSpur.clear();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click(); // "Automatisch": the search

    const double T = TBib::Text2Zahl(Kreis().sGewVorlaufTemp);
    // Both phases ran: several steps down, and up again from the first red value.
    EXPECT_GT(T, 60);
    EXPECT_LT(T, 69);
    // The circuit's "Maximale Vorlauftemperatur" reads 60 °C (nothing stored): the search keeps its
    // result and says once that it lies above, naming both.
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().first().text,
              QStringLiteral("Die ermittelte Vorlauftemperatur von %1 °C liegt über der maximalen "
                             "Vorlauftemperatur des Heizkreises von 60 °C!")
                  .arg(TBib::FloatToStr(T)));
    // The box's text stands among the circuit's warnings; green lights, but no mark beside it.
    EXPECT_TRUE(Hinweise().contains(hook.shown().first().text)) << qPrintable(Hinweise());
    EXPECT_TRUE(frm->Teil<THydraulik>()->slHinweiseWarnung.contains(hook.shown().first().text));
    EXPECT_EQ(Kreis().sHinweise, QStringLiteral("ja"));
    hook.clear();
    EXPECT_TRUE(h().AlleAmpelnGruen());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "LabVorlaufUngueltig")->isHidden());
    EXPECT_EQ(hk().VorlaufText(), TBib::FloatToStr(T));
    EXPECT_FALSE(frm->Teil<THydraulik>()->bVorlaufErmittlung);
    EXPECT_FALSE(frm->Teil<THydraulik>()->bVorlaufIteration);
    EXPECT_TRUE(Kind<QPushButton>(h(), "BtnVorlErm")->isEnabled());

    // The window calculated exactly where the search's rule calculates on a circuit green from T
    // on: down in steps of 3 K from 75, then up 1 K at a time. So T − 1 was calculated red.
    GruenAb fake(T);
    THinweisListen hinweise;
    TVorlaufSucheEingabe e;
    e.dVorlaufC = 75;
    e.dLaengeMaxM = 30;
    const TVorlaufSuche erwartet = SucheVorlauf(fake, e, hinweise);
    EXPECT_EQ(adSpur, erwartet.adBerechnet);
    EXPECT_EQ(erwartet.dVorlaufC, T);
    ASSERT_GE(adSpur.size(), 2u);
    EXPECT_EQ(adSpur[adSpur.size() - 2], T - 1);

    // One manual step down from the result: the recalculation stores T − 1; one up: T again.
    adSpur.clear();
    h().BtnVorlRunterClick(nullptr);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, TBib::FloatToStr(T - 1));
    EXPECT_EQ(Kind<QLabel>(hk(), "LabVorlauf1")->text(), TBib::FloatToStr(T - 1) + QStringLiteral(" °C"));
    h().BtnVorlHochClick(nullptr);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, TBib::FloatToStr(T));
    EXPECT_EQ(adSpur, (std::vector<double>{T - 1, T}));
}

TEST_F(VorlaufFenster, ACircuitNeverGreenClimbsTo90AndShowsTheFailure) {
    Raumlast(F::sRaumA, "4000");
    // Started at the floor: the first value is calculated before anything is judged.
    KreisSetzen("40", false);
    Oeffne();
    adSpur.clear();
    Kind<QPushButton>(h(), "BtnVorlErm")->click();

    std::vector<double> erwartet;
    for (int t = 40; t <= 90; ++t)
        erwartet.push_back(t);
    EXPECT_EQ(adSpur, erwartet);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("90"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().first().text, sVorlaufNichtErmittelt);
    EXPECT_FALSE(Kind<QLabel>(h(), "LabVorlaufUngueltig")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
    for (const QLabel* l : {Kind<QLabel>(hk(), "LabVorlauf1"), Kind<QLabel>(hk(), "LabRuecklauf"), Kind<QLabel>(hk(), "LabRuecklauf2")})
        EXPECT_EQ(l->text(), QStringLiteral("xx°C"));
    EXPECT_FALSE(hk().Ruecklauf().has_value());
    EXPECT_EQ(Kind<QLabel>(hk(), "LabVLRLTemp")->text(), QStringLiteral("(bei Vor-/ Rücklauftemperatur xx°C/ xx°C)"));
    const QString sWarnung = QStringLiteral(
        "ACHTUNG: Erforderliche Vorlauftemperatur >89 Grad. Gewählte Heizkörper für berechnete Heizlast "
        "erheblich zu klein.");
    EXPECT_TRUE(frm->Teil<THydraulik>()->slHinweiseWarnung.contains(sWarnung));
    EXPECT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().contains(sWarnung));
    EXPECT_TRUE(Kind<QPushButton>(h(), "BtnVorlErm")->isEnabled());
}

TEST_F(VorlaufFenster, StepsAndTheirRefusals) {
    KreisSetzen("45", false);
    Oeffne();
    // The user's step down is refused when one degree less would not stay above the return
    // temperature the circuit record holds.
    RuecklaufSetzen("44");
    EXPECT_EQ(Kind<QLabel>(hk(), "LabRuecklauf")->text(), QStringLiteral("44°C"));
    Kind<QToolButton>(h(), "BtnVorlRunter")->click();
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown().first().text, sVorlaufNichtSenkbar);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("45"));
    hook.clear();
    RuecklaufSetzen("43");
    Kind<QToolButton>(h(), "BtnVorlRunter")->click();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("44"));

    // A missing valve maker stops the user's step up with the check's box, before any change.
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    z.sVHersteller.clear();
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    hook.clear();
    Kind<QToolButton>(h(), "BtnVorlHoch")->click();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    EXPECT_EQ(hk().VorlaufText(), QStringLiteral("44"));
    // The search stops there as well, and leaves its marks cleared.
    hook.clear();
    h().BtnVorlErmClick();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    EXPECT_FALSE(frm->Teil<THydraulik>()->bVorlaufErmittlung);
    EXPECT_TRUE(Kind<QPushButton>(h(), "BtnVorlErm")->isEnabled());
}

QString Einstellung(const char* sName) {
    TQorEinstellungen e;
    e.Laden();
    return e.Wert(QString::fromLatin1(sName));
}

TEST_F(VorlaufFenster, DesiredFlowTemperatureAndMaximumAirChangeRateAreStored) {
    Oeffne();
    h().SetzeWunschVL(QStringLiteral("90"));
    Kind<QToolButton>(h(), "BtnWVLHoch")->click();
    EXPECT_EQ(Kind<QLabel>(h(), "LabWVL")->text(), QStringLiteral("91"));
    Kind<QToolButton>(h(), "BtnWVLHoch")->click();
    EXPECT_EQ(Kind<QLabel>(h(), "LabWVL")->text(), QStringLiteral("55"));
    Kind<QToolButton>(h(), "BtnWVLRunter")->click();
    EXPECT_EQ(Kind<QLabel>(h(), "LabWVL")->text(), QStringLiteral("54"));
    EXPECT_EQ(Einstellung("WunschVL"), QStringLiteral("54"));

    Kind<QLineEdit>(h(), "EdMaxLWR")->clear();
    QTest::keyClicks(Kind<QLineEdit>(h(), "EdMaxLWR"), QStringLiteral("1x2,5"));
    EXPECT_EQ(Kind<QLineEdit>(h(), "EdMaxLWR")->text(), QStringLiteral("12,5"));
    h().EdMaxLWRExit();
    EXPECT_EQ(Einstellung("MaxLWR"), QStringLiteral("12,5"));
}

TEST_F(VorlaufFenster, ValveSwapFollowsTheConnectionRules) {
    // One row with a longer connection of its own, one with none.
    auto a = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    a.sVAnschluss = QStringLiteral("DN 20");
    AendereZeile(sTemp, a, {HV::ID, HV::PjId});
    auto b = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000032")}});
    b.sVAnschluss.clear();
    AendereZeile(sTemp, b, {HV::ID, HV::PjId});
    Oeffne();

    struct Fall {
        const char* sHersteller;
        const char* sTyp;
        bool bGetauscht;
        std::vector<const char*> anschluesse; // rows 31 to 34 afterwards
    };
    const std::vector<Fall> faelle{
        {"Danfoss", "", false, {"DN 20", "", "DN 15", "DN 15"}},
        {"Danfoss", "RA-N", true, {"DN 20", "DN 15", "DN 15", "DN 15"}},
        {"Danfoss", "RA-U   Serie 4", true, {".", ".", ".", "."}},
        {"Danfoss", "Typ VHS", true, {"..", "..", "..", ".."}},
        {"Anderer Hersteller", "", true, {"", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        Kind<QComboBox>(h(), "CBVHerst1")->setCurrentText(QString::fromUtf8(f.sHersteller));
        Kind<QComboBox>(h(), "CBVTyp1")->setEditable(true);
        Kind<QComboBox>(h(), "CBVTyp1")->setCurrentText(QString::fromUtf8(f.sTyp));
        Kind<QPushButton>(h(), "BtnTausch")->click();
        const auto zeilen = Heizkoerper();
        ASSERT_EQ(zeilen.size(), 4u);
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(zeilen[i].sVAnschluss, QString::fromUtf8(f.anschluesse[i])) << f.sTyp << i;
            if (f.bGetauscht) {
                EXPECT_EQ(zeilen[i].sVHersteller, QString::fromUtf8(f.sHersteller));
                EXPECT_EQ(zeilen[i].sVTyp, QString::fromUtf8(f.sTyp));
            }
        }
        if (!f.bGetauscht) {
            EXPECT_TRUE(hook.shown().isEmpty());
            continue;
        }
        // The count box, then whatever the recalculation reports.
        ASSERT_FALSE(hook.shown().isEmpty());
        EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(hook.shown().first().text,
                  QStringLiteral("4 Ventile wurden getauscht!\n\n Ergebnisse werden neu berechnet."));
    }
}

TEST_F(VorlaufFenster, ValveSwapKeepsEveryOtherColumnOfRowsWithoutIdentifier) {
    // Two unnumbered rows (written by another program) with constructions of their own.
    TQOR_HK_VentileZeile a = F::Heizkoerper(QString(), F::sRaumA, "500", "nah");
    a.sBauart = QStringLiteral("Gussradiator");
    TQOR_HK_VentileZeile b = F::Heizkoerper(QString(), F::sRaumA, "700", "nah");
    b.sBauart = QStringLiteral("Stahlradiator");
    b.sVAnschluss.clear();
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{a, b});
    Oeffne();
    Kind<QComboBox>(h(), "CBVHerst1")->setCurrentText(QStringLiteral("Danfoss"));
    Kind<QComboBox>(h(), "CBVTyp1")->setEditable(true);
    Kind<QComboBox>(h(), "CBVTyp1")->setCurrentText(QStringLiteral("RA-N"));
    Kind<QPushButton>(h(), "BtnTausch")->click();

    ASSERT_FALSE(hook.shown().isEmpty());
    EXPECT_EQ(hook.shown().first().text,
              QStringLiteral("6 Ventile wurden getauscht!\n\n Ergebnisse werden neu berechnet."));
    const auto ohneID = LeseZeilen<TQOR_HK_VentileZeile>(
        sTemp, {{HV::PjId, F::sPjId}, {HV::HKID, F::sHKID}, {HV::ID, QString()}}, {HV::Leistung});
    ASSERT_EQ(ohneID.size(), 2);
    for (auto [z, vorher, sAnschluss] :
         {std::tuple{ohneID.at(0), a, "DN 15"}, std::tuple{ohneID.at(1), b, "DN 15"}}) {
        EXPECT_EQ(z.sBauart, vorher.sBauart);
        EXPECT_EQ(z.sLeistung, vorher.sLeistung);
        EXPECT_EQ(z.sVHersteller, QStringLiteral("Danfoss"));
        EXPECT_EQ(z.sVTyp, QStringLiteral("RA-N"));
        EXPECT_EQ(z.sVAnschluss, QString::fromLatin1(sAnschluss)) << qPrintable(vorher.sBauart);
    }
}

TEST_F(VorlaufFenster, ValveAuthorityStepsAreStoredWithoutRecalculation) {
    Oeffne();
    struct Fall {
        const char* sVorher;
        bool bHoch;
        const char* sNachher;
    };
    for (const Fall& f : {Fall{"0,35", true, "0,4"}, Fall{"0,45", true, "0,5"}, Fall{"0,5", true, "0,5"},
                          Fall{"0,3", false, "0,3"}, Fall{"0,4", false, "0,35"}}) {
        h().SetzeVentilautoritaet(QString::fromLatin1(f.sVorher));
        (f.bHoch ? Kind<QToolButton>(h(), "SpeedButton3") : Kind<QToolButton>(h(), "SpeedButton4"))->click();
        EXPECT_EQ(Kind<QLabel>(h(), "LabVAUnEinh")->text(), QString::fromLatin1(f.sNachher)) << f.sVorher;
        EXPECT_EQ(Kreis().sVentilAutori, QString::fromLatin1(f.sNachher)) << f.sVorher;
    }
    EXPECT_TRUE(Kind<QToolButton>(h(), "SpeedButton3")->isEnabled());
    EXPECT_TRUE(Kreis().sRWert.isEmpty()); // nothing was calculated
}

// The results page's circuit values live in the model's circuit record: an edit there reaches the
// table through the circuit's owner, a save of the circuit page keeps it, a load shows it again,
// and a record that leaves them empty gets the defaults.
TEST_F(VorlaufFenster, ResultsPageValuesTravelInTheCircuitRecord) {
    TQOR_VolumenZeile leer = Kreis();
    leer.sVentilAutori.clear();
    leer.dPMinVorgabe.reset();
    leer.sVorlAuto.clear();
    leer.sVorlManu.clear();
    AendereZeile(sTemp, leer, {V::PjID, V::HKID, V::RaumID, V::ID});
    Oeffne();
    EXPECT_EQ(Kind<QLabel>(h(), "LabVAUnEinh")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(Kind<QLabel>(h(), "LabPMin")->text(), QStringLiteral("100"));
    EXPECT_TRUE(Kind<QRadioButton>(h(), "RBAuto")->isChecked());

    Kind<QRadioButton>(h(), "RBManu")->setChecked(true);
    Kind<QLineEdit>(h(), "EdSteil")->setText(QStringLiteral("1,4"));
    Kind<QLineEdit>(h(), "EdParal")->setText(QStringLiteral("3"));
    h().EdSteilExit();
    const auto pruefe = [this](const char* sWo) {
        const TQOR_VolumenZeile k = Kreis();
        EXPECT_EQ(k.sVorlManu, QStringLiteral("x")) << sWo;
        EXPECT_TRUE(k.sVorlAuto.isEmpty()) << sWo;
        EXPECT_EQ(k.sSteil, QStringLiteral("1,4")) << sWo;
        EXPECT_EQ(k.sParal, QStringLiteral("3")) << sWo;
        EXPECT_EQ(k.sVentilAutori, QStringLiteral("0,5")) << sWo;
        EXPECT_EQ(k.dPMinVorgabe, std::optional<double>(100)) << sWo;
    };
    pruefe("Ergebnisseite");
    hk().HKDatenSpeichern();
    pruefe("Heizkreisseite");

    Kind<QRadioButton>(h(), "RBAuto")->setChecked(true);
    Kind<QLineEdit>(h(), "EdSteil")->clear();
    hk().HKDatenLaden();
    EXPECT_TRUE(Kind<QRadioButton>(h(), "RBManu")->isChecked());
    EXPECT_EQ(Kind<QLineEdit>(h(), "EdSteil")->text(), QStringLiteral("1,4"));
}

TEST_F(VorlaufFenster, BuildingYearIsAWholeNumberAndGivesTheProcedureAValue) {
    Oeffne();
    QLineEdit* ed = FensterKind<QLineEdit>(*frm, "EdBaujahr");
    ed->clear();
    QTest::keyClicks(ed, QStringLiteral("1990,5"));
    EXPECT_EQ(ed->text(), QStringLiteral("1990"));
    // Left, the year is what the field stands for.
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ed, &verlassen);
    // A pasted year with a decimal comma is refused with the range box; the year stays.
    ed->selectAll();
    ed->insert(QStringLiteral("19,5"));
    EXPECT_EQ(ed->text(), QStringLiteral("1990"));
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});

    // Before a calculation the area is 0: only stored, the chart gets 0.
    h().BtnBaujahrAktClick();
    EXPECT_EQ(Kind<QLabel>(h(), "LabBaujahr")->text(), QStringLiteral("1990"));
    EXPECT_EQ(h().dSpezRHzLastA, 0);
    EXPECT_EQ(LeseErsteZeile<TQOR_DatenZeile>(sTemp, {{Spalten::QOR_Daten::ID, F::sPjId}})->sBjGebaeude,
              QStringLiteral("1990"));
    // 120 m² lies between the shipped rows of 100 m² (99 W/m²) and 125 m² (98 W/m²) of 1984-1994:
    // their plain mean 98,5, rounded half away from zero.
    h().dFlaecheGesM2 = 120;
    h().BtnBaujahrAktClick();
    EXPECT_EQ(h().dSpezRHzLastA, 99);
    // A full calculation takes its own area: 3 rooms of 20 m², below the first row: its value.
    KreisSetzen("70", false);
    hk().HKDatenLaden();
    h().BtnErgebnisseClick(nullptr);
    EXPECT_EQ(h().dSpezRHzLastA, 99);
    ed->setText(QStringLiteral("2010"));
    h().BtnBaujahrAktClick();
    EXPECT_EQ(h().dSpezRHzLastA, 38);
}

} // namespace

// What a run showed belongs to its circuit: another circuit, a room of another circuit or the
// project node hides the ticks, the invalid mark and the heated area of the last run.
TEST_F(VorlaufFenster, AnotherCircuitHidesTheResultsOfTheLastRun) {
    Raumlast(F::sRaumA, "600");
    Raumlast(F::sRaumB, "600");
    Raumlast(F::sRaumC, "400");
    KreisSetzen("75", true);
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("70"); }); // the result within it
    for (const TAuswahl eAuswahl : {TAuswahl::Heizkreis, TAuswahl::Projekt}) {
        Oeffne();
        Kind<QPushButton>(h(), "BtnVorlErm")->click();
        ASSERT_FALSE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
        ASSERT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
        ASSERT_FALSE(Kind<QLabel>(h(), "LabFlaecheGes")->text().isEmpty());
        Kind<QLabel>(h(), "LabVorlaufUngueltig")->show(); // as a refused search of the circuit leaves it

        frm->Modell().SetzeHeizkreisAuswahl(
            eAuswahl == TAuswahl::Projekt ? QString() : QStringLiteral("73999999999999"), QString());
        frm->MeldeAuswahl(eAuswahl);
        EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
        EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
        EXPECT_TRUE(Kind<QLabel>(h(), "LabVorlaufUngueltig")->isHidden());
        EXPECT_EQ(Kind<QLabel>(h(), "LabFlaecheGes")->text(), QString());
        EXPECT_TRUE(Kind<platform::Grid>(h(), "GrdErg")->isHidden());
        frm.reset();
    }
}

// A flow temperature above the circuit's maximum (a 60 °C boiler) stays a warning of the circuit,
// on its page and in its setting values, through every press that calculates above the maximum;
// the first press within the maximum takes it away. No green mark beside it.
TEST_F(VorlaufFenster, AFlowAboveTheMaximumStaysAWarningUntilAPressCalculatesWithinIt) {
    Raumlast(F::sRaumA, "600");
    Raumlast(F::sRaumB, "600");
    Raumlast(F::sRaumC, "400");
    KreisSetzen("75", true);
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("60"); });
    Oeffne();
    QStringList geoeffnet;
    platform::setShellHook([&geoeffnet](const QString& s, const QStringList&) {
        geoeffnet << s;
        return true;
    });
    const QString sDok = tmp.file(QStringLiteral("PDFDrucke/") +
                                  DokumentName(rec.sProjektName, F::sHKName, Berichtswort::Einstellwerte, F::sPjId));
    const auto einstellwerte = [&] {
        hook.clear();
        hook.answer(platform::Answer::No); // not archived
        FensterKind<QPushButton>(*frm, "BtnDruckEinstell")->click();
        EXPECT_EQ(geoeffnet.value(geoeffnet.size() - 1), sDok);
        return pdfText(sDok).simplified();
    };

    Kind<QPushButton>(h(), "BtnErgUpdate")->click(); // "Automatisch": the search
    const double T = TBib::Text2Zahl(Kreis().sGewVorlaufTemp);
    ASSERT_GT(T, 60);
    const auto warnung = [](double t) {
        return QStringLiteral("Die ermittelte Vorlauftemperatur von %1 °C liegt über der maximalen "
                              "Vorlauftemperatur des Heizkreises von 60 °C!")
            .arg(TBib::FloatToStr(t));
    };
    EXPECT_EQ(hook.shown().first().text, warnung(T));
    EXPECT_TRUE(Hinweise().contains(warnung(T)));
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImVorlOK")->isHidden());
    // The setting values print the 60 °C boiler's flow temperature with the warning.
    QString sPdf = einstellwerte();
    EXPECT_TRUE(sPdf.contains(QStringLiteral("Wichtige Hinweise"))) << qPrintable(sPdf);
    EXPECT_TRUE(sPdf.contains(warnung(T))) << qPrintable(sPdf);

    // A manual press one degree up is still above: the warning stays, named with the new value.
    Kind<QRadioButton>(h(), "RBManu")->setChecked(true);
    h().RBManuExit();
    hook.clear();
    Kind<QToolButton>(h(), "BtnVorlHoch")->click();
    ASSERT_EQ(Kreis().sGewVorlaufTemp, TBib::FloatToStr(T + 1));
    EXPECT_TRUE(hook.shown().isEmpty()); // the box is the search's alone
    EXPECT_TRUE(Hinweise().contains(warnung(T + 1))) << qPrintable(Hinweise());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    // The page that is left and shown again keeps it.
    h().AuswahlHeizkreis();
    EXPECT_TRUE(Hinweise().contains(warnung(T + 1)));

    // A boiler for 70 °C: the next press lies within its maximum, the warning goes, the marks
    // come back with the green lights.
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("70"); });
    hk().HKDatenLaden();
    h().BtnErgebnisseClick(nullptr);
    ASSERT_TRUE(h().AlleAmpelnGruen());
    EXPECT_FALSE(Hinweise().contains(QStringLiteral("maximalen Vorlauftemperatur"))) << qPrintable(Hinweise());
    EXPECT_FALSE(Kind<QLabel>(h(), "ImOK")->isHidden());
    sPdf = einstellwerte();
    EXPECT_TRUE(sPdf.contains(QStringLiteral("Thermostatventile - Ermittlung der Voreinstellwerte")));
    EXPECT_FALSE(sPdf.contains(QStringLiteral("Wichtige Hinweise"))) << qPrintable(sPdf);
    platform::setShellHook({});
}

// A search that finds no flow temperature leaves one state: flow and return "xx°C" also after
// the refresh tick, the invalid mark, no green mark, and no condensing operation claimed beside it.
// A radiator of 1500 W for a bath of 2113 W at 24 °C, a gas condensing boiler for 60 °C.
TEST_F(VorlaufFenster, AFailedSearchShowsOneStateWithoutMarkOrCondensingClaim) {
    Raumlast(F::sRaumC, "2113");
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000034")}});
    z.sLeistung = QStringLiteral("1500");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    KreisSetzen("70", true);
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
        k.sMaxTV = QStringLiteral("60");
    });
    Oeffne();
    frm->Timer1Timer();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click();
    ASSERT_EQ(hook.shown().first().text, sVorlaufNichtErmittelt);
    frm->Timer1Timer(); // the refresh keeps what the search found

    for (const char* s : {"LabVorlauf", "LabVorlauf1", "LabVorlauf2", "LabRuecklauf", "LabRuecklauf1", "LabRuecklauf2"})
        EXPECT_EQ(Kind<QLabel>(hk(), s)->text(), QStringLiteral("xx°C")) << s;
    EXPECT_TRUE(Sichtbar(h(), "LabVorlaufUngueltig"));
    EXPECT_FALSE(Sichtbar(h(), "ImOK"));
    EXPECT_FALSE(Sichtbar(h(), "ImVorlOK"));
    for (const char* s : {"LabTempDiff", "LabBrennwertnutzung", "LabOel", "LabGas", "LabPellets"})
        EXPECT_FALSE(Sichtbar(hk(), s)) << s;
    EXPECT_TRUE(Hinweise().contains(QStringLiteral(">89 Grad")));

    // The planner's next press calculates again at 90 °C, which the radiator still cannot serve:
    // the same state. With a radiator that gives its load the page shows that run's values.
    Kind<QRadioButton>(h(), "RBManu")->setChecked(true);
    h().RBManuExit();
    h().BtnErgebnisseClick(nullptr);
    frm->Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(hk(), "LabVorlauf")->text(), QStringLiteral("xx°C"));
    EXPECT_TRUE(Sichtbar(h(), "LabVorlaufUngueltig"));
    z.sLeistung = QStringLiteral("2500");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    h().BtnErgebnisseClick(nullptr);
    frm->Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(hk(), "LabVorlauf")->text(), QStringLiteral("90°C"));
    EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    EXPECT_FALSE(Sichtbar(h(), "ImOK")); // above the maximum: no mark
}

// "Öl-Brennwert" on the results page at 1024 x 700 is drawn with the dots of its "Ö" (a label at
// its natural height cut them off: it read "Ol-Brennwert").
TEST_F(VorlaufFenster, TheOilCondensingLabelKeepsTheDotsOfItsCapital) {
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sWaermeErz = QStringLiteral("Öl-Brennwertkessel");
        k.sMaxTV = QStringLiteral("90");
    });
    platform::setScreenSizeOverride(QSize(1024, 700));
    Oeffne();
    frm->resize(1024, 700);
    frm->show();
    platform::activatePage(frm->TabHKErg);
    // Small loads for the radiators: the return stays low enough for oil condensing (47 °C).
    for (const QString& sRaum : {F::sRaumA, F::sRaumB, F::sRaumC})
        Raumlast(sRaum, "300");
    KreisSetzen("60", false);
    hk().HKDatenLaden();
    h().BtnErgebnisseClick(nullptr);
    QCoreApplication::processEvents();
    QLabel* oel = Kind<QLabel>(hk(), "LabOel");
    ASSERT_TRUE(oel->isVisible()) << qPrintable(Kind<QLabel>(hk(), "LabRuecklauf")->text());
    EXPECT_EQ(oel->text(), QStringLiteral("Öl-Brennwert"));
    EXPECT_TRUE(AkzentUeberErstemBuchstaben(oel));
}

// The condensing labels follow the run that gave the hints: a gas condensing boiler whose return
// stays at 57 °C or below shows "Gas-Brennwert" beside its caption (the circuit at 70 °C returns at
// 54 °C); above (at 65 °C it returns at 58 °C) the hint says it is not possible and neither the
// label nor the caption claims it.
TEST_F(VorlaufFenster, CondensingLabelsFollowTheHintsOfTheRun) {
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
        k.sMaxTV = QStringLiteral("90");
    });
    Oeffne();
    const QString sNichtMoeglich = QStringLiteral("Gas-Brennwertbetrieb nicht möglich.");
    std::vector<bool> moeglich;
    for (const char* sVorlauf : {"70", "65"}) {
        KreisSetzen(sVorlauf, false);
        hk().HKDatenLaden();
        h().BtnErgebnisseClick(nullptr);
        const double tR = TBib::Text2Zahl(Kind<QLabel>(hk(), "LabRuecklauf")->text().chopped(2));
        const bool bMoeglich = tR <= 57;
        moeglich.push_back(bMoeglich);
        EXPECT_EQ(Hinweise().contains(sNichtMoeglich), !bMoeglich) << sVorlauf;
        EXPECT_EQ(Sichtbar(hk(), "LabGas"), bMoeglich) << sVorlauf;
        EXPECT_EQ(Sichtbar(hk(), "LabBrennwertnutzung"), bMoeglich) << sVorlauf;
        EXPECT_EQ(Kreis().sBWGas == QStringLiteral("x"), bMoeglich) << sVorlauf;
    }
    // Both sides were seen.
    EXPECT_EQ(moeglich, (std::vector<bool>{true, false}));
}
