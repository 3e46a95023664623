// A library named like the catalogue that answers without a window, so that the caller's handling
// of its answers can be seen: a window type gets 52 bytes without a terminator, every other type
// the length of the preset it found ("VORGABE<n>"). Built once without the export as well.
#include <cstdio>
#include <cstring>

#ifndef OHNE_EXPORT
extern "C" __attribute__((visibility("default"))) int _StartDialog3(int, int, int, const char* sBauteil, const char*,
                                                                    const char*, const char*, char* pCode) {
    constexpr std::size_t iPuffer = 52;
    if (std::strcmp(sBauteil, "Fenster") == 0) {
        std::memset(pCode, 'L', iPuffer);
        return 1;
    }
    const std::size_t n = strnlen(pCode, iPuffer);
    std::snprintf(pCode, iPuffer, "VORGABE%zu", n);
    return 1;
}
#else
extern "C" __attribute__((visibility("default"))) int KeinKatalog() {
    return 0;
}
#endif
