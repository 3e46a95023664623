// Hydraulic schemes: the plant scheme of the plant-components page with its layers, the circuit
// pictures of the circuit and results pages, the cells of the system scheme grid, the underfloor
// sketch, the manifolds and the OK mark.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/Symbole.h"

#include <stdexcept>

namespace {

using namespace Symbol;

// A manifold (grey block from yO to yU, its right side at xRechts) with n heating loops stacked to
// its right, each in its own band: the flow leaves the block at the top of the band (accent), the
// return comes back at its bottom, through the loop's valve when bVentile. No pipe crosses another.
void VerteilerMitKreisen(TSvg& s, double xLinks, double xRechts, double yO, double yU, double bKreis, int n,
                         bool bVentile) {
    s.Rechteck(xLinks, yO, xRechts - xLinks, yU - yO, QStringLiteral("lg"));
    s.Text((xLinks + xRechts) / 2, (yO + yU) / 2 + 4, QStringLiteral("V"), 'm', 10);
    const double luecke = 5, h = (yU - yO - (n + 1) * luecke) / n, xK = xRechts + 14;
    for (int i = 0; i < n; ++i) {
        const double y = yO + luecke + i * (h + luecke);
        s.Linie(xRechts, y + 3, xK + 3, y + 3, QStringLiteral("la"));
        s.Linie(xRechts, y + h - 3, xK + 3, y + h - 3, QStringLiteral("l"));
        if (bVentile)
            Ventil(s, xRechts + 7, y + h - 3, 3);
        FussbodenheizungWaagerecht(s, xK, y, bKreis, h, 2);
    }
}

// ---- Plant scheme 640 x 300 and its layers ------------------------------------------------------
// One geometry for the base picture and every layer, so that the layers sit on their slots.
struct TAnlage {
    double yV = 80, yR = 220; // flow and return lines
    double xErz = 104;        // end of the heat generator zone
    double xPumpe = 134, xMischer = 182;
    double xWMZVor = 238, xRVVVor = 282, xSVor = 322; // fittings before the regulator
    double xRegler = 372;
    double xWMZNach = 422, xRVVNach = 466, xSNach = 506; // fittings after the regulator
    double xVerbr = 530;                                 // consumer zone from here to the right
};
const TAnlage A;

QString Anlage(const QString& ebene, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 11);
    const double g = 9;
    if (ebene == QLatin1String("basis")) {
        Kessel(s, 18, A.yV - 22, A.xErz - 30, A.yR - A.yV + 44, QStringLiteral("Wärme-\nerzeuger"));
        s.Linie(A.xErz - 12, A.yV, A.xVerbr + 62, A.yV, QStringLiteral("la"));
        s.Linie(A.xErz - 12, A.yR, A.xVerbr + 92, A.yR, QStringLiteral("l"));
        // Two radiators with thermostatic valves.
        for (double x : {A.xVerbr + 12, A.xVerbr + 62}) {
            s.Linie(x, A.yV, x, 118, QStringLiteral("la"));
            Punkt(s, x, A.yV, true);
            Thermostatventil(s, x, 126, 6);
            s.Linie(x, 132, x, 140, QStringLiteral("la"));
            Heizkoerper(s, x - 4, 140, 38, 48);
            s.Linie(x + 30, 188, x + 30, A.yR, QStringLiteral("l"));
            Punkt(s, x + 30, A.yR, false);
        }
        s.Pfeil(QPointF(200, A.yV - 16), QPointF(236, A.yV - 16), QStringLiteral("la"));
        s.Text(242, A.yV - 12, QStringLiteral("Vorlauf"), 's', 11, false, true);
        s.Pfeil(QPointF(236, A.yR + 16), QPointF(200, A.yR + 16), QStringLiteral("l"));
        s.Text(242, A.yR + 20, QStringLiteral("Rücklauf"), 's', 11);
        s.Text((A.xWMZVor + A.xSVor) / 2, e.iHoehe - 10, QStringLiteral("vor dem Regler"), 'm', 9);
        s.Text(A.xRegler, e.iHoehe - 10, QStringLiteral("Regler"), 'm', 9);
        s.Text((A.xWMZNach + A.xSNach) / 2, e.iHoehe - 10, QStringLiteral("nach dem Regler"), 'm', 9);
        s.Text(A.xVerbr + 62, e.iHoehe - 10, QStringLiteral("Heizkörper"), 'm', 9);
        for (double x : {A.xWMZVor - 22, A.xSVor + 20, A.xWMZNach - 22, A.xSNach + 20})
            s.Linie(x, e.iHoehe - 24, x, e.iHoehe - 18, QStringLiteral("d"));
        s.Linie(A.xWMZVor - 22, e.iHoehe - 21, A.xSVor + 20, e.iHoehe - 21, QStringLiteral("d"));
        s.Linie(A.xWMZNach - 22, e.iHoehe - 21, A.xSNach + 20, e.iHoehe - 21, QStringLiteral("d"));
        return s.Svg();
    }
    s.bTransparent = true;
    if (ebene == QLatin1String("fbh")) { // underfloor heating in place of the radiators
        // The patch covers the radiators and their pipes; the lines are drawn again up to the manifold.
        s.Rechteck(A.xVerbr + 2, A.yV - 10, e.iBreite - A.xVerbr - 2, A.yR - A.yV + 20, QStringLiteral("w"));
        s.Rechteck(A.xVerbr + 2, e.iHoehe - 24, e.iBreite - A.xVerbr - 4, 22, QStringLiteral("w"));
        const double xv = A.xVerbr + 12;
        s.Linie(A.xVerbr, A.yV, xv, A.yV, QStringLiteral("la"));
        s.Linie(A.xVerbr, A.yR, xv + 14, A.yR, QStringLiteral("l"));
        s.Linie(xv, A.yV, xv, 112, QStringLiteral("la"));
        s.Linie(xv + 14, 176, xv + 14, A.yR, QStringLiteral("l"));
        Punkt(s, xv, A.yV, true);
        Punkt(s, xv + 14, A.yR, false);
        // Manifold with three loops.
        VerteilerMitKreisen(s, xv - 6, xv + 20, 112, 176, e.iBreite - xv - 42, 3, false);
        s.Text(A.xVerbr + 62, e.iHoehe - 10, QStringLiteral("Fußbodenheizung"), 'm', 9);
        return s.Svg();
    }
    if (ebene == QLatin1String("strang")) { // branch of a larger plant: main headers instead of the generator
        s.Rechteck(2, 2, A.xErz - 4, e.iHoehe - 4, QStringLiteral("w"));
        const double xv = 70, xr = 44;
        s.Linie(xv, 24, xv, e.iHoehe - 24, QStringLiteral("la"));
        s.Linie(xr, 24, xr, e.iHoehe - 24, QStringLiteral("l"));
        s.Linie(xv, A.yV, A.xErz, A.yV, QStringLiteral("la"));
        s.Linie(xr, A.yR, A.xErz, A.yR, QStringLiteral("l"));
        Punkt(s, xv, A.yV, true);
        Punkt(s, xr, A.yR, false);
        s.Pfeil(QPointF(xv, e.iHoehe - 10), QPointF(xv, e.iHoehe - 30), QStringLiteral("la"));
        s.Pfeil(QPointF(xr, e.iHoehe - 30), QPointF(xr, e.iHoehe - 10), QStringLiteral("l"));
        s.Text(8, 16, QStringLiteral("Hauptverteilung"), 's', 9);
        s.Text(57, e.iHoehe - 2, QStringLiteral("Zentrale"), 'm', 8.5);
        return s.Svg();
    }
    if (ebene.startsWith(QLatin1String("weitere"))) { // further branches of the larger plant
        const bool unten = ebene.endsWith(QLatin1Char('1'));
        const bool fbh = ebene.contains(QLatin1String("fbh"));
        const double xv = 70, xr = 44, y = unten ? A.yR + 18 : 30;
        s.Linie(xv, y, xv + 30, y, QStringLiteral("la"));
        s.Linie(xr, y + 12, xv + 30, y + 12, QStringLiteral("l"));
        Punkt(s, xv, y, true);
        Punkt(s, xr, y + 12, false);
        if (fbh)
            Fussbodenheizung(s, xv + 30, y - 4, 30, 20, 2);
        else
            Heizkoerper(s, xv + 30, y - 4, 30, 20);
        s.Text(xv + 66, y + 10, QStringLiteral("weiterer Strang"), 's', 9);
        return s.Svg();
    }
    if (ebene == QLatin1String("pumpe")) {
        Pumpe(s, A.xPumpe, A.yV, 12);
    } else if (ebene == QLatin1String("mischer")) {
        s.Linie(A.xMischer, A.yV + g, A.xMischer, A.yR, QStringLiteral("l"));
        Punkt(s, A.xMischer, A.yR, false);
        Mischer(s, A.xMischer, A.yV, g);
    } else if (ebene == QLatin1String("wmzvor") || ebene == QLatin1String("wmznach")) {
        Waermezaehler(s, ebene == QLatin1String("wmzvor") ? A.xWMZVor : A.xWMZNach, A.yR, g, A.yV);
    } else if (ebene == QLatin1String("rvvvor") || ebene == QLatin1String("rvvnach")) {
        Rueckflussverhinderer(s, ebene == QLatin1String("rvvvor") ? A.xRVVVor : A.xRVVNach, A.yV, g);
    } else if (ebene == QLatin1String("svor") || ebene == QLatin1String("snach")) {
        Sondereinbau(s, ebene == QLatin1String("svor") ? A.xSVor : A.xSNach, A.yV, g);
    } else if (ebene == QLatin1String("ddr")) {
        Differenzdruckregler(s, A.xRegler, A.yR, g, A.yV);
    } else if (ebene == QLatin1String("usv")) {
        Punkt(s, A.xRegler, A.yV, true);
        Punkt(s, A.xRegler, A.yR, false);
        Ueberstroemventil(s, A.xRegler, A.yV, A.yR, g);
        s.Text(A.xRegler - 12, (A.yV + A.yR) / 2 + 4, QStringLiteral("ÜV"), 'e', 10);
    } else if (ebene == QLatin1String("strv")) {
        Strangregulierventil(s, A.xRegler, A.yR, g);
        s.Text(A.xRegler, A.yR + 24, QStringLiteral("STRV"), 'm', 9);
    } else {
        throw std::runtime_error(QStringLiteral("anlage: unbekannte Ebene %1").arg(ebene).toStdString());
    }
    return s.Svg();
}

// ---- Circuit pictures 360 x 220 (circuit page and results page) -----------------------------------

QString Kreis(const QString& p, const TBildEintrag& e) {
    const QStringList t = p.split(QLatin1Char(':'));
    const bool fbh = t.value(0) == QLatin1String("fbh"), ergebnis = t.value(1) == QLatin1String("ergebnis");
    TSvg s(e.iBreite, e.iHoehe, 10);
    const double yV = 70, yR = 170, xE = 70, xP = xE + 26;
    Kessel(s, 10, yV - 18, xE - 10, yR - yV + 36, QStringLiteral("Wärme-\nerzeuger"));
    Pumpe(s, xP, yV, 11);
    s.Linie(xE, yV, xP - 11, yV, QStringLiteral("la"));
    const QList<double> xs = {196, 252, 308};
    const double xv = 200; // manifold feed
    const double xEndeV = fbh ? xv : xs.last(), xEndeR = fbh ? xv + 16 : xs.last() + 24;
    s.Linie(xP + 11, yV, xEndeV, yV, QStringLiteral("la"));
    s.Linie(xE, yR, xEndeR, yR, QStringLiteral("l"));
    if (!fbh) {
        // Radiators at growing distance from the pump; the farthest closes the longest branch.
        for (double x : xs) {
            s.Linie(x, yV, x, 100, QStringLiteral("la"));
            if (x != xs.last())
                Punkt(s, x, yV, true);
            Thermostatventil(s, x, 106, 5);
            s.Linie(x, 111, x, 118, QStringLiteral("la"));
            Heizkoerper(s, x - 4, 118, 30, 34);
            s.Linie(x + 24, 152, x + 24, yR, QStringLiteral("l"));
            if (x != xs.last())
                Punkt(s, x + 24, yR, false);
        }
    } else {
        // Manifold with its valves and the heating loops.
        s.Linie(xv, yV, xv, 80, QStringLiteral("la"));
        s.Linie(xv + 16, 158, xv + 16, yR, QStringLiteral("l"));
        VerteilerMitKreisen(s, xv - 8, xv + 24, 80, 158, 92, 3, ergebnis);
    }
    if (!ergebnis) {
        s.Text(xE + 6, yV + 28, QStringLiteral("ϑV Vorlauftemperatur"), 's', 9.5, false, true);
        s.Text(xE + 6, yR - 6, QStringLiteral("ϑR Rücklauftemperatur"), 's', 9.5);
        if (!fbh) {
            // The longest branch, flow and return, as a dashed path beside the pipes.
            const double xr = xs.last() + 24 + 8;
            s.Polylinie({{xE, yV - 8}, {xs.last() + 8, yV - 8}, {xs.last() + 8, 100}}, QStringLiteral("ha"));
            s.Polylinie({{xr, 150}, {xr, yR + 8}, {xE, yR + 8}}, QStringLiteral("ha"));
            s.Text(e.iBreite - 6, yR + 26, QStringLiteral("längster Strang (Vor- und Rücklauf)"), 'e', 9.5,
                   false, true);
        } else {
            s.Text(xv + 8, yR + 16, QStringLiteral("Verteiler"), 'm', 9);
            s.Text(xv + 84, yR + 2, QStringLiteral("Heizkreise"), 'm', 9);
            s.Text(xv - 60, e.iHoehe - 8, QStringLiteral("Zuleitung zum Verteiler (Vor- und Rücklauf)"), 's',
                   9);
            s.Pfeil(QPointF(xv - 50, e.iHoehe - 18), QPointF(xv - 50, yR + 3), QStringLiteral("d"));
        }
    } else {
        s.Text(xE + 2, yV - 20, QStringLiteral("Förderhöhe der Pumpe"), 's', 10, false, true);
        if (!fbh) {
            s.Text(xs.last() + 9, 96, QStringLiteral("Δp Ventil"), 's', 9);
            s.Text(xs.first() - 20, 30, QStringLiteral("Voreinstellung je Ventil"), 's', 9);
            s.Pfeil(QPointF(xs.first() + 8, 34), QPointF(xs.first() + 2, 98), QStringLiteral("d"));
            s.Text(xE + 6, yR + 20, QStringLiteral("Volumenstrom des Heizkreises"), 's', 9);
        } else {
            s.Text(xv + 38, yR + 2, QStringLiteral("Volumenstrom je Heizkreis"), 's', 8.5);
            s.Text(xv + 40, e.iHoehe - 8, QStringLiteral("Voreinstellung je Heizkreis (Verteilerventile)"),
                   'm', 9);
            s.Pfeil(QPointF(xv + 14, e.iHoehe - 20), QPointF(xv + 29, 157), QStringLiteral("d"));
        }
    }
    return s.Svg();
}

// ---- Cells of the system scheme grid: 150 x 40 per branch, 54 x 40 for the plant ---------------
// Risers at fixed places so that the cells of a column join: flow at x 58, return at x 92; the
// headers in the pump row at y 26 (flow) and y 34 (return).
QString Zelle(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9, 0.8);
    const double xv = 58, xr = 92, h = e.iHoehe, g = 6;
    const auto steigen = [&](double yBis) {
        s.Linie(xv, 0, xv, yBis, QStringLiteral("la"));
        s.Linie(xr, 0, xr, yBis, QStringLiteral("l"));
    };
    if (art == QLatin1String("hk") || art == QLatin1String("fbh")) {
        s.Linie(xv, 20, xv, h, QStringLiteral("la"));
        s.Linie(xr, 20, xr, h, QStringLiteral("l"));
        if (art == QLatin1String("hk"))
            Heizkoerper(s, xv - 6, 4, xr - xv + 12, 18);
        else
            Fussbodenheizung(s, xv - 6, 4, xr - xv + 12, 18, 3);
    } else if (art == QLatin1String("leitung") || art == QLatin1String("leitung35")) {
        steigen(h);
    } else if (art == QLatin1String("sonder")) {
        steigen(h);
        Sondereinbau(s, xv, h / 2, g, QStringLiteral("S"));
    } else if (art == QLatin1String("wmz")) {
        steigen(h);
        // The meter sits on the return, its sensor on the flow.
        s.Linie(xv, h / 2, xr - 10, h / 2, QStringLiteral("h"));
        s.Kreis(xv, h / 2, 1.8, QStringLiteral("p"));
        s.Rechteck(xr - 10, h / 2 - 6, 20, 12, QStringLiteral("lw"));
        s.Text(xr, h / 2 + 3, QStringLiteral("WMZ"), 'm', 7);
    } else if (art == QLatin1String("ddr")) {
        steigen(h);
        Ventil(s, xr, h / 2 + 4, g, true);
        s.Pfad(
            QStringLiteral("M%1 %2 A6,6 0 0 1 %3 %2 Z").arg(Zahl(xr + 8), Zahl(h / 2 + 4 - 6), Zahl(xr + 8)),
            QStringLiteral("lw"));
        s.Linie(xr + 3, h / 2 - 2, xr + 14, h / 2 - 2, QStringLiteral("l"));
        s.Pfad(QStringLiteral("M%1 %2 a6,6 0 0 1 0 12 Z").arg(Zahl(xr + 14), Zahl(h / 2 - 8)),
               QStringLiteral("lw"));
        s.Linie(xr + 17, h / 2 - 8, xr + 17, 5, QStringLiteral("h"));
        s.Linie(xr + 17, 5, xv, 5, QStringLiteral("h"));
        s.Kreis(xv, 5, 1.8, QStringLiteral("p"));
        s.Text(xr + 32, h / 2 + 4, QStringLiteral("Δp"), 'm', 9);
    } else if (art == QLatin1String("strreg")) {
        steigen(h);
        Ventil(s, xr, h / 2, g, true);
        s.Linie(xr, h / 2, xr + 9, h / 2, QStringLiteral("l"));
        s.Linie(xr + 9, h / 2 - 5, xr + 9, h / 2 + 5, QStringLiteral("l"));
        s.Text(xr + 30, h / 2 + 3, QStringLiteral("STRV"), 'm', 8);
    } else if (art == QLatin1String("usv")) {
        steigen(h);
        s.Linie(xv, h / 2, xr, h / 2, QStringLiteral("l"));
        Punkt(s, xv, h / 2, true);
        Punkt(s, xr, h / 2, false);
        Ventil(s, (xv + xr) / 2, h / 2, g);
        s.Text(xr + 22, h / 2 + 3, QStringLiteral("ÜV"), 'm', 9);
    } else if (art == QLatin1String("mischer")) {
        steigen(h);
        s.Linie(xv, h / 2, xr, h / 2, QStringLiteral("l"));
        Punkt(s, xr, h / 2, false);
        // Three-way mixer on the flow, its third way to the bypass.
        s.Polygon({{xv - 5, h / 2 - 10}, {xv + 5, h / 2 - 10}, {xv, h / 2}}, QStringLiteral("lw"));
        s.Polygon({{xv - 5, h / 2 + 10}, {xv + 5, h / 2 + 10}, {xv, h / 2}}, QStringLiteral("lw"));
        s.Polygon({{xv + 10, h / 2 - 5}, {xv + 10, h / 2 + 5}, {xv, h / 2}}, QStringLiteral("lw"));
        s.Linie(xv, h / 2, xv - 9, h / 2, QStringLiteral("l"));
        s.Rechteck(xv - 19, h / 2 - 5, 10, 10, QStringLiteral("lw"));
        s.Text(xv - 14, h / 2 + 3.5, QStringLiteral("M"), 'm', 8);
    } else if (art.startsWith(QLatin1String("strang"))) {
        // Pump row: the risers meet the headers; with a pump on the flow; "ende": last branch.
        const bool pumpe = art.contains(QLatin1String("mp")), ende = art.endsWith(QLatin1String("ende"));
        const double hv = 26, hr = 34;
        s.Linie(xv, 0, xv, hv, QStringLiteral("la"));
        s.Linie(xr, 0, xr, hr, QStringLiteral("l"));
        s.Linie(0, hv, ende ? xv : e.iBreite, hv, QStringLiteral("la"));
        s.Linie(0, hr, ende ? xr : e.iBreite, hr, QStringLiteral("l"));
        Punkt(s, xv, hv, true);
        Punkt(s, xr, hr, false);
        if (pumpe)
            Pumpe(s, xv, 12, 8, false, true);
        else
            s.Text(xv + 17, 16, QString(), 's', 8);
    } else if (art == QLatin1String("pumpez") || art == QLatin1String("pumpezohne")) {
        // Plant column: the central plant feeds the headers, with or without the central pump.
        const double hv = 26, hr = 34;
        s.Linie(0, hv, e.iBreite, hv, QStringLiteral("la"));
        s.Linie(0, hr, e.iBreite, hr, QStringLiteral("l"));
        if (art == QLatin1String("pumpez")) {
            Pumpe(s, 26, hv, 8, true);
        } else {
            s.Text(27, 15, QStringLiteral("ohne Pumpe"), 'm', 7.5);
        }
    } else {
        throw std::runtime_error(QStringLiteral("schema: unbekannte Zelle %1").arg(art).toStdString());
    }
    return s.Svg();
}

// ---- Underfloor sketch of the underfloor grid (85 x 85) -----------------------------------------

QString Fbh(const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 8, 0.8);
    s.Rechteck(6, 6, e.iBreite - 12, e.iHoehe - 12, QStringLiteral("lw"));
    // Spiral laid meander from the manifold at the bottom left.
    QList<QPointF> m;
    const double l = 14, r = e.iBreite - 14, o = 14;
    for (int i = 0; i < 6; ++i) {
        const double x = l + i * (r - l) / 5.0;
        if (i % 2 == 0)
            m << QPointF(x, e.iHoehe - 20) << QPointF(x, o);
        else
            m << QPointF(x, o) << QPointF(x, e.iHoehe - 20);
    }
    s.Polylinie(m, QStringLiteral("la"));
    s.Linie(l, e.iHoehe - 20, l, e.iHoehe - 6, QStringLiteral("la"));
    s.Linie(r, e.iHoehe - 20, r, e.iHoehe - 12, QStringLiteral("la"));
    s.Linie(r, e.iHoehe - 12, l + 6, e.iHoehe - 12, QStringLiteral("l"));
    s.Linie(l + 6, e.iHoehe - 12, l + 6, e.iHoehe - 6, QStringLiteral("l"));
    return s.Svg();
}

// ---- Manifolds of the manifold explanation: with and without flow indicators ----------------------

QString Verteiler(const QString& art, const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 9, 0.9);
    const bool anzeige = art == QLatin1String("mit");
    const double l = 34, r = e.iBreite - 14, yV = 42, yR = e.iHoehe - 44;
    s.Rechteck(l, yV - 5, r - l, 10, QStringLiteral("lat"), 3);
    s.Rechteck(l, yR - 5, r - l, 10, QStringLiteral("lt"), 3);
    s.Text(l - 4, yV + 4, QStringLiteral("VL"), 'e', 9, true, true);
    s.Text(l - 4, yR + 4, QStringLiteral("RL"), 'e', 9, true);
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        const double x = l + 16 + i * (r - l - 26) / (n - 1);
        if (anzeige) {
            // Flow indicator above the flow bar: sight glass with a scale.
            s.Rechteck(x - 4, yV - 30, 8, 24, QStringLiteral("lw"), 3);
            for (int k = 1; k < 4; ++k)
                s.Linie(x - 2, yV - 30 + k * 6, x + 2, yV - 30 + k * 6, QStringLiteral("d"));
            s.Rechteck(x - 3, yV - 18, 6, 4, QStringLiteral("pa"));
        } else {
            s.Rechteck(x - 3, yV - 14, 6, 9, QStringLiteral("lw"), 1);
        }
        // Valve on the return bar with its cap.
        s.Rechteck(x - 4, yR + 5, 8, 9, QStringLiteral("lw"), 1.5);
        // Outlets to the loops.
        s.Linie(x, yV + 5, x, yV + 18, QStringLiteral("la"));
        s.Linie(x, yR - 5, x, yR - 18, QStringLiteral("l"));
        s.Pfeil(QPointF(x, yV + 10), QPointF(x, yV + 20), QStringLiteral("la"));
    }
    s.Text((l + r) / 2, e.iHoehe - 6,
           anzeige ? QStringLiteral("Durchflussanzeiger im Vorlauf") : QStringLiteral("Ventile im Rücklauf"),
           'm', 8.5);
    return s.Svg();
}

// ---- OK mark -----------------------------------------------------------------------------------

QString Ok(const TBildEintrag& e) {
    TSvg s(e.iBreite, e.iHoehe, 8, e.iBreite / 24.0);
    const double k = e.iBreite / 24.0;
    s.Kreis(12 * k, 12 * k, 10.5 * k, QStringLiteral("pa"));
    s.Roh(
        QStringLiteral("<polyline points=\"%1,%2 %3,%4 %5,%6\" style=\"fill:none;stroke:#fff;stroke-width:%7;"
                       "stroke-linecap:round;stroke-linejoin:round\"/>")
            .arg(Zahl(6.5 * k), Zahl(12.5 * k), Zahl(10.5 * k), Zahl(16.5 * k), Zahl(17.5 * k), Zahl(8 * k),
                 Zahl(2.6 * k)));
    return s.Svg();
}

QString F_Anlage(const QString& p, const TBildEintrag& e, const QString&) {
    return Anlage(p, e);
}
QString F_Kreis(const QString& p, const TBildEintrag& e, const QString&) {
    return Kreis(p, e);
}
QString F_Zelle(const QString& p, const TBildEintrag& e, const QString&) {
    return Zelle(p, e);
}
QString F_Fbh(const QString&, const TBildEintrag& e, const QString&) {
    return Fbh(e);
}
QString F_Verteiler(const QString& p, const TBildEintrag& e, const QString&) {
    return Verteiler(p, e);
}
QString F_Ok(const QString&, const TBildEintrag& e, const QString&) {
    return Ok(e);
}
TFamilieAnmelden a1("anlage", F_Anlage);
TFamilieAnmelden a2("kreis", F_Kreis);
TFamilieAnmelden a3("schema", F_Zelle);
TFamilieAnmelden a4("fbhskizze", F_Fbh);
TFamilieAnmelden a5("verteiler", F_Verteiler);
TFamilieAnmelden a6("ok", F_Ok);

} // namespace
