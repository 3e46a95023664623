// The room heat load in the editor window: the losses of the room shown, its inputs, the air
// network, the project passes and the circuit totals.
#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/hydraulics/THydraulik.h"
#include "editor/rooms/Huellflaechen.h"
#include "editor/rooms/TFrmRaumTemp.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/volume/TVolumen.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "tests/support/AnderesProgramm.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/ZahlenfeldProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <optional>

namespace {

std::optional<TQOR_Kor_MastdatZeile> Huellzeile(const QString& sID) {
    return LeseErsteZeile<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sID}});
}

} // namespace

class HeizlastTest : public RaeumeTest {
protected:
    HeizlastTest() {
        rec.dAussenTempNorm = -12;
        rec.bDIN = true;
        rec.dWBRZuschlag = 0.10;
    }
    void SchreibeRaumMitHuelle() {
        TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Wohnzimmer");
        r.sRaumtemperatur = QStringLiteral("20");
        r.sLuftwechselrate = QStringLiteral("0,5");
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
        FuegeZeilenEin(QStringLiteral("qor_temp"),
                       QList<TQOR_Kor_MastdatZeile>{
                           Huelle(sPj, sHK1, sR1, QStringLiteral("h1"), "Außenluft", "10", "0,3"),
                           Huelle(sPj, sHK1, sR1, QStringLiteral("h2"), "beheizt", "10", "1")});
    }
};

// A row whose transmission loss is unchanged but whose thermal-bridge loss is stale (stored
// before the surcharge changed: 5 W beside 96 W) gets its thermal-bridge loss rewritten; keeping it
// would leave the room's heat load on the stale 5 W.
TEST_F(HeizlastTest, AStaleThermalBridgeLossIsRewrittenWhenOnlyItChanged) {
    SchreibeRaumMitHuelle();
    TQOR_Kor_MastdatZeile h1 = *Huellzeile(QStringLiteral("h1"));
    h1.sTemp = QStringLiteral("-12");
    h1.sTran = QStringLiteral("96");
    h1.dTranWBR = 5;
    AendereZeile(QStringLiteral("qor_temp"), h1, {QStringLiteral("ID")});
    Oeffne();
    Klicke(sR1);
    EXPECT_EQ(Huellzeile(QStringLiteral("h1")).value_or(TQOR_Kor_MastdatZeile{}).sTran, QStringLiteral("96"));
    EXPECT_EQ(Huellzeile(QStringLiteral("h1")).value_or(TQOR_Kor_MastdatZeile{}).dTranWBR.value_or(-1), 32);
    EXPECT_EQ(Kind<QLabel>(R(), "LabWBRVerl")->text(), QStringLiteral("32"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).dTranWBR.value_or(-1), 32);
}

// The room read and the project read give each room's rows as inserted, whatever their
// identifiers and volume references: the grid and the pass see the same rows in the same order.
TEST_F(HeizlastTest, EnvelopeRowsComeAsInsertedInTheRoomAndTheProjectRead) {
    QList<TQOR_Kor_MastdatZeile> zeilen;
    for (const char* s : {"h3", "h1", "h4", "h2"}) {
        zeilen << Huelle(sPj, sHK1, s[1] % 2 ? sR1 : sR2, QString::fromLatin1(s), "Außenluft", "1", "1");
        zeilen.last().sVol_ID = QStringLiteral("v%1").arg(9 - zeilen.size());
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    auto ids = [](const QList<TKorZeile>& l) {
        QStringList s;
        for (const TKorZeile& z : l)
            s << z.sID;
        return s;
    };
    const auto projekt = LeseKorFlaechenProjekt(QStringLiteral("qor_temp"), sPj);
    for (const auto& [sRaum, erwartet] : {std::pair{sR1, QStringList{"h3", "h1"}}, {sR2, QStringList{"h4", "h2"}}}) {
        EXPECT_EQ(ids(LeseKorFlaechen(QStringLiteral("qor_temp"), sPj, sHK1, sRaum)), erwartet);
        EXPECT_EQ(ids(projekt.value(KorSchluessel(sHK1, sRaum))), erwartet);
    }
}

TEST_F(HeizlastTest, ClickingARoomComputesAndStoresItsLosses) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    // Außenluft: T = −12, 10 · 0,3 · 32 = 96 W, thermal bridges 10 · 0,10 · 32 = 32 W; "beheizt" at
    // 20 °C: T = 20, no loss.
    EXPECT_EQ(Kind<QLabel>(R(), "LabTransVerl")->text(), QStringLiteral("96"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabWBRVerl")->text(), QStringLiteral("32"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabTransVPlusWBR")->text(), QStringLiteral("128"));
    const auto h1 = Huellzeile(QStringLiteral("h1"));
    ASSERT_TRUE(h1);
    EXPECT_EQ(h1->sTemp, QStringLiteral("-12"));
    EXPECT_EQ(h1->sTran, QStringLiteral("96"));
    EXPECT_EQ(h1->dTranWBR.value_or(-1), 32);
    EXPECT_EQ(Huellzeile(QStringLiteral("h2")).value_or(TQOR_Kor_MastdatZeile{}).sTemp, QStringLiteral("20"));
    const auto s = Satz(sHK1, sR1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sHeizlastTransV, QStringLiteral("96"));
    EXPECT_EQ(s->dTranWBR.value_or(-1), 32);

    // 50 m³ at n = 0,5, 20 °C and −12 °C: 272 W ventilation.
    frm->Teil<TVolumen>()->SetzeVolumen(QStringLiteral("50"));
    R().EdLuftWRExit();
    EXPECT_EQ(Kind<QLabel>(R(), "LabLuefVerl")->text(), QStringLiteral("272"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabBerRHL")->text(), QStringLiteral("400"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastLuefV, QStringLiteral("272"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sBerechnRaumHeizL, QStringLiteral("400"));
    // Floor area 0: specific heat load 0,0.
    EXPECT_EQ(Kind<QLabel>(R(), "LabSpezRHL")->text(), QStringLiteral("0,0"));

    // A higher room temperature rewrites the surfaces: "beheizt" stays at the limit of 20 °C.
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("24"));
    R().EdRaumTempExit();
    EXPECT_EQ(Huellzeile(QStringLiteral("h2")).value_or(TQOR_Kor_MastdatZeile{}).sTran, QStringLiteral("40"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabTransVerl")->text(), QStringLiteral("148"));
}

TEST_F(HeizlastTest, RangeChecksOfAirChangeAndRoomTemperature) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    ASSERT_EQ(Kind<QLineEdit>(*frm->Teil<THydraulik>(), "EdMaxLWR")->text(), QStringLiteral("10"));
    struct Fall {
        QLineEdit* ed;
        void (THeizkreiseRaeume::*exit)();
        const char* sWert;
        bool bAngenommen;
    };
    const Fall faelle[] = {
        {Kind<QLineEdit>(R(), "EdLuftWR"), &THeizkreiseRaeume::EdLuftWRExit, "0,05", false},
        {Kind<QLineEdit>(R(), "EdLuftWR"), &THeizkreiseRaeume::EdLuftWRExit, "10,5", false},
        {Kind<QLineEdit>(R(), "EdLuftWR"), &THeizkreiseRaeume::EdLuftWRExit, "0,1", true},
        {Kind<QLineEdit>(R(), "EdLuftWR"), &THeizkreiseRaeume::EdLuftWRExit, "10", true},
        {Kind<QLineEdit>(R(), "EdRaumTemp"), &THeizkreiseRaeume::EdRaumTempExit, "25,5", false},
        {Kind<QLineEdit>(R(), "EdRaumTemp"), &THeizkreiseRaeume::EdRaumTempExit, "25", true},
        {Kind<QLineEdit>(R(), "EdRaumTemp"), &THeizkreiseRaeume::EdRaumTempExit, "-5", true},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        GibEin(f.ed, QString::fromUtf8(f.sWert));
        (R().*f.exit)();
        EXPECT_EQ(hook.shown().isEmpty(), f.bAngenommen) << f.sWert;
        if (!f.bAngenommen) {
            EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Wertebereichsprüfung"));
            continue;
        }
        const auto s = Satz(sHK1, sR1);
        EXPECT_EQ(f.ed == Kind<QLineEdit>(R(), "EdLuftWR") ? s->sLuftwechselrate : s->sRaumtemperatur,
                  QString::fromUtf8(f.sWert));
    }
}

// Other subsystems read the room as its record in the model holds it: a value the planner left in
// a field once it passed its check, a refused one never; the floor area the bodies give at once.
TEST_F(HeizlastTest, OtherSubsystemsReadTheRoomAsItsRecordHoldsIt) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    const TRaeumeDienst& d = R();
    QLineEdit* temp = Kind<QLineEdit>(R(), "EdRaumTemp");
    EXPECT_EQ(d.RaumTemperatur(), 20);
    temp->setText(QStringLiteral("25,5"));
    R().EdRaumTempExit();
    EXPECT_EQ(d.RaumTemperatur(), 20) << "refused";
    temp->setText(QStringLiteral("22"));
    R().EdRaumTempExit();
    EXPECT_EQ(d.RaumTemperatur(), 22);

    R().SetzeGrundflaeche(QStringLiteral("14,5"));
    EXPECT_EQ(d.GrundflaecheText(), QStringLiteral("14,5"));
    EXPECT_EQ(frm->Modell().Raum().sFlaeche, QStringLiteral("14,5"));
    R().RaumdatenSpeichern();
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sFlaeche, QStringLiteral("14,5"));
}

// The manual boxes and the floor area other subsystems and the specific load go by are the room
// record's in the model: a box clicked is there at once, before any save; the floor area as it is
// typed; and a record changed elsewhere is the answer while the page's controls still show theirs.
TEST_F(HeizlastTest, ManualBoxesAndFloorAreaAreAnsweredFromTheRoomsRecord) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    const TRaeumeDienst& d = R();
    QCheckBox* flaecheMan = Kind<QCheckBox>(R(), "CBGrundFlMan");
    QLineEdit* flaeche = Kind<QLineEdit>(R(), "EdFlaeche");
    QLabel* spez = Kind<QLabel>(R(), "LabSpezRHL");
    EXPECT_FALSE(d.GrundflaecheManuell());
    EXPECT_FALSE(d.HeizlastManuell());

    TQOR_VolumenZeile r = frm->Modell().Raum();
    r.sCBManGrundFl = QStringLiteral("x");
    r.sCBManEingabe = QStringLiteral("x");
    frm->Modell().SetzeRaum(r);
    EXPECT_TRUE(d.GrundflaecheManuell());
    EXPECT_TRUE(d.HeizlastManuell());
    EXPECT_FALSE(flaecheMan->isChecked());
    EXPECT_FALSE(Kind<QCheckBox>(R(), "CBHeizLastMan")->isChecked());
    r.sCBManGrundFl.clear();
    r.sCBManEingabe.clear();
    frm->Modell().SetzeRaum(r);

    flaecheMan->click();
    EXPECT_TRUE(d.GrundflaecheManuell());
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sCBManGrundFl, QString()) << "not stored yet";
    frm->Timer1Timer();
    ASSERT_FALSE(flaeche->isReadOnly());
    flaeche->setText(QStringLiteral("16"));
    EXPECT_EQ(d.GrundflaecheText(), QStringLiteral("16"));
    frm->Timer1Timer();
    EXPECT_EQ(spez->text(), QStringLiteral("8,0")) << "128 W on 16 m²";

    r = frm->Modell().Raum();
    r.sFlaeche = QStringLiteral("32");
    frm->Modell().SetzeRaum(r);
    frm->Timer1Timer();
    EXPECT_EQ(spez->text(), QStringLiteral("4,0")) << "the record's 32 m²";
    EXPECT_EQ(flaeche->text(), QStringLiteral("16"));

    flaecheMan->click();
    EXPECT_FALSE(d.GrundflaecheManuell());
}

// The ventilation loss takes the air change and the temperatures the room holds: an air change its
// field refused does not enter the loss the next accepted field computes and stores.
TEST_F(HeizlastTest, ARefusedAirChangeDoesNotEnterTheVentilationLoss) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    frm->Teil<TVolumen>()->SetzeVolumen(QStringLiteral("50"));
    GibEin(Kind<QLineEdit>(R(), "EdLuftWR"), QStringLiteral("10,5"));
    R().EdLuftWRExit();
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    GibEin(Kind<QLineEdit>(R(), "EdRaumTemp"), QStringLiteral("22"));
    R().EdRaumTempExit();
    // 50 m³ · 0,34 · 0,5 · (22 − (−12)) = 289 W.
    EXPECT_EQ(Kind<QLabel>(R(), "LabLuefVerl")->text(), QStringLiteral("289"));
    const TQOR_VolumenZeile s = Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{});
    EXPECT_EQ(s.sHeizlastLuefV, QStringLiteral("289"));
    EXPECT_EQ(s.sLuftwechselrate, QStringLiteral("0,5"));
}

TEST_F(HeizlastTest, LoadToCoverAndAirNetworkBalance) {
    SchreibeRaumMitHuelle();
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Raum(sPj, sHK1, sR2, "Flur", "EG", "1", "02")});
    Oeffne();
    Klicke(sR2);
    Kind<QLineEdit>(R(), "EdZPlus1")->setText(QStringLiteral("200"));
    R().EdZPlus1Exit();
    EXPECT_EQ(Kind<QLabel>(R(), "LabDeltaLVB")->text(), QStringLiteral("200"));
    EXPECT_EQ(frm->PageControl2->tabText(frm->PageControl2->indexOf(frm->TabLuftverbund)),
              QStringLiteral("Luftverbund/Zuschläge (1)"));

    Klicke(sR1);
    Kind<QLineEdit>(R(), "EdZMinus1")->setText(QStringLiteral("200"));
    Kind<QLineEdit>(R(), "EdZMinus2")->setText(QStringLiteral("1500"));
    R().EdZPlus1Exit();
    // Z−2 does not enter the balance.
    EXPECT_EQ(Kind<QLabel>(R(), "LabDeltaLVB")->text(), QStringLiteral("0"));
    // 96 + 32 W less 200 W and 1500 W: nothing to cover, not a negative load.
    EXPECT_EQ(Kind<QLabel>(R(), "LabRHzLMitLVB")->text(), QStringLiteral("0"));
    EXPECT_EQ(R().ErmittleZuDeckendeRaumHzLast(), 0.0);
    const auto s = Satz(sHK1, sR1);
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).dZMinus1.value_or(-1), 200);
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).dZMinus2.value_or(-1), 1500);
}

TEST_F(HeizlastTest, ManualHeatLoadIsRoundedToOneDecimalAndStored) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    R().LabHeizLastManClick();
    EXPECT_TRUE(Kind<QWidget>(R(), "Panel11")->isHidden());
    Kind<QLineEdit>(R(), "EdHeizLastMan")->setText(QStringLiteral("1234,56"));
    R().EdHeizLastManExit();
    EXPECT_FALSE(Kind<QWidget>(R(), "Panel11")->isHidden());
    EXPECT_EQ(Kind<QLabel>(R(), "LabHeizLastMan")->text(), QStringLiteral("1234,6"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sManHeizLast, QStringLiteral("1234,6"));
}

// The room's results are numbers; the load to cover takes the manual box from the room's record,
// which a click on the box updates at once, whatever the box shows later.
TEST_F(HeizlastTest, TheLoadToCoverTakesTheManualTickFromTheRoomsRecord) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    Kind<QLineEdit>(R(), "EdHeizLastMan")->setText(QStringLiteral("1500,04"));
    R().EdHeizLastManExit();
    EXPECT_EQ(R().RaumErgebnis().dManHeizLastW, 1500.0);
    // 96 W transmission and 32 W thermal bridges; no volume, no ventilation loss.
    EXPECT_EQ(R().RaumErgebnis().dBerechnRaumHeizLW, 128.0);
    EXPECT_EQ(R().ErmittleZuDeckendeRaumHzLast(), 128.0);

    QCheckBox* box = Kind<QCheckBox>(R(), "CBHeizLastMan");
    box->click();
    EXPECT_EQ(frm->Modell().Raum().sCBManEingabe, QStringLiteral("x"));
    EXPECT_EQ(R().ErmittleZuDeckendeRaumHzLast(), 1500.0);

    TQOR_VolumenZeile r = frm->Modell().Raum();
    r.sCBManEingabe.clear();
    frm->Modell().SetzeRaum(r);
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(R().ErmittleZuDeckendeRaumHzLast(), 128.0);
}

// The planner ticks the box, clicks the field and types at once, before the refresh timer ran:
// the value goes into the field and is stored when another room is clicked.
TEST_F(HeizlastTest, ManualHeatLoadTypedRightAfterTickingIsKept) {
    SchreibeRaumMitHuelle();
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Raum(sPj, sHK1, sR2, "Flur", "EG", "1", "02")});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    Klicke(sR1);
    frm->Timer1Timer();
    ASSERT_TRUE(Kind<QLineEdit>(R(), "EdHeizLastMan")->isReadOnly());
    ASSERT_TRUE(Kind<QLineEdit>(R(), "EdFlaeche")->isReadOnly());
    QTest::mouseClick(Kind<QCheckBox>(R(), "CBHeizLastMan"), Qt::LeftButton);
    ASSERT_TRUE(Kind<QCheckBox>(R(), "CBHeizLastMan")->isChecked());
    QTest::mouseClick(Kind<QLabel>(R(), "LabHeizLastMan"), Qt::LeftButton);
    ASSERT_TRUE(Kind<QWidget>(R(), "Panel11")->isHidden());
    QWidget* pFokus = QApplication::focusWidget();
    ASSERT_NE(pFokus, nullptr);
    QTest::keyClicks(pFokus, QStringLiteral("1500"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdHeizLastMan")->text(), QStringLiteral("1500"));

    // Clicking another room takes the focus to the tree first.
    Kind<platform::Tree>(R(), "Tree1")->setFocus(Qt::MouseFocusReason);
    Klicke(sR2);
    const auto s = Satz(sHK1, sR1);
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sCBManEingabe, QStringLiteral("x"));
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sManHeizLast, QStringLiteral("1500,0"));
    Klicke(sR1);
    EXPECT_EQ(Kind<QLabel>(R(), "LabHeizLastMan")->text(), QStringLiteral("1500,0"));

    // The same for the floor area: editable as soon as its box is ticked.
    QTest::mouseClick(Kind<QCheckBox>(R(), "CBGrundFlMan"), Qt::LeftButton);
    EXPECT_FALSE(Kind<QLineEdit>(R(), "EdFlaeche")->isReadOnly());
}

TEST_F(HeizlastTest, ProjectTransmissionPassUpdatesEveryRoomInOneTransaction) {
    SchreibeRaumMitHuelle();
    TQOR_VolumenZeile b = Raum(sPj, sHK2, sR2, "Bad", "OG");
    b.sRaumtemperatur = QStringLiteral("24");
    b.sHeizlastLuefV = QStringLiteral("100");
    b.sFlaeche = QStringLiteral("12,5");
    b.sSpezRaumHeizL = QStringLiteral("8,0");
    TQOR_VolumenZeile m = Raum(sPj, sHK2, QStringLiteral("R3"), "Büro", "OG");
    m.sCBManEingabe = QStringLiteral("x");
    m.sManHeizLast = QStringLiteral("1500,0");
    m.sFlaeche = QStringLiteral("12,4");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK2, "Süd"), b, m});
    FuegeZeilenEin(
        QStringLiteral("qor_temp"),
        QList<TQOR_Kor_MastdatZeile>{Huelle(sPj, sHK2, sR2, QStringLiteral("h3"), "unbeheizt", "10", "1")});
    Oeffne();
    QPlainTextEdit* memo = Kind<QPlainTextEdit>(*frm->Teil<TDaemmung>(), "MemoDaemmInfo");

    // A failure part-way leaves every room and surface as it was.
    platform::db::injectFailureAfter(5);
    EXPECT_FALSE(R().BerechneTransmission4Projekt());
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions().last(), QStringLiteral("SQL Error"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QString());
    EXPECT_EQ(Huellzeile(QStringLiteral("h3")).value_or(TQOR_Kor_MastdatZeile{}).sTran, QString());

    memo->clear();
    EXPECT_TRUE(R().BerechneTransmission4Projekt());
    // "unbeheizt" at 24 °C and −12 °C: T = 6, 10 · 1 · 18 = 180 W; thermal bridges 10 · 0,1 · 18 = 18 W.
    const auto s2 = Satz(sHK2, sR2);
    EXPECT_EQ(s2.value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("180"));
    EXPECT_EQ(s2.value_or(TQOR_VolumenZeile{}).dTranWBR.value_or(-1), 18);
    EXPECT_EQ(s2.value_or(TQOR_VolumenZeile{}).sBerechnRaumHeizL, QStringLiteral("298"));
    // The specific heat load follows: 298 W / 12,5 m² = 23,84; the manual room's 1500 W / 12,4 m² =
    // 120,97; a room without floor area 0.
    EXPECT_EQ(s2.value_or(TQOR_VolumenZeile{}).sSpezRaumHeizL, QStringLiteral("23,8"));
    EXPECT_EQ(Satz(sHK2, QStringLiteral("R3")).value_or(TQOR_VolumenZeile{}).sSpezRaumHeizL,
              QStringLiteral("121,0"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sSpezRaumHeizL, QStringLiteral("0,0"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("96"));
    EXPECT_EQ(Huellzeile(QStringLiteral("h3")).value_or(TQOR_Kor_MastdatZeile{}).sTemp, QStringLiteral("6"));
    const QStringList zeilen = memo->toPlainText().split(u'\n');
    EXPECT_EQ(zeilen.first(), QString(48, QLatin1Char('-')));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("->Aktualisiere Raum: Bad")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("->Aktualisiere Raum: Wohnzimmer")));
}

TEST_F(HeizlastTest, SurchargeChangeRewritesEveryThermalBridgeLoss) {
    SchreibeRaumMitHuelle();
    Oeffne();
    Klicke(sR1);
    ASSERT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).dTranWBR.value_or(-1), 32);
    // The empty item: no surcharge, every thermal-bridge loss 0.
    FensterKind<QComboBox>(*frm, "CBWBR")->setCurrentIndex(0);
    R().CBWBRExit();
    EXPECT_EQ(Kind<QLabel>(R(), "LabWBRZu")->text(), QStringLiteral("( W/m²K)"));
    EXPECT_EQ(rec.dWBRZuschlag, 0.0);
    EXPECT_EQ(Huellzeile(QStringLiteral("h1")).value_or(TQOR_Kor_MastdatZeile{}).dTranWBR.value_or(-1), 0);
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).dTranWBR.value_or(-1), 0);
    EXPECT_EQ(Kind<QLabel>(R(), "LabWBRVerl")->text(), QStringLiteral("0"));
}

TEST_F(HeizlastTest, CircuitTotalsInKilowattsAndStoreyOrdinals) {
    QList<TQOR_VolumenZeile> z{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Leer")};
    const char* geschosse[] = {"OG1", "KG", "og1"};
    const char* transmission[] = {"6000", "6000", "340"};
    const QString ids[] = {sR1, sR2, sR3};
    for (int i = 0; i < 3; ++i) {
        TQOR_VolumenZeile r = Raum(sPj, sHK1, ids[i], "Zimmer", geschosse[i]);
        r.sHeizlastTransV = QString::fromUtf8(transmission[i]);
        r.sHeizlastLuefV = QStringLiteral("100");
        r.sLuftwechselrate = QStringLiteral("0,5");
        r.sFlaeche = QStringLiteral("20");
        r.sRaumtemperatur = QStringLiteral("20");
        z << r;
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"), z);
    Oeffne();
    FensterKind<QComboBox>(*frm, "CBDichtheit")->setCurrentText(QStringLiteral("dichte Fenster, üblich ab 1995"));
    R().BerechneRHzLast4Projekt();

    const auto k = Satz(sHK1, QString());
    ASSERT_TRUE(k);
    // 12 340 W transmission: 12,3 kW; ventilation 3 · 100 / 0,5 · 0,25 = 150 W: 0,2 kW.
    EXPECT_EQ(k->sHeizlastTransV, QStringLiteral("12,3"));
    EXPECT_EQ(k->sHeizlastLuefV, QStringLiteral("0,2"));
    EXPECT_EQ(k->sBerechnRaumHeizL, QStringLiteral("12,5"));
    EXPECT_EQ(k->sFlaeche, QStringLiteral("60"));
    EXPECT_EQ(k->sSpezRaumHeizL, QStringLiteral("208,33"));
    EXPECT_EQ(k->sCBManEingabe, QString());
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).iGeschoss4P.value_or(-99), 2);
    EXPECT_EQ(Satz(sHK1, sR2).value_or(TQOR_VolumenZeile{}).iGeschoss4P.value_or(-99), -1);
    EXPECT_EQ(Satz(sHK1, sR3).value_or(TQOR_VolumenZeile{}).iGeschoss4P.value_or(-99), 100);
    // A circuit without rooms gets zeros.
    const auto leer = Satz(sHK2, QString());
    EXPECT_EQ(leer.value_or(TQOR_VolumenZeile{}).sBerechnRaumHeizL, QStringLiteral("0"));
    EXPECT_EQ(leer.value_or(TQOR_VolumenZeile{}).sSpezRaumHeizL, QStringLiteral("0"));

    // 12 360 W: 12,4 kW.
    platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"),
                             {{QStringLiteral("HeizlastTransV"), QStringLiteral("360")}},
                             {{QStringLiteral("RaumID"), sR3}});
    EXPECT_TRUE(R().BerechneRHzLast(sHK1));
    EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("12,4"));
}

// The totals of every circuit are one write: a failure at the last circuit leaves the first one's
// totals as they were, not half the project recomputed.
TEST_F(HeizlastTest, ProjectTotalsAreWrittenWholeOrNotAtAll) {
    TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Bad");
    TQOR_VolumenZeile r2 = Raum(sPj, sHK2, sR2, "Flur");
    for (TQOR_VolumenZeile* r : {&r1, &r2}) {
        r->sHeizlastTransV = QStringLiteral("1000");
        r->sFlaeche = QStringLiteral("10");
    }
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Süd"), r1, r2});
    Oeffne();
    int iAnweisungen = 0;
    platform::db::observeStatements([&](const QString&) { ++iAnweisungen; });
    R().BerechneRHzLast4Projekt();
    platform::db::observeStatements({});
    ASSERT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("1"));
    ASSERT_TRUE(hook.shown().isEmpty());

    for (const QString& sR : {sR1, sR2})
        platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"),
                                 {{QStringLiteral("HeizlastTransV"), QStringLiteral("3000")}},
                                 {{QStringLiteral("PjID"), sPj}, {QStringLiteral("RaumID"), sR}});
    // The second circuit's totals (the last write before the commit) fail.
    platform::db::injectFailureAfter(iAnweisungen - 2);
    R().BerechneRHzLast4Projekt();
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().value(0).text,
              QStringLiteral("Fehler beim DB-Zugriff! \n SchreibeErgebnisseAmHeizkreisRHzLast"));
    for (const QString& sHK : {sHK1, sHK2})
        EXPECT_EQ(Satz(sHK, QString()).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("1"));

    R().BerechneRHzLast4Projekt();
    for (const QString& sHK : {sHK1, sHK2})
        EXPECT_EQ(Satz(sHK, QString()).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("3"));
}

TEST_F(HeizlastTest, RoomWithRadiatorsButNoEnvelopeShowsTheTransmissionHint) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur")});
    TQOR_HK_VentileZeile hk;
    hk.sID = QStringLiteral("73717800000901");
    hk.sPjId = sPj;
    hk.sHKID = sHK1;
    hk.sRaumID = sR1;
    hk.sBauart = QStringLiteral("Flachheizkörper");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_HK_VentileZeile>{hk});
    Oeffne();
    Klicke(sR1);
    frm->Timer1Timer();
    EXPECT_FALSE(Kind<QLabel>(R(), "MemoTrans")->isHidden());
    // A manual heat load needs no envelope.
    Kind<QCheckBox>(R(), "CBHeizLastMan")->setChecked(true);
    frm->Timer1Timer();
    EXPECT_TRUE(Kind<QLabel>(R(), "MemoTrans")->isHidden());
}

// A room whose temperature is stored empty (an imported or older record) stands for 20 °C, as the
// room page shows it: the project pass and the room temperature list read the same 20 °C, so its
// heat load stays 515 W instead of dropping to the 363 W of 0 °C.
TEST_F(HeizlastTest, AnEmptyStoredRoomTemperatureIs20InTheProjectPassAndTheTemperatureList) {
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Wohnzimmer");
    r.sVolumen = QStringLiteral("50");
    r.sLuftwechselrate = QStringLiteral("0,5");
    r.sHeizlastLuefV = QStringLiteral("272"); // 50 · 0,34 · 0,5 · 32
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_Kor_MastdatZeile>{Huelle(sPj, sHK1, sR1, QStringLiteral("h1"), "Außenluft", "10", "0,3"),
                                                Huelle(sPj, sHK1, sR1, QStringLiteral("h2"), "Erdreich", "20", "0,5")});
    Oeffne();
    // At 20 °C and −12 °C: Außenluft 10 · 0,3 · 32 = 96 W, bridges 10 · 0,1 · 32 = 32 W; Erdreich
    // T = 10,4: 20 · 0,5 · 9,6 = 96 W, bridges 20 · 0,1 · 9,6 = 19 W. 272 + 192 + 51 = 515 W.
    ASSERT_TRUE(R().BerechneTransmission4Projekt());
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("192"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).dTranWBR.value_or(-1), 51);
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sBerechnRaumHeizL, QStringLiteral("515"));

    // The list shows 20 for it and takes it as 20: confirmed unchanged, nothing moves; one step up
    // gives 21 °C, not 1 °C.
    TDaemmung& daemmung = *frm->Teil<TDaemmung>();
    for (const bool bHoeher : {false, true}) {
        platform::DialogHookGuard dialog([&](QDialog& d) -> std::optional<int> {
            auto* rt = qobject_cast<TFrmRaumTemp*>(&d);
            if (!rt)
                return std::nullopt;
            auto* g = Kind<platform::Grid>(*rt, "Grd");
            EXPECT_EQ(g->cell(TFrmRaumTemp::Temperatur, 1), QStringLiteral("20"));
            rt->BtnMarkierenClick(); // the filter's 20
            EXPECT_TRUE(g->checked(TFrmRaumTemp::Markierung, 1));
            if (bHoeher)
                rt->BtnHochClick();
            rt->BtnOkClick();
            return rt->result();
        });
        daemmung.BtnRaumTempClick();
        const TQOR_VolumenZeile s = Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{});
        if (!bHoeher) {
            EXPECT_EQ(s.sRaumtemperatur, QString());
            EXPECT_EQ(s.sHeizlastLuefV, QStringLiteral("272"));
            EXPECT_EQ(s.sBerechnRaumHeizL, QStringLiteral("515"));
        } else {
            // 21 °C: ventilation 50 · 0,34 · 0,5 · 33 = 280,5 → 281 W; Außenluft 99 + 33 W, Erdreich
            // 99 + 20 W: 532 W.
            EXPECT_EQ(s.sRaumtemperatur, QStringLiteral("21"));
            EXPECT_EQ(s.sHeizlastLuefV, QStringLiteral("281"));
            EXPECT_EQ(s.sBerechnRaumHeizL, QStringLiteral("532"));
        }
    }
}

// A room temperature still being typed when the planner chooses "Speichern und zurück", or a click
// on the room, while the database cannot store: a full disk, or another program holding it. The
// computed losses and the room's record would each be stored by a routine of their own; the first
// refusal ends the step. One pair of boxes says it — for a lock in the planner's words —, nothing
// is stored, and the editor stays open.
TEST_F(HeizlastTest, ARoomStepTheDatabaseRefusesSaysItOnceAndStoresNothing) {
    SchreibeRaumMitHuelle();
    Oeffne();
    frm->show();
    Klicke(sR1);
    QLineEdit* pTemp = Kind<QLineEdit>(R(), "EdRaumTemp");
    using S = AnderesProgramm::Sperre;
    struct Fall {
        const char* sWas;
        std::optional<S> sperre; // none: a full disk
        bool bKlick;             // the room clicked instead of "Speichern und zurück"
    };
    const Fall faelle[] = {
        {"save, full disk", std::nullopt, false}, {"save, another writer", S::Schreiber, false},
        {"save, an exclusive lock", S::Exklusiv, false}, {"click, full disk", std::nullopt, true},
        {"click, an exclusive lock", S::Exklusiv, true},
    };
    int iTemp = 21;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        frm->activateWindow();
        pTemp->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(frm->focusWidget(), pTemp);
        pTemp->setText(QString::number(iTemp++));
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        hook.clear();
        {
            std::optional<AnderesProgramm> anderes;
            if (f.sperre)
                anderes.emplace(tmp.file(QStringLiteral("database_qor/temp")), *f.sperre);
            else
                platform::db::injectFailureAfter(0, true);
            if (f.bKlick) {
                // One input of the planner, as the application dispatches a click.
                const platform::UserInput klick(platform::UserInput::Kind::Begins);
                Klicke(sR1);
            } else {
                frm->BtnOkClick();
            }
            platform::db::injectFailureAfter(-1);
        }
        EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList ursachen = Ursachen(hook);
        ASSERT_EQ(ursachen.size(), 1);
        if (f.sperre) {
            EXPECT_TRUE(SagtSperre(ursachen.first())) << qPrintable(ursachen.first());
        }
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_NE(rec.iSpeicherStatus, 1);
    }
}
