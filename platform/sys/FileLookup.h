#pragma once

#include "platform/PlatformExport.h"

#include <QString>

namespace platform {

// Finds base/relative on disk matching every path element without regard to case.
// Backslashes count as separators. Returns the real path, or an empty text when absent.
PLATFORM_EXPORT QString findPathCaseInsensitive(const QString& base, const QString& relative);

// Like findPathCaseInsensitive, but an element that does not exist keeps the caller's spelling
// (so new files are created as the caller names them). Existing leading elements keep their
// real spelling.
PLATFORM_EXPORT QString resolvePath(const QString& base, const QString& relative);

// An absolute or relative path (relative to the program folder) resolved without regard to case.
PLATFORM_EXPORT QString resolveAnyPath(const QString& path);

PLATFORM_EXPORT bool fileExistsNoCase(const QString& path);
PLATFORM_EXPORT bool folderExistsNoCase(const QString& path);

} // namespace platform
