/*
 * Runs queries directly on a read-only SQLite connection and touches every non-null value, so that
 * a timing covers the full read. Each SQL text is compiled once and kept in m_statements for later
 * calls with other values. The destructor finalizes them before closing, because sqlite3_close
 * refuses a connection with open statements.
 */
#include "bench/engine/EngineReader.h"

#include "bench/engine/EngineDatei.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

EngineReader::EngineReader(const QString& file) : m_db(engine::openFile(file, SQLITE_OPEN_READONLY)) {}

EngineReader::~EngineReader() {
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    sqlite3_close(m_db);
}

qint64 EngineReader::read(const QString& sql, const QList<QPair<QString, QString>>& values) {
    // A reference into the map: preparing fills the entry in place, and a failed one is removed
    // again.
    sqlite3_stmt*& st = m_statements[sql];
    if (!st) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st,
                               nullptr) != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
            m_statements.remove(sql);
            throw platform::db::DbError(message);
        }
    }
    sqlite3_reset(st);
    // A reset keeps old bindings, so without this a name missing from values would keep the last
    // call's text.
    sqlite3_clear_bindings(st);
    engine::bindTexts(st, values);
    qint64 rows = 0;
    const int columns = sqlite3_column_count(st);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                m_touched += quint64(sqlite3_column_int64(st, c));
                break;
            case SQLITE_FLOAT:
                m_touched += quint64(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                break;
            default: {
                const unsigned char* p = sqlite3_column_text(st, c);
                const int n = sqlite3_column_bytes(st, c);
                // Length plus last byte: the text AB adds 2 + 66 = 68.
                m_touched += quint64(n) + (n > 0 ? p[n - 1] : 0);
                break;
            }
            }
        }
    }
    if (rc != SQLITE_DONE)
        engine::fail(m_db);
    // Ends the statement's read, so that it holds no lock until the next call.
    sqlite3_reset(st);
    return rows;
}
