#pragma once

// The drawn cells of page 1 of the confirmation forms, and the check that a printed text stands
// whole in its cell with no drawn line through it: the words as pdftotext reads them, the lines as
// the page shows them (rendered by pdftoppm).

#include "tests/support/PdfText.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>

namespace Formularzellen {

// Units of the drawing per PDF point; the drawing's 1125 units high cover the paper's 1122.5.
constexpr double kJePunkt = 96.0 / 72.0;
constexpr double kY = 1125.0 / 1122.52;
constexpr int kDpi = 200;

// A rectangle of the drawing (units) in points on the paper.
inline QRectF InPunkten(const QRectF& e) {
    return QRectF(e.x() / kJePunkt, e.y() / kJePunkt / kY, e.width() / kJePunkt, e.height() / kJePunkt / kY);
}

// The circuit-name cell of column 1 to 3: between the table's rules at 511 and 529 and the
// column's lines (280, 428, 576, 720), less half of each line's width.
inline QRectF NamensZelle(int iSpalte) {
    const double x[] = {280, 428, 576, 720};
    return InPunkten(QRectF(QPointF(x[iSpalte - 1] + 0.75, 511.75), QPointF(x[iSpalte] - 0.75, 528.6)));
}

// The applicant and building fields: drawn from 205 to 555, 20 units high.
inline QRectF Feld(double yOben) {
    return InPunkten(QRectF(QPointF(205.4, yOben + 0.4), QPointF(554.6, yOben + 19.6)));
}
inline const double kFelder[] = {217, 246, 303, 331};

// The horizontal lines the page shows in a strip that holds no text (x from xVon to xBis
// points) between yVon and yBis points: the middle of each run of dark rows, in points.
inline QList<double> Linien(const QImage& seite, double xVon, double xBis, double yVon, double yBis) {
    const double f = kDpi / 72.0;
    QList<double> l;
    int iStart = -1;
    const int x0 = int(std::ceil(xVon * f)), x1 = int(std::floor(xBis * f));
    for (int y = int(yVon * f); y <= int(yBis * f) + 1 && y < seite.height(); ++y) {
        bool bDunkel = x1 >= x0;
        for (int x = x0; x <= x1 && bDunkel; ++x)
            bDunkel = qGray(seite.pixel(x, y)) < 128;
        if (bDunkel && iStart < 0)
            iStart = y;
        if (!bDunkel && iStart >= 0) {
            l << (iStart + y - 1) / 2.0 / f;
            iStart = -1;
        }
    }
    return l;
}

// The words of the page through which one of the lines runs ("text" at y points), left to right
// within xVon..xBis points. A mark ("x") is left out: it sits in its drawn box by design.
inline QStringList Durchgestrichen(const PdfPage& p, const QList<double>& linien, double xVon, double xBis) {
    QStringList l;
    for (const PdfWord& w : p.words) {
        if (w.text == QLatin1String("x") || w.box.center().x() < xVon || w.box.center().x() > xBis)
            continue;
        for (const double y : linien)
            if (y > w.box.top() + 0.2 && y < w.box.bottom() - 0.2)
                l << QStringLiteral("%1 at %2 pt (line at %3 pt)").arg(w.text).arg(w.box.top(), 0, 'f', 1).arg(y, 0, 'f', 1);
    }
    return l;
}

// Every word of page 1 of the form that a line of the circuit table or of the applicant and
// building fields runs through: empty when every text stands clear of the drawing's lines.
inline QStringList DurchgestricheneWoerter(const QString& sPdf, const PdfPage& p) {
    const QImage seite = pdfPageImage(sPdf, 1, kDpi);
    if (seite.isNull())
        return {QStringLiteral("no page")};
    // The table's rules cross the strip right of the label column's line (280 units) that no
    // text reaches (the names begin at 285); the fields' lines cross it right of their left line.
    const QRectF tabelle = InPunkten(QRectF(QPointF(281.5, 505), QPointF(283.5, 790)));
    const QRectF felder = InPunkten(QRectF(QPointF(206.5, 210), QPointF(208.5, 360)));
    const QList<double> zeilen = Linien(seite, tabelle.left(), tabelle.right(), tabelle.top(), tabelle.bottom());
    const QList<double> feldlinien = Linien(seite, felder.left(), felder.right(), felder.top(), felder.bottom());
    // The table has 14 rules, the four fields two lines each.
    if (zeilen.size() < 14 || feldlinien.size() < 8)
        return {QStringLiteral("the drawing's lines not found: %1 and %2").arg(zeilen.size()).arg(feldlinien.size())};
    QStringList l = Durchgestrichen(p, zeilen, InPunkten(QRectF(30, 0, 1, 1)).left(), InPunkten(QRectF(720, 0, 1, 1)).left());
    l << Durchgestrichen(p, feldlinien, InPunkten(QRectF(205, 0, 1, 1)).left(), InPunkten(QRectF(555, 0, 1, 1)).left());
    return l;
}

} // namespace Formularzellen
