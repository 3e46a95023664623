#pragma once

// The one reader and writer of the heating-surface rows (QOR_HK_Ventile: radiators and underfloor
// zones with their valves, manifold references and the hydraulic run's results) over their record
// TQOR_HK_VentileZeile: every subsystem that reads or stores these rows goes through here. Values
// are bound, column names come from Spalten::QOR_HK_Ventile. Nothing here opens a transaction: a
// caller that writes several rows wraps them in one (platform::db::runInTransaction). Each
// function throws platform::db::DbError.
//
//   namespace H = Spalten::QOR_HK_Ventile;
//   auto zeilen = LeseVentilZeilen(sAlias, {{H::PjId, sPjID}, {H::Bauart, sFBH, true}}, {H::LfdNr});
//   TVentilZeilenSchreiber schreiber(sAlias, {H::Kv, H::Ve});   // prepared once
//   for (const auto& z : zeilen) schreiber.Schreibe(z);

#include "platform/db/MarkSweep.h"
#include "platform/db/Statement.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The rows that meet every condition of `wo` (column = value, or <> with notEqual), ordered by
// `ordnung` (names from Spalten::, never user input) and then as inserted. With `spalten` only
// those columns are read (the record's other fields stay empty).
QList<TQOR_HK_VentileZeile> LeseVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo,
                                             const QStringList& ordnung = {},
                                             const QStringList& spalten = {});

// True when a row meets every condition of `wo`.
bool VentilZeilenVorhanden(const QString& sAlias, const platform::db::Conditions& wo);

// Appends records, every column, with one statement prepared for many rows.
class TVentilZeilenEinfueger {
public:
    explicit TVentilZeilenEinfueger(const QString& sAlias);
    void FuegeEin(const TQOR_HK_VentileZeile& z);

private:
    platform::db::RowWriter m_writer;
};
void FuegeVentilZeilenEin(const QString& sAlias, const QList<TQOR_HK_VentileZeile>& zeilen);

// Writes the chosen columns of records into their rows, found by the record's values of the key
// columns (by default project key and row identifier, PjId and ID; they must include PjId). The
// statement is prepared once and kept for every row of a pass.
class TVentilZeilenSchreiber {
public:
    TVentilZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                           const QStringList& schluessel = {Spalten::QOR_HK_Ventile::PjId,
                                                            Spalten::QOR_HK_Ventile::ID},
                           bool bUnveraenderteLassen = false);
    // Returns the number of rows changed. With bUnveraenderteLassen a row that already holds every
    // value is left alone and not counted. A record with an empty key value would reach rows it
    // does not name: refused with DbError.
    int Schreibe(const TQOR_HK_VentileZeile& z);

private:
    std::optional<platform::db::RowUpdater> m_updater; // none when no column is written
    QList<int> m_stellen;    // position of each written column in the record's Werte()
    QList<int> m_schluessel; // the same for the key columns
};
int AendereVentilZeile(const QString& sAlias, const TQOR_HK_VentileZeile& z, const QStringList& spalten);

// Writes the chosen columns of `werte` into every row that meets the conditions of `wo`, which
// must hold the project key (PjId = …); otherwise DbError. Returns the number of rows changed.
int AendereVentilZeilen(const QString& sAlias, const TQOR_HK_VentileZeile& werte, const QStringList& spalten,
                        const platform::db::Conditions& wo);

// Deletes the rows that meet the conditions of `wo`, which must hold the project key (PjId = …);
// otherwise DbError. Returns the number of rows deleted.
int LoescheVentilZeilen(const QString& sAlias, const platform::db::Conditions& wo);

// Deletes the rows of circuit sHKID whose room is none of `raeume` (rooms that left the circuit).
// Returns the number of rows deleted.
int LoescheVentilZeilenAusserRaeumen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                     const QSet<QString>& raeume);

// The grid save of the rows in `bereich` (which must hold the project key) by mark and sweep
// (platform::db::markAndSweep over Geloescht and ID): bMarkieren false only edits and appends.
// Each row carries its ID; a row appended gets the range's column = value conditions. The rows of
// `behalten` (shown by the grid, left out of the save; each with its ID) are not swept and keep
// their stored values but the ones given with them (their LfdNr).
void SpeichereVentilZeilen(const QString& sAlias, const platform::db::Conditions& bereich,
                           const std::vector<platform::db::ColumnValues>& zeilen, bool bMarkieren,
                           const std::vector<platform::db::ColumnValues>& behalten = {});

// A room's rows copied or moved (the room copy): copies the rows of room sRaumID of circuit sHKID
// as room sRaumIDNeu of circuit sHKIDNeu, each with a new ID; moves the room's rows from circuit
// sHKID to sHKIDNeu. As TBib::KopiereDatensaetze and TBib::VerschiebeDatensaetze: all rows or
// none; false after their error boxes.
bool KopiereVentilRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                       const QString& sHKIDNeu, const QString& sRaumIDNeu);
bool VerschiebeVentilRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                          const QString& sHKIDNeu);
