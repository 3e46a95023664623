#pragma once

#include "platform/PlatformExport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSqlQuery;

namespace platform::db {

// A query on the database of one alias, with named bound parameters (":PjId").
// open() reads the rows of a SELECT; a "SELECT * FROM <table> ..." result is editable through
// edit/append/setField/post/deleteRow. Values are converted by the column's declared type:
// a decimal-comma text stored in a FLOAT column becomes a number, a number read from it comes
// back as decimal-comma text; text columns never receive NULL.
class PLATFORM_EXPORT Query {
public:
    explicit Query(const QString& alias);
    Query(const QString& alias, const QString& sql);

    void setSql(const QString& sql);
    QString sql() const { return m_sql; }
    void bind(const QString& name, const QVariant& value);
    void clearBindings() { m_bindings.clear(); }

    void open();
    // Executes a statement without result rows; returns the number of rows changed.
    int execSql();
    void close();
    bool isOpen() const { return m_open; }

    // Row walking.
    bool eof() const;
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void first();
    void next();
    void prior();
    void last();
    int recordCount() const { return int(m_rows.size()); }
    int recNo() const { return m_current; }
    void moveTo(int row);

    // Fields of the current row by name, without regard to case.
    QStringList fieldNames() const { return m_fields; }
    bool hasField(const QString& name) const;
    QString fieldText(const QString& name) const;
    QVariant fieldValue(const QString& name) const;
    double fieldDouble(const QString& name) const;
    int fieldInt(const QString& name) const;

    // Editing the current row; only for results of "SELECT * FROM <table>".
    bool isEditable() const { return !m_table.isEmpty(); }
    void edit();
    void append();
    void setField(const QString& name, const QVariant& value);
    void post();
    // Whether post() would write: a row appended, or a field set to other than the row holds.
    bool postWouldWrite() const;
    void cancel();
    void deleteRow();
    QString tableName() const { return m_table; }

private:
    enum class Mode { Browse, Edit, Insert };
    void checkBrowseMode();
    int fieldIndex(const QString& name) const;
    int fieldIndexOrThrow(const QString& name) const;
    void loadColumnTypes();
    QVariant toStorage(int field, const QVariant& value) const;
    static QVariant toDisplay(const QVariant& stored);

    QString m_alias;
    QString m_sql;
    QList<QPair<QString, QVariant>> m_bindings;
    bool m_open = false;
    QString m_table;
    QStringList m_fields;
    QHash<QString, int> m_fieldIndex; // lower-case names
    QHash<QString, int> m_fieldIndexExact;
    QHash<QString, char> m_columnAffinity;
    QList<char> m_fieldAffinity; // by field index
    QList<QList<QVariant>> m_rows;
    QList<qint64> m_rowIds;
    int m_current = 0;
    bool m_bof = true;
    bool m_eof = true;
    Mode m_mode = Mode::Browse;
    QHash<int, QVariant> m_pending;
    std::shared_ptr<QSqlQuery> m_insert;
};

} // namespace platform::db
