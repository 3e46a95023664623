/*
 * Holds the input rules behind the buttons and combo boxes for minimum head, pipe dimensions,
 * valve swap and valve authority. The functions keep no state and store nothing: each turns the
 * current text or number into the new one, and an empty optional means that the field stays as it
 * is. For a swap, VentilTauschMoeglich is asked first, then TauscheVentilAnschluss for each row.
 */
#include "editor/hydraulics/Anlagenkomponenten.h"

#include "common/TBib.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Ventiltypen.h"

namespace {
const QString sAndererHersteller = QStringLiteral("Anderer Hersteller");
}

std::optional<double> PMinSchritt(double dPMinMbar, bool bHoch) {
    // The limit is tested on the old value, so a step may pass it: 99 goes up to 109, 51 down to
    // 41.
    if (bHoch ? dPMinMbar >= 100 : dPMinMbar <= 50)
        return std::nullopt;
    return dPMinMbar + (bHoch ? 10 : -10);
}

double ZuschlagUebertemp(const QString& sText) {
    return TBib::Text2Zahl(sText);
}

std::optional<QString> InnenDurchmesserFuerDimension(const std::vector<TDimensionZeile>& tabelle,
                                                     const QString& sDimension) {
    if (sDimension.isEmpty())
        return std::nullopt;
    for (const TDimensionZeile& z : tabelle)
        if (z.sDimension == sDimension)
            return z.sInnendurchmesser;
    return std::nullopt;
}

bool VentilTauschMoeglich(const QString& sHersteller, const QString& sTyp) {
    return (!sHersteller.isEmpty() && !sTyp.isEmpty()) || sHersteller == sAndererHersteller;
}

QString TauscheVentilAnschluss(const QString& sAnschluss, const QString& sHersteller, const QString& sTyp) {
    QString s = sAnschluss;
    const bool bEinbau = IstEinbauventil(sTyp);
    const bool bArmatur = IstAnschlussarmatur(sTyp);
    if (s.size() < 2 && !bEinbau && !bArmatur)
        s = QStringLiteral("DN 15");
    if (bEinbau)
        s = QStringLiteral(".");
    if (bArmatur)
        s = QStringLiteral("..");
    // Comes last so that it overrides whatever the valve type has set above.
    if (sHersteller == sAndererHersteller)
        s.clear();
    return s;
}

QString VentilTauschMeldung(int iAnzahl) {
    return QString::number(iAnzahl) +
           QStringLiteral(" Ventile wurden getauscht!\n\n Ergebnisse werden neu berechnet.");
}

QString VentilautoritaetSchritt(const QString& sCaption, bool bHoch) {
    double v = TBib::Text2Zahl(sCaption);
    // Only the value before the step is tested: 0.48 still rises to 0.53 and then stays.
    if (bHoch && !(v >= 0.5))
        v += 0.05;
    if (!bHoch && !(v <= 0.3))
        v -= 0.05;
    return TBib::FloatToStr(v);
}
