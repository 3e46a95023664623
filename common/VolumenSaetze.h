#pragma once

// The one writer of QOR_Volumen: every write to the table is composed here, whoever makes it (the
// rooms' tree and pages, the circuit totals, the body table, the room copy, the hydraulic run, the
// heating curve, the imports). Row kinds: circuit record (RaumID and ID empty), room record
// (RaumID set, ID empty), body row (ID set). Values are bound, column names come from
// Spalten::QOR_Volumen; every selection by an inner identifier also filters by the project key.
// Nothing here opens a transaction but the copies and moves (TBib's, which show their own
// boxes): a caller that writes several rows wraps them in one (platform::db::runInTransaction).
// Each function throws platform::db::DbError.

#include "platform/db/Statement.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// ---- Circuit and room records -------------------------------------------------------------------
// A record (TQOR_VolumenZeile) and the columns to write from it; the record's keys (PjID, HKID,
// RaumID; ID empty) select the record. Values are stored as the database layer stores them (a
// number in a text column with a decimal comma). The statement is prepared once for all records
// written through one writer.
class TVolumenSatzSchreiber {
public:
    // With bUnveraenderteLassen a record that already holds every value is left alone and not
    // counted.
    TVolumenSatzSchreiber(const QString& sAlias, const QStringList& spalten,
                          bool bUnveraenderteLassen = false);
    // The number of records changed (0 when none has the keys).
    int Schreibe(const TQOR_VolumenZeile& z);

private:
    platform::db::RowUpdater m_updater;
    QList<int> m_stellen; // position of each column in the record
};
// One record through its own writer.
int SchreibeVolumenSatz(const QString& sAlias, const TQOR_VolumenZeile& z, const QStringList& spalten);
// Appends a circuit or room record: its keys and the columns `spalten` of z.
void FuegeVolumenSatzEin(const QString& sAlias, const TQOR_VolumenZeile& z, const QStringList& spalten);

// Deletes every row of a circuit (its record, its rooms' records and their bodies) or of a room
// (its record and bodies) of the project.
void LoescheVolumenKreis(const QString& sAlias, const QString& sPjID, const QString& sHKID);
void LoescheVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sRaumID);

// ---- Body rows of one room ----------------------------------------------------------------------
// Marks every body row of the room deleted and gives each the running number fnLfdNr returns for
// the stored ones (in table order); the number of body rows.
int MarkiereKoerperZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                          const QString& sRaumID,
                          const std::function<QStringList(const QStringList&)>& fnLfdNr);
// Clears the delete mark of every row of the room, its room record included.
void LeereVolumenLoeschmarken(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                              const QString& sRaumID);
// The rows (values by column, each with its ID) as the room's body rows, by mark and sweep
// (platform::db::markAndSweep): each updated by its ID or appended, the room's marked body rows
// no longer among them deleted.
void SchreibeKoerperZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const std::vector<platform::db::ColumnValues>& zeilen);

// Gives the body rows of a room another identifier, one old identifier at a time (a copied room's
// bodies get identifiers of their own). The statement is prepared once.
class TKoerperIDSchreiber {
public:
    TKoerperIDSchreiber(const QString& sAlias, const QString& sPjID, const QString& sRaumID);
    void Setze(const QString& sAlt, const QString& sNeu);

private:
    platform::db::Statement m_update;
};

// ---- A room's rows copied or moved ---------------------------------------------------------------
// Copies the record and body rows of room sRaumID of circuit sHKID as room sRaumIDNeu of circuit
// sHKIDNeu; the second form also writes the flat number sWNr and storey sGeschoss into every
// copy. Moves them to circuit sHKIDNeu with sWNr and sGeschoss. As TBib::KopiereDatensaetze and
// TBib::VerschiebeDatensaetze: all rows or none; false after their error boxes.
bool KopiereVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sRaumID, const QString& sHKIDNeu, const QString& sRaumIDNeu);
bool KopiereVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                        const QString& sRaumID, const QString& sHKIDNeu, const QString& sRaumIDNeu,
                        const QString& sWNr, const QString& sGeschoss);
bool VerschiebeVolumenRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sRaumID, const QString& sHKIDNeu, const QString& sWNr,
                           const QString& sGeschoss);
