#pragma once

#include "platform/PlatformExport.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The size of the screen a window stands on (the primary screen when it has none yet). Tests set
// an override, so that the placement rules of the windows can be checked for any screen.
PLATFORM_EXPORT QSize screenSize(const QWidget* window = nullptr);
PLATFORM_EXPORT void setScreenSizeOverride(const QSize& size);
PLATFORM_EXPORT void clearScreenSizeOverride();

// The part of the screen a window may cover (without panels and task bars); with the override the
// whole overridden screen.
PLATFORM_EXPORT QRect availableScreenArea(const QWidget* window = nullptr);

// A top-level window larger than the available screen area is made as large as that area and
// moved onto it, title bar and frame included, so that every part of it stays reachable; a window
// that fits keeps its size and place.
PLATFORM_EXPORT void fitOnScreen(QWidget& window);

// The frame the window manager puts around a top-level window; before the window was first
// framed, a title bar and thin borders.
PLATFORM_EXPORT QMargins windowFrameMargins(const QWidget& window);

// A window's place (its frame's top-left) kept while the program runs, by the window's name:
// windows of the editor library are made anew each time a project is opened.
PLATFORM_EXPORT std::optional<QPoint> rememberedWindowPlace(const QString& name);
PLATFORM_EXPORT void rememberWindowPlace(const QString& name, const QPoint& frameTopLeft);
// Tests start without remembered places.
PLATFORM_EXPORT void forgetWindowPlaces();

} // namespace platform
