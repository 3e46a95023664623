#pragma once

#include <QString>
#include <QStringList>

// Every row of every table of a database, one line per row ("table|value|value…"), sorted: what a
// test compares before and after an action that must leave the database unchanged.
QStringList databaseRows(const QString& alias);
