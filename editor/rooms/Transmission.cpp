/*
 * Derives the temperature on the far side of an envelope surface, turns it into transmission and
 * thermal-bridge losses, and totals these per room. Both room passes share one summing loop and
 * differ only in where that temperature comes from: one works it out from adjacency, the other
 * takes the stored value. The functions keep no state and write nothing back, so storing the
 * results is left to the caller.
 */
#include "editor/rooms/Transmission.h"

#include "common/Bauteilkennzeichen.h"
#include "common/TBib.h"

double ZeilenFaktor(const QString& sFX, const QString& sKZ) {
    // Text of blanks only counts as empty, but an entered "0" is kept as factor 0 and does not
    // fetch the default.
    return TBib::Text2Zahl(sFX.trimmed().isEmpty() ? FxVorgabe(sKZ) : sFX);
}

double ErmittleTempFaktor(const QString& sGrenztAn, double dFX) {
    if (sGrenztAn == QStringLiteral("Außenluft"))
        return 1.0;
    if (sGrenztAn == QStringLiteral("Erdreich"))
        return 0.3;
    if (sGrenztAn == QStringLiteral("unbeheizt"))
        return 0.5;
    if (sGrenztAn == QStringLiteral("beheizt"))
        return 0.0;
    // "unbeh. Dachgeschoss" counts as "unbeh. Dachboden"; both, "teilbeheizt" and any other text
    // keep the row's own factor.
    return dFX;
}

double ErmittleAngrenzTemp(const TKorFlaeche& f, double dRaumTempC, double dAussenTempC) {
    if (f.bManTemp)
        return f.dTempC;
    const double dFaktor = ErmittleTempFaktor(f.sGrenztAn, f.dFX);
    // Room 20, outside -12 and "unbeheizt" give 20 - 32 * 0.5 = 4.0.
    double dT = TBib::Runde1(dRaumTempC - (dRaumTempC - dAussenTempC) * dFaktor);
    if (f.sGrenztAn == QStringLiteral("teilbeheizt"))
        dT = 15.0;
    // A 24 °C room next to "beheizt" has factor 0 and T = 24, capped to 20, so it still loses heat
    // across 4 K. A temperature typed by hand has returned earlier and is not capped.
    if (dT > 20.0)
        dT = 20.0;
    return dT;
}

double ErmittleUWert(const TKorFlaeche& f, bool bIstzustand) {
    if (!bIstzustand && f.dUSanWm2K > 0)
        return f.dUSanWm2K;
    return f.dKMittelWm2K;
}

TFlaechenErgebnis BerechneVerlusteBeiTemp(const TKorFlaeche& f, double dTempC,
                                          const TTransmissionsParameter& p) {
    TFlaechenErgebnis e;
    e.dTempC = dTempC;
    // Negative when the far side is warmer, so the losses become gains that lower the room's sum.
    const double dDelta = p.dRaumTempC - dTempC;
    e.dTranW = TBib::RundeN(0, f.dNettoflaecheM2 * ErmittleUWert(f, p.bIstzustand) * dDelta);
    e.dTranWBRW = p.bDIN ? TBib::RundeN(0, f.dNettoflaecheM2 * p.dWBRZuschlagWm2K * dDelta) : 0.0;
    // A changed surcharge alone must reach the row as well, not only a changed transmission.
    e.bVerlusteGeaendert = e.dTranW != f.dTranW || e.dTranWBRW != f.dTranWBRW;
    return e;
}

TFlaechenErgebnis BerechneTransmissionFlaeche(const TKorFlaeche& f, const TTransmissionsParameter& p) {
    return BerechneVerlusteBeiTemp(f, ErmittleAngrenzTemp(f, p.dRaumTempC, p.dAussenTempC), p);
}

namespace {

template <typename Regel>
TRaumTransmission SummiereRaum(const QList<TKorFlaeche>& zeilen, const TTransmissionsParameter& p,
                               Regel regel) {
    TRaumTransmission r;
    r.zeilen.reserve(zeilen.size());
    double dSummeT = 0;
    double dSummeWB = 0;
    for (const TKorFlaeche& f : zeilen) {
        const TFlaechenErgebnis e = regel(f);
        // Adds the rounded watts, so the room total matches its rows: three surfaces of 10.4 W
        // give 30, not 31.
        dSummeT += e.dTranW;
        dSummeWB += e.dTranWBRW;
        r.zeilen.append(e);
    }
    r.dTransmissionW = TBib::RundeN(0, dSummeT);
    r.dWBRW = TBib::RundeN(0, dSummeWB);
    return r;
}

} // namespace

TRaumTransmission BerechneTransmission4Raum(const QList<TKorFlaeche>& zeilen,
                                            const TTransmissionsParameter& p) {
    return SummiereRaum(zeilen, p, [&p](const TKorFlaeche& f) { return BerechneTransmissionFlaeche(f, p); });
}

TRaumTransmission BerechneWBRVerluste4Raum(const QList<TKorFlaeche>& zeilen,
                                           const TTransmissionsParameter& p) {
    return SummiereRaum(zeilen, p, [&p](const TKorFlaeche& f) {
        TFlaechenErgebnis e = BerechneVerlusteBeiTemp(f, f.dTempC, p);
        e.bVerlusteGeaendert = true; // this pass rewrites every row
        return e;
    });
}
