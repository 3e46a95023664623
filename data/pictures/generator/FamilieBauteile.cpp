// Building components: the house icons of the envelope editor (one house, one component group
// highlighted) and the component sections of the insulation measures (with the insulation layer).
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <stdexcept>

namespace {

// ---- House icons 30 x 30 --------------------------------------------------------------------------
// A house in section: cellar below the ground line, one storey, attic with knee walls, pitched
// roof. The group's component is drawn in the accent colour, thicker.
QString Haus(const QString& g, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 8, 0.8);
    const double k = e.iBreite / 30.0;
    const auto P = [k](double x, double y) { return QPointF(x * k, y * k); };
    const auto L = [&](double x1, double y1, double x2, double y2, bool a) {
        s.Linie(P(x1, y1), P(x2, y2), a ? QStringLiteral("la") : QStringLiteral("l"));
    };
    if (g == QLatin1String("Kr")) { // correction row: a minus sign
        s.Rechteck(6 * k, 13 * k, 18 * k, 4 * k, QStringLiteral("pa"));
        return s.Svg();
    }
    if (g.isEmpty()) { // unknown code: a question mark
        s.Kreis(15 * k, 15 * k, 12 * k, QStringLiteral("lw"));
        s.Text(15 * k, 21 * k, QStringLiteral("?"), 'm', 17 * k, true, true);
        return s.Svg();
    }
    const bool flach = g == QLatin1String("Df");
    // Ground line and cellar.
    s.Rechteck(0, 20 * k, 30 * k, 10 * k, QStringLiteral("g"));
    L(1, 20, 29, 20, false);
    L(5, 20, 5, 28, g == QLatin1String("Ae"));
    L(25, 20, 25, 28, g == QLatin1String("Ae"));
    L(5, 28, 25, 28, false);
    L(15, 20.5, 15, 28, g == QLatin1String("Ik"));
    // Floor over the cellar, or the slab on the ground (Kb shows the cellar floor on soil).
    L(5, 20, 25, 20, g == QLatin1String("Kp"));
    if (g == QLatin1String("Kb"))
        L(5, 28, 25, 28, true);
    // Storey walls, window, door, inner wall.
    L(5, 20, 5, 11, g == QLatin1String("Aa"));
    L(25, 20, 25, 11, g == QLatin1String("Aa"));
    L(14, 20, 14, 11, g == QLatin1String("Ig"));
    s.Rechteck(19 * k, 13.5 * k, 4 * k, 3.5 * k,
               g == QLatin1String("Fe") ? QStringLiteral("lat") : QStringLiteral("lw"));
    s.Rechteck(7.5 * k, 14 * k, 3.5 * k, 6 * k,
               g == QLatin1String("Te") ? QStringLiteral("lat") : QStringLiteral("lw"));
    // Ceiling of the storey.
    L(5, 11, 25, 11, g == QLatin1String("Gd"));
    if (flach) {
        L(4, 11, 26, 11, true);
        return s.Svg();
    }
    // Attic: knee walls inside, collar-beam ceiling, roof.
    L(8, 11, 8, 8.5, g == QLatin1String("Id"));
    L(22, 11, 22, 8.5, g == QLatin1String("Id"));
    L(11, 6, 19, 6, g == QLatin1String("Dk"));
    L(3, 12, 15, 1.5, g == QLatin1String("Dg"));
    L(15, 1.5, 27, 12, g == QLatin1String("Dg"));
    return s.Svg();
}

// ---- Component sections of the insulation measures --------------------------------------------

// Hatched insulation layer (accent tint with zigzag) in a rectangle.
void Daemmung(TSvg& s, double x, double y, double b, double h, double k) {
    s.Rechteck(x, y, b, h, QStringLiteral("lat"));
    if (k < 0.5)
        return; // too small for the hatch
    QList<QPointF> z;
    if (h >= b) {
        for (int i = 0; y + i * 3 * k <= y + h + 0.1; ++i)
            z << QPointF(x + ((i % 2) ? b : 0), y + i * 3 * k);
    } else {
        for (int i = 0; x + i * 3 * k <= x + b + 0.1; ++i)
            z << QPointF(x + i * 3 * k, y + ((i % 2) ? h : 0));
    }
    s.Polylinie(z, QStringLiteral("d"));
}

// Masonry (grey) with a few joints.
void Mauer(TSvg& s, double x, double y, double b, double h) {
    s.Rechteck(x, y, b, h, QStringLiteral("lg"));
}

QString Bauteil(const QString& code, const TBildEintrag& e, bool klein) {
    const double k = klein ? e.iBreite / 160.0 : 1.0;
    TSvg s(e.iBreite, e.iHoehe, 10, klein ? 0.8 : 1.0);
    const double W = e.iBreite, H = e.iHoehe;
    const auto txt = [&](double x, double y, const QString& t, char a = 'm') {
        if (!klein)
            s.Text(x, y, t, a, 10);
    };
    const bool wand = code == QLatin1String("WA") || code == QLatin1String("WE") ||
                      code == QLatin1String("WD") || code == QLatin1String("WO") ||
                      code == QLatin1String("WN") || code == QLatin1String("WK");
    if (wand) {
        // Vertical wall: warm side left, the other side right; insulation on the outer side
        // (wall against soil: perimeter insulation; against unheated rooms: on the cold side).
        const double xm = 58 * k, b = 30 * k, d = 18 * k;
        Mauer(s, xm, 10 * k, b, H - 20 * k);
        Daemmung(s, xm + b, 10 * k, d, H - 20 * k, k);
        if (code == QLatin1String("WA") && !klein) {
            s.Linie(xm + b + d, 10, xm + b + d, H - 10, QStringLiteral("l"));
        }
        if (code == QLatin1String("WE"))
            s.Rechteck(xm + b + d, 10 * k, W - (xm + b + d) - 4 * k, H - 20 * k, QStringLiteral("g"));
        QString aussen = QStringLiteral("außen");
        if (code == QLatin1String("WE"))
            aussen = QStringLiteral("Erdreich");
        else if (code == QLatin1String("WD"))
            aussen = QStringLiteral("Abseite");
        else if (code == QLatin1String("WO"))
            aussen = QStringLiteral("Keller");
        else if (code == QLatin1String("WN"))
            aussen = QStringLiteral("Treppenh.");
        else if (code == QLatin1String("WK"))
            aussen = QStringLiteral("unbeheizt");
        txt(28, H / 2 + 4, QStringLiteral("innen"));
        txt(W - 28, H / 2 + 4, aussen);
        return s.Svg();
    }
    if (code == QLatin1String("AF")) { // window: frame and insulating glass with two panes
        const double u = klein ? 0 : 16;
        s.Rechteck(20 * k, 8 * k, W - 40 * k, H - 16 * k - u, QStringLiteral("lg"));
        s.Rechteck(30 * k, 18 * k, W - 60 * k, H - 36 * k - u, QStringLiteral("lw"));
        s.Rechteck(W / 2 - 10 * k, 18 * k, 6 * k, H - 36 * k - u, QStringLiteral("lat"));
        s.Rechteck(W / 2 + 4 * k, 18 * k, 6 * k, H - 36 * k - u, QStringLiteral("lat"));
        txt(W / 2, H - 5, QStringLiteral("Wärmeschutzverglasung"));
        return s.Svg();
    }
    if (code == QLatin1String("TA") || code == QLatin1String("TN")) { // door leaf with insulated core
        const double u = klein ? 0 : 16;
        s.Rechteck(W / 2 - 30 * k, 6 * k, 60 * k, H - 12 * k - u, QStringLiteral("lg"));
        Daemmung(s, W / 2 - 22 * k, 14 * k, 44 * k, H - 28 * k - u, k);
        s.Kreis(W / 2 + 20 * k, H / 2 + 2 * k, 3 * k, QStringLiteral("p"));
        txt(W / 2, H - 5,
            code == QLatin1String("TA") ? QStringLiteral("Haustür")
                                        : QStringLiteral("Tür zum unbeheizten Raum"));
        return s.Svg();
    }
    if (code == QLatin1String("DA")) { // sloped roof: rafters with insulation between and a cover
        const QPointF a(14 * k, H - 38 * k), b(W - 14 * k, 8 * k);
        s.Polygon({a, b, b + QPointF(0, 22 * k), a + QPointF(0, 22 * k)}, QStringLiteral("lat"));
        for (int i = 1; i < 5; ++i) {
            const QPointF p = a + (b - a) * (i / 5.0);
            s.Rechteck(p.x() - 3 * k, p.y(), 6 * k, 22 * k, QStringLiteral("lg"));
        }
        s.Linie(a + QPointF(0, -3 * k), b + QPointF(0, -3 * k), QStringLiteral("l"));
        txt(W - 40, H - 14, QStringLiteral("innen"));
        txt(40, 24, QStringLiteral("Dach"));
        return s.Svg();
    }
    // Horizontal components: ceiling or floor slab, insulation on the cold side.
    const double yb = H / 2 - 8 * k, dicke = 16 * k, d = 16 * k;
    const bool oben = code == QLatin1String("KB") || code == QLatin1String("OG");
    s.Rechteck(14 * k, yb, W - 28 * k, dicke, QStringLiteral("lg"));
    if (oben)
        Daemmung(s, 14 * k, yb - d, W - 28 * k, d, k);
    else
        Daemmung(s, 14 * k, yb + dicke, W - 28 * k, d, k);
    if (code == QLatin1String("BP"))
        s.Rechteck(4 * k, yb + dicke + d, W - 8 * k, H - (yb + dicke + d) - 4 * k, QStringLiteral("g"));
    if (code == QLatin1String("KB")) { // collar beam ceiling under the roof ridge
        s.Polylinie({QPointF(4 * k, yb + 4 * k), QPointF(W / 2, 4 * k), QPointF(W - 4 * k, yb + 4 * k)},
                    QStringLiteral("l"));
    }
    QString kalt = QStringLiteral("Dachboden");
    if (code == QLatin1String("KB"))
        kalt = QStringLiteral("Spitzboden");
    else if (code == QLatin1String("KD"))
        kalt = QStringLiteral("Keller");
    else if (code == QLatin1String("BP"))
        kalt = QStringLiteral("Erdreich");
    if (code == QLatin1String("KB")) {
        txt(W - 4, 14, kalt, 'e');
        txt(W / 2, yb + dicke + 16, QStringLiteral("innen"));
    } else if (oben) {
        txt(W / 2, yb - d - 6, kalt);
        txt(W / 2, yb + dicke + 16, QStringLiteral("innen"));
    } else {
        txt(W / 2, yb - 8, QStringLiteral("innen"));
        txt(W / 2, H - 4, kalt);
    }
    return s.Svg();
}

QString F_Haus(const QString& p, const TBildEintrag& e, const QString&) {
    return Haus(p, e);
}
QString F_Bauteil(const QString& p, const TBildEintrag& e, const QString&) {
    return Bauteil(p, e, false);
}
QString F_Klein(const QString& p, const TBildEintrag& e, const QString&) {
    return Bauteil(p, e, true);
}
TFamilieAnmelden a1("haus", F_Haus);
TFamilieAnmelden a2("bauteil", F_Bauteil);
TFamilieAnmelden a3("bauteilklein", F_Klein);

} // namespace
