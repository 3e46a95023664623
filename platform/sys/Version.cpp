/*
 * Reads a version text out of a file's raw bytes and orders dotted versions part by part.
 */
#include "platform/sys/Version.h"

#include <QFile>

namespace platform {

QString fileVersion(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const QByteArray marker(QOR_VERSION_MARKER);
    const qsizetype at = data.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    qsizetype end = start;
    // The text ends at the literal's terminating NUL; the other two limits stop at the file's end
    // or after 64 bytes.
    while (end < data.size() && data.at(end) != '\0' && end - start < 64)
        ++end;
    return QString::fromLatin1(data.mid(start, end - start));
}

int compareVersions(const QString& a, const QString& b) {
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // Missing or non-numeric parts count as 0, so "1.2" equals "1.2.0", and "1.10" comes after
        // "1.9".
        const int x = i < pa.size() ? pa.at(i).toInt() : 0;
        const int y = i < pb.size() ? pb.at(i).toInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace platform
