#pragma once

// How a report text is broken into lines and measured: one rule for the layout, the painter and
// the check that every text fits its box. Internal to the report layer.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPaintDevice;

namespace platform::report::detail {

// A text laid out for one device and width: its lines, each with its glyphs relative to the
// block's top left (when asked for), the widest line and the height of all.
struct ShapedText {
    struct Line {
        QList<QGlyphRun> runs; // positioned within the block, the line's offset included
        qreal width = 0;
    };
    QList<Line> lines;
    qreal width = 0;
    qreal height = 0;
};

enum class Wrap {
    None,           // lines end at "\n" only
    Words,          // also at word boundaries, before the width; a longer word runs over it
    WordsOrAnywhere // as Words, and inside a word that alone is wider: no line runs over
};

// Lays out text in font on device, with wrap at wrapWidth (device pixels); glyphs only when asked
// for (measuring needs none).
ShapedText shapeText(const QFont& font, const QString& text, Wrap wrap, qreal wrapWidth, QPaintDevice* device,
                     bool glyphs);

} // namespace platform::report::detail
