/*
 * Shows two captioned pictures side by side in a fixed-size dialog with a close button beneath
 * them. The constructor builds both columns through one local helper, which loads each picture by
 * a name derived from the label's object name. The button, Enter and Escape all lead to close().
 */
#include "editor/surfaces/TFrmVerteilerInfo.h"

#include "editor/frame/Bilder.h"

#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TFrmVerteilerInfo::TFrmVerteilerInfo(QWidget* parent, const QString& sAlias)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmVerteilerInfo"));
    setWindowTitle(QStringLiteral("Erläuterung der Verteilermerkmale"));
    platform::setColor(this, Qt::white);
    auto* g = new QGridLayout(this);
    // Caption goes in grid row 0, picture in row 1. sBild serves both as object name and as the
    // suffix of the picture's key, so renaming one changes the other.
    const auto spalte = [&](int iSpalte, const QString& sText, const char* sBild, int iBreite, int iHoehe) {
        auto* l = new QLabel(sText, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        g->addWidget(l, 0, iSpalte, Qt::AlignHCenter);
        auto* im = new QLabel(this);
        im->setObjectName(QLatin1String(sBild));
        im->setFixedSize(iBreite, iHoehe);
        im->setAlignment(Qt::AlignCenter);
        const QPixmap bild =
            LadeBildNachName(sAlias, QStringLiteral("TFrmVerteilerInfo.") + QLatin1String(sBild));
        // Without a picture the label stays empty but keeps its fixed size, so the layout does not
        // shift. Otherwise the tighter side decides the scale: 340 x 200 in a 170 x 153 label
        // becomes 170 x 100, centred.
        if (!bild.isNull())
            im->setPixmap(bild.scaled(iBreite, iHoehe, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        g->addWidget(im, 1, iSpalte, Qt::AlignHCenter | Qt::AlignTop);
        return im;
    };
    ImMit = spalte(0, QStringLiteral("mit Durchflussanzeige"), "ImMit", 170, 153);
    ImOhne = spalte(1, QStringLiteral("ohne Durchflussanzeige"), "ImOhne", 178, 137);
    BtnExit = new QPushButton(QStringLiteral("Schließen"), this);
    BtnExit->setObjectName(QStringLiteral("BtnExit"));
    BtnExit->setDefault(true);
    // Spare height goes to the picture row, and the button spans both columns.
    g->setRowStretch(1, 1);
    g->addWidget(BtnExit, 2, 0, 1, 2, Qt::AlignHCenter);
    setFixedSize(445, 242);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmVerteilerInfo::BtnExitClick);
}

void TFrmVerteilerInfo::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
}

void TFrmVerteilerInfo::BtnExitClick() {
    close();
}

// Enter or Escape closes the dialog.
void TFrmVerteilerInfo::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        close();
    // close() does not destroy the dialog on the spot, so the event can still be passed to the
    // base class.
    QDialog::keyReleaseEvent(event);
}
