#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Pressure units of the unit converter, in the order the converter lists them.
namespace Druckeinheiten {

inline const QStringList slEinheiten = {
    QStringLiteral("mbar"), QStringLiteral("Pascal"), QStringLiteral("hPa"), QStringLiteral("kPa"),
    QStringLiteral("mmWS"), QStringLiteral("mWS"),    QStringLiteral("bar")};

// A value typed in one of the units, in mbar; nothing for a text that is none of the units
// (compared exactly).
std::optional<double> InMbar(double dWert, const QString& sEinheit);

// A pressure in mbar in each unit, in the order of slEinheiten.
std::array<double, 7> AusMbar(double dMbar);

} // namespace Druckeinheiten
