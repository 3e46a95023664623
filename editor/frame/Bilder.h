#pragma once

#include <QPixmap>
#include <QString>

// A picture of the picture table QOR_Bilder by its name (compared exactly); the first row of the
// name wins. An empty picture when there is none or the table cannot be read.
QPixmap LadeBildNachName(const QString& sAlias, const QString& sName);
