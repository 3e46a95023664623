/*
 * Keeps one program-wide hook that execModal asks before running a dialog, places windows, and
 * provides guards that save application state on construction and restore it on destruction.
 * Nested hook guards must end in reverse order, since each puts back the hook it found.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {
DialogHook& currentHook() {
    static DialogHook h;
    return h;
}
} // namespace

int execModal(QDialog& dialog) {
    if (currentHook()) {
        const DialogHook hook = currentHook(); // the hook may install another one while it runs
        if (std::optional<int> r = hook(dialog)) {
            // The dialog never ran, so result() is set by hand to match the returned value; this
            // emits no finished signal.
            dialog.setResult(*r);
            return *r;
        }
    }
    return dialog.exec();
}

DialogHookGuard::DialogHookGuard(DialogHook hook) : m_previous(currentHook()) {
    currentHook() = std::move(hook);
}

DialogHookGuard::~DialogHookGuard() {
    currentHook() = std::move(m_previous);
}

QPoint centredPosition(const QSize& screen, const QSize& window) {
    // A 2560 x 1440 screen and an 800 x 600 window give (560, 240); a window larger than the
    // capped screen gets negative coordinates.
    const int w = std::min(screen.width(), 1920);
    const int h = std::min(screen.height(), 1080);
    // Halvings truncate towards zero, as integer division does.
    return QPoint((w - window.width()) / 2, (h - window.height()) / 2);
}

void centreOnScreen(QWidget& window) {
    QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QPoint p = centredPosition(s->geometry().size(), window.frameGeometry().size());
    // The position is relative to the screen, so its origin is added for secondary monitors.
    window.move(s->geometry().topLeft() + p);
}

HourglassCursor::HourglassCursor() {
    // Without a QApplication no cursor is set, and m_set keeps the destructor from restoring one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
}

HourglassCursor::~HourglassCursor() {
    if (m_set)
        QApplication::restoreOverrideCursor();
}

KeepRunningOnLastWindowClose::KeepRunningOnLastWindowClose()
    : m_before(QGuiApplication::quitOnLastWindowClosed()) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

KeepRunningOnLastWindowClose::~KeepRunningOnLastWindowClose() {
    // Restoring the saved value, not true, keeps an outer guard in force.
    QGuiApplication::setQuitOnLastWindowClosed(m_before);
}

} // namespace platform
