#pragma once

#include "platform/PlatformExport.h"

#include <functional>

namespace platform {

class Grid;

// A cell's text the user changed reaches the form's cell-exit rule also when the user leaves the
// grid itself instead of moving to another cell: a click into the tree, onto another page or into
// another field of the form, with the editor still open or already ended by Enter. Without it the
// edit stays in the cell, unchecked and unsaved, and the next load of the grid drops it.
//
// `handler(col, row)` runs once for the last changed cell when the focus leaves the grid (and its
// editors) for another control of the window; a cellExit of the grid in between takes the place
// of it. Leaving for a popup, a box or another window, or the window closing, does not count.
PLATFORM_EXPORT void onLeaveAfterEdit(Grid* grid, std::function<void(int col, int row)> handler);

} // namespace platform
