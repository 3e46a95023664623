#pragma once

#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// What an open box does to the windows under it, for MessageHook::onShow: it takes the input
// focus, and events run in its own loop until it is answered (an in-place editor that loses the
// focus there is closed and destroyed by its view). Counts the boxes that came up while an
// in-place editor (a tree's name, a grid's cell) was still open.
class TOffeneBox {
public:
    explicit TOffeneBox(platform::MessageHook& hook) {
        hook.whileShown([this](const platform::ShownMessage&) { Zeige(); });
    }

    int UeberEditor() const { return m_iUeberEditor; }

    // True while an in-place editor is shown anywhere.
    static bool EditorOffen() {
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && platform::inPlaceEditor(w) == w)
                return true;
        return false;
    }

private:
    void Zeige() {
        if (EditorOffen())
            ++m_iUeberEditor;
        QWidget box;
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        box.show();
        box.activateWindow();
        ok->setFocus();
        // A few rounds of the box's own loop: the focus moves, deferred deletions posted there run.
        for (int i = 0; i < 3; ++i) {
            QEventLoop schleife;
            QTimer::singleShot(0, &schleife, &QEventLoop::quit);
            schleife.exec();
        }
    }

    int m_iUeberEditor = 0;
};
