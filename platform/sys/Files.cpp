#include "platform/sys/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <utility>

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>

namespace platform {

bool copyFileReplacing(const QString& source, const QString& target) {
    const QString temp = target + QStringLiteral(".tmp-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!QFile::copy(source, temp))
        return false;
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
