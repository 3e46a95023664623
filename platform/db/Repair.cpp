/*
 * Finds damage in SQLite files and rebuilds a damaged file from the rows that can still be read.
 * The checks and reads run on short-lived connections, and engine errors become DbError, or
 * DbTimeout and DbRecoveryPending where that cause can be told. Both checks go through
 * checkProblems, which may first let a writing connection roll back an interrupted save. A salvage
 * reads a scratch copy, fills a new file table by table inside one transaction, adds the indexes
 * last and then runs the full check on the result. File names and the search for them are built
 * from the same two marks.
 */
#include "platform/db/Repair.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/sys/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <limits>
#include <optional>

namespace platform::db {

namespace {

// Asked by the engine every few hundred steps: a non-zero answer interrupts the statement.
int pastDeadline(void* deadline) {
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? 1 : 0;
}

// A connection of its own on one file, removed again when the object ends. With a deadline every
// statement on it is interrupted once the deadline has passed.
class OwnConnection {
public:
    OwnConnection(const QString& file, bool readOnly,
                  QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
        : m_deadline(deadline) {
        // Qt keeps connections in one global list by name, and adding a name twice replaces the
        // first connection, so each object takes a fresh name.
        m_name = QStringLiteral("qor-repair-") + QUuid::createUuid().toString(QUuid::Id128);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // The timeout is in milliseconds: a file locked by another connection is retried for up to
        // 3 seconds before the statement fails. Without the read-only option the driver creates a
        // missing file, so callers look for the file first.
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (!db.open()) {
            const QString text = db.lastError().text();
            // The local handle has to let go of the connection before removeDatabase, which
            // otherwise finds it still in use. The error text is taken before that, while the
            // driver still exists.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw DbError(text);
        }
        // What it writes (a rebuilt file, an interrupted save rolled back) is on the disk as the
        // program's own commits are, before the tool or the start goes on.
        if (!readOnly)
            internal::commitDurably(db, QFileInfo(file).absoluteFilePath());
        if (!m_deadline.isForever()) {
            const QVariant h = db.driver()->handle();
            // The handle is used only if the variant really holds an sqlite3 pointer. The engine
            // then asks pastDeadline about every 200 of its virtual machine steps and keeps the
            // address of m_deadline, so this object must stay where it was built.
            if (qstrcmp(h.typeName(), "sqlite3*") == 0)
                sqlite3_progress_handler(*static_cast<sqlite3* const*>(h.data()), 200, pastDeadline,
                                         &m_deadline);
        }
    }
    // The deadline passed: what the engine reported was its interruption.
    void throwIfPastDeadline() const {
        // Meant to be called after a statement has failed: a statement that finished just before
        // the deadline keeps its result, even if the time has run out since.
        if (!m_deadline.isForever() && m_deadline.hasExpired())
            throw DbTimeout(QStringLiteral("Zeitlimit überschritten."));
    }
    // A read-only connection met a journal it would have to roll back first (asked right after
    // the failing statement, while the engine's last error is still that statement's).
    void throwIfRecoveryPending(const QString& text) const {
        // Only the extended code tells a pending rollback from other read-only errors; the plain
        // error code is the same for all of them.
        const QVariant h = db().driver()->handle();
        if (qstrcmp(h.typeName(), "sqlite3*") == 0 &&
            sqlite3_extended_errcode(*static_cast<sqlite3* const*>(h.data())) == SQLITE_READONLY_ROLLBACK)
            throw DbRecoveryPending(text);
    }
    ~OwnConnection() {
        {
            // The inner block ends the handle's life before removeDatabase runs. Queries on this
            // connection must be gone by then too, so callers declare them after the
            // OwnConnection.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    // Passing false returns the connection without trying to open it. A caller that keeps the
    // handle must drop it before this object ends.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    QDeadlineTimer m_deadline;
};

// Puts the engine's own text first and the driver's in brackets, for example "database disk image
// is malformed (Unable to fetch row)".
QString errorText(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    return e.driverText().isEmpty()
               ? e.text()
               : e.databaseText() + QStringLiteral(" (") + e.driverText() + QLatin1Char(')');
}

// Covers the start of a statement only. Damage can also show up while rows are being fetched, so
// loops over next() look at lastError() again when they end.
void run(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql))
        throw DbError(errorText(q));
}

struct Column {
    QString name;
    QString type;
    // The column's place in the primary key counted from 1, or 0 when it is not part of it.
    int pk = 0;
};

QList<Column> columnsOf(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    run(q, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    QList<Column> cols;
    // The fields of table_info used here are 1 (name), 2 (declared type) and 5 (place in the
    // primary key).
    while (q.next())
        cols.append({q.value(1).toString(), q.value(2).toString(), q.value(5).toInt()});
    // next() returns false at the end and on an error alike; without this test a list cut short by
    // damage would pass for the whole table.
    if (q.lastError().isValid())
        throw DbError(errorText(q));
    return cols;
}

// Compares without regard to case, as the engine does with column names. A missing table has no
// columns, so the answer is then false.
bool hasColumn(const QSqlDatabase& db, const QString& table, const QString& column) {
    for (const Column& c : columnsOf(db, table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The column that is the table's rowid (INTEGER PRIMARY KEY), if any.
std::optional<int> rowidColumn(const QList<Column>& cols) {
    int pks = 0;
    std::optional<int> found;
    for (int i = 0; i < cols.size(); ++i) {
        // The key must consist of exactly one column. With PRIMARY KEY (a, b) both have pk above
        // 0, pks becomes 2 and the result is empty, even if a is INTEGER. A type spelled INT does
        // not count either, because the engine makes only INTEGER an alias of the rowid.
        if (cols[i].pk > 0) {
            ++pks;
            if (cols[i].type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                found = i;
        }
    }
    return pks == 1 ? found : std::nullopt;
}

// The outcome of one search step. Only Found sets the rowid; Damaged stands for any failure to
// prepare, run or step the statement, so the caller may try further on, while None means that no
// row follows.
enum class Probe { Found, None, Damaged };

// The first rowid at or after from, read through the table's tree without its rows' contents.
Probe probe(const QSqlDatabase& db, const QString& table, qint64 from, qint64& rowid) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= :r ORDER BY rowid LIMIT 1")
                       .arg(quoteIdentifier(table))))
        return Probe::Damaged;
    q.bindValue(QStringLiteral(":r"), from);
    if (!q.exec())
        return Probe::Damaged;
    if (q.next()) {
        rowid = q.value(0).toLongLong();
        return Probe::Found;
    }
    return q.lastError().isValid() ? Probe::Damaged : Probe::None;
}

// Copies every readable row of one table; true when some rows could not be read.
bool copyRows(const QSqlDatabase& src, const QSqlDatabase& dst, const QString& table, bool withoutRowid,
              qint64& copied) {
    const QList<Column> cols = columnsOf(src, table);
    const std::optional<int> rowidCol = rowidColumn(cols);
    // Without a rowid column among its fields, a table's rowids would be numbered anew on insert,
    // so they are copied explicitly. Where such a column exists, its value already carries the
    // rowid.
    const bool keepRowid = !withoutRowid && !rowidCol;
    QStringList names, marks;
    if (keepRowid) {
        names << QStringLiteral("rowid");
        marks << QStringLiteral("?");
    }
    for (const Column& c : cols) {
        names << quoteIdentifier(c.name);
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(dst);
    if (!insert.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoteIdentifier(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        throw DbError(errorText(insert));

    bool loss = false;
    // Rows are resumed by rowid, which a WITHOUT ROWID table lacks. The constant 0 in its place
    // keeps the table's columns at positions 1 onwards in both forms, so the binding below is the
    // same.
    const QString select = withoutRowid
                               ? QStringLiteral("SELECT 0, * FROM %1").arg(quoteIdentifier(table))
                               : QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid >= :r ORDER BY rowid")
                                     .arg(quoteIdentifier(table));
    // Rowids may be negative, so reading starts at the smallest 64-bit value rather than at 0.
    qint64 cursor = std::numeric_limits<qint64>::min();
    for (;;) {
        bool failed = false;
        bool atEnd = false;
        {
            // The query lives in a block of its own, so the failed statement is closed before
            // probe reads the same table.
            QSqlQuery q(src);
            q.setForwardOnly(true);
            if (!q.prepare(select)) {
                failed = true;
            } else {
                if (!withoutRowid)
                    q.bindValue(QStringLiteral(":r"), cursor);
                if (!q.exec()) {
                    failed = true;
                } else {
                    while (q.next()) {
                        const qint64 rowid = q.value(0).toLongLong();
                        // Counts placeholders: with keepRowid the rowid takes 0 and the first
                        // column 1, otherwise the first column takes 0.
                        int b = 0;
                        if (keepRowid)
                            insert.bindValue(b++, rowid);
                        for (int i = 0; i < cols.size(); ++i)
                            insert.bindValue(b++, q.value(i + 1));
                        // A row that breaks a constraint can only be a damaged one: it is left out.
                        if (insert.exec())
                            ++copied;
                        else
                            loss = true;
                        // The largest rowid has no successor, and adding 1 would overflow. Nothing
                        // can follow it, so this counts as a regular end of the table.
                        if (rowid == std::numeric_limits<qint64>::max()) {
                            atEnd = true;
                            break;
                        }
                        // Moved on for rows that were refused as well, so reading after damage
                        // does not come back to them.
                        cursor = rowid + 1;
                    }
                    failed = !atEnd && q.lastError().isValid();
                }
            }
        }
        // A clean end leaves the loop. So does the first failure in a WITHOUT ROWID table: the
        // rows read up to there are kept, and the table counts as having loss.
        if (!failed || withoutRowid) {
            loss = loss || failed;
            break;
        }
        // Reading stopped at damage: continue with the next row the table's tree still leads to,
        // jumping further each time the tree itself is damaged there.
        loss = true;
        // Starting at 1 passes over the rowid at cursor, where reading may have stopped. If rows
        // up to 10 were read, cursor is 11 and the probes start at 12, 13, 15 and 19 as the jump
        // doubles from 1 to 8.
        qint64 jump = 1;
        bool resumed = false;
        for (;;) {
            // Compared by subtraction, because cursor + jump itself could overflow; a start beyond
            // the range becomes the largest rowid.
            const qint64 from = cursor > std::numeric_limits<qint64>::max() - jump
                                    ? std::numeric_limits<qint64>::max()
                                    : cursor + jump;
            qint64 next = 0;
            const Probe p = probe(src, table, from, next);
            if (p == Probe::Found) {
                cursor = next;
                resumed = true;
                break;
            }
            if (p == Probe::None || from == std::numeric_limits<qint64>::max())
                break;
            jump =
                jump > std::numeric_limits<qint64>::max() / 2 ? std::numeric_limits<qint64>::max() : jump * 2;
        }
        // No later row was found, so the table ends here with what has been copied so far.
        if (!resumed)
            break;
    }
    return loss;
}

// A missing source is no error, since a database often has no journal files. QFile::copy does not
// overwrite, so an existing destination fails as well.
void copyIfPresent(const QString& from, const QString& to) {
    if (QFileInfo::exists(from) && !QFile::copy(from, to))
        throw DbError(QStringLiteral("Die Datei '%1' konnte nicht kopiert werden.").arg(from));
    makeFilePrivate(to);
}

} // namespace

namespace {

// A save killed at its commit leaves its journal beside the file (a hot journal): the engine
// rolls it back at the next read of a connection that may write, and the file holds the state
// before the save again. A read-only connection cannot and reports the file as unreadable, so the
// check lets a writing connection read first. Whatever fails here, the check itself reports.
void finishInterruptedSave(const QString& file) {
    if (!QFileInfo::exists(file + QLatin1String("-journal")) && !QFileInfo::exists(file + QLatin1String("-wal")))
        return;
    try {
        OwnConnection c(file, false);
        QSqlQuery q(c.db());
        // The row is of no interest: any read makes the engine look at the journal, and
        // sqlite_master exists in every database.
        q.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    } catch (const DbError&) {
    }
}

QStringList checkProblems(const QString& file, const char* pragma, int maxLines, QDeadlineTimer deadline,
                          InterruptedSave interrupted) {
    if (!QFileInfo(file).isFile())
        return {QStringLiteral("Die Datei '%1' existiert nicht.").arg(file)};
    if (interrupted == InterruptedSave::Finish)
        finishInterruptedSave(file);
    // Declared outside the try block so that the handler below can still ask it about the
    // deadline; it is empty if the connection could not be opened.
    std::optional<OwnConnection> c;
    try {
        c.emplace(file, true, deadline);
        QSqlQuery q(c->db());
        q.setForwardOnly(true);
        QStringList lines;
        // A limit below 1 is raised to 1, so at least one finding can be reported.
        if (q.exec(QStringLiteral("PRAGMA %1(%2)").arg(QLatin1String(pragma)).arg(qMax(1, maxLines)))) {
            while (q.next()) {
                const QString line = q.value(0).toString();
                if (line != QLatin1String("ok"))
                    lines << line;
            }
        }
        if (q.lastError().isValid()) {
            // The order matters: an interruption and a pending rollback both arrive as ordinary
            // errors and have to be told apart before the text is listed as a finding about the
            // file.
            c->throwIfPastDeadline();
            c->throwIfRecoveryPending(errorText(q));
            lines << errorText(q);
        }
        return lines;
    } catch (const DbTimeout&) {
        // Both special errors derive from DbError, so they must be caught ahead of the general
        // handler, which would turn them into a line of findings.
        throw;
    } catch (const DbRecoveryPending&) {
        throw;
    } catch (const DbError& e) {
        if (c)
            c->throwIfPastDeadline();
        return {e.message()};
    }
}

// The kind of every object of a database's schema by lower-case name ("table", "view", ...).
QHash<QString, QString> schemaKinds(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    run(q, QStringLiteral("SELECT name, type FROM sqlite_master"));
    QHash<QString, QString> kinds;
    while (q.next())
        kinds.insert(q.value(0).toString().toLower(), q.value(1).toString());
    if (q.lastError().isValid())
        throw DbError(errorText(q));
    return kinds;
}

} // namespace

QStringList integrityProblems(const QString& file, int maxLines, QDeadlineTimer deadline,
                              InterruptedSave interrupted) {
    return checkProblems(file, "integrity_check", maxLines, deadline, interrupted);
}

// Without a deadline DbTimeout cannot occur, but DbRecoveryPending still can, if the rollback
// before the check failed and the journal still has to be applied.
QStringList quickCheckProblems(const QString& file, int maxLines) {
    return checkProblems(file, "quick_check", maxLines, QDeadlineTimer(QDeadlineTimer::Forever),
                         InterruptedSave::Finish);
}

int rowsWithoutMaster(const QString& file, const QString& table, const QString& column,
                      const QString& masterTable, const QString& masterColumn, QDeadlineTimer deadline) {
    if (!QFileInfo(file).isFile())
        throw DbError(QStringLiteral("Die Datei '%1' existiert nicht.").arg(file));
    OwnConnection c(file, true, deadline);
    const QSqlDatabase db = c.db();
    try {
        // Only real tables are read: a view in their place may compute rows without end.
        const QHash<QString, QString> kinds = schemaKinds(db);
        for (const QString& t : {table, masterTable})
            if (kinds.value(plainTableName(t).toLower()) != QLatin1String("table"))
                return 0;
        // A missing column would make the count fail with DbError; asking first gives the promised
        // 0.
        if (!hasColumn(db, table, column) || !hasColumn(db, masterTable, masterColumn))
            return 0;
        QSqlQuery q(db);
        // NULL equals nothing in SQL, so a row with NULL in the column is counted too: values 1,
        // 2, 2 and NULL against a master holding only 1 give 3.
        run(q, QStringLiteral("SELECT COUNT(*) FROM %1 t WHERE NOT EXISTS (SELECT 1 FROM %2 m WHERE m.%3 = t.%4)")
                   .arg(quoteIdentifier(table), quoteIdentifier(masterTable), quoteIdentifier(masterColumn),
                        quoteIdentifier(column)));
        // COUNT yields one row even for an empty table, so no row at all means that reading
        // failed.
        if (!q.next())
            throw DbError(errorText(q));
        return q.value(0).toInt();
    } catch (const DbTimeout&) {
        throw;
    } catch (const DbError&) {
        c.throwIfPastDeadline();
        throw;
    }
}

CatalogueTables catalogueTables(const QString& file, const QStringList& expected) {
    if (!QFileInfo(file).isFile())
        throw DbError(QStringLiteral("Die Datei '%1' existiert nicht.").arg(file));
    OwnConnection c(file, true);
    const QHash<QString, QString> kinds = schemaKinds(c.db());
    CatalogueTables r;
    r.noTables = !kinds.values().contains(QStringLiteral("table"));
    for (const QString& t : expected) {
        // The schema's names are stored in lower case, so the lookup must be lowered too. An
        // unknown name gives an empty kind, which is how a missing table is recognised.
        const QString kind = kinds.value(plainTableName(t).toLower());
        if (kind.isEmpty())
            r.missing << plainTableName(t);
        else if (kind != QLatin1String("table"))
            r.notTables.append({plainTableName(t), kind});
    }
    return r;
}

namespace {

const QLatin1String kRebuilt(".neu-");
const QLatin1String kKeptDamaged(".defekt-");

QStringList filesBeside(const QString& file, QLatin1String mark) {
    const QFileInfo info(file);
    // The directory filter below also matches journals such as a rebuilt file's "-journal". This
    // pattern admits only names that end right after the stamp of eight digits, a hyphen and six
    // digits.
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(info.fileName() + mark) +
                                  QStringLiteral("[0-9]{8}-[0-9]{6}$"));
    QStringList found;
    const QDir dir = info.absoluteDir();
    // Stamps have a fixed width and run from year to second, so reversed name order puts the
    // newest first.
    for (const QString& entry :
         dir.entryList({info.fileName() + mark + QLatin1Char('*')}, QDir::Files, QDir::Name | QDir::Reversed))
        if (name.match(entry).hasMatch())
            found << dir.filePath(entry);
    return found;
}

} // namespace

// The stamp must have the form that filesBeside looks for, or the file will not be found again.
QString rebuiltFileName(const QString& file, const QString& stamp) {
    return file + kRebuilt + stamp;
}

QString keptDamagedFileName(const QString& file, const QString& stamp) {
    return file + kKeptDamaged + stamp;
}

QStringList rebuiltFilesBeside(const QString& file) {
    return filesBeside(file, kRebuilt);
}

QStringList keptDamagedFilesBeside(const QString& file) {
    return filesBeside(file, kKeptDamaged);
}

SalvageResult salvageDatabase(const QString& damaged, const QString& target) {
    if (!QFileInfo(damaged).isFile())
        throw DbError(QStringLiteral("Die Datei '%1' existiert nicht.").arg(damaged));
    if (QFileInfo::exists(target))
        throw DbError(QStringLiteral("Die Datei '%1' existiert bereits.").arg(target));

    // The rows are read from a copy with its journal, so that the engine may roll back an
    // interrupted write there without touching the damaged file.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw DbError(QStringLiteral("Kein temporäres Verzeichnis für die Reparatur."));
    const QString copy = scratch.filePath(QStringLiteral("kopie.sqlite"));
    copyIfPresent(damaged, copy);
    // The engine finds a journal by the database's name plus suffix, so each file is copied under
    // the name of the copy, not its old one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        copyIfPresent(damaged + QLatin1String(suffix), copy + QLatin1String(suffix));

    SalvageResult result;
    {
        QFile f(target);
        // NewOnly also refuses a file that appeared since the test above, so a file made by others
        // is neither filled nor removed below.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw DbError(QStringLiteral("Die Datei '%1' kann nicht angelegt werden.").arg(target));
        // Set while the file is still empty, before any row is written to it. An empty file is a
        // valid new database for the engine.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    try {
        OwnConnection src(copy, false);
        OwnConnection dst(target, false);
        struct Object {
            QString type, name, sql;
        };
        // The whole schema is read before anything is created, as tables and indexes are handled
        // in two separate passes.
        QList<Object> objects;
        {
            QSqlQuery q(src.db());
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master")))
                throw DbError(QStringLiteral("Die Tabellendefinitionen sind nicht lesbar: ") + errorText(q));
            while (q.next())
                objects.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
            if (q.lastError().isValid())
                throw DbError(QStringLiteral("Die Tabellendefinitionen sind nicht lesbar: ") + errorText(q));
        }
        QSqlQuery d(dst.db());
        // One transaction holds all tables, rows and indexes, which spares a commit for every
        // inserted row.
        run(d, QStringLiteral("BEGIN"));
        for (const Object& o : objects) {
            // Names beginning with sqlite_ are reserved: the engine makes those tables itself and
            // refuses a CREATE TABLE for them.
            if (o.type != QLatin1String("table") ||
                o.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                continue;
            if (o.sql.isEmpty() || o.sql.contains(QLatin1String("VIRTUAL"), Qt::CaseInsensitive)) {
                result.skipped << o.name;
                continue;
            }
            // A definition that the engine refuses ends the whole salvage, unlike a refused row or
            // index, which is only reported.
            run(d, o.sql);
            ++result.tables;
            const bool withoutRowid = o.sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);
            if (copyRows(src.db(), dst.db(), o.name, withoutRowid, result.rowsCopied))
                result.tablesWithLoss << o.name;
        }
        // Indexes are built anew from the rows; views and triggers are not taken over.
        for (const Object& o : objects) {
            if (o.type == QLatin1String("index")) {
                // Indexes that belong to a PRIMARY KEY or UNIQUE constraint have no SQL of their
                // own and came with the table, so they are not reported. A unique index can fail
                // on the salvaged rows; it is then listed as skipped and the rows stay.
                if (!o.sql.isEmpty() && !d.exec(o.sql))
                    result.skipped << o.name;
            } else if (o.type == QLatin1String("view") || o.type == QLatin1String("trigger")) {
                result.skipped << o.name;
            }
        }
        run(d, QStringLiteral("COMMIT"));
    } catch (...) {
        // Both connections were closed when the try block was left, so the unfinished file is no
        // longer open when it is removed.
        QFile::remove(target);
        throw;
    }
    // Runs after the commit and on a new connection, so it judges the file as a later opening will
    // find it.
    const QStringList problems = integrityProblems(target);
    if (!problems.isEmpty()) {
        QFile::remove(target);
        throw DbError(QStringLiteral("Die neue Datenbank ist nicht in Ordnung: ") +
                      problems.join(QLatin1Char(' ')));
    }
    return result;
}

} // namespace platform::db
