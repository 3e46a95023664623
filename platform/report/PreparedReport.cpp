#include "platform/report/PreparedReport.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform::report {

// A text shaped for one resolution and width, line by line as QPainter::drawText breaks it; the
// glyphs of each line relative to the block's top left.
struct ShapedText {
    struct Line {
        QList<QGlyphRun> runs; // positioned within the block, the line's offset included
        qreal width = 0;
    };
    QList<Line> lines;
    qreal width = 0;  // of the widest line
    qreal height = 0;
};

struct PreparedReport::TextCache {
    qreal dpi = 0;
    QHash<QString, ShapedText> texts; // font, wrap width and text

    const ShapedText& shaped(const QFont& font, const QString& text, qreal wrapWidth, QPaintDevice* device) {
        QString key = font.key();
        key += QChar(0x1f);
        if (wrapWidth > 0)
            key += QString::number(qRound(wrapWidth));
        key += QChar(0x1f);
        key += text;
        auto it = texts.find(key);
        if (it != texts.end())
            return *it;
        if (texts.size() > 50000)
            texts.clear();
        ShapedText s;
        QString t = text;
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(t, font, device);
        QTextOption option;
        option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        const qreal leading = QFontMetricsF(font, device).leading();
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(wrapWidth > 0 ? wrapWidth : 0x01000000); // unwrapped: up to a line separator
            s.height = std::ceil(s.height + leading);
            line.setPosition(QPointF(0, s.height));
            s.height += line.ascent() + line.descent();
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            ShapedText::Line l;
            l.runs = line.glyphRuns();
            l.width = line.naturalTextWidth();
            s.width = std::max(s.width, l.width);
            s.lines.append(l);
        }
        return *texts.insert(key, s);
    }
};

namespace {

QRectF scaled(const QRectF& r, qreal f) {
    return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
}

// Changing pen or font is what costs on a PDF page (each change writes graphics state and looks
// the font up again), so a page is painted in three passes that each keep their pen or font as
// long as they can: fills and pictures underneath, then frames and lines, then the texts.
class PagePainter {
public:
    PagePainter(QPainter& p, qreal f, PreparedReport::TextCache& cache) : m_p(p), m_f(f), m_cache(cache) {}

    void under(const Item& i) {
        const QRectF r = scaled(i.rect, m_f);
        if ((i.kind == ItemKind::Text || i.kind == ItemKind::Rect) && i.fill.isValid())
            m_p.fillRect(r, i.fill);
        else if (i.kind == ItemKind::Picture)
            drawPicture(i, r);
    }

    void lines(const Item& i) {
        const QRectF r = scaled(i.rect, m_f);
        if (i.kind == ItemKind::Line) {
            pen(QPen(i.frameColor, i.frameWidth * m_f, Qt::SolidLine, Qt::FlatCap));
            m_p.drawLine(r.topLeft(), r.bottomRight());
            return;
        }
        if (i.frame == NoSide || i.frameWidth <= 0)
            return;
        pen(QPen(i.frameColor, i.frameWidth * m_f, Qt::SolidLine, Qt::SquareCap));
        if (i.frame == AllSides) {
            m_p.drawRect(r);
            return;
        }
        if (i.frame & LeftSide)
            m_p.drawLine(r.topLeft(), r.bottomLeft());
        if (i.frame & TopSide)
            m_p.drawLine(r.topLeft(), r.topRight());
        if (i.frame & RightSide)
            m_p.drawLine(r.topRight(), r.bottomRight());
        if (i.frame & BottomSide)
            m_p.drawLine(r.bottomLeft(), r.bottomRight());
    }

    void text(const Item& i) {
        if (i.kind != ItemKind::Text || i.text.isEmpty())
            return;
        if (!m_fontSet || !(i.font == m_font)) {
            m_font = i.font;
            m_fontSet = true;
            m_p.setFont(m_font);
        }
        pen(QPen(i.color));
        const qreal gx = kTextGapX * m_f;
        const qreal gy = kTextGapY * m_f;
        const QRectF r = scaled(i.rect, m_f).adjusted(gx, gy, -gx, -gy);
        // From the cached glyphs, placed as drawText would place them; a text that does not fit
        // its rectangle is left to drawText, which cuts it at the rectangle.
        const ShapedText& s = m_cache.shaped(m_font, i.text, i.wordWrap ? r.width() : 0, m_p.device());
        // Slack for line heights rounded at this resolution, not at the one the layout measured.
        if (s.width <= r.width() + 0.5 && s.height <= r.height() + m_f) {
            qreal x = r.left();
            if (i.align & Qt::AlignRight)
                x = r.right() - s.width;
            else if (i.align & Qt::AlignHCenter)
                x = r.left() + (r.width() - s.width) / 2;
            qreal y = r.top();
            if (i.align & Qt::AlignBottom)
                y = r.bottom() - s.height;
            else if (i.align & Qt::AlignVCenter)
                y = r.top() + (r.height() - s.height) / 2;
            for (const ShapedText::Line& l : s.lines) {
                qreal lx = x;
                if (i.align & Qt::AlignRight)
                    lx += s.width - l.width;
                else if (i.align & Qt::AlignHCenter)
                    lx += (s.width - l.width) / 2;
                for (const QGlyphRun& run : l.runs)
                    m_p.drawGlyphRun(QPointF(lx, y), run);
            }
            return;
        }
        const int flags = int(i.align) | (i.wordWrap ? Qt::TextWordWrap : 0);
        m_p.drawText(r, flags, i.text);
    }

private:
    void pen(const QPen& p) {
        if (m_p.pen() != p)
            m_p.setPen(p);
    }

    void drawPicture(const Item& i, const QRectF& r) {
        if (i.image.isNull())
            return;
        switch (i.fit) {
        case PictureFit::Stretch:
            m_p.drawImage(r, i.image);
            break;
        case PictureFit::KeepAspect: {
            const QSizeF s = QSizeF(i.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            m_p.drawImage(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), i.image);
            break;
        }
        case PictureFit::Original: {
            const QSizeF s(std::min<qreal>(i.image.width() * m_f, r.width()),
                           std::min<qreal>(i.image.height() * m_f, r.height()));
            m_p.drawImage(QRectF(r.topLeft(), s), i.image, QRectF(0, 0, s.width() / m_f, s.height() / m_f));
            break;
        }
        }
    }

    QPainter& m_p;
    qreal m_f;
    PreparedReport::TextCache& m_cache;
    QFont m_font;
    bool m_fontSet = false;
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
    PagePainter pp(painter, f, *m_textCache);
    const std::vector<Item>& items = pages[size_t(page)].items;
    for (const Item& i : items)
        pp.under(i);
    for (const Item& i : items)
        pp.lines(i);
    for (const Item& i : items)
        pp.text(i);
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
    for (const Item& i : pages[size_t(page)].items)
        if (i.kind == ItemKind::Text && !i.text.isEmpty())
            texts << i.text;
    return texts;
}

} // namespace platform::report
