// Radiators: the sketch of a construction in the radiator grid (front view with its connection
// side), the panel types 10 to 33 and the hint pictures with height, length, depth and sections.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <QtMath>

#include <stdexcept>

namespace {

// Connection of a radiator: valve on the flow (accent) and return stub; bSeite: side connection
// (flow at the top, return at the bottom on the right), otherwise from below on the right.
void Anschluss(TSvg& s, double x, double yOben, double yUnten, bool bSeite, double k = 1) {
    if (bSeite) {
        s.Linie(x, yOben, x + 7 * k, yOben, QStringLiteral("la"));
        s.Polygon({{x + 2 * k, yOben - 3 * k}, {x + 2 * k, yOben + 3 * k}, {x + 6 * k, yOben}},
                  QStringLiteral("pa"));
        s.Linie(x, yUnten, x + 7 * k, yUnten, QStringLiteral("l"));
    } else {
        s.Linie(x - 4 * k, yUnten, x - 4 * k, yUnten + 7 * k, QStringLiteral("la"));
        s.Linie(x - 9 * k, yUnten, x - 9 * k, yUnten + 7 * k, QStringLiteral("l"));
        // Valve head at the top right corner.
        s.Rechteck(x - 6 * k, yOben - 1 * k, 5 * k, 5 * k, QStringLiteral("pa"));
    }
}

// The sketch cell of the radiator grid: a silhouette per construction keyword, 80 x 40.
QString Zelle(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 8, 0.75);
    const double l = 6, r = e.iBreite - 14, o = 7, u = e.iHoehe - 9;
    const QString K = QStringLiteral("lt");
    if (art == QLatin1String("FLP") || art == QLatin1String("FLG")) { // panel, profiled or smooth
        s.Rechteck(l, o, r - l, u - o, K);
        if (art == QLatin1String("FLP"))
            for (double x = l + 3; x < r - 1; x += 3)
                s.Linie(x, o + 3, x, u - 2, QStringLiteral("d"));
        else
            s.Rechteck(l + 3, o + 3, r - l - 6, u - o - 6, QStringLiteral("d"));
        s.Linie(l + 2, o + 1.5, r - 2, o + 1.5, QStringLiteral("d"));
        Anschluss(s, r, o + 2, u, false, 0.8);
    } else if (art == QLatin1String("HT")) { // towel radiator: ladder, connection from below
        const double m = (l + r) / 2, b = 24;
        s.Rechteck(m - b / 2, 2, 3, e.iHoehe - 10, K);
        s.Rechteck(m + b / 2 - 3, 2, 3, e.iHoehe - 10, K);
        for (double y = 6; y < e.iHoehe - 10; y += 3.5)
            s.Linie(m - b / 2 + 3, y, m + b / 2 - 3, y, QStringLiteral("l"));
        s.Linie(m + b / 2 - 1.5, e.iHoehe - 8, m + b / 2 - 1.5, e.iHoehe - 2, QStringLiteral("la"));
        s.Linie(m - b / 2 + 1.5, e.iHoehe - 8, m - b / 2 + 1.5, e.iHoehe - 2, QStringLiteral("l"));
    } else if (art == QLatin1String("GU") || art == QLatin1String("ST") || art == QLatin1String("RO")) {
        // Sectional radiators: cast iron with waisted sections, steel with straight columns,
        // tubular with thin tubes; side connection on the right.
        const double schritt = art == QLatin1String("RO") ? 3 : 5;
        for (double x = l; x + schritt <= r + 0.1; x += schritt) {
            if (art == QLatin1String("GU"))
                s.Pfad(QStringLiteral("M%1 %2 L%3 %2 Q%4 %5 %3 %6 L%1 %6 Q%7 %5 %1 %2 Z")
                           .arg(Zahl(x + 0.4), Zahl(o), Zahl(x + schritt - 0.4), Zahl(x + schritt - 1.6),
                                Zahl((o + u) / 2), Zahl(u), Zahl(x + 1.6)),
                       K);
            else
                s.Rechteck(x + 0.3, o, schritt - 0.6, u - o, K, art == QLatin1String("RO") ? 1.2 : 0.8);
        }
        s.Linie(l, u, l, u + 3, QStringLiteral("l"));
        s.Linie(r, u, r, u + 3, QStringLiteral("l"));
        Anschluss(s, r, o + 3, u - 3, true, 0.8);
    } else if (art == QLatin1String("FBR")) { // window-sill radiator: low and long under the sill
        s.Rechteck(2, 4, e.iBreite - 4, 4, QStringLiteral("lg"));
        s.Rechteck(l, 14, r - l, u - 14, K);
        for (double x = l + 3; x < r - 1; x += 3)
            s.Linie(x, 16, x, u - 2, QStringLiteral("d"));
        Anschluss(s, r, 15, u, false, 0.8);
    } else if (art == QLatin1String("KOS") || art == QLatin1String("KIN") || art == QLatin1String("KMS")) {
        // Convector: casing with fins and the air grille on top; in a niche, or behind a shield.
        const double W = e.iBreite, H = e.iHoehe;
        if (art == QLatin1String("KIN"))
            s.Polygon({{1, 1},
                       {W - 1, 1},
                       {W - 1, H - 1},
                       {r + 4, H - 1},
                       {r + 4, o - 3},
                       {l - 3, o - 3},
                       {l - 3, H - 1},
                       {1, H - 1}},
                      QStringLiteral("lg"));
        s.Rechteck(l, o + 4, r - l, u - o - 4, K);
        for (double x = l + 2; x < r - 2; x += 4)
            s.Linie(x, u - 2, x + 3, o + 6, QStringLiteral("d"));
        for (double x = l + 2; x < r - 1; x += 2.5)
            s.Linie(x, o + 1, x, o + 3.5, QStringLiteral("l"));
        if (art == QLatin1String("KMS"))
            s.Rechteck(l - 2, o + 8, r - l + 4, u - o - 10, QStringLiteral("lw"));
        Anschluss(s, r, o + 6, u - 2, true, 0.8);
    } else if (art == QLatin1String("KBA")) { // floor-channel convector: grille flush with the floor
        s.Rechteck(0, 12, e.iBreite, 3, QStringLiteral("lg"));
        s.Rechteck(l, 15, r - l, u - 13, QStringLiteral("lg"));
        s.Rechteck(l + 2, 19, r - l - 4, u - 19, K);
        for (double x = l + 2; x < r - 1; x += 2.5)
            s.Linie(x, 12, x, 15, QStringLiteral("l"));
        for (double x = l + 4; x < r - 4; x += 4)
            s.Linie(x, u - 2, x + 3, 21, QStringLiteral("d"));
        Anschluss(s, r - 2, 21, u - 3, true, 0.8);
    } else {
        throw std::runtime_error(QStringLiteral("heizkoerper: unbekannte Bauart %1").arg(art).toStdString());
    }
    return s.Svg();
}

// Cross-section (seen from above) of a panel radiator type: first digit panels, second digit
// convector sheets; (x, y) is the top left of a cell of 50 x 34.
void Plattentyp(TSvg& s, double x, double y, int platten, int konvektoren) {
    const double b = 42, abstand = 7, h = 4;
    const int aussen = qMax(0, konvektoren - (platten - 1));
    const double gesamt = platten * h + (platten - 1) * abstand + aussen * abstand / 2;
    double yy = y + (26 - gesamt) / 2 + (aussen > 0 ? abstand / 2 : 0);
    QList<double> platte;
    for (int i = 0; i < platten; ++i) {
        platte << yy;
        s.Rechteck(x + (50 - b) / 2, yy, b, h, QStringLiteral("lt"));
        yy += h + abstand;
    }
    // Convector sheets (zigzag): between panels, and one more on the back when there are more
    // sheets than gaps.
    QList<double> lagen;
    for (int i = 0; i + 1 < platten && lagen.size() < konvektoren; ++i)
        lagen << platte[i] + h + abstand / 2;
    // Then behind the rear panel (top), then in front (bottom).
    if (lagen.size() < konvektoren)
        lagen.prepend(platte[0] - abstand / 2);
    if (lagen.size() < konvektoren)
        lagen << platte.last() + h + abstand / 2;
    for (double ly : lagen) {
        QList<QPointF> zz;
        for (int k = 0; k <= 12; ++k)
            zz << QPointF(x + (50 - b) / 2 + k * b / 12, ly + ((k % 2) ? -2.3 : 2.3));
        s.Polylinie(zz, QStringLiteral("la"));
    }
}

// Hint picture: panel types and the measures height, length and depth.
QString Plattentypen(const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 10);
    // Front view with height and length, side view with depth.
    s.Rechteck(18, 30, 96, 62, QStringLiteral("lt"));
    for (double x = 21; x < 113; x += 4)
        s.Linie(x, 34, x, 89, QStringLiteral("d"));
    s.Masz(QPointF(18, 92), QPointF(114, 92), -10, QStringLiteral("Länge"));
    s.Masz(QPointF(18, 92), QPointF(18, 30), -8, QString());
    s.Text(9, 64, QStringLiteral("H"), 'm', 10);
    s.Rechteck(130, 30, 14, 62, QStringLiteral("lt"));
    s.Masz(QPointF(130, 92), QPointF(144, 92), -10, QStringLiteral("T"));
    s.Text(70, 18, QStringLiteral("Ansicht"), 'm', 9);
    s.Text(137, 18, QStringLiteral("Seite"), 'm', 9);
    s.Text(10, 130, QStringLiteral("H: Bauhöhe, T: Bautiefe"), 's', 9);
    s.Text(10, 146, QStringLiteral("Typ: 1. Ziffer Platten,"), 's', 9);
    s.Text(10, 158, QStringLiteral("2. Ziffer Konvektorbleche"), 's', 9);
    s.Text(10, 176, QStringLiteral("Platte"), 's', 9);
    s.Rechteck(50, 170, 20, 4, QStringLiteral("lt"));
    s.Text(10, 192, QStringLiteral("Konvektor"), 's', 9);
    QList<QPointF> zz;
    for (int k = 0; k <= 6; ++k)
        zz << QPointF(66 + k * 3.4, 188 + ((k % 2) ? -2.3 : 2.3));
    s.Polylinie(zz, QStringLiteral("la"));
    // The types as sections from above, in three rows.
    const QList<std::pair<int, int>> typen = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1},
                                              {2, 2}, {2, 3}, {3, 0}, {3, 3}};
    for (qsizetype i = 0; i < typen.size(); ++i) {
        const double x = 156 + (i % 3) * 54, y = 12 + (i / 3) * 62;
        Plattentyp(s, x, y, typen[i].first, typen[i].second);
        s.Text(x + 25, y + 48, QStringLiteral("Typ %1%2").arg(typen[i].first).arg(typen[i].second), 'm', 10,
               true);
    }
    s.Text(156 + 81, e.iHoehe - 4, QStringLiteral("Schnitt von oben, Raumseite unten"), 'm', 8.5);
    return s.Svg();
}

// Hint pictures of sectional, tube and window-sill radiators: front view with height, length
// and the number of sections, side section with the depth.
QString Gliederinfo(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 10);
    const bool fenster = art == QLatin1String("fenster"), flachrohr = art == QLatin1String("flachrohr");
    const double l = 34, o = fenster ? 74 : 28, u = fenster ? 120 : 140;
    const double schritt = art == QLatin1String("roehre") ? 7 : art == QLatin1String("guss") ? 12 : 10;
    const int glieder = fenster ? 0 : flachrohr ? 0 : art == QLatin1String("roehre") ? 12 : 8;
    double r = l + (glieder > 0 ? glieder * schritt : (fenster ? 150 : 80));
    const QString K = QStringLiteral("lt");
    if (fenster) {
        // Window, sill and the low radiator below it.
        s.Rechteck(l + 56, 14, r - l - 56, 44, QStringLiteral("lw"));
        s.Linie((l + 56 + r) / 2, 14, (l + 56 + r) / 2, 58, QStringLiteral("l"));
        s.Text((l + 56 + r) / 2, 40, QStringLiteral("Fenster"), 'm', 8.5);
        s.Rechteck(l - 16, 58, r - l + 32, 6, QStringLiteral("lg"));
        s.Text(l - 16, 54, QStringLiteral("Fensterbank"), 's', 8.5);
        s.Rechteck(l, o, r - l, u - o, K);
        for (double x = l + 4; x < r - 2; x += 4)
            s.Linie(x, o + 3, x, u - 3, QStringLiteral("d"));
    } else if (flachrohr) {
        // Flat tubes stacked horizontally between two headers.
        s.Rechteck(l, o, 6, u - o, K);
        s.Rechteck(r - 6, o, 6, u - o, K);
        for (double y = o + 4; y < u - 6; y += 9)
            s.Rechteck(l + 6, y, r - l - 12, 6, K, 2.5);
    } else {
        for (int i = 0; i < glieder; ++i) {
            const double x = l + i * schritt;
            if (art == QLatin1String("guss"))
                s.Pfad(QStringLiteral("M%1 %2 L%3 %2 Q%4 %5 %3 %6 L%1 %6 Q%7 %5 %1 %2 Z")
                           .arg(Zahl(x + 0.6), Zahl(o), Zahl(x + schritt - 0.6), Zahl(x + schritt - 3.2),
                                Zahl((o + u) / 2), Zahl(u), Zahl(x + 3.2)),
                       K);
            else
                s.Rechteck(x + 0.5, o, schritt - 1, u - o, K, art == QLatin1String("roehre") ? 3 : 1.5);
        }
        s.Linie(l + 2, u, l + 2, u + 8, QStringLiteral("l"));
        s.Linie(r - 2, u, r - 2, u + 8, QStringLiteral("l"));
        // One section in accent: what a section is.
        s.Rechteck(l + 0.5, o, schritt - 1, u - o, QStringLiteral("lat"),
                   art == QLatin1String("roehre") ? 3 : 1.5);
        s.Masz(QPointF(l, u + 12), QPointF(l + schritt, u + 12), -6, QString());
        s.Text(l + schritt / 2, u + 34, QStringLiteral("1 Glied"), 'm', 9);
    }
    // Connection on the right: flow at the top, return at the bottom.
    s.Linie(r, o + 8, r + 12, o + 8, QStringLiteral("la"));
    s.Pfeilspitze(QPointF(r + 2, o + 8), QPointF(-1, 0), true, 6);
    s.Linie(r, u - 8, r + 12, u - 8, QStringLiteral("l"));
    s.Masz(QPointF(l, o), QPointF(l, u), -12, QStringLiteral("H"));
    s.Masz(QPointF(l, fenster ? u : o), QPointF(r, fenster ? u : o), fenster ? -10 : 10, QStringLiteral("L"));
    // Side section with the depth; tube radiators show their tubes in a row.
    const double sx = e.iBreite - 70, tief = art == QLatin1String("roehre") ? 40
                                             : fenster                      ? 30
                                             : art == QLatin1String("guss") ? 34
                                                                            : 28;
    if (art == QLatin1String("roehre")) {
        for (int i = 0; i < 4; ++i)
            s.Rechteck(sx + i * 10 + 1, o, 8, u - o, K, 4);
    } else if (art == QLatin1String("guss")) {
        s.Pfad(QStringLiteral("M%1 %2 h%3 q-6 %4 0 %5 h-%3 q6 -%4 0 -%5 Z")
                   .arg(Zahl(sx), Zahl(o), Zahl(tief), Zahl((u - o) / 2), Zahl(u - o)),
               K);
    } else {
        s.Rechteck(sx, o, tief, u - o, K);
        if (!flachrohr && !fenster)
            s.Linie(sx + tief / 2, o + 4, sx + tief / 2, u - 4, QStringLiteral("d"));
    }
    s.Masz(QPointF(sx, o), QPointF(sx + tief, o), 9, QStringLiteral("T"));
    s.Text(sx + tief / 2, u + 16, QStringLiteral("Seite"), 'm', 9);
    QString unter = QStringLiteral("H: Bauhöhe   L: Baulänge   T: Bautiefe");
    if (glieder > 0)
        unter += QStringLiteral("   Gliederzahl: Anzahl der Glieder");
    s.Text(8, e.iHoehe - 6, unter, 's', 8.5);
    return s.Svg();
}

QString Heizkoerper(const QString& p, const TBildEintrag& e, const QString&) {
    return Zelle(p, e);
}
QString Info(const QString& p, const TBildEintrag& e, const QString&) {
    if (p == QLatin1String("platten"))
        return Plattentypen(e);
    return Gliederinfo(p, e);
}

TFamilieAnmelden a1("heizkoerper", Heizkoerper);
TFamilieAnmelden a2("heizkoerperinfo", Info);

} // namespace
