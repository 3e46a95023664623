#pragma once

#include "platform/PlatformExport.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

// Runs a dialog modally. Tests install a hook that sees the dialog first: it may fill its fields
// and return the result (the dialog then does not run) or return nothing to let it run.
PLATFORM_EXPORT int execModal(QDialog& dialog);

using DialogHook = std::function<std::optional<int>(QDialog& dialog)>;

class PLATFORM_EXPORT DialogHookGuard {
public:
    explicit DialogHookGuard(DialogHook hook);
    ~DialogHookGuard();
    DialogHookGuard(const DialogHookGuard&) = delete;
    DialogHookGuard& operator=(const DialogHookGuard&) = delete;

private:
    DialogHook m_previous;
};

// Centring on the screen, where the screen counts as at most 1920 x 1080 pixels.
PLATFORM_EXPORT QPoint centredPosition(const QSize& screen, const QSize& window);
PLATFORM_EXPORT void centreOnScreen(QWidget& window);

// Hourglass cursor for the lifetime of the guard.
class PLATFORM_EXPORT HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    bool m_set = false;
};

// For its lifetime, closing the last visible window does not end the application: while a window
// of the program is hidden behind a library's window, closing that window (or a box or dialog it
// opens) must not count as closing the program's last window.
class PLATFORM_EXPORT KeepRunningOnLastWindowClose {
public:
    KeepRunningOnLastWindowClose();
    ~KeepRunningOnLastWindowClose();
    KeepRunningOnLastWindowClose(const KeepRunningOnLastWindowClose&) = delete;
    KeepRunningOnLastWindowClose& operator=(const KeepRunningOnLastWindowClose&) = delete;

private:
    bool m_before = true;
};

} // namespace platform
