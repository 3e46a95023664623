/*
 * Turns the texts and numbers of a stored room record into watts: ventilation loss, room heat load
 * and the load left for the heating surfaces, plus the load per m². The functions ending in
 * AusSatz parse a record, putting defaults in place of empty fields, and the others do the
 * arithmetic on plain numbers. No state is kept between calls.
 */
#include "editor/rooms/Raumheizlast.h"

#include "common/TBib.h"

namespace {
// Heat capacity of air in Wh/(m³K), the factor of DIN EN 12831.
constexpr double kLuftWaermekapazitaet = 0.34;
} // namespace

double BerechneLueftungsverlust(double dVolumenM3, double dLuftwechsel1h, double dRaumTempC,
                                double dAussenTempC) {
    // The negated comparison also catches NaN, which "dVolumenM3 <= 0" would let through.
    if (!(dVolumenM3 > 0))
        return 0;
    // 50 m³ at 0.5 air changes, 20 °C inside and -10 °C outside: 50 · 0.34 · 0.5 · 30 = 255 W.
    return TBib::RundeN(0, dVolumenM3 * kLuftWaermekapazitaet * dLuftwechsel1h * (dRaumTempC - dAussenTempC));
}

double BerechneRaumHzLast(double dLueftungsverlustW, double dTransmissionsverlustW, double dWBRVerlustW) {
    return TBib::RundeN(0, dLueftungsverlustW + dTransmissionsverlustW + dWBRVerlustW);
}

double BerechneSpezRaumHzLast(double dFlaecheM2, bool bManHeizlast, double dManHeizlastW,
                              double dRaumHeizlastW) {
    if (!(dFlaecheM2 > 0))
        return 0;
    return (bManHeizlast ? dManHeizlastW : dRaumHeizlastW) / dFlaecheM2;
}

double BasisRaumHzLast(const TZuDeckendeLast& e) {
    return e.bManHeizlast ? e.dManHeizlastW : e.dBerechnRaumHeizLW;
}

double ErmittleZuDeckendeRaumHzLast(const TZuDeckendeLast& e) {
    const double dLast = BasisRaumHzLast(e) + e.dZPlus1W - e.dZMinus1W - e.dZMinus2W;
    // Base 1000, Z+1 100, Z-1 300 and Z-2 900 give -100, returned as 0.
    return dLast < 0 ? 0.0 : dLast;
}

double ErmittleDeltaAusLVB(const QList<TLuftverbundRaum>& raeume) {
    double dDelta = 0;
    for (const TLuftverbundRaum& r : raeume)
        dDelta += r.dZPlus1W - r.dZMinus1W;
    return dDelta;
}

TZuDeckendeLast ZuDeckendeLastAusSatz(const TQOR_VolumenZeile& r) {
    TZuDeckendeLast e;
    // Only the exact text "x" counts as ticked.
    e.bManHeizlast = r.sCBManEingabe == QLatin1String("x");
    e.dManHeizlastW = TBib::Text2Zahl(r.sManHeizLast);
    e.dBerechnRaumHeizLW = TBib::Text2Zahl(r.sBerechnRaumHeizL);
    e.dZPlus1W = r.dZPlus1.value_or(0);
    e.dZMinus1W = r.dZMinus1.value_or(0);
    e.dZMinus2W = r.dZMinus2.value_or(0);
    return e;
}

QString RaumtemperaturText(const QString& sGespeichert) {
    // A text of blanks counts as empty; other texts come back untrimmed.
    return sGespeichert.trimmed().isEmpty() ? sRaumtemperaturLeer : sGespeichert;
}

double RaumtemperaturC(const QString& sGespeichert) {
    return TBib::Text2Zahl(RaumtemperaturText(sGespeichert));
}

double LueftungsverlustAusSatz(const TQOR_VolumenZeile& r, double dAussenTempNormC) {
    const QString& sLuftwechsel = r.sLuftwechselrate.isEmpty() ? sLuftwechselLeer : r.sLuftwechselrate;
    return BerechneLueftungsverlust(TBib::Text2Zahl(r.sVolumen), TBib::Text2Zahl(sLuftwechsel),
                                    RaumtemperaturC(r.sRaumtemperatur), dAussenTempNormC);
}
