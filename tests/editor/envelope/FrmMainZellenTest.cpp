// Cell editing in the envelope editor's grid, typed through the real window offscreen: the
// editor of each column, the range box once per cell left, letters ending a number edit, a typed
// gross area replacing count and measures, the window question after a window's height.
#include "editor/envelope/TFrmMain.h"
#include "editor/envelope/THuellDialoge.h"
#include "editor/envelope/TFrmZurueck.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "tests/editor/envelope/Huellfenster.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Listenwahl.h"
#include "tests/support/OffeneBox.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/ZahlenfeldProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kTemp = QStringLiteral("qor_temp");

class FrmMainZellenTest : public HuellFensterTest {
protected:
    FrmMainZellenTest() {
        rec.dRaumTemp = 20;
        rec.dAussenTempRaum = -12;
    }

    // The room with one wall 2 m × 3 m (gross area 7,50 with the factor 1,25) and a window row
    // without measures, the window shown and the grid focused in edit mode.
    TFrmMain& Oeffne() {
        TQOR_Kor_MastdatZeile w = Huellsatz("P1", "R1", "W1");
        w.sKZ_Neu = QStringLiteral("WA");
        w.sAZ = QStringLiteral("1");
        w.sBreite = QStringLiteral("2");
        w.sHoehe = QStringLiteral("3");
        w.sFaktorFl = QStringLiteral("1,25");
        w.sBruttoflaeche = QStringLiteral("7,50");
        w.sNettoflaeche = QStringLiteral("7,50");
        w.sGrenztAn = QStringLiteral("Außenluft");
        TQOR_Kor_MastdatZeile f = Huellsatz("P1", "R1", "F1");
        f.sKZ_Neu = QStringLiteral("FA");
        f.sAZ = QStringLiteral("1");
        f.sFaktorFl = QStringLiteral("1");
        f.sGWert = QStringLiteral("0,6");
        FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{w, f});
        HuellFensterTest::Oeffne();
        frm->show();
        QApplication::setActiveWindow(frm.get());
        G().setFocus();
        return *frm;
    }
    // Types into cell (c, r) as a planner does: select, type, end with the key.
    void Tippe(int c, int r, const QString& s, Qt::Key ende = Qt::Key_Tab) {
        G().selectCell(c, r);
        Tasten(s);
        QTest::keyClick(QApplication::focusWidget(), ende);
    }
    // Each key to the widget that has the focus then: the grid, then the editor the key opened.
    static void Tasten(const QString& s) {
        for (QChar ch : s)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    // ROHK questions the tick asks.
    int TaktMitFragen() {
        int n = 0;
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            n += dynamic_cast<TFrmFrage*>(&d) != nullptr;
            return QDialog::Rejected;
        });
        frm->Timer1Timer();
        return n;
    }
};

} // namespace

TEST_F(FrmMainZellenTest, EachColumnHasItsEditor) {
    rec.bDIN = true;
    TFrmMain& f = Oeffne();
    struct Fall {
        int iSpalte;
        const char* sEditor; // nullptr: the grid's own text editor
    };
    const Fall faelle[] = {{SpArt, "CBArt"},       {SpNr, "EdLfd"},     {SpKZ, "CBKZ"},     {SpGrenztAn, "CBGA"},
                           {SpHR, "CBHR"},         {SpBreite, "EdB"},   {SpHoehe, "EdH"},   {SpBrutto, "EdBFL"},
                           {SpNetto, "EdNFL"},     {SpUWert, "EdUWert"}, {SpFx, "EdFWert"}, {SpBezeichnung, nullptr},
                           {SpAZ, nullptr},        {SpFaktor, nullptr}};
    for (const Fall& c : faelle) {
        QWidget* w = f.GrdFlaecheGetEditControl(c.iSpalte, 1);
        EXPECT_EQ(w ? w->objectName() : QString(), c.sEditor ? QString::fromUtf8(c.sEditor) : QString())
            << c.iSpalte;
    }
    EXPECT_TRUE(Kind<QLineEdit>(f, "EdLfd")->isReadOnly());
    EXPECT_TRUE(Kind<QLineEdit>(f, "EdFWert")->isReadOnly());
    EXPECT_TRUE(Kind<QLineEdit>(f, "EdUWert")->isReadOnly()) << "no manual tick on the wall";
    G().setChecked(SpManUWert, 1, true);
    f.GrdFlaecheGetEditControl(SpUWert, 1);
    EXPECT_FALSE(Kind<QLineEdit>(f, "EdUWert")->isReadOnly());

    // The adjacency list is rebuilt for the row: a window has no "Erdreich".
    auto* CBGA = Kind<QComboBox>(f, "CBGA");
    f.GrdFlaecheGetEditControl(SpGrenztAn, 1);
    EXPECT_EQ(CBGA->count(), 6);
    f.GrdFlaecheGetEditControl(SpGrenztAn, 2);
    EXPECT_EQ(CBGA->findText(QStringLiteral("Erdreich")), -1);
    EXPECT_EQ(CBGA->itemText(4), "unbeh. Dachboden");
    auto* CBKZ = Kind<QComboBox>(f, "CBKZ");
    EXPECT_EQ(CBKZ->count(), 18);
    EXPECT_EQ(CBKZ->itemText(0), "DA") << "the code list is sorted";
    EXPECT_EQ(Kind<QComboBox>(f, "CBArt")->itemText(1), "HH");
}

// F2 belongs to the hand-over values; a typed digit still opens the cell.
TEST_F(FrmMainZellenTest, F2OpensNoCell) {
    TFrmMain& f = Oeffne();
    G().selectCell(SpBreite, 1);
    QTest::keyClick(&G(), Qt::Key_F2);
    QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
    EXPECT_FALSE(Kind<QLineEdit>(f, "EdB")->isVisible());
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].caption, "Information");
    QTest::keyClick(&G(), Qt::Key_4);
    EXPECT_TRUE(Kind<QLineEdit>(f, "EdB")->isVisible());
}

TEST_F(FrmMainZellenTest, RangeBoxOncePerCellLeftAndTheResetValue) {
    TFrmMain& f = Oeffne();
    Tippe(SpAZ, 1, QStringLiteral("0"));
    ASSERT_EQ(hook->shown().size(), 1) << "one box for one cell left";
    EXPECT_EQ(hook->shown()[0].caption, "Wertebereichsprüfung");
    EXPECT_EQ(hook->shown()[0].text, "Ungültige Eingabe im Feld: Anzahl.\n\nWertebereich: 1  - 100 .");
    EXPECT_EQ(G().cell(SpAZ, 1), "1");
    EXPECT_EQ(f.Zeilen()[0].Text(SpAZ), "1");
    EXPECT_EQ(G().cell(SpBrutto, 1), "7,50") << "the area recomputed with count 1";

    Tippe(SpAZ, 1, QStringLiteral("2"));
    EXPECT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(f.Zeilen()[0].Text(SpBrutto), "15,00");

    // The deduction's maximum is the row's gross area, in m².
    Tippe(SpAnbauAbzug, 1, QStringLiteral("16"));
    ASSERT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(hook->shown()[1].text, "Ungültige Eingabe im Feld: Anbau-Abzug.\n\nWertebereich: 0 m² - 15 m².");
    EXPECT_EQ(f.Zeilen()[0].Text(SpAnbauAbzug), "0");

    // A window's g-value out of range empties the cell; moving through cells without a check
    // shows nothing more.
    Tippe(SpGWert, 2, QStringLiteral("0,95"));
    ASSERT_EQ(hook->shown().size(), 3);
    EXPECT_EQ(f.Zeilen()[1].Text(SpGWert), "");
    G().selectCell(SpNeigung, 1);
    QTest::keyClick(&G(), Qt::Key_Tab);
    QTest::keyClick(&G(), Qt::Key_Left);
    EXPECT_EQ(hook->shown().size(), 3);
}

TEST_F(FrmMainZellenTest, LettersEndANumberEditAndDescriptionsAreCut) {
    TFrmMain& f = Oeffne();
    G().selectCell(SpFaktor, 1);
    Tasten(QStringLiteral("1.5x"));
    EXPECT_FALSE(G().isEditing()) << "the letter ended the edit like Enter";
    EXPECT_EQ(f.Zeilen()[0].Text(SpFaktor), "1,5");
    EXPECT_EQ(f.Zeilen()[0].Text(SpBrutto), "9,00");

    const QString s129 = QString(128, QLatin1Char('a')) + QStringLiteral("b");
    // Left with the arrow: Tab would move on to the shape column and open its dialog.
    Tippe(SpBezeichnung, 1, s129, Qt::Key_Return);
    QTest::keyClick(&G(), Qt::Key_Left);
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].caption, "Hinweis");
    EXPECT_EQ(hook->shown()[0].text, "Sie können max. 128 Zeichen als Bezeichnung erfassen.");
    EXPECT_EQ(G().cell(SpBezeichnung, 1), QString(128, QLatin1Char('a')));
    Tippe(SpBezeichnung, 1, QString(128, QLatin1Char('c')), Qt::Key_Return);
    QTest::keyClick(&G(), Qt::Key_Left);
    EXPECT_EQ(hook->shown().size(), 1) << "128 characters pass";
}

TEST_F(FrmMainZellenTest, TypedGrossAreaReplacesCountAndMeasures) {
    TFrmMain& f = Oeffne();
    G().selectCell(SpBrutto, 1);
    QTest::keyClick(&G(), Qt::Key_1);
    ASSERT_EQ(G().openEditControl(), Kind<QLineEdit>(f, "EdBFL"));
    for (int c : {SpAZ, SpBreite, SpHoehe}) {
        EXPECT_EQ(G().cell(c, 1), "") << c;
        EXPECT_EQ(f.Zeilen()[0].Text(c), "") << c;
    }
    Tasten(QStringLiteral("2.5a.7"));
    EXPECT_EQ(Kind<QLineEdit>(f, "EdBFL")->text(), "12,57") << "'.' is ',' and only one separator stays";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(G().cell(SpBrutto, 1), "12,57");
    EXPECT_EQ(f.Zeilen()[0].Text(SpBrutto), "12,57");
    EXPECT_TRUE(hook->shown().isEmpty());
}

TEST_F(FrmMainZellenTest, WindowQuestionAfterHeightNotAfterWidth) {
    Oeffne();
    G().selectCell(SpBreite, 2);
    EXPECT_EQ(TaktMitFragen(), 0);
    Tippe(SpBreite, 2, QStringLiteral("1.2"), Qt::Key_Return);
    EXPECT_EQ(G().cell(SpBreite, 2), "1,2");
    EXPECT_EQ(TaktMitFragen(), 0) << "not after the width alone";
    Tippe(SpHoehe, 2, QStringLiteral("1,5"), Qt::Key_Return);
    EXPECT_EQ(G().cell(SpBrutto, 2), "1,80");
    EXPECT_EQ(TaktMitFragen(), 1) << "the new window asks for a box and a niche";
    EXPECT_EQ(TaktMitFragen(), 0) << "once";
}

TEST_F(FrmMainZellenTest, ShapeMarkAndNoChecksInViewMode) {
    TFrmMain& f = Oeffne();
    f.SetzeFlaechenform(1, 3);
    EXPECT_EQ(G().cell(SpFormel, 1), "x");
    EXPECT_EQ(f.Zeilen()[0].Text(SpFormelNr), "3");
    EXPECT_FALSE(G().picture(SpFormel, 1).isNull());
    f.SetzeFlaechenform(1, 1);
    EXPECT_EQ(f.Zeilen()[0].Text(SpFormel), "");
    EXPECT_EQ(G().cell(SpFormelNr, 1), "1");

    // The view mode changes no cell: leaving one checks nothing.
    hook->answer(platform::Answer::No);
    f.PnlEditClick();
    ASSERT_TRUE(f.Ansichtsmodus());
    const auto nBoxen = hook->shown().size();
    f.Zeilen()[0].Text(SpAZ) = QStringLiteral("0");
    f.GrdFlaecheCellExit(SpAZ, 1);
    EXPECT_EQ(f.Zeilen()[0].Text(SpAZ), "0");
    EXPECT_EQ(hook->shown().size(), nBoxen);
}

// The editor on the two rows with real boxes, for a look under X:
//   DISPLAY=:61 QT_QPA_PLATFORM=xcb editor_envelope_window_tests
//       --gtest_also_run_disabled_tests --gtest_filter=FrmMainZellenTest.DISABLED_Zeigen
TEST_F(FrmMainZellenTest, DISABLED_Zeigen) {
    hook.reset();
    Oeffne().exec();
}

TEST_F(FrmMainZellenTest, PastedJunkGivesOneBoxKeepsTheCellAndStoresNothing) {
    TFrmMain& f = Oeffne();
    ASSERT_TRUE(f.Speichern());
    const QStringList vorher = DatenbankInhalt(kTemp);
    int iGeprueft = 0;
    for (const TZahlenfeld& z : Zahlenfelder()) {
        if (QLatin1String(z.sFenster) != QLatin1String("TFrmMain"))
            continue;
        SCOPED_TRACE(z.sSpalte);
        const int c = ZahlenSpalte(frm.get(), z);
        ASSERT_GE(c, 0) << "the table names a column of the grid";
        const QString sVorher = G().cell(c, 1);
        // A paste skips columns out of sight (inclination and deduction start at width 0).
        if (G().colWidth(c) == 0)
            G().setColWidth(c, 40);
        for (const QString& s : FeindlicheTexte(z)) {
            SCOPED_TRACE(s.toStdString());
            hook->clear();
            FuegeZahlEin(frm.get(), z, s, Kind<QLineEdit>(f, "EdKomm"));
            EXPECT_EQ(hook->captions(), QStringList{QStringLiteral("Hinweis")});
            if (!hook->shown().isEmpty()) {
                EXPECT_EQ(hook->shown()[0].text, QStringLiteral("Ungültige Eingabe im Feld: ") +
                                                     QString::fromUtf8(z.sLabel) +
                                                     QStringLiteral(".\n\nBitte geben Sie eine Zahl ein."));
            }
            EXPECT_EQ(G().cell(c, 1), sVorher);
            EXPECT_EQ(f.Zeilen()[0].Text(c), sVorher);
            ++iGeprueft;
        }
    }
    EXPECT_GE(iGeprueft, 100) << "every number column was probed";
    ASSERT_TRUE(f.Speichern());
    EXPECT_EQ(DatenbankInhalt(kTemp), vorher);
}

// An over-long text pasted into a cell's editor (the grid's own for a description, a number
// editor the grid borrows for a width) is refused when the editor is left, by a box that opens
// only after the editor has closed, however it is left; the cell and the row keep what they held.
// A number longer than its column (25 characters) is refused like any text that is no number.
TEST_F(FrmMainZellenTest, AnOverlongPasteIntoACellEditorIsRefusedOnlyAfterTheEditorClosed) {
    TFrmMain& f = Oeffne();
    TOffeneBox box(*hook);
    struct Fall {
        int iSpalte;
        QString sText;
        const char* sWeg;
        QString sMeldung; // empty: no box (Escape gives the edit up)
    };
    const QString sLang =
        QStringLiteral("Der Text ist zu lang: dieses Feld nimmt höchstens 255 Zeichen auf.");
    const QString sBreite =
        QStringLiteral("Ungültige Eingabe im Feld: Breite.\n\nBitte geben Sie eine Zahl ein.");
    const QString s300 = QString(150, QLatin1Char('x')) + QLatin1Char('\t') + QString(149, QLatin1Char('y'));
    const QString s26 = QStringLiteral("2,500000000000000000000001");
    const Fall faelle[] = {
        {SpBezeichnung, s300, "Return", sLang},     {SpBezeichnung, s300, "Klick", sLang},
        {SpBezeichnung, s300, "Escape", QString()}, {SpBreite, s26, "Return", sBreite},
        {SpBreite, s26, "Klick", sBreite},          {SpBreite, s26, "Escape", QString()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.iSpalte) + " " + fall.sWeg);
        const QString sVorher = G().cell(fall.iSpalte, 1);
        hook->clear();
        G().setFocus();
        G().selectCell(fall.iSpalte, 1);
        static_cast<QAbstractItemView&>(G()).edit(G().model()->index(0, fall.iSpalte));
        QLineEdit* e = G().openEditControl() ? qobject_cast<QLineEdit*>(G().openEditControl())
                                             : G().viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->setFocus();
        e->selectAll();
        QApplication::clipboard()->setText(fall.sText);
        QTest::keySequence(e, QKeySequence::Paste);
        const QString sWeg = QString::fromUtf8(fall.sWeg);
        if (sWeg == QLatin1String("Klick"))
            QTest::mouseClick(G().viewport(), Qt::LeftButton, {},
                              G().visualRect(G().model()->index(1, SpFaktor)).center());
        else
            QTest::keyClick(e, sWeg == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(G().isEditing());
        EXPECT_EQ(hook->shown().size(), fall.sMeldung.isEmpty() ? 0 : 1);
        if (!fall.sMeldung.isEmpty()) {
            EXPECT_EQ(hook->shown().value(0).text, fall.sMeldung);
        }
        EXPECT_EQ(box.UeberEditor(), 0) << "no box opened over the open editor";
        EXPECT_EQ(G().cell(fall.iSpalte, 1), sVorher);
        EXPECT_EQ(f.Zeilen()[0].Text(fall.iSpalte), sVorher);
    }
    ASSERT_TRUE(f.Speichern());
    const auto d =
        LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{Spalten::QOR_Kor_Mastdat::ID, QStringLiteral("W1")}});
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(TBib::Text2Zahl(d[0].sBreite), 2);
}

// A generated ceiling row without a component, and a stored ceiling of another room whose adjacency
// differs: the adjacency picked in the list stays, however the cell is left (Esc included), while
// the row takes the stored component.
TEST_F(FrmMainZellenTest, EveryWayOutOfTheAdjacencyCellKeepsThePlannersChoice) {
    rec.bDIN = true; // the list offers "unbeh. Dachboden"
    rec.dWBRZuschlag = 0;
    struct Fall {
        const char* sWahl;
        const char* sGespeichert;
        const char* sWeg;
        const char* sTemp; // adjacent temperature of the choice at 20 °C inside, -12 °C outside (attic: Fx 0,9)
    };
    const Fall faelle[] = {
        {"beheizt", "unbeh. Dachboden", "Esc", "20"},   {"beheizt", "unbeh. Dachboden", "Enter", "20"},
        {"beheizt", "unbeh. Dachboden", "Tab", "20"},   {"beheizt", "unbeh. Dachboden", "Klick", "20"},
        {"unbeh. Dachboden", "beheizt", "Esc", "-8,8"}, {"unbeh. Dachboden", "beheizt", "Enter", "-8,8"},
        {"unbeh. Dachboden", "beheizt", "Klick", "-8,8"},
    };
    int n = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.sWahl) + " / " + fall.sWeg);
        // Each case in a project of its own.
        const QString sPj = QStringLiteral("P%1").arg(++n);
        rec.sProjektID = sPj;
        TQOR_Kor_MastdatZeile g = Huellsatz("", "R1", "");
        g.sNummer = sPj;
        g.sID = sPj + QStringLiteral("-g");
        g.sKZ_Neu = QStringLiteral("DN");
        g.sAZ = QStringLiteral("1");
        g.sBruttoflaeche = QStringLiteral("18");
        g.sNettoflaeche = QStringLiteral("18");
        g.sBeschreibung = QStringLiteral("Hier klicken um für die Decke den U-Wert zu wählen...");
        g.sGrenztAn = QStringLiteral("bitte wählen");
        TQOR_Kor_MastdatZeile s = Huellsatz("", "R2", "");
        s.sNummer = sPj;
        s.sID = sPj + QStringLiteral("-s");
        s.sKZ_Neu = QStringLiteral("DN");
        s.sKMittel = QStringLiteral("1");
        s.sKWert = QStringLiteral("1");
        s.sFX = QStringLiteral("1");
        s.sBauteilbezeichnung = QStringLiteral("DE.OD.01");
        s.sBeschreibung = QStringLiteral("Holzbalkendecke");
        s.sGrenztAn = QString::fromUtf8(fall.sGespeichert);
        FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{g, s});
        frm.reset();
        HuellFensterTest::Oeffne();
        TFrmMain& f = *frm;
        f.show();
        QApplication::setActiveWindow(&f);
        G().setFocus();
        hook->clear();

        // The list opens on the cell; the planner picks the adjacency (the attic's factor as offered).
        G().selectCell(SpGrenztAn, 1);
        static_cast<QAbstractItemView&>(G()).edit(G().model()->index(0, SpGrenztAn));
        auto* CBGA = Kind<QComboBox>(f, "CBGA");
        ASSERT_EQ(G().openEditControl(), CBGA);
        const int iWahl = CBGA->findText(QString::fromUtf8(fall.sWahl));
        ASSERT_GE(iWahl, 0);
        {
            platform::DialogHookGuard fx([](QDialog&) -> std::optional<int> { return QDialog::Accepted; });
            CBGA->setCurrentIndex(iWahl);
            emit CBGA->activated(iWahl);
        }
        const QString sWeg = QString::fromUtf8(fall.sWeg);
        if (sWeg == QLatin1String("Esc"))
            QTest::keyClick(CBGA, Qt::Key_Escape);
        else if (sWeg == QLatin1String("Enter"))
            QTest::keyClick(CBGA, Qt::Key_Return);
        else if (sWeg == QLatin1String("Tab"))
            QTest::keyClick(CBGA, Qt::Key_Tab);
        else
            G().selectCell(SpBezeichnung, 1);
        EXPECT_FALSE(G().openEditControl());
        EXPECT_EQ(f.Zeilen()[0].Text(SpGrenztAn), QString::fromUtf8(fall.sWahl));
        EXPECT_EQ(f.Zeilen()[0].Text(SpBezeichnung), "Holzbalkendecke") << "the stored component is taken";

        // The tick computes the choice, the save stores it.
        {
            platform::DialogHookGuard keine([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
            f.Timer1Timer();
        }
        EXPECT_EQ(G().cell(SpGrenztAn, 1), QString::fromUtf8(fall.sWahl));
        EXPECT_EQ(G().cell(SpTemp, 1), QString::fromUtf8(fall.sTemp));
        ASSERT_TRUE(f.DoSpeichern(false));
        const auto d = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{Spalten::QOR_Kor_Mastdat::ID, g.sID}});
        ASSERT_EQ(d.size(), 1);
        EXPECT_EQ(d[0].sGrenztAn, QString::fromUtf8(fall.sWahl));
        EXPECT_EQ(d[0].sTemp, QString::fromUtf8(fall.sTemp));
        EXPECT_TRUE(hook->shown().isEmpty()) << hook->shown()[0].text.toStdString();
    }
}

// A value picked with the mouse from a list of the wall's row, its editor still open, stays in the
// row whichever way the planner leaves the cell, and is stored: a click into the comment field
// (then saved), or "Übernehmen und schließen" back to the room dimensions.
TEST_F(FrmMainZellenTest, AMousePickFromAListIsStoredWhicheverWayTheCellIsLeft) {
    struct Liste {
        int iSpalte;
        const char* sListe;
        QString sWahl;
        QString TQOR_Kor_MastdatZeile::*pFeld;
    };
    const Liste listen[] = {
        {SpKZ, "CBKZ", QStringLiteral("WE"), &TQOR_Kor_MastdatZeile::sKZ_Neu},
        {SpGrenztAn, "CBGA", QStringLiteral("Erdreich"), &TQOR_Kor_MastdatZeile::sGrenztAn},
        {SpHR, "CBHR", QStringLiteral("NO"), &TQOR_Kor_MastdatZeile::sHR},
    };
    const DatabaseCopy kopie(kTemp);
    for (const Liste& l : listen) {
        for (const bool bUebernehmen : {false, true}) {
            SCOPED_TRACE(std::string(l.sListe) +
                         (bUebernehmen ? ", Übernehmen und schließen" : ", Erläuterung"));
            frm.reset();
            kopie.restore();
            TFrmMain& f = Oeffne();
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            hook->clear();
            auto* cb = Kind<QComboBox>(f, l.sListe);
            G().setFocus(Qt::MouseFocusReason);
            Waehle(l.iSpalte, 1);
            QTest::keyClick(&G(), Qt::Key_Down, Qt::AltModifier);
            ASSERT_EQ(G().openEditControl(), cb);
            KlickeListeneintrag(cb, l.sWahl);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f)) << "the window is active again once the list closed";
            ASSERT_EQ(G().openEditControl(), cb) << "the editor stays open after the pick";
            if (bUebernehmen) {
                platform::DialogHookGuard zurueck([](QDialog& d) -> std::optional<int> {
                    FensterKind<QRadioButton>(d, "RBZurueck")->setChecked(true);
                    static_cast<TFrmZurueck&>(d).BtnOkClick();
                    return QDialog::Accepted;
                });
                QTest::mouseClick(Kind<QPushButton>(f, "BtnOk"), Qt::LeftButton);
                EXPECT_FALSE(f.isVisible());
            } else {
                QTest::mouseClick(Kind<QLineEdit>(f, "EdKomm"), Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_FALSE(G().openEditControl());
                EXPECT_EQ(G().cell(l.iSpalte, 1), l.sWahl);
                EXPECT_EQ(f.Zeilen()[0].Text(l.iSpalte), l.sWahl);
                ASSERT_TRUE(f.DoSpeichern(false));
            }
            const auto d = LeseZeilen<TQOR_Kor_MastdatZeile>(
                kTemp, {{Spalten::QOR_Kor_Mastdat::ID, QStringLiteral("W1")}});
            ASSERT_EQ(d.size(), 1);
            EXPECT_EQ(d[0].*l.pFeld, l.sWahl);
            EXPECT_TRUE(hook->shown().isEmpty()) << qPrintable(hook->captions().join(QLatin1Char('|')));
        }
    }
}
