#include "platform/ui/Application.h"

#include "platform/sys/Messages.h"

#include <QEvent>

#include <optional>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    std::optional<UserInput> eingabe;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::Drop:
        eingabe.emplace(UserInput::Kind::Begins);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        eingabe.emplace(UserInput::Kind::Continues);
        break;
    case QEvent::Close:
        // Only the window manager's close is an input; a window the program closes itself is
        // part of what the user did before.
        if (event->spontaneous())
            eingabe.emplace(UserInput::Kind::Begins);
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, event);
}

} // namespace platform
