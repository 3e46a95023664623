#pragma once

#include "editor/hydraulics/Ventile.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Voreinstellung.h"

#include <QString>

#include <vector>

// Reads the rows of the valve catalogues (QOR_KV_VE_Main, QOR_DV_VE_Main in the catalogue
// database, alias sAliasMain) for the look-ups of Voreinstellung.h. Maker and type reach SQL only
// as bound values. Rows come in table order. Engine errors throw platform::db::DbError; the caller
// shows its boxes.

// Rows of one maker (its key by NormiereVentilHersteller) and valve type.
std::vector<TKvVeZeile> LeseKvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp);
std::vector<TDvVeZeile> LeseDvVeZeilen(const QString& sAlias, const QString& sHersteller,
                                       const QString& sTyp);

// Every valve type QOR_DV_VE_Main holds rows for (TVentilKatalog::dvTypen).
QSet<QString> LeseDvVentiltypen(const QString& sAlias);

// Every row the valve pass of these radiator rows can look at: for ordinary valves the rows of
// their maker and type and of the alternative type, for pressure-independent valves the flow
// rows; each maker and type read once; and the flow catalogue's types.
TVentilKatalog LadeVentilKatalog(const QString& sAlias, const std::vector<TVentilZeile>& zeilen);
