#pragma once

// The engine's own access for the benchmarks' floors: a database file opened by SQLite alone,
// beside every connection of the database layer, so that a floor measures the engine and nothing
// of the layer. Benchmarks measure the engine itself; the program reaches it only through
// platform/db.

#include <QList>
#include <QPair>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Opens `file` with the engine's open flags. Throws platform::db::DbError.
sqlite3* openFile(const QString& file, int flags);
// Binds named parameters as texts (UTF-8); a name the SQL does not hold is ignored.
void bindTexts(sqlite3_stmt* st, const QList<QPair<QString, QString>>& values);
// The engine's message for the last failure of db, as a DbError.
[[noreturn]] void fail(sqlite3* db);

// One prepared statement, finalized when the object ends. Throws platform::db::DbError when the
// SQL does not compile.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace engine
