#pragma once

#include "platform/PlatformExport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {

struct TableDef;

struct PLATFORM_EXPORT BuildOptions {
    bool masterData = true;  // load the shipped CSV files into their tables
    bool onlyMissing = true; // keep a database that exists already
    // Folder of the pictures rendered at build time (<Name>.png). With master data, the picture
    // table QOR_Bilder gets one row per entry of the picture catalogue pictures/pictures.csv of the
    // data folder; empty: the table stays empty.
    QString picturesDir;
};

// The database folders of a program folder, as the set-up creates them.
struct PLATFORM_EXPORT DatabaseFolder {
    QString relativePath; // "database_qor/main"
    QString database;     // catalogue group: main, projekt, projdat, wdm
};
PLATFORM_EXPORT QList<DatabaseFolder> standardDatabaseFolders();

// Creates the databases of programFolder from dataDir (schema/tables.csv and <Table>.csv files)
// and puts the database settings file (Datenbank.ini) beside them when it is missing.
// Each database is built in a temporary file and moved in place only when complete, so that a
// failure leaves no partly filled database. Throws DbError naming the file at fault.
PLATFORM_EXPORT void buildDatabases(const QString& dataDir, const QString& programFolder,
                                    const BuildOptions& options = {});

// Parses one line of a ';'-separated file; fields may be quoted with '"' ("" inside a quoted field).
PLATFORM_EXPORT QStringList splitCsvLine(const QString& line);

// Loads a CSV file (UTF-8, header line of column names) into an existing table of the database in
// folder: columns are matched by name in any order; a column the table lacks refuses the file.
// Numbers with a decimal comma go into FLOAT columns as numbers. Returns the number of rows.
PLATFORM_EXPORT int loadCsvIntoFolder(const QString& csvFile, const QString& folder, const TableDef& table);

// Loads the pictures named by the catalogue (column Name) from picturesDir/<Name>.png into the
// columns Name and Bild of the table, in catalogue order. A missing picture refuses the build.
// Returns the number of pictures.
PLATFORM_EXPORT int loadPicturesIntoFolder(const QString& catalogue, const QString& picturesDir,
                                           const QString& folder, const TableDef& table);

} // namespace platform::db
