// The heat-load estimate dialog: opened from the editor's menu, the planner's values stored and
// restored, the report in the preview exported as a PDF, and the dialog's rules on its own.

#include "editor/heatcurve/TFrmHzLstR.h"
#include "editor/heatcurve/THeizlastrechnerBericht.h"

#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/heatcurve/HeizlastrechnerDaten.h"
#include "platform/db/Database.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Dialogs.h"

#include "tests/support/BerichtPruefung.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::report::ReportPreview;

namespace {

const QString sPj = QStringLiteral("73717800000001");
const QString sTemp = QStringLiteral("qor_temp");
const QString sOhne = QStringLiteral("Gebäudezentral ohne Zirkulation");

// An empty dAussen makes a station without a design outside temperature, which the look-up treats
// as matching whatever temperature the project has.
TKlima_HeZeile Station(const char* sPLZ, const char* sStadt, std::optional<double> dAussen, const char* sMittel,
                       const char* sHoehe) {
    TKlima_HeZeile z;
    z.sPLZ = QString::fromLatin1(sPLZ);
    z.sStadt = QString::fromUtf8(sStadt);
    z.dAussentemp = dAussen;
    z.sMittl_Aussentemp = QString::fromLatin1(sMittel);
    z.sHoehe = QString::fromLatin1(sHoehe);
    return z;
}

// The callers use the returned pointer at once, so sName has to be the name of an existing child
// of type W.
template <class W> W* K(TFrmHzLstR& d, const char* sName) {
    return Kind<W>(d, sName);
}

// Typing: the text goes in as keys would put it (the field's filter sees it), then the field is left.
void Tippe(TFrmHzLstR& d, const char* sName, const QString& s) {
    // Selecting everything first makes insert replace the old text instead of adding to it. No
    // leave handler runs from here: where a test needs the reaction to leaving, it calls the
    // handler itself, as WorkedExample does with EdWohnFlExit.
    auto* e = K<QLineEdit>(d, sName);
    e->selectAll();
    e->insert(s);
}

// A choice of the planner in a drop-down list.
void Waehle(TFrmHzLstR& d, const char* sName, const QString& s) {
    auto* c = K<QComboBox>(d, sName);
    const int i = c->findText(s);
    // An ASSERT in a helper ends the helper, not the calling test; the test goes on with the old
    // choice and is reported as failed.
    ASSERT_GE(i, 0) << sName;
    c->setCurrentIndex(i);
    // Qt emits activated when the user picks an entry, not on setCurrentIndex, so the signal is
    // sent by hand to reach what the dialog does on a choice.
    emit c->activated(i);
}

// The worked example typed into the dialog, leaving each field as the planner does.
void WorkedExample(TFrmHzLstR& d) {
    // The order matters: the year is in place before the boiler type is chosen, because the rate
    // depends on both, and the area before the drinking-water kind, because the bounds do. The
    // litres are not typed; the dialog's own 30 is used, as the stored row shows later.
    Tippe(d, "EdEnergieV", QStringLiteral("20000"));
    Tippe(d, "EdWohnFl", QStringLiteral("150"));
    d.EdWohnFlExit();
    Tippe(d, "EdBaujahr", QStringLiteral("2005"));
    d.EdBaujahrExit();
    Waehle(d, "CBWErzTyp", QStringLiteral("Brennwertkessel"));
    Waehle(d, "CBTrinkW", sOhne);
    K<QComboBox>(d, "CBAnzPers")->setEditText(QStringLiteral("4"));
    d.EdWMengeExit();
    K<QComboBox>(d, "CBHeizGTemp")->setEditText(QStringLiteral("15"));
}

class HeizlastrechnerFenster : public EditorFensterTest {
protected:
    // The two climate rows cover both ways of matching: Musterstadt has the project's design
    // temperature of -12, Bergdorf has none. They are inserted before a test can open a dialog,
    // which reads them while it is being set up.
    HeizlastrechnerFenster() {
        rec.sProjektID = sPj;
        rec.sProjektName = QStringLiteral("Heizlast Musterweg");
        FuegeZeilenEin<TKlima_HeZeile>(QStringLiteral("qor_main"),
                                       {Station("99001", "Musterstadt", -12, "9,2", "85"),
                                        Station("99002", "Bergdorf", std::nullopt, "6,5", "740")});
    }

    // The project record as the project manager stored it (the project page shows it read-only).
    void Projektseite(TFrmVol& f, const char* sKlimaOrt = "Musterstadt", const char* sKlimaPLZ = "99001") {
        // Starts from the record the editor already holds and replaces the address and climate
        // fields, so the remaining fields keep their values. It works on the open editor's model,
        // hence it comes after Oeffne and before MenueDialog.
        TQOR_DatenZeile p = f.Modell().Projekt();
        p.sStrasseObj = QStringLiteral("Lindenweg 3");
        p.sPLZObj = QStringLiteral("12345");
        p.sOrtObj = QStringLiteral("Musterstadt");
        p.sKlimaOrtObj = QString::fromUtf8(sKlimaOrt);
        p.sKlimaTempObj = QStringLiteral("-12");
        p.sKlimaOrtPLZ = QString::fromLatin1(sKlimaPLZ);
        f.Modell().SetzeProjekt(p);
    }

    // The menu entry; fn acts in the open dialog. The report preview, when shown, goes to fnVorschau.
    void MenueDialog(const std::function<void(TFrmHzLstR&)>& fn) {
        bool bGeoeffnet = false;
        // The hook is entered a second time while fn is still running: fn may press "Bericht",
        // which opens the preview from inside the estimate dialog. That is why the preview is told
        // apart first and has its own callback. The guard lives until the end of this function and
        // so covers the trigger below.
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* p = dynamic_cast<ReportPreview*>(&d)) {
                if (fnVorschau)
                    fnVorschau(*p);
                // The preview is answered with 0 whether or not a callback is set, so a test that
                // does not care about the report needs no fnVorschau.
                return 0;
            }
            auto* h = dynamic_cast<TFrmHzLstR*>(&d);
            if (!h)
                return std::nullopt;
            // Noted for the check after the trigger: without it, a menu entry that opens nothing
            // would skip fn and all its expectations, and the test would pass.
            bGeoeffnet = true;
            EXPECT_TRUE(h->Initialisiert());
            fn(*h);
            // Hands back the result that the button pressed in fn has set, so the menu code goes
            // on as after a real OK or cancel.
            return h->result();
        });
        frm->Heizlastrechner1->trigger();
        EXPECT_TRUE(bGeoeffnet);
    }

    // The dialog on its own, as the menu entry sets it up.
    std::unique_ptr<TFrmHzLstR> Dialog() { return Dialog(Objekt()); }
    // The object data go in before InitHzLstRDialog, because the initialisation already looks up
    // the climate station named in them. The dialog is not shown here; tests that need focus or
    // visibility call show themselves.
    std::unique_ptr<TFrmHzLstR> Dialog(const THzLstRObjekt& o) {
        auto d = std::make_unique<TFrmHzLstR>(nullptr, QStringLiteral("qor_main"), sTemp);
        d->SetzeObjektdaten(o);
        d->InitHzLstRDialog(nullptr, sPj, rec.sProjektName, QStringLiteral("QOR_HeizLastR.DB"), false);
        return d;
    }
    // The design temperature stays at -12 for every station passed in, so the cases differ in
    // place and postcode alone.
    static THzLstRObjekt Objekt(const char* sKlimaOrt = "Musterstadt", const char* sKlimaPLZ = "99001") {
        return {QStringLiteral("Lindenweg 3"), QStringLiteral("12345"),       QStringLiteral("Musterstadt"),
                QString::fromUtf8(sKlimaOrt), QStringLiteral("-12"), QString::fromLatin1(sKlimaPLZ)};
    }

    // Reads the table itself and not the dialog, so it shows what was really saved.
    QList<TQOR_HeizLastRZeile> Gespeichert() { return LeseHeizlastRZeilen(sTemp, sPj); }

    // Set by a test before it calls MenueDialog; empty at the start of each test.
    std::function<void(ReportPreview&)> fnVorschau;
};

} // namespace

TEST_F(HeizlastrechnerFenster, MenuDialogStoresTheWorkedExampleReopensItAndPrintsIt) {
    TFrmVol& f = Oeffne();
    Projektseite(f);
    // Forgets what opening the editor may have recorded, so the later check for an empty list
    // speaks about the estimate dialog alone.
    hook.clear();
    const QStringList hilfe = [&] {
        QStringList l;
        for (QAction* a : f.Hilfe1->actions())
            l << a->objectName();
        return l;
    }();
    // The entry has to stand directly before JAZ in the help menu, so the order of the actions
    // counts and not just their presence.
    EXPECT_EQ(hilfe.indexOf(QStringLiteral("Heizlastrechner1")), hilfe.indexOf(QStringLiteral("JAZ")) - 1);

    MenueDialog([&](TFrmHzLstR& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Heizlastrechner "));
        // The station's mean temperature and altitude come from the climate table.
        EXPECT_EQ(K<QLineEdit>(d, "EdKlimaTempMittel")->text(), QStringLiteral("9,2"));
        EXPECT_EQ(K<QLineEdit>(d, "EdKlimaHoehe")->text(), QStringLiteral("85"));
        EXPECT_EQ(K<QLineEdit>(d, "EdStrasseObj")->text(), QStringLiteral("Lindenweg 3"));
        WorkedExample(d);
        // Both rates come from the choices, not from typing: 0,92 belongs to a condensing boiler
        // of 2005, and 0,7 is the upper bound of the range 0,5 - 0,7 for central drinking water
        // without circulation.
        EXPECT_EQ(K<QLineEdit>(d, "EdNG")->text(), QStringLiteral("0,92"));
        EXPECT_EQ(K<QLineEdit>(d, "EdNGWW")->text(), QStringLiteral("0,7"));
        EXPECT_EQ(K<QLabel>(d, "LabWB")->text(), QStringLiteral("Wertebereich: 0,5 - 0,7"));
        EXPECT_EQ(K<QLineEdit>(d, "EdVollBSt")->text(), QStringLiteral("1883,4"));
        // 15845,7 kWh of heating over 1883,4 hours give 8,4 kW. Per square metre that is 8400 W /
        // 150 m² = 56 W/m², and the drinking water takes 2554,3 of 18400 kWh, which is 14 %.
        EXPECT_EQ(K<QLabel>(d, "LabErg")->text(), QStringLiteral("8,4"));
        EXPECT_EQ(K<QLabel>(d, "LabErgProQM")->text(), QStringLiteral("56 W/m²"));
        EXPECT_FALSE(K<QLabel>(d, "LabErgProQM")->isHidden());
        EXPECT_EQ(K<QLabel>(d, "LabWWAntProz")->text(), QStringLiteral("14 %"));
        EXPECT_EQ(K<QLabel>(d, "PnlStatus")->text(), QStringLiteral("."));
        const QStringList memo = K<QPlainTextEdit>(d, "MemoInfo")->toPlainText().split(QLatin1Char('\n'));
        // Guards the two accesses by index below. The log begins with an empty line, which counts,
        // so index 28 is the last of the 29 lines. The ASSERT leaves this lambda, not the whole
        // test.
        ASSERT_EQ(memo.size(), 29);
        EXPECT_EQ(memo.at(17), QStringLiteral("HeizWaermeBedarf = 15845,7 kWh"));
        EXPECT_EQ(memo.at(28), QStringLiteral("HeizlastProQM = 56 W/m²"));
        EXPECT_TRUE(hook.shown().isEmpty());
        d.BtnOkClick();
    });
    const QList<TQOR_HeizLastRZeile> z = Gespeichert();
    ASSERT_EQ(z.size(), 1);
    // The expected row is written out in full, including values the planner did not type: both
    // rates, the results, the 30 litres and the station's mean temperature and altitude. Numbers
    // are stored as the texts shown, with a decimal comma.
    TQOR_HeizLastRZeile erwartet;
    erwartet.sID = sPj;
    erwartet.sEnergieverbrauch = QStringLiteral("20000");
    erwartet.sWohnFl = QStringLiteral("150");
    erwartet.sWaermeErzTyp = QStringLiteral("Brennwertkessel");
    erwartet.sNutzGrad = QStringLiteral("0,92");
    erwartet.sBaujahrWErz = QStringLiteral("2005");
    erwartet.sTrinkWBereit = sOhne;
    erwartet.sNutzGradWW = QStringLiteral("0,7");
    erwartet.sAnzPers = QStringLiteral("4");
    erwartet.sLiterProPers = QStringLiteral("30");
    erwartet.sHzGrenzTemp = QStringLiteral("15");
    erwartet.sVollBStunden = QStringLiteral("1883,4");
    erwartet.sHeizlast = QStringLiteral("8,4");
    erwartet.sAussentemp = QStringLiteral("-12");
    erwartet.sMittlTemp = QStringLiteral("9,2");
    erwartet.sPLZKlimaOrt = QStringLiteral("99001");
    erwartet.sKlimaort = QStringLiteral("Musterstadt");
    erwartet.sHoehe = QStringLiteral("85");
    EXPECT_EQ(z.first(), erwartet);

    // Reopened: the stored inputs and the same results; "Bericht" shows the preview, whose export
    // is offered in PDFDrucke under the project's name.
    QString sPdf;
    // Must be set before the second MenueDialog, whose hook calls it. The path is kept in sPdf,
    // because the exported file is read after the dialog has closed.
    fnVorschau = [&](ReportPreview& p) {
        EXPECT_EQ(QFileInfo(p.exportPath()).fileName(),
                  QStringLiteral("Heizlast Musterweg-Gebäude-Heizlastrechner-ID") + sPj + QStringLiteral(".pdf"));
        EXPECT_EQ(QFileInfo(p.exportPath()).dir().dirName(), QStringLiteral("PDFDrucke"));
        sPdf = p.exportPath();
        EXPECT_TRUE(p.exportTo(sPdf));
    };
    // Nothing is typed this time, so whatever the fields show was loaded from the row stored
    // above, and the results were computed again from it.
    MenueDialog([&](TFrmHzLstR& d) {
        EXPECT_EQ(K<QComboBox>(d, "CBWErzTyp")->currentText(), QStringLiteral("Brennwertkessel"));
        EXPECT_EQ(K<QComboBox>(d, "CBTrinkW")->currentText(), sOhne);
        EXPECT_EQ(K<QComboBox>(d, "CBAnzPers")->currentText(), QStringLiteral("4"));
        EXPECT_EQ(K<QLineEdit>(d, "EdEnergieV")->text(), QStringLiteral("20000"));
        EXPECT_EQ(K<QLabel>(d, "LabErg")->text(), QStringLiteral("8,4"));
        EXPECT_EQ(K<QLabel>(d, "LabErgProQM")->text(), QStringLiteral("56 W/m²"));
        EXPECT_EQ(K<QLabel>(d, "LabWB")->text(), QStringLiteral("Wertebereich: 0,5 - 0,7"));
        // The report is requested before leaving, while the dialog still holds the loaded values.
        // Leaving with BtnExitClick instead of BtnOkClick is what the last check of this test
        // relies on.
        d.BtnReportClick();
        d.BtnExitClick();
    });
    // An empty path means the preview did not come up; the text checks below would then have no
    // file to read.
    ASSERT_FALSE(sPdf.isEmpty());
    const QString t = pdfText(sPdf);
    for (const QString& s :
         {QStringLiteral("Heizlastrechner nach Jahresverbrauch"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
          QStringLiteral("Volllaststundenverfahren der DIN/TS 12831-1"), QStringLiteral("Projektbezeichnung:"),
          QStringLiteral("Heizlast Musterweg"), QStringLiteral("Lindenweg 3, 12345 Musterstadt"),
          QStringLiteral("Details der Berechnung"), QStringLiteral("20000 kWh/Jahr"), QStringLiteral("150 m²"),
          QStringLiteral("Brennwertkessel"), QStringLiteral("Nutzungsgrad-WW"), QStringLiteral("30 Liter"),
          QStringLiteral("15 °C"), QStringLiteral("1883,4 pro Jahr"), QStringLiteral("8,4 kW"),
          QStringLiteral("Überschlägige Heizlast pro m²"), QStringLiteral("56 W/m²"), QStringLiteral("Musterstadt"),
          QStringLiteral("-12 °C"), QStringLiteral("9,2 °C"), QStringLiteral("85 m"), QStringLiteral("Seite 1")})
        EXPECT_TRUE(t.contains(s)) << qPrintable(s);
    // A square bracket in the text would stand for a field name left without a value.
    EXPECT_FALSE(t.contains(QLatin1Char('['))) << "every field was answered";
    EXPECT_EQ(pdfPages(sPdf).size(), 1);
    // "Abbrechen" after the report stored nothing new.
    EXPECT_EQ(Gespeichert().size(), 1);
}

TEST_F(HeizlastrechnerFenster, StoredClimateCountsOnlyForTheSameStation) {
    // The first pair of names is the station saved with the row, the second the project's station
    // now, and the last two texts are what the fields must show.
    struct Fall {
        const char* sFall;
        const char* sGespeichertOrt; // station stored with the row
        const char* sGespeichertPLZ;
        const char* sKlimaOrt;       // the project's station now
        const char* sKlimaPLZ;
        const char* sMittel;
        const char* sHoehe;
    } faelle[] = {
        // The table's value replaces one typed by hand whenever a station row matches.
        {"same station, in the table", "Musterstadt", "99001", "Musterstadt", "99001", "9,2", "85"},
        {"same station, unknown to the table", "Nirgendwo", "99009", "Nirgendwo", "99009", "7,5", "300"},
        {"other station, unknown to the table", "Musterstadt", "99001", "Nirgendwo", "99009", "", ""},
        {"same station, other postcode", "Nirgendwo", "99008", "Nirgendwo", "99009", "", ""},
        // The shipped tables carry no design outside temperature: the station's row counts.
        {"other station, without design temperature", "Musterstadt", "99001", "Bergdorf", "99002", "6,5", "740"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sFall);
        // Deletes the row of the previous case, so the one inserted below is the single stored row
        // when the dialog loads.
        platform::db::Statement st(sTemp, QStringLiteral("DELETE FROM QOR_HeizLastR"));
        st.exec();
        TQOR_HeizLastRZeile z;
        z.sID = sPj;
        z.sKlimaort = QString::fromUtf8(f.sGespeichertOrt);
        z.sPLZKlimaOrt = QString::fromLatin1(f.sGespeichertPLZ);
        z.sAussentemp = QStringLiteral("-12");
        // 7,5 and 300 occur in neither climate row, so the field tells its source: 9,2 or 6,5 came
        // from the table, 7,5 from the stored row, and an empty text means the stored value was
        // dropped. Dropping needs just one difference, as in the case where only the postcode
        // changed from 99008 to 99009.
        z.sMittlTemp = QStringLiteral("7,5");
        z.sHoehe = QStringLiteral("300");
        z.sEnergieverbrauch = QStringLiteral("20000");
        FuegeZeilenEin<TQOR_HeizLastRZeile>(sTemp, {z});
        const auto d = Dialog(Objekt(f.sKlimaOrt, f.sKlimaPLZ));
        EXPECT_EQ(K<QLineEdit>(*d, "EdKlimaTempMittel")->text(), QString::fromLatin1(f.sMittel));
        EXPECT_EQ(K<QLineEdit>(*d, "EdKlimaHoehe")->text(), QString::fromLatin1(f.sHoehe));
        const bool bOhneMittel = QString::fromLatin1(f.sMittel).isEmpty();
        // The status line asks for a station exactly when no mean temperature was found; otherwise
        // it shows a dot.
        EXPECT_EQ(K<QLabel>(*d, "PnlStatus")->text(),
                  bOhneMittel ? QStringLiteral("Bitte die Klimastation in der Projektverwaltung auswählen.")
                              : QStringLiteral("."));
        if (bOhneMittel) {
            // Without a mean temperature both results read 0, although the row holds a consumption
            // of 20000.
            EXPECT_EQ(K<QLineEdit>(*d, "EdVollBSt")->text(), QStringLiteral("0"));
            EXPECT_EQ(K<QLabel>(*d, "LabErg")->text(), QStringLiteral("0"));
        }
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HeizlastrechnerFenster, OutOfRangeKeepsTheFocusComputesNothingAndIsNotStored) {
    const auto d = Dialog();
    // Gives the dialog a valid result of 8,4 first, so it can be seen below that a refused input
    // leaves it alone.
    WorkedExample(*d);
    d->show();
    // The focus changes tested here need a visible and active window.
    QApplication::setActiveWindow(d.get());
    auto* menge = K<QLineEdit>(*d, "EdWMenge");
    menge->setFocus();
    // 250 lies above the upper bound of 200 l/Tag. The field takes it, because typing filters
    // characters; the range is checked on leaving.
    Tippe(*d, "EdWMenge", QStringLiteral("250"));
    hook.clear();
    // Leaving the field for the next one.
    K<QLineEdit>(*d, "EdKlimaTempMittel")->setFocus();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wertebereichsprüfung"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Ungültige Eingabe im Feld: Wassermenge.\n\nWertebereich: 0 l/Tag - 200 l/Tag."));
    // The focus comes back and the wrong text stays, so the planner can correct it in place.
    EXPECT_TRUE(menge->hasFocus());
    EXPECT_EQ(menge->text(), QStringLiteral("250"));
    EXPECT_EQ(K<QLabel>(*d, "LabErg")->text(), QStringLiteral("8,4")) << "nothing computed";

    // "Übernehmen und zurück" refuses it as well and stores nothing.
    hook.clear();
    // The button checks the range itself instead of relying on the leave handler. With 250 still
    // in the field it shows one message, the dialog stays open and the table stays empty.
    d->BtnOkClick();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Gespeichert().isEmpty());

    // The rates: a utilisation rate above 1, a drinking-water rate outside its bounds.
    struct Fall {
        const char* sFeld;
        const char* sText;
        // The leave handler is called through a member pointer, so the two fields share one loop
        // and no real focus change is needed to start the check.
        void (TFrmHzLstR::*exit)();
        const char* sMeldung;
    } faelle[] = {
        {"EdNG", "1,1", &TFrmHzLstR::EdNGExit, "Ungültige Eingabe im Feld: Nutzungsgrad.\n\nWertebereich: 0  - 1 ."},
        {"EdNGWW", "0,45", &TFrmHzLstR::EdNGWWExit,
         "Ungültige Eingabe im Feld: Nutzungsgrad.\n\nWertebereich: 0,5  - 0,7 ."},
    };
    // Puts the water amount back in range, since each case below expects exactly one message and
    // this field must not add its own.
    Tippe(*d, "EdWMenge", QStringLiteral("30"));
    for (const Fall& f : faelle) {
        hook.clear();
        // In the second case EdNG still holds 1,1 from the first, yet a single message is
        // expected, the one for the drinking-water rate: 0,45 lies below its lower bound of 0,5.
        Tippe(*d, f.sFeld, QString::fromLatin1(f.sText));
        ((*d).*f.exit)();
        ASSERT_EQ(hook.shown().size(), 1) << f.sFeld;
        EXPECT_EQ(hook.shown().at(0).text, QString::fromUtf8(f.sMeldung));
        EXPECT_TRUE(K<QLineEdit>(*d, f.sFeld)->hasFocus()) << f.sFeld;
    }
    d->hide();
}

TEST_F(HeizlastrechnerFenster, FiltersKeepDigitsAndTheCaret) {
    const auto d = Dialog();
    // A case gives the text and caret before, what is inserted, and the text and caret after.
    // Whole-number fields drop a comma, so 12,5x becomes 125. Decimal fields keep one separator,
    // comma or dot, so 5,.3 typed after 1 becomes 15,3.
    struct Fall {
        const char* sFeld;
        const char* sVorher;
        int iCaret;
        const char* sEingabe;
        const char* sNachher;
        int iCaretNachher;
    } faelle[] = {
        {"EdEnergieV", "2000", 2, "a", "2000", 2},
        {"EdEnergieV", "", 0, "12,5x", "125", 3},
        {"EdBaujahr", "", 0, "2O05", "205", 3},
        {"EdWMenge", "3", 1, "-0", "30", 2},
        {"EdWohnFl", "1", 1, "5,.3", "15,3", 4},
        {"EdWohnFl", "150", 1, "x", "150", 1},
        {"EdNG", "", 0, ".92", ".92", 3},
        {"EdKlimaTempMittel", "9", 1, ",2 °C", "9,2", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sFeld) + " " + f.sEingabe);
        auto* e = K<QLineEdit>(*d, f.sFeld);
        e->setText(QString::fromLatin1(f.sVorher));
        // Set after the text, because setText moves the caret to the end.
        e->setCursorPosition(f.iCaret);
        e->insert(QString::fromUtf8(f.sEingabe));
        EXPECT_EQ(e->text(), QString::fromLatin1(f.sNachher));
        // The caret advances by the characters that were kept, not by those typed: with 5,.3 at
        // position 1 three survive, so it ends at 4. If none survives it stays where it was.
        EXPECT_EQ(e->cursorPosition(), f.iCaretNachher);
    }
}

TEST_F(HeizlastrechnerFenster, JunkStoredRowLoadsFilteredAndStaysUntilTakenOver) {
    TQOR_HeizLastRZeile z;
    z.sID = sPj;
    z.sEnergieverbrauch = QStringLiteral("zwanzig");
    // The last character is the letter O, not a zero; the filter cuts it off and 15 remains.
    z.sWohnFl = QStringLiteral("15O");
    z.sWaermeErzTyp = QStringLiteral("Ölkessel");
    z.sTrinkWBereit = QStringLiteral("irgendwie");
    z.sAnzPers = QStringLiteral("x");
    z.sLiterProPers = QStringLiteral("viel");
    z.sHzGrenzTemp = QStringLiteral("warm");
    FuegeZeilenEin<TQOR_HeizLastRZeile>(sTemp, {z});
    const auto d = Dialog();
    EXPECT_EQ(K<QLineEdit>(*d, "EdEnergieV")->text(), QString());
    EXPECT_EQ(K<QLineEdit>(*d, "EdWohnFl")->text(), QStringLiteral("15"));
    // A text not in the list falls back to the entry at index 0 and is not added as a new one. No
    // boiler type then means a rate of 0.
    EXPECT_EQ(K<QComboBox>(*d, "CBWErzTyp")->currentIndex(), 0);
    EXPECT_EQ(K<QLineEdit>(*d, "EdNG")->text(), QStringLiteral("0"));
    EXPECT_EQ(K<QComboBox>(*d, "CBTrinkW")->currentIndex(), 0);
    // An empty litre field holds 30 again (the filter left nothing of "viel").
    EXPECT_EQ(K<QLineEdit>(*d, "EdWMenge")->text(), QStringLiteral("30"));
    EXPECT_EQ(K<QLabel>(*d, "LabErg")->text(), QStringLiteral("0"));
    EXPECT_TRUE(hook.shown().isEmpty());
    d->BtnExitClick();
    // Although the fields show cleaned values, the stored row still equals the original junk:
    // loading and cancelling write nothing back.
    EXPECT_EQ(Gespeichert(), QList<TQOR_HeizLastRZeile>{z});
}

TEST_F(HeizlastrechnerFenster, YearAndTypeSetTheRateKindsTheirRangeAndTheTimerTheReadOnlyStates) {
    const auto d = Dialog();
    auto* ng = K<QLineEdit>(*d, "EdNG");
    auto* ngww = K<QLineEdit>(*d, "EdNGWW");
    // The handler is called directly, so the test need not wait for the timer. With neither a
    // boiler type nor a drinking-water kind chosen, both rates are locked.
    d->Timer1Timer();
    EXPECT_TRUE(ng->isReadOnly());
    EXPECT_TRUE(ngww->isReadOnly());
    Waehle(*d, "CBWErzTyp", QStringLiteral("NT-Kessel"));
    EXPECT_EQ(ng->text(), QStringLiteral("0,78")) << "no year: 1970";
    Tippe(*d, "EdBaujahr", QStringLiteral("1990"));
    // Typed so that the next step has something to replace: leaving the year sets the default for
    // type and year, 0,83 for 1990, and 0,5 is lost.
    Tippe(*d, "EdNG", QStringLiteral("0,5"));
    d->EdBaujahrExit();
    EXPECT_EQ(ng->text(), QStringLiteral("0,83")) << "leaving the year replaces a rate typed by hand";
    // The area is still empty here, which counts as a small house, so the bounds are 0,2 and 0,4
    // and the upper one is entered.
    Waehle(*d, "CBTrinkW", QStringLiteral("Gebäudezentral mit Zirkulation"));
    EXPECT_EQ(ngww->text(), QStringLiteral("0,4"));
    EXPECT_EQ(K<QLabel>(*d, "LabWB")->text(), QStringLiteral("Wertebereich: 0,2 - 0,4"));
    // A larger house: other bounds; a rate outside them becomes the upper bound.
    Tippe(*d, "EdWohnFl", QStringLiteral("200,5"));
    d->EdWohnFlExit();
    EXPECT_EQ(K<QLabel>(*d, "LabWB")->text(), QStringLiteral("Wertebereich: 0,3 - 0,6"));
    EXPECT_EQ(ngww->text(), QStringLiteral("0,4"));
    Tippe(*d, "EdWohnFl", QStringLiteral("201"));
    // 0,25 lies below the lower bound of 0,3 and is still raised to the upper bound 0,6, not to
    // the nearest one.
    Tippe(*d, "EdNGWW", QStringLiteral("0,25"));
    d->EdWohnFlExit();
    EXPECT_EQ(ngww->text(), QStringLiteral("0,6"));
    // Picks the empty entry of the list. Without a kind there is no range, so the rate reads 0 and
    // the range label is cleared.
    Waehle(*d, "CBTrinkW", QString());
    EXPECT_EQ(ngww->text(), QStringLiteral("0"));
    EXPECT_EQ(K<QLabel>(*d, "LabWB")->text(), QString());
    d->Timer1Timer();
    // The boiler type is still chosen, so its rate can be edited now, while the drinking-water
    // rate is locked again for want of a kind.
    EXPECT_FALSE(ng->isReadOnly());
    EXPECT_TRUE(ngww->isReadOnly());
}

TEST_F(HeizlastrechnerFenster, InfoPanelWidensTheWindowAndEscapeOrCancelStoreNothing) {
    // Set before the dialog is built, because the position is worked out during its set-up. The
    // screen is larger than 1920 x 1080 so that the cap makes a difference.
    platform::setScreenSizeOverride({2560, 1440});
    const auto d = Dialog();
    // Centred on a screen taken as at most 1920 x 1080.
    EXPECT_EQ(d->pos(), platform::centredPosition({1920, 1080}, d->size()));
    auto* info = K<QGroupBox>(*d, "GBInfo");
    EXPECT_TRUE(info->isHidden());
    // The width before opening the panel is the reference for both checks: 400 more while it is
    // open, and exactly this width after it is closed.
    const int iBreite = d->width();
    d->BtnInfoClick();
    EXPECT_FALSE(info->isHidden());
    EXPECT_EQ(d->width(), iBreite + 400);
    d->BtnInfoClick();
    EXPECT_TRUE(info->isHidden());
    EXPECT_EQ(d->width(), iBreite);

    WorkedExample(*d);
    d->show();
    // The key goes to a line edit, not to the dialog, to show that Escape also works while the
    // planner is in a field.
    QTest::keyClick(K<QLineEdit>(*d, "EdEnergieV"), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Cancelling after Escape stores nothing either, although the worked example had been entered
    // in full.
    d->BtnExitClick();
    EXPECT_TRUE(Gespeichert().isEmpty());
}

TEST_F(HeizlastrechnerFenster, DatabaseErrorsAreToldAndTheDialogGoesOn) {
    // Loading: the project table is missing.
    platform::db::Statement weg(sTemp, QStringLiteral("ALTER TABLE QOR_HeizLastR RENAME TO QOR_HeizLastR_weg"));
    weg.exec();
    auto d = Dialog();
    // A database error shows two messages in this order: the dialog's own text first, then the SQL
    // error.
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("Datenbank-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Daten einlesen !"));
    EXPECT_TRUE(d->Initialisiert());
    // The climate look-up uses another database, so it still delivers its value after the project
    // row could not be read.
    EXPECT_EQ(K<QLineEdit>(*d, "EdKlimaTempMittel")->text(), QStringLiteral("9,2"));
    // Saving: told, and the dialog still closes.
    hook.clear();
    d->BtnOkClick();
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("Datenbank-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Daten speichern !"));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Restored before the next part; otherwise the new dialog would report this table too, and the
    // two expected captions would not be the only ones.
    platform::db::Statement zurueck(sTemp, QStringLiteral("ALTER TABLE QOR_HeizLastR_weg RENAME TO QOR_HeizLastR"));
    zurueck.exec();

    // The climate table is missing.
    hook.clear();
    platform::db::Statement kweg(QStringLiteral("qor_main"), QStringLiteral("ALTER TABLE Klima_He RENAME TO Klima_weg"));
    kweg.exec();
    // A new dialog is needed, since the station is looked up during the set-up. It replaces the
    // earlier one, which is destroyed here.
    d = Dialog();
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Lesen in DB !"));
    EXPECT_EQ(K<QLineEdit>(*d, "EdKlimaTempMittel")->text(), QString());
}

TEST(Heizlastrechnerbericht, EveryTextStandsWholeAtItsSize) {
    // The values are long on purpose, such as a six-digit consumption and a long station name, so
    // that a field too small for its text shows up. The expected empty list means that no text
    // deviates from its definition.
    THeizlastBerichtWerte w;
    w.sProjekt = QStringLiteral("Mehrfamilienhaus Lindenweg");
    w.sAdresse = QStringLiteral("Am Lindenweg 113, 12345 Musterstadt-Süd");
    w.sDatum = QStringLiteral("15.12.2026");
    w.sEnergieV = QStringLiteral("123456");
    w.sWohnFl = QStringLiteral("1234,5");
    w.sWErzTyp = QStringLiteral("Brennwertkessel");
    w.sNG = QStringLiteral("0,95");
    w.sBaujahr = QStringLiteral("2019");
    w.sTrinkW = QStringLiteral("zentral mit Zirkulation");
    w.sNGWW = QStringLiteral("0,85");
    w.sAnzPers = QStringLiteral("24");
    w.sWMenge = QStringLiteral("30");
    w.sHeizGTemp = QStringLiteral("15");
    w.sVollBSt = QStringLiteral("1850");
    w.sHeizlast = QStringLiteral("58,4");
    w.sErgProQM = QStringLiteral("47 W/m²");
    w.sKlimaOrt = QStringLiteral("Garmisch-Partenkirchen");
    w.sKlimaTemp = QStringLiteral("-16");
    w.sKlimaTempMittel = QStringLiteral("6,8");
    w.sKlimaHoehe = QStringLiteral("719");
    EXPECT_EQ(NichtWieDefiniert(platform::report::prepareReport(ErstelleHeizlastrechnerBericht(w))), QStringList());
}

TEST(Heizlastrechnerbericht, ValueHandlerAnswersItsNamesAndLeavesOthers) {
    // Several values are left empty. M12 shows the effect for the value per square metre: it stays
    // empty, with no unit added, because sErgProQM already brings its own.
    THeizlastBerichtWerte w;
    w.sProjekt = QStringLiteral("Haus Linde");
    w.sAdresse = QStringLiteral("Lindenweg 3, 12345 Musterstadt");
    w.sDatum = QStringLiteral("15.12.2026");
    w.sEnergieV = QStringLiteral("20000");
    w.sWMenge = QStringLiteral("30");
    w.sHeizlast = QStringLiteral("8,4");
    w.sKlimaHoehe = QStringLiteral("85");
    // B names give the labels and M names the values with their units. B13 and B20 are answered
    // with an empty text, while B21 is not answered at all. Names must match exactly: neither M07
    // nor datum is accepted.
    struct Fall {
        const char* sName;
        const char* sWert; // "?" = left unchanged
    } faelle[] = {
        {"Projektbezeichnung", "Haus Linde"}, {"ADRESSE", "Lindenweg 3, 12345 Musterstadt"},
        {"DATUM", "15.12.2026"},               {"B0", "Energieverbrauch"},
        {"M0", "20000 kWh/Jahr"},              {"M8", "30 Liter"},
        {"M11", "8,4 kW"},                     {"B12", "Überschlägige Heizlast pro m²"},
        {"M12", ""},                           {"B13", ""},
        {"M17", "85 m"},                       {"B20", ""},
        {"B21", "?"},                          {"M07", "?"},
        {"datum", "?"},                        {"X", "?"},
    };
    for (const Fall& f : faelle) {
        // Each case starts with a fresh question mark, so a name answered with an empty text can
        // be told from one the handler left alone.
        QVariant v(QStringLiteral("?"));
        HeizlastrechnerWert(w, QString::fromLatin1(f.sName), v);
        EXPECT_EQ(v.toString(), QString::fromUtf8(f.sWert)) << f.sName;
    }
}
