// Valve pictures of the radiator page (valve body, built-in valve, connection fitting, valve
// radiator) and the valve-insert explanation: one thermostatic valve drawing in four settings.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <stdexcept>

namespace {

// Thermostatic head on a valve top at (x, y) (bottom centre of the head), k = scale.
void Kopf(TSvg& s, double x, double y, double k) {
    s.Rechteck(x - 7 * k, y - 8 * k, 14 * k, 8 * k, QStringLiteral("lg"));
    s.Rechteck(x - 13 * k, y - 44 * k, 26 * k, 36 * k, QStringLiteral("lw"), 8 * k);
    for (int i = 1; i < 5; ++i)
        s.Linie(x - 9 * k, y - 44 * k + i * 7 * k, x + 9 * k, y - 44 * k + i * 7 * k, QStringLiteral("d"));
}

// Radiator corner: panel from the left edge to x, between y0 and y1.
void Heizkoerperecke(TSvg& s, double x, double y0, double y1) {
    s.Rechteck(-2, y0, x + 2, y1 - y0, QStringLiteral("lt"));
    for (double xx = 6; xx < x - 4; xx += 6)
        s.Linie(xx, y0 + 4, xx, y1 - 4, QStringLiteral("d"));
}

QString Ventil(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 10);
    const double W = e.iBreite, H = e.iHoehe;
    if (art == QLatin1String("kompakt") || art == QLatin1String("einbau")) {
        // Valve radiator: the valve insert sits in the radiator at the top right, the connection
        // comes from below on the right.
        Heizkoerperecke(s, W - 70, 40, H - 60);
        s.Rechteck(W - 70, 40, 16, H - 100, QStringLiteral("lg"));
        if (art == QLatin1String("einbau")) {
            // Cut through the connection block: the insert with presetting ring.
            s.Rechteck(W - 68, 52, 12, 40, QStringLiteral("lw"));
            s.Rechteck(W - 66, 56, 8, 30, QStringLiteral("lat"));
            s.Linie(W - 66, 70, W - 58, 70, QStringLiteral("l"));
            s.Linie(W - 66, 70, W - 120, 24, QStringLiteral("d"));
            s.Text(W - 122, 20, QStringLiteral("Ventileinsatz"), 'e', 9.5, false, true);
        }
        s.Linie(W - 62, 40, W - 62, 34, QStringLiteral("l"));
        Kopf(s, W - 62, 34, 0.8);
        s.Linie(W - 66, H - 60, W - 66, H - 24, QStringLiteral("la"));
        s.Linie(W - 58, H - 60, W - 58, H - 24, QStringLiteral("l"));
        s.Rechteck(W - 72, H - 44, 20, 10, QStringLiteral("lg"));
        s.Text(W / 2 - 30, H - 8,
               art == QLatin1String("kompakt") ? QStringLiteral("Ventilheizkörper, Ventil integriert")
                                               : QStringLiteral("Einbauventil im Heizkörper"),
               'm', 10);
        s.Text(W - 80, H - 30, QStringLiteral("Anschluss von unten"), 'e', 9);
        return s.Svg();
    }
    if (art == QLatin1String("anschluss")) {
        // H-piece under the radiator: two connections up into the radiator, two pipes down.
        Heizkoerperecke(s, W - 50, 30, 110);
        s.Rechteck(W - 110, 126, 70, 22, QStringLiteral("lat"), 3);
        s.Linie(W - 96, 110, W - 96, 126, QStringLiteral("la"));
        s.Linie(W - 54, 110, W - 54, 126, QStringLiteral("l"));
        s.Linie(W - 96, 148, W - 96, 176, QStringLiteral("la"));
        s.Linie(W - 54, 148, W - 54, 176, QStringLiteral("l"));
        s.Kreis(W - 84, 137, 4, QStringLiteral("lw"));
        s.Kreis(W - 66, 137, 4, QStringLiteral("lw"));
        s.Text(W - 118, 141, QStringLiteral("Anschlussarmatur"), 'e', 9.5, false, true);
        s.Text(W - 118, 156, QStringLiteral("(absperrbar)"), 'e', 9);
        s.Text(W / 2, H - 6, QStringLiteral("Anschluss von unten, Ventil im Heizkörper"), 'm', 9.5);
        return s.Svg();
    }
    if (art == QLatin1String("gehaeuse")) {
        // Separate valve bodies: angle form and straight form, each with its head.
        const double y = 120;
        // Angle form: pipe from below, outlet to the radiator on the right.
        s.Linie(60, y + 50, 60, y + 10, QStringLiteral("la"));
        s.Rechteck(50, y - 10, 20, 22, QStringLiteral("lw"), 2);
        s.Linie(70, y, 100, y, QStringLiteral("la"));
        Kopf(s, 60, y - 10, 0.9);
        s.Text(60, H - 10, QStringLiteral("Eckform"), 'm', 10);
        // Straight form: pipe from the left, outlet to the right.
        s.Linie(140, y, 162, y, QStringLiteral("la"));
        s.Rechteck(162, y - 10, 24, 20, QStringLiteral("lw"), 2);
        s.Linie(186, y, 222, y, QStringLiteral("la"));
        Kopf(s, 174, y - 10, 0.9);
        s.Text(180, H - 10, QStringLiteral("Durchgangsform"), 'm', 10);
        s.Text(W / 2, 18, QStringLiteral("Thermostatventil-Gehäuse"), 'm', 10.5, true);
        return s.Svg();
    }
    if (art == QLatin1String("einsatz")) {
        // Valve insert explanation: body in section with the insert and its identifying features.
        const double x = 340, y = 400;
        s.Text(W / 2, 40, QStringLiteral("Ventileinsätze erkennen"), 'm', 20, true);
        s.Rechteck(x - 250, y - 18, 80, 36, QStringLiteral("lg"));
        s.Rechteck(x + 170, y - 18, 80, 36, QStringLiteral("lg"));
        s.Rechteck(x - 170, y - 50, 340, 100, QStringLiteral("lg"), 18);
        // Seat wall inside the body and the valve disc of the insert.
        s.Pfad(QStringLiteral("M%1 %2 V%3 H%4 V%5")
                   .arg(Zahl(x - 60), Zahl(y + 50), Zahl(y + 6), Zahl(x + 60), Zahl(y - 50)),
               QStringLiteral("l"));
        s.Rechteck(x - 30, y - 2, 60, 10, QStringLiteral("lat"));
        // The insert: upper part screwed into the body, presetting ring, marking, pin.
        s.Rechteck(x - 26, y - 160, 52, 158, QStringLiteral("lat"));
        s.Rechteck(x - 40, y - 118, 80, 20, QStringLiteral("lw"));
        for (int i = 0; i < 9; ++i)
            s.Linie(x - 36 + i * 9, y - 118, x - 36 + i * 9, y - 110, QStringLiteral("l"));
        s.Rechteck(x - 30, y - 146, 60, 8, QStringLiteral("pa"));
        s.Rechteck(x - 7, y - 196, 14, 36, QStringLiteral("lw"));
        s.Pfeil(QPointF(x - 330, y), QPointF(x - 258, y), QStringLiteral("la"));
        s.Text(12, y - 12, QStringLiteral("Vorlauf"), 's', 12, false, true);
        const auto zeiger = [&](QPointF von, QPointF nach, const QString& t1, const QString& t2) {
            s.Linie(von, nach, QStringLiteral("d"));
            s.Kreis(nach.x(), nach.y(), 3, QStringLiteral("p"));
            s.Text(von.x() + 6, von.y() - 4, t1, 's', 13, true);
            s.Text(von.x() + 6, von.y() + 14, t2, 's', 12);
        };
        zeiger(QPointF(520, 150), QPointF(x + 7, y - 186), QStringLiteral("Stößel"),
               QStringLiteral("wird vom Thermostatkopf betätigt"));
        zeiger(QPointF(520, 225), QPointF(x + 30, y - 142), QStringLiteral("Kennzeichnung"),
               QStringLiteral("Farbring oder Prägung des Herstellers"));
        zeiger(QPointF(520, 300), QPointF(x + 40, y - 108), QStringLiteral("Voreinstellring mit Skala"),
               QStringLiteral("Zahlen oder Buchstaben, Markierung"));
        zeiger(QPointF(520, 500), QPointF(x + 140, y + 30), QStringLiteral("Ventilgehäuse"),
               QStringLiteral("Eck-, Durchgangs- oder Einbauform"));
        zeiger(QPointF(60, 250), QPointF(x - 26, y - 60), QStringLiteral("Ventileinsatz"),
               QStringLiteral("Oberteil, wechselbar"));
        zeiger(QPointF(60, 520), QPointF(x - 20, y + 4), QStringLiteral("Ventilteller und Sitz"),
               QStringLiteral("begrenzen den Durchfluss"));
        s.Text(W / 2, H - 40,
               QStringLiteral("Allgemeine Darstellung. Die Merkmale der Ventileinsätze eines Herstellers"),
               'm', 12);
        s.Text(W / 2, H - 22, QStringLiteral("(Kennzeichnung, Skala, Bauform) stehen in dessen Unterlagen."),
               'm', 12);
        return s.Svg();
    }
    throw std::runtime_error(QStringLiteral("ventil: unbekannte Art %1").arg(art).toStdString());
}

QString F_Ventil(const QString& p, const TBildEintrag& e, const QString&) {
    return Ventil(p, e);
}
TFamilieAnmelden a1("ventil", F_Ventil);

} // namespace
