#include "platform/sys/Memory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void keepFreedMemory() {
#if defined(__GLIBC__)
    // glibc raises its limits by its own rule when it frees a mapped block larger than the limit
    // (blocks up to that size come from the heap from then on, and the heap's free top is handed
    // back only beyond twice it), up to 32 MB. A block just below that, allocated and freed
    // untouched, moves them there now; the rule stays in force, unlike with mallopt, which would
    // fix both for good. (The PDF writer compresses each page through two 10 MB buffers.)
    static const bool bGesetzt = [] {
        void* volatile p = std::malloc(31 * 1024 * 1024);
        std::free(p);
        return true;
    }();
    (void)bGesetzt;
#endif
}

} // namespace platform
