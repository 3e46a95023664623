#pragma once

#include "platform/report/Report.h"

#include <QList>
#include <QVariantHash>

// A report shaped like the room heat-load list, for the report layer's tests, its benchmark and
// its preview walk: A4 landscape; a title with variables ("[PROJEKT]", "[AUSSENTEMP]") and a
// picture by name ("Beispiel.Logo", drawn by the report's picture source); a framed column header;
// one master row per room whose remark column wraps; a summary; the page footer
// "Seite n von m".
platform::report::Report sampleRoomReport(int rooms);

// The rooms of the sample, as a database query hands them out (numbers as decimal-comma texts):
// Geschoss, RaumName, Flaeche, Volumen, Raumtemperatur, HeizlastLuefV, HeizlastTransV,
// BerechnRaumHeizL, SpezRaumHeizL, KMittel, Bemerkung.
QList<QVariantHash> sampleRooms(int rooms);

// Where the sample's columns start, in units from the left margin.
constexpr double kSampleWidthNr = 36;
constexpr double kSampleColumnRaum = 82;
constexpr double kSampleColumnHeizlast = 520;
