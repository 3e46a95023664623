/*
 * Builds the SQLite databases of a program folder from a schema catalogue, CSV files and PNG
 * pictures. buildDatabases checks the CSV files against the catalogue, then hands the standard
 * folders one after another to buildOne. That function creates the tables in a working folder
 * beside the target, fills them through the two loaders inside one transaction, and moves the
 * finished file into place. The loaders share the CSV splitter and report bad input by throwing
 * DbError, which ends the whole build. Folders finished before the error keep their new database.
 */
#include "platform/db/DatabaseBuilder.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

#include <filesystem>

#include <cmath>

namespace platform::db {

// Pairs a path below the program folder with the catalogue database whose tables go there. Two
// folders name "projekt" and so get the same table definitions.
QList<DatabaseFolder> standardDatabaseFolders() {
    return {{QStringLiteral("database_qor/main"), QStringLiteral("main")},
            {QStringLiteral("database_qor/temp"), QStringLiteral("projekt")},
            {QStringLiteral("database_qor/projdat"), QStringLiteral("projdat")},
            {QStringLiteral("database_qor/DBLEER"), QStringLiteral("projekt")},
            {QStringLiteral("database_wdm"), QStringLiteral("wdm")}};
}

namespace {

// unterminated: a quoted field runs to the end of the line (a line break inside it).
QStringList splitCsv(const QString& line, bool* unterminated) {
    QStringList fields;
    QString cur;
    bool quoted = false;
    // One pass over the characters; a semicolon separates fields only outside quotes, and a
    // doubled quote inside them stands for one. The line a;"b;""c""";d gives the three fields a,
    // b;"c" and d.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cur += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"') && cur.isEmpty()) {
            // A quote opens a quoted field only while the field is still empty. In 19" it is an
            // ordinary character and is kept.
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field has no semicolon behind it, so it is added here. "a;" therefore gives two
    // fields, the second one empty, and an empty line gives one empty field.
    fields << cur;
    *unterminated = quoted;
    return fields;
}

} // namespace

// Drops the unterminated flag: a quoted field left open simply ends with the line, and the caller
// is not told.
QStringList splitCsvLine(const QString& line) {
    bool unterminated = false;
    return splitCsv(line, &unterminated);
}

namespace {

// Converts one field to the value bound for its column, by the affinity of the declared type. Text
// passes unchanged, with its blanks and also when empty; in the other columns a blank field
// becomes NULL, not 0. file and lineNo serve only the error text.
QVariant csvValue(const QString& text, const ColumnDef& col, const QString& file, int lineNo) {
    const char a = internal::affinity(col.sqlType());
    if (a == 'T')
        return text;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Read as Query reads what the program enters ("1.234,5" is 1234,5).
    bool ok = false;
    const double d = internal::parseNumber(t, &ok);
    if (!ok)
        throw DbError(QStringLiteral("Datei '%1', Zeile %2: '%3' ist kein Zahlenwert für die Spalte '%4'.")
                          .arg(file)
                          .arg(lineNo)
                          .arg(t, col.name));
    if (a == 'I') {
        // A whole number may be written with decimals: "2,0" is stored as 2, while "2,5" is
        // refused rather than rounded.
        if (d != std::trunc(d))
            throw DbError(
                QStringLiteral("Datei '%1', Zeile %2: '%3' ist keine ganze Zahl für die Spalte '%4'.")
                    .arg(file)
                    .arg(lineNo)
                    .arg(t, col.name));
        return qlonglong(std::llround(d));
    }
    return d;
}

} // namespace

// Inserts one row for each data line and returns their number. The header may name the columns in
// any order and may leave some out, but each name must exist in the table. No transaction is
// opened here: rows inserted before an error stay unless the caller rolls back or discards the
// file, as buildOne does.
int loadCsvIntoFolder(const QString& csvFile, const QString& folder, const TableDef& table) {
    QFile f(csvFile);
    const QString name = QFileInfo(csvFile).fileName();
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("Datei '%1' kann nicht gelesen werden.").arg(name));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QString headerLine = in.readLine();
    // A byte order mark left in place would become part of the first column name, and its lookup
    // below would fail.
    if (headerLine.startsWith(QChar(0xFEFF)))
        headerLine.remove(0, 1);
    bool unterminated = false;
    const QStringList header = splitCsv(headerLine, &unterminated);
    QList<const ColumnDef*> cols;
    for (const QString& h : header) {
        const ColumnDef* c = table.column(h.trimmed());
        if (!c)
            throw DbError(QStringLiteral("Datei '%1': die Spalte '%2' gibt es in der Tabelle '%3' nicht.")
                              .arg(name, h.trimmed(), table.name));
        cols << c;
    }
    // Names and placeholders follow the order of the header, so field i of a line belongs to
    // placeholder i.
    QStringList names, params;
    for (int i = 0; i < cols.size(); ++i) {
        names << quoteIdentifier(cols.at(i)->name);
        params << QStringLiteral("?");
    }
    QSqlQuery q(connectionForFolder(folder));
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoteIdentifier(table.name), names.join(QLatin1Char(',')),
                            params.join(QLatin1Char(',')))))
        throw DbError(internal::engineText(q));
    int rows = 0;
    int lineNo = 1;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.isEmpty())
            continue;
        const QStringList fields = splitCsv(line, &unterminated);
        // A line break inside a quoted field is not read: loading the pieces would split a row.
        if (unterminated)
            throw DbError(QStringLiteral("Datei '%1', Zeile %2: ein Feld in Anführungszeichen ist nicht "
                                         "abgeschlossen (Zeilenumbrüche in Feldern werden nicht gelesen).")
                              .arg(name)
                              .arg(lineNo));
        // With three columns in the header, the line "a;b" is refused with "2 Felder statt 3"; it
        // is not padded, since a missing separator would shift values into the wrong columns.
        if (fields.size() != cols.size())
            throw DbError(QStringLiteral("Datei '%1', Zeile %2: %3 Felder statt %4.")
                              .arg(name)
                              .arg(lineNo)
                              .arg(fields.size())
                              .arg(cols.size()));
        for (int i = 0; i < cols.size(); ++i)
            q.addBindValue(csvValue(fields.at(i), *cols.at(i), name, lineNo));
        internal::exec(q);
        ++rows;
    }
    return rows;
}

// Stores one row for each catalogue line: the picture's name and the bytes of the PNG file of that
// name in picturesDir. Other catalogue columns are ignored. Like the CSV loader it leaves the
// transaction to its caller.
int loadPicturesIntoFolder(const QString& catalogue, const QString& picturesDir, const QString& folder,
                           const TableDef& table) {
    QFile f(catalogue);
    const QString name = QFileInfo(catalogue).fileName();
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("Datei '%1' kann nicht gelesen werden.").arg(name));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    bool unterminated = false;
    const QStringList header = splitCsv(in.readLine(), &unterminated);
    // The column is found by its exact spelling, including case; its position in the header is
    // free.
    const qsizetype nameCol = header.indexOf(QStringLiteral("Name"));
    const ColumnDef* nameDef = table.column(QStringLiteral("Name"));
    const ColumnDef* bildDef = table.column(QStringLiteral("Bild"));
    if (nameCol < 0 || !nameDef || !bildDef)
        throw DbError(
            QStringLiteral("Datei '%1': die Spalte 'Name' oder die Tabellenspalten 'Name' und 'Bild' fehlen.")
                .arg(name));
    QSqlQuery q(connectionForFolder(folder));
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?)")
                       .arg(quoteIdentifier(table.name), quoteIdentifier(nameDef->name),
                            quoteIdentifier(bildDef->name))))
        throw DbError(internal::engineText(q));
    int rows = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // value() yields an empty string when the line has too few fields, and the test below then
        // reports the picture as missing.
        const QString bild = splitCsv(line, &unterminated).value(nameCol);
        QFile png(picturesDir + QLatin1Char('/') + bild + QStringLiteral(".png"));
        if (bild.isEmpty() || !png.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Das Bild '%1' fehlt in '%2'; die Bilder entstehen beim Build.")
                              .arg(bild, picturesDir));
        q.addBindValue(bild);
        // The QByteArray is bound as binary data, so the file's bytes are stored without any text
        // conversion.
        q.addBindValue(png.readAll());
        internal::exec(q);
        ++rows;
    }
    return rows;
}

namespace {

// The picture table is filled from the picture catalogue and the rendered pictures, not from a CSV.
const QString kPictureTable = QStringLiteral("QOR_Bilder");
// Relative to the data folder. It lies in a subfolder, so the check of the *.csv files in
// buildDatabases does not meet it.
const QString kPictureCatalogue = QStringLiteral("pictures/pictures.csv");

// Builds one database completely before touching the target's file, so an error while creating or
// loading tables leaves the old database as it was.
void buildOne(const QString& dataDir, const QString& target, const QList<TableDef>& tables, bool masterData,
              const QString& picturesDir) {
    // For a target "x/main" this is "x/main.build-" and 32 hex digits: unique to each run, and in
    // the same parent folder so that the later rename need not cross file systems.
    const QString buildDir = target + QStringLiteral(".build-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!QDir().mkpath(buildDir) || !QDir().mkpath(target))
        throw DbError(QStringLiteral("Das Verzeichnis '%1' kann nicht angelegt werden.").arg(target));
    try {
        // The connection of buildDir stays open until closeFolder, so the tables and rows written
        // below all fall into this one transaction.
        internal::execSql(connectionForFolder(buildDir), QStringLiteral("BEGIN"));
        for (const TableDef& t : tables) {
            createTableInFolder(buildDir, t);
            if (!masterData)
                continue;
            // The CSV is optional: a table without one is created and stays empty.
            const QString csv = findPathCaseInsensitive(dataDir, t.name + QStringLiteral(".csv"));
            if (!csv.isEmpty())
                loadCsvIntoFolder(csv, buildDir, t);
            if (!picturesDir.isEmpty() && t.name.compare(kPictureTable, Qt::CaseInsensitive) == 0)
                loadPicturesIntoFolder(dataDir + QLatin1Char('/') + kPictureCatalogue, picturesDir, buildDir,
                                       t);
        }
        internal::execSql(connectionForFolder(buildDir), QStringLiteral("COMMIT"));
        closeFolder(buildDir);
        const QString finalFile = databaseFile(target);
        // A connection of this process still open on the target would go on using the replaced
        // file. It must also be closed before the check below, or its own journal could be taken
        // for a leftover.
        closeFolder(target);
        // SQLite would apply a journal left by the old database to the new file: such a database
        // was not closed cleanly and is left alone (its journal is never deleted).
        for (const char* suffix : {"-journal", "-wal"})
            if (QFileInfo::exists(finalFile + QLatin1String(suffix)))
                throw DbError(
                    QStringLiteral("Die Datenbank '%1' wurde nicht sauber geschlossen oder wird noch "
                                   "benutzt; sie wird nicht ersetzt.")
                        .arg(finalFile));
        // One rename replaces the old file, so that no moment is left without a database.
        std::error_code ec;
        std::filesystem::rename(databaseFile(buildDir).toStdString(), finalFile.toStdString(), ec);
        if (ec)
            throw DbError(QStringLiteral("Die Datenbank '%1' kann nicht angelegt werden.").arg(finalFile));
        QDir(buildDir).removeRecursively();
    } catch (...) {
        // Closing comes first: it ends the unfinished transaction and releases the file, so that
        // the working folder can be removed.
        closeFolder(buildDir);
        QDir(buildDir).removeRecursively();
        throw;
    }
}

} // namespace

// Without onlyMissing an existing database is replaced and the rows in it are lost.
void buildDatabases(const QString& dataDir, const QString& programFolder, const BuildOptions& options) {
    // The database settings (table password) travel with the databases; a present file is kept.
    const QString ini = findPathCaseInsensitive(dataDir, QStringLiteral("Datenbank.ini"));
    if (!ini.isEmpty() && findPathCaseInsensitive(programFolder, QStringLiteral("Datenbank.ini")).isEmpty()) {
        QDir().mkpath(programFolder);
        if (QFile::copy(ini, programFolder + QStringLiteral("/Datenbank.ini")))
            makeFilePrivate(programFolder + QStringLiteral("/Datenbank.ini"));
    }
    const SchemaCatalogue cat = SchemaCatalogue::load(dataDir + QStringLiteral("/schema/tables.csv"));
    // A data file without its table would be left out unnoticed.
    const QStringList csvFiles = QDir(dataDir).entryList({QStringLiteral("*.csv")}, QDir::Files);
    // This runs before the first folder is built, so a stray CSV file stops the build with every
    // database still untouched.
    for (const QString& f : csvFiles)
        if (!cat.find(QFileInfo(f).completeBaseName()))
            throw DbError(QStringLiteral("Datei '%1': die Tabelle '%2' gibt es im Schemakatalog nicht.")
                              .arg(f, QFileInfo(f).completeBaseName()));
    for (const DatabaseFolder& dbf : standardDatabaseFolders()) {
        // A folder already present in another spelling, such as "Database_WDM", is reused;
        // otherwise a case-sensitive file system would get a second one beside it.
        const QString existing = findPathCaseInsensitive(programFolder, dbf.relativePath);
        const QString target =
            existing.isEmpty() ? programFolder + QLatin1Char('/') + dbf.relativePath : existing;
        if (options.onlyMissing && QFileInfo::exists(databaseFile(target)))
            continue;
        // The template holds empty project tables; master data goes into main and wdm only.
        buildOne(dataDir, target, cat.tablesOf(dbf.database), options.masterData, options.picturesDir);
    }
}

} // namespace platform::db
