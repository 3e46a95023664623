#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

#include <array>
#include <utility>

// The one-page report of the heat-load estimate: heading, the method's three lines, the project,
// and 21 rows of label and value (B0/M0 to B20/M20) with the inputs, results and climate data.

// What the dialog shows, as the report prints it (texts as they stand).
struct THeizlastBerichtWerte {
    QString sProjekt; // project name
    QString sAdresse; // street, ", ", postcode, " ", town
    QString sDatum;   // "dd.MM.yyyy"
    QString sEnergieV, sWohnFl, sWErzTyp, sNG, sBaujahr, sTrinkW, sNGWW, sAnzPers, sWMenge, sHeizGTemp;
    QString sVollBSt, sHeizlast;
    QString sErgProQM; // "56 W/m²"; empty when the dialog computed no value per m²
    QString sKlimaOrt, sKlimaTemp, sKlimaTempMittel, sKlimaHoehe;
};

// Rows 0 to 20: label (Bn) and value (Mn).
std::array<std::pair<QString, QString>, 21> HeizlastBerichtZeilen(const THeizlastBerichtWerte& w);

// The value handler: "Projektbezeichnung", "ADRESSE", "DATUM", "B0".."B20", "M0".."M20"; value is
// left unchanged for any other name.
void HeizlastrechnerWert(const THeizlastBerichtWerte& w, const QString& sName, QVariant& value);

platform::report::Report ErstelleHeizlastrechnerBericht(const THeizlastBerichtWerte& w);
