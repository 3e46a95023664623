/*
 * Finds files whose names may differ in case from the caller's spelling. A path is split into
 * elements, and walk descends from the base folder, letting matchEntry pick the real name at each
 * level. The public functions differ in what a missing element means and in the base they start
 * from: the root for absolute paths, the program folder for relative ones.
 */
#include "platform/sys/FileLookup.h"

#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// "a\.\b//c" gives a, b and c; ".." stays in the list.
QStringList splitElements(const QString& relative) {
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

// The entry of dir named like name without regard to case; the exact name wins.
QString matchEntry(const QString& dir, const QString& name) {
    // The listing below leaves ".." out, so it is passed through here; cleanPath resolves it at
    // the end of walk.
    if (name == QLatin1String(".."))
        return name;
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    // Without Hidden and System, names starting with a dot and broken links would count as
    // missing.
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

// With only "texte" present in /data, "Texte/Neu.txt" becomes /data/texte/Neu.txt if keepMissing
// is set, else an empty text. The base is taken as spelled and not checked, so an empty relative
// returns it cleaned.
QString walk(const QString& base, const QString& relative, bool keepMissing) {
    QString current = base.isEmpty() ? QStringLiteral("/") : base;
    current.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = splitElements(relative);
    bool missing = false;
    for (const QString& p : parts) {
        QString next;
        if (!missing)
            next = matchEntry(current, p);
        if (next.isEmpty()) {
            if (!keepMissing)
                return {};
            // Nothing can exist below a missing element, so the remaining ones are appended
            // without searching the disk.
            missing = true;
            next = p;
        }
        current = current.endsWith(QLatin1Char('/')) ? current + next : current + QLatin1Char('/') + next;
    }
    return QDir::cleanPath(current);
}

} // namespace

QString findPathCaseInsensitive(const QString& base, const QString& relative) {
    return walk(base, relative, false);
}

QString resolvePath(const QString& base, const QString& relative) {
    return walk(base, relative, true);
}

QString resolveAnyPath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.startsWith(QLatin1Char('/')))
        return resolvePath(QStringLiteral("/"), p);
    return resolvePath(programFolder(), p);
}

bool fileExistsNoCase(const QString& path) {
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString found = p.startsWith(QLatin1Char('/')) ? findPathCaseInsensitive(QStringLiteral("/"), p)
                                                         : findPathCaseInsensitive(programFolder(), p);
    return !found.isEmpty() && QFileInfo(found).isFile();
}

bool folderExistsNoCase(const QString& path) {
    const QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString found = p.startsWith(QLatin1Char('/')) ? findPathCaseInsensitive(QStringLiteral("/"), p)
                                                         : findPathCaseInsensitive(programFolder(), p);
    return !found.isEmpty() && QFileInfo(found).isDir();
}

} // namespace platform
