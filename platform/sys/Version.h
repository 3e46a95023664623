#pragma once

#include "platform/PlatformExport.h"

#include <QString>

// Each deliverable embeds its version text behind this marker, so that the version of a file
// can be read without loading it (as a version resource would be).
#define QOR_VERSION_MARKER "@(#)QORFILEVERSION="

namespace platform {

// The version text ("1.0.0.0") embedded in a file, or an empty text when it has none.
PLATFORM_EXPORT QString fileVersion(const QString& path);

// Compares two dotted version texts numerically: <0, 0, >0.
PLATFORM_EXPORT int compareVersions(const QString& a, const QString& b);

} // namespace platform

// Defines the marker inside the deliverable that includes it once.
#define QOR_DEFINE_FILE_VERSION(text)                                                                        \
    extern "C" __attribute__((used, visibility("default"))) const char qorFileVersionMarker[] =              \
        QOR_VERSION_MARKER text;
