/*
 * Shows a small progress bar that a timer moves on; the bar follows elapsed time and not the real
 * state of loading.
 */
#include "editor/frame/TFrmHinweis.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QProgressBar>
#include <QScreen>
#include <QTimer>

using platform::Element;

TFrmHinweis::TFrmHinweis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmHinweis"));
    setWindowTitle(QStringLiteral(" Projektdaten werden geladen..."));
    setFixedSize(196, 28);
    setPalette(QPalette(palette().color(QPalette::Window)));

    PB1 = Element<QProgressBar>(this, "PB1");
    PB1->setGeometry(9, 6, 176, 17);
    PB1->setRange(0, 100);
    PB1->setValue(20);
    PB1->setTextVisible(false);

    Timer1 = Element<QTimer>(this, "Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFrmHinweis::Timer1Timer);
    Timer1->start();

    move(platform::centredPosition(screen() ? screen()->geometry().size() : QSize(1920, 1080), size()));
}

void TFrmHinweis::Timer1Timer() {
    // From 20 the bar gains 5 every 500 ms and reaches 100 after 16 ticks, about 8 seconds if the
    // event loop keeps running; then it stays full.
    if (PB1->value() < 100)
        PB1->setValue(PB1->value() + 5);
}
