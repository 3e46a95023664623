/*
 * Turns a semicolon-separated schema catalogue into table definitions in memory, and those
 * definitions into SQLite tables and indexes. Loading collects the columns line by line, derives
 * an index from the flagged key columns, then adds the indexes of an optional second list; the
 * first malformed line ends it with an exception. Creation and upgrade both work from such a
 * definition and share the same index naming. That name is how a later upgrade run recognises an
 * index that is already there.
 */
#include "platform/db/Schema.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>

namespace platform::db {

// The comparison ignores case. A CHAR of size 20 gives CHAR(20), one without a size CHAR(255); a
// type not named here ends up as TEXT.
QString ColumnDef::sqlType() const {
    const QString t = type.toUpper();
    if (t == QLatin1String("CHAR"))
        return size.isEmpty() ? QStringLiteral("CHAR(255)") : QStringLiteral("CHAR(%1)").arg(size);
    if (t == QLatin1String("FLOAT"))
        return QStringLiteral("FLOAT");
    if (t == QLatin1String("INTEGER") || t == QLatin1String("SMALLINT") || t == QLatin1String("AUTOINC") ||
        t == QLatin1String("BOOLEAN"))
        return QStringLiteral("INTEGER");
    if (t == QLatin1String("BLOB"))
        return QStringLiteral("BLOB");
    return QStringLiteral("TEXT"); // DATE, TIME, TIMESTAMP, MEMO
}

// The pointer leads into the columns list, so it must not be kept across a change to that list.
// Null means there is no such column.
const ColumnDef* TableDef::column(const QString& n) const {
    for (const ColumnDef& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList TableDef::keyColumns() const {
    QStringList l;
    for (const ColumnDef& c : columns)
        if (c.key)
            l << c.name;
    return l;
}

QStringList TableDef::columnNames() const {
    QStringList l;
    for (const ColumnDef& c : columns)
        l << c.name;
    return l;
}

namespace {

// Reads a ';'-separated catalogue file of ours: blank lines and '#' comments are skipped, the
// first remaining line is the header; row gets each further line's fields and its line number.
void forEachCatalogueLine(const QString& file, const QString& what,
                          const std::function<void(const QStringList&, int)>& row) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("%1 '%2' kann nicht gelesen werden.").arg(what, file));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    bool header = true;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counted before anything is skipped, so the number in an error message matches the line
        // in the file.
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        // Empty fields are kept, so positions stay fixed: "a;;b" gives three fields with the
        // second one empty.
        row(line.split(QLatin1Char(';')), lineNo);
    }
}

} // namespace

SchemaCatalogue SchemaCatalogue::load(const QString& file) {
    SchemaCatalogue cat;
    // Maps the lower-case table name to its position in m_tables. A position stays valid when
    // append moves the list's elements, which a pointer would not.
    QHash<QString, int> index;
    forEachCatalogueLine(file, QStringLiteral("Schemakatalog"), [&](const QStringList& p, int lineNo) {
        // Four fields are the minimum because p.at(3) is read below; size and key flag may be
        // missing. Only the table and column names must be non-blank.
        if (p.size() < 4 || p.at(1).trimmed().isEmpty() || p.at(2).trimmed().isEmpty())
            throw DbError(
                QStringLiteral("Schemakatalog '%1', Zeile %2: ungültige Zeile.").arg(file).arg(lineNo));
        ColumnDef c;
        c.name = p.at(2).trimmed();
        c.type = p.at(3).trimmed().toUpper();
        c.size = p.size() > 4 ? p.at(4).trimmed() : QString();
        c.key = p.size() > 5 && p.at(5).trimmed().compare(QLatin1String("x"), Qt::CaseInsensitive) == 0;
        // The length goes into the statement as it stands: digits only.
        static const QRegularExpression reGroesse(QStringLiteral("^[0-9]*$"));
        // An empty size passes too; sqlType() then falls back to its default length for CHAR.
        if (!reGroesse.match(c.size).hasMatch())
            throw DbError(QStringLiteral("Schemakatalog '%1', Zeile %2: ungültige Größe '%3'.")
                              .arg(file)
                              .arg(lineNo)
                              .arg(c.size));
        const QString table = p.at(1).trimmed();
        const QString key = table.toLower();
        // The first line of a table fixes its database and the spelling of its name; later lines
        // only add columns, and need not follow directly.
        if (!index.contains(key)) {
            index.insert(key, int(cat.m_tables.size()));
            cat.m_tables.append(TableDef{p.at(0).trimmed().toLower(), table, {}, {}});
        }
        TableDef& t = cat.m_tables[index.value(key)];
        if (t.column(c.name))
            throw DbError(QStringLiteral("Schemakatalog '%1', Zeile %2: Spalte '%3' doppelt in '%4'.")
                              .arg(file)
                              .arg(lineNo)
                              .arg(c.name, table));
        t.columns.append(c);
    });
    // Has to wait until every line is read, since a key column may appear on any of them, and has
    // to precede loadIndexes() so that the key index comes first.
    for (TableDef& t : cat.m_tables)
        if (!t.keyColumns().isEmpty())
            t.indexes.append(t.keyColumns());
    cat.loadIndexes(QFileInfo(file).absolutePath() + QStringLiteral("/indexes.csv"));
    return cat;
}

void SchemaCatalogue::loadIndexes(const QString& file) {
    // The list is optional: without it the tables keep just their key indexes.
    if (!QFileInfo::exists(file))
        return;
    forEachCatalogueLine(file, QStringLiteral("Indexliste"), [&](const QStringList& p, int lineNo) {
        // find() hands out a const pointer into this object's own m_tables, which this non-const
        // method may change. No table is added here, so the pointer stays valid for the whole
        // line.
        TableDef* t = p.size() == 2 ? const_cast<TableDef*>(find(p.at(0).trimmed())) : nullptr;
        if (!t)
            throw DbError(
                QStringLiteral("Indexliste '%1', Zeile %2: unbekannte Tabelle oder ungültige Zeile.")
                    .arg(file)
                    .arg(lineNo));
        QStringList cols;
        for (const QString& c : p.at(1).split(QLatin1Char(','))) {
            const ColumnDef* col = t->column(c.trimmed());
            if (!col)
                throw DbError(
                    QStringLiteral("Indexliste '%1', Zeile %2: die Spalte '%3' gibt es in '%4' nicht.")
                        .arg(file)
                        .arg(lineNo)
                        .arg(c.trimmed(), t->name));
            // Takes the catalogue's spelling rather than the list's, so that index names come out
            // the same however the list writes a column.
            cols << col->name;
        }
        t->indexes.append(cols);
    });
}

QList<TableDef> SchemaCatalogue::tablesOf(const QString& database) const {
    QList<TableDef> l;
    for (const TableDef& t : m_tables)
        if (t.database.compare(database, Qt::CaseInsensitive) == 0)
            l << t;
    return l;
}

// The result points into the catalogue and is valid only as long as that lives unchanged, whereas
// tablesOf() returns copies.
const TableDef* SchemaCatalogue::find(const QString& table) const {
    const QString n = plainTableName(table);
    for (const TableDef& t : m_tables)
        if (t.name.compare(n, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString createTableStatement(const TableDef& def) {
    QStringList cols;
    for (const ColumnDef& c : def.columns) {
        QString col = quoteIdentifier(c.name) + QLatin1Char(' ') + c.sqlType();
        // An INSERT that leaves out such a column stores an empty string instead of NULL; the
        // other columns get no default and become NULL.
        if (internal::affinity(c.sqlType()) == 'T')
            col += QStringLiteral(" DEFAULT ''");
        cols << col;
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(quoteIdentifier(def.name), cols.join(QStringLiteral(", ")));
}

namespace {

// Table "T1" with columns "A" and "B" gives "qor_ix_T1_A_B". Changing this pattern would make
// ensureIndexes() build every index a second time in existing databases.
QString indexName(const QString& table, const QStringList& columns) {
    return QStringLiteral("qor_ix_") + table + QLatin1Char('_') + columns.join(QLatin1Char('_'));
}

QString indexStatement(const QString& table, const QStringList& columns) {
    QStringList cols;
    for (const QString& c : columns)
        cols << quoteIdentifier(c);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(quoteIdentifier(indexName(table, columns)), quoteIdentifier(table),
             cols.join(QStringLiteral(", ")));
}

// The table must exist before its indexes can be made. As the statements say IF NOT EXISTS, an
// existing table keeps its columns and rows. The column affinities held for this connection are
// dropped afterwards, as the set of tables may have changed.
void createWithIndexes(const QSqlDatabase& db, const TableDef& def) {
    internal::execSql(db, createTableStatement(def));
    for (const QString& s : createIndexStatements(def))
        internal::execSql(db, s);
    internal::forgetColumnAffinities(db.connectionName());
}

} // namespace

QStringList createIndexStatements(const TableDef& def) {
    QStringList l;
    for (const QStringList& cols : def.indexes)
        l << indexStatement(def.name, cols);
    return l;
}

int ensureIndexes(const QString& alias, const TableDef& def) {
    if (!tableExists(alias, def.name))
        return 0;
    const QStringList present = indexNames(alias, def.name);
    QStringList columns = db::columnNames(alias, def.name);
    for (QString& c : columns)
        c = c.toLower();
    int made = 0;
    for (const QStringList& cols : def.indexes) {
        // Only the name is compared, so an index over the same columns under another name does not
        // count as present.
        if (present.contains(indexName(def.name, cols), Qt::CaseInsensitive))
            continue;
        bool all = true;
        for (const QString& c : cols)
            all = all && columns.contains(c.toLower());
        // A skipped index is not counted and gets its chance on the next call, once the columns
        // have been added.
        if (!all)
            continue;
        internal::execSql(connectionForAlias(alias), indexStatement(def.name, cols));
        ++made;
    }
    return made;
}

QStringList indexNames(const QString& alias, const QString& table) {
    QSqlQuery q(connectionForAlias(alias));
    // sqlite_master also lists the indexes SQLite creates itself for UNIQUE or PRIMARY KEY
    // constraints, so the result can hold names that indexName() never produced.
    q.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name = :n COLLATE NOCASE "
                       "ORDER BY name"));
    q.bindValue(QStringLiteral(":n"), plainTableName(table));
    internal::exec(q);
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Does not check whether a table already there matches def.
void createTable(const QString& alias, const TableDef& def) {
    createWithIndexes(connectionForAlias(alias), def);
}

void createTableInFolder(const QString& folder, const TableDef& def) {
    createWithIndexes(connectionForFolder(folder), def);
}

} // namespace platform::db
