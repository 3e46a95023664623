#pragma once

#include "platform/PlatformExport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {

struct PLATFORM_EXPORT ColumnDef {
    QString name;
    QString type; // CHAR, FLOAT, INTEGER, SMALLINT, AUTOINC, DATE, TIME, TIMESTAMP, BOOLEAN, MEMO, BLOB
    QString size; // length of CHAR columns
    bool key = false;
    // The declared type in SQLite; keeps the length of text columns ("CHAR(20)").
    QString sqlType() const;
};

struct PLATFORM_EXPORT TableDef {
    QString database; // projekt, main, wdm, projdat
    QString name;
    QList<ColumnDef> columns;
    const ColumnDef* column(const QString& name) const;
    QStringList columnNames() const;
};

// The schema catalogue of data/schema/tables.csv: every table of the system with its columns.
class PLATFORM_EXPORT SchemaCatalogue {
public:
    // Throws DbError naming the file and line when the catalogue is malformed.
    static SchemaCatalogue load(const QString& file);

    const QList<TableDef>& tables() const { return m_tables; }
    QList<TableDef> tablesOf(const QString& database) const;
    const TableDef* find(const QString& table) const;

private:
    QList<TableDef> m_tables;
};

// Creates the table in the database of alias as the catalogue defines it.
PLATFORM_EXPORT void createTable(const QString& alias, const TableDef& def);
// The same on a connection given by folder (building databases before any alias exists).
PLATFORM_EXPORT void createTableInFolder(const QString& folder, const TableDef& def);
PLATFORM_EXPORT QString createTableStatement(const TableDef& def);

} // namespace platform::db
