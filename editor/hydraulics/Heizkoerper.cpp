#include "editor/hydraulics/Heizkoerper.h"

#include "common/TBib.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/NormLeistung.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double dCWasser = 1.163; // Wh/(kg·K)

QString Z(double d) {
    return TBib::FloatToStr(d);
}

// Output of the radiator at flow VL and return S (W): the catalogue conversion of the log-mean
// excess temperature; 0 where the logarithm is not positive (S at VL).
double Leistung(double ti, double VL, double dNormW, double n, double dFaktorK, double S) {
    const double V = std::log((VL - ti) / (S - ti));
    return V > 0 && dFaktorK > 0 ? std::pow((VL - S) / V / dFaktorK, n) * dNormW : 0;
}

} // namespace

TRuecklaufSuche SucheRuecklaufTemperatur(double ti, double VL, double dNormW, double n, double dFaktorK,
                                         double dAnteilW) {
    // Outside the temperatures a heating runs at there is nothing to search (and the candidates
    // would not end).
    if (!RuecklaufSucheMoeglich(VL, ti))
        return {};
    // The candidates exactly as the scan reaches them: ti + 1 K, then + 0.1 K at a time, the
    // rounding of every addition included; sNach is the first candidate above VL.
    std::vector<double> s;
    s.reserve(std::size_t(std::max(0.0, (VL - ti) * 10 + 2)));
    double sNach = ti + 1;
    for (; sNach <= VL; sNach = sNach + 0.1)
        s.push_back(sNach);
    const std::size_t m = s.size();
    const auto q = [&](std::size_t k) { return Leistung(ti, VL, dNormW, n, dFaktorK, s[k]); };

    std::size_t iTreffer = m;
    if (n > 0) {
        // The output rises with the return temperature, so the first candidate above the share
        // is found by bisection; a candidate at VL itself gives 0 and stays out of it.
        std::size_t lo = 0;
        std::size_t hi = (m > 0 && !(s[m - 1] < VL)) ? m - 1 : m;
        const std::size_t iEnde = hi;
        while (lo < hi) {
            const std::size_t mitte = lo + (hi - lo) / 2;
            if (q(mitte) > dAnteilW)
                hi = mitte;
            else
                lo = mitte + 1;
        }
        if (lo < iEnde)
            iTreffer = lo;
    } else {
        for (std::size_t k = 0; k < m && iTreffer == m; ++k)
            if (q(k) > dAnteilW)
                iTreffer = k;
    }

    // The scan steps once more after its hit; without a hit it ends past VL with the output of
    // the last candidate it evaluated.
    if (iTreffer < m)
        return {iTreffer + 1 < m ? s[iTreffer + 1] : sNach, q(iTreffer)};
    return {sNach, m > 0 ? q(m - 1) : 0};
}

bool RadiatorUnterversorgt(double dVorlaufC, double dRuecklaufC) {
    return !(TBib::RundeN(0, dVorlaufC - dRuecklaufC) > 0);
}

THeizkoerperRaumErgebnis BerechneHeizkoerperStep1(const THeizkoerperRaum& eingabe, THinweisListen& hinweise) {
    THeizkoerperRaumErgebnis r;
    const TRaumDaten& raum = eingabe.raum;
    const double ti = raum.dRaumTempC;
    const double VL = eingabe.dVorlaufC;

    r.slLog << QString(56, QLatin1Char('-'))
            << QStringLiteral("Berechne BerechneHeizkoerper...") + TBib::DateTimeToStr(eingabe.zeit);
    if (eingabe.heizkoerper.empty())
        return r;

    // A room as warm as the flow cannot be heated by it; every logarithm below would be undefined.
    if (!(ti < VL)) {
        const QString sHinweis = QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") +
                                 RaumLabel(raum.sWNr, raum.sRNr) + raum.sRaumName +
                                 QStringLiteral(" liegt die Raumtemperatur von ") + Z(ti) +
                                 QStringLiteral(" °C nicht unter der Vorlauftemperatur von ") + Z(VL) +
                                 QStringLiteral(" °C: Die Heizkörper des Raumes wurden nicht berechnet.");
        hinweise.slHinweiseWarnung << sHinweis;
        r.slLog << sHinweis;
        r.bBerechnet = false;
        r.bUnterversorgt = true;
        r.sHinweisUnterversorgt = sHinweis;
        return r;
    }
    // A flow or room temperature no heating has (stored by an old or imported database).
    if (!RuecklaufSucheMoeglich(VL, ti)) {
        const QString sHinweis = QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") +
                                 RaumLabel(raum.sWNr, raum.sRNr) + raum.sRaumName +
                                 QStringLiteral(" liegen die Raumtemperatur von ") + Z(ti) +
                                 QStringLiteral(" °C oder die Vorlauftemperatur von ") + Z(VL) +
                                 QStringLiteral(" °C außerhalb der Rechengrenzen: Die Heizkörper des "
                                                "Raumes wurden nicht berechnet.");
        hinweise.slHinweiseWarnung << sHinweis;
        r.slLog << sHinweis;
        r.bBerechnet = false;
        r.bUnterversorgt = true;
        r.sHinweisUnterversorgt = sHinweis;
        return r;
    }

    double dSummeL = 0;
    for (const THeizkoerperZeile& hk : eingabe.heizkoerper)
        dSummeL += hk.dLeistungW;

    double dSummeMS = 0; // Σ M_str × return temperature
    double dSummeM = 0;
    for (const THeizkoerperZeile& hk : eingabe.heizkoerper) {
        const double L = hk.dLeistungW;
        const double n = hk.dExponent;
        const bool bWP = IstWPFlach(hk.sBauart);

        const double dAnteil = dSummeL > 0 ? raum.dZuDeckendeLastW * L / dSummeL : 0;
        r.slLog << QStringLiteral("Anteil. RHzLast ") + Z(dAnteil) + QStringLiteral("W");

        // The log shows the 75/65 conversion even where "WP-Flach" or 20 °C replace it.
        const double dLn75 = 10 / std::log((75 - ti) / (65 - ti));
        const double dNorm75 = L * std::pow(dLn75 / dUebertempNorm75K, n);
        r.slLog << hk.sBauart + QStringLiteral("; NormleistungKor ") + Z(TBib::Runde2(dNorm75)) +
                       QStringLiteral("W")
                << QStringLiteral("Exponent ") + Z(n) << QStringLiteral("Raumtemp. ") + Z(ti);
        const double dNorm = BerechneNormLeistungKor(L, n, hk.sBauart, ti);

        double dF = 0;
        double dUeberdimLog = 0;
        if (dNorm > 0 && dAnteil > 0) {
            dF = TBib::Runde2(dAnteil / dNorm);
            dUeberdimLog = dF > 0 ? TBib::Runde2(1 / dF) : 100;
        }

        // dNorm holds the output at ti already: it scales against the excess temperature of the
        // rated flow and return over ti, not against the rated 49.8 K at 20 °C once more.
        const double dFaktor = BezugsUebertemp(bWP, ti);
        const double dTueHK = std::pow(dF, 1 / n) * dFaktor;
        const double dVLErf = dTueHK + ti + 3;
        r.slLog << QStringLiteral("Ueberdim ") + Z(dUeberdimLog) << QStringLiteral("dFaktor ") + Z(dFaktor)
                << QStringLiteral("tueHK = pow(df,1/dExp)*dFaktor =") + Z(TBib::Runde2(dTueHK))
                << QStringLiteral("dVLTempErfHK = tueHK + dRaumTemp + 3 =") + Z(TBib::Runde2(dVLErf));

        const TRuecklaufSuche suche = SucheRuecklaufTemperatur(ti, VL, dNorm, n, dFaktor, dAnteil);
        const double S = suche.dRuecklaufC;
        const double Q = suche.dLeistungW;

        const double M = VL - S > 0.01 ? Q / ((VL - S) * dCWasser) : 0;
        const double M15 = Q / (eingabe.iVorgabeSpreizungK * dCWasser);
        dSummeMS += M * S;
        dSummeM += M;

        THeizkoerperErgebnisZeile z;
        z.sID = hk.sID;
        z.dAnteilRHLW = TBib::Runde2(dAnteil);
        z.dF = dF;
        z.dUeberdim = dF > 0 ? TBib::Runde2(1 / dF) : 0;
        z.dRuecklTempC = TBib::Runde2(S);
        z.dPTatsaechlW = TBib::Runde2(Q);
        z.dMStrKgh = TBib::Runde2(M);
        z.dMStr15Kgh = TBib::Runde2(M15);
        z.dNormLeistungKorW = TBib::RundeN(0, dNorm);
        z.dVLTempErfHKC = TBib::RundeN(0, dVLErf);
        z.bUnterversorgt = dAnteil > 0 && RadiatorUnterversorgt(VL, S);
        if (z.bUnterversorgt && !r.bUnterversorgt) {
            const QString sHinweis = QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") +
                                     RaumLabel(raum.sWNr, raum.sRNr) + raum.sRaumName +
                                     QStringLiteral(" ist ein Heizkörper für seinen Anteil von ") +
                                     Z(TBib::RundeN(0, dAnteil)) + QStringLiteral(" W bei ") + Z(VL) +
                                     QStringLiteral(" °C Vorlauftemperatur zu klein.");
            hinweise.slHinweiseWarnung << sHinweis;
            r.slLog << sHinweis;
            r.sHinweisUnterversorgt = sHinweis;
        }
        r.bUnterversorgt = r.bUnterversorgt || z.bUnterversorgt;
        r.zeilen.push_back(z);

        r.dFMax = std::max(r.dFMax, dF);
        r.dVLTempErfMaxC =
            r.zeilen.size() == 1 ? z.dVLTempErfHKC : std::max(r.dVLTempErfMaxC, z.dVLTempErfHKC);
    }

    r.dMassenstromSummeKgh = dSummeM;
    r.dRuecklaufMittelC = dSummeM > 0 ? dSummeMS / dSummeM : 0;
    return r;
}
