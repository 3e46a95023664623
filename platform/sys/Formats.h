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

// The general number format: 15 significant digits, no trailing zeros, the process's decimal
// separator, exponent form (1E20, 1,5E-7) only for very large or very small values.
PLATFORM_EXPORT QString generalNumberText(double value);

// The strict number syntax: blanks, sign (also the typographic minus and the en dash), digits with
// at most one `separator`, exponent, blanks; converted without any C or Qt locale. ok tells
// whether the text was a number at all (the result is 0 when it was not, and on overflow).
PLATFORM_EXPORT double readNumber(const QString& text, QChar separator, bool* ok = nullptr);

// A key typed into a number: the point is taken as the decimal comma the numbers are entered
// and shown with; any other key stays as typed.
PLATFORM_EXPORT QChar decimalCommaKey(QChar typed);

} // namespace platform
