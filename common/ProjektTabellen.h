#pragma once

#include <QLatin1String>

// The eight tables that make up a project, each with the column that ties a row to its project
// (it holds the project's ID). Copies, exports and imports work through them in this order.
struct TProjektTabelle {
    QLatin1String sTabelle;
    QLatin1String sSchluessel;
};

inline constexpr TProjektTabelle ProjektTabellen[] = {
    {QLatin1String("QOR_Daten.DB"), QLatin1String("ID")},
    {QLatin1String("QOR_Volumen.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_HK_Ventile.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Kor_Mastdat.DB"), QLatin1String("Nummer")},
    {QLatin1String("QOR_SonderEB.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Verteiler.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Daemmen.DB"), QLatin1String("PNr")},
    {QLatin1String("QOR_HeizLastR.DB"), QLatin1String("ID")},
};

// Deleting a project goes through the same tables in an order of its own.
inline constexpr TProjektTabelle ProjektTabellenLoeschen[] = {
    {QLatin1String("QOR_Kor_Mastdat.DB"), QLatin1String("Nummer")},
    {QLatin1String("QOR_Volumen.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Daten.DB"), QLatin1String("ID")},
    {QLatin1String("QOR_HK_Ventile.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_SonderEB.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Verteiler.DB"), QLatin1String("PjId")},
    {QLatin1String("QOR_Daemmen.DB"), QLatin1String("PNr")},
    {QLatin1String("QOR_HeizLastR.DB"), QLatin1String("ID")},
};
