#pragma once

// The one writer of QOR_Verteiler, the manifolds of a circuit: the manifold page's grid (surfaces)
// and the deletion of a circuit (rooms) both write through here. Values are bound, column names
// come from Spalten::QOR_Verteiler.

#include "platform/db/Statement.h"

#include <QString>

#include <vector>

// The grid's rows (values by column, each with its ID) as the circuit's manifolds, by mark and
// sweep in one transaction: a failure leaves the stored manifolds as they were, shows "Fehler beim
// Speichern in DB !" and the engine's message, and gives false.
bool SpeichereVerteilerZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                              const std::vector<platform::db::ColumnValues>& zeilen);

// Deletes the manifolds of a circuit of the project (no transaction of its own). Throws
// platform::db::DbError.
void LoescheVerteilerZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID);
