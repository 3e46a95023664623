/*
 * Keeps one flag for unsaved input, set by cellChanged, and the answer last given to an action, so
 * a rollback can set the flag again.
 */
#include "platform/ui/GridInput.h"

#include "platform/ui/Grid.h"

namespace platform {

GridInput::GridInput(Grid* grid) : QObject(grid), m_grid(grid) {
    connect(grid, &Grid::cellChanged, this, [this] { m_changed = true; });
}

bool GridInput::pending() const {
    return m_changed || m_grid->isEditing();
}

bool GridInput::takeForAction() {
    m_taken = pending();
    return *m_taken;
}

void GridInput::giveBack() {
    if (m_taken.value_or(false))
        m_changed = true;
    m_taken.reset();
}

} // namespace platform
