#pragma once

#include <QString>
#include <QStringList>

// Groups of component short codes (KZ) and the area factor they take. Shared by the envelope
// generator of the body table and the envelope surface editor, so that both scale the same walls.

// Walls that keep the configured area factor in DIN EN/TS 12831 mode (every other code gets 1,0
// there).
inline const QStringList kWaendeMitFlaechenfaktor = {QStringLiteral("WA"), QStringLiteral("WN"),
                                                     QStringLiteral("WE")};
bool IstWandMitFlaechenfaktor(const QString& sKZ);

// The area factor a setting gives: the setting when 0,99 < f < 1,26 (both bounds excluded),
// otherwise 1,25.
double WirksamerFlaechenfaktor(double dEinstellung);
