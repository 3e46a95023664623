#pragma once

// The grid of a heating-surface page fits its page: every caption line and the given cells show
// whole, and nothing needs scrolling sideways.

#include "platform/ui/Grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include <initializer_list>

// Checks captions (row 0) of every visible column, the total width against the viewport, and the
// contents of rows r0..r1 of the columns `inhalt`; `sWo` names the situation in a failure.
inline void PruefeSpaltenPassen(platform::Grid& g, std::initializer_list<int> inhalt, int r0, int r1,
                                const char* sWo) {
    const QFontMetrics fmKopf(g.horizontalHeader()->font());
    const int iKopfRand = 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g.horizontalHeader());
    int iSumme = 0;
    for (int c = 0; c < g.cols(); ++c) {
        if (g.colWidth(c) <= 0 || g.column(c).hidden)
            continue;
        iSumme += g.colWidth(c);
        for (const QString& sZeile : g.cell(c, 0).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_LE(fmKopf.horizontalAdvance(sZeile) + iKopfRand, g.colWidth(c))
                << sWo << ": " << qPrintable(sZeile);
    }
    EXPECT_LE(iSumme, g.viewport()->width()) << sWo;
    EXPECT_FALSE(g.horizontalScrollBar()->isVisible()) << sWo;
    for (const int c : inhalt)
        EXPECT_LE(g.contentWidth(c, r0, r1), g.colWidth(c)) << sWo << ": column " << c;
}
