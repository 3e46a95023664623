#include "platform/sys/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRequest = QByteArrayLiteral("activate\n");

QString lockPath(const QString& name) {
    return QDir::tempPath() + QLatin1Char('/') + SingleInstance::key(name) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> makeLock(const QString& name) {
    auto lock = std::make_unique<QLockFile>(lockPath(name));
    // Only a dead holder makes the lock stale, never its age: an instance may run for days.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

SingleInstance::SingleInstance(const QString& name) : m_name(name) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
    if (m_lock && m_holder)
        m_lock->unlock();
}

QString SingleInstance::key(const QString& name) {
    return name + QLatin1Char('-') + QString::number(::getuid());
}

bool SingleInstance::acquire() {
    if (m_holder)
        return true;
    m_lock = makeLock(m_name);
    if (!m_lock->tryLock(0))
        return false;
    m_holder = true;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed holder would block listening; the lock says it is ours now.
    QLocalServer::removeServer(key(m_name));
    if (m_server->listen(key(m_name))) {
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
    // The holder may have taken the lock but not yet opened its server: try again for a moment.
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(key(m_name));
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

bool SingleInstance::isHeld(const QString& name) {
    std::unique_ptr<QLockFile> probe = makeLock(name);
    if (!probe->tryLock(0))
        return true;
    probe->unlock();
    return false;
}

} // namespace platform
