#include "editor/surfaces/FBHKennlinie.h"

#include <cmath>

double FBHLogUebertemp5040(double dRaumTempC) {
    if (!(dRaumTempC < 40))
        return 0;
    return 10 / std::log((50 - dRaumTempC) / (40 - dRaumTempC));
}

double FBHUebertempErforderlich(double dLastfaktor) {
    return FBHKennlinie::dAuslegungUebertempK * std::pow(dLastfaktor, FBHKennlinie::dExponentInvers);
}

double FBHSpreizungRadikand(double dVorlaufC, double dUebertempK, double dRaumTempC) {
    return 1 + 4 * (dVorlaufC - dUebertempK - dRaumTempC) / (3 * dUebertempK);
}

double FBHSpreizung(double dVorlaufC, double dUebertempK, double dRaumTempC) {
    if (!(dUebertempK > 0))
        return 0;
    const double dRadikand = FBHSpreizungRadikand(dVorlaufC, dUebertempK, dRaumTempC);
    if (!(dRadikand >= 0))
        return 0;
    return 3 * dUebertempK * (std::sqrt(dRadikand) - 1);
}
