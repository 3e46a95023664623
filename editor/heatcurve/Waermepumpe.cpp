// The heat pump's power share and its coverage shares by operating mode.

#include "editor/heatcurve/Waermepumpe.h"

#include "editor/heatcurve/Waermeerzeuger.h"

#include "common/TBib.h"

#include <algorithm>

QString MediumFuerWaermequelle(const QString& sWaermequelle) {
    return sWaermequelle == QLatin1String("Luft") ? QStringLiteral("Luft") : QStringLiteral("Sole");
}

TDeckungsanteil ErmittleDeckungsanteil(double dLA, const QString& sWaermequelle,
                                       const std::vector<TDeckungsZeile>& tabelle) {
    TDeckungsanteil r;
    if (sWaermequelle.isEmpty() || !(dLA >= 20))
        return r;
    const QString sMedium = MediumFuerWaermequelle(sWaermequelle);
    std::vector<TDeckungsZeile> zeilen;
    for (const TDeckungsZeile& z : tabelle)
        if (z.sMedium == sMedium)
            zeilen.push_back(z);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const TDeckungsZeile& a, const TDeckungsZeile& b) { return a.dLA < b.dLA; });

    if (zeilen.empty())
        return r;
    // The rows that enclose LA: the last at or below it and the next. With rows every 10 % this is
    // the pair "first row at LA − 10 or above and the next"; with gaps or twin rows it still never
    // extrapolates nor divides by zero. Outside the rows the nearest row holds.
    const auto oben = std::upper_bound(zeilen.begin(), zeilen.end(), dLA,
                                       [](double d, const TDeckungsZeile& z) { return d < z.dLA; });
    const auto anteile = [&r](double dDAP, double dDAA) {
        r.iDAP = static_cast<int>(TBib::RundeN(0, dDAP));
        r.iDAA = static_cast<int>(TBib::RundeN(0, dDAA));
        return r;
    };
    if (oben == zeilen.begin())
        return anteile(oben->dDAP * 100, oben->dDAA * 100);
    const auto unten = std::prev(oben);
    if (oben == zeilen.end())
        return anteile(unten->dDAP * 100, unten->dDAA * 100);
    const double la1 = unten->dLA;
    const double la2 = oben->dLA;
    const auto linear = [&](double d1, double d2) {
        return ((la2 - dLA) * d1 * 100 + (dLA - la1) * d2 * 100) / (la2 - la1);
    };
    return anteile(linear(unten->dDAP, oben->dDAP), linear(unten->dDAA, oben->dDAA));
}

QString WPBetriebText(TWPBetrieb b) {
    switch (b) {
    case TWPBetrieb::Monovalent:
        return QStringLiteral("monovalent");
    case TWPBetrieb::Alternativ:
        return QStringLiteral("alternativ");
    case TWPBetrieb::Parallel:
        return QStringLiteral("parallel");
    case TWPBetrieb::TeilParallel:
        return QStringLiteral("teilparallel");
    }
    return QString();
}

TWPBetrieb WPBetriebAusText(const QString& s) {
    for (TWPBetrieb b : {TWPBetrieb::Monovalent, TWPBetrieb::Parallel, TWPBetrieb::TeilParallel})
        if (s == WPBetriebText(b))
            return b;
    return TWPBetrieb::Alternativ;
}

TWPAnteil BerechneWPAnteil(const TWPEingabe& e, const std::vector<TDeckungsZeile>& tabelle) {
    TWPAnteil r;
    r.sLeistungWP = e.sLeistungWP;
    if (!IstWaermepumpenEintrag(e.sEintrag))
        return r;
    r.bSichtbar = true;
    r.dHeizlastKW = TBib::Runde1(e.dHeizlastKW);
    const double dGesamt = r.dHeizlastKW + TBib::Text2Zahl(e.sZuschlag1) + TBib::Text2Zahl(e.sZuschlag2);
    if (r.sLeistungWP.isEmpty() || r.sLeistungWP == QLatin1String("0"))
        r.sLeistungWP = TBib::FloatToStr(r.dHeizlastKW);
    const double dLeistung = TBib::Text2Zahl(r.sLeistungWP);

    // Supplements below zero could make the demand vanish: no share then, never a division by 0.
    if (r.dHeizlastKW > 0 && dGesamt > 0)
        r.dLA = std::clamp(TBib::Runde2(dLeistung / dGesamt) * 100, 0.0, 100.0);
    r.bHinweisDA = e.betrieb == TWPBetrieb::Monovalent && r.dLA < 99;

    if (e.betrieb == TWPBetrieb::Monovalent) {
        r.sDA = TBib::FloatToStr(r.dLA);
        return r;
    }
    r.da = ErmittleDeckungsanteil(r.dLA, e.sWaermequelle, tabelle);
    const QString sDAP = QString::number(r.da.iDAP);
    const QString sDAA = QString::number(r.da.iDAA);
    switch (e.betrieb) {
    case TWPBetrieb::Parallel:
        r.sDA = sDAP;
        break;
    case TWPBetrieb::TeilParallel:
        r.sDA = r.da.iDAP == 100 && r.da.iDAA == 100 ? QStringLiteral("100") : sDAA + QStringLiteral(" - ") + sDAP;
        break;
    default:
        r.sDA = sDAA;
        break;
    }
    return r;
}
