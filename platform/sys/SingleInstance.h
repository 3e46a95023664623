#pragma once

#include "platform/PlatformExport.h"

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace platform {

// One running instance per user and name.
// A lock file marks the holder; a local server beside it lets a later start ask the holder to
// bring its window to the front. The lock is released when the object is destroyed or the
// process ends; a lock left by a crashed process counts as free.
class PLATFORM_EXPORT SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the name; false when another instance holds it.
    bool acquire();
    bool isHolder() const { return m_holder; }

    // A later start: asks the holder to come to the front. True when the request was delivered.
    bool activateRunning(int timeoutMs = 2000) const;

    // The holder's reaction to a request; a request that came before the handler is handed to it
    // when it is set.
    void setActivationHandler(std::function<void()> handler);

    // True when some instance (of this or another program) holds the name.
    static bool isHeld(const QString& name);

    // The per-user key of a name, as the lock file and the local server are named.
    static QString key(const QString& name);

private:
    void onRequest();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_handler;
    bool m_holder = false;
    bool m_pending = false;
};

} // namespace platform
