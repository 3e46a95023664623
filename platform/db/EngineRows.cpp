/*
 * Moves rows in and out of SQLite through the engine's C interface, keeping the layer's rules for
 * NULL, text and numbers. A bulk copy steps a SELECT on the source connection and writes the rows
 * it yields with a prepared insert on the target. The insert gathers a row as cells, which hold
 * converted values or point straight at the source row's bytes, and binds them once the row is
 * complete. Those borrowed pointers fix the order of calls: begin, fill the cells, write, and only
 * then step the source again.
 */
#include "platform/db/EngineRows.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/ReplacedText.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sqlite3.h>

#include <cmath>
#include <memory>

namespace platform::db {

namespace {

// What the database layer has always treated as NULL when binding (text aside, which is never
// NULL).
bool bindsNull(const QVariant& v) {
    // In Qt 6 this is true for an empty variant, but not for a variant holding a null QByteArray
    // or an invalid date, so the switch looks at the contained object itself.
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(v.constData())->isValid();
    case QMetaType::QDate:
        return !static_cast<const QDate*>(v.constData())->isValid();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(v.constData())->isValid();
    default:
        return false;
    }
}

} // namespace

namespace internal {

QString textAsRead(const char* bytes, int n, bool* replaced) {
    if (replaced)
        *replaced = false;
    // Every cell of every row read passes here: well-formed text without a byte order mark (all
    // but a rare few) takes the plain conversion, which gives the same text without a decoder of
    // its own per cell.
    const bool bom = n >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
                     static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF;
    // The plain conversion would drop a leading byte order mark, so such text goes to the decoder.
    // A U+FFFD in the result may be a replaced sequence or a character really stored that way; the
    // decoder below tells the two apart through hasError().
    if (!bom) {
        QString text = QString::fromUtf8(bytes, n);
        if (!text.contains(QChar::ReplacementCharacter))
            return text;
    }
    // ConvertInitialBom keeps the mark as a character. Stateless makes a sequence cut off at the
    // end of the cell count as malformed, instead of being held back for a following call.
    QStringDecoder decode(QStringConverter::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decode(QByteArrayView(bytes, n));
    if (replaced)
        *replaced = decode.hasError();
    return text;
}

QVariant valueAsRead(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        // Text with malformed bytes leaves in a type of its own, so that a caller can tell it from
        // text that matches the stored bytes; EngineInsert::set unwraps it again.
        bool replaced = false;
        QString text = textAsRead(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                  sqlite3_value_bytes(v), &replaced);
        if (replaced)
            return QVariant::fromValue(ReplacedText{std::move(text)});
        return text;
    }
    default:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    }
}

int bindEngineValue(sqlite3_stmt* st, int i, const QVariant& v, QList<QByteArray>& texts) {
    const auto text = [&](const QString& t) {
        // Text is never NULL: a null text binds ''.
        if (t.isEmpty())
            return sqlite3_bind_text(st, i, "", 0, SQLITE_STATIC);
        // The engine keeps only the address (SQLITE_STATIC). Later appends may move the QByteArray
        // objects in the list, but not the heap data they own, so addresses bound earlier stay
        // valid as long as the list lives.
        texts.append(t.toUtf8());
        const QByteArray& b = texts.constLast();
        return sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_STATIC);
    };
    // Must come before the NULL test, so that a null QString ends as '' and not as NULL.
    if (v.typeId() == QMetaType::QString)
        return text(*static_cast<const QString*>(v.constData()));
    if (bindsNull(v))
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        // The engine copies the bytes, because the list in texts holds only texts and the caller's
        // variant may be gone before the statement runs.
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, i, v.toDouble());
    // An unsigned int needs the 64-bit call: 4000000000 does not fit a signed 32-bit integer.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::QDateTime:
        return text(v.toDateTime().toString(Qt::ISODateWithMs));
    default:
        return text(v.toString());
    }
}

sqlite3* engineHandle(const QSqlDatabase& db) {
    // The driver hands out its connection as a variant whose type name identifies the engine. The
    // name is compared before the cast, as the handle of another driver would be read as the wrong
    // pointer type.
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("Die Datenbankverbindung ist keine SQLite-Verbindung."));
    return *static_cast<sqlite3* const*>(h.data());
}

char columnAffinity(const QHash<QString, char>& affinities, const QString& column) {
    // The keys of the hash are lower case, so a column is found in whatever case the caller spells
    // it.
    const auto it = affinities.constFind(column.toLower());
    if (it == affinities.constEnd())
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden.").arg(column));
    return *it;
}

QString insertSql(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                  QList<char>& affinities) {
    // The separator keeps different lists apart: without it the columns "a", "bc" and "ab", "c"
    // would share one plan.
    const QString key = table + QChar(0x1f) + columns.join(QChar(0x1f));
    if (const WritePlan* plan = findWritePlan(db, key)) {
        // A kept plan skips the checks of table and columns below, so it may live only as long as
        // the schema it was built from.
        affinities = plan->affinities;
        return plan->sql;
    }
    const QString name = plainTableName(table);
    const QHash<QString, char> all = columnAffinities(db, name);
    if (all.isEmpty())
        throw DbError(QStringLiteral("Die Tabelle '%1' existiert nicht.").arg(table));
    QStringList cols, params;
    QSet<QString> given;
    // Gets entries for the given columns only. For a table with text columns a, b, c and a number
    // n, the columns b, n yield the parameters b, n, a, c but just two affinities; write(2) then
    // fills a and c with ''.
    affinities.clear();
    for (const QString& c : columns) {
        affinities << columnAffinity(all, c);
        cols << quoteIdentifier(c);
        params << QStringLiteral("?");
        given.insert(c.toLower());
    }
    // Text is never NULL: text columns outside the set get ''.
    QStringList fixed(all.keys());
    // The order of a hash's keys is not fixed. Sorting gives the same SQL text for the same
    // columns, which matters because prepared inserts are looked up by that text.
    fixed.sort();
    for (const QString& c : std::as_const(fixed))
        if (all.value(c) == 'T' && !given.contains(c)) {
            cols << quoteIdentifier(c);
            params << QStringLiteral("?");
        }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoteIdentifier(name), cols.join(QStringLiteral(", ")),
                                 params.join(QStringLiteral(", ")));
    keepWritePlan(db, key, {sql, affinities});
    return sql;
}

EngineStatement::EngineStatement(sqlite3* db, const QString& sql) : m_db(db), m_writes(writesData(sql)) {
    const void* tail = nullptr;
    // The length is passed in bytes, two per UTF-16 unit. The persistent flag tells the engine
    // that the statement will be kept and reused for long.
    if (sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                             &m_stmt, &tail) != SQLITE_OK) {
        // The message is copied first, since it belongs to the connection and later calls may
        // change it. finalize() is called by hand because a constructor that throws does not run
        // the destructor.
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
        finalize();
        throw DbError(text);
    }
    // Counts the UTF-16 units the engine compiled. In "SELECT 1; SELECT 2" it stops after the
    // semicolon, so used is 9 and the rest refuses the SQL; in "SELECT 1; " only a blank remains,
    // which is accepted.
    const qsizetype used =
        tail ? (static_cast<const char16_t*>(tail) - reinterpret_cast<const char16_t*>(sql.utf16()))
             : sql.size();
    // The engine reports success but yields no statement for text that is empty or holds only a
    // comment.
    if (!m_stmt)
        throw DbError(QStringLiteral("Unable to fetch row No query"));
    if (!QStringView(sql).mid(used).trimmed().isEmpty()) {
        finalize();
        throw DbError(QStringLiteral("Unable to execute multiple statements at a time"));
    }
}

EngineStatement::~EngineStatement() {
    finalize();
}

// May be called more than once, as the pointer is cleared. A holder that still has the object
// afterwards sees isOpen() turn false.
void EngineStatement::finalize() {
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

EngineInsert::EngineInsert(sqlite3* db, const QString& sql) : m_prepared(db, sql) {
    // One cell per parameter, including those of the text columns that get ''. The cells are
    // reused from row to row.
    m_cells.resize(sqlite3_bind_parameter_count(m_prepared.handle()));
}

// Starts a row but leaves the cells as the previous row set them, so each parameter below the
// count given to write() must be set again.
void EngineInsert::begin() {
    if (!m_prepared.isOpen())
        throw DbError(QStringLiteral("Die Datenbankverbindung wurde geschlossen."));
    sqlite3_reset(m_prepared.handle());
    // Converting every value first: the text buffer may grow meanwhile, so nothing points into it
    // before the row is complete.
    m_text.resize(0);
}

void EngineInsert::appendText(Cell& cell, const QString& text) {
    // Kept per thread to spare building an encoder for each value. Being stateless, it carries no
    // half surrogate pair from one value into the next.
    static thread_local QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    cell.kind = Cell::Text;
    // Stores a position and not a pointer, because a later value may reallocate the buffer.
    cell.offset = m_text.size();
    // Reserves the worst case, then cuts back to what was written. With 5 bytes in the buffer,
    // "Maß" gets offset 5 and length 4, and the buffer ends at 9 bytes.
    m_text.resize(cell.offset + encoder.requiredSpace(text.size()));
    char* begin = m_text.data() + cell.offset;
    cell.length = encoder.appendToBuffer(begin, text) - begin;
    m_text.resize(cell.offset + cell.length);
}

void EngineInsert::set(int i, char affinity, const QVariant& value, const QString& column) {
    Cell& cell = m_cells[i];
    // The common cases without the detour through a converted QVariant.
    if (affinity == 'T' && value.typeId() == QMetaType::QString) {
        appendText(cell, *static_cast<const QString*>(value.constData()));
        return;
    }
    if ((affinity == 'R' || affinity == 'N') && value.typeId() == QMetaType::Double &&
        std::isfinite(*static_cast<const double*>(value.constData()))) {
        // NaN and infinities fail the test above and go on to toStorage, which refuses them.
        // Doubles for an integer column go there too, where 3.0 becomes 3 and 2.5 is refused.
        cell.kind = Cell::Real;
        cell.real = *static_cast<const double*>(value.constData());
        return;
    }
    if (value.metaType() == QMetaType::fromType<ReplacedText>()) {
        set(i, affinity, static_cast<const ReplacedText*>(value.constData())->text, column);
        return;
    }
    // From here the type of the converted value, not that of the input, picks the cell: the text
    // "2,5" for a real column comes back as the number 2.5 and is bound as a real.
    const QVariant v = toStorage(affinity, value, column);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        cell.kind = Cell::Null;
        break;
    case QMetaType::QString:
        appendText(cell, v.toString());
        break;
    case QMetaType::Double:
        cell.kind = Cell::Real;
        cell.real = v.toDouble();
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        cell.kind = Cell::Integer;
        cell.integer = v.toLongLong();
        break;
    case QMetaType::QByteArray:
        cell.kind = Cell::Blob;
        cell.blob = v.toByteArray();
        break;
    // Types without a cell kind of their own, such as dates, are written as their text unless the
    // variant is null.
    default:
        if (v.isNull())
            cell.kind = Cell::Null;
        else
            appendText(cell, v.toString());
    }
}

namespace {

// Bytes below 0x80 are valid UTF-8 and read back unchanged, so such text can be passed on without
// decoding. A byte order mark fails the test, as its bytes are all above that; empty text passes.
bool isAscii(const unsigned char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

} // namespace

// Picks between borrowing the source's bytes and converting through set(), by the type stored in
// this row and not by the declared type of the source column: SQLite lets the type differ from row
// to row.
void EngineInsert::setStored(int i, char affinity, sqlite3_stmt* source, int c, const QString& column) {
    Cell& cell = m_cells[i];
    // One handle per value: the value functions skip the statement's lock, which each column
    // call takes. The source connection is used by this thread alone.
    sqlite3_value* v = sqlite3_column_value(source, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        // Text is never NULL; every other column keeps NULL.
        if (affinity == 'T') {
            cell.kind = Cell::ForeignText;
            cell.foreign = "";
            cell.length = 0;
        } else {
            cell.kind = Cell::Null;
        }
        return;
    case SQLITE_TEXT: {
        // The text is fetched before its length, as the byte count belongs to the UTF-8 form this
        // call produces. Text for a number column is not borrowed but goes through set(), where
        // "2,5" becomes a number.
        const unsigned char* p = sqlite3_value_text(v);
        const int n = sqlite3_value_bytes(v);
        // Text other than plain ASCII is read as the layer reads it, so that a malformed sequence
        // from a file from outside is stored as it would be shown.
        if ((affinity == 'T' || affinity == 'B') && isAscii(p, n)) {
            cell.kind = Cell::ForeignText;
            cell.foreign = p;
            cell.length = n;
            return;
        }
        set(i, affinity, textAsRead(reinterpret_cast<const char*>(p), n), column);
        return;
    }
    case SQLITE_INTEGER:
        // Number and blob columns take the integer as it is; a text column needs it converted to
        // text first.
        if (affinity != 'T') {
            cell.kind = Cell::Integer;
            cell.integer = sqlite3_value_int64(v);
            return;
        }
        set(i, affinity, qlonglong(sqlite3_value_int64(v)), column);
        return;
    case SQLITE_FLOAT:
        // An infinity from a file from outside is refused as set() refuses it.
        if ((affinity == 'R' || affinity == 'N' || affinity == 'B') &&
            std::isfinite(sqlite3_value_double(v))) {
            cell.kind = Cell::Real;
            cell.real = sqlite3_value_double(v);
            return;
        }
        set(i, affinity, sqlite3_value_double(v), column);
        return;
    default: {
        const void* p = sqlite3_value_blob(v);
        const int n = sqlite3_value_bytes(v);
        if (affinity == 'B') {
            cell.kind = Cell::ForeignBlob;
            // Only the address is kept here; the bytes belong to the source row until write() has
            // the engine copy them.
            cell.foreign = p;
            cell.length = n;
            return;
        }
        set(i, affinity, QByteArray(static_cast<const char*>(p), n), column);
    }
    }
}

// Turns the cells into bindings, counted from 1 by the engine where the cells count from 0. The
// text buffer is complete by now, so addresses into it hold until the bindings are cleared.
void EngineInsert::write(int given) {
    if (!m_prepared.isOpen())
        throw DbError(QStringLiteral("Die Datenbankverbindung wurde geschlossen."));
    // Counted before anything is bound, so that a simulated error strikes before the row reaches
    // the table.
    countStatement();
    sqlite3_stmt* const st = m_prepared.handle();
    static const char kEmpty[] = "";
    for (int i = 0; i < m_cells.size(); ++i) {
        int rc = SQLITE_OK;
        const Cell& cell = m_cells.at(i);
        if (i >= given) {
            rc = sqlite3_bind_text(st, i + 1, kEmpty, 0, SQLITE_STATIC);
        } else {
            switch (cell.kind) {
            case Cell::Null:
                rc = sqlite3_bind_null(st, i + 1);
                break;
            case Cell::Text:
                // Empty text takes the address of kEmpty: the engine binds NULL for a null
                // pointer, and text must never be NULL.
                rc = sqlite3_bind_text(st, i + 1, cell.length ? m_text.constData() + cell.offset : kEmpty,
                                       int(cell.length), SQLITE_STATIC);
                break;
            case Cell::ForeignText:
                rc = sqlite3_bind_text(st, i + 1, static_cast<const char*>(cell.foreign), int(cell.length),
                                       SQLITE_STATIC);
                break;
            case Cell::Real:
                rc = sqlite3_bind_double(st, i + 1, cell.real);
                break;
            case Cell::Integer:
                rc = sqlite3_bind_int64(st, i + 1, cell.integer);
                break;
            case Cell::Blob:
                rc = sqlite3_bind_blob(st, i + 1, cell.blob.constData(), int(cell.blob.size()),
                                       SQLITE_TRANSIENT);
                break;
            case Cell::ForeignBlob:
                rc = sqlite3_bind_blob(st, i + 1, cell.foreign, int(cell.length), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_prepared.db())));
    }
    const int rc = sqlite3_step(st);
    // An INSERT of this form returns no rows, so anything but SQLITE_DONE is a failure, for
    // example a violated constraint. The message is copied before the reset.
    if (rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(m_prepared.db()));
        sqlite3_reset(st);
        throw DbError(text);
    }
    // Nothing bound may point at a source row or a buffer beyond this row.
    sqlite3_reset(st);
    // A reset alone keeps the bindings, and with them the borrowed addresses.
    sqlite3_clear_bindings(st);
}

} // namespace internal

// Copies the selected rows into the table and returns how many were written. assign supplies
// values that replace or extend the source columns; adjust, when given, sees the whole row after
// that and may change it. No transaction is opened here, so rows written before an error remain in
// whatever transaction the caller holds.
int copySelectedRows(const QString& sourceAlias, const QString& sql,
                     const QList<QPair<QString, QVariant>>& bindings, const QString& alias,
                     const QString& table, const RowAssign& assign, const RowAdjust& adjust) {
    sqlite3* source = internal::engineHandle(connectionForAlias(sourceAlias));
    sqlite3_stmt* select = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(source, utf8.constData(), int(utf8.size()), &select, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(source)));
    // Finalizes the SELECT on each way out, exceptions included.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizeAtEnd(select, sqlite3_finalize);
    QList<QByteArray> texts; // the bound texts, held while the rows are read
    for (const auto& [name, value] : bindings) {
        // The engine knows a parameter by its name with the colon, so "Name" and ":Name" both look
        // up ":Name". Index 0 means that the statement has no such parameter.
        const QByteArray key = (name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name).toUtf8();
        const int i = sqlite3_bind_parameter_index(select, key.constData());
        if (i == 0)
            throw DbError(QStringLiteral("Parameter '%1' nicht gefunden.").arg(name));
        internal::checkFinite(value, name);
        const int rc = internal::bindEngineValue(select, i, value, texts);
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(source)));
    }
    internal::countStatement(false);

    const QSqlDatabase target = connectionForAlias(alias);
    const int n = sqlite3_column_count(select);
    // The result's column names are taken as the target's column names, so an AS in the SELECT
    // directs a value to another column.
    QStringList sourceColumns;
    for (int c = 0; c < n; ++c)
        sourceColumns << QString::fromUtf8(sqlite3_column_name(select, c));
    // Per assigned column set (normally one for the whole copy): the insert, which source
    // column each assigned value replaces, and the affinities.
    QStringList assigned{QStringLiteral("\\0")};
    // Stays empty until the first row arrives. A SELECT without rows therefore returns 0 without
    // the target table being looked up.
    std::shared_ptr<internal::EngineInsert> insert;
    QStringList columns;
    QList<char> affinities;
    QList<int> replaced; // per source column: index into the assigned values or -1
    QList<int> added;    // assigned values of columns the source lacks, in insert order
    ColumnValues values;
    int written = 0;
    int rc = SQLITE_ROW;
    // Lower case keeps a change of spelling from rebuilding the insert. The order still counts,
    // because replaced and added refer to the assigned values by position.
    const auto lowerNames = [](const ColumnValues& l) {
        QStringList names;
        for (const auto& [column, value] : l)
            names << column.toLower();
        return names;
    };
    ColumnValues row; // adjust: the whole row
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        values.clear();
        if (assign)
            assign(values);
        if (adjust) {
            row.clear();
            // adjust needs real values, so this path reads each column into a variant and gives up
            // the direct passing of bytes used further down.
            for (int c = 0; c < n; ++c)
                row.append({sourceColumns.at(c), internal::valueAsRead(sqlite3_column_value(select, c))});
            for (const auto& [column, value] : std::as_const(values))
                setColumnValue(row, column, value);
            adjust(row);
            const QStringList names = lowerNames(row);
            // adjust may add, drop or reorder columns from one row to the next; the insert is
            // fetched anew only when the list differs from the previous row's.
            if (!insert || names != assigned) {
                assigned = names;
                columns.clear();
                for (const auto& [column, value] : std::as_const(row))
                    columns << column;
                insert = internal::engineInsert(target, internal::insertSql(target, table, columns, affinities));
            }
            insert->begin();
            for (int c = 0; c < row.size(); ++c)
                insert->set(c, affinities.at(c), row.at(c).second, columns.at(c));
            insert->write(int(columns.size()));
            ++written;
            continue;
        }
        const QStringList names = lowerNames(values);
        if (!insert || names != assigned) {
            assigned = names;
            columns = sourceColumns;
            // Example: the source has A, B, C and assign gives b and D. replaced becomes -1, 0,
            // -1, added holds 1, and the columns are A, B, C, D. A and C then come from the source
            // row, B from value 0, and D from value 1 as parameter n + 0 = 3.
            replaced.fill(-1, n);
            added.clear();
            for (int k = 0; k < names.size(); ++k) {
                int c = -1;
                for (int j = 0; j < n && c < 0; ++j)
                    if (sourceColumns.at(j).compare(names.at(k), Qt::CaseInsensitive) == 0)
                        c = j;
                if (c >= 0) {
                    replaced[c] = k;
                } else {
                    added << k;
                    columns << values.at(k).first;
                }
            }
            insert = internal::engineInsert(target, internal::insertSql(target, table, columns, affinities));
        }
        insert->begin();
        for (int c = 0; c < n; ++c) {
            if (replaced.at(c) >= 0)
                insert->set(c, affinities.at(c), values.at(replaced.at(c)).second, columns.at(c));
            else
                insert->setStored(c, affinities.at(c), select, c, columns.at(c));
        }
        for (int a = 0; a < added.size(); ++a)
            insert->set(n + a, affinities.at(n + a), values.at(added.at(a)).second, columns.at(n + a));
        // Must run before the next step of the SELECT, which invalidates the bytes the cells point
        // at.
        insert->write(int(columns.size()));
        ++written;
    }
    // The loop also ends when reading fails, so only SQLITE_DONE means that the whole selection
    // was copied.
    if (rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(source)));
    return written;
}

} // namespace platform::db
