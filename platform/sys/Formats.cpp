#include "platform/sys/Formats.h"

namespace platform {

Formats& processFormats() {
    static Formats f;
    return f;
}

} // namespace platform
