#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

// Lets the layouts of the open windows settle: rounds of events until two rounds in a row asked
// for no layout and moved, resized, showed or hid no widget. A layout passes a change on to its
// parent's one round later, and a late event (the refresh tick, a deferred fit of grid columns)
// starts more; so the rounds are counted until nothing moves, never timed. False when the
// layouts did not settle within iMaxRunden rounds.
inline bool LayoutsSetzen(int iMaxRunden = 200) {
    class Zaehler : public QObject {
    public:
        int iEreignisse = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
            case QEvent::LayoutRequest:
            case QEvent::Resize:
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                if (o->isWidgetType())
                    ++iEreignisse;
                break;
            default:
                break;
            }
            return false;
        }
    } zaehler;
    QCoreApplication::instance()->installEventFilter(&zaehler);
    int iRuhig = 0;
    for (int i = 0; i < iMaxRunden && iRuhig < 2; ++i) {
        zaehler.iEreignisse = 0;
        QApplication::processEvents();
        iRuhig = zaehler.iEreignisse == 0 ? iRuhig + 1 : 0;
    }
    QCoreApplication::instance()->removeEventFilter(&zaehler);
    return iRuhig >= 2;
}
