// The room page of the editor window: loading and saving the room record, its defaults and rules.
#include "editor/rooms/THeizkreiseRaeume.h"
#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "common/TBib.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Schreibschutz.h"
#include "tests/support/ZahlenfeldProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

TEST_F(RaeumeTest, EmptyFieldsAreShownWithTheirDefaultsAndStoredByTheFirstVisit) {
    rec.dAussenTempNorm = -12;
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Flur", "");
    r.sAussentemperatur = QStringLiteral("-10");
    r.sManHeizLast = QStringLiteral("1234,56");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
    Oeffne();
    Klicke(sR1);
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QStringLiteral("20"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdLuftWR")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(Kind<QComboBox>(R(), "CBGeschoss")->currentText(), QStringLiteral("KG"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdAussenTemp")->text(), QStringLiteral("-12"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdHeizLastMan")->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabHeizLastMan")->text(), QStringLiteral("1234,6"));
    // The stored outside temperature differed from the project's: the refresh of all rooms is due.
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 1);
    // The visit's save belongs to that refresh (one transaction), which the next tick runs.
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sAussentemperatur, QStringLiteral("-10"));
    frm->Timer1Timer();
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
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("18"));
    R().EdRaumTempExit();
    Klicke(sR2);
    Klicke(sR1);
    EXPECT_EQ(R().Geschoss(), QStringLiteral("Speicher"));
    EXPECT_EQ(Kind<QComboBox>(R(), "CBGeschoss")->placeholderText(), QStringLiteral("Speicher"));
    EXPECT_EQ(Satz(sHK1, sR1)->sGeschoss, QStringLiteral("Speicher"));
    EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("18"));
    EXPECT_EQ(Knoten(sR1)->text(0), sKnoten);
    // The other room shows its own storey, not the one kept for the first.
    Klicke(sR2);
    EXPECT_EQ(Kind<QComboBox>(R(), "CBGeschoss")->currentText(), QStringLiteral("EG"));
    EXPECT_EQ(Satz(sHK1, sR2)->sGeschoss, QStringLiteral("EG"));

    Klicke(sR1);
    Kind<QComboBox>(R(), "CBGeschoss")->setCurrentIndex(Kind<QComboBox>(R(), "CBGeschoss")->findText(QStringLiteral("DG")));
    R().CBGeschossChange();
    EXPECT_EQ(Satz(sHK1, sR1)->sGeschoss, QStringLiteral("DG"));
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->sLetztesGeschoss, QStringLiteral("DG"));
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
    GibEin(Kind<QLineEdit>(R(), "EdRaumTemp"), QStringLiteral("30"));
    R().EdRaumTempExit();
    GibEin(Kind<QLineEdit>(R(), "EdLuftWR"), QStringLiteral("0"));
    R().EdLuftWRExit();
    GibEin(Kind<QLineEdit>(R(), "EdFlaeche"), QStringLiteral("250"));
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
    Kind<QToolButton>(R(), "BtnRNrH")->click();
    EXPECT_EQ(Satz(sHK1, sR1)->sRNr, QStringLiteral("02"));
    unveraendert("Raumnummer");
    Kind<QLineEdit>(R(), "EdWNr")->setText(QStringLiteral("3"));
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
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QStringLiteral("18"));
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("22"));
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
        Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QString::fromUtf8(f.sTempVorher));
        Kind<QComboBox>(R(), "CBRaumBez")->setEditText(QString::fromUtf8(f.sName));
        R().EdRaumBezExit();
        EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QString::fromUtf8(f.sTempNachher)) << f.sName;
        const auto s = Satz(sHK1, sR1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->sRaumName, QString::fromUtf8(f.sName).trimmed());
        EXPECT_EQ(s->sRaumtemperatur, QString::fromUtf8(f.sTempNachher)) << f.sName;
    }
    // The node text follows the page.
    EXPECT_EQ(Knoten(sR1)->text(0), QString(4, QChar(0x00B7)) + QStringLiteral("EG: 1.01  Gästebad"));

    // The name left unchanged, or a storey chosen, keeps the temperature the planner entered.
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("22"));
    R().EdRaumTempExit();
    R().EdRaumBezExit();
    Kind<QComboBox>(R(), "CBGeschoss")->setCurrentIndex(Kind<QComboBox>(R(), "CBGeschoss")->findText(QStringLiteral("OG")));
    R().CBGeschossChange();
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QStringLiteral("22"));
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
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRNr")->text(), QString());
    EXPECT_EQ(Satz(sHK1, sR3).value_or(TQOR_VolumenZeile{}).sRNr, QString());
    R().SchalteRaumNr(QStringLiteral("hoch"));
    EXPECT_EQ(Satz(sHK1, sR3).value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("01"));

    // To flat 02, whose rooms have 01 and 03: room number 04.
    R().SchalteWohnNr(QStringLiteral("hoch"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdWNr")->text(), QStringLiteral("02"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRNr")->text(), QStringLiteral("04"));
    const auto s = Satz(sHK1, sR3);
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sWNr, QStringLiteral("02"));
    EXPECT_EQ(s.value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("04"));
    // To flat 03, which has no other room: 01.
    R().SchalteWohnNr(QStringLiteral("hoch"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRNr")->text(), QStringLiteral("01"));
    EXPECT_EQ(Knoten(sR3)->text(0), QString(4, QChar(0x00B7)) + QStringLiteral("EG: 03.01  Küche"));
}

TEST_F(RaeumeTest, ManualFloorAreaOutsideItsRangeIsRefused) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur")});
    Oeffne();
    Klicke(sR1);
    Kind<QCheckBox>(R(), "CBGrundFlMan")->setChecked(true);
    frm->Timer1Timer(); // the tick opens the field for typing
    GibEin(Kind<QLineEdit>(R(), "EdFlaeche"), QStringLiteral("250"));
    R().EdFlaecheExit();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sFlaeche, QString());
    Kind<QLineEdit>(R(), "EdFlaeche")->setText(QStringLiteral("20"));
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
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("21"));
    R().RaumdatenSpeichern();
    ASSERT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRaumtemperatur, QStringLiteral("21"));

    // Room B exists twice: its load fails, the page still shows room A.
    Klicke(sR2);
    EXPECT_EQ(Kind<QComboBox>(R(), "CBRaumBez")->currentText(), QStringLiteral("Wohnzimmer"));
    Kind<QLineEdit>(R(), "EdRaumTemp")->setText(QStringLiteral("19"));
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

// A length limit stops typing and never changes a stored value: room and flat numbers of 100 and
// more (stepping "99" up gives "100"), a floor area with two decimals and a long room name are
// shown whole on every visit and saved back as they are.
TEST_F(RaeumeTest, StoredTextsLongerThanTheFieldsAreShownAndSavedWhole) {
    TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Flur", "EG", "100", "99");
    TQOR_VolumenZeile r2 = Raum(sPj, sHK1, sR2, "Hauswirtschaftsraum mit Heizung", "EG", "1", "01");
    r2.sFlaeche = QStringLiteral("123,45");
    r2.sCBManGrundFl = QStringLiteral("x");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r1, r2});
    Oeffne();
    Klicke(sR1);
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdWNr")->text(), QStringLiteral("100"));
    R().SchalteRaumNr(QStringLiteral("hoch"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRNr")->text(), QStringLiteral("100"));
    Klicke(sR2);
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdFlaeche")->text(), QStringLiteral("123,45"));
    EXPECT_EQ(Kind<QComboBox>(R(), "CBRaumBez")->currentText(), QStringLiteral("Hauswirtschaftsraum mit Heizung"));
    R().EdFlaecheExit();
    Klicke(sR1);
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRNr")->text(), QStringLiteral("100"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sWNr, QStringLiteral("100"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("100"));
    EXPECT_EQ(Satz(sHK1, sR2).value_or(TQOR_VolumenZeile{}).sFlaeche, QStringLiteral("123,45"));
    EXPECT_EQ(Satz(sHK1, sR2).value_or(TQOR_VolumenZeile{}).sRaumName,
              QStringLiteral("Hauswirtschaftsraum mit Heizung"));
    EXPECT_GE(TBib::FeldLaenge(Kind<QLineEdit>(R(), "EdRNr")), 3) << "a typed room number of 100 fits";
}

// Names of the list that end with a blank ("Bad ", "Kinderzimmer ", "WC ") are stored, shown in the
// tree and handed on as the planner sees them: without the blank; whether taken from the list,
// completed or typed. A name stored with one before is stored trimmed by the next save, and its
// temperature stays (the name did not change).
TEST_F(RaeumeTest, RoomNamesAreStoredAsTheyReadWithoutTrailingBlanks) {
    TQOR_VolumenZeile alt = Raum(sPj, sHK1, sR2, "Gästezimmer ");
    alt.sRaumtemperatur = QStringLiteral("22");
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Zimmer"), alt});
    Oeffne();
    Klicke(sR1);
    auto* cb = Kind<QComboBox>(R(), "CBRaumBez");
    const QString sPunkte(4, QChar(0x00B7));
    for (const char* sEintrag : {"Kinderzimmer ", "Bad "}) {
        const int i = cb->findText(QString::fromUtf8(sEintrag));
        ASSERT_GE(i, 0) << sEintrag;
        cb->setCurrentIndex(i);
        emit cb->activated(i);
        const QString sName = QString::fromUtf8(sEintrag).trimmed();
        EXPECT_EQ(cb->currentText(), sName);
        EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRaumName, sName);
        EXPECT_EQ(Knoten(sR1)->text(0), sPunkte + QStringLiteral("EG: 1.01  ") + sName);
        EXPECT_EQ(frm->Modell().Raum().sRaumName, sName);
    }
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QStringLiteral("24")) << "the bathroom rule";
    // "wc " completes to the list's "WC ", stored as "WC".
    cb->setEditText(QStringLiteral("wc "));
    R().Timer2Timer();
    EXPECT_EQ(cb->currentText(), QStringLiteral("WC"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRaumName, QStringLiteral("WC"));
    EXPECT_EQ(QString(rec.sRaumName), sPunkte + QStringLiteral("EG: 1.01  WC"));

    Klicke(sR2);
    EXPECT_EQ(Satz(sHK1, sR2).value_or(TQOR_VolumenZeile{}).sRaumName, QStringLiteral("Gästezimmer"));
    R().EdRaumBezExit();
    EXPECT_EQ(Satz(sHK1, sR2).value_or(TQOR_VolumenZeile{}).sRaumtemperatur, QStringLiteral("22"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// An input the room name refuses changes nothing: neither the field's text nor the stored name,
// nor the temperature that goes with a name, nor the tree, the model or the window's caption, not
// even while its box is open. A name the field takes (cleaned of control characters) is stored with the temperature
// rule of names.
TEST_F(RaeumeTest, ARefusedInputIntoTheRoomNameChangesNothing) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Wohnen")});
    Oeffne().show();
    QApplication::setActiveWindow(frm.get());
    Klicke(sR1);
    auto* cb = Kind<QComboBox>(R(), "CBRaumBez");
    auto* temp = Kind<QLineEdit>(R(), "EdRaumTemp");
    QLineEdit* e = cb->lineEdit();
    const QString sPunkte(4, QChar(0x00B7));
    // The room as stored before each case: "Wohnen" at 18 °C.
    const auto Zurueck = [&] {
        cb->setEditText(QStringLiteral("Wohnen"));
        R().EdRaumBezExit();
        temp->setText(QStringLiteral("18"));
        R().EdRaumTempExit();
        ASSERT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("18"));
    };
    const QString s64 = QStringLiteral("Wohnzimmer mit Essplatz, offener Küche und Zugang zur Terrasse!!");
    ASSERT_EQ(s64.size(), 64);
    struct Fall {
        const char* sWas;
        QString sEingabe;
        bool bAlles;     // over the whole name (Ctrl+A) or at its end
        bool bEingefuegt; // pasted, else typed
        QString sName;   // stored and shown then (empty: nothing changed)
        const char* sTemp;
    };
    const QString sMeldung =
        QStringLiteral("Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens 20 Zeichen auf.");
    const Fall faelle[] = {
        {"64 characters pasted over the name", s64, true, true, {}, "18"},
        {"with an escape character", s64 + QChar(0x1b) + QStringLiteral("[0m"), true, true, {}, "18"},
        {"pasted behind the name", QStringLiteral(" im Erdgeschoss"), false, true, {}, "18"},
        {"typed beyond 20 characters", QStringLiteral(" im Erdgeschoss"), false, false,
         QStringLiteral("Wohnen im Erdgeschos"), "20"},
        {"a bathroom with an escape character", QStringLiteral("Bad") + QChar(0x1b), true, true,
         QStringLiteral("Bad"), "24"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        Zurueck();
        hook.clear();
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        const QString sKnoten = Knoten(sR1)->text(0);
        const QString sTitel = frm->windowTitle();
        // What the box would see while it is open.
        QStringList waehrendBox;
        hook.whileShown([&](const platform::ShownMessage&) {
            waehrendBox << cb->currentText() << Satz(sHK1, sR1)->sRaumName << Satz(sHK1, sR1)->sRaumtemperatur
                        << temp->text() << Knoten(sR1)->text(0) << frm->windowTitle();
        });
        e->setFocus();
        if (f.bAlles)
            e->selectAll();
        else
            e->end(false);
        if (f.bEingefuegt) {
            QApplication::clipboard()->setText(f.sEingabe);
            QTest::keySequence(e, QKeySequence::Paste);
        } else {
            QTest::keyClicks(e, f.sEingabe);
        }
        // The completion that the key's release started.
        R().Timer2Timer();
        hook.whileShown({});
        if (f.sName.isEmpty()) {
            EXPECT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().value(0).text, sMeldung);
            EXPECT_EQ(waehrendBox, (QStringList{QStringLiteral("Wohnen"), QStringLiteral("Wohnen"), QStringLiteral("18"),
                                                QStringLiteral("18"), sKnoten, sTitel}));
            EXPECT_EQ(cb->currentText(), QStringLiteral("Wohnen"));
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            EXPECT_EQ(Knoten(sR1)->text(0), sKnoten);
            EXPECT_EQ(frm->windowTitle(), sTitel);
            EXPECT_EQ(frm->Modell().Raum().sRaumName, QStringLiteral("Wohnen"));
        } else {
            EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
            EXPECT_EQ(cb->currentText(), f.sName);
            EXPECT_EQ(Satz(sHK1, sR1)->sRaumName, f.sName);
            EXPECT_EQ(Knoten(sR1)->text(0), sPunkte + QStringLiteral("EG: 1.01  ") + f.sName);
        }
        EXPECT_EQ(temp->text(), QString::fromUtf8(f.sTemp));
        EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QString::fromUtf8(f.sTemp));
        // Leaving the room keeps what is stored.
        Klicke(sHK1);
        Klicke(sR1);
        EXPECT_EQ(Satz(sHK1, sR1)->sRaumName, f.sName.isEmpty() ? QStringLiteral("Wohnen") : f.sName);
        EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QString::fromUtf8(f.sTemp));
    }
}

// Tab goes from field to field: from the room number to the room temperature, past the step
// buttons of the numbers (which a click still works).
TEST_F(RaeumeTest, TabGoesFromTheRoomNumberToTheRoomTemperature) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur")});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    Klicke(sR1);
    const struct {
        const char* sVon;
        const char* sNach;
    } schritte[] = {{"CBGeschoss", "EdWNr"}, {"EdWNr", "EdRNr"}, {"EdRNr", "EdRaumTemp"}};
    for (const auto& s : schritte) {
        QWidget* von = Kind<QWidget>(R(), s.sVon);
        von->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), s.sNach) << s.sVon;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("EdRNr"));
    Kind<QToolButton>(R(), "BtnRNrH")->click();
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("02"));
}

// Tab and Shift+Tab leave the flat and room number fields; their key filter still drops letters.
TEST_F(RaeumeTest, TabLeavesTheFlatAndRoomNumbers) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur")});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    Klicke(sR1);
    Kind<QLineEdit>(R(), "EdWNr")->setFocus(Qt::TabFocusReason);
    Kind<QLineEdit>(R(), "EdWNr")->end(false);
    QTest::keyClicks(Kind<QLineEdit>(R(), "EdWNr"), QStringLiteral("a2"));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdWNr")->text(), QStringLiteral("12"));
    QTest::keyClick(Kind<QLineEdit>(R(), "EdWNr"), Qt::Key_Tab);
    EXPECT_FALSE(Kind<QLineEdit>(R(), "EdWNr")->hasFocus());
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sWNr, QStringLiteral("12")) << "left and saved";
    Kind<QLineEdit>(R(), "EdRNr")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Kind<QLineEdit>(R(), "EdRNr"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(Kind<QLineEdit>(R(), "EdRNr")->hasFocus());
}

// An emptied room temperature is refused with its range box (a text that is no number is never
// read as 0 °C); the record keeps its value, and a record stored without one is read as 20 °C by
// the page and by the calculation alike.
TEST_F(RaeumeTest, EmptiedRoomTemperatureIsRefusedAndAnEmptyStoredOneReads20) {
    TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Flur");
    r1.sRaumtemperatur = QStringLiteral("22");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r1});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    Klicke(sR1);
    Kind<QLineEdit>(R(), "EdRaumTemp")->setFocus(Qt::TabFocusReason);
    Kind<QLineEdit>(R(), "EdRaumTemp")->selectAll();
    QTest::keyClick(Kind<QLineEdit>(R(), "EdRaumTemp"), Qt::Key_Delete);
    Kind<QLineEdit>(R(), "EdLuftWR")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Ungültige Eingabe im Feld: Raumtemperatur.\n\nWertebereich: -5 ° C - 25 ° C."));
    EXPECT_EQ(Kind<QLineEdit>(R(), "EdRaumTemp")->text(), QStringLiteral("22"));
    EXPECT_TRUE(Kind<QLineEdit>(R(), "EdRaumTemp")->hasFocus());
    R().RaumdatenSpeichern();
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sRaumtemperatur, QStringLiteral("22"));
    EXPECT_EQ(frm->pIoData->dRaumTemp, 22);

    TQOR_VolumenZeile leer = r1;
    leer.sRaumtemperatur.clear();
    EXPECT_EQ(RaumHzLastAusSatz(leer).dRaumTemperaturC, 20);
    EXPECT_EQ(RaumtemperaturC(QStringLiteral("18")), 18);
}

// A manual heat load above 1.000.000 W is refused with the range box, also when Enter ends it;
// the label shows a stored load whole.
TEST_F(RaeumeTest, ManualHeatLoadBeyondAnyBuildingIsRefusedAndTheLabelShowsItWhole) {
    TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Flur");
    r1.sCBManEingabe = QStringLiteral("x");
    r1.sManHeizLast = QStringLiteral("1000,0");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r1});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    Klicke(sR1);
    frm->Timer1Timer();
    QTest::mouseClick(Kind<QLabel>(R(), "LabHeizLastMan"), Qt::LeftButton);
    ASSERT_TRUE(Kind<QLineEdit>(R(), "EdHeizLastMan")->hasFocus());
    Kind<QLineEdit>(R(), "EdHeizLastMan")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(R(), "EdHeizLastMan"), QStringLiteral("99999999999"));
    QTest::keyClick(Kind<QLineEdit>(R(), "EdHeizLastMan"), Qt::Key_Return);
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Ungültige Eingabe im Feld: Extern berechnete "
                                                      "Raumheizlast.\n\nWertebereich: 0 W - 1000000 W."));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sManHeizLast, QStringLiteral("1000,0"));

    hook.clear();
    Kind<QLineEdit>(R(), "EdHeizLastMan")->selectAll();
    QTest::keyClicks(Kind<QLineEdit>(R(), "EdHeizLastMan"), QStringLiteral("1000000"));
    QTest::keyClick(Kind<QLineEdit>(R(), "EdHeizLastMan"), Qt::Key_Return);
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sManHeizLast, QStringLiteral("1000000,0"));
    EXPECT_EQ(Kind<QLabel>(R(), "LabHeizLastMan")->text(), QStringLiteral("1000000,0"));
    QCoreApplication::processEvents();
    EXPECT_GE(Kind<QLabel>(R(), "LabHeizLastMan")->width(),
              Kind<QLabel>(R(), "LabHeizLastMan")->fontMetrics().horizontalAdvance(Kind<QLabel>(R(), "LabHeizLastMan")->text()))
        << "the label shows the load whole";
}

// "Grundfläche" is the bodies' unless "Manuelle Eingabe" is ticked: without the tick the field
// takes no typing, and the first key says why once (also right after the room was clicked, before
// the refresh tick); typing on in the field says nothing more. With the tick the typing is stored.
TEST_F(RaeumeTest, TheFloorAreaTakesTypingOnlyWithItsTick) {
    const QString sWarum = QStringLiteral("Die Grundfläche wird aus der Tabelle \"Abmessungen\" "
                                          "berechnet.\n\nUm sie selbst einzugeben, setzen Sie "
                                          "zuerst das Häkchen \"Manuelle Eingabe\" neben dem Feld.");
    TQOR_VolumenZeile mitHaken = Raum(sPj, sHK1, sR2, "Bad");
    mitHaken.sCBManGrundFl = QStringLiteral("x");
    FuegeZeilenEin(
        QStringLiteral("qor_temp"),
        QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Flur"), mitHaken});
    const struct {
        const char* sWas;
        QString sRaum;
        bool bTakt;
    } faelle[] = {
        {"no tick, before the refresh tick", sR1, false},
        {"no tick, after the refresh tick", sR1, true},
        {"ticked", sR2, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sWas);
        const bool bHaken = f.sRaum == sR2;
        Schliesse();
        Oeffne();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        Klicke(f.sRaum);
        if (f.bTakt)
            frm->Timer1Timer();
        hook.clear();
        auto* flaeche = Kind<QLineEdit>(R(), "EdFlaeche");
        QTest::mouseClick(flaeche, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), flaeche);
        QTest::keyClicks(flaeche, QStringLiteral("27,5"));
        if (!bHaken)
            QTest::keyClick(flaeche, Qt::Key_Backspace);
        QTest::keyClick(flaeche, Qt::Key_Tab);
        const QString sGespeichert = Satz(sHK1, f.sRaum).value_or(TQOR_VolumenZeile{}).sFlaeche;
        if (bHaken) {
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(sGespeichert, QStringLiteral("27,5"));
        } else {
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().at(0).text, sWarum);
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
            EXPECT_EQ(flaeche->text(), QString());
            EXPECT_EQ(sGespeichert, QString());
            // Coming into the field again, the first key says it again.
            hook.clear();
            QTest::mouseClick(flaeche, Qt::LeftButton);
            QTest::keyClicks(flaeche, QStringLiteral("3"));
            EXPECT_EQ(hook.shown().size(), 1);
        }
        Schliesse();
    }
}

// The close box and "Abbrechen" leave without saving: a manual heat load typed and not yet left
// is dropped ("Speichern und zurück" keeps it, as leaving its field would), and nothing is said.
TEST_F(RaeumeTest, ClosingTheEditorDropsTheValueBeingTyped) {
    TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Flur");
    r1.sCBManEingabe = QStringLiteral("x");
    r1.sManHeizLast = QStringLiteral("1000");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r1});
    const struct {
        const char* sWeg;
        const char* sLast;
    } wege[] = {{"Schließfeld", "950"}, {"Abbrechen", "960"}};
    for (const auto& w : wege) {
        SCOPED_TRACE(w.sWeg);
        Oeffne();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        Klicke(sR1);
        frm->Timer1Timer();
        const QString sVorher = Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sManHeizLast;
        hook.clear();
        QTest::mouseClick(Kind<QLabel>(R(), "LabHeizLastMan"), Qt::LeftButton);
        Kind<QLineEdit>(R(), "EdHeizLastMan")->selectAll();
        QTest::keyClicks(Kind<QLineEdit>(R(), "EdHeizLastMan"), QString::fromUtf8(w.sLast));
        if (QLatin1String(w.sWeg) == QLatin1String("Abbrechen"))
            frm->BtnExitClick();
        else
            frm->close();
        EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sManHeizLast, sVorher);
        EXPECT_EQ(TBib::Text2Zahl(sVorher), 1000) << qPrintable(sVorher);
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        frm.reset();
    }
}

// The model holds the room the page loaded, whole (also what the page does not show), follows
// each save of the page, and holds no room after a load that failed.
TEST_F(RaeumeTest, TheModelHoldsTheLoadedRoomAndFollowsItsSaves) {
    rec.dAussenTempNorm = -12;
    TQOR_VolumenZeile a = Raum(sPj, sHK1, sR1, "Wohnzimmer");
    a.sRaumtemperatur = QStringLiteral("20");
    a.sVolumen = QStringLiteral("50");
    a.sNutzungsart = QStringLiteral("Wohnen");
    TQOR_VolumenZeile b = Raum(sPj, sHK1, sR2, "Bad", "OG");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), a, b, b});
    Oeffne();
    Klicke(sR1);
    const TEditorModell& m = frm->Modell();
    EXPECT_EQ(m.Raum().sRaumID, sR1);
    EXPECT_EQ(m.Raum().sNutzungsart, QStringLiteral("Wohnen"));
    EXPECT_EQ(m.Raum().sLuftwechselrate, QStringLiteral("0,5")) << "the first visit stored the default";
    EXPECT_EQ(m.Raum().sHeizlastLuefV, QStringLiteral("272")) << "50 m³ · 0,5/h · 0,34 · 32 K";

    Kind<QLineEdit>(R(), "EdLuftWR")->setText(QStringLiteral("1"));
    R().EdLuftWRExit();
    EXPECT_EQ(m.Raum().sLuftwechselrate, QStringLiteral("1"));
    EXPECT_EQ(m.Raum().sHeizlastLuefV, QStringLiteral("544"));
    EXPECT_EQ(m.Raum().sBerechnRaumHeizL, QStringLiteral("544"));
    EXPECT_EQ(m.Raum().sNutzungsart, QStringLiteral("Wohnen"));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastLuefV, m.Raum().sHeizlastLuefV);

    // Room B exists twice: it cannot be loaded, and the model does not keep room A for it.
    Klicke(sR2);
    EXPECT_TRUE(m.Raum().sRaumID.isEmpty());
    EXPECT_TRUE(m.Raum().sNutzungsart.isEmpty());
}

// A room record of another program or an older state without room temperature and air change,
// on a database that refuses every write: the room's visit says once that it cannot store what the
// page shows for them; leaving the page's fields unchanged afterwards tries no write.
TEST_F(RaeumeTest, UnchangedFieldsOfARoomWithoutDefaultsTryNoWriteOnAReadOnlyDatabase) {
    rec.dAussenTempNorm = -12;
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Flur", "EG");
    r.sAussentemperatur = QStringLiteral("-12");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true);
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    Klicke(sR1);
    const int iNachBesuch = platform::readOnlyRefusals();
    for (const char* sFeld : {"EdRNr", "EdWNr", "EdRaumTemp", "EdLuftWR", "EdZPlus1", "EdZPlus1T"}) {
        QLineEdit* e = Kind<QLineEdit>(R(), sFeld);
        platform::activatePage(e->parentWidget());
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Tab);
    }
    for (const char* sFeld : {"CBRaumBez", "CBGeschoss"}) {
        QComboBox* c = Kind<QComboBox>(R(), sFeld);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Tab);
    }
    EXPECT_EQ(platform::readOnlyRefusals(), iNachBesuch);
    EXPECT_EQ(Schreibschutzhinweise(hook), 0) << hook.captions().join(QLatin1Char('|')).toStdString();
    // A change of the planner's is tried, and said once.
    QLineEdit* e = Kind<QLineEdit>(R(), "EdRaumTemp");
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("21"));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Schreibschutzhinweise(hook), 1) << hook.captions().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
}
