#pragma once

// Reading and writing the row records of schema/Zeilen.h (generated from the schema catalogue):
// the one place where a record meets its table. Values are bound, never pasted into a statement.
//
//   const auto raeume = LeseZeilen<TQOR_VolumenZeile>(sAlias, {{Spalten::QOR_Volumen::PjID, sPjId},
//                                                             {Spalten::QOR_Volumen::HKID, sHKID}});
//   FuegeZeilenEin(sAlias, raeume);            // RowWriter: prepared once
//   AendereZeile(sAlias, raum, {Spalten::QOR_Volumen::PjID, Spalten::QOR_Volumen::RaumID, ...});

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A number column of a record as text, as a form shows it ("12,5"; empty for an empty column).
inline QString ZahlText(const std::optional<double>& d) {
    return d ? platform::db::displayText(*d) : QString();
}

// A typed text as a number column of a record stores it: empty for an empty text; a text that is no
// number throws platform::db::DbError naming the column, as a write of the text would.
std::optional<double> ZahlAusText(const QString& sText, const QString& sSpalte);

// The statement selecting a table's columns by the values of `wo` (joined with AND), ordered by the
// columns of `ordnung` (names from Spalten::, never user input). Ready to exec().
std::unique_ptr<platform::db::Statement> NeueAuswahl(const QString& sAlias, const QString& sTabelle,
                                                     const QStringList& spalten,
                                                     const platform::db::ColumnValues& wo,
                                                     const QStringList& ordnung,
                                                     bool bDannEinfuegefolge = false);

template <class Zeile>
QList<Zeile> LeseZeilen(const QString& sAlias, const platform::db::ColumnValues& wo,
                        const QStringList& ordnung = {}) {
    const auto st = NeueAuswahl(sAlias, Zeile::Tabelle(), Zeile::Spalten(), wo, ordnung);
    QList<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

// The columns `spalten` of the rows (the record's other fields stay empty), ordered by the columns
// of `ordnung` and then as inserted: a read of several keys at once gives each key's rows in the
// order a read of that key alone gives them.
template <class Zeile>
QList<Zeile> LeseZeilenGeordnet(const QString& sAlias, const QStringList& spalten,
                                const platform::db::ColumnValues& wo, const QStringList& ordnung) {
    const auto st = NeueAuswahl(sAlias, Zeile::Tabelle(), spalten, wo, ordnung, true);
    QList<Zeile> zeilen;
    for (st->exec(); st->next();)
        zeilen << Zeile::Lies(*st);
    return zeilen;
}

template <class Zeile>
std::optional<Zeile> LeseErsteZeile(const QString& sAlias, const platform::db::ColumnValues& wo,
                                    const QStringList& ordnung = {}) {
    const auto st = NeueAuswahl(sAlias, Zeile::Tabelle(), Zeile::Spalten(), wo, ordnung);
    st->exec();
    if (!st->next())
        return std::nullopt;
    Zeile z = Zeile::Lies(*st);
    st->finish();
    return z;
}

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
