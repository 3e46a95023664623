/*
 * Shows a fixed-size question about starting the service tool, with a second button that opens the
 * tool's manual. The constructor creates the controls, measures the text and only then fixes the
 * window's size. The answer is left in iErgebnis, which becomes 1 through the start button alone;
 * starting the tool is up to the code that reads it. Opening the manual leaves the dialog open.
 */
#include "app/TFrmHinweisST.h"

#include "common/TBib.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {
// Lower bounds in pixels: the dialog grows past them when its layout asks for more.
constexpr int iBreite = 386;
constexpr int iHoehe = 149;
} // namespace

TFrmHinweisST::TFrmHinweisST(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmHinweisST"));
    setWindowTitle(QStringLiteral("Service-Tool"));
    iErgebnis = 0;
    pBib = std::make_unique<TBib>();

    auto* v = new QVBoxLayout(this);
    Memo1 = Element<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    // In the window colour, as a printed note rather than an input field.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    Memo1->setPlainText(QStringLiteral("Wollen Sie das Service-Tool zur Reparatur einer Tabelle starten?\n\n"
                                       "Der Velqor wird dazu beendet."));
    v->addWidget(Memo1, 1);

    auto* knoepfe = new QHBoxLayout;
    BtnPDF = Element<QPushButton>(this, "BtnPDF", QStringLiteral("Anleitung aufrufen"));
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Service-Tool starten"));
    knoepfe->addWidget(BtnPDF);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOk);
    v->addLayout(knoepfe);

    // The note's three lines set the size: DejaVu Sans needs more room than the design's font.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without wrapping and scroll bars, text that does not fit would be cut off, so the size fixed
    // below has to cover the longest line and all lines.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics fm(Memo1->font());
    const QStringList zeilen = Memo1->toPlainText().split(QLatin1Char('\n'));
    int iTextBreite = 0;
    for (const QString& z : zeilen)
        iTextBreite = std::max(iTextBreite, fm.horizontalAdvance(z));
    // Document margin and frame count on both sides, plus 6 pixels of slack. With a margin of 4
    // and no frame this is 8 + 0 + 6 = 14; three lines spaced 15 apart then give a height of 59.
    const int iRand = 2 * int(Memo1->document()->documentMargin()) + 2 * Memo1->frameWidth() + 6;
    Memo1->setFixedSize(iTextBreite + iRand, int(zeilen.size()) * fm.lineSpacing() + iRand);
    // The size hint already includes the memo's fixed size, and the centring below needs the final
    // size, so this order matters.
    setFixedSize(std::max(iBreite, sizeHint().width()), std::max(iHoehe, sizeHint().height()));
    move(platform::centredPosition(platform::screenSize(this), size()));

    connect(BtnOk, &QPushButton::clicked, this, &TFrmHinweisST::BtnOkClick);
    connect(BtnPDF, &QPushButton::clicked, this, &TFrmHinweisST::BtnPDFClick);
}

// Defined here because the unique_ptr needs the complete TBib to delete it; the header only
// declares the class.
TFrmHinweisST::~TFrmHinweisST() = default;

void TFrmHinweisST::BtnOkClick() {
    iErgebnis = 1;
    accept();
}

void TFrmHinweisST::BtnPDFClick() {
    const QString sOrdner = platform::programFolder();
    // The subfolder is tried first, then the program folder itself; an empty path means not found.
    QString sAnleitung =
        platform::findPathCaseInsensitive(sOrdner, QStringLiteral("Service_Tool/Anleitung-Service-Tool.pdf"));
    if (sAnleitung.isEmpty())
        sAnleitung = platform::findPathCaseInsensitive(sOrdner, QStringLiteral("Anleitung-Service-Tool.pdf"));
    if (sAnleitung.isEmpty()) {
        platform::showMessage(QStringLiteral("Anleitung-Service-Tool nicht gefunden"),
                              QStringLiteral("Hinweis"));
        return;
    }
    TBib::DateiOeffnen(sAnleitung);
}
