/*
 * Turns column values into conditions, the conditions into a WHERE text with placeholders, and
 * binds the values to the prepared statement.
 */
#include "common/Zeilenfilter.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

platform::db::Conditions Bedingungen(const platform::db::ColumnValues& wo) {
    platform::db::Conditions c;
    c.reserve(wo.size());
    for (const auto& w : wo)
        c.append({w.first, w.second});
    return c;
}

QString FilterText(const platform::db::Conditions& wo) {
    QStringList bed;
    // The position in the list names the placeholder, so BindeFilter must get the same list in the
    // same order.
    for (int i = 0; i < wo.size(); ++i)
        bed << QStringLiteral("%1 %2 :w%3")
                   .arg(platform::db::sqlIdentifier(wo.at(i).column),
                        wo.at(i).notEqual ? QStringLiteral("<>") : QStringLiteral("="))
                   .arg(i);
    return bed.isEmpty() ? QString() : QStringLiteral(" WHERE ") + bed.join(QStringLiteral(" AND "));
}

void BindeFilter(platform::db::Statement& st, const platform::db::Conditions& wo) {
    for (int i = 0; i < wo.size(); ++i)
        st.bind(QStringLiteral(":w%1").arg(i), wo.at(i).value);
}

// A "<>" condition on the project column does not count, because it would reach the other
// projects' rows. An empty filter throws too.
void VerlangeProjekt(const platform::db::Conditions& wo, const QString& sProjekt, const QString& sWas,
                     const QString& sZeilen) {
    for (const auto& c : wo)
        if (!c.notEqual && c.column.compare(sProjekt, Qt::CaseInsensitive) == 0)
            return;
    throw platform::db::DbError(QStringLiteral("%1 von %2 ohne Projekt").arg(sWas, sZeilen));
}
