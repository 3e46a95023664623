#pragma once

#include "platform/PlatformExport.h"

#include <QString>
#include <QStringList>

class QIODevice;

#include <functional>

namespace platform {

// Files and folders the process creates from now on are readable by the owner only (0600 files,
// 0700 folders): databases, archives, logs and texts hold personal data. Every program of the
// system calls it first.
PLATFORM_EXPORT void keepNewFilesPrivate();

// Makes an existing file readable by the owner only: a copy takes its source's permissions.
PLATFORM_EXPORT bool makeFilePrivate(const QString& path);

// True when the process may create and change files in the folder (and change the given files in
// it): not on a read-only file system, with write permission. Tests replace the check.
PLATFORM_EXPORT bool isWritableFolder(const QString& folder, const QStringList& files = {});
using WritableCheck = std::function<bool(const QString& folder)>;
PLATFORM_EXPORT void setWritableCheck(WritableCheck check);

// Copies source over target through a temporary file beside the target and one rename, so that a
// failed copy leaves the old target whole. The copy is readable by the owner only. False when the
// copy failed (nothing changed then); cause then says why, in German (full disk, no permission, ...).
PLATFORM_EXPORT bool copyFileReplacing(const QString& source, const QString& target,
                                       QString* cause = nullptr);

// Writes a file in place of target the same way: write fills the new file (through a device
// without buffering, so that a full disk shows at once); the target is replaced only when write
// returned true and everything is on the disk. False, with the cause in German, otherwise; an
// earlier file of that name then stays as it was and no partial file is left.
PLATFORM_EXPORT bool writeFileReplacing(const QString& target, const std::function<bool(QIODevice& out)>& write,
                                        QString* cause = nullptr);

// The temporary file that copyFileReplacing and writeFileReplacing fill beside their target is
// named ".~velqor-<target's name>." and six letters or digits (hidden, with a mark no planner
// types); a process killed before its rename leaves it behind. True when fileName (without
// folder) is exactly such a name of a target whose name ends in targetSuffix (".pdf"; empty: any
// target).
PLATFORM_EXPORT bool isReplacingTempName(const QString& fileName, const QString& targetSuffix = {});
// Removes from folder the temporary files that killed runs left of targets ending in
// targetSuffix: only plain files of this user whose names match isReplacingTempName exactly, never
// through a link, never another name. No process may be writing into folder meanwhile (the
// program's start). Returns how many were removed.
PLATFORM_EXPORT int removeLeftoverTempFiles(const QString& folder, const QString& targetSuffix);

// Renames a file or folder in one step, never over an existing one (also not over an empty
// folder, which a plain rename would replace). False when the rename was refused.
PLATFORM_EXPORT bool renameNoReplace(const QString& from, const QString& to);

// Makes the folder's entries durable: a file created, renamed or removed in it survives a power
// cut only once the folder itself is synced. False when the folder cannot be opened or synced.
PLATFORM_EXPORT bool syncFolder(const QString& folder);

// Tests make a rename fail: the hook sees each rename first (also the last step of
// copyFileReplacing) and refuses it by returning false.
using RenameHook = std::function<bool(const QString& from, const QString& to)>;
PLATFORM_EXPORT void setRenameHook(RenameHook hook);

} // namespace platform
