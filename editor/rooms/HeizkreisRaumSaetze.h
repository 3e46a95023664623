#pragma once

#include "editor/rooms/Heizkreissummen.h"
#include "editor/rooms/Raumheizlast.h"
#include "schema/Zeilen.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The circuit and room records of QOR_Volumen and what hangs on them, without widgets: the rows
// the tree is built from, the upsert of a circuit or room record, reading one room record, and
// the deletion of a circuit or room with every dependent row. The writes go through each table's
// one writer (common/VolumenSaetze.h for QOR_Volumen). Every value is bound; every look-up by an
// inner identifier also filters by the project key. The routines throw platform::db::DbError; the
// window runs the writing ones in one transaction (platform::db::runInTransaction), which shows
// the error boxes.
//
// Row kinds of QOR_Volumen: circuit record (RaumID and ID empty), room record (RaumID set, ID
// empty), body row of the volume table (ID set).

// Level of a tree node and of the record it stands for.
enum class TEbene { Projekt = 0, Heizkreis = 1, Raum = 2 };

// One circuit or room record as the tree needs it.
struct TBaumZeile {
    QString sHKID;
    QString sRaumID; // empty for a circuit
    QString sGeschoss;
    QString sFBH; // "x": underfloor-heating circuit
    QString sWNr;
    QString sRNr;
    QString sRaumName;
    QString sHKName;
};

// The circuit and room records of a project, ordered by RaumID (circuits first).
QList<TBaumZeile> LeseBaumZeilen(const QString& sAlias, const QString& sPjID);

// Inserts or updates one circuit record (level Heizkreis: HKName is stored) or room record
// (level Raum: RaumName, WNr, RNr and Geschoss are stored). Exactly one record with the keys
// found: it is updated; none or several: a new one is appended (a circuit then with the
// limits MaxTV and MaxTR its page shows).
void KnotenSatzSpeichern(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                         const QString& sGeschoss, const QString& sRNr, const QString& sWNr,
                         const QString& sRaumName, const QString& sHKName, TEbene eEbene,
                         const QString& sRaumID);

// The room record with these keys when there is exactly one, otherwise nothing.
std::optional<TQOR_VolumenZeile> LeseRaumSatz(const QString& sAlias, const QString& sPjID,
                                              const QString& sHKID, const QString& sRaumID);

// Number of room or circuit records with these keys (ID empty; sRaumID empty selects the
// circuit record).
int ZaehleSaetze(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID);

// ZPlus1 and ZMinus1 of every room record of a circuit (the air network's balance).
QList<TLuftverbundRaum> LeseLuftverbund(const QString& sAlias, const QString& sPjID, const QString& sHKID);

// Deletes the QOR_Volumen rows of one circuit (all rows with its HKID) or one room (all rows with
// its RaumID) of the project.
void InDBLoeschen(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID);
// Deletes the envelope rows (QOR_Kor_Mastdat, project key Nummer) of one circuit or room.
void LoescheKorFlaechenHKRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID);

// Deletes a circuit or a room with everything that depends on it, step by step: envelope rows,
// the records and body rows of QOR_Volumen, heating-surface rows, and for a circuit its special
// fittings and its manifolds. fnSchritt is told the error text of each step before it runs
// (so that a failure names the step). Run it inside one transaction.
void LoescheHeizkreisOderRaum(const QString& sAlias, const QString& sPjID, TEbene eEbene, const QString& sID,
                              const std::function<void(const QString& sFehlertext)>& fnSchritt = {});

// The circuit totals of one circuit on the project database (BerechneRHzLast of the circuit):
// reads its room records (ID empty, RaumID not empty), computes the totals with the project's
// air tightness and design outside temperature, writes Geschoss4P into every room record and the
// totals into the circuit record (SchreibeErgebnisseAmHeizkreisRHzLast). fnSchritt is told the
// error text of each step before it runs. Run it inside one transaction.
THeizkreisHzLast
BerechneUndSchreibeRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                           const QString& sDichtheit, double dAussenTempNormC,
                           const std::function<void(const QString& sFehlertext)>& fnSchritt = {});
// The same for several circuits, in their order (BerechneRHzLast4Projekt): the room and circuit
// records of the project are read once, then each circuit is computed and written as above.
// Returns the totals in the order of hkids.
QList<THeizkreisHzLast>
BerechneUndSchreibeRHzLast(const QString& sAlias, const QString& sPjID, const QStringList& hkids,
                           const QString& sDichtheit, double dAussenTempNormC,
                           const std::function<void(const QString& sFehlertext)>& fnSchritt = {});

// Writes the totals into the circuit record (kW, area in m², specific load in W/m², the manual
// mark) when exactly one circuit record has these keys; otherwise writes nothing. Returns whether
// it wrote.
bool SchreibeErgebnisseAmHeizkreisRHzLast(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                          const THeizkreisHzLast& s);
