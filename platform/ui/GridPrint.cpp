/*
 * Lays out a grid's cells in device units and paints them, either page by page onto a paged device
 * or into a single image. Both routes first build a Sheet, which fixes the visible columns, their
 * scaled widths and the row range; the measuring and drawing helpers take their numbers from it.
 * Heights are measured before a row is drawn, and measuring and drawing must use the same fonts,
 * padding and wrapping, or text is cut off. Row 0, the caption, runs through the same helpers as
 * the data rows but ignores the cells' own colours, fonts and alignment.
 */
#include "platform/ui/GridPrint.h"

#include "platform/ui/GridModel.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Screen pixels are taken at 96 per inch, the measure of the forms' column widths.
constexpr qreal kScreenDpi = 96.0;

// Holds references to the grid and the options, so both must outlive it. Once makeSheet is done,
// unit already contains fontScale: lengths need unit alone, and only font sizes are multiplied by
// fontScale.
struct Sheet {
    const GridModel& grid;
    const GridPrintOptions& options;
    std::vector<int> cols;
    std::vector<qreal> widths; // device units
    qreal unit = 1;            // device units per screen pixel
    qreal fontScale = 1;       // 1: the fonts' own size
    int firstRow = 1;
    int lastRow = 0;
};

// An availableWidth of 0 turns the shrinking off. The sheet is only ever scaled down, so a narrow
// grid keeps its screen proportions.
Sheet makeSheet(const GridModel& grid, const GridPrintOptions& options, qreal deviceDpi,
                qreal availableWidth) {
    // The values follow the member order; the last two, 1 and 0, stand for an empty row range
    // until it is computed below.
    Sheet s{grid, options, {}, {}, 1, 1, 1, 0};
    const int last = options.lastCol < 0 ? grid.cols() - 1 : std::min(options.lastCol, grid.cols() - 1);
    for (int c = std::max(0, options.firstCol); c <= last; ++c)
        if (grid.colVisible(c))
            s.cols.push_back(c);
    qreal total = 0;
    for (int c : s.cols)
        total += grid.colWidth(c);
    // At 300 dpi a screen pixel is 3.125 device units. Columns of 1000 pixels in total then need
    // 3125 units; on a page 2250 units wide, fontScale becomes 0.72 and unit 2.25, which fits
    // exactly.
    s.unit = deviceDpi / kScreenDpi;
    if (availableWidth > 0 && total * s.unit > availableWidth)
        s.fontScale = availableWidth / (total * s.unit);
    s.unit *= s.fontScale;
    for (int c : s.cols)
        s.widths.push_back(grid.colWidth(c) * s.unit);
    s.firstRow = std::max(1, options.firstRow);
    // An empty grid has rows() 1, so lastRow becomes 0, below firstRow, and the row loops do not
    // run.
    s.lastRow = options.lastRow < 0 ? grid.rows() - 1 : std::min(options.lastRow, grid.rows() - 1);
    return s;
}

// A data cell's own size wins over the options' font; the caption row takes the options' font as
// it is.
QFont cellFont(const Sheet& s, int col, int row) {
    QFont f = s.options.font;
    const int own = row > 0 ? s.grid.cellFontSize(col, row) : 0;
    // pointSizeF is -1 for a font set in pixels; such a font falls back to 8 points.
    const qreal points = own > 0 ? own : (f.pointSizeF() > 0 ? f.pointSizeF() : 8.0);
    f.setPointSizeF(std::max(1.0, points * s.fontScale));
    if (row > 0 && s.grid.cellBold(col, row))
        f.setBold(true);
    return f;
}

qreal padding(const Sheet& s) {
    return 2 * s.unit;
}

// Height the wrapped text needs, padding included, or 0 when there is nothing to write. A
// check-box cell counts as 0 because drawRow paints its box and not its text. Changes the
// painter's font.
qreal textHeight(QPainter& p, const Sheet& s, int col, int row, qreal width) {
    const QString text = s.grid.cell(col, row);
    if (text.isEmpty() || (row > 0 && s.grid.colKind(col) == ColumnKind::CheckBox))
        return 0;
    p.setFont(cellFont(s, col, row));
    // The height of 1e6 leaves the text free to grow downwards; the minimum width of 1 keeps the
    // rectangle valid in columns narrower than their padding.
    const QRectF r = p.boundingRect(QRectF(0, 0, std::max<qreal>(1, width - 2 * padding(s)), 1e6),
                                    int(Qt::TextWordWrap), text);
    return r.height() + 2 * padding(s);
}

// The tallest cell decides, but never less than the options' minimum: 20 pixels at unit 3.125 give
// 62.5 device units.
qreal rowHeight(QPainter& p, const Sheet& s, int row) {
    qreal h = s.options.rowHeight * s.unit;
    for (size_t i = 0; i < s.cols.size(); ++i)
        h = std::max(h, textHeight(p, s, s.cols[i], row, s.widths[i]));
    return h;
}

void drawCheckBox(QPainter& p, const QRectF& cell, bool checked, qreal unit, const QColor& ink) {
    // At most 12 screen pixels, with one pixel kept free on every side. A cell of 64 by 20 pixels
    // gets min(62, 18, 12) = 12; a column 2 pixels wide leaves 0 and gets no box.
    const qreal side = std::min({cell.width() - 2 * unit, cell.height() - 2 * unit, 12 * unit});
    if (side <= 0)
        return;
    const QRectF box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    p.setPen(QPen(ink, std::max<qreal>(1, unit)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (checked) {
        p.setPen(QPen(ink, std::max<qreal>(1, 1.6 * unit)));
        const QPointF a(box.left() + side * 0.2, box.top() + side * 0.55);
        const QPointF b(box.left() + side * 0.42, box.top() + side * 0.78);
        const QPointF c(box.left() + side * 0.82, box.top() + side * 0.25);
        p.drawLine(a, b);
        p.drawLine(b, c);
    }
}

// Paints from back to front: background, picture, then box or text, and the outline last so that
// the fill and the picture do not cover it.
void drawRow(QPainter& p, const Sheet& s, int row, qreal y, qreal h) {
    qreal x = 0;
    const QPen gridPen(QColor(160, 160, 160), std::max<qreal>(1, 0.5 * s.unit));
    for (size_t i = 0; i < s.cols.size(); ++i) {
        const int col = s.cols[i];
        const QRectF r(x, y, s.widths[i], h);
        const QColor bg = row == 0 ? QColor(235, 235, 235) : s.grid.cellColor(col, row);
        const QColor fg = row == 0 ? QColor(Qt::black) : s.grid.cellFontColor(col, row);
        p.fillRect(r, bg);
        if (row > 0) {
            const QImage pic = s.grid.picture(col, row);
            if (!pic.isNull())
                p.drawImage(r, pic);
        }
        if (row > 0 && s.grid.colKind(col) == ColumnKind::CheckBox) {
            drawCheckBox(p, r, s.grid.checked(col, row), s.unit, fg);
        } else {
            const QString text = s.grid.cell(col, row);
            if (!text.isEmpty()) {
                p.setFont(cellFont(s, col, row));
                p.setPen(fg);
                const Qt::Alignment a =
                    row == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : s.grid.cellAlignment(col, row);
                // The padding and the word wrap must match textHeight, otherwise the lines break
                // differently from the measured ones.
                p.drawText(r.adjusted(padding(s), 0, -padding(s), 0), int(a | Qt::TextWordWrap), text);
            }
        }
        p.setPen(gridPen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        x += s.widths[i];
    }
}

// Includes a gap of 6 screen pixels below the text. The 0 for an empty text makes drawHeaderText
// skip itself and lets the caption row start at the top.
qreal headerTextHeight(QPainter& p, const Sheet& s, qreal width) {
    if (s.options.headerText.isEmpty())
        return 0;
    QFont f = s.options.font;
    f.setPointSizeF((f.pointSizeF() > 0 ? f.pointSizeF() : 8.0) * 1.25 * s.fontScale);
    f.setBold(true);
    p.setFont(f);
    return p.boundingRect(QRectF(0, 0, width, 1e6), int(Qt::TextWordWrap), s.options.headerText).height() +
           6 * s.unit;
}

void drawHeaderText(QPainter& p, const Sheet& s, qreal width, qreal h) {
    if (h <= 0)
        return;
    // Must stay the same font as in headerTextHeight, which measured the space: 1.25 times the
    // base size, so 8 points become 10 before scaling.
    QFont f = s.options.font;
    f.setPointSizeF((f.pointSizeF() > 0 ? f.pointSizeF() : 8.0) * 1.25 * s.fontScale);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, width, h), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
               s.options.headerText);
}

} // namespace

void printGrid(const GridModel& grid, QPagedPaintDevice& device, const GridPrintOptions& options) {
    // The layout is set before painting begins, because the width and height read below depend on
    // orientation and margins.
    device.setPageOrientation(options.orientation);
    device.setPageMargins(options.margins, options.marginUnit);
    QPainter p;
    if (!p.begin(&device))
        return;
    const qreal pageWidth = device.width();
    const qreal pageHeight = device.height();
    const Sheet s = makeSheet(grid, options, device.logicalDpiX(), pageWidth);
    const qreal headH = headerTextHeight(p, s, pageWidth);
    const qreal captionH = rowHeight(p, s, 0);
    // Draws header text and caption row on the current page and returns the y at which its first
    // data row goes.
    auto startPage = [&] {
        drawHeaderText(p, s, pageWidth, headH);
        drawRow(p, s, 0, headH, captionH);
        return headH + captionH;
    };
    qreal y = startPage();
    for (int row = s.firstRow; row <= s.lastRow; ++row) {
        const qreal h = rowHeight(p, s, row);
        // A row taller than a page is drawn cut rather than looping over empty pages.
        if (y + h > pageHeight && y > headH + captionH) {
            // The painter stays active across newPage, but the new page is blank, so header and
            // caption are drawn again.
            device.newPage();
            y = startPage();
        }
        drawRow(p, s, row, y, h);
        y += h;
    }
    p.end();
}

bool writeGridPdf(const GridModel& grid, const QString& path, const GridPrintOptions& options) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // 300 dpi gives 3.125 device units per screen pixel, so a column of 64 pixels is 200 units
    // wide before any shrinking.
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Velqor"));
    pdf.setTitle(options.headerText);
    printGrid(grid, pdf, options);
    QFile f(path);
    if (!f.exists() || f.size() == 0)
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

QImage renderGridImage(const GridModel& grid, const GridPrintOptions& options) {
    // Measure on a scratch image of the same resolution, then draw.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 96 dots per inch are 3780 dots per metre. Both images need this value, so that point sizes
    // come out equally large when measured and when drawn.
    const int dpm = qRound(kScreenDpi / 0.0254);
    scratch.setDotsPerMeterX(dpm);
    scratch.setDotsPerMeterY(dpm);
    QPainter m(&scratch);
    // Without a width limit and at 96 dpi, unit is 1 and the columns keep their pixel widths.
    const Sheet s = makeSheet(grid, options, kScreenDpi, 0);
    qreal width = 0;
    for (qreal w : s.widths)
        width += w;
    const qreal headH = headerTextHeight(m, s, std::max<qreal>(width, 200));
    std::vector<qreal> heights;
    qreal height = headH + rowHeight(m, s, 0);
    for (int row = s.firstRow; row <= s.lastRow; ++row) {
        heights.push_back(rowHeight(m, s, row));
        height += heights.back();
    }
    m.end();

    // The extra pixel leaves room for the outline at the right and bottom edges. A header text
    // widens the image to at least 200 pixels, the width it was measured with.
    QImage img(int(std::ceil(std::max<qreal>(width, headH > 0 ? 200 : 1))) + 1, int(std::ceil(height)) + 1,
               QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    // The image is at least as wide as the measured width, so the header needs no more lines than
    // were reserved.
    drawHeaderText(p, s, img.width(), headH);
    qreal y = headH;
    const qreal captionH = rowHeight(p, s, 0);
    drawRow(p, s, 0, y, captionH);
    y += captionH;
    for (int row = s.firstRow; row <= s.lastRow; ++row) {
        // heights starts at firstRow: with firstRow 5, row 7 reads entry 2.
        const qreal h = heights[size_t(row - s.firstRow)];
        drawRow(p, s, row, y, h);
        y += h;
    }
    return img;
}

} // namespace platform
