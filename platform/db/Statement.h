#pragma once

#include "platform/PlatformExport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace platform::db {

namespace internal {
class EngineStatement;
}

// One SQL statement on the database of an alias, prepared once per connection and executed as
// often as needed with new bindings (":Name"). A SELECT is read as a stream: next() moves to the
// next row as the engine delivers it; nothing is held in memory, so large row sets cost no more
// than one row, and a value is converted only when it is asked for. Values come out as Query
// gives them (NULL as empty text, a real number as decimal-comma text through text()). Bound
// values go in as they are (a null text as '', an invalid value as NULL): use
// insertRow/updateRows, or Query, where decimal-comma text must become a number.
//
//   Statement st(alias, "SELECT RaumID, Flaeche FROM QOR_Kor_Mastdat WHERE Nummer = :Nr");
//   st.bind(":Nr", sPjId);
//   for (st.exec(); st.next();)
//       summe += st.number("Flaeche");
//
// The statement goes back to its connection's pool when the object ends; a read left before its
// end is finished then (or by finish()), so that it holds no lock.
// A statement whose connection was closed meanwhile (closeFolder, closeFile, closeConnections, or
// a rollback that failed) throws DbError from every member that would reach the engine; only
// finish() and the end of the object stay quiet.
class PLATFORM_EXPORT Statement {
public:
    Statement(const QString& alias, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const QString& name, const QVariant& value);
    // For statements with "?" placeholders, counted from 0.
    void bind(int position, const QVariant& value);
    // Executes with the current bindings (they stay for the next exec); returns the number of
    // rows changed, 0 for a SELECT, whose rows are then read with next().
    int exec();
    // The next row; false after the last. Throws DbError when the engine fails on the way.
    bool next();
    void finish();

    // Fields of the current row by name (without regard to case) or position.
    QVariant value(const QString& column) const;
    QVariant value(int column) const;
    QString text(const QString& column) const;
    QString text(int column) const;
    double number(const QString& column) const;
    double number(int column) const;
    int integer(const QString& column) const;
    bool hasField(const QString& column) const;
    QStringList fieldNames() const;
    // The position of each named column in the result (-1 where it has none); the same list
    // (a record's column list) is looked up once per prepared statement.
    const QList<int>& positionsOf(const QStringList& columns) const;

private:
    int columnIndex(const QString& column) const;
    void readColumnNames() const;
    bool onRow(int column) const;

    QString m_connection;
    QString m_sql;
    std::shared_ptr<internal::EngineStatement> m_stmt;
    QList<QPair<int, QVariant>> m_bindings; // by the engine's parameter index
    QList<QVariant> m_positions;
    QList<QByteArray> m_texts; // the bound texts, held until the statement has run
    bool m_reading = false;
    bool m_firstRowWaiting = false; // exec() stepped to the first row; next() hands it out
    bool m_onRow = false;
    int m_columnCount = 0;
};

// A stored value as the layer hands it out as text: NULL as empty text, a real number as
// decimal-comma text with every digit it needs ("12,5").
PLATFORM_EXPORT QString displayText(const QVariant& stored);

// A column and its value, for the writing helpers.
using ColumnValues = QList<QPair<QString, QVariant>>;

// Inserts one row into table (database of alias) without opening a query on it: the columns
// given get their values converted by the column's declared type (as Query::setField does);
// text columns not given get ''. The statement is prepared once per column set and connection.
// Throws DbError.
PLATFORM_EXPORT void insertRow(const QString& alias, const QString& table, const ColumnValues& values);
// Sets the columns of `set` in every row whose columns hold the values of `where` (joined with
// AND; at least one condition). Returns the number of rows changed. Throws DbError.
PLATFORM_EXPORT int updateRows(const QString& alias, const QString& table, const ColumnValues& set,
                               const ColumnValues& where);

// Changes many rows by the same columns, as updateRows does: the statement is prepared and the
// columns' types are read once; values are converted by type as updateRows converts them.
// Throws DbError.
class PLATFORM_EXPORT RowUpdater {
public:
    // Rows that already hold every value of the set: written again (and counted), or left alone,
    // which spares the engine rebuilding a wide row only to find it unchanged.
    enum class Unchanged { Write, Skip };
    // set: the columns written; where: the columns that select the rows (joined with AND; at
    // least one).
    RowUpdater(const QString& alias, const QString& table, const QStringList& set, const QStringList& where,
               Unchanged unchanged = Unchanged::Write);
    // One value per column of set and of where, in their order. Returns the number of rows changed
    // (with Skip, rows left alone are not counted). On a read-only database a write whose rows
    // already hold every value changes nothing and is no failure: storing a page left unchanged
    // stays quiet there.
    int update(const QList<QVariant>& setValues, const QList<QVariant>& whereValues);

private:
    // What the refused write would have returned when it changes no row, or nothing when it
    // would change one.
    std::optional<int> unchangedCount(const QList<QVariant>& stored) const;

    QString m_alias;
    QString m_table;
    int m_setCount = 0;
    bool m_skip = false;
    QString m_sql;
    QStringList m_columns;
    QList<char> m_affinities;
    std::shared_ptr<Statement> m_statement; // taken at the first update, kept for the next ones
};

// Writes many rows of one column set into a table: the statement is prepared and the columns'
// types are read once; each row's values are converted by type as insertRow does and bound by
// position. Text columns of the table that are not in the set get ''. The fastest way to write a
// grid or a generated row set (inside runInTransaction). Throws DbError.
class PLATFORM_EXPORT RowWriter {
public:
    RowWriter(const QString& alias, const QString& table, const QStringList& columns);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;
    // One value per column of the set, in its order.
    void insert(const QList<QVariant>& values);

private:
    QStringList m_columns;
    QList<char> m_affinities;
    std::shared_ptr<struct EngineInsertHandle> m_insert;
};

// Sets a column's value in the list (a column already there, matched without regard to case,
// gets the new value; another is added).
PLATFORM_EXPORT void setColumnValue(ColumnValues& values, const QString& column, const QVariant& value);

class Query;
// Copies the rows of an open source query into table of the database of alias, field by field by
// name, values as they are stored (numbers stay numbers), each row written with insertRow; adjust
// may change a row's values before it is written. At most `limit` rows when limit >= 0. Returns the
// number of rows written. Throws DbError (a source field the table lacks is one).
using RowAdjust = std::function<void(ColumnValues& row)>;
PLATFORM_EXPORT int copyRows(Query& source, const QString& alias, const QString& table,
                             const RowAdjust& adjust = {}, int limit = -1);
// Values assigned to every copied row: the routine fills `values` (columns and values) once per row.
using RowAssign = std::function<void(ColumnValues& values)>;
// Copies the rows that the SELECT `sql` (named parameters from `bindings`) gives on the database of
// sourceAlias into table of the database of alias, read as a stream at the engine: one row at a
// time, values that the target's column keeps as they are passed over without conversion, the
// others converted as insertRow does; the columns of `assign` get its values (columns the source
// lacks are added). The source must be another database than the target's. Returns the number of
// rows written. With adjust each row is read whole (values as Query reads them, the columns of
// `assign` set), adjust may change its values, and it is written as insertRow converts them: for
// copies that must look at every value. Throws DbError (a source column the table lacks is one).
PLATFORM_EXPORT int copySelectedRows(const QString& sourceAlias, const QString& sql,
                                     const QList<QPair<QString, QVariant>>& bindings, const QString& alias,
                                     const QString& table, const RowAssign& assign = {},
                                     const RowAdjust& adjust = {});

} // namespace platform::db
