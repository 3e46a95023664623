#pragma once

#include "editor/hydraulics/Verteilerventile.h"

#include <QString>

#include <vector>

// Readers of the manifold-valve catalogue QOR_FBH_VE_Main (catalogue database, alias
// sAliasMain) for LeseKV and ErmittleVEVerteilerVentil. Maker and type reach SQL only as bound
// values; rows come in table order. Engine errors throw platform::db::DbError; the caller shows
// its boxes ("Fehler beim Datenbank-Zugriff! LeseKV").

std::vector<TFBHVeZeile> LeseFBHVeZeilen(const QString& sAlias, const QString& sHersteller,
                                         const QString& sTyp);

// The rows of every maker and type among the manifolds, each pair read once.
std::vector<TFBHVeZeile> LadeFBHVeKatalog(const QString& sAlias, const std::vector<TVerteiler>& verteiler);
