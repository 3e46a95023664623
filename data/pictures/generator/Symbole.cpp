/*
 * Draws the symbols of hydraulic schemes by appending basic shapes to the TSvg handed in; no state
 * is kept between calls. Nearly all dimensions are multiples of the size argument, so a symbol
 * scales as a whole. Several symbols start with Ventil and add their drive, spring or marks to it.
 * The order of calls within a function matters, because later shapes cover earlier ones and the
 * white fills hide the pipe or stem beneath.
 */
#include "data/pictures/generator/Symbole.h"

namespace Symbol {

// The tip lies 0.85 r from the centre and the base 0.45 r behind it, so with r = 10 and flow to
// the right they are at x + 8.5 and x - 4.5.
void Pumpe(TSvg& s, double x, double y, double r, bool rechts, bool senkrecht) {
    s.Kreis(x, y, r, QStringLiteral("lw"));
    // Triangle pointing in the direction of flow.
    if (senkrecht) {
        // With y growing downwards, rechts means down on a vertical pipe and its opposite up.
        const double d = rechts ? 1 : -1;
        s.Polygon({{x - r * 0.7, y - d * r * 0.45}, {x + r * 0.7, y - d * r * 0.45}, {x, y + d * r * 0.85}},
                  QStringLiteral("p"));
    } else {
        const double d = rechts ? 1 : -1;
        s.Polygon({{x - d * r * 0.45, y - r * 0.7}, {x - d * r * 0.45, y + r * 0.7}, {x + d * r * 0.85, y}},
                  QStringLiteral("p"));
    }
}

// The corner order makes the outline cross itself in the centre, which gives two triangles tip to
// tip. Swapping the last two corners would turn it into a plain rectangle. The symbol is 2 g long
// along the pipe and g wide.
void Ventil(TSvg& s, double x, double y, double g, bool senkrecht, const QString& k) {
    if (senkrecht)
        s.Polygon({{x - g / 2, y - g}, {x + g / 2, y - g}, {x - g / 2, y + g}, {x + g / 2, y + g}}, k);
    else
        s.Polygon({{x - g, y - g / 2}, {x - g, y + g / 2}, {x + g, y - g / 2}, {x + g, y + g / 2}}, k);
}

void Thermostatventil(TSvg& s, double x, double y, double g) {
    Ventil(s, x, y, g);
    s.Linie(x, y, x, y - g * 1.2, QStringLiteral("l"));
    // The head spans 2.1 g to 1.2 g above the pipe, so its lower edge meets the end of the stem.
    s.Rechteck(x - g * 0.55, y - g * 2.1, g * 1.1, g * 0.9, QStringLiteral("lw"), g * 0.2);
}

void Rueckflussverhinderer(TSvg& s, double x, double y, double g, bool rechts) {
    Ventil(s, x, y, g);
    // The closing part: the triangle against the flow is black.
    const double d = rechts ? 1 : -1;
    // Has to follow Ventil, as it paints over one of its white halves, the right one if rechts is
    // set.
    s.Polygon({{x + d * g, y - g / 2}, {x + d * g, y + g / 2}, {x, y}}, QStringLiteral("p"));
}

// Three triangles meet in the centre, with ports left, right and below; the side above is left for
// the drive.
void Mischer(TSvg& s, double x, double y, double g) {
    s.Polygon({{x - g, y - g / 2}, {x - g, y + g / 2}, {x, y}}, QStringLiteral("lw"));
    s.Polygon({{x + g, y - g / 2}, {x + g, y + g / 2}, {x, y}}, QStringLiteral("lw"));
    s.Polygon({{x - g / 2, y + g}, {x + g / 2, y + g}, {x, y}}, QStringLiteral("lw"));
    s.Linie(x, y, x, y - g * 1.1, QStringLiteral("l"));
    // The box is g high and starts 2.1 g above the centre, so it ends at 1.1 g, where the stem
    // stops.
    s.Rechteck(x - g * 0.6, y - g * 2.1, g * 1.2, g, QStringLiteral("lw"));
    s.Text(x, y - g * 1.32, QStringLiteral("M"), 'm', g * 0.85);
}

void Waermezaehler(TSvg& s, double x, double y, double g, double yf) {
    // Drawn before the box, whose white fill hides any part of the line running behind it.
    s.Linie(x, yf, x, y - g * 0.6, QStringLiteral("h"));
    s.Kreis(x, yf, g * 0.28, QStringLiteral("p"));
    s.Rechteck(x - g * 1.4, y - g * 0.6, g * 2.8, g * 1.2, QStringLiteral("lw"));
    s.Text(x, y + g * 0.3, QStringLiteral("WMZ"), 'm', g * 0.78);
}

void Sondereinbau(TSvg& s, double x, double y, double g, const QString& t) {
    // The box does not grow with t, so there is room for about one character.
    s.Rechteck(x - g * 0.8, y - g * 0.8, g * 1.6, g * 1.6, QStringLiteral("lw"));
    s.Text(x, y + g * 0.38, t, 'm', g * 1.05);
}

void Differenzdruckregler(TSvg& s, double x, double y, double g, double yi) {
    Ventil(s, x, y, g);
    s.Linie(x, y, x, y - g * 1.1, QStringLiteral("l"));
    // The end points are 2 g apart with radius g, so the arc is exactly a half circle; sweep flag
    // 1 makes it bulge upwards, away from the valve.
    s.Pfad(QStringLiteral("M%1 %2 A%3,%3 0 0 1 %4 %2 Z")
               .arg(Zahl(x - g), Zahl(y - g * 1.1), Zahl(g), Zahl(x + g)),
           QStringLiteral("lw"));
    // Impulse line to the flow.
    s.Linie(x + g * 0.3, y - g * 1.6, x + g * 0.3, yi, QStringLiteral("h"));
    s.Kreis(x + g * 0.3, yi, g * 0.25, QStringLiteral("p"));
    s.Text(x - g * 1.3, y - g * 1.5, QStringLiteral("Δp"), 'e', g * 1.0);
}

void Strangregulierventil(TSvg& s, double x, double y, double g) {
    Ventil(s, x, y, g);
    s.Linie(x, y, x, y - g * 1.3, QStringLiteral("l"));
    s.Linie(x - g * 0.7, y - g * 1.3, x + g * 0.7, y - g * 1.3, QStringLiteral("l"));
    // Measuring nipples before and after.
    s.Kreis(x - g * 1.5, y - g * 0.8, g * 0.28, QStringLiteral("lw"));
    // The nipples stand 1.5 g from the centre, outside the valve body that ends at g. Their lower
    // edge is at 0.8 g - 0.28 g = 0.52 g, where the connecting lines begin.
    s.Kreis(x + g * 1.5, y - g * 0.8, g * 0.28, QStringLiteral("lw"));
    s.Linie(x - g * 1.5, y - g * 0.52, x - g * 1.5, y, QStringLiteral("d"));
    s.Linie(x + g * 1.5, y - g * 0.52, x + g * 1.5, y, QStringLiteral("d"));
}

void Ueberstroemventil(TSvg& s, double x, double yo, double yu, double g) {
    // The pipe comes first so that the white valve in the middle covers it.
    s.Linie(x, yo, x, yu, QStringLiteral("l"));
    const double m = (yo + yu) / 2;
    Ventil(s, x, m, g, true);
    // Spring of the valve.
    QList<QPointF> feder;
    // Seven points alternate 0.45 g below and above the centre line; with g = 10 the zigzag runs
    // from x + 6 to x + 24.
    for (int i = 0; i <= 6; ++i)
        feder << QPointF(x + g * 0.6 + i * g * 0.3, m + ((i % 2) ? -g * 0.45 : g * 0.45));
    s.Linie(x, m, x + g * 0.6, m, QStringLiteral("l"));
    s.Polylinie(feder, QStringLiteral("l"));
}

void Heizkoerper(TSvg& s, double x, double y, double b, double h) {
    s.Rechteck(x, y, b, h, QStringLiteral("lw"));
    // The fins have a fixed spacing in pixels, so a wider radiator gets more of them: b = 20 gives
    // five, at 3, 6.5, 10, 13.5 and 17.
    for (double xx = x + 3; xx < x + b - 1; xx += 3.5)
        s.Linie(xx, y + 2, xx, y + h - 2, QStringLiteral("d"));
}

void Fussbodenheizung(TSvg& s, double x, double y, double b, double h, int n) {
    s.Rechteck(x, y, b, h, QStringLiteral("lw"));
    // Meander: n loops from left to right.
    QList<QPointF> m;
    // 2 n passes leave 2 n - 1 gaps within a margin of 3 px on each side: b = 76 and n = 4 give 70
    // / 7 = 10 px.
    const double schritt = (b - 6) / (2 * n - 1);
    for (int i = 0; i < 2 * n; ++i) {
        const double xx = x + 3 + i * schritt;
        // Even passes run upwards and odd ones downwards, so consecutive ends meet at the same
        // height. The pipe starts and ends at the bottom.
        if (i % 2 == 0) {
            m << QPointF(xx, y + h - 3) << QPointF(xx, y + 3);
        } else {
            m << QPointF(xx, y + 3) << QPointF(xx, y + h - 3);
        }
    }
    s.Polylinie(m, QStringLiteral("la"));
}

void FussbodenheizungWaagerecht(TSvg& s, double x, double y, double b, double h, int n) {
    s.Rechteck(x, y, b, h, QStringLiteral("lw"));
    QList<QPointF> m;
    const double schritt = (h - 6) / (2 * n - 1);
    for (int i = 0; i < 2 * n; ++i) {
        const double yy = y + 3 + i * schritt;
        if (i % 2 == 0)
            m << QPointF(x + 3, yy) << QPointF(x + b - 3, yy);
        else
            m << QPointF(x + b - 3, yy) << QPointF(x + 6, yy);
    }
    // The other returning passes stop at x + 6, clear of the left edge; the last one is extended
    // to x + 3 to lie below the inlet. Needs n of at least 1, or there is no last point.
    m.last().setX(x + 3);
    s.Polylinie(m, QStringLiteral("la"));
}

void Kessel(TSvg& s, double x, double y, double b, double h, const QString& t) {
    s.Rechteck(x, y, b, h, QStringLiteral("lg"));
    const QStringList z = t.split(QLatin1Char('\n'));
    // The lines are 12 px apart and centred as a block: two lines sit 6 px above and below the
    // middle, each with 4 px added for the baseline.
    for (qsizetype i = 0; i < z.size(); ++i)
        s.Text(x + b / 2, y + h / 2 + (i - (z.size() - 1) / 2.0) * 12 + 4, z[i], 'm', 10);
}

void Punkt(TSvg& s, double x, double y, bool a) {
    // The radius follows the line factor, so the dot keeps its proportion to the pipes.
    s.Kreis(x, y, 2.6 * s.dStrich, a ? QStringLiteral("pa") : QStringLiteral("p"));
}

} // namespace Symbol
