#pragma once

#include "platform/PlatformExport.h"

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace platform {

// One running instance per name and folder.
// The lock file "<name>.lock" inside the folder marks the holder, so that every process working on
// that folder (the program, the service tool) sees the same lock and two folders run side by side.
// A local server, private to the user, lets a later start ask the holder to bring its window to the
// front. The lock is released when the object is destroyed or the process ends; a lock left by a
// process that is gone counts as free (it is taken over).
// An empty folder keeps the lock in the user's runtime folder: only for probing names of other
// programs, never for this program's own lock.
class PLATFORM_EXPORT SingleInstance {
public:
    SingleInstance(const QString& name, const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock; false when another instance holds it or it cannot be taken (failure() then
    // says why). In a folder the lock file cannot be written to (read-only) a lock file placed
    // there beforehand is locked without writing; else the lock goes into the user's runtime folder
    // when the session has a private one (XDG_RUNTIME_DIR), never into a shared folder.
    bool acquire();
    bool isHolder() const { return m_holder; }
    // Why the last acquire() could not take the lock (empty: another instance holds it).
    QString failure() const { return m_failure; }

    // A later start: asks the holder to come to the front. True when the request was delivered.
    bool activateRunning(int timeoutMs = 2000) const;

    // The holder's reaction to a request; a request that came before the handler is handed to it
    // when it is set.
    void setActivationHandler(std::function<void()> handler);

    // True when some live process holds the name for the folder. Creates no file; a stale lock
    // file is left as it is.
    static bool isHeld(const QString& name, const QString& folder);

    // The lock file of a name in a folder.
    static QString lockFile(const QString& name, const QString& folder);

    // The per-user, per-folder key the local server is named by.
    static QString key(const QString& name, const QString& folder);

private:
    void onRequest();

    QString m_name;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_handler;
    bool m_holder = false;
    bool m_pending = false;
    int m_fd = -1; // a lock file locked read-only (see acquire)
    QString m_failure;
};

} // namespace platform
