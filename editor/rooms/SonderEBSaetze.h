#pragma once

// The one writer of QOR_SonderEB, the special fittings of a circuit (its page's grid and the
// deletion of a circuit). Values are bound, column names come from Spalten::QOR_SonderEB.

#include "platform/db/Statement.h"

#include <QString>

#include <vector>

// The grid's rows (values by column, each with its ID) as the circuit's fittings, by mark and sweep
// in one transaction: a failure leaves the stored fittings as they were, shows "Fehler beim
// Speichern in DB !" and the engine's message, and gives false.
bool SpeichereSonderEBZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                             const std::vector<platform::db::ColumnValues>& zeilen);

// Deletes the fittings of a circuit of the project (no transaction of its own). Throws
// platform::db::DbError.
void LoescheSonderEBZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID);
