/*
 * Records faces, lines, dimensions and labels in model coordinates and turns them into pixels only
 * when the sketch is drawn. ZeichneIn goes through the list twice, first to find the projected
 * bounds and from them scale and origin, then to draw through TSvg in the order of adding. Svg
 * wraps this into a complete picture with a margin. KonvexerKoerper stores no body of its own but
 * breaks it down into faces and dashed edges in the same list.
 */
#include "data/pictures/generator/TSkizze.h"

#include <QLineF>
#include <QtMath>

#include <limits>

void TSkizze::Flaeche(const QList<V>& p, const QString& k) {
    m_el << TElement{TElement::Flaeche, p, k, {}};
}

void TSkizze::Kante(V a, V b, const QString& k) {
    m_el << TElement{TElement::Linie, {a, b}, k, {}};
}

// Adds one edge per neighbouring pair and does not close the loop; fewer than two points add
// nothing.
void TSkizze::Linienzug(const QList<V>& p, const QString& k) {
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        Kante(p[i], p[i + 1], k);
}

void TSkizze::Masz(V a, V b, double d, const QString& t) {
    // The meaning of d1 to d3 depends on the kind of element: distance here, radius for an angle,
    // shift and font size for a text. All are pixels and are not scaled with the model.
    TElement e{TElement::Masz, {a, b}, {}, t};
    e.d1 = d;
    m_el << e;
}

void TSkizze::Winkel(V s, V p1, V p2, double r, const QString& t) {
    TElement e{TElement::Winkel, {s, p1, p2}, {}, t};
    e.d1 = r;
    m_el << e;
}

void TSkizze::Text(V p, const QString& t, double dx, double dy, bool bAkzent, double g) {
    TElement e{TElement::Text, {p}, {}, t};
    e.d1 = dx;
    e.d2 = dy;
    e.d3 = g;
    e.b = bAkzent;
    m_el << e;
}

void TSkizze::Pfeil(V a, V b, const QString& k) {
    m_el << TElement{TElement::Pfeil, {a, b}, k, {}};
}

void TSkizze::KonvexerKoerper(const QList<QList<V>>& flaechen, const QString& k) {
    V mitte;
    int n = 0;
    for (const auto& f : flaechen)
        for (const V& p : f) {
            // Vertices shared by several faces are counted once per face. This shifts the mean,
            // but for a convex body it stays inside, which is all the orientation test needs.
            mitte += p;
            ++n;
        }
    mitte /= float(n);
    TProjektion pr = m_proj;
    // The final scale is only known in ZeichneIn; a positive scale does not change the sign of an
    // area, so 1 will do.
    pr.dMasstab = 1;
    struct K {
        V a, b;
        bool sichtbar;
    };
    QList<K> kanten;
    QList<QList<V>> sichtbare;
    for (QList<V> f : flaechen) {
        // Orient the loop counter-clockwise as seen from outside (normal away from the centre).
        const V nrm = V::crossProduct(f[1] - f[0], f[2] - f[0]);
        V fm;
        for (const V& p : f)
            fm += p;
        fm /= float(f.size());
        // The normal comes from the first three vertices, which must not lie on one line. If it
        // points towards the inside, the loop is reversed.
        if (V::dotProduct(nrm, fm - mitte) < 0)
            std::reverse(f.begin(), f.end());
        // Seen from outside and counter-clockwise, a face turned towards the viewer has a negative
        // signed area on the screen (y down).
        double flaeche = 0;
        for (qsizetype i = 0; i < f.size(); ++i) {
            const QPointF a = pr.P(f[i].x(), f[i].y(), f[i].z());
            const QPointF b =
                pr.P(f[(i + 1) % f.size()].x(), f[(i + 1) % f.size()].y(), f[(i + 1) % f.size()].z());
            // Sums up to twice the signed area. The front square (0,0,0), (1,0,0), (1,0,1),
            // (0,0,1) gives -2 and is visible.
            flaeche += a.x() * b.y() - b.x() * a.y();
        }
        // A face seen exactly edge-on has an area near 0 and counts as hidden.
        const bool sichtbar = flaeche < -1e-6;
        if (sichtbar)
            sichtbare << f;
        for (qsizetype i = 0; i < f.size(); ++i) {
            const V a = f[i], b = f[(i + 1) % f.size()];
            // Neighbouring faces run through their common edge in opposite directions, so both are
            // compared. The edge is solid as soon as one of its faces is visible.
            auto it = std::find_if(kanten.begin(), kanten.end(), [&](const K& x) {
                return (qFuzzyCompare(x.a, a) && qFuzzyCompare(x.b, b)) ||
                       (qFuzzyCompare(x.a, b) && qFuzzyCompare(x.b, a));
            });
            if (it == kanten.end())
                kanten << K{a, b, sichtbar};
            else
                it->sichtbar = it->sichtbar || sichtbar;
        }
    }
    // Hidden edges go over the faces, dashed, so that the back of the body stays readable.
    for (const auto& f : sichtbare)
        Flaeche(f, k);
    // Solid edges need no line of their own, since the outlines of the visible faces already draw
    // them.
    for (const K& x : kanten)
        if (!x.sichtbar)
            Kante(x.a, x.b, QStringLiteral("h"));
}

QString TSkizze::Svg(double b, double h, double rand, double f, double s) const {
    TSvg svg(b, h, f, s);
    ZeichneIn(svg, rand, rand, b - 2 * rand, h - 2 * rand);
    return svg.Svg();
}

void TSkizze::ZeichneIn(TSvg& s, double x0, double y0, double bz, double hz) const {
    TProjektion pr = m_proj;
    pr.dMasstab = 1;
    double minx = std::numeric_limits<double>::max(), miny = minx, maxx = -minx, maxy = -minx;
    for (const TElement& e : m_el) {
        // These do not take part in the fit, so the caller's margin has to leave room for them.
        if (e.art == TElement::Masz || e.art == TElement::Text || e.art == TElement::Winkel)
            continue;
        for (const V& p : e.p) {
            const QPointF q = pr.P(p.x(), p.y(), p.z());
            minx = qMin(minx, q.x());
            maxx = qMax(maxx, q.x());
            miny = qMin(miny, q.y());
            maxy = qMax(maxy, q.y());
        }
    }
    // The smaller ratio keeps the proportions and fits both directions. The lower bound avoids a
    // division by zero for a sketch without width or height.
    const double m = qMin(bz / qMax(maxx - minx, 1e-9), hz / qMax(maxy - miny, 1e-9));
    pr.dMasstab = m;
    // Centres the drawing: with bz = 100, x from -1 to 1 and m = 40, the origin is x0 + 10 + 40,
    // so x = -1 lands at x0 + 10.
    pr.dX0 = x0 + (bz - (maxx - minx) * m) / 2 - minx * m;
    pr.dY0 = y0 + (hz - (maxy - miny) * m) / 2 - miny * m;
    const auto P = [&](const V& p) { return pr.P(p.x(), p.y(), p.z()); };
    for (const TElement& e : m_el) {
        switch (e.art) {
        case TElement::Flaeche: {
            QList<QPointF> q;
            for (const V& p : e.p)
                q << P(p);
            s.Polygon(q, e.sKlasse);
            break;
        }
        case TElement::Linie:
            s.Linie(P(e.p[0]), P(e.p[1]), e.sKlasse);
            break;
        case TElement::Pfeil:
            s.Pfeil(P(e.p[0]), P(e.p[1]), e.sKlasse);
            break;
        case TElement::Masz:
            s.Masz(P(e.p[0]), P(e.p[1]), e.d1, e.sText);
            break;
        case TElement::Text: {
            // The shift is added after the projection and so stays the same at any scale.
            const QPointF q = P(e.p[0]) + QPointF(e.d1, e.d2);
            s.Beschriftung(q, e.sText, e.d3, false, e.b);
            break;
        }
        case TElement::Winkel: {
            const QPointF v = P(e.p[0]), a = P(e.p[1]), b = P(e.p[2]);
            // Screen y grows downwards, hence the minus sign to get counter-clockwise degrees. The
            // arc shows the projected angle, not the one in the model.
            double w1 = qRadiansToDegrees(qAtan2(-(a.y() - v.y()), a.x() - v.x()));
            double w2 = qRadiansToDegrees(qAtan2(-(b.y() - v.y()), b.x() - v.x()));
            // Adding 720 keeps the argument positive, so the span is in 0 to 360: from 170 to -170
            // it is 380 mod 360 = 20.
            double span = std::fmod(w2 - w1 + 720, 360);
            // Takes the smaller of the two angles whatever the order of p1 and p2: 0 and -90 give
            // 270, which becomes 90 starting at -90.
            if (span > 180) {
                std::swap(w1, w2);
                span = 360 - span;
            }
            s.Winkel(v, w1, w1 + span, e.d1, e.sText);
            break;
        }
        }
    }
}
