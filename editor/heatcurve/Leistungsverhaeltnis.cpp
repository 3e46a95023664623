// Least favourable room, its load line and the output line of its heating surfaces.

#include "editor/heatcurve/Leistungsverhaeltnis.h"

#include "editor/heatcurve/Waermeerzeuger.h"
#include "editor/surfaces/FBHKennlinie.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/NormLeistung.h"

#include "common/TBib.h"

#include <cmath>

QString TUngRaum::Text() const {
    if (!bGefunden)
        return QString();
    return sHKName + QStringLiteral("; ") + sRaumName + QLatin1Char('#') + sHKID + QStringLiteral("##") + sRaumID +
           (bFBH ? QStringLiteral(";FBH=1") : QStringLiteral(";FBH=0"));
}

QString TUngRaum::Hinweis() const {
    if (!bGefunden)
        return QString();
    return sHKName + QStringLiteral("; ") + sRaumName + (bFBH ? QStringLiteral("; FBH") : QStringLiteral("; HK"));
}

TUngRaum ErmittleUngRaum(const QString& sListe, const std::vector<THeizflaechenZeile>& zeilen) {
    TUngRaum r;
    double dMin = 100;
    for (const THeizflaechenZeile& z : zeilen) {
        if (z.sRaumID.isEmpty() || z.sHKName.isEmpty() || !(z.dUeberDim > 0) || !KreisGelistet(sListe, z.sHKID))
            continue;
        if (z.dUeberDim < dMin) {
            dMin = z.dUeberDim;
            r = {true, z.sHKName, z.sRaumName, z.sHKID, z.sRaumID, z.sBauart == sBauartFBH, z.dUeberDim};
        }
    }
    return r;
}

double ZuDeckendeLast(const TUngRaumDaten& raum) {
    return ErmittleZuDeckendeRaumHzLast(raum.last);
}

TLastPunkt ErmittleRaumHzLast4Raum(const TUngRaumDaten& raum, int iHeizgrenzeC, int iAussenTempC) {
    TLastPunkt p;
    const double dLast = ZuDeckendeLast(raum);
    if (iAussenTempC == -20) {
        // At the design point equal to the heating limit the line has no slope to carry.
        const double dNenner = iHeizgrenzeC - raum.dAussenTempC;
        if (dNenner == 0)
            return p;
        p.dLastW = std::fabs(std::trunc(dLast * (iHeizgrenzeC + 20) / dNenner));
        p.dXC = -20;
        return p;
    }
    if (std::trunc(iAussenTempC - raum.dAussenTempC) == 0) {
        p.dLastW = dLast;
        p.dXC = raum.dAussenTempC;
        p.bAnzeige = true;
    }
    return p;
}

double LogUebertemp(double a, double b, double ti) {
    return (a - b) / std::log((a - ti) / (b - ti));
}

double HKLeistungBeiRaumTemp(const THeizflaechenZeile& z, double ti) {
    return BerechneNormLeistungKor(z.dLeistungW, z.dExponent, z.sBauart, ti);
}

double HKLeistungZeile(const THeizflaechenZeile& z, double ti, double t, double dSpreizungK) {
    const double tr = t - dSpreizungK;
    if (!(tr - ti > 0 && std::log((t - ti) / (tr - ti)) > 0))
        return 0;
    // Q₀ holds at ti already: it scales against the rated excess temperature over ti, not against
    // the 49.8 K of 20 °C a second time.
    return HKLeistungBeiRaumTemp(z, ti) *
           std::pow(LogUebertemp(t, tr, ti) / BezugsUebertemp(IstWPFlach(z.sBauart), ti), z.dExponent);
}

double FBHLeistungZeile(const THeizflaechenZeile& z, double ti, double t, double dZuschlagUebertempK) {
    // Q₀ holds at ti already: it scales against the reference excess temperature at ti, not against
    // the 25 K of 20 °C a second time, so that the output follows the flow's excess over the room.
    const double dBezug = FBHBezugsUebertemp(ti);
    if (!(dBezug > 0)) // the log-mean over the room is undefined: no output to give
        return std::nan("");
    const double q0 = FBHNormLeistungKor(z.dLeistungW, ti);
    const double dT = t - ti - dZuschlagUebertempK;
    if (!(dT > 0 && q0 > 0))
        return 0;
    const double dGrenze = 4 * z.dLeistungW;
    const double e = FBHKennlinie::dExponentInvers;
    // The characteristic's exact inverse; the 0.1 W scan starts just short of it, so that it finds
    // the same step as a scan from 0 (the steps keep their summed rounding) without its cost.
    const double dZiel = q0 * std::pow(dT / dBezug, 1 / e);
    double q = 0;
    while (q < dGrenze && q < dZiel - 0.2)
        q += 0.1;
    for (; q < dGrenze; q += 0.1)
        if (dBezug * std::pow(q / q0, e) >= dT)
            return q;
    return 0;
}

namespace {

// Sum of the rows of one kind, whole watts; a row whose output is not finite counts 0 and marks
// the result.
template <typename F>
THeizflaechenLeistung Summe(const std::vector<THeizflaechenZeile>& zeilen, bool bFBH, F leistung) {
    THeizflaechenLeistung r;
    double dSumme = 0;
    for (const THeizflaechenZeile& z : zeilen) {
        if ((z.sBauart == sBauartFBH) != bFBH)
            continue;
        const double q = leistung(z);
        if (!std::isfinite(q)) {
            r.bFehler = true;
            continue;
        }
        dSumme += q;
    }
    r.dLeistungW = TBib::RundeN(0, dSumme);
    return r;
}

} // namespace

THeizflaechenLeistung BerechneHKLeistung4Raum(const std::vector<THeizflaechenZeile>& zeilen, double ti,
                                              double t, double dSpreizungK) {
    return Summe(zeilen, false, [&](const THeizflaechenZeile& z) { return HKLeistungZeile(z, ti, t, dSpreizungK); });
}

THeizflaechenLeistung BerechneFBHLeistung4Raum(const std::vector<THeizflaechenZeile>& zeilen, double ti,
                                               double t, double dZuschlagUebertempK) {
    return Summe(zeilen, true,
                 [&](const THeizflaechenZeile& z) { return FBHLeistungZeile(z, ti, t, dZuschlagUebertempK); });
}

TLastKurve BerechneRaumHzLastKurve(const THeizkurvenSeite& seite, const TUngRaum& raum,
                                   const std::optional<TUngRaumDaten>& daten) {
    TLastKurve k;
    k.sHinweis = raum.Hinweis();
    if (!(seite.dSteigung > 0))
        return k;
    const int iOben = ObereAussentemp(seite.dRaumTempC);
    for (int ta = -20; ta <= iOben; ++ta) {
        if (ta == seite.iHeizgrenzeC) {
            k.zeilen.push_back({iNrRaumHzLast, seite.sHersteller, ta, 0});
            continue;
        }
        if (ta > seite.iHeizgrenzeC || !raum.bGefunden || !daten)
            continue;
        const TLastPunkt p = ErmittleRaumHzLast4Raum(*daten, seite.iHeizgrenzeC, ta);
        if (p.bAnzeige)
            k.dRaumHzLastW = p.dLastW;
        if (p.dLastW > 0)
            k.zeilen.push_back({iNrRaumHzLast, seite.sHersteller, static_cast<int>(std::trunc(p.dXC)),
                                p.dLastW * 0.001});
    }
    return k;
}

TLeistungKurve BerechneHKLeistungKurve(const THeizkurvenSeite& seite, const TUngRaum& raum,
                                       const std::vector<THeizflaechenZeile>& zeilen, double dRaumTempC,
                                       double dZuschlagUebertempK, double dAussenTempNormC) {
    TLeistungKurve k;
    if (!(seite.dSteigung > 0))
        return k;
    std::vector<THeizflaechenZeile> raumZeilen;
    if (raum.bGefunden)
        for (const THeizflaechenZeile& z : zeilen)
            if (z.sHKID == raum.sHKID && z.sRaumID == raum.sRaumID)
                raumZeilen.push_back(z);
    const int iOben = ObereAussentemp(seite.dRaumTempC);
    for (int ta = -20; ta <= iOben; ++ta) {
        const double t = KurvenVorlaufTemp(seite, seite.dSteigung, ta);
        const THeizflaechenLeistung l =
            raum.bFBH ? BerechneFBHLeistung4Raum(raumZeilen, dRaumTempC, t, dZuschlagUebertempK)
                      : BerechneHKLeistung4Raum(raumZeilen, dRaumTempC, t, seite.iSpreizungK);
        k.bFehler = k.bFehler || l.bFehler;
        if (std::trunc(ta - dAussenTempNormC) == 0)
            k.dLeistungW = l.dLeistungW;
        k.zeilen.push_back({iNrHKLeistung, seite.sHersteller, ta, l.dLeistungW * 0.001});
    }
    return k;
}
