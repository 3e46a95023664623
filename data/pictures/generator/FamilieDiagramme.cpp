// Diagrams drawn from formulas and shipped data: heating curves of the controller formula, the
// specific heat load of procedure A from QOR_HzLast_A.csv, the operating modes of heat pumps and
// the compass rose.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/Katalog.h"
#include "data/pictures/generator/TSvg.h"

#include <QFile>
#include <QTextStream>
#include <QtMath>

#include <functional>
#include <stdexcept>

namespace {

// A chart frame: x and y ranges mapped into the plot rectangle, grid and axis labels.
struct TDiagramm {
    // Held by reference, so the drawing must outlive the frame. The callers fill this struct by
    // position: reordering the fields would silently change their meaning.
    TSvg& s;
    double x0, y0, b, h;           // plot rectangle
    double xmin, xmax, ymin, ymax; // value ranges (x may run from high to low)
    // Linear mapping into the plot rectangle; y is flipped because SVG counts downwards. Signed
    // differences let x run backwards: with xmin 20 and xmax -20, x = 0 gives -20 / -40 = 0.5, the
    // middle. Neither range may have zero width.
    QPointF P(double x, double y) const {
        return QPointF(x0 + (x - xmin) / (xmax - xmin) * b, y0 + h - (y - ymin) / (ymax - ymin) * h);
    }
    void Raster(double dx, double dy, const QString& sX, const QString& sY, double schrift = 10) const {
        const double lo = qMin(xmin, xmax), hi = qMax(xmin, xmax);
        // Starts at the first multiple of dx inside the range, so -20 to 20 in steps of 5 gives
        // nine lines from -20. The 1e-9 keeps the last line when repeated addition overshoots the
        // end by a rounding error.
        for (double x = std::ceil(lo / dx) * dx; x <= hi + 1e-9; x += dx) {
            s.Linie(P(x, ymin), P(x, ymax), QStringLiteral("r"));
            const QPointF p = P(x, ymin);
            // Labels carry no decimals, so the steps should be whole numbers. The hyphen becomes a
            // real minus sign.
            s.Text(p.x(), p.y() + schrift + 3,
                   QString::number(x, 'f', 0).replace(QLatin1Char('-'), QChar(0x2212)), 'm', schrift);
        }
        // Unlike x, the y range must ascend, since the loop runs from ymin up to ymax.
        for (double y = std::ceil(ymin / dy) * dy; y <= ymax + 1e-9; y += dy) {
            s.Linie(P(xmin, y), P(xmax, y), QStringLiteral("r"));
            const QPointF p = P(xmin, y);
            s.Text(p.x() - 8, p.y() + schrift * 0.35, QString::number(y, 'f', 0), 'e', schrift);
        }
        s.Rechteck(x0, y0, b, h, QStringLiteral("l"));
        s.Text(x0 + b / 2, y0 + h + 2 * schrift + 8, sX, 'm', schrift);
        // The text sits at the origin and is moved by the transform, so it turns about its own
        // anchor point rather than about the corner of the picture.
        s.Roh(QStringLiteral(
                  "<text class=\"t\" x=\"0\" y=\"0\" text-anchor=\"middle\" style=\"font-size:%1px\" "
                  "transform=\"translate(%2,%3) rotate(-90)\">%4</text>")
                  .arg(Zahl(schrift), Zahl(x0 - 3.2 * schrift), Zahl(y0 + h / 2), sY));
    }
    // Samples f at n + 1 evenly spaced places from von to bis, where von may be the larger. The
    // result is in picture coordinates and is empty if no sample lies within the y range, so
    // callers that take last() must make sure one does.
    QList<QPointF> Kurve(const std::function<double(double)>& f, double von, double bis, int n = 80) const {
        QList<QPointF> p;
        for (int i = 0; i <= n; ++i) {
            const double x = von + (bis - von) * i / n;
            const double y = f(x);
            if (y < ymin)
                continue; // below the chart: the curve starts where it enters it
            if (y > ymax) {
                // Cut at the top of the chart.
                if (!p.isEmpty()) {
                    // A point already in the list means i is at least 1, so the previous sample
                    // exists. It did not end the loop, hence ya <= ymax < y and the division is
                    // sound. With ymax 90, ya 88 and y 92, t is 0.5 and the cut lies halfway
                    // between the samples.
                    const double xa = von + (bis - von) * (i - 1) / n;
                    const double ya = f(xa);
                    const double t = (ymax - ya) / (y - ya);
                    p << P(xa + (x - xa) * t, ymax);
                }
                break;
            }
            p << P(x, y);
        }
        return p;
    }
};

// Flow temperature of the controller formula of the heating-curve page (first make).
double Regler(double ta, double tr, double steil) {
    const double d = tr - ta;
    // Without heat demand the flow stays at the room setpoint. The early return also keeps a
    // negative base out of pow, which would give NaN for the exponent 0.75.
    if (d <= 0)
        return tr;
    // f is 1 when the outside is 70 / steil degrees below the setpoint, and the flow is then tr +
    // 70. With steil 2.0 and tr 20 that happens at -15 degrees and gives 90, the top of the chart.
    const double f = d / (70.0 / steil);
    return tr + 60 * std::pow(f, 0.75) + 10 * f;
}

QString Heizkurven(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 11);
    // The x range runs from 20 down to -20, so the cold side, and with it the high end of the
    // curves, lies on the right.
    TDiagramm d{s, 70, 44, e.iBreite - 110.0, e.iHoehe - 110.0, 20, -20, 20, 90};
    d.Raster(5, 10, QStringLiteral("Außentemperatur [°C]"), QStringLiteral("Vorlauftemperatur [°C]"));
    if (art == QLatin1String("steilheit")) {
        s.Text(e.iBreite / 2.0, 24,
               QStringLiteral("Heizkurven bei Raumsollwert 20 °C, Steilheit 0,2 bis 4,0"), 'm', 13, true);
        const QList<double> steil = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.5, 3.0, 3.5, 4.0};
        for (double st : steil) {
            const auto k = d.Kurve([st](double ta) { return Regler(ta, 20, st); }, 20, -20, 120);
            // Comparing doubles for equality works here because st comes from the list above,
            // written with the same literal 1.2.
            s.Polylinie(k, st == 1.2 ? QStringLiteral("la") : QStringLiteral("l"));
            // The list is never empty here: at 20 degrees outside Regler returns 20, which equals
            // ymin and is kept. Curves from steepness 1.8 upwards reach 90 before -20 degrees and
            // end at the top; those up to 1.6 end at the right edge.
            const QPointF end = k.last();
            const QString t = QString::number(st, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
            // Label at the end of the curve: on the right edge or at the top.
            if (end.x() >= d.x0 + d.b - 1)
                s.Text(end.x() + 4, end.y() + 4, t, 's', 10, false, st == 1.2);
            else
                s.Text(end.x(), end.y() - 4, t, 'm', 10, false, st == 1.2);
        }
        s.Text(d.x0 + 8, d.y0 + 18, QStringLiteral("Zahlen: Steilheit der Heizkurve"), 's', 10);
    } else {
        s.Text(e.iBreite / 2.0, 24, QStringLiteral("Parallelverschiebung der Heizkurve (Steilheit 1,2)"), 'm',
               13, true);
        for (double tr : {15.0, 20.0, 25.0}) {
            // Starts at the setpoint, or at the left edge if the setpoint lies beyond it. For 15
            // the curve begins at a flow of 15, below the chart, and Kurve drops the points until
            // it enters. At -20 degrees the three curves reach about 62, 72 and 82, so they all
            // end at the right edge and their labels need no case for the top.
            const auto k = d.Kurve([tr](double ta) { return Regler(ta, tr, 1.2); }, qMin(tr, 20.0), -20, 160);
            s.Polylinie(k, tr == 20.0 ? QStringLiteral("la") : QStringLiteral("l"));
            const QPointF end = k.last();
            s.Text(end.x() + 4, end.y() + 4, QStringLiteral("%1 °C").arg(tr, 0, 'f', 0), 's', 10, false,
                   tr == 20.0);
        }
        s.Pfeil(d.P(2, Regler(2, 20, 1.2)), d.P(2, Regler(2, 25, 1.2)), QStringLiteral("la"));
        s.Pfeil(d.P(2, Regler(2, 20, 1.2)), d.P(2, Regler(2, 15, 1.2)), QStringLiteral("la"));
        s.Text(d.x0 + d.b - 8, d.y0 + d.h - 30, QStringLiteral("Raumsollwert höher: Kurve nach oben,"), 'e',
               10);
        s.Text(d.x0 + d.b - 8, d.y0 + d.h - 14, QStringLiteral("niedriger: Kurve nach unten"), 'e', 10);
        s.Text(d.x0 + 8, d.y0 + 18, QStringLiteral("Zahlen: Raumsollwert (Fußpunkt der Kurve)"), 's', 10);
    }
    return s.Svg();
}

// Specific heat load of procedure A by heated area and building-year class, from the shipped table.
QString HeizlastA(const TBildEintrag& e, const QString& daten) {
    QFile f(daten + QStringLiteral("/QOR_HzLast_A.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("QOR_HzLast_A.csv fehlt");
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList kopf = TeileCsvZeile(in.readLine());
    QList<QList<double>> zeilen;
    while (!in.atEnd()) {
        const QStringList t = TeileCsvZeile(in.readLine());
        // Rows whose field count differs from the header, such as a blank line at the end, are
        // skipped; this also makes the column indexing below valid.
        if (t.size() != kopf.size())
            continue;
        QList<double> z;
        for (const QString& x : t)
            z << QString(x).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        zeilen << z;
    }
    // The label code below takes the last point of each line, which needs at least one row.
    if (zeilen.isEmpty())
        throw std::runtime_error("QOR_HzLast_A.csv ohne Zeilen");
    double amax = 0, qmax = 0;
    for (const auto& z : zeilen) {
        amax = qMax(amax, z[0]);
        for (qsizetype i = 1; i < z.size(); ++i)
            qmax = qMax(qmax, z[i]);
    }
    TSvg s(e.iBreite, e.iHoehe, 11);
    // Both axes end on a round value at or above the largest entry: 143 gives 160 and 1250 gives
    // 1300.
    const double ymax = std::ceil(qmax / 20) * 20, xmax = std::ceil(amax / 100) * 100;
    TDiagramm d{s, 74, 46, e.iBreite - 190.0, e.iHoehe - 112.0, 0, xmax, 0, ymax};
    d.Raster(xmax > 1000 ? 200 : 100, 20, QStringLiteral("beheizte Fläche des Heizkreises [m²]"),
             QStringLiteral("spezifische Heizlast [W/m²]"));
    s.Text(e.iBreite / 2.0, 24,
           QStringLiteral("Übersicht Heizlast-Verfahren A: spezifische Heizlast nach Baujahr"), 'm', 13,
           true);
    const QStringList namen = {QStringLiteral("bis 1977"),  QStringLiteral("1978–1983"),
                               QStringLiteral("1984–1994"), QStringLiteral("1995–2001"),
                               QStringLiteral("2002–2008"), QStringLiteral("ab 2009")};
    const QStringList stile = {QStringLiteral("la"), QStringLiteral("l"), QStringLiteral("h"),
                               QStringLiteral("l"),  QStringLiteral("h"), QStringLiteral("d")};
    QList<double> yEnde;
    // Column 0 is the area, so names and styles are read at k - 1. Columns beyond the six names
    // are not drawn, though they still count towards qmax. Points are joined in table order,
    // without sorting.
    for (qsizetype k = 1; k < kopf.size() && k <= namen.size(); ++k) {
        QList<QPointF> p;
        for (const auto& z : zeilen)
            p << d.P(z[0], z[k]);
        s.Polylinie(p, stile[k - 1]);
        for (const QPointF& q : p)
            s.Kreis(q.x(), q.y(), k == 1 ? 2.6 : 2, k == 1 ? QStringLiteral("pa") : QStringLiteral("p"));
        // Label at the end of the line, pushed apart from the one above.
        double y = p.last().y() + 4;
        // Labels only move down, and each is checked against the earlier ones in drawing order.
        // With labels at 100 and 113, one wanted at 110 first moves to 113, then to 126.
        for (double v : yEnde)
            if (qAbs(v - y) < 13)
                y = v + 13;
        yEnde << y;
        s.Text(d.x0 + d.b + 8, y, namen[k - 1], 's', 10.5, false, k == 1);
    }
    s.Text(d.x0 + d.b + 8, d.y0 - 6, QStringLiteral("Baujahr:"), 's', 10.5, true);
    s.Text(e.iBreite / 2.0, e.iHoehe - 6,
           QStringLiteral(
               "Werte der mitgelieferten Tabelle QOR_HzLast_A; zwischen zwei Flächen gilt ihr Mittelwert."),
           'm', 9.5);
    return s.Svg();
}

// Operating modes of a heat pump: heat demand over the outside temperature, the share of the heat
// pump (accent) and of the second generator (grey), bivalence point -4 degrees.
QString Betriebsweise(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9);
    TDiagramm d{s, 34, 16, e.iBreite - 50.0, e.iHoehe - 54.0, 15, -15, 0, 100};
    // Demand rises linearly from 0 at 15 degrees to 100 at -15.
    const auto bedarf = [](double ta) { return (15 - ta) / 30.0 * 100; };
    const double tb = -4;
    // The heat pump's output falls with the outside temperature; at the bivalence point it just
    // meets the demand.
    const auto wp = [&](double ta) { return bedarf(tb) - (tb - ta) * 1.2; };
    QList<QPointF> flWp, flZweit;
    const int n = 60;
    for (int i = 0; i <= n; ++i) {
        const double ta = 15 - 30.0 * i / n;
        // Monovalent operation keeps this value throughout; the other modes change it only below
        // the bivalence point. At -10 degrees the demand is about 83 and the heat pump supplies
        // about 56.
        double anteilWp = bedarf(ta);
        if (art == QLatin1String("alternativ") && ta < tb)
            anteilWp = 0;
        if (art == QLatin1String("parallel") && ta < tb)
            anteilWp = qMin(bedarf(ta), wp(ta));
        if (art == QLatin1String("teilparallel")) {
            if (ta < tb && ta >= -10)
                anteilWp = qMin(bedarf(ta), wp(ta));
            if (ta < -10)
                anteilWp = 0;
        }
        flWp << d.P(ta, anteilWp);
        flZweit << d.P(ta, bedarf(ta));
    }
    // Second generator: between the heat-pump share and the demand.
    QList<QPointF> grau = flZweit;
    // Going out along the demand and back along the share closes the area between them. Where both
    // coincide, as in monovalent operation, it has no width.
    for (qsizetype i = flWp.size() - 1; i >= 0; --i)
        grau << flWp[i];
    s.Polygon(grau, QStringLiteral("g"));
    QList<QPointF> akz = flWp;
    // The share ends at -15 degrees, so the outline must drop to that corner first and then return
    // to 15; swapped corners would make it cross itself.
    akz << d.P(-15, 0) << d.P(15, 0);
    s.Polygon(akz, QStringLiteral("t2"));
    s.Polylinie(flZweit, QStringLiteral("l"));
    s.Polylinie(flWp, QStringLiteral("la"));
    s.Rechteck(d.x0, d.y0, d.b, d.h, QStringLiteral("l"));
    for (double ta : {15.0, 0.0, -15.0}) {
        const QPointF p = d.P(ta, 0);
        // The outer labels stay inside the picture.
        const char anker = ta > 0 ? 's' : ta < 0 ? 'e' : 'm';
        s.Text(p.x() + (ta > 0   ? -4
                        : ta < 0 ? 4
                                 : 0),
               p.y() + 12,
               QStringLiteral("%1 °C").arg(ta, 0, 'f', 0).replace(QLatin1Char('-'), QChar(0x2212)), anker, 9);
    }
    s.Text(d.x0 + d.b / 2, e.iHoehe - 4, QStringLiteral("Außentemperatur"), 'm', 9);
    s.Roh(QStringLiteral("<text class=\"t\" x=\"0\" y=\"0\" text-anchor=\"middle\" style=\"font-size:9px\" "
                         "transform=\"translate(12,%1) rotate(-90)\">Heizleistung</text>")
              .arg(Zahl(d.y0 + d.h / 2)));
    if (art != QLatin1String("monovalent")) {
        const QPointF p = d.P(tb, 0), q = d.P(tb, 100);
        s.Linie(p, q, QStringLiteral("h"));
        s.Text(p.x() + 3, d.y0 + 12, QStringLiteral("Bivalenzpunkt"), 's', 8.5);
    }
    s.Rechteck(d.x0 + 8, d.y0 + 20, 10, 8, QStringLiteral("t2"));
    s.Text(d.x0 + 22, d.y0 + 27, QStringLiteral("Wärmepumpe"), 's', 8.5);
    if (art != QLatin1String("monovalent")) {
        s.Rechteck(d.x0 + 8, d.y0 + 34, 10, 8, QStringLiteral("g"));
        s.Text(d.x0 + 22, d.y0 + 41, QStringLiteral("zweiter Wärmeerzeuger"), 's', 8.5);
    }
    return s.Svg();
}

// Compass rose of the rotation dialog: north up, eight directions.
QString Kompass(const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 10);
    // The margin of 16 leaves room for the direction names, which are centred 8 beyond r.
    const double cx = e.iBreite / 2.0, cy = e.iHoehe / 2.0, r = qMin(cx, cy) - 16;
    s.Kreis(cx, cy, r * 0.62, QStringLiteral("l"));
    const QStringList namen = {QStringLiteral("N"),  QStringLiteral("NO"), QStringLiteral("O"),
                               QStringLiteral("SO"), QStringLiteral("S"),  QStringLiteral("SW"),
                               QStringLiteral("W"),  QStringLiteral("NW")};
    for (int i = 0; i < 8; ++i) {
        // Angles count anticlockwise from east, so N is 90, O is 0 and S is -90 degrees. The sine
        // is subtracted below because SVG's y axis points down.
        const double w = qDegreesToRadians(90.0 - i * 45);
        const double lang = i % 2 == 0 ? r * 0.9 : r * 0.55;
        const QPointF spitze(cx + lang * qCos(w), cy - lang * qSin(w));
        // The two side points lie at right angles to the direction, on either side of the centre,
        // and form the base of the needle.
        const QPointF seite1(cx + r * 0.12 * qCos(w + M_PI / 2), cy - r * 0.12 * qSin(w + M_PI / 2));
        const QPointF seite2(cx + r * 0.12 * qCos(w - M_PI / 2), cy - r * 0.12 * qSin(w - M_PI / 2));
        s.Polygon({spitze, seite1, QPointF(cx, cy), seite2},
                  i == 0 ? QStringLiteral("lat") : QStringLiteral("lw"));
        const double rt = r + 8;
        s.Text(cx + rt * qCos(w), cy - rt * qSin(w) + 4, namen[i], 'm', i % 2 == 0 ? 11 : 8.5, i == 0,
               i == 0);
    }
    return s.Svg();
}

// These adapters give the drawing functions one common signature for registration and drop the
// arguments a family does not use; only the heat load needs the data folder.
QString F_Kurven(const QString& p, const TBildEintrag& e, const QString&) {
    return Heizkurven(p, e);
}
QString F_HzLast(const QString&, const TBildEintrag& e, const QString& daten) {
    return HeizlastA(e, daten);
}
QString F_Betrieb(const QString& p, const TBildEintrag& e, const QString&) {
    return Betriebsweise(p, e);
}
QString F_Kompass(const QString&, const TBildEintrag& e, const QString&) {
    return Kompass(e);
}
// The objects register their families as a side effect of static construction, so they look unused
// but must stay.
TFamilieAnmelden a1("heizkurven", F_Kurven);
TFamilieAnmelden a2("heizlasta", F_HzLast);
TFamilieAnmelden a3("betriebsweise", F_Betrieb);
TFamilieAnmelden a4("kompass", F_Kompass);

} // namespace
