#pragma once

#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

// The name and address lines the documents print, joined from the project row's parts. An empty
// part is left out with its separator, so that a missing first name prints "Berger", not
// "Berger, ", and nothing at all prints no lone comma.

// The parts that hold more than blanks, trimmed, joined by sTrenner.
QString VerbindeTeile(const QStringList& teile, const QString& sTrenner);

// "Name, Vorname".
QString NameVorname(const QString& sName, const QString& sVorname);
// "PLZ Ort".
QString PlzOrt(const QString& sPLZ, const QString& sOrt);

// The applicant of the confirmation forms: "Name, Vorname" and "PLZ Ort,  Straße".
QString AntragstellerName(const TQOR_DatenZeile& p);
QString AntragstellerAnschrift(const TQOR_DatenZeile& p);
