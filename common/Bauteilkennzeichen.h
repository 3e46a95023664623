#pragma once

#include <QString>
#include <QStringList>

// Groups of component short codes (KZ) and the area factor they take, shared by the envelope
// generator of the body table and the envelope surface editor, so that both scale the same walls;
// and the temperature-correction factor a code stands for, shared by the envelope editor and the
// room's heat load, so that both compute a row without its own factor alike.

// Walls that keep the configured area factor in DIN EN/TS 12831 mode (every other code gets 1,0
// there).
inline const QStringList kWaendeMitFlaechenfaktor = {QStringLiteral("WA"), QStringLiteral("WN"),
                                                     QStringLiteral("WE")};
bool IstWandMitFlaechenfaktor(const QString& sKZ);

// The area factor a setting gives: the setting when 0,99 < f < 1,26 (both bounds excluded),
// otherwise 1,25.
double WirksamerFlaechenfaktor(double dEinstellung);

// Default of the temperature-correction factor FX of a code: "1", "0,5", "0,3" or empty (also for
// unknown codes). The envelope editor fills it into a row whose FX is empty; the room's heat load
// takes it for such a row as well (Transmission.h, ZeilenFaktor).
QString FxVorgabe(const QString& sKZ);
