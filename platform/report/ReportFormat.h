#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QVariant>

#include <functional>

// How report fields become text.
namespace platform::report {

// A value as a report prints it. format is a number format "%W.Pf" (P decimals) or "%W.Pn" (P
// decimals and thousands points), always with the decimal comma: "%2.1f" gives 1234,5 and "%2.0n"
// 1.235; the width W is not padded (the item aligns its text). Numbers and texts that read as
// numbers ("12,5", "12.5") are formatted, rounded half away from zero; other texts, empty values
// and unknown formats print as they are. Without a format a number prints with a decimal comma
// and the digits it needs.
PLATFORM_EXPORT QString formatValue(const QVariant& value, const QString& format = {});

// Replaces every "[NAME]" of text by resolve(NAME), formatted with format; a name resolve leaves
// invalid stays as written, brackets included. Texts without "[" are returned as they are.
PLATFORM_EXPORT QString expandFields(const QString& text, const QString& format,
                                     const std::function<QVariant(const QString& name)>& resolve);

} // namespace platform::report
