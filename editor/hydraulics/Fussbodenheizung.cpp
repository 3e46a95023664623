#include "editor/hydraulics/Fussbodenheizung.h"

#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/FBHKennlinie.h"
#include "common/TBib.h"

#include <algorithm>

namespace {

constexpr double dMindestSpreizungK = 5;
constexpr double dHoechstSpreizungK = 15;
constexpr double dLeistungsZuschlag = 1.15;

} // namespace

TFBHRaumErgebnis1a BerechneFBHStep1a(const TFBHRaum1a& eingabe) {
    TFBHRaumErgebnis1a r;
    const TRaumDaten& raum = eingabe.raum;
    const double ti = raum.dRaumTempC;
    const double z = eingabe.dZuschlagUebertempK;

    double dSummeP = 0;
    for (const TFBHZeile1a& f : eingabe.flaechen)
        dSummeP += f.dLeistungW;
    // What a floor of this room may give, the same for each of its areas.
    const double qG = FBHGrenzWaermestromdichte(ti);

    for (const TFBHZeile1a& f : eingabe.flaechen) {
        const double P = f.dLeistungW;
        const double A = dSummeP > 0 ? raum.dZuDeckendeLastW * P / dSummeP : 0;
        const double N = FBHNormLeistungKor(P, ti);
        const double F = N > 0 ? TBib::Runde2(A / N) : 0;
        // F is taken against the output at ti: scaled against the reference excess at ti.
        const double dTheta = FBHUebertempErforderlich(F, ti);

        // First flow temperature, in 0.1 K steps above ti + ΔθH + z, whose spread reaches 5 K;
        // at most 51 rounds (s = 0 … 5 K), the steps accumulate.
        double s = 0;
        double tV = 0;
        for (int iRunde = 0; iRunde <= 50; ++iRunde) {
            tV = TBib::Runde1(ti + dTheta + z + s);
            const double sigma = FBHSpreizung(tV, dTheta, ti);
            s = s + 0.1;
            if (sigma >= dMindestSpreizungK)
                break;
        }

        TFBHErgebnisZeile1a e;
        e.sID = f.sID;
        e.dAnteilRHLW = TBib::Runde2(A);
        e.dF = F;
        e.dUeberdim = F > 0 ? TBib::Runde2(1 / F) : 0;
        e.dNormLeistungKorW = TBib::RundeN(0, N);
        e.dVLTempErfHKC = tV;
        r.zeilen.push_back(e);

        r.dVLTempErfMaxC = r.zeilen.size() == 1 ? tV : std::max(r.dVLTempErfMaxC, tV);
        r.dFMax = std::max(r.dFMax, F);

        // What the floor must give is fixed by its share and area alone, whatever the flow.
        if (f.dFlaecheM2 > 0) {
            const double q = A / f.dFlaecheM2;
            if (q > qG && (!r.ueberGrenze || q > r.ueberGrenze->dWaermestromWm2))
                r.ueberGrenze = TFBHUeberGrenze{f.dFlaecheM2, q, qG, FBHOberflaecheMaxC(ti)};
        }
    }
    return r;
}

TFBHRaumErgebnis1b BerechneFBHStep1b(const TFBHRaum1b& raum, THinweisListen& hinweise) {
    TFBHRaumErgebnis1b r;
    const double tV = raum.dVorlaufC;
    const double ti = raum.dRaumTempC;

    double dSummeMT = 0;
    double dSummeM = 0;
    double dSummeFlaeche = 0;
    bool bZuKalt = false;
    for (const TFBHZeile1b& f : raum.flaechen) {
        const double dTheta = FBHUebertempErforderlich(f.dF, ti);
        double sigma = 0;
        if (dTheta > 0) {
            // A flow temperature below ti + ΔθH has no real spread (a negative radicand) or a
            // negative one (return above flow): spread 0 and a warning instead.
            if (FBHSpreizungRadikand(tV, dTheta, ti) < 1)
                bZuKalt = true;
            else
                sigma = FBHSpreizung(tV, dTheta, ti);
        }
        if (sigma > dHoechstSpreizungK)
            sigma = dHoechstSpreizungK;
        const double tR = tV - sigma;
        const double m =
            tV - tR > 0 ? FBHKennlinie::dMassenstromFaktor * f.dAnteilRHLW * dLeistungsZuschlag / (tV - tR)
                        : 0;
        const double m15 =
            FBHKennlinie::dMassenstromFaktor * f.dAnteilRHLW * dLeistungsZuschlag / raum.iVorgabeSpreizungK;
        dSummeMT += m * tR;
        dSummeM += m;
        dSummeFlaeche += f.dFBFlaecheM2;

        TFBHErgebnisZeile1b e;
        e.sID = f.sID;
        e.dRuecklTempC = TBib::Runde1(tR);
        e.dPTatsaechlW = f.dNormLeistungKorW;
        e.dMStrKgh = TBib::Runde2(m);
        e.dMStrMinKgmin = TBib::Runde2(e.dMStrKgh / 60);
        e.dMStr15Kgh = TBib::Runde2(m15);
        r.zeilen.push_back(e);
        r.dFMax = std::max(r.dFMax, f.dF);
    }

    if (dSummeFlaeche > TBib::Text2Zahl(raum.sFlaeche))
        hinweise.slHinweiseAnlage << QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") +
                                         raum.sRaumName +
                                         QStringLiteral(
                                             " ist die Fläche der Fußbodenheizungen größer als die Fläche "
                                             "des Raumes.");
    if (bZuKalt)
        hinweise.slHinweiseWarnung << QStringLiteral("Für Raum ") + raum.sGeschoss + QStringLiteral(": ") +
                                          raum.sRaumName +
                                          QStringLiteral(" reicht die Vorlauftemperatur von ") +
                                          TBib::FloatToStr(tV) +
                                          QStringLiteral(
                                              " °C für die Fußbodenheizung nicht aus: Spreizung 0 K, "
                                              "kein Massenstrom.");

    r.dMassenstromSummeKgh = dSummeM;
    r.dRuecklaufMittelC = dSummeM > 0 ? dSummeMT / dSummeM : 0;
    return r;
}
