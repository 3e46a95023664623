/*
 * Thin helpers over the SQLite C interface that turn its error codes into DbError. Where a handle
 * has to be released on failure, its message is copied first.
 */
#include "bench/engine/EngineDatei.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

namespace engine {

sqlite3* openFile(const QString& file, int flags) {
    sqlite3* db = nullptr;
    const QByteArray name = file.toUtf8();
    // SQLite hands back a handle even when opening fails, unless it could not allocate one, so it
    // must still be closed.
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw platform::db::DbError(message);
    }
    return db;
}

void bindTexts(sqlite3_stmt* st, const QList<QPair<QString, QString>>& values) {
    for (const auto& [name, value] : values) {
        const int i = sqlite3_bind_parameter_index(st, name.toUtf8().constData());
        if (i > 0) {
            const QByteArray bytes = value.toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, as bytes ends with this block.
            sqlite3_bind_text(st, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
    }
}

void fail(sqlite3* db) {
    throw platform::db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

Statement::Statement(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt,
                           nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        // The destructor does not run after a throwing constructor; finalizing a null statement
        // does nothing.
        sqlite3_finalize(m_stmt);
        throw platform::db::DbError(message);
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

} // namespace engine
