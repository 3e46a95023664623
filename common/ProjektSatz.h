#pragma once

// The one writer of the project row (QOR_Daten) over its record TQOR_DatenZeile: the editor's
// pages and passes each write their own columns of it, the others stay as stored (another part
// may have written them meanwhile). Values are stored as the database layer stores them (number
// columns from the record's numbers). Nothing here opens a transaction. Throws platform::db::DbError.
//
//   TQOR_DatenZeile p = Modell().Projekt();
//   p.sDichtheit = ...;
//   SchreibeProjektSatz(sAlias, p, {Spalten::QOR_Daten::Dichtheit});

#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

// Writes the columns `spalten` of p into the row whose ID is p.sID, only when exactly one row has
// it (returns false then: none or several rows, nothing written). An empty ID throws.
bool SchreibeProjektSatz(const QString& sAlias, const TQOR_DatenZeile& p, const QStringList& spalten);
