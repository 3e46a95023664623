#pragma once

#include "platform/PlatformExport.h"

#include <QString>

namespace platform {

// The folder every file of the system lives in: VELQOR_HOME when set, else the folder of the
// running executable. Tests set an override so that no test touches another's files.
PLATFORM_EXPORT QString programFolder();
PLATFORM_EXPORT void setProgramFolderOverride(const QString& folder);
PLATFORM_EXPORT void clearProgramFolderOverride();

// A path below the program folder; existing names are matched without regard to case,
// missing ones keep the caller's spelling.
PLATFORM_EXPORT QString programPath(const QString& relative);

// Folder of the running executable (/proc/self/exe), independent of any override.
PLATFORM_EXPORT QString executableFolder();

} // namespace platform
