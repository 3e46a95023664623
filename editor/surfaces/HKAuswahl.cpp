/*
 * Builds the list of radiator variants that reach a target output, and supplies default values and
 * lists for its filters. HKAuswahlListe has HKAuswahlKatalog narrow and sort the catalogue, then
 * expands an entry by section count, by length, or into a single fixed size. A variant passes
 * through BerechneRuecklaufTemp, which searches for a return temperature, and is listed if its
 * flow, spread and length fit. The step, spread and length filters arrive as text; where one is
 * empty or unreadable, a default or no limit applies.
 */
#include "editor/surfaces/HKAuswahl.h"

#include "editor/surfaces/NormLeistung.h"
#include "common/TBib.h"

#include <algorithm>
#include <cmath>

namespace {

// The search is case-sensitive. fromUtf8 is needed because one of the words searched for contains
// an umlaut.
bool Hat(const QString& s, const char* sWort) {
    return s.contains(QString::fromUtf8(sWort));
}

// A combo text as a whole number, or nothing.
std::optional<int> Ganzzahl(const QString& s) {
    bool ok = false;
    // toInt refuses a text such as "2,5" as a whole, so the caller's default applies instead of a
    // truncated 2.
    const int i = s.trimmed().toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

constexpr double dWasserKapazitaet = 1.163; // Wh/(l·K)

} // namespace

// The negated comparison also sends NaN to 60 °C.
double AuswahlVorlaufTemperatur(double dMaxTV) {
    // Above the highest flow temperature (a stored value no heating has) as below 20 °C.
    return dMaxTV < 20 || !(dMaxTV <= dVorlaufHoechstC) ? 60.0 : dMaxTV;
}

// Searches upwards in steps of 0.1 K, starting 1 K above the room. A warmer return raises the
// log-mean excess temperature and with it the output, so the first hit belongs to the coolest
// return tried that exceeds the target, which means the largest spread and the smallest flow.
THKRuecklauf BerechneRuecklaufTemp(double dLeistungW, double dExponent, const QString& sBauart,
                                   double dVorlaufC, double dRaumTempC, double dZielLeistungW) {
    const double dQti = BerechneNormLeistungKor(dLeistungW, dExponent, sBauart, dRaumTempC);
    // Q_ti holds the output at ti already: scaled against the rated excess temperature over ti.
    const double dNorm = BezugsUebertemp(IstWPFlach(sBauart), dRaumTempC);
    // Ends with a default-constructed result before a logarithm is taken of temperatures that do
    // not allow the search.
    if (!RuecklaufSucheMoeglich(dVorlaufC, dRaumTempC))
        return {};
    double tr = dRaumTempC + 1;
    double dQ = 0;
    bool bGefunden = false;
    while (tr <= dVorlaufC && !bGefunden) {
        dQ = dQti * std::pow(UebertempLn(dVorlaufC, tr, dRaumTempC) / dNorm, dExponent);
        bGefunden = dQ > dZielLeistungW;
        tr += 0.1;
    }
    THKRuecklauf r;
    // If no return reached the target, tr has passed the flow temperature, and this test prevents
    // a division by zero or a negative flow. For example, 1000 W at a spread of 10 K gives 1000 /
    // (10 · 1.163) ≈ 86 l/h.
    if (dVorlaufC - tr > 0.01)
        r.dVolumenstromLh = TBib::RundeN(1, dQ / ((dVorlaufC - tr) * dWasserKapazitaet));
    r.dRuecklaufC = TBib::RundeN(1, tr);
    return r;
}

// Returns 0 for a design without one of these words; HKAuswahlListe tests for that before it
// divides by the width.
double GliedBreiteMM(const QString& sBauart) {
    double w = 0;
    if (Hat(sBauart, "Stahl-Radiator"))
        w = 50;
    if (Hat(sBauart, "Guss-Radiator"))
        w = 60;
    if (Hat(sBauart, "Röhren-Radiator"))
        w = 45;
    return w;
}

QList<int> HKAuswahlLaengen() {
    QList<int> l;
    for (int i = 300; i <= 3000; i += 100)
        l << i;
    return l;
}

QStringList HKLaengenFilterListe(const QString& sBauart) {
    QStringList sl;
    if (Hat(sBauart, "Flachrohr")) {
        for (int i = 30; i <= 60; i += 5)
            sl << QString::number(i);
    } else {
        // Starts at index 1, so the filter offers 400 to 3000 although the variants begin at 300.
        const QList<int> l = HKAuswahlLaengen();
        for (int i = 1; i < l.size(); ++i)
            sl << QString::number(l.at(i));
    }
    return sl;
}

THKFilterVorgaben HKFilterVorgaben(const QString& sBauart, double dLast) {
    THKFilterVorgaben v;
    // The upper bounds belong to the lower step: 3000 is still step 0 and 5000 still step 1. A
    // load of 4000 gives the heights 1000 to 2000 for "Flachrohr".
    const int iStufe = dLast <= 3000 ? 0 : (dLast <= 5000 ? 1 : 2);
    // Must come before the test for "Flach", which "Flachrohr" contains as well. Designs that
    // match neither branch keep the fields as constructed.
    if (Hat(sBauart, "Flachrohr")) {
        static const char* const hoehen[3][2] = {{"500", "1500"}, {"1000", "2000"}, {"1500", "2500"}};
        v.sH1 = QString::fromLatin1(hoehen[iStufe][0]);
        v.sH2 = QString::fromLatin1(hoehen[iStufe][1]);
        v.sL1 = QStringLiteral("40");
        v.sL2 = QStringLiteral("50");
    } else if (Hat(sBauart, "Flach") && !Hat(sBauart, "WP-Flach")) {
        static const char* const laengen[3][2] = {{"400", "2000"}, {"1000", "2500"}, {"1500", "3000"}};
        v.sL1 = QString::fromLatin1(laengen[iStufe][0]);
        v.sL2 = QString::fromLatin1(laengen[iStufe][1]);
    }
    return v;
}

THKSpreizVorgabe HKSpreizVorgabe(bool bWaermepumpe) {
    return {QStringLiteral("3"), bWaermepumpe ? QStringLiteral("10") : QStringLiteral("25")};
}

QList<THKKatalogZeile> HKAuswahlKatalog(const QList<THKKatalogZeile>& katalog, const THKAuswahlEingabe& e) {
    QList<THKKatalogZeile> l;
    for (const THKKatalogZeile& k : katalog) {
        if (k.sBauart != e.sBauart)
            continue;
        if (!e.sTyp.isEmpty() && k.sTyp != e.sTyp)
            continue;
        // Heights are compared as numbers, since as text "900" would lie above "1000". Both limits
        // are inclusive, and an empty one does not filter.
        const double h = TBib::Text2Zahl(k.sBauhoehe);
        if (!e.sH1.isEmpty() && h < TBib::Text2Zahl(e.sH1))
            continue;
        if (!e.sH2.isEmpty() && h > TBib::Text2Zahl(e.sH2))
            continue;
        l << k;
    }
    // Stable, so entries equal in type, height and length keep their catalogue order.
    std::stable_sort(l.begin(), l.end(), [](const THKKatalogZeile& a, const THKKatalogZeile& b) {
        if (const int c = QString::compare(a.sTyp, b.sTyp); c != 0)
            return c < 0;
        const double ha = TBib::Text2Zahl(a.sBauhoehe), hb = TBib::Text2Zahl(b.sBauhoehe);
        if (ha != hb)
            return ha < hb;
        return TBib::Text2Zahl(a.sBaulaenge) < TBib::Text2Zahl(b.sBaulaenge);
    });
    return l;
}

QList<THKAuswahlZeile> HKAuswahlListe(const QList<THKKatalogZeile>& katalog, const THKAuswahlEingabe& e,
                                      const std::function<void()>& fnNachSatz) {
    int s = Ganzzahl(e.sSchritt).value_or(2);
    if (s < 1)
        s = 2; // a step of 0 would never end the section loop
    const int iSpreizMin = Ganzzahl(e.sSpreizMin).value_or(0);
    const int iSpreizMax = Ganzzahl(e.sSpreizMax).value_or(100);
    const std::optional<int> iL1 = e.sL1.isEmpty() ? std::nullopt : Ganzzahl(e.sL1);
    const std::optional<int> iL2 = e.sL2.isEmpty() ? std::nullopt : Ganzzahl(e.sL2);
    const QList<int> laengen = HKAuswahlLaengen();
    const bool bFlachrohr = Hat(e.sBauart, "Flachrohr");

    QList<THKAuswahlZeile> liste;
    for (const THKKatalogZeile& k : HKAuswahlKatalog(katalog, e)) {
        const double dExponent = TBib::Text2Zahl(k.sExponent);
        const double dProGlied = TBib::Text2Zahl(k.sLeistungProGlied);
        const double dProMeter = TBib::Text2Zahl(k.sLeistungProMeter);
        const double dBaulaenge = TBib::Text2Zahl(k.sBaulaenge);
        const double w = GliedBreiteMM(e.sBauart);

        // Evaluates one variant and lists it when it passes.
        const auto variante = [&](double dQ, double dLaenge, int iGlieder, const QString& sLaenge) {
            const THKRuecklauf r =
                BerechneRuecklaufTemp(dQ, dExponent, e.sBauart, e.dVorlaufC, e.dRaumTempC, e.dZielLeistungW);
            // Taken from the rounded return temperature and rounded again, so that binary noise
            // does not push a spread past a whole-number limit.
            const double dSpreizung = TBib::RundeN(1, e.dVorlaufC - r.dRuecklaufC);
            const bool bSpreizung = iSpreizMin <= dSpreizung && dSpreizung <= iSpreizMax;
            // A limit that is not set passes any length; a length equal to a limit passes too.
            const bool bLaenge = !(iL1 && *iL1 > dLaenge) && !(iL2 && *iL2 < dLaenge);
            if (!(r.dVolumenstromLh > 10 && bSpreizung && bLaenge))
                return;
            THKAuswahlZeile z;
            z.sBauart = k.sBauart;
            z.sTyp = k.sTyp;
            z.sBauhoehe = k.sBauhoehe;
            z.sLaenge = sLaenge;
            z.sBautiefe = k.sBautiefe;
            z.sNischenhoehe = k.sNischenhoehe;
            z.sGlieder = iGlieder > 0 ? QString::number(iGlieder) : QString();
            z.sLeistungProMeter = k.sLeistungProMeter;
            z.sLeistungProGlied = k.sLeistungProGlied;
            z.sExponent = k.sExponent;
            z.dLeistungW = dQ;
            z.dRuecklaufC = r.dRuecklaufC;
            z.dSpreizungK = dSpreizung;
            z.dVolumenstromLh = r.dVolumenstromLh;
            liste << z;
        };
        const auto laengeText = [](double d) { return TBib::FloatToStr(d); };

        // Rounded before the test for 0, so a stored output below 0.5 W counts as not given and
        // the output per section or per metre is tried.
        double dQ = TBib::RundeN(0, TBib::Text2Zahl(k.sLeistung));
        if (dQ == 0 && dProGlied > 0) {
            // Per section: 5 sections, then 6, 6 + s, … The length filters see the variant's length.
            const auto glieder = [&](int n) {
                // Sections of 50 mm make 10 of them 500 mm long; "Flachrohr" takes the catalogue's
                // length whatever the number of sections.
                const double dLaenge = bFlachrohr ? dBaulaenge : n * w;
                variante(TBib::RundeN(0, n * dProGlied), dLaenge, n, laengeText(dLaenge));
            };
            glieder(5);
            // iMax is exclusive. A longer length limit raises it: with 45 mm sections and a limit
            // of 3000 mm it becomes 66, so a step of 2 ends at 64 sections. The cap of 100 bounds
            // the loop for very large limits.
            int iMax = 50;
            if (iL2 && w > 0 && 50 * w < *iL2)
                iMax = std::min(100, int(*iL2 / w));
            for (int n = 6; n < iMax; n += s)
                glieder(n);
        } else if (dQ == 0 && dProMeter > 0 && dBaulaenge == 0) {
            // Per metre: every length of the length list.
            for (int i = 0; i < laengen.size(); ++i) {
                const int l = laengen.at(i);
                const bool bStoredLaenge = i == 0 && bFlachrohr;
                // The factor 0.001 turns mm into m: 1500 mm at 800 W/m gives 1200 W.
                variante(TBib::RundeN(0, l * dProMeter * 0.001), l, 0,
                         bStoredLaenge ? k.sBaulaenge : QString::number(l));
            }
        } else {
            variante(dQ, dBaulaenge, 0, k.sBaulaenge);
        }
        // Runs once per filtered catalogue entry, even if none of its variants was listed; an
        // empty function is skipped because calling it would throw.
        if (fnNachSatz)
            fnNachSatz();
    }
    return liste;
}
