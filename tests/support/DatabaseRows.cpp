#include "tests/support/DatabaseRows.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

QStringList databaseRows(const QString& alias) {
    QStringList rows;
    for (const QString& table : platform::db::tableNames(alias)) {
        platform::db::Query q(alias, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QStringList line{table};
            for (const QString& f : q.fieldNames())
                line << q.fieldText(f);
            rows << line.join(QLatin1Char('|'));
        }
    }
    rows.sort();
    return rows;
}
