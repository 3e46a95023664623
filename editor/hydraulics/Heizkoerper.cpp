#include "editor/hydraulics/Heizkoerper.h"

#include "common/TBib.h"
#include "editor/surfaces/NormLeistung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double dCWasser = 1.163; // Wh/(kg·K)

QString Z(double d) {
    return TBib::FloatToStr(d);
}

} // namespace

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

        const double dFaktor = bWP ? dUebertempNormWPK : dUebertempNorm75K;
        const double dTueHK = std::pow(dF, 1 / n) * dFaktor;
        const double dVLErf = dTueHK + ti + 3;
        r.slLog << QStringLiteral("Ueberdim ") + Z(dUeberdimLog) << QStringLiteral("dFaktor ") + Z(dFaktor)
                << QStringLiteral("tueHK = pow(df,1/dExp)*dFaktor =") + Z(TBib::Runde2(dTueHK))
                << QStringLiteral("dVLTempErfHK = tueHK + dRaumTemp + 3 =") + Z(TBib::Runde2(dVLErf));

        // Return temperature: the first candidate (from ti + 1 K in 0.1 K steps) whose output
        // exceeds the share, plus the one step taken after the hit. The steps accumulate.
        double S = ti + 1;
        double Q = 0;
        bool bGefunden = false;
        while (S <= VL && !bGefunden) {
            const double V = std::log((VL - ti) / (S - ti));
            Q = V > 0 ? std::pow((VL - S) / V / dFaktor, n) * dNorm : 0;
            if (Q > dAnteil)
                bGefunden = true;
            S = S + 0.1;
        }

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
        r.zeilen.push_back(z);

        r.dFMax = std::max(r.dFMax, dF);
        r.dVLTempErfMaxC =
            r.zeilen.size() == 1 ? z.dVLTempErfHKC : std::max(r.dVLTempErfMaxC, z.dVLTempErfHKC);
    }

    r.dMassenstromSummeKgh = dSummeM;
    r.dRuecklaufMittelC = dSummeM > 0 ? dSummeMS / dSummeM : 0;
    return r;
}
