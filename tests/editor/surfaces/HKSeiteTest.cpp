// The radiator page in the real editor window: rows entered, looked up, estimated and stored.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/surfaces/GridVerlassen.h"
#include "tests/editor/surfaces/Raumlast.h"
#include "tests/editor/surfaces/SpaltenPassen.h"

#include "editor/surfaces/TFrmErf9070.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/Ventilvokabular.h"

#include "platform/db/Statement.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Layoutruhe.h"
#include "tests/support/Schreibschutz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

const QString kFlach = QStringLiteral("Flachheizkörper Test");
const QString kStahl = QStringLiteral("Stahl-Radiator Test");
const QString kThermal = QStringLiteral("THERMAL Test");
const QString kWP = QStringLiteral("WP-Flach Test");

class HKSeite : public FrmVolTest {
protected:
    HKSeite() {
        // A small catalogue: panel radiators per metre, sectional radiators per section.
        Katalog(kFlach, "22", "600", "0", "", "0", "1,2776", "1500", "");
        Katalog(kFlach, "22", "500", "0", "", "0", "1,2776", "1300", "");
        Katalog(kFlach, "11", "600", "0", "", "0", "1,2721", "979", "");
        Katalog(kStahl, "", "600", "0", "110", "0", "1,3", "", "100");
        Katalog(kStahl, "", "600", "0", "160", "0", "1,3", "", "130");
        Katalog(kThermal, "", "600", "0", "110", "0", "1,3", "", "90");
        Katalog(kThermal, "", "900", "0", "110", "900", "1,3", "", "");
        Katalog(kWP, "22", "600", "0", "", "0", "1,3", "1000", "");
        ProjektZeile({});
    }

    void Katalog(const QString& sBauart, const char* sTyp, const char* sH, const char* sL, const char* sT,
                 const char* sLeistung, const char* sExp, const char* sProMeter, const char* sProGlied) {
        platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_HK_Main"),
                                {{QStringLiteral("Bauart"), sBauart},
                                 {QStringLiteral("Typ"), QString::fromUtf8(sTyp)},
                                 {QStringLiteral("Bauhoehe"), QString::fromUtf8(sH)},
                                 {QStringLiteral("Baulaenge"), QString::fromUtf8(sL)},
                                 {QStringLiteral("Bautiefe"), QString::fromUtf8(sT)},
                                 {QStringLiteral("Leistung"), QString::fromUtf8(sLeistung)},
                                 {QStringLiteral("Exponent"), QString::fromUtf8(sExp)},
                                 {QStringLiteral("LeistungProMeter"), QString::fromUtf8(sProMeter)},
                                 {QStringLiteral("LeistungProGlied"), QString::fromUtf8(sProGlied)}});
    }

    // A stored radiator row of the project.
    void Gespeichert(const char* sID, const char* sRaum, const QString& sBauart, const char* sTyp = "22",
                     const char* sLeistung = "1500,4") {
        platform::db::insertRow(QStringLiteral("qor_temp"), QStringLiteral("QOR_HK_Ventile"),
                                {{QStringLiteral("ID"), QString::fromLatin1(sID)},
                                 {QStringLiteral("PjId"), rec.sProjektID},
                                 {QStringLiteral("HKID"), QStringLiteral("HK1")},
                                 {QStringLiteral("RaumID"), QString::fromLatin1(sRaum)},
                                 {QStringLiteral("LfdNr"), QStringLiteral("001")},
                                 {QStringLiteral("Bauart"), sBauart},
                                 {QStringLiteral("Typ"), QString::fromUtf8(sTyp)},
                                 {QStringLiteral("Bauhoehe"), QStringLiteral("600")},
                                 {QStringLiteral("Baulaenge"), QStringLiteral("1000")},
                                 {QStringLiteral("Leistung"), QString::fromUtf8(sLeistung)},
                                 {QStringLiteral("Exponent"), QStringLiteral("1,3")},
                                 {QStringLiteral("ManLeistung"), QStringLiteral("x")},
                                 {QStringLiteral("Leist9070"), QStringLiteral("1900")},
                                 {QStringLiteral("VHersteller"), QStringLiteral("Danfoss")},
                                 {QStringLiteral("VTyp"), QStringLiteral("RA-N")},
                                 {QStringLiteral("VAnschluss"), QStringLiteral(".")},
                                 {QStringLiteral("VVoreinst"), QStringLiteral("nein")},
                                 {QStringLiteral("Beschreibung"), QString::fromLatin1(sID)}});
    }

    // Opens the window and shows room R1 of circuit HK1 with the room page's values that the
    // estimate reads (ti, the calculated heat load) and the circuit's heat generator.
    THeizflaechen& Raum(const QString& sRaumTemp = QStringLiteral("20"),
                        const QString& sLast = QStringLiteral("800"),
                        const QString& sErzeuger = QStringLiteral("Gaskessel")) {
        if (!frm)
            Oeffne();
        SetzeRaumwerte(*frm, sRaumTemp);
        SetzeBerechneteRaumlast(*frm, sLast);
        SetzeKreisart(*frm, false, sErzeuger);
        hz = frm->Teil<THeizflaechen>();
        frm->Modell().SetzeHeizkreisAuswahl(sHK, QString());
        frm->Modell().SetzeRaumAuswahl(sRaum, QString());
        hz->AuswahlRaum(TRaumSchritt::Heizflaechen);
        return *hz;
    }

    // A control of the room or circuit page by its name; made here while those pages lack it.
    template <class T> T* Feld(const char* sName) {
        if (auto* w = frm->findChild<T*>(QLatin1String(sName)))
            return w;
        auto* w = new T(&frm->Fenster());
        w->setObjectName(QLatin1String(sName));
        w->hide();
        return w;
    }

    platform::Grid& G() { return *Kind<platform::Grid>(*hz, "GrdHK"); }

    // The window shown and active on the radiator page of room R1 with one stored radiator; the
    // project tree.
    QWidget* ZeigeSeiteMitHeizkoerper() {
        Oeffne();
        Gespeichert("00000000000001", "R1", kFlach);
        Raum();
        frm->show();
        frm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        platform::activatePage(frm->TabRaumdaten);
        frm->PageControl2->setCurrentWidget(frm->TabHKV);
        auto* baum = frm->findChild<QWidget*>(QStringLiteral("Tree1"));
        EXPECT_NE(baum, nullptr);
        return baum;
    }

    // The user picks a construction for the current row from the construction list.
    void WaehleBauart(int r, const QString& s) {
        G().selectCell(HKSpalte::Bauart, r);
        {
            // The grid presets its editor with the cell's text, unseen by the handlers.
            const QSignalBlocker block(Kind<QComboBox>(*hz, "CBBauart"));
            Kind<QComboBox>(*hz, "CBBauart")->setCurrentIndex(Kind<QComboBox>(*hz, "CBBauart")->findText(G().cell(HKSpalte::Bauart, r)));
        }
        Kind<QComboBox>(*hz, "CBBauart")->setCurrentIndex(Kind<QComboBox>(*hz, "CBBauart")->findText(s));
    }
    // The user types into a cell, then leaves it.
    void Tippe(int c, int r, const QString& s) {
        G().selectCell(c, r);
        G().setCell(c, r, s);
        hz->GrdHKCellExit(c, r);
    }

    QString Feldwert(const char* sID, const char* sSpalte) {
        platform::db::Statement st(QStringLiteral("qor_temp"),
                                   QStringLiteral("SELECT * FROM QOR_HK_Ventile WHERE ID = :ID"));
        st.bind(QStringLiteral(":ID"), QString::fromLatin1(sID));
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
    QString sHK = QStringLiteral("HK1");
    QString sRaum = QStringLiteral("R1");
};

TEST_F(HKSeite, CatalogueOutputsPerMetreAndPerSectionWhenTheRowIsComplete) {
    THeizflaechen& h = Raum();
    EXPECT_EQ(Kind<QComboBox>(h, "CBBauart")->count(), 4);
    EXPECT_EQ(G().rows(), 1);
    h.BtnNewHKClick(Kind<QPushButton>(h, "BtnNewHK"));
    ASSERT_EQ(G().rows(), 2);
    const QString sID = G().cell(HKSpalte::ID, 1);
    EXPECT_EQ(sID.size(), 14);
    EXPECT_EQ(G().cell(HKSpalte::Nr, 1), QStringLiteral("001"));
    EXPECT_EQ(G().cell(HKSpalte::VVoreinst, 1), QStringLiteral("ja"));
    EXPECT_TRUE(GespeicherteIDs().isEmpty()); // no construction yet: not stored

    WaehleBauart(1, kFlach);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), kFlach);
    EXPECT_EQ(Kind<QComboBox>(h, "CBTypHK")->count(), 8);
    EXPECT_EQ(Kind<QComboBox>(h, "CBLaengeHK")->count(), 55);
    EXPECT_EQ(G().cellColor(HKSpalte::Tiefe, 1), HKFarbe::Grau);
    Tippe(HKSpalte::Typ, 1, QStringLiteral("22"));
    h.HKZeileEinrichten(kFlach, 1, QStringLiteral("22"));
    EXPECT_EQ(Kind<QComboBox>(h, "CBHoeheHK")->count(), 2); // 600 and 500 of type 22
    Tippe(HKSpalte::Hoehe, 1, QStringLiteral("600"));
    EXPECT_TRUE(G().cell(HKSpalte::Leistung, 1).isEmpty()); // not complete yet
    Tippe(HKSpalte::Laenge, 1, QStringLiteral("1000"));
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 1), QStringLiteral("1500")); // 1000 × 1500 × 0,001
    EXPECT_EQ(G().cell(HKSpalte::Exponent, 1), QStringLiteral("1,2776"));
    EXPECT_EQ(G().cell(HKSpalte::ProMeter, 1), QStringLiteral("1500"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "Leistung"), QStringLiteral("1500"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "HKKomplett"), kFlach + QStringLiteral(" /22/600/1000"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "LfdNr"), QStringLiteral("001"));
    EXPECT_EQ(Kind<QLabel>(*hz, "LabVL")->text(), QStringLiteral("57,9 °C")); // 800 W against 1500 W: tue 30,45 K

    // A second row copies the first; as a sectional radiator with 10 sections of 100 W.
    h.BtnNewHKClick(Kind<QPushButton>(h, "BtnNewHK"));
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 2), kFlach);
    EXPECT_NE(G().cell(HKSpalte::ID, 2), sID);
    WaehleBauart(2, kStahl);
    EXPECT_TRUE(G().cell(HKSpalte::Leistung, 2).isEmpty());
    Tippe(HKSpalte::Hoehe, 2, QStringLiteral("600"));
    Tippe(HKSpalte::Tiefe, 2, QStringLiteral("110"));
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 2), QStringLiteral("0")); // no sections yet
    Tippe(HKSpalte::Glieder, 2, QStringLiteral("10"));
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 2), QStringLiteral("1000"));
    EXPECT_TRUE(hook.shown().isEmpty());

    // Depth left empty: two catalogue rows match, the output is 0 without a message.
    Tippe(HKSpalte::Tiefe, 2, QString());
    Tippe(HKSpalte::Laenge, 2, QStringLiteral("900")); // grey: completes the row, not in the look-up
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 2), QStringLiteral("0"));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(GespeicherteIDs().size(), 2);
}

TEST_F(HKSeite, RequiredFlowTemperatureItsLogAndTheHeatPump) {
    Oeffne();
    frm->iLog = 1; // the setting Log=1 of Qor_P.ini
    Gespeichert("00000000000001", "R1", QStringLiteral("Heizkörper (manuell erfasst)"), "", "1000");
    THeizflaechen& h = Raum();
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("69,4 °C"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUeb")->text(), QStringLiteral("1,3"));
    EXPECT_TRUE(Kind<QWidget>(h, "PnlWarnungHK")->isHidden());
    const QString sLog = QDir(platform::programFolder()).filePath(QStringLiteral("Qor_Info_VL_Temp.log"));
    QFile f(sLog);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    f.close();
    ASSERT_EQ(zeilen.size(), 10);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Berechne VL-Temperatur...")));
    EXPECT_EQ(
        zeilen.mid(1),
        (QStringList{QStringLiteral("dT= 15"), QStringLiteral("Ti= 20"), QStringLiteral("RHzL= 800"),
                     QStringLiteral("HKL= 1000"), QStringLiteral("f= 0,8"),
                     QStringLiteral("Überdimensionierung= 1,3"), QStringLiteral("Exponent=1/HKExp= 0,77"),
                     QStringLiteral("tue = pow(df,dExp)*49,8= 41,95"),
                     QStringLiteral("Vorlauftemperatur=(2*(tue+Ti)+dT)/2= 69,4")}));

    Raum(QStringLiteral("20"), QStringLiteral("800"), QStringLiteral("Wärmepumpe"));
    EXPECT_TRUE(h.IstWaermepumpe());
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("64,9 °C"));

    // At 24 °C the output drops to 897 W; scaled against ΔT_ln(75,65,24) it needs what EN 442 gives
    // the 1000 W radiator for 800 W at any room temperature, 0.8^(1/1.3) × 49.8 = 41.95 K, so
    // 41.95 + 24 + 7.5 = 73.4 °C (not 77.1 °C as when corrected for the room twice).
    Raum(QStringLiteral("24"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("73,4 °C"));
    EXPECT_TRUE(Kind<QWidget>(h, "PnlWarnungHK")->isHidden());
    // 900 W need 0.9^(1/1.3) × 49.8 = 45.92 K: 77.4 °C passes 75 °C.
    Raum(QStringLiteral("24"), QStringLiteral("900"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("77,4 °C"));
    EXPECT_FALSE(Kind<QWidget>(h, "PnlWarnungHK")->isHidden());
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "Memo4")->toPlainText().startsWith(frm->Teil<THeizflaechen>()->sWarnungVLText + QLatin1Char('\n')));
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "Memo4")->toPlainText().contains(QStringLiteral("Die Heizkörperleistung beträgt:   897 W")));

    // No load: "-" and a log of two lines; with Log 0 the log is removed.
    Raum(QStringLiteral("20"), QStringLiteral("0"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("-"));
    EXPECT_EQ(Kind<QLabel>(h, "LabUeb")->text(), QStringLiteral("-"));
    frm->iLog = 0;
    h.BtnVLClick(nullptr);
    EXPECT_FALSE(QFile::exists(sLog));
}

TEST_F(HKSeite, HeatPumpRadiatorsAreRatedAt45_35_20) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kWP, "22", "1000");
    THeizflaechen& h = Raum();
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("44 °C"));
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 0), QStringLiteral(" Leistung\n 45/35/20\n [W]"));
    // A row without construction yet is no radiator: it neither lowers the mean exponent nor
    // makes the room a mixed one.
    G().appendRow();
    G().setCell(HKSpalte::Exponent, 2, QStringLiteral("1,1"));
    h.BtnVLClick(nullptr);
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("44 °C"));
    G().deleteRow(2);
    Raum(QStringLiteral("20"), QStringLiteral("800"), QStringLiteral("Wärmepumpe"));
    EXPECT_EQ(Kind<QLabel>(h, "LabVL")->text(), QStringLiteral("39,5 °C"));
    EXPECT_TRUE(Kind<QWidget>(h, "PnlWarnungHK")->isHidden());
    // Twice the load: above 55 °C, the heat-pump text.
    Raum(QStringLiteral("20"), QStringLiteral("2000"));
    EXPECT_FALSE(Kind<QWidget>(h, "PnlWarnungHK")->isHidden());
    EXPECT_TRUE(Kind<QPlainTextEdit>(h, "Memo4")->toPlainText().startsWith(
        QStringLiteral("Die Vorlauftemperatur von Wärmepumpenheizkörper sollte zwischen 35-55 °C liegen.")));
}

// In the editor window the page shows every caption line and the numbers of a row whole, without
// scrolling sideways, also when the output's caption changes to the heat-pump rating.
TEST_F(HKSeite, CaptionsAndNumbersShowWholeWithoutScrollingSideways) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach);
    Gespeichert("00000000000002", "R1", kWP, "22", "1000");
    THeizflaechen& h = Raum();
    platform::activatePage(frm->TabRaumdaten);
    frm->PageControl2->setCurrentWidget(frm->TabHKV);
    frm->Fenster().show();
    ASSERT_EQ(G().rows(), 3);
    G().setCell(HKSpalte::Exponent, 1, QStringLiteral("1,2776")); // as the catalogue gives it
    G().setCell(HKSpalte::VHersteller, 1, QStringLiteral("Honeywell/MNG"));
    G().setCell(HKSpalte::VAnschluss, 2, sAnschlussarmatur);
    QCoreApplication::processEvents();
    ASSERT_TRUE(G().isVisible());

    // Numbers and the valve words a cell shows on one line.
    const auto pruefe = [&](const char* sWo) {
        PruefeSpaltenPassen(G(),
                            {int(HKSpalte::Exponent), int(HKSpalte::Leistung), int(HKSpalte::Laenge),
                             int(HKSpalte::VHersteller), int(HKSpalte::VAnschluss)},
                            1, G().rows() - 1, sWo);
    };
    pruefe("editor window");
    EXPECT_TRUE(G().cell(HKSpalte::Leistung, 0).contains(QStringLiteral("75/65/20")));

    // The heat-pump row's rating in the caption stays through a narrower window.
    G().selectCell(HKSpalte::Bauart, 2);
    h.GrdHKClick(nullptr);
    EXPECT_TRUE(G().cell(HKSpalte::Leistung, 0).contains(QStringLiteral("45/35/20")));
    frm->Fenster().resize(frm->Fenster().width() - 60, frm->Fenster().height());
    QCoreApplication::processEvents();
    pruefe("narrower window");
    EXPECT_TRUE(G().cell(HKSpalte::Leistung, 0).contains(QStringLiteral("45/35/20")));
}

TEST_F(HKSeite, NewRowIsPrefilledFromTheNewestRadiatorOfTheRoomElseOfTheCircuit) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach, "11");
    Gespeichert("00000000000002", "R2", kStahl, "");
    Gespeichert("00000000000003", "R2", QStringLiteral("Handtuchheizkörper"), "");
    // Room R3 has no radiator: the newest of the circuit that is no towel radiator.
    sRaum = QStringLiteral("R3");
    THeizflaechen& h = Raum();
    h.BtnNewHKClick(nullptr);
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), kStahl);
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 1), QStringLiteral("1500")); // whole watts
    EXPECT_EQ(G().cell(HKSpalte::VAnschluss, 1), QStringLiteral("Einbauventil"));
    EXPECT_EQ(G().cell(HKSpalte::VVoreinst, 1), QStringLiteral("nein"));
    EXPECT_EQ(G().cell(HKSpalte::Beschreibung, 1), QStringLiteral("00000000000002"));
    // Not copied: the manual tick, 90/70/20, per metre and per section.
    EXPECT_FALSE(G().checked(HKSpalte::Manuell, 1));
    EXPECT_TRUE(G().cell(HKSpalte::Leist9070, 1).isEmpty());

    // Room R1 has its own radiator, though an older one.
    sRaum = QStringLiteral("R1");
    Raum();
    ASSERT_EQ(G().rows(), 2);
    G().selectCell(HKSpalte::Nr, 1);
    // With rows, "einfügen" duplicates the current row instead.
    h.BtnNewHKClick(nullptr);
    ASSERT_EQ(G().rows(), 3);
    EXPECT_EQ(G().cell(HKSpalte::Typ, 2), QStringLiteral("11"));
    EXPECT_TRUE(G().checked(HKSpalte::Manuell, 2));
    EXPECT_EQ(G().cell(HKSpalte::Leist9070, 2), QStringLiteral("1900"));
    EXPECT_EQ(GespeicherteIDs().size(), 2);
    G().clearRows();
    h.BtnNewHKClick(nullptr);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), kFlach);

    // A circuit without radiators: number, identifier, "ja" and empty purchase columns only.
    sHK = QStringLiteral("HK9");
    Raum();
    h.BtnNewHKClick(nullptr);
    EXPECT_TRUE(G().cell(HKSpalte::Bauart, 1).isEmpty());
    EXPECT_EQ(G().cell(HKSpalte::VVoreinst, 1), QStringLiteral("ja"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HKSeite, DeleteCopyAndMoveKeepTheTableInGridOrder) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach);
    THeizflaechen& h = Raum();
    G().selectCell(HKSpalte::Nr, 1);
    h.BtnHKKopieClick(nullptr);
    h.BtnHKKopieClick(nullptr);
    ASSERT_EQ(G().rows(), 4);
    const QString s2 = G().cell(HKSpalte::ID, 2);
    const QString s3 = G().cell(HKSpalte::ID, 3);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{QStringLiteral("00000000000001"), s2, s3}));

    // "hoch" moves row 3 up and stores the order at once, as the other row buttons store.
    G().selectCell(HKSpalte::Nr, 3);
    h.BitBtn7Click(nullptr);
    EXPECT_EQ(G().cell(HKSpalte::ID, 2), s3);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{QStringLiteral("00000000000001"), s3, s2}));
    G().selectCell(HKSpalte::Nr, 1);
    h.BitBtn7Click(nullptr); // first row: nothing
    EXPECT_EQ(G().cell(HKSpalte::ID, 1), QStringLiteral("00000000000001"));
    h.BtnHKVSaveClick(nullptr);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{QStringLiteral("00000000000001"), s3, s2}));

    // "löschen" answered No saves all the same; Yes removes the row from grid and table.
    G().selectCell(HKSpalte::Nr, 2);
    hook.answer(platform::Answer::No);
    h.BitBtn6Click(nullptr);
    EXPECT_EQ(G().rows(), 4);
    hook.answer(platform::Answer::Yes);
    h.BitBtn6Click(nullptr);
    EXPECT_EQ(G().rows(), 3);
    EXPECT_EQ(GespeicherteIDs(), (QStringList{QStringLiteral("00000000000001"), s2}));
    EXPECT_EQ(G().cell(HKSpalte::Nr, 2), QStringLiteral("002"));
    EXPECT_EQ(Feldwert(qPrintable(s2), "LfdNr"), QStringLiteral("002"));
}

// The planner types into a radiator row and clicks into the tree, with the cell's editor still
// open or after ending it with Enter: the row is checked and stored.
TEST_F(HKSeite, TextTypedThenGridLeftIsStored) {
    QWidget* baum = ZeigeSeiteMitHeizkoerper();
    ASSERT_NE(baum, nullptr);

    const struct {
        const char* sEingabe;
        bool bEnter;
    } faelle[] = {{"Fensterseite", false}, {"Flur", true}};
    for (const auto& f : faelle) {
        TippeUndVerlasse(G(), HKSpalte::Beschreibung, 1, QString::fromLatin1(f.sEingabe), f.bEnter, baum);
        EXPECT_EQ(Feldwert("00000000000001", "Beschreibung"), QString::fromLatin1(f.sEingabe)) << f.sEingabe;
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HKSeite, ChecksOnLeavingACell) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kThermal, "");
    THeizflaechen& h = Raum();
    // Sections: THERMAL 4-45, other constructions 2-100; the value stays.
    h.FaerbeHKZeile(kThermal, 1);
    Tippe(HKSpalte::Glieder, 1, QStringLiteral("50"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Bitte 4-45 Glieder eingeben !"));
    EXPECT_EQ(G().cell(HKSpalte::Glieder, 1), QStringLiteral("50"));
    hook.clear();
    // Exponent: an empty cell becomes 1,1 with the notice; 1,5 passes.
    Tippe(HKSpalte::Exponent, 1, QString());
    EXPECT_EQ(G().cell(HKSpalte::Exponent, 1), QStringLiteral("1,1"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Hinweis"));
    hook.clear();
    Tippe(HKSpalte::Exponent, 1, QStringLiteral("1,5"));
    EXPECT_TRUE(hook.shown().isEmpty());

    // A manual output more than 30 % off the catalogue value gets the notice; 130 % passes.
    // A manual row looks its white cells up (all of them): 900 high, 110 deep, no length.
    Tippe(HKSpalte::Laenge, 1, QString());
    Tippe(HKSpalte::Hoehe, 1, QStringLiteral("900"));
    Tippe(HKSpalte::Tiefe, 1, QStringLiteral("110")); // catalogue: 900 W
    hook.clear();
    Tippe(HKSpalte::Leistung, 1, QStringLiteral("1170"));
    EXPECT_TRUE(hook.shown().isEmpty());
    Tippe(HKSpalte::Leistung, 1, QStringLiteral("1180"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(
        hook.shown()[0].text.startsWith(QStringLiteral("Die manuell erfasste Leistung sollte max. 30%")));
    EXPECT_EQ(Feldwert("00000000000001", "Leistung"), QStringLiteral("1180"));

    // Key filter: a point becomes a comma, a letter ends the edit, Backspace stays.
    QChar k = QLatin1Char('.');
    h.GrdHKKeyPress(HKSpalte::Leistung, k);
    EXPECT_EQ(k, QLatin1Char(','));
    k = QLatin1Char('a');
    h.GrdHKKeyPress(HKSpalte::Leistung, k);
    EXPECT_EQ(k, QLatin1Char('\r'));
    k = QLatin1Char('a');
    h.GrdHKKeyPress(HKSpalte::Bauart, k);
    EXPECT_EQ(k, QLatin1Char('a'));
    k = QLatin1Char('\b');
    h.GrdHKKeyPress(HKSpalte::Glieder, k);
    EXPECT_EQ(k, QLatin1Char('\b'));
}

TEST_F(HKSeite, ManualRadiatorWithQuotesConvertedFrom90_70_20) {
    Oeffne();
    THeizflaechen& h = Raum();
    h.BtnNewHKClick(nullptr);
    const QString sID = G().cell(HKSpalte::ID, 1);
    G().selectCell(HKSpalte::Manuell, 1);
    G().cells().toggleCheckBox(HKSpalte::Manuell, 1);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), QStringLiteral("Heizkörper (manuell erfasst)"));
    EXPECT_FALSE(Kind<QGroupBox>(h, "GBHinweis")->isHidden());
    EXPECT_EQ(h.GrdHKGetEditControl(HKSpalte::Bauart, 1), nullptr); // typed as text
    EXPECT_EQ(G().cellColor(HKSpalte::Leistung, 1), HKFarbe::Weiss);
    const QString sWild = QStringLiteral("Gliederheizkörper \"Altbau\", 3-säulig' OR '1'='1");
    Tippe(HKSpalte::Bauart, 1, sWild);
    Tippe(HKSpalte::Exponent, 1, QStringLiteral("1,3"));
    Tippe(HKSpalte::Leistung, 1, QStringLiteral("800"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "Bauart"), sWild);
    EXPECT_EQ(Feldwert(qPrintable(sID), "ManLeistung"), QStringLiteral("x"));

    // "Norm 90/70/20": 1000 W give 795 W, taken over and saved.
    platform::DialogHookGuard dlg([](QDialog& d) -> std::optional<int> {
        auto& e = dynamic_cast<TFrmErf9070&>(d);
        Kind<QLineEdit>(e, "EdWert90")->setText(QStringLiteral("1000"));
        e.EdWert90Exit();
        e.BtnExitClick();
        return 1;
    });
    h.BtnUmrechn9070Click(Kind<QPushButton>(h, "BtnUmrechn9070"));
    EXPECT_EQ(G().cell(HKSpalte::Leistung, 1), QStringLiteral("795"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "Leistung"), QStringLiteral("795"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "Leist9070"), QStringLiteral("1000"));

    // Reloaded, the typed construction is the same text.
    h.AuswahlRaum(TRaumSchritt::Heizflaechen);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), sWild);
    EXPECT_TRUE(G().checked(HKSpalte::Manuell, 1));
    EXPECT_TRUE(hook.shown().isEmpty());

    // Unticking and answering Yes empties the row in the grid. A row without construction is not
    // stored, and the grid still shows it: the next full save leaves its stored values as they are
    // (only "löschen" deletes a row).
    hook.answer(platform::Answer::Yes);
    G().cells().toggleCheckBox(HKSpalte::Manuell, 1);
    EXPECT_TRUE(G().cell(HKSpalte::Bauart, 1).isEmpty());
    h.BtnHKVSaveClick(nullptr);
    EXPECT_EQ(GespeicherteIDs(), QStringList{sID});
    EXPECT_EQ(Feldwert(qPrintable(sID), "Bauart"), sWild);
    EXPECT_EQ(Feldwert(qPrintable(sID), "Leistung"), QStringLiteral("795"));
}

// A manual row's texts are typed into the grid: each stays within its column (type 5, construction
// 100 characters), control characters pasted with them are dropped.
TEST_F(HKSeite, TextsOfAManualRowStayWithinTheirColumns) {
    Oeffne();
    THeizflaechen& h = Raum();
    h.BtnNewHKClick(nullptr);
    const QString sID = G().cell(HKSpalte::ID, 1);
    G().selectCell(HKSpalte::Manuell, 1);
    G().cells().toggleCheckBox(HKSpalte::Manuell, 1);
    hook.clear();
    EXPECT_FALSE(G().cells().editCell(HKSpalte::Typ, 1, QStringLiteral("Typ 22 Plan")));
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Der Text ist zu lang: dieses Feld nimmt höchstens 5 Zeichen auf."));
    EXPECT_TRUE(G().cells().editCell(HKSpalte::Typ, 1, QStringLiteral("22")));

    hook.clear();
    const QString sBauart = G().cell(HKSpalte::Bauart, 1);
    EXPECT_EQ(G().cells().paste(HKSpalte::Bauart, 1, QString(101, QLatin1Char('B'))), 0);
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown()[0].text,
              QStringLiteral("Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens 100 Zeichen auf."));
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), sBauart);
    EXPECT_EQ(G().cells().paste(HKSpalte::Bauart, 1, QStringLiteral("Guss\x01radiator")), 1);
    EXPECT_EQ(G().cell(HKSpalte::Bauart, 1), QStringLiteral("Gussradiator"));
    h.BtnHKVSaveClick(nullptr);
    EXPECT_EQ(Feldwert(qPrintable(sID), "Typ"), QStringLiteral("22"));
    EXPECT_EQ(Feldwert(qPrintable(sID), "Bauart"), QStringLiteral("Gussradiator"));
}

// An explanation stored longer than its column (an older version's archive brings such texts) is
// shown whole in the row's memo, and leaving the memo unchanged leaves it as stored.
TEST_F(HKSeite, ALongerStoredExplanationStaysWholeThroughItsMemo) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach);
    const QString sLang = QString(150, QLatin1Char('e'));
    platform::db::Statement st(QStringLiteral("qor_temp"),
                               QStringLiteral("UPDATE QOR_HK_Ventile SET Beschreibung = :B WHERE ID = :ID"));
    st.bind(QStringLiteral(":B"), sLang);
    st.bind(QStringLiteral(":ID"), QStringLiteral("00000000000001"));
    st.exec();
    THeizflaechen& h = Raum();
    G().selectCell(HKSpalte::Bauart, 1);
    h.GrdHKClick(&G());
    auto* memo = Kind<QPlainTextEdit>(h, "MemoKomm");
    EXPECT_EQ(memo->toPlainText(), sLang);
    h.MemoKommExit();
    EXPECT_EQ(Feldwert("00000000000001", "Beschreibung"), sLang);
    EXPECT_TRUE(hook.shown().isEmpty());
}

// A radiator row of another program or an older state, without its number and its full
// description: leaving the row's memo unchanged stores nothing (the grid would add both), also
// on a read-only database, where it tries no write; a changed explanation stores the row whole.
TEST_F(HKSeite, LeavingTheMemoUnchangedStoresNothing) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach);
    platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_HK_Ventile"),
                             {{QStringLiteral("LfdNr"), QString()}},
                             {{QStringLiteral("ID"), QStringLiteral("00000000000001")}});
    THeizflaechen& h = Raum();
    G().selectCell(HKSpalte::Bauart, 1);
    h.GrdHKClick(&G());
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    {
        const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(true);
        const int iVerweigert = platform::readOnlyRefusals();
        h.MemoKommExit();
        EXPECT_EQ(platform::readOnlyRefusals(), iVerweigert) << "nothing tried to write";
    }
    h.MemoKommExit();
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);

    Kind<QPlainTextEdit>(h, "MemoKomm")->setPlainText(QStringLiteral("Bad, unter dem Fenster"));
    h.MemoKommExit();
    EXPECT_EQ(Feldwert("00000000000001", "Beschreibung"), QStringLiteral("Bad, unter dem Fenster"));
    EXPECT_EQ(Feldwert("00000000000001", "LfdNr"), QStringLiteral("001"));
    EXPECT_EQ(Feldwert("00000000000001", "HKKomplett"), kFlach + QStringLiteral(" /22/600/1000"));
    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
}

TEST_F(HKSeite, ValveConnectionFollowsTheType) {
    Oeffne();
    Gespeichert("00000000000001", "R1", kFlach);
    THeizflaechen& h = Raum();
    G().selectCell(HKSpalte::VTyp, 1);
    const auto waehle = [&](const char* s) {
        Kind<QComboBox>(h, "CBVTyp")->clear();
        Kind<QComboBox>(h, "CBVTyp")->addItem(QString::fromUtf8(s));
        h.CBVTypChange();
        G().setCell(HKSpalte::VTyp, 1, QString::fromUtf8(s));
        return G().cell(HKSpalte::VAnschluss, 1);
    };
    EXPECT_EQ(G().cell(HKSpalte::VAnschluss, 1), QStringLiteral("Einbauventil"));
    EXPECT_EQ(waehle("Typ VHS"), QStringLiteral("Anschlussarmatur"));
    EXPECT_EQ(h.GrdHKGetEditControl(HKSpalte::VAnschluss, 1), Kind<QComboBox>(h, "CBVAn3"));
    EXPECT_EQ(waehle("RA-U"), QStringLiteral("Einbauventil"));
    EXPECT_EQ(h.GrdHKGetEditControl(HKSpalte::VAnschluss, 1), Kind<QComboBox>(h, "CBVAn2"));
    EXPECT_EQ(waehle("RA-UN"), QString());
    G().setCell(HKSpalte::VAnschluss, 1, QStringLiteral("DN 15"));
    EXPECT_EQ(waehle("RA-N"), QStringLiteral("DN 15"));
    EXPECT_EQ(h.GrdHKGetEditControl(HKSpalte::VAnschluss, 1), Kind<QComboBox>(h, "CBVAn1"));
    EXPECT_EQ(waehle("RAVL"), QStringLiteral("DN 15"));
    EXPECT_EQ(h.GrdHKGetEditControl(HKSpalte::VAnschluss, 1), Kind<QComboBox>(h, "CBVAn"));

    // A new maker clears type and connection; "Anderer Hersteller" offers no types.
    h.CBVHerstChange();
    EXPECT_TRUE(G().cell(HKSpalte::VTyp, 1).isEmpty());
    EXPECT_TRUE(G().cell(HKSpalte::VAnschluss, 1).isEmpty());
    Kind<QComboBox>(h, "CBVHerst")->setCurrentText(QStringLiteral("Anderer Hersteller"));
    h.CBVHerstExit();
    EXPECT_EQ(Kind<QComboBox>(h, "CBVTyp")->count(), 0);
    h.LadeCBVTyp(QStringLiteral("Honeywell/MNG"), 1);
    EXPECT_EQ(Kind<QComboBox>(h, "CBVTyp")->count(), 3);

    // The valve exchange of the results page: a new maker empties the type and offers its types.
    QComboBox herst1, typ1;
    herst1.addItems(VentilHerstellerTausch());
    typ1.addItem(QStringLiteral("RA-U"));
    herst1.setCurrentText(QStringLiteral("Oventrop"));
    h.CBVHerst1Change(&herst1, &typ1);
    EXPECT_TRUE(typ1.currentText().isEmpty());
    ASSERT_EQ(typ1.count(), 9);
    EXPECT_EQ(typ1.itemText(8), QStringLiteral("Multiblock T"));

    // Hints follow the cell: valve body picture for Danfoss RAVL, exponent hint in column 12.
    G().setCell(HKSpalte::VTyp, 1, QStringLiteral("RAVL"));
    G().selectCell(HKSpalte::VHersteller, 1);
    h.GrdHKClick(nullptr);
    EXPECT_FALSE(Kind<QLabel>(h, "ImVentilgehaeuse")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h, "ImKermi")->isHidden());
    G().selectCell(HKSpalte::Exponent, 1);
    h.GrdHKClick(nullptr);
    EXPECT_FALSE(Kind<QGroupBox>(h, "GBHinweisExponent")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(h, "ImVentilgehaeuse")->isHidden());
}

} // namespace

// The lists of the radiator grid open by their arrow, Alt+Down and F4 every time, stay open
// through the window's refresh tick, keep the cell's text when nothing is chosen; F4 in an open
// list does not hide the project tree.
TEST_F(HKSeite, ListsOpenByArrowAltDownAndF4AndKeepTheValue) {
    QWidget* baum = ZeigeSeiteMitHeizkoerper();
    ASSERT_NE(baum, nullptr);
    const bool bBaum = baum->isVisible();
    struct Fall {
        int iSpalte;
        const char* sList;
    };
    const Fall faelle[] = {{HKSpalte::Entfernung, "CBEntfHK"}, {HKSpalte::VAnschluss, "CBVAn1"},
                           {HKSpalte::HKKauf, "CBEinkauf"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sList);
        auto* cb = Kind<QComboBox>(*hz, f.sList);
        const QString sVorher = G().cell(f.iSpalte, 1);
        G().selectCell(f.iSpalte, 1);
        G().setFocus();
        const auto zu = [&] {
            cb->hidePopup();
            QCoreApplication::processEvents();
        };
        QTest::keyClick(&G(), Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(cb->view()->isVisible()) << "Alt+Down";
        frm->Timer1Timer();
        QCoreApplication::processEvents();
        EXPECT_TRUE(cb->view()->isVisible()) << "after the tick";
        EXPECT_EQ(G().openEditControl(), cb);
        for (int iMal = 0; iMal < 2; ++iMal) {
            zu();
            QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(cb->width() - 6, cb->height() / 2));
            EXPECT_TRUE(cb->view()->isVisible()) << "arrow, time " << iMal + 1;
            zu();
            QTest::keyClick(cb, Qt::Key_F4);
            QCoreApplication::processEvents();
            EXPECT_TRUE(cb->view()->isVisible()) << "F4, time " << iMal + 1;
            EXPECT_EQ(G().openEditControl(), cb);
        }
        zu();
        QTest::keyClick(cb, Qt::Key_Return);
        EXPECT_EQ(G().openEditControl(), nullptr);
        EXPECT_EQ(G().cell(f.iSpalte, 1), sVorher);
        EXPECT_EQ(baum->isVisible(), bBaum) << "F4 in a list is not the tree's key";
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

// F4 on a selected list cell ("Entfernung z. Pumpe" among them) drops its list down at once, with
// the project tree left as it is; the list opens in its cell, so that the column keeps its width
// and the columns after it their places. F4 in the dropped list closes it. On a cell without a
// list F4 stays the window's key: it hides and shows the tree.
TEST_F(HKSeite, F4OnASelectedListCellOpensItsListInItsColumnAndLeavesTheTree) {
    QWidget* baum = ZeigeSeiteMitHeizkoerper();
    ASSERT_NE(baum, nullptr);
    ASSERT_TRUE(baum->isVisible());
    // The page settles (its columns fitted to the shown grid) before the widths are taken.
    ASSERT_TRUE(LayoutsSetzen());
    struct Fall {
        int iSpalte;
        const char* sList;
    };
    const Fall faelle[] = {{HKSpalte::Entfernung, "CBEntfHK"}, {HKSpalte::HKKauf, "CBEinkauf"},
                           {HKSpalte::VHersteller, "CBVHerst"}, {HKSpalte::VTyp, "CBVTyp"},
                           {HKSpalte::VAnschluss, "CBVAn1"},    {HKSpalte::VKauf, "CBEinkauf"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sList);
        auto* cb = Kind<QComboBox>(*hz, f.sList);
        const QString sVorher = G().cell(f.iSpalte, 1);
        G().selectCell(f.iSpalte, 1);
        G().setFocus();
        const int iBreite = G().columnWidth(f.iSpalte);
        const int xNaechste = G().columnViewportPosition(HKSpalte::VKauf + 1);
        QTest::keyClick(&G(), Qt::Key_F4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(cb->view()->isVisible()) << "the first F4 opens the list";
        EXPECT_EQ(G().openEditControl(), cb);
        EXPECT_TRUE(baum->isVisible()) << "F4 on a list cell is not the tree's key";
        EXPECT_EQ(G().columnWidth(f.iSpalte), iBreite);
        const QRect zelle = G().visualRect(G().model()->index(0, f.iSpalte));
        EXPECT_EQ(std::pair(cb->x(), cb->width()), std::pair(zelle.x(), zelle.width())) << "the list lies in its cell";
        EXPECT_EQ(G().columnViewportPosition(HKSpalte::VKauf + 1), xNaechste);
        QTest::keyClick(cb->view(), Qt::Key_F4);
        QCoreApplication::processEvents();
        EXPECT_FALSE(cb->view()->isVisible()) << "F4 in the list closes it";
        EXPECT_EQ(G().openEditControl(), cb);
        QTest::keyClick(cb, Qt::Key_Escape);
        EXPECT_EQ(G().openEditControl(), nullptr);
        EXPECT_EQ(G().cell(f.iSpalte, 1), sVorher);
        EXPECT_TRUE(baum->isVisible());
    }
    G().selectCell(HKSpalte::Glieder, 1);
    G().setFocus();
    QTest::keyClick(&G(), Qt::Key_F4);
    EXPECT_FALSE(baum->isVisible()) << "F4 on a cell without a list is the window's";
    QTest::keyClick(&G(), Qt::Key_F4);
    EXPECT_TRUE(baum->isVisible());
    EXPECT_FALSE(G().isEditing());
    EXPECT_TRUE(hook.shown().isEmpty());
}
