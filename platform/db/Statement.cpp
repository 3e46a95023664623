/*
 * Runs prepared SQLite statements taken from a pool kept per connection, and builds the row
 * writers on top of them. A Statement collects its bindings on its own side; exec() hands them to
 * the engine and takes the first step, next() walks the rows, and finish() resets the engine so
 * that it can run again. RowUpdater goes through a Statement, RowWriter through the engine's
 * insert object, and insertRow, updateRows and copyRows are built on these two. Every use of the
 * engine's handle has to come after a check that the connection is still open.
 */
#include "platform/db/Statement.h"

#include <optional>

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/EngineRows.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"

#include <sqlite3.h>

#include <cmath>

namespace platform::db {

namespace {

// Copies the text at once: the engine's buffer belongs to the connection and a later call on it
// may overwrite it.
QString engineMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// A statement whose connection closed meanwhile (closeFolder, closeFile, closeConnections, or the
// close after a failed rollback) was finalized with it: its engine handles are gone.
DbError closedError() {
    return DbError(QStringLiteral("Die Datenbankverbindung wurde geschlossen."));
}

QString columnText(sqlite3_stmt* st, int c) {
    return internal::textAsRead(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                sqlite3_column_bytes(st, c));
}

} // namespace

// The connection's name and the SQL are kept because the destructor needs both to give the engine
// statement back to the pool it came from.
Statement::Statement(const QString& alias, const QString& sql) : m_sql(sql) {
    const QSqlDatabase db = connectionForAlias(alias);
    m_connection = db.connectionName();
    m_stmt = internal::takeEngineStatement(db, sql);
}

Statement::~Statement() {
    // Reset before it goes back, so that the next user of the pooled statement does not meet a
    // half-read result.
    finish();
    internal::giveBackEngineStatement(m_connection, m_sql, std::move(m_stmt));
}

// Only remembers the value; the engine gets it in exec(). "Nr" and ":Nr" mean the same parameter.
void Statement::bind(const QString& name, const QVariant& value) {
    if (!m_stmt->isOpen())
        throw closedError();
    internal::checkFinite(value, name);
    const QByteArray key = (name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name).toUtf8();
    // A name the statement does not hold is ignored, as it always was.
    const int i = sqlite3_bind_parameter_index(m_stmt->handle(), key.constData());
    if (i == 0)
        return;
    // One entry per parameter index: binding a name again replaces its value, so a loop can rebind
    // and run without the list growing.
    for (auto& b : m_bindings)
        if (b.first == i) {
            b.second = value;
            return;
        }
    m_bindings.append({i, value});
}

void Statement::bind(int position, const QVariant& value) {
    if (!m_stmt->isOpen())
        throw closedError();
    // The message counts from 1 as the engine does, so position 0 is reported as "1".
    internal::checkFinite(value, QString::number(position + 1));
    // Positions may come in any order. Binding position 2 first makes the list three long, and 0
    // and 1 stay invalid values until they are bound.
    if (m_positions.size() <= position)
        m_positions.resize(position + 1);
    m_positions[position] = value;
}

// May be called again and again: the remembered bindings are handed to the engine anew each time,
// and a read still under way is dropped first.
int Statement::exec() {
    // The engine refuses new bindings on a statement that has been stepped and not reset, so this
    // has to come before the binding below.
    finish();
    if (!m_stmt->isOpen())
        throw closedError();
    sqlite3_stmt* st = m_stmt->handle();
    sqlite3* db = m_stmt->db();
    // A reset leaves bindings in place, and a pooled statement may still carry those of its last
    // user. Once cleared, a parameter that is not bound now is NULL. The texts held for the last
    // run go only after that.
    sqlite3_clear_bindings(st);
    m_texts.clear();
    const int parameters = sqlite3_bind_parameter_count(st);
    // The count is the engine's highest parameter index, so a numbered parameter used twice, such
    // as ?1, counts once. The check applies only where nothing was bound by name.
    if (!m_positions.isEmpty() && m_bindings.isEmpty() && m_positions.size() != parameters)
        throw DbError(QStringLiteral("Parameter count mismatch"));
    for (const auto& [i, value] : std::as_const(m_bindings))
        if (internal::bindEngineValue(st, i, value, m_texts) != SQLITE_OK)
            throw DbError(engineMessage(db));
    // Positions count from 0 and the engine's parameters from 1. This runs after the named values,
    // so a position wins over a name for the same parameter.
    for (int i = 0; i < m_positions.size() && i < parameters; ++i)
        if (internal::bindEngineValue(st, i + 1, m_positions.at(i), m_texts) != SQLITE_OK)
            throw DbError(engineMessage(db));
    // A changed schema can change the declared types of columns, so the types remembered for this
    // connection must be read again.
    if (internal::changesSchema(m_sql))
        internal::forgetColumnAffinities(m_connection);
    internal::countStatement(m_stmt->writes(), m_sql);
    // The first step is taken here for reads too, so that an error in starting the statement comes
    // out of exec() and not out of the first next().
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // The message is taken before the reset, which is itself a call on the connection.
        const QString text = engineMessage(db);
        sqlite3_reset(st);
        throw DbError(text);
    }
    m_columnCount = sqlite3_column_count(st);
    // Result columns make a statement a read, even when it gives no row.
    m_reading = m_columnCount > 0;
    if (m_reading) {
        m_firstRowWaiting = rc == SQLITE_ROW;
        // An empty result is reset at once and does not wait for next(), which then returns false
        // because m_reading is off.
        if (!m_firstRowWaiting)
            finish();
        return 0;
    }
    const int n = sqlite3_changes(db);
    sqlite3_reset(st);
    return n;
}

// Each call leaves the row before it, and values can be read only after a call that returned true.
// At the end or on an error the statement is reset, and further calls return false until the next
// exec().
bool Statement::next() {
    // Cleared first, so that no way out of here, a throw included, leaves an old row readable.
    m_onRow = false;
    if (!m_reading)
        return false;
    // Rows that stop because the connection went are no end of them either; the first row the
    // engine gave went with the statement.
    if (!m_stmt->isOpen()) {
        finish();
        throw closedError();
    }
    // exec() has already stepped to this row; another step here would lose it.
    if (m_firstRowWaiting) {
        m_firstRowWaiting = false;
        m_onRow = true;
        return true;
    }
    const int rc = sqlite3_step(m_stmt->handle());
    if (rc == SQLITE_ROW) {
        m_onRow = true;
        return true;
    }
    // An error on the way (a damaged page, a failed read) is no end of the rows: whoever reads
    // them would take what came so far for all of them.
    const QString text = rc == SQLITE_DONE ? QString() : engineMessage(m_stmt->db());
    finish();
    if (rc != SQLITE_DONE)
        throw DbError(text);
    return false;
}

// Ends a read and keeps the bindings, so exec() can follow directly. It can be called at any time
// and repeatedly; on a closed connection it only clears the flags, since there is no handle left
// to reset.
void Statement::finish() {
    if (m_reading && m_stmt->isOpen())
        sqlite3_reset(m_stmt->handle());
    m_reading = false;
    m_firstRowWaiting = false;
    m_onRow = false;
}

// Gate for the value readers: false when there is no current row or the column is out of range,
// which they turn into an empty value or 0. It throws only if the connection closed while a row
// was current.
bool Statement::onRow(int column) const {
    if (m_onRow && !m_stmt->isOpen())
        throw closedError();
    return m_onRow && column >= 0 && column < m_columnCount;
}

// The names are kept with the engine statement, not with this object, so a pooled statement reads
// them once for all its users. They are known from preparation on, before any row is read.
void Statement::readColumnNames() const {
    internal::EngineStatement::Columns& c = m_stmt->columns();
    if (c.read)
        return;
    if (!m_stmt->isOpen())
        throw closedError();
    sqlite3_stmt* st = m_stmt->handle();
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        // Quotes around a name are not part of it.
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
        c.names << name;
        // When two result columns share a name, the later one takes the entry: with "SELECT a.ID,
        // b.ID" looking up "id" gives position 1. The first is then reached by position only.
        c.byLowerName.insert(name.toLower(), i);
    }
    c.read = true;
}

// An unknown column throws here, whereas an unknown position passed to value(), text() or number()
// gives an empty result. Ask hasField() first where a column may be absent.
int Statement::columnIndex(const QString& column) const {
    readColumnNames();
    const int i = m_stmt->columns().byLowerName.value(column.toLower(), -1);
    if (i < 0)
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden.").arg(column));
    return i;
}

bool Statement::hasField(const QString& column) const {
    readColumnNames();
    return m_stmt->columns().byLowerName.contains(column.toLower());
}

QStringList Statement::fieldNames() const {
    readColumnNames();
    return m_stmt->columns().names;
}

// Without a row or with a position out of range the result is an invalid QVariant; a stored NULL
// is a valid one holding a null text. The two can be told apart by isValid().
QVariant Statement::value(int column) const {
    if (!onRow(column))
        return {};
    sqlite3_stmt* st = m_stmt->handle();
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, column)),
                          sqlite3_column_bytes(st, column));
    default:
        return columnText(st, column);
    }
}

QVariant Statement::value(const QString& column) const {
    return value(columnIndex(column));
}

QString Statement::text(const QString& column) const {
    return text(columnIndex(column));
}

// Stored text is handed out directly; numbers and blobs take the way through value() and
// toDisplay(), the same conversion displayText() uses.
QString Statement::text(int column) const {
    if (!onRow(column))
        return {};
    sqlite3_stmt* st = m_stmt->handle();
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_TEXT:
        return columnText(st, column);
    case SQLITE_NULL:
        return {};
    default:
        return internal::toDisplay(value(column)).toString();
    }
}

// The returned reference points into the engine statement's cache, and a call with another list
// overwrites it. Take a copy to keep positions of two lists side by side.
const QList<int>& Statement::positionsOf(const QStringList& columns) const {
    internal::EngineStatement::Columns& c = m_stmt->columns();
    // The same list is recognised by its data's address alone, never by its texts: the pooled
    // statement outlives the editor library, and the list held may be that library's, whose
    // literals are gone once it is unloaded. Held, its data cannot be reused by another list.
    if (c.read && c.positionsFor.constData() == columns.constData() &&
        c.positionsFor.size() == columns.size())
        return c.positions;
    readColumnNames();
    c.positions.clear();
    for (const QString& name : columns)
        c.positions << c.byLowerName.value(name.toLower(), -1);
    c.positionsFor = columns;
    return c.positions;
}

double Statement::number(const QString& column) const {
    return number(columnIndex(column));
}

// Numbers come straight from the engine without a QVariant between; only text and blobs need
// toNumber(). NULL and a missing row both give 0.
double Statement::number(int column) const {
    if (!onRow(column))
        return 0.0;
    sqlite3_stmt* st = m_stmt->handle();
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, column);
    case SQLITE_NULL:
        return 0.0;
    default:
        return internal::toNumber(value(column));
    }
}

int Statement::integer(const QString& column) const {
    // Rounds halves away from zero and does not cut off: 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(number(column)));
}

void insertRow(const QString& alias, const QString& table, const ColumnValues& values) {
    QStringList columns;
    QList<QVariant> row;
    for (const auto& [column, value] : values) {
        columns << column;
        row << value;
    }
    RowWriter(alias, table, columns).insert(row);
}

// Builds the UPDATE or takes it from the plans kept for the connection. m_columns holds set, then
// where; parameter numbers, affinities and the values in update() all follow this order.
RowUpdater::RowUpdater(const QString& alias, const QString& table, const QStringList& set,
                       const QStringList& where, Unchanged unchanged)
    : m_alias(alias), m_table(plainTableName(table)), m_setCount(int(set.size())),
      m_skip(unchanged == Unchanged::Skip), m_columns(set + where) {
    // Without a condition the UPDATE would change every row of the table.
    if (where.isEmpty())
        throw DbError(QStringLiteral("Ändern ohne Bedingung in der Tabelle '%1' abgelehnt.").arg(table));
    const QSqlDatabase db = connectionForAlias(alias);
    // The marks keep column lists apart: set A with where B, C and set A, B with where C would
    // otherwise share one key. The last letter separates Skip from Write, whose SQL differs.
    const QChar sep(0x1f);
    // Insert plans are keyed by the table's name first; 0x1e cannot start one.
    const QString key = QChar(0x1e) + table + sep + set.join(sep) + QChar(0x1d) + where.join(sep) +
                        (unchanged == Unchanged::Skip ? QLatin1Char('S') : QLatin1Char('W'));
    if (const internal::WritePlan* plan = internal::findWritePlan(db, key)) {
        m_sql = plan->sql;
        m_affinities = plan->affinities;
        return;
    }
    const QString name = plainTableName(table);
    const QHash<QString, char> affinities = internal::columnAffinities(db, name);
    // Numbered parameters: the check for unchanged rows uses the set's values again.
    QStringList sets, conds, changed;
    int n = 0;
    // With set A, B, where ID and Skip the result is, quotes left out: SET A = ?1, B = ?2 WHERE ID
    // = ?3 AND (A IS NOT ?1 OR B IS NOT ?2). IS NOT compares NULL like a value; with <> a row
    // holding NULL would never count as changed.
    for (const QString& column : set) {
        ++n;
        sets << quoteIdentifier(column) + QStringLiteral(" = ?%1").arg(n);
        changed << quoteIdentifier(column) + QStringLiteral(" IS NOT ?%1").arg(n);
    }
    for (const QString& column : where)
        conds << quoteIdentifier(column) + QStringLiteral(" = ?%1").arg(++n);
    if (unchanged == Unchanged::Skip && !changed.isEmpty())
        conds << QLatin1Char('(') + changed.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    for (const QString& column : std::as_const(m_columns))
        m_affinities << internal::columnAffinity(affinities, column);
    m_sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(quoteIdentifier(name), sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND ")));
    internal::keepWritePlan(db, key, {m_sql, m_affinities});
}

int RowUpdater::update(const QList<QVariant>& setValues, const QList<QVariant>& whereValues) {
    // Only the sum is checked, so the caller must split the values between the two lists as the
    // columns were split.
    if (setValues.size() + whereValues.size() != m_columns.size())
        throw DbError(QStringLiteral("Falsche Anzahl von Werten zum Ändern."));
    if (!m_statement)
        m_statement = std::make_shared<Statement>(m_alias, m_sql);
    Statement& st = *m_statement;
    // The converted values are kept, since unchangedCount() must compare with exactly what the
    // UPDATE would have stored.
    QList<QVariant> stored;
    stored.reserve(m_columns.size());
    for (const QList<QVariant>* values : {&setValues, &whereValues})
        for (const QVariant& value : *values) {
            // Runs on across both lists: with two set columns the first where value gets index 2,
            // which is parameter ?3.
            const int i = int(stored.size());
            stored << internal::toStorage(m_affinities.at(i), value, m_columns.at(i));
            st.bind(i, stored.last());
        }
    try {
        return st.exec();
    } catch (const DbError& e) {
        // Only a refusal because the database is read-only is looked into; every other error goes
        // on to the caller as it is.
        if (!isReadOnlyRefusal(e.message()))
            throw;
        if (const std::optional<int> n = unchangedCount(stored))
            return *n;
        throw;
    }
}

// Counts the rows the condition selects and, among them, those in which a set column differs. If
// three match and none differs, the answer is 3 for Write and 0 for Skip; if one differs it is
// nothing, and update() throws the original error again.
std::optional<int> RowUpdater::unchangedCount(const QList<QVariant>& stored) const {
    QStringList changed, conds;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString column = quoteIdentifier(m_columns.at(i));
        if (i < m_setCount)
            changed << column + QStringLiteral(" IS NOT ?%1").arg(i + 1);
        else
            conds << column + QStringLiteral(" = ?%1").arg(i + 1);
    }
    // sum() over no rows is NULL, so coalesce makes it 0: a condition that selects nothing counts
    // as unchanged. The parameters keep the numbers of the UPDATE, so the same values fit.
    Statement check(m_alias, QStringLiteral("SELECT count(*), coalesce(sum(%1), 0) FROM %2 WHERE %3")
                                 .arg(changed.isEmpty() ? QStringLiteral("0") : changed.join(QStringLiteral(" OR ")),
                                      quoteIdentifier(m_table), conds.join(QStringLiteral(" AND "))));
    for (int i = 0; i < m_columns.size(); ++i)
        check.bind(i, stored.at(i));
    check.exec();
    if (!check.next() || check.value(1).toLongLong() != 0)
        return std::nullopt;
    return m_skip ? 0 : int(check.value(0).toLongLong());
}

int updateRows(const QString& alias, const QString& table, const ColumnValues& set,
               const ColumnValues& where) {
    // Nothing to set returns before RowUpdater is built, so an empty condition throws only when
    // there are columns to set.
    if (set.isEmpty())
        return 0;
    QStringList setColumns, whereColumns;
    QList<QVariant> setValues, whereValues;
    for (const auto& [column, value] : set) {
        setColumns << column;
        setValues << value;
    }
    for (const auto& [column, value] : where) {
        whereColumns << column;
        whereValues << value;
    }
    return RowUpdater(alias, table, setColumns, whereColumns).update(setValues, whereValues);
}

// Wraps the engine's insert object so that the header needs only this name and none of the
// internal types.
struct EngineInsertHandle {
    std::shared_ptr<internal::EngineInsert> insert;
};

RowWriter::RowWriter(const QString& alias, const QString& table, const QStringList& columns)
    : m_columns(columns) {
    const QSqlDatabase db = connectionForAlias(alias);
    m_insert = std::make_shared<EngineInsertHandle>();
    // insertSql() also fills m_affinities, which insert() reads by the same index as the values.
    m_insert->insert = internal::engineInsert(db, internal::insertSql(db, table, columns, m_affinities));
}

RowWriter::~RowWriter() = default;

void RowWriter::insert(const QList<QVariant>& values) {
    // Checked before begin(), so a row of the wrong length never reaches the insert object.
    if (values.size() != m_columns.size())
        throw DbError(QStringLiteral("%1 Werte für %2 Spalten.").arg(values.size()).arg(m_columns.size()));
    internal::EngineInsert& e = *m_insert->insert;
    e.begin();
    for (int i = 0; i < values.size(); ++i)
        e.set(i, m_affinities.at(i), values.at(i), m_columns.at(i));
    e.write(int(values.size()));
}

QString displayText(const QVariant& stored) {
    return internal::toDisplay(stored).toString();
}

void setColumnValue(ColumnValues& values, const QString& column, const QVariant& value) {
    // The first match keeps the spelling and place it has in the list; only its value changes.
    for (auto& [c, v] : values)
        if (c.compare(column, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    values.append({column, value});
}

namespace {

// Writes copied rows as insertRow does, preparing the insert once for as long as the rows keep
// the same columns.
class RowSink {
public:
    RowSink(const QString& alias, const QString& table) : m_alias(alias), m_table(table) {}
    void write(const ColumnValues& row) {
        QStringList columns;
        QList<QVariant> values;
        columns.reserve(row.size());
        values.reserve(row.size());
        for (const auto& [column, value] : row) {
            columns << column;
            values << value;
        }
        // The order counts as well as the names, because values are bound by position. An adjust
        // that adds a column to some rows only makes a new writer at each change.
        if (!m_writer || columns != m_columns) {
            m_writer.reset();
            m_writer.emplace(m_alias, m_table, columns);
            // Noted only once the writer exists: if building it throws, m_writer is empty and the
            // next row tries again.
            m_columns = columns;
        }
        m_writer->insert(values);
    }

private:
    QString m_alias;
    QString m_table;
    QStringList m_columns;
    std::optional<RowWriter> m_writer;
};

} // namespace

// Moves the source: it starts at its first row wherever it stood, and after a reached limit it
// stands on the row after the last one copied. Rows written before an error are not taken back
// here.
int copyRows(Query& source, const QString& alias, const QString& table, const RowAdjust& adjust, int limit) {
    const QStringList fields = source.fieldNames();
    RowSink sink(alias, table);
    int written = 0;
    // A limit of 0 writes nothing and a negative one means no limit.
    for (source.first(); !source.eof() && (limit < 0 || written < limit); source.next()) {
        // A new list for each row, so that what adjust adds or changes does not carry over to the
        // next one.
        ColumnValues row;
        row.reserve(fields.size());
        for (const QString& f : fields)
            row.append({f, source.fieldValue(f)});
        if (adjust)
            adjust(row);
        sink.write(row);
        ++written;
    }
    return written;
}

} // namespace platform::db
