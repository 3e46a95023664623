#pragma once

#include "platform/PlatformExport.h"

#include "platform/db/Database.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform::db {

// A check stopped at its time limit (the engine was interrupted; nothing was changed).
class PLATFORM_EXPORT DbTimeout : public DbError {
public:
    using DbError::DbError;
};

// A check told to leave an interrupted save to the program holding the file found one: the file
// cannot be read before that save is rolled back. Nothing was changed.
class PLATFORM_EXPORT DbRecoveryPending : public DbError {
public:
    using DbError::DbError;
};

// Checking and rebuilding damaged database files of the program's own folders. Every function
// opens the file on a connection of its own, never the shared one of a folder or alias. The two
// checks first let the engine finish a save that was interrupted at its commit (roll back the
// journal left beside the file, on a connection that may write), as every later opening would:
// that is recovery, not damage (integrityProblems may be told to leave it to the program that holds
// the file). A file from outside is never opened here (see openForeignTable).

// What a check does with the journal of an interrupted save beside the file.
enum class InterruptedSave {
    Finish, // rolls the save back first, on a connection that may write
    Leave,  // opens the file read-only: a running program that holds it rolls the save back itself
};

// The engine's findings on a database file (at most maxLines); empty when the file is sound.
// A file that cannot be opened or read as a database gives one line with the engine's text.
// Throws DbTimeout when the deadline passes first; with InterruptedSave::Leave, DbRecoveryPending
// when an interrupted save keeps the file from being read.
PLATFORM_EXPORT QStringList integrityProblems(const QString& file, int maxLines = 20,
                                              QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever),
                                              InterruptedSave interrupted = InterruptedSave::Finish);

// The quick check of a database file at start: it opens as a database and the engine's quick check
// (no index comparison) finds nothing. Empty when sound; else the findings (at most maxLines).
PLATFORM_EXPORT QStringList quickCheckProblems(const QString& file, int maxLines = 5);

// Rows of table whose column holds a value that no row of masterTable holds in masterColumn
// (read-only). 0 when a table or column is missing or either name is no real table (a view is
// never read); throws DbError when the file cannot be read, DbTimeout when the deadline passes.
PLATFORM_EXPORT int rowsWithoutMaster(const QString& file, const QString& table, const QString& column,
                                      const QString& masterTable, const QString& masterColumn,
                                      QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// What a database file holds of the tables a catalogue expects there, read from its schema only
// (nothing of a view or trigger runs). Throws DbError when the file cannot be read.
struct PLATFORM_EXPORT CatalogueTables {
    QStringList missing;   // expected tables the file lacks
    QList<QPair<QString, QString>> notTables; // expected names held by another kind of object, and its kind
    bool noTables = false; // the file holds no table at all (an empty, 0-byte file among them)
};
PLATFORM_EXPORT CatalogueTables catalogueTables(const QString& file, const QStringList& expected);

struct PLATFORM_EXPORT SalvageResult {
    int tables = 0;             // tables created in the new file
    qint64 rowsCopied = 0;      // rows read from the damaged file and written to the new one
    QStringList tablesWithLoss; // tables where reading stopped at damage at least once
    QStringList skipped;        // schema objects not taken over (views, triggers, unreadable tables)
};

// Builds a new database file at target (which must not exist) from what can still be read of
// damaged: the definitions of its tables and indexes, and every row that can be read (rows on
// damaged pages are skipped). The damaged file and its journal are not changed: the rows are read
// from a copy. The new file is readable by its owner only. Throws DbError when the damaged file's
// table definitions cannot be read or the new file cannot be written (target is then removed).
PLATFORM_EXPORT SalvageResult salvageDatabase(const QString& damaged, const QString& target);

// The names a repair gives the files beside the database file it rebuilds (stamp
// "yyyyMMdd-hhmmss"): the rebuilt file until it takes the database's place, and the damaged file,
// which is kept.
PLATFORM_EXPORT QString rebuiltFileName(const QString& file, const QString& stamp);
PLATFORM_EXPORT QString keptDamagedFileName(const QString& file, const QString& stamp);
// Those files that lie beside the database file (not their journals), newest first. A rebuilt
// file is left there by a repair that ended before it took the database's place.
PLATFORM_EXPORT QStringList rebuiltFilesBeside(const QString& file);
PLATFORM_EXPORT QStringList keptDamagedFilesBeside(const QString& file);

} // namespace platform::db
