#pragma once

#include "platform/PlatformExport.h"

namespace platform {

// Hands the free pages of the heap back to the system. The C library keeps what a large pass
// (a report of thousands of lines) allocated and freed, so that the program would stay at its
// peak size for the rest of the session; called when such a pass is over. Takes a few ms.
PLATFORM_EXPORT void returnFreedMemory();

} // namespace platform
