#pragma once

#include <QString>
#include <QStringList>

// Name and address lines as reports and forms print them, joined from a project's parts. An empty
// part is left out with its separator, so that a missing first name prints "Berger", not
// "Berger, ", and nothing at all prints no lone comma.

// The parts that hold more than blanks, trimmed, joined by sTrenner.
QString VerbindeTeile(const QStringList& teile, const QString& sTrenner);

// "Name, Vorname".
QString NameVorname(const QString& sName, const QString& sVorname);
// "PLZ Ort".
QString PlzOrt(const QString& sPLZ, const QString& sOrt);

// The object's address line of a report, "street, postcode place"; a project without an address
// prints nothing.
QString AdressZeile(const QString& sStrasse, const QString& sPlz, const QString& sOrt);
