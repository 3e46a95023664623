/*
 * Judges the finished grid rows of one circuit: it reads the cell texts back as numbers, writes
 * three derived columns, colours the cells and sets the traffic lights. Each row can turn a light
 * away from green but no row turns it back, so one failing surface decides for the circuit. The
 * lights for controllability, mass flow and flow temperature come from the rows, the one for the
 * pipe gradient from the input alone. Counts gathered in the same pass become a room hint and the
 * texts that DiagrammWerteAnzHK turns into chart bars.
 */
#include "editor/hydraulics/Ergebnisbewertung.h"

#include "common/TBib.h"
#include "editor/hydraulics/Ventile.h"

namespace {

// The index matches aiAnzHKTausch, and DiagrammWerteAnzHK rebuilds the same temperatures from a
// start of 40 and a step of 5. Change all three together.
constexpr double aStufenC[7] = {40, 45, 50, 55, 60, 65, 70};

double Zahl(const QString& s) {
    return TBib::Text2Zahl(s);
}

} // namespace

// Returns red in the high byte, whereas the $ values beside the enumerators have blue there:
// $4080FF becomes 0xFF8040. Standard also yields white, so a caller that wants the grid's default
// must test for it before asking.
std::uint32_t ErgFarbeRgb(TErgFarbe farbe) {
    switch (farbe) {
    case TErgFarbe::Gruen:
        return 0x008000;
    case TErgFarbe::Rot:
        return 0xFF0000;
    case TErgFarbe::Gelb:
        return 0xFFFF00;
    case TErgFarbe::Aqua:
        return 0x00FFFF;
    case TErgFarbe::Schwarz:
        return 0x000000;
    case TErgFarbe::Weiss:
    case TErgFarbe::Standard:
        return 0xFFFFFF;
    case TErgFarbe::Hellgelb:
        return 0xFFFFCE;
    case TErgFarbe::Lavendel:
        return 0xDEDDF4;
    case TErgFarbe::Hellgruen:
        return 0xDFFFDF;
    case TErgFarbe::Orange:
        return 0xFF8040;
    }
    return 0xFFFFFF;
}

std::uint32_t AmpelFarbeRgb(TAmpelFarbe farbe) {
    switch (farbe) {
    case TAmpelFarbe::Gruen:
        return 0x008000;
    case TAmpelFarbe::Gelb:
        return 0xFFFF00;
    case TAmpelFarbe::Rot:
        return 0xFF0000;
    }
    return 0x008000;
}

// Yellow counts as failed, just like red. Circuits without a heat pump ignore AmpelVL here.
bool AlleAmpelnGruen(const TAmpeln& a, bool bWaermepumpe) {
    if (bWaermepumpe)
        return a.AmpelVL == TAmpelFarbe::Gruen;
    return a.AmpelA == TAmpelFarbe::Gruen && a.AmpelM == TAmpelFarbe::Gruen && a.AmpelR == TAmpelFarbe::Gruen;
}

TAmpeln AmpelnRot() {
    return {TAmpelFarbe::Rot, TAmpelFarbe::Rot, TAmpelFarbe::Rot, TAmpelFarbe::Rot};
}

// Rows are changed in place while formats are collected separately under the same index. With no
// rows the three row-driven lights stay green, the judgement panel stays off and AmpelR is still
// set.
TBewertungErgebnis BewerteErgebnisse(std::vector<TErgebnisZeile>& zeilen, const TBewertungEingabe& e,
                                     THinweisListen& hinweise) {
    TBewertungErgebnis r;
    const double tV = e.dVorlaufC;
    const double W = Zahl(e.sWunschVL);
    const TAmpelFarbe fehler = e.bWaermepumpe ? TAmpelFarbe::Gelb : TAmpelFarbe::Rot;
    const bool bHK = !e.bFBH;
    r.formate.resize(zeilen.size());

    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        TErgebnisZeile& z = zeilen[i];
        TErgZeilenFormat& f = r.formate[i];
        // Sets the background and leaves font colour and size alone. The last call for a column
        // wins, so the general colours further down must come before the exceptions that overwrite
        // them.
        const auto farbe = [&f](int iSpalte, TErgFarbe c) { f[std::size_t(iSpalte)].farbe = c; };

        const double tR = Zahl(z[ErgSp::Ruecklauf]);
        const double ti = Zahl(z[ErgSp::Raumtemp]);
        const double tVerf = Zahl(z[ErgSp::VLErf]);

        // An empty required temperature reads as 0 and so does not trip the light at ordinary flow
        // temperatures.
        if (tVerf > tV)
            r.ampeln.AmpelVL = TAmpelFarbe::Rot;

        z[ErgSp::Spreizung] = TBib::FloatToStr(TBib::Runde1(tV - tR));

        // Controllability of the thermostatic valve.
        const double dNenner = tV - ti;
        // Flow 55, return 45 and room 20 give 10 / 35, shown as 0.29. A flow at or below room
        // temperature shows 0 and fails.
        const double A = dNenner > 0 ? TBib::Runde2((tV - tR) / dNenner) : 0;
        // Tests the unrounded quotient: with a limit of 0.2, a value of 0.203 passes although the
        // cell shows 0.2.
        const bool bAOk = dNenner > 0 && (tV - tR) / dNenner > e.dAWert;
        // Font and background share one colour, so the cell looks like a plain patch while its
        // text still holds the figure.
        f[ErgSp::TV] = {bAOk ? TErgFarbe::Gruen : TErgFarbe::Rot, bAOk ? TErgFarbe::Gruen : TErgFarbe::Rot,
                        4};
        if (!bAOk)
            r.ampeln.AmpelA = fehler;
        z[ErgSp::TV] = TBib::FloatToStr(A);

        farbe(ErgSp::PAnteil, TErgFarbe::Gelb);
        farbe(ErgSp::PTats, TErgFarbe::Gelb);
        farbe(ErgSp::M15, TErgFarbe::Hellgelb);

        // Mass-flow ratio.
        const double m = Zahl(z[ErgSp::Durchfluss]);
        const double m15 = Zahl(z[ErgSp::M15]);
        // A flow of 60 against 40 gives 1.5. A missing M'15 shows 0 and fails a radiator row,
        // since there is nothing to compare with; underfloor rows pass regardless.
        const double M = m15 > 0 ? TBib::Runde2(m / m15) : 0;
        const bool bMOk = e.bFBH || (m15 > 0 && !(m / m15 > e.dVorgabeMassenStromV));
        f[ErgSp::M] = {bMOk ? TErgFarbe::Gruen : TErgFarbe::Rot, bMOk ? TErgFarbe::Gruen : TErgFarbe::Rot, 4};
        if (!bMOk)
            r.ampeln.AmpelM = fehler;
        z[ErgSp::M] = TBib::FloatToStr(M);

        if (bHK)
            r.bPnlUrteilSichtbar = true;

        // The bHK test also discards the valve check for underfloor rows, where this column holds
        // the manufacturer.
        farbe(ErgSp::Dpv, !IstDruckunabhVentil(z[ErgSp::VTyp], e.dvTypen) && Zahl(z[ErgSp::Dpv]) > 199 && bHK
                              ? TErgFarbe::Rot
                              : TErgFarbe::Hellgruen);
        farbe(ErgSp::Durchfluss, m < 10 && bHK ? TErgFarbe::Orange : TErgFarbe::Hellgruen);
        farbe(ErgSp::Spreizung, Zahl(z[ErgSp::Spreizung]) < 5 ? TErgFarbe::Orange : TErgFarbe::Lavendel);
        // An empty kv reads as 0 and is therefore red in a radiator circuit.
        farbe(ErgSp::Kv, Zahl(z[ErgSp::Kv]) < 0.02 && bHK ? TErgFarbe::Rot : TErgFarbe::Aqua);
        farbe(ErgSp::Trenner, TErgFarbe::Schwarz);
        for (int c : {24, 32, 22})
            farbe(c, TErgFarbe::Aqua);
        if (bHK) {
            // ErstelleHinweise compares with the same literal, so both spellings must stay
            // identical. For this manufacturer a missing presetting is not an error, and the cell
            // turns white whether filled or not.
            const bool bAnderer = z[ErgSp::VHersteller] == QStringLiteral("Anderer Hersteller");
            if (z[ErgSp::Ve].isEmpty() && !bAnderer)
                farbe(ErgSp::Ve, TErgFarbe::Rot);
            if (bAnderer)
                farbe(ErgSp::Ve, TErgFarbe::Weiss);
        }
        for (int c : {8, 36, 37, 10, 43, 9, 11})
            farbe(c, TErgFarbe::Lavendel);
        for (int c : {14, 15, 31, 16, 17, 18, 19})
            farbe(c, TErgFarbe::Hellgruen);

        // Column 19 holds a distance class for radiators and the loop's gradient for underfloor
        // loops; only a gradient above 2 mbar/m is marked.
        const QString& sEntf = z[ErgSp::Entfernung];
        // Class words count as gradient 0 and are kept away from the number conversion.
        const bool bKlasse = sEntf.isEmpty() || sEntf == QStringLiteral("nah") ||
                             sEntf == QStringLiteral("mittel") || sEntf == QStringLiteral("weit") ||
                             sEntf == QStringLiteral("fern");
        if ((bKlasse ? 0.0 : Zahl(sEntf)) > 2)
            farbe(ErgSp::Entfernung, TErgFarbe::Orange);

        // A desired temperature of 10 or less, or 90 or more, switches the count off and with it
        // the hint below; an empty setting reads as 0 and does the same.
        if (W > 10 && W < 90 && tVerf > W)
            ++r.iAnzWunschVL;
        // The counts are cumulative: a surface needing 52 °C is counted at 40, 45 and 50.
        for (std::size_t k = 0; k < 7; ++k)
            if (tVerf > aStufenC[k])
                ++r.aiAnzHKTausch[k];
    }

    r.ampeln.AmpelR = e.dRWertMbarM < e.dRMax ? TAmpelFarbe::Gruen : TAmpelFarbe::Rot;

    if (r.iAnzWunschVL > 0)
        hinweise.slHinweiseRaum << QStringLiteral("Für gewünschte Vorlauftemperatur = ") + e.sWunschVL +
                                       QStringLiteral("°C müssten ") + QString::number(r.iAnzWunschVL) +
                                       QStringLiteral(" Heizflächen angepasst werden.");
    // Filled for underfloor circuits too; the flag after the loop tells the window whether to
    // refresh the chart.
    for (int n : r.aiAnzHKTausch)
        r.slAnzHKTausch << QString::number(n);
    r.bGrafikAnzHKTausch = bHK;
    return r;
}

// Temperatures come from the position alone, so the list must start at 40 °C and have no gaps;
// seven entries end at 70 °C.
std::vector<TDiagrammWert> DiagrammWerteAnzHK(const QStringList& slAnzHKTausch) {
    std::vector<TDiagrammWert> werte;
    int T = 40;
    for (const QString& s : slAnzHKTausch) {
        werte.push_back({QStringLiteral("Vorlauftemp. ") + QString::number(T) + QStringLiteral("°C"), s});
        T += 5;
    }
    return werte;
}
