#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {

class Grid;

// Grids whose column widths were chosen for a narrower font than the one on screen (DejaVu Sans
// is wider than the font many layouts were drawn for) scroll sideways in a page that should hold
// them. These routines shrink the columns toward what their captions and cells need, never
// cutting a word of a caption.
//
//   platform::keepColumnsFitted(*GrdVerteiler, {{"001"}, {}, {"Durchflussanzeige"}, ...});

// Widths that fit `available` pixels: each column between its minimum and its preferred width
// (the larger of the two when the minimum exceeds it), all shrunk by one share of their slack.
// The preferred widths when they fit; the minimums when not even those fit (the grid scrolls).
PLATFORM_EXPORT std::vector<int> fitWidths(const std::vector<int>& preferred, const std::vector<int>& minimum,
                                           int available);

// The caption with each line that is wider than `width` (as textWidth measures it) broken at
// blanks; the new lines begin with the blank the broken line began with. A single word wider
// than `width` stays whole.
PLATFORM_EXPORT QString wrapCaption(const QString& caption,
                                    const std::function<int(const QString&)>& textWidth, int width);

// Keeps the visible columns of `grid` inside its viewport whenever the grid is shown or resized:
// the widths set before the call are the preferred ones, the minimum of a column is its
// caption's longest word and the widest of unbreakable[column] (texts a cell must show on one
// line; cells wrap at blanks, so pass words where a column's texts may wrap). A caption line
// that no longer fits is broken at blanks; with room again the captions are as they were set.
// A caption the program sets later (another unit, say) takes the place of the one it replaces.
// The columns in `wholeLines` are besides at least as wide as the text lines of their data cells
// (Grid::contentWidth, for numbers that must not wrap); they are fitted again, once the events
// are processed, whenever data rows change.
PLATFORM_EXPORT void keepColumnsFitted(Grid& grid, const std::vector<QStringList>& unbreakable = {},
                                       const std::vector<int>& wholeLines = {});

// The words of the texts (split at blanks): what a wrapping cell must show on one line.
PLATFORM_EXPORT QStringList wordsOf(const QStringList& texts);

// The width column `col` needs to show each line of its caption whole (header margins included).
PLATFORM_EXPORT int captionWidth(const Grid& grid, int col);

// Widens every shown column (width above 0) that is narrower than its caption to captionWidth;
// returns the sum of the shown columns' widths.
PLATFORM_EXPORT int widenColumnsToCaptions(Grid& grid);

} // namespace platform
