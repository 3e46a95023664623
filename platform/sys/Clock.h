#pragma once

#include "platform/PlatformExport.h"

#include <QDateTime>

#include <functional>

namespace platform {

// The local time as the system's time stamps and identifiers see it; tests may set the clock.
PLATFORM_EXPORT QDateTime now();
// Installs a clock (an empty function restores the system clock) and forgets the last stamp.
PLATFORM_EXPORT void setClock(std::function<QDateTime()> clock);

// Identifier stamps of the whole process: every deliverable compiles its own copy of the
// identifier generator, so the last stamp handed out lives here, once per process. Returns
// the candidate when it lies above the last stamp, else the last stamp plus one, and records it.
PLATFORM_EXPORT qint64 claimStamp(qint64 candidate);

} // namespace platform
