#pragma once

#include "outside/tamber/GbxmlModell.h"

#include <QString>

#include <optional>

namespace tamber {

// Limits far above any real building model, so that a hostile file ends early.
struct LeseGrenzen {
    qint64 iMaxBytes = qint64(256) << 20;
    qint64 iMaxElemente = 10'000'000;
    int iMaxTiefe = 64; // nesting of elements
    qsizetype iMaxTextZeichen = 4096; // text of one element that is read (names, numbers)
};

// Reads the parts of a gbXML file the CAD import needs, converted to SI units. The file is read as
// a stream: a DOCTYPE (and with it every entity declaration) is refused before anything is
// expanded, as are files or element counts beyond the limits and numbers that are not finite or
// lie outside their plausible range. Returns nothing and a German reason when the file cannot
// be used.
std::optional<GbxmlModell> leseGbxml(const QString& sDatei, const LeseGrenzen& grenzen, QString& sFehler);

} // namespace tamber
