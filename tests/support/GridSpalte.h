#pragma once

#include "platform/ui/GridTable.h"

#include <QString>

class QWidget;

// One column of a test's column table; what is not given keeps the defaults of GridTableColumn
// (tick "x", no tick "", no formatting).
inline platform::GridTableColumn GridSpalte(const platform::GridColumn& look, const QString& sFeld,
                                            QWidget* editor = nullptr, const QString& sLeer = QString()) {
    platform::GridTableColumn c;
    c.look = look;
    c.field = sFeld;
    c.editor = editor;
    c.emptyText = sLeer;
    return c;
}
