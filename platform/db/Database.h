#pragma once

#include "platform/PlatformExport.h"
#include "platform/sys/Messages.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QSqlDatabase;

namespace platform::db {

// An engine error; its text is what the second box ("SQL Error") shows.
class PLATFORM_EXPORT DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// ---- Aliases: a name for a database folder, declared at run time --------------------------------
PLATFORM_EXPORT void declareAlias(const QString& alias, const QString& folder);
PLATFORM_EXPORT void removeAlias(const QString& alias);
PLATFORM_EXPORT bool aliasExists(const QString& alias);
// The folder of an alias (an absolute folder path stands for itself); throws DbError otherwise.
PLATFORM_EXPORT QString aliasFolder(const QString& alias);
PLATFORM_EXPORT QStringList aliasNames();
// Forgets every alias and closes every connection (tests, switching the project database).
PLATFORM_EXPORT void resetAliases();
PLATFORM_EXPORT void closeConnections();

// The table password is a setting handed to the session; SQLite has no table passwords.
PLATFORM_EXPORT void setSessionPassword(const QString& password);
PLATFORM_EXPORT QString sessionPassword();

// ---- Database files --------------------------------------------------------------------------
// Each database folder holds one SQLite file with all tables of that folder.
PLATFORM_EXPORT QString databaseFileName();
PLATFORM_EXPORT QString databaseFile(const QString& folder);
// The open connection of a folder or alias (opened on first use; the file is created when absent
// only if create is true, otherwise DbError).
PLATFORM_EXPORT QSqlDatabase connectionForFolder(const QString& folder, bool create = true);
// An alias, an absolute folder path, or an absolute path of a single database file (an
// existing file, or a new one ending in ".DB": a project archive holds one file per table).
PLATFORM_EXPORT QSqlDatabase connectionForAlias(const QString& alias);
PLATFORM_EXPORT QSqlDatabase connectionForFile(const QString& file, bool create = true);
PLATFORM_EXPORT bool isDatabaseFilePath(const QString& path);
// Closes the connection of a single database file so that it can be packed, moved or removed.
PLATFORM_EXPORT void closeFile(const QString& file);
// A single database file written only to be packed and then removed (an export's working copy):
// until it is closed it is written without waiting for the disk and keeps its undo log in memory
// (a rollback still works; after a crash the file is thrown away, never read). Called before
// anything is written into the file, it also gives the file larger pages.
PLATFORM_EXPORT void writeAsScratchFile(const QString& file);
// Closes the connection of one folder so that its file can be replaced or removed.
PLATFORM_EXPORT void closeFolder(const QString& folder);

// ---- Tables ----------------------------------------------------------------------------------
// Table names are matched without regard to case and without a ".db" ending.
PLATFORM_EXPORT QString plainTableName(const QString& table);
PLATFORM_EXPORT bool tableExists(const QString& alias, const QString& table);
PLATFORM_EXPORT QStringList tableNames(const QString& alias);
PLATFORM_EXPORT QStringList columnNames(const QString& alias, const QString& table);
PLATFORM_EXPORT bool columnExists(const QString& alias, const QString& table, const QString& column);
// Creates table in alias with the definition it has in templateAlias (its rows are not copied),
// with the template's indexes unless withIndexes is false (files written once, as for archives).
PLATFORM_EXPORT void createTableLike(const QString& templateAlias, const QString& table, const QString& alias,
                                     bool withIndexes = true);
PLATFORM_EXPORT void dropTable(const QString& alias, const QString& table);
// Adds a column: typeText as the local SQL gives it ("CHAR(5)", "FLOAT(10,2)", "MEMO"). It is
// declared as the schema catalogue declares that type in a new database (ColumnDef::sqlType).
PLATFORM_EXPORT void addColumn(const QString& alias, const QString& table, const QString& column,
                               const QString& typeText);
// Double-quoted identifier for statements built from catalogue names (never from user input).
PLATFORM_EXPORT QString quoteIdentifier(const QString& name);

// ---- Transactions ----------------------------------------------------------------------------
// Nestable (savepoints); rolls back when destroyed without commit. However the engine failed, a
// transaction that ends (committed or rolled back) leaves its connection with no transaction
// open, so that later writes are stored. While one is open, the database error boxes of routines
// inside it wait until the outermost has ended (platform::holdDbErrors).
class PLATFORM_EXPORT Transaction {
public:
    explicit Transaction(const QString& alias);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();
    // Whether a routine inside this transaction failed, by the one rule of platform::FailureMark
    // (a database error reported, a transaction not begun or rolled back): an action that must
    // be all or nothing then rolls back as a whole.
    bool innerFailed() const;
    // No transaction was open on the connection when this one began: its commit stores. The
    // commit of an inner one only ends a savepoint, which the outer one may still roll back.
    bool outermost() const { return m_outermost; }

private:
    QString m_connection;
    QString m_name;
    bool m_open = false;
    bool m_outermost = false;
    FailureMark m_failures; // taken when this one began
};

// Whether an action holds a transaction of this layer open on the database of alias (a routine
// that writes would nest into it and be rolled back with it).
PLATFORM_EXPORT bool transactionOpen(const QString& alias);

// ---- The one error path of a database routine ----------------------------------------------
// What the user is told when a routine fails: its own text (captioned `caption`), then the
// engine's message (captioned `engineCaption`).
struct PLATFORM_EXPORT DbErrorText {
    QString routine;
    QString caption = QStringLiteral("DB-Fehler");
    QString engineCaption = QStringLiteral("SQL Error");
};

// Runs routine in one transaction on the database of alias and commits it. When the routine
// throws DbError, everything it wrote is rolled back and then the two boxes are shown; returns
// false. Other exceptions roll back and pass on. Use it for every routine that writes.
PLATFORM_EXPORT bool runInTransaction(const QString& alias, const DbErrorText& text,
                                      const std::function<void()>& routine);
// The same error path without a transaction, for routines that only read.
PLATFORM_EXPORT bool runShowingErrors(const DbErrorText& text, const std::function<void()>& routine);
// One user action made of routines that write, each with its own runInTransaction (savepoints
// inside this one) and its own boxes: all of it in one transaction on alias, so that whatever
// stops it (a failure, a crash) leaves every table as it was before the action. routine returns
// false to end the action early (a step failed and has said so, or refused silently). The action
// is committed only when routine returned true, no transaction inside it failed
// (Transaction::innerFailed) and no database error was shown meanwhile; otherwise all of it is
// rolled back. A DbError thrown by routine itself, or at the begin or commit, is shown with text
// after the rollback. A write the read-only database refuses is said once in each action
// (ReadOnlySaidPerAction). Returns whether the action was committed.
PLATFORM_EXPORT bool runAsOneAction(const QString& alias, const DbErrorText& text,
                                    const std::function<bool()>& routine);

// Throws the engine's refusal of a write (a DbError that isReadOnlyRefusal recognises) when the
// alias's database cannot store at all: its file or folder may not be written, or its connection
// only reads. Nothing is written to find out. For an action that must not go on without storing,
// also where what it stores first would leave every row as it is (and so be no failure there).
PLATFORM_EXPORT void requireWritable(const QString& alias);

// ---- Copying rows in one statement ------------------------------------------------------------
// Copies every row of sourceTable (database sourceAlias) whose columns hold the values of `where`
// into targetTable (targetAlias), columns matched by name; the columns of `set` get their value in
// every copy and text columns the source lacks get ''. The result is what copying row by row
// through Query gives. Returns the number of rows copied, or -1 having written nothing when one
// statement cannot give that result (a source column the target lacks, a value Query would
// convert, a non-text column in `set`): the caller then copies row by row. With checkFit (always
// for a file from outside, see openForeignTable) also -1 when a text is longer than its column's
// declared CHAR(n) (or than 32767 characters in a column without a declared length) or holds a
// control character other than tab and line breaks, or a number is infinite: values its row path
// must look at. Throws DbError.
PLATFORM_EXPORT int copyRowsDirect(const QString& sourceAlias, const QString& sourceTable,
                                   const QString& targetAlias, const QString& targetTable,
                                   const QList<QPair<QString, QString>>& where,
                                   const QList<QPair<QString, QString>>& set, bool checkFit = false);

// ---- Database files from outside (unpacked archives) ------------------------------------------
// What the check of such a file found.
struct PLATFORM_EXPORT ForeignTableCheck {
    enum Result {
        Ok,
        Unreadable,     // not a database the engine can read (garbage, damaged pages)
        MissingTable,   // a database without the expected table
        ForeignObjects, // views, triggers, virtual, generated or other tables: never read
    };
    Result result = Unreadable;
    QStringList columns; // the table's columns (Ok)
    QString detail;      // what was found, for the log
};
// Opens the single database file `file` that came from outside for reading only, with the
// engine's defensive settings (no trigger or view runs, nothing in its schema is trusted, no
// write); every later Query or Statement on that path reads through this connection, and
// copyRowsDirect attaches it only read-only, with the same guards on the connection and each value
// checked as the row path would convert it. Before any row is read, checks that the file holds
// `table` and nothing but it and its indexes, and the engine's quick check of its pages.
// closeFile ends the connection.
PLATFORM_EXPORT ForeignTableCheck openForeignTable(const QString& file, const QString& table);
// Whether two aliases, folders or files name the same database file (nothing is opened).
PLATFORM_EXPORT bool sameDatabase(const QString& a, const QString& b);

// ---- Fault injection for tests ---------------------------------------------------------------
// After n further statements the next one fails with a DbError (n < 0: off). With untilReset
// every statement after them fails until the next call, as on a full disk: committing included,
// rolling back excepted (a rollback needs no new space). A single failure due at the rollback of
// an outermost transaction fails that rollback: the connection is then closed, as when the engine
// cannot roll back.
PLATFORM_EXPORT void injectFailureAfter(int statements, bool untilReset = false);
// Test hook: called before each statement the layer counts, with its SQL text where it has one
// (an empty function: off). What a test sees there is what a process killed at that statement
// would leave behind.
PLATFORM_EXPORT void observeStatements(std::function<void(const QString& sql)> observer);

} // namespace platform::db
