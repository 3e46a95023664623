/*
 * Derives the circuit's hints, its overall return temperature and the summary rows from the grid
 * rows. A first pass over the rows sums flows, finds the smallest output ratio, reports incomplete
 * surfaces and strikes supplied rooms from a copy of the air-network list; what is left of that
 * list is then reported as well. The sums lead to the return temperature, which decides the
 * condensing flags and the plant hints. The yes/no text for step3 is taken after the last hint has
 * been added. A second pass marks the least favourable rows, and the totals, title and value rows
 * follow in that order.
 */
#include "editor/hydraulics/Ergebnishinweise.h"

#include "common/TBib.h"
#include "editor/rooms/HeizkreisAnzeige.h"

#include <optional>

namespace {

double Zahl(const QString& s) {
    return TBib::Text2Zahl(s);
}

QString Z(double d) {
    return TBib::FloatToStr(d);
}

QString VorLVB(const QString& sZeile) {
    const qsizetype i = sZeile.indexOf(QStringLiteral(":LVB"));
    return i < 0 ? sZeile : sZeile.left(i);
}

} // namespace

// Reflects the lists at the moment of the call, so call it after the last hint has been added.
QString HinweiseJaNein(const THinweisListen& h) {
    const bool bJa =
        !h.slHinweiseRaum.isEmpty() || !h.slHinweiseWarnung.isEmpty() || !h.slHinweiseAnlage.isEmpty();
    return bJa ? QStringLiteral("ja") : QStringLiteral("nein");
}

// Replaces the "above maximum" warning by the "invalid" one. The old warning is found by building
// its text again, so both temperatures must be the ones it was made with. Repeated calls do not
// add the warning twice.
void HinweiseVorlaufUngueltig(THinweisListen& hinweise, double dVorlaufC, double dMaxVorlaufC) {
    if (const QString s = VorlaufUeberMaximumText(dVorlaufC, dMaxVorlaufC); !s.isEmpty())
        hinweise.slHinweiseWarnung.removeAll(s);
    if (!hinweise.slHinweiseWarnung.contains(sVorlaufUngueltigHinweis))
        hinweise.slHinweiseWarnung << sVorlaufUngueltigHinweis;
}

// Rounds before comparing: 1.196 becomes 1.2 and counts as uneven, 1.194 becomes 1.19 and counts
// as even.
QString Einheitlichkeit(double x) {
    return TBib::Runde2(x) >= 1.2 ? QStringLiteral("uneinheitlich") : QStringLiteral("einheitlich");
}

// Recovers the name that ErgebnisZeilen blanks on a room's further rows by walking up at most ten
// rows. An iZeile beyond the end is tolerated, as positions without a row are skipped; if no name
// is found the result is empty.
QString ErmittleRaumNameOberhalb(const std::vector<TErgebnisZeile>& zeilen, int iZeile) {
    for (int k = iZeile - 1; k >= 0 && k >= iZeile - 10; --k) {
        if (k >= int(zeilen.size()))
            continue;
        const QString& s = zeilen[std::size_t(k)][ErgSp::RaumName];
        if (!s.isEmpty())
            return s;
    }
    return QString();
}

// Hints are appended to the caller's lists, which are not cleared here. bVollstaendig is only ever
// set to false, so one incomplete surface or room is enough.
THinweisErgebnis ErstelleHinweise(const std::vector<TErgebnisZeile>& zeilen, const THinweisEingabe& e,
                                  THinweisListen& hinweise) {
    THinweisErgebnis r;
    const double tV = Zahl(e.sVorlauf);
    const bool bHK = !e.bFBH;
    double dSummeM = 0, dSummeM15 = 0, dSummeMT = 0;
    // Smallest output-to-share ratio below 10, if any row has one.
    std::optional<double> qMin;
    // A working copy, because entries are removed from it while the caller's list must stay as it
    // is.
    QStringList slLuftverbund = e.slLuftverbund;

    for (int i = 0; i < int(zeilen.size()); ++i) {
        const TErgebnisZeile& z = zeilen[std::size_t(i)];
        const QString& sNr = z[ErgSp::Nummer];
        const QString& sGeschoss = z[ErgSp::Geschoss];
        // The flow sums are rounded to one decimal after each addition, which keeps binary
        // remainders out of the displayed totals. The product sum for the mean return stays
        // unrounded.
        dSummeM = TBib::Runde1(dSummeM + Zahl(z[ErgSp::Durchfluss]));
        dSummeM15 = TBib::Runde1(dSummeM15 + Zahl(z[ErgSp::M15]));
        dSummeMT += Zahl(z[ErgSp::Ruecklauf]) * Zahl(z[ErgSp::Durchfluss]);

        // An empty ratio (no load share) is no ratio: it must not become the smallest.
        if (!z[ErgSp::Verhaeltnis].isEmpty()) {
            const double q = Zahl(z[ErgSp::Verhaeltnis]);
            if (q < qMin.value_or(10))
                qMin = q;
        }

        const QString sName =
            z[ErgSp::RaumName].isEmpty() ? ErmittleRaumNameOberhalb(zeilen, i) : z[ErgSp::RaumName];
        const QString sRaum = QStringLiteral("Für Raum ") + sGeschoss + QStringLiteral(": ") + sNr + sName;
        // A text of a single character counts as no heating surface chosen.
        if (bHK && z[ErgSp::Art].size() < 2) {
            hinweise.slHinweiseRaum << sRaum + QStringLiteral(" wurde noch kein Wärmeübertrager gewählt.");
            r.bVollstaendig = false;
        }
        if (bHK && z[ErgSp::VTyp].isEmpty() &&
            z[ErgSp::VHersteller] != QStringLiteral("Anderer Hersteller")) {
            hinweise.slHinweiseRaum << sRaum + QStringLiteral(" wurde noch kein Thermostatventil gewählt.");
            r.bVollstaendig = false;
        }
        const QString& sAnteil = z[ErgSp::Anteil];
        // Compares texts, so only an empty cell or exactly "0" counts as no load share. Rooms with
        // an air-network mark are exempt, as they may go without a share. The norm output then
        // tells which hint fits: none entered for the surface, or no share determined for the
        // room.
        if ((sAnteil.isEmpty() || sAnteil == QStringLiteral("0")) && z[ErgSp::LVB].isEmpty()) {
            const QString& sNorm = z[ErgSp::Norm];
            if (sNorm.isEmpty() || sNorm == QStringLiteral("0"))
                hinweise.slHinweiseRaum << QStringLiteral("Für eine Heizfläche vom Typ") + z[ErgSp::Art] +
                                               QStringLiteral(" in Raum ") + sGeschoss +
                                               QStringLiteral(": ") + sNr + sName +
                                               QStringLiteral(" wurde noch keine Leistung angegeben.");
            else
                hinweise.slHinweiseRaum
                    << sRaum + QStringLiteral(" wurde keine anteilige Raumheizlast ermittelt.");
            r.bVollstaendig = false;
        }

        // This room has a heating surface: strike it from the air-network list.
        if (!z[ErgSp::RaumName].isEmpty()) {
            // The key must match the list entry character for character, including the blank that
            // ends column 3. Rows with a blanked name are skipped, since the first row of the room
            // has already struck it.
            const QString sSuche = sGeschoss + QStringLiteral(": ") + sNr + z[ErgSp::RaumName];
            for (qsizetype k = 0; k < slLuftverbund.size(); ++k) {
                if (VorLVB(slLuftverbund[k]) == sSuche) {
                    slLuftverbund.removeAt(k);
                    // Leaving the loop straight after the removal avoids stepping over the entry
                    // that moves into position k; one entry is struck per row.
                    break;
                }
            }
        }
    }

    r.sLabMStr15 = Z(dSummeM15);

    // These rooms matched no row with a heating surface. Those marked LVB-M may go without one,
    // the others make the result incomplete.
    for (const QString& sZeile : slLuftverbund) {
        if (!sZeile.contains(QStringLiteral("LVB-M"))) {
            hinweise.slHinweiseRaum << QStringLiteral("Für Raum ") + VorLVB(sZeile) +
                                           QStringLiteral(" wurde noch kein Wärmeübertrager gewählt.");
            r.bVollstaendig = false;
        }
    }

    const double d = TBib::Runde2(e.dFVerhaeltnis);
    const QString sDimText = Einheitlichkeit(e.dFVerhaeltnis);

    // Condensing operation only for a return of this run that the heat generator meets: at a flow
    // above its maximum the circuit does not run as calculated, and without flow there is no return
    // (a claim of an earlier run would outlive the rows it was made from).
    const bool bErgebnis = !e.bVorlaufUngueltig && !e.bOhneDurchfluss;
    // VorlaufUeberMaximumText doubles as the test here: an empty text means the flow temperature
    // is within the maximum.
    const bool bMoeglich = bErgebnis && VorlaufUeberMaximumText(tV, e.dMaxVorlaufC).isEmpty();
    double tRSumme = dSummeMT;
    if (dSummeM > 0 && bErgebnis) {
        // Uses the circuit's own return if given, otherwise the flow-weighted mean: 50 °C at 30
        // l/h and 40 °C at 20 l/h give 2300 / 50 = 46. The mean is worked out in either case, so
        // the dSummeM > 0 test above is what prevents a division by zero.
        const double tR = TBib::RundeN(0, e.dRuecklaufKreisC.value_or(dSummeMT / dSummeM));
        tRSumme = tR;
        r.bRuecklaufBerechnet = true;
        r.dRuecklaufC = tR;
        // The limits are compared with the whole-degree return, so 47.4 rounds to 47 and still
        // allows oil condensing operation.
        r.bLabOel = bMoeglich && tR <= 47;
        r.bLabGas = bMoeglich && tR <= 57;
        r.bLabPellets = bMoeglich && tR <= 35;
        // The spread tests are independent of each other: a heat-pump circuit with 26 K gets this
        // hint and the two below.
        if (tV - tR > 25)
            hinweise.slHinweiseAnlage
                << QStringLiteral("Spreizung größer 25 K, Einsatz eines Wandkessel nicht möglich.");
        if (tV - tR > 10 && e.bWaermepumpe)
            hinweise.slHinweiseAnlage
                << QStringLiteral(
                       "Für Wärmepumpen sollte die Spreizung für Vor- und Rücklauf zwischen 5-10°C  liegen.")
                << QStringLiteral(
                       "Ggf. thermisch ungünstigste Heizfläche vergrößern oder Raumheizlast reduzieren.");
        if (tV > 55 && e.bWaermepumpe)
            hinweise.slHinweiseWarnung << QStringLiteral(
                "Für effiziente Wärmepumpen sollte die Vorlauftemperatur max. 55 C betragen.");
        if (e.sWaermeerz == QStringLiteral("Öl-Brennwertkessel") && tR > 47)
            hinweise.slHinweiseAnlage << QStringLiteral("Öl-Brennwertbetrieb nicht möglich.");
        if (e.sWaermeerz == QStringLiteral("Gas-Brennwertkessel") && tR > 57)
            hinweise.slHinweiseAnlage << QStringLiteral("Gas-Brennwertbetrieb nicht möglich.");
    }
    // Exactly one of the two warnings applies: an invalid flow temperature supersedes the one
    // about the maximum.
    if (e.bVorlaufUngueltig)
        HinweiseVorlaufUngueltig(hinweise, tV, e.dMaxVorlaufC);
    else if (const QString s = VorlaufUeberMaximumText(tV, e.dMaxVorlaufC); !s.isEmpty())
        hinweise.slHinweiseWarnung << s;

    r.step3.sHKDimText = sDimText;
    r.step3.dHKDimFaktor = d;
    r.step3.bBWOel = r.bLabOel;
    r.step3.bBWGas = r.bLabGas;
    r.step3.bBWPel = r.bLabPellets;
    // Stands after the last hint; moved further up it could say "nein" although a warning follows.
    r.step3.sHinweise = HinweiseJaNein(hinweise);

    // Totals row.
    TSummenZeile summe;
    summe.texte[ErgSp::Ruecklauf] = Z(tRSumme);
    summe.texte[ErgSp::Spreizung] = Z(tV - tRSumme);
    // Uses the same 25 K limit as the wall-boiler hint, so colour and hint agree when a return was
    // calculated.
    summe.formate[ErgSp::Spreizung].farbe = tV - tRSumme > 25 ? TErgFarbe::Rot : TErgFarbe::Gruen;
    summe.texte[ErgSp::Durchfluss] = Z(dSummeM);
    summe.texte[ErgSp::M15] = Z(dSummeM15);
    r.summenZeilen.push_back(summe);

    // Least favourable surfaces: every row whose ratio equals the smallest one.
    if (qMin) {
        for (int i = 0; i < int(zeilen.size()); ++i) {
            const QString& s = zeilen[std::size_t(i)][ErgSp::Verhaeltnis];
            // The exact comparison of doubles holds because the minimum was read from one of these
            // same texts by the same conversion. Ties are all listed.
            if (!s.isEmpty() && Zahl(s) == *qMin)
                r.aiUnguenstigeZeilen.push_back(i);
        }
    }

    // Two rows read as pairs by column: each title stands above the value with the same index, so
    // a new column needs an entry in both. "0,5" and "49,8 °C" are fixed texts and do not follow
    // from the calculation.
    TSummenZeile titel, werte;
    for (int c = 0; c <= 5; ++c) {
        titel.formate[std::size_t(c)].farbe = TErgFarbe::Hellgelb;
        werte.formate[std::size_t(c)].farbe = TErgFarbe::Hellgelb;
    }
    titel.texte[0] = QStringLiteral("tv");
    titel.texte[2] = QStringLiteral("a");
    titel.texte[5] = QStringLiteral("Pumpe");
    titel.texte[8] = QStringLiteral("Sondereinbauten");
    werte.texte[0] = e.sVorlauf + QStringLiteral("°C");
    werte.texte[2] = QStringLiteral("0,5");
    werte.texte[5] = e.sDpPumpeGew + QStringLiteral(" mbar");
    werte.texte[8] =
        e.sDpSonderVor + QStringLiteral(" mbar-vor\n") + e.sDpSonderNach + QStringLiteral(" mbar-nach");
    // The M'15 sum is repeated for radiator circuits only, in the column that holds the flow in
    // the data rows.
    if (bHK) {
        titel.texte[9] = QStringLiteral("tün");
        titel.texte[21] = QStringLiteral("M'15");
        werte.texte[9] = QStringLiteral("49,8 °C");
        werte.texte[21] = r.sLabMStr15;
    }
    r.summenZeilen.push_back(titel);
    r.summenZeilen.push_back(werte);
    return r;
}
