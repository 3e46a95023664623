#include "platform/db/Statement.h"

#include <optional>

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/EngineRows.h"
#include "platform/db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace platform::db {

namespace {

// Text is never NULL: a null text binds ''. An invalid value binds NULL (an empty number).
QVariant bindValue(const QVariant& v) {
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QStringLiteral("");
    return v;
}

} // namespace

Statement::Statement(const QString& alias, const QString& sql) : m_sql(sql) {
    const QSqlDatabase db = connectionForAlias(alias);
    m_connection = db.connectionName();
    m_query = internal::takeStatement(db, sql);
    m_query->setForwardOnly(true);
}

Statement::~Statement() {
    internal::giveBackStatement(m_connection, m_sql, std::move(m_query));
}

void Statement::bind(const QString& name, const QVariant& value) {
    internal::setBinding(m_bindings, name, value);
}

void Statement::bind(int position, const QVariant& value) {
    if (m_positions.size() <= position)
        m_positions.resize(position + 1);
    m_positions[position] = value;
}

int Statement::exec() {
    finish();
    for (const auto& b : std::as_const(m_bindings))
        m_query->bindValue(b.first, bindValue(b.second));
    for (int i = 0; i < m_positions.size(); ++i)
        m_query->bindValue(i, bindValue(m_positions.at(i)));
    if (internal::changesSchema(m_sql))
        internal::forgetColumnAffinities(m_connection);
    internal::exec(*m_query);
    m_reading = m_query->isSelect();
    if (m_reading)
        return 0;
    const int n = m_query->numRowsAffected();
    m_query->finish();
    return n;
}

bool Statement::next() {
    if (!m_reading)
        return false;
    if (m_query->next())
        return true;
    finish();
    return false;
}

void Statement::finish() {
    if (m_reading)
        m_query->finish();
    m_reading = false;
}

int Statement::columnIndex(const QString& column) const {
    if (m_columns.isEmpty()) {
        const QSqlRecord rec = m_query->record();
        for (int i = 0; i < rec.count(); ++i)
            m_columns.insert(rec.fieldName(i).toLower(), i);
    }
    const int i = m_columns.value(column.toLower(), -1);
    if (i < 0)
        throw DbError(QStringLiteral("Feld '%1' nicht gefunden.").arg(column));
    return i;
}

bool Statement::hasField(const QString& column) const {
    try {
        return columnIndex(column) >= 0;
    } catch (const DbError&) {
        return false;
    }
}

QStringList Statement::fieldNames() const {
    QStringList l;
    const QSqlRecord rec = m_query->record();
    for (int i = 0; i < rec.count(); ++i)
        l << rec.fieldName(i);
    return l;
}

QVariant Statement::value(int column) const {
    return m_query->value(column);
}

QVariant Statement::value(const QString& column) const {
    return m_query->value(columnIndex(column));
}

QString Statement::text(const QString& column) const {
    return internal::toDisplay(value(column)).toString();
}

QString Statement::text(int column) const {
    return internal::toDisplay(value(column)).toString();
}

const QList<int>& Statement::positionsOf(const QStringList& columns) const {
    if (m_positionsFor == &columns && m_positions2.size() == columns.size())
        return m_positions2;
    if (m_columns.isEmpty()) {
        const QSqlRecord rec = m_query->record();
        for (int i = 0; i < rec.count(); ++i)
            m_columns.insert(rec.fieldName(i).toLower(), i);
    }
    m_positions2.clear();
    for (const QString& c : columns)
        m_positions2 << m_columns.value(c.toLower(), -1);
    m_positionsFor = &columns;
    return m_positions2;
}

double Statement::number(const QString& column) const {
    return number(columnIndex(column));
}

double Statement::number(int column) const {
    return internal::toNumber(value(column));
}

int Statement::integer(const QString& column) const {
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

RowUpdater::RowUpdater(const QString& alias, const QString& table, const QStringList& set,
                       const QStringList& where)
    : m_alias(alias), m_columns(set + where) {
    if (where.isEmpty())
        throw DbError(QStringLiteral("Ändern ohne Bedingung in der Tabelle '%1' abgelehnt.").arg(table));
    const QString name = plainTableName(table);
    const QHash<QString, char> affinities = internal::columnAffinities(connectionForAlias(alias), name);
    QStringList sets, conds;
    for (const QString& column : set)
        sets << quoteIdentifier(column) + QStringLiteral(" = ?");
    for (const QString& column : where)
        conds << quoteIdentifier(column) + QStringLiteral(" = ?");
    for (const QString& column : std::as_const(m_columns))
        m_affinities << internal::columnAffinity(affinities, column);
    m_sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(quoteIdentifier(name), sets.join(QStringLiteral(", ")), conds.join(QStringLiteral(" AND ")));
}

int RowUpdater::update(const QList<QVariant>& setValues, const QList<QVariant>& whereValues) {
    if (setValues.size() + whereValues.size() != m_columns.size())
        throw DbError(QStringLiteral("Falsche Anzahl von Werten zum Ändern."));
    if (!m_statement)
        m_statement = std::make_shared<Statement>(m_alias, m_sql);
    Statement& st = *m_statement;
    int i = 0;
    for (const QList<QVariant>* values : {&setValues, &whereValues})
        for (const QVariant& value : *values) {
            st.bind(i, internal::toStorage(m_affinities.at(i), value, m_columns.at(i)));
            ++i;
        }
    return st.exec();
}

int updateRows(const QString& alias, const QString& table, const ColumnValues& set,
               const ColumnValues& where) {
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

struct EngineInsertHandle {
    std::shared_ptr<internal::EngineInsert> insert;
};

RowWriter::RowWriter(const QString& alias, const QString& table, const QStringList& columns)
    : m_columns(columns) {
    const QSqlDatabase db = connectionForAlias(alias);
    m_insert = std::make_shared<EngineInsertHandle>();
    m_insert->insert = internal::engineInsert(db, internal::insertSql(db, table, columns, m_affinities));
}

RowWriter::~RowWriter() = default;

void RowWriter::insert(const QList<QVariant>& values) {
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
        if (!m_writer || columns != m_columns) {
            m_writer.reset();
            m_writer.emplace(m_alias, m_table, columns);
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

int copyRows(Query& source, const QString& alias, const QString& table, const RowAdjust& adjust, int limit) {
    const QStringList fields = source.fieldNames();
    RowSink sink(alias, table);
    int written = 0;
    for (source.first(); !source.eof() && (limit < 0 || written < limit); source.next()) {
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
