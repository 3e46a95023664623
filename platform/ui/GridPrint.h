#pragma once

#include "platform/PlatformExport.h"

#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

class GridModel;

// How a grid goes onto paper. The caption row is repeated at the top of every page, the header
// text above it; the columns are scaled down to the page width when they are wider. Hidden and
// zero-width columns are never printed.
struct GridPrintOptions {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // left, top, right, bottom
    QPageLayout::Unit marginUnit = QPageLayout::Millimeter;
    QString headerText; // e.g. the window's caption; empty: none
    int firstCol = 0;   // column range; lastCol -1: up to the last column
    int lastCol = -1;
    int firstRow = 1; // data rows; lastRow -1: up to the last row
    int lastRow = -1;
    int rowHeight = 20; // minimum height of a data row in screen pixels
    QFont font;         // the grid's font (Grid passes its own)
};

// Draws the grid onto a printer or PDF writer page by page (the device's page layout is set from
// the options first).
PLATFORM_EXPORT void printGrid(const GridModel& grid, QPagedPaintDevice& device,
                               const GridPrintOptions& options);
// Writes the grid as a PDF file (A4); false when the file cannot be written.
PLATFORM_EXPORT bool writeGridPdf(const GridModel& grid, const QString& path,
                                  const GridPrintOptions& options);
// The grid in one image at screen resolution: all selected rows, no page breaks or margins.
PLATFORM_EXPORT QImage renderGridImage(const GridModel& grid, const GridPrintOptions& options);

} // namespace platform
