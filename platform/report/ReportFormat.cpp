/*
 * Turns field values into printed text and puts them in place of the bracketed fields of a report
 * text. expandFields finds the names, asks the caller's resolve for each value and passes it to
 * formatValue, which applies a number format if both format and value allow it and otherwise
 * prints the value plainly. Numbers come out with a decimal comma. No state is kept between calls.
 */
#include "platform/report/ReportFormat.h"

#include "platform/sys/Formats.h"

#include <charconv>
#include <cmath>

namespace platform::report {

namespace {

struct NumberFormat {
    int decimals = 0;
    bool thousands = false;
};

// "%2.1f" -> 1 decimal; "%2.0n" -> 0 decimals with thousands points. False for anything else.
bool parseFormat(const QString& format, NumberFormat& out) {
    if (format.size() < 2 || format.front() != QLatin1Char('%'))
        return false;
    const QChar kind = format.back();
    if (kind != QLatin1Char('f') && kind != QLatin1Char('n'))
        return false;
    const QString body = format.mid(1, format.size() - 2);
    const qsizetype dot = body.indexOf(QLatin1Char('.'));
    bool ok = true;
    // The part before the point may be missing but must otherwise be a whole number; its value
    // does not affect the result.
    if (!body.left(dot < 0 ? body.size() : dot).isEmpty())
        body.left(dot < 0 ? body.size() : dot).toInt(&ok);
    if (!ok)
        return false;
    out.decimals = 2; // Delphi's default precision of "%f"
    if (dot >= 0) {
        out.decimals = body.mid(dot + 1).toInt(&ok);
        // An empty precision, as in "%2.f", fails here too. The limit of 15 keeps decimals inside
        // the kScale table in fixed().
        if (!ok || out.decimals < 0 || out.decimals > 15)
            return false;
    }
    out.thousands = kind == QLatin1Char('n');
    return true;
}

QString fixed(double d, const NumberFormat& f) {
    // Half away from zero on the decimal digits, as the planner rounds by hand.
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scale = kScale[f.decimals];
    double r = d;
    // From about 9e15 on, doubles have no fraction left to round, so such values pass unchanged.
    // Below that, 0.125 with 2 decimals becomes 12.5, then 13, then 0.13; to_chars alone would
    // print the tie as 0.12.
    if (std::fabs(d * scale) < 9e15)
        r = std::round(d * scale) / scale;
    if (r == 0)
        r = 0; // -0,3 rounds to 0, not "-0"
    // Large enough for any finite double: up to 309 digits before the point, 15 after it, the sign
    // and the point.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::fixed, f.decimals);
    QString s = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point >= 0)
        s[point] = QLatin1Char(',');
    else
        point = s.size();
    if (f.thousands) {
        const qsizetype first = s.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Works from right to left so that an insertion does not shift the places still to come:
        // "1234567,50" gets points at 4 and 1 and becomes "1.234.567,50". Stopping at first keeps
        // "-123" from becoming "-.123".
        for (qsizetype i = point - 3; i > first; i -= 3)
            s.insert(i, QLatin1Char('.'));
    }
    return s;
}

bool asNumber(const QVariant& v, double& d) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        d = v.toDouble();
        // Infinity and NaN do not count as numbers, so formatValue prints them without the format.
        return std::isfinite(d);
    case QMetaType::QString: {
        bool ok = false;
        d = parseNumber(v.toString(), &ok);
        return ok;
    }
    default:
        return false;
    }
}

} // namespace

QString formatValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull())
        return {};
    NumberFormat f;
    double d = 0;
    if (!format.isEmpty() && parseFormat(format, f) && asNumber(value, d))
        return fixed(d, f);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        char buffer[64];
        // 15 significant digits hide binary noise: 0.1 + 0.2 prints as 0,3.
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, value.toDouble(), std::chars_format::general, 15);
        QString s = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    return value.toString();
}

QString expandFields(const QString& text, const QString& format,
                     const std::function<QVariant(const QString& name)>& resolve) {
    qsizetype open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return text;
    // A text that is one field alone ("[Raeume.HR]") is its value: a stored text is shared, not copied.
    if (open == 0 && text.endsWith(QLatin1Char(']')) && text.indexOf(QLatin1Char('['), 1) < 0 &&
        text.indexOf(QLatin1Char(']')) == text.size() - 1 && text.size() > 2) {
        const QVariant v = resolve(text.mid(1, text.size() - 2));
        // Only an invalid value leaves the field as written; a valid but null one prints as
        // nothing.
        return v.isValid() ? formatValue(v, format) : text;
    }
    QString out;
    out.reserve(text.size() + 16);
    qsizetype from = 0;
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            break;
        // "[[x]": the inner bracket starts the field.
        const qsizetype inner = text.lastIndexOf(QLatin1Char('['), close);
        out += QStringView(text).mid(from, inner - from);
        const QString name = text.mid(inner + 1, close - inner - 1);
        // "[]" is never looked up and stays in the text.
        const QVariant v = name.isEmpty() ? QVariant() : resolve(name);
        if (v.isValid())
            out += formatValue(v, format);
        else
            out += QStringView(text).mid(inner, close - inner + 1);
        // The search goes on in the source text, so brackets inside an inserted value are not
        // expanded.
        from = close + 1;
        open = text.indexOf(QLatin1Char('['), from);
    }
    // Also carries over an opening bracket that is never closed, with all that follows it.
    out += QStringView(text).mid(from);
    return out;
}

} // namespace platform::report
