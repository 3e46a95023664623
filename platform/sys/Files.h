#pragma once

#include "platform/PlatformExport.h"

#include <QString>

#include <functional>

namespace platform {

// Copies source over target through a temporary file beside the target and one rename, so that a
// failed copy leaves the old target whole. False when the copy failed (nothing changed then).
PLATFORM_EXPORT bool copyFileReplacing(const QString& source, const QString& target);

// Renames a file or folder in one step, never over an existing one (also not over an empty
// folder, which a plain rename would replace). False when the rename was refused.
PLATFORM_EXPORT bool renameNoReplace(const QString& from, const QString& to);

// Tests make a rename fail: the hook sees each rename first and refuses it by returning false.
using RenameHook = std::function<bool(const QString& from, const QString& to)>;
PLATFORM_EXPORT void setRenameHook(RenameHook hook);

} // namespace platform
