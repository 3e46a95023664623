#pragma once

#include "platform/PlatformExport.h"
#include "platform/sys/Messages.h"

namespace platform {

// Installs the Qt message box as the presenter of platform::showMessage. Loading the UI library
// does it once; calling it again does no harm.
PLATFORM_EXPORT void installMessageBoxes();

} // namespace platform
