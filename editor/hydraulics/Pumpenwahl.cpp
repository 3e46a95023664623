/*
 * Evaluates a pump curve at an operating point, carries the outcome into the circuit's pump fields
 * and splits the pump service's answer into grid rows. BewertePumpe produces both numbers and
 * field texts; PumpenDatenAusBewertung reads the texts back, so the two must agree on which fields
 * are filled. The remaining functions work on text alone.
 */
#include "editor/hydraulics/Pumpenwahl.h"

#include "common/TBib.h"

#include <QStringList>

#include <algorithm>

// The order must match the fields ZerlegeVorschlagsZeile returns: six single values, then four
// stages.
const std::array<const char*, 10> asVorschlagKoepfe = {
    " Pumpentyp",
    " Produktnummer",
    " Förderhöhe\n  [m]",
    " Volumenstrom\n [m3/h]",
    " Kosten\n €",
    " Druck\n [Bar]",
    " Stufe1\n Förderhöhe [m]\n Volumenstrom [m3/h]\n Leistung [kW]\n",
    " Stufe2\n Förderhöhe [m]\n Volumenstrom [m3/h]\n Leistung [kW]\n",
    " Stufe3\n Förderhöhe [m]\n Volumenstrom [m3/h]\n Leistung [kW]\n",
    " Stufe4\n Förderhöhe [m]\n Volumenstrom [m3/h]\n Leistung [kW]\n",
};

namespace {
QString Mbar(double d) {
    return TBib::Zahl2Text(0, d);
}
} // namespace

TPumpenBewertung BewertePumpe(std::vector<TPumpenPunkt> punkte, double dQErfM3h, double dHErfM) {
    std::stable_sort(punkte.begin(), punkte.end(), [](const TPumpenPunkt& a, const TPumpenPunkt& b) {
        return a.dVolumenstromM3h < b.dVolumenstromM3h;
    });
    TPumpenBewertung r;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const TPumpenPunkt& p = punkte[i];
        // Set before the flow is compared, so a pump whose curve ends below the required flow
        // still shows its type and name.
        r.sTyp = p.sTyp;
        r.sName = p.sHersteller + QStringLiteral("; ") + p.sModell;
        const double Q = p.dVolumenstromM3h;
        if (Q < dQErfM3h)
            continue;
        if (Q == dQErfM3h) {
            for (std::size_t k = 0; k < 5; ++k)
                r.adErgebnisMbar[k] = p.adStufeM[k] * 100;
            r.bAufKennlinie = true;
        } else if (i > 0) {
            // The previous point lies below the required flow and this one above it, so Q - Qp is
            // positive. With 4 m at 1 m³/h and 3 m at 2 m³/h, a required 1.5 m³/h gives (0.5 × 4 +
            // 0.5 × 3) × 100 = 350 mbar.
            const TPumpenPunkt& v = punkte[i - 1];
            const double Qp = v.dVolumenstromM3h;
            for (std::size_t k = 0; k < 5; ++k) {
                r.adErgebnisMbar[k] =
                    ((Q - dQErfM3h) / (Q - Qp) * v.adStufeM[k] + (dQErfM3h - Qp) / (Q - Qp) * p.adStufeM[k]) *
                    100;
                // A stage without a point on either side has no curve there.
                if (p.sTyp == QStringLiteral("Stufen") && (v.adStufeM[k] == 0 || p.adStufeM[k] == 0))
                    r.adErgebnisMbar[k] = 0;
            }
            r.bAufKennlinie = true;
        }
        // The first point at or above the required flow decides. If it is the very first point and
        // lies above, there is nothing to interpolate from and the heads stay 0.
        break;
    }

    const std::array<double, 5>& e = r.adErgebnisMbar;
    if (r.sTyp == QStringLiteral("Stufen")) {
        r.bStufenPanel = true;
        // Stufe1 is the top stage, so the results are reversed to put the lowest first. Without
        // results for stages 4 and 5 the pump is shown with three: 500, 400, 300, 0, 0 becomes
        // "300", "400", "500" and two empty fields.
        if (e[3] == 0 && e[4] == 0)
            r.asStufen = {Mbar(e[2]), Mbar(e[1]), Mbar(e[0]), QString(), QString()};
        else
            r.asStufen = {Mbar(e[4]), Mbar(e[3]), Mbar(e[2]), Mbar(e[1]), Mbar(e[0])};
    } else {
        r.sPMin = Mbar(e[0]);
        r.sPMax = Mbar(e[1]);
    }
    r.bDritteKurve = r.sTyp != QStringLiteral("elektronisch");
    const double dHErfMbar = dHErfM * 100;
    // The top stage or the maximum curve has to reach the head: 3.2 m is 320 mbar, which 350 mbar
    // covers.
    r.bGeeignet = r.bAufKennlinie && dHErfMbar <= (r.sTyp == QStringLiteral("Stufen") ? e[0] : e[1]);
    return r;
}

QString ModellAusPumpenText(const QString& sPumpenText) {
    const qsizetype i = sPumpenText.indexOf(QStringLiteral("; "));
    return i < 0 ? QString() : sPumpenText.mid(i + 2);
}

TPumpenDaten PumpenDatenAusBewertung(const TPumpenBewertung& b, const TPumpenDaten& bisher) {
    TPumpenDaten d = bisher;
    d.bStufenpumpe = b.sTyp == QStringLiteral("Stufen");
    // Reading the texts gives the circuit the whole mbar the user sees, not the unrounded heads.
    // All five stages are overwritten, so none of the former pump's remain.
    for (std::size_t k = 0; k < 5; ++k)
        d.adStufenMbar[k] = TBib::Text2Zahl(b.asStufen[k]);
    d.dPMinMbar = TBib::Text2Zahl(b.sPMin);
    d.dPMaxMbar = TBib::Text2Zahl(b.sPMax);
    return d;
}

std::array<QString, 10> ZerlegeVorschlagsZeile(const QString& sZeile) {
    std::array<QString, 10> f;
    QString s = sZeile;
    const auto nimm = [&s](QChar c) {
        const qsizetype i = s.indexOf(c);
        // Covers a missing separator (-1) as well as one in first place (0). Each successful call
        // shortens s, so the calls must run in field order.
        if (i < 1)
            return QString();
        const QString sFeld = s.left(i);
        s.remove(0, i + 1);
        return sFeld;
    };
    for (std::size_t k = 0; k < 6; ++k)
        f[k] = nimm(QLatin1Char(';'));
    for (std::size_t k = 6; k < 9; ++k)
        f[k] = nimm(QLatin1Char('/'));
    f[9] = s;
    return f;
}

std::vector<std::array<QString, 10>> ZerlegeVorschlaege(const QString& sText) {
    std::vector<std::array<QString, 10>> zeilen;
    if (sText.isEmpty())
        return zeilen;
    QString s = sText;
    // Otherwise a carriage return would stay at the end of each line's tenth field.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList sl = s.split(QLatin1Char('\n'));
    // A final line break would add an empty row; blank lines further up do become rows.
    if (!sl.isEmpty() && sl.last().isEmpty())
        sl.removeLast();
    for (const QString& z : sl)
        zeilen.push_back(ZerlegeVorschlagsZeile(z));
    return zeilen;
}

QString FuerPumpendienst(const QString& sText) {
    return TBib::ZeichenErsetzen(sText, QLatin1Char(','), QLatin1Char('.'));
}

QString VomPumpendienst(const QString& sText) {
    return TBib::ZeichenErsetzen(sText, QLatin1Char('.'), QLatin1Char(','));
}
