/*
 * Turns a radiator circuit's mass flows and plant components into pressures, a pump head and a
 * presetting for each valve. BerechneVentile checks the regulator input, sets orphan rows aside,
 * runs pass 1 over the remaining rows and copies a few of its results into TVentilDurchgang2 for
 * pass 2. The order is fixed: a valve's pressure depends on the circuit pressure, which is known
 * only after all flows are summed and the pump is chosen. Both passes append to the caller's hint
 * lists, and nothing is kept between calls. The fitting and pump calculations need only
 * TAnlagenKomponenten, so they work without radiator rows.
 */
#include "editor/hydraulics/Ventile.h"

#include "common/TBib.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/NormLeistung.h"
#include "editor/surfaces/Rohrreibung.h"
#include "editor/surfaces/Ventiltypen.h"

#include <algorithm>
#include <cmath>

namespace {

QString Z(double d) {
    return TBib::FloatToStr(d);
}

// Compared exactly with the stored maker text. Rows of this maker get one general hint to use the
// data sheet, and neither the missing-connection hint nor the notes about a presetting that was
// not found.
const QString sAndererHersteller = QStringLiteral("Anderer Hersteller");

// Share of the network pressure deducted at a valve of the distance class. A class the grid does
// not offer counts as far, the least pressure a valve can get.
double NetzAnteil(const QString& sEntfernung) {
    // With 30 mbar of network pressure, "nah" deducts 10 mbar, "mittel" 20 and anything else the
    // full 30.
    if (sEntfernung == QStringLiteral("nah"))
        return 1.0 / 3;
    if (sEntfernung == QStringLiteral("mittel"))
        return 2.0 / 3;
    return 1.0;
}

} // namespace

bool IstDruckunabhVentil(const QString& sVTyp, const QSet<QString>& dvTypen) {
    // The names listed here count even when dvTypen is empty. The comparison is exact, so a
    // different spelling or case makes the valve an ordinary one that is looked up by kv.
    return dvTypen.contains(sVTyp) || sVTyp == QStringLiteral("RA-DV") ||
           sVTyp == QStringLiteral("Eclipse") || sVTyp == QStringLiteral("Eclipse 300") ||
           sVTyp == QStringLiteral("AQ") || sVTyp == QStringLiteral("V7K-L") ||
           sVTyp == QStringLiteral("Kombi-TRV");
}

bool IstEclipse300(const QString& sVTyp) {
    return sVTyp == QStringLiteral("Eclipse 300");
}

double ErmittleFoerderhoeheGew(double dHErfMbar, const TPumpenDaten& pumpe) {
    // Without a pump of its own the branch gets what the central pump gives; the balancing to the
    // central pump stores that as the minimum of a stepless pump (stage data count for nothing).
    if (pumpe.bOhnePumpe)
        return !pumpe.bStufenpumpe && dHErfMbar <= pumpe.dPMinMbar ? pumpe.dPMinMbar : dHErfMbar;
    if (pumpe.bStufenpumpe) {
        // The first stage that fits wins, so this gives the smallest sufficient stage only if the
        // stages are in ascending order. With stages 100, 200, 300 a requirement of 150 gives 200;
        // 350 fits none and is returned unchanged.
        for (double dStufe : pumpe.adStufenMbar)
            if (dStufe >= dHErfMbar)
                return dStufe;
        return dHErfMbar;
    }
    return dHErfMbar <= pumpe.dPMinMbar ? pumpe.dPMinMbar : dHErfMbar;
}

QString PruefeDifferenzdruckregler(const TAnlagenKomponenten& e) {
    // Only blank text is rejected, and only while both the regulator and its manual setting are
    // switched on. A leftover empty field of an unused regulator does not stop the calculation.
    if (e.bDDR && e.bDDRMan && e.sDDRVonMbar.trimmed().isEmpty())
        return QStringLiteral("Bitte den Einstellwert des Differenzdruckreglers unter 'Anlagenkomponenten' "
                              "erfassen!");
    return QString();
}

// Example: 1000 kg/h through a fitting with kvs 2.5 and a share of 100 % gives (1000 / 2.5)² ×
// 0.001 = 160 mbar. At a share of 50 % it is 40 mbar, because the flow enters squared.
TSonderEinbauDruck BerechneSonderEinbauDruck(const TAnlagenKomponenten& e, double dSummeMKgh) {
    // Before the regulator only when a regulator, overflow valve or balancing valve is there to
    // be before.
    const bool bVorrichtung = e.bDDR || e.bUebStr || e.bStrReg;
    TSonderEinbauDruck r;
    for (const TSonderEinbau& s : e.sonderEinbauten) {
        // Keeps the division below away from zero; written as a negation, it also skips a kvs that
        // is not a number.
        if (!(s.dKvsM3h > 0))
            continue;
        const double dAnteil = s.dAnteilProz * 0.01;
        const double dp = std::pow(dSummeMKgh * dAnteil / s.dKvsM3h, 2) * 0.001;
        if (s.sPosition == QStringLiteral("vor") && bVorrichtung)
            r.dVorMbar += dp;
        else
            r.dNachMbar += dp;
    }
    // Rounded once after summing, so several small drops are not rounded away one by one.
    r.dVorMbar = TBib::Runde1(r.dVorMbar);
    r.dNachMbar = TBib::Runde1(r.dNachMbar);
    return r;
}

// Example without regulator or valves: a need of 80 mbar is raised to a P-min of 100, and 20 mbar
// of fittings before the regulator make 120 the required head. An own stepless pump with a minimum
// of 150 then yields 150 as both the chosen head and the circuit pressure.
TPumpenDruck BerechnePumpenDruck(const TAnlagenKomponenten& e, double dDiffDruckMbar, double dpVor,
                                 double dSummeMKgh, THinweisListen& hinweise) {
    TPumpenDruck p;
    // Minimum, regulator and overflow valve.
    double dpMin = dDiffDruckMbar;
    if (dpMin < e.dPMinVorgabeMbar)
        dpMin = e.dPMinVorgabeMbar;
    double v = TBib::Text2Zahl(e.sDDRVonMbar);
    const double A = e.dAnsprDrMbar;
    double L = e.dDDRPVerlMbar;
    // A manual regulator holds its set value, so the circuit minimum rises to it: a need of 100
    // with a setting of 150 continues as 150. If the need is higher, the setting stays and the
    // hint below is given.
    if (e.bDDR && e.bDDRMan && dpMin <= v)
        dpMin = v;
    // An automatic regulator simply adopts the minimum, so the "zu klein" hint can only arise for
    // a manual one.
    if (e.bDDR && !e.bDDRMan)
        v = dpMin;
    if (e.bDDR && dpMin > v)
        hinweise.slHinweiseAnlage << QStringLiteral("Einstellwert des Differenzdruckreglers zu klein!");
    // The hint also appears when the response pressure was left at 0, as long as the minimum is
    // above 0.
    if (e.bUebStr && dpMin > A)
        hinweise.slHinweiseAnlage << QStringLiteral("Ansprechdruck des Überstromventils zu klein!");
    // A loss entered for a regulator that is switched off must not raise the pump head.
    if (!(e.bDDR && L > 0))
        L = 0;

    // Pump head.
    const double dHErf = TBib::Runde2(dpMin + L + dpVor);
    p.dPumpeVolStromErfM3h = dSummeMKgh * 0.001;
    p.dPumpeFoerderhoeheErfM = dHErf * 0.01;
    TPumpenDaten pumpe = e.pumpe;
    // The choice works on a copy, so the caller's pump fields stay unchanged. It must run after
    // the required head is known and before the chosen head is derived from its result. Calling an
    // unset std::function would throw, hence the second test.
    if (e.sPHerkunft == QStringLiteral("DB") && e.pumpenwahl)
        pumpe = e.pumpenwahl(p.dPumpeVolStromErfM3h, p.dPumpeFoerderhoeheErfM);
    const double dHGew = ErmittleFoerderhoeheGew(dHErf, pumpe);

    // Pressure available at the circuit: later rules win.
    double C = dHGew;
    if (e.bDDR)
        C = v;
    // The overflow valve limits the pressure only once the chosen head exceeds its response
    // pressure; a response pressure of 0 counts as not set.
    if (e.bUebStr && dHGew > A && A > 0)
        C = A;
    // The balancing valve throttles the surplus away down to the minimum, overriding both rules
    // above.
    if (e.bStrReg)
        C = dpMin;

    // kv is the flow in m³/h over the root of the pressure drop in bar. Example: 1.2 m³/h with 90
    // mbar to throttle gives 1.2 / √0.09 = 4. Without a surplus the kv stays 0, which also avoids
    // a root of a negative value or a division by zero.
    if (e.bStrReg && dHGew - C > 0)
        p.dStrRegKVM3h = p.dPumpeVolStromErfM3h / std::sqrt((dHGew - C) * 0.001);

    p.dDiffDruckMinMbar = dpMin;
    p.dDDRVonMbar = v;
    p.dHErfMbar = dHErf;
    p.dHGewMbar = dHGew;
    p.dDPSystemMbar = C;
    return p;
}

// Works in sequence: totals and valve flags, network pressure, special fittings, required
// differential pressure, pump, then the pressures at the three distance classes. Values are
// rounded for storage only near the end, because rounding earlier would carry into the pump
// choice.
TVentilKreisErgebnis BerechneVentileDurchgang1(const TVentilEingabe& e,
                                               const std::vector<TVentilZeile>& zeilen,
                                               const QSet<QString>& dvTypen, THinweisListen& hinweise,
                                               QStringList& slLog) {
    TVentilKreisErgebnis k;

    // Totals and flags.
    QChar cN = QLatin1Char('1'), cM = QLatin1Char('1'), cW = QLatin1Char('1');
    bool bDruckunabh = false, bEclipse = false, bNah = false, bMittel = false, bWeit = false;
    bool bGrosserVolumenstrom = false, bNichtRADV = false;
    double dSummeM = 0, dSummeM15 = 0;
    for (const TVentilZeile& z : zeilen) {
        if (z.dMStrKgh < 10)
            k.bKleinerVolumenstrom = true;
        // Pressure-independent valves set their own class flags and leave the digits of sSpezVeNMF
        // alone; those digits drop to "0" only for ordinary valves. Ordinary valves at "nah" and
        // "weit" alone therefore give "010".
        if (IstDruckunabhVentil(z.sVTyp, dvTypen)) {
            bDruckunabh = true;
            if (IstEclipse300(z.sVTyp))
                bEclipse = true;
            if (z.sEntfernung == QStringLiteral("nah"))
                bNah = true;
            else if (z.sEntfernung == QStringLiteral("mittel"))
                bMittel = true;
            else if (z.sEntfernung == QStringLiteral("weit"))
                bWeit = true;
            if (z.dMStrKgh >= 100)
                bGrosserVolumenstrom = true;
            if (z.sVTyp != QStringLiteral("RA-DV"))
                bNichtRADV = true;
        } else if (z.sEntfernung == QStringLiteral("nah")) {
            cN = QLatin1Char('0');
        } else if (z.sEntfernung == QStringLiteral("mittel")) {
            cM = QLatin1Char('0');
        } else if (z.sEntfernung == QStringLiteral("weit")) {
            cW = QLatin1Char('0');
        }
        dSummeM += z.dMStrKgh;
        dSummeM15 += z.dMStr15Kgh;
    }
    k.sSpezVeNMF = QString(cN) + cM + cW;

    slLog << QString(56, QLatin1Char('-')) << QStringLiteral("Qor_Druck_Berechnung.log")
          << QStringLiteral("Druckverhältnisse ") + e.sHKName + QLatin1Char(' ') +
                 TBib::DateTimeToStr(e.zeit);

    // Network pressure from the gradient setting, scaled by the flow ratio to the design spread.
    double dRWert = 0;
    double dpNetz = 0;
    // Pressure drop grows with the square of the flow. Example: 300 kg/h against 400 kg/h gives r
    // = 0.5625; with a branch of 40 m the network pressure is 0.5625 × 1.5 × 40 = 33.75 mbar.
    // Without a design flow both values stay 0, as the ratio would divide by zero.
    if (dSummeM15 > 0) {
        const double r = std::pow(dSummeM / dSummeM15, 2);
        dRWert = r * e.dRMaxMbarM;
        dpNetz = r * 1.5 * e.dMaxLaengeM;
        slLog << QStringLiteral("dRWert = dRMax* pow(m_str_ges/m_str15_ges,2) =  ") + Z(TBib::Runde1(dRWert))
              << QStringLiteral("dRMax = ") + Z(TBib::Runde1(e.dRMaxMbarM))
              << QStringLiteral("m_str_ges = ") + Z(TBib::Runde1(dSummeM))
              << QStringLiteral("m_str15_ges = ") + Z(TBib::Runde1(dSummeM15))
              << QStringLiteral("dpNetz = 1.5*pow(m_str_ges/m_str15_ges,2)*dMaxLaenge) =  ") +
                     Z(TBib::Runde1(dpNetz)) + QStringLiteral(" mbar")
              << QStringLiteral("dMaxLaenge = ") + Z(TBib::Runde1(e.dMaxLaengeM)) + QStringLiteral(" m");
    }

    // Network pressure from the described connection pipe, replacing the above.
    k.sRohrWiderLStr = e.sRohrWiderLStrPaM;
    // All three inputs are needed; otherwise the estimate above and the caption passed in are
    // kept.
    if (e.bHKAnlAn && !e.sRohrDimLStr.isEmpty() && !e.sInnenDLStrMm.isEmpty()) {
        slLog << QStringLiteral("----->Achtung<------")
              << QStringLiteral("Alternative dpNetz-Berechnung...") + TBib::DateTimeToStr(e.zeit);
        double dGefaelle = 0;
        double dp = BerechneDruckverlust(TBib::Text2Zahl(e.sInnenDLStrMm), e.dMaxLaengeM, e.dVorlaufC,
                                         dSummeM, dGefaelle);
        // The caption and its red mark use the bare pipe gradient, while dRWert and dpNetz include
        // the surcharge.
        k.sRohrWiderLStr = Z(dGefaelle);
        k.bRohrWidRot = dGefaelle > 110;
        const double dZ = e.dZuschlagLStrProz;
        dp = dp + dp * dZ * 0.01;
        // Converts Pa/m to mbar/m and adds the surcharge: 80 Pa/m with 50 % gives 80 × 0.01 × 150
        // × 0.01 = 1.2 mbar/m.
        dRWert = dGefaelle * 0.01 * (dZ + 100) * 0.01;
        dpNetz = dp;
        slLog << QStringLiteral("DruckVerlustLStrProMeter ohne Zuschlag = ") + Z(TBib::Runde1(dGefaelle)) +
                     QStringLiteral(" Pa/m")
              << QStringLiteral("Zuschlag = ") + Z(dZ) + QStringLiteral("%")
              << QStringLiteral("Druckverlust des Rohrnetzes = ") + Z(TBib::Runde1(dp)) +
                     QStringLiteral(" mbar")
              << QStringLiteral(
                     "dRWert inkl. Zuschlag = (dDruckVerlustLStrProMeter/100) * (100+dZuschlag)/100 =  ") +
                     Z(TBib::Runde2(dRWert));
    }
    dRWert = TBib::Runde2(dRWert);

    const TSonderEinbauDruck sonder = BerechneSonderEinbauDruck(e, dSummeM);
    const double dpVor = sonder.dVorMbar;
    const double dpNach = sonder.dNachMbar;

    // Required differential pressure. An authority of 1 or more would divide by zero or flip the
    // sign; the buttons never set one, a damaged record falls back to the uniform 0.3.
    double a = e.dFVerhaeltnis >= 1.2 ? e.dVentilautoritaet : 0.3;
    if (!(a < 1))
        a = 0.3;
    // The authority is the valve's share of the total, so the other drops make up 1 - a of it.
    // With 40 mbar of network and fittings, a = 0.5 needs 80 mbar and a = 0.3 needs 57.14.
    double dpErf = (dpNetz + dpNach) * 1 / (1 - a);
    double dpPI = 0;
    if (bDruckunabh) {
        // Base pressure for pressure-independent valves; the later assignment wins, so an Eclipse
        // 300 sets 200 even where 150 applied. The two flags for 150 are gathered over the whole
        // circuit, not from a single valve.
        double dBasis = 100;
        if (bGrosserVolumenstrom && bNichtRADV)
            dBasis = 150;
        if (bEclipse)
            dBasis = 200;
        // Each farther class overwrites the nearer one, so the farthest valve decides. With 30
        // mbar network pressure, base 100 and 5 mbar of fittings, the results are 115, 125 and 135
        // mbar.
        if (bNah)
            dpPI = dpNetz * 1 / 3 + dBasis + dpNach;
        if (bMittel)
            dpPI = dpNetz * 2 / 3 + dBasis + dpNach;
        if (bWeit)
            dpPI = dpNetz * 3 / 3 + dBasis + dpNach;
    }
    // In a mixed circuit the stricter of the two requirements applies, so both kinds of valve get
    // enough pressure.
    dpErf = TBib::Runde2(std::max(dpErf, dpPI));

    const TPumpenDruck p = BerechnePumpenDruck(e, dpErf, dpVor, dSummeM, hinweise);
    const double dpMin = p.dDiffDruckMinMbar;
    const double v = p.dDDRVonMbar;
    const double dHErf = p.dHErfMbar;
    const double dHGew = p.dHGewMbar;
    const double C = p.dDPSystemMbar;
    const double dStrRegKV = TBib::RundeN(2, p.dStrRegKVM3h);
    k.dPumpeVolStromErfM3h = p.dPumpeVolStromErfM3h;
    k.dPumpeFoerderhoeheErfM = p.dPumpeFoerderhoeheErfM;
    slLog << QStringLiteral("Pumpendruck erforderlich= ") + Z(dHErf) + QStringLiteral(" mbar")
          << QStringLiteral("Pumpendruck gewählt= ") + Z(dHGew) + QStringLiteral(" mbar");

    // What is left at the valves after the fittings and each class's share of the network
    // pressure. With C = 150, dpNach = 5 and dpNetz = 30 this gives 115 far, 125 middle and 135
    // near.
    const double dWeit = TBib::RundeN(0, C - dpNach - dpNetz);
    const double dMittel = TBib::RundeN(0, C - dpNach - dpNetz * 2 / 3);
    const double dNahW = TBib::RundeN(0, C - dpNach - dpNetz * 1 / 3);
    // Rounded only now, so the three values above use the full figure. Pass 2 receives the rounded
    // one, and its valve pressures can differ slightly from these.
    dpNetz = TBib::Runde1(dpNetz);
    slLog << QStringLiteral("dpNetz= ") + Z(dpNetz) + QStringLiteral(" mbar")
          << QStringLiteral("dPVentileWeit= ") + Z(dWeit) + QStringLiteral(" mbar")
          << QStringLiteral("dPVentileMittel= ") + Z(dMittel) + QStringLiteral(" mbar")
          << QStringLiteral("dPVentileNah= ") + Z(dNahW) + QStringLiteral(" mbar");

    k.dVolStrom = TBib::RundeN(0, dSummeM);
    k.dVolStrom15 = TBib::RundeN(0, dSummeM15);
    k.dDiffDruck = dpErf;
    k.dSonderEBDruckVor = dpVor;
    k.dSonderEBDruckNach = dpNach;
    k.dDiffDruckMin = TBib::RundeN(0, dpMin);
    k.dFoerderhPumpeErf = TBib::RundeN(0, dHErf);
    k.dFoerderhPumpeGew = TBib::RundeN(0, dHGew);
    k.dDDRVon = TBib::RundeN(0, v);
    k.dDPNetz = dpNetz;
    // Left unrounded because pass 2 still calculates with it.
    k.dDPSystem = C;
    k.dDPVentileWeit = dWeit;
    k.dDPVentileMittel = dMittel;
    k.dDPVentileNah = dNahW;
    // A flow temperature of 55 °C gives 1, 90 °C gives 2.
    k.dSteil = TBib::Runde1((e.dVorlaufC - 20) * 1 / 35);
    k.dRWert = dRWert;
    k.dStrRegKV = dStrRegKV;
    return k;
}

// Appends one result per row to ergebnisse without clearing it first. The local flags make
// circuit-wide hints appear once, while the notes in sText are built anew for every valve.
bool BerechneVentileDurchgang2(const TVentilDurchgang2& k, const std::vector<TVentilZeile>& zeilen,
                               const TVentilKatalog& katalog, THinweisListen& hinweise,
                               std::vector<TVentilZeileErgebnis>& ergebnisse) {
    bool bKvFlag = false;
    bool bHinweis200 = false;
    bool bHinweisAnderer = false;
    bool bKleinerVolumenstrom = k.bKleinerVolumenstrom;
    QStringList slOhneKatalog; // "maker type" of valves the catalogue has no presetting rows for

    for (const TVentilZeile& z : zeilen) {
        const QString& sH = z.sVHersteller;
        const QString& sT = z.sVTyp;
        const bool bDruckunabh = IstDruckunabhVentil(sT, katalog.dvTypen);
        const bool bAnderer = sH == sAndererHersteller;
        QString sVe, sVeA, sKlasse;
        bool bVoreinstellbar = true;

        // May be zero or negative when fittings and network use up the circuit pressure; the kv
        // calculation below is then skipped.
        const double dpv = TBib::Runde1(k.dDPSystemMbar - k.dSonderEBDruckNachMbar -
                                        k.dDPNetzMbar * NetzAnteil(z.sEntfernung));

        if (!bDruckunabh && dpv > 200 && !bHinweis200) {
            hinweise.slHinweiseWarnung
                << QStringLiteral("Ventile mit Differenzdruck größer 200 mbar vorhanden!");
            bHinweis200 = true;
        }
        // The flag describes the circuit, so the hint is added at the first row, whichever
        // radiator has the small flow. Without any row it is not added.
        if (bKleinerVolumenstrom) {
            hinweise.slHinweiseAnlage
                << QStringLiteral("Für eine gute Regelbarkeit sollte der Heizkörper-Volumenstrom "
                                  "von 10 l/h nicht unterschritten werden!");
            bKleinerVolumenstrom = false;
        }
        if (bAnderer && !bHinweisAnderer) {
            hinweise.slHinweiseAnlage
                << QStringLiteral(
                       "Bitte ermitteln Sie die Voreinstellung für Ventile 'Anderer Hersteller' aus dem "
                       "Datenblatt des Herstellers. ") +
                       QStringLiteral(
                           "Der erforderliche kv-Wert wird Ihnen in der Ergebnisliste angezeigt. ") +
                       QStringLiteral("Sie sollten die ermittelten Angaben in die Ergebnisfelder händisch im "
                                      "Ausdruck eintragen.");
            bHinweisAnderer = true;
        }
        if (!IstAnschlussarmatur(sT) && !IstEinbauventil(sT) && !bAnderer && z.sVAnschluss.isEmpty()) {
            hinweise.slHinweiseRaum
                << QStringLiteral("Für ") + sH + QStringLiteral("-") + sT + QStringLiteral("-") +
                       QStringLiteral("Ventil im Raum ") + z.sRaumName +
                       QStringLiteral(" wurde kein Ventilanschluss (Nennweite) erfasst.") +
                       QStringLiteral(" Somit kann kein Einstellwert ausgewiesen werden!");
            // The kv is still calculated; this only suppresses the notes that blame the kv or the
            // catalogue for a missing presetting.
            bVoreinstellbar = false;
        }

        const bool bEinbau =
            IstEinbauventil(sT) || (sT == QStringLiteral("RA-N") && z.sVAnschluss == QStringLiteral("."));
        const bool bArmatur = IstAnschlussarmatur(sT) && z.sVAnschluss == QStringLiteral("..");

        double dKv = 0;
        // Guards the root and the division; without pressure dKv stays 0 and both presettings stay
        // empty.
        if (dpv > 0) {
            // Example: 60 kg/h at 90 mbar gives 0.06 / √0.09 = 0.2 m³/h.
            dKv = TBib::Runde3(z.dMStrKgh * 0.001 / std::sqrt(dpv * 0.001));
            if (bDruckunabh) {
                if (dKv > 0 && !IstEclipse300(sT)) {
                    // Pressure-independent valves are preset by flow, not by kv.
                    sVe = ErmittleVESpezial(katalog.dv, sH, sT, z.sVAnschluss, z.dMStrKgh, sKlasse);
                    sVeA = QStringLiteral("0");
                } else {
                    sVe = QStringLiteral("0");
                    sVeA = QStringLiteral("0");
                }
                // Decided by flow alone: 90 l/h is still class 1, anything above is class 2.
                if (IstEclipse300(sT))
                    sKlasse = z.dMStrKgh > 90 ? QStringLiteral("2") : QStringLiteral("1");
            } else if (dKv > 0) {
                sVe = ErmittleVE(katalog.kv, sH, sT, z.sVAnschluss, dKv, sKlasse);
                const QString sAlternativ = ErmittleAlternativVentil(sH, sT, z.sVAnschluss);
                // The alternative valve gets a class variable of its own, so the 2 K note below
                // keeps describing the valve actually installed.
                QString sKlasseAlternativ;
                sVeA = ErmittleVE(katalog.kv, sH, sAlternativ, z.sVAnschluss, dKv, sKlasseAlternativ);
            } else {
                // Reached when the flow is so small that the kv rounds to 0. The text "0" differs
                // from an empty one, which below means that no presetting was found.
                sVe = QStringLiteral("0");
                sVeA = QStringLiteral("0");
            }
        }

        // Reciprocal of the load factor: F = 1.25 gives 0.8 and the "zu klein" note. Rounding
        // first allows a small tolerance, as F = 1.004 gives 1.00 and no note. An F of 0 or less
        // yields 0 and so gets the note too.
        const double U = z.dF > 0 ? TBib::Runde2(1 / z.dF) : 0;

        QString sText;
        if (z.sRaumID == k.sRaumIDUnguenstig)
            sText += QStringLiteral("Thermisch ungünstigste Heizfläche; ");
        if (IstWPFlach(z.sBauart))
            sText += QStringLiteral("HK-Norm 45/35/ti [W]; ");
        if (U < 1)
            sText += QStringLiteral("Heizkörper ist für Raumheizlast zu klein; ");
        if (bEinbau)
            sText += QStringLiteral("Einbauventil; ");
        if (bArmatur)
            sText += QStringLiteral("Anschlussarmatur; ");
        if (sKlasse == QStringLiteral("2") && !sVe.isEmpty())
            sText += QStringLiteral("Ventil wurde mit 2 K Regeldifferenz gewählt; ");
        if (sVe.isEmpty() && bVoreinstellbar && !bAnderer) {
            // Without any row of its maker and type the catalogue cannot preset the valve: that is
            // the cause to name, not a kv the valve type could not reach.
            if (HatVoreinstellwerte(katalog, sH, sT, bDruckunabh)) {
                sText += QStringLiteral("kv-Wert zu groß; ");
                bKvFlag = true;
            } else {
                sText += QStringLiteral("keine Voreinstellwerte im Ventilkatalog; ");
                const QString sVentil = sH + QLatin1Char(' ') + sT;
                // Collects each maker and type once for the joint hint after the loop. This case
                // leaves bKvFlag alone, since the kv itself is not the problem.
                if (!slOhneKatalog.contains(sVentil))
                    slOhneKatalog << sVentil;
            }
        }
        // Applies to pressure-independent valves as well, and to a kv of 0. Example: 5 kg/h at 100
        // mbar gives 0.016 and is reported.
        if (dKv < 0.02) {
            sText += QStringLiteral("kv-Wert zu klein; ");
            bKvFlag = true;
        }
        if (!bDruckunabh && dpv > 200)
            sText += QStringLiteral("Geräusche am Ventil möglich  ");
        if (IstEclipse300(sT)) {
            sText += QStringLiteral("Durchfluss l/h einstellen; ");
            // Searches the hint list instead of using a local flag, so the hint is not repeated
            // even if an earlier calculation already put it into the same list.
            if (!hinweise.slHinweiseAnlage.join(QLatin1Char('\n')).contains(QStringLiteral("Eclipse 300")))
                hinweise.slHinweiseAnlage << QStringLiteral(
                    "Durchfluss der Heizkörper direkt am Thermostat-Ventil Eclipse 300 einstellen.");
        }

        TVentilZeileErgebnis r;
        r.sID = z.sID;
        r.dDpSonderEB = 0;
        r.dDperf = k.dDiffDruckMbar;
        r.dDpv = dpv;
        r.dKv = dKv;
        r.sVe = sVe;
        r.sVeA = sVeA;
        r.sVeText = sText;
        ergebnisse.push_back(r);
    }
    if (!slOhneKatalog.isEmpty())
        hinweise.slHinweiseAnlage
            << QStringLiteral("Für die Ventile ") + slOhneKatalog.join(QStringLiteral(", ")) +
                   QStringLiteral(
                       " enthält der Ventilkatalog keine Voreinstellwerte. Bitte ermitteln Sie die "
                       "Voreinstellung aus dem Datenblatt des Herstellers. Der erforderliche kv-Wert "
                       "wird Ihnen in der Ergebnisliste angezeigt.");
    return bKvFlag;
}

TVentilErgebnis BerechneVentile(const TVentilEingabe& e, const std::vector<TVentilZeile>& zeilen,
                                const TVentilKatalog& katalog, THinweisListen& hinweise) {
    TVentilErgebnis r;
    r.sFehler = PruefeDifferenzdruckregler(e);
    // Stops before any hint, log line or row result is produced; the caller must check bOk before
    // using the rest.
    if (!r.sFehler.isEmpty()) {
        r.bOk = false;
        return r;
    }

    std::vector<TVentilZeile> kreisZeilen;
    kreisZeilen.reserve(zeilen.size());
    for (const TVentilZeile& z : zeilen) {
        // Orphans are removed before pass 1 because their flows would otherwise raise the circuit
        // totals and with them the pump head.
        if (e.slRaumIDs.contains(z.sRaumID))
            kreisZeilen.push_back(z);
        else
            r.slZuLoeschendeIDs << z.sID;
    }

    r.kreis = BerechneVentileDurchgang1(e, kreisZeilen, katalog.dvTypen, hinweise, r.slLog);

    // Pass 2 gets only these values from pass 1, which lets it run on its own with stored circuit
    // figures.
    TVentilDurchgang2 d2;
    d2.dDPSystemMbar = r.kreis.dDPSystem;
    d2.dSonderEBDruckNachMbar = r.kreis.dSonderEBDruckNach;
    d2.dDPNetzMbar = r.kreis.dDPNetz;
    d2.dDiffDruckMbar = r.kreis.dDiffDruck;
    d2.bKleinerVolumenstrom = r.kreis.bKleinerVolumenstrom;
    d2.sRaumIDUnguenstig = e.sRaumIDUnguenstig;
    r.zeilen.reserve(kreisZeilen.size());
    // Results follow the order of kreisZeilen, not of the input, so they must be matched to
    // records by sID rather than by position once orphans were set aside.
    r.bKvAusserBereich = BerechneVentileDurchgang2(d2, kreisZeilen, katalog, hinweise, r.zeilen);
    return r;
}
