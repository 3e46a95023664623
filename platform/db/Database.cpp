#include "platform/db/Database.h"

#include "platform/db/DbInternal.h"
#include "platform/db/EngineRows.h"
#include "platform/db/Schema.h"
#include "platform/sys/Files.h"
#include "platform/sys/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <charconv>
#include <cmath>

namespace platform::db {

DbError::DbError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

struct State {
    QHash<QString, QString> aliases; // lower-case name -> folder
    // Per connection: prepared statements by SQL text (several for one text while in use
    // nested), column affinities by lower-case table name.
    QHash<QString, QMultiHash<QString, std::shared_ptr<QSqlQuery>>> statements;
    QHash<QString, QHash<QString, QHash<QString, char>>> affinities;
    QHash<QString, QHash<QString, std::shared_ptr<internal::EngineInsert>>> engineInserts;
    // The engine statements of Statement: idle ones by SQL text, and every one made, so that those
    // still held are finalized when the connection closes.
    QHash<QString, QMultiHash<QString, std::shared_ptr<internal::EngineStatement>>> engineStatements;
    QHash<QString, QList<std::weak_ptr<internal::EngineStatement>>> engineStatementsMade;
    QHash<QString, QHash<QString, internal::WritePlan>> writePlans; // per connection, by table and columns
    QStringList connections;
    QSet<QString> foreign; // connections of files from outside (read-only, defensive)
    QString password;
    int failAfter = -1;
    bool failUntilReset = false; // the injected failure stays, as a full disk does
    std::function<void(const QString&)> observer;
    bool observing = false;
    int savepointCounter = 0;
    // Transactions of this layer open per connection (nested ones counted too).
    QHash<QString, int> openTransactions;
};

State& state() {
    static State s;
    return s;
}

// A copy that owns its characters. What the state keeps beyond a call must not point at a literal
// of the caller: the editor library is unloaded after every session.
QString ownText(const QString& text) {
    QString copy = text;
    copy.detach();
    return copy;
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

void countStatement(bool writes, const QString& sql) {
    State& s = state();
    // Statements the observer itself runs (a test reading the tables) are not observed again.
    if (s.observer && !s.observing) {
        s.observing = true;
        const std::unique_ptr<bool, void (*)(bool*)> reset(&s.observing, [](bool* b) { *b = false; });
        s.observer(sql);
    }
    if (s.failAfter >= 0) {
        if (s.failAfter == 0) {
            // A full disk refuses what writes; reading, opening a savepoint and rolling back go on.
            if (s.failUntilReset && !writes)
                return;
            if (!s.failUntilReset)
                s.failAfter = -1;
            throw DbError(s.failUntilReset ? QStringLiteral("database or disk is full (simuliert)")
                                           : QStringLiteral("Simulierter Datenbankfehler"));
        }
        --s.failAfter;
    }
}

bool writesData(const QString& sql) {
    static const QStringList readWords{QStringLiteral("SELECT"),   QStringLiteral("PRAGMA"),
                                       QStringLiteral("WITH"),     QStringLiteral("SAVEPOINT"),
                                       QStringLiteral("ROLLBACK"), QStringLiteral("ATTACH"),
                                       QStringLiteral("DETACH")};
    const QString t = sql.trimmed();
    for (const QString& w : readWords)
        if (t.startsWith(w, Qt::CaseInsensitive))
            return false;
    return true;
}

void exec(QSqlQuery& q) {
    countStatement(writesData(q.lastQuery()), q.lastQuery());
    if (!q.exec())
        throw DbError(engineText(q));
}

std::shared_ptr<EngineInsert> engineInsert(const QSqlDatabase& db, const QString& sql) {
    auto& pool = state().engineInserts[db.connectionName()];
    const auto it = pool.constFind(sql);
    if (it != pool.constEnd() && (*it)->isOpen())
        return *it;
    auto e = std::make_shared<EngineInsert>(engineHandle(db), sql);
    pool.insert(ownText(sql), e);
    return e;
}

void execSql(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DbError(engineText(q));
    exec(q);
}


void setBinding(Bindings& bindings, const QString& name, const QVariant& value) {
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (auto& b : bindings)
        if (b.first == n) {
            b.second = value;
            return;
        }
    bindings.append({n, value});
}

double toNumber(const QVariant& v) {
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toDouble();
    bool ok = false;
    const double d = parseNumber(v.toString(), &ok);
    return ok ? d : 0.0;
}

const QHash<QString, char>& columnAffinities(const QSqlDatabase& db, const QString& table) {
    QHash<QString, QHash<QString, char>>& tables = state().affinities[db.connectionName()];
    const QString key = ownText(table.toLower());
    const auto it = tables.constFind(key);
    if (it != tables.constEnd())
        return *it;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(:t)"));
    q.bindValue(QStringLiteral(":t"), table);
    exec(q);
    QHash<QString, char> cols;
    while (q.next())
        cols.insert(q.value(0).toString().toLower(), affinity(q.value(1).toString()));
    return *tables.insert(key, cols);
}

void forgetColumnAffinities(const QString& connectionName) {
    state().affinities.remove(connectionName);
    state().writePlans.remove(connectionName);
    // A re-prepared "SELECT *" may have other columns now.
    for (const auto& w : state().engineStatementsMade.value(connectionName))
        if (const auto st = w.lock())
            st->forgetColumns();
}

const WritePlan* findWritePlan(const QSqlDatabase& db, const QString& key) {
    const auto c = state().writePlans.constFind(db.connectionName());
    if (c == state().writePlans.constEnd())
        return nullptr;
    const auto it = c->constFind(key);
    return it == c->constEnd() ? nullptr : &*it;
}

void keepWritePlan(const QSqlDatabase& db, const QString& key, const WritePlan& plan) {
    state().writePlans[db.connectionName()].insert(ownText(key), plan);
}

bool changesSchema(const QString& sql) {
    static const QStringList dataWords{QStringLiteral("SELECT"),  QStringLiteral("INSERT"),
                                       QStringLiteral("UPDATE"),  QStringLiteral("DELETE"),
                                       QStringLiteral("REPLACE"), QStringLiteral("WITH")};
    const QString t = sql.trimmed();
    for (const QString& w : dataWords)
        if (t.startsWith(w, Qt::CaseInsensitive))
            return false;
    return true;
}

std::shared_ptr<QSqlQuery> takeStatement(const QSqlDatabase& db, const QString& sql) {
    auto& pool = state().statements[db.connectionName()];
    const auto it = pool.find(sql);
    if (it != pool.end()) {
        std::shared_ptr<QSqlQuery> q = it.value();
        pool.erase(it);
        return q;
    }
    auto q = std::make_shared<QSqlQuery>(db);
    if (!q->prepare(ownText(sql)))
        throw DbError(engineText(*q));
    return q;
}

std::shared_ptr<EngineStatement> takeEngineStatement(const QSqlDatabase& db, const QString& sql) {
    const QString name = db.connectionName();
    auto& pool = state().engineStatements[name];
    const auto it = pool.find(sql);
    if (it != pool.end()) {
        std::shared_ptr<EngineStatement> st = it.value();
        pool.erase(it);
        return st;
    }
    auto st = std::make_shared<EngineStatement>(engineHandle(db), sql);
    auto& made = state().engineStatementsMade[name];
    made.removeIf([](const std::weak_ptr<EngineStatement>& w) { return w.expired(); });
    made.append(st);
    return st;
}

void giveBackEngineStatement(const QString& connectionName, const QString& sql,
                             std::shared_ptr<EngineStatement> st) {
    // A statement finalized with its connection meanwhile is dropped.
    if (!st || !st->isOpen() || !state().connections.contains(connectionName))
        return;
    sqlite3_reset(st->handle());
    state().engineStatements[connectionName].insert(ownText(sql), std::move(st));
}

void giveBackStatement(const QString& connectionName, const QString& sql, std::shared_ptr<QSqlQuery> q) {
    // A statement of a connection closed meanwhile is dropped with its query.
    if (!q || !state().connections.contains(connectionName))
        return;
    q->finish();
    state().statements[connectionName].insert(ownText(sql), std::move(q));
}

QVariant bindable(const QVariant& v) {
    // Qt binds a null QString as NULL; our text is never NULL, so bind an empty one.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
        return v.typeId() == QMetaType::QString || !v.isValid() ? QVariant(QStringLiteral("")) : v;
    return v;
}

namespace {

// The general form of a number: at most 15 significant digits, so that a sum such as 0,1 + 0,6 is
// stored and shown as "0,7", not with the binary rest ("0,7000000000000001"); then fixed notation
// with every digit the value needs (a fixed count of decimals would cut "0,0000123456789").
QString numberText(double v) {
    const double d = QLocale::c().toString(v, 'g', 15).toDouble();
    QString t = QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
    if (t.contains(QLatin1Char('e')) && std::fabs(d) < 1e15)
        t = QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// Shortest scientific digits ("[-]D.DDDe±X") in fixed notation with a decimal comma.
QString decimalCommaText(const char* b, const char* pEnde) {
    const char* p = b;
    const bool bNegativ = *p == '-';
    if (bNegativ)
        ++p;
    char ziffern[24];
    int n = 0;
    for (; p < pEnde && *p != 'e'; ++p)
        if (*p != '.')
            ziffern[n++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), pEnde, exponent);
    const int vorKomma = exponent + 1;
    QString t;
    t.reserve(n + std::abs(vorKomma) + 3);
    if (bNegativ)
        t += QLatin1Char('-');
    if (vorKomma <= 0) {
        t += QLatin1String("0,");
        t += QString(-vorKomma, QLatin1Char('0'));
        t += QLatin1String(ziffern, n);
    } else {
        for (int i = 0; i < vorKomma; ++i)
            t += QLatin1Char(i < n ? ziffern[i] : '0');
        if (n > vorKomma) {
            t += QLatin1Char(',');
            t += QLatin1String(ziffern + vorKomma, n - vorKomma);
        }
    }
    return t;
}

// numberText without its three conversions through QString, for the values a project holds
// (below 10^15 in magnitude): results are stored by the thousand. Values it does not cover, and an
// exact tie at the 16th digit (the two roundings differ there), take numberText.
QString fastNumberText(double v) {
    if (!std::isfinite(v) || !(std::fabs(v) < 1e15))
        return numberText(v);
    char b[64];
    // Where the shortest digits that read back as v are no more than 15, they are what rounding to
    // 15 gives (no tie is that close to them), and what the steps below end with.
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific);
    if (std::isnormal(v) && std::find(b, r.ptr, 'e') - b <= (v < 0 ? 17 : 16))
        return decimalCommaText(b, r.ptr);
    r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 15);
    if (b[v < 0 ? 17 : 16] == '5') { // 16 significant digits: [-]D.DDDDDDDDDDDDDDD
        char x[80];
        const auto rx = std::to_chars(x, x + sizeof x, v, std::chars_format::scientific, 60);
        const char* p = x + (v < 0 ? 18 : 17);
        while (p < rx.ptr && *p == '0')
            ++p;
        if (p < rx.ptr && *p == 'e')
            return numberText(v);
    }
    r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, 14);
    double d = 0;
    std::from_chars(b, r.ptr, d);
    if (d == 0)
        return QStringLiteral("0");
    if (!(std::fabs(d) < 1e15))
        return numberText(v);
    r = std::to_chars(b, b + sizeof b, d, std::chars_format::scientific); // shortest digits
    return decimalCommaText(b, r.ptr);
}

} // namespace

QVariant toDisplay(const QVariant& v) {
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return fastNumberText(v.toDouble());
    return v;
}

namespace {

bool isReal(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// A number as a message names it.
QString shownNumber(double d) {
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return fastNumberText(d);
}

// A whole number for an integer column, or DbError: rounding 2,5 to 3 would change the value
// without a word, and a number beyond 64 bits has no integer at all.
qlonglong wholeNumber(double d, const QString& shown, const QString& column) {
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        throw DbError(
            QStringLiteral("'%1' liegt außerhalb des Wertebereichs des Feldes '%2'.").arg(shown, column));
    if (d != std::trunc(d))
        throw DbError(QStringLiteral("'%1' ist keine ganze Zahl für das Feld '%2'.").arg(shown, column));
    return qlonglong(d);
}

} // namespace

void checkFinite(const QVariant& value, const QString& name) {
    if (isReal(value) && !std::isfinite(value.toDouble()))
        throw DbError(QStringLiteral("'%1' ist kein gültiger Zahlenwert für den Parameter '%2'.")
                          .arg(shownNumber(value.toDouble()), name));
}

QVariant toStorage(char a, const QVariant& value, const QString& column) {
    // Text for a text column, the common case, as the general path below leaves it.
    if (a == 'T' && value.typeId() == QMetaType::QString)
        return static_cast<const QString*>(value.constData())->isNull() ? QVariant(QStringLiteral(""))
                                                                        : value;
    // NaN and infinities are no value of any column: the engine would store NaN as NULL, a text
    // column "nan".
    if (isReal(value) && !std::isfinite(value.toDouble()))
        throw DbError(QStringLiteral("'%1' ist kein gültiger Zahlenwert für das Feld '%2'.")
                          .arg(shownNumber(value.toDouble()), column));
    if (a == 'T') {
        if (value.isNull())
            return QStringLiteral("");
        return bindable(toDisplay(value).toString());
    }
    if (a == 'B')
        return value;
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return {};
        bool ok = false;
        const double d = parseNumber(t, &ok);
        if (!ok)
            throw DbError(
                QStringLiteral("'%1' ist kein gültiger Zahlenwert für das Feld '%2'.").arg(t, column));
        if (a == 'I')
            return wholeNumber(d, t, column);
        return d;
    }
    // A whole number held as a double (3.0) is stored as the integer it is.
    if (a == 'I' && isReal(value))
        return wholeNumber(value.toDouble(), shownNumber(value.toDouble()), column);
    return value;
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
    const QString key = ownText(alias.toLower());
    state().aliases.remove(key);
    state().aliases.insert(key, ownText(QDir::cleanPath(QDir(folder).absolutePath())));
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
    // Prepared statements hold the connection: they go first.
    state().statements.remove(name);
    state().affinities.remove(name);
    state().writePlans.remove(name);
    // The engine refuses to close while a statement of its own is open.
    for (const auto& e : std::as_const(state().engineInserts[name]))
        e->finalize();
    state().engineInserts.remove(name);
    state().engineStatements.remove(name);
    for (const auto& w : std::as_const(state().engineStatementsMade[name]))
        if (const auto st = w.lock())
            st->finalize();
    state().engineStatementsMade.remove(name);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
    state().connections.removeAll(name);
    state().foreign.remove(name);
    state().openTransactions.remove(name);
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
    state().password = ownText(password);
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

namespace {

// The one way a connection is opened: by its name, on a database file whose folder must exist;
// the file is created when absent only if create is true.
QSqlDatabase openConnection(const QString& name, const QString& file, bool create) {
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
    // URI names only for files attached read-only (the file itself is named by its path).
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_URI"));
    if (!db.open())
        throw DbError(db.lastError().text());
    // A scratch file turns this off again (writeAsScratchFile).
    internal::commitDurably(db, fi.absoluteFilePath());
    // A page cache that holds a large project's tables and indexes while a transaction writes
    // them (the default of 2 MB spills to the file half way); durability is unchanged.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -32768"));
    if (!state().connections.contains(name))
        state().connections.append(name);
    return db;
}

} // namespace

QSqlDatabase connectionForFile(const QString& file, bool create) {
    // A folder's own database reached by its file path shares the folder's connection, so that
    // the two never wait on each other's transactions.
    const QFileInfo own(file);
    if (own.fileName() == databaseFileName() && own.absoluteDir().exists())
        return connectionForFolder(own.absolutePath(), create);
    return openConnection(QStringLiteral("qor-file:") + QDir::cleanPath(own.absoluteFilePath()), file,
                          create);
}

QSqlDatabase connectionForFolder(const QString& folder, bool create) {
    const QString name = connectionName(folder);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    if (!QFileInfo(folder).isDir())
        throw DbError(QStringLiteral("Das Datenbankverzeichnis '%1' existiert nicht.").arg(folder));
    return openConnection(name, databaseFile(folder), create);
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

namespace {

QString fileConnectionName(const QString& file) {
    return QStringLiteral("qor-file:") + QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

namespace internal {

ForeignTableCheck checkForeignSchema(const QSqlDatabase& db, const QString& schema, const QString& table) {
    ForeignTableCheck r;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_schema")
                       .arg(quoteIdentifier(schema))))
        throw DbError(internal::engineText(q));
    internal::exec(q);
    bool found = false;
    QStringList foreign;
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        const bool ofTable = q.value(2).toString().compare(table, Qt::CaseInsensitive) == 0;
        const bool virtualTable = q.value(3).toString().simplified().startsWith(
            QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
        if (type == QLatin1String("table") && name.compare(table, Qt::CaseInsensitive) == 0 && !virtualTable)
            found = true;
        else if (type == QLatin1String("index") && ofTable)
            continue;
        // The engine's own tables (sequence counters, statistics).
        else if (type == QLatin1String("table") &&
                 name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) && !virtualTable)
            continue;
        else
            foreign << type + QLatin1Char(' ') + name;
    }
    if (q.lastError().isValid())
        throw DbError(internal::engineText(q));
    if (!foreign.isEmpty()) {
        r.result = ForeignTableCheck::ForeignObjects;
        r.detail = foreign.join(QStringLiteral(", "));
        return r;
    }
    if (!found) {
        r.result = ForeignTableCheck::MissingTable;
        r.detail = QStringLiteral("Tabelle %1 fehlt").arg(table);
        return r;
    }
    // Hidden and generated columns would compute values while rows are read.
    QSqlQuery c(db);
    c.setForwardOnly(true);
    if (!c.prepare(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(:t, :s)")))
        throw DbError(internal::engineText(c));
    c.bindValue(QStringLiteral(":t"), table);
    c.bindValue(QStringLiteral(":s"), schema);
    internal::exec(c);
    while (c.next()) {
        if (c.value(1).toInt() != 0) {
            r.result = ForeignTableCheck::ForeignObjects;
            r.detail = QStringLiteral("berechnete Spalte ") + c.value(0).toString();
            r.columns.clear();
            return r;
        }
        r.columns << c.value(0).toString();
    }
    r.result = ForeignTableCheck::Ok;
    return r;
}

} // namespace internal

ForeignTableCheck openForeignTable(const QString& file, const QString& table) {
    const QString name = fileConnectionName(file);
    closeConnection(name);
    ForeignTableCheck r;
    if (!QFileInfo(file).isFile()) {
        r.detail = QStringLiteral("Datei fehlt");
        return r;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QFileInfo(file).absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000"));
        const bool open = db.open();
        if (open) {
            state().connections.append(name);
            state().foreign.insert(name);
        }
        if (!open || qstrcmp(db.driver()->handle().typeName(), "sqlite3*") != 0) {
            r.detail = db.lastError().text();
            db = QSqlDatabase();
            closeConnection(name);
            return r;
        }
        // What the engine offers against hostile database files.
        sqlite3* engine = internal::engineHandle(db);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        QSqlQuery p(db);
        for (const char* pragma :
             {"PRAGMA query_only = ON", "PRAGMA cell_size_check = ON", "PRAGMA mmap_size = 0"})
            p.exec(QLatin1String(pragma));
        try {
            r = internal::checkForeignSchema(db, QStringLiteral("main"), plainTableName(table));
            // Damaged pages are found here, before any row is read, not halfway through a copy.
            if (r.result == ForeignTableCheck::Ok) {
                QSqlQuery c(db);
                c.setForwardOnly(true);
                const bool ran = c.exec(QStringLiteral("PRAGMA quick_check(1)")) && c.next();
                const QString answer = ran ? c.value(0).toString() : internal::engineText(c);
                if (!ran || answer != QLatin1String("ok")) {
                    r = {};
                    r.detail = answer;
                }
            }
        } catch (const DbError& e) {
            r = {};
            r.detail = e.message();
        }
    }
    if (r.result != ForeignTableCheck::Ok)
        closeConnection(name);
    return r;
}

namespace internal {
void commitDurably(const QSqlDatabase& db, const QString& file) {
    const QString journal = file + QLatin1String("-journal");
    const bool interrupted = QFileInfo::exists(journal);
    // A commit is the journal's removal; only a sync of the folder after it makes a save that was
    // reported done survive a power cut. The journal stays where the start's recovery, the service
    // tool and the archives expect it.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = EXTRA"));
    // That statement reads the schema first, and the engine rolls back a save a kill interrupted
    // (its journal beside the file) at the syncing it opened with, which leaves the journal's
    // removal in the folder unsynced: after a power cut it would be rolled back once more, over
    // whatever was stored since.
    if (interrupted && !QFileInfo::exists(journal))
        syncFolder(QFileInfo(file).absolutePath());
}

bool isForeignFile(const QString& file) {
    return state().foreign.contains(fileConnectionName(file));
}
} // namespace internal

void closeFile(const QString& file) {
    closeConnection(fileConnectionName(file));
}

void writeAsScratchFile(const QString& file) {
    const QSqlDatabase db = connectionForFile(file);
    internal::execSql(db, QStringLiteral("PRAGMA synchronous = OFF"));
    QSqlQuery q(db);
    // journal_mode answers with the mode in force; a file that cannot switch keeps its own.
    q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    // Larger pages (for a file still empty) take fewer allocations, tree splits and writes for
    // the same rows; the engine reads a file of any page size.
    q.exec(QStringLiteral("PRAGMA page_size = 16384"));
    // A small page cache (not the large one of the project databases): the pages go to the file
    // while the rows are written and are used again, instead of each being allocated anew and
    // all written at the end.
    q.exec(QStringLiteral("PRAGMA cache_size = -1024"));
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

void createTableLike(const QString& templateAlias, const QString& table, const QString& alias,
                     bool withIndexes) {
    QSqlQuery q(connectionForAlias(templateAlias));
    q.prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name = :n COLLATE NOCASE"));
    q.bindValue(QStringLiteral(":n"), plainTableName(table));
    internal::exec(q);
    if (!q.next())
        throw DbError(QStringLiteral("Tabelle '%1' fehlt in '%2'.").arg(table, templateAlias));
    const QSqlDatabase target = connectionForAlias(alias);
    internal::execSql(target, q.value(0).toString());
    internal::forgetColumnAffinities(target.connectionName());
    if (!withIndexes)
        return;
    QSqlQuery ix(connectionForAlias(templateAlias));
    ix.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name = :n COLLATE "
                              "NOCASE AND sql IS NOT NULL"));
    ix.bindValue(QStringLiteral(":n"), plainTableName(table));
    internal::exec(ix);
    QStringList statements;
    while (ix.next())
        statements << ix.value(0).toString();
    for (const QString& s : std::as_const(statements))
        internal::execSql(target, s);
}

void dropTable(const QString& alias, const QString& table) {
    const QSqlDatabase db = connectionForAlias(alias);
    internal::execSql(db,
                      QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(plainTableName(table))));
    internal::forgetColumnAffinities(db.connectionName());
}

void addColumn(const QString& alias, const QString& table, const QString& column, const QString& typeText) {
    // The type word as a new database declares it: taken literally, "MEMO" would get numeric
    // affinity in an upgraded database and refuse the texts a new one stores.
    static const QRegularExpression reTyp(QStringLiteral("^([A-Za-z]+)(?:\\((\\d+)(?:,\\d+)?\\))?$"));
    const QRegularExpressionMatch m = reTyp.match(typeText.trimmed());
    if (!m.hasMatch())
        throw DbError(QStringLiteral("Ungültiger Spaltentyp '%1'.").arg(typeText));
    ColumnDef def;
    def.type = m.captured(1);
    def.size = m.captured(2);
    const QString declared = def.sqlType();
    // Text columns get '' for existing rows: text is never NULL in our tables.
    const bool text = internal::affinity(declared) == 'T';
    const QSqlDatabase db = connectionForAlias(alias);
    internal::forgetColumnAffinities(db.connectionName());
    internal::execSql(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4")
                              .arg(quoteIdentifier(plainTableName(table)), quoteIdentifier(column), declared,
                                   text ? QStringLiteral(" DEFAULT ''") : QString()));
}

namespace {

// Whether the engine has no transaction open on a connection (also when it is closed or gone).
bool engineIdle(const QSqlDatabase& db) {
    if (!db.isOpen())
        return true;
    sqlite3* engine = internal::engineHandle(db);
    return !engine || sqlite3_get_autocommit(engine) != 0;
}

void forgetTransaction(const QString& connection) {
    const auto it = state().openTransactions.find(connection);
    if (it != state().openTransactions.end() && --*it <= 0)
        state().openTransactions.erase(it);
}

} // namespace

Transaction::Transaction(const QString& alias) {
    QSqlDatabase db = connectionForAlias(alias);
    m_connection = db.connectionName();
    const bool idle = engineIdle(db);
    // An enclosing transaction of ours that the engine has already rolled back (it does so on some
    // errors, a full disk among them): what is written now would be stored row by row, outside it.
    if (idle && state().openTransactions.value(m_connection) > 0) {
        noteFailure();
        throw DbError(QStringLiteral("Die laufende Transaktion wurde nach einem Fehler bereits "
                                     "zurückgesetzt; es wird nichts mehr gespeichert."));
    }
    m_outermost = idle;
    m_name = QStringLiteral("qor_sp%1").arg(++state().savepointCounter);
    try {
        internal::execSql(db, QStringLiteral("SAVEPOINT ") + m_name);
    } catch (const DbError&) {
        noteFailure();
        throw;
    }
    m_open = true;
    ++state().openTransactions[m_connection];
    holdDbErrors();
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
    try {
        internal::execSql(QSqlDatabase::database(m_connection, false), QStringLiteral("RELEASE ") + m_name);
    } catch (const DbError&) {
        // The savepoint is still open: left so, every later write of the connection would stay
        // uncommitted and be lost when it closes.
        rollback();
        throw;
    }
    m_open = false;
    forgetTransaction(m_connection);
    internal::detachPending(m_connection);
    releaseDbErrors();
}

void Transaction::rollback() {
    if (!m_open)
        return;
    m_open = false;
    noteFailure();
    forgetTransaction(m_connection);
    // The boxes of routines inside come once it has ended, whichever way.
    struct Freigabe {
        ~Freigabe() { releaseDbErrors(); }
    } freigabe;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (m_outermost) {
        // The whole transaction goes. Rolling back to the savepoint and releasing it would commit
        // the (empty) rest, and that commit fails where the write failed (a full disk): the
        // transaction would stay open and swallow every later save of the connection.
        // Counted like every statement, so that a test can make it fail.
        if (!engineIdle(db)) {
            try {
                internal::execSql(db, QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
            }
        }
        if (!engineIdle(db)) {
            // Not even that: the connection goes, and the engine undoes the rest from its journal
            // when the file is opened next. Statements still held on it refuse from now on.
            q = QSqlQuery();
            closeConnection(m_connection);
            return;
        }
    } else {
        // An inner savepoint (gone already when the engine rolled back the whole transaction).
        // Rolling back needs no new space; should the release fail, the savepoint stays inside the
        // outer transaction, which ends whole.
        q.exec(QStringLiteral("ROLLBACK TO ") + m_name);
        try {
            internal::execSql(db, QStringLiteral("RELEASE ") + m_name);
        } catch (const DbError&) {
        }
    }
    internal::detachPending(m_connection);
}

bool Transaction::innerFailed() const {
    return m_failures.failed();
}

bool transactionOpen(const QString& alias) {
    try {
        return state().openTransactions.value(connectionForAlias(alias).connectionName()) > 0;
    } catch (const DbError&) {
        return false; // a database that cannot be opened holds none
    }
}

bool runShowingErrors(const DbErrorText& text, const std::function<void()>& routine) {
    try {
        routine();
        return true;
    } catch (const DbError& e) {
        showDbError(text.routine, e.message(), text.caption, text.engineCaption);
        return false;
    }
}

namespace {

// The one begin/commit/error path of both: body returns false to roll back without a box of its
// own (what failed has said so).
bool runInOuterTransaction(const QString& alias, const DbErrorText& text,
                           const std::function<bool(const Transaction&)>& body) {
    QString engine;
    try {
        Transaction tr(alias);
        if (!body(tr))
            return false; // rolled back as tr ends
        tr.commit();
        return true;
    } catch (const DbError& e) {
        engine = e.message();
    }
    // Rolled back by now (the transaction has ended): the boxes come after the rollback, so that
    // no lock is held while they are open.
    showDbError(text.routine, engine, text.caption, text.engineCaption);
    return false;
}

} // namespace

bool runInTransaction(const QString& alias, const DbErrorText& text, const std::function<void()>& routine) {
    return runInOuterTransaction(alias, text, [&](const Transaction&) {
        routine();
        return true;
    });
}

bool runAsOneAction(const QString& alias, const DbErrorText& text, const std::function<bool()>& routine) {
    const ReadOnlySaidPerAction gesagt;
    return runInOuterTransaction(alias, text,
                                 [&](const Transaction& tr) { return routine() && !tr.innerFailed(); });
}

void requireWritable(const QString& alias) {
    const QString folder = aliasFolder(alias);
    bool writable = isWritableFolder(folder, {databaseFile(folder)});
    if (writable) {
        // The engine opens a file it may not write read-only; a connection may also be held to
        // reading (query_only).
        const QSqlDatabase db = connectionForAlias(alias);
        QSqlQuery q(db);
        writable = sqlite3_db_readonly(internal::engineHandle(db), "main") != 1 &&
                   !(q.exec(QStringLiteral("PRAGMA query_only")) && q.next() && q.value(0).toInt() == 1);
    }
    if (!writable)
        throw DbError(QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY)));
}

void observeStatements(std::function<void(const QString& sql)> observer) {
    state().observer = std::move(observer);
}

void injectFailureAfter(int statements, bool untilReset) {
    state().failAfter = statements;
    state().failUntilReset = statements >= 0 && untilReset;
}

} // namespace platform::db
