/*
 * Keeps a grid's columns within the width of its viewport, narrowing them from their preferred
 * widths towards minimum widths and breaking captions over more lines as they narrow. The sharing
 * of the width and the breaking of captions are plain functions without a widget; a helper object
 * owned by the grid measures the texts, calls both and writes the results back. It runs when the
 * viewport is shown or resized and, if some columns must show whole lines, after the model
 * changes. Preferred widths are read once, so columns and captions must be set up before fitting
 * is switched on.
 */
#include "platform/ui/GridFit.h"

#include "platform/ui/Grid.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace platform {

// Gives each column its minimum plus a share of the spare room in proportion to what it lacks.
// Preferred {100, 200}, minimum {50, 60} and 205 available: 95 are spare for a lack of 50 + 140,
// so the widths are 50 + 25 = 75 and 60 + 70 = 130.
std::vector<int> fitWidths(const std::vector<int>& preferred, const std::vector<int>& minimum,
                           int available) {
    std::vector<int> lo(preferred.size()), hi(preferred.size());
    for (size_t c = 0; c < preferred.size(); ++c) {
        lo[c] = c < minimum.size() ? std::max(0, minimum[c]) : 0;
        // A minimum above the preferred width wins: preferred 80 with minimum 100 gives 100.
        hi[c] = std::max(preferred[c], lo[c]);
        lo[c] = std::min(lo[c], hi[c]);
    }
    const long long sumLo = std::accumulate(lo.begin(), lo.end(), 0LL);
    const long long sumHi = std::accumulate(hi.begin(), hi.end(), 0LL);
    if (sumHi <= available)
        return hi;
    // Minimums are not undercut, so the result may be wider than the room available.
    if (sumLo >= available)
        return lo;
    // Here sumLo < available < sumHi, so the divisor is above zero. The division rounds down, so
    // the sum can fall a few pixels short but does not exceed the room.
    std::vector<int> w(preferred.size());
    for (size_t c = 0; c < w.size(); ++c)
        w[c] = lo[c] + int((long long)(hi[c] - lo[c]) * (available - sumLo) / (sumHi - sumLo));
    return w;
}

// Fills each line greedily with words and keeps the breaks already there. With one unit per
// character and width 9, " net sum total" becomes " net sum" and " total": a leading space is
// repeated on each new line. A word wider than the width gets a line of its own and is not split.
QString wrapCaption(const QString& caption, const std::function<int(const QString&)>& textWidth, int width) {
    QStringList out;
    for (const QString& line : caption.split(QLatin1Char('\n'))) {
        if (textWidth(line) <= width) {
            out << line;
            continue;
        }
        const QString lead = line.startsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString();
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (current.isEmpty()) {
                current = lead + word;
            } else if (textWidth(current + QLatin1Char(' ') + word) <= width) {
                current += QLatin1Char(' ') + word;
            } else {
                out << current;
                current = lead + word;
            }
        }
        out << current;
    }
    return out.join(QLatin1Char('\n'));
}

namespace {

// Room a caption needs beside its text: the header's margins on both sides and the grid line.
int headerPadding(const Grid& grid) {
    return 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader()) + 1;
}

} // namespace

// Measures the caption as it now stands in row 0, by its widest line.
int captionWidth(const Grid& grid, int col) {
    const QFontMetrics fm(grid.horizontalHeader()->font());
    int w = 0;
    for (const QString& line : grid.cell(col, 0).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w + headerPadding(grid);
}

// Only widens, and returns the total width of the columns it did not skip. Run it before
// keepColumnsFitted if the widened widths are to count as the preferred ones.
int widenColumnsToCaptions(Grid& grid) {
    int sum = 0;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.column(c).hidden || grid.colWidth(c) <= 0)
            continue;
        if (const int w = captionWidth(grid, c); w > grid.colWidth(c))
            grid.setColWidth(c, w);
        sum += grid.colWidth(c);
    }
    return sum;
}

namespace {

class ColumnFitter : public QObject {
public:
    // Being a child of the grid, the fitter is deleted with it, so the reference to the grid needs
    // no other owner.
    ColumnFitter(Grid& grid, std::vector<QStringList> unbreakable, std::vector<int> wholeLines)
        : QObject(&grid), m_grid(grid), m_unbreakable(std::move(unbreakable)),
          m_wholeLines(std::move(wholeLines)) {
        for (int c = 0; c < grid.cols(); ++c) {
            m_preferred.push_back(grid.colWidth(c));
            m_captions << grid.cell(c, 0);
        }
        m_written = m_captions;
        grid.viewport()->installEventFilter(this);
        // Without such columns the cell texts have no influence on the minimums, so model changes
        // need no refit.
        if (m_wholeLines.empty())
            return;
        m_refit.setSingleShot(true);
        connect(&m_refit, &QTimer::timeout, this, [this] {
            if (m_grid.viewport()->isVisible())
                fit();
        });
        // Restarting the zero timer merges a burst of changes, such as filling many rows, into one
        // fit once control is back in the event loop.
        const auto later = [this] { m_refit.start(0); };
        QAbstractItemModel* model = grid.model();
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::modelReset, this, later);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::Resize || e->type() == QEvent::Show) && m_grid.viewport()->isVisible())
            fit();
        // False lets the viewport handle the event as usual.
        return false;
    }

private:
    void fit() {
        QHeaderView* header = m_grid.horizontalHeader();
        const QFontMetrics fmHeader(header->font());
        const QFontMetrics fmCell(m_grid.font());
        // Room a caption or a cell text needs beside its text: the header's margins and the
        // delegate's text margins, each with the grid line; the cell's with a few pixels more,
        // as the item view elides a wrapped word that only just fits.
        const int headerPad = headerPadding(m_grid);
        const int cellPad =
            2 * (m_grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_grid) + 1) + 3;
        // Columns added after construction have no preferred width and are left alone; the second
        // bound in the loops covers columns removed since.
        const int n = int(m_preferred.size());
        std::vector<int> preferred(n, 0), minimum(n, 0);
        for (int c = 0; c < n && c < m_grid.cols(); ++c) {
            if (m_grid.cell(c, 0) != m_written.at(c))
                m_captions[c] = m_written[c] = m_grid.cell(c, 0); // set by the program since
            if (m_grid.column(c).hidden || m_preferred[size_t(c)] <= 0)
                continue; // hidden columns keep their width 0
            preferred[size_t(c)] = m_preferred[size_t(c)];
            int w = 0;
            // The widest single word sets the minimum, as captions break only at spaces. Each is
            // measured with a space in front because wrapCaption may put one there.
            for (const QString& line : m_captions.at(c).split(QLatin1Char('\n')))
                for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    w = std::max(w, fmHeader.horizontalAdvance(QLatin1Char(' ') + word) + headerPad);
            if (size_t(c) < m_unbreakable.size())
                for (const QString& s : m_unbreakable[size_t(c)])
                    w = std::max(w, fmCell.horizontalAdvance(s) + cellPad);
            // The margin inside contentWidth is swapped for the one used here: with a cellPad of
            // 9, a content width of 108 gives 108 - 8 + 9 = 109. Row 0 is left out, being the
            // caption.
            if (std::find(m_wholeLines.begin(), m_wholeLines.end(), c) != m_wholeLines.end() &&
                m_grid.rows() > 1)
                w = std::max(w, m_grid.contentWidth(c, 1, m_grid.rows() - 1) - contentMargin + cellPad);
            minimum[size_t(c)] = w;
        }
        const std::vector<int> widths = fitWidths(preferred, minimum, m_grid.viewport()->width());
        const auto measure = [&fmHeader](const QString& s) { return fmHeader.horizontalAdvance(s); };
        for (int c = 0; c < n && c < m_grid.cols(); ++c) {
            if (preferred[size_t(c)] <= 0)
                continue;
            // Widths and captions are written only when they differ, so a fit that finds nothing
            // new does not set off further model changes.
            if (m_grid.colWidth(c) != widths[size_t(c)])
                m_grid.setColWidth(c, widths[size_t(c)]);
            const QString caption = wrapCaption(m_captions.at(c), measure, widths[size_t(c)] - headerPad);
            if (m_grid.cell(c, 0) != caption)
                m_grid.setCell(c, 0, caption);
            // Must match what the cell holds, or the next fit would take the wrapped text for a
            // new caption.
            m_written[c] = caption;
        }
    }

    // The margin Grid::contentWidth adds to a line (both sides together).
    static constexpr int contentMargin = 8;

    Grid& m_grid;
    std::vector<QStringList> m_unbreakable;
    std::vector<int> m_wholeLines;
    // Widths at construction; a width set from code later is overwritten by the next fit.
    std::vector<int> m_preferred;
    // The captions before wrapping. Each fit wraps from these, so that words move back onto one
    // line when the column grows again.
    QStringList m_captions;
    QStringList m_written; // the captions as last set here
    QTimer m_refit;
};

} // namespace

// Splits texts into words, for a column whose cells may wrap between words but not inside them.
// Duplicates stay in, which does not matter where only the widest counts.
QStringList wordsOf(const QStringList& texts) {
    QStringList words;
    for (const QString& s : texts)
        words << s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}

// Nothing is fitted at the call itself, only at the next trigger. A second call on the same grid
// adds another fitter and does not replace the first.
void keepColumnsFitted(Grid& grid, const std::vector<QStringList>& unbreakable,
                       const std::vector<int>& wholeLines) {
    new ColumnFitter(grid, unbreakable, wholeLines);
}

} // namespace platform
