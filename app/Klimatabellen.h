/*
 * Gathers the names of two tables with the same layout into one type, so that a reader can write
 * its query once against TKlimaTabelle and let KlimaTabelle pick the set: true gives Klima_He_19,
 * false gives Klima_He.
 */
#pragma once

#include "schema/Spalten.h"

// The climate station tables Klima_He and Klima_He_19 (DIN EN/TS 12831) have the same columns: the
// names a reader needs, per table.
struct TKlimaTabelle {
    // The two constants below fill these members by position. As they share one type, a changed
    // order still compiles and silently swaps columns.
    QLatin1String tabelle, plz, stadt, bundesland, aussentemp, hoehe, klimazone;
};

inline constexpr TKlimaTabelle kKlimaHe{Spalten::Klima_He::Tabelle,    Spalten::Klima_He::PLZ,
                                        Spalten::Klima_He::Stadt,      Spalten::Klima_He::Bundesland,
                                        Spalten::Klima_He::Aussentemp, Spalten::Klima_He::Hoehe,
                                        Spalten::Klima_He::Klimazone};
inline constexpr TKlimaTabelle kKlimaHe19{Spalten::Klima_He_19::Tabelle,    Spalten::Klima_He_19::PLZ,
                                          Spalten::Klima_He_19::Stadt,      Spalten::Klima_He_19::Bundesland,
                                          Spalten::Klima_He_19::Aussentemp, Spalten::Klima_He_19::Hoehe,
                                          Spalten::Klima_He_19::Klimazone};

inline const TKlimaTabelle& KlimaTabelle(bool bDIN) {
    return bDIN ? kKlimaHe19 : kKlimaHe;
}
