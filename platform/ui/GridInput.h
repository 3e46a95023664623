#pragma once

#include "platform/PlatformExport.h"

#include <QObject>

#include <optional>

namespace platform {

class Grid;

// Whether a grid holds input of the user that its table does not hold yet: a cell whose text the
// user changed (an editor left with a new text, Del, paste, cut) since the form last loaded or
// stored the grid's rows, a row the user inserted, deleted or moved (the form says so with
// changed()), or an editor still open. A form that stores its grid when the user
// leaves asks pending() rather than whether an editor is open: an edit ended by Enter, or one
// whose store failed, is still unsaved input once the editor has closed.
//
// A store that a larger action may still roll back (the save of several pages as one transaction)
// takes the state with takeForAction() and gives it back with giveBack() once the action was
// rolled back, so that the next try stores the input again instead of taking it for stored.
class PLATFORM_EXPORT GridInput : public QObject {
public:
    // Lives as long as the grid (its child).
    explicit GridInput(Grid* grid);

    bool pending() const;
    // The form changed cells or rows on the user's behalf (a comment field's text, a tick, a row
    // button): pending until the next store.
    void changed() { m_changed = true; }
    // The rows were loaded or stored: the grid shows what the table holds.
    void stored() { m_changed = false; }
    // Whether the action's store has input to store; remembered for giveBack().
    bool takeForAction();
    // The action was rolled back: what it took is pending again.
    void giveBack();

private:
    Grid* m_grid;
    bool m_changed = false;
    std::optional<bool> m_taken;
};

} // namespace platform
