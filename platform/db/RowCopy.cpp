// Copying a selection of rows in one INSERT ... SELECT, for the cases in which that gives exactly
// what the row-by-row path of Query gives (values that Query would convert fall back to it).

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/EngineRows.h"
#include "platform/sys/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <memory>

namespace platform::db {

namespace {

// Source databases attached to a connection and not yet detached: a database read inside a
// transaction can only be detached once that transaction has ended.
struct Attached {
    QString connection;
    QString schema;
    QString file;
    bool foreign = false; // a file from outside (openForeignTable)
    bool checked = false; // foreign: read only once its schema passed the check
};

// A connection's settings from before a file from outside was attached to it; they hold again
// once the last such file is detached.
struct Guards {
    int defensive = 0;
    int trustedSchema = 1;
    bool cellSizeCheck = false;
};

QHash<QString, Guards>& savedGuards() {
    static QHash<QString, Guards> map;
    return map;
}

// SQLite's limit of attached databases per connection (SQLITE_MAX_ATTACHED).
constexpr int kMaxAttached = 10;

// A checked copy leaves a text longer than this in a column without declared length (a memo) to
// the row path as well, where the caller's check judges it: such a column may have a bound of its
// own that the engine's declared type does not carry.
constexpr int kLongestCheckedMemo = 32767;

QList<Attached>& pendingDetaches() {
    static QList<Attached> list;
    return list;
}

// How many databases the connection has attached, and the entry of the file among them if any.
struct AttachedTo {
    int count = 0;
    const Attached* file = nullptr;
};

AttachedTo attachedTo(const QString& connection, const QString& file) {
    AttachedTo r;
    for (const Attached& a : std::as_const(pendingDetaches())) {
        if (a.connection != connection)
            continue;
        ++r.count;
        if (a.file == file)
            r.file = &a;
    }
    return r;
}

struct Column {
    QString name;
    char affinity = 'T';
    int length = 0; // a text column declared CHAR(n): n; otherwise 0
};

// n of a declared type "CHAR(n)" (any spelling with CHAR and one number in brackets); 0 otherwise.
int declaredLength(const QString& type) {
    if (!type.contains(QLatin1String("CHAR"), Qt::CaseInsensitive))
        return 0;
    const qsizetype open = type.indexOf(QLatin1Char('('));
    const qsizetype close = type.indexOf(QLatin1Char(')'), open + 1);
    bool ok = false;
    const int n = open < 0 || close < 0 ? 0 : type.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QList<Column> columnsOf(const QSqlDatabase& db, const QString& schema, const QString& table) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(:t, :s)"));
    q.bindValue(QStringLiteral(":t"), plainTableName(table));
    q.bindValue(QStringLiteral(":s"), schema);
    internal::exec(q);
    QList<Column> cols;
    while (q.next()) {
        const QString type = q.value(1).toString();
        cols.append({q.value(0).toString(), internal::affinity(type), declaredLength(type)});
    }
    return cols;
}

// The SQLite file behind an alias, a folder or the path of a single database file.
QString databasePath(const QString& alias) {
    if (!aliasExists(alias) && isDatabaseFilePath(alias))
        return QDir::cleanPath(QFileInfo(alias).absoluteFilePath());
    return databaseFile(aliasFolder(alias));
}

// The storage types a column keeps unchanged when Query writes them; others Query converts.
QString keptTypes(char affinity) {
    switch (affinity) {
    case 'T':
        return QStringLiteral("'text', 'null'");
    case 'R':
        return QStringLiteral("'real', 'integer', 'null'");
    case 'I':
        return QStringLiteral("'integer', 'null'");
    case 'N':
        return QStringLiteral("'integer', 'real', 'null'");
    default:
        return {};
    }
}

// A column of this name takes the place of the rowid in SQL.
bool hidesRowid(const QString& column) {
    return column.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0;
}

// Binds a text as Query does: never NULL.
QString boundText(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

bool sameDatabase(const QString& a, const QString& b) {
    return databasePath(a) == databasePath(b);
}

namespace internal {

void detachPending(const QString& connectionName) {
    QList<Attached>& list = pendingDetaches();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).connection != connectionName)
            continue;
        const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (!db.isOpen()) {
            list.removeAt(i);
            continue;
        }
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("DETACH DATABASE ") + list.at(i).schema)) {
            list.removeAt(i);
            continue;
        }
        // Still held by an open transaction: the next release tries again. Gone: forget it.
        bool present = false;
        QSqlQuery l(db);
        l.exec(QStringLiteral("PRAGMA database_list"));
        while (l.next())
            present = present || l.value(1).toString() == list.at(i).schema;
        if (!present)
            list.removeAt(i);
    }
    const auto g = savedGuards().constFind(connectionName);
    if (g == savedGuards().constEnd())
        return;
    for (const Attached& a : std::as_const(list))
        if (a.connection == connectionName && a.foreign)
            return;
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (db.isOpen()) {
        sqlite3* engine = engineHandle(db);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, g->defensive, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, g->trustedSchema, nullptr);
        QSqlQuery(db).exec(QStringLiteral("PRAGMA cell_size_check = ") +
                           (g->cellSizeCheck ? QStringLiteral("ON") : QStringLiteral("OFF")));
    }
    savedGuards().erase(g);
}

} // namespace internal

namespace {

// What a byte of UTF-8 text is: 0 plain ASCII, 1 a control character no text of the program holds
// (in UTF-8 such a character is always its own byte), 2 part of a character beyond ASCII.
constexpr std::array<unsigned char, 256> kByteKinds = [] {
    std::array<unsigned char, 256> k{};
    for (int b = 0; b < 256; ++b)
        k[size_t(b)] = b >= 0x80 ? 2 : isForeignControl(char16_t(b)) ? 1 : 0;
    return k;
}();

// Whether text beyond ASCII comes back byte for byte from the row path, which reads it as
// textAsRead does: well-formed UTF-8 does (sequences as the standard's table of well-formed byte
// sequences gives them); a malformed sequence is replaced.
bool utf8Kept(const unsigned char* p, int n) {
    for (int i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            lo = b == 0xE0 ? 0xA0 : 0x80;
            hi = b == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            lo = b == 0xF0 ? 0x90 : 0x80;
            hi = b == 0xF4 ? 0x8F : 0xBF; // up to U+10FFFF
        } else {
            return false;
        }
        if (n - i < len || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

// Whether text is stored byte for byte as the row path stores it, holds no control character the
// program's texts never hold, and has at most `length` characters as QString counts them (0: any
// number).
bool textFits(const unsigned char* p, int n, int length) {
    unsigned char kinds = 0;
    for (int i = 0; i < n; ++i)
        kinds |= kByteKinds[p[i]];
    if (kinds & 1)
        return false;
    if ((kinds & 2) && !utf8Kept(p, n))
        return false;
    if (length <= 0 || n <= length)
        return true;
    if (!(kinds & 2))
        return false;
    // One unit per character, two for one of four bytes (a surrogate pair).
    qsizetype units = 0;
    for (int i = 0; i < n; ++i)
        units += ((p[i] & 0xC0) != 0x80 ? 1 : 0) + (p[i] >= 0xF0 ? 1 : 0);
    return units <= length;
}

// The declared lengths of qor_kept's values, from its second argument ("50,0,30"), read once per
// statement.
struct Lengths {
    QList<int> n;
};

const Lengths* lengthsOf(sqlite3_context* ctx, sqlite3_value* lengthList) {
    if (auto* cached = static_cast<const Lengths*>(sqlite3_get_auxdata(ctx, 1)))
        return cached;
    const unsigned char* text = sqlite3_value_text(lengthList);
    if (!text)
        return nullptr;
    auto* parsed = new Lengths;
    const QByteArray bytes(reinterpret_cast<const char*>(text), sqlite3_value_bytes(lengthList));
    if (!bytes.isEmpty())
        for (const QByteArray& part : bytes.split(','))
            parsed->n << part.toInt();
    sqlite3_set_auxdata(ctx, 1, parsed, [](void* p) { delete static_cast<Lengths*>(p); });
    // The engine may have dropped it at once (and freed it): ask again.
    return static_cast<const Lengths*>(sqlite3_get_auxdata(ctx, 1));
}

// qor_kept(affinities, lengths, value…): 1 when every value would be stored as it is read by the
// row path (EngineInsert::setStored) and each text fits its column's declared length and holds no
// foreign control character; otherwise an error that ends the statement, so that the caller
// copies row by row and converts, fits or refuses the value there, with that path's messages.
void keptAsRead(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const unsigned char* kinds = argc >= 2 ? sqlite3_value_text(argv[0]) : nullptr;
    const Lengths* lengths = kinds ? lengthsOf(ctx, argv[1]) : nullptr;
    if (!kinds || !lengths || sqlite3_value_bytes(argv[0]) != argc - 2 || lengths->n.size() != argc - 2) {
        sqlite3_result_error(ctx, "qor_kept: wrong arguments", -1);
        return;
    }
    for (int i = 2; i < argc; ++i) {
        const char a = char(kinds[i - 2]);
        sqlite3_value* v = argv[i];
        bool kept = false;
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            kept = true;
            break;
        case SQLITE_INTEGER:
            kept = a != 'T';
            break;
        case SQLITE_FLOAT:
            kept = (a == 'R' || a == 'N' || a == 'B') && std::isfinite(sqlite3_value_double(v));
            break;
        case SQLITE_TEXT:
            kept = (a == 'T' || a == 'B') &&
                   textFits(sqlite3_value_text(v), sqlite3_value_bytes(v), lengths->n.at(i - 2));
            break;
        default:
            kept = a == 'B';
        }
        if (!kept) {
            sqlite3_result_error(ctx, "qor_kept: value to convert", -1);
            return;
        }
    }
    sqlite3_result_int(ctx, 1);
}

// The row check on the connection; only statements of this layer may call it.
bool haveRowCheck(sqlite3* engine) {
    sqlite3_stmt* probe = nullptr;
    const bool present = sqlite3_prepare_v2(engine, "SELECT qor_kept('', '')", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return present || sqlite3_create_function_v2(engine, "qor_kept", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                                 nullptr, keptAsRead, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Attaches a file from outside (an unpacked archive, see openForeignTable) to the connection, as
// safe as its own connection: read-only and immutable (it lies in a folder of its own that
// nothing writes), the connection defensive, trusting nothing in a schema and checking cell sizes
// while it stays attached, and the file's schema checked again where it is read. Returns the
// schema name, or an empty one when that cannot be had (the caller copies row by row).
QString attachForeign(const QSqlDatabase& target, const QString& file, const QString& table) {
    static int counter = 0;
    const QString connection = target.connectionName();
    const AttachedTo attached = attachedTo(connection, file);
    if (attached.file)
        return attached.file->foreign && attached.file->checked ? attached.file->schema : QString();
    if (attached.count >= kMaxAttached)
        return {};
    sqlite3* engine = internal::engineHandle(target);
    if (!haveRowCheck(engine))
        return {};
    if (!savedGuards().contains(connection)) {
        Guards g;
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, -1, &g.defensive);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &g.trustedSchema);
        QSqlQuery c(target);
        g.cellSizeCheck =
            c.exec(QStringLiteral("PRAGMA cell_size_check")) && c.next() && c.value(0).toInt() != 0;
        savedGuards().insert(connection, g);
    }
    sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (!QSqlQuery(target).exec(QStringLiteral("PRAGMA cell_size_check = ON")))
        return {};

    const QString schema = QStringLiteral("qor_ext%1").arg(++counter);
    const QFileInfo fi(file);
    const QString uri = QStringLiteral("file:") +
                        QString::fromLatin1(QUrl::toPercentEncoding(fi.absoluteFilePath(), "/")) +
                        QStringLiteral("?mode=ro&immutable=1");
    internal::countStatement(false);
    QSqlQuery a(target);
    if (!a.prepare(QStringLiteral("ATTACH DATABASE :uri AS ") + schema))
        return {};
    a.bindValue(QStringLiteral(":uri"), uri);
    if (!a.exec())
        return {};
    pendingDetaches().append({connection, schema, file, true});
    // Only the file meant, and only for reading (an engine without URI names would have made a
    // new file of that name).
    const QByteArray name = schema.toUtf8();
    const char* opened = sqlite3_db_filename(engine, name.constData());
    const QString openedPath = opened ? QString::fromUtf8(opened) : QString();
    if (sqlite3_db_readonly(engine, name.constData()) != 1 ||
        (openedPath != fi.absoluteFilePath() && openedPath != fi.canonicalFilePath()))
        return {};
    if (internal::checkForeignSchema(target, schema, table).result != ForeignTableCheck::Ok)
        return {};
    pendingDetaches().last().checked = true;
    return schema;
}

// Runs an INSERT … SELECT whose rows pass the row check (qor_kept). Returns the rows written, or
// -1 having written nothing when the row check declined a value or the engine refused a row: the
// row path then gives the result and the messages. Throws DbError when the transaction has ended.
int insertChecked(const QSqlDatabase& target, const QString& sql, const QList<QPair<QString, QString>>& where,
                  const QList<QPair<QString, QString>>& set, const QHash<QString, int>& setIndex) {
    sqlite3* engine = internal::engineHandle(target);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(engine, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return -1;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizeAtEnd(stmt, sqlite3_finalize);
    auto bind = [&](const QString& name, const QString& value) {
        const int i = sqlite3_bind_parameter_index(stmt, name.toUtf8().constData());
        const QByteArray v = boundText(value).toUtf8();
        if (i == 0 || sqlite3_bind_text(stmt, i, v.constData(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(engine)));
    };
    for (int i = 0; i < where.size(); ++i)
        bind(QStringLiteral(":where%1").arg(i), where.at(i).second);
    for (auto it = setIndex.constBegin(); it != setIndex.constEnd(); ++it)
        bind(QStringLiteral(":set%1").arg(it.value()), set.at(it.value()).second);
    internal::countStatement();
    const bool inTransaction = !sqlite3_get_autocommit(engine);
    if (sqlite3_step(stmt) == SQLITE_DONE)
        return sqlite3_changes(engine);
    // The failed statement took back its own rows; a transaction the engine ended is an error.
    const QString text = QString::fromUtf8(sqlite3_errmsg(engine));
    if (inTransaction && sqlite3_get_autocommit(engine))
        throw DbError(text);
    return -1;
}

} // namespace

int copyRowsDirect(const QString& sourceAlias, const QString& sourceTable, const QString& targetAlias,
                   const QString& targetTable, const QList<QPair<QString, QString>>& where,
                   const QList<QPair<QString, QString>>& set, bool checkFit) {
    static int attachCounter = 0;
    const QSqlDatabase target = connectionForAlias(targetAlias);
    const QString connection = target.connectionName();
    internal::detachPending(connection);
    QString schema = QStringLiteral("main");
    // Compared by file, without opening the source (which would create a missing one).
    const QString file = databasePath(sourceAlias);
    // A file from outside is attached only with the guards of its own connection, and every value
    // is checked while it is read.
    const bool foreign = internal::isForeignFile(file);
    // Every value of a checked copy passes the row check while it is read.
    const bool checked = foreign || checkFit;
    struct DetachAtEnd {
        QString connection;
        ~DetachAtEnd() { internal::detachPending(connection); }
    } detachAtEnd{connection};
    if (foreign) {
        if (!QFileInfo(file).isFile())
            return -1;
        schema = attachForeign(target, file, plainTableName(sourceTable));
        if (schema.isEmpty())
            return -1;
    } else if (file != databasePath(targetAlias)) {
        // ATTACH would create a missing file; the row path reports it.
        if (!QFileInfo(file).isFile())
            return -1;
        // A source read before in the same transaction is still attached: read it there. Many
        // sources in one transaction (an import) cannot all be attached: the rest go row by row.
        const AttachedTo attached = attachedTo(connection, file);
        if (attached.file)
            schema = attached.file->schema;
        if (schema == QLatin1String("main")) {
            if (attached.count >= kMaxAttached)
                return -1;
            schema = QStringLiteral("qor_src%1").arg(++attachCounter);
            QSqlQuery a(target);
            a.prepare(QStringLiteral("ATTACH DATABASE :file AS ") + schema);
            a.bindValue(QStringLiteral(":file"), file);
            internal::exec(a);
            pendingDetaches().append({connection, schema, file});
        }
    }

    const QList<Column> sourceCols = columnsOf(target, schema, sourceTable);
    const QList<Column> targetCols = columnsOf(target, QStringLiteral("main"), targetTable);
    if (sourceCols.isEmpty() || targetCols.isEmpty())
        return -1;
    QHash<QString, Column> targetByName;
    for (const Column& c : targetCols)
        targetByName.insert(c.name.toLower(), c);
    QHash<QString, QString> sourceByName;
    QHash<QString, char> sourceAffinity;
    for (const Column& c : sourceCols) {
        if (!targetByName.contains(c.name.toLower()))
            return -1;
        sourceByName.insert(c.name.toLower(), c.name);
        sourceAffinity.insert(c.name.toLower(), c.affinity);
    }
    // A column set twice keeps the last value, as a second assignment would.
    QHash<QString, int> setIndex;
    for (int i = 0; i < set.size(); ++i) {
        const auto it = targetByName.constFind(set.at(i).first.toLower());
        if (it == targetByName.constEnd() || it->affinity != 'T')
            return -1;
        setIndex.insert(set.at(i).first.toLower(), i);
    }

    if (checked && !foreign && !haveRowCheck(internal::engineHandle(target)))
        return -1;
    QStringList insertCols, selectExprs, checks;
    QString kinds;        // checked: the target affinity of each value the row check sees
    QStringList lengths;  // checked: the declared length of its column (0: none)
    QStringList keptArgs; // checked: those values
    for (const Column& c : targetCols) {
        const QString key = c.name.toLower();
        insertCols << quoteIdentifier(c.name);
        if (setIndex.contains(key)) {
            selectExprs << QStringLiteral(":set%1").arg(setIndex.value(key));
        } else if (sourceByName.contains(key)) {
            const QString col = QStringLiteral("s.") + quoteIdentifier(sourceByName.value(key));
            selectExprs << (c.affinity == 'T' ? QStringLiteral("COALESCE(%1, '')").arg(col) : col);
            if (checked) {
                kinds += QLatin1Char(c.affinity);
                lengths << QString::number(c.affinity != 'T' ? 0 : c.length > 0 ? c.length : kLongestCheckedMemo);
                keptArgs << col;
                continue;
            }
            const QString kept = keptTypes(c.affinity);
            // A text column read into a text column holds text or NULL already (the engine stores
            // numbers given to a text column as text, and this layer writes no blobs): testing
            // each of its values would cost more than the copy.
            const bool bTextZuText = c.affinity == 'T' && sourceAffinity.value(key) == 'T';
            if (!kept.isEmpty() && !bTextZuText)
                checks << QStringLiteral("typeof(%1) NOT IN (%2)").arg(col, kept);
        } else {
            selectExprs << (c.affinity == 'T' ? QStringLiteral("''") : QStringLiteral("NULL"));
        }
    }
    const QString sourceName = schema + QLatin1Char('.') + quoteIdentifier(plainTableName(sourceTable));
    const QString from = QStringLiteral(" FROM ") + sourceName + QStringLiteral(" AS s");
    auto conditionsOn = [&where](const QString& alias) {
        QStringList conditions;
        for (int i = 0; i < where.size(); ++i)
            conditions
                << QStringLiteral("%1.%2 = :where%3").arg(alias, quoteIdentifier(where.at(i).first)).arg(i);
        return conditions.join(QStringLiteral(" AND "));
    };
    QString whereSql = QStringLiteral(" WHERE 1 = 1");
    // The number of rows selected, read through the key's index alone.
    QString countSql = QStringLiteral("SELECT count(*) FROM ") + sourceName;
    if (!where.isEmpty()) {
        countSql += QStringLiteral(" AS k WHERE ") + conditionsOn(QStringLiteral("k"));
        // The rows are found through the key's index but read in the table's own order: the
        // source's pages are then visited one after the other, not at random, and the copies
        // keep the order the rows have in the source.
        const QString keys = QStringLiteral("SELECT k.rowid FROM ") + sourceName +
                             QStringLiteral(" AS k WHERE ") + conditionsOn(QStringLiteral("k"));
        bool rowidUsable = true;
        for (const Column& c : sourceCols)
            rowidUsable = rowidUsable && !hidesRowid(c.name);
        // A table without rowid refuses the statement; it is read by the key alone.
        if (rowidUsable)
            rowidUsable = QSqlQuery(target).prepare(keys + QStringLiteral(" LIMIT 0"));
        if (rowidUsable)
            whereSql = QStringLiteral(" WHERE s.rowid IN (") + keys + QLatin1Char(')');
        else
            whereSql = QStringLiteral(" WHERE ") + conditionsOn(QStringLiteral("s"));
    }
    // The row check takes at most 127 arguments per call (the engine's limit).
    for (qsizetype k = 0; k < keptArgs.size(); k += 100)
        whereSql += QStringLiteral(" AND qor_kept('%1', '%2', %3)")
                        .arg(kinds.mid(k, 100), lengths.mid(k, 100).join(QLatin1Char(',')),
                             keptArgs.mid(k, 100).join(QStringLiteral(", ")));
    auto bindWhere = [&where](QSqlQuery& q) {
        for (int i = 0; i < where.size(); ++i)
            q.bindValue(QStringLiteral(":where%1").arg(i), boundText(where.at(i).second));
    };

    const QString insertSql =
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3")
            .arg(quoteIdentifier(plainTableName(targetTable)), insertCols.join(QStringLiteral(", ")),
                 selectExprs.join(QStringLiteral(", "))) +
        from + whereSql;
    if (checked)
        return insertChecked(target, insertSql, where, set, setIndex);
    auto copy = [&](const QString& sql) {
        QSqlQuery insert(target);
        if (!insert.prepare(sql))
            throw DbError(internal::engineText(insert));
        bindWhere(insert);
        for (auto it = setIndex.constBegin(); it != setIndex.constEnd(); ++it)
            insert.bindValue(QStringLiteral(":set%1").arg(it.value()), boundText(set.at(it.value()).second));
        internal::exec(insert);
        return insert.numRowsAffected();
    };
    if (checks.isEmpty())
        return copy(insertSql);

    // One pass over the rows: those whose values Query would convert are left out, and a copy
    // that left any out is undone, so that the caller copies row by row instead.
    QSqlQuery count(target);
    if (!count.prepare(countSql))
        throw DbError(internal::engineText(count));
    bindWhere(count);
    internal::exec(count);
    const qint64 selected = count.next() ? count.value(0).toLongLong() : -1;
    count.finish();
    Transaction undoUnlessKept(targetAlias);
    const int copied = copy(insertSql + QStringLiteral(" AND NOT (") + checks.join(QStringLiteral(" OR ")) +
                            QLatin1Char(')'));
    if (copied != selected)
        return -1;
    undoUnlessKept.commit();
    return copied;
}

} // namespace platform::db
