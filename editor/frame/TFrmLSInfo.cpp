/*
 * Explains in a fixed-size window how to estimate the longest heating run, with a picture, the
 * formula as text and a close button; nothing is calculated here. The texts are set in the
 * constructor, whereas the picture comes only with LadeBilder. Key releases reach FormKeyUp
 * through the event filter.
 */
#include "editor/frame/TFrmLSInfo.h"

#include "editor/frame/Bilder.h"

#include "platform/ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Element;

TFrmLSInfo::TFrmLSInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmLSInfo"));
    setWindowTitle(QStringLiteral("Überschlägige Ermittlung des längsten Heizstranges"));
    platform::setColor(this, Qt::white);

    auto* v = new QVBoxLayout(this);
    Label1 = Element<QLabel>(
        this, "Label1",
        QStringLiteral("Längster Heizstrang (Vor- und Rücklauf) des Heizkreises, überschlägig:"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label1->setWordWrap(true);
    v->addWidget(Label1);
    Image1 = Element<QLabel>(this, "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumHeight(160);
    v->addWidget(Image1, 1);
    Memo1 = Element<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // With no focus for the memo, BtnExit is the one control meant to hold it, so the filter below
    // is installed only there and on the window.
    Memo1->setFocusPolicy(Qt::NoFocus);
    // By this formula a building 10 m wide, 12 m long and 6 m high gives 20 + 24 + 12 = 56 m.
    Memo1->setPlainText(QStringLiteral(
        "Lässt sich die Länge nicht aus dem Plan messen, wird der theoretisch längste Strang aus den "
        "Abmessungen des Gebäudes abgeschätzt:\n"
        "\n"
        "Länge = 2 × Gebäudebreite + 2 × Gebäudelänge + 2 × Gebäudehöhe\n"
        "\n"
        "Diese Länge umfasst Vor- und Rücklauf."));
    Memo1->setFixedHeight(130);
    v->addWidget(Memo1);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Schließen"));
    v->addWidget(BtnExit, 0, Qt::AlignRight);
    setFixedSize(iBreite, iHoehe);

    connect(BtnExit, &QPushButton::clicked, this, &TFrmLSInfo::BtnExitClick);
    installEventFilter(this);
    BtnExit->installEventFilter(this);
}

void TFrmLSInfo::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
}

void TFrmLSInfo::LadeBilder(const QString& sAlias) {
    const QPixmap bild = LadeBildNachName(sAlias, QStringLiteral("TFrmLSInfo.Image1"));
    // A picture that could not be loaded leaves Image1 as it was instead of clearing it.
    if (!bild.isNull())
        Image1->setPixmap(bild);
}

void TFrmLSInfo::BtnExitClick() {
    close();
}

void TFrmLSInfo::FormKeyUp(int iTaste) {
    // Qt reports the main Enter key and the one on the number pad as two codes, so both are
    // tested.
    if (iTaste == Qt::Key_Return || iTaste == Qt::Key_Enter || iTaste == Qt::Key_Escape)
        close();
}

bool TFrmLSInfo::eventFilter(QObject* watched, QEvent* event) {
    // The window itself counts only when no control has focus, so a release that climbs from
    // BtnExit to the window is not handled twice.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (watched == focusWidget() || (watched == this && !focusWidget())))
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
