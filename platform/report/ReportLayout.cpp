// The layout of a report into pages (prepareReport): bands in their order, master rows over their
// data set, page breaks with headers and footers, stretching rows, texts fitted to their boxes,
// page numbers.
#include "platform/report/PreparedReport.h"

#include "platform/report/ReportFormat.h"
#include "platform/report/TextShape.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace platform::report {

size_t qHash(const ItemStyle& s, size_t seed = 0) {
    return qHashMulti(seed, s.font, s.color.rgba(), int(s.align), s.wordWrap, s.frame, s.frameWidth,
                      s.frameColor.rgba(), s.fill.isValid() ? s.fill.rgba() : 0u, int(s.fit));
}

namespace {

// Stands for the page count until the last page is known.
constexpr char16_t kTotalPagesMark = 0xE000;
// What a measure may exceed its box by: rounding, not a character.
constexpr qreal kSlack = 0.01;

// Texts measured once for every device: on a 1200 dpi reference, where glyphs are not hinted, so
// that the PDF, the printer and the preview break lines alike.
class TextMeasure {
public:
    TextMeasure() : m_device(1, 1, QImage::Format_RGB32) {
        m_device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
        m_device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    }

    // Width and height in units that the text needs: unwrapped, or broken at words (or anywhere)
    // within wrapWidth units.
    QSizeF size(const QFont& font, const QString& text, detail::Wrap wrap, qreal wrapWidth) {
        Font& f = fontOf(font);
        // One line: its width from the cache, its height the font's.
        if (!text.contains(QLatin1Char('\n'))) {
            auto it = f.widths.constFind(text);
            if (it == f.widths.constEnd()) {
                if (f.widths.size() > 20000)
                    f.widths.clear();
                // Blanks at the end take no room: a line is placed by its text (QTextLine).
                qsizetype n = text.size();
                while (n > 0 && text.at(n - 1).isSpace())
                    --n;
                it = f.widths.insert(text, f.metrics.horizontalAdvance(text, int(n)) / kScale);
            }
            if (wrap == detail::Wrap::None || *it <= wrapWidth + kSlack)
                return {*it, f.lineHeight};
        }
        const detail::ShapedText s = detail::shapeText(font, text, wrap, wrapWidth * kScale, &m_device, false);
        return {s.width / kScale, s.height / kScale};
    }

private:
    static constexpr qreal kScale = kLayoutDpi / kUnitsPerInch;

    struct Font {
        QFont font;
        QFontMetricsF metrics;
        qreal lineHeight = 0;
        QHash<QString, qreal> widths;
    };

    // The fonts of a report are few; texts of one font follow each other.
    Font& fontOf(const QFont& font) {
        if (m_last < m_fonts.size() && m_fonts[m_last].font == font)
            return m_fonts[m_last];
        for (m_last = 0; m_last < m_fonts.size(); ++m_last)
            if (m_fonts[m_last].font == font)
                return m_fonts[m_last];
        QFontMetricsF fm(font, &m_device);
        const qreal height = (std::ceil(fm.leading()) + fm.ascent() + fm.descent()) / kScale;
        m_fonts.push_back({font, fm, height, {}});
        return m_fonts.back();
    }

    QImage m_device;
    std::vector<Font> m_fonts;
    size_t m_last = 0;
};

// What resolving a print found: its height and the texts it fitted (by item).
struct Resolved {
    qreal height = 0;
    std::vector<std::pair<size_t, TextFit>> fits;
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
            const Resolved res = resolve(*print, band.height);
            if (m_y + res.height > m_bottom && m_y > m_pageTop) {
                startPage();
                if (header)
                    flowBand(*header);
            }
            place(*print, QPointF(m_content.left(), m_y), res);
            m_y += res.height;
        }
    }

    // Prints a band where the flow stands, on a new page when it does not fit any more.
    bool flowBand(const Band& band) {
        std::optional<BandPrint> print = printOf(band);
        if (!print)
            return false;
        const Resolved res = resolve(*print, band.height);
        if (m_y + res.height > m_bottom && m_y > m_pageTop)
            startPage();
        place(*print, QPointF(m_content.left(), m_y), res);
        m_y += res.height;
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
            placeItem(std::move(pic));
        }
        const qreal sx = page.paper.width() / std::max<qreal>(1, m_def->pictureUnits.width());
        const qreal sy = page.paper.height() / std::max<qreal>(1, m_def->pictureUnits.height());
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::Overlay)
                if (std::optional<BandPrint> print = printOf(band)) {
                    for (Item& i : print->items)
                        i.rect = QRectF(i.rect.x() * sx, i.rect.y() * sy, i.rect.width() * sx, i.rect.height() * sy);
                    const Resolved res = resolve(*print, band.height * sy);
                    place(*print, QPointF(0, 0), res);
                }

        m_y = m_content.top();
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::PageHeader)
                if (std::optional<BandPrint> print = printOf(band)) {
                    const Resolved res = resolve(*print, band.height);
                    place(*print, QPointF(m_content.left(), m_y), res);
                    m_y += res.height;
                }
        m_pageTop = m_y;

        // Footers from the bottom margin up, in their order.
        std::vector<std::pair<BandPrint, Resolved>> footers;
        qreal footerHeight = 0;
        for (const Band& band : m_def->bands)
            if (band.kind == BandKind::PageFooter)
                if (std::optional<BandPrint> print = printOf(band)) {
                    Resolved res = resolve(*print, band.height);
                    footerHeight += res.height;
                    footers.emplace_back(std::move(*print), std::move(res));
                }
        m_bottom = m_content.bottom() - footerHeight;
        qreal y = m_bottom;
        for (auto& [print, res] : footers) {
            place(print, QPointF(m_content.left(), y), res);
            y += res.height;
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

    // Fills in the texts and pictures of a print, fits its texts to their boxes and stretches it.
    Resolved resolve(BandPrint& print, qreal height) {
        Resolved res;
        res.height = height;
        const auto lookup = [this](const QString& name) { return value(name); };
        // Over a page picture a text's box is a field of the drawing: it cannot grow.
        const bool keepBoxes = print.kind == BandKind::Overlay;
        std::vector<QRectF> defined;
        if (!keepBoxes && std::any_of(print.items.begin(), print.items.end(), [](const Item& i) { return i.flows; }))
            for (const Item& i : print.items)
                defined.push_back(i.rect);
        for (size_t n = 0; n < print.items.size(); ++n) {
            Item& i = print.items[n];
            if (!i.visible)
                continue;
            if (i.kind == ItemKind::Text) {
                if (i.expressions)
                    i.text = expandFields(i.text, i.format, lookup);
                if (!i.text.isEmpty())
                    if (std::optional<TextFit> f = keepBoxes ? fitInBox(i) : fit(i))
                        res.fits.emplace_back(n, std::move(*f));
                res.height = std::max(res.height, i.rect.bottom());
            } else if (i.kind == ItemKind::Picture && i.image.isNull() && !i.pictureName.isEmpty()) {
                i.image = picture(i.pictureName);
            }
        }
        if (!defined.empty())
            res.height = std::max(res.height, flow(print.items, defined));
        for (Item& i : print.items)
            if (i.fitBand)
                i.rect.setHeight(res.height - i.rect.top());
        return res;
    }

    // Moves each flowing item down by as much as the visible items above it that overlap it
    // sideways grew or moved, topmost first, so that a text broken into lines pushes the lines
    // under it down instead of running over them. Returns the lowest bottom of the texts and of
    // the items that flowed.
    static qreal flow(std::vector<Item>& items, const std::vector<QRectF>& defined) {
        std::vector<size_t> order(items.size());
        for (size_t n = 0; n < order.size(); ++n)
            order[n] = n;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return defined[a].top() < defined[b].top(); });
        qreal bottom = 0;
        for (size_t n : order) {
            Item& i = items[n];
            if (i.flows && i.visible) {
                qreal shift = 0;
                for (size_t m = 0; m < items.size(); ++m) {
                    const QRectF& d = defined[m];
                    if (m == n || !items[m].visible || d.bottom() > defined[n].top() + kSlack ||
                        d.right() <= defined[n].left() || d.left() >= defined[n].right())
                        continue;
                    shift = std::max(shift, items[m].rect.bottom() - d.bottom());
                }
                i.rect.translate(0, shift);
            }
            if (i.visible && (i.kind == ItemKind::Text || i.flows))
                bottom = std::max(bottom, i.rect.bottom());
        }
        return bottom;
    }

    // Fits a text into its box: a stretching text grows the box to its lines; a text wider (or,
    // not stretching, higher) than its box is printed smaller, down to kMinShrink of its size, and
    // broken into lines there when that is not enough, its box growing with them. Returns what it
    // changed, nothing when the text fits as defined.
    std::optional<TextFit> fit(Item& i) {
        const qreal width = std::max<qreal>(1, i.rect.width() - 2 * kTextGapX);
        const auto wrapOf = [&i] { return i.wordWrap ? detail::Wrap::Words : detail::Wrap::None; };
        const auto fits = [&](const QSizeF& s) {
            return s.width() <= width + kSlack && (i.stretch || s.height() <= i.rect.height() + kSlack);
        };
        QSizeF need = m_measure.size(i.font, i.text, wrapOf(), width);
        if (fits(need)) {
            if (i.stretch)
                i.rect.setHeight(std::max(i.rect.height(), need.height() + 2 * kTextGapY));
            return std::nullopt;
        }
        TextFit f;
        f.text = i.text;
        f.definedPointSize = i.font.pointSizeF();
        const qreal smallest =
            std::min(f.definedPointSize, std::max(f.definedPointSize * kMinShrink, i.smallestPoints));
        qreal size = f.definedPointSize;
        for (int attempt = 0; attempt < 6 && !fits(need) && size > smallest; ++attempt) {
            qreal factor = width / std::max<qreal>(need.width(), 1e-6);
            if (!i.stretch && need.height() > i.rect.height())
                factor = std::min(factor, i.rect.height() / need.height());
            // In steps of a twentieth of a point, a little below the ratio: glyph widths round.
            size = std::max(smallest, std::floor(size * std::min<qreal>(factor, 0.995) * 20) / 20);
            i.font.setPointSizeF(size);
            need = m_measure.size(i.font, i.text, wrapOf(), width);
        }
        if (!fits(need)) {
            // Too long even small: in lines, breaking inside a word where it must.
            i.wordWrap = true;
            f.wrapped = true;
            need = m_measure.size(i.font, i.text, detail::Wrap::WordsOrAnywhere, width);
            i.rect.setHeight(std::max(i.rect.height(), need.height() + 2 * kTextGapY));
        } else if (i.stretch) {
            i.rect.setHeight(std::max(i.rect.height(), need.height() + 2 * kTextGapY));
        }
        f.pointSize = i.font.pointSizeF();
        f.needed = need;
        return f;
    }

    // Fits a text into a box that keeps its size (a field drawn on the page picture): printed
    // smaller as fit() does; where that is not enough, in lines at the largest size whose lines
    // the box holds, with no lower limit, so that no text runs over the drawing's lines.
    std::optional<TextFit> fitInBox(Item& i) {
        i.stretch = false;
        const QRectF box = i.rect;
        const bool definedWrap = i.wordWrap;
        std::optional<TextFit> f = fit(i);
        if (!f || !f->wrapped)
            return f;
        i.rect = box;
        const qreal width = std::max<qreal>(1, box.width() - 2 * kTextGapX);
        const auto fitsAt = [&](int twentieths) {
            i.font.setPointSizeF(twentieths / 20.0);
            const QSizeF s = m_measure.size(i.font, i.text, detail::Wrap::WordsOrAnywhere, width);
            return s.width() <= width + kSlack && s.height() <= box.height() + kSlack;
        };
        // The largest size in twentieths of a point that fits: below the defined one, where the
        // text did not fit on one line even at fit()'s smallest.
        int lo = 1;
        int hi = int(std::floor(f->definedPointSize * 20));
        if (!fitsAt(lo)) {
            hi = lo; // nothing fits: overfullTexts() names it
        } else {
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                (fitsAt(mid) ? lo : hi) = mid;
            }
            if (fitsAt(hi))
                lo = hi;
        }
        i.font.setPointSizeF(lo / 20.0);
        f->pointSize = lo / 20.0;
        f->needed = m_measure.size(i.font, i.text, detail::Wrap::WordsOrAnywhere, width);
        const qreal oneLine = m_measure.size(i.font, i.text, detail::Wrap::None, width).height();
        f->wrapped = !definedWrap && f->needed.height() > oneLine + kSlack;
        i.wordWrap = definedWrap || f->wrapped;
        return f;
    }

    void place(BandPrint& print, const QPointF& origin, const Resolved& res) {
        auto fit = res.fits.begin();
        for (size_t n = 0; n < print.items.size(); ++n) {
            Item& i = print.items[n];
            if (!i.visible)
                continue;
            i.rect.translate(origin);
            for (; fit != res.fits.end() && fit->first <= n; ++fit)
                if (fit->first == n) {
                    TextFit f = fit->second;
                    f.page = m_page - 1;
                    f.box = i.rect;
                    m_out.fittedTexts.append(std::move(f));
                }
            placeItem(std::move(i));
        }
    }

    // The item on the current page, its look shared with the items that look alike.
    void placeItem(Item&& i) {
        PlacedItem p;
        p.kind = i.kind;
        p.rect = i.rect;
        p.text = std::move(i.text);
        ItemStyle s;
        s.font = std::move(i.font);
        s.color = i.color;
        s.align = i.align;
        s.wordWrap = i.wordWrap;
        s.frame = i.frame;
        s.frameWidth = i.frameWidth;
        s.frameColor = i.frameColor;
        s.fill = i.fill;
        s.fit = i.fit;
        p.style = styleIndex(std::move(s));
        if (!i.image.isNull()) {
            auto im = m_images.constFind(i.image.cacheKey());
            if (im == m_images.constEnd()) {
                im = m_images.insert(i.image.cacheKey(), int(m_out.images.size()));
                m_out.images.push_back(i.image);
            }
            p.image = *im;
        }
        m_out.pages.back().items.push_back(std::move(p));
    }

    // The index of a look in the report's styles. The looks of a band's items recur row after
    // row: the last few are compared first (fonts shared with the band's own compare by pointer).
    int styleIndex(ItemStyle&& s) {
        for (const int n : m_recentStyles)
            if (n >= 0 && m_out.styles[size_t(n)] == s)
                return n;
        auto it = m_styles.constFind(s);
        if (it == m_styles.constEnd()) {
            it = m_styles.insert(s, int(m_out.styles.size()));
            m_out.styles.push_back(std::move(s));
        }
        m_recentStyles[m_nextRecent] = *it;
        m_nextRecent = (m_nextRecent + 1) % m_recentStyles.size();
        return *it;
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
            for (PlacedItem& i : page.items)
                if (i.kind == ItemKind::Text && i.text.contains(mark))
                    i.text.replace(mark, total);
        for (TextFit& f : m_out.fittedTexts)
            f.text.replace(mark, total);
    }

    const Report& m_report;
    PreparedReport m_out;
    TextMeasure m_measure;
    QHash<QString, int> m_rows;
    QHash<QString, QImage> m_pictures;
    QHash<ItemStyle, int> m_styles;
    std::array<int, 8> m_recentStyles{-1, -1, -1, -1, -1, -1, -1, -1};
    size_t m_nextRecent = 0;
    QHash<qint64, int> m_images;
    const ReportPage* m_def = nullptr;
    QRectF m_content;
    qreal m_y = 0;
    qreal m_pageTop = 0;
    qreal m_bottom = 0;
    int m_page = 0;
    int m_line = 0;
};

} // namespace

bool ItemStyle::operator==(const ItemStyle& o) const {
    return font == o.font && color == o.color && align == o.align && wordWrap == o.wordWrap && frame == o.frame &&
           frameWidth == o.frameWidth && frameColor == o.frameColor && fill == o.fill && fit == o.fit;
}

PreparedReport prepareReport(const Report& report) {
    return Layout(report).run();
}

} // namespace platform::report
