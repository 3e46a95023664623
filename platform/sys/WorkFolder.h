#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace platform {

// A fresh folder for one running action (an export, an import, documents waiting for their rows),
// made below parent as "<prefix>-<process id>-XXXXXX", readable by the owner only, and removed with
// everything in it when the object ends. While the object lives the process holds a lock on the
// folder, which ends with the process: removeStaleWorkFolders removes, at the next start, a
// folder whose lock nobody holds.
class PLATFORM_EXPORT WorkFolder {
public:
    WorkFolder(const QString& parent, const QString& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool isValid() const { return m_dir && m_dir->isValid(); }
    QString errorString() const;
    QString path() const { return m_dir ? m_dir->path() : QString(); }
    QString filePath(const QString& name) const { return m_dir ? m_dir->filePath(name) : QString(); }

private:
    std::optional<QTemporaryDir> m_dir;
    int m_lock = -1; // the folder opened and locked; -1 where the file system has no locks
};

// Removes the work folders of prefix below parent that this user's runs left behind: only folders
// named as WorkFolder names them, owned by the user (never through a link), whose lock no running
// process holds. A process that ended (also one its parent has not reaped yet) or a process of
// that id that is no run of ours holds none. On a file system without locks a folder stays while
// a process of its id runs. Returns how many were removed.
PLATFORM_EXPORT int removeStaleWorkFolders(const QString& parent, const QString& prefix);

} // namespace platform
