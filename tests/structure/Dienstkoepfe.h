#pragma once

#include "Schreibzugriffe.h"

#include <filesystem>
#include <string>
#include <vector>

// What a subsystem's service headers (editor/<folder>/…Dienst.h) hand to the others: functions and
// plain values. A writer module behind one would let every caller write the table, a rule module
// its rules past the service, and a widget type another's page.
namespace dienstkoepfe {

// One thing a service header must not bring along.
struct Befund {
    std::string datei; // the service header, relative to the root
    int zeile = 0;
    std::string was;   // the header included or the widget type named
    std::string warum; // "a writer module", "a rule module", "a widget type"
};

// Every such thing in the service headers of the tree; the writer modules are those of `liste`.
std::vector<Befund> pruefe(const std::filesystem::path& wurzel, const schreiber::Liste& liste);

} // namespace dienstkoepfe
