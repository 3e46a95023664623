#pragma once

#include "editor/documents/Druckabfragen.h"
#include "platform/report/Report.h"

// The circuit reports of the results page, as page descriptions of the report layer: setting
// values of a radiator or an underfloor circuit, room heat load of the actual state or of the
// insulation variant, and the shopping list. Data sets: "Daten" (project row), "Kreis" (circuit
// record), "Ventile" (heating-surface rows), "Raeume" (rooms with their envelope rows).
enum class TProjektbericht { Einstellwerte, EinstellwerteFBH, RaumheizlastIst, RaumheizlastSan, Einkaufsliste };

platform::report::Report ErstelleProjektbericht(TProjektbericht eBericht, const TDruckDaten& daten);
