#pragma once

#include "editor/envelope/Flaechenzeile.h"
#include "schema/Zeilen.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

// The envelope editor's accesses to its tables, without widgets: the start-up steps on
// QOR_Kor_Mastdat (delete marks, identifiers, running numbers, through the table's one reader and
// writer common/KorMastdatSaetze.h), the room's rows, and the three
// look-ups (catalogue component, its sketch, the first line of a volume body). Values are always
// bound, so catalogue codes of any text (quotes included) reach SQL safely.

// ---- Start-up steps on the envelope table (each throws platform::db::DbError) -------------------
// The table's own steps (marks, identifiers, numbering, sweep) are in common/KorMastdatSaetze.h.

// Marks the project's actual-state rows (code not "--") with "ja"; with bIDs, rows without an
// identifier get a new one. Returns the number of the project's rows in the table.
int MarkiereProjektZeilen(const QString& sAlias, const QString& sPjID, bool bIDs);
// Clearing every row's mark and MarkiereProjektZeilen with bIDs in one pass that writes only the
// rows whose mark changes. Returns the number of the project's rows.
int SetzeLoeschmarkenNeu(const QString& sAlias, const QString& sPjID);

// The marks the window's start changed, as they were before (row's place in the table, mark).
using TLoeschmarken = QList<QPair<qint64, QString>>;

// The three steps of the window's start in one transaction: clear all marks, mark the project and
// give identifiers, number the rows. Returns the number of the project's rows, or nullopt after a
// database error ("Fehler beim Datenbank-Zugriff !", "Datenbank-Fehler"; nothing is changed then).
// pVorher receives the marks as they were before.
std::optional<int> BereiteHuelltabelleVor(const QString& sAlias, const QString& sPjID,
                                          TLoeschmarken* pVorher = nullptr);
// Sets the marks of the start back (one transaction; false after the error boxes): a window that
// stored nothing leaves the table as it found it.
bool GibLoeschmarkenZurueck(const QString& sAlias, const TLoeschmarken& vorher);

// The room's actual-state rows (IndexVar 0) under its project, circuit and room, ordered by
// LfdNr0 as text; with `spalten` only those columns. Throws DbError.
QList<TQOR_Kor_MastdatZeile> LeseRaumFlaechen(const QString& sAlias, const QString& sPjID,
                                              const QString& sHKID, const QString& sRaumID,
                                              const QStringList& spalten = {});

// The project's stored rows of one code, newest first (identifiers grow with time): what a new
// row of that code is pre-filled from (WaehleVorbelegung). Throws DbError.
QList<TQOR_Kor_MastdatZeile> LeseProjektZeilenMitKZ(const QString& sAlias, const QString& sPjID, const QString& sKZ);
// The same rows with only the fields of a component definition (code, description, manual tick,
// U-values, insulation of both states, identifier): what the re-use list shows. Throws DbError.
QList<TQOR_Kor_MastdatZeile> LeseProjektBauteile(const QString& sAlias, const QString& sPjID, const QString& sKZ);

// Stores into the room's actual-state rows (LeseRaumFlaechen) the net areas the editor gives them
// when it opens (NettoFlaechenBerechnung): what rows rebuilt from the bodies with their gross areas
// need, so that a window is counted once, not in its wall too, until the editor saves the room.
// Only rows with a gross area of their own and an identifier that is the room's only one are
// written, and only where the net area differs by more than the editor's rounding to 2 decimals.
// Returns the number of rows written. Throws DbError.
int SpeichereRaumNettoflaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                               const QString& sRaumID, int iZiel);

// The room's actual-state rows as the table holds them while the editor is open: read when the
// room is loaded (LeseGespeicherteRaumZeilen), replaced by what each save leaves. The save compares
// against them instead of reading the project.
struct TGespeicherteRaumZeilen {
    QList<TQOR_Kor_MastdatZeile> zeilen;
    // Per identifier, the grid row whose record the stored row is (DatensatzAusZeile gives the
    // stored row back but for the mark): a grid row still equal to it needs no new record and no
    // comparison. Filled by MerkeGitterstand and by each save.
    // Shared, so that carrying the unchanged rows over from save to save copies no cells.
    QHash<QString, std::shared_ptr<const TFlaechenZeile>> gitter;
    // Every identifier of `zeilen` is known to be carried by that one row of the project only;
    // false: not known, the save asks the table.
    bool bIDsEinmalig = false;
};

// The room's rows (LeseRaumFlaechen) and whether their identifiers are the project's only rows
// with them. Throws DbError.
TGespeicherteRaumZeilen LeseGespeicherteRaumZeilen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                                   const QString& sRaumID);
// Notes the grid rows whose record the stored row of their identifier already is (the rows the
// loader showed as stored, not those it converted): the next save passes over them while they stay
// as they are.
void MerkeGitterstand(TGespeicherteRaumZeilen& gespeichert, const TFlaechenZeilen& zeilen);

// The save of one room's rows with the result of the mark-and-sweep save (mark the project's
// actual-state rows whose code is not "--", write every grid row with the mark cleared, delete the
// room's rows still marked), touching the room's rows only (under its project, circuit and room):
// a grid row updates the project's one stored row of its identifier (keeping the fields the editor
// does not write; not written at all when nothing changes), else a row is appended; the room's rows the mark reaches and no grid row
// keeps are deleted. The rows of the project's other rooms keep the mark the editor's start gave
// them. `gespeichert` are the room's rows as stored; returns them as the save leaves them. A grid
// row equal to the one noted for its identifier is passed over but for its mark, so the save's work
// grows with the rows changed. Every grid row carries its identifier. No transaction of its own:
// the caller runs it in one. Throws DbError; std::invalid_argument for a row whose insulation
// thickness is no number (check UngueltigeDaemmstaerke first).
TGespeicherteRaumZeilen SpeichereRaumFlaechen(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                              const QString& sRaumID,
                                              const TFlaechenZeilen& zeilen,
                                              const TGespeicherteRaumZeilen& gespeichert);

// ---- Look-ups ----------------------------------------------------------------------------------

// An own component: its catalogue code begins with exactly "ZYR".
bool IstZyrBauteil(const QString& sCode);
// The component table a catalogue code is looked up in: "ZYR_Istb" for an own component, else
// "Ist_baut".
QString BauteilTabelle(const QString& sCode);

// Description, U-value and g-value of a catalogue component: exactly one row of the table with
// the code (the prefix "ZYR" removed). No row or several: empty description, targets unchanged.
// A database error shows the engine's message captioned "SQL Error #3".
QString LeseBt(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle,
               double* pKWert = nullptr, double* pGWert = nullptr);
// The stored sketch of a catalogue component (exactly one row, as LeseBt), or nullopt. A
// database error shows the engine's message captioned "SQL Error #2".
std::optional<QByteArray> LeseBild(const QString& sAliasBauteile, const QString& sCode, const QString& sTabelle);
// The first line of the description of a volume body of the room; empty for none. A database
// error shows "Fehler beim DB-Zugriff: LeseKoerper !" ("DB-Fehler") and the engine's message.
QString LeseKoerper(const QString& sAlias, const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                    const QString& sKoerperID);

// ---- Settings and options of the envelope editor -----------------------------------------------

// The building typology of Qor_P.ini (key Typologie): "D" when the file cannot be read; the empty
// text when the file has no such key.
QString LeseTypologie(const QString& sPfad);
// The option KostenDialog of FEM_Optionen.txt: "0" when the file cannot be read; the empty text
// when it has no such key.
QString LeseKostenDialog(const QString& sPfad);
// Rewrites Qor_P.ini whole with Typologie set to the code (other lines kept). A file that cannot
// be read or written shows "Fehler beim Speichern der Qor_P.ini !" ("Fehler"); no file is created.
bool SpeichereTypologie(const QString& sPfad, const QString& sTypologie);
// The options file in the program folder.
QString FemOptionenPfad();
