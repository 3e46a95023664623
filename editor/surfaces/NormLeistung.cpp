#include "editor/surfaces/NormLeistung.h"

#include "common/TBib.h"

#include <cmath>

double UebertempLn(double dVorlaufC, double dRuecklaufC, double dRaumTempC) {
    if (!(dRaumTempC < dRuecklaufC))
        return 0;
    return (dVorlaufC - dRuecklaufC) / std::log((dVorlaufC - dRaumTempC) / (dRuecklaufC - dRaumTempC));
}

bool RuecklaufSucheMoeglich(double dVorlaufC, double dRaumTempC) {
    return dVorlaufC <= dVorlaufHoechstC && dRaumTempC >= dRaumTempTiefstC;
}

double BezugsUebertemp(bool bWPFlach, double dRaumTempC) {
    if (dRaumTempC == 20)
        return bWPFlach ? dUebertempNormWPK : dUebertempNorm75K;
    return bWPFlach ? UebertempLn(45, 35, dRaumTempC) : UebertempLn(75, 65, dRaumTempC);
}

bool IstWPFlach(const QString& sBauart) {
    return sBauart.contains(QStringLiteral("WP-Flach"));
}

double BerechneNormLeistungKor(double dLeistungW, double dExponent, const QString& sBauart,
                               double dRaumTempC) {
    // At the rated room temperature the conversion is skipped, so that 49.8 against the exact
    // 49.83 K causes no deviation.
    if (dRaumTempC == 20)
        return dLeistungW;
    const bool bWP = IstWPFlach(sBauart);
    const double dUebertemp = bWP ? UebertempLn(45, 35, dRaumTempC) : UebertempLn(75, 65, dRaumTempC);
    if (dUebertemp <= 0)
        return 0;
    return dLeistungW * std::pow(dUebertemp / (bWP ? dUebertempNormWPK : dUebertempNorm75K), dExponent);
}

TVLTempErgebnis SchaetzeVorlaufTemperatur(const TVLTempEingabe& e) {
    TVLTempErgebnis r;
    r.slLog << QStringLiteral("Berechne VL-Temperatur...") + TBib::DateTimeToStr(e.zeit);

    double dSummeQ = 0;
    double dSummeN = 0;
    int iAnzahl = 0;
    int iAnzahlMitExponent = 0;
    int iAnzahlWP = 0;
    for (const TVLTempHeizkoerper& hk : e.heizkoerper) {
        dSummeQ += BerechneNormLeistungKor(hk.dLeistungW, hk.dExponent, hk.sBauart, e.dRaumTempC);
        // A radiator without an exponent (no catalogue match yet, or a manual one not filled in)
        // has none to average: counted with 0 it would lower the mean and with it the flow
        // temperature the room seems to need.
        if (hk.dExponent > 0) {
            dSummeN += hk.dExponent;
            ++iAnzahlMitExponent;
        }
        ++iAnzahl;
        if (IstWPFlach(hk.sBauart))
            ++iAnzahlWP;
    }
    const double dMittelN = iAnzahlMitExponent > 0 ? dSummeN / iAnzahlMitExponent : 1.32;
    r.bAlleWPFlach = iAnzahlWP > 0 && iAnzahlWP == iAnzahl;
    // The outputs are already converted to ti: scaled against the reference excess temperature
    // at ti, not against the rated 49.8 K at 20 °C a second time. Without any exponent no output
    // was converted, and the rated one holds (EN 442 with the mean exponent 1.32).
    r.dDeltaTK = BezugsUebertemp(r.bAlleWPFlach, iAnzahlMitExponent > 0 ? e.dRaumTempC : 20);

    if (!(dSummeQ > 0 && e.dZuDeckendeLastW > 0)) {
        r.slLog << QStringLiteral("Vorlauftemperatur= - ");
        return r;
    }

    const double dDf = e.dZuDeckendeLastW / dSummeQ;
    const double dVerhaeltnis = dSummeQ / e.dZuDeckendeLastW;
    const double dE = 1 / dMittelN;
    const double dTue = std::pow(dDf, dE) * r.dDeltaTK;
    // 15 K: a fixed spread of the estimate, not the spread setting.
    const double dVorlauf = e.bWaermepumpe ? dTue + e.dRaumTempC + 3 : ((dTue + e.dRaumTempC) * 2 + 15) / 2;

    r.bBerechnet = true;
    r.dVorlaufTempC = TBib::Runde1(dVorlauf);
    r.dVerhaeltnis = TBib::Runde1(dVerhaeltnis);
    r.dDf = TBib::Runde2(dDf);
    r.dKehrwertExponent = TBib::Runde2(dE);
    r.dTueK = TBib::Runde2(dTue);
    r.dLeistungSummeW = TBib::RundeN(0, dSummeQ);

    const auto z = [](double d) { return TBib::FloatToStr(d); };
    r.slLog << QStringLiteral("dT= ") + z(15) << QStringLiteral("Ti= ") + z(e.dRaumTempC)
            << QStringLiteral("RHzL= ") + z(e.dZuDeckendeLastW)
            << QStringLiteral("HKL= ") + z(r.dLeistungSummeW) << QStringLiteral("f= ") + z(r.dDf)
            << QStringLiteral("Überdimensionierung= ") + z(r.dVerhaeltnis)
            << QStringLiteral("Exponent=1/HKExp= ") + z(r.dKehrwertExponent)
            << QStringLiteral("tue = pow(df,dExp)*") + z(r.dDeltaTK) + QStringLiteral("= ") + z(r.dTueK);
    if (e.bWaermepumpe)
        r.slLog << QStringLiteral("Vorlauftemperatur= tue+Ti+3 = ") + z(r.dVorlaufTempC);
    else
        r.slLog << QStringLiteral("Vorlauftemperatur=(2*(tue+Ti)+dT)/2= ") + z(r.dVorlaufTempC);

    r.sZusammenfassung = QStringLiteral("Als Raumheizlast wird benötigt:   ") + z(e.dZuDeckendeLastW) +
                         QStringLiteral(" W\r\n") + QStringLiteral("Die Heizkörperleistung beträgt:   ") +
                         z(r.dLeistungSummeW) + QStringLiteral(" W");
    r.bWarnung = r.dVorlaufTempC > 75 || (r.dVorlaufTempC > 55 && r.bAlleWPFlach);
    r.bWarnungWPText = r.bWarnung && r.bAlleWPFlach && r.dVorlaufTempC < 75;
    return r;
}
