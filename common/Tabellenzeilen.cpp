#include "common/Tabellenzeilen.h"

#include "platform/db/Database.h"

std::unique_ptr<platform::db::Statement> NeueAuswahl(const QString& sAlias, const QString& sTabelle,
                                                     const QStringList& spalten,
                                                     const platform::db::ColumnValues& wo,
                                                     const QStringList& ordnung) {
    using platform::db::quoteIdentifier;
    QStringList cols, bed, ord;
    for (const QString& s : spalten)
        cols << quoteIdentifier(s);
    for (int i = 0; i < wo.size(); ++i)
        bed << QStringLiteral("%1 = :w%2").arg(quoteIdentifier(wo.at(i).first)).arg(i);
    for (const QString& s : ordnung)
        ord << quoteIdentifier(s);
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), quoteIdentifier(sTabelle));
    if (!bed.isEmpty())
        sql += QStringLiteral(" WHERE ") + bed.join(QStringLiteral(" AND "));
    if (!ord.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ord.join(QStringLiteral(", "));
    auto st = std::make_unique<platform::db::Statement>(sAlias, sql);
    for (int i = 0; i < wo.size(); ++i)
        st->bind(QStringLiteral(":w%1").arg(i), wo.at(i).second);
    return st;
}

int AendereZeilenwerte(const QString& sAlias, const QString& sTabelle, const QStringList& spalten,
                       const QList<QVariant>& werte, const QStringList& schluessel) {
    platform::db::ColumnValues setzen, wo;
    for (int i = 0; i < spalten.size(); ++i) {
        if (schluessel.contains(spalten.at(i), Qt::CaseInsensitive))
            wo.append({spalten.at(i), werte.at(i)});
        else
            setzen.append({spalten.at(i), werte.at(i)});
    }
    return platform::db::updateRows(sAlias, sTabelle, setzen, wo);
}
