#pragma once

#include "data/pictures/generator/TSvg.h"

#include <QList>
#include <QString>
#include <QVector3D>

// A sketch drawn in model coordinates (metres: x width, y depth, z height), projected obliquely
// (TProjektion) and fitted into the picture. Elements are drawn in the order they were added, so
// that faces added later cover those added earlier (painter's order).
class TSkizze {
public:
    using V = QVector3D;
    explicit TSkizze(double dTiefe = 0.5) { m_proj.dTiefe = dTiefe; }

    // A filled face (class lg, lat, w ...), outlined by its own class.
    void Flaeche(const QList<V>& p, const QString& sKlasse);
    void Kante(V a, V b, const QString& sKlasse = QStringLiteral("l"));
    void Linienzug(const QList<V>& p, const QString& sKlasse = QStringLiteral("l"));
    // A convex body given by its faces (vertex loops in any orientation): faces turned towards the
    // viewer are filled with sKlasse, edges of a visible face are solid, all others dashed.
    void KonvexerKoerper(const QList<QList<V>>& flaechen, const QString& sKlasse = QStringLiteral("lat"));
    // Dimension of a-b, its line dAbstand pixels to the left of the direction a -> b on screen.
    void Masz(V a, V b, double dAbstand, const QString& sText);
    // Angle at the vertex between the directions to p1 and p2, arc radius in pixels.
    void Winkel(V scheitel, V p1, V p2, double dRadius, const QString& sText);
    // Label at a model point, shifted by pixels.
    void Text(V p, const QString& sText, double dx = 0, double dy = 0, bool bAkzent = false,
              double dGroesse = 0);
    void Pfeil(V a, V b, const QString& sKlasse = QStringLiteral("l"));

    // Fits the sketch into a picture of the given size with a free margin for the dimensions.
    QString Svg(double dBreite, double dHoehe, double dRand, double dSchrift = 10, double dStrich = 1) const;
    // Draws it into an existing picture, fitted into the rectangle.
    void ZeichneIn(TSvg& s, double x, double y, double b, double h) const;

private:
    struct TElement {
        enum Art { Flaeche, Linie, Masz, Winkel, Text, Pfeil } art;
        QList<V> p;
        QString sKlasse, sText;
        double d1 = 0, d2 = 0, d3 = 0;
        bool b = false;
    };
    QList<TElement> m_el;
    TProjektion m_proj;
};
