#pragma once

#include <QString>
#include <QStringList>

// A building's heat load estimated from its annual energy consumption by the full-load-hours
// method: useful heat = consumption × utilisation rate; minus the energy for drinking water by
// occupants; the rest over the full-load hours 8760 × (tHG − tM) / (tHG − tA). With the default
// utilisation rates by generator type and year, the bounds of the drinking-water rate, the range
// checks of the input fields and the 29 lines of the calculation log. Pure functions on the texts
// of the dialog's fields.
//
// Nutzungsgrad: utilisation rate. Trinkwasser (WW): drinking (hot) water. Heizgrenztemperatur
// (tHG): heating limit. Vollbenutzungsstunden: full-load hours. Heizlast: heat load.

// Default utilisation rate of the generator (CBWErzTypChange) as the field shows it, by the type
// text (contains "Brennwert" or "Fernwärme", "NT-Kessel", "Pelletkessel") and the year in
// sBaujahr (1970 when it is no whole number): before 1980, 1980 to 1995, after 1995.
QString NutzungsgradVorgabe(const QString& sWErzTyp, const QString& sBaujahr);

// Bounds of the drinking-water utilisation rate by kind (and living area for "mit Zirkulation").
struct TNutzungsgradWW {
    double u = 0; // lower bound
    double o = 0; // upper bound
    double m = 0; // (u + o) / 2, 2 decimals
};
TNutzungsgradWW NutzungsgradWWGrenzen(const QString& sTrinkW, double dWohnFlM2);
// "u", "o" or "m"; anything else 0 (ErmittleNutzungsgradWW).
double ErmittleNutzungsgradWW(const QString& sArt, const QString& sTrinkW, double dWohnFlM2);
// "Wertebereich: u - o" (plain number text) when m is above 0, else empty (WertebereichText).
QString WertebereichText(const QString& sTrinkW, double dWohnFlM2);
// The living area as the bounds and the calculation take it: its value, 0 for a text that is no
// number.
double WohnflaecheAusText(const QString& sWohnFl);

// The drinking-water rate after the kind changed (CBTrinkWChange): the upper bound as plain number
// text ("0" for the empty kind).
QString NutzungsgradWWVorgabe(const QString& sTrinkW, double dWohnFlM2);
// The drinking-water rate after the living area changed (EdWohnFlExit): the upper bound when a
// kind is chosen and the rate lies outside the new bounds, else the rate as it was.
QString NutzungsgradWWNachFlaeche(const QString& sTrinkW, double dWohnFlM2, const QString& sNGWW);

// The range checked on leaving a field: its label, unit and limits for the range message.
struct TFeldBereich {
    QString sLabel;
    QString sEinheit;
    double dMin = 0;
    double dMax = 0;
};
TFeldBereich BereichWassermenge();                                          // 0-200 "l/Tag"
TFeldBereich BereichNutzungsgrad();                                         // 0-1
TFeldBereich BereichNutzungsgradWW(const QString& sTrinkW, double dWohnFlM2); // u-o
// Empty when the text lies in the range, else the message of the range check.
QString PruefeFeld(const QString& sText, const TFeldBereich& b);

// The dialog's fields as texts.
struct THeizlastEingabe {
    QString sEnergieverbrauch; // EdEnergieV, kWh/a
    QString sWohnFl;           // EdWohnFl, m²
    QString sBaujahr;          // EdBaujahr
    QString sWErzTyp;          // CBWErzTyp
    QString sNutzGrad;         // EdNG
    QString sTrinkW;           // CBTrinkW
    QString sNutzGradWW;       // EdNGWW
    QString sAnzPers;          // CBAnzPers
    QString sWMenge;           // EdWMenge, litres per person and day
    QString sHeizGTemp;        // CBHeizGTemp, °C
    QString sKlimaTempMittel;  // EdKlimaTempMittel: mean annual outside temperature, °C
    QString sKlimaTempObj;     // EdKlimaTempObj: design outside temperature, °C
};

inline const QString sStatusKlimastation =
    QStringLiteral("Bitte die Klimastation in der Projektverwaltung auswählen.");

struct THeizlastErgebnis {
    double dNutzwaerme = 0;       // kWh/a
    double dBedarfWW = 0;         // kWh/a: litres × 14.9 × persons
    double dNutzungsgradWW = 0;
    double dEnergieBedarfWW = 0;  // kWh/a
    double dHeizWaermeBedarf = 0; // kWh/a, not below 0
    double dWarmwasseranteil = 0; // %
    double dLastFaktor = 0;       // 3 decimals
    double dVollBStunden = 0;     // h/a, 1 decimal
    double dHeizlastKW = 0;       // kW, 1 decimal
    double dHeizlastProQM = 0;    // W/m², whole; 0 without a living area
    QString sVollBStunden;        // EdVollBSt ("0" without a mean temperature)
    QString sHeizlast;            // LabErg ("0" without a mean temperature)
    QString sWWAntProz;           // LabWWAntProz, "14 %"
    QString sErgProQM;            // LabErgProQM, "56 W/m²"; empty: the label is hidden
    QString sStatus;              // PnlStatus: "." or the request for a climate station
    QStringList slMemo;           // the 29 lines of the calculation log
};
THeizlastErgebnis BerechneHeizlast(const THeizlastEingabe& e);
