/*
 * Reads a finished PDF through the Poppler command line tools and turns their output into pages,
 * placed words, fonts, images or a rendered picture. The text readers share one helper that yields
 * no bytes when a tool fails, so a failed call gives the same empty result as a document with
 * nothing to find. The page searches work on the word boxes that pdfWords collects, in the order
 * the tool reports them.
 */
#include "PdfText.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// A tool that cannot start, runs longer than 60000 ms, crashes or returns a nonzero code gives an
// empty array, and output already written is then dropped.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

QStringList pdfPages(const QString& path) {
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                            QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    if (text.isEmpty())
        return {};
    // A form feed ends each page, so "A\fB\f" splits into three pieces and the empty last one is
    // removed below. Blank pages before it stay and keep the page indexes right.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.size() > 1 && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfText(const QString& path) {
    return pdfPages(path).join(QLatin1Char('\n'));
}

// Looks for the words of the text as direct neighbours in the list and returns the box around the
// first such run. "Summe 12 kW" must match three successive entries exactly. A null rectangle
// means not found, also for a text without words.
QRectF PdfPage::find(const QString& text) const {
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
        bool all = true;
        for (qsizetype k = 0; k < parts.size() && all; ++k)
            all = words[i + k].text == parts[k];
        if (!all || parts.isEmpty())
            continue;
        QRectF box = words[i].box;
        for (qsizetype k = 1; k < parts.size(); ++k)
            box = box.united(words[i + k].box);
        return box;
    }
    return {};
}

// The centre decides, so a word that sticks out over an edge still counts as inside and standsIn
// can notice it.
QList<PdfWord> PdfPage::wordsIn(const QRectF& box) const {
    QList<PdfWord> in;
    for (const PdfWord& w : words)
        if (box.contains(w.box.center()))
            in.append(w);
    return in;
}

bool PdfPage::standsIn(const QString& text, const QRectF& box, qreal tolerance) const {
    const QRectF wide = box.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    QString spelt;
    for (const PdfWord& w : wordsIn(box)) {
        if (!wide.contains(w.box))
            return false;
        spelt += w.text;
    }
    // Blanks and line breaks are left out on both sides, so a text wrapped in its box still
    // compares equal. Any additional word in the box makes the result false, as does a different
    // word order.
    return spelt == QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

QList<PdfPage> pdfWords(const QString& path) {
    QList<PdfPage> pages;
    QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"page") {
            pages.append(PdfPage{QSizeF(a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()), {}});
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            const QPointF from(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF to(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            // readElementText moves the reader on to the end of the word element, so the corners
            // are taken from the attributes beforehand.
            pages.last().words.append({xml.readElementText(), QRectF(from, to)});
        }
    }
    return pages;
}

QStringList pdfFonts(const QString& path) {
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {path})).split(QLatin1Char('\n'));
    // Two lines of column titles; then name, type (may hold blanks), encoding, emb, sub, uni,
    // object and generation number.
    QStringList fonts;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Counting from the end steps over blanks in the type: in "F CID TrueType Identity-H yes
        // yes no 8 0" there are nine fields, and index 4 is the emb column.
        if (f.size() >= 7)
            fonts << f[0] + QLatin1Char(' ') + f[f.size() - 5];
    }
    return fonts;
}

QList<PdfImage> pdfImages(const QString& path) {
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}))
                                  .split(QLatin1Char('\n'));
    // Two lines of column titles; then page, num, type, width, height, ...
    QList<PdfImage> images;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Other kinds of rows, such as the soft masks listed as smask, are skipped.
        if (f.size() >= 5 && f[2] == u"image")
            images.append({f[0].toInt(), QSize(f[3].toInt(), f[4].toInt())});
    }
    return images;
}

QImage pdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("Seite"));
    QProcess p;
    // The first and last page are the same number, counted from 1, and -singlefile keeps the page
    // number out of the file name, so the result is exactly base plus ".png".
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, base});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    // The picture is loaded into memory here, before the temporary folder is deleted on return.
    return QImage(base + QStringLiteral(".png"));
}
