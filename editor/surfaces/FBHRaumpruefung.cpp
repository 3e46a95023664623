#include "editor/surfaces/FBHRaumpruefung.h"

#include "editor/surfaces/FBHKennlinie.h"
#include "editor/surfaces/FBHRegeln.h"

#include "common/TBib.h"

#include <cmath>

namespace {

constexpr double kWaermeFaktor = 1.16; // heat check: mass flow × spread × 1.16 (not 1/0.86)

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
    const double dQti = FBHNormLeistungKor(dSummeQ, ti);
    if (!(dQti > 0 && dQR > 0 && dSummeA > 0))
        return r;
    // A surcharge of 0 or less gives no spread and so no flow: no check rather than a division by 0.
    if (!(e.dZuschlagUebertempK > 0)) {
        r.bZuschlagUngueltig = true;
        return r;
    }

    const double dVerhaeltnis = dQti / dQR;
    // The outputs are converted to ti already: the load factor scales against the reference excess
    // temperature at ti, not against the 25 K of 20 °C a second time.
    const double dThetaH = FBHUebertempErforderlich(dQR / dQti, ti);
    const double dVorlauf = dThetaH + ti + e.dZuschlagUebertempK;
    const double dSpreizung = FBHSpreizung(dVorlauf, dThetaH, ti);
    const double dMassenstrom = FBHKennlinie::dMassenstromFaktor * dQR / dSpreizung;
    const double dWaerme = dMassenstrom * dSpreizung * kWaermeFaktor;
    double dOberflaeche =
        ti + std::pow(dWaerme / dSummeA / FBHKennlinie::dKoeffizient, FBHKennlinie::dExponentInvers);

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
    // Every zone without a manifold is named: a zone copied or moved into a circuit that has no
    // manifold of its name has none, and the calculation needs one for each zone.
    QStringList slOhne;
    for (const TFBHZone& z : e.zonen)
        if (z.sVerteiler.isEmpty())
            slOhne << z.sNr;
    r.bVerteilerHinweis = e.sVerteilerAktuell.isEmpty() || !slOhne.isEmpty();
    if (r.bVerteilerHinweis)
        r.sVerteilerHinweis = slOhne.size() <= 1 && e.sVerteilerAktuell.isEmpty()
                                  ? QStringLiteral("ACHTUNG: Verteiler für diese Zone noch nicht erfasst!")
                                  : QStringLiteral("ACHTUNG: Verteiler für Zone %1 noch nicht erfasst!")
                                        .arg(slOhne.join(QStringLiteral(", ")));
    r.bRohrlaengeHinweis = IstFBHRohrlaengeZuLang(e.dRohrlaengeAktuellM);
    r.bDruckHinweis = dDruck > 2;
    r.bVerhaeltnisRot = r.dVerhaeltnis < 1;
    return r;
}
