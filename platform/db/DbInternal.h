#pragma once

// Shared by the files of the database layer only.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace platform::db::internal {

// Executes a prepared statement; throws DbError with the engine's text on failure. Every
// statement of the layer goes through here (fault injection counts them).
void exec(QSqlQuery& q);
void execSql(const QSqlDatabase& db, const QString& sql);
QString engineText(const QSqlQuery& q);

// The declared affinity of a column type: 'T' text, 'R' real, 'I' integer, 'B' blob, 'N' numeric.
char affinity(const QString& declaredType);

// A number as the layer reads it: decimal comma ("1.234,5", "-0,5") or point, blanks around it
// allowed; ok is false for anything else, also for infinities and NaN (SQLite would store NaN
// as NULL).
double parseNumber(const QString& text, bool* ok);

// Detaches the source databases that a direct row copy attached to a connection, once no
// transaction holds them any more (called after each release of a savepoint).
void detachPending(const QString& connectionName);

} // namespace platform::db::internal
