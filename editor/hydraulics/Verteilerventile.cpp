/*
 * Calculates the pressures of an underfloor circuit in passes that build on each other. Loops of
 * the circuit's rooms are kept and their flows summed per manifold, which gives the supply-line
 * drops. A first pass over the loops then finds the least favourable one and, with its valve fully
 * open, the pressure the network needs. Special fittings and pump follow from that, and a second
 * pass turns the resulting system pressure into a kv value and presetting for each loop valve. The
 * result object carries the manifold states and loop rows from pass to pass.
 */
#include "editor/hydraulics/Verteilerventile.h"

#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Rohrreibung.h"
#include "schema/Spalten.h"

#include <cmath>

namespace FV = Spalten::QOR_FBH_VE_Main;
// ErmittleVEVerteilerVentil returns the first column that is large enough, so this order decides
// the presetting. It must also match the order in which adKvM3h is filled.
const std::array<QLatin1String, 16> asFBHVeSpalten = {FV::n1, FV::n1_5, FV::n2, FV::n2_5, FV::n3, FV::n3_5,
                                                      FV::n4, FV::n4_5, FV::n5, FV::n5_5, FV::n6, FV::n6_5,
                                                      FV::n7, FV::n7_5, FV::n8, FV::N};

namespace {

constexpr double dRauheitSchleifeMm = 0.007;
constexpr double dRauheitZuleitungMm = 0.0015;
const QString sAndererHersteller = QStringLiteral("anderer Hersteller");

QString Z(double d) {
    return TBib::FloatToStr(d);
}

// The manifold row by ID: the first (its maker and type) or the last (its supply line) of equal IDs.
const TVerteiler* FindeVerteiler(const std::vector<TVerteiler>& verteiler, const QString& sID,
                                 bool bLetzter) {
    const TVerteiler* p = nullptr;
    for (const TVerteiler& v : verteiler) {
        if (v.sID != sID)
            continue;
        p = &v;
        if (!bLetzter)
            break;
    }
    return p;
}

QString RaumText(const TFBHSchleife& s) {
    return s.sGeschoss.isEmpty() ? s.sRaumName : s.sGeschoss + QStringLiteral(": ") + s.sRaumName;
}

} // namespace

double LeseKV(const std::vector<TFBHVeZeile>& katalog, const QString& sHersteller, const QString& sTyp,
              double dKvsStandard) {
    // The first matching row decides even when its Kvs is 0: the standard value is then returned
    // and later rows of the same maker and type are not consulted.
    for (const TFBHVeZeile& z : katalog) {
        if (z.sHersteller == sHersteller && z.sTyp == sTyp)
            return z.dKvsM3h == 0 ? dKvsStandard : z.dKvsM3h;
    }
    return dKvsStandard;
}

QString ErmittleVEVerteilerVentil(const std::vector<TFBHVeZeile>& katalog, const QString& sHersteller,
                                  const QString& sTyp, double dKvM3h) {
    for (const TFBHVeZeile& z : katalog) {
        if (z.sTyp != sTyp || z.sHersteller != sHersteller)
            continue;
        // Takes the first sufficient column, not the closest one. With kv 0.1, 0.25 and 0.4 in the
        // first three columns, a required 0.3 gives the third, "2". An empty column read as 0 is
        // passed over as long as the required kv is above 0.
        for (std::size_t i = 0; i < z.adKvM3h.size(); ++i)
            if (z.adKvM3h[i] >= dKvM3h)
                return QString(asFBHVeSpalten[i]).replace(QLatin1Char('_'), QLatin1Char('.'));
        // Only the first matching row is searched; a later duplicate cannot supply a larger kv.
        return QString();
    }
    return QString();
}

TVerteilerErgebnis BerechneVerteilerVentile(const TVerteilerEingabe& e, const std::vector<TFBHSchleife>& alle,
                                            const std::vector<TVerteiler>& verteiler,
                                            const std::vector<TFBHVeZeile>& katalog,
                                            THinweisListen& hinweise) {
    TVerteilerErgebnis r;

    std::vector<TFBHSchleife> schleifen;
    schleifen.reserve(alle.size());
    for (const TFBHSchleife& s : alle) {
        if (e.slRaumIDs.contains(s.sRaumID))
            schleifen.push_back(s);
        else
            r.slZuLoeschendeIDs << s.sID;
    }

    // Flow per manifold, in the order the manifolds are met.
    QStringList slReihenfolge;
    // Grows in step with slReihenfolge, so one index serves both lists. The map is sorted by ID
    // and could not give the order in which the manifolds were met. The name is that of the
    // manifold's first loop.
    QStringList slNamen;
    for (const TFBHSchleife& s : schleifen) {
        if (s.sVertID.isEmpty())
            continue;
        auto it = r.verteiler.find(s.sVertID);
        if (it == r.verteiler.end()) {
            it = r.verteiler.emplace(s.sVertID, TVerteilerStand{}).first;
            slReihenfolge << s.sVertID;
            slNamen << s.sVerteiler;
        }
        // The sum must be complete before the supply line is calculated, because that line carries
        // the flow of all its loops together.
        it->second.dMassenstromKgh += s.dMStrKgh;
    }

    double dCp = 0, dNu = 0;
    const double dRho = ErmittleWasserStoffwerte(e.dVorlaufC, dCp, dNu);

    // Supply line of every manifold that has its row.
    for (qsizetype i = 0; i < slReihenfolge.size(); ++i) {
        TVerteilerStand& st = r.verteiler[slReihenfolge[i]];
        const TVerteiler* v = FindeVerteiler(verteiler, slReihenfolge[i], true);
        if (!v)
            continue;
        st.bZuleitung = true;
        // The negated comparison also catches a diameter that is not a number. The hint appears
        // only when length and flow are present, that is, when a real drop would be left out.
        if (!(v->dInnendurchmMm > 0) && v->dLaengeZulM > 0 && st.dMassenstromKgh > 0) {
            hinweise.slHinweiseWarnung
                << QStringLiteral("Für den Verteiler ") + slNamen[i] +
                       QStringLiteral(
                           " ist kein Innendurchmesser der Zuleitung erfasst: der Druckverlust der "
                           "Zuleitung wurde nicht berechnet.");
            continue;
        }
        const double rZ =
            BerechneDruckgefaelleMbarM(v->dInnendurchmMm, st.dMassenstromKgh, dRho, dNu, dRauheitZuleitungMm);
        // A gradient of 0.8 mbar/m over 10 m gives 0.8 * 10 * 1.5 = 12 mbar. Each loop of the
        // manifold later counts this whole drop, not a share of it.
        st.dDpZuleitungMbar = TBib::Runde2(rZ * v->dLaengeZulM * 1.5);
    }

    // Loops: own drop, least favourable loop, manifold valve fully open.
    double dGroessteSumme = 0;
    double dpVO = 0;
    double dKvsUnguenstig = 1; // only read once a loop has been the least favourable
    double dSummeM = 0, dSummeM15 = 0;
    r.zeilen.reserve(schleifen.size());
    for (const TFBHSchleife& s : schleifen) {
        const double m = s.dMStrKgh;
        if (!(s.dInDurchMm > 0) && m > 0)
            hinweise.slHinweiseWarnung
                << QStringLiteral("Für eine Fußbodenheizfläche im Raum ") + RaumText(s) +
                       QStringLiteral(
                           " ist kein Rohrinnendurchmesser erfasst: ihr Rohrdruckverlust wurde nicht "
                           "berechnet.");
        // Gradient and length stay unrounded until the loop's drop and the comparison are done;
        // the values for the result row are rounded afterwards.
        double rS = BerechneDruckgefaelleMbarM(s.dInDurchMm, m, dRho, dNu, dRauheitSchleifeMm);
        const auto itV = s.sVertID.isEmpty() ? r.verteiler.end() : r.verteiler.find(s.sVertID);
        const double dpV = itV == r.verteiler.end() ? 0 : itV->second.dDpZuleitungMbar;
        double L = s.dRohrlaengeM;
        double dpL = rS * L;

        const TVerteiler* v = s.sVertID.isEmpty() ? nullptr : FindeVerteiler(verteiler, s.sVertID, false);
        // A zone that refers to a manifold of another circuit (copied or moved before zones took
        // the target's manifold): its supply line and valve are not this circuit's to count.
        if (!s.sVertID.isEmpty() && !v)
            hinweise.slHinweiseWarnung
                << QStringLiteral("Für eine Fußbodenheizfläche im Raum ") + RaumText(s) +
                       QStringLiteral(" ist der Verteiler '") + s.sVerteiler +
                       QStringLiteral(
                           "' nicht in diesem Heizkreis erfasst: Druckverlust der Zuleitung und "
                           "kvs-Wert des Verteilerventils wurden nicht berücksichtigt. Bitte wählen Sie "
                           "einen Verteiler dieses Heizkreises.");
        const QString sHersteller = v ? v->sHersteller : QString();
        const QString sTyp = v ? v->sVTyp : QString();

        // The kept sum is rounded to 1 decimal; comparing at that precision keeps the first of
        // two equal loops, which an unrounded comparison would not.
        if (TBib::Runde1(dpL + dpV) > dGroessteSumme) {
            // After a loop with 120.04 mbar the kept sum becomes 120.0, and a second loop with
            // 120.04 is compared as 120.0 and does not replace it. A sum that rounds to 0.0 never
            // gets here, so the hydraulic room can stay empty.
            dGroessteSumme = dpL + dpV;
            r.sRaumIDHydraulisch = s.sRaumID;
            const double dKvsStandard = TBib::Text2Zahl(e.sKVVerteiler);
            // A manifold of another maker skips the catalogue and takes the entered value
            // directly.
            const double dKvs = sHersteller == sAndererHersteller
                                    ? dKvsStandard
                                    : LeseKV(katalog, sHersteller, sTyp, dKvsStandard);
            // Kept for the hint after the loop. For the drop below, 200 kg/h count as 0.2 m³/h, so
            // a kvs of 2.5 gives 0.04 / 6.25 * 1000 = 6.4 mbar.
            dKvsUnguenstig = dKvs;
            // A kvs of 0 would make the valve's drop infinite: it counts as 0, with a hint below.
            dpVO = dKvs > 0 ? std::pow(m * 0.001, 2) / (dKvs * dKvs) * 1000 : 0;
        }
        dGroessteSumme = TBib::Runde1(dGroessteSumme);

        rS = TBib::Runde3(rS);
        L = TBib::Runde1(L);
        dpL = TBib::Runde1(dpL);
        dpVO = TBib::Runde1(dpVO);
        // Loops without a manifold count here too: these sums are the flow of the whole circuit,
        // on which special fittings and pump are calculated.
        dSummeM += m;
        dSummeM15 += s.dMStr15Kgh;

        TFBHSchleifeErgebnis z;
        z.sID = s.sID;
        z.sVHersteller = sHersteller;
        z.sVertTyp = sTyp;
        z.sVAnschluss = Z(L);
        z.sEntfernung = Z(rS);
        z.dDpSchleife = dpL;
        z.dDpVert = dpV;
        r.zeilen.push_back(z);
    }
    // Asked once after the loop, since only the valve of the final least favourable loop enters
    // the network pressure. A zero kvs on a loop that was overtaken does not matter.
    if (!r.sRaumIDHydraulisch.isEmpty() && !(dKvsUnguenstig > 0))
        hinweise.slHinweiseWarnung << QStringLiteral("Der kvs-Wert des Verteilerventils ist 0: sein "
                                                     "Druckverlust wurde nicht berücksichtigt. Bitte den "
                                                     "kvs-Wert unter 'Verteiler KV offen' erfassen.");

    double dpNetz = dGroessteSumme + dpVO;

    // Needs the complete flow sum. Its dNachMbar part goes into the differential pressure, while
    // dVorMbar is handed to the pump calculation separately.
    const TSonderEinbauDruck sonder = BerechneSonderEinbauDruck(e, dSummeM);
    const double dDiffDruck = TBib::Runde2(dpNetz + sonder.dNachMbar);
    const TPumpenDruck p = BerechnePumpenDruck(e, dDiffDruck, sonder.dVorMbar, dSummeM, hinweise);

    // The circuit's setting values print the same warnings from the stored values (KreisWarnungen).
    if (PumpendruckWarnung(p.dHErfMbar))
        hinweise.slHinweiseWarnung << PumpendruckWarnungText(p.dHErfMbar);
    if (SonderEBDruckWarnung(sonder.dNachMbar))
        hinweise.slHinweiseWarnung << sSonderEBDruckWarnung;

    dpNetz = TBib::RundeN(1, dpNetz);
    TVentilKreisErgebnis& k = r.kreis;
    k.dVolStrom = TBib::RundeN(0, dSummeM);
    k.dVolStrom15 = TBib::RundeN(0, dSummeM15);
    k.dDiffDruck = dDiffDruck;
    k.dSonderEBDruckVor = sonder.dVorMbar;
    k.dSonderEBDruckNach = sonder.dNachMbar;
    k.dDiffDruckMin = TBib::RundeN(0, p.dDiffDruckMinMbar);
    k.dFoerderhPumpeErf = TBib::RundeN(0, p.dHErfMbar);
    k.dFoerderhPumpeGew = TBib::RundeN(0, p.dHGewMbar);
    k.dDDRVon = TBib::RundeN(0, p.dDDRVonMbar);
    k.dDPNetz = dpNetz;
    k.dDPSystem = p.dDPSystemMbar;
    // A flow temperature of 45 °C gives (45 - 20) / 35 = 0.714, stored as 0.7.
    k.dSteil = TBib::Runde1((e.dVorlaufC - 20) / 35);
    k.dRWert = 0;
    k.dStrRegKV = p.dStrRegKVM3h;
    k.dPumpeVolStromErfM3h = p.dPumpeVolStromErfM3h;
    k.dPumpeFoerderhoeheErfM = p.dPumpeFoerderhoeheErfM;

    // Loop valves.
    for (std::size_t i = 0; i < schleifen.size(); ++i) {
        // The first pass added exactly one result row per loop in the same order, so the index
        // pairs them.
        const TFBHSchleife& s = schleifen[i];
        TFBHSchleifeErgebnis& z = r.zeilen[i];
        // What the system pressure leaves for this valve: 200 mbar less 10 for fittings, 80 for
        // the loop and 12 for the supply line leaves 98. This is possible only now, because the
        // system pressure comes from the pump calculation.
        const double dpv = TBib::Runde1(p.dDPSystemMbar - sonder.dNachMbar - z.dDpSchleife - z.dDpVert);
        double dKv = 0;
        QString sVe;
        // Zero or negative pressure would mean dividing by zero or taking the root of a negative
        // number; kv then stays 0 and the presetting empty.
        if (dpv > 0) {
            // Flow in m³/h over the root of the pressure in bar: 150 kg/h at 90 mbar give 0.15 /
            // 0.3 = 0.5.
            dKv = TBib::Runde3(s.dMStrKgh * 0.001 / std::sqrt(dpv * 0.001));
            // A kv of 0 must not reach the search, where a first column of 0 or more would already
            // satisfy it.
            if (dKv > 0 && z.sVHersteller != sAndererHersteller)
                sVe = ErmittleVEVerteilerVentil(katalog, z.sVHersteller, z.sVertTyp, dKv);
        }
        QString sText;
        if (s.sRaumID == e.sRaumIDUnguenstig)
            sText += QStringLiteral("Thermisch ungünstigste Heizfläche; ");
        // Compared by room, so each loop in that room gets the remark, not just the one that set
        // the pressure.
        if (!r.sRaumIDHydraulisch.isEmpty() && s.sRaumID == r.sRaumIDHydraulisch)
            sText += QStringLiteral("Hydraulisch ungünstigste Heizfläche; ");
        // Judges the rounded value as shown in the row: 2.0004 mbar/m became 2 and draws no
        // remark.
        if (TBib::Text2Zahl(z.sEntfernung) > 2)
            sText += QStringLiteral("Druck pro Meter sollte nicht > 2 mbar/m sein; ");
        // The test for 0 comes first and prevents the division. Rounding leaves a small tolerance:
        // F = 1.004 gives 1.00 and passes, F = 1.01 gives 0.99 and is remarked.
        if (s.dF == 0 || TBib::Runde2(1 / s.dF) < 1)
            sText += QStringLiteral("Heizleistung ist für Raumheizlast zu klein; ");
        z.dDpSonderEB = 0;
        z.dDperf = dDiffDruck;
        z.dDpv = dpv;
        z.dKv = dKv;
        z.sVeFBH = sVe;
        z.sVeText = sText;
    }
    return r;
}
