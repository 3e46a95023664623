#include "platform/sys/Formats.h"

#include <charconv>
#include <cmath>

namespace platform {

Formats& processFormats() {
    static Formats f;
    return f;
}

double parseNumber(const QString& text, bool* ok) {
    // Read on the stack without Qt's locale machinery: the database layer and the reports read
    // every number field through here.
    QStringView t = QStringView(text).trimmed();
    const bool comma = t.contains(QLatin1Char(','));
    char buffer[64];
    qsizetype n = 0;
    bool good = !t.isEmpty() && t.size() < qsizetype(sizeof buffer);
    for (qsizetype i = 0; good && i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (comma && c == u'.')
            continue; // thousands point
        if (c > 0x7f || c == u' ' || (c == u'+' && i > 0))
            good = false;
        else if (!(c == u'+' && i == 0))
            buffer[n++] = c == u',' ? '.' : char(c);
    }
    double d = 0;
    if (good) {
        const auto [end, ec] = std::from_chars(buffer, buffer + n, d);
        good = n > 0 && ec == std::errc() && end == buffer + n && std::isfinite(d);
    }
    if (ok)
        *ok = good;
    return good ? d : 0.0;
}

} // namespace platform
