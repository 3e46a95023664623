#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QTemporaryDir>

namespace platform {

// A fresh folder for one running action (an export, an import, documents waiting for their rows),
// made below parent as "<prefix>-<process id>-XXXXXX", readable by the owner only, and removed with
// everything in it when the object ends. A folder that a killed run left behind names a process
// that is gone: removeStaleWorkFolders removes it at the next start.
class PLATFORM_EXPORT WorkFolder {
public:
    WorkFolder(const QString& parent, const QString& prefix);
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString errorString() const { return m_dir.errorString(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Removes the work folders of prefix below parent that this user's runs left behind: only folders
// named as WorkFolder names them, owned by the user (never through a link), whose process has
// ended. Returns how many were removed.
PLATFORM_EXPORT int removeStaleWorkFolders(const QString& parent, const QString& prefix);

} // namespace platform
