#pragma once

#include "editor/hydraulics/Anlagenkomponenten.h"

#include <QString>

#include <vector>

// Reads the pipe dimension table (Dimensionstabelle, catalogue database, alias sAliasMain) in table
// order, for the dimension lists of the scheme page and the plant-components page. Engine errors
// throw platform::db::DbError.
std::vector<TDimensionZeile> LeseDimensionstabelle(const QString& sAlias);
