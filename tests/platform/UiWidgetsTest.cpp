#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"
#include "tests/support/Akzentpunkte.h"
#include "tests/support/Layoutruhe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QScreen>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Presses a key on a cell that never got an item, as a user starts typing; true when an editor
// opened for it.
bool TippeAn(platform::Grid& g, int col, int row) {
    g.selectCell(col, row);
    g.setFocus();
    QTest::keyClick(&g, '1');
    const bool bEditor = QApplication::focusWidget() && QApplication::focusWidget() != &g;
    if (bEditor)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    return bEditor;
}

TEST(Grid, EmptyCellsFollowTheirColumnWhenTheUserTypes) {
    platform::Grid g;
    g.setCols(2);
    g.setRows(3);
    g.setColReadOnly(0, true);
    g.setColAlignment(1, Qt::AlignRight);
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));

    EXPECT_FALSE(TippeAn(g, 0, 1)) << "a read-only column opens no editor";
    EXPECT_TRUE(TippeAn(g, 1, 2));
    EXPECT_EQ(g.cellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(Grid, HeadingRowIsRowZeroAndOutsideCellsAreIgnored) {
    platform::Grid g;
    g.setCols(2);
    g.setRows(2);
    g.setCell(1, 0, QStringLiteral("Kopf"));
    g.setCell(1, 1, QStringLiteral("Wert"));
    g.setCell(2, 1, QStringLiteral("weg"));
    g.setCell(0, 2, QStringLiteral("weg"));
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(1, 0), QStringLiteral("Kopf"));
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("Wert"));
    EXPECT_EQ(g.cell(0, 2), QString());
    g.setColWidth(1, 0);
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("Wert"));
}

TEST(Widgets, ExitHandlerRunsWhenTheFocusLeavesAndNotAfterRemoval) {
    QWidget w;
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    int iAufrufe = 0;
    platform::onExit(a, [&iAufrufe] { ++iAufrufe; });
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    a->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(iAufrufe, 1);
    a->setFocus(Qt::TabFocusReason);
    platform::removeExitHandlers(&w);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(iAufrufe, 1);
}

// A control's exit check runs before its exit handlers, on leaving and on finishFocusedInput;
// refusing, it keeps the handlers from running and may put the focus back, which is no leaving
// of the control the user went to.
TEST(Widgets, ExitCheckRunsBeforeTheHandlersAndAReturnedFocusLeavesNothing) {
    QWidget w;
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    QStringList ablauf;
    bool bNimmt = false;
    platform::onExit(a, [&] { ablauf << QStringLiteral("a1"); });
    platform::onExit(a, [&] { ablauf << QStringLiteral("a2"); });
    platform::setExitCheck(a, [&] {
        ablauf << QStringLiteral("pruefe");
        if (!bNimmt)
            platform::returnFocus(a);
        return bNimmt;
    });
    platform::onExit(b, [&] { ablauf << QStringLiteral("b"); });
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    a->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ablauf, QStringList{QStringLiteral("pruefe")});
    EXPECT_TRUE(a->hasFocus());

    ablauf.clear();
    bNimmt = true;
    EXPECT_TRUE(platform::finishFocusedInput(&w));
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("pruefe"), QStringLiteral("a2"), QStringLiteral("a1")}));
    ablauf.clear();
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("pruefe"), QStringLiteral("a2"), QStringLiteral("a1")}));

    auto* c = new QLineEdit(&w);
    c->show();
    c->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(platform::finishFocusedInput(&w)) << "a control without exit handlers";
}

TEST(Widgets, NamedControlsMenusAndEntriesLandWhereTheirParentTakesThem) {
    QWidget w;
    auto* leiste = platform::Element<QMenuBar>(&w, "MainMenu");
    QMenu* m = platform::Element<QMenu>(leiste, "Datei1", QStringLiteral("&Datei"));
    QAction* a = platform::Element<QAction>(m, "Speichere", QStringLiteral("&Speichern"));
    QAction* frei = platform::Element<QAction>(&w, "Frei", QStringLiteral("Frei")); // in no menu
    auto* e = platform::Element<QLineEdit>(&w, "EdName", QStringLiteral("Text"));
    std::unique_ptr<QWidget> seite(platform::Element<QWidget>(nullptr, "TabSheet1"));

    EXPECT_EQ(w.findChild<QMenu*>(QStringLiteral("Datei1")), m);
    EXPECT_EQ(leiste->actions().value(0), m->menuAction());
    EXPECT_EQ(m->actions().value(0), a);
    EXPECT_EQ(a->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Frei")), frei);
    EXPECT_TRUE(frei->associatedObjects().isEmpty());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EdName")), e);
    EXPECT_EQ(e->text(), QStringLiteral("Text"));
    EXPECT_EQ(seite->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(seite->parent(), nullptr);
}

// A loaded row may mark neither, one or (damaged data) both of two exclusive choices.
TEST(Widgets, RadioButtonsShowTheLoadedMarksAndStayExclusiveForTheUser) {
    struct Fall {
        bool bA, bB;
        bool bErwartetA, bErwartetB; // checking one clears the other, as a click does
    };
    const Fall faelle[] = {{false, false, false, false},
                           {true, false, true, false},
                           {false, true, false, true},
                           {true, true, false, true}};
    for (const Fall& f : faelle) {
        QWidget w;
        auto* a = new QRadioButton(&w);
        auto* b = new QRadioButton(&w);
        a->setChecked(true);
        platform::setRadioChecked(a, f.bA);
        platform::setRadioChecked(b, f.bB);
        EXPECT_EQ(a->isChecked(), f.bErwartetA);
        EXPECT_EQ(b->isChecked(), f.bErwartetB);
        EXPECT_TRUE(a->autoExclusive());
        EXPECT_TRUE(b->autoExclusive());
        a->click();
        EXPECT_TRUE(a->isChecked());
        EXPECT_FALSE(b->isChecked());
    }
}

// A page that scrolls holds a row of a 300 and a 200 wide part: side by side where the page is
// wide enough, one under the other where not, so that the page never scrolls sideways.
TEST(Widgets, WrappingRowWrapsRatherThanLetThePageScrollSideways) {
    QScrollArea bereich;
    bereich.setWidgetResizable(true);
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    auto* zeile = new platform::WrappingRow;
    zeile->setSpacing(10);
    auto* a = new QWidget;
    a->setFixedSize(300, 40);
    auto* b = new QWidget;
    b->setFixedSize(200, 60);
    zeile->addWidget(a, 0, Qt::AlignLeft | Qt::AlignTop);
    zeile->addWidget(b, 0, Qt::AlignLeft | Qt::AlignTop);
    l->addWidget(zeile);
    l->addStretch(1);
    bereich.setWidget(seite);
    bereich.show();
    EXPECT_EQ(zeile->minimumSizeHint().width(), 300);

    struct Fall {
        int iBreite;
        bool bUmbruch;
        int iHoehe; // the row's height
    };
    const Fall faelle[] = {{700, false, 60}, {400, true, 110}, {560, false, 60}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.iBreite);
        bereich.resize(f.iBreite + 2 * bereich.frameWidth() + bereich.verticalScrollBar()->sizeHint().width(),
                       600);
        ASSERT_TRUE(LayoutsSetzen());
        EXPECT_EQ(zeile->isWrapped(), f.bUmbruch);
        if (f.bUmbruch)
            EXPECT_EQ(b->pos(), QPoint(0, 50));
        else
            EXPECT_TRUE(b->y() == 0 && b->x() >= 310) << b->x() << "," << b->y();
        EXPECT_EQ(zeile->height(), f.iHoehe);
        EXPECT_LE(seite->width(), bereich.viewport()->width());
        EXPECT_FALSE(bereich.horizontalScrollBar()->isVisible());
    }

    // A hidden part leaves the row to the others.
    a->hide();
    ASSERT_TRUE(LayoutsSetzen());
    EXPECT_EQ(zeile->minimumSizeHint().width(), 200);
    EXPECT_EQ(b->pos(), QPoint(0, 0));
}

// A button disabled while its action runs keeps the focus instead of handing it to the next control
// (which would scroll the page down to it), and a refused action puts back the page and scroll
// position the window had.
TEST(Widgets, AnActionKeepsThePlannersPlaceOnAScrollingPage) {
    QScrollArea bereich;
    bereich.setWidgetResizable(true);
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* knopf = new QPushButton(QStringLiteral("Ausführen"));
    auto* seiten = new QTabWidget;
    seiten->addTab(new QWidget, QStringLiteral("Eins"));
    seiten->addTab(new QWidget, QStringLiteral("Zwei"));
    auto* unten = new QPushButton(QStringLiteral("Unten"));
    unten->setMinimumHeight(1000);
    l->addWidget(knopf);
    l->addWidget(seiten);
    l->addWidget(unten);
    bereich.setWidget(seite);
    bereich.resize(300, 200);
    bereich.show();
    bereich.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bereich));
    QScrollBar& leiste = *bereich.verticalScrollBar();
    ASSERT_GT(leiste.maximum(), 0);

    knopf->setFocus();
    platform::disableKeepingFocus(knopf);
    QApplication::processEvents();
    EXPECT_EQ(leiste.value(), 0);
    EXPECT_NE(QApplication::focusWidget(), unten);
    platform::enableKeepingFocus(knopf);
    EXPECT_EQ(QApplication::focusWidget(), knopf);

    seiten->setCurrentIndex(1);
    leiste.setValue(40);
    const platform::PagePlace platz(&bereich);
    seiten->setCurrentIndex(0);
    unten->hide(); // the page is short while the action runs
    QApplication::processEvents();
    leiste.setValue(0);
    unten->show();
    platz.restore();
    EXPECT_EQ(seiten->currentIndex(), 1);
    EXPECT_EQ(leiste.value(), 40);
}

// A label at its natural height cuts off the dots of a capital umlaut (they reach above the font's
// ascent): "Öl" reads "Ol". Once the window's labels are kept whole the dots are drawn, and labels
// without such a capital keep their height.
TEST(Widgets, CapitalUmlautsKeepTheirDotsInLabelsAtTheirNaturalHeight) {
    QWidget w;
    auto* v = new QVBoxLayout(&w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    QLabel* oel = new QLabel(QStringLiteral("Öl-Brennwert"));
    QLabel* ueber = new QLabel(QStringLiteral("Überdimensionierung"));
    QLabel* gas = new QLabel(QStringLiteral("Gas-Brennwert"));
    QLabel* ohne = new QLabel(QStringLiteral("Ol-Brennwert"));
    for (QLabel* l : {oel, ueber, gas, ohne}) {
        l->setStyleSheet(QStringLiteral("background: white; color: black"));
        v->addWidget(l);
    }
    w.show();
    QCoreApplication::processEvents();
    const int iHoehe = gas->height();
    platform::keepCapitalAccentsWhole(&w);
    w.adjustSize();
    QCoreApplication::processEvents();
    EXPECT_TRUE(AkzentUeberErstemBuchstaben(oel));
    EXPECT_TRUE(AkzentUeberErstemBuchstaben(ueber));
    EXPECT_FALSE(AkzentUeberErstemBuchstaben(ohne));
    EXPECT_EQ(gas->height(), iHoehe);
    EXPECT_EQ(ohne->contentsMargins(), QMargins());
}

TEST(Screen, OverrideWinsUntilCleared) {
    platform::setScreenSizeOverride(QSize(1280, 720));
    EXPECT_EQ(platform::screenSize(), QSize(1280, 720));
    platform::clearScreenSizeOverride();
    EXPECT_NE(platform::screenSize(), QSize(1280, 720));
}

TEST(MessageHook, HooksEndedOutOfOrderLeaveNoDanglingHook) {
    auto aussen = std::make_unique<platform::MessageHook>();
    auto innen = std::make_unique<platform::MessageHook>();
    aussen.reset();
    EXPECT_EQ(platform::MessageHook::active(), innen.get());
    platform::showMessage(QStringLiteral("Text"), QStringLiteral("Hinweis"));
    EXPECT_EQ(innen->captions(), QStringList{QStringLiteral("Hinweis")});
    innen.reset();
    EXPECT_EQ(platform::MessageHook::active(), nullptr);
}

} // namespace

// A box never grows past the screen: a 300 KB text (a help address in Qor_P.ini) is shown cut,
// the whole text behind "Details".
TEST(MessageBox, AHugeTextGivesABoxThatFitsTheScreen) {
    const QString sRiesig = QStringLiteral("Die Hilfe-Adresse ist keine Web-Adresse:\n\n") +
                            QStringLiteral("ftp://") + QString(300 * 1024, QLatin1Char('a'));
    const QString sZeilen = QStringList(2000, QStringLiteral("Zeile")).join(QLatin1Char('\n'));
    for (const QString& sText : {sRiesig, sZeilen}) {
        QSize groesse;
        QString sGezeigt, sDetails;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            groesse = box->frameGeometry().size();
            sGezeigt = box->property("text").toString();
            sDetails = box->property("detailedText").toString();
            box->accept();
        });
        platform::messagePresenter()->present({QStringLiteral("Hinweis"), sText});
        const QSize bildschirm = QGuiApplication::primaryScreen()->availableGeometry().size();
        ASSERT_TRUE(groesse.isValid());
        EXPECT_LE(groesse.width(), bildschirm.width());
        EXPECT_LE(groesse.height(), bildschirm.height());
        EXPECT_LT(sGezeigt.size(), 5000);
        EXPECT_TRUE(sGezeigt.startsWith(sText.left(20)));
        EXPECT_EQ(sDetails, sText);
    }
    // A text of ordinary length is shown as it is.
    QString sGezeigt = QStringLiteral("-");
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            sGezeigt = box->property("text").toString() + box->property("detailedText").toString();
            box->accept();
        }
    });
    platform::messagePresenter()->present({QStringLiteral("Hinweis"), QStringLiteral("Gespeichert.")});
    EXPECT_EQ(sGezeigt, QStringLiteral("Gespeichert."));
}
