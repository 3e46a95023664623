/*
 * Settles which folder the program's files live in, anew on each call: a set override wins over
 * VELQOR_HOME, which wins over the executable's own folder.
 */
#include "platform/sys/ProgramFolder.h"

#include "platform/sys/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString executableFolder() {
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}

QString programFolder() {
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString env = qEnvironmentVariable("VELQOR_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    return executableFolder();
}

void setProgramFolderOverride(const QString& folder) {
    // An empty argument does not clear the override: QDir takes it as the current directory, whose
    // absolute path is then stored.
    overrideFolder() = QDir::cleanPath(QDir(folder).absolutePath());
}

void clearProgramFolderOverride() {
    overrideFolder().clear();
}

QString programPath(const QString& relative) {
    return resolvePath(programFolder(), relative);
}

} // namespace platform
