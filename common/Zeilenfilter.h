#pragma once

// The rows a filter names, shared by the tables' readers and writers: the filter text with its
// bound values (the filtered update and delete are in common/Zeilenschreiber.h). Column names come
// from Spalten::, never from user input; values are always bound. Each function throws
// platform::db::DbError.

#include "platform/db/MarkSweep.h"
#include "platform/db/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The conditions "column = value" of a list of column values.
platform::db::Conditions Bedingungen(const platform::db::ColumnValues& wo);

// " WHERE a = :w0 AND b <> :w1 …" for the conditions, or nothing; BindeFilter binds their values.
QString FilterText(const platform::db::Conditions& wo);
void BindeFilter(platform::db::Statement& st, const platform::db::Conditions& wo);

// A filter that reaches rows of one project only: one of its conditions is "sProjekt = value".
// Otherwise DbError "<sWas> von <sZeilen> ohne Projekt" (rows of another project sharing
// identifiers must stay).
void VerlangeProjekt(const platform::db::Conditions& wo, const QString& sProjekt, const QString& sWas,
                     const QString& sZeilen);
