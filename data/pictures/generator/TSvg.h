#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// House style of the program's pictures: white ground, black lines, one accent colour (with its
// tint for filled bodies), dimension arrows and labels in DejaVu Sans, German labels.
namespace Stil {
inline const QString sAkzent = QStringLiteral("#c62d1f");
inline const QString sToenung = QStringLiteral("#f7d9d5");
inline const QString sGrau = QStringLiteral("#e4e4e4");
inline const QString sDunkelgrau = QStringLiteral("#8c8c8c");
inline const QString sSchrift = QStringLiteral("DejaVu Sans");
// The style sheet every picture carries; dStrich scales the line widths for small icons.
QString StyleSheet(double dStrich, double dSchrift);
} // namespace Stil

// Builds one SVG picture in the house style. Coordinates are pixels of the shipped size, y down.
class TSvg {
public:
    // dSchrift: font size of labels in px; dStrich: factor on all line widths.
    TSvg(double dBreite, double dHoehe, double dSchrift = 11, double dStrich = 1);

    double dBreite = 0, dHoehe = 0, dSchrift = 11, dStrich = 1;

    // Classes of the style sheet: l line, lw line with white fill, lg line with grey fill,
    // la accent line, lat accent line with tint fill,
    // lt black line with tint fill, ls broad accent line (a marked side), r light grid line, d thin line, h
    // hidden (dashed) line, ha dashed accent, g grey fill without line, p black fill (arrow heads, dots), pa
    // accent fill.
    void Linie(QPointF a, QPointF b, const QString& sKlasse = QStringLiteral("l"));
    void Linie(double x1, double y1, double x2, double y2, const QString& sKlasse = QStringLiteral("l"));
    void Polylinie(const QList<QPointF>& pkte, const QString& sKlasse = QStringLiteral("l"));
    void Polygon(const QList<QPointF>& pkte, const QString& sKlasse = QStringLiteral("l"));
    void Rechteck(double x, double y, double b, double h, const QString& sKlasse = QStringLiteral("l"),
                  double dRadius = 0);
    void Kreis(double cx, double cy, double r, const QString& sKlasse = QStringLiteral("l"));
    void Ellipse(double cx, double cy, double rx, double ry, const QString& sKlasse = QStringLiteral("l"));
    void Pfad(const QString& sD, const QString& sKlasse = QStringLiteral("l"));
    // Anchor 's' start, 'm' middle, 'e' end; y is the baseline. dGroesse 0 takes the picture's size.
    void Text(double x, double y, const QString& sText, char cAnker = 'm', double dGroesse = 0,
              bool bFett = false, bool bAkzent = false);
    // Text centred on (x, y) (vertical middle), on a white patch so that lines behind stay readable.
    void Beschriftung(QPointF p, const QString& sText, double dGroesse = 0, bool bFett = false,
                      bool bAkzent = false);
    // Arrow from a to b with its head at b.
    void Pfeil(QPointF a, QPointF b, const QString& sKlasse = QStringLiteral("l"), double dSpitze = 0);
    void Pfeilspitze(QPointF spitze, QPointF richtung, bool bAkzent = false, double dLaenge = 0);
    // Dimension of the distance p1-p2: extension lines, dimension line at dAbstand on the left of
    // the direction p1 -> p2 (negative: right), arrows, label beside its middle.
    void Masz(QPointF p1, QPointF p2, double dAbstand, const QString& sText);
    // Angle at the vertex from dVon to dBis degrees (mathematical sense, counter-clockwise,
    // 0 = to the right), arc of radius dRadius, label outside the arc.
    void Winkel(QPointF scheitel, double dVon, double dBis, double dRadius, const QString& sText);
    // Raw SVG inside the picture (hand-made fragments).
    void Roh(const QString& sFragment);

    // A layer that lies on another picture has no white ground.
    bool bTransparent = false;
    QString Svg() const;
    const QString& Inhalt() const { return m_sInhalt; }

private:
    QString m_sInhalt;
};

// Oblique parallel projection used by the body sketches: x to the right, y (depth) up and right at
// 30 degrees shortened by half, z up.
struct TProjektion {
    double dX0 = 0, dY0 = 0, dMasstab = 10;
    double dTiefe = 0.5;
    QPointF P(double x, double y, double z) const;
};

QString Zahl(double d); // shortest text with a point, for SVG attributes
