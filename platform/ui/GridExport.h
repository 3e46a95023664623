#pragma once

#include "platform/PlatformExport.h"

#include <QString>

namespace platform {

class GridModel;

// Which cells a spreadsheet export writes. The caption row comes first, then the data rows; a cell
// goes out as its text, as the grid shows it. In the .xlsx file a cell of a number column whose
// text is a number ("12,50", "-3", "0.5") becomes a number cell with as many decimals as the text
// shows, so the spreadsheet shows "12,50" and computes with it; every other cell stays text
// ("001" stays "001"). Check boxes are written as "x" or empty.
struct GridExportOptions {
    bool allColumns = false; // false: the visible columns; true: every column but the hidden ones
    bool colors = true;      // .xlsx: cell background and text colours, bold
};

// Writes an Excel workbook (one sheet). The file is written beside and renamed into place, so an
// old file survives a failed export; it is readable by its owner only. False with a German
// message in `error` when the file cannot be written.
PLATFORM_EXPORT bool exportGridXlsx(const GridModel& grid, const QString& path,
                                    const GridExportOptions& options = {}, QString* error = nullptr);
// Writes the same cells as CSV for spreadsheets: UTF-8 with byte-order mark, ";" between cells,
// CR LF between rows, quotes where a cell holds ";", a quote or a line break.
PLATFORM_EXPORT bool exportGridCsv(const GridModel& grid, const QString& path,
                                   const GridExportOptions& options = {}, QString* error = nullptr);

} // namespace platform
