#pragma once

// The write half of the row helpers (the read half is common/Tabellenzeilen.h): appending records,
// changing rows by key or by filter, deleting by filter. Only a table's one writer module includes
// it (tests/structure/Schreiber.txt lists them; the structure check refuses any other file), so
// that every write to a table is composed in one place. Values are bound, never pasted into a
// statement; each function throws platform::db::DbError.
//
//   FuegeZeilenEin(sAlias, raeume);            // RowWriter: prepared once
//   AendereZeile(sAlias, raum, {Spalten::QOR_Volumen::PjID, Spalten::QOR_Volumen::RaumID, ...});

#include "common/Tabellenzeilen.h"
#include "platform/db/MarkSweep.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Appends the rows (every column) with one prepared statement.
template <class Zeile> void FuegeZeilenEin(const QString& sAlias, const QList<Zeile>& zeilen) {
    if (zeilen.isEmpty())
        return;
    platform::db::RowWriter w(sAlias, Zeile::Tabelle(), Zeile::Spalten());
    for (const Zeile& z : zeilen)
        w.insert(z.Werte());
}

// The position of each of `spalten` among a record's columns `alle` (without regard to case), for
// writers of chosen columns; a column the record lacks throws platform::db::DbError.
QList<int> SpaltenStellen(const QStringList& alle, const QStringList& spalten);

// The values of a record's columns at `stellen` (from SpaltenStellen), one by one: a pass writes
// thousands of rows. Where this is used, schema/Zeilenwert.h must be included (Spaltenwert).
template <class Zeile> QList<QVariant> Spaltenwerte(const Zeile& z, const QList<int>& stellen) {
    QList<QVariant> werte;
    werte.reserve(stellen.size());
    for (int i : stellen)
        werte << Spaltenwert(z, i);
    return werte;
}

// The same for key columns: an empty key value would reach rows the record does not name, so it
// is refused with DbError "<sZeile> ohne Schlüssel: <column>".
template <class Zeile>
QList<QVariant> Schluesselwerte(const Zeile& z, const QList<int>& stellen, const QString& sZeile) {
    QList<QVariant> werte = Spaltenwerte(z, stellen);
    for (int k = 0; k < werte.size(); ++k)
        if (werte.at(k).isNull() || werte.at(k).toString().isEmpty())
            throw platform::db::DbError(
                QStringLiteral("%1 ohne Schlüssel: %2").arg(sZeile, Zeile::Spalten().at(stellen.at(k))));
    return werte;
}

// Writes every column of the record into the rows whose `schluessel` columns hold the record's
// values; returns the number of rows changed.
int AendereZeilenwerte(const QString& sAlias, const QString& sTabelle, const QStringList& spalten,
                       const QList<QVariant>& werte, const QStringList& schluessel);

template <class Zeile>
int AendereZeile(const QString& sAlias, const Zeile& z, const QStringList& schluessel) {
    return AendereZeilenwerte(sAlias, Zeile::Tabelle(), Zeile::Spalten(), z.Werte(), schluessel);
}

// Writes `werte` into the columns `spalten` of every row of the table matching `wo` (all rows for
// an empty filter, see common/Zeilenfilter.h). Returns the number of rows changed.
int AendereGefilterteZeilen(const QString& sAlias, const QString& sTabelle, const QStringList& spalten,
                            const QList<QVariant>& werte, const platform::db::Conditions& wo);
// Deletes the rows of the table matching `wo`; returns their number.
int LoescheGefilterteZeilen(const QString& sAlias, const QString& sTabelle,
                            const platform::db::Conditions& wo);
