/*
 * Shows a modeless-or-modal agnostic dialog with one tab per valve maker, each carrying the same
 * picture, and a close button below. The constructor builds everything, reading the picture once
 * through sAlias; SetzePosition then places the finished window. The button, Enter and Escape all
 * end in close().
 */
#include "editor/surfaces/TFrmVInfo.h"

#include "editor/frame/Bilder.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TFrmVInfo::TFrmVInfo(QWidget* parent, const QString& sAlias)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmVInfo"));
    platform::setColor(this, Qt::white);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(5, 5, 5, 5);
    v->setSpacing(4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedSize(1009, 817);
    // One generic drawing of a valve insert serves every maker's page.
    const QPixmap bild = LadeBildNachName(sAlias, QStringLiteral("TFrmVInfo.ImVentileinsatz"));
    // The pixmap is implicitly shared, so the six labels hold references to one image, not six
    // copies. A page has no parent until addTab hands it to the tab widget.
    for (const char* sHersteller : {"Danfoss", "Heimeier", "Honeywell/MNG", "Oventrop", "Kermi", "Purmo"}) {
        auto* seite = new QWidget;
        auto* l = new QVBoxLayout(seite);
        auto* im = new QLabel(seite);
        im->setPixmap(bild);
        im->setAlignment(Qt::AlignCenter);
        l->addWidget(im, 1);
        if (QLatin1String(sHersteller) == QLatin1String("Purmo"))
            l->addWidget(
                new QLabel(QStringLiteral("Quellenangabe: Purmo Ventileinsätze ab 2011 ..."), seite));
        PageControl1->addTab(seite, QString::fromUtf8(sHersteller));
    }
    PageControl1->setCurrentIndex(0);
    // On a screen lower or narrower than the dialog the pages scroll; the close button stays in view.
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("PageControl1Rollbereich"));
    rollen->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the parent of the tab widget and, not being set resizable, leaves it
    // at its fixed 1009 x 817, so a smaller viewport scrolls instead of squeezing the pages.
    rollen->setWidget(PageControl1);
    rollen->setAlignment(Qt::AlignCenter);
    v->addWidget(rollen, 1);
    BtnExit = new QPushButton(QStringLiteral("Schließen"), this);
    BtnExit->setObjectName(QStringLiteral("BtnExit"));
    BtnExit->setDefault(true);
    v->addWidget(BtnExit, 0, Qt::AlignRight);
    // A maximum instead of a fixed size lets the window shrink. The width is 1009 plus two margins
    // of 5; of the height, 817 for the pages, 10 for margins and 4 for spacing leave 37 for the
    // button.
    setMaximumSize(1019, 868);
    resize(1019, 868);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmVInfo::BtnExitClick);
}

void TFrmVInfo::SetzePosition(int iTop, int iLeft) {
    // The parameters come as top, left, whereas move takes x first.
    move(iLeft, iTop);
    platform::fitOnScreen(*this);
}

void TFrmVInfo::BtnExitClick() {
    close();
}

// Enter or Escape closes the dialog.
void TFrmVInfo::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        close();
    QDialog::keyReleaseEvent(event);
}
