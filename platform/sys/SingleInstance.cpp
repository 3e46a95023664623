#include "platform/sys/SingleInstance.h"

#include "platform/sys/Files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRequest = QByteArrayLiteral("activate\n");

QString cleanFolder(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QString canonical = QDir(folder).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// The user's private runtime folder (XDG_RUNTIME_DIR, else a 0700 folder Qt makes for the user):
// only for probing the names of other programs.
QString runtimeLockFile(const QString& name, const QString& folder) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir + QLatin1Char('/') + SingleInstance::key(name, folder) + QStringLiteral(".lock");
}

// The lock of a read-only program folder in the user's runtime folder, when the session has one
// that no other user can reach (XDG_RUNTIME_DIR: owned by the user, closed to everybody else);
// empty otherwise. Never a folder under /tmp that somebody else may have created first.
QString privateLockFile(const QString& name, const QString& folder) {
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (dir.isEmpty() || dir.at(0) != '/' || ::lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(dir) + QLatin1Char('/') + SingleInstance::key(name, folder) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> makeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead holder makes the lock stale, never its age: an instance may run for days.
    lock->setStaleLockTime(0);
    return lock;
}

// A holder keeps its lock file open with an exclusive flock for as long as it holds it; a file
// left by a process that is gone, or written by anybody else, carries none.
bool lockFileHeld(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        held = (errno == EWOULDBLOCK);
    else
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : m_name(name), m_folder(cleanFolder(folder)) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
    if (m_lock && m_holder)
        m_lock->unlock();
    if (m_fd >= 0)
        ::close(m_fd); // ends its flock
}

QString SingleInstance::key(const QString& name, const QString& folder) {
    const QByteArray hash =
        QCryptographicHash::hash(cleanFolder(folder).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return name + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-') +
           QString::fromLatin1(hash);
}

QString SingleInstance::lockFile(const QString& name, const QString& folder) {
    if (folder.isEmpty())
        return runtimeLockFile(name, folder);
    return cleanFolder(folder) + QLatin1Char('/') + name + QStringLiteral(".lock");
}

bool SingleInstance::acquire() {
    if (m_holder)
        return true;
    m_failure.clear();
    const QString path = lockFile(m_name, m_folder);
    bool taken = false;
    if (m_folder.isEmpty() || isWritableFolder(m_folder)) {
        m_lock = makeLock(path);
        if (m_lock->tryLock(0))
            taken = true;
        else if (m_lock->error() != QLockFile::PermissionError)
            return false; // another instance holds it
    }
    if (!taken) {
        // A folder we cannot write to (a read-only installation) still gets one instance.
        if (isHeld(m_name, m_folder))
            return false;
        m_lock.reset();
        if (QFileInfo::exists(path)) {
            // A lock file placed there beforehand is locked without being written.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_fd = fd;
                taken = true;
            } else if (fd >= 0) {
                const bool held = errno == EWOULDBLOCK;
                ::close(fd);
                if (held)
                    return false;
            }
        }
        if (const QString own = privateLockFile(m_name, m_folder); !taken && !own.isEmpty()) {
            m_lock = makeLock(own);
            if (!m_lock->tryLock(0))
                return false;
            taken = true;
        }
        if (!taken) {
            m_failure = QStringLiteral("Im Programmordner %1 kann die Sperrdatei %2 nicht angelegt werden "
                                       "(schreibgeschützt), und die Sitzung hat keinen eigenen, nur Ihnen "
                                       "zugänglichen Ordner für sie.")
                            .arg(QDir::toNativeSeparators(m_folder), QFileInfo(path).fileName());
            return false;
        }
    }
    m_holder = true;
    const QString serverName = key(m_name, m_folder);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed holder would block listening; the lock says it is ours now.
    QLocalServer::removeServer(serverName);
    if (m_server->listen(serverName)) {
        QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    if (socket->readAll().contains(kRequest.trimmed()))
                        onRequest();
                });
            }
        });
    }
    // Without the server the instance still runs alone; later starts only cannot raise it.
    return true;
}

void SingleInstance::onRequest() {
    if (m_handler)
        m_handler();
    else
        m_pending = true;
}

void SingleInstance::setActivationHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
    if (m_handler && m_pending) {
        m_pending = false;
        m_handler();
    }
}

bool SingleInstance::activateRunning(int timeoutMs) const {
    const QString serverName = key(m_name, m_folder);
    // The holder may have taken the lock but not yet opened its server: try again for a moment.
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(kRequest);
            const bool written =
                socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            return written;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

bool SingleInstance::isHeld(const QString& name, const QString& folder) {
    if (lockFileHeld(lockFile(name, folder)))
        return true;
    // A read-only folder's lock may live in the user's private runtime folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !isWritableFolder(cleanFolder(folder))) {
        const QString own = privateLockFile(name, folder);
        return !own.isEmpty() && lockFileHeld(own);
    }
    return false;
}

} // namespace platform
