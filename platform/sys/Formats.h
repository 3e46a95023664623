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

// A number stored or printed as text: decimal comma with thousands points ("1.234,5", "-0,5") or
// a decimal point ("0.5"), blanks around it allowed. ok is false (and the result 0) for anything
// else, also for infinities and NaN.
PLATFORM_EXPORT double parseNumber(const QString& text, bool* ok = nullptr);

} // namespace platform
