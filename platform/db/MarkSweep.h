#pragma once

#include "platform/PlatformExport.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace platform::db {

// One condition of a scope: column = value, or column <> value with notEqual.
struct Condition {
    QString column;
    QVariant value;
    bool notEqual = false;
};
using Conditions = QList<Condition>;

// The mark-and-sweep save of the system's grids, once for all of them:
//   1. mark:  every row of the marked scope gets the delete mark ("Geloescht" = "ja");
//   2. write: each grid row is looked up by its identifier (within the scope unless
//             lookUpInScope is false); exactly one stored row is updated, otherwise a new row is
//             appended; either way with the mark cleared;
//   3. sweep: the rows of the swept scope that still carry the mark are deleted.
// A grid row removed by the user therefore disappears, rows added get appended, and stored rows
// outside the scope, and rows the grid shows but does not write (`kept`), stay untouched but for
// the values given for them (`keptValues`). A row's values are given by column name (ColumnValues, names
// from Spalten::); texts with a decimal comma go into number columns as numbers, as
// Query::setField converts them.
//
//   GridSave s{alias, "QOR_SonderEB"};
//   s.scope = {{"PjId", sProjektID}, {"HKID", sHKID}};
//   saveByMarkAndSweep(s, rows, {"Fehler beim Speichern in DB !"});
//
// Everything runs in one transaction: a failure anywhere leaves the table as it was before the
// save (the stored rows are never half written, half marked or half swept).
struct GridSave {
    QString alias;
    QString table;
    // The rows the grid shows (at least one condition): marked, looked up and swept.
    Conditions scope;
    // When not empty: the rows marked instead of `scope` (a wider set, e.g. a whole project of
    // which only one room is swept). Rows marked outside the swept scope keep their mark.
    Conditions markScope;
    // When not empty: the rows swept instead of `scope`.
    Conditions sweepScope;
    // Further conditions only the marking applies, ANDed to its scope: {"KZ", "--", true} leaves
    // the rows whose KZ is "--" unmarked (a NULL column counts as different from the value).
    Conditions markFilter;
    QString idColumn = QStringLiteral("ID");
    QString markColumn = QStringLiteral("Geloescht");
    QString markValue = QStringLiteral("ja");
    // false: a grid row's stored row is looked up by its identifier alone.
    bool lookUpInScope = true;
    // false: a save without marking, which only updates and appends (nothing is swept but rows
    // an earlier, wider mark left marked in the swept scope).
    bool mark = true;
    // Identifiers of rows the grid still shows but leaves out of this save (a row not complete
    // yet): their stored rows are neither marked nor swept and keep every value. Only a row the
    // grid no longer shows is deleted.
    QStringList kept;
    // Kept rows whose stored row takes some values all the same, each given with its identifier:
    // their place in the grid, so that the order stored is the order shown. Their other values stay
    // as stored; a row named here is kept, and nothing is appended for one not stored.
    std::vector<ColumnValues> keptValues;
};

// The three steps on the database of save.alias, without a transaction of their own (for a
// routine that runs them inside its own transaction). Every row must carry its identifier; a row
// appended gets the scope's column = value conditions for the columns it does not set itself.
// Throws DbError.
PLATFORM_EXPORT void markAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows);

// The save as the grids' routines run it, through runInTransaction: on a database error
// everything is rolled back, then the two boxes are shown (the routine's text, then the engine's
// message captioned "SQL Error"). Returns true when the rows were saved.
PLATFORM_EXPORT bool saveByMarkAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows,
                                        const DbErrorText& error);

} // namespace platform::db
