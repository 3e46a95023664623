#pragma once

// The planner types into a grid cell and then clicks elsewhere in the editor window.

#include "platform/ui/Grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// Types `s` over the text of cell (c, r) through the cell's editor, ends the edit with Enter or
// leaves the editor open, and puts the focus into `ziel` as a mouse click does.
inline void TippeUndVerlasse(platform::Grid& g, int c, int r, const QString& s, bool bEnter, QWidget* ziel) {
    g.setFocus();
    g.selectCell(c, r);
    QTest::keyClick(&g, Qt::Key_F2);
    QWidget* ed = QApplication::focusWidget();
    ASSERT_NE(ed, &g) << "no cell editor";
    QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ed, s);
    if (bEnter)
        QTest::keyClick(ed, Qt::Key_Return);
    ziel->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}
