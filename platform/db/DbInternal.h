#pragma once

// Shared by the files of the database layer only.

#include "platform/sys/Formats.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <memory>

namespace platform::db {
struct ForeignTableCheck;
}

namespace platform::db::internal {

// Lets a connection that may write commit as every connection of the program does: the folder
// synced after the journal's removal. Run as its first statement, so that a save interrupted at
// its commit, which the engine rolls back as the file is first read, ends just as durably.
void commitDurably(const QSqlDatabase& db, const QString& file);

// Executes a prepared statement; throws DbError with the engine's text on failure. Every
// statement of the layer goes through here (fault injection counts them).
void exec(QSqlQuery& q);
// Counts one statement for the fault injection; throws the simulated error when it is due (with
// a failure that stays, only for statements that write).
void countStatement(bool writes = true, const QString& sql = QString());
// Whether a statement changes the database (anything but reading, savepoints, rollbacks, attaching).
bool writesData(const QString& sql);
void execSql(const QSqlDatabase& db, const QString& sql);
QString engineText(const QSqlQuery& q);

// Named parameters of a statement: sets a parameter's value (":Name" or "Name"); a parameter bound
// again gets the new value.
using Bindings = QList<QPair<QString, QVariant>>;
void setBinding(Bindings& bindings, const QString& name, const QVariant& value);

// The declared affinity of a column type: 'T' text, 'R' real, 'I' integer, 'B' blob, 'N' numeric.
char affinity(const QString& declaredType);

// A number as the layer reads it (platform/sys/Formats.h): NaN and infinities are refused, as
// SQLite would store NaN as NULL.
using ::platform::parseNumber;
// A stored value as a number: numbers as they are, decimal-comma text parsed, NULL and anything
// else 0.
double toNumber(const QVariant& stored);

// The declared affinity of every column of a table ('T' for a column not found), read once per
// connection and table; forgotten when the connection closes or a statement changes the schema
// (with the column names the prepared statements keep).
const QHash<QString, char>& columnAffinities(const QSqlDatabase& db, const QString& table);
void forgetColumnAffinities(const QString& connectionName);
// An insert's or update's SQL text and its columns' affinities (insertSql, RowUpdater), kept per
// connection by table and column lists, forgotten with the affinities: a row written alone does
// not build them again.
struct WritePlan {
    QString sql;
    QList<char> affinities;
};
const WritePlan* findWritePlan(const QSqlDatabase& db, const QString& key);
void keepWritePlan(const QSqlDatabase& db, const QString& key, const WritePlan& plan);
// Statements that change the schema (not SELECT, INSERT, UPDATE, DELETE, REPLACE, WITH).
bool changesSchema(const QString& sql);

// Prepared statements kept per connection: taken out for use, given back afterwards, so that a
// statement is prepared once and executed many times; dropped when the connection closes.
std::shared_ptr<QSqlQuery> takeStatement(const QSqlDatabase& db, const QString& sql);
void giveBackStatement(const QString& connectionName, const QString& sql, std::shared_ptr<QSqlQuery> q);

// The engine's own prepared statements, pooled per connection as takeStatement does for queries.
class EngineStatement;
std::shared_ptr<EngineStatement> takeEngineStatement(const QSqlDatabase& db, const QString& sql);
void giveBackEngineStatement(const QString& connectionName, const QString& sql,
                             std::shared_ptr<EngineStatement> st);

// The engine's own insert statement for writing rows fast (EngineRows.h), kept per connection like
// the prepared queries and finalized before the connection closes.
class EngineInsert;
std::shared_ptr<EngineInsert> engineInsert(const QSqlDatabase& db, const QString& sql);
// The affinity of a column among a table's (columnAffinities). Throws DbError for a missing column.
char columnAffinity(const QHash<QString, char>& affinities, const QString& column);

// Binding and converting values as the layer does everywhere: text is never NULL; a value bound
// for a column of affinity a is converted like Query::setField (decimal-comma text into a number
// column becomes a number; "2,5" refused for an integer column). Throws DbError naming column.
// NaN, infinities and numbers beyond 64 bits for an integer column are refused, and so is a
// fraction for an integer column; a whole double (3.0) becomes its integer.
QVariant bindable(const QVariant& v);
QVariant toStorage(char affinity, const QVariant& value, const QString& column);
// Refuses NaN and infinities bound to a parameter (name: the parameter, for the message), which
// the engine would take as NULL. Throws DbError.
void checkFinite(const QVariant& value, const QString& name);
// A value as the layer hands it out: NULL as empty text, a real number as decimal-comma text.
QVariant toDisplay(const QVariant& stored);

// Whether the connection of this single database file was opened by openForeignTable.
bool isForeignFile(const QString& file);
// The check of openForeignTable on database `schema` of a connection (main or an attached one).
ForeignTableCheck checkForeignSchema(const QSqlDatabase& db, const QString& schema, const QString& table);

// Detaches the source databases that a direct row copy attached to a connection, once no
// transaction holds them any more (called after each release of a savepoint).
void detachPending(const QString& connectionName);

} // namespace platform::db::internal
