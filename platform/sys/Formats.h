#pragma once

#include "platform/PlatformExport.h"

#include <QChar>
#include <QString>

namespace platform {

// The process's number and date formats, set by each deliverable at its start.
struct PLATFORM_EXPORT Formats {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy");
    QChar dateSeparator = QLatin1Char('.');
};

PLATFORM_EXPORT Formats& processFormats();

} // namespace platform
