// Copying a selection of rows in one INSERT ... SELECT, for the cases in which that gives exactly
// what the row-by-row path of Query gives (values that Query would convert fall back to it).

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

namespace platform::db {

namespace {

// Source databases attached to a connection and not yet detached: a database read inside a
// transaction can only be detached once that transaction has ended.
struct Attached {
    QString connection;
    QString schema;
    QString file;
};

// SQLite's limit of attached databases per connection (SQLITE_MAX_ATTACHED).
constexpr int kMaxAttached = 10;

QList<Attached>& pendingDetaches() {
    static QList<Attached> list;
    return list;
}

struct Column {
    QString name;
    char affinity = 'T';
};

QList<Column> columnsOf(const QSqlDatabase& db, const QString& schema, const QString& table) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(:t, :s)"));
    q.bindValue(QStringLiteral(":t"), plainTableName(table));
    q.bindValue(QStringLiteral(":s"), schema);
    internal::exec(q);
    QList<Column> cols;
    while (q.next())
        cols.append({q.value(0).toString(), internal::affinity(q.value(1).toString())});
    return cols;
}

// The SQLite file behind an alias, a folder or the path of a single database file.
QString databasePath(const QString& alias) {
    if (!aliasExists(alias) && isDatabaseFilePath(alias))
        return QDir::cleanPath(QFileInfo(alias).absoluteFilePath());
    return databaseFile(aliasFolder(alias));
}

// The storage types a column keeps unchanged when Query writes them; others Query converts.
QString keptTypes(char affinity) {
    switch (affinity) {
    case 'T':
        return QStringLiteral("'text', 'null'");
    case 'R':
        return QStringLiteral("'real', 'integer', 'null'");
    case 'I':
        return QStringLiteral("'integer', 'null'");
    case 'N':
        return QStringLiteral("'integer', 'real', 'null'");
    default:
        return {};
    }
}

// A column of this name takes the place of the rowid in SQL.
bool hidesRowid(const QString& column) {
    return column.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0;
}

// Binds a text as Query does: never NULL.
QString boundText(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

bool sameDatabase(const QString& a, const QString& b) {
    return databasePath(a) == databasePath(b);
}

namespace internal {

void detachPending(const QString& connectionName) {
    QList<Attached>& list = pendingDetaches();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).connection != connectionName)
            continue;
        const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (!db.isOpen()) {
            list.removeAt(i);
            continue;
        }
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("DETACH DATABASE ") + list.at(i).schema)) {
            list.removeAt(i);
            continue;
        }
        // Still held by an open transaction: the next release tries again. Gone: forget it.
        bool present = false;
        QSqlQuery l(db);
        l.exec(QStringLiteral("PRAGMA database_list"));
        while (l.next())
            present = present || l.value(1).toString() == list.at(i).schema;
        if (!present)
            list.removeAt(i);
    }
}

} // namespace internal

int copyRowsDirect(const QString& sourceAlias, const QString& sourceTable, const QString& targetAlias,
                   const QString& targetTable, const QList<QPair<QString, QString>>& where,
                   const QList<QPair<QString, QString>>& set) {
    static int attachCounter = 0;
    const QSqlDatabase target = connectionForAlias(targetAlias);
    const QString connection = target.connectionName();
    internal::detachPending(connection);
    QString schema = QStringLiteral("main");
    // Compared by file, without opening the source (which would create a missing one).
    const QString file = databasePath(sourceAlias);
    // A file from outside is read only through its own defensive connection, row by row.
    if (internal::isForeignFile(file))
        return -1;
    if (file != databasePath(targetAlias)) {
        // ATTACH would create a missing file; the row path reports it.
        if (!QFileInfo(file).isFile())
            return -1;
        // A source read before in the same transaction is still attached: read it there. Many
        // sources in one transaction (an import) cannot all be attached: the rest go row by row.
        int attached = 0;
        for (const Attached& a : std::as_const(pendingDetaches())) {
            if (a.connection != connection)
                continue;
            ++attached;
            if (a.file == file)
                schema = a.schema;
        }
        if (schema == QLatin1String("main")) {
            if (attached >= kMaxAttached)
                return -1;
            schema = QStringLiteral("qor_src%1").arg(++attachCounter);
            QSqlQuery a(target);
            a.prepare(QStringLiteral("ATTACH DATABASE :file AS ") + schema);
            a.bindValue(QStringLiteral(":file"), file);
            internal::exec(a);
            pendingDetaches().append({connection, schema, file});
        }
    }
    struct DetachAtEnd {
        QString connection;
        ~DetachAtEnd() { internal::detachPending(connection); }
    } detachAtEnd{connection};

    const QList<Column> sourceCols = columnsOf(target, schema, sourceTable);
    const QList<Column> targetCols = columnsOf(target, QStringLiteral("main"), targetTable);
    if (sourceCols.isEmpty() || targetCols.isEmpty())
        return -1;
    QHash<QString, Column> targetByName;
    for (const Column& c : targetCols)
        targetByName.insert(c.name.toLower(), c);
    QHash<QString, QString> sourceByName;
    QHash<QString, char> sourceAffinity;
    for (const Column& c : sourceCols) {
        if (!targetByName.contains(c.name.toLower()))
            return -1;
        sourceByName.insert(c.name.toLower(), c.name);
        sourceAffinity.insert(c.name.toLower(), c.affinity);
    }
    // A column set twice keeps the last value, as a second assignment would.
    QHash<QString, int> setIndex;
    for (int i = 0; i < set.size(); ++i) {
        const auto it = targetByName.constFind(set.at(i).first.toLower());
        if (it == targetByName.constEnd() || it->affinity != 'T')
            return -1;
        setIndex.insert(set.at(i).first.toLower(), i);
    }

    QStringList insertCols, selectExprs, checks;
    for (const Column& c : targetCols) {
        const QString key = c.name.toLower();
        insertCols << quoteIdentifier(c.name);
        if (setIndex.contains(key)) {
            selectExprs << QStringLiteral(":set%1").arg(setIndex.value(key));
        } else if (sourceByName.contains(key)) {
            const QString col = QStringLiteral("s.") + quoteIdentifier(sourceByName.value(key));
            selectExprs << (c.affinity == 'T' ? QStringLiteral("COALESCE(%1, '')").arg(col) : col);
            const QString kept = keptTypes(c.affinity);
            // A text column read into a text column holds text or NULL already (the engine stores
            // numbers given to a text column as text, and this layer writes no blobs): testing
            // each of its values would cost more than the copy.
            const bool bTextZuText = c.affinity == 'T' && sourceAffinity.value(key) == 'T';
            if (!kept.isEmpty() && !bTextZuText)
                checks << QStringLiteral("typeof(%1) NOT IN (%2)").arg(col, kept);
        } else {
            selectExprs << (c.affinity == 'T' ? QStringLiteral("''") : QStringLiteral("NULL"));
        }
    }
    const QString sourceName = schema + QLatin1Char('.') + quoteIdentifier(plainTableName(sourceTable));
    const QString from = QStringLiteral(" FROM ") + sourceName + QStringLiteral(" AS s");
    auto conditionsOn = [&where](const QString& alias) {
        QStringList conditions;
        for (int i = 0; i < where.size(); ++i)
            conditions
                << QStringLiteral("%1.%2 = :where%3").arg(alias, quoteIdentifier(where.at(i).first)).arg(i);
        return conditions.join(QStringLiteral(" AND "));
    };
    QString whereSql = QStringLiteral(" WHERE 1 = 1");
    // The number of rows selected, read through the key's index alone.
    QString countSql = QStringLiteral("SELECT count(*) FROM ") + sourceName;
    if (!where.isEmpty()) {
        countSql += QStringLiteral(" AS k WHERE ") + conditionsOn(QStringLiteral("k"));
        // The rows are found through the key's index but read in the table's own order: the
        // source's pages are then visited one after the other, not at random, and the copies
        // keep the order the rows have in the source.
        const QString keys = QStringLiteral("SELECT k.rowid FROM ") + sourceName +
                             QStringLiteral(" AS k WHERE ") + conditionsOn(QStringLiteral("k"));
        bool rowidUsable = true;
        for (const Column& c : sourceCols)
            rowidUsable = rowidUsable && !hidesRowid(c.name);
        // A table without rowid refuses the statement; it is read by the key alone.
        if (rowidUsable)
            rowidUsable = QSqlQuery(target).prepare(keys + QStringLiteral(" LIMIT 0"));
        if (rowidUsable)
            whereSql = QStringLiteral(" WHERE s.rowid IN (") + keys + QLatin1Char(')');
        else
            whereSql = QStringLiteral(" WHERE ") + conditionsOn(QStringLiteral("s"));
    }
    auto bindWhere = [&where](QSqlQuery& q) {
        for (int i = 0; i < where.size(); ++i)
            q.bindValue(QStringLiteral(":where%1").arg(i), boundText(where.at(i).second));
    };

    const QString insertSql =
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3")
            .arg(quoteIdentifier(plainTableName(targetTable)), insertCols.join(QStringLiteral(", ")),
                 selectExprs.join(QStringLiteral(", "))) +
        from + whereSql;
    auto copy = [&](const QString& sql) {
        QSqlQuery insert(target);
        if (!insert.prepare(sql))
            throw DbError(internal::engineText(insert));
        bindWhere(insert);
        for (auto it = setIndex.constBegin(); it != setIndex.constEnd(); ++it)
            insert.bindValue(QStringLiteral(":set%1").arg(it.value()), boundText(set.at(it.value()).second));
        internal::exec(insert);
        return insert.numRowsAffected();
    };
    if (checks.isEmpty())
        return copy(insertSql);

    // One pass over the rows: those whose values Query would convert are left out, and a copy
    // that left any out is undone, so that the caller copies row by row instead.
    QSqlQuery count(target);
    if (!count.prepare(countSql))
        throw DbError(internal::engineText(count));
    bindWhere(count);
    internal::exec(count);
    const qint64 selected = count.next() ? count.value(0).toLongLong() : -1;
    count.finish();
    internal::execSql(target, QStringLiteral("SAVEPOINT qor_direct_copy"));
    struct UndoUnlessKept {
        QSqlDatabase db;
        bool keep = false;
        ~UndoUnlessKept() {
            QSqlQuery q(db);
            if (!keep)
                q.exec(QStringLiteral("ROLLBACK TO qor_direct_copy"));
            q.exec(QStringLiteral("RELEASE qor_direct_copy"));
        }
    } undo{target};
    const int copied = copy(insertSql + QStringLiteral(" AND NOT (") + checks.join(QStringLiteral(" OR ")) +
                            QLatin1Char(')'));
    if (copied != selected)
        return -1;
    undo.keep = true;
    return copied;
}

} // namespace platform::db
