/*
 * Converts between bytes and text and between text and lines. Incoming bytes are tried as UTF-8
 * first and fall back to Windows-1252, whose decoder and encoder share one table for 0x80 to 0x9F.
 * Splitting accepts several line endings, while writing produces only LF.
 */
#include "platform/sys/TextCodec.h"

#include <QFile>
#include <QSaveFile>

#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace platform {

namespace {
// Windows-1252 without relying on the codecs Qt was built with: Latin-1 except 0x80 to 0x9F.
const char16_t kHigh1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString decodeWindows1252(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Byte 0x80 takes entry 0, U+20AC; 0xE4 lies outside the table and stays U+00E4.
        s.append(b >= 0x80 && b <= 0x9F ? QChar(kHigh1252[b - 0x80]) : QChar(b));
    }
    return s;
}

QByteArray encodeWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        // The question mark stays unless the table holds the character: U+20AC at index 0 becomes
        // 0x80.
        char c = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh1252[i] == u) {
                c = char(0x80 + i);
                break;
            }
        out.append(c);
    }
    return out;
}

QString decodeExternalText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString s = utf8.decode(bytes);
    // One invalid sequence sends the whole input to Windows-1252, so a text never mixes both
    // decodings.
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

bool writeTextLines(const QString& path, const QStringList& lines, bool atomic) {
    QByteArray content;
    for (const QString& s : lines) {
        content += s.toUtf8();
        content += '\n';
    }
    if (atomic) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // The result needs no check here: QSaveFile remembers a write error, and commit() then
        // returns false and leaves the old file.
        f.write(content);
        return f.commit();
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = f.write(content) == content.size() && f.flush();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

QStringList splitTextLines(const QString& text) {
    QString s = text;
    // Pairs go first; otherwise "a\r\nb" would become "a\n\nb" and gain an empty line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = s.split(QLatin1Char('\n'));
    // Only one empty end is dropped: "a\n\n" keeps "a" and "", and an empty text gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace platform
