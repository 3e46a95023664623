// The layout of a report into pages (prepareReport): bands in their order, master rows over their
// data set, page breaks with headers and footers, stretching rows, page numbers.
#include "platform/report/PreparedReport.h"

#include "platform/report/ReportFormat.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <optional>

namespace platform::report {

namespace {

// Stands for the page count until the last page is known.
constexpr char16_t kTotalPagesMark = 0xE000;

// Text heights measured once for every device: on a 1200 dpi reference, where glyphs are not
// hinted, so that the PDF, the printer and the preview break lines alike.
class TextMeasure {
public:
    TextMeasure() : m_device(1, 1, QImage::Format_RGB32) {
        m_device.setDotsPerMeterX(qRound(kDpi / 0.0254));
        m_device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    }

    // Height in units that the text needs in the item's width, gaps included: measured the way
    // QPainter::drawText lays it out (one shaping of the text; a short text costs the same).
    qreal height(const Item& item, const QString& text) {
        const QFontMetricsF& fm = metrics(item.font);
        const qreal scale = kDpi / kUnitsPerInch;
        const qreal width = std::max<qreal>(1, item.rect.width() - 2 * kTextGapX) * scale;
        const int flags = int(item.align & Qt::AlignHorizontal_Mask) | (item.wordWrap ? Qt::TextWordWrap : 0);
        return fm.boundingRect(QRectF(0, 0, width, 1e9), flags, text).height() / scale + 2 * kTextGapY;
    }

private:
    static constexpr qreal kDpi = kLayoutDpi;

    const QFontMetricsF& metrics(const QFont& font) {
        const QString key = font.key();
        auto it = m_metrics.find(key);
        if (it == m_metrics.end())
            it = m_metrics.insert(key, QFontMetricsF(font, &m_device));
        return *it;
    }

    QImage m_device;
    QHash<QString, QFontMetricsF> m_metrics;
};

class Layout {
public:
    explicit Layout(const Report& report) : m_report(report) {}

    PreparedReport run() {
        m_out.title = m_report.title;
        for (const ReportPage& def : m_report.pages)
            runPage(def);
        fillInPageCount();
        return std::move(m_out);
    }

private:
    void runPage(const ReportPage& def) {
        m_def = &def;
        startPage();
        const Band* header = nullptr;
        bool lastPrinted = false;
        for (const Band& band : def.bands) {
            switch (band.kind) {
            case BandKind::PageHeader:
            case BandKind::PageFooter:
            case BandKind::Overlay:
                break;
            case BandKind::ColumnHeader:
                header = &band;
                break;
            case BandKind::Child:
                if (lastPrinted)
                    lastPrinted = flowBand(band);
                break;
            case BandKind::ReportTitle:
            case BandKind::Summary:
                lastPrinted = flowBand(band);
                break;
            case BandKind::MasterData:
                runMaster(band, header);
                header = nullptr;
                lastPrinted = true;
                break;
            }
        }
    }

    void runMaster(const Band& band, const Band* header) {
        int rows = 1; // a master band without data set prints once
        if (!band.dataSet.isEmpty()) {
            const auto ds = m_report.dataSets.constFind(band.dataSet);
            rows = ds == m_report.dataSets.constEnd() ? 0 : ds->rows;
        }
        if (header)
            flowBand(*header);
        for (int r = 0; r < rows; ++r) {
            if (!band.dataSet.isEmpty())
                m_rows.insert(band.dataSet, r);
            std::optional<BandPrint> print = printOf(band, m_line + 1);
            if (!print)
                continue;
            ++m_line;
            const qreal h = resolve(*print, band.height);
            if (m_y + h > m_bottom && m_y > m_pageTop) {
                startPage();
                if (header)
                    flowBand(*header);
            }
            place(*print, QPointF(m_content.left(), m_y));
            m_y += h;
        }
    }

    // Prints a band where the flow stands, on a new page when it does not fit any more.
    bool flowBand(const Band& band) {
        std::optional<BandPrint> print = printOf(band);
        if (!print)
            return false;
        const qreal h = resolve(*print, band.height);
        if (m_y + h > m_bottom && m_y > m_pageTop)
            startPage();
        place(*print, QPointF(m_content.left(), m_y));
        m_y += h;
        return true;
    }

    void startPage() {
        PreparedPage& page = m_out.pages.emplace_back();
        page.orientation = m_def->orientation;
        page.paper = m_def->paperUnits();
        m_content = m_def->contentUnits();
        m_page = int(m_out.pages.size());

        // The page picture under everything, then what lies over it in its units.
        if (!m_def->pictureName.isEmpty() || !m_def->picture.isNull()) {
            Item pic;
            pic.kind = ItemKind::Picture;
            pic.rect = QRectF(QPointF(0, 0), page.paper);
            pic.image = m_def->picture.isNull() ? picture(m_def->pictureName) : m_def->picture;
            page.items.push_back(std::move(pic));
        }
        const qreal sx = page.paper.width() / std::max<qreal>(1, m_def->pictureUnits.width());
        const qreal sy = page.paper.height() / std::max<qreal>(1, m_def->pictureUnits.height());
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::Overlay)
                if (std::optional<BandPrint> print = printOf(band)) {
                    for (Item& i : print->items)
                        i.rect = QRectF(i.rect.x() * sx, i.rect.y() * sy, i.rect.width() * sx, i.rect.height() * sy);
                    resolve(*print, band.height * sy);
                    place(*print, QPointF(0, 0));
                }

        m_y = m_content.top();
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::PageHeader)
                if (std::optional<BandPrint> print = printOf(band)) {
                    const qreal h = resolve(*print, band.height);
                    place(*print, QPointF(m_content.left(), m_y));
                    m_y += h;
                }
        m_pageTop = m_y;

        // Footers from the bottom margin up, in their order.
        std::vector<std::pair<BandPrint, qreal>> footers;
        qreal footerHeight = 0;
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::PageFooter)
                if (std::optional<BandPrint> print = printOf(band)) {
                    const qreal h = resolve(*print, band.height);
                    footerHeight += h;
                    footers.emplace_back(std::move(*print), h);
                }
        m_bottom = m_content.bottom() - footerHeight;
        qreal y = m_bottom;
        for (auto& [print, h] : footers) {
            place(print, QPointF(m_content.left(), y));
            y += h;
        }
    }

    // One print of the band with its hook run; nothing when the hook left the band out.
    std::optional<BandPrint> printOf(const Band& band, int line = 0) {
        BandPrint print([this](const QString& name) { return field(name); });
        print.kind = band.kind;
        print.page = m_page;
        print.line = line;
        print.items.assign(band.items.begin(), band.items.end());
        if (band.beforePrint)
            band.beforePrint(print);
        if (!print.visible)
            return std::nullopt;
        return print;
    }

    // Fills in the texts and pictures of a print and stretches it; returns its height.
    qreal resolve(BandPrint& print, qreal height) {
        qreal h = height;
        const auto lookup = [this](const QString& name) { return value(name); };
        for (Item& i : print.items) {
            if (!i.visible)
                continue;
            if (i.kind == ItemKind::Text) {
                if (i.expressions)
                    i.text = expandFields(i.text, i.format, lookup);
                if (i.stretch && !i.text.isEmpty())
                    i.rect.setHeight(std::max(i.rect.height(), m_measure.height(i, i.text)));
                h = std::max(h, i.rect.bottom());
            } else if (i.kind == ItemKind::Picture && i.image.isNull() && !i.pictureName.isEmpty()) {
                i.image = picture(i.pictureName);
            }
        }
        for (Item& i : print.items)
            if (i.fitBand)
                i.rect.setHeight(h - i.rect.top());
        return h;
    }

    void place(BandPrint& print, const QPointF& origin) {
        std::vector<Item>& items = m_out.pages.back().items;
        for (Item& i : print.items) {
            if (!i.visible)
                continue;
            i.rect.translate(origin);
            items.push_back(std::move(i));
        }
    }

    // "DataSet.Field" of the data set's current row.
    QVariant field(const QString& name) const {
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot <= 0)
            return {};
        const auto ds = m_report.dataSets.constFind(name.left(dot));
        if (ds == m_report.dataSets.constEnd() || !ds->value)
            return {};
        const int row = m_rows.value(ds.key(), 0);
        if (row >= ds->rows)
            return QString(); // no rows: its fields print empty
        return ds->value(row, name.mid(dot + 1));
    }

    QVariant value(const QString& name) const {
        QVariant v = field(name);
        if (v.isValid())
            return v;
        if (m_report.variables) {
            m_report.variables(name, v);
            if (v.isValid())
                return v;
        }
        if (name == u"Page")
            return m_page;
        if (name == u"TotalPages")
            return QString(QChar(kTotalPagesMark));
        if (name == u"Line")
            return m_line;
        return {};
    }

    QImage picture(const QString& name) {
        auto it = m_pictures.constFind(name);
        if (it == m_pictures.constEnd())
            it = m_pictures.insert(name, m_report.pictures ? m_report.pictures(name) : QImage());
        return *it;
    }

    void fillInPageCount() {
        const QString mark(QChar{kTotalPagesMark});
        const QString total = QString::number(m_out.pageCount());
        for (PreparedPage& page : m_out.pages)
            for (Item& i : page.items)
                if (i.kind == ItemKind::Text && i.text.contains(mark))
                    i.text.replace(mark, total);
    }

    const Report& m_report;
    PreparedReport m_out;
    TextMeasure m_measure;
    QHash<QString, int> m_rows;
    QHash<QString, QImage> m_pictures;
    const ReportPage* m_def = nullptr;
    QRectF m_content;
    qreal m_y = 0;
    qreal m_pageTop = 0;
    qreal m_bottom = 0;
    int m_page = 0;
    int m_line = 0;
};

} // namespace

PreparedReport prepareReport(const Report& report) {
    return Layout(report).run();
}

} // namespace platform::report
