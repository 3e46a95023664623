#pragma once

#include "common/Laufnummer.h"
#include "platform/db/MarkSweep.h"
#include "schema/Zeilen.h"

#include <QList>
#include <functional>
#include <QString>
#include <QStringList>

// Rows of QOR_HK_Ventile: one per radiator and one per underfloor-heating zone of a room, each with
// the valve that serves it. Both kinds live in the one table and are told apart by Bauart alone:
// "Fußbodenheizung" is an underfloor row, every other construction a radiator row. The radiator
// grid and the underfloor grid both store their rows through the rules of this file:
//
//   - a grid row's position is LfdNr ("001", "002", …), rows load in ascending LfdNr;
//   - a full save marks the room's rows of the grid's kind (Geloescht = "ja"), writes each grid row
//     by its ID with the mark cleared, and deletes the rows still marked (mark and sweep, in one
//     transaction through the grid layer); a save after one cell skips the mark and deletes only
//     rows an earlier interrupted save left marked;
//   - a row the grid shows but leaves out (a radiator without construction) keeps its stored
//     values but its LfdNr, which follows its place, and is never swept: only a row no longer in
//     the grid is deleted;
//   - rows whose ID is empty (written by another program) are never loaded, marked or swept.
//
//   SpeichereHeizflaechen(frm.sAliasTemp, pj, hk, raum, THeizflaechenArt::Fussbodenheizung,
//                         true /* mark, as HKLoeschFlag(2) does */, zeilen, {"Fehler beim Speichern in DB
//                         !"});

// The construction text of every underfloor row.
inline const QString sBauartFBH = QStringLiteral("Fußbodenheizung");

// The two kinds of heating-surface row.
enum class THeizflaechenArt { Heizkoerper, Fussbodenheizung };

// The kind of a row by its construction: exact comparison with "Fußbodenheizung".
THeizflaechenArt ArtDerBauart(const QString& sBauart);

// HKLoeschFlag's mode: 1 marks radiator rows, any other value (the underfloor grid passes 2)
// underfloor rows.
THeizflaechenArt ArtDesLoeschModus(int iModus);

// The rows of one room and kind, as a scope of the grid layer: project, circuit, room, a non-empty
// ID and the kind condition on Bauart.
platform::db::Conditions HeizflaechenBereich(const QString& sPjId, const QString& sHKID,
                                             const QString& sRaumID, THeizflaechenArt art);

// The grid save of one room and kind (alias of the project working copy) in one transaction, through
// common/HKVentileSaetze.h. bMarkieren: the full save that HKLoeschFlag starts (mark, write, sweep);
// false: the save after one cell, which only edits and appends (and sweeps rows an interrupted
// earlier save left marked). behalten: the rows the grid shows but leaves out, each with its ID
// and LfdNr, whose stored rows keep every other value. A database error shows the two boxes
// (fehler, then the engine's message) and returns false with the rows as before.
bool SpeichereHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                           const QString& sRaumID, THeizflaechenArt art, bool bMarkieren,
                           const std::vector<platform::db::ColumnValues>& zeilen,
                           const platform::db::DbErrorText& fehler,
                           const std::vector<platform::db::ColumnValues>& behalten = {});

// The room's rows of one kind with a non-empty ID, in ascending LfdNr. Throws platform::db::DbError.
QList<TQOR_HK_VentileZeile> LeseHeizflaechen(const QString& sAlias, const QString& sPjId,
                                             const QString& sHKID, const QString& sRaumID,
                                             THeizflaechenArt art);

// The source of a new row's pre-fill: among the circuit's rows of one kind, newest first
// (identifiers grow with time), the newest row of the room, else the circuit's newest. Radiators
// never take a towel radiator. Calls vorbelegen at most twice (circuit's newest, then the room's).
// Throws platform::db::DbError.
void FuerVorbelegung(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                     const QString& sRaumID, THeizflaechenArt art,
                     const std::function<void(const TQOR_HK_VentileZeile&)>& vorbelegen);

// The texts HKKomplett of a radiator row is built from (the grid's cell texts).
struct THKKomplettWerte {
    QString sBauart;
    QString sTyp;
    QString sBauhoehe;
    QString sBaulaenge;
    QString sBautiefe;
    QString sNischenhoehe;
    QString sGliederzahl;
};

// HKKomplett, the one-line description of a radiator row: Bauart, a blank, then "/"-separated
// dimensions by groups of key words in the construction (case-sensitive; a name that matches
// several groups gets several): "Flach" type, height, length; "Flachrohr-Radiator" height, depth,
// sections; "Stahl", "Guss", "Röhre", "THERMAL" height, depth, sections; "Fensterbank" height,
// length, depth; "Handtuch" height, length; "Nische" length, depth, niche height;
// "Strahlungsschutz", "Bodenkanal" height, depth; none of them: each non-empty value of type,
// height, length, depth, niche height, sections. "Flachheizkörper" 22/600/1000 gives
// "Flachheizkörper /22/600/1000".
QString BaueHKKomplett(const THKKomplettWerte& w);

// HKKomplett of an underfloor row: "Fußbodenheizung ".
QString BaueHKKomplettFBH();

// Deletes the current circuit's rows of the kind that does not belong to it: a radiator circuit
// loses its underfloor rows, an underfloor circuit its radiator rows, in every room, without a
// question. Rows with an empty ID go too (they are not the circuit's surfaces either). Throws
// platform::db::DbError; the results button's error path reports it.
void LoescheUnpassendeHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                                   bool bHeizkoerperkreis);

// The mark alone (HKLoeschFlag): Geloescht = "ja" on the room's rows of the kind with a non-empty
// ID. The grids' full saves mark inside their save instead. Throws platform::db::DbError.
void MarkiereHeizflaechen(const QString& sAlias, const QString& sPjId, const QString& sHKID,
                          const QString& sRaumID, THeizflaechenArt art);
