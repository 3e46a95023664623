#pragma once

#include "platform/PlatformExport.h"

#include <QString>

namespace platform {

// Copies source over target through a temporary file beside the target and one rename, so that a
// failed copy leaves the old target whole. False when the copy failed (nothing changed then).
PLATFORM_EXPORT bool copyFileReplacing(const QString& source, const QString& target);

} // namespace platform
