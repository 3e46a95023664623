#include "common/Bauteilkennzeichen.h"

namespace {

// The codes with a default temperature factor, by that factor; KR, ZD and KK have none.
struct TFxGruppe {
    const char* sFx;
    QStringList kz;
};
const TFxGruppe aFxGruppen[] = {
    {"1", {"DA", "DH", "DK", "DN", "DF", "FA", "TA", "FD", "FG", "HK", "KA", "KL", "RO", "WA", "WD", "WH", "WC"}},
    {"0,5", {"DU", "TN", "FW", "KP", "WN", "WO", "WQ", "WW"}},
    {"0,3", {"KE", "KF", "KN", "KS", "WE"}},
};

} // namespace

bool IstWandMitFlaechenfaktor(const QString& sKZ) {
    return kWaendeMitFlaechenfaktor.contains(sKZ);
}

double WirksamerFlaechenfaktor(double dEinstellung) {
    return dEinstellung > 0.99 && dEinstellung < 1.26 ? dEinstellung : 1.25;
}

QString FxVorgabe(const QString& sKZ) {
    for (const TFxGruppe& g : aFxGruppen)
        if (g.kz.contains(sKZ))
            return QString::fromLatin1(g.sFx);
    return QString();
}
