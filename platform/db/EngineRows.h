#pragma once

// Rows written and read through the engine's own statements (SQLite), for bulk work: no value
// passes through QVariant or UTF-16 unless it must be converted. Shared by the files of the
// database layer only.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db::internal {

// The engine's connection behind a connection of the layer. Throws DbError for another driver.
sqlite3* engineHandle(const QSqlDatabase& db);

// One prepared statement of the engine on a connection of the layer, kept in the connection's pool
// (takeEngineStatement, or inside an EngineInsert) and finalized before the connection closes, even
// while a Statement still holds it. Throws DbError when the SQL does not compile or holds more
// than one statement.
class EngineStatement {
public:
    EngineStatement(sqlite3* db, const QString& sql);
    ~EngineStatement();
    EngineStatement(const EngineStatement&) = delete;
    EngineStatement& operator=(const EngineStatement&) = delete;

    bool isOpen() const { return m_stmt != nullptr; }
    void finalize();
    sqlite3* db() const { return m_db; }
    sqlite3_stmt* handle() const { return m_stmt; }
    // Whether running it changes the database (writesData), for the fault injection.
    bool writes() const { return m_writes; }

    // The result's column names and the positions last looked up, kept with the prepared
    // statement so that each use does not read them again; forgotten when the schema changes.
    struct Columns {
        bool read = false;
        QStringList names;
        QHash<QString, int> byLowerName;
        QStringList positionsFor; // held, so that the same list is recognised by its data's address
        QList<int> positions;
    };
    Columns& columns() { return m_columns; }
    void forgetColumns() { m_columns = {}; }

private:
    Columns m_columns;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_writes = true;
};

// A prepared INSERT that writes one row at a time: begin(), then each parameter by set() or
// setStored(), then write(). Kept per connection like the prepared queries (engineInsert) and
// finalized before the connection closes.
class EngineInsert {
public:
    EngineInsert(sqlite3* db, const QString& sql);

    bool isOpen() const { return m_prepared.isOpen(); }
    void finalize() { m_prepared.finalize(); }

    void begin();
    // Parameter i gets value, converted for a column of that affinity as toStorage does; column
    // names the column in messages.
    void set(int i, char affinity, const QVariant& value, const QString& column);
    // Parameter i gets column c of the current row of an engine statement on another connection,
    // passed over unchanged where the column keeps its storage type, else converted as set() does.
    // The source must stay on that row until write().
    void setStored(int i, char affinity, sqlite3_stmt* source, int c, const QString& column);
    // Binds the row and writes it; parameters from `given` on get '' (text columns outside the set).
    void write(int given);

private:
    struct Cell {
        enum Kind : char { Null, Text, ForeignText, Real, Integer, Blob, ForeignBlob } kind = Null;
        qsizetype offset = 0; // Text: in m_text
        qsizetype length = 0;
        const void* foreign = nullptr; // ForeignText/ForeignBlob: the source's own bytes
        double real = 0;
        qint64 integer = 0;
        QByteArray blob;
    };
    void appendText(Cell& cell, const QString& text);

    EngineStatement m_prepared;
    QList<Cell> m_cells;
    // The row's converted text (UTF-8, the databases' encoding), bound in place once the row is
    // complete, so that neither the engine nor the allocator copies each value of a bulk write.
    QByteArray m_text;
};

// Stored text as the layer reads it: UTF-8, a byte-order mark at its start kept as a character
// (as the driver keeps it), each malformed sequence replaced by U+FFFD; *replaced tells whether
// one was.
QString textAsRead(const char* bytes, int n, bool* replaced = nullptr);

// A value of the engine as the layer reads it: NULL empty, integers as qlonglong, reals as double,
// text as QString (textAsRead; a text with a malformed sequence as ReplacedText), a blob as
// QByteArray.
QVariant valueAsRead(sqlite3_value* v);

// Binds value to parameter i (from 1) of an engine statement by the layer's rules: a null text
// as '', an empty value as NULL, whole numbers as integers, reals as reals, bytes as a blob, dates
// and times as ISO text, anything else as its text (UTF-8, appended to `texts`, which must outlive
// the statement's run). Returns the engine's result code.
int bindEngineValue(sqlite3_stmt* st, int i, const QVariant& value, QList<QByteArray>& texts);

// "INSERT INTO table (columns…, other text columns) VALUES (?, …)" for the columns (checked
// against the table; their affinities into `affinities`); the table's text columns outside the set
// follow, to get ''. Throws DbError for a missing table or column.
QString insertSql(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                  QList<char>& affinities);

} // namespace platform::db::internal
