/*
 * Turns a database into sorted text lines that can be compared as lists, and keeps a copy of its
 * file beside it so that an action can be repeated from one state. Both copying and restoring
 * close the connections before they touch the file.
 */
#include "tests/support/DatabaseRows.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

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
    // The SELECT names no order, so sorting makes two readings of the same rows equal.
    rows.sort();
    return rows;
}

QStringList rowsWithNewIdsMasked(const QStringList& rows, const QStringList& before) {
    static const QRegularExpression id(QStringLiteral("^\\d{14}$"));
    QSet<QString> known;
    for (const QString& row : before)
        for (const QString& v : row.split(QLatin1Char('|')))
            if (id.match(v).hasMatch())
                known.insert(v);
    QStringList masked;
    for (const QString& row : rows) {
        QStringList values = row.split(QLatin1Char('|'));
        // If 20240101120000 is absent from the earlier rows it becomes <neu>; one found there
        // stays, so a changed reference to an old row still shows.
        for (QString& v : values)
            if (id.match(v).hasMatch() && !known.contains(v))
                v = QStringLiteral("<neu>");
        masked << values.join(QLatin1Char('|'));
    }
    masked.sort();
    return masked;
}

DatabaseCopy::DatabaseCopy(const QString& alias)
    : m_file(platform::db::databaseFile(platform::db::aliasFolder(alias))) {
    platform::db::closeConnections();
    // QFile::copy does not overwrite, so a copy left by an aborted run must go first.
    QFile::remove(m_file + QStringLiteral(".kopie"));
    if (!QFile::copy(m_file, m_file + QStringLiteral(".kopie")))
        qFatal("DatabaseCopy: %s cannot be copied", qPrintable(m_file));
}

DatabaseCopy::~DatabaseCopy() {
    QFile::remove(m_file + QStringLiteral(".kopie"));
}

void DatabaseCopy::restore() const {
    platform::db::closeConnections();
    QFile::remove(m_file);
    if (!QFile::copy(m_file + QStringLiteral(".kopie"), m_file))
        qFatal("DatabaseCopy: %s cannot be restored", qPrintable(m_file));
}
