#pragma once

#include "platform/PlatformExport.h"

namespace platform {

// Processes the pending events once; does nothing without an application object or when called
// from inside itself.
PLATFORM_EXPORT void processPendingEvents();

} // namespace platform
