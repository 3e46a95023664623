#include "platform/sys/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <utility>

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

void keepNewFilesPrivate() {
    ::umask(S_IRWXG | S_IRWXO);
}

bool makeFilePrivate(const QString& path) {
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {
WritableCheck& writableCheck() {
    static WritableCheck c;
    return c;
}

bool writable(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct statvfs fs {};
    if (::statvfs(native.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
        return false;
    return ::access(native.constData(), W_OK) == 0;
}
} // namespace

void setWritableCheck(WritableCheck check) {
    writableCheck() = std::move(check);
}

bool isWritableFolder(const QString& folder, const QStringList& files) {
    if (writableCheck())
        return writableCheck()(folder);
    if (!writable(folder))
        return false;
    for (const QString& f : files)
        if (QFileInfo::exists(f) && !writable(f))
            return false;
    return true;
}

bool copyFileReplacing(const QString& source, const QString& target) {
    const QString temp = target + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!QFile::copy(source, temp))
        return false;
    makeFilePrivate(temp);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(target).toStdString(),
                            ec);
    if (ec) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

namespace {
RenameHook& renameHook() {
    static RenameHook h;
    return h;
}
} // namespace

void setRenameHook(RenameHook hook) {
    renameHook() = std::move(hook);
}

bool renameNoReplace(const QString& from, const QString& to) {
    if (renameHook() && !renameHook()(from, to))
        return false;
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the flag: test first, then rename.
    if (errno != EINVAL)
        return false;
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return ::rename(a.constData(), b.constData()) == 0;
}

} // namespace platform
