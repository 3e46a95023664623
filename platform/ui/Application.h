#pragma once

#include "platform/PlatformExport.h"

#include <QApplication>

namespace platform {

// The one QApplication of a program. It dispatches each input of the user (a press of a mouse
// button or a key, a shortcut, a drop, closing a window) within a UserInput, so that any store on
// its way that the read-only database refuses is said once per click, whichever handler stores.
class PLATFORM_EXPORT Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
