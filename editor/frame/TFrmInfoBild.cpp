/*
 * Holds two pictures on two tab pages and hands them out by number. LadeBilder has to run first:
 * until then the labels are empty and GibBild returns a null pixmap for 1 and 2 as well. If shown,
 * the window closes on the release of Esc, with keyPressEvent keeping the press from QDialog.
 */
#include "editor/frame/TFrmInfoBild.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QVBoxLayout>

TFrmInfoBild::TFrmInfoBild(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmInfoBild"));
    setWindowTitle(QStringLiteral("Heizkurven-Information"));
    platform::setColor(this, palette().color(QPalette::Button));
    auto* v = new QVBoxLayout(this);
    PageControl1 = Element<QTabWidget>(this, "PageControl1");
    v->addWidget(PageControl1);
    TabSheet1 = NeueSeite(PageControl1, "TabSheet1", QStringLiteral("1"));
    TabSheet2 = NeueSeite(PageControl1, "TabSheet2", QStringLiteral("2"));
    Image1 = Element<QLabel>(TabSheet1, "Image1");
    Image2 = Element<QLabel>(TabSheet2, "Image2");
    for (QLabel* l : {Image1, Image2}) {
        l->setAlignment(Qt::AlignCenter);
        // Each label's parent is its own tab page, so parentWidget() leads to the layout that must
        // take the label.
        SeitenLayout(l->parentWidget())->addWidget(l);
    }
    resize(620, 567);
    setMaximumSize(1000, 800);
    move(platform::centredPosition(platform::screenSize(this), size()));
}

void TFrmInfoBild::LadeBilder(const QString& sAlias) {
    Image1->setPixmap(LadeBildNachName(sAlias, QStringLiteral("TFrmInfoBild.Image1")));
    Image2->setPixmap(LadeBildNachName(sAlias, QStringLiteral("TFrmInfoBild.Image2")));
}

QPixmap TFrmInfoBild::GibBild(int iNummer) const {
    if (iNummer == 1)
        return Image1->pixmap();
    if (iNummer == 2)
        return Image2->pixmap();
    return QPixmap();
}

void TFrmInfoBild::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        close();
}

void TFrmInfoBild::keyReleaseEvent(QKeyEvent* event) {
    // Holding a key down can send releases marked as auto-repeat; only the real one at the end
    // counts.
    if (!event->isAutoRepeat())
        FormKeyUp(event->key());
    QDialog::keyReleaseEvent(event);
}

// Only the release of Esc closes; Enter does nothing.
void TFrmInfoBild::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
