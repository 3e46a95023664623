#pragma once

#include "platform/PlatformExport.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace platform::report {

// One laid-out page: its items at their places on the paper (units from the paper's top left),
// texts with their fields filled in, pictures loaded.
struct PLATFORM_EXPORT PreparedPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paper; // units
    std::vector<Item> items;
};

// A report laid out into pages: what the PDF, the printer and the preview draw. Widget-free.
class PLATFORM_EXPORT PreparedReport {
public:
    QString title;
    std::vector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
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
// source once per name.
PLATFORM_EXPORT PreparedReport prepareReport(const Report& report);

} // namespace platform::report
