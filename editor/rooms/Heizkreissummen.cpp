/*
 * Computes the heat-load totals of a circuit from its rooms without touching the database. Room
 * records become plain figures in W, BerechneRHzLast adds them up at the building's air change,
 * rounds the sums and returns them in W and in kW. The storey ordinals travel with the totals in
 * room order, so the caller can write them back by index.
 */
#include "editor/rooms/Heizkreissummen.h"

#include "common/TBib.h"

int GeschossNr(const QString& sGeschoss) {
    if (sGeschoss == QStringLiteral("KG"))
        return -1;
    if (sGeschoss == QStringLiteral("EG"))
        return 0;
    if (sGeschoss == QStringLiteral("OG"))
        return 1;
    if (sGeschoss == QStringLiteral("DG"))
        return 17;
    // The ranges must not overlap: "OG15" gives 16, just below "DG" at 17, and "DG15" gives 32.
    // "OG0" or "OG16" matches nothing and falls through to 100, after all known storeys.
    for (int i = 1; i <= 15; ++i) {
        if (sGeschoss == QStringLiteral("OG") + QString::number(i))
            return 1 + i;
        if (sGeschoss == QStringLiteral("DG") + QString::number(i))
            return 17 + i;
    }
    return 100;
}

double ErmittleDichtheitLuftwechsel(const QString& sDichtheit) {
    double dN = 0.5;
    if (sDichtheit.contains(QStringLiteral("dichte Fenster")))
        dN = 0.25;
    // Tested last so that it wins when the text contains both phrases.
    if (sDichtheit.contains(QStringLiteral("erhebliche")))
        dN = 1.0;
    return dN;
}

namespace {
// A room without a usable air change is re-scaled as if it had the usual 0.5 1/h.
constexpr double kMindestLuftwechsel = 0.01;
constexpr double kErsatzLuftwechsel = 0.5;
// Room height with which a manual room's volume is estimated from its floor area.
constexpr double kRaumhoeheM = 2.5;
// Multiplied by m³, K and 1/h it yields W, so its unit is Wh/(m³·K).
constexpr double kLuftWaermekapazitaet = 0.34;

// x W rounded to 0.1 kW, in W.
double AufZehntelKW(double dW) {
    // For example 1234 W becomes 1.2 kW and returns as 1200 W, while 40 W becomes 0.
    return TBib::Runde1(dW * 0.001) * 1000;
}
} // namespace

THeizkreisHzLast BerechneRHzLast(const QList<TRaumHzLast>& raeume, const QString& sDichtheit,
                                 double dAussenTempNormC) {
    const double dNT = ErmittleDichtheitLuftwechsel(sDichtheit);
    THeizkreisHzLast e;
    double dA = 0, dT = 0, dV = 0, dW = 0, dQ = 0;
    for (const TRaumHzLast& r : raeume) {
        double dN = r.dLuftwechselrate1h;
        // An empty air change reads as 0 and would make the division below fail; the replacement
        // also enters the manual correction.
        if (dN < kMindestLuftwechsel)
            dN = kErsatzLuftwechsel;
        if (r.bManEingabe)
            e.bManEingabe = true;
        e.geschoss4P.append(GeschossNr(r.sGeschoss));
        // 300 W at 0.5 1/h becomes 150 W in a building with 0.25 1/h.
        const double dLueftungNT = r.dHeizlastLuefVW / dN * dNT;
        dA += r.dFlaecheM2;
        dT += r.dHeizlastTransVW;
        dV += dLueftungNT;
        dW += r.dTranWBRW;
        double dZ;
        // A manual load of 2000 W for 20 m² at 20 °C inside, −10 °C outside, n 0.5 and n_T 0.25 is
        // reduced by 20·2.5·0.34·30·0.25 = 127.5 W to 1872.5 W.
        if (r.bManEingabe)
            dZ = r.dManHeizLastW - r.dFlaecheM2 * kRaumhoeheM * kLuftWaermekapazitaet *
                                       (r.dRaumTemperaturC - dAussenTempNormC) * (dN - dNT);
        else
            dZ = dLueftungNT + r.dHeizlastTransVW + r.dTranWBRW;
        dQ += dZ;
    }
    // Rounding follows the summing: three rooms of 40 W give 100 W, whereas rounding each room
    // first would give 0.
    dT = AufZehntelKW(dT);
    dV = AufZehntelKW(dV);
    dW = AufZehntelKW(dW);
    // Without manual rooms the total adds the rounded parts, so it agrees with them: 1234 W and
    // 567 W give 1200 + 600 = 1800 W. One manual room switches the whole circuit to the room sum,
    // and the parts need no longer add up to it.
    dQ = e.bManEingabe ? TBib::RundeN(2, dQ) : TBib::RundeN(2, dT + dV + dW);
    const double dS = dA > 0 ? TBib::Runde2(dQ / dA) : 0.0;

    e.dTransmissionW = dT;
    e.dLueftungW = dV;
    e.dWBRW = dW;
    e.dHeizlastW = dQ;
    e.dFlaecheM2 = dA;
    e.dBerechnRaumHeizLKW = dQ * 0.001;
    e.dHeizlastTransVKW = dT * 0.001;
    e.dHeizlastLuefVKW = dV * 0.001;
    e.dTranWBRKW = dW * 0.001;
    e.dSpezRaumHeizLWm2 = dS;
    return e;
}

TRaumHzLast RaumHzLastAusSatz(const TQOR_VolumenZeile& r) {
    TRaumHzLast l;
    l.dFlaecheM2 = TBib::Text2Zahl(r.sFlaeche);
    l.dHeizlastTransVW = TBib::Text2Zahl(r.sHeizlastTransV);
    l.dHeizlastLuefVW = TBib::Text2Zahl(r.sHeizlastLuefV);
    l.dLuftwechselrate1h = TBib::Text2Zahl(r.sLuftwechselrate);
    l.dTranWBRW = r.dTranWBR.value_or(0);
    // Only a lower-case "x" with nothing around it counts as the manual mark.
    l.bManEingabe = r.sCBManEingabe == QLatin1String("x");
    l.dManHeizLastW = TBib::Text2Zahl(r.sManHeizLast);
    l.dRaumTemperaturC = RaumtemperaturC(r.sRaumtemperatur);
    l.sGeschoss = r.sGeschoss;
    return l;
}

// Does not filter: the caller must pass room records only, as a circuit record would add an entry
// of its own.
QList<TLuftverbundRaum> LuftverbundAusSaetzen(const QList<TQOR_VolumenZeile>& raeume) {
    QList<TLuftverbundRaum> l;
    l.reserve(raeume.size());
    for (const TQOR_VolumenZeile& r : raeume)
        l.append({r.dZPlus1.value_or(0), r.dZMinus1.value_or(0)});
    return l;
}
