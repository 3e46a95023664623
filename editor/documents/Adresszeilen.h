#pragma once

#include "common/Adresszeile.h"

#include "schema/Zeilen.h"

// The applicant of the confirmation forms: "Name, Vorname" and "PLZ Ort,  Straße".
QString AntragstellerName(const TQOR_DatenZeile& p);
QString AntragstellerAnschrift(const TQOR_DatenZeile& p);
