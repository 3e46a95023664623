/*
 * Two event filters turn raw Qt events into plain callbacks. TastenVorschau hangs one shared
 * filter on a window and its present children and reports key releases without consuming them,
 * while BeiKlick gives a control a filter of its own that consumes the release of the left button.
 * Both filters are QObject children of the widget handed in, which deletes them along with itself.
 */
#include "app/FormEreignisse.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class TVorschau : public QObject {
public:
    TVorschau(QWidget* pFenster, std::function<void(int)> fn)
        : QObject(pFenster), pForm(pFenster), fnKeyUp(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            auto* pKey = static_cast<QKeyEvent*>(event);
            // A key travels up through the parents while nobody takes it: handled once.
            QWidget* pFokus = pForm->focusWidget();
            // When nothing has the focus, the window itself is the one place that reports.
            // Releases generated by auto-repeat are dropped, so a key held down counts once, when
            // it is let go.
            if (!pKey->isAutoRepeat() && (watched == pFokus || (!pFokus && watched == pForm)))
                fnKeyUp(pKey->key());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* pForm;
    std::function<void(int)> fnKeyUp;
};

class TKlick : public QObject {
public:
    TKlick(QWidget* pControl, std::function<void()> fn) : QObject(pControl), fnKlick(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            fnKlick();
            // Returning true ends the event here: the control does not handle the release any
            // more.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fnKlick;
};

} // namespace

void TastenVorschau(QWidget* pFenster, std::function<void(int iTaste)> fnKeyUp) {
    auto* pVorschau = new TVorschau(pFenster, std::move(fnKeyUp));
    pFenster->installEventFilter(pVorschau);
    for (QWidget* w : pFenster->findChildren<QWidget*>())
        w->installEventFilter(pVorschau);
}

void BeiKlick(QWidget* pControl, std::function<void()> fnKlick) {
    pControl->installEventFilter(new TKlick(pControl, std::move(fnKlick)));
}
