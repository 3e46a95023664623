#include "platform/sys/Heap.h"

#include <malloc.h>

namespace platform {

void keepFreedHeapForReuse() {
#ifdef M_TRIM_THRESHOLD
    // Blocks up to 8 MB come from the heap (glibc maps each block from 128 KB on, until its own
    // rule raises the limit), and the free top of the heap is returned only beyond 32 MB.
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace platform
