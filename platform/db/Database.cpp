#include "platform/db/Database.h"

#include "platform/db/DbInternal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace platform::db {

DbError::DbError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

struct State {
    QHash<QString, QString> aliases; // lower-case name -> folder
    QStringList connections;
    QString password;
    int failAfter = -1;
    int savepointCounter = 0;
};

State& state() {
    static State s;
    return s;
}

QString connectionName(const QString& folder) {
    return QStringLiteral("qor:") + QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

namespace internal {

QString engineText(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    QString t = e.databaseText();
    if (t.isEmpty())
        t = e.text();
    return t;
}

void exec(QSqlQuery& q) {
    State& s = state();
    if (s.failAfter >= 0) {
        if (s.failAfter == 0) {
            s.failAfter = -1;
            throw DbError(QStringLiteral("Simulierter Datenbankfehler"));
        }
        --s.failAfter;
    }
    if (!q.exec())
        throw DbError(engineText(q));
}

void execSql(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DbError(engineText(q));
    exec(q);
}

double parseNumber(const QString& text, bool* ok) {
    QString t = text.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    const double d = QLocale::c().toDouble(t, ok);
    if (*ok && !std::isfinite(d))
        *ok = false;
    return d;
}

char affinity(const QString& declaredType) {
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("INT")))
        return 'I';
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return 'T';
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return 'B';
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return 'R';
    return 'N';
}

} // namespace internal

void declareAlias(const QString& alias, const QString& folder) {
    // Own copies: a literal of a library that is unloaded later must not stay behind as a key.
    QString key = alias.toLower();
    key.detach();
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    path.detach();
    state().aliases.remove(key);
    state().aliases.insert(key, path);
}

void removeAlias(const QString& alias) {
    state().aliases.remove(alias.toLower());
}

bool aliasExists(const QString& alias) {
    return state().aliases.contains(alias.toLower());
}

QString aliasFolder(const QString& alias) {
    const auto it = state().aliases.constFind(alias.toLower());
    if (it != state().aliases.constEnd())
        return it.value();
    // Where a database may be named by its folder instead of an alias.
    if (QDir::isAbsolutePath(alias) && QFileInfo(alias).isDir())
        return QDir::cleanPath(alias);
    throw DbError(QStringLiteral("Alias '%1' ist unbekannt.").arg(alias));
}

QStringList aliasNames() {
    return state().aliases.keys();
}

namespace {

void closeConnection(const QString& name) {
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
    state().connections.removeAll(name);
}

} // namespace

void closeConnections() {
    const QStringList names = state().connections;
    for (const QString& name : names)
        closeConnection(name);
}

void resetAliases() {
    closeConnections();
    state().aliases.clear();
}

void setSessionPassword(const QString& password) {
    state().password = password;
}

QString sessionPassword() {
    return state().password;
}

QString databaseFileName() {
    return QStringLiteral("qor.sqlite");
}

QString databaseFile(const QString& folder) {
    return QDir::cleanPath(folder + QLatin1Char('/') + databaseFileName());
}

QSqlDatabase connectionForFile(const QString& file, bool create) {
    // A folder's own database reached by its file path shares the folder's connection, so that
    // the two never wait on each other's transactions.
    const QFileInfo own(file);
    if (own.fileName() == databaseFileName() && own.absoluteDir().exists())
        return connectionForFolder(own.absolutePath(), create);
    const QString name = QStringLiteral("qor-file:") + QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    const QFileInfo fi(file);
    if (!fi.absoluteDir().exists())
        throw DbError(
            QStringLiteral("Das Datenbankverzeichnis '%1' existiert nicht.").arg(fi.absolutePath()));
    if (!create && !fi.exists())
        throw DbError(QStringLiteral("Die Datenbank '%1' existiert nicht.").arg(file));
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(fi.absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open())
        throw DbError(db.lastError().text());
    if (!state().connections.contains(name))
        state().connections.append(name);
    return db;
}

QSqlDatabase connectionForFolder(const QString& folder, bool create) {
    const QString name = connectionName(folder);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    const QString file = databaseFile(folder);
    if (!QFileInfo(folder).isDir())
        throw DbError(QStringLiteral("Das Datenbankverzeichnis '%1' existiert nicht.").arg(folder));
    if (!create && !QFileInfo::exists(file))
        throw DbError(QStringLiteral("Die Datenbank '%1' existiert nicht.").arg(file));
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open())
        throw DbError(db.lastError().text());
    if (!state().connections.contains(name))
        state().connections.append(name);
    return db;
}

bool isDatabaseFilePath(const QString& path) {
    if (!QDir::isAbsolutePath(path))
        return false;
    const QFileInfo fi(path);
    return fi.isFile() || (!fi.exists() && path.endsWith(QLatin1String(".db"), Qt::CaseInsensitive));
}

QSqlDatabase connectionForAlias(const QString& alias) {
    if (!aliasExists(alias) && isDatabaseFilePath(alias))
        return connectionForFile(alias);
    return connectionForFolder(aliasFolder(alias));
}

void closeFile(const QString& file) {
    closeConnection(QStringLiteral("qor-file:") + QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
}

void closeFolder(const QString& folder) {
    closeConnection(connectionName(folder));
}

QString plainTableName(const QString& table) {
    QString t = table.trimmed();
    if (t.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        t.chop(3);
    return t;
}

QString quoteIdentifier(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QStringList tableNames(const QString& alias) {
    QSqlQuery q(connectionForAlias(alias));
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    internal::exec(q);
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool tableExists(const QString& alias, const QString& table) {
    QSqlQuery q(connectionForAlias(alias));
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name = :n COLLATE NOCASE"));
    q.bindValue(QStringLiteral(":n"), plainTableName(table));
    internal::exec(q);
    return q.next();
}

QStringList columnNames(const QString& alias, const QString& table) {
    QSqlQuery q(connectionForAlias(alias));
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(:t)"));
    q.bindValue(QStringLiteral(":t"), plainTableName(table));
    internal::exec(q);
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool columnExists(const QString& alias, const QString& table, const QString& column) {
    const QStringList cols = columnNames(alias, table);
    for (const QString& c : cols)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void createTableLike(const QString& templateAlias, const QString& table, const QString& alias) {
    QSqlQuery q(connectionForAlias(templateAlias));
    q.prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name = :n COLLATE NOCASE"));
    q.bindValue(QStringLiteral(":n"), plainTableName(table));
    internal::exec(q);
    if (!q.next())
        throw DbError(QStringLiteral("Tabelle '%1' fehlt in '%2'.").arg(table, templateAlias));
    internal::execSql(connectionForAlias(alias), q.value(0).toString());
}

void dropTable(const QString& alias, const QString& table) {
    internal::execSql(connectionForAlias(alias),
                      QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(plainTableName(table))));
}

void addColumn(const QString& alias, const QString& table, const QString& column, const QString& typeText) {
    // Text columns get '' for existing rows: text is never NULL in our tables.
    const bool text = internal::affinity(typeText) == 'T';
    internal::execSql(connectionForAlias(alias),
                      QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4")
                          .arg(quoteIdentifier(plainTableName(table)), quoteIdentifier(column), typeText,
                               text ? QStringLiteral(" DEFAULT ''") : QString()));
}

Transaction::Transaction(const QString& alias) {
    QSqlDatabase db = connectionForAlias(alias);
    m_connection = db.connectionName();
    m_name = QStringLiteral("qor_sp%1").arg(++state().savepointCounter);
    internal::execSql(db, QStringLiteral("SAVEPOINT ") + m_name);
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        try {
            rollback();
        } catch (const DbError&) {
            // Nothing more can be done in a destructor; the engine drops the savepoint itself.
        }
    }
}

void Transaction::commit() {
    if (!m_open)
        return;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("RELEASE ") + m_name)) {
        // The savepoint is still open: left so, every later write of the connection would stay
        // uncommitted and be lost when it closes.
        const QString text = internal::engineText(q);
        rollback();
        throw DbError(text);
    }
    m_open = false;
    internal::detachPending(m_connection);
}

void Transaction::rollback() {
    if (!m_open)
        return;
    m_open = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.exec(QStringLiteral("ROLLBACK TO ") + m_name);
    q.exec(QStringLiteral("RELEASE ") + m_name);
    internal::detachPending(m_connection);
}

void injectFailureAfter(int statements) {
    state().failAfter = statements;
}

} // namespace platform::db
