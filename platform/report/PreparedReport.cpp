#include "platform/report/PreparedReport.h"

#include "platform/report/TextShape.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// A shaped text is found again by its look (the style's font), its wrap width and its text.
struct TextKey {
    int style = 0;
    int wrap = 0;
    QString text;
    bool operator==(const TextKey& o) const { return style == o.style && wrap == o.wrap && text == o.text; }
};

size_t qHash(const TextKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.style, k.wrap, k.text);
}

} // namespace

struct PreparedReport::TextCache {
    qreal dpi = 0;
    QHash<TextKey, detail::ShapedText> texts;

    const detail::ShapedText& shaped(int style, const QFont& font, const QString& text, qreal wrapWidth,
                                     QPaintDevice* device) {
        TextKey key{style, wrapWidth > 0 ? qRound(wrapWidth) : 0, text};
        auto it = texts.constFind(key);
        if (it != texts.constEnd())
            return *it;
        // Values recur within a few pages; a long report's texts are not all kept.
        if (texts.size() > 8192)
            texts.clear();
        const detail::Wrap wrap = wrapWidth > 0 ? detail::Wrap::WordsOrAnywhere : detail::Wrap::None;
        return *texts.insert(std::move(key), detail::shapeText(font, text, wrap, wrapWidth, device, true));
    }
};

namespace {

QRectF scaled(const QRectF& r, qreal f) {
    return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
}

// Changing pen or font, and every single call, is what costs on a PDF page (each writes graphics
// state or a text object), so a page is painted in three passes that each keep their pen or font
// as long as they can: fills and pictures underneath, then frames and lines, then the texts; frames
// of one pen go out as one set of rectangles, glyphs of one font and colour as one run.
class PagePainter {
public:
    PagePainter(QPainter& p, qreal f, const PreparedReport& report, PreparedReport::TextCache& cache)
        : m_p(p), m_f(f), m_report(report), m_cache(cache) {}

    void under(const PlacedItem& i) {
        const ItemStyle& s = m_report.styleOf(i);
        const QRectF r = scaled(i.rect, m_f);
        if ((i.kind == ItemKind::Text || i.kind == ItemKind::Rect) && s.fill.isValid())
            m_p.fillRect(r, s.fill);
        else if (i.kind == ItemKind::Picture && i.image >= 0)
            drawPicture(m_report.images[size_t(i.image)], s.fit, r);
    }

    void lines(const PlacedItem& i) {
        const ItemStyle& s = m_report.styleOf(i);
        const QRectF r = scaled(i.rect, m_f);
        if (i.kind == ItemKind::Line) {
            if (!samePen(i.style, true))
                pen(QPen(s.frameColor, s.frameWidth * m_f, Qt::SolidLine, Qt::FlatCap));
            m_lines.append(QLineF(r.topLeft(), r.bottomRight()));
            return;
        }
        if (s.frame == NoSide || s.frameWidth <= 0)
            return;
        if (!samePen(i.style, false))
            pen(QPen(s.frameColor, s.frameWidth * m_f, Qt::SolidLine, Qt::SquareCap));
        if (s.frame == AllSides) {
            m_rects.append(r);
            return;
        }
        if (s.frame & LeftSide)
            m_lines.append(QLineF(r.topLeft(), r.bottomLeft()));
        if (s.frame & TopSide)
            m_lines.append(QLineF(r.topLeft(), r.topRight()));
        if (s.frame & RightSide)
            m_lines.append(QLineF(r.topRight(), r.bottomRight()));
        if (s.frame & BottomSide)
            m_lines.append(QLineF(r.bottomLeft(), r.bottomRight()));
    }

    // Every character drawn, none cut: the layout made each text fit its box; one that still runs
    // over (another device's rounding) runs over visibly rather than losing its ends.
    void text(const PlacedItem& i) {
        if (i.kind != ItemKind::Text || i.text.isEmpty())
            return;
        const ItemStyle& s = m_report.styleOf(i);
        const qreal gx = kTextGapX * m_f;
        const qreal gy = kTextGapY * m_f;
        const QRectF r = scaled(i.rect, m_f).adjusted(gx, gy, -gx, -gy);
        const detail::ShapedText& t = m_cache.shaped(i.style, s.font, i.text, s.wordWrap ? r.width() : 0, m_p.device());
        qreal x = r.left();
        if (s.align & Qt::AlignRight)
            x = r.right() - t.width;
        else if (s.align & Qt::AlignHCenter)
            x = r.left() + (r.width() - t.width) / 2;
        qreal y = r.top();
        if (s.align & Qt::AlignBottom)
            y = r.bottom() - t.height;
        else if (s.align & Qt::AlignVCenter)
            y = r.top() + (r.height() - t.height) / 2;
        for (const detail::ShapedText::Line& l : t.lines) {
            qreal lx = x;
            if (s.align & Qt::AlignRight)
                lx += t.width - l.width;
            else if (s.align & Qt::AlignHCenter)
                lx += (t.width - l.width) / 2;
            for (const QGlyphRun& run : l.runs)
                addGlyphs(run, QPointF(lx, y), s.color);
        }
    }

    // Draws what is still collected.
    void flush() {
        flushShapes();
        flushGlyphs();
    }

private:
    // Whether the pen of a style's lines (flat caps) or frames (square caps) is set already: a
    // pen is built only when it changes.
    bool samePen(int style, bool line) {
        const int key = style * 2 + (line ? 1 : 0);
        const bool same = key == m_penKey;
        m_penKey = key;
        return same;
    }

    void pen(const QPen& p) {
        if (m_p.pen() == p)
            return;
        flushShapes();
        m_p.setPen(p);
    }

    void flushShapes() {
        if (!m_rects.isEmpty())
            m_p.drawRects(m_rects);
        if (!m_lines.isEmpty())
            m_p.drawLines(m_lines);
        m_rects.clear();
        m_lines.clear();
    }

    void addGlyphs(const QGlyphRun& run, const QPointF& at, const QColor& color) {
        const QRawFont font = run.rawFont();
        if (!m_glyphs.isEmpty() && (!(font == m_font) || color != m_color))
            flushGlyphs();
        m_font = font;
        m_color = color;
        m_glyphs.append(run.glyphIndexes());
        for (const QPointF& p : run.positions())
            m_positions.append(p + at);
    }

    void flushGlyphs() {
        if (m_glyphs.isEmpty())
            return;
        const QPen p(m_color);
        if (m_p.pen() != p)
            m_p.setPen(p);
        m_penKey = -1;
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        m_p.drawGlyphRun(QPointF(0, 0), run);
        m_glyphs.clear();
        m_positions.clear();
    }

    void drawPicture(const QImage& image, PictureFit fit, const QRectF& r) {
        if (image.isNull())
            return;
        switch (fit) {
        case PictureFit::Stretch:
            m_p.drawImage(r, image);
            break;
        case PictureFit::KeepAspect: {
            const QSizeF s = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            m_p.drawImage(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), image);
            break;
        }
        case PictureFit::Original: {
            const QSizeF s(std::min<qreal>(image.width() * m_f, r.width()), std::min<qreal>(image.height() * m_f, r.height()));
            m_p.drawImage(QRectF(r.topLeft(), s), image, QRectF(0, 0, s.width() / m_f, s.height() / m_f));
            break;
        }
        }
    }

    QPainter& m_p;
    qreal m_f;
    const PreparedReport& m_report;
    PreparedReport::TextCache& m_cache;
    int m_penKey = -1;
    QList<QRectF> m_rects;
    QList<QLineF> m_lines;
    QRawFont m_font;
    QColor m_color;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

} // namespace

void PreparedReport::paintPage(int page, QPainter& painter, qreal dpi) const {
    if (page < 0 || page >= pageCount())
        return;
    const qreal f = dpi / kUnitsPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    if (!m_textCache || m_textCache->dpi != dpi) {
        m_textCache = std::make_shared<TextCache>();
        m_textCache->dpi = dpi;
    }
    PagePainter pp(painter, f, *this, *m_textCache);
    const std::vector<PlacedItem>& items = pages[size_t(page)].items;
    for (const PlacedItem& i : items)
        pp.under(i);
    for (const PlacedItem& i : items)
        pp.lines(i);
    pp.flush();
    for (const PlacedItem& i : items)
        pp.text(i);
    pp.flush();
    painter.restore();
}

QImage PreparedReport::pageImage(int page, qreal dpi) const {
    if (page < 0 || page >= pageCount())
        return {};
    const QSizeF paper = pages[size_t(page)].paper * (dpi / kUnitsPerInch);
    QImage image(paper.toSize(), QImage::Format_RGB32);
    // Drawn at the layout's resolution and scaled down, so that texts break into lines on screen
    // exactly as the layout measured them (at a screen's few dots glyph widths round otherwise).
    image.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(dpi / kLayoutDpi, dpi / kLayoutDpi);
    paintPage(page, p, kLayoutDpi);
    p.end();
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

QStringList PreparedReport::pageTexts(int page) const {
    QStringList texts;
    if (page < 0 || page >= pageCount())
        return texts;
    for (const PlacedItem& i : pages[size_t(page)].items)
        if (i.kind == ItemKind::Text && !i.text.isEmpty())
            texts << i.text;
    return texts;
}

QList<TextFit> overfullTexts(const PreparedReport& report) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    const qreal scale = kLayoutDpi / kUnitsPerInch;
    QList<TextFit> over;
    for (int n = 0; n < report.pageCount(); ++n)
        for (const PlacedItem& i : report.pages[size_t(n)].items) {
            if (i.kind != ItemKind::Text || i.text.isEmpty())
                continue;
            const ItemStyle& s = report.styleOf(i);
            const qreal width = std::max<qreal>(1, i.rect.width() - 2 * kTextGapX);
            const detail::ShapedText t =
                detail::shapeText(s.font, i.text, s.wordWrap ? detail::Wrap::WordsOrAnywhere : detail::Wrap::None,
                                  width * scale, &device, false);
            const QSizeF need(t.width / scale, t.height / scale);
            // Rounding of the measure, never a character.
            if (need.width() <= width + 0.05 && need.height() <= i.rect.height() + 0.05)
                continue;
            TextFit f;
            f.page = n;
            f.text = i.text;
            f.box = i.rect;
            f.needed = need;
            f.definedPointSize = f.pointSize = s.font.pointSizeF();
            f.wrapped = s.wordWrap;
            over.append(f);
        }
    return over;
}

} // namespace platform::report
