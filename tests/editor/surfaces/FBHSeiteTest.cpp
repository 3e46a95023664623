// The underfloor page in the real editor window: zones entered, computed, checked and stored.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/surfaces/GridVerlassen.h"
#include "tests/editor/surfaces/Raumlast.h"
#include "tests/editor/surfaces/SpaltenPassen.h"

#include "editor/hydraulics/THydraulik.h"
#include "editor/surfaces/THeizflaechen.h"

#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

class FBHSeite : public FrmVolTest {
protected:
    FBHSeite() {
        // Covering "Fliesen" with R 0 and every factor 1 (at the spacings 10 and 15 cm): the output
        // is 6,7 · aB · 24,663 · A with aB = 0,1375925925925926 / 0,1300925925925926.
        platform::db::Statement(QStringLiteral("qor_main"), QStringLiteral("DELETE FROM QOR_Alpha_Main"))
            .exec();
        Alpha("R", "", "0");
        Alpha("alpha T", "", "1");
        for (const char* t : {"0,1", "0,15"}) {
            Alpha("alpha U", t, "1");
            Alpha("alpha D", t, "1");
        }
        ProjektZeile({});
    }

    void Alpha(const char* sWert, const char* sTeilung, const char* sFliesen) {
        platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_Alpha_Main"),
                                {{QStringLiteral("Wert"), QString::fromUtf8(sWert)},
                                 {QStringLiteral("Teilung"), QString::fromUtf8(sTeilung)},
                                 {QStringLiteral("Fliesen"), QString::fromUtf8(sFliesen)}});
    }

    THeizflaechen& Raum(const QString& sFlaeche = QStringLiteral("12")) {
        if (!frm)
            Oeffne();
        SetzeRaumwerte(*frm, QStringLiteral("20"), sFlaeche);
        SetzeBerechneteRaumlast(*frm, QStringLiteral("1000"));
        hz = frm->Teil<THeizflaechen>();
        frm->Modell().SetzeHeizkreisAuswahl(QStringLiteral("HK1"), QString());
        frm->Modell().SetzeRaumAuswahl(QStringLiteral("R1"), QString());
        hz->AuswahlRaum(TRaumSchritt::Heizflaechen);
        return *hz;
    }

    platform::Grid& G() { return *Kind<platform::Grid>(*hz, "GrdFBH"); }

    void Tippe(int c, int r, const QString& s) {
        G().selectCell(c, r);
        G().setCell(c, r, s);
        hz->GrdFBHCellExit(c, r);
    }

    QString Feldwert(const QString& sID, const char* sSpalte) {
        platform::db::Statement st(QStringLiteral("qor_temp"),
                                   QStringLiteral("SELECT * FROM QOR_HK_Ventile WHERE ID = :ID"));
        st.bind(QStringLiteral(":ID"), sID);
        st.exec();
        return st.next() ? st.text(QLatin1String(sSpalte)) : QStringLiteral("<keine Zeile>");
    }
    QStringList GespeicherteIDs() {
        platform::db::Statement st(
            QStringLiteral("qor_temp"),
            QStringLiteral("SELECT ID FROM QOR_HK_Ventile WHERE RaumID = 'R1' ORDER BY LfdNr"));
        QStringList sl;
        for (st.exec(); st.next();)
            sl << st.text(0);
        return sl;
    }

    THeizflaechen* hz = nullptr;
};

TEST_F(FBHSeite, FirstZoneGetsDefaultsThenItsOutputAndPipeLength) {
    THeizflaechen& h = Raum();
    EXPECT_EQ(G().cols(), FBHSpalte::Anzahl);
    EXPECT_EQ(G().rows(), 1); // header only
    h.BtnNeueFBHClick(nullptr);
    ASSERT_EQ(G().rows(), 2);
    const QString sID = G().cell(FBHSpalte::ID, 1);
    EXPECT_EQ(sID.size(), 14);
    EXPECT_EQ(G().cell(FBHSpalte::Nr, 1), QStringLiteral("001"));
    EXPECT_EQ(G().cell(FBHSpalte::Bauart, 1), QStringLiteral("Fußbodenheizung"));
    EXPECT_EQ(G().cell(FBHSpalte::Rohrabm, 1), QStringLiteral("17 x 2,0"));
    EXPECT_EQ(G().cell(FBHSpalte::InDurch, 1), QStringLiteral("13"));
    EXPECT_EQ(G().cell(FBHSpalte::AuDurch, 1), QStringLiteral("17"));
    EXPECT_EQ(G().cell(FBHSpalte::Abstand, 1), QStringLiteral("15"));
    EXPECT_EQ(G().cell(FBHSpalte::Aufbau, 1), QStringLiteral("nass"));
    EXPECT_EQ(G().cell(FBHSpalte::EstUeb, 1), QStringLiteral("45"));
    EXPECT_EQ(G().cell(FBHSpalte::Flaeche, 1), QStringLiteral("12"));
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("0")); // no covering yet
    EXPECT_EQ(Feldwert(sID, "HKKomplett"), QStringLiteral("Fußbodenheizung "));
    EXPECT_EQ(G().cellColor(FBHSpalte::Leistung, 1), HKFarbe::Hellgelb);
    EXPECT_TRUE(G().cellReadOnly(FBHSpalte::Leistung, 1));

    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    EXPECT_EQ(G().cell(FBHSpalte::Rohrlaenge, 1), QStringLiteral("80")); // 12 / 0,15
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("2097")); // 2097,222
    EXPECT_EQ(Feldwert(sID, "Leistung"), QStringLiteral("2097"));
    EXPECT_EQ(Feldwert(sID, "FBBelag"), QStringLiteral("Fliesen"));
    const QStringList info = Kind<QPlainTextEdit>(h, "InfoFBH")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(info.size(), 7);
    EXPECT_EQ(info[0], QStringLiteral("Details der Berechnung"));
    EXPECT_EQ(info[6], QStringLiteral("Leistung=2097,222 "));
    EXPECT_TRUE(Kind<QLabel>(h, "LabFBHHinweis")->isHidden());
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->text(), QStringLiteral("2,1")); // 2097 W against 1000 W (at 20 °C: ratio of both)
    EXPECT_TRUE(hook.shown().isEmpty());

    // Spacing and pipe length: 12,5 m² at 12,5 cm is 100 m (no hint), at 10 cm 125 m (hint).
    Tippe(FBHSpalte::Flaeche, 1, QStringLiteral("12,5"));
    G().selectCell(FBHSpalte::Abstand, 1);
    Kind<QComboBox>(h, "CBAbstand")->setCurrentIndex(Kind<QComboBox>(h, "CBAbstand")->findText(QStringLiteral("12,5")));
    EXPECT_EQ(G().cell(FBHSpalte::Rohrlaenge, 1), QStringLiteral("100"));
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "MemoInfoFBH")->isHidden());
    Kind<QComboBox>(h, "CBAbstand")->setCurrentIndex(Kind<QComboBox>(h, "CBAbstand")->findText(QStringLiteral("10")));
    EXPECT_EQ(G().cell(FBHSpalte::Rohrlaenge, 1), QStringLiteral("125"));
    EXPECT_FALSE(Kind<QPlainTextEdit>(h, "MemoInfoFBH")->isHidden());
    Tippe(FBHSpalte::Abstand, 1, QStringLiteral("0"));
    EXPECT_TRUE(G().cell(FBHSpalte::Rohrlaenge, 1).isEmpty());

    // Pipe sizes set inner and outer diameter; an unknown text changes nothing.
    G().selectCell(FBHSpalte::Rohrabm, 1);
    Kind<QComboBox>(h, "CBRohrAbmFBH")->setCurrentIndex(Kind<QComboBox>(h, "CBRohrAbmFBH")->findText(QStringLiteral("20 x 2,8")));
    EXPECT_EQ(G().cell(FBHSpalte::InDurch, 1), QStringLiteral("14,4"));
    EXPECT_EQ(G().cell(FBHSpalte::AuDurch, 1), QStringLiteral("20"));
    Kind<QComboBox>(h, "CBRohrAbmFBH")->setCurrentIndex(Kind<QComboBox>(h, "CBRohrAbmFBH")->findText(QStringLiteral("10,5 x 1,3")));
    EXPECT_EQ(G().cell(FBHSpalte::InDurch, 1), QStringLiteral("7,9"));
    EXPECT_EQ(G().cell(FBHSpalte::AuDurch, 1), QStringLiteral("10,5"));

    // An empty pipe size makes the row incomplete: output 0.
    Tippe(FBHSpalte::Rohrabm, 1, QString());
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("0"));
}

TEST_F(FBHSeite, ManualOutputWithinSeventyToHundredThirtyPercent) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    ASSERT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("2097"));
    G().setChecked(FBHSpalte::Manuell, 1, true);
    EXPECT_EQ(G().cellColor(FBHSpalte::Leistung, 1), HKFarbe::Weiss);
    EXPECT_FALSE(G().cellReadOnly(FBHSpalte::Leistung, 1));
    // 0,7 · 2097 = 1467,9 and 1,3 · 2097 = 2726,1.
    const struct {
        const char* sEingabe;
        const char* sBleibt;
        bool bMeldung;
    } faelle[] = {
        {"1468", "1468", false}, {"2726", "2726", false}, {"1467", "2097", true}, {"2727", "2097", true}};
    for (const auto& f : faelle) {
        hook.clear();
        Tippe(FBHSpalte::Leistung, 1, QString::fromLatin1(f.sEingabe));
        EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QString::fromLatin1(f.sBleibt)) << f.sEingabe;
        ASSERT_EQ(hook.shown().size(), f.bMeldung ? 1 : 0) << f.sEingabe;
        if (f.bMeldung) {
            EXPECT_EQ(hook.shown()[0].text,
                      QStringLiteral("Die manuell erfasste Leistung darf max. 30% vom Normwert abweichen!"));
            EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Fehler"));
        }
    }
    const QString sID = G().cell(FBHSpalte::ID, 1);
    EXPECT_EQ(Feldwert(sID, "ManLeistung"), QStringLiteral("x"));
    // Clearing the box puts the computed output back.
    Tippe(FBHSpalte::Leistung, 1, QStringLiteral("2000"));
    G().setChecked(FBHSpalte::Manuell, 1, false);
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("2097"));
    EXPECT_EQ(Feldwert(sID, "ManLeistung"), QString());
}

TEST_F(FBHSeite, UnknownCoveringGivesNoOutputAndAHint) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Kork\" FROM QOR_Alpha_Main --"));
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("0"));
    EXPECT_FALSE(Kind<QLabel>(h, "LabFBHHinweis")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h, "LabFBHHinweis")->text().contains(QStringLiteral("nicht enthalten")));
    // A covering of the table without its factors.
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Kork"));
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 1), QStringLiteral("0"));
    EXPECT_FALSE(Kind<QLabel>(h, "LabFBHHinweis")->isHidden());
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FBHSeite, CopyMoveDeleteAndReload) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    Tippe(FBHSpalte::Verteiler, 1, QStringLiteral("V1"));
    G().setChecked(FBHSpalte::Manuell, 1, true);
    const QString s1 = G().cell(FBHSpalte::ID, 1);

    // A second zone copies the first except number, identifier and manual box.
    h.BtnNeueFBHClick(nullptr);
    ASSERT_EQ(G().rows(), 3);
    const QString s2 = G().cell(FBHSpalte::ID, 2);
    EXPECT_NE(s2, s1);
    EXPECT_EQ(G().cell(FBHSpalte::Nr, 2), QStringLiteral("002"));
    EXPECT_EQ(G().cell(FBHSpalte::Verteiler, 2), QStringLiteral("V1"));
    EXPECT_EQ(G().cell(FBHSpalte::Belag, 2), QStringLiteral("Fliesen"));
    EXPECT_FALSE(G().checked(FBHSpalte::Manuell, 2));
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 2), QStringLiteral("2097"));
    EXPECT_EQ(GespeicherteIDs(), (QStringList{s1, s2}));

    // Up on the first row and down on the last do nothing; down on the first swaps.
    G().selectCell(FBHSpalte::Nr, 1);
    h.BtnFBHHochClick(nullptr);
    G().selectCell(FBHSpalte::Nr, 2);
    h.BtnFBHRunterClick(nullptr);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{s1, s2}));
    G().selectCell(FBHSpalte::Nr, 1);
    h.BtnFBHRunterClick(nullptr);
    EXPECT_EQ(G().cell(FBHSpalte::ID, 1), s2);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{s2, s1}));

    // The save button without a manifold on the selected row tells so and saves all the same.
    G().selectCell(FBHSpalte::Nr, 1);
    Tippe(FBHSpalte::Verteiler, 1, QString());
    hook.clear();
    h.BtnSaveFBHClick(nullptr);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Bitte erfassen Sie einen Verteiler!"));
    EXPECT_EQ(Feldwert(s2, "Verteiler"), QString());

    // Reloading shows the rows in their order with the manual box.
    h.AuswahlRaum(TRaumSchritt::Heizflaechen);
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(FBHSpalte::ID, 2), s1);
    EXPECT_TRUE(G().checked(FBHSpalte::Manuell, 2));
    EXPECT_EQ(G().cellColor(FBHSpalte::Leistung, 2), HKFarbe::Weiss);

    // Delete: No keeps the row; Yes removes it from grid and table.
    G().selectCell(FBHSpalte::Nr, 1);
    hook.answer(platform::Answer::No);
    h.BtnFBHLoeschenClick(nullptr);
    EXPECT_EQ(G().rows(), 3);
    hook.answer(platform::Answer::Yes);
    h.BtnFBHLoeschenClick(nullptr);
    EXPECT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(FBHSpalte::Nr, 1), QStringLiteral("001"));
    EXPECT_EQ(GespeicherteIDs(), (QStringList{s1}));
    EXPECT_EQ(Feldwert(s1, "LfdNr"), QStringLiteral("001"));
}

// The planner types a second zone's manual output and clicks into the tree, with the cell's
// editor still open or after ending it with Enter: the output is checked and stored.
TEST_F(FBHSeite, OutputTypedThenGridLeftIsStored) {
    THeizflaechen& h = Raum();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    platform::activatePage(frm->TabRaumdaten);
    frm->PageControl2->setTabVisible(frm->PageControl2->indexOf(frm->TabFBH), true);
    platform::activatePage(frm->TabFBH);
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    h.BtnNeueFBHClick(nullptr);
    ASSERT_EQ(G().cell(FBHSpalte::Leistung, 2), QStringLiteral("2097"));
    G().setChecked(FBHSpalte::Manuell, 2, true);
    const QString sID = G().cell(FBHSpalte::ID, 2);
    auto* baum = frm->findChild<QWidget*>(QStringLiteral("Tree1"));
    ASSERT_NE(baum, nullptr);

    const struct {
        const char* sEingabe;
        bool bEnter;
    } faelle[] = {{"1800", false}, {"1600", true}};
    for (const auto& f : faelle) {
        TippeUndVerlasse(G(), FBHSpalte::Leistung, 2, QString::fromLatin1(f.sEingabe), f.bEnter, baum);
        EXPECT_EQ(Feldwert(sID, "Leistung"), QString::fromLatin1(f.sEingabe)) << f.sEingabe;
    }
    EXPECT_TRUE(hook.shown().isEmpty());

    // The room shown again keeps it.
    h.AuswahlRaum(TRaumSchritt::Heizflaechen);
    EXPECT_EQ(G().cell(FBHSpalte::Leistung, 2), QStringLiteral("1600"));

    // An edit still pending when the window goes is no leaving: no check, no box.
    G().setFocus();
    G().selectCell(FBHSpalte::Leistung, 2);
    QTest::keyClick(&G(), Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    frm.reset();
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The calculation details belong to the room shown: the next room's page shows none of the room
// before, only what its own rows and check work out.
TEST_F(FBHSeite, CalculationDetailsFollowTheRoomShown) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    const auto info = [&] { return Kind<QPlainTextEdit>(h, "InfoFBH")->toPlainText(); };
    ASSERT_TRUE(info().contains(QStringLiteral("Leistung=2097,222"))) << qPrintable(info());
    ASSERT_TRUE(info().contains(QStringLiteral("Spreizung in Grad"))) << qPrintable(info());

    // A room without underfloor zones: nothing worked out for it, nothing shown.
    frm->Modell().SetzeRaumAuswahl(QStringLiteral("R2"), QString());
    h.AuswahlRaum(TRaumSchritt::Heizflaechen);
    ASSERT_EQ(G().rows(), 1);
    EXPECT_EQ(info(), QString());

    // The first room again: its own check's spread and flow, no line of an earlier calculation.
    frm->Modell().SetzeRaumAuswahl(QStringLiteral("R1"), QString());
    h.AuswahlRaum(TRaumSchritt::Heizflaechen);
    ASSERT_EQ(G().rows(), 2);
    const QStringList zeilen = info().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 4) << qPrintable(info());
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Spreizung in Grad = ")));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("Volumenstrom in Liter/h = ")));
}

// ti 20, one zone of 10 m² with 1000 W at 50/40/20 and a manifold, load 800 W.
TEST_F(FBHSeite, RoomCheckShowsFlowAndSurfaceTemperatureRatioSpreadAndFlow) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    G().setCell(FBHSpalte::Flaeche, 1, QStringLiteral("10"));
    G().setCell(FBHSpalte::Rohrlaenge, 1, QStringLiteral("66,7"));
    G().setCell(FBHSpalte::Leistung, 1, QStringLiteral("1000"));
    G().setCell(FBHSpalte::Verteiler, 1, QStringLiteral("Verteiler01"));
    SetzeBerechneteRaumlast(*frm, QStringLiteral("800"));
    QComboBox* zuschlag = Kind<QComboBox>(*frm->Teil<THydraulik>(), "CBZuschlag");
    const auto klick = [&] {
        Kind<QPlainTextEdit>(h, "InfoFBH")->clear();
        G().selectCell(FBHSpalte::Nr, 1);
        h.GrdFBHClick(nullptr);
    };
    const auto info = [&] { return Kind<QPlainTextEdit>(h, "InfoFBH")->toPlainText().split(QLatin1Char('\n')); };
    const auto hinweise = [&] {
        return QList<bool>{Kind<QPlainTextEdit>(h, "MemoInfoVLFBH")->isHidden(), Kind<QPlainTextEdit>(h, "MemoVerteiler")->isHidden(),
                           Kind<QPlainTextEdit>(h, "MemoInfoFBH")->isHidden(), Kind<QPlainTextEdit>(h, "MemoInfoDruckProMeterFBH")->isHidden()};
    };
    const QList<bool> keiner{true, true, true, true};

    klick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLFBH")->text(), QStringLiteral("42,9 °C"));
    EXPECT_EQ(Kind<QLabel>(h, "LabOBFBH")->text(), QStringLiteral("27,3 °C"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->text(), QStringLiteral("1,25"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(info(), (QStringList{QStringLiteral("--------------------------"),
                                   QStringLiteral("Spreizung in Grad = 4,8 "),
                                   QStringLiteral("Volumenstrom in Liter/h = 143 "),
                                   QStringLiteral("--------------------------")}));
    EXPECT_EQ(hinweise(), keiner); // 13 mm at 143 kg/h stays below 2 mbar/m

    // The surcharge of the results page's expert combo: 3 K.
    zuschlag->setCurrentText(QStringLiteral("3"));
    klick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLFBH")->text(), QStringLiteral("43,4 °C"));
    EXPECT_EQ(info().value(1), QStringLiteral("Spreizung in Grad = 5,7 "));
    EXPECT_EQ(info().value(2), QStringLiteral("Volumenstrom in Liter/h = 120 "));

    // A surcharge of 0 is refused where it is entered; the last good one stays.
    hook.clear();
    zuschlag->lineEdit()->selectAll();
    QTest::keyClicks(zuschlag->lineEdit(), QStringLiteral("0"));
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(zuschlag, &verlassen);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_EQ(zuschlag->currentText(), QStringLiteral("3"));
    EXPECT_EQ(frm->Modell().ZuschlagUebertemp(), 3);
    // Should one reach the check all the same, it shows "-" instead of dividing by zero.
    frm->Modell().SetzeZuschlagUebertemp(0);
    klick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLFBH")->text(), QStringLiteral("-"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->text(), QStringLiteral("-"));
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "InfoFBH")->toPlainText().isEmpty());
    frm->Modell().SetzeZuschlagUebertemp(2.5);

    // Load 1200 W: ratio in red, the 50 °C hint; a thin pipe of the single zone: the gradient hint;
    // no manifold and a pipe over 100 m: their hints.
    SetzeBerechneteRaumlast(*frm, QStringLiteral("1200"));
    G().setCell(FBHSpalte::InDurch, 1, QStringLiteral("7,9"));
    G().setCell(FBHSpalte::Rohrlaenge, 1, QStringLiteral("101"));
    G().setCell(FBHSpalte::Verteiler, 1, QString());
    klick();
    EXPECT_EQ(Kind<QLabel>(h, "LabVLFBH")->text(), QStringLiteral("52 °C"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->text(), QStringLiteral("0,83"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(hinweise(), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(Kind<QPlainTextEdit>(h, "MemoInfoVLFBH")->toPlainText(), QStringLiteral("ACHTUNG: Vorlauftemperatur > 50 Grad!"));
    EXPECT_EQ(Kind<QPlainTextEdit>(h, "MemoVerteiler")->toPlainText(),
              QStringLiteral("ACHTUNG: Verteiler für diese Zone noch nicht erfasst!"));
    EXPECT_EQ(Kind<QPlainTextEdit>(h, "MemoInfoFBH")->toPlainText(),
              QStringLiteral("ACHTUNG: Die Rohrlänge je Zone ist größer als 100 m."));
    EXPECT_EQ(Kind<QPlainTextEdit>(h, "MemoInfoDruckProMeterFBH")->toPlainText(),
              QStringLiteral("ACHTUNG: Druck pro Meter > 2 mbar/m"));

    // Two zones: no gradient hint, whatever the pipes.
    h.BtnNeueFBHClick(nullptr);
    G().setCell(FBHSpalte::Leistung, 2, QStringLiteral("1000"));
    G().setCell(FBHSpalte::InDurch, 2, QStringLiteral("7,9"));
    klick();
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "MemoInfoDruckProMeterFBH")->isHidden());

    // Without zones: "-" three times and every hint hidden, also the 100 m hint; the ratio keeps
    // its colour.
    hook.answer(platform::Answer::Yes);
    h.BtnFBHLoeschenClick(nullptr);
    G().selectCell(FBHSpalte::Nr, 1);
    h.BtnFBHLoeschenClick(nullptr);
    ASSERT_EQ(G().rows(), 1);
    EXPECT_EQ(Kind<QLabel>(h, "LabVLFBH")->text(), QStringLiteral("-"));
    EXPECT_EQ(Kind<QLabel>(h, "LabOBFBH")->text(), QStringLiteral("-"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUebFBH")->text(), QStringLiteral("-"));
    EXPECT_EQ(hinweise(), keiner);
}

// The valve columns of a zone open the radiator page's valve combos; their change events act on
// the underfloor row, not on a radiator row.
TEST_F(FBHSeite, ValveColumnsUseTheValveCombosOnTheZoneRow) {
    THeizflaechen& h = Raum();
    h.BtnNeueFBHClick(nullptr);
    G().setCell(FBHSpalte::VHersteller, 1, QStringLiteral("Danfoss"));
    G().setCell(FBHSpalte::VTyp, 1, QStringLiteral("RA-N"));
    const int iHK = Kind<platform::Grid>(h, "GrdHK")->appendRow();
    Kind<platform::Grid>(h, "GrdHK")->setCell(HKSpalte::VTyp, iHK, QStringLiteral("bleibt"));
    Kind<platform::Grid>(h, "GrdHK")->selectCell(HKSpalte::VTyp, iHK);

    EXPECT_EQ(h.GrdFBHGetEditControl(FBHSpalte::VHersteller, 1), Kind<QComboBox>(h, "CBVHerst"));
    EXPECT_EQ(h.GrdFBHGetEditControl(FBHSpalte::VAnschluss, 1), Kind<QComboBox>(h, "CBVAn"));
    EXPECT_EQ(h.GrdFBHGetEditControl(FBHSpalte::VTyp, 1), Kind<QComboBox>(h, "CBVTyp"));
    EXPECT_GE(Kind<QComboBox>(h, "CBVTyp")->findText(QStringLiteral("RA-U")), 0) << "the row maker's types";

    frm->Fenster().show();
    G().setFocus();
    G().selectCell(FBHSpalte::VTyp, 1);
    QTest::keyClick(&G(), Qt::Key_F2);
    ASSERT_EQ(G().openEditControl(), Kind<QComboBox>(h, "CBVTyp"));
    Kind<QComboBox>(h, "CBVTyp")->setCurrentIndex(Kind<QComboBox>(h, "CBVTyp")->findText(QStringLiteral("RA-U")));
    EXPECT_EQ(G().cell(FBHSpalte::VAnschluss, 1), QStringLiteral("Einbauventil"));
    G().commitEditor();
    EXPECT_EQ(G().cell(FBHSpalte::VTyp, 1), QStringLiteral("RA-U"));
    EXPECT_EQ(Kind<platform::Grid>(h, "GrdHK")->cell(HKSpalte::VTyp, iHK), QStringLiteral("bleibt"));
    EXPECT_TRUE(Kind<platform::Grid>(h, "GrdHK")->cell(HKSpalte::VAnschluss, iHK).isEmpty());
    // Stored with the row as the radiator rows store it: the marker of a built-in valve.
    h.FBHDatenSpeichern(false);
    EXPECT_EQ(Feldwert(G().cell(FBHSpalte::ID, 1), "VAnschluss"), QStringLiteral("."));
    EXPECT_EQ(Feldwert(G().cell(FBHSpalte::ID, 1), "VTyp"), QStringLiteral("RA-U"));
}

// In the editor window the underfloor page shows every caption line, the construction, the pipe
// size and the numbers of a zone whole, without scrolling sideways.
TEST_F(FBHSeite, CaptionsAndCellsShowWholeWithoutScrollingSideways) {
    THeizflaechen& h = Raum(QStringLiteral("12,5"));
    h.BtnNeueFBHClick(nullptr);
    Tippe(FBHSpalte::Belag, 1, QStringLiteral("Fliesen"));
    G().setCell(FBHSpalte::Rohrabm, 1, QStringLiteral("10,5 x 1,3"));
    G().setCell(FBHSpalte::Aufbau, 1, QStringLiteral("trocken"));
    Tippe(FBHSpalte::Flaeche, 1, QStringLiteral("112,5"));
    ASSERT_EQ(G().cell(FBHSpalte::Rohrlaenge, 1), QStringLiteral("750"));
    ASSERT_EQ(G().cell(FBHSpalte::Leistung, 1).size(), 5);
    G().setCell(FBHSpalte::Belag, 1, QStringLiteral("Mosaikparkett")); // the longest covering
    platform::activatePage(frm->TabRaumdaten);
    frm->PageControl2->setTabVisible(frm->PageControl2->indexOf(frm->TabFBH), true);
    frm->PageControl2->setCurrentWidget(frm->TabFBH);
    frm->Fenster().show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(G().isVisible());

    PruefeSpaltenPassen(G(),
                        {int(FBHSpalte::Bauart), int(FBHSpalte::Belag), int(FBHSpalte::Flaeche),
                         int(FBHSpalte::Rohrlaenge), int(FBHSpalte::Rohrabm), int(FBHSpalte::InDurch),
                         int(FBHSpalte::Aufbau), int(FBHSpalte::Leistung)},
                        1, 1, "editor window");
}

// Going from a room of an underfloor circuit to one of a radiator circuit and back, the planner
// stays on the room's heating surfaces instead of landing on the page beside them.
TEST_F(FBHSeite, HeatingSurfacePageFollowsTheCircuitKind) {
    THeizflaechen& h = Raum();
    TTimerTick tick;
    SetzeKreisart(*frm, true);
    h.TimerSchritt(6, tick);
    platform::activatePage(frm->TabFBH);
    const struct {
        bool bFBH;
        QWidget* seite;
        QWidget* verborgen;
    } wechsel[] = {{false, frm->TabHKV, frm->TabFBH}, {true, frm->TabFBH, frm->TabHKV}};
    for (const auto& w : wechsel) {
        SetzeKreisart(*frm, w.bFBH);
        h.TimerSchritt(6, tick);
        EXPECT_TRUE(platform::isActivePage(w.seite)) << qPrintable(w.seite->objectName());
        EXPECT_FALSE(platform::isTabVisible(w.verborgen));
    }
    // Another page of the room stays the page shown.
    platform::activatePage(frm->TabLuftverbund);
    SetzeKreisart(*frm, false);
    h.TimerSchritt(6, tick);
    EXPECT_TRUE(platform::isActivePage(frm->TabLuftverbund));
}

} // namespace
