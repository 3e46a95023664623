/*
 * Answers how much screen a window has and keeps windows on it. Both size queries ask the override
 * first, then the window's screen, then the primary one, and end with a fixed 1920 by 1080 when
 * there is no screen at all. fitOnScreen builds on the available area and the frame margins.
 * Separately, a process-wide table keeps window positions by name.
 */
#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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
    // A default QSize is -1 by -1 and so invalid, which sends the queries back to the real screen.
    overrideSize() = QSize();
}

QRect availableScreenArea(const QWidget* window) {
    if (overrideSize().isValid())
        return QRect(QPoint(0, 0), overrideSize());
    QScreen* s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
}

QMargins windowFrameMargins(const QWidget& window) {
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    // Before the window manager framed the window its frame is unknown.
    if (frame.isNull()) {
        const int iRand = 4;
        frame = QMargins(iRand, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + iRand, iRand, iRand);
    }
    return frame;
}

namespace {
QHash<QString, QPoint>& windowPlaces() {
    static QHash<QString, QPoint> places;
    return places;
}
} // namespace

std::optional<QPoint> rememberedWindowPlace(const QString& name) {
    const auto it = windowPlaces().constFind(name);
    return it == windowPlaces().constEnd() ? std::nullopt : std::optional<QPoint>(*it);
}

void rememberWindowPlace(const QString& name, const QPoint& frameTopLeft) {
    // The places outlive the editor library, whose windows pass their names as its literals: the
    // key owns its characters, or the next look-up would read them after the library is unloaded.
    QString key = name;
    key.detach();
    windowPlaces().insert(key, frameTopLeft);
}

void forgetWindowPlaces() {
    windowPlaces().clear();
}

void fitOnScreen(QWidget& window) {
    const QRect area = availableScreenArea(&window);
    const QMargins frame = windowFrameMargins(window);
    // The area must hold the frame too: 1920 by 1080 with margins 4, 34, 4, 4 leaves 1912 by 1042
    // for the contents.
    const QSize size = window.size().boundedTo(area.size().shrunkBy(frame));
    if (size != window.size())
        window.resize(size);
    const QSize outer = size.grownBy(frame);
    // x() and y() include the frame, and right() is left plus width minus 1, hence the + 1: a
    // window 800 wide with its frame, at 1500 on a 1920 area, goes to 1120. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp forbids.
    const QPoint pos(std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                     std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (pos != window.pos())
        window.move(pos);
}

} // namespace platform
