// Body sketches of the body picker and the body table (one picture per body code) with the
// measures a ... f, H, alpha, beta as the body legends name them.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSkizze.h"

#include <QLineF>
#include <QtMath>

#include <stdexcept>

namespace {

using V = QVector3D;
using Flaechen = QList<QList<V>>;

// Faces of a prism: cross-section in the x-z plane (x, z pairs), extruded from y0 to y1.
Flaechen Prisma(const QList<QPointF>& q, double y0, double y1) {
    Flaechen f;
    QList<V> vorn, hinten;
    for (const QPointF& p : q) {
        vorn << V(p.x(), y0, p.y());
        hinten << V(p.x(), y1, p.y());
    }
    f << vorn << hinten;
    for (qsizetype i = 0; i < q.size(); ++i) {
        const qsizetype j = (i + 1) % q.size();
        f << QList<V>{vorn[i], vorn[j], hinten[j], hinten[i]};
    }
    return f;
}

Flaechen Quader(double x0, double y0, double z0, double x1, double y1, double z1) {
    return Prisma({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, y0, y1);
}

// Visible faces of a box in painter's order (front, top, right) with one class.
void Kiste(TSkizze& s, double x0, double y0, double z0, double x1, double y1, double z1, const QString& k) {
    s.Flaeche({V(x0, y0, z0), V(x1, y0, z0), V(x1, y0, z1), V(x0, y0, z1)}, k);
    s.Flaeche({V(x0, y0, z1), V(x1, y0, z1), V(x1, y1, z1), V(x0, y1, z1)}, k);
    s.Flaeche({V(x1, y0, z0), V(x1, y1, z0), V(x1, y1, z1), V(x1, y0, z1)}, k);
}

QString Groesse(const TBildEintrag& e, const TSkizze& s, double rand = 17, double schrift = 10) {
    return s.Svg(e.iBreite, e.iHoehe, rand, schrift);
}

// ---- Volume corrections 1 to 9 -------------------------------------------------------------

QString Korrektur(int code, const TBildEintrag& e) {
    TSkizze s;
    const double rand = e.iHoehe < 80 ? 13 : 15;
    switch (code) {
    case 1: { // cuboid a x b x c
        s.KonvexerKoerper(Quader(0, 0, 0, 4, 3, 2.2));
        s.Masz(V(0, 0, 0), V(4, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(4, 0, 0), V(4, 3, 0), -8, QStringLiteral("b"));
        s.Masz(V(0, 0, 0), V(0, 0, 2.2), 8, QStringLiteral("c"));
        break;
    }
    case 2: { // gable prism a x b x c / 2
        s.KonvexerKoerper(Prisma({{0, 0}, {4, 0}, {2, 2.2}}, 0, 3.5));
        s.Masz(V(0, 0, 0), V(4, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(4, 0, 0), V(4, 3.5, 0), -8, QStringLiteral("b"));
        s.Masz(V(2, 0, 0), V(2, 0, 2.2), 0, QStringLiteral("c"));
        break;
    }
    case 3: { // hipped roof: base a x b, ridge d, height c
        const double a = 4, b = 5, c = 2, d = 2.4, y0 = (b - d) / 2, y1 = (b + d) / 2;
        const V A(0, 0, 0), B(a, 0, 0), C(a, b, 0), D(0, b, 0), F1(a / 2, y0, c), F2(a / 2, y1, c);
        s.KonvexerKoerper({{A, B, C, D}, {A, B, F1}, {B, C, F2, F1}, {C, D, F2}, {D, A, F1, F2}});
        s.Masz(A, B, -8, QStringLiteral("a"));
        s.Masz(B, C, -8, QStringLiteral("b"));
        s.Masz(F1, F2, 7, QStringLiteral("d"));
        s.Kante(V(a / 2, y0, 0), F1, QStringLiteral("h"));
        s.Masz(V(a / 2, y0, 0), F1, 0, QStringLiteral("c"));
        break;
    }
    case 4: { // frustum: base a x b, apex height c, cut at height d
        const double a = 4, b = 4, c = 4, d = 2, k = (c - d) / c;
        const double x0 = a * (1 - k) / 2, x1 = a - x0, y0 = b * (1 - k) / 2, y1 = b - y0;
        const V A(0, 0, 0), B(a, 0, 0), C(a, b, 0), D(0, b, 0);
        const V E(x0, y0, d), F(x1, y0, d), G(x1, y1, d), H(x0, y1, d), S(a / 2, b / 2, c);
        s.KonvexerKoerper(
            {{A, B, C, D}, {E, F, G, H}, {A, B, F, E}, {B, C, G, F}, {C, D, H, G}, {D, A, E, H}});
        s.Kante(E, S, QStringLiteral("d"));
        s.Kante(F, S, QStringLiteral("d"));
        s.Kante(G, S, QStringLiteral("d"));
        s.Masz(A, B, -8, QStringLiteral("a"));
        s.Masz(B, C, -8, QStringLiteral("b"));
        s.Masz(V(0, 0, 0), V(0, 0, d), 8, QStringLiteral("d"));
        s.Kante(V(0, 0, d), E, QStringLiteral("d"));
        s.Kante(V(a / 2, b / 2, 0), S, QStringLiteral("h"));
        s.Masz(V(a / 2, b / 2, 0), S, 0, QStringLiteral("c"));
        break;
    }
    case 5: { // pyramid a x b x c / 3
        const double a = 4, b = 4, c = 3;
        const V A(0, 0, 0), B(a, 0, 0), C(a, b, 0), D(0, b, 0), S(a / 2, b / 2, c);
        s.KonvexerKoerper({{A, B, C, D}, {A, B, S}, {B, C, S}, {C, D, S}, {D, A, S}});
        s.Masz(A, B, -8, QStringLiteral("a"));
        s.Masz(B, C, -8, QStringLiteral("b"));
        s.Kante(V(a / 2, b / 2, 0), S, QStringLiteral("h"));
        s.Masz(V(a / 2, b / 2, 0), S, 0, QStringLiteral("c"));
        break;
    }
    case 6: { // lean-to prism a x b x c / 2
        s.KonvexerKoerper(Prisma({{0, 0}, {4, 0}, {4, 2.2}}, 0, 3.5));
        s.Masz(V(0, 0, 0), V(4, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(4, 0, 0), V(4, 3.5, 0), -8, QStringLiteral("b"));
        s.Masz(V(4, 0, 0), V(4, 0, 2.2), -8, QStringLiteral("c"));
        break;
    }
    case 7: { // trapezoid cross-section: base a, height c, both sides at alpha
        const double a = 5, c = 1.6, u = c / qTan(qDegreesToRadians(50.0));
        s.KonvexerKoerper(Prisma({{0, 0}, {a, 0}, {a - u, c}, {u, c}}, 0, 3.5));
        s.Masz(V(0, 0, 0), V(a, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(a, 0, 0), V(a, 3.5, 0), -8, QStringLiteral("b"));
        s.Masz(V(0, 0, 0), V(0, 0, c), 9, QStringLiteral("c"));
        s.Kante(V(0, 0, c), V(u, 0, c), QStringLiteral("d"));
        s.Winkel(V(a, 0, 0), V(0, 0, 0), V(a - u, 0, c), 13, QStringLiteral("α"));
        break;
    }
    case 8: { // attic with knee walls: base a, knee wall d, height c, pitch alpha
        const double a = 6, c = 3, d = 1, u = (c - d) / qTan(qDegreesToRadians(45.0));
        s.KonvexerKoerper(Prisma({{0, 0}, {a, 0}, {a, d}, {a - u, c}, {u, c}, {0, d}}, 0, 3.5));
        s.Masz(V(0, 0, 0), V(a, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(a, 0, 0), V(a, 3.5, 0), -8, QStringLiteral("b"));
        s.Masz(V(a / 2, 0, 0), V(a / 2, 0, c), 0, QStringLiteral("c"));
        s.Masz(V(0, 0, 0), V(0, 0, d), 7, QStringLiteral("d"));
        s.Kante(V(a, 0, d), V(a - 1.6, 0, d), QStringLiteral("d"));
        s.Winkel(V(a, 0, d), V(a - 1, 0, d), V(a - u, 0, c), 13, QStringLiteral("α"));
        break;
    }
    case 9: { // corner wedge: legs a and b, height b / tan(alpha), alpha at the top
        const double a = 3.2, b = 2.6, h = b / qTan(qDegreesToRadians(35.0));
        const V O(0, 0, 0), A(-a, 0, 0), B(0, b, 0), H(0, 0, h);
        s.KonvexerKoerper({{O, A, B}, {O, A, H}, {O, B, H}, {A, B, H}});
        s.Masz(A, O, -8, QStringLiteral("a"));
        s.Masz(O, B, -8, QStringLiteral("b"));
        s.Winkel(H, O, B, 12, QStringLiteral("α"));
        break;
    }
    }
    return Groesse(e, s, rand, e.iHoehe < 80 ? 9 : 10);
}

// Base row: the building volume itself.
QString Basiszeile(const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9);
    const double h = e.iHoehe - 6, x = 3, y = 3;
    s.Polygon({{x, y + h}, {x, y + h * 0.45}, {x + h * 0.5, y}, {x + h, y + h * 0.45}, {x + h, y + h}},
              QStringLiteral("lat"));
    s.Text(x + h + 4, e.iHoehe / 2.0 + 3.5, QStringLiteral("Gebäudevolumen"), 's', 8.5);
    return s.Svg();
}

// ---- Bodies at the facade: 11 to 15, 19 ------------------------------------------------------

// The house as grey context: a box of width w, depth t and height h, front at y = 0.
void Haus(TSkizze& s, double x0, double w, double t, double h) {
    Kiste(s, x0, 0, 0, x0 + w, t, h, QStringLiteral("lg"));
}

QString Fassade(int code, const TBildEintrag& e) {
    TSkizze s;
    const QString K = QStringLiteral("lat");
    switch (code) {
    case 11: { // projection in front of the facade
        const double a = 3, b = 2.4, c = 2.6, x0 = 1.5;
        Haus(s, 0, 6, 4, 3.2);
        Kiste(s, x0, -b, 0, x0 + a, 0, c, K);
        s.Masz(V(x0, -b, 0), V(x0 + a, -b, 0), -8, QStringLiteral("a"));
        s.Masz(V(x0 + a, -b, 0), V(x0 + a, 0, 0), -8, QStringLiteral("b"));
        s.Masz(V(x0, -b, 0), V(x0, -b, c), 8, QStringLiteral("c"));
        break;
    }
    case 12:   // recess in the facade
    case 14: { // recess at the house corner
        const double W = 6, T = 4, Hh = 3, a = 2.6, b = 2.2, c = 2.6;
        const double x0 = code == 12 ? 1.6 : W - a, x1 = x0 + a;
        // House front with the opening, top and right side.
        if (code == 12)
            s.Flaeche({V(0, 0, 0), V(x0, 0, 0), V(x0, 0, c), V(x1, 0, c), V(x1, 0, 0), V(W, 0, 0),
                       V(W, 0, Hh), V(0, 0, Hh)},
                      QStringLiteral("lg"));
        else
            s.Flaeche({V(0, 0, 0), V(x0, 0, 0), V(x0, 0, c), V(W, 0, c), V(W, 0, Hh), V(0, 0, Hh)},
                      QStringLiteral("lg"));
        s.Flaeche({V(0, 0, Hh), V(W, 0, Hh), V(W, T, Hh), V(0, T, Hh)}, QStringLiteral("lg"));
        if (code == 12)
            s.Flaeche({V(W, 0, 0), V(W, T, 0), V(W, T, Hh), V(W, 0, Hh)}, QStringLiteral("lg"));
        else
            s.Flaeche({V(W, b, 0), V(W, T, 0), V(W, T, Hh), V(W, 0, Hh), V(W, 0, c), V(W, b, c)},
                      QStringLiteral("lg"));
        // The recess: floor, back wall and the side wall that faces the viewer.
        s.Flaeche({V(x0, 0, 0), V(x1, 0, 0), V(x1, b, 0), V(x0, b, 0)}, K);
        s.Flaeche({V(x0, b, 0), V(x1, b, 0), V(x1, b, c), V(x0, b, c)}, K);
        s.Flaeche({V(x0, 0, 0), V(x0, b, 0), V(x0, b, c), V(x0, 0, c)}, K);
        s.Masz(V(x0, 0, 0), V(x1, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(x1, 0, 0), V(x1, b, 0), code == 12 ? 6 : -8, QStringLiteral("b"));
        s.Masz(V(x0, 0, 0), V(x0, 0, c), 8, QStringLiteral("c"));
        break;
    }
    case 13: { // heated cellar part below ground
        // The house stands right of the middle: left of it the ground carries its label, clear of
        // the measures of the cellar below.
        const double a = 3.2, b = 2.6, c = 2.2, x0 = 2.6;
        s.Flaeche({V(-1.8, -1.2, 0), V(8.2, -1.2, 0), V(8.2, 5, 0), V(-1.8, 5, 0)}, QStringLiteral("g"));
        Kiste(s, x0, 0, -c, x0 + a, b, 0, K);
        s.Kante(V(-1.8, -1.2, 0), V(8.2, -1.2, 0), QStringLiteral("l"));
        Haus(s, 1.4, 6, 4, 2.6);
        s.Masz(V(x0, 0, -c), V(x0 + a, 0, -c), -8, QStringLiteral("a"));
        s.Masz(V(x0 + a, 0, -c), V(x0 + a, b, -c), -8, QStringLiteral("b"));
        s.Masz(V(x0, 0, -c), V(x0, 0, 0), 8, QStringLiteral("c"));
        s.Text(V(-1.8, -1.2, 0), QStringLiteral("Gelände"), 17, -5, false, 8);
        break;
    }
    case 15: { // heated winter garden with a roof falling away from the house
        const double a = 3.2, b = 2.6, c = 2.2, al = 20, x0 = 1.4, t = b * qTan(qDegreesToRadians(al));
        Haus(s, 0, 6, 4, 3.4);
        const V A(x0, -b, 0), B(x0 + a, -b, 0), C(x0 + a, -b, c), D(x0, -b, c);
        const V E(x0, 0, c + t), F(x0 + a, 0, c + t), G(x0 + a, 0, 0);
        s.Flaeche({A, B, C, D}, K);
        s.Flaeche({D, C, F, E}, K);
        s.Flaeche({B, G, F, C}, K);
        // Mullions of the glazing.
        for (double x = x0 + a / 3; x < x0 + a - 0.1; x += a / 3)
            s.Kante(V(x, -b, 0), V(x, -b, c), QStringLiteral("d"));
        s.Kante(V(x0 + a, -b / 2, 0), V(x0 + a, -b / 2, c + t / 2), QStringLiteral("d"));
        s.Masz(A, B, -8, QStringLiteral("a"));
        s.Masz(B, G, -8, QStringLiteral("b"));
        s.Masz(A, D, 8, QStringLiteral("c"));
        s.Kante(C, V(x0 + a, -b + 1.4, c), QStringLiteral("d"));
        s.Winkel(C, V(x0 + a, -b + 1, c), F, 14, QStringLiteral("α"));
        break;
    }
    case 19: { // passage through the building
        const double W = 7, T = 4, Hh = 3.4, a = 2.4, c = 2.5, x0 = 2.2, x1 = x0 + a;
        s.Flaeche({V(0, 0, 0), V(x0, 0, 0), V(x0, 0, c), V(x1, 0, c), V(x1, 0, 0), V(W, 0, 0), V(W, 0, Hh),
                   V(0, 0, Hh)},
                  QStringLiteral("lg"));
        s.Flaeche({V(0, 0, Hh), V(W, 0, Hh), V(W, T, Hh), V(0, T, Hh)}, QStringLiteral("lg"));
        s.Flaeche({V(W, 0, 0), V(W, T, 0), V(W, T, Hh), V(W, 0, Hh)}, QStringLiteral("lg"));
        s.Flaeche({V(x0, 0, 0), V(x1, 0, 0), V(x1, T, 0), V(x0, T, 0)}, K);
        s.Flaeche({V(x0, 0, 0), V(x0, T, 0), V(x0, T, c), V(x0, 0, c)}, K);
        s.Kante(V(x0, T, c), V(x1, T, c), QStringLiteral("la"));
        s.Kante(V(x1, T, c), V(x1, T, 0), QStringLiteral("la"));
        s.Masz(V(x0, 0, 0), V(x1, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(W, 0, 0), V(W, T, 0), -8, QStringLiteral("b"));
        s.Masz(V(x0, 0, 0), V(x0, 0, c), 8, QStringLiteral("c"));
        break;
    }
    }
    return Groesse(e, s);
}

// ---- Roof storey: loggias and staircases 16, 17, 25, 26 --------------------------------------

// The roof storey: knee wall height kw at the eaves (front, y = 0), roof rising backwards.
QString Dachgeschoss(int code, const TBildEintrag& e) {
    TSkizze s;
    const QString K = QStringLiteral("lat");
    const double W = 7, kw = 1.0, steig = 0.8;    // roof rise per metre of depth
    const double T = 3.5, first = kw + T * steig; // ridge line at depth T (only the front slope)
    const bool ecke = code == 17 || code == 26, treppe = code == 25 || code == 26;
    const double a = 2.4, b = 1.6, c = kw, d = kw + b * steig;
    const double x0 = ecke ? W - a : 2.2, x1 = x0 + a;
    // Knee wall (front), roof slope, gable (right).
    if (treppe) {
        // The stair shaft stays under the roof: the roof piece over it and the knee-wall piece in
        // front of it are drawn open (dashed), the stairs rise to the back wall.
        s.Flaeche({V(0, 0, 0), V(W, 0, 0), V(W, 0, kw), V(0, 0, kw)}, QStringLiteral("lg"));
        s.Flaeche({V(0, 0, kw), V(W, 0, kw), V(W, T, first), V(0, T, first)}, QStringLiteral("lg"));
        s.Flaeche({V(W, 0, 0), V(W, T, 0), V(W, T, first), V(W, 0, kw)}, QStringLiteral("lg"));
        s.Flaeche({V(x0, 0, 0), V(x1, 0, 0), V(x1, 0, kw), V(x0, 0, kw)}, QStringLiteral("w"));
        s.Flaeche({V(x0, 0, kw), V(x1, 0, kw), V(x1, b, d), V(x0, b, d)}, QStringLiteral("w"));
        s.Flaeche({V(x0, 0, 0), V(x1, 0, 0), V(x1, b, 0), V(x0, b, 0)}, K);
        s.Flaeche({V(x0, b, 0), V(x1, b, 0), V(x1, b, d), V(x0, b, d)}, K);
        s.Flaeche({V(x0, 0, 0), V(x0, b, 0), V(x0, b, d), V(x0, 0, kw)}, K);
        const int stufen = 5;
        QList<V> treppenlinie;
        for (int i = 0; i < stufen; ++i) {
            const double y = b * i / stufen, z = d * 0.85 * i / stufen;
            treppenlinie << V(x0 + 0.15, y, z) << V(x0 + 0.15, y, z + d * 0.85 / stufen);
            s.Kante(V(x0 + 0.15, y, z + d * 0.85 / stufen), V(x1 - 0.15, y, z + d * 0.85 / stufen),
                    QStringLiteral("d"));
        }
        s.Linienzug(treppenlinie, QStringLiteral("d"));
        s.Linienzug({V(x0, 0, 0), V(x1, 0, 0), V(x1, 0, kw), V(x0, 0, kw), V(x0, 0, 0)},
                    QStringLiteral("ha"));
        s.Linienzug({V(x0, 0, kw), V(x0, b, d), V(x1, b, d), V(x1, 0, kw)}, QStringLiteral("ha"));
        s.Masz(V(x0, 0, 0), V(x1, 0, 0), -8, QStringLiteral("a"));
        s.Masz(V(x1, 0, 0), V(x1, b, 0), ecke ? -8 : 6, QStringLiteral("b"));
        s.Masz(V(x0, 0, 0), V(x0, 0, c), 8, QStringLiteral("c"));
        s.Masz(V(x1, b, 0), V(x1, b, d), ecke ? -8 : -6, QStringLiteral("d"));
        return Groesse(e, s);
    }
    // Loggia: an open space cut out of the front of the roof storey.
    if (ecke) {
        s.Flaeche({V(0, 0, 0), V(x0, 0, 0), V(x0, 0, kw), V(0, 0, kw)}, QStringLiteral("lg"));
        s.Flaeche({V(0, 0, kw), V(x0, 0, kw), V(x0, b, d), V(W, b, d), V(W, T, first), V(0, T, first)},
                  QStringLiteral("lg"));
        s.Flaeche({V(W, b, 0), V(W, T, 0), V(W, T, first), V(W, b, d)}, QStringLiteral("lg"));
    } else {
        s.Flaeche({V(0, 0, 0), V(x0, 0, 0), V(x0, 0, kw), V(0, 0, kw)}, QStringLiteral("lg"));
        s.Flaeche({V(x1, 0, 0), V(W, 0, 0), V(W, 0, kw), V(x1, 0, kw)}, QStringLiteral("lg"));
        s.Flaeche({V(0, 0, kw), V(x0, 0, kw), V(x0, b, d), V(x1, b, d), V(x1, 0, kw), V(W, 0, kw),
                   V(W, T, first), V(0, T, first)},
                  QStringLiteral("lg"));
        s.Flaeche({V(W, 0, 0), V(W, T, 0), V(W, T, first), V(W, 0, kw)}, QStringLiteral("lg"));
    }
    // Floor, back wall and the side wall facing the viewer.
    s.Flaeche({V(x0, 0, 0), V(x1, 0, 0), V(x1, b, 0), V(x0, b, 0)}, K);
    s.Flaeche({V(x0, b, 0), V(x1, b, 0), V(x1, b, d), V(x0, b, d)}, K);
    s.Flaeche({V(x0, 0, 0), V(x0, b, 0), V(x0, b, d), V(x0, 0, kw)}, K);
    s.Masz(V(x0, 0, 0), V(x1, 0, 0), -8, QStringLiteral("a"));
    s.Masz(V(x1, 0, 0), V(x1, b, 0), ecke ? -8 : 6, QStringLiteral("b"));
    s.Masz(V(x0, 0, 0), V(x0, 0, c), 8, QStringLiteral("c"));
    s.Masz(V(x1, b, 0), V(x1, b, d), ecke ? -8 : -6, QStringLiteral("d"));
    return Groesse(e, s);
}

// ---- Partly heated attic 18, 181, 182 (one drawing, knee wall on both sides or one) ------------

QString Dachraum(int code, const TBildEintrag& e) {
    TSkizze s;
    const double a = 6, b = 4, c = 2.6, al = 45;
    double d = 1.0, ee = 1.0;
    if (code == 181)
        ee = c;
    if (code == 182)
        d = c;
    const double t = qTan(qDegreesToRadians(al)), xd = (c - d) / t, xe = (c - ee) / t;
    QList<QPointF> q = {{0, 0}, {a, 0}, {a, ee}};
    if (xe > 0)
        q << QPointF(a - xe, c);
    if (xd > 0)
        q << QPointF(xd, c);
    q << QPointF(0, d);
    s.KonvexerKoerper(Prisma(q, 0, b));
    // The roof above the collar-beam ceiling, dashed, so that the attic reads as such.
    const double first = c + 1.1;
    const double xl = d < c ? xd + (first - c) / t : 0, xr = ee < c ? a - xe - (first - c) / t : a;
    if (d < c && ee < c) {
        s.Kante(V(xd, 0, c), V(a / 2, 0, d + a / 2 * t), QStringLiteral("h"));
        s.Kante(V(a - xe, 0, c), V(a / 2, 0, ee + a / 2 * t), QStringLiteral("h"));
    } else if (d < c) {
        s.Kante(V(xd, 0, c), V(xl, 0, first), QStringLiteral("h"));
    } else {
        s.Kante(V(a - xe, 0, c), V(xr, 0, first), QStringLiteral("h"));
    }
    s.Masz(V(0, 0, 0), V(a, 0, 0), -8, QStringLiteral("a"));
    s.Masz(V(a, 0, 0), V(a, b, 0), -8, QStringLiteral("b"));
    const double xc = d < c ? (xd + (ee < c ? a - xe : a)) / 2 : (a - xe) / 2;
    s.Kante(V(xc, 0, 0), V(xc, 0, c), QStringLiteral("d"));
    s.Masz(V(xc, 0, 0), V(xc, 0, c), -1, QStringLiteral("c"));
    if (d < c) {
        s.Masz(V(0, 0, 0), V(0, 0, d), 8, QStringLiteral("d"));
        s.Kante(V(0, 0, d), V(1.3, 0, d), QStringLiteral("d"));
        s.Winkel(V(0, 0, d), V(1, 0, d), V(xd, 0, c), 13, QStringLiteral("α"));
    }
    if (ee < c) {
        // Inside the gable, beside the knee wall: outside it would run over the side face.
        s.Masz(V(a, 0, 0), V(a, 0, ee), 7, QStringLiteral("e"));
        if (d >= c) {
            s.Kante(V(a, 0, ee), V(a - 1.3, 0, ee), QStringLiteral("d"));
            s.Winkel(V(a, 0, ee), V(a - 1, 0, ee), V(a - xe, 0, c), 13, QStringLiteral("α"));
        }
    }
    return Groesse(e, s);
}

// ---- Dormers 20 to 24: front view (a, b, c, d, e) and side section (alpha, beta) -------------

QString Gaube(int code, const TBildEintrag& e) {
    TSvg svg(e.iBreite, e.iHoehe, 10);
    // Front view on the left half.
    TSkizze v(0);
    const double a = 2.6, b = 1.8, c = 1.0, d = 0.8;
    const QString K = QStringLiteral("lat");
    const double bruest = code == 20 ? 0.5 : 0.3, wl = a / 2 - c / 2, wr = a / 2 + c / 2;
    switch (code) {
    case 20: // triangle: base a, height b, window triangle c x d
        v.Flaeche({V(0, 0, 0), V(a, 0, 0), V(a / 2, 0, b)}, K);
        v.Flaeche({V(wl, 0, bruest), V(wr, 0, bruest), V(a / 2, 0, bruest + d)}, QStringLiteral("lw"));
        break;
    case 21: { // trapezoid: base a, top e, height b
        const double ee = 1.5;
        v.Flaeche({V(0, 0, 0), V(a, 0, 0), V(a / 2 + ee / 2, 0, b), V(a / 2 - ee / 2, 0, b)}, K);
        v.Masz(V(a / 2 - ee / 2, 0, b), V(a / 2 + ee / 2, 0, b), 7, QStringLiteral("e"));
        break;
    }
    case 22: { // barrel: rectangle a x b with the arch above
        QList<V> p = {V(0, 0, 0), V(a, 0, 0), V(a, 0, b)};
        for (int i = 1; i < 24; ++i) {
            const double w = M_PI * i / 24;
            p << V(a / 2 + a / 2 * qCos(w), 0, b + a / 2 * qSin(w));
        }
        p << V(0, 0, b);
        v.Flaeche(p, K);
        v.Kante(V(0, 0, b), V(a, 0, b), QStringLiteral("d"));
        break;
    }
    case 23: { // gable: rectangle a x b with the gable of pitch beta
        const double hb = qTan(qDegreesToRadians(30.0)) * a / 2;
        v.Flaeche({V(0, 0, 0), V(a, 0, 0), V(a, 0, b), V(a / 2, 0, b + hb), V(0, 0, b)}, K);
        v.Kante(V(0, 0, b), V(a, 0, b), QStringLiteral("d"));
        v.Winkel(V(a, 0, b), V(a - 1, 0, b), V(a / 2, 0, b + hb), 13, QStringLiteral("β"));
        break;
    }
    case 24: // shed: rectangle a x b
        v.Flaeche({V(0, 0, 0), V(a, 0, 0), V(a, 0, b), V(0, 0, b)}, K);
        break;
    }
    if (code != 20)
        v.Flaeche({V(wl, 0, bruest), V(wr, 0, bruest), V(wr, 0, bruest + d), V(wl, 0, bruest + d)},
                  QStringLiteral("lw"));
    // The main roof at the dormer's foot.
    v.Kante(V(-0.5, 0, 0), V(a + 0.5, 0, 0), QStringLiteral("l"));
    v.Masz(V(0, 0, 0), V(a, 0, 0), -9, QStringLiteral("a"));
    if (code == 20 || code == 21) {
        // The slanted sides start at the foot: b is measured on the middle axis.
        v.Kante(V(a / 2, 0, 0), V(a / 2, 0, bruest), QStringLiteral("h"));
        v.Masz(V(a * 0.18, 0, 0), V(a * 0.18, 0, b), 0, QString());
        v.Kante(V(a * 0.18, 0, b), V(a / 2 - (code == 21 ? 0.75 : 0), 0, b), QStringLiteral("d"));
        v.Text(V(a * 0.18, 0, b / 2), QStringLiteral("b"), -6, 0);
    } else {
        v.Masz(V(0, 0, 0), V(0, 0, b), 8, QStringLiteral("b"));
    }
    if (code == 20)
        // Between the window's foot and the line a.
        v.Masz(V(wl, 0, bruest), V(wr, 0, bruest), -6, QStringLiteral("c"));
    else
        v.Masz(V(wl, 0, bruest + d), V(wr, 0, bruest + d), 6, QStringLiteral("c"));
    v.Masz(V(wr, 0, bruest), V(wr, 0, bruest + d), -6, QStringLiteral("d"));
    v.ZeichneIn(svg, 12, 12, e.iBreite * 0.6 - 18, e.iHoehe - 32);

    // Side section on the right half: main roof at alpha, dormer roof at beta.
    TSkizze q(0);
    const double al = 45, be = code == 22 || code == 23 ? 0 : 18;
    // Roof line through the foot of the front (0,0) rising at alpha to the right.
    const double L = 2.6;
    q.Kante(V(-0.5, 0, -0.5 * qTan(qDegreesToRadians(al))), V(L, 0, L * qTan(qDegreesToRadians(al))),
            QStringLiteral("l"));
    // Dormer: front vertical b, roof at beta to where it meets the main roof.
    const double tb = qTan(qDegreesToRadians(be)), ta = qTan(qDegreesToRadians(al));
    const double xm = b / (ta - tb);
    const double zm = b + xm * tb;
    q.Flaeche({V(0, 0, 0), V(0, 0, b), V(xm, 0, zm)}, K);
    q.Masz(V(0, 0, 0), V(0, 0, b), 8, QStringLiteral("b"));
    q.Kante(V(0, 0, 0), V(1.2, 0, 0), QStringLiteral("d"));
    q.Winkel(V(0, 0, 0), V(1, 0, 0), V(1, 0, ta), 14, QStringLiteral("α"));
    if (code != 22 && code != 23) {
        q.Kante(V(0, 0, b), V(1.1, 0, b), QStringLiteral("d"));
        q.Winkel(V(0, 0, b), V(1, 0, b), V(1, 0, b + tb), 16, QStringLiteral("β"));
    }
    q.ZeichneIn(svg, e.iBreite * 0.6 + 10, 16, e.iBreite * 0.4 - 18, e.iHoehe - 36);
    svg.Linie(e.iBreite * 0.6, 8, e.iBreite * 0.6, e.iHoehe - 14, QStringLiteral("h"));
    svg.Text(e.iBreite * 0.3, e.iHoehe - 3, QStringLiteral("Ansicht"), 'm', 8);
    svg.Text(e.iBreite * 0.8, e.iHoehe - 3, QStringLiteral("Schnitt"), 'm', 8);
    return svg.Svg();
}

// ---- Rooms 40 to 46 and 50: plan views with side a marked ------------------------------------

// Plan outline (x right, y back) of a room code; side a is the front (y = 0). 43 and 45 are turned
// by half a turn, 44 to 46 are mirror images of 41 to 43, so that the picker offers each
// orientation of the plan.
QString Raum(int code, const TBildEintrag& e) {
    TSkizze s(0);
    struct M {
        QPointF p1, p2;
        double dAbstand; // pixels; 0: the line runs through the points themselves
        QString sText;
    };
    QList<QPointF> p;
    QList<M> masze;
    QList<std::pair<QPointF, QPointF>> seiteA, hilfslinien;
    const double a = 2.2, b = 4, c = 5, d = 1.8;
    if (code == 40) {
        p = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
        masze = {{{0, 0}, {4, 0}, -8, "a"}, {{4, 0}, {4, 3}, -8, "b"}};
        seiteA = {{{0, 0}, {4, 0}}};
    } else if (code == 42 || code == 45) {
        // T: bar c x d at the back, stem a wide in the middle reaching to the front (depth b).
        const double x0 = (c - a) / 2;
        p = {{x0, 0}, {x0 + a, 0}, {x0 + a, b - d}, {c, b - d}, {c, b}, {0, b}, {0, b - d}, {x0, b - d}};
        masze = {{{x0, 0}, {x0 + a, 0}, -8, "a"},
                 {{c, b - d}, {c, b}, -8, "d"},
                 {{c, b}, {0, b}, -8, "c"},
                 {{-0.55, b}, {-0.55, 0}, 0, "b"}};
        hilfslinien = {{{x0, 0}, {-0.7, 0}}, {{0, b}, {-0.7, b}}};
        seiteA = {{{x0, 0}, {x0 + a, 0}}, {{x0 + a, b - d}, {c, b - d}}, {{0, b - d}, {x0, b - d}}};
    } else if (code == 50) {
        // U: leg a x b on the left, middle (c - a) x d at the back, leg f x e on the right.
        const double aa = 1.6, cc = 4.4, dd = 1.4, f = 1.6, ee = 3.4, bb = 4;
        p = {{0, 0},        {aa, 0},           {aa, bb - dd}, {cc, bb - dd},
             {cc, bb - ee}, {cc + f, bb - ee}, {cc + f, bb},  {0, bb}};
        masze = {{{0, 0}, {aa, 0}, -8, "a"},
                 {{0, bb}, {0, 0}, -8, "b"},
                 {{cc, bb}, {0, bb}, -8, "c"},
                 {{cc - 0.45, bb}, {cc - 0.45, bb - dd}, 0, "d"},
                 {{cc + f, bb - ee}, {cc + f, bb}, -8, "e"},
                 {{cc, bb - ee}, {cc + f, bb - ee}, -8, "f"}};
        seiteA = {{{0, 0}, {aa, 0}}, {{aa, bb - dd}, {cc, bb - dd}}, {{cc, bb - ee}, {cc + f, bb - ee}}};
    } else {
        // L: bar c x d at the back, stem a wide on the right reaching to the front (depth b).
        p = {{c - a, 0}, {c, 0}, {c, b}, {0, b}, {0, b - d}, {c - a, b - d}};
        masze = {{{c - a, 0}, {c, 0}, -8, "a"},
                 {{c, 0}, {c, b}, -8, "b"},
                 {{c, b}, {0, b}, -8, "c"},
                 {{0, b}, {0, b - d}, -8, "d"}};
        seiteA = {{{c - a, 0}, {c, 0}}, {{0, b - d}, {c - a, b - d}}};
    }
    const bool gedreht = code == 43 || code == 45 || code == 46;
    const bool gespiegelt = code == 44 || code == 46;
    double maxx = 0, maxy = 0;
    for (const QPointF& q : p) {
        maxx = qMax(maxx, q.x());
        maxy = qMax(maxy, q.y());
    }
    const auto T = [&](QPointF q) {
        if (gespiegelt)
            q.setX(maxx - q.x());
        if (gedreht)
            q = QPointF(maxx - q.x(), maxy - q.y());
        return V(q.x(), 0, q.y());
    };
    QList<V> poly;
    for (const QPointF& q : p)
        poly << T(q);
    s.Flaeche(poly, QStringLiteral("lat"));
    for (const auto& [a1, a2] : seiteA)
        s.Kante(T(a1), T(a2), QStringLiteral("la"));
    for (const auto& [h1, h2] : hilfslinien)
        s.Kante(T(h1), T(h2), QStringLiteral("d"));
    // A mirror image turns the side on which a dimension line lies; a half turn does not.
    const double seite = gespiegelt ? -1 : 1;
    for (const M& m : masze)
        s.Masz(T(m.p1), T(m.p2), m.dAbstand == 0 ? 0 : seite * m.dAbstand, m.sText);
    auto laengste = seiteA.first();
    for (const auto& sa : seiteA)
        if (QLineF(sa.first, sa.second).length() > QLineF(laengste.first, laengste.second).length())
            laengste = sa;
    const auto [s1, s2] = laengste;
    // In the U the label of side a keeps left of the depth d of the middle part.
    const QPointF versatz = code == 50 ? QPointF(-0.45, 0) : QPointF();
    s.Text((T(s1 + versatz) + T(s2 + versatz)) / 2, QStringLiteral("Seite a"), 0, gedreht ? 8 : -8, true, 8);
    QString svg = s.Svg(e.iBreite, e.iHoehe, 18, 10);
    svg.replace(QStringLiteral("</svg>"),
                QStringLiteral(
                    "<text class=\"t\" x=\"3\" y=\"%1\" style=\"font-size:8px\">H = Raumhöhe</text>\n</svg>")
                    .arg(e.iHoehe - 3));
    return svg;
}

// ---- Orientation sketches beside the body table (plan views) -----------------------------------

// Plan views of 130 x 130 with the middle of each side kept free for the direction labels that
// the room page puts there; side a in the accent colour.
QString Detailplan(const QString& v, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9);
    const double l = 24, r = e.iBreite - 24, o = 24, u = e.iHoehe - 24; // drawing area
    const QString G = QStringLiteral("lg"), K = QStringLiteral("lt");
    // Side a: broad accent line with its letter on the inner side (dx: direction into the body).
    const auto seiteA = [&](double x1, double y1, double x2, double y2, double dx = 1) {
        s.Linie(x1, y1, x2, y2, QStringLiteral("ls"));
        s.Text((x1 + x2) / 2 + dx * 8, (y1 + y2) / 2 + 3.5, QStringLiteral("a"), 'm', 10, true, true);
    };
    const auto klein = [&](double x, double y, const QString& t) { s.Text(x, y, t, 'm', 8); };
    if (v == QLatin1String("R2")) { // projection (and winter garden) in front of the facade
        s.Rechteck(70, o, r - 70, u - o, G);
        s.Rechteck(l + 6, 45, 64 - l, 40, K);
        seiteA(l + 6, 45, l + 6, 85);
        klein((70 + r) / 2, (o + u) / 2 + 3, QStringLiteral("Haus"));
    } else if (v == QLatin1String("R12")) { // recess in the facade
        s.Polygon({{l, o}, {r, o}, {r, u}, {l, u}, {l, 85}, {62, 85}, {62, 45}, {l, 45}}, G);
        s.Rechteck(l, 45, 62 - l, 40, K);
        seiteA(62, 45, 62, 85, -1);
        s.Linie(l, 45, l, 85, QStringLiteral("h"));
    } else if (v == QLatin1String("R14")) { // recess at the house corner
        s.Polygon({{l, o}, {r, o}, {r, u}, {62, u}, {62, 80}, {l, 80}}, G);
        s.Rechteck(l, 80, 62 - l, u - 80, K);
        seiteA(62, 80, 62, u, -1);
        s.Linie(l, 80, l, u, QStringLiteral("h"));
    } else if (v == QLatin1String("R16") || v == QLatin1String("R17")) { // recess in the roof
        const bool ecke = v == QLatin1String("R17");
        s.Rechteck(l, o, r - l, u - o, G);
        s.Linie((l + r) / 2, o, (l + r) / 2, u, QStringLiteral("h"));
        klein(((l + r) / 2 + r) / 2, o + 12, QStringLiteral("First"));
        const double y0 = ecke ? u - 38 : 46, y1 = ecke ? u : 84;
        s.Rechteck(l, y0, 30, y1 - y0, K);
        seiteA(l + 30, y0, l + 30, y1, -1);
        s.Linie(l, y0, l, y1, QStringLiteral("h"));
    } else if (v == QLatin1String("R18")) { // room or attic storey: side a on the right
        s.Rechteck(l + 8, o + 8, r - l - 16, u - o - 16, K);
        seiteA(r - 8, o + 8, r - 8, u - 8, -1);
    } else if (v == QLatin1String("R19")) { // passage through the building
        s.Rechteck(l, o, r - l, u - o, G);
        s.Rechteck(l, 50, r - l, 30, K);
        seiteA(l, 50, l, 80);
        s.Linie(r, 50, r, 80, QStringLiteral("h"));
    } else if (v == QLatin1String("R20")) { // dormer on the roof, front at the eaves
        s.Rechteck(l, o, r - l, u - o, G);
        s.Linie((l + r) / 2, o, (l + r) / 2, u, QStringLiteral("h"));
        klein(((l + r) / 2 + r) / 2, o + 12, QStringLiteral("First"));
        s.Polygon({{l + 6, 48}, {l + 30, 52}, {l + 30, 78}, {l + 6, 82}}, K);
        seiteA(l + 6, 48, l + 6, 82);
        klein(l + 20, u - 6, QStringLiteral("Traufe"));
        s.Linie(l, o, l, u, QStringLiteral("l"));
    } else if (v == QLatin1String("T2")) { // opening in the plan: cellar part or staircase
        s.Rechteck(l, o, r - l, u - o, G);
        s.Rechteck(48, 42, 34, 46, K);
        for (int i = 1; i < 6; ++i)
            s.Linie(48, 42 + i * 46 / 6.0, 82, 42 + i * 46 / 6.0, QStringLiteral("d"));
        s.Pfeil(QPointF(65, 84), QPointF(65, 48), QStringLiteral("d"));
    } else if (v == QLatin1String("H")) { // volume corrections and base row: no sides
        s.Polygon({{35, 100}, {35, 58}, {65, 30}, {95, 58}, {95, 100}}, K);
        s.Text(65, 86, QStringLiteral("Ve"), 'm', 14, false, true);
    } else {
        throw std::runtime_error(QStringLiteral("detailplan: unbekannte Variante %1").arg(v).toStdString());
    }
    return s.Svg();
}

QString Detail(const QString& p, const TBildEintrag& e, const QString&) {
    return Detailplan(p, e);
}
TFamilieAnmelden anmeldenDetail("detailplan", Detail);

QString Koerper(const QString& p, const TBildEintrag& e, const QString&) {
    bool ok = false;
    const int code = p.toInt(&ok);
    if (!ok)
        throw std::runtime_error("koerper: Code erwartet");
    if (code >= 1 && code <= 9)
        return Korrektur(code, e);
    if (code == 10)
        return Basiszeile(e);
    if ((code >= 11 && code <= 15) || code == 19)
        return Fassade(code, e);
    if (code == 16 || code == 17 || code == 25 || code == 26)
        return Dachgeschoss(code, e);
    if (code == 18 || code == 181 || code == 182)
        return Dachraum(code, e);
    if (code >= 20 && code <= 24)
        return Gaube(code, e);
    if ((code >= 40 && code <= 46) || code == 50)
        return Raum(code, e);
    throw std::runtime_error(QStringLiteral("koerper: unbekannter Code %1").arg(code).toStdString());
}

TFamilieAnmelden anmelden("koerper", Koerper);

} // namespace
