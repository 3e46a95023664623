#include "common/Bauteilkennzeichen.h"

bool IstWandMitFlaechenfaktor(const QString& sKZ) {
    return kWaendeMitFlaechenfaktor.contains(sKZ);
}

double WirksamerFlaechenfaktor(double dEinstellung) {
    return dEinstellung > 0.99 && dEinstellung < 1.26 ? dEinstellung : 1.25;
}
