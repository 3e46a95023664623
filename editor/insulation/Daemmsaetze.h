#pragma once

#include "editor/frame/TIoDataWdm.h"

#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

// The insulation measures against the project's tables: the stored measures (QOR_Daemmen) and
// the measure columns of the envelope rows (QOR_Kor_Mastdat). Values are bound; nothing here
// opens a transaction (the page wraps a write of several rows in one). Writes throw
// platform::db::DbError.

// The project's rows of QOR_Daemmen as inserted (a slot with two rows: the later one last).
QList<TQOR_DaemmenZeile> LeseDaemmwerte(const QString& sAlias, const QString& sPNr);

// Code, orientation and U-value of the project's envelope rows, for the U before per slot.
QList<TQOR_Kor_MastdatZeile> LeseFlaechenKennzeichen(const QString& sAlias, const QString& sPNr);

// The slots that apply to the project into QOR_Daemmen: a slot's single row is changed, otherwise
// a row is appended; rows of other slots stay. Returns the log line of each slot written.
QStringList SpeichereDaemmwerte(const QString& sAlias, const TIoDataWdm& daten, const QString& sPNr);

// Writes the measures of the record into every envelope row of the project, or with bEntfernen
// clears them; a row is written only when its values change. Rows without an identifier cannot
// be named and are left alone. Returns the number of rows written.
int SchreibeFlaechenDaemmung(const QString& sAlias, const TIoDataWdm& daten, const QString& sPNr,
                             bool bEntfernen);
