#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A PDF read back as a user's viewer and search read it: through poppler's pdftotext (Debian
// poppler-utils). Text that these find is text in the PDF, not pixels.

// The text of every page, in reading order (pdftotext -layout keeps the columns of a line apart
// with blanks). Empty when the file is no readable PDF.
QStringList pdfPages(const QString& path);
// All pages in one text.
QString pdfText(const QString& path);

// One word with its box in points (1/72 inch) from the top left of its page.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size; // points
    QList<PdfWord> words;

    // The first word equal to text, and the words that follow it when text holds blanks
    // ("Seite 1 von 2"): their joined box. An empty box when the page has no such words.
    QRectF find(const QString& text) const;
    // The words whose middle lies in box (points), in reading order.
    QList<PdfWord> wordsIn(const QRectF& box) const;
    // Whether text stands whole in box: the words whose middle lies in it spell the text (blanks
    // aside) and none of them runs over its edges by more than tolerance points. A text cut at its
    // box fails, although pdftotext reads the cut glyphs: their places lie outside.
    bool standsIn(const QString& text, const QRectF& box, qreal tolerance = 0.5) const;
};
// pdftotext -bbox: every word of every page with its box.
QList<PdfPage> pdfWords(const QString& path);

// The fonts of the PDF as pdffonts lists them: "name yes" for an embedded font, "name no" else
// (the name carries the subset prefix, "ABCDEF+DejaVuSans").
QStringList pdfFonts(const QString& path);

// The pictures embedded in the PDF (pdfimages -list): page (from 1) and size in pixels.
struct PdfImage {
    int page = 0;
    QSize size;
};
QList<PdfImage> pdfImages(const QString& path);

// A page (from 1) as a viewer shows it: rendered by poppler's pdftoppm at dpi dots per inch. A null
// image when the file is no readable PDF.
QImage pdfPageImage(const QString& path, int page, int dpi);
