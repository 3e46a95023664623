#pragma once

#include <QString>
#include <QStringList>

// Every row of every table of a database, one line per row ("table|value|value…"), sorted: what a
// test compares before and after an action that must leave the database unchanged.
QStringList databaseRows(const QString& alias);

// The rows with every identifier in the form NeueID gives (14 digits) that no row of `before`
// holds written as "<neu>", sorted again: two runs of one action from the same rows, each with
// identifiers of its own, compare equal when they stored the same.
QStringList rowsWithNewIdsMasked(const QStringList& rows, const QStringList& before);

// A copy of an alias's database file taken now and put back by restore() (the connections are
// closed first and open again at the next statement): a test runs an action twice from one state.
class DatabaseCopy {
public:
    explicit DatabaseCopy(const QString& alias);
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;
    void restore() const;

private:
    QString m_file;
};
