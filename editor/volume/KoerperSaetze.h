#pragma once

#include "editor/volume/Koerperzeile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The body rows of one room in QOR_Volumen (rows with a non-empty ID under the room's project,
// circuit and room keys): the one reader and writer of them. Every other row of the table (the
// circuit and room records) is left alone.

struct TRaumSchluessel {
    QString sPjID, sHKID, sRaumID;
    bool operator==(const TRaumSchluessel&) const = default;
};

// Whether the keys name a room: exactly one room record (ID empty) under project, circuit and room,
// the room ID not empty. Rows are written only under such keys, never under an empty one or one
// that names no room (a room deleted, moved to another circuit, or a circuit's keys with another
// room's ID). Throws platform::db::DbError.
bool RaumSatzVorhanden(const QString& sAlias, const TRaumSchluessel& raum);

// The room's body rows ordered by LfdNr, as stored (no text is changed).
std::vector<TKoerperZeile> LiesKoerperZeilen(const QString& sAlias, const TRaumSchluessel& raum);

// The running numbers after repair, in the order given: a number that is not exactly three
// characters long or that reads as 0 ("abc", "000") becomes the next of 001, 002 … counted over
// the repaired ones only; the others keep theirs (a repeat of a kept number is possible).
QStringList RepariereLfdNr(const QStringList& slLfdNr);

// Marks every body row of the room deleted and repairs malformed running numbers in table order;
// the number of body rows found. One transaction; a database error shows
// "Fehler beim Datenbank-Zugriff-IDsEintragen!" and gives 0.
int IDsEintragen(const QString& sAlias, const TRaumSchluessel& raum);

// Clears the delete mark of every row of the room, its room record included.
void LoeschKZReset(const QString& sAlias, const TRaumSchluessel& raum);

// Saves the rows as the room's body rows: the running numbers repaired, each row updated by its
// ID (or appended), the room's body rows no longer in the list deleted. The row's project key is
// its own (sPjId), circuit and room those of the key. All in one transaction: on a database error
// nothing changes, "Fehler beim Speichern in DB !" is shown, and the result is false.
// fnDazu runs inside the same transaction (writes that must stand or fall with the rows).
// Keys that name no room (RaumSatzVorhanden) are refused: nothing is written, no box is shown,
// and the result is false.
bool SpeichereKoerperZeilen(const QString& sAlias, const TRaumSchluessel& raum,
                            const std::vector<TKoerperZeile>& zeilen, const std::function<void()>& fnDazu = {});

// The height H of the project's newest body row that has one (greatest ID first); none when the
// project has no such row or the table cannot be read (the error was shown).
std::optional<QString> VorbelegungSeiteH(const QString& sAlias, const QString& sPjID);
