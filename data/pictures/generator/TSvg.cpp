/*
 * Builds an SVG picture as text: each drawing method appends one or more elements to m_sInhalt,
 * and Svg() wraps the collected content with root element, style sheet and ground. Colours and
 * line widths are not written into the shapes; they carry a class name that Stil::StyleSheet
 * defines. Arrows, dimensions and angles are composed of the basic shapes, so the order of calls
 * decides what covers what. All coordinates pass through Zahl, and TProjektion supplies screen
 * points for sketches in space.
 */
#include "data/pictures/generator/TSvg.h"

#include <QLineF>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>

QString Zahl(double d) {
    // Rounding noise such as -1e-12 would otherwise come out as "-0".
    if (qAbs(d) < 1e-9)
        d = 0;
    // The fixed two decimals guarantee a point, so only zeros of the fraction are cut: 10.50
    // becomes 10.5 and 100.00 becomes 100.
    return QString::number(d, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

namespace {
QString Escaped(const QString& s) {
    QString r = s;
    // The ampersand has to go first, or those of the entities inserted below would be escaped
    // again.
    r.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    r.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    r.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return r;
}
QString Pkt(QPointF p) {
    return Zahl(p.x()) + QLatin1Char(',') + Zahl(p.y());
}
} // namespace

// s multiplies line widths and dash lengths, while the font size f is taken as it is: with s = 2
// the class l is 3 px wide.
QString Stil::StyleSheet(double s, double f) {
    const auto w = [s](double d) { return Zahl(d * s); };
    QString c;
    c +=
        QStringLiteral(".l{stroke:#000;stroke-width:%1;fill:none;stroke-linejoin:round;stroke-linecap:round}")
            .arg(w(1.5));
    c += QStringLiteral(".lw{stroke:#000;stroke-width:%1;fill:#fff;stroke-linejoin:round}").arg(w(1.5));
    c += QStringLiteral(".lg{stroke:#000;stroke-width:%1;fill:%2;stroke-linejoin:round}").arg(w(1.2), sGrau);
    c += QStringLiteral(".la{stroke:%2;stroke-width:%1;fill:none;stroke-linejoin:round;stroke-linecap:round}")
             .arg(w(2), sAkzent);
    c += QStringLiteral(".lat{stroke:%2;stroke-width:%1;fill:%3;stroke-linejoin:round}")
             .arg(w(1.6), sAkzent, sToenung);
    c += QStringLiteral(".lt{stroke:#000;stroke-width:%1;fill:%2;stroke-linejoin:round}")
             .arg(w(1.2), sToenung);
    c += QStringLiteral(".ls{stroke:%2;stroke-width:%1;fill:none;stroke-linecap:butt}").arg(w(3.5), sAkzent);
    c += QStringLiteral(".d{stroke:#000;stroke-width:%1;fill:none}").arg(w(0.8));
    // The dashes scale with the width, so the pattern looks the same in small and large line
    // factors.
    c += QStringLiteral(".h{stroke:#000;stroke-width:%1;fill:none;stroke-dasharray:%2,%3}")
             .arg(w(0.9), w(3), w(2));
    c += QStringLiteral(".ha{stroke:%4;stroke-width:%1;fill:none;stroke-dasharray:%2,%3}")
             .arg(w(1.4), w(4), w(2.5), sAkzent);
    c += QStringLiteral(".r{stroke:#b8b8b8;stroke-width:%1;fill:none}").arg(w(0.7));
    c += QStringLiteral(".g{stroke:none;fill:%1}").arg(sGrau);
    c += QStringLiteral(".t2{stroke:none;fill:%1}").arg(sToenung);
    c += QStringLiteral(".w{stroke:none;fill:#fff}");
    c += QStringLiteral(".p{stroke:none;fill:#000}");
    c += QStringLiteral(".pa{stroke:none;fill:%1}").arg(sAkzent);
    c += QStringLiteral(".t{font-family:'%1';font-size:%2px;fill:#000}").arg(sSchrift, Zahl(f));
    c += QStringLiteral(".ta{font-family:'%1';font-size:%2px;fill:%3}").arg(sSchrift, Zahl(f), sAkzent);
    return c;
}

TSvg::TSvg(double b, double h, double f, double s) : dBreite(b), dHoehe(h), dSchrift(f), dStrich(s) {}

void TSvg::Linie(QPointF a, QPointF b, const QString& k) {
    m_sInhalt += QStringLiteral("<line class=\"%1\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\"/>\n")
                     .arg(k, Zahl(a.x()), Zahl(a.y()), Zahl(b.x()), Zahl(b.y()));
}

void TSvg::Linie(double x1, double y1, double x2, double y2, const QString& k) {
    Linie(QPointF(x1, y1), QPointF(x2, y2), k);
}

void TSvg::Polylinie(const QList<QPointF>& p, const QString& k) {
    QStringList s;
    for (const QPointF& q : p)
        s << Pkt(q);
    m_sInhalt += QStringLiteral("<polyline class=\"%1\" points=\"%2\"/>\n").arg(k, s.join(QLatin1Char(' ')));
}

void TSvg::Polygon(const QList<QPointF>& p, const QString& k) {
    QStringList s;
    for (const QPointF& q : p)
        s << Pkt(q);
    m_sInhalt += QStringLiteral("<polygon class=\"%1\" points=\"%2\"/>\n").arg(k, s.join(QLatin1Char(' ')));
}

// A radius of 0 or less leaves the corners square. The inner text is filled in before it becomes
// an argument of the outer one.
void TSvg::Rechteck(double x, double y, double b, double h, const QString& k, double r) {
    m_sInhalt += QStringLiteral("<rect class=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"%6/>\n")
                     .arg(k, Zahl(x), Zahl(y), Zahl(b), Zahl(h),
                          r > 0 ? QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(Zahl(r)) : QString());
}

void TSvg::Kreis(double cx, double cy, double r, const QString& k) {
    m_sInhalt += QStringLiteral("<circle class=\"%1\" cx=\"%2\" cy=\"%3\" r=\"%4\"/>\n")
                     .arg(k, Zahl(cx), Zahl(cy), Zahl(r));
}

void TSvg::Ellipse(double cx, double cy, double rx, double ry, const QString& k) {
    m_sInhalt += QStringLiteral("<ellipse class=\"%1\" cx=\"%2\" cy=\"%3\" rx=\"%4\" ry=\"%5\"/>\n")
                     .arg(k, Zahl(cx), Zahl(cy), Zahl(rx), Zahl(ry));
}

void TSvg::Pfad(const QString& d, const QString& k) {
    m_sInhalt += QStringLiteral("<path class=\"%1\" d=\"%2\"/>\n").arg(k, d);
}

void TSvg::Text(double x, double y, const QString& t, char a, double g, bool bFett, bool bAkzent) {
    // Any letter other than s and e centres the text.
    const QString anker = a == 's'   ? QStringLiteral("start")
                          : a == 'e' ? QStringLiteral("end")
                                     : QStringLiteral("middle");
    QString stil;
    // The inline size overrides the one of the class; with g = 0 the style sheet decides.
    if (g > 0)
        stil += QStringLiteral("font-size:%1px;").arg(Zahl(g));
    if (bFett)
        stil += QStringLiteral("font-weight:bold;");
    // All values go in with a single arg call, so a percent sign with a digit in the text is not
    // taken for a placeholder.
    m_sInhalt += QStringLiteral("<text class=\"%1\" x=\"%2\" y=\"%3\" text-anchor=\"%4\"%5>%6</text>\n")
                     .arg(bAkzent ? QStringLiteral("ta") : QStringLiteral("t"), Zahl(x), Zahl(y), anker,
                          stil.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(stil), Escaped(t));
}

void TSvg::Beschriftung(QPointF p, const QString& t, double g, bool bFett, bool bAkzent) {
    // Needed only to measure the patch; Text gets the unchanged g, so that 0 still means the size
    // of the style sheet.
    const double f = g > 0 ? g : dSchrift;
    // DejaVu Sans is about 0.6 em wide per character on average; Greek letters are narrower.
    const double b = t.size() * f * 0.62 + 2;
    // For five characters at 10 px the patch is 33 px wide and reaches from 6.2 px above p to 5.8
    // px below. An empty text would still leave a patch of 2 px, which is why Masz and Winkel
    // check for it first.
    Rechteck(p.x() - b / 2, p.y() - f * 0.62, b, f * 1.2, QStringLiteral("w"));
    Text(p.x(), p.y() + f * 0.36, t, 'm', g, bFett, bAkzent);
}

// s is the tip and r a direction of any length; a zero direction draws nothing. With l = 10, tip
// (100, 50) and direction right, the base lies at x = 90 from y = 46.4 to 53.6.
void TSvg::Pfeilspitze(QPointF s, QPointF r, bool bAkzent, double l) {
    const double laenge = l > 0 ? l : 6.5 * dStrich;
    QLineF lr(QPointF(0, 0), r);
    if (lr.length() < 1e-9)
        return;
    const QPointF u = r / lr.length();
    const QPointF n(-u.y(), u.x());
    const QPointF basis = s - u * laenge;
    Polygon({s, basis + n * laenge * 0.36, basis - n * laenge * 0.36},
            bAkzent ? QStringLiteral("pa") : QStringLiteral("p"));
}

void TSvg::Pfeil(QPointF a, QPointF b, const QString& k, double dSpitze) {
    const double l = dSpitze > 0 ? dSpitze : 7 * dStrich;
    QLineF lin(a, b);
    const QPointF u = (b - a) / lin.length();
    // The line stops 0.6 of the head length before b, hidden under the head, so that its end does
    // not blunt the tip.
    Linie(a, b - u * l * 0.6, k);
    // The head turns accent for classes starting with la and for ha, otherwise it is black.
    Pfeilspitze(b, b - a, k.startsWith(QLatin1String("la")) || k == QLatin1String("ha"), l);
}

// Shifts both points sideways by dAbstand and draws the dimension line between them. Points that
// coincide have no direction and draw nothing, not even the text.
void TSvg::Masz(QPointF p1, QPointF p2, double dAbstand, const QString& sText) {
    QLineF l(p1, p2);
    const double len = l.length();
    if (len < 1e-9)
        return;
    const QPointF u = (p2 - p1) / len;
    // Left of the direction in screen coordinates (y down): (u.y, -u.x).
    const QPointF n(u.y(), -u.x());
    // For p1 = (0, 0), p2 = (100, 0) and a distance of 20, n is (0, -1) and the line lies at y =
    // -20, above the edge.
    const QPointF a = p1 + n * dAbstand, b = p2 + n * dAbstand;
    const double s = dAbstand >= 0 ? 1 : -1;
    // Extension lines leave a gap of 1.5 px to the object and run 3 px past the dimension line, on
    // the side given by s. Closer than that, the dimension lies on the edge itself and needs none.
    if (qAbs(dAbstand) > 1.5) {
        Linie(p1 + n * s * 1.5, a + n * s * 3, QStringLiteral("d"));
        Linie(p2 + n * s * 1.5, b + n * s * 3, QStringLiteral("d"));
    }
    const double spitze = 5.5 * dStrich;
    // Two inner heads need room for their length and some line between them; with a line factor of
    // 1 the limit is 2.6 * 5.5 = 14.3 px.
    if (len > 2.6 * spitze) {
        Linie(a + u * spitze * 0.6, b - u * spitze * 0.6, QStringLiteral("d"));
        Pfeilspitze(a, -u, false, spitze);
        Pfeilspitze(b, u, false, spitze);
    } else {
        // Too short for inner arrows: arrows from outside.
        Linie(a - u * spitze * 2, b + u * spitze * 2, QStringLiteral("d"));
        // The tips stay on a and b but now point towards each other, with the line extended by two
        // head lengths on both sides.
        Pfeilspitze(a, u, false, spitze);
        Pfeilspitze(b, -u, false, spitze);
    }
    if (!sText.isEmpty()) {
        const QPointF m = (a + b) / 2;
        // The label sits on the dimension line, on a white patch.
        Beschriftung(m, sText);
    }
}

// dBis should not be less than dVon, since the label sits at their mean. An arc across 0 is given
// as 350 to 370, not 350 to 10, whose mean would be 180.
void TSvg::Winkel(QPointF v, double dVon, double dBis, double r, const QString& sText) {
    const auto punkt = [&](double grad) {
        const double w = qDegreesToRadians(grad);
        return QPointF(v.x() + r * qCos(w), v.y() - r * qSin(w));
    };
    const QPointF a = punkt(dVon), b = punkt(dBis);
    // End points and radius fit both a short and a long arc; this flag picks the long one above
    // 180 degrees.
    const bool gross = qAbs(dBis - dVon) > 180;
    // Counter-clockwise on screen (y down) is sweep flag 0.
    Pfad(QStringLiteral("M%1 A%2,%2 0 %3 0 %4")
             .arg(Pkt(a), Zahl(r), gross ? QStringLiteral("1") : QStringLiteral("0"), Pkt(b)),
         QStringLiteral("d"));
    if (!sText.isEmpty()) {
        const double mitte = qDegreesToRadians((dVon + dBis) / 2);
        // The label moves outwards with the font size: radius 20 and 11 px give 28.25.
        const double rt = r + dSchrift * 0.75;
        Beschriftung(QPointF(v.x() + rt * qCos(mitte), v.y() - rt * qSin(mitte)), sText);
    }
}

// Goes in without escaping or checking, so s must be well-formed SVG.
void TSvg::Roh(const QString& s) {
    m_sInhalt += s + QLatin1Char('\n');
}

// Changes nothing in the object, so it can be called at any time and drawing can continue
// afterwards. The ground precedes the content, which would otherwise vanish behind it.
QString TSvg::Svg() const {
    const QString grund = bTransparent ? QString()
                                       : QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" "
                                                        "fill=\"#fff\"/>\n")
                                             .arg(Zahl(dBreite), Zahl(dHoehe));
    // A single arg call again, so that percent signs in the content survive.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">\n<style type=\"text/css\">%3</style>\n%4%5</svg>\n")
        .arg(Zahl(dBreite), Zahl(dHoehe), Stil::StyleSheet(dStrich, dSchrift), grund, m_sInhalt);
}

QPointF TProjektion::P(double x, double y, double z) const {
    const double c = 0.8660254, s = 0.5;
    // Depth moves a point along a line at 30 degrees, and z is subtracted because screen y grows
    // downwards. With dTiefe = 0.5, scale 10 and origin 0, the point (0, 2, 0) lands at about
    // (8.66, -5).
    return QPointF(dX0 + (x + y * dTiefe * c) * dMasstab, dY0 - (z + y * dTiefe * s) * dMasstab);
}
