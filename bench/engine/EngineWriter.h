#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct sqlite3;

// Writes rows straight through the engine's own statements into a database file of its own, with
// the engine's durable commit (the journal and syncs of the layer's connections): the floor of
// what storing rows costs at least, beside EngineReader's floor of reading them.
class EngineWriter {
public:
    // Rows of one table as another file holds them: each row's rowid and its columns' values with
    // the engine's own types.
    struct Rows {
        struct Value {
            int iType = 0;
            qint64 iInteger = 0;
            double dReal = 0;
            QByteArray bytes; // text or blob
            bool operator==(const Value&) const = default;
        };
        QString table;
        QStringList columns;
        QList<QPair<qint64, QList<Value>>> rows;
    };

    // Throws platform::db::DbError when the file cannot be opened.
    explicit EngineWriter(const QString& file);
    ~EngineWriter();
    EngineWriter(const EngineWriter&) = delete;
    EngineWriter& operator=(const EngineWriter&) = delete;

    // The rows of `table` that `where` selects in the file `source` (its named parameters bound as
    // texts) and that this file holds with another value, with the columns that changed in any of
    // them. Throws platform::db::DbError, also for a row this file does not hold (rows are written by rowid).
    Rows changedRows(const QString& table, const QString& source, const QString& where,
                     const QList<QPair<QString, QString>>& values = {});
    // Writes the rows' values by their rowid, all in one transaction. Throws platform::db::DbError.
    void write(const QList<Rows>& rows);
    // Runs `sql` once per set of named values (bound as texts), all in one transaction.
    // Throws platform::db::DbError.
    void write(const QString& sql, const QList<QList<QPair<QString, QString>>>& valueSets);

private:
    sqlite3* m_db = nullptr;
};
