#pragma once

// The one writer of the project row (QOR_Daten) over its record TQOR_DatenZeile: the editor's
// pages and passes and the project manager each write their own columns of it, the others stay as
// stored (another window or pass may have written them meanwhile). Values are stored as the
// database layer stores them (number columns from the record's numbers, text columns never NULL).
// Nothing here opens a transaction. Throws platform::db::DbError.
//
//   TQOR_DatenZeile p = Modell().Projekt();
//   p.sDichtheit = ...;
//   SchreibeProjektSatz(sAlias, p, {Spalten::QOR_Daten::Dichtheit});

#include "common/TBib.h"
#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

// Writes the columns `spalten` of p into the row whose ID is p.sID, only when exactly one row has
// it (returns false then: none or several rows, nothing written). Only columns whose stored value
// differs are written: a form left unchanged writes nothing, so a read-only folder refuses nothing.
// An empty ID throws.
bool SchreibeProjektSatz(const QString& sAlias, const TQOR_DatenZeile& p, const QStringList& spalten);

// Adds p as a new project row (every column; empty texts as ''), only when no row has its ID yet
// (returns false then, nothing written). An empty ID throws.
bool FuegeProjektSatzEin(const QString& sAlias, const TQOR_DatenZeile& p);

// Empties the columns `spalten` in every project row (texts '', numbers NULL); returns the number
// of rows.
int LeereSpaltenAllerProjekte(const QString& sAlias, const QStringList& spalten);

// Copies the project row of sAltID from the project table of sQuellDB (an alias, a folder or a
// database file) into that of sZielDB under a new identifier and returns it (the project copy and
// the archive import); empty when no row has sAltID, or after the boxes "Fehler beim Kopieren !"
// and the engine's text (TBib::KopiereDatensatzNeueID). pruefen, when given, sees the row's values
// before it is written (TBib::KopiereGeprueft).
QString KopiereProjektSatzNeueID(const QString& sZielDB, const QString& sQuellDB, const QString& sAltID,
                                 const TBib::TZeilenpruefung& pruefen = {});
