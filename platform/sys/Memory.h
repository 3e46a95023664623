#pragma once

#include "platform/PlatformExport.h"

namespace platform {

// Hands the free pages of the heap back to the system. The heap keeps what a large pass (a report
// of thousands of lines) allocated and freed (keepFreedMemory), so that the program would stay at
// its peak size for the rest of the session; called when such a pass is over. Takes a few ms.
PLATFORM_EXPORT void returnFreedMemory();

// From now on the heap keeps freed memory for the next allocations (blocks below 31 MB come from
// the heap, up to 62 MB may lie free at its top: the limits the C library moves to by its own rule
// after a large free, which stays in force) instead of handing every freed block back at once. A
// pass that allocates and frees by turns (the PDF writer compresses each page in buffers of its
// own) otherwise pays a page fault for every page it touches again. Passes that leave much free
// memory behind hand it back with returnFreedMemory. A process-wide setting: made once, in a
// program's main (Velqor's, the benchmarks'), not by the code that profits from it. Idempotent.
PLATFORM_EXPORT void keepFreedMemory();

} // namespace platform
