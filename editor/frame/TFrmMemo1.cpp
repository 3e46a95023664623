/*
 * Lets the user write, load and save an explanation text and hands it to the caller. The caller
 * runs InitMemoDialog before the window is used, since it sets the folder that both file dialogs
 * start in, and puts a text in with SetzeText. Typing, pasting, SetzeText and loading a module all
 * end in the edit's textChanged signal, and BegrenzeText cuts the text there, so the limit is kept
 * in one place. BitBtn2Click marks the text as taken over; the caller then reads it with Text.
 */
#include "editor/frame/TFrmMemo1.h"

#include "editor/frame/Steuerelemente.h"

#include "common/TBib.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

TFrmMemo1::TFrmMemo1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmMemo1"));
    setWindowTitle(QStringLiteral("Zusätzliche Erläuterung erfassen.."));
    platform::setColor(this, QColor(238, 238, 238));
    pBib = std::make_unique<TBib>();

    auto* v = new QVBoxLayout(this);
    Memo1 = Element<QPlainTextEdit>(this, "Memo1");
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setColor(Memo1, Qt::white);
    v->addWidget(Memo1, 1);

    auto* unten = new QHBoxLayout;
    Label5 = Element<QLabel>(this, "Label5", QStringLiteral("Textbaustein:"));
    BtnOpen = Element<QToolButton>(this, "BtnOpen");
    BtnOpen->setAutoRaise(true);
    BtnOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    BtnOpen->setText(QStringLiteral("öffnen"));
    BtnOpen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnOpen->setToolTip(QStringLiteral("Modernisierungsvorlage laden..."));
    BtnSave = Element<QToolButton>(this, "BtnSave");
    BtnSave->setAutoRaise(true);
    BtnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtnSave->setToolTip(QStringLiteral("Modernisierungsvorlage speichern..."));
    BitBtn2 = Element<QPushButton>(this, "BitBtn2", QStringLiteral("&Übernehmen"));
    // Enter presses this button only while the focus is outside the memo; inside it, Enter starts
    // a new line.
    BitBtn2->setDefault(true);
    unten->addWidget(Label5);
    unten->addWidget(BtnOpen);
    unten->addWidget(BtnSave);
    unten->addStretch(1);
    unten->addWidget(BitBtn2);
    v->addLayout(unten);

    OPDialog1 = new QFileDialog(this, QString(), QString(), QStringLiteral("Textbausteine (*.txt)"));
    OPDialog1->setObjectName(QStringLiteral("OPDialog1"));
    OPDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // One existing file can be chosen, so the first entry of selectedFiles is the whole selection.
    OPDialog1->setFileMode(QFileDialog::ExistingFile);
    OPDialog1->setDefaultSuffix(QStringLiteral("txt"));
    SD1 = new QFileDialog(this, QString(), QString(),
                          QStringLiteral("Textbausteine - Sie können eigene Dateinamen vergeben. (*.txt)"));
    SD1->setObjectName(QStringLiteral("SD1"));
    SD1->setAcceptMode(QFileDialog::AcceptSave);
    SD1->setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets .txt, so the module shows up again under the filter
    // of the open dialog.
    SD1->setDefaultSuffix(QStringLiteral("txt"));

    resize(iBreite, iHoehe);
    // Centres the design size on the point (550, 411): 550 - 712 / 2 = 194 and 411 - 474 / 2 =
    // 174. On a screen wider than 1280 pixels the window goes to (494, 274) instead.
    int iLeft = 550 - iBreite / 2;
    int iTop = 411 - iHoehe / 2;
    if (platform::screenSize(this).width() > 1280) {
        iLeft += 300;
        iTop += 100;
    }
    move(iLeft, iTop);

    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFrmMemo1::BegrenzeText);
    connect(BtnOpen, &QToolButton::clicked, this, &TFrmMemo1::BtnOpenClick);
    connect(BtnSave, &QToolButton::clicked, this, &TFrmMemo1::BtnSaveClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmMemo1::BitBtn2Click);
}

// Defined here and not in the header, because the header only declares TBib and the unique_ptr
// needs the complete type to delete it.
TFrmMemo1::~TFrmMemo1() = default;

// A longer text is already cut when this returns: setPlainText emits textChanged, which runs
// BegrenzeText directly.
void TFrmMemo1::SetzeText(const QString& sText) {
    Memo1->setPlainText(sText);
}

QString TFrmMemo1::Text() const {
    return Memo1->toPlainText();
}

void TFrmMemo1::BegrenzeText() {
    // A multi-line edit has no length limit of its own: what goes beyond it is taken off again,
    // the caret staying where it was.
    if (bBegrenzung || Memo1->document()->characterCount() - 1 <= iMaxZeichen)
        return;
    // Removing text emits textChanged again; the flag lets that nested call return at once. The
    // count above subtracts 1 because a document holds a closing paragraph mark even when it is
    // empty.
    bBegrenzung = true;
    QTextCursor c = Memo1->textCursor();
    // The caret may stand in the part that goes. With 1510 characters and the caret at 1505 it
    // lands at 1500; a caret at 700 stays there.
    const int iPos = std::min(c.position(), iMaxZeichen);
    QTextCursor weg(Memo1->document());
    weg.setPosition(iMaxZeichen);
    weg.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    weg.removeSelectedText();
    c.setPosition(iPos);
    Memo1->setTextCursor(c);
    bBegrenzung = false;
}

// Call this before each use of the window, or bUebernommen may still be true from the last time. A
// folder that cannot be created is not reported; the path is set all the same.
void TFrmMemo1::InitMemoDialog() {
    bUebernommen = false;
    const QString sOrdner = platform::resolvePath(platform::programFolder(), QStringLiteral("FEMTxt"));
    if (!QFileInfo(sOrdner).isDir()) {
        // Text modules are the user's own texts: readable by the owner only.
        if (QDir().mkdir(sOrdner))
            QFile::setPermissions(sOrdner,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The closing slash is needed: BtnSaveClick appends the file name directly.
    sTextbausteinPfad = sOrdner + QLatin1Char('/');
}

// Gaps are filled first: with numbers 1, 2 and 4 present the result is number 3. The name comes
// back without its folder.
QString TFrmMemo1::FreierTextbausteinName(const QString& sOrdner) {
    for (int i = 1; i <= 99; ++i) {
        const QString sName = QStringLiteral("Textbaustein_Erläuterung_%1.txt").arg(i);
        if (platform::findPathCaseInsensitive(sOrdner, sName).isEmpty())
            return sName;
    }
    return QString();
}

// A loaded module replaces the whole text. Cancelling the dialog or failing to read the file
// leaves the text as it was.
void TFrmMemo1::BtnOpenClick() {
    OPDialog1->setDirectory(sTextbausteinPfad);
    if (platform::execModal(*OPDialog1) != QDialog::Accepted || OPDialog1->selectedFiles().isEmpty())
        return;
    const QString sDatei = OPDialog1->selectedFiles().constFirst();
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::showMessage(QStringLiteral("Die Datei ") + sDatei +
                                  QStringLiteral(" kann nicht gelesen werden."),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // Modules written elsewhere may be Windows-1252; the lines come back with the platform's breaks.
    const QStringList zeilen = platform::splitTextLines(platform::decodeExternalText(f.readAll()));
    // Joined with single line feeds, each break counts as one character, just as in the document,
    // so the length check below matches the cut.
    const QString sText = zeilen.join(QLatin1Char('\n'));
    Memo1->setPlainText(sText);
    // The loaded string is tested and not the memo, which BegrenzeText has already cut. A module
    // of 1600 characters brings the message, one of exactly 1500 does not.
    if (sText.size() > iMaxZeichen)
        platform::showMessage(
            QStringLiteral("Der Textbaustein ist länger als %1 Zeichen.\n\nNur die ersten %1 "
                           "Zeichen wurden übernommen.")
                .arg(iMaxZeichen),
            QStringLiteral("Hinweis"));
}

void TFrmMemo1::BtnSaveClick() {
    SD1->setDirectory(sTextbausteinPfad);
    // Suggests an unused name so that accepting the dialog unchanged adds a module instead of
    // replacing one. When all 99 are taken, no name is suggested.
    const QString sFrei = FreierTextbausteinName(sTextbausteinPfad);
    if (!sFrei.isEmpty())
        SD1->selectFile(sTextbausteinPfad + sFrei);
    if (platform::execModal(*SD1) != QDialog::Accepted || SD1->selectedFiles().isEmpty())
        return;
    const QString sDatei = SD1->selectedFiles().constFirst();
    // The module replaces the file as a whole or not at all.
    if (!platform::writeTextLines(sDatei, platform::splitTextLines(Memo1->toPlainText()), true)) {
        platform::showMessage(
            QStringLiteral("Die Datei ") + sDatei +
                QStringLiteral(" kann nicht geschrieben werden.\n\nDer Text bleibt im Fenster."),
            QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // Reached only after a successful write. Modules are private to the owner like the folder made
    // in InitMemoDialog, also when the user picked another place.
    QFile::setPermissions(sDatei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Esc does not close the window: a long text is not thrown away by a slip of the finger.
void TFrmMemo1::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the window on Escape, so the key must not reach it. The close box still
    // works and leaves bUebernommen untouched.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The flag is set before accept, because accept ends the dialog and the caller may look at the
// flag right away.
void TFrmMemo1::BitBtn2Click() {
    bUebernommen = true;
    accept();
}
