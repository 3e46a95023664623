#pragma once

#include "platform/PlatformExport.h"

#include <QSize>

class QWidget;

namespace platform {

// The size of the screen a window stands on (the primary screen when it has none yet). Tests set
// an override, so that the placement rules of the windows can be checked for any screen.
PLATFORM_EXPORT QSize screenSize(const QWidget* window = nullptr);
PLATFORM_EXPORT void setScreenSizeOverride(const QSize& size);
PLATFORM_EXPORT void clearScreenSizeOverride();

} // namespace platform
