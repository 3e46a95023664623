#pragma once

#include "schema/Spalten.h"

#include <QLatin1String>

// The eight tables that make up a project, each with the column that ties a row to its project
// (it holds the project's ID). Copies, exports and imports work through them in this order.
struct TProjektTabelle {
    QLatin1String sTabelle;
    QLatin1String sSchluessel;
};

inline constexpr TProjektTabelle ProjektTabellen[] = {
    {Spalten::QOR_Daten::Datei, Spalten::QOR_Daten::ID},
    {Spalten::QOR_Volumen::Datei, Spalten::QOR_Volumen::PjID},
    {Spalten::QOR_HK_Ventile::Datei, Spalten::QOR_HK_Ventile::PjId},
    {Spalten::QOR_Kor_Mastdat::Datei, Spalten::QOR_Kor_Mastdat::Nummer},
    {Spalten::QOR_SonderEB::Datei, Spalten::QOR_SonderEB::PjId},
    {Spalten::QOR_Verteiler::Datei, Spalten::QOR_Verteiler::PjId},
    {Spalten::QOR_Daemmen::Datei, Spalten::QOR_Daemmen::PNr},
    {Spalten::QOR_HeizLastR::Datei, Spalten::QOR_HeizLastR::ID},
};

// Deleting a project goes through the same tables in an order of its own.
inline constexpr TProjektTabelle ProjektTabellenLoeschen[] = {
    {Spalten::QOR_Kor_Mastdat::Datei, Spalten::QOR_Kor_Mastdat::Nummer},
    {Spalten::QOR_Volumen::Datei, Spalten::QOR_Volumen::PjID},
    {Spalten::QOR_Daten::Datei, Spalten::QOR_Daten::ID},
    {Spalten::QOR_HK_Ventile::Datei, Spalten::QOR_HK_Ventile::PjId},
    {Spalten::QOR_SonderEB::Datei, Spalten::QOR_SonderEB::PjId},
    {Spalten::QOR_Verteiler::Datei, Spalten::QOR_Verteiler::PjId},
    {Spalten::QOR_Daemmen::Datei, Spalten::QOR_Daemmen::PNr},
    {Spalten::QOR_HeizLastR::Datei, Spalten::QOR_HeizLastR::ID},
};
