#pragma once

#include "platform/PlatformExport.h"

namespace platform {

// The allocator keeps memory freed at the top of the heap for the next allocations instead of
// handing it back to the system after every large free: a pass that frees and takes the same
// amounts again and again (one circuit's calculation after another) then pays neither the
// system's calls nor fresh pages each time. At most a few tens of MB are kept; a caller that
// wants the memory back at once (after a report) still returns it explicitly. Called once by
// the program at its start.
PLATFORM_EXPORT void keepFreedHeapForReuse();

} // namespace platform
