#pragma once

#include "schema/Zeilen.h"

#include <QString>

#include <optional>

namespace platform::report {
struct Report;
}

// The printed sheet of an own component (or of its renovation variant): type, code, description,
// period, U- and g-value, source and picture on one A4 page.
namespace zyr {

platform::report::Report Bauteilblatt(const TZYR_IstbZeile& z);
platform::report::Report Sanierungsblatt(const TZYR_IstbZeile& z, const TZYR_SollbZeile& san);

// Prints through the printer sink; false with the cause in German.
bool Drucke(const platform::report::Report& blatt, QString& sUrsache);

} // namespace zyr
