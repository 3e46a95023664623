#include "platform/ui/GridLeave.h"

#include "platform/ui/Grid.h"

#include <QApplication>
#include <QFocusEvent>

namespace platform {

namespace {

class LeaveWatcher : public QObject {
public:
    LeaveWatcher(Grid* grid, std::function<void(int, int)> handler)
        : QObject(grid), m_grid(grid), m_handler(std::move(handler)) {
        connect(grid, &Grid::cellChanged, this, [this](int col, int row) {
            m_col = col;
            m_row = row;
            // The editor ended because the focus went elsewhere: the grid is already left.
            if (!imGrid(QApplication::focusWidget()))
                fire();
        });
        connect(grid, &Grid::cellExit, this, [this] { m_row = -1; });
        grid->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && m_row >= 0) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason &&
                !imGrid(QApplication::focusWidget()))
                fire();
        }
        return false;
    }

private:
    bool imGrid(const QWidget* w) const { return w && (w == m_grid || m_grid->isAncestorOf(w)); }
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
};

} // namespace

void onLeaveAfterEdit(Grid* grid, std::function<void(int col, int row)> handler) {
    new LeaveWatcher(grid, std::move(handler));
}

} // namespace platform
