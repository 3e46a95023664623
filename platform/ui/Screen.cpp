#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {
QSize& overrideSize() {
    static QSize s;
    return s;
}
} // namespace

QSize screenSize(const QWidget* window) {
    if (overrideSize().isValid())
        return overrideSize();
    QScreen* s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1920, 1080);
}

void setScreenSizeOverride(const QSize& size) {
    overrideSize() = size;
}

void clearScreenSizeOverride() {
    overrideSize() = QSize();
}

} // namespace platform
