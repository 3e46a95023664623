/*
 * Creates, replaces, renames and clears away files so that an interrupted step doesn't leave a
 * half-written target. Both replacing functions only supply the content; replaceFile creates the
 * temporary file, syncs it and renames it over the target. The temporary name is built and
 * recognised from the same two constants, which lets removeLeftoverTempFiles find what a killed
 * run left. A rename hook and a writable check, kept in function-local statics, can override the
 * real outcome.
 */
#include "platform/sys/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <filesystem>
#include <functional>
#include <utility>

#include <cerrno>

#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

// The mask takes bits away from the mode given at creation: 0666 becomes 0600 and 0777 becomes
// 0700. Existing files keep their permissions.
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
    // A failing statvfs refuses nothing by itself; access then decides.
    if (::statvfs(native.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY))
        return false;
    return ::access(native.constData(), W_OK) == 0;
}
} // namespace

void setWritableCheck(WritableCheck check) {
    writableCheck() = std::move(check);
}

bool isWritableFolder(const QString& folder, const QStringList& files) {
    // An installed check replaces the whole test; files isn't looked at then.
    if (writableCheck())
        return writableCheck()(folder);
    if (!writable(folder))
        return false;
    // A file that doesn't exist yet is no obstacle, as the folder's permission covers creating it.
    for (const QString& f : files)
        if (QFileInfo::exists(f) && !writable(f))
            return false;
    return true;
}

namespace {
RenameHook& renameHook() {
    static RenameHook h;
    return h;
}

// The cause of a failed file operation in the user's words.
QString fileErrorText(int errnum) {
    // EIO also stands for failures that bring no errno of their own: a failed read, a writer that
    // gave up, a rename refused by the hook.
    switch (errnum) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Keine Schreibberechtigung (Verzeichnis oder Datenträger schreibgeschützt).");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Das Verzeichnis existiert nicht.");
    case EISDIR:
        return QStringLiteral("Am Ziel steht ein Verzeichnis dieses Namens.");
    case EIO:
        return QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden.");
    default:
        return QString::fromLocal8Bit(strerror(errnum));
    }
}

// Returns false so that a caller can store the cause and fail in one statement; cause may be null.
bool scheitert(QString* cause, const QString& text) {
    if (cause)
        *cause = text;
    return false;
}
} // namespace

namespace {
// The one definition of the temporary name: this mark, the target's name, a dot and mkstemp's six
// letters or digits. A hidden name with the program's mark, which no planner types: the start
// removes such names unasked.
constexpr char tempPrefix[] = ".~velqor-";
constexpr int tempRandomLength = 6;

// Fills a new file beside target through fill (which returns 0 or an errno) and puts it in the
// target's place by one rename once it is complete and on the disk; the temporary file is created
// for the owner only and removed again on any failure.
bool replaceFile(const QString& target, const std::function<int(int fd)>& fill, QString* cause) {
    const QFileInfo info(target);
    // For /d/plan.pdf the template is /d/.~velqor-plan.pdf.XXXXXX, whose X part mkstemp fills in.
    // It lies in the target's own folder because rename can't cross file systems.
    QByteArray temp = QFile::encodeName(info.path() + QLatin1Char('/') + QLatin1String(tempPrefix) +
                                        info.fileName() + QLatin1Char('.')) +
                      QByteArray(tempRandomLength, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return scheitert(cause, fileErrorText(errno));
    // Keeps the first error; the later steps run only while it is 0, apart from close, which has
    // to happen in any case.
    int fehler = fill(fd);
    // Has to come before the rename, or a power cut could leave the target's name on incomplete
    // content.
    if (!fehler && ::fsync(fd) != 0)
        fehler = errno;
    // Some file systems report a failed write only on closing, so this result counts too.
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    const QString sTemp = QFile::decodeName(temp);
    if (!fehler && renameHook() && !renameHook()(sTemp, target))
        fehler = EIO;
    if (!fehler && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        fehler = errno;
    if (fehler) {
        ::unlink(temp.constData());
        // Uses the saved number, because unlink may have changed errno.
        return scheitert(cause, fileErrorText(fehler));
    }
    return true;
}
} // namespace

bool copyFileReplacing(const QString& source, const QString& target, QString* cause) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return scheitert(cause, QStringLiteral("Die Quelldatei kann nicht gelesen werden: ") + source);
    return replaceFile(
        target,
        [&in](int fd) {
            QByteArray puffer(1 << 16, Qt::Uninitialized);
            for (;;) {
                const qint64 n = in.read(puffer.data(), puffer.size());
                if (n < 0)
                    return EIO;
                if (n == 0)
                    return 0;
                // write may take less than asked: if 40000 of 65536 bytes went out, the next round
                // sends the other 25536. An interrupted call is repeated.
                for (qint64 geschrieben = 0; geschrieben < n;) {
                    const ssize_t w = ::write(fd, puffer.constData() + geschrieben, size_t(n - geschrieben));
                    if (w < 0 && errno == EINTR)
                        continue;
                    if (w < 0)
                        return errno;
                    geschrieben += w;
                }
            }
        },
        cause);
}

bool writeFileReplacing(const QString& target, const std::function<bool(QIODevice& out)>& write,
                        QString* cause) {
    return replaceFile(
        target,
        [&write](int fd) {
            QFile out;
            // The handle must stay open after out is destroyed, since replaceFile still syncs and
            // closes it.
            if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
                return EIO;
            // Cleared first and read right after write, so that an older error isn't taken for the
            // cause.
            errno = 0;
            const bool ok = write(out);
            const int fehler = errno;
            // A writer that returns true in spite of a device error still counts as failed.
            if (ok && out.error() == QFileDevice::NoError)
                return 0;
            // A failed write leaves its cause in errno; a writer that gave up on its own has none.
            return out.error() != QFileDevice::NoError && fehler ? fehler : EIO;
        },
        cause);
}

// ".~velqor-plan.pdf.a1B2c3" yields the target "plan.pdf", which fits the suffix ".pdf".
bool isReplacingTempName(const QString& fileName, const QString& targetSuffix) {
    static const QRegularExpression pattern(QStringLiteral("^") +
                                            QRegularExpression::escape(QLatin1String(tempPrefix)) +
                                            QStringLiteral("(.+)\\.[A-Za-z0-9]{%1}$").arg(tempRandomLength));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch() || fileName.contains(QLatin1Char('/')))
        return false;
    const QString target = m.captured(1);
    // The target needs a name before the suffix, so ".~velqor-.pdf.a1B2c3" doesn't match for
    // ".pdf".
    return target.endsWith(targetSuffix) && target.size() > targetSuffix.size();
}

int removeLeftoverTempFiles(const QString& folder, const QString& targetSuffix) {
    int removed = 0;
    const QDir dir(folder);
    // The wildcard is a rough selection; isReplacingTempName decides. Hidden is needed because the
    // names start with a dot.
    const QStringList entries =
        dir.entryList({QLatin1String(tempPrefix) + QStringLiteral("*")},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!isReplacingTempName(entry, targetSuffix))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        struct stat st {};
        // lstat describes a link itself instead of its target, so a link fails the test for a
        // regular file. Files of other users are skipped as well.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
            continue;
        // A file that can't be removed is left out of the count and doesn't stop the loop.
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

void setRenameHook(RenameHook hook) {
    renameHook() = std::move(hook);
}

bool renameNoReplace(const QString& from, const QString& to) {
    if (renameHook() && !renameHook()(from, to))
        return false;
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    // The kernel checks and renames in one step, so no other process can create the target in
    // between.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the flag: test first, then rename.
    if (errno != EINVAL)
        return false;
    // exists follows links and reports a dangling one as absent, hence the second test.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return ::rename(a.constData(), b.constData()) == 0;
}

bool syncFolder(const QString& folder) {
    // O_DIRECTORY makes the open fail if the path isn't a folder.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc = -1;
    // A sync interrupted by a signal is started again; any other error ends the loop and gives
    // false.
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
}

} // namespace platform
