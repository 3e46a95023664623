/*
 * Calculates one underfloor circuit in memory and, in a separate call, writes the results of its
 * rows to the database. After refusing input it cannot work with, the calculation goes over the
 * rooms twice, because the flows and return temperatures of the second pass need the circuit's
 * flow temperature, which is known only when every room has been through the first. The manifold
 * valves then work with those flows. Results gather in r.fbh, which has one entry per row of d.fbh
 * at the same index; two flags in each entry say which steps filled it, and the writer picks its
 * columns by them.
 */
#include "editor/hydraulics/THydraulikRechnung_FBH.h"

#include "common/HKVentileSaetze.h"
#include "common/TBib.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/NormLeistung.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "schema/Spalten.h"

#include <QHash>

#include <algorithm>

namespace HV = Spalten::QOR_HK_Ventile;

namespace {

double Zahl(const QString& s) {
    return TBib::Text2Zahl(s);
}

// A missing number counts as 0, so the calculation cannot tell it from a stored 0.
double Zahl(const std::optional<double>& d) {
    return d.value_or(0);
}

} // namespace

QString ErfassungFBHHKVentileText(const QList<TQOR_HK_VentileZeile>& fbh,
                                  const QList<TQOR_VolumenZeile>& raeume) {
    QString sText;
    for (const TQOR_HK_VentileZeile& z : fbh) {
        // Only emptiness is tested: a Leistung entered as "0" counts as recorded and the row is
        // passed over.
        if (!z.sVerteiler.isEmpty() && !z.sLeistung.isEmpty())
            continue;
        if (z.sVerteiler.isEmpty())
            sText += QStringLiteral("'Verteiler' ");
        if (z.sLeistung.isEmpty())
            sText += QStringLiteral("'Leistung' ");
        // Each incomplete row makes one paragraph. With both entries missing it starts
        // "'Verteiler' 'Leistung' " and ends with the room, so a room with two such rows appears
        // twice.
        sText += ImRaumText(raeume, z.sRaumID) + QStringLiteral("\n\n");
    }
    // Callers take an empty text for "complete", so the heading may only be added once there is a
    // row to report.
    if (sText.isEmpty())
        return sText;
    return QStringLiteral("Bitte erfassen Sie noch folgende Daten ") +
           QStringLiteral("im Dialog Fußbodenheizung/Verteiler/Ventile:\n\n") + sText;
}

std::vector<TVerteiler> VerteilerAusZeilen(const QList<TQOR_VerteilerZeile>& zeilen) {
    std::vector<TVerteiler> v;
    v.reserve(std::size_t(zeilen.size()));
    // The values follow the member order of TVerteiler. Length and inner diameter are both plain
    // numbers, so swapping them would still compile.
    for (const TQOR_VerteilerZeile& z : zeilen)
        v.push_back({z.sID, Zahl(z.sLaengeZul), Zahl(z.sInnenDurchm), z.sHersteller, z.sVTyp});
    return v;
}

// The checks run first and end the function at the first failure, before any row result is put
// into r. After them the order is fixed: first pass, flow temperature, second pass, totals,
// valves, and last the hints that depend on all of these.
void BerechneFBHKreis(const THeizkreisDaten& d, const THydraulikAufruf& a, const THeizkreisEingabe& e,
                      THeizkreisRechnung& r) {
    // Set ahead of the checks, so that a refused run is marked as an underfloor one too.
    r.bFBH = true;
    // Returns nothing, which lets a check below record its message and leave the function in one
    // return statement.
    const auto stopp = [&r](const QString& sText, const QString& sTitel) {
        r.bOk = false;
        r.sMeldung = sText;
        r.sMeldungTitel = sTitel;
    };
    if (const QString s = ErfassungFBHHKVentileText(d.fbh, d.raeume); !s.isEmpty())
        return stopp(s, QStringLiteral("Information"));
    if (const QString s = PruefeDifferenzdruckregler(e.anlage); !s.isEmpty())
        return stopp(s, QStringLiteral("Hinweis"));
    // Has to stay ahead of the calculation: the Zahl conversions below do not test whether a text
    // is a number or lies in a sensible range.
    if (!GespeicherteWerteBrauchbar(d, a, e, r))
        return;

    // An underfloor circuit needs no branch length and runs at the chosen flow temperature as it is.
    const double dVL = e.dVorlaufC;
    QHash<QString, std::vector<int>> zeilenJeRaum; // underfloor rows of each room, table order
    for (int i = 0; i < d.fbh.size(); ++i)
        zeilenJeRaum[d.fbh.at(i).sRaumID].push_back(i);
    // Sized once and never reordered, so index i means the same row in d.fbh and r.fbh. Every row
    // gets its identifier here, also one whose room is not in the circuit, because the valve
    // results are matched by it later.
    r.fbh.resize(std::size_t(d.fbh.size()));
    for (int i = 0; i < d.fbh.size(); ++i)
        r.fbh[std::size_t(i)].sID = d.fbh.at(i).sID;

    // First pass: step 1a per room. Smallest and largest F as for radiator circuits; the circuit
    // runs at the highest flow temperature a room needs and, outside the search, at least at VL.
    double dFMin = 0, dFMax = 0, dFUnguenstig = 0;
    // Tells the first usable factor from the later ones. Without it dFMin would keep its starting
    // value 0, as no positive factor is smaller.
    bool bFGesetzt = false;
    double dVorlaufKreis = 0;
    // Stays "0" when no room has a load factor above 0.
    r.sRaumIDUnguenstig = QStringLiteral("0");
    QList<TRaumHzLast> lasten;
    lasten.reserve(d.raeume.size());
    std::vector<TRaumDaten> raeume;
    raeume.reserve(std::size_t(d.raeume.size()));
    TRaumDeckung deckung(true);
    for (const TQOR_VolumenZeile& rz : d.raeume) {
        QString sLuftverbund;
        TFBHRaum1a ein;
        ein.raum = Raumdaten(rz, a.sHKName, d.raeumeMitHuelle.contains(rz.sRaumID), r.hinweise, sLuftverbund);
        // Both lists grow by one entry per room, also when the text is empty, so the same index
        // means the same room in each.
        r.slLuftverbund << sLuftverbund;
        r.slRaumIDs << rz.sRaumID;
        ein.dZuschlagUebertempK = a.dZuschlagUebertemp;
        // A room without underfloor rows gets an empty list here and still goes through step 1a,
        // so that its missing coverage is noticed.
        const std::vector<int>& idx = zeilenJeRaum.value(rz.sRaumID);
        ein.flaechen.reserve(idx.size());
        double dLeistungW = 0;
        for (int i : idx) {
            ein.flaechen.push_back(
                {d.fbh.at(i).sID, Zahl(d.fbh.at(i).sLeistung), Zahl(d.fbh.at(i).dFBFlaeche)});
            dLeistungW += ein.flaechen.back().dLeistungW;
        }
        deckung.Raum(rz, ein.raum, int(idx.size()), dLeistungW);
        const TFBHRaumErgebnis1a er = BerechneFBHStep1a(ein);
        // What limits a floor is its surface temperature (DIN EN 1264-2), not the flow temperature:
        // a room whose floor may not give its share is one no flow covers, as a room without
        // surface; so is one whose floor would need a flow above what a hot-water heating runs at.
        // Above 49 °C within both the run is a design with its warning (below).
        if (er.ueberGrenze || er.dVLTempErfMaxC > dVorlaufHoechstC)
            deckung.Ungedeckt(FBHZuKleinHinweis(ein.raum, er.ueberGrenze, er.dVLTempErfMaxC));
        // Relies on step 1a returning its rows in the order they were handed in. For a room with
        // the table rows 2 and 5, er.zeilen[1] goes to r.fbh[5].
        for (std::size_t k = 0; k < idx.size(); ++k) {
            TFBHSchreiben& w = r.fbh[std::size_t(idx[k])];
            w.bSchritt1 = true;
            w.raum = ein.raum;
            w.schritt1a = er.zeilen[k];
        }
        raeume.push_back(ein.raum);

        const double F = er.dFMax;
        // A factor of 0 is left out, as it would become the minimum by which the ratio dFMax /
        // dFMin is divided.
        if (F > 0) {
            dFMin = bFGesetzt ? std::min(dFMin, F) : F;
            dFMax = bFGesetzt ? std::max(dFMax, F) : F;
            bFGesetzt = true;
        }
        // Example with a chosen flow temperature of 45 °C and rooms needing 38 and 40 °C: the
        // circuit runs at 45 °C, but with the search on at 40 °C. A room needing 47 °C raises it
        // to 47 °C in both cases.
        dVorlaufKreis = std::max(dVorlaufKreis, er.dVLTempErfMaxC);
        if (!a.bVorlaufErmittlung)
            dVorlaufKreis = std::max(dVorlaufKreis, dVL);
        // The strict comparison keeps the first of several rooms with the same largest factor.
        if (F > dFUnguenstig) {
            dFUnguenstig = F;
            r.sRaumIDUnguenstig = rz.sRaumID;
        }
        lasten << RaumHzLastAusSatz(rz);
    }
    r.dLuftverbundDeltaW = ErmittleDeltaAusLVB(LuftverbundAusSaetzen(d.raeume));
    r.dVorlaufC = dVorlaufKreis;

    // Second pass: step 1b per room at the circuit's flow temperature.
    double dSummeRlM = 0, dSummeM = 0;
    // Cannot be merged into the first loop: dVorlaufKreis is final only after the last room, and
    // each room has to be calculated with the same value.
    for (const TRaumDaten& raum : raeume) {
        TFBHRaum1b ein;
        ein.sRaumID = raum.sRaumID;
        ein.sRaumName = raum.sRaumName;
        ein.sGeschoss = raum.sGeschoss;
        ein.sFlaeche = raum.sFlaeche;
        ein.dVorlaufC = dVorlaufKreis;
        ein.dRaumTempC = raum.dRaumTempC;
        ein.iVorgabeSpreizungK = a.iVorgabeSpreizung;
        const std::vector<int>& idx = zeilenJeRaum.value(raum.sRaumID);
        ein.flaechen.reserve(idx.size());
        for (int i : idx) {
            const TFBHErgebnisZeile1a& s = r.fbh[std::size_t(i)].schritt1a;
            ein.flaechen.push_back(
                {s.sID, s.dF, s.dNormLeistungKorW, s.dAnteilRHLW, Zahl(d.fbh.at(i).dFBFlaeche)});
        }
        const TFBHRaumErgebnis1b er = BerechneFBHStep1b(ein, r.hinweise);
        for (std::size_t k = 0; k < idx.size(); ++k)
            r.fbh[std::size_t(idx[k])].schritt1b = er.zeilen[k];
        // Weights each room's return temperature by its flow. With 100 kg/h at 30 °C and 300 kg/h
        // at 34 °C the mean is 13200 / 400 = 33 °C, not 32 °C.
        dSummeRlM += er.dRuecklaufMittelC * er.dMassenstromSummeKgh;
        dSummeM += er.dMassenstromSummeKgh;
    }
    // bFGesetzt guarantees a dFMin above 0. Factors of 0.8 and 1.2 give a ratio of 1.5.
    r.dFVerhaeltnis = bFGesetzt ? dFMax / dFMin : 0;
    r.dRuecklaufMittelC = dSummeM > 0 ? dSummeRlM / dSummeM : 0;
    // Needs the total flow, so it can judge only after the second pass.
    deckung.Beurteile(r, !d.fbh.isEmpty(), dSummeM);
    r.summen = BerechneRHzLast(lasten, d.projekt.sDichtheit, a.dAussenTempNormC);

    // The manifold valves over every underfloor row of the circuit, with the flows just calculated
    // (rows of rooms that left the circuit keep their stored ones and are removed by the step).
    TVerteilerEingabe ve;
    // Copies just the base part of ve. The assignments to ve below must stay after it, since an
    // inherited field would otherwise be overwritten.
    static_cast<TAnlagenKomponenten&>(ve) = e.anlage;
    ve.pumpenwahl = a.pumpenwahl;
    // A pump selection supplied by the caller takes precedence; the stored curve points are used
    // only without one. The function holds r and d by reference and must not be kept beyond this
    // run.
    if (!ve.pumpenwahl && !d.pumpenPunkte.empty())
        ve.pumpenwahl = [&r, &d, bisher = e.anlage.pumpe](double dQM3h, double dHM) {
            // Besides answering the valve step, each call leaves its rating in r.pumpe, so the
            // last one called is what the result shows.
            r.pumpe = BewertePumpe(d.pumpenPunkte, dQM3h, dHM);
            return PumpenDatenAusBewertung(*r.pumpe, bisher);
        };
    ve.sRaumIDUnguenstig = r.sRaumIDUnguenstig;
    ve.dVorlaufC = dVorlaufKreis;
    ve.slRaumIDs = r.slRaumIDs;
    ve.sKVVerteiler = a.sKVVerteiler;
    std::vector<TFBHSchleife> schleifen;
    schleifen.reserve(std::size_t(d.fbh.size()));
    for (int i = 0; i < d.fbh.size(); ++i) {
        const TQOR_HK_VentileZeile& z = d.fbh.at(i);
        const TFBHSchreiben& w = r.fbh[std::size_t(i)];
        TFBHSchleife s;
        s.sID = z.sID;
        s.sRaumID = z.sRaumID;
        // Names and flows come from this run where the room was calculated, otherwise from the
        // stored row.
        s.sRaumName = w.bSchritt1 ? w.raum.sRaumName : z.sRaumName;
        s.sGeschoss = w.bSchritt1 ? w.raum.sGeschoss : z.sGeschoss;
        s.dMStrKgh = w.bSchritt1 ? w.schritt1b.dMStrKgh : Zahl(z.sM_str);
        s.dMStr15Kgh = w.bSchritt1 ? w.schritt1b.dMStr15Kgh : Zahl(z.sM_str15);
        s.dF = w.bSchritt1 ? w.schritt1a.dF : Zahl(z.sF);
        s.dRohrlaengeM = Zahl(z.dRohrlaenge);
        s.dInDurchMm = Zahl(z.dInDurch);
        s.sVerteiler = z.sVerteiler;
        s.sVertID = z.sVertID;
        schleifen.push_back(s);
    }
    // A run without result gives no advice computed from its flows and pressures.
    THinweisListen ventilHinweise;
    const TVerteilerErgebnis v = BerechneVerteilerVentile(ve, schleifen, VerteilerAusZeilen(d.verteiler),
                                                          d.fbhKatalog, ventilHinweise);
    if (!r.bOhneDurchfluss)
        r.hinweise << ventilHinweise;
    r.ventile.kreis = v.kreis;
    r.ventile.slZuLoeschendeIDs = v.slZuLoeschendeIDs;
    // Valve results are assigned by identifier, so their order and number need not match r.fbh. A
    // row without a result keeps bVentil false.
    QHash<QString, int> zeileNachID;
    for (int i = 0; i < int(r.fbh.size()); ++i)
        zeileNachID.insert(r.fbh[std::size_t(i)].sID, i);
    for (const TFBHSchleifeErgebnis& z : v.zeilen) {
        TFBHSchreiben& w = r.fbh[std::size_t(zeileNachID.value(z.sID))];
        w.bVentil = true;
        w.ventil = z;
    }

    // Without flow the circuit gets neither the warning nor the confirmation of its flow
    // temperature.
    if (!r.bOhneDurchfluss) {
        if (FBHVorlaufZuHoch(dVorlaufKreis))
            r.hinweise.slHinweiseWarnung << sFBHVorlaufWarnung;
        else
            r.bVorlaufOk = true;
    }
    // Matches part of the name, so a longer device name containing the words counts too. With no
    // special fittings at all the result is false and the notice appears.
    const bool bMischer =
        std::any_of(d.sonderEinbauten.begin(), d.sonderEinbauten.end(), [](const TQOR_SonderEBZeile& s) {
            return s.sGeraet.contains(QLatin1String("3-Wege-Mischer"));
        });
    if (!bMischer)
        r.hinweise.slHinweiseAnlage << QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein "
                                                      "Mischer erfasst.");
    // r.pumpe is empty unless the stored curve was rated, hence the test before the access.
    if (r.pumpe && !r.pumpe->bGeeignet)
        r.hinweise.slHinweiseAnlage << sPumpeUngeeignetUebernommen;
    // Rounded first, so that a tiny remainder of the floating-point sum such as 0.004 does not
    // raise the hint.
    if (TBib::RundeN(2, r.dLuftverbundDeltaW) != 0)
        r.hinweise.slHinweiseRaum << QStringLiteral(
            "Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!");
    // Comes last because the steps above still add room hints.
    SortiereHinweise(r.hinweise.slHinweiseRaum);
}

// Rows that no step filled are skipped, so their stored values stay as they are.
void SchreibeFBHZeilen(const QString& sAlias, const QString& sPjId,
                       const std::vector<TFBHSchreiben>& zeilen) {
    // The column lists and the assignments below belong together: a field set in z without its
    // column here is not written, and a column without an assignment would take the default of the
    // fresh row.
    static const QStringList schritt1 =
        RaumSpaltenDerHeizflaeche() + QStringList{HV::AnteilRHL, HV::F, HV::Ueberdim, HV::NormLeistungKor,
                                                  HV::VLTempErfHK, HV::RuecklTemp, HV::PTatsaechl, HV::M_str,
                                                  HV::M_str_min, HV::M_str15};
    static const QStringList ventil{HV::VHersteller, HV::VertTyp,    HV::VAnschluss, HV::Entfernung,
                                    HV::DpVert,      HV::Dperf,      HV::Dpv,        HV::Kv,
                                    HV::VeFBH,       HV::DpSonderEB, HV::VeText};
    // One writer per combination of steps, so that a row is never written with the columns of a
    // step that did not run for it.
    TVentilZeilenSchreiber beide(sAlias, schritt1 + ventil);
    TVentilZeilenSchreiber nurSchritt1(sAlias, schritt1);
    TVentilZeilenSchreiber nurVentil(sAlias, ventil);
    for (const TFBHSchreiben& w : zeilen) {
        // A row without identifier cannot be told from the project's other unnumbered rows.
        if ((!w.bSchritt1 && !w.bVentil) || w.sID.isEmpty())
            continue;
        TQOR_HK_VentileZeile z;
        z.sPjId = sPjId;
        z.sID = w.sID;
        if (w.bSchritt1) {
            const TFBHErgebnisZeile1a& a = w.schritt1a;
            const TFBHErgebnisZeile1b& b = w.schritt1b;
            // Borrows the radiator's result type to share SetzeSchritt1Spalten. Load share and
            // factors come from step 1a; return temperature, output and flows come from step 1b,
            // as they depend on the circuit's flow temperature.
            THeizkoerperErgebnisZeile e;
            e.dAnteilRHLW = a.dAnteilRHLW;
            e.dF = a.dF;
            e.dUeberdim = a.dUeberdim;
            e.dNormLeistungKorW = a.dNormLeistungKorW;
            e.dVLTempErfHKC = a.dVLTempErfHKC;
            e.dRuecklTempC = b.dRuecklTempC;
            e.dPTatsaechlW = b.dPTatsaechlW;
            e.dMStrKgh = b.dMStrKgh;
            e.dMStr15Kgh = b.dMStr15Kgh;
            SetzeSchritt1Spalten(z, w.raum, e);
            // The flow per minute has no place in the shared result type and is therefore set
            // directly.
            z.dM_str_min = b.dMStrMinKgmin;
        }
        if (w.bVentil) {
            const TFBHSchleifeErgebnis& v = w.ventil;
            z.sVHersteller = v.sVHersteller;
            z.sVertTyp = v.sVertTyp;
            z.sVAnschluss = v.sVAnschluss;
            z.sEntfernung = v.sEntfernung;
            z.dDpVert = v.dDpVert;
            z.sDperf = Spaltentext(v.dDperf);
            z.sDpv = Spaltentext(v.dDpv);
            z.sKv = Spaltentext(v.dKv);
            z.sVeFBH = v.sVeFBH;
            z.sDpSonderEB = Spaltentext(v.dDpSonderEB);
            z.sVeText = v.sVeText;
        }
        (w.bSchritt1 ? (w.bVentil ? beide : nurSchritt1) : nurVentil).Schreibe(z);
    }
}
