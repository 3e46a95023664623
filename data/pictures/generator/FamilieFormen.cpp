// Surface shapes of the envelope editor: the ten shapes of the shape dialog with the measures
// they ask for, and the two marks of the shape column (rectangle, other shape).
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <QtMath>

#include <stdexcept>

namespace {

QString Form(int n, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9, 0.9);
    // The height dimension lies on the left, except for shape 6 (right angle on the right).
    const double l = n == 6 ? 8 : 12, r = e.iBreite - (n == 6 ? 12 : 8), o = 10, u = e.iHoehe - 14;
    const QString K = QStringLiteral("lt");
    switch (n) {
    case 1: // rectangle a x b
        s.Rechteck(l, o + 4, r - l, u - o - 4, K);
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Masz(QPointF(l, u), QPointF(l, o + 4), 6, QStringLiteral("b"));
        break;
    case 2: // gable triangle: base a, height b
        s.Polygon({{l, u}, {r, u}, {(l + r) / 2, o}}, K);
        s.Linie((l + r) / 2, u, (l + r) / 2, o, QStringLiteral("h"));
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Masz(QPointF((l + r) / 2, u), QPointF((l + r) / 2, o), 0, QStringLiteral("b"));
        break;
    case 3: { // semicircle, base a = 2r
        const double m = (l + r) / 2, rad = (r - l) / 2;
        s.Pfad(QStringLiteral("M%1 %2 A%3,%3 0 0 1 %4 %2 Z").arg(Zahl(l), Zahl(u), Zahl(rad), Zahl(r)), K);
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        Q_UNUSED(m);
        break;
    }
    case 4: // trapezoid: base a, top b, height c
        s.Polygon({{l, u}, {r, u}, {r - 12, o + 8}, {l + 8, o + 8}}, K);
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Masz(QPointF(l + 8, o + 8), QPointF(r - 12, o + 8), 6, QStringLiteral("b"));
        s.Masz(QPointF(r - 12, o + 8), QPointF(r - 12, u), 0, QStringLiteral("c"));
        break;
    case 5: { // circular segment: chord a, height c
        const double c = (u - o) * 0.5, a2 = (r - l) / 2, rad = (a2 * a2 + c * c) / (2 * c);
        s.Pfad(QStringLiteral("M%1 %2 A%3,%3 0 0 1 %4 %2 Z").arg(Zahl(l), Zahl(u), Zahl(rad), Zahl(r)), K);
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Masz(QPointF((l + r) / 2, u), QPointF((l + r) / 2, u - c), 0, QStringLiteral("c"));
        s.Text((l + r) / 2, o + 2, QStringLiteral("Kreisabschnitt"), 'm', 7.5);
        break;
    }
    case 6:   // right triangle, right angle on the right
    case 7: { // right angle on the left
        const bool rechts = n == 6;
        const double xs = rechts ? r : l;
        s.Polygon({{l, u}, {r, u}, {xs, o}}, K);
        const double d = rechts ? -6 : 6;
        s.Polylinie({{xs + d, u}, {xs + d, u - 6}, {xs, u - 6}}, QStringLiteral("d"));
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        if (rechts)
            s.Masz(QPointF(r, u), QPointF(r, o), -6, QStringLiteral("b"));
        else
            s.Masz(QPointF(l, u), QPointF(l, o), 6, QStringLiteral("b"));
        break;
    }
    case 8: { // curved surface of a half cylinder: a = 2r, length c
        // The curved surface in the tint; the open front end in grey (not part of the area).
        const double rad = (r - l) / 2 * 0.62, x0 = l - 2, y0 = u - 2;
        const double x1 = x0 + 2 * rad, dx = 18, dy = -11;
        s.Pfad(QStringLiteral("M%1 %2 A%3,%3 0 0 1 %4 %2 L%5 %6 A%3,%3 0 0 0 %7 %6 Z")
                   .arg(Zahl(x0), Zahl(y0), Zahl(rad), Zahl(x1), Zahl(x1 + dx), Zahl(y0 + dy), Zahl(x0 + dx)),
               K);
        s.Pfad(QStringLiteral("M%1 %2 A%3,%3 0 0 1 %4 %2 Z").arg(Zahl(x0), Zahl(y0), Zahl(rad), Zahl(x1)),
               QStringLiteral("lg"));
        s.Masz(QPointF(x0, y0), QPointF(x1, y0), -6, QStringLiteral("a"));
        s.Masz(QPointF(x1, y0), QPointF(x1 + dx, y0 + dy), -5, QStringLiteral("c"));
        s.Text((l + r) / 2, o, QStringLiteral("Mantelfläche"), 'm', 7.5);
        break;
    }
    case 9: { // symmetric trapezoid: base a, height c, base angle alpha
        const double u2 = (u - o - 8) / qTan(qDegreesToRadians(60.0));
        s.Polygon({{l, u}, {r, u}, {r - u2, o + 8}, {l + u2, o + 8}}, K);
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Masz(QPointF((l + r) / 2, u), QPointF((l + r) / 2, o + 8), 0, QStringLiteral("c"));
        s.Winkel(QPointF(l, u), 0, 60, 10, QStringLiteral("α"));
        break;
    }
    case 10: { // isosceles triangle: base a, base angle alpha
        s.Polygon({{l, u}, {r, u}, {(l + r) / 2, o}}, K);
        const double w = qRadiansToDegrees(qAtan2(u - o, (r - l) / 2));
        s.Masz(QPointF(l, u), QPointF(r, u), -7, QStringLiteral("a"));
        s.Winkel(QPointF(l, u), 0, w, 10, QStringLiteral("α"));
        break;
    }
    default:
        throw std::runtime_error("form: 1 bis 10 erwartet");
    }
    return s.Svg();
}

// The two marks of the shape column, 17 x 17: a rectangle, or another shape.
QString Marke(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 8, 0.7);
    if (art == QLatin1String("rechteck"))
        s.Rechteck(2.5, 4.5, 12, 8, QStringLiteral("lt"));
    else
        s.Polygon({{2.5, 13.5}, {14.5, 13.5}, {8.5, 3}}, QStringLiteral("lat"));
    return s.Svg();
}

QString F_Form(const QString& p, const TBildEintrag& e, const QString&) {
    return Form(p.toInt(), e);
}
QString F_Marke(const QString& p, const TBildEintrag& e, const QString&) {
    return Marke(p, e);
}
TFamilieAnmelden a1("form", F_Form);
TFamilieAnmelden a2("formmarke", F_Marke);

} // namespace
