/*
 * Calls the window's Timer1Timer() by hand, so that each tick runs at a known moment, and checks
 * what it does to the room data, the tabs, the labels and the body table. The counter
 * iAktualisiereRaeume decides whether a tick walks through the rooms in the tree, which in turn
 * changes the record rec. Through fnTimerSchrittPruefung, which receives the number of each step,
 * tests make a tick fail or call it again while it is running. The last test covers the separate
 * semicolon count.
 */
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/volume/TVolumen.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include <stdexcept>

namespace {

// Counts from 1 to 99 start the refresh and end at 100; 0, 100 and 101 stay as they are. Whether
// it ran shows in the circuit ID: the start sets it to 0, and returning to the project node
// empties it.
TEST_F(FrmVolTest, RoomRefreshRunsOnceForCountsFrom1To99) {
    struct Fall {
        int zaehler;
        bool bLaeuft;
        int danach;
    };
    for (const Fall& fall : {Fall{0, false, 0}, Fall{1, true, 100}, Fall{99, true, 100},
                             Fall{100, false, 100}, Fall{101, false, 101}}) {
        SCOPED_TRACE(fall.zaehler);
        TFrmVol& f = Oeffne();
        // The refresh ends on the remembered node, the project: the record then has no circuit.
        ASSERT_EQ(rec.sHKID.str(), QStringLiteral("0"));
        f.Teil<THeizkreiseRaeume>()->iAktualisiereRaeume = fall.zaehler;
        f.Timer1Timer();
        EXPECT_EQ(f.Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, fall.danach);
        EXPECT_EQ(rec.sHKID.isEmpty(), fall.bLaeuft);
        // A second tick starts nothing more.
        rec.sHKID = QStringLiteral("0");
        f.Timer1Timer();
        EXPECT_EQ(rec.sHKID.str(), QStringLiteral("0"));
        frm.reset();
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(FrmVolTest, RoomRefreshVisitsEveryRoomAndReturnsToTheNode) {
    rec.dAussenTempNorm = -12.5;
    TFrmVol& f = Oeffne();
    QTreeWidgetItem* projekt = Kind<platform::Tree>(f, "Tree1")->topLevelItem(0);
    auto* hk = new QTreeWidgetItem(projekt, QStringList{QStringLiteral("HK")});
    // The ID stored in the node's user data is what reaches rec.sHKID when the node is selected,
    // as the check at the end shows.
    hk->setData(0, Qt::UserRole, QStringLiteral("HK1"));
    for (const char* s : {"R1", "R2"}) {
        auto* raum = new QTreeWidgetItem(hk, QStringList{QString::fromUtf8(s)});
        raum->setData(0, Qt::UserRole, QString::fromUtf8(s));
    }
    // Selected before the signal is connected, so the list of visits holds only what the tick
    // itself selects.
    Kind<platform::Tree>(f, "Tree1")->setCurrentItem(hk);
    QStringList besucht;
    QObject::connect(Kind<platform::Tree>(f, "Tree1"), &QTreeWidget::currentItemChanged, Kind<platform::Tree>(f, "Tree1"),
                     [&](QTreeWidgetItem* k) { besucht << (k ? k->text(0) : QString()); });
    f.Teil<THeizkreiseRaeume>()->iAktualisiereRaeume = 3;
    f.Timer1Timer();
    EXPECT_EQ(besucht, (QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("HK")}));
    // The panel is hidden again after the refresh but keeps its last text, which therefore names
    // R2, the last room visited. The temperature of -12.5 appears with a decimal comma.
    EXPECT_EQ(Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlAktualisiereRaumdaten")->text(),
              QStringLiteral(
                  "Die Raumdaten werden auf die geänderte Außentemperatur  von -12,5 °C aktualisiert... R2"));
    EXPECT_TRUE(Kind<QLabel>(*f.Teil<THeizkreiseRaeume>(), "PnlAktualisiereRaumdaten")->isHidden());
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("HK1"));
    EXPECT_TRUE(rec.sRaumName.isEmpty());
}

TEST_F(FrmVolTest, AFailingTickNamesItsStepAndStopsTheTimer) {
    for (int iFehler : {0, 4, 9}) {
        SCOPED_TRACE(iFehler);
        hook.clear();
        TFrmVol& f = Oeffne();
        // The window is not shown in this test, so the timer is started here; otherwise finding it
        // stopped after the tick would prove nothing.
        Kind<QTimer>(f, "Timer1")->start();
        QList<int> schritte;
        // The steps count from 0 and the one that throws is the last to be reported: a failure in
        // step 4 leaves five entries, 0 to 4. The function refers to locals of this pass, so the
        // window is ended before they go.
        f.fnTimerSchrittPruefung = [&](int iStep) {
            schritte << iStep;
            if (iStep == iFehler)
                throw std::runtime_error("Testfehler");
        };
        f.Timer1Timer();
        EXPECT_FALSE(Kind<QTimer>(f, "Timer1")->isActive());
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
        EXPECT_EQ(hook.shown().at(0).text,
                  QStringLiteral("Anwendungsfehler(QOR-Timer-Funktion) ! Step:") + QString::number(iFehler));
        EXPECT_EQ(schritte.size(), iFehler + 1);
        EXPECT_EQ(schritte.last(), iFehler);
        frm.reset();
    }
}

// The counter goes from 5 to 100 although the tick fails in step 1, so the refresh is marked as
// done before the rest of the tick runs and the next tick will not repeat it.
TEST_F(FrmVolTest, AFailedRefreshIsNotRetried) {
    TFrmVol& f = Oeffne();
    f.Teil<THeizkreiseRaeume>()->iAktualisiereRaeume = 5;
    f.fnTimerSchrittPruefung = [&](int iStep) {
        if (iStep == 1)
            throw std::runtime_error("nach der Aktualisierung");
    };
    f.Timer1Timer();
    EXPECT_EQ(f.Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 100);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Anwendungsfehler(QOR-Timer-Funktion) ! Step:1"));
}

// The inner call must return before it reaches step 0; without that guard it would call itself
// without end. The second outer tick raises the count to 2, which shows that the guard is released
// when a tick ends.
TEST_F(FrmVolTest, ATickStillRunningIsNotEnteredAgain) {
    TFrmVol& f = Oeffne();
    int iEintritte = 0;
    f.fnTimerSchrittPruefung = [&](int iStep) {
        if (iStep == 0) {
            ++iEintritte;
            f.Timer1Timer(); // what a tick arriving during a modal box would do
        }
    };
    f.Timer1Timer();
    EXPECT_EQ(iEintritte, 1);
    f.Timer1Timer();
    EXPECT_EQ(iEintritte, 2);
}

TEST_F(FrmVolTest, TickHidesTheSpecialFittingsTabOnTheMainPages) {
    TFrmVol& f = Oeffne();
    struct Fall {
        QWidget* seite;
        bool bVersteckt;
    };
    for (const Fall& fall : {Fall{f.TabProjekt, true}, Fall{f.TabHK, true}, Fall{f.TabRaumdaten, true},
                             Fall{f.TabHKErg, true}, Fall{f.TabDok, false}, Fall{f.TabAnlKomp, false}}) {
        SCOPED_TRACE(qPrintable(fall.seite->objectName()));
        // Shown again for each page, so a hidden tab can only be the work of this tick. On the
        // last two pages the tick has to leave it visible.
        platform::setTabVisible(f.TabSonder, true);
        platform::activatePage(fall.seite);
        f.Timer1Timer();
        EXPECT_EQ(platform::isTabVisible(f.TabSonder), !fall.bVersteckt);
    }
}

TEST_F(FrmVolTest, TickShowsTheVariantAndTheVolumeTotal) {
    TFrmVol& f = Oeffne();
    f.Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(*f.Teil<TDaemmung>(), "LabVariante")->text(), QStringLiteral("Ist-Zustand"));
    EXPECT_EQ(platform::color(Kind<QLabel>(*f.Teil<TDaemmung>(), "LabVariante")), QColor(0, 255, 0));
    EXPECT_FALSE(Kind<QLabel>(*f.Teil<TVolumen>(), "LabErg")->isHidden());
    EXPECT_FALSE(Kind<QLabel>(*f.Teil<TVolumen>(), "L1")->isHidden());
    // Only the model changes here, so the new text and the switch from green to yellow must come
    // from the next tick.
    f.Modell().SetzeIstzustand(false);
    f.Timer1Timer();
    EXPECT_EQ(Kind<QLabel>(*f.Teil<TDaemmung>(), "LabVariante")->text(), QStringLiteral("Sanierung"));
    EXPECT_EQ(platform::color(Kind<QLabel>(*f.Teil<TDaemmung>(), "LabVariante")), QColor(255, 255, 0));
}

TEST_F(FrmVolTest, TickFormatsTheBodyTableByTheCurrentColumn) {
    TFrmVol& f = Oeffne();
    platform::Grid& g = *Kind<platform::Grid>(*f.Teil<TVolumen>(), "GrdVolumen");
    g.setRows(2);
    // The base row: its volume is the building's, not recomputed by the tick.
    g.setCell(TVolumen::iSpalteKoerper, 1, QStringLiteral("10"));
    for (int c = 7; c <= 16; ++c)
        g.setCell(c, 1, QStringLiteral("2.5"));
    g.setCell(8, 1, QStringLiteral("0"));
    struct Fall {
        int spalte;
        QList<int> formatiert;
    };
    // With the cursor in columns 7 to 9, the tick formats the other columns but not the one being
    // edited; from column 3 it formats all ten, from column 12 only column 16. Column 8 holds 0
    // and keeps that text in every case.
    const Fall faelle[] = {
        {7, {8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {8, {7, 9, 10, 11, 12, 13, 14, 15, 16}},
        {9, {7, 8, 10, 11, 12, 13, 14, 15, 16}},
        {3, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {12, {16}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.spalte);
        // Refilled for each case, because a value already turned into 2,50 would hide that this
        // tick had not formatted it.
        for (int c = 7; c <= 16; ++c)
            g.setCell(c, 1, c == 8 ? QStringLiteral("0") : QStringLiteral("2.5"));
        g.selectCell(fall.spalte, 1);
        f.Timer1Timer();
        for (int c = 7; c <= 16; ++c) {
            const bool bFormatiert = fall.formatiert.contains(c) && c != 8;
            const QString erwartet = c == 8        ? QStringLiteral("0")
                                     : bFormatiert ? QStringLiteral("2,50")
                                                   : QStringLiteral("2.5");
            EXPECT_EQ(g.cell(c, 1), erwartet) << "column " << c;
        }
    }
    // A taken-over row is left as it is.
    g.setCell(16, 1, QStringLiteral("3.5"));
    g.setCell(TVolumen::iSpalteUebernommen, 1, QStringLiteral("1"));
    // Column 12 is the choice that had column 16 formatted in the last case, so without the
    // taken-over mark 3.5 would become 3,50.
    g.selectCell(12, 1);
    f.Timer1Timer();
    EXPECT_EQ(g.cell(16, 1), QStringLiteral("3.5"));
}

// A semicolon in last place is not counted: "a;" gives 0 and ";;" gives 1. Blanks after it move it
// away from the end, so "WMZ;  " gives 1, and a list whose entries each end with a semicolon and
// two blanks gives the number of entries. Empty text gives 0.
TEST(ZaehleSemikolons, CountsAllButTheLastCharacter) {
    struct Fall {
        const char* text;
        int n;
    };
    const Fall faelle[] = {{"", 0},   {";", 0},      {"a;", 0},
                           {";a", 1}, {"WMZ;  ", 1}, {"WMZ;  Rückflussverhinderer;  Schmutzfänger;  ", 3},
                           {";;", 1}, {"a;b;c", 2}};
    for (const Fall& f : faelle)
        EXPECT_EQ(TFrmVol::ZaehleSemikolons(QString::fromUtf8(f.text)), f.n) << f.text;
}

} // namespace
