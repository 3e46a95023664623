#pragma once

#include "platform/PlatformExport.h"

#include <functional>

class QWidget;

namespace platform {

class Grid;

// A cell's text the user changed reaches the form's cell-exit rule also when the user leaves the
// grid itself instead of moving to another cell: a click into the tree, onto another page or into
// another field of the form, with the editor still open (the grid's own, or a list or field of
// the form it borrowed) or already ended by Enter. Without it the edit stays in the cell,
// unchecked and unsaved, and the next load of the grid drops it.
//
// `handler(col, row)` runs once for the last changed cell when the focus leaves the grid (and its
// editors) for another control of the window; a cellExit of the grid in between takes the place
// of it. Leaving for a popup, a box or another window, or the focus going with the window, does
// not count; closing the window counts when it calls finishGridInput.
PLATFORM_EXPORT void onLeaveAfterEdit(Grid* grid, std::function<void(int col, int row)> handler);

// The window is closed by a way that keeps what was entered: every grid of it with a leave rule
// ends its open editor as Enter would and runs the rule for its last changed cell, as leaving it
// for another control would.
PLATFORM_EXPORT void finishGridInput(QWidget* window);

} // namespace platform
