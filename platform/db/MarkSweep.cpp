#include "platform/db/MarkSweep.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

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

} // namespace

void markAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows) {
    if (save.scope.isEmpty())
        throw DbError(QStringLiteral("Speichern ohne Bereich: ") + save.table);
    const QString& table = checkedName(save.table);
    const QString& id = checkedName(save.idColumn);
    const QString& mark = checkedName(save.markColumn);

    // 1. Mark.
    if (save.mark) {
        QList<QPair<QString, QVariant>> b{{QStringLiteral(":qorMark"), save.markValue}};
        const QString where =
            whereSql(save.markScope.isEmpty() ? save.scope : save.markScope, QStringLiteral("m"), b);
        QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + mark +
                      QStringLiteral(" = :qorMark WHERE 1 = 1") + where;
        // A row the filter keeps (or whose column is empty) is not marked.
        for (int i = 0; i < save.markFilter.size(); ++i) {
            const Condition& c = save.markFilter.at(i);
            const QString param = QStringLiteral(":k%1").arg(i);
            sql += c.notEqual
                       ? QStringLiteral(" AND (") + checkedName(c.column) + QStringLiteral(" IS NULL OR ") +
                             c.column + QStringLiteral(" <> ") + param + QLatin1Char(')')
                       : QStringLiteral(" AND ") + checkedName(c.column) + QStringLiteral(" = ") + param;
            b.append({param, c.value});
        }
        sql += notInSql(id, save.kept, QStringLiteral("km"), b);
        Query q(save.alias, sql);
        bindAll(q, b);
        q.execSql();
    }

    // 2. Write every grid row by its identifier.
    QList<QPair<QString, QVariant>> scopeBindings;
    const QString scopeWhere =
        save.lookUpInScope ? whereSql(save.scope, QStringLiteral("s"), scopeBindings) : QString();
    Query q(save.alias);
    q.setSql(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + id +
             QStringLiteral(" = :qorId") + scopeWhere);
    for (const ColumnValues& row : rows) {
        const QString rowId = idOf(row, save.idColumn);
        if (rowId.isEmpty())
            throw DbError(QStringLiteral("Zeile ohne Kennung in ") + save.table);
        q.close();
        q.clearBindings();
        q.bind(QStringLiteral(":qorId"), rowId);
        bindAll(q, scopeBindings);
        q.open();
        if (q.recordCount() == 1) {
            q.first();
            q.edit();
        } else {
            q.append();
            for (const Condition& c : save.scope)
                if (!c.notEqual && !hasColumn(row, c.column))
                    q.setField(c.column, c.value);
        }
        for (const auto& v : row)
            q.setField(v.first, v.second);
        q.setField(save.markColumn, QString());
        q.post();
    }
    q.close();

    // 3. Sweep.
    QList<QPair<QString, QVariant>> b{{QStringLiteral(":qorMark"), save.markValue}};
    const QString where =
        whereSql(save.sweepScope.isEmpty() ? save.scope : save.sweepScope, QStringLiteral("w"), b) +
        notInSql(id, save.kept, QStringLiteral("kw"), b);
    Query del(save.alias, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + mark +
                              QStringLiteral(" = :qorMark") + where);
    bindAll(del, b);
    del.execSql();
}

bool saveByMarkAndSweep(const GridSave& save, const std::vector<ColumnValues>& rows,
                        const DbErrorText& error) {
    return runInTransaction(save.alias, error, [&] { markAndSweep(save, rows); });
}

} // namespace platform::db
