// Heat-load estimate from the annual consumption, its defaults, bounds, range checks and log.

#include "editor/heatcurve/Heizlastrechner.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

namespace {

// kWh per year for one litre of hot water a day.
constexpr double dKWhProLiter = 14.9;
// 365 days of 24 hours; leap days are not counted.
constexpr double dStundenProJahr = 8760;

QString Z(double d) {
    return TBib::FloatToStr(d);
}

} // namespace

QString NutzungsgradVorgabe(const QString& sWErzTyp, const QString& sBaujahr) {
    // The fallback year 1970 falls into the oldest column. Both limits of the middle column belong
    // to it: 1980 and 1995 give column 1, 1996 gives column 2.
    const int iJahr = TQorEinstellungen::GanzeZahl(sBaujahr, 1970);
    // Columns: before 1980, 1980 to 1995, after 1995.
    const int iSpalte = iJahr < 1980 ? 0 : (iJahr <= 1995 ? 1 : 2);
    // The type is matched by part of its text and the first match wins. A 0 in a table means there
    // is no default for that age: "Brennwert" of 1975 gives 0, of 1990 gives 0.87.
    if (sWErzTyp.contains(QStringLiteral("Brennwert")) || sWErzTyp.contains(QStringLiteral("Fernwärme"))) {
        const double d[] = {0, 0.87, 0.92};
        return Z(d[iSpalte]);
    }
    if (sWErzTyp.contains(QStringLiteral("NT-Kessel"))) {
        const double d[] = {0.78, 0.83, 0.88};
        return Z(d[iSpalte]);
    }
    if (sWErzTyp.contains(QStringLiteral("Pelletkessel"))) {
        const double d[] = {0, 0, 0.85};
        return Z(d[iSpalte]);
    }
    return Z(0);
}

TNutzungsgradWW NutzungsgradWWGrenzen(const QString& sTrinkW, double dWohnFlM2) {
    TNutzungsgradWW g;
    if (sTrinkW.contains(QStringLiteral("ohne Zirkulation")))
        g = {0.5, 0.7};
    else if (sTrinkW.contains(QStringLiteral("mit Zirkulation")))
        g = dWohnFlM2 > 200 ? TNutzungsgradWW{0.3, 0.6} : TNutzungsgradWW{0.2, 0.4};
    else if (sTrinkW.contains(QStringLiteral("wohnungszentral")))
        g = {0.7, 0.85};
    // The mean comes last because each assignment above replaces the whole struct, `m` included.
    // With circulation, 200 m² still gives 0.2 to 0.4 and mean 0.3; above that it is 0.3 to 0.6
    // and mean 0.45.
    g.m = TBib::RundeN(2, (g.u + g.o) / 2);
    return g;
}

double ErmittleNutzungsgradWW(const QString& sArt, const QString& sTrinkW, double dWohnFlM2) {
    const TNutzungsgradWW g = NutzungsgradWWGrenzen(sTrinkW, dWohnFlM2);
    if (sArt == QLatin1String("u"))
        return g.u;
    if (sArt == QLatin1String("o"))
        return g.o;
    if (sArt == QLatin1String("m"))
        return g.m;
    return 0;
}

QString WertebereichText(const QString& sTrinkW, double dWohnFlM2) {
    const TNutzungsgradWW g = NutzungsgradWWGrenzen(sTrinkW, dWohnFlM2);
    // Without a positive mean there is no range to show, and the text stays empty.
    if (!(g.m > 0))
        return QString();
    return QStringLiteral("Wertebereich: ") + Z(g.u) + QStringLiteral(" - ") + Z(g.o);
}

double WohnflaecheAusText(const QString& sWohnFl) {
    // A fractional area counts with its value (the field admits a decimal separator).
    return TBib::Text2Zahl(sWohnFl);
}

QString NutzungsgradWWVorgabe(const QString& sTrinkW, double dWohnFlM2) {
    return Z(NutzungsgradWWGrenzen(sTrinkW, dWohnFlM2).o);
}

QString NutzungsgradWWNachFlaeche(const QString& sTrinkW, double dWohnFlM2, const QString& sNGWW) {
    if (sTrinkW.isEmpty())
        return sNGWW;
    const TNutzungsgradWW g = NutzungsgradWWGrenzen(sTrinkW, dWohnFlM2);
    const double d = TBib::Text2Zahl(sNGWW);
    // A value outside the range goes to the upper bound, not to the nearer one. With circulation,
    // 0.25 fits at 150 m² but becomes 0.6 at 250 m². A value inside keeps its text as typed.
    return d > g.o || d < g.u ? Z(g.o) : sNGWW;
}

TFeldBereich BereichWassermenge() {
    return {QStringLiteral("Wassermenge"), QStringLiteral("l/Tag"), 0, 200};
}

TFeldBereich BereichNutzungsgrad() {
    return {QStringLiteral("Nutzungsgrad"), QString(), 0, 1};
}

TFeldBereich BereichNutzungsgradWW(const QString& sTrinkW, double dWohnFlM2) {
    const TNutzungsgradWW g = NutzungsgradWWGrenzen(sTrinkW, dWohnFlM2);
    return {QStringLiteral("Nutzungsgrad"), QString(), g.u, g.o};
}

// An empty result means the text is accepted; otherwise it is the message to show.
QString PruefeFeld(const QString& sText, const TFeldBereich& b) {
    if (TBib::ImWertebereich(sText, b.dMin, b.dMax))
        return QString();
    return TBib::WertebereichMeldung(b.sLabel, b.sEinheit, b.dMin, b.dMax);
}

THeizlastErgebnis BerechneHeizlast(const THeizlastEingabe& e) {
    THeizlastErgebnis r;
    // The log is written through this reference straight into the result, step by step beside the
    // calculation.
    QStringList& m = r.slMemo;

    const double V = TBib::Text2Zahl(e.sEnergieverbrauch);
    const double A = WohnflaecheAusText(e.sWohnFl);
    // The fallback of 0 persons makes the hot-water demand 0, whatever the litres say.
    const int P = TQorEinstellungen::GanzeZahl(e.sAnzPers, 0);
    const int L = TQorEinstellungen::GanzeZahl(e.sWMenge, 30);
    const double NG = TBib::Text2Zahl(e.sNutzGrad);
    const double NGWW = TBib::Text2Zahl(e.sNutzGradWW);
    const double tHG = TBib::Text2Zahl(e.sHeizGTemp);
    const double tM = TBib::Text2Zahl(e.sKlimaTempMittel);
    const double tA = TBib::Text2Zahl(e.sKlimaTempObj);

    // The log repeats the texts as entered, not the numbers read from them.
    m << QString() << QStringLiteral("Berechnung der Heizlast.")
      << QStringLiteral("-------------------------------------")
      << QStringLiteral("Energieverbrauch= ") + e.sEnergieverbrauch + QStringLiteral(" kWh/Jahr")
      << QStringLiteral("Wohnfläche= ") + e.sWohnFl + QStringLiteral(" m²")
      << QStringLiteral("Baujahr des Wärmeerzeugers: ") + e.sBaujahr
      << QStringLiteral("Wärmeerzeugertyp= ") + e.sWErzTyp << QStringLiteral("Nutzungsgrad= ") + e.sNutzGrad
      << QStringLiteral("Trinkwasserbereitung= ") + e.sTrinkW;

    // Example: 20000 kWh at 0.85 give 17000 kWh of useful heat. 30 litres for 4 persons need 1788
    // kWh, at an efficiency of 0.5 that is 3576 kWh, which leaves 13424 kWh for heating.
    r.dNutzwaerme = V * NG;
    r.dBedarfWW = L * dKWhProLiter * P;
    r.dNutzungsgradWW = NGWW;
    r.dEnergieBedarfWW = NGWW > 0 ? r.dBedarfWW / NGWW : 0;
    r.dHeizWaermeBedarf = r.dNutzwaerme - r.dEnergieBedarfWW;
    // Hot water can exceed the useful heat; heating then counts as 0 and the hot-water share
    // becomes 100 %. The negated comparison also catches a result that is not a number.
    if (!(r.dHeizWaermeBedarf >= 0))
        r.dHeizWaermeBedarf = 0;
    const double dSumme = r.dEnergieBedarfWW + r.dHeizWaermeBedarf;
    r.dWarmwasseranteil = dSumme > 0 ? r.dEnergieBedarfWW / dSumme * 100 : 0;
    r.sWWAntProz = TBib::Zahl2Text(0, r.dWarmwasseranteil) + QStringLiteral(" %");

    m << QStringLiteral("Nutzwaerme = Verbrauch*Nutzungsgrad")
      << QStringLiteral("Nutzwaerme = ") + TBib::Zahl2Text(1, r.dNutzwaerme) + QStringLiteral(" kWh")
      << QStringLiteral("BedarfWW = 14.9 kWhProLiter * ") + e.sWMenge + QStringLiteral(" Liter * ") + e.sAnzPers
      << QStringLiteral("BedarfWW = ") + TBib::Zahl2Text(1, r.dBedarfWW) + QStringLiteral(" kWh")
      << QStringLiteral("NutzungsgradWW= ") + TBib::Zahl2Text2(NGWW)
      << QStringLiteral("EnergieBedarfWW  = BedarfWW/NutzungsgradWW")
      << QStringLiteral("EnergieBedarfWW = ") + TBib::Zahl2Text(1, r.dEnergieBedarfWW) + QStringLiteral(" kWh")
      << QStringLiteral("HeizWaermeBedarf = Nutzwaerme-EnergieBedarfWW")
      << QStringLiteral("HeizWaermeBedarf = ") + TBib::Zahl2Text(1, r.dHeizWaermeBedarf) + QStringLiteral(" kWh")
      << QStringLiteral("Warmwasseranteil = ") + TBib::Zahl2Text(0, r.dWarmwasseranteil) + QStringLiteral(" %");

    double dLastFaktor = 0;
    // The heating limit must lie above the design outside temperature, otherwise the factor stays
    // 0. With limit 15, mean 5 and design −10 °C it is 10 / 25 = 0.4.
    if (tHG - tA > 0) {
        dLastFaktor = (tHG - tM) / (tHG - tA);
        // A mean temperature above the heating limit would give negative hours.
        if (dLastFaktor < 0)
            dLastFaktor = 0;
    }
    // The hours are computed from the rounded factor, so they agree with the logged one: 10 / 27
    // becomes 0.37 and gives 3241.2 h, not 3244.4 h.
    r.dLastFaktor = TBib::RundeN(3, dLastFaktor);

    m << QStringLiteral("LastFaktor = (HeizGTemp-MittATemp)/(HeizGTemp-AussTemp)")
      << QStringLiteral("HeizGTemp = ") + TBib::Zahl2Text(1, tHG) + QStringLiteral(" °C")
      << QStringLiteral("AussTemp = ") + TBib::Zahl2Text(1, tA) + QStringLiteral(" °C")
      << QStringLiteral("MittATemp = ") + TBib::Zahl2Text(1, tM) + QStringLiteral(" °C")
      << QStringLiteral("LastFaktor = ") + Z(r.dLastFaktor);

    const double dVollBStunden = dStundenProJahr * r.dLastFaktor;
    m << QStringLiteral("Vollbenutzungsstd. = 8760 * LastFaktor")
      << QStringLiteral("Vollbenutzungsstd. = ") + TBib::Zahl2Text(1, dVollBStunden) + QStringLiteral(" h");

    // Zero hours give load 0 instead of a division by zero. In the example, 13424 kWh over 8760 ·
    // 0.4 = 3504 h are about 3.83 kW.
    const double dHeizlast = dVollBStunden > 0 ? r.dHeizWaermeBedarf / dVollBStunden : 0;
    m << QStringLiteral("Heizlast = HeizWaermeBedarf/VollBenStunden")
      << QStringLiteral("Heizlast = ") + TBib::Zahl2Text(1, dHeizlast) + QStringLiteral(" kW");

    r.dVollBStunden = TBib::RundeN(1, dVollBStunden);
    r.dHeizlastKW = TBib::RundeN(1, dHeizlast);
    // Taken from the rounded load, so it matches the kW shown: 3.8 kW on 150 m² give 25 W/m².
    // Without an area it is 0, and its text is not set below.
    r.dHeizlastProQM = A > 0 ? TBib::RundeN(0, r.dHeizlastKW * 1000 / A) : 0;
    m << QStringLiteral("HeizlastProQM = ") + TBib::Zahl2Text(0, r.dHeizlastProQM) + QStringLiteral(" W/m²");

    r.sVollBStunden = Z(r.dVollBStunden);
    r.sHeizlast = Z(r.dHeizlastKW);
    if (r.dHeizlastProQM > 0)
        r.sErgProQM = Z(r.dHeizlastProQM) + QStringLiteral(" W/m²");
    // Must follow the assignments above, since it replaces their two texts when the mean
    // temperature is blank. The numeric fields and the log keep the computed values.
    if (e.sKlimaTempMittel.trimmed().isEmpty()) {
        r.sStatus = sStatusKlimastation;
        r.sVollBStunden = QStringLiteral("0");
        r.sHeizlast = QStringLiteral("0");
    } else {
        r.sStatus = QStringLiteral(".");
    }
    return r;
}
