#pragma once

#include <QString>

// Valve-type predicates of the radiator valves. Pure functions of the type text (exact,
// case-sensitive comparison; blanks inside a name count).

// True for the types whose valve sits in the radiator as a built-in insert ("Einbauventil"):
// "RA-U", "RA-U   Serie 3", "RA-U   Serie 4", "RA-N   Serie 3", "RA-N   Serie 4", "VHV8S",
// "VHF8S", "VHV", "VHF", "GH", "GHF", "V3K-S", "V3K-F", "V4K-S", "V4K-F", "V5K-S", "V5K-F",
// "V6K-S", "V7K-L", "PR-S". "RA-N" alone is not one.
bool IstEinbauventil(const QString& sVTyp);

// True for the connection fittings ("Anschlussarmatur"): "Typ VHS" and "Multiblock T".
bool IstAnschlussarmatur(const QString& sVTyp);
