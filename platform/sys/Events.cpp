/*
 * Handles waiting events, with a static flag that turns a nested call from an event handler into
 * nothing.
 */
#include "platform/sys/Events.h"

#include <QCoreApplication>

namespace platform {

void processPendingEvents() {
    static bool running = false;
    if (running || !QCoreApplication::instance())
        return;
    // Clears the flag however the function is left, also by an exception.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running};
    running = true;
    QCoreApplication::processEvents();
}

} // namespace platform
