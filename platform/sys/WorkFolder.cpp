#include "platform/sys/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

enum class Lock { Taken, HeldElsewhere, Unsupported, Gone };

// Opens the folder (never through a link) and tries its exclusive lock without waiting. The lock
// belongs to the open folder, so it ends when the process ends, whether or not it was reaped;
// programs the process starts do not inherit it.
Lock lockFolder(const QString& path, int& fd) {
    fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Lock::Gone;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    if (errno == EWOULDBLOCK)
        return Lock::HeldElsewhere;
    return Lock::Unsupported;
}

bool sameFile(int fd, const QString& path) {
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::lstat(QFile::encodeName(path).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a process of that id runs: an ended one that its parent has not reaped yet (a zombie)
// still answers kill(), but not as running in /proc.
bool processRuns(pid_t pid) {
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // "pid (name) state ...": the name may hold anything, the state follows its last ')'.
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0 || end + 2 >= line.size())
        return true;
    const char state = line.at(end + 2);
    return state != 'Z' && state != 'X';
}

} // namespace

WorkFolder::WorkFolder(const QString& parent, const QString& prefix) {
    const QString pattern = QDir(parent).filePath(QStringLiteral("%1-%2-XXXXXX").arg(prefix).arg(::getpid()));
    // Another process's start may judge the new folder before it is locked (its lock is free then):
    // the folder counts only once it is locked and still stands under its name; otherwise anew.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_dir.emplace(pattern); // QTemporaryDir makes it 0700 already
        if (!m_dir->isValid())
            return;
        int fd = -1;
        const Lock lock = lockFolder(m_dir->path(), fd);
        if (lock == Lock::Unsupported) {
            ::close(fd);
            return; // the sweep judges such a folder by its process id
        }
        if (lock == Lock::Taken && sameFile(fd, m_dir->path())) {
            m_lock = fd;
            return;
        }
        if (fd >= 0)
            ::close(fd);
    }
    m_dir.reset();
}

QString WorkFolder::errorString() const {
    return m_dir ? m_dir->errorString() : QStringLiteral("Das Verzeichnis konnte nicht gesperrt werden.");
}

WorkFolder::~WorkFolder() {
    // The folder goes first, then its lock: nobody else removes it meanwhile.
    m_dir.reset();
    if (m_lock >= 0)
        ::close(m_lock);
}

int removeStaleWorkFolders(const QString& parent, const QString& prefix) {
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(prefix) +
                                  QStringLiteral("-(\\d+)-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir dir(parent);
    const QStringList entries =
        dir.entryList({prefix + QStringLiteral("-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        if (!m.hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        bool ok = false;
        const qint64 pid = m.captured(1).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid())
            continue;
        // The lock of a running action; taken here, it is held while the folder goes, so that no
        // new action takes it over meanwhile.
        int fd = -1;
        const Lock lock = lockFolder(path, fd);
        const bool stale = lock == Lock::Taken || (lock == Lock::Unsupported && !processRuns(pid_t(pid)));
        if (stale && sameFile(fd, path) && QDir(path).removeRecursively())
            ++removed;
        if (fd >= 0)
            ::close(fd);
    }
    return removed;
}

} // namespace platform
