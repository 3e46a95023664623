#include "platform/ui/Application.h"

#include "platform/sys/Messages.h"

#include <QEvent>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::Drop: {
        const UserInput eingabe(UserInput::Kind::Begins);
        return QApplication::notify(receiver, event);
    }
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease: {
        const UserInput eingabe(UserInput::Kind::Continues);
        return QApplication::notify(receiver, event);
    }
    case QEvent::Close:
        // Only the window manager's close is an input; a window the program closes itself is
        // part of what the user did before.
        if (event->spontaneous()) {
            const UserInput eingabe(UserInput::Kind::Begins);
            return QApplication::notify(receiver, event);
        }
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}

} // namespace platform
