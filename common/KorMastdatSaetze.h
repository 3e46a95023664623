#pragma once

// The one reader and writer of the envelope rows (QOR_Kor_Mastdat) over their record
// TQOR_Kor_MastdatZeile: every subsystem that stores envelope rows goes through here. Values are
// bound, column names come from Spalten::QOR_Kor_Mastdat. Nothing here opens a transaction: a
// caller that writes several rows wraps them in one (platform::db::runInTransaction). Each
// function throws platform::db::DbError.
//
//   namespace M = Spalten::QOR_Kor_Mastdat;
//   auto zeilen = LeseKorZeilen(sAlias, {{M::Nummer, sPjID}, {M::RaumID, sRaumID}}, {M::LfdNr0});
//   TKorZeilenSchreiber schreiber(sAlias, {M::Breite, M::Hoehe});   // prepared once
//   for (const auto& z : zeilen) schreiber.Schreibe(z);

#include "platform/db/Statement.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The rows whose columns hold the values of `wo` (joined with AND), ordered by `ordnung` (names
// from Spalten::, never user input) and then as inserted. With `spalten` only those columns are
// read (the record's other fields stay empty).
QList<TQOR_Kor_MastdatZeile> LeseKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                                           const QStringList& ordnung = {}, const QStringList& spalten = {});
// The same rows handed one by one to fnZeile as they are read, without collecting them: a pass over
// a whole project keeps only what it needs of each row. The record lives for the call only. An
// ordering an index of the filter's columns already gives (Nummer, then HKID and RaumID) costs no sort.
void LeseKorZeilenEinzeln(const QString& sAlias, const platform::db::ColumnValues& wo, const QStringList& ordnung,
                          const QStringList& spalten,
                          const std::function<void(const TQOR_Kor_MastdatZeile&)>& fnZeile);

// Appends records, every column, with one statement prepared for many rows.
class TKorZeilenEinfueger {
public:
    explicit TKorZeilenEinfueger(const QString& sAlias);
    void FuegeEin(const TQOR_Kor_MastdatZeile& z);

private:
    platform::db::RowWriter m_writer;
};
void FuegeKorZeilenEin(const QString& sAlias, const QList<TQOR_Kor_MastdatZeile>& zeilen);
void FuegeKorZeileEin(const QString& sAlias, const TQOR_Kor_MastdatZeile& z);

// Writes the chosen columns of records into their rows, found by the record's values of the key
// columns (by default project key and row identifier, Nummer and ID; they must include Nummer);
// the statement is prepared once for many rows. Further key columns (circuit, room) may be empty:
// they narrow the rows, while the project key and identifier name them.
class TKorZeilenSchreiber {
public:
    TKorZeilenSchreiber(const QString& sAlias, const QStringList& spalten,
                        const QStringList& schluessel = {Spalten::QOR_Kor_Mastdat::Nummer,
                                                         Spalten::QOR_Kor_Mastdat::ID});
    // Returns the number of rows changed. A record with an empty project key or identifier would
    // reach rows it does not name: refused with DbError.
    int Schreibe(const TQOR_Kor_MastdatZeile& z);

private:
    platform::db::RowUpdater m_updater;
    QList<int> m_stellen;    // position of each written column in the record's Werte()
    QList<int> m_schluessel; // the same for the key columns
    QList<int> m_pflicht;    // the project key and identifier among them, which must not be empty
};
int AendereKorZeile(const QString& sAlias, const TQOR_Kor_MastdatZeile& z, const QStringList& spalten);

// Writes the chosen columns of `werte` into every row whose columns hold the values of `wo` (joined
// with AND), e.g. a reference column moved to a new identifier. The filter must name the project
// key Nummer; otherwise DbError. Returns the number of rows changed.
int AendereKorZeilen(const QString& sAlias, const TQOR_Kor_MastdatZeile& werte, const QStringList& spalten,
                     const platform::db::ColumnValues& wo);

// Deletes the rows whose columns hold the values of `wo` (joined with AND). The filter must name
// the project key Nummer (rows of another project sharing identifiers stay); otherwise DbError.
// Returns the number of rows deleted.
int LoescheKorZeilen(const QString& sAlias, const platform::db::ColumnValues& wo);

// The rooms (HKID, RaumID) that hold envelope rows matching `wo` (generated or entered by hand),
// each once.
QList<QPair<QString, QString>> KorFlaechenRaeume(const QString& sAlias, const platform::db::ColumnValues& wo);

// ---- The envelope editor's steps on a project's rows (mark, identify, number, sweep) --------------
// The editor marks the project's actual-state rows (IndexVar 0 or empty, code not "--") with the
// delete mark, clears the mark of every row it saves and sweeps the room's rows still marked.

// Clears the delete mark of every row of the table, whatever its project.
void LeereKorLoeschmarken(const QString& sAlias);
// Sets `sMarke` on the project's actual-state rows.
void MarkiereKorProjektZeilen(const QString& sAlias, const QString& sPjID, const QString& sMarke);
// Both in one statement that writes only the rows whose mark changes (on a project opened before,
// next to nothing): the project's actual-state rows get `sMarke`, every other row an empty mark.
void SetzeKorLoeschmarkenNeu(const QString& sAlias, const QString& sPjID, const QString& sMarke);
// The rows whose mark SetzeKorLoeschmarkenNeu with these arguments would change, each by its
// place in the table with the mark it has now: what gives the marks back (SetzeKorLoeschmarken).
QList<QPair<qint64, QString>> KorLoeschmarkenVorNeu(const QString& sAlias, const QString& sPjID, const QString& sMarke);
// Sets each row's mark again, the rows named by their place in the table as read above.
void SetzeKorLoeschmarken(const QString& sAlias, const QList<QPair<qint64, QString>>& marken);
// Gives each of the project's rows without an identifier a new one (TBib::NeueID).
void GibKorZeilenIDs(const QString& sAlias, const QString& sPjID);
// When the project's first row as inserted has no LfdNr0, numbers all its rows as inserted
// "001", "002", … into LfdNr0, LfdNr2 and LfdNr3; otherwise changes nothing (later rows without a
// number stay so).
void NummeriereKorZeilen(const QString& sAlias, const QString& sPjID);
// The number of the project's rows.
int ZaehleKorProjektZeilen(const QString& sAlias, const QString& sPjID);
// Deletes the room's actual-state rows of the project and circuit that still carry `sMarke`
// (never a variant's row or a "--" row, whatever their mark). Returns the number deleted.
int FegeKorRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                      const QString& sMarke);

// A room's rows copied or moved (the room copy): copies the rows of room sRaumID of circuit sHKID
// as room sRaumIDNeu of circuit sHKIDNeu (identifiers kept: the copy renews them afterwards);
// moves the room's rows from circuit sHKID to sHKIDNeu. As TBib::KopiereDatensaetze and
// TBib::VerschiebeDatensaetze: all rows or none; false after their error boxes.
bool KopiereKorRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                    const QString& sHKIDNeu, const QString& sRaumIDNeu);
bool VerschiebeKorRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                       const QString& sHKIDNeu);

// ---- One room's save without touching the rest of the project ---------------------------------------
// The envelope editor knows the room's rows as stored; it writes only what changes.

// How many of the project's rows carry each of the identifiers (those no row carries are missing),
// read from the index alone.
QHash<QString, int> ZaehleKorIDs(const QString& sAlias, const QString& sPjID, const QStringList& ids);
// The identifiers of the room's rows (project, circuit, room) that several of the project's rows
// carry.
QSet<QString> MehrfacheKorIDsImRaum(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                    const QString& sRaumID);
// The project's rows that carry one of the identifiers, every column.
QList<TQOR_Kor_MastdatZeile> LeseKorZeilenMitIDs(const QString& sAlias, const QString& sPjID,
                                                 const QStringList& ids);
// Deletes the room's rows (project, circuit, room) with this identifier that the editor's mark
// would reach (actual state, code not "--"); an empty identifier also names rows without one.
// Returns the number deleted.
int LoescheKorRaumZeile(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                        const QString& sID);
// Deletes the room's rows that the editor's mark reaches but its loader (IndexVar 0) never shows:
// those without a variant index. Returns the number deleted.
int LoescheKorRaumZeilenOhneIndex(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                  const QString& sRaumID);
// Clears the mark of the room's rows that the editor's mark reaches. Returns the number changed.
int LeereKorRaumLoeschmarken(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID);
