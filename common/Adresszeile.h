#pragma once

#include <QString>

// The object's address line of a report, "street, postcode place"; the comma only between two
// filled parts, so a project without an address prints nothing.
QString AdressZeile(const QString& sStrasse, const QString& sPlz, const QString& sOrt);
