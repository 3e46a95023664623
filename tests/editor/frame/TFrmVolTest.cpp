/*
 * Drives the editor window TFrmVol through its start, key handling, placement, saving and closing,
 * and reads the outcome back from its widgets, the shared record rec, the start log and the
 * message boxes that hook collects. Input has to be in place before Oeffne(), because the window
 * takes the record, the databases and the screen size while it is being built. Tests that need
 * several windows end each one with frm.reset() before opening the next. Widgets are found by
 * object name, either in the window or in the subsystem that Teil<T>() returns, so renaming one in
 * the editor breaks the lookup here. A rec.iSpeicherStatus of 7 stands for "neither saved nor
 * cancelled".
 */
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/insulation/TDaemmung.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/volume/TVolumen.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Empty parts are dropped so that the line break at the end of the log does not count as a line;
// the exact size checks of the callers depend on that.
QStringList StartLog(const TempProgramFolder& tmp) {
    return QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_Start.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The texts in the order they must appear, without the time stamp in front. The empty third entry
// only holds the place of the window caption, which is known at run time; PruefeStartLog() swaps
// it in at index 2, so a step inserted before it means changing that index too.
const QStringList kStartSchritte{
    QStringLiteral("Konstruktor..."),
    QStringLiteral("Alias für ZYR = qor_main"),
    QString(), // the caption
    QStringLiteral("Konstruktor fertig..."),
    QStringLiteral("FormCreate..."),
    QStringLiteral("ProjektDatenEinlesen()..."),
    QStringLiteral("ProjektDatenEinlesen() fertig..."),
    QStringLiteral("TreeLaden()..."),
    QStringLiteral("TreeLaden() fertig..."),
    QStringLiteral("PruefeIstzustand()..."),
    QStringLiteral("PruefeIstzustand()... fertig"),
    QStringLiteral("FormShow()..."),
    QStringLiteral("Timer1 starten..."),
    QStringLiteral("FormShow() fertig..."),
};

// The size is asserted first because the loop indexes kStartSchritte by line number. A failed
// ASSERT leaves only this helper, not the test that called it, so the caller carries on with its
// next statement.
void PruefeStartLog(const QStringList& zeilen, const QString& sTitel) {
    ASSERT_EQ(zeilen.size(), kStartSchritte.size()) << qPrintable(zeilen.join(QLatin1Char('\n')));
    // The time of day is optional: a stamp of date, colon and blank matches just as one with
    // hours, minutes and seconds does. The length of the match then tells where the step text
    // begins.
    static const QRegularExpression zeit(QStringLiteral(R"(^\d\d\.\d\d\.\d{4}( \d\d:\d\d:\d\d)?: )"));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QRegularExpressionMatch m = zeit.match(zeilen.at(i));
        ASSERT_TRUE(m.hasMatch()) << qPrintable(zeilen.at(i));
        const QString sSchritt = i == 2 ? sTitel : kStartSchritte.at(i);
        EXPECT_EQ(zeilen.at(i).mid(m.capturedLength()), sSchritt) << "line " << i + 1;
    }
}

// The second pass proves the rewriting: if a start appended to the log, it would hold 28 lines
// instead of 14 and the size check in PruefeStartLog() would fail.
TEST_F(FrmVolTest, StartLogHoldsTheFourteenStepsAndIsRewrittenByTheNextStart) {
    for (int iStart = 0; iStart < 2; ++iStart) {
        TFrmVol& f = Oeffne();
        f.show();
        PruefeStartLog(StartLog(tmp), f.windowTitle());
        f.hide();
        frm.reset();
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, StartSetsTheRecordTheMembersAndTheStartPages) {
    // Leftovers of an earlier use, all different from the values expected after the start, so the
    // checks below fail if the start leaves one of them untouched.
    rec.sHKID = QStringLiteral("HK1");
    rec.sRaumName = QStringLiteral("Bad");
    rec.iErgebnisFlaechen = 2;
    // A session password that differs from the one the window sets, so that the last check of this
    // test can tell a real restore from a value that was never changed.
    platform::db::setSessionPassword(QStringLiteral("Programm"));
    TFrmVol& f = Oeffne();
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("0"));
    EXPECT_EQ(rec.sRaumID.str(), QStringLiteral("0"));
    EXPECT_TRUE(rec.sRaumName.isEmpty());
    EXPECT_EQ(rec.iErgebnisFlaechen, 0);
    EXPECT_EQ(f.sAliasMain, QStringLiteral("qor_main"));
    EXPECT_EQ(f.sAliasTemp, QStringLiteral("qor_temp"));
    EXPECT_EQ(f.Teil<TDaemmung>()->AliasWdm(), QStringLiteral("wdm"));
    EXPECT_EQ(f.sAliasBauteile, QStringLiteral("qor_main"));
    EXPECT_EQ(platform::db::sessionPassword(), QStringLiteral("Malvek5"));
    EXPECT_TRUE(f.bFormBereit);
    EXPECT_TRUE(f.Modell().Istzustand());
    EXPECT_DOUBLE_EQ(f.Modell().ZuschlagUebertemp(), 2.5);
    EXPECT_EQ(f.Teil<THeizflaechen>()->sWarnungVLText, QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur > 75 Grad!\n"
                                               "Bitte prüfen Sie die berechnete Raumheizlast und die \n"
                                               "Heizkörperabmessungen."));
    // Only the 17 characters up to the version number are compared, so a new version does not
    // break the test.
    EXPECT_EQ(f.windowTitle().left(17), QStringLiteral("Velqor - Version "));
    EXPECT_TRUE(platform::isActivePage(f.TabProjekt));
    EXPECT_TRUE(platform::isActivePage(f.TabProjektdaten));
    EXPECT_TRUE(platform::isActivePage(f.TabVDZ));
    EXPECT_TRUE(platform::isActivePage(Kind<QWidget>(f, "TabHinweis")));
    // None of these tabs may be visible before the window is shown. TabDaemmen and TabLuftverbund
    // appear with show(), as checked further down, so this check has to stay ahead of it.
    for (QWidget* p : {f.TabSonder, Kind<QWidget>(f, "TabUeber"), f.TabDaemmen, f.TabFBH,
                       Kind<QWidget>(f, "TabRegler"), f.TabLuftverbund})
        EXPECT_FALSE(platform::isTabVisible(p)) << qPrintable(p->objectName());
    // Asserted, not just expected, because the next line dereferences the first node.
    ASSERT_EQ(Kind<platform::Tree>(f, "Tree1")->topLevelItemCount(), 1);
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->topLevelItem(0)->text(0), QStringLiteral("Haus Ahorn"));

    f.show();
    EXPECT_TRUE(platform::isTabVisible(f.TabDaemmen));
    EXPECT_TRUE(platform::isTabVisible(f.TabLuftverbund));
    EXPECT_TRUE(Kind<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(Kind<QTimer>(f, "Timer1")->interval(), 1000);
    // Each panel has to cover its parent completely: geometry() is in the parent's coordinates, so
    // it must equal the parent's rect(). isHidden() asks only for the panel's own flag;
    // isVisible() would also be false for a panel on a page that is not in front.
    for (QWidget* p :
         {Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeineRaumdaten"), Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeineHeizkreisdaten"),
          Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeineErgebnisse"), Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeineSonderEB"),
          Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeinePumpe")}) {
        EXPECT_FALSE(p->isHidden()) << qPrintable(p->objectName());
        EXPECT_EQ(p->geometry(), p->parentWidget()->rect()) << qPrintable(p->objectName());
    }
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->currentItem(), Kind<platform::Tree>(f, "Tree1")->topLevelItem(0));
    // Selecting the project node in the show event does not navigate.
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("0"));
    f.hide();
    // The password is restored when the window is destroyed, not when it is hidden, so the check
    // has to come after this reset.
    frm.reset();
    // The program's session gets its own password back.
    EXPECT_EQ(platform::db::sessionPassword(), QStringLiteral("Programm"));
}

// The mode is read when the window is built, hence a new window for each value. The window is
// never shown here, so isHidden() is the usable question: isVisible() would be false for every
// control in both modes.
TEST_F(FrmVolTest, DinModeShowsTheTenControlsAndTheRoomMeasuresHint) {
    for (bool bDIN : {false, true}) {
        SCOPED_TRACE(bDIN);
        rec.bDIN = bDIN;
        TFrmVol& f = Oeffne();
        const QList<QWidget*> zehn{Kind<QLabel>(f, "LabDichtheit"),
                                   FensterKind<QComboBox>(f, "CBDichtheit"),
                                   Kind<QPushButton>(f, "BtnInfoD"),
                                   FensterKind<QComboBox>(f, "CBWBR"),
                                   Kind<QLabel>(f, "LabWBR1"),
                                   Kind<QLabel>(f, "LabWBR2"),
                                   Kind<QWidget>(*f.Teil<THeizkreiseRaeume>(), "PnlWBR"),
                                   Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "LabWBRT"),
                                   Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "LabWBRE"),
                                   Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "LabWBRZu")};
        for (QWidget* w : zehn)
            EXPECT_EQ(w->isHidden(), !bDIN) << qPrintable(w->objectName());
        EXPECT_EQ(Kind<QLabel>(f, "LabDIN")->text(),
                  bDIN ? QStringLiteral("Raumweise Heizlastberechnung in Anlehnung an DIN EN/TS 12831 - "
                                        "Raumabmessungen sind mit Innenmaßen zu erfassen.")
                       : QString());
        frm.reset();
    }
}

// One window is shown and left three times, and the order matters: the close box goes first, while
// the status is still the untouched 7. After the save has written 1, the 0 of the cancel shows
// that it writes a value of its own.
TEST_F(FrmVolTest, SaveAndReturnSetsStatusOneCancelZeroTheCloseBoxNothing) {
    TFrmVol& f = Oeffne();
    f.show();
    f.close();
    EXPECT_EQ(rec.iSpeicherStatus, 7);
    EXPECT_FALSE(f.isVisible());

    f.show();
    Kind<QAction>(f, "Speichere")->trigger();
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    EXPECT_FALSE(f.isVisible());

    f.show();
    Kind<QAction>(f, "Zurueck")->trigger();
    EXPECT_EQ(rec.iSpeicherStatus, 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(hook.shown().isEmpty());
}

// Each case fills row 1 of the body table, presses OK and expects exactly one message box, an
// unchanged status and an open window. One window serves all cases, so whatever a case depends on
// must be set again in the loop.
TEST_F(FrmVolTest, AFailingBodyCheckKeepsTheWindowOpen) {
    struct Fall {
        const char* volumen;
        const char* summe; // volume total
        const char* koerper;
        const char* himmelsrichtung;
        const char* titel;
        const char* text;
        int spalte; // selected cell
    };
    // The first two cases keep a good total of 12,5, so only the row's volume, empty or zero, can
    // fail. The third has a good row but a total of 0,05, and its box names no cell; -1 skips the
    // cell check. In the fourth, body code 11 lacks its compass direction, which code 1 in the
    // third case could do without.
    const Fall faelle[] = {
        {"", "12,5", "1", "", "Warnung", "Fehlender Wert in Zeile: 1\n\nVolumen ist ungültig !", 16},
        {"0", "12,5", "1", "", "Warnung", "Fehlender Wert in Zeile: 1\n\nVolumen ist ungültig !", 16},
        {"12,5", "0,05", "1", "", "Hinweis",
         "Das ausgewählte Volumen ist ungültig !\n\nBitte überprüfen Sie Ihre Eingaben.\n", -1},
        {"12,5", "12,5", "11", "", "Warnung",
         "Fehlender Wert in Zeile: 1\n\nBitte prüfen Sie im Register 'Abmessungen' die Erfassung\n"
         "der Himmelsrichtung für diesen Raum. \n",
         6},
    };
    TFrmVol& f = Oeffne();
    f.show();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // Boxes of the case before must go, or the check for exactly one box would count them as
        // well.
        hook.clear();
        // Two rows are the header and one body, which is why the messages speak of row 1.
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setRows(2);
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(TVolumen::iSpalteVolumen, 1, QString::fromUtf8(fall.volumen));
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(TVolumen::iSpalteKoerper, 1, QString::fromUtf8(fall.koerper));
        // The measures a, b and c both codes need.
        for (int c = 7; c <= 9; ++c)
            Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(c, 1, QStringLiteral("1"));
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(17, 1, QStringLiteral("73717800000901"));
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(TVolumen::iSpalteHimmelsrichtung, 1,
                                                QString::fromUtf8(fall.himmelsrichtung));
        // The total is set on its own and not summed from the row, which lets the third case
        // combine a volume of 12,5 with a total of 0,05.
        f.Teil<TVolumen>()->SetzeVolumen(QString::fromUtf8(fall.summe));
        // Without a selection or a current cell left over, the cell found after BtnOkClick() can
        // only have been chosen by the failing check and not by the case before.
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->clearSelection();
        Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCurrentIndex(QModelIndex());
        f.BtnOkClick();
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QString::fromUtf8(fall.titel));
        EXPECT_EQ(hook.shown().at(0).text, QString::fromUtf8(fall.text));
        EXPECT_EQ(rec.iSpeicherStatus, 7);
        EXPECT_TRUE(f.isVisible());
        if (fall.spalte >= 0) {
            EXPECT_EQ(Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->currentGridRow(), 1);
            EXPECT_EQ(Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->currentGridCol(), fall.spalte);
        }
    }
    // A complete row passes every check.
    Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setCell(TVolumen::iSpalteHimmelsrichtung, 1, QStringLiteral("N"));
    // The grid still holds the last case, body code 11 with volume and total 12,5. Only the
    // direction was added, so the silent save shows that nothing else was missing.
    hook.clear();
    f.BtnOkClick();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(rec.iSpeicherStatus, 1);
}

// The position is half the space left over, rounded down, with the screen counted as 1920 x 1080
// at most. For 1920 x 1080 that is (1920 - 1345) / 2 = 287 and (1080 - 770) / 2 = 155; 2560 x 1440
// gives the same point, so the window is not in the middle of the real screen there. For 1366 x
// 900 it is 10 and 65.
TEST_F(FrmVolTest, WindowIsCentredOnAScreenOfAtMost1920x1080) {
    struct Fall {
        QSize bildschirm;
        QPoint erwartet;
    };
    for (const Fall& fall : {Fall{{1920, 1200}, {287, 155}}, Fall{{1920, 1080}, {287, 155}},
                             Fall{{2560, 1440}, {287, 155}}, Fall{{1366, 900}, {10, 65}}}) {
        // Has to precede Oeffne(): the position is checked right after construction, without
        // show().
        platform::setScreenSizeOverride(fall.bildschirm);
        TFrmVol& f = Oeffne();
        EXPECT_EQ(f.pos(), fall.erwartet) << fall.bildschirm.width() << "x" << fall.bildschirm.height();
        EXPECT_EQ(f.size(), QSize(1345, 770));
        frm.reset();
    }
}

// A screen smaller than the window: centring would put the menu and the tree off the screen
// (1280 x 720: left -32, top -25). The window takes the screen, title bar included, instead.
TEST_F(FrmVolTest, OnASmallerScreenTheWindowLiesWhollyOnIt) {
    // The sizes cover a screen too small both ways and one that is only too narrow: 1280 x 1024
    // has height enough for 770.
    for (const QSize bildschirm : {QSize(1280, 720), QSize(1024, 700), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(bildschirm.width()).arg(bildschirm.height()).toStdString());
        platform::setScreenSizeOverride(bildschirm);
        TFrmVol& f = Oeffne();
        EXPECT_GE(f.x(), 0);
        EXPECT_GE(f.y(), 0);
        // Room for the frame and the title bar that the window manager adds.
        EXPECT_LE(f.x() + f.width(), bildschirm.width() - 2);
        EXPECT_LE(f.y() + f.height(), bildschirm.height() - 16);
        // The lower bounds keep the window from shrinking more than it must. On 1280 x 720 it has
        // to be at least 1264 x 660, with its right edge at 1278 or less and its bottom at 704 or
        // less; on 1280 x 1024 the full height of 770 is still required.
        EXPECT_GE(f.width(), std::min(1345, bildschirm.width() - 16));
        EXPECT_GE(f.height(), std::min(770, bildschirm.height() - 60));
        frm.reset();
    }
}

TEST_F(FrmVolTest, F3TogglesTheTwentyExpertInputsAndF2TheUnderfloorDetails) {
    TFrmVol& f = Oeffne();
    const THydraulik& h = *f.Teil<THydraulik>();
    const QList<QWidget*> experten{Kind<QLabel>(h, "LabZuschlag"), Kind<QComboBox>(h, "CBZuschlag"),    Kind<QLabel>(h, "LabKVVerteiler"), Kind<QLineEdit>(h, "EdKVVerteiler"),
                                   Kind<QLabel>(h, "LabMaxLWR"),   Kind<QLineEdit>(h, "EdMaxLWR"),      Kind<QLabel>(h, "LabUebPMin"),     Kind<QLabel>(h, "LabPMin"),
                                   Kind<QToolButton>(h, "BtnPMinHoch"), Kind<QToolButton>(h, "BtnPMinRunter"), Kind<QLabel>(h, "LabUebWVL"),      Kind<QLabel>(h, "LabWVL"),
                                   Kind<QToolButton>(h, "BtnWVLHoch"),  Kind<QToolButton>(h, "BtnWVLRunter"),  Kind<QLabel>(h, "LabVAUnEinh"),    Kind<QLabel>(h, "LabVAEinh"),
                                   Kind<QLabel>(h, "Label113"),    Kind<QToolButton>(h, "SpeedButton3"),  Kind<QToolButton>(h, "SpeedButton4"),   Kind<QLabel>(h, "LabVorgabeSpreizung")};
    ASSERT_EQ(experten.size(), 20);
    // The state is checked before each key press, so the passes see hidden, shown and hidden
    // again, and the third press leaves the inputs shown. The Esc check at the end relies on that.
    for (bool bSichtbar : {false, true, false}) {
        for (QWidget* w : experten)
            EXPECT_EQ(w->isHidden(), !bSichtbar) << qPrintable(w->objectName());
        f.FormKeyUp(Qt::Key_F3);
    }

    // F2 swaps two things: InfoFBH appears when Heizlastrechner1 goes and the other way round,
    // hence the opposite expectations.
    for (bool bSichtbar : {false, true, false}) {
        EXPECT_EQ(Kind<QPlainTextEdit>(*f.Teil<THeizflaechen>(), "InfoFBH")->isHidden(), !bSichtbar);
        EXPECT_EQ(f.Heizlastrechner1->isVisible(), !bSichtbar);
        f.FormKeyUp(Qt::Key_F2);
    }
    // Three presses of F3 left the inputs shown; Esc changes nothing.
    f.FormKeyUp(Qt::Key_Escape);
    EXPECT_FALSE(Kind<QLabel>(h, "LabZuschlag")->isHidden());
}

// Sends real key events to the focused control instead of calling FormKeyUp(), so the path from
// the control to the window is tested too. The window is activated first because Qt gives keyboard
// focus only within the active window.
TEST_F(FrmVolTest, KeysReleasedInAControlReachTheWindowFirst) {
    TFrmVol& f = Oeffne();
    f.show();
    QApplication::setActiveWindow(&f);
    FensterKind<QLineEdit>(f, "EdBaujahr")->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F3);
    EXPECT_FALSE(Kind<QLabel>(*f.Teil<THydraulik>(), "LabZuschlag")->isHidden());
    // Esc neither closes the window nor changes the status.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(rec.iSpeicherStatus, 7);
}

// One press, one action for the window's own keys and those of its pages, also when the focus
// is gone by the time the release reaches the window (a box or dialog that ran inside the action
// took the activation); a release whose press this window never saw (a box took it and closed)
// does nothing.
TEST_F(FrmVolTest, AFunctionKeyActsOncePerPress) {
    TFrmVol& f = Oeffne();
    f.show();
    QApplication::setActiveWindow(&f);
    const THydraulik& h = *f.Teil<THydraulik>();
    // A key and a function that reads the state this key toggles. The functions capture the window
    // by reference and may only be called while it lives.
    struct Fall {
        int iTaste;
        std::function<bool()> fnZustand;
    };
    const std::vector<Fall> faelle{
        {Qt::Key_F2, [&] { return f.Heizlastrechner1->isVisible(); }},
        {Qt::Key_F3, [&] { return !Kind<QLabel>(h, "LabZuschlag")->isHidden(); }},
        {Qt::Key_F4, [&] { return !Kind<QWidget>(f, "Tree1")->isHidden(); }},
    };
    // Stands for the box: the focus goes when the release has reached the control.
    struct FokusWeg : QObject {
        // Returns false so that the release still travels on to the control; only the focus is
        // taken away underway, before the window gets to handle the key.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyRelease && QApplication::focusWidget())
                QApplication::focusWidget()->clearFocus();
            return false;
        }
    } fokusWeg;
    FensterKind<QLineEdit>(f, "EdBaujahr")->installEventFilter(&fokusWeg);
    for (const Fall& fall : faelle) {
        // Each key is a toggle, so comparing with the state before catches both errors: no action
        // and two actions, say one on the press and one on the release, would each end where they
        // began.
        const bool bVorher = fall.fnZustand();
        FensterKind<QLineEdit>(f, "EdBaujahr")->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), FensterKind<QLineEdit>(f, "EdBaujahr"));
        QTest::keyClick(FensterKind<QLineEdit>(f, "EdBaujahr"), Qt::Key(fall.iTaste));
        EXPECT_NE(fall.fnZustand(), bVorher) << fall.iTaste;
        // The release alone (its press went to a box) changes nothing.
        FensterKind<QLineEdit>(f, "EdBaujahr")->setFocus();
        QTest::keyRelease(FensterKind<QLineEdit>(f, "EdBaujahr"), Qt::Key(fall.iTaste));
        EXPECT_NE(fall.fnZustand(), bVorher) << fall.iTaste;
    }
    FensterKind<QLineEdit>(f, "EdBaujahr")->removeEventFilter(&fokusWeg);
}

// The page is brought to the front and its covering panel hidden so that the table can take the
// focus. The ASSERT makes sure it has it; otherwise the check after FormClose() would not prove
// that the focus moved.
TEST_F(FrmVolTest, ClosingMovesTheFocusOffTheBodyTable) {
    TFrmVol& f = Oeffne();
    f.show();
    QApplication::setActiveWindow(&f);
    platform::activatePage(f.TabRaumdaten);
    Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlKeineRaumdaten")->hide();
    Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->setFocus();
    ASSERT_TRUE(Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen")->hasFocus());
    f.FormClose();
    EXPECT_TRUE(Kind<QComboBox>(*f.Teil<THeizkreiseRaeume>(), "CBRaumBez")->hasFocus());
}

TEST_F(FrmVolTest, RemarkTemplatesNeedTheirTable) {
    // The run with the table has to come first: the second one drops it, and nothing in the loop
    // creates it again.
    for (bool bTabelle : {true, false}) {
        SCOPED_TRACE(bTabelle);
        if (!bTabelle)
            platform::db::dropTable(QStringLiteral("qor_temp"), QStringLiteral("QOR_Vorlagen"));
        TFrmVol& f = Oeffne();
        EXPECT_EQ(Kind<QLabel>(*f.Teil<THydraulik>(), "ImageAnm")->isEnabled(), bTabelle);
        EXPECT_EQ(Kind<QPushButton>(*f.Teil<THydraulik>(), "BitBtn18")->isEnabled(), bTabelle);
        frm.reset();
    }
}

TEST_F(FrmVolTest, InsulationMeasuresMakeTheProjectAVariant) {
    struct Fall {
        const char* daemmstaerke;
        const char* usan;
        const char* projekt;
        bool bIst;
    };
    // 0 and 0,00 count as no measure, just like empty fields. One value above zero is enough for a
    // variant, whichever of the two fields holds it. The last row has both values but another
    // project number, so the open project stays in its existing state.
    const Fall faelle[] = {
        {"", "", "73717845296789", true},         {"0", "0,00", "73717845296789", true},
        {"0,12", "", "73717845296789", false},    {"", "0,24", "73717845296789", false},
        {"0,12", "0,24", "11111111111111", true}, // another project's measure
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.daemmstaerke) + "/" + fall.usan + "/" + fall.projekt);
        // Leaves the table with nothing but the row of this case, so a measure from an earlier
        // case cannot turn the project into a variant. The new row must be posted before Oeffne(),
        // which evaluates the table.
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daemmen")).execSql();
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daemmen"));
        q.open();
        q.append();
        q.setField(QStringLiteral("PNr"), QString::fromUtf8(fall.projekt));
        q.setField(QStringLiteral("WDMIndex"), 3);
        q.setField(QStringLiteral("Daemmstaerke"), QString::fromUtf8(fall.daemmstaerke));
        q.setField(QStringLiteral("USan"), QString::fromUtf8(fall.usan));
        q.post();
        TFrmVol& f = Oeffne();
        EXPECT_EQ(f.Modell().Istzustand(), fall.bIst);
        EXPECT_TRUE(f.windowTitle().endsWith(fall.bIst ? QStringLiteral(" - Variante: Ist-Zustand")
                                                       : QStringLiteral(" - Variante: Sanierung")));
        frm.reset();
    }
}

// With the database folder removed, the constructor throws after logging its first step and the
// reason. The second line is searched with contains() because more text may follow the message.
// The error goes to the caller as an exception, without a message box.
TEST_F(FrmVolTest, WithoutTheProjectDatabaseConstructionFailsAndTheLogSaysWhy) {
    QDir(tmp.file(QStringLiteral("database_qor"))).removeRecursively();
    EXPECT_THROW(Oeffne(), platform::db::DbError);
    const QStringList log = StartLog(tmp);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log.at(0).endsWith(QStringLiteral(": Konstruktor...")));
    EXPECT_TRUE(log.at(1).contains(QStringLiteral(": Projektdatenbank nicht gefunden: ")));
    EXPECT_TRUE(hook.shown().isEmpty());
}

} // namespace

// What the caller opened the editor on reaches the model before any subsystem starts; the
// subsystems read it there.
TEST_F(FrmVolTest, TheModelHoldsWhatTheCallerOpenedTheEditorOn) {
    // Both the mode and the outside temperature change between the passes, so a fixed default in
    // the model or a value kept from the window before would fail one of them.
    for (const bool bDIN : {false, true}) {
        SCOPED_TRACE(bDIN);
        rec.bDIN = bDIN;
        rec.dAussenTempNorm = bDIN ? -14.5 : -12;
        TFrmVol& f = Oeffne();
        EXPECT_EQ(f.Modell().ProjektID(), QStringLiteral("73717845296789"));
        EXPECT_EQ(f.Modell().ProjektName(), QStringLiteral("Haus Ahorn"));
        EXPECT_DOUBLE_EQ(f.Modell().AussenTempNorm(), bDIN ? -14.5 : -12);
        EXPECT_EQ(f.Modell().DIN(), bDIN);
        frm.reset();
    }
}
