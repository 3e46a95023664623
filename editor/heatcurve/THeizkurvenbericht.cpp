/*
 * Builds the one-page heating-curve report from ready texts and chart data. HeizkurvenVariante
 * turns controller make and generator entry into a variant, which steers colour, title picture and
 * the heat-pump block. ErstelleHeizkurvenbericht lays out the bands with bracketed names such as
 * [VLMAX], and the report's value handler passes a name to HeizkurvenWert, which supplies the
 * text; layout and handler must therefore spell the names alike. The chart goes into the same band
 * as the rows, drawn by ZeichneDiagramm, with SchneideSenkrecht cutting its lines at the plot's
 * upper and lower edge.
 */
#include "editor/heatcurve/THeizkurvenbericht.h"

#include "common/TBib.h"
#include "editor/heatcurve/Heizkurve.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>
#include <utility>
#include <vector>

using namespace platform::report;

THeizkurvenVariante HeizkurvenVariante(const QString& sHersteller, const QString& sEintrag) {
    const bool bWP = sEintrag.contains(QStringLiteral("Wärmepumpe"));
    if (sHersteller == sReglerVaillant)
        return bWP ? THeizkurvenVariante::VaillantWP : THeizkurvenVariante::Vaillant;
    return bWP ? THeizkurvenVariante::ViessmannWP : THeizkurvenVariante::Viessmann;
}

bool IstWPVariante(THeizkurvenVariante v) {
    return v == THeizkurvenVariante::VaillantWP || v == THeizkurvenVariante::ViessmannWP;
}

// With alternativ and parallel both set the result is "parallel"; with none set it is empty.
QString BetriebsText(bool bMonovalent, bool bAlternativ, bool bParallel, bool bTeilParallel) {
    QString s;
    if (bMonovalent)
        s = QStringLiteral("monovalent");
    if (bAlternativ)
        s = QStringLiteral("alternativ");
    if (bParallel)
        s = QStringLiteral("parallel");
    if (bTeilParallel)
        s = QStringLiteral("teilparallel");
    return s;
}

void HeizkurvenWert(THeizkurvenVariante v, const THeizkurvenWerte& w, const QString& n, QVariant& value) {
    const QString sGrad = QStringLiteral("°C");
    const QString sKW = QStringLiteral(" kW");
    if (n == u"Projektbezeichnung")
        value = w.sProjekt;
    else if (n == u"ADRESSE")
        value = w.sAdresse;
    else if (n == u"DATUM")
        value = w.sDatum;
    else if (n == u"HEIZKURVE")
        value = w.sHeizkurve;
    else if (n == u"AUSSENTEMP")
        value = w.sAussen + sGrad;
    else if (n == u"RAUMSOLL")
        value = w.sRaumSoll + sGrad;
    else if (n == u"HEIZGRENZ")
        value = w.sHeizgrenz + sGrad;
    else if (n == u"VLMAX")
        value = w.sVLMax + sGrad;
    else if (n == u"VLMIN")
        value = w.sVLMin + sGrad;
    else if (!IstWPVariante(v)) {
        // This branch takes every name not matched so far, so without a heat pump WPKW and the
        // names after it leave value untouched. The heat-pump variants in turn do not know
        // WAERMEERZ, which matches the rows ErstelleHeizkurvenbericht lays out for them.
        if (n == u"WAERMEERZ")
            value = w.sEintrag;
    } else if (n == u"WPKW")
        value = w.sWPkW + sKW;
    else if (n == u"HZLAST")
        value = w.sHzLast + sKW;
    else if (n == u"ZUSCHL1")
        value = w.sZuschlag1 + sKW;
    else if (n == u"ZUSCHL2")
        value = w.sZuschlag2 + sKW;
    else if (n == u"BETRIEB")
        value = w.sBetrieb;
    else if (n == u"DAA")
        value = w.sDA + QStringLiteral("%");
}

namespace {

// A heading bar in white bold; returns the y below it.
qreal Balken(Band& b, qreal y, qreal fBreite, const QColor& farbe, const QString& sText) {
    b.addRect({0, y, fBreite, 18}, farbe);
    b.addText({0, y, fBreite, 18}, sText).literal().bold().textColor(Qt::white).pointSize(10);
    // The bar is 18 high, the other 6 are the gap below: a bar at 64 returns 88.
    return y + 24;
}

// The part of the segment a-b between the heights yUnten and yOben (y grows downwards); false when
// none of it lies there.
bool SchneideSenkrecht(QPointF& a, QPointF& b, qreal yOben, qreal yUnten) {
    const auto schneide = [&](QPointF& p, const QPointF& q, qreal yGrenze) {
        // Linear interpolation along p-q: from (0, -10) towards (20, 30) the limit 0 is met at x =
        // 0 + 20 * 10 / 40 = 5.
        p = QPointF(p.x() + (q.x() - p.x()) * (yGrenze - p.y()) / (q.y() - p.y()), yGrenze);
    };
    // With both ends beyond the same limit nothing is visible. This test also keeps schneide from
    // dividing by zero: an end that is still cut afterwards lies at another height than its
    // partner.
    if ((a.y() < yOben && b.y() < yOben) || (a.y() > yUnten && b.y() > yUnten))
        return false;
    if (a.y() < yOben)
        schneide(a, b, yOben);
    else if (a.y() > yUnten)
        schneide(a, b, yUnten);
    if (b.y() < yOben)
        schneide(b, a, yOben);
    else if (b.y() > yUnten)
        schneide(b, a, yUnten);
    return true;
}

QString AchsText(double d) {
    // Rounds to two decimals, since the grid values come from repeated addition: 0.1 added three
    // times carries a tiny excess over 0.3, which is removed here.
    return TBib::FloatToStr(std::round(d * 100) / 100);
}

// The chart in the rectangle r of the band: titles, the labelled grid, the frame and the lines.
void ZeichneDiagramm(Band& b, const QRectF& r, const THeizkurvenDiagramm& d) {
    constexpr qreal kText = 14;
    // Leaves 34 on the left and 12 on the right, 20 above for the title, 34 below for the step
    // labels and the axis title. A chart of 525 by 334 keeps a plot of 479 by 280.
    const QRectF plot(r.left() + 34, r.top() + kText + 6, r.width() - 34 - 12, r.height() - kText - 6 - 2 * kText - 6);
    // An empty range would divide by zero below, and a step of 0 would never end the loops. The
    // negated comparisons also catch NaN. The chart's area then stays blank.
    if (!(d.dXMax > d.dXMin) || !(d.dYMax > d.dYMin) || !(d.dXSchritt > 0) || !(d.dYSchritt > 0))
        return;
    const auto px = [&](double x) { return plot.left() + (x - d.dXMin) / (d.dXMax - d.dXMin) * plot.width(); };
    const auto py = [&](double y) { return plot.bottom() - (y - d.dYMin) / (d.dYMax - d.dYMin) * plot.height(); };
    const QColor gitter(210, 210, 210);
    b.addText({r.left(), r.top(), r.width(), kText}, QStringLiteral("Vorlauftemperatur [°C]")).literal().pointSize(8);
    // The small allowance keeps the last grid line when the added steps end a hair above dYMax.
    // From 20 to 75 by 5 this gives 12 lines.
    for (double y = d.dYMin; y <= d.dYMax + 1e-9; y += d.dYSchritt) {
        b.addLine({plot.left(), py(y)}, {plot.right(), py(y)}, 0.5, gitter);
        b.addText({r.left(), py(y) - kText / 2, 30, kText}, AchsText(y))
            .literal()
            .pointSize(8)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (double x = d.dXMin; x <= d.dXMax + 1e-9; x += d.dXSchritt) {
        b.addLine({px(x), plot.top()}, {px(x), plot.bottom()}, 0.5, gitter);
        b.addText({px(x) - 20, plot.bottom() + 3, 40, kText}, AchsText(x)).literal().pointSize(8).aligned(Qt::AlignCenter);
    }
    b.addText({plot.left(), plot.bottom() + kText + 6, plot.width(), kText}, QStringLiteral("Außentemperatur [°C]"))
        .literal()
        .pointSize(8)
        .aligned(Qt::AlignCenter);
    b.addRect(plot, QColor()).framed(AllSides, 0.75, Qt::gray);
    // Two neighbouring points give one segment, so a line with a single point draws nothing. Only
    // the height is cut to the plot; the outside temperatures must lie within dXMin to dXMax.
    for (const THeizkurvenDiagramm::Linie& l : d.linien)
        for (qsizetype i = 1; i < l.punkte.size(); ++i) {
            QPointF a(px(l.punkte[i - 1].x()), py(l.punkte[i - 1].y()));
            QPointF e(px(l.punkte[i].x()), py(l.punkte[i].y()));
            if (SchneideSenkrecht(a, e, plot.top(), plot.bottom()))
                b.addLine(a, e, 2, l.farbe);
        }
}

} // namespace

Report ErstelleHeizkurvenbericht(THeizkurvenVariante v, const THeizkurvenWerte& w, const THeizkurvenDiagramm& kurve,
                                 const QImage& titelbild) {
    const bool bVaillant = v == THeizkurvenVariante::Vaillant || v == THeizkurvenVariante::VaillantWP;
    const bool bWP = IstWPVariante(v);
    const QColor farbe = bVaillant ? QColor(63, 129, 119) : QGuiApplication::palette().color(QPalette::Highlight);

    Report r;
    r.title = QStringLiteral("Heizkurve");
    // Captured by copy, so the handler stays usable after this function's arguments are gone.
    r.variables = [v, w](const QString& sName, QVariant& value) { HeizkurvenWert(v, w, sName, value); };
    ReportPage& p = r.addPage(QPageLayout::Portrait, {10, 10, 10, 10});
    const qreal fBreite = p.contentUnits().width();

    Band& titel = p.addBand(BandKind::ReportTitle, 70);
    if (bVaillant)
        titel.addImage({0, 0, 170, 64}, titelbild, PictureFit::KeepAspect);
    titel.addText({fBreite - 150, 0, 150, 16}, QStringLiteral("[DATUM]")).aligned(Qt::AlignRight | Qt::AlignVCenter);

    std::vector<std::pair<QString, QString>> zeilen;
    if (!bWP)
        zeilen.push_back({QStringLiteral("Wärmeerzeuger"), QStringLiteral("[WAERMEERZ]")});
    zeilen.insert(zeilen.end(), {{QStringLiteral("Heizkurve:"), QStringLiteral("[HEIZKURVE]")},
                                 {QStringLiteral("Außentemperatur:"), QStringLiteral("[AUSSENTEMP]")},
                                 {QStringLiteral("Raumsolltemperatur:"), QStringLiteral("[RAUMSOLL]")},
                                 {QStringLiteral("Heizgrenztemperatur:"), QStringLiteral("[HEIZGRENZ]")},
                                 {QStringLiteral("Max. Vorlauftemperatur:"), QStringLiteral("[VLMAX]")},
                                 {QStringLiteral("Min. Vorlauftemperatur:"), QStringLiteral("[VLMIN]")}});
    // Values right-aligned at the page's edge; their boxes reach back to the labels' column, so
    // that a long generator entry ("Gas-Brennwertkessel – Heizkreis Süd und alle Stränge ohne
    // Mischer") stands whole.
    constexpr qreal kZeile = 18;
    constexpr qreal fLabel = 260;
    // Writes the rows downwards from y and returns the y below the last one. Labels are literal;
    // the values are bracketed names for HeizkurvenWert.
    auto schreibe = [&](Band& b, qreal y, const std::vector<std::pair<QString, QString>>& l) {
        for (const auto& [sLabel, sWert] : l) {
            b.addText({0, y, fLabel, kZeile}, sLabel).literal().pointSize(10);
            b.addText({fLabel, y, fBreite - fLabel, kZeile}, sWert)
                .aligned(Qt::AlignRight | Qt::AlignVCenter)
                .pointSize(10);
            y += kZeile;
        }
        return y;
    };

    // The height is not known yet and is set at the end, once y has run through all blocks.
    Band& kind = p.addBand(BandKind::Child, 0);
    qreal y = 0;
    kind.addRect({0, y, fBreite, 6}, farbe);
    y += 14;
    kind.addText({0, y, 180, 18}, QStringLiteral("Projektbezeichnung:")).literal().bold().pointSize(10);
    kind.addText({180, y, fBreite - 180, 18}, QStringLiteral("[Projektbezeichnung]")).bold().pointSize(10);
    y += 20;
    kind.addText({0, y, fBreite, 18}, QStringLiteral("[ADRESSE]")).pointSize(10);
    y += 30;
    y = Balken(kind, y, fBreite, farbe, QStringLiteral("Benötigte Reglereinstellung:"));
    y = schreibe(kind, y, zeilen);
    if (bWP) {
        y += 10;
        y = Balken(kind, y, fBreite, farbe, QStringLiteral("     Ermittlung Bivalenzpunkt (Temperatur):"));
        y = schreibe(kind, y,
                     {{QStringLiteral("Nennleistung Wärmepumpe:"), QStringLiteral("[WPKW]")},
                      {QStringLiteral("Gebäudeheizlast:"), QStringLiteral("[HZLAST]")},
                      {QStringLiteral("Zuschlag 1:"), QStringLiteral("[ZUSCHL1]")},
                      {QStringLiteral("Zuschlag 2:"), QStringLiteral("[ZUSCHL2]")},
                      {QStringLiteral("Betrieb:"), QStringLiteral("[BETRIEB]")},
                      {QStringLiteral("Deckungsanteil:"), QStringLiteral("[DAA]")}});
    }
    y += 10;
    y = Balken(kind, y, fBreite, farbe, QStringLiteral("     Grafische Darstellung der individuellen Heizkurve:"));
    // The factor fBreite / 718 keeps the ratio of 525 to 334 at any page width.
    ZeichneDiagramm(kind, {0, y, 525 * fBreite / 718, 334 * fBreite / 718}, kurve);
    // Without a heat pump y is 248 here, with one 372; at a width of 718 the band becomes 248 +
    // 334 + 4 = 586 or 710 high.
    kind.height = y + 334 * fBreite / 718 + 4;

    p.addBand(BandKind::PageFooter, 20).addText({0, 4, fBreite, 14}, QStringLiteral("Seite 1")).literal().aligned(Qt::AlignCenter);
    return r;
}
