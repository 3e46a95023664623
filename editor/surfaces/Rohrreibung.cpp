#include "editor/surfaces/Rohrreibung.h"

#include "common/TBib.h"

#include <cmath>

namespace {

struct TWasserZeile {
    double dTempC;
    double dDichte;      // kg/m³
    double dSpezWaerme;  // kJ/(kg·K)
    double dViskositaet; // m²/s
};

// 30 to 60 °C: the values the calculations have always used (993.22 at 40 °C kept as the table has
// it). Below and above: IAPWS-IF97 region 1 at 0.1 MPa (density, isobaric heat capacity) and the
// IAPWS 2008 viscosity formulation (dynamic viscosity / density, 4 significant digits), so that pipes at
// radiator flow temperatures and at cold return temperatures get the water they carry instead of that of 60
// or 30 °C.
constexpr TWasserZeile aWasser[] = {
    {10, 999.70, 4.195, 1.306e-6}, {15, 999.10, 4.189, 1.139e-6}, {20, 998.21, 4.185, 1.003e-6},
    {25, 997.05, 4.182, 8.927e-7}, {30, 995.65, 4.177, 8.01e-7},  {35, 994.03, 4.177, 7.24e-7},
    {40, 993.22, 4.177, 6.58e-7},  {45, 990.21, 4.178, 6.02e-7},  {50, 988.04, 4.180, 5.54e-7},
    {55, 985.69, 4.182, 5.12e-7},  {60, 983.20, 4.184, 4.75e-7},  {65, 980.57, 4.185, 4.415e-7},
    {70, 977.78, 4.188, 4.127e-7}, {75, 974.86, 4.192, 3.872e-7}, {80, 971.80, 4.196, 3.643e-7},
    {85, 968.62, 4.200, 3.439e-7}, {90, 965.32, 4.205, 3.255e-7}, {95, 961.89, 4.211, 3.089e-7},
};
constexpr int iWasserZeilen = int(sizeof aWasser / sizeof aWasser[0]);

constexpr double dRauheitStandardMm = 0.0015;
constexpr double dPi = 3.14159;
constexpr double dReKritisch = 2300;

} // namespace

double ErmittleWasserStoffwerte(double dTempC, double& dSpezWaermeKJkgK, double& dViskositaetM2s) {
    const TWasserZeile* pZeile = nullptr;
    if (!(dTempC > aWasser[0].dTempC))
        pZeile = &aWasser[0];
    else if (dTempC >= aWasser[iWasserZeilen - 1].dTempC)
        pZeile = &aWasser[iWasserZeilen - 1];
    if (pZeile) {
        dSpezWaermeKJkgK = pZeile->dSpezWaerme;
        dViskositaetM2s = pZeile->dViskositaet;
        return pZeile->dDichte;
    }
    for (int i = 1; i < iWasserZeilen; ++i) {
        const TWasserZeile& a = aWasser[i - 1];
        const TWasserZeile& b = aWasser[i];
        if (dTempC == b.dTempC) {
            dSpezWaermeKJkgK = b.dSpezWaerme;
            dViskositaetM2s = b.dViskositaet;
            return b.dDichte;
        }
        if (dTempC < b.dTempC) {
            // Weights (t2 - t) / 5 K and (t - t1) / 5 K.
            const double dA = (b.dTempC - dTempC) * 0.2;
            const double dB = (dTempC - a.dTempC) * 0.2;
            dSpezWaermeKJkgK = dA * a.dSpezWaerme + dB * b.dSpezWaerme;
            dViskositaetM2s = dA * a.dViskositaet + dB * b.dViskositaet;
            return dA * a.dDichte + dB * b.dDichte;
        }
    }
    // Not reached: every temperature inside the table lies in one interval (NaN aside).
    dSpezWaermeKJkgK = aWasser[0].dSpezWaerme;
    dViskositaetM2s = aWasser[0].dViskositaet;
    return aWasser[0].dDichte;
}

double ErmittleRohrreibungszahl(double dRe, double dInnenDurchmMm) {
    return ErmittleRohrreibungszahl(dRe, dInnenDurchmMm, dRauheitStandardMm);
}

double ErmittleRohrreibungszahl(double dRe, double dInnenDurchmMm, double dRauheitMm) {
    if (!(dRe > 0))
        return 0;
    if (dRe < dReKritisch)
        return 64 / dRe;
    const double dLog = std::log10(0.27 * dRauheitMm / dInnenDurchmMm + 15 / dRe);
    return 0.25 / (dLog * dLog);
}

double BerechneDruckgefaelleMbarM(double dInnenDurchmMm, double dMassenstromKgh, double dRho, double dNu,
                                  double dRauheitMm) {
    const double d = dInnenDurchmMm * 0.001;
    const double dQuerschnitt = (d * 0.5) * (d * 0.5) * dPi;
    // No diameter means no flow section: every term stays 0 instead of dividing by zero.
    if (!(d > 0 && dQuerschnitt > 0 && dRho > 0 && dNu > 0))
        return 0;
    const double v = dMassenstromKgh * (1.0 / 3600) / dRho / dQuerschnitt;
    const double dRe = v * d / dNu;
    const double dLambda = ErmittleRohrreibungszahl(dRe, d * 1000, dRauheitMm);
    return v * v * (dLambda / d * dRho * 0.5) * 0.01; // Pa/m × 0.01
}

double BerechneDruckverlust(const QString& sInnenDurchmMm, const QString& sLaengeM, double dTempC,
                            double dMassenstromKgh, double& dGefaellePaM) {
    return BerechneDruckverlust(TBib::Text2Zahl(sInnenDurchmMm), TBib::Text2Zahl(sLaengeM), dTempC,
                                dMassenstromKgh, dGefaellePaM);
}

double BerechneDruckverlust(double dInnenDurchmMm, double dLaengeM, double dTempC, double dMassenstromKgh,
                            double& dGefaellePaM) {
    double dCp = 0;
    double dNu = 0;
    const double dRho = ErmittleWasserStoffwerte(dTempC, dCp, dNu);
    const double dRMbar =
        BerechneDruckgefaelleMbarM(dInnenDurchmMm, dMassenstromKgh, dRho, dNu, dRauheitStandardMm);
    dGefaellePaM = TBib::RundeN(0, dRMbar * 100);
    return TBib::RundeN(0, dRMbar * dLaengeM);
}
