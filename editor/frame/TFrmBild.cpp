/*
 * Shows one picture in a centred window and closes it when Esc is released. Image1 starts empty,
 * so LadeBilder must run to put the picture in. Presses and releases are handled apart:
 * keyPressEvent swallows Esc and Enter, while keyReleaseEvent hands real releases, not
 * auto-repeated ones, to FormKeyUp.
 */
#include "editor/frame/TFrmBild.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

TFrmBild::TFrmBild(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmBild"));
    setWindowTitle(QStringLiteral("Info"));
    platform::setColor(this, palette().color(QPalette::Button));
    auto* v = new QVBoxLayout(this);
    Image1 = Element<QLabel>(this, "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    v->addWidget(Image1);
    resize(633, 466);
    setMaximumSize(1000, 800);
    move(platform::centredPosition(platform::screenSize(this), size()));
}

void TFrmBild::LadeBilder(const QString& sAlias) {
    Image1->setPixmap(LadeBildNachName(sAlias, QStringLiteral("TFrmBild.Image1")));
}

void TFrmBild::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        close();
}

void TFrmBild::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        FormKeyUp(event->key());
    QDialog::keyReleaseEvent(event);
}

// Only the release of Esc closes; Enter does nothing.
void TFrmBild::keyPressEvent(QKeyEvent* event) {
    // QDialog itself rejects on the press of Esc, so the press must not reach it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
