/*
 * Passes documents, addresses and programs to the desktop, or to one process-wide hook, which is
 * asked before the checks and so also receives empty or missing paths.
 */
#include "platform/sys/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
ShellHook& hook() {
    static ShellHook h;
    return h;
}
} // namespace

void setShellHook(ShellHook h) {
    hook() = std::move(h);
}

bool openDocument(const QString& pathOrUrl) {
    if (hook())
        return hook()(pathOrUrl, {});
    if (pathOrUrl.isEmpty())
        return false;
    // "mailto:" needs its own test because it has no "://"; "/tmp/a.pdf" matches neither and
    // becomes a file URL.
    const QUrl url =
        pathOrUrl.contains(QStringLiteral("://")) || pathOrUrl.startsWith(QStringLiteral("mailto:"))
            ? QUrl(pathOrUrl)
            : QUrl::fromLocalFile(pathOrUrl);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (hook())
        return hook()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
