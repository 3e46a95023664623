/*
 * Breaks a text into lines with QTextLayout and adds up their size, so that measuring and painting
 * share the same line breaks.
 */
#include "platform/report/TextShape.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform::report::detail {

ShapedText shapeText(const QFont& font, const QString& text, Wrap wrap, qreal wrapWidth, QPaintDevice* device,
                     bool glyphs) {
    ShapedText s;
    QString t = text;
    // QTextLayout starts a new line at a line separator, not at "\n".
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font, device);
    QTextOption option;
    // A width of zero or less turns wrapping off, whatever wrap says.
    const bool wrapping = wrap != Wrap::None && wrapWidth > 0;
    option.setWrapMode(!wrapping ? QTextOption::ManualWrap
                       : wrap == Wrap::Words ? QTextOption::WordWrap
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrapping ? wrapWidth : 0x01000000); // unwrapped: up to a line separator
        // Each line starts on a whole pixel: with no leading and 14.4 pixels per line, the second
        // starts at 15 and two lines are 29.4 high.
        s.height = std::ceil(s.height + line.leading());
        line.setPosition(QPointF(0, s.height));
        s.height += line.ascent() + line.descent();
    }
    layout.endLayout();
    s.lines.reserve(layout.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        ShapedText::Line l;
        if (glyphs)
            l.runs = line.glyphRuns();
        l.width = line.naturalTextWidth();
        s.width = std::max(s.width, l.width);
        s.lines.append(l);
    }
    return s;
}

} // namespace platform::report::detail
