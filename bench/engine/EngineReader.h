#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Reads rows straight through the engine's own statements from a database file of its own,
// opened read-only beside every connection of the database layer: the floor against which the
// benchmarks measure a pass that reads the same rows through the layer. Each statement is
// prepared once.
class EngineReader {
public:
    // Throws platform::db::DbError when the file cannot be opened.
    explicit EngineReader(const QString& file);
    ~EngineReader();
    EngineReader(const EngineReader&) = delete;
    EngineReader& operator=(const EngineReader&) = delete;

    // Runs one SELECT, its named parameters bound as texts, and reads every value of every row as
    // the layer receives it (a text's bytes, a number as a number). Returns the rows read.
    // Throws platform::db::DbError.
    qint64 read(const QString& sql, const QList<QPair<QString, QString>>& values = {});
    // A sum over every value read, so that no read can be left out.
    quint64 touched() const { return m_touched; }

private:
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
    quint64 m_touched = 0;
};
