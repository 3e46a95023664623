#include "platform/ui/GridLeave.h"

#include "platform/ui/Grid.h"

#include <QApplication>
#include <QPointer>

namespace platform {

namespace {

// Watches the application's focus rather than the grid's own events: focus cleared while a window
// closes or is destroyed (no new focus widget), a box or another window taking it, is no leaving,
// and nothing runs on a grid that is being torn down.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(Grid* grid, std::function<void(int, int)> handler)
        : QObject(grid), m_grid(grid), m_handler(std::move(handler)) {
        setObjectName(name());
        connect(grid, &Grid::cellChanged, this, [this](int col, int row) {
            m_col = col;
            m_row = row;
            // The editor ended because the focus went elsewhere: the grid is already left.
            if (leftFor(QApplication::focusWidget()))
                fire();
        });
        connect(grid, &Grid::cellExit, this, [this] { m_row = -1; });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
            const bool wasIn = inGrid(from) || (from && from == m_focusedInGrid);
            if (to && to->window() == m_grid->window())
                m_focusedInGrid = inGrid(to) ? to : nullptr;
            if (m_row >= 0 && wasIn && leftFor(to))
                fire();
        });
    }

    static QString name() { return QStringLiteral("qor_gridLeaveWatcher"); }

    // The window is closed: an open editor ends as Enter would, then the rule runs as on leaving.
    void finish(const QWidget* window) {
        // A grid of a dialog the window owns is that dialog's.
        if (m_grid->window() != window)
            return;
        m_grid->commitEditor();
        if (m_row >= 0)
            fire();
    }

private:
    bool inGrid(const QWidget* w) const { return w && (w == m_grid || m_grid->isAncestorOf(w)); }
    // Another control of the grid's window has the focus.
    bool leftFor(const QWidget* to) const { return to && !inGrid(to) && to->window() == m_grid->window(); }
    void fire() {
        const int col = m_col, row = m_row;
        m_row = -1;
        if (row >= 1 && row < m_grid->rows() && m_handler)
            m_handler(col, row);
    }

    Grid* m_grid;
    std::function<void(int, int)> m_handler;
    int m_col = 0;
    int m_row = -1;
    // The control that took the focus inside the grid last. A list or field the grid borrowed as
    // a cell's editor goes back to its form as it loses the focus, before the application tells
    // where the focus went: leaving it is leaving the grid all the same.
    QPointer<QWidget> m_focusedInGrid;
};

} // namespace

void onLeaveAfterEdit(Grid* grid, std::function<void(int col, int row)> handler) {
    new LeaveWatcher(grid, std::move(handler));
}

void finishGridInput(QWidget* window) {
    if (!window)
        return;
    for (QObject* o : window->findChildren<QObject*>(LeaveWatcher::name()))
        static_cast<LeaveWatcher*>(o)->finish(window);
}

} // namespace platform
