#pragma once

// Reading the row records of schema/Zeilen.h (generated from the schema catalogue): the one place
// where a record is read from its table. Values are bound, never pasted into a statement. Writing
// is the tables' writer modules' alone (common/Zeilenschreiber.h).
//
//   const auto raeume = LeseZeilen<TQOR_VolumenZeile>(sAlias, {{Spalten::QOR_Volumen::PjID, sPjId},
//                                                             {Spalten::QOR_Volumen::HKID, sHKID}});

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
