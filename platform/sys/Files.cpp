#include "platform/sys/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>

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

} // namespace platform
