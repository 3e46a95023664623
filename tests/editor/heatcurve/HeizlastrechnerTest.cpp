/*
 * Checks the heat-load calculation without a dialog or a database, from input texts to result
 * texts. Most calculation tests start from one worked example, whose rates come from the default
 * functions tested further down, and then change single inputs. The calculation runs from
 * consumption to useful heat, takes off the drinking-water share, derives the full-load hours from
 * the temperatures and divides. Rounded intermediate values are carried on, so the expected
 * numbers follow the printed log. German formats are set up first in every test, because the texts
 * carry a decimal comma.
 */
#include "editor/heatcurve/Heizlastrechner.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

const QString sOhne = QStringLiteral("Gebäudezentral ohne Zirkulation");
const QString sMit = QStringLiteral("Gebäudezentral mit Zirkulation");
const QString sWohnung = QStringLiteral("wohnungszentral");

// The worked example: 20000 kWh/a, condensing boiler of 2005, central drinking water without
// circulation, 4 persons at 30 l, limit 15 °C, design −12 °C, mean 9,2 °C, 150 m².
THeizlastEingabe Beispiel() {
    THeizlastEingabe e;
    e.sEnergieverbrauch = QStringLiteral("20000");
    e.sWohnFl = QStringLiteral("150");
    e.sBaujahr = QStringLiteral("2005");
    e.sWErzTyp = QStringLiteral("Brennwertkessel");
    // Type and year must be set before this line, as the rate is derived from them: 0,92 here. The
    // drinking-water rate below needs the kind and the area in the same way.
    e.sNutzGrad = NutzungsgradVorgabe(e.sWErzTyp, e.sBaujahr);
    e.sTrinkW = sOhne;
    e.sNutzGradWW = NutzungsgradWWVorgabe(e.sTrinkW, WohnflaecheAusText(e.sWohnFl));
    e.sAnzPers = QStringLiteral("4");
    e.sWMenge = QStringLiteral("30");
    e.sHeizGTemp = QStringLiteral("15");
    e.sKlimaTempMittel = QStringLiteral("9,2");
    e.sKlimaTempObj = QStringLiteral("-12");
    return e;
}

} // namespace

TEST(Heizlastrechner, WorkedExampleLineByLine) {
    DeutscheFormate formate;
    const THeizlastEingabe e = Beispiel();
    EXPECT_EQ(e.sNutzGrad, QStringLiteral("0,92"));
    EXPECT_EQ(e.sNutzGradWW, QStringLiteral("0,7"));
    EXPECT_EQ(WertebereichText(e.sTrinkW, 150), QStringLiteral("Wertebereich: 0,5 - 0,7"));

    // Useful heat is 20000 * 0,92 = 18400 kWh. Drinking water needs 14,9 * 30 * 4 = 1788 kWh,
    // divided by 0,7 that is 2554,3 kWh, and 15845,7 kWh remain for heating.
    const THeizlastErgebnis r = BerechneHeizlast(e);
    const QStringList erwartet = {
        QString(),
        QStringLiteral("Berechnung der Heizlast."),
        QStringLiteral("-------------------------------------"),
        QStringLiteral("Energieverbrauch= 20000 kWh/Jahr"),
        QStringLiteral("Wohnfläche= 150 m²"),
        QStringLiteral("Baujahr des Wärmeerzeugers: 2005"),
        QStringLiteral("Wärmeerzeugertyp= Brennwertkessel"),
        QStringLiteral("Nutzungsgrad= 0,92"),
        QStringLiteral("Trinkwasserbereitung= Gebäudezentral ohne Zirkulation"),
        QStringLiteral("Nutzwaerme = Verbrauch*Nutzungsgrad"),
        QStringLiteral("Nutzwaerme = 18400,0 kWh"),
        QStringLiteral("BedarfWW = 14.9 kWhProLiter * 30 Liter * 4"),
        QStringLiteral("BedarfWW = 1788,0 kWh"),
        QStringLiteral("NutzungsgradWW= 0,70"),
        QStringLiteral("EnergieBedarfWW  = BedarfWW/NutzungsgradWW"),
        QStringLiteral("EnergieBedarfWW = 2554,3 kWh"),
        QStringLiteral("HeizWaermeBedarf = Nutzwaerme-EnergieBedarfWW"),
        QStringLiteral("HeizWaermeBedarf = 15845,7 kWh"),
        QStringLiteral("Warmwasseranteil = 14 %"),
        QStringLiteral("LastFaktor = (HeizGTemp-MittATemp)/(HeizGTemp-AussTemp)"),
        QStringLiteral("HeizGTemp = 15,0 °C"),
        QStringLiteral("AussTemp = -12,0 °C"),
        QStringLiteral("MittATemp = 9,2 °C"),
        QStringLiteral("LastFaktor = 0,215"),
        QStringLiteral("Vollbenutzungsstd. = 8760 * LastFaktor"),
        QStringLiteral("Vollbenutzungsstd. = 1883,4 h"),
        QStringLiteral("Heizlast = HeizWaermeBedarf/VollBenStunden"),
        QStringLiteral("Heizlast = 8,4 kW"),
        QStringLiteral("HeizlastProQM = 56 W/m²"),
    };
    // An ASSERT, because the loop below indexes the log by the expected length.
    ASSERT_EQ(r.slMemo.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(r.slMemo.at(i), erwartet.at(i)) << "line " << i + 1;

    EXPECT_DOUBLE_EQ(r.dNutzwaerme, 18400);
    EXPECT_DOUBLE_EQ(r.dBedarfWW, 1788);
    // The factor is rounded to three places before it is used: (15 - 9,2) / (15 + 12) is 0,2148,
    // and 8760 * 0,215 gives 1883,4 hours. With the unrounded factor it would be about 1881,8.
    EXPECT_DOUBLE_EQ(r.dLastFaktor, 0.215);
    EXPECT_DOUBLE_EQ(r.dVollBStunden, 1883.4);
    // 15845,7 / 1883,4 is 8,41, rounded to 8,4 kW; 8400 W over 150 m² give 56 W/m².
    EXPECT_DOUBLE_EQ(r.dHeizlastKW, 8.4);
    EXPECT_DOUBLE_EQ(r.dHeizlastProQM, 56);
    EXPECT_EQ(r.sVollBStunden, QStringLiteral("1883,4"));
    EXPECT_EQ(r.sHeizlast, QStringLiteral("8,4"));
    EXPECT_EQ(r.sErgProQM, QStringLiteral("56 W/m²"));
    EXPECT_EQ(r.sWWAntProz, QStringLiteral("14 %"));
    EXPECT_EQ(r.sStatus, QStringLiteral("."));
}

TEST(Heizlastrechner, DefaultRatesByTypeAndYear) {
    DeutscheFormate formate;
    // The years sit on both sides of the steps: a condensing boiler has a rate from 1980 on, not
    // in 1979; district heating goes from 0,87 to 0,92 between 1995 and 1996; a pellet boiler
    // starts in 1996. A pair without a rate gives "0", not an empty text.
    struct Fall {
        QString sTyp, sJahr, sRate;
    } faelle[] = {
        // An empty year counts as 1970: only the low-temperature boiler has a rate.
        {"Brennwertkessel", "", "0"},      {"NT-Kessel", "", "0,78"},        {"Fernwärme", "", "0"},
        {"Pelletkessel", "", "0"},         {"Brennwertkessel", "1979", "0"}, {"Brennwertkessel", "1980", "0,87"},
        {"Fernwärme", "1995", "0,87"},     {"Fernwärme", "1996", "0,92"},    {"NT-Kessel", "1990", "0,83"},
        {"NT-Kessel", "2010", "0,88"},     {"Pelletkessel", "1980", "0"},    {"Pelletkessel", "1995", "0"},
        {"Pelletkessel", "1996", "0,85"},  {"", "2010", "0"},
        {"brennwertkessel", "2010", "0"}, // the type compares case-sensitively
        {"Brennwertkessel", "19x5", "0"},  // no whole number: 1970
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NutzungsgradVorgabe(f.sTyp, f.sJahr), f.sRate) << f.sTyp.toStdString() << " " << f.sJahr.toStdString();
}

TEST(Heizlastrechner, DrinkingWaterBoundsByKindAndArea) {
    DeutscheFormate formate;
    // The letters u, o and m ask for the lower bound, the upper bound and the middle value. An
    // area of 200 still belongs to the small house; anything above it, even 200,5, takes the wider
    // bounds.
    struct Fall {
        QString sArt;
        double dFlaeche;
        double u, o, m;
        QString sBereich;
    } faelle[] = {
        {sOhne, 150, 0.5, 0.7, 0.6, "Wertebereich: 0,5 - 0,7"},
        {sMit, 200, 0.2, 0.4, 0.3, "Wertebereich: 0,2 - 0,4"},
        {sMit, 201, 0.3, 0.6, 0.45, "Wertebereich: 0,3 - 0,6"},
        {sMit, 200.5, 0.3, 0.6, 0.45, "Wertebereich: 0,3 - 0,6"}, // a fractional area counts
        {sWohnung, 80, 0.7, 0.85, 0.775, "Wertebereich: 0,7 - 0,85"},
        {"", 150, 0, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(ErmittleNutzungsgradWW(QStringLiteral("u"), f.sArt, f.dFlaeche), f.u) << f.dFlaeche;
        EXPECT_DOUBLE_EQ(ErmittleNutzungsgradWW(QStringLiteral("o"), f.sArt, f.dFlaeche), f.o) << f.dFlaeche;
        // The middle value only decides whether a range exists; 0,775 lies on a rounding edge
        // that binary fractions decide either way, hence half a hundredth.
        EXPECT_NEAR(ErmittleNutzungsgradWW(QStringLiteral("m"), f.sArt, f.dFlaeche), f.m, 0.0051) << f.dFlaeche;
        // An unknown letter gives 0, as does a missing kind, so 0 means that there is no value.
        EXPECT_DOUBLE_EQ(ErmittleNutzungsgradWW(QStringLiteral("x"), f.sArt, f.dFlaeche), 0);
        EXPECT_EQ(WertebereichText(f.sArt, f.dFlaeche), f.sBereich) << f.sArt.toStdString();
    }
    // The default is the upper bound of the range, 0,85 for a flat's own supply, and "0" where no
    // kind is chosen.
    EXPECT_EQ(NutzungsgradWWVorgabe(QString(), 150), QStringLiteral("0"));
    EXPECT_EQ(NutzungsgradWWVorgabe(sWohnung, 150), QStringLiteral("0,85"));
    // Leaving the area: a rate outside the new bounds becomes the upper bound.
    EXPECT_EQ(NutzungsgradWWNachFlaeche(sMit, 250, QStringLiteral("0,4")), QStringLiteral("0,4"));
    // The upper bound replaces a rate that is too low as well as one too high: 0,25 rises to 0,6
    // for a large house, and 0,6 falls to 0,4 for a small one. Without a kind there are no bounds
    // and the rate stays as it is.
    EXPECT_EQ(NutzungsgradWWNachFlaeche(sMit, 250, QStringLiteral("0,25")), QStringLiteral("0,6"));
    EXPECT_EQ(NutzungsgradWWNachFlaeche(sMit, 150, QStringLiteral("0,6")), QStringLiteral("0,4"));
    EXPECT_EQ(NutzungsgradWWNachFlaeche(QString(), 150, QStringLiteral("0,6")), QStringLiteral("0,6"));
}

TEST(Heizlastrechner, RangeChecksGiveTheMessageOfTheField) {
    DeutscheFormate formate;
    // An empty message means the value is accepted. The bounds themselves are allowed, as 0 and
    // 200 show, and a text that is no number gets the same message as one out of range.
    struct Fall {
        QString sText;
        TFeldBereich b;
        QString sMeldung;
    } faelle[] = {
        {"250", BereichWassermenge(),
         "Ungültige Eingabe im Feld: Wassermenge.\n\nWertebereich: 0 l/Tag - 200 l/Tag."},
        {"200", BereichWassermenge(), ""},
        {"0", BereichWassermenge(), ""},
        {"1,1", BereichNutzungsgrad(), "Ungültige Eingabe im Feld: Nutzungsgrad.\n\nWertebereich: 0  - 1 ."},
        {"0,95", BereichNutzungsgrad(), ""},
        {"0,45", BereichNutzungsgradWW(sOhne, 150),
         "Ungültige Eingabe im Feld: Nutzungsgrad.\n\nWertebereich: 0,5  - 0,7 ."},
        {"0,6", BereichNutzungsgradWW(sOhne, 150), ""},
        {"abc", BereichWassermenge(),
         "Ungültige Eingabe im Feld: Wassermenge.\n\nWertebereich: 0 l/Tag - 200 l/Tag."},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PruefeFeld(f.sText, f.b), f.sMeldung) << f.sText.toStdString();
}

TEST(Heizlastrechner, EdgeCases) {
    DeutscheFormate formate;
    struct Fall {
        const char* sFall;
        // Changes the worked example in place. The lambdas capture nothing, which lets them
        // convert to this plain function pointer.
        void (*aendern)(THeizlastEingabe&);
        double dHeizlast;
        QString sWWAnt;
        QString sErgProQM;
    } faelle[] = {
        {"empty kind: no drinking-water share",
         [](THeizlastEingabe& e) {
             // The rate is derived again after the kind is cleared and becomes "0". With no
             // drinking water taken off, 18400 / 1883,4 gives 9,8 kW and 65 W/m².
             e.sTrinkW.clear();
             e.sNutzGradWW = NutzungsgradWWVorgabe(e.sTrinkW, 150);
         },
         9.8, "0 %", "65 W/m²"},
        {"drinking water above the useful heat", [](THeizlastEingabe& e) { e.sEnergieverbrauch = "2000"; }, 0, "100 %",
         ""},
        {"design at the limit", [](THeizlastEingabe& e) { e.sKlimaTempObj = "15"; }, 0, "14 %", ""},
        {"design above the limit", [](THeizlastEingabe& e) { e.sKlimaTempObj = "16"; }, 0, "14 %", ""},
        {"mean above the limit", [](THeizlastEingabe& e) { e.sKlimaTempMittel = "15,5"; }, 0, "14 %", ""},
        {"empty year: no rate for a condensing boiler",
         [](THeizlastEingabe& e) { e.sNutzGrad = NutzungsgradVorgabe(e.sWErzTyp, QString()); }, 0, "100 %", ""},
        {"fractional area counts", [](THeizlastEingabe& e) { e.sWohnFl = "150,5"; }, 8.4, "14 %", "56 W/m²"},
        {"no area: no value per m²", [](THeizlastEingabe& e) { e.sWohnFl.clear(); }, 8.4, "14 %", ""},
        {"persons not a whole number count 0, litres 30",
         [](THeizlastEingabe& e) {
             // Zero persons need no drinking water, so the result equals that of the empty kind
             // even though the litres fall back to 30.
             e.sAnzPers = "vier";
             e.sWMenge = "x";
         },
         9.8, "0 %", "65 W/m²"},
    };
    for (const Fall& f : faelle) {
        // A fresh copy for each case, so one change does not carry over into the next.
        THeizlastEingabe e = Beispiel();
        f.aendern(e);
        const THeizlastErgebnis r = BerechneHeizlast(e);
        // Where the limit minus the design temperature is zero or negative, or the mean lies above
        // the limit, the load is 0 and no division result comes through. The same holds when
        // drinking water needs more than the useful heat: 2000 * 0,92 = 1840 is less than 2554,3,
        // which also caps the share at 100 %.
        EXPECT_DOUBLE_EQ(r.dHeizlastKW, f.dHeizlast) << f.sFall;
        EXPECT_EQ(r.sWWAntProz, f.sWWAnt) << f.sFall;
        EXPECT_EQ(r.sErgProQM, f.sErgProQM) << f.sFall;
        // The log keeps its 29 lines even where a result is 0, so a line can be found by its
        // index.
        EXPECT_EQ(r.slMemo.size(), 29) << f.sFall;
    }
}

TEST(Heizlastrechner, WithoutMeanTemperatureBothResultsReadZero) {
    DeutscheFormate formate;
    THeizlastEingabe e = Beispiel();
    e.sKlimaTempMittel.clear();
    const THeizlastErgebnis r = BerechneHeizlast(e);
    EXPECT_EQ(r.sStatus, sStatusKlimastation);
    // Both texts are forced to 0, although the factor in the log is not: with a mean of 0 it is 15
    // / 27 = 0,556.
    EXPECT_EQ(r.sVollBStunden, QStringLiteral("0"));
    EXPECT_EQ(r.sHeizlast, QStringLiteral("0"));
    // The log still lists the steps computed with a mean of 0.
    EXPECT_EQ(r.slMemo.at(22), QStringLiteral("MittATemp = 0,0 °C"));
    EXPECT_EQ(r.slMemo.at(23), QStringLiteral("LastFaktor = 0,556"));
}
