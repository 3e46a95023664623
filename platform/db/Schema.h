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
    // Indexes: the key columns (catalogue flag) first, then those of indexes.csv.
    QList<QStringList> indexes;
    const ColumnDef* column(const QString& name) const;
    QStringList columnNames() const;
    QStringList keyColumns() const;
};

// The schema catalogue of data/schema/tables.csv: every table of the system with its columns.
class PLATFORM_EXPORT SchemaCatalogue {
public:
    // Throws DbError naming the file and line when the catalogue is malformed. The index list
    // indexes.csv beside the file is read too when it is there.
    static SchemaCatalogue load(const QString& file);

    const QList<TableDef>& tables() const { return m_tables; }
    QList<TableDef> tablesOf(const QString& database) const;
    const TableDef* find(const QString& table) const;

private:
    void loadIndexes(const QString& file);
    QList<TableDef> m_tables;
};

// Creates the table in the database of alias as the catalogue defines it, with its indexes.
PLATFORM_EXPORT void createTable(const QString& alias, const TableDef& def);
// The same on a connection given by folder (building databases before any alias exists).
PLATFORM_EXPORT void createTableInFolder(const QString& folder, const TableDef& def);
PLATFORM_EXPORT QString createTableStatement(const TableDef& def);
// "CREATE INDEX IF NOT EXISTS" for each index of the table.
PLATFORM_EXPORT QStringList createIndexStatements(const TableDef& def);
// Adds the indexes of def that the table in alias lacks (the schema upgrade of older databases);
// an index over a column the table does not have (yet) is left out. Returns how many were made.
PLATFORM_EXPORT int ensureIndexes(const QString& alias, const TableDef& def);
// The names of the indexes on a table.
PLATFORM_EXPORT QStringList indexNames(const QString& alias, const QString& table);

} // namespace platform::db
