#pragma once

#include "platform/PlatformExport.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace platform::db {

// A table or column name chosen at run time (from a fixed list of the program, never user input).
struct SqlName {
    QString name;
};

// Pieces whose words differ between database engines: the engine's words stay in this layer.
enum class SqlEngineWord {
    InsertionOrder, // a column to order by that follows the order rows were inserted in
    IgnoringCase,   // after an ORDER BY column: compare its text without regard to case
};
inline constexpr SqlEngineWord InsertionOrder = SqlEngineWord::InsertionOrder;
inline constexpr SqlEngineWord IgnoringCase = SqlEngineWord::IgnoringCase;

namespace sqltext {
PLATFORM_EXPORT void append(QString& out, const char* sql);
PLATFORM_EXPORT void append(QString& out, QLatin1String name);
PLATFORM_EXPORT void append(QString& out, const SqlName& name);
PLATFORM_EXPORT void append(QString& out, const QStringList& names);
PLATFORM_EXPORT void append(QString& out, SqlEngineWord word);
void append(QString& out, const QString& unclear) = delete;
} // namespace sqltext

// SQL text composed of pieces, so that table and column names come from the constants of
// schema/Spalten.h and a misspelt or dropped column does not compile:
//
//   sqlText("SELECT", V::HKID, ",", V::RaumID, "FROM", V::Tabelle, "WHERE", V::PjID, "= :Pj")
//     -> SELECT HKID, RaumID FROM QOR_Volumen WHERE PjID = :Pj
//
// A C string is SQL as written (keywords, operators, parameters: values are always bound, never
// pieces); a QLatin1String or SqlName is a name; a QStringList is a list of names joined with ", ".
// Pieces are separated by one blank, except before a piece starting with ',' or ')' and after one
// ending with '('. A name is quoted only where it must be (a number such as "1_5", or a word of
// SQL): SQLite reads a quoted name that the table lacks as a text, where a plain one fails.
// A QString piece does not compile: say whether it is a name (SqlName) or SQL. InsertionOrder and
// IgnoringCase stand for what the engine spells its own way:
//   sqlText("ORDER BY", D::Projektname, IgnoringCase, ",", D::ID)
//   sqlText("ORDER BY", HV::LfdNr, ",", InsertionOrder)
template <typename... Pieces> QString sqlText(const Pieces&... pieces) {
    QString out;
    (sqltext::append(out, pieces), ...);
    return out;
}

// The name as SQL text: as it is where it can stand bare, else quoted.
PLATFORM_EXPORT QString sqlIdentifier(const QString& name);

} // namespace platform::db
