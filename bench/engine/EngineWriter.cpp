/*
 * Carries row changes from one SQLite file into another through raw statements. changedRows
 * compares the rows selected in a source file with those of the same rowid here and keeps the
 * differing ones, cut down to the columns that changed. Its result feeds the write that builds one
 * UPDATE per table; the other write repeats a given statement for each set of values. Both prepare
 * before the transaction opens, and an exception while rows are written rolls back the whole call.
 */
#include "bench/engine/EngineWriter.h"

#include "bench/engine/EngineDatei.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using engine::fail;
using EngineStatement = engine::Statement;

// Takes only SQLITE_DONE as success, so a statement that returns a row fails here. Without the
// reset SQLite would refuse the next bind; the bound values survive it.
void step(sqlite3* db, sqlite3_stmt* st) {
    if (sqlite3_step(st) != SQLITE_DONE)
        fail(db);
    sqlite3_reset(st);
}

// Sets only the member that fits the type, so comparing two values compares type and content: the
// integer 1 and the real 1.0 differ. The bytes are copied because SQLite's pointer ends with the
// next step or reset.
EngineWriter::Rows::Value valueOf(sqlite3_stmt* st, int c) {
    EngineWriter::Rows::Value v;
    v.iType = sqlite3_column_type(st, c);
    if (v.iType == SQLITE_INTEGER) {
        v.iInteger = sqlite3_column_int64(st, c);
    } else if (v.iType == SQLITE_FLOAT) {
        v.dReal = sqlite3_column_double(st, c);
    } else if (v.iType != SQLITE_NULL) {
        const void* p = v.iType == SQLITE_BLOB ? sqlite3_column_blob(st, c) : sqlite3_column_text(st, c);
        v.bytes = QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, c));
    }
    return v;
}

// i counts from 1. SQLITE_STATIC lets SQLite use the bytes without a copy, so v must live
// unchanged until the statement has run.
void bind(sqlite3_stmt* st, int i, const EngineWriter::Rows::Value& v) {
    switch (v.iType) {
    case SQLITE_NULL:
        sqlite3_bind_null(st, i);
        break;
    case SQLITE_INTEGER:
        sqlite3_bind_int64(st, i, v.iInteger);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(st, i, v.dReal);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
        break;
    default:
        sqlite3_bind_text(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
        break;
    }
}

// Runs f between BEGIN and COMMIT, rolling back when it throws.
template <class F> void inTransaction(sqlite3* db, F f) {
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db);
    try {
        f();
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db);
}

} // namespace

EngineWriter::EngineWriter(const QString& file) : m_db(engine::openFile(file, SQLITE_OPEN_READWRITE)) {
    // The page cache of the layer's project connections, filled as a connection of the program
    // holds it when it writes: the check reads every page of every table and index.
    sqlite3_exec(m_db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    // The layer's commit: the folder synced after the journal's removal.
    sqlite3_exec(m_db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    // Has to follow cache_size, or pages just read could be dropped again from a smaller cache.
    // Without a callback the findings are discarded.
    sqlite3_exec(m_db, "PRAGMA quick_check", nullptr, nullptr, nullptr);
}

EngineWriter::~EngineWriter() {
    sqlite3_close(m_db);
}

EngineWriter::Rows EngineWriter::changedRows(const QString& table, const QString& source,
                                             const QString& where,
                                             const QList<QPair<QString, QString>>& values) {
    sqlite3* src = engine::openFile(source, SQLITE_OPEN_READONLY);
    // Declared before the statement on src, so it is destroyed after it: sqlite3_close refuses a
    // connection that still has open statements.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closeSource(src, sqlite3_close);
    Rows result;
    result.table = table;
    const EngineStatement read(src, QStringLiteral("SELECT rowid, * FROM %1 WHERE %2").arg(table, where));
    engine::bindTexts(read.handle(), values);
    const int columns = sqlite3_column_count(read.handle());
    for (int c = 1; c < columns; ++c)
        result.columns << QString::fromUtf8(sqlite3_column_name(read.handle(), c));
    std::vector<bool> changed(size_t(columns - 1), false);
    // Both files must have the table's columns in the same order, since values are compared by
    // position. Column c here is column c + 1 of the read, where the rowid comes first.
    const EngineStatement own(m_db, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?1").arg(table));
    int rcRead = SQLITE_ROW;
    while ((rcRead = sqlite3_step(read.handle())) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(read.handle(), 0);
        QList<Rows::Value> row;
        for (int c = 1; c < columns; ++c)
            row << valueOf(read.handle(), c);
        sqlite3_bind_int64(own.handle(), 1, rowid);
        if (sqlite3_step(own.handle()) != SQLITE_ROW)
            throw platform::db::DbError(QStringLiteral("row %1 of %2 is missing").arg(rowid).arg(table));
        bool same = true;
        for (int c = 0; c < row.size(); ++c) {
            // No early exit: every differing column has to be marked, not just the first.
            if (valueOf(own.handle(), c) != row[c]) {
                same = false;
                changed[size_t(c)] = true;
            }
        }
        sqlite3_reset(own.handle());
        if (!same)
            result.rows.append({rowid, row});
    }
    if (rcRead != SQLITE_DONE)
        fail(src);
    // Only the columns that changed in some row are written, as a pass sets its own columns.
    for (int c = int(changed.size()) - 1; c >= 0; --c) {
        // Going backwards keeps the lower indexes valid: with a, b, c and only b changed, 2 goes
        // first, then 0.
        if (changed[size_t(c)])
            continue;
        result.columns.removeAt(c);
        for (auto& row : result.rows)
            row.second.removeAt(c);
    }
    return result;
}

void EngineWriter::write(const QList<Rows>& rows) {
    std::vector<std::unique_ptr<EngineStatement>> statements;
    for (const Rows& r : rows) {
        // For table T with columns a and b: UPDATE T SET a = ?1, b = ?2 WHERE rowid = ?3.
        QString sql = QStringLiteral("UPDATE %1 SET ").arg(r.table);
        for (int c = 0; c < r.columns.size(); ++c)
            sql += (c ? QStringLiteral(", ") : QString()) + r.columns[c] + QStringLiteral(" = ?") +
                   QString::number(c + 1);
        sql += QStringLiteral(" WHERE rowid = ?") + QString::number(r.columns.size() + 1);
        statements.push_back(std::make_unique<EngineStatement>(m_db, sql));
    }
    inTransaction(m_db, [&] {
        for (int t = 0; t < rows.size(); ++t) {
            sqlite3_stmt* st = statements[size_t(t)]->handle();
            const int n = int(rows[t].columns.size());
            for (const auto& [rowid, values] : rows[t].rows) {
                for (int c = 0; c < n; ++c)
                    bind(st, c + 1, values[c]);
                sqlite3_bind_int64(st, n + 1, rowid);
                step(m_db, st);
            }
        }
    });
}

void EngineWriter::write(const QString& sql, const QList<QList<QPair<QString, QString>>>& valueSets) {
    const EngineStatement st(m_db, sql);
    inTransaction(m_db, [&] {
        for (const auto& values : valueSets) {
            // A reset keeps bindings, so without this a name missing from one set would still
            // carry the value of the set before; now it is NULL.
            sqlite3_clear_bindings(st.handle());
            engine::bindTexts(st.handle(), values);
            step(m_db, st.handle());
        }
    });
}
