#include "editor/surfaces/FBHRaumpruefung.h"

#include "editor/surfaces/FBHRegeln.h"

#include "common/TBib.h"

#include <cmath>

namespace {

constexpr double kDeltaTNenn = 24.663;     // K: log-mean excess of 50/40/20 as the outputs are rated
constexpr double kKennlinie = 8.92;        // q = 8.92·Δθ^1.1
constexpr double kKennlinieInvers = 0.909; // Δθ = (q/8.92)^0.909
constexpr double kAuslegungUebertemp = 25; // K
constexpr double kMassenstromFaktor = 0.86;
constexpr double kWaermeFaktor = 1.16;

// Log-mean excess temperature of flow, return and room.
double LogUebertemp(double dVorlaufC, double dRuecklaufC, double dRaumTempC) {
    return (dVorlaufC - dRuecklaufC) / std::log((dVorlaufC - dRaumTempC) / (dRuecklaufC - dRaumTempC));
}

} // namespace

TFBHRaumErgebnis PruefeFBHRaum(const TFBHRaumEingabe& e) {
    TFBHRaumErgebnis r;
    const double ti = e.dRaumTempC;
    const double dQR = e.dZuDeckendeLastW;
    double dSummeQ = 0;
    double dSummeA = 0;
    for (const TFBHZone& z : e.zonen) {
        dSummeQ += z.dLeistungW;
        dSummeA += z.dFlaecheM2;
    }
    const double dQti = dSummeQ * LogUebertemp(50, 40, ti) / kDeltaTNenn;
    if (!(dQti > 0 && dQR > 0 && dSummeA > 0))
        return r;
    // A surcharge of 0 or less gives no spread and so no flow: no check rather than a division by 0.
    if (!(e.dZuschlagUebertempK > 0)) {
        r.bZuschlagUngueltig = true;
        return r;
    }

    const double dVerhaeltnis = dQti / dQR;
    const double dThetaH = kAuslegungUebertemp * std::pow(dQR / dQti, kKennlinieInvers);
    const double dVorlauf = dThetaH + ti + e.dZuschlagUebertempK;
    const double dSpreizung =
        3 * dThetaH * (std::sqrt(1 + 4 * (dVorlauf - dThetaH - ti) / (3 * dThetaH)) - 1);
    const double dMassenstrom = kMassenstromFaktor * dQR / dSpreizung;
    const double dWaerme = dMassenstrom * dSpreizung * kWaermeFaktor;
    double dOberflaeche = ti + std::pow(dWaerme / dSummeA / kKennlinie, kKennlinieInvers);

    double dDruck = 0;
    if (e.zonen.size() == 1 && e.druckgefaellePaM)
        dDruck = e.druckgefaellePaM(dVorlauf, dMassenstrom) * 0.01;
    if (dOberflaeche >= dVorlauf)
        dOberflaeche = dVorlauf;

    r.bBerechnet = true;
    r.dVorlaufC = TBib::Runde1(dVorlauf);
    r.dOberflaecheC = TBib::Runde1(dOberflaeche);
    r.dSpreizungK = TBib::Runde1(dSpreizung);
    r.dMassenstromKgh = TBib::Runde1(dMassenstrom);
    r.dVerhaeltnis = TBib::Runde2(dVerhaeltnis);
    r.dDruckgefaelleMbarM = dDruck;

    const QString sStriche(26, QLatin1Char('-'));
    r.slInfo << sStriche << FormatiereInfoZahl(QStringLiteral("Spreizung in Grad = "), 3, r.dSpreizungK)
             << FormatiereInfoZahl(QStringLiteral("Volumenstrom in Liter/h = "), 3, r.dMassenstromKgh)
             << sStriche;

    r.bVorlaufHinweis = r.dVorlaufC > 50;
    r.bVerteilerHinweis = e.sVerteilerAktuell.isEmpty();
    r.bRohrlaengeHinweis = IstFBHRohrlaengeZuLang(e.dRohrlaengeAktuellM);
    r.bDruckHinweis = dDruck > 2;
    r.bVerhaeltnisRot = r.dVerhaeltnis < 1;
    return r;
}
