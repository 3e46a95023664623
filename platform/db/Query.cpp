/*
 * Runs one SQL statement on an alias's connection and keeps a SELECT's whole result in memory,
 * where rows are walked, read by field name and written back. A plain SELECT * of one table is
 * rewritten to carry the row id, which later updates and deletes use as their key. Values set on a
 * row are converted to storage form and wait in m_pending until post() writes them; moving to
 * another row posts them first, while cancel() and close() drop them. For an editable result
 * m_rows and m_rowIds run in parallel, and m_current indexes both.
 */
#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace platform::db {

namespace {

const QString kRowId = QStringLiteral("qor_rowid");

// "SELECT * FROM table ..." gets the row id, so that its rows can be edited.
bool makeEditable(QString& sql, QString& table) {
    // An opening quote must be closed again, and a .db suffix is dropped: both Raum and "Raum.db"
    // give the table Raum.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+("?)([A-Za-z_][A-Za-z0-9_]*)(\.db)?\1(\s|$))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return false;
    // Only a plain selection of the one table: an alias, a join or a union stays read-only.
    static const QRegularExpression rest(QStringLiteral(R"(^\s*(;\s*)?$|^\s*(WHERE|ORDER|LIMIT)\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // What follows the table name decides: "WHERE ID = 1" passes, while "r WHERE r.ID = 1" starts
    // with an alias and fails.
    if (!rest.match(sql.mid(m.capturedEnd(0))).hasMatch())
        return false;
    table = m.captured(2);
    const QString quoted = quoteIdentifier(table);
    // The row id has to stay the first column: open() takes it from column 0 and counts the fields
    // from column 1. The rest of the statement is carried over unchanged, so its parameters still
    // match the bindings.
    sql = QStringLiteral("SELECT %1.rowid AS %2, %1.* FROM %1 ").arg(quoted, kRowId) +
          sql.mid(m.capturedEnd(0));
    return true;
}

using internal::bindable;

} // namespace

Query::Query(const QString& alias) : m_alias(alias) {}

Query::Query(const QString& alias, const QString& sql) : m_alias(alias), m_sql(sql) {}

// Drops the bindings of the old text, so bind() has to come after setSql(). Bindings do survive
// open(), close() and execSql(), which lets the same statement run again with the same values.
void Query::setSql(const QString& sql) {
    close();
    m_sql = sql;
    m_bindings.clear();
}

void Query::bind(const QString& name, const QVariant& value) {
    internal::checkFinite(value, name);
    internal::setBinding(m_bindings, name, value);
}

void Query::open() {
    close();
    QString sql = m_sql;
    QString table;
    // Only the local copy is rewritten. m_sql keeps the caller's text, which has to match the
    // SELECT * pattern again at the next open().
    const bool editable = makeEditable(sql, table);
    QSqlQuery q(connectionForAlias(m_alias));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(internal::engineText(q));
    for (const auto& b : std::as_const(m_bindings))
        q.bindValue(b.first, bindable(b.second));
    internal::exec(q);
    const QSqlRecord rec = q.record();
    // Columns of the result are shifted by one against the fields when the row id leads: result
    // column 3 is field 2.
    const int first = editable ? 1 : 0;
    for (int i = first; i < rec.count(); ++i) {
        m_fields << rec.fieldName(i);
        // If two columns share a name, the later one wins the lookup; m_fields still lists both.
        m_fieldIndex.insert(rec.fieldName(i).toLower(), i - first);
        m_fieldIndexExact.insert(rec.fieldName(i), i - first);
    }
    while (q.next()) {
        QList<QVariant> row;
        row.reserve(rec.count() - first);
        for (int i = first; i < rec.count(); ++i)
            row << q.value(i);
        m_rows << row;
        if (editable)
            m_rowIds << q.value(0).toLongLong();
    }
    // Setting m_table is what makes isEditable() true, so any other SELECT stays read-only.
    if (editable) {
        m_table = table;
        loadColumnTypes();
    }
    m_open = true;
    m_current = 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

int Query::execSql() {
    close();
    const QSqlDatabase db = connectionForAlias(m_alias);
    QSqlQuery q(db);
    if (!q.prepare(m_sql))
        throw DbError(internal::engineText(q));
    for (const auto& b : std::as_const(m_bindings))
        q.bindValue(b.first, bindable(b.second));
    // Forgotten before the statement runs, so the next open() reads the column types afresh even
    // if the statement fails.
    if (internal::changesSchema(m_sql))
        internal::forgetColumnAffinities(db.connectionName());
    internal::exec(q);
    return q.numRowsAffected();
}

// Values not yet posted are discarded here, unlike when moving to another row. The text and the
// bindings stay, so open() can follow directly.
void Query::close() {
    // The prepared INSERT lists the columns of the result being closed and must not outlive it.
    m_insert.reset();
    m_open = false;
    m_table.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    m_fieldIndexExact.clear();
    m_columnAffinity.clear();
    m_fieldAffinity.clear();
    m_rows.clear();
    m_rowIds.clear();
    m_current = 0;
    m_bof = m_eof = true;
    m_mode = Mode::Browse;
    m_pending.clear();
}

bool Query::eof() const {
    return m_eof;
}

void Query::checkBrowseMode() {
    // Leaving a row stores what was set on it; a later post() would otherwise write it into the
    // row moved to.
    if (m_mode != Mode::Browse)
        post();
}

void Query::first() {
    checkBrowseMode();
    m_current = 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void Query::next() {
    // After append() this posts the new row and makes it the last one, so next() then ends at eof.
    checkBrowseMode();
    if (m_current + 1 < m_rows.size()) {
        ++m_current;
        m_bof = false;
    } else {
        // m_current stays on the last row, so it remains a valid index: with 3 rows, the third
        // next() from the first row leaves it at 2 and only sets eof.
        m_eof = true;
    }
}

void Query::prior() {
    checkBrowseMode();
    if (m_current > 0) {
        --m_current;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::last() {
    checkBrowseMode();
    m_current = m_rows.isEmpty() ? 0 : int(m_rows.size()) - 1;
    m_eof = m_rows.isEmpty();
    // With a single row the last row is also the first.
    m_bof = m_rows.size() <= 1;
}

void Query::moveTo(int row) {
    checkBrowseMode();
    // A row out of range only raises eof; the position stays where it was.
    if (row < 0 || row >= m_rows.size()) {
        m_eof = true;
        return;
    }
    m_current = row;
    m_eof = false;
    m_bof = row == 0;
}

int Query::fieldIndex(const QString& name) const {
    // Callers mostly spell a field as the table does: try that before folding the case.
    const auto it = m_fieldIndexExact.constFind(name);
    if (it != m_fieldIndexExact.constEnd())
        return *it;
    return m_fieldIndex.value(name.toLower(), -1);
}

int Query::fieldIndexOrThrow(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden.").arg(name));
    return i;
}

bool Query::hasField(const QString& name) const {
    return fieldIndex(name) >= 0;
}

QVariant Query::fieldValue(const QString& name) const {
    const int i = fieldIndexOrThrow(name);
    // While a row is edited or appended, its new values are visible before post(), already in
    // storage form.
    if (m_mode != Mode::Browse && m_pending.contains(i))
        return m_pending.value(i);
    // Fields of a new row that are not set yet read as empty, not as those of the row at
    // m_current.
    if (m_mode == Mode::Insert || m_rows.isEmpty() || (m_eof && m_current >= m_rows.size()))
        return {};
    return m_rows.at(m_current).at(i);
}

QVariant Query::toDisplay(const QVariant& v) {
    return internal::toDisplay(v);
}

QString Query::fieldText(const QString& name) const {
    return toDisplay(fieldValue(name)).toString();
}

double Query::fieldDouble(const QString& name) const {
    return internal::toNumber(fieldValue(name));
}

int Query::fieldInt(const QString& name) const {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(fieldDouble(name)));
}

void Query::loadColumnTypes() {
    // Read once per connection and table, not on every open.
    m_columnAffinity = internal::columnAffinities(connectionForAlias(m_alias), m_table);
    m_fieldAffinity.clear();
    // A column without a known type is treated as text.
    for (const QString& f : std::as_const(m_fields))
        m_fieldAffinity << m_columnAffinity.value(f.toLower(), 'T');
}

QVariant Query::toStorage(int field, const QVariant& value) const {
    const char a = field < m_fieldAffinity.size() ? m_fieldAffinity.at(field) : 'T';
    return internal::toStorage(a, value, m_fields.at(field));
}

void Query::edit() {
    if (!isEditable())
        throw DbError(QStringLiteral("Die Abfrage kann nicht bearbeitet werden."));
    // Already editing or appending: what was set stays.
    if (m_mode != Mode::Browse)
        return;
    if (m_rows.isEmpty() || (m_eof && m_current >= m_rows.size()))
        throw DbError(QStringLiteral("Kein Datensatz zum Bearbeiten."));
    m_mode = Mode::Edit;
    m_pending.clear();
}

void Query::append() {
    if (!isEditable())
        throw DbError(QStringLiteral("Die Abfrage kann nicht bearbeitet werden."));
    // A row still being edited or appended is posted first. m_current does not move until the new
    // row is posted, so cancel() returns to the row that was current.
    checkBrowseMode();
    m_mode = Mode::Insert;
    m_pending.clear();
}

void Query::setField(const QString& name, const QVariant& value) {
    if (m_mode == Mode::Browse)
        throw DbError(QStringLiteral("Datensatz ist nicht im Bearbeitungsmodus."));
    const int i = fieldIndexOrThrow(name);
    // Converted now rather than in post(), so that post() and postWouldWrite() compare like with
    // like against the stored row. Setting a field twice keeps the later value.
    m_pending.insert(i, toStorage(i, value));
}

namespace {

// A value as the row holds it: the same type and value, or no value where the row reads empty
// (NULL reads as empty text, as '' does).
bool holdsAlready(const QVariant& stored, const QVariant& value) {
    if (stored.typeId() == value.typeId())
        return stored == value;
    // An empty value equals stored empty text, but not a stored number: clearing a 5 still has to
    // be written.
    if (!value.isValid() || value.isNull())
        return stored.typeId() == QMetaType::QString ? stored.toString().isEmpty() : !stored.isValid();
    // Values of different types count as different, even an integer 3 and a double 3.0. That can
    // cost a needless write but never loses a change.
    return false;
}

} // namespace

// Applies the same comparison as post() but leaves m_pending alone, so the caller can still choose
// between post() and cancel().
bool Query::postWouldWrite() const {
    if (m_mode == Mode::Browse)
        return false;
    if (m_mode != Mode::Edit)
        return true;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        if (!holdsAlready(m_rows.at(m_current).at(it.key()), it.value()))
            return true;
    return false;
}

void Query::post() {
    if (m_mode == Mode::Browse)
        return;
    if (m_mode == Mode::Edit) {
        // A field set to what the row holds is not written: leaving a form unchanged writes nothing
        // (and a read-only database refuses nothing).
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (holdsAlready(m_rows.at(m_current).at(it.key()), it.value()))
                it = m_pending.erase(it);
            else
                ++it;
        }
        if (!m_pending.isEmpty()) {
            // Editing row after row with the same fields prepares the statement once.
            const QSqlDatabase db = connectionForAlias(m_alias);
            // Parameters are numbered by field index, so changing fields 2 and 5 binds :v2 and
            // :v5, and unchanged columns do not appear in the UPDATE.
            QStringList sets;
            for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
                sets << QStringLiteral("%1 = :v%2").arg(quoteIdentifier(m_fields.at(it.key()))).arg(it.key());
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = :qor_rid")
                                    .arg(quoteIdentifier(m_table), sets.join(QStringLiteral(", ")));
            std::shared_ptr<QSqlQuery> q = internal::takeStatement(db, sql);
            for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
                q->bindValue(QStringLiteral(":v%1").arg(it.key()), it.value());
            q->bindValue(QStringLiteral(":qor_rid"), m_rowIds.at(m_current));
            internal::exec(*q);
            // Given back only once exec() has returned; if it throws, the statement is not handed
            // out again, and the mode and pending values stay as they were.
            internal::giveBackStatement(db.connectionName(), sql, q);
            // The row in memory follows the database, so a second post() of the same values finds
            // nothing to write.
            for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
                m_rows[m_current][it.key()] = it.value();
        }
    } else {
        // New rows: every text column gets its value or '' (never NULL). One prepared statement
        // serves every row appended through this query.
        QList<QVariant> row;
        // Each column is named in the INSERT, so one left unset gets '' or NULL here and not the
        // table's DEFAULT.
        for (int i = 0; i < m_fields.size(); ++i) {
            QVariant v;
            if (m_pending.contains(i))
                v = m_pending.value(i);
            else if (m_fieldAffinity.value(i, 'T') == 'T')
                v = QStringLiteral("");
            row << v;
        }
        // A statement of a connection closed since (or of another folder the alias names now)
        // is prepared again.
        const QSqlDatabase db = connectionForAlias(m_alias);
        if (m_insert && m_insert->driver() != db.driver())
            m_insert.reset();
        if (!m_insert) {
            m_insert = std::make_shared<QSqlQuery>(db);
            QStringList cols, params;
            for (int i = 0; i < m_fields.size(); ++i) {
                cols << quoteIdentifier(m_fields.at(i));
                params << QStringLiteral("?");
            }
            if (!m_insert->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(quoteIdentifier(m_table), cols.join(QStringLiteral(", ")),
                                            params.join(QStringLiteral(", "))))) {
                const QString e = internal::engineText(*m_insert);
                // Without the reset, the next post() would take the failed statement for a
                // prepared one.
                m_insert.reset();
                throw DbError(e);
            }
        }
        for (int i = 0; i < row.size(); ++i)
            m_insert->bindValue(i, row.at(i));
        internal::exec(*m_insert);
        // The new row goes to the end whatever the ORDER BY says, holding the values as bound;
        // what the database fills in itself shows only after another open().
        m_rows << row;
        // With its row id known, the new row can be edited or deleted without reopening.
        m_rowIds << m_insert->lastInsertId().toLongLong();
        m_current = int(m_rows.size()) - 1;
        m_eof = false;
    }
    m_mode = Mode::Browse;
    m_pending.clear();
}

void Query::cancel() {
    m_mode = Mode::Browse;
    m_pending.clear();
}

void Query::deleteRow() {
    if (!isEditable())
        throw DbError(QStringLiteral("Die Abfrage kann nicht bearbeitet werden."));
    // Deleting a row being appended drops only that new row.
    if (m_mode == Mode::Insert) {
        cancel();
        return;
    }
    if (m_rows.isEmpty())
        return;
    const QSqlDatabase db = connectionForAlias(m_alias);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = :qor_rid").arg(quoteIdentifier(m_table));
    std::shared_ptr<QSqlQuery> q = internal::takeStatement(db, sql);
    q->bindValue(QStringLiteral(":qor_rid"), m_rowIds.at(m_current));
    internal::exec(*q);
    internal::giveBackStatement(db.connectionName(), sql, q);
    // The following row moves up into m_current, so a loop that deletes must not call next() as
    // well. Of 3 rows, deleting index 1 leaves the old third row current; deleting index 2 steps
    // back to 1 and sets eof.
    m_rows.removeAt(m_current);
    m_rowIds.removeAt(m_current);
    if (m_current >= m_rows.size()) {
        m_current = std::max(0, int(m_rows.size()) - 1);
        m_eof = true;
    }
    if (m_rows.isEmpty())
        m_eof = m_bof = true;
    m_mode = Mode::Browse;
    m_pending.clear();
}

} // namespace platform::db
