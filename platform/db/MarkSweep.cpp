#include "platform/db/MarkSweep.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"

#include <QRegularExpression>

#include <functional>

namespace platform::db {

namespace {

// Table and column names come from code, never from the user; still, only plain names reach SQL.
const QString& checkedName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Ungültiger Name: ") + name);
    return name;
}

// " AND a = :w0 AND b <> :w1" with the bindings, names prefixed so that lists do not collide.
QString whereSql(const Conditions& conditions, const QString& prefix,
                 QList<QPair<QString, QVariant>>& bindings) {
    QString sql;
    for (int i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions.at(i);
        const QString param = QStringLiteral(":%1%2").arg(prefix).arg(i);
        sql += QStringLiteral(" AND ") + checkedName(c.column) +
               (c.notEqual ? QStringLiteral(" <> ") : QStringLiteral(" = ")) + param;
        bindings.append({param, c.value});
    }
    return sql;
}

// " AND (ID IS NULL OR ID NOT IN (:x0, :x1))": the rows of `ids` are left alone.
QString notInSql(const QString& column, const QStringList& ids, const QString& prefix,
                 QList<QPair<QString, QVariant>>& bindings) {
    if (ids.isEmpty())
        return {};
    QStringList params;
    for (int i = 0; i < ids.size(); ++i) {
        params << QStringLiteral(":%1%2").arg(prefix).arg(i);
        bindings.append({params.back(), ids.at(i)});
    }
    return QStringLiteral(" AND (") + column + QStringLiteral(" IS NULL OR ") + column +
           QStringLiteral(" NOT IN (") + params.join(QStringLiteral(", ")) + QStringLiteral("))");
}

void bindAll(Query& q, const QList<QPair<QString, QVariant>>& bindings) {
    for (const auto& b : bindings)
        q.bind(b.first, b.second);
}

QString idOf(const ColumnValues& row, const QString& idColumn) {
    for (const auto& v : row)
        if (v.first.compare(idColumn, Qt::CaseInsensitive) == 0)
            return v.second.toString();
    return {};
}

bool hasColumn(const ColumnValues& row, const QString& column) {
    for (const auto& v : row)
        if (v.first.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The rows kept: named by `kept`, and those with values of their own.
QStringList keptIds(const GridSave& save) {
    QStringList ids = save.kept;
    for (const ColumnValues& values : save.keptValues)
        ids << idOf(values, save.idColumn);
    return ids;
}

// The rows the mark step marks: " WHERE 1 = 1 AND ..." of the mark scope, the filter's rows left
// out, the kept ones too.
QString markWhere(const GridSave& save, QList<QPair<QString, QVariant>>& b) {
    QString sql = QStringLiteral(" WHERE 1 = 1") +
                  whereSql(save.markScope.isEmpty() ? save.scope : save.markScope, QStringLiteral("m"), b);
    // A row the filter keeps (or whose column is empty) is not marked.
    for (int i = 0; i < save.markFilter.size(); ++i) {
        const Condition& c = save.markFilter.at(i);
        const QString param = QStringLiteral(":k%1").arg(i);
        sql += c.notEqual
                   ? QStringLiteral(" AND (") + checkedName(c.column) + QStringLiteral(" IS NULL OR ") + c.column +
                         QStringLiteral(" <> ") + param + QLatin1Char(')')
                   : QStringLiteral(" AND ") + checkedName(c.column) + QStringLiteral(" = ") + param;
        b.append({param, c.value});
    }
    return sql + notInSql(save.idColumn, keptIds(save), QStringLiteral("km"), b);
}

// The rows the sweep deletes once the mark is set: " WHERE mark = ... AND ...".
QString sweepWhere(const GridSave& save, QList<QPair<QString, QVariant>>& b) {
    b.append({QStringLiteral(":qorMark"), save.markValue});
    return QStringLiteral(" WHERE ") + save.markColumn + QStringLiteral(" = :qorMark") +
           whereSql(save.sweepScope.isEmpty() ? save.scope : save.sweepScope, QStringLiteral("w"), b) +
           notInSql(save.idColumn, keptIds(save), QStringLiteral("kw"), b);
}

// Each grid row's stored row, looked up by its identifier, in edit (or append) mode with the
// row's values set and its mark cleared; `row` returns false to stop. With `kept` (the rows of
// keptValues) a row takes its values only where it is stored: nothing is appended, its mark stays.
void eachRowSet(const GridSave& save, const std::vector<ColumnValues>& rows, bool kept,
                const std::function<bool(Query&, bool found)>& row) {
    QList<QPair<QString, QVariant>> scopeBindings;
    const QString scopeWhere =
        save.lookUpInScope ? whereSql(save.scope, QStringLiteral("s"), scopeBindings) : QString();
    Query q(save.alias);
    q.setSql(QStringLiteral("SELECT * FROM ") + save.table + QStringLiteral(" WHERE ") + save.idColumn +
             QStringLiteral(" = :qorId") + scopeWhere);
    for (const ColumnValues& values : rows) {
        const QString rowId = idOf(values, save.idColumn);
        if (rowId.isEmpty())
            throw DbError(QStringLiteral("Zeile ohne Kennung in ") + save.table);
        q.close();
        q.clearBindings();
        q.bind(QStringLiteral(":qorId"), rowId);
        bindAll(q, scopeBindings);
        q.open();
        const bool found = q.recordCount() == 1;
        if (found) {
            q.first();
            q.edit();
        } else if (kept) {
            continue;
        } else {
            q.append();
            for (const Condition& c : save.scope)
                if (!c.notEqual && !hasColumn(values, c.column))
                    q.setField(c.column, c.value);
        }
        for (const auto& v : values)
            q.setField(v.first, v.second);
        if (!kept)
            q.setField(save.markColumn, QString());
        if (!row(q, found))
            break;
    }
    q.close();
}

int countRows(const GridSave& save, const QString& where, const QList<QPair<QString, QVariant>>& b) {
    Query q(save.alias, QStringLiteral("SELECT count(*) AS n FROM ") + save.table + where);
    bindAll(q, b);
    q.open();
    return q.fieldInt(QStringLiteral("n"));
}

// Whether the save would leave the table as it is: every grid row stored with its values, no
// row to delete. A read-only database refuses even such a save; it is then no failure.
bool changesNothing(const GridSave& save, const std::vector<ColumnValues>& rows) {
    QStringList ids;
    for (const ColumnValues& values : rows)
        ids << idOf(values, save.idColumn);
    QList<QPair<QString, QVariant>> bm, bs;
    if (save.mark &&
        countRows(save, markWhere(save, bm) + notInSql(save.idColumn, ids, QStringLiteral("rm"), bm), bm) > 0)
        return false;
    if (countRows(save, sweepWhere(save, bs) + notInSql(save.idColumn, ids, QStringLiteral("rw"), bs), bs) > 0)
        return false;
    bool same = true;
    const auto unchanged = [&same](Query& q, bool found) {
        same = found && !q.postWouldWrite();
        q.cancel();
        return same;
    };
    eachRowSet(save, rows, false, unchanged);
    if (same)
        eachRowSet(save, save.keptValues, true, unchanged);
    return same;
}

} // namespace

namespace {

void markWriteSweep(const GridSave& save, const std::vector<ColumnValues>& rows) {
    // 1. Mark.
    if (save.mark) {
        QList<QPair<QString, QVariant>> b{{QStringLiteral(":qorMark"), save.markValue}};
        Query q(save.alias, QStringLiteral("UPDATE ") + save.table + QStringLiteral(" SET ") + save.markColumn +
                                QStringLiteral(" = :qorMark") + markWhere(save, b));
        bindAll(q, b);
        q.execSql();
    }

    // 2. Write every grid row by its identifier, and what kept rows take all the same.
    const auto post = [](Query& q, bool) {
        q.post();
        return true;
    };
    eachRowSet(save, rows, false, post);
    eachRowSet(save, save.keptValues, true, post);

    // 3. Sweep.
    QList<QPair<QString, QVariant>> b;
    Query del(save.alias, QStringLiteral("DELETE FROM ") + save.table + sweepWhere(save, b));
    bindAll(del, b);
    del.execSql();
}

} // namespace

void markAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows) {
    if (save.scope.isEmpty())
        throw DbError(QStringLiteral("Speichern ohne Bereich: ") + save.table);
    checkedName(save.table);
    checkedName(save.idColumn);
    checkedName(save.markColumn);
    try {
        markWriteSweep(save, rows);
    } catch (const DbError& e) {
        // A read-only database refuses the first write, before anything is written, also of a
        // save that would leave the table as it is (a page left unchanged): that one is no failure.
        if (isReadOnlyRefusal(e.message()) && changesNothing(save, rows))
            return;
        throw;
    }
}

bool saveByMarkAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows,
                        const DbErrorText& error) {
    return runInTransaction(save.alias, error, [&] { markAndSweep(save, rows); });
}

} // namespace platform::db
