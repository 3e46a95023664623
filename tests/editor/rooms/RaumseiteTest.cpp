// The room page of the editor window: loading and saving the room record, its defaults and rules.
#include "tests/editor/rooms/RaeumeFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TEST_F(RaeumeTest, EmptyFieldsAreShownWithTheirDefaultsAndStoredByTheFirstVisit) {
    rec.dAussenTempNorm = -12;
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Flur", "");
    r.sAussentemperatur = QStringLiteral("-10");
    r.sManHeizLast = QStringLiteral("1234,56");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
    Oeffne();
    Klicke(sR1);
    EXPECT_EQ(R().EdRaumTemp->text(), QStringLiteral("20"));
    EXPECT_EQ(R().EdLuftWR->text(), QStringLiteral("0,5"));
    EXPECT_EQ(R().CBGeschoss->currentText(), QStringLiteral("KG"));
    EXPECT_EQ(R().EdAussenTemp->text(), QStringLiteral("-12"));
    EXPECT_EQ(R().EdHeizLastMan->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(R().LabHeizLastMan->text(), QStringLiteral("1234,6"));
    // The stored outside temperature differed from the project's: the refresh of all rooms is due.
    EXPECT_EQ(frm->iAktualisiereRaeume, 1);
    const auto s = Satz(sHK1, sR1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(s->sLuftwechselrate, QStringLiteral("0,5"));
    EXPECT_EQ(s->sGeschoss, QStringLiteral("KG"));
    EXPECT_EQ(s->sAussentemperatur, QStringLiteral("-12"));
    EXPECT_EQ(s->sManHeizLast, QStringLiteral("1234,6"));
    EXPECT_EQ(QString(rec.sRaumName), Knoten(sR1)->text(0));
}

// A storey the list does not hold (rooms copied into a typed storey) survives visits and saves
// of the room; a storey chosen from the list replaces it.
TEST_F(RaeumeTest, StoreyOutsideTheListIsKeptUntilAnotherIsChosen) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur", "Speicher"),
                                            Raum(sPj, sHK1, sR2, "Bad", "EG")});
    Oeffne();
    const QString sKnoten = Knoten(sR1)->text(0);
    Klicke(sR1);
    R().EdRaumTemp->setText(QStringLiteral("18"));
    R().EdRaumTempExit();
    Klicke(sR2);
    Klicke(sR1);
    EXPECT_EQ(R().Geschoss(), QStringLiteral("Speicher"));
    EXPECT_EQ(R().CBGeschoss->placeholderText(), QStringLiteral("Speicher"));
    EXPECT_EQ(Satz(sHK1, sR1)->sGeschoss, QStringLiteral("Speicher"));
    EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("18"));
    EXPECT_EQ(Knoten(sR1)->text(0), sKnoten);
    // The other room shows its own storey, not the one kept for the first.
    Klicke(sR2);
    EXPECT_EQ(R().CBGeschoss->currentText(), QStringLiteral("EG"));
    EXPECT_EQ(Satz(sHK1, sR2)->sGeschoss, QStringLiteral("EG"));

    Klicke(sR1);
    R().CBGeschoss->setCurrentIndex(R().CBGeschoss->findText(QStringLiteral("DG")));
    R().CBGeschossChange();
    EXPECT_EQ(Satz(sHK1, sR1)->sGeschoss, QStringLiteral("DG"));
    EXPECT_EQ(frm->sLetztesGeschoss, QStringLiteral("DG"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// A value its field refused on leaving stays out of the record, whichever save comes next: a
// number button, another field, "Speichern und zurück".
TEST_F(RaeumeTest, RefusedValuesAreNotStoredByTheNextSave) {
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Flur");
    r.sRaumtemperatur = QStringLiteral("18");
    r.sLuftwechselrate = QStringLiteral("0,7");
    r.sFlaeche = QStringLiteral("12");
    r.sCBManGrundFl = QStringLiteral("x");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
    Oeffne();
    Klicke(sR1);
    R().EdRaumTemp->setText(QStringLiteral("30"));
    R().EdRaumTempExit();
    R().EdLuftWR->setText(QStringLiteral("0"));
    R().EdLuftWRExit();
    R().EdFlaeche->setText(QStringLiteral("250"));
    R().EdFlaecheExit();
    ASSERT_EQ(hook.shown().size(), 3);
    for (const auto& m : hook.shown())
        EXPECT_EQ(m.caption, QStringLiteral("Wertebereichsprüfung"));

    const auto unveraendert = [&](const char* sWo) {
        SCOPED_TRACE(sWo);
        const auto s = Satz(sHK1, sR1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->sRaumtemperatur, QStringLiteral("18"));
        EXPECT_EQ(s->sLuftwechselrate, QStringLiteral("0,7"));
        EXPECT_EQ(s->sFlaeche, QStringLiteral("12"));
    };
    R().BtnRNrH->click();
    EXPECT_EQ(Satz(sHK1, sR1)->sRNr, QStringLiteral("02"));
    unveraendert("Raumnummer");
    R().EdWNr->setText(QStringLiteral("3"));
    R().EdWNrExit();
    EXPECT_EQ(Satz(sHK1, sR1)->sWNr, QStringLiteral("3"));
    unveraendert("Wohnungsnummer");
    hook.clear();
    frm->BtnOkClick();
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    unveraendert("Speichern und zurück");

    // Corrected, they are stored as usual.
    frm.reset();
    Oeffne();
    Klicke(sR1);
    EXPECT_EQ(R().EdRaumTemp->text(), QStringLiteral("18"));
    R().EdRaumTemp->setText(QStringLiteral("22"));
    R().EdRaumTempExit();
    EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("22"));
}

TEST_F(RaeumeTest, BathroomTemperatureRuleOnLeavingTheName) {
    struct Fall {
        const char* sName;
        const char* sTempVorher;
        const char* sTempNachher;
    };
    const Fall faelle[] = {
        {"Wohnzimmer", "22", "20"},
        {"Badezimmer", "22", "24"},
        {"Bad ", "25", "25"},
        {"Gästebad", "22", "20"},
    };
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Zimmer")});
    Oeffne();
    Klicke(sR1);
    for (const Fall& f : faelle) {
        R().EdRaumTemp->setText(QString::fromUtf8(f.sTempVorher));
        R().CBRaumBez->setEditText(QString::fromUtf8(f.sName));
        R().EdRaumBezExit();
        EXPECT_EQ(R().EdRaumTemp->text(), QString::fromUtf8(f.sTempNachher)) << f.sName;
        const auto s = Satz(sHK1, sR1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->sRaumName, QString::fromUtf8(f.sName));
        EXPECT_EQ(s->sRaumtemperatur, QString::fromUtf8(f.sTempNachher)) << f.sName;
    }
    // The node text follows the page.
    EXPECT_EQ(Knoten(sR1)->text(0), QString(4, QChar(0x00B7)) + QStringLiteral("EG: 1.01  Gästebad"));

    // The name left unchanged, or a storey chosen, keeps the temperature the planner entered.
    R().EdRaumTemp->setText(QStringLiteral("22"));
    R().EdRaumTempExit();
    R().EdRaumBezExit();
    R().CBGeschoss->setCurrentIndex(R().CBGeschoss->findText(QStringLiteral("OG")));
    R().CBGeschossChange();
    EXPECT_EQ(R().EdRaumTemp->text(), QStringLiteral("22"));
    EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("22"));
    EXPECT_EQ(Satz(sHK1, sR1)->sGeschoss, QStringLiteral("OG"));
}

TEST_F(RaeumeTest, RoomAndFlatNumberButtons) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"),
                                            Raum(sPj, sHK1, sR1, "Bad", "EG", "02", "01"),
                                            Raum(sPj, sHK1, sR2, "Flur", "EG", "02", "03"),
                                            Raum(sPj, sHK1, sR3, "Küche", "EG", "01", "01")});
    Oeffne();
    Klicke(sR3);
    R().SchalteRaumNr(QStringLiteral("runter"));
    EXPECT_EQ(R().EdRNr->text(), QString());
    EXPECT_EQ(Satz(sHK1, sR3).value_or(TQOR_VolumenZeile{}).sRNr, QString());
    R().SchalteRaumNr(QStringLiteral("hoch"));
    EXPECT_EQ(Satz(sHK1, sR3).value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("01"));

    // To flat 02, whose rooms have 01 and 03: room number 04.
    R().SchalteWohnNr(QStringLiteral("hoch"));
    EXPECT_EQ(R().EdWNr->text(), QStringLiteral("02"));
    EXPECT_EQ(R().EdRNr->text(), QStringLiteral("04"));
    const auto s = Satz(sHK1, sR3);
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sWNr, QStringLiteral("02"));
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("04"));
    // To flat 03, which has no other room: 01.
    R().SchalteWohnNr(QStringLiteral("hoch"));
    EXPECT_EQ(R().EdRNr->text(), QStringLiteral("01"));
    EXPECT_EQ(Knoten(sR3)->text(0), QString(4, QChar(0x00B7)) + QStringLiteral("EG: 03.01  Küche"));
}

TEST_F(RaeumeTest, ManualFloorAreaOutsideItsRangeIsRefused) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur")});
    Oeffne();
    Klicke(sR1);
    R().CBGrundFlMan->setChecked(true);
    R().EdFlaeche->setText(QStringLiteral("250"));
    R().EdFlaecheExit();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sFlaeche, QString());
    R().EdFlaeche->setText(QStringLiteral("20"));
    R().EdFlaecheExit();
    EXPECT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sFlaeche, QStringLiteral("20"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sCBManGrundFl, QStringLiteral("x"));
}

// A room whose record cannot be loaded (missing or not unique) must not receive the controls that
// still show the previous room, and neither must the previous room.
TEST_F(RaeumeTest, ASaveAfterAFailedLoadWritesIntoNoRecord) {
    TQOR_VolumenZeile a = Raum(sPj, sHK1, sR1, "Wohnzimmer");
    a.sRaumtemperatur = QStringLiteral("22");
    TQOR_VolumenZeile b = Raum(sPj, sHK1, sR2, "Bad", "OG");
    b.sRaumtemperatur = QStringLiteral("24");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), a, b, b});
    Oeffne();
    Klicke(sR1);
    R().EdRaumTemp->setText(QStringLiteral("21"));
    R().RaumdatenSpeichern();
    ASSERT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRaumtemperatur, QStringLiteral("21"));

    // Room B exists twice: its load fails, the page still shows room A.
    Klicke(sR2);
    EXPECT_EQ(R().CBRaumBez->currentText(), QStringLiteral("Wohnzimmer"));
    R().EdRaumTemp->setText(QStringLiteral("19"));
    R().RaumdatenSpeichern();
    R().EdRaumBezExit();
    R().SchalteRaumNr(QStringLiteral("hoch"));
    const QList<TQOR_VolumenZeile> bs = LeseZeilen<TQOR_VolumenZeile>(
        QStringLiteral("qor_temp"),
        {{QStringLiteral("RaumID"), sR2}, {QStringLiteral("ID"), QStringLiteral("")}});
    ASSERT_EQ(bs.size(), 2);
    for (const TQOR_VolumenZeile& z : bs) {
        EXPECT_EQ(z.sRaumName, QStringLiteral("Bad"));
        EXPECT_EQ(z.sRaumtemperatur, QStringLiteral("24"));
        EXPECT_EQ(z.sGeschoss, QStringLiteral("OG"));
    }
    const auto sa = Satz(sHK1, sR1);
    EXPECT_EQ(sa.value_or(TQOR_VolumenZeile{}).sRaumtemperatur, QStringLiteral("21"));
    EXPECT_EQ(sa.value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("01"));
}
