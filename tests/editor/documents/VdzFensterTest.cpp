// The confirmation forms and the batch print in the real editor window: the tab "VDZ-Formulare"
// through the circuit dialog, the single forms of the results panel, the print-set boxes, and
// "Schnelldruck der markierten Berichte" answered through the message hook.

#include "editor/documents/TDokumente.h"

#include "common/Zeilenschreiber.h"
#include "editor/documents/Dokumentname.h"
#include "editor/documents/TFrmAuswahlDruck.h"
#include "editor/rooms/RaeumeDienst.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include "tests/editor/documents/Formularzellen.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;
using platform::Answer;

namespace {

// The database name handed to every row read and write below, so the fixture's rows, the extra
// circuits and the direct updates land in the same place the window reads from.
const QString sTemp = QStringLiteral("qor_temp");
const QString sProjekt = QStringLiteral("Abgleich Musterstraße");

// A further circuit of the project with the results the forms print.
TQOR_VolumenZeile Kreis(int n, const QString& sName) {
    TQOR_VolumenZeile k;
    k.sPjID = F::sPjId;
    // The key ends in n + 100 padded with zeros to eight digits, so circuit 2 gets 73717800000102.
    // It depends on n alone, which lets the tests write Kreis(2, {}).sHKID to address a stored
    // circuit without knowing its name.
    k.sHKID = QStringLiteral("737178%1").arg(n + 100, 8, 10, QLatin1Char('0'));
    k.sHKName = sName;
    k.sGewVorlaufTemp = QStringLiteral("45");
    k.sRuecklaufTemp = QStringLiteral("35");
    // The flow is 300 + n, so a printed number tells which circuit it came from: 302 belongs to
    // circuit 2, 401 to circuit 101.
    k.sVolStrom = QStringLiteral("%1").arg(300 + n);
    k.sFoerderhPumpeGewM = QStringLiteral("2,5");
    return k;
}

// Test fixture around a real editor window. A test calls Starte() first, since the accessors work
// on the window opened there, then queues message answers in hook and, where the selection dialog
// will appear, keeps a Dialog() guard alive before it presses a button. Results are read back from
// the boxes, the database, the two PDF folders, the printer hook and geoeffnet.
class VdzFenster : public EditorFensterTest {
protected:
    // The fixture's circuit is number 1; iWeitere further circuits follow as 2, 3, ...
    void Starte(int iWeitere = 2, const QString& sErsterName = QStringLiteral("Süd")) {
        // Rows and project data have to be complete before Oeffne(), because the window is opened
        // on them. With the default of 2 the loop creates circuits 2 and 3, where 2 takes
        // sErsterName and 3 is called "HK 3"; Starte(100) ends at circuit 101.
        F::Schreibe(sTemp);
        QList<TQOR_VolumenZeile> l;
        for (int n = 2; n <= iWeitere + 1; ++n)
            l << Kreis(n, n == 2 ? sErsterName : QStringLiteral("HK %1").arg(n));
        FuegeZeilenEin(sTemp, l);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = sProjekt;
        rec.dAussenTempNorm = -12;
        Oeffne();
        // Keeps files from really being opened on the desktop: the path is recorded and success is
        // reported. The lambda holds this, so the destructor has to take the hook out again before
        // the fixture is gone.
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    ~VdzFenster() override {
        platform::setShellHook({});
        // Disarms a database failure that a test left armed, for instance when an ASSERT returned
        // early, so that it can't strike in the next test.
        platform::db::injectFailureAfter(-1);
    }
    TDokumente& d() { return *frm->Teil<TDokumente>(); }
    // Looks a widget up by object name and type. The result is null if either doesn't match, and
    // most callers dereference it at once, so a renamed widget shows up as a crash of the test
    // rather than a failed expectation.
    template <class W> W* El(const char* s) { return frm->findChild<W*>(QString::fromLatin1(s)); }
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid while El() converts it.
    QCheckBox* CB(int i) { return El<QCheckBox>(QStringLiteral("CB%1").arg(i).toLatin1().constData()); }
    // Reads the print set from the database, not from the boxes, so a comparison with it proves
    // that a click was really stored.
    QString Druckset() {
        return LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::ID, QStringLiteral("")},
                                                         {V::RaumID, QStringLiteral("")}})
            ->sDruckset;
    }
    // Gives the five boxes in the same notation as the stored print set: position i stands for box
    // i, 'x' is ticked and '-' is clear. Boxes 1, 2 and 5 ticked read "xx--x".
    QString Haken() {
        QString s;
        for (int i = 1; i <= 5; ++i)
            s += CB(i)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return s;
    }
    // Plain file names without the folder. A folder that doesn't exist gives an empty list too, so
    // an empty result also covers the case that nothing ever created it.
    QStringList dateien(const char* sOrdner) const {
        return QDir(tmp.file(QString::fromLatin1(sOrdner))).entryList(QDir::Files);
    }
    // The dialog answered by choosing these rows in order and OK (none: Escape).
    platform::DialogHookGuard Dialog(QList<int> zeilen) {
        // The caller has to keep the returned guard in a variable for as long as dialogs are to be
        // answered. The rows are captured by value because the lambda runs later, when the dialog
        // opens. Casting to a reference makes any other dialog throw instead of being answered by
        // mistake.
        return platform::DialogHookGuard([zeilen](QDialog& q) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmAuswahlDruck&>(q);
            auto* grd = dlg.findChild<platform::Grid*>(QStringLiteral("GrdHK"));
            for (int r : zeilen) {
                // Row r holds circuit r, and a chosen row stays in its place, so the numbers
                // needn't be adjusted after each pick. The order of the picks sets the columns of
                // the form: {3, 1} puts circuit 3 in column 1 and circuit 1 in column 2.
                grd->selectCell(0, r);
                dlg.findChild<QToolButton*>(QStringLiteral("BtnAus"))->click();
            }
            if (zeilen.isEmpty())
                dlg.FormKeyUp(Qt::Key_Escape);
            else
                dlg.findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
            return dlg.result();
        });
    }

    QStringList geoeffnet;
};

TEST_F(VdzFenster, TabVdzPrintsTheFormOfTheChosenCircuits) {
    Starte();
    frm->PageControl6->setCurrentWidget(frm->TabVDZ);
    EXPECT_EQ(El<QPushButton>("BtnDruckVDZEinzel3")->text(), QStringLiteral("VdZ Einzelmaßnahmen für mehrere Heizkreise"));
    const auto dialog = Dialog({3, 1});
    // Answers are queued before the press, because the click returns after the message has already
    // been shown and answered. Yes here leads to the copy in PDFArchiv that is read below.
    hook.answer(Answer::Yes);
    El<QPushButton>("BtnDruckVDZEinzel3")->click();
    // Each entry is the circuit number, '#', the column and a dot. The same text goes into the
    // file name, which is how forms of different selections stay apart.
    EXPECT_EQ(d().sDruckHeizkreise, QStringLiteral("03#1.01#2."));
    const QString sDok = DokumentName(sProjekt, QStringLiteral("03#1.01#2."), Berichtswort::VdzEinzel, F::sPjId);
    EXPECT_EQ(geoeffnet, QStringList{tmp.file(QStringLiteral("PDFDrucke/") + sDok)});
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv/") + sDok);
    const QList<PdfPage> seiten = pdfWords(sArchiv);
    ASSERT_EQ(seiten.size(), 2);
    // Column 1 circuit 3, column 2 circuit 1 (the fixture's circuit, no results yet).
    const double k = 96.0 / 72.0;
    // Positions in the PDF are in points, 72 to the inch; k turns them into pixels at 96 to the
    // inch, the unit of the expected numbers. So 287 corresponds to about 215 points, with 3
    // pixels of tolerance.
    EXPECT_NEAR(seiten.at(0).find(QStringLiteral("HK 3")).left() * k, 287, 3);
    EXPECT_NEAR(seiten.at(0).find(QStringLiteral("303")).center().x() * k, 334, 3);
    EXPECT_NEAR(seiten.at(0).find(QStringLiteral("Heizkreis Nord")).left() * k, 440, 3);
    // Circuit 2 exists in the project but wasn't chosen, so its name must not appear.
    EXPECT_TRUE(seiten.at(0).find(QStringLiteral("Süd")).isEmpty());

    // The efficiency-house form of several circuits carries its own report word.
    const auto dialog2 = Dialog({2});
    // Answered with No, the form is still made in PDFDrucke, but the archive keeps just the
    // document of the first press.
    hook.answer(Answer::No);
    El<QPushButton>("BtnDruckVDZEff3")->click();
    const QString sEff = DokumentName(sProjekt, QStringLiteral("02#1."), Berichtswort::VdzEffizienzhausAuswahl, F::sPjId);
    EXPECT_TRUE(pdfText(tmp.file(QStringLiteral("PDFDrucke/") + sEff)).contains(QStringLiteral("Süd")));
    EXPECT_EQ(dateien("PDFArchiv"), QStringList{sDok});
}

// As a planner prints them: the form of the current circuit and of three circuits, each name
// too long for one line of its column, whole between the rules of its row and struck by none.
TEST_F(VdzFenster, FormsOfOneAndThreeCircuitsPrintLongNamesWholeAndUnstruck) {
    const QString sSued = QStringLiteral("Heizkreis Fußbodenheizung Obergeschoss Süd");
    const QString sNord = QStringLiteral("Heizkörper Erdgeschoss Wohnen und Küche Nord");
    Starte(2, sSued);
    // Starte() names just the first further circuit, so circuit 3 gets its long name directly in
    // the database. The window is already open by then, which means the form has to take the name
    // from the stored row.
    platform::db::updateRows(sTemp, V::Tabelle, {{V::HKName, sNord}},
                             {{V::PjID, F::sPjId}, {V::HKID, Kreis(3, {}).sHKID}, {V::RaumID, QStringLiteral("")}});
    // An ASSERT in here leaves the lambda, not the test, so the second form is checked even if the
    // first one has the wrong number of pages. Columns count from 1 while the list counts from 0,
    // hence namen[c - 1].
    const auto pruefe = [&](const QString& sDok, const QStringList& namen) {
        const QString sPdf = tmp.file(QStringLiteral("PDFDrucke/") + sDok);
        const QList<PdfPage> seiten = pdfWords(sPdf);
        ASSERT_EQ(seiten.size(), 2);
        for (int c = 1; c <= namen.size(); ++c)
            EXPECT_TRUE(seiten[0].standsIn(namen[c - 1], Formularzellen::NamensZelle(c), 0)) << qPrintable(namen[c - 1]);
        EXPECT_EQ(Formularzellen::DurchgestricheneWoerter(sPdf, seiten[0]), QStringList());
    };

    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(Kreis(2, {}).sHKID));
    hook.answer(Answer::No);
    El<QPushButton>("BtnDruckVDZEinzel")->click();
    // The form of the current circuit carries the circuit's name in its file name, while the form
    // of several circuits below carries the selection text.
    pruefe(DokumentName(sProjekt, sSued, Berichtswort::VdzEinzel, F::sPjId), {sSued});

    frm->PageControl6->setCurrentWidget(frm->TabVDZ);
    const auto dialog = Dialog({2, 1, 3});
    hook.answer(Answer::No);
    El<QPushButton>("BtnDruckVDZEff3")->click();
    pruefe(DokumentName(sProjekt, QStringLiteral("02#1.01#2.03#3."), Berichtswort::VdzEffizienzhausAuswahl, F::sPjId),
           {sSued, F::sHKName, sNord});
}

TEST_F(VdzFenster, EscapeInTheDialogPrintsExportsAndArchivesNothing) {
    Starte();
    platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
    // One guard answers both openings of the dialog, first from the button and then from the
    // direct call for paper. No message answer is queued, since cancelling must not lead to any
    // question, as the empty hook.shown() confirms.
    const auto dialog = Dialog({});
    El<QPushButton>("BtnDruckVDZEff3")->click();
    d().DruckeVdZFormulare(QStringLiteral("Einzel3"), TDruckModus::Papier);
    EXPECT_TRUE(dateien("PDFDrucke").isEmpty());
    EXPECT_TRUE(dateien("PDFArchiv").isEmpty());
    EXPECT_TRUE(drucker.jobs().isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(VdzFenster, CircuitOneHundredAndOneIsNeverCircuitOne) {
    Starte(100);
    const auto dialog = Dialog({101});
    platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
    ASSERT_EQ(d().DruckeVdZFormulare(QStringLiteral("Einzel3"), TDruckModus::Papier), TDruckErgebnis::Gedruckt);
    // The padded entry "0101#1." ends in "01#1.", which is exactly the entry of circuit 1 in
    // column 1. Code that merely searches the text for a circuit's entry would therefore take
    // circuit 1 as chosen too; the values and the printed text below rule that out.
    EXPECT_EQ(d().sDruckHeizkreise, QStringLiteral("0101#1."));
    EXPECT_EQ(d().sVdZWerte.at(0), QStringLiteral("HK 101"));
    // 401 is 300 + 101, the flow Kreis() gave to circuit 101.
    EXPECT_EQ(d().sVdZWerte.at(5), QStringLiteral("401"));
    ASSERT_EQ(drucker.jobs().size(), 1);
    EXPECT_EQ(drucker.jobs().at(0).pages, 2);
    const QString sText = pdfText(drucker.jobs().at(0).file);
    EXPECT_TRUE(sText.contains(QStringLiteral("HK 101")));
    EXPECT_FALSE(sText.contains(QStringLiteral("Heizkreis Nord")));
}

TEST_F(VdzFenster, SingleFormsOfTheCurrentCircuitWithAFileSafeName) {
    Starte(1, QStringLiteral("OG/Süd: Bad?\\Küche"));
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(Kreis(2, {}).sHKID));
    EXPECT_EQ(El<QPushButton>("BtnDruckVDZEinzel")->text(), QStringLiteral("VdZ Einzelmaßn."));
    hook.answer(Answer::No);
    El<QPushButton>("BtnDruckVDZEff")->click();
    // Written out instead of built with DokumentName(), so the replacement itself is tested. '/',
    // ':', '?' and the backslash each become one underscore, which makes two in a row out of "?\";
    // spaces and umlauts stay. The form itself still prints the name unchanged, as checked below.
    const QString sDok = QStringLiteral("Abgleich Musterstraße-OG_Süd_ Bad__Küche-VDZ-Bestätigung-Effi-ID") + F::sPjId +
                         QStringLiteral(".pdf");
    ASSERT_EQ(dateien("PDFDrucke"), QStringList{sDok});
    const QStringList seiten = pdfPages(tmp.file(QStringLiteral("PDFDrucke/") + sDok));
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_TRUE(seiten.at(0).contains(QStringLiteral("OG/Süd: Bad?\\Küche")));
    EXPECT_TRUE(seiten.at(0).contains(QStringLiteral("302")));
    EXPECT_TRUE(dateien("PDFArchiv").isEmpty());

    // Renovation unless "Neubau" is chosen, also while neither button is.
    const auto wert = [this](const char* sName) {
        QVariant v;
        d().frxReport4GetValue(QString::fromLatin1(sName), v);
        return v.toString();
    };
    EXPECT_EQ(wert("SAN") + QLatin1Char('|') + wert("NEU"), QStringLiteral("x|"));
    El<QRadioButton>("RBNeubau")->click();
    EXPECT_EQ(wert("SAN") + QLatin1Char('|') + wert("NEU"), QStringLiteral("|x"));
    El<QRadioButton>("RBSanierung")->click();
    EXPECT_EQ(wert("SAN") + QLatin1Char('|') + wert("NEU"), QStringLiteral("x|"));
}

TEST_F(VdzFenster, PrintSetBoxesAreStoredAndTheTwoFormsExcludeEachOther) {
    Starte();
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    // These are the ticks of a circuit whose boxes nobody has touched yet; the batch tests below
    // rely on them as well.
    EXPECT_EQ(Haken(), QStringLiteral("xxx--"));
    EXPECT_EQ(El<QPushButton>("BtnAlle")->text(), QStringLiteral("Schnelldruck der markierten Berichte"));
    // From "xxx--", clearing box 3 and ticking box 5 gives "xx--x".
    CB(3)->click();
    CB(5)->click();
    EXPECT_EQ(Druckset(), QStringLiteral("xx--x"));
    // Going to another circuit and back makes the window load the boxes again, so the ticks seen
    // afterwards come from storage and not from the widgets' old state.
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(Kreis(2, {}).sHKID));
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    EXPECT_EQ(Haken(), QStringLiteral("xx--x"));

    // Box 3 is ticked first and gives "xxx-x"; ticking box 4 then clears 3, leaving "xx-xx". The
    // next click on 3 clears 4 in turn.
    CB(3)->click();
    CB(4)->click();
    EXPECT_EQ(Haken(), QStringLiteral("xx-xx"));
    CB(3)->click();
    EXPECT_EQ(Haken(), QStringLiteral("xxx-x"));
    EXPECT_EQ(Druckset(), QStringLiteral("xxx-x"));

    // Stored texts: both forms end with the efficiency house; junk ticks nothing.
    const struct {
        const char* sGespeichert;
        const char* sHaken;
    } faelle[] = {{"xxxxx", "xx-xx"}, {"--xx-", "---x-"}, {"abcde", "-----"}, {"x", "x----"}};
    for (const auto& f : faelle) {
        // Writes past the boxes to get texts that clicking can't produce, such as "xxxxx" with
        // both forms ticked. The change of circuit afterwards loads the text, and leaving the
        // circuit must not write the old ticks over it. A text that is too short, like "x", leaves
        // the remaining boxes clear.
        platform::db::updateRows(sTemp, V::Tabelle, {{V::Druckset, QString::fromLatin1(f.sGespeichert)}},
                                 {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QStringLiteral("")}});
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(Kreis(2, {}).sHKID));
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
        EXPECT_EQ(Haken(), QString::fromLatin1(f.sHaken)) << f.sGespeichert;
    }
}

// Both questions come on every press, even with nothing ticked, and they are independent of each
// other: the first decides about paper, the second about the PDF files.
TEST_F(VdzFenster, BatchAsksTwiceAndPrintsOrArchivesTheTickedDocuments) {
    Starte();
    const QString sDrucken = QStringLiteral("Aufruf des Ausdruckes"), sSpeichern = QStringLiteral("Dokumente speichern");
    struct Fall {
        const char* sName;
        QList<int> boxen; // ticked
        Answer eDrucken, eSpeichern;
        int iGedruckt, iArchiviert;
    };
    const Fall faelle[] = {
        {"nothing ticked", {}, Answer::Yes, Answer::Yes, 0, 0},
        {"archive without printing", {1, 2, 5}, Answer::No, Answer::Yes, 0, 3},
        {"print without archiving", {1, 2, 5}, Answer::Yes, Answer::No, 3, 0},
        {"both forms' box order", {3, 5}, Answer::Yes, Answer::Yes, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        // The window and its folders live on through all cases, so files of the case before have
        // to go or the counts would add up.
        for (const char* s : {"PDFDrucke", "PDFArchiv"})
            for (const QString& s2 : dateien(s))
                QFile::remove(tmp.file(QString::fromLatin1(s) + QLatin1Char('/') + s2));
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
        // Ticked and cleared as the planner does: each click stores the print set with the circuit.
        for (int i = 1; i <= 5; ++i)
            if (CB(i)->isChecked() != f.boxen.contains(i))
                CB(i)->click();
        // Created anew in each pass, so that jobs() counts the printouts of this case alone.
        platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
        hook.clear();
        hook.answer(f.eDrucken);
        hook.answer(f.eSpeichern);
        El<QPushButton>("BtnAlle")->click();
        EXPECT_EQ(hook.captions(), (QStringList{sDrucken, sSpeichern}));
        EXPECT_EQ(drucker.jobs().size(), f.iGedruckt);
        EXPECT_EQ(dateien("PDFArchiv").size(), f.iArchiviert);
        // Archiving leaves each document in PDFDrucke as well, whereas printing on paper leaves no
        // file there. That is why this count follows iArchiviert and not iGedruckt.
        EXPECT_EQ(dateien("PDFDrucke").size(), f.iArchiviert);
        EXPECT_TRUE(geoeffnet.isEmpty());
    }
    // The last case in the order of the boxes: the form, then the shopping list.
    const QStringList archiv = dateien("PDFArchiv");
    // The files of the last case are still there because the clearing happens at the start of a
    // pass, not at its end.
    EXPECT_TRUE(archiv.contains(DokumentName(sProjekt, F::sHKName, Berichtswort::VdzEinzel, F::sPjId)));
    EXPECT_TRUE(archiv.contains(DokumentName(sProjekt, F::sHKName, Berichtswort::Einkaufsliste, F::sPjId)));
}

// A circuit whose flow temperature is no result: the setting values and the form are refused with
// one box each per press, whether the refusal comes on paper or on archiving; the room heat load
// is printed and archived.
TEST_F(VdzFenster, BatchOfACircuitWithoutValidFlowSaysEachRefusalOnce) {
    Starte();
    // Marks the flow temperature as invalid before the circuit is selected in the loop, so each
    // selection already loads the marked row.
    platform::db::updateRows(sTemp, V::Tabelle, {{V::VorlaufUngueltig, QStringLiteral("x")}},
                             {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QStringLiteral("")}});
    const QString sDrucken = QStringLiteral("Aufruf des Ausdruckes"), sSpeichern = QStringLiteral("Dokumente speichern");
    const QString sHinweis = QStringLiteral("Hinweis");
    struct Fall {
        const char* sName;
        Answer eDrucken;
        QStringList boxen; // in order
        int iGedruckt;     // the room heat load on paper
    };
    const Fall faelle[] = {
        {"printed and archived", Answer::Yes, {sDrucken, sHinweis, sHinweis, sSpeichern}, 1},
        {"archived only", Answer::No, {sDrucken, sSpeichern, sHinweis, sHinweis}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        for (const QString& s2 : dateien("PDFArchiv"))
            QFile::remove(tmp.file(QStringLiteral("PDFArchiv/") + s2));
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
        ASSERT_EQ(Haken(), QStringLiteral("xxx--"));
        platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
        hook.clear();
        hook.answer(f.eDrucken);
        hook.answer(Answer::Yes);
        El<QPushButton>("BtnAlle")->click();
        EXPECT_EQ(hook.captions(), f.boxen);
        // The refusals are messages 1 and 2 after printing, but 2 and 3 when both questions come
        // first. value() returns an empty entry for a missing index, so too few boxes make the
        // expectation fail instead of crashing.
        EXPECT_TRUE(hook.shown().value(f.eDrucken == Answer::Yes ? 1 : 2).text.contains(QStringLiteral("'Einstellwerte'")));
        EXPECT_TRUE(hook.shown().value(f.eDrucken == Answer::Yes ? 2 : 3).text.contains(QStringLiteral("'VdZ Einzelmaßnahmen'")));
        EXPECT_EQ(drucker.jobs().size(), f.iGedruckt);
        // Of the three ticked documents the room heat load alone reaches the archive, in both
        // cases.
        EXPECT_EQ(dateien("PDFArchiv"),
                  QStringList{DokumentName(sProjekt, F::sHKName, Berichtswort::Raumheizlast, F::sPjId)});
    }
}

TEST_F(VdzFenster, ADatabaseErrorEndsTheBatch) {
    Starte();
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
    hook.answer(Answer::Yes);
    // Armed after the circuit has been selected, because selecting reads the database too and
    // would use up the failure. 0 lets the very next access fail.
    platform::db::injectFailureAfter(0); // the first read of the batch (setting values)
    El<QPushButton>("BtnAlle")->click();
    platform::db::injectFailureAfter(-1);
    // The save question is missing from the list: after the error the batch neither goes on to the
    // remaining ticked documents nor offers to archive. That is also why one queued answer is
    // enough.
    EXPECT_EQ(hook.captions(),
              (QStringList{QStringLiteral("Aufruf des Ausdruckes"), QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_TRUE(drucker.jobs().isEmpty());
    EXPECT_TRUE(dateien("PDFArchiv").isEmpty());
}

TEST_F(VdzFenster, CalculatedCircuitPrintedAndArchivedInOneGo) {
    Starte();
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    // The timer's handler is called by hand instead of waiting for it to fire, and the calculate
    // button has to be enabled afterwards.
    frm->Timer1Timer();
    auto* rechne = El<QPushButton>("BtnErgebnisse");
    ASSERT_TRUE(rechne && rechne->isEnabled());
    rechne->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    // The circuit is read back after the calculation, because the fixture's circuit starts without
    // results. Its stored flow is then the reference for the printed form.
    const auto kreis = LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::ID, QStringLiteral("")}, {V::RaumID, QStringLiteral("")}});
    ASSERT_FALSE(kreis->sVolStrom.isEmpty());

    platform::report::PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
    hook.answer(Answer::Yes);
    hook.answer(Answer::Yes);
    El<QPushButton>("BtnAlle")->click();
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Aufruf des Ausdruckes"), QStringLiteral("Dokumente speichern")}));
    // Three jobs for the three boxes ticked at the start, in box order, so index 2 is the
    // confirmation form.
    ASSERT_EQ(drucker.jobs().size(), 3);
    const QString sVdz = pdfText(drucker.jobs().at(2).file);
    EXPECT_EQ(drucker.jobs().at(2).pages, 2);
    EXPECT_TRUE(sVdz.contains(F::sHKName));
    // Formatted without decimals, as on the form; the stored text itself could carry digits that
    // are never printed.
    EXPECT_TRUE(sVdz.contains(platform::report::formatValue(kreis->sVolStrom, QStringLiteral("%2.0f"))));

    const QStringList erwartet = {DokumentName(sProjekt, F::sHKName, Berichtswort::Einstellwerte, F::sPjId),
                                  DokumentName(sProjekt, F::sHKName, Berichtswort::Raumheizlast, F::sPjId),
                                  DokumentName(sProjekt, F::sHKName, Berichtswort::VdzEinzel, F::sPjId)};
    QStringList archiv = dateien("PDFArchiv");
    // Both lists are sorted, since the expected names are in box order and the folder returns its
    // own order.
    archiv.sort();
    QStringList e = erwartet;
    e.sort();
    EXPECT_EQ(archiv, e);
    frm->PageControl1->setCurrentWidget(frm->TabDok);
    auto* grd = El<platform::Grid>("GrdDok");
    // Row 0 is the header, so three archived documents make four rows and the loop starts at 1.
    ASSERT_EQ(grd->rows(), 4);
    QStringList gelistet;
    for (int r = 1; r < grd->rows(); ++r)
        gelistet << grd->cell(0, r);
    gelistet.sort();
    EXPECT_EQ(gelistet, e);
}

TEST_F(VdzFenster, ADatabaseErrorReadingTheValuesStillMakesTheForm) {
    Starte();
    // The dialog's choice confirmed, then the read of the values fails once.
    const platform::DialogHookGuard dialog([](QDialog& q) -> std::optional<int> {
        auto& dlg = dynamic_cast<TFrmAuswahlDruck&>(q);
        dlg.findChild<platform::Grid*>(QStringLiteral("GrdHK"))->selectCell(0, 2);
        dlg.BtnAusClick();
        dlg.BtnOkClick();
        // Armed as the last step in the dialog, since an earlier failure would hit what the dialog
        // itself does on choosing and confirming. The next access is then the read of the form's
        // values.
        platform::db::injectFailureAfter(0);
        return dlg.result();
    });
    // Two Ok for the two error boxes, then No for the question about archiving, in the order in
    // which they appear.
    hook.answer(Answer::Ok);
    hook.answer(Answer::Ok);
    hook.answer(Answer::No);
    ASSERT_EQ(d().DruckeVdZFormulare(QStringLiteral("Effizienz3"), TDruckModus::Interaktiv), TDruckErgebnis::Gedruckt);
    ASSERT_GE(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Lesen in DB !"));
    EXPECT_EQ(hook.captions().mid(0, 2), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    // The list keeps its full length of 24 empty texts, so the report can still fetch each value
    // by its index and prints blanks.
    EXPECT_EQ(d().sVdZWerte, QStringList(24));
    const QString sDok = DokumentName(sProjekt, QStringLiteral("02#1."), Berichtswort::VdzEffizienzhausAuswahl, F::sPjId);
    const QStringList seiten = pdfPages(tmp.file(QStringLiteral("PDFDrucke/") + sDok));
    ASSERT_EQ(seiten.size(), 2);
    // The form has both pages but no circuit name, although the file name still carries the
    // selection of circuit 2.
    EXPECT_FALSE(seiten.at(0).contains(QStringLiteral("Süd")));
}

} // namespace
