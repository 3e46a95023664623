#pragma once

#include "platform/PlatformExport.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace platform::report {

// How laid-out items look; items that look alike share one (a report of thousands of lines has a
// few dozen).
struct PLATFORM_EXPORT ItemStyle {
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    int frame = NoSide;
    qreal frameWidth = 1;
    QColor frameColor = Qt::black;
    QColor fill;
    PictureFit fit = PictureFit::Stretch;

    bool operator==(const ItemStyle& o) const;
};

// One item on a laid-out page: its place on the paper (units from the paper's top left), its text
// with the fields filled in, its look and its picture.
struct PLATFORM_EXPORT PlacedItem {
    ItemKind kind = ItemKind::Text;
    int style = 0;  // in PreparedReport::styles
    int image = -1; // in PreparedReport::images; -1: none
    QRectF rect;
    QString text;
};

struct PLATFORM_EXPORT PreparedPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paper; // units
    std::vector<PlacedItem> items;
};

// A text the layout printed smaller than the report defined it, or broke into lines, so that it
// fits its box whole; or, from overfullTexts(), one that still needs more room than its box gives.
struct PLATFORM_EXPORT TextFit {
    int page = 0;               // from 0
    QString text;
    QRectF box;                 // units on the paper
    QSizeF needed;              // units, as drawn in the box's width
    qreal definedPointSize = 0; // as the report defined it
    qreal pointSize = 0;        // as printed
    bool wrapped = false;       // broken into lines although the report defined one
};

// A report laid out into pages: what the PDF, the printer and the preview draw. Widget-free.
class PLATFORM_EXPORT PreparedReport {
public:
    QString title;
    std::vector<PreparedPage> pages;
    std::vector<ItemStyle> styles;
    std::vector<QImage> images;
    // The texts that were shrunk or broken into lines to fit their boxes (a value longer than its
    // field); a text is never cut.
    QList<TextFit> fittedTexts;

    int pageCount() const { return int(pages.size()); }
    const ItemStyle& styleOf(const PlacedItem& i) const { return styles[size_t(i.style)]; }
    // Paints page `page` with its paper's top left at the painter's origin, on a device of dpi
    // dots per inch (the painter is not scaled: fonts keep their point size on every device).
    void paintPage(int page, QPainter& painter, qreal dpi) const;
    // The page as a picture at dpi dots per inch on white.
    QImage pageImage(int page, qreal dpi) const;
    // The visible texts of a page in the order they were laid out (for checks without a PDF).
    QStringList pageTexts(int page) const;

    struct TextCache;

private:
    // Texts shaped once per resolution and drawn again from their glyphs (page numbers, storeys,
    // units and repeated values recur on every page).
    mutable std::shared_ptr<TextCache> m_textCache;
};

// Lays the report out: runs the bands over their data sets, calls the hooks, stretches rows,
// breaks pages and fills in the page numbers. Pictures are taken from the report's picture
// source once per name. A text wider or higher than its box is printed smaller (down to
// kMinShrink of its size, or to its item's smallestPoints); one that still does not fit is broken
// into lines, inside a word where it must, and its box and band grow to hold them (flowing items
// under it move down with it); a text of an Overlay band keeps its box and is printed as large as
// its lines fit in it, below kMinShrink where it must.
PLATFORM_EXPORT PreparedReport prepareReport(const Report& report);

// The smallest share of its size a text is shrunk to before it is broken into lines.
constexpr qreal kMinShrink = 0.6;

// The texts of a laid-out report that need more room than their boxes give, measured as they are
// drawn: empty when every character of every text lies inside its box.
PLATFORM_EXPORT QList<TextFit> overfullTexts(const PreparedReport& report);

} // namespace platform::report
