// The per-code summary and the re-use window of the envelope editor, opened from the editor.
#include "editor/envelope/TFrmBTV.h"
#include "editor/envelope/TFrmSummen.h"

#include "common/Zeilenschreiber.h"
#include "platform/ui/Dialogs.h"
#include "tests/editor/envelope/Huellfenster.h"
#include "tests/support/PdfText.h"
#include "tests/support/Layoutruhe.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The cases fill the editor with rows or store rows in the project database, open a second window
// from the editor and compare its grid with the record or with the editor's own rows. Teil finds a
// widget of the editor by its object name, Kind finds one in the dialog passed to it. Grid row 0
// is the heading, so a row count here is the number of entries plus one.
class SummenUndBTVTest : public AuswahlFensterTest {
protected:
    // Takes the row by value, so the caller's row keeps its U-value. The text uses the decimal
    // comma, as the planner would type it.
    static TFlaechenZeile MitU(TFlaechenZeile z, const char* sU) {
        z.Text(SpUWert) = QString::fromUtf8(sU);
        return z;
    }
    // Opens the summary from the editor; fn sees the dialog before it would be shown.
    void Summen(const std::function<void(TFrmSummen&)>& fn) {
        // Set once the summary has come up. It keeps fn from running twice and lets the last check
        // fail when the button opened nothing.
        bool bGesehen = false;
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto* s = qobject_cast<TFrmSummen*>(&d);
            // EXPECT, not ASSERT: a fatal check returns void, which a lambda with a result cannot
            // do.
            EXPECT_NE(s, nullptr);
            if (s && !bGesehen) {
                bGesehen = true;
                fn(*s);
            }
            // Rejecting ends the modal call, so click() returns and the caller can look at the
            // record right afterwards.
            return QDialog::Rejected;
        });
        Teil<QPushButton>("BtnSummen")->click();
        EXPECT_TRUE(bGesehen);
    }
    // Sends the key straight to the widget, whether or not it is shown, active or focused. The
    // summary needs this, as it is examined before it is shown.
    static void Taste(QWidget& w, int iTaste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent druck(QEvent::KeyPress, iTaste, mod);
        QApplication::sendEvent(&w, &druck);
        QKeyEvent los(QEvent::KeyRelease, iTaste, mod);
        QApplication::sendEvent(&w, &los);
    }
    // Reads the first iSpalten cells of one grid row. The name hides the base class's row builder,
    // so the using-declaration below brings that one back and the arguments decide between the
    // two.
    static QStringList Zeile(const platform::Grid& g, int r, int iSpalten) {
        QStringList l;
        for (int c = 0; c < iSpalten; ++c)
            l << g.cell(c, r);
        return l;
    }
    using AuswahlFensterTest::Zeile;
};

TEST_F(SummenUndBTVTest, TheSummaryWeightsUByAreaPerCodeAndOrientation) {
    Oeffne({MitU(Zeile("WA", "10", "S"), "1,0"), MitU(Zeile("FA", "2", "S"), "1,3"), MitU(Zeile("WA", "30", "N"), "3,0")});
    // A leftover from an earlier summary in an entry that two codes do not reach. It must be gone
    // afterwards, so the record has to be emptied before it is filled.
    rec.aKZSumme[7].sKZ = "alt";
    Summen([&](TFrmSummen& d) {
        EXPECT_EQ(d.windowTitle(), "Summen je Kurzkennzeichen");
        const auto& g = *Kind<platform::Grid>(d, "GrdSummen");
        ASSERT_EQ(g.rows(), 3);
        // The grid lists FA before WA although the wall comes first in the editor; the record
        // below keeps the editor's order.
        EXPECT_EQ(Zeile(g, 1, 5), (QStringList{"FA", "Fenster außen, verglaste Außentür, (Balkon usw.)", "", "2,00", "1,30"}));
        // Both walls in one row: 10 + 30 = 40 m², and (10 · 1,0 + 30 · 3,0) / 40 = 2,50.
        EXPECT_EQ(Zeile(g, 2, 5), (QStringList{"WA", "Wand außen", "", "40,00", "2,50"}));
        EXPECT_EQ(g.currentGridRow(), 1);
        EXPECT_EQ(g.cellColor(3, 2), QColor(255, 255, 191));
        EXPECT_EQ(g.colWidth(7), 0);
        // isHidden, not isVisible: in a dialog that is not shown yet, isVisible is false for every
        // child and would prove nothing.
        EXPECT_TRUE(Kind<QLabel>(d, "PnlKosten")->isHidden());
        // The record: codes in the order they first appear, from entry 1.
        EXPECT_TRUE(rec.aKZSumme[0].sKZ.isEmpty());
        EXPECT_EQ(rec.aKZSumme[1].sKZ.str(), "WA");
        EXPECT_EQ(rec.aKZSumme[1].dFlaecheIst, 40);
        EXPECT_EQ(rec.aKZSumme[1].dUIst, 2.5);
        EXPECT_EQ(rec.aKZSumme[2].sKZ.str(), "FA");
        EXPECT_TRUE(rec.aKZSumme[7].sKZ.isEmpty());

        // Per orientation: one row per code and orientation; the record keeps the per-code totals.
        rec.aKZSumme[1].dFlaecheIst = 99;
        // Splits WA into its two orientations, so three entries and the heading make four rows.
        // The 99 put into the record just before would be overwritten if this regrouping wrote
        // there too.
        Kind<QCheckBox>(d, "CBHiRi")->click();
        ASSERT_EQ(g.rows(), 4);
        EXPECT_EQ(Zeile(g, 2, 5), (QStringList{"WA", "Wand außen", "S", "10,00", "1,00"}));
        EXPECT_EQ(Zeile(g, 3, 5), (QStringList{"WA", "Wand außen", "N", "30,00", "3,00"}));
        EXPECT_EQ(rec.aKZSumme[1].dFlaecheIst, 99);

        // Ctrl+F2 shows the costs; F2 alone does not.
        Taste(d, Qt::Key_F2);
        EXPECT_EQ(g.colWidth(7), 0);
        Taste(d, Qt::Key_F2, Qt::ControlModifier);
        EXPECT_EQ(g.colWidth(7), 75);
        EXPECT_EQ(g.colWidth(8), 75);
        EXPECT_FALSE(Kind<QLabel>(d, "PnlKosten")->isHidden());
        EXPECT_FALSE(Kind<QWidget>(d, "PnlGesamt")->isHidden());

        // Printed through the grid: the caption above, the groups on paper.
        const QString sPdf = tmp.file("summen.pdf");
        {
            // Answers the print dialog in place of the outer guard, which expects nothing but the
            // summary. The printer is turned to a PDF file before the dialog is accepted, so the
            // printed text can be read back. The block ends this guard straight after printing.
            const platform::DialogHookGuard drucker([&](QDialog& p) -> std::optional<int> {
                auto* pd = qobject_cast<QPrintDialog*>(&p);
                EXPECT_NE(pd, nullptr);
                pd->printer()->setOutputFormat(QPrinter::PdfFormat);
                pd->printer()->setOutputFileName(sPdf);
                return QDialog::Accepted;
            });
            Kind<QPushButton>(d, "BtnPrint")->click();
        }
        const QString sText = pdfText(sPdf);
        EXPECT_TRUE(sText.contains("Summen je Kurzkennzeichen")) << sText.toStdString();
        EXPECT_TRUE(sText.contains("30,00")) << sText.toStdString();
        EXPECT_TRUE(sText.contains("Wand außen")) << sText.toStdString();
    });
    // The status line counts the editor's three rows, not the two codes of the summary.
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text(), " Anzahl der Datensätze: 3");
}

// 31 different codes with one row each. The grid shows them all, 32 rows with the heading, while
// the record has room for 29 from entry 1 on. WW is the 29th code and takes the last entry; ZD and
// KK appear in the grid alone.
TEST_F(SummenUndBTVTest, TheSummaryShowsEveryCodeButKeepsOnlyTheRecordsEntries) {
    TFlaechenZeilen zeilen;
    for (const char* k : {"DA", "DH", "DK", "DN", "DU", "DF", "FA", "TA", "TN", "FW", "FD", "FG", "KA", "KE", "KF", "KL",
                          "KN", "KP", "KR", "KS", "WA", "WD", "WE", "WH", "WC", "WN", "WO", "WQ", "WW", "ZD", "KK"})
        zeilen << MitU(Zeile(k, "1", "S"), "1");
    Oeffne(zeilen);
    Summen([&](TFrmSummen& d) { EXPECT_EQ(Kind<platform::Grid>(d, "GrdSummen")->rows(), 32); });
    int n = 0;
    for (const TKZSumme& s : rec.aKZSumme)
        n += s.sKZ.isEmpty() ? 0 : 1;
    EXPECT_EQ(n, 29);
    EXPECT_EQ(rec.aKZSumme[29].sKZ.str(), "WW");
}

// Stored envelope rows of the project, by identifier (time order).
TQOR_Kor_MastdatZeile Gespeichert(const char* sPj, const char* sID, const char* sKZ, const char* sBeschreibung,
                                  const char* sDaemm = "0,125", double dUSan = 0.5) {
    // The identifier decides the age of a row: the greater one is the newer.
    TQOR_Kor_MastdatZeile d = Huellsatz(sPj, "R9", sID);
    d.sKZ_Neu = QString::fromUtf8(sKZ);
    d.sBeschreibung = QString::fromUtf8(sBeschreibung);
    d.sManUWert = QStringLiteral("x");
    d.sKMittel = QStringLiteral("1,1");
    // Stored in metres and listed in whole centimetres: "0,125" appears as "13", and "0" as an
    // empty cell.
    d.sDaemmstaerke = QString::fromUtf8(sDaemm);
    d.sWLZ = QStringLiteral("0,035");
    d.sProzentsatzneu = QStringLiteral("100");
    d.sDaemstaerkeSan = QStringLiteral("10");
    // Listed as a conductivity with three decimals: 35 becomes "0,035".
    d.iWLGPauschal = 35;
    d.dUSan = dUSan;
    d.sBauteilbezeichnung = QStringLiteral("T-A");
    d.sKWert = QStringLiteral("1,4");
    return d;
}

// Of six stored rows two entries remain for the wall. The row with the placeholder text, the one
// of project P2 and the window are left out, and the two "Wand A" rows count as one definition
// because they differ in the renovation U-value alone.
TEST_F(SummenUndBTVTest, TheReuseWindowListsEachDefinitionOnceNewestFirst) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_Kor_MastdatZeile>{
                       Gespeichert("P1", "20000000000001", "WA", "Wand A", "0,125", 0.5),
                       Gespeichert("P1", "20000000000002", "WA", "Wand A", "0,125", 0.3), // newer, only renovation differs
                       Gespeichert("P1", "20000000000003", "WA", "bitte Bauteil wählen"),
                       Gespeichert("P1", "20000000000004", "WA", "Wand B", "0"),
                       Gespeichert("P2", "20000000000005", "WA", "Wand fremd"),
                       Gespeichert("P1", "20000000000006", "FA", "Fenster")});
    TFrmMain& f = Oeffne({Zeile("WA", "10", "S"), Zeile("FA", "2", "S")});
    // The current row's code selects what is listed, here WA, so the cell has to be chosen before
    // the window is asked for.
    G().selectCell(SpBezeichnung, 1);
    f.ZeigeProjektbauteile();
    TFrmBTV& btv = f.FrmBTV();
    EXPECT_TRUE(btv.isVisible());
    EXPECT_EQ(btv.windowTitle(), "Bauteile des aktuellen Projekts erneut verwenden...");
    const auto& g = *Kind<platform::Grid>(btv, "GrdBT");
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(Zeile(g, 1, 11), (QStringList{"Wand B", "", "1,10", "", "0,035", "100", "10", "0,035", "0,5", "T-A", "1,4"}));
    // The entry carries 0,3, the renovation value of the newer "Wand A", not the 0,5 of the older
    // one.
    EXPECT_EQ(Zeile(g, 2, 11), (QStringList{"Wand A", "", "1,10", "13", "0,035", "100", "10", "0,035", "0,3", "T-A", "1,4"}));
    EXPECT_TRUE(g.checked(1, 2));
    // The double click below has no argument and takes the current row, so this decides that "Wand
    // A" is copied.
    EXPECT_EQ(g.currentGridRow(), 2);
    // The actual state shows its insulation columns, hides the renovation's.
    EXPECT_EQ(g.colWidth(3), 30);
    EXPECT_EQ(g.colWidth(6), 0);
    EXPECT_EQ(g.colWidth(9), 0);

    // A double click copies the definition into the editor's current row.
    btv.GrdBTDblClick();
    // Grid row 1 is element 0 of the editor's rows. The copy must arrive there and in the grid, so
    // both are checked.
    const TFlaechenZeile& z = f.Zeilen().at(0);
    EXPECT_EQ(z.Text(SpBauteilcode), "T-A");
    EXPECT_EQ(z.Text(SpBezeichnung), "Wand A");
    EXPECT_TRUE(z.Haken(SpManUWert));
    EXPECT_EQ(z.Text(SpUWert), "1,10");
    EXPECT_EQ(z.Text(SpWDIst), "13");
    EXPECT_EQ(z.Text(SpWLSSan), "0,035");
    EXPECT_EQ(z.Text(SpUSan), "0,3");
    EXPECT_EQ(G().cell(SpWDIst, 1), "13");
    EXPECT_TRUE(G().checked(SpManUWert, 1));
    EXPECT_EQ(f.Zeilen().at(1).Text(SpBezeichnung), ""); // the other row stays
    EXPECT_TRUE(btv.isVisible());

    // The other code lists its own; Enter hides the window.
    G().selectCell(SpBezeichnung, 2);
    f.ZeigeProjektbauteile();
    // The same window is filled again for the FA row: the heading and the one window remain.
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(0, 1), "Fenster");
    Taste(btv, Qt::Key_Return);
    EXPECT_FALSE(btv.isVisible());
    EXPECT_TRUE(hook->shown().isEmpty());
}

// Rows saved before and after the grid formatted their U-values hold the same window as "2,7"
// and "2,70", "0,6" and "0,60": the list shows each window once, its numbers in one form, and
// the grid keeps its U-values in that form while rows are selected and the tick runs.
TEST_F(SummenUndBTVTest, OneComponentIsOneEntryAndUValuesKeepOneFormat) {
    // Builds window rows that differ in identifier, description and the spelling of their U-values
    // and in nothing else, so rows with the same description can merge only if "2,7" and "2,70"
    // count as equal.
    const auto fenster = [](const char* sID, const char* sBeschreibung, const char* sU, const char* sK) {
        TQOR_Kor_MastdatZeile d = Gespeichert("P1", sID, "FA", sBeschreibung, "0");
        d.sManUWert.clear();
        d.sKMittel = QString::fromUtf8(sU);
        d.sKWert = QString::fromUtf8(sK);
        d.sWLZ.clear();
        d.sProzentsatzneu.clear();
        return d;
    };
    // Five rows for two windows. The last one also has a decimal point in place of the comma.
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_Kor_MastdatZeile>{fenster("20000000000001", "Fenster 2-fach", "2,7", "2,7"),
                                                fenster("20000000000002", "Fenster 2-fach", "2,70", "2,70"),
                                                fenster("20000000000003", "Fenster 3-fach", "0,6", "0,6"),
                                                fenster("20000000000004", "Fenster 3-fach", "0,60", "0,60"),
                                                fenster("20000000000005", "Fenster 3-fach", "0.6", "0,6")});
    // The door has no typed U-value, only "1" in SpKWert, from which the grid has to make "1,00".
    TFlaechenZeile tuer = Zeile("TA", "2", "S", QStringLiteral("T-1"));
    tuer.Text(SpKWert) = QStringLiteral("1");
    TFlaechenZeile fa = Zeile("FA", "2", "S");
    TFrmMain& f = Oeffne({tuer, fa});

    // The derived U-value of the door: "1,00" when selected, after the tick, after another row.
    Waehle(SpUWert, 1);
    EXPECT_EQ(G().cell(SpUWert, 1), "1,00");
    // The tick is called directly, so the result does not depend on the timer's interval.
    f.Timer1Timer();
    EXPECT_EQ(G().cell(SpUWert, 1), "1,00");
    Waehle(SpUWert, 2);
    f.Timer1Timer();
    Waehle(SpBezeichnung, 1);
    EXPECT_EQ(G().cell(SpUWert, 1), "1,00");

    // Choosing a cell in the window's row is enough to bring up the re-use window; nothing here
    // asks for it explicitly.
    Waehle(SpBezeichnung, 2);
    TFrmBTV& btv = f.FrmBTV();
    ASSERT_TRUE(btv.isVisible());
    const auto& g = *Kind<platform::Grid>(btv, "GrdBT");
    ASSERT_EQ(g.rows(), 3) << "one entry per window";
    EXPECT_EQ(Zeile(g, 1, 3), (QStringList{"Fenster 3-fach", "", "0,60"}));
    EXPECT_EQ(Zeile(g, 2, 3), (QStringList{"Fenster 2-fach", "", "2,70"}));
    btv.GrdBTDblClick();
    EXPECT_EQ(G().cell(SpUWert, 2), "2,70");
    EXPECT_EQ(G().cell(SpBezeichnung, 2), "Fenster 2-fach");
}

TEST_F(SummenUndBTVTest, TheReuseWindowKeepsThePlannersPlaceAndShowsTheRenovationWithoutActualState) {
    // The second argument false opens the renovation. Column 3, the actual insulation, is
    // therefore closed below, while columns 6 and 8 are open.
    TFrmMain& f = Oeffne({Zeile("WA", "10", "S")}, false);
    f.show();
    f.move(100, 50);
    f.ZeigeProjektbauteile();
    TFrmBTV& btv = f.FrmBTV();
    // The first place is directly to the right of the editor's frame, at y 150 for an editor whose
    // top is at 50.
    const QPoint daneben(100 + f.frameGeometry().width(), 150);
    EXPECT_EQ(btv.pos(), daneben);
    const auto& g = *Kind<platform::Grid>(btv, "GrdBT");
    EXPECT_EQ(g.colWidth(3), 0);
    EXPECT_EQ(g.colWidth(6), 30);
    EXPECT_EQ(g.colWidth(8), 45);
    EXPECT_EQ(g.rows(), 1); // nothing stored yet
    // Later showings leave the planner's place, also in the next editor of the same program run.
    btv.move(1300, 600);
    f.ZeigeProjektbauteile();
    EXPECT_EQ(btv.pos(), QPoint(1300, 600));
    EXPECT_EQ(btv.Aufrufe(), 2);
    btv.hide();
    // A new editor with its own re-use window; f and btv are not used from here on. It is moved to
    // the same spot, so daneben is valid for it too.
    TFrmMain& g2 = Oeffne({Zeile("WA", "10", "S")}, false);
    g2.show();
    g2.move(100, 50);
    g2.ZeigeProjektbauteile();
    EXPECT_EQ(g2.FrmBTV().pos(), QPoint(1300, 600));
    // A place over the current row is left for one beside the editor.
    const QRect zelle = G().visualRect(G().cells().index(0, SpBezeichnung));
    // Puts the window's top 50 pixels above the current cell, so that it covers the row. move()
    // takes screen coordinates, hence the mapping from the viewport.
    g2.FrmBTV().move(G().viewport()->mapToGlobal(zelle.topLeft()) - QPoint(0, 50));
    g2.ZeigeProjektbauteile();
    EXPECT_EQ(g2.FrmBTV().pos(), daneben);
}

// At 1024 × 700 the editor takes the screen: the re-use window stands over the grid away from the
// current row and above the bottom buttons, whichever row is clicked, and it takes no keyboard
// focus: F8 right after the click inserts a row, typing goes into the grid.
TEST_F(SummenUndBTVTest, OnASmallScreenTheReuseWindowLeavesRowButtonsAndKeysFree) {
    // Set before the editor is opened, because the editor chooses its size and place while it is
    // being built.
    platform::setScreenSizeOverride(QSize(1024, 700));
    TFlaechenZeilen zeilen;
    // Codes repeat as WA, FA, DA. The rows clicked below, 1, 6, 10, 17 and 3, are WA, DA, WA, FA
    // and DA, so each code gets its turn.
    for (int i = 0; i < 18; ++i)
        zeilen << Zeile(i % 3 == 0 ? "WA" : i % 3 == 1 ? "FA" : "DA", "2", "S");
    TFrmMain& f = Oeffne(zeilen);
    f.show();
    f.activateWindow();
    // Without an active window focusWidget() is null and the focus checks below would mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &G()) << "the keyboard starts in the grid";
    TFrmBTV& btv = f.FrmBTV();
    EXPECT_TRUE(btv.testAttribute(Qt::WA_ShowWithoutActivating));
    // Brings a child widget into screen coordinates, the system of frameGeometry(); rectangles of
    // different systems cannot be compared.
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (int r : {1, 6, 10, 17, 3}) {
        SCOPED_TRACE(r);
        // The cell model has no heading row, so grid row r is model row r - 1.
        const QRect zelle = G().visualRect(G().cells().index(r - 1, SpBezeichnung));
        QTest::mouseClick(G().viewport(), Qt::LeftButton, {}, zelle.center());
        ASSERT_TRUE(LayoutsSetzen());
        ASSERT_TRUE(btv.isVisible());
        ASSERT_EQ(G().currentGridRow(), r);
        const QRect fenster = btv.frameGeometry();
        // The whole visible width of the row, not just the clicked cell: the planner must be able
        // to read all of it.
        const QRect zeile(G().viewport()->mapToGlobal(QPoint(0, zelle.top())), QSize(G().viewport()->width(), zelle.height()));
        EXPECT_FALSE(fenster.intersects(zeile)) << fenster.top() << "-" << fenster.bottom() << " row " << zeile.top();
        EXPECT_FALSE(fenster.intersects(global(Teil<QPushButton>("BtnOk"))));
        EXPECT_FALSE(fenster.intersects(global(Teil<QPushButton>("BtnExit"))));
        // The room's totals and the comment under the grid stay readable.
        for (const char* sName : {"LabTransmissionGes", "LabWBRGes", "LabRHzLastGes", "LabHinw"})
            EXPECT_FALSE(fenster.intersects(global(Teil<QLabel>(sName)))) << sName;
        EXPECT_FALSE(fenster.intersects(global(Teil<QLineEdit>("EdKomm"))));
        EXPECT_TRUE(QRect(0, 0, 1024, 700).contains(fenster));
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_EQ(QApplication::focusWidget(), &G());
    }
    const qsizetype n = f.Zeilen().size();
    // Sent to whatever holds the focus and not to the grid by name, so it would miss the editor if
    // the re-use window had taken the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Zeilen().size(), n + 1) << "F8 reached the editor";
}

// The row is complete, so the checked save accepts it. Nothing is stored beforehand and the re-use
// window is closed; what it lists afterwards can only come from this save.
TEST_F(SummenUndBTVTest, AnExplicitSaveOffersTheSavedComponents) {
    TFlaechenZeile wand = Zeile("WA", "10", "S", QStringLiteral("T-NEU"));
    wand.Text(SpBezeichnung) = QStringLiteral("Neue Wand");
    wand.Text(SpKWert) = QStringLiteral("0,8");
    wand.Text(SpUWert) = QStringLiteral("0,8");
    wand.Text(SpGrenztAn) = QStringLiteral("Außenluft");
    wand.Text(SpFx) = QStringLiteral("1");
    wand.Text(SpBreite) = QStringLiteral("5");
    wand.Text(SpHoehe) = QStringLiteral("2");
    wand.Text(SpBrutto) = QStringLiteral("10");
    wand.Text(SpAZ) = QStringLiteral("1");
    wand.Text(SpID) = QStringLiteral("20000000000009");
    wand.Text(SpNummer) = QStringLiteral("P1");
    wand.Text(SpHKID) = QStringLiteral("HK1");
    wand.Text(SpRaumID) = QStringLiteral("R1");
    TFrmMain& f = Oeffne({wand});
    EXPECT_FALSE(f.FrmBTV().isVisible());
    Teil<QPushButton>("BtnSave")->click();
    // A message would mean that a check refused the row; its text becomes the failure text.
    for (const platform::ShownMessage& m : hook->shown())
        ADD_FAILURE() << m.text.toStdString();
    const auto gespeichert = LeseZeilen<TQOR_Kor_MastdatZeile>(QStringLiteral("qor_temp"), {});
    ASSERT_EQ(gespeichert.size(), 1);
    EXPECT_EQ(gespeichert.at(0).sKZ_Neu, "WA");
    EXPECT_EQ(gespeichert.at(0).sNummer, "P1");
    EXPECT_EQ(gespeichert.at(0).sBeschreibung, "Neue Wand");
    EXPECT_EQ(G().currentGridRow(), 1);
    EXPECT_TRUE(f.FrmBTV().isVisible());
    ASSERT_EQ(f.FrmBTV().Liste().size(), 1);
    EXPECT_EQ(f.FrmBTV().Liste().at(0).sBezeichnung, "Neue Wand");
}

} // namespace
