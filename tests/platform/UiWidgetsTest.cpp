#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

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
