/*
 * Converts underfloor heating outputs and temperatures between the catalogue rating and a given
 * room temperature. The log-mean excess feeds both the output correction and the reference excess,
 * from which the required excess and then the spread follow.
 */
#include "editor/surfaces/FBHKennlinie.h"

#include <algorithm>
#include <cmath>

double FBHLogUebertemp5040(double dRaumTempC) {
    // Written negated so that NaN also returns 0.
    if (!(dRaumTempC < 40))
        return 0;
    return 10 / std::log((50 - dRaumTempC) / (40 - dRaumTempC));
}

double FBHNormLeistungKor(double dLeistungW, double dRaumTempC) {
    // The shortcut keeps 20 °C exact, as the nominal constant is rounded. At 24 °C the log-mean is
    // about 20.6 K, so 1000 W become about 835 W.
    if (dRaumTempC == 20)
        return dLeistungW;
    return dLeistungW * FBHLogUebertemp5040(dRaumTempC) / FBHKennlinie::dNennUebertempK;
}

double FBHBezugsUebertemp(double dRaumTempC) {
    if (dRaumTempC == 20)
        return FBHKennlinie::dAuslegungUebertempK;
    return FBHKennlinie::dAuslegungUebertempK *
           std::pow(FBHLogUebertemp5040(dRaumTempC) / FBHKennlinie::dNennUebertempK, FBHKennlinie::dExponentInvers);
}

double FBHUebertempErforderlich(double dLastfaktor, double dRaumTempC) {
    return FBHBezugsUebertemp(dRaumTempC) * std::pow(dLastfaktor, FBHKennlinie::dExponentInvers);
}

double FBHSpreizungRadikand(double dVorlaufC, double dUebertempK, double dRaumTempC) {
    return 1 + 4 * (dVorlaufC - dUebertempK - dRaumTempC) / (3 * dUebertempK);
}

double FBHSpreizung(double dVorlaufC, double dUebertempK, double dRaumTempC) {
    if (!(dUebertempK > 0))
        return 0;
    const double dRadikand = FBHSpreizungRadikand(dVorlaufC, dUebertempK, dRaumTempC);
    // A radicand between 0 and 1 passes and yields a negative spread. Flow 40, excess 15 and room
    // 20 give 1.444 and about 9.1 K.
    if (!(dRadikand >= 0))
        return 0;
    return 3 * dUebertempK * (std::sqrt(dRadikand) - 1);
}

double FBHOberflaecheMaxC(double dRaumTempC) {
    return std::max(35.0, dRaumTempC + 9);
}

double FBHGrenzWaermestromdichte(double dRaumTempC) {
    // The base is at least 9 K, since the maximum switches to room + 9 above 26 °C.
    return FBHKennlinie::dKoeffizient * std::pow(FBHOberflaecheMaxC(dRaumTempC) - dRaumTempC, 1.1);
}
