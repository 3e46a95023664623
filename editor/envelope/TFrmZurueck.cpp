/*
 * Asks with two radio buttons what happens to the edited envelope table and leaves the answer in
 * the public iAuswahl. The constructor builds and sizes all widgets, marks RBSave and connects the
 * two push buttons. BtnOkClick turns the marked radio button into 1 or 2 and accepts; BtnExitClick
 * sets 0 and rejects. The number has to be set before accept() or reject(), since these end a
 * modal run.
 */
#include "editor/envelope/TFrmZurueck.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Works on its own copy of the font; the widget changes only when the result goes back through
// setFont.
QFont Fett(QFont f) {
    f.setBold(true);
    return f;
}
} // namespace

// The window flags give a title bar without a close button. Escape still calls reject() directly,
// and a fresh dialog then answers with the initial iAuswahl of 0.
TFrmZurueck::TFrmZurueck(QWidget* pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmZurueck"));
    setWindowTitle(QStringLiteral("Auswahl der Aktion...."));
    auto* v = new QVBoxLayout(this);
    auto* GroupBox1 = platform::Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Hinweis"));
    GroupBox1->setFont(Fett(GroupBox1->font()));
    auto* g = new QVBoxLayout(GroupBox1);
    auto* Memo1 = platform::Element<QPlainTextEdit>(GroupBox1, "Memo1");
    // The memo lies in the bold group box and would inherit its weight. setBold(false) marks the
    // weight as explicitly chosen, so the inheritance stops here.
    QFont normal = font();
    normal.setBold(false);
    Memo1->setFont(normal);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Lets the group box's background show through, so that the memo looks like a label.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setPlainText(
        QStringLiteral("Wenn Sie Änderungen in der Hüllflächentabelle vorgenommen haben, werden diese \n"
                       "nur übernommen, wenn Sie \"Änderung in der Hüllflächentabelle übernehmen\" markieren.\n"
                       "\n"
                       "Wenn Sie nachträglich feststellen, dass die Raum-Abmessungen  nochmals ändern \n"
                       "möchten, sollten Sie \"Zurück zur Erfassung der Abmessung des Raumes\" wählen."));
    // Five lines, each whole.
    int iBreite = 0;
    // Without wrapping and scroll bars, text beyond the edge would be cut off, so the widest line
    // sets the width.
    for (const QString& z : Memo1->toPlainText().split(QLatin1Char('\n')))
        iBreite = std::max(iBreite, Memo1->fontMetrics().horizontalAdvance(z));
    // The 5 must follow the number of lines in the text above; 24 and 14 pixels leave room for the
    // margins.
    Memo1->setFixedSize(iBreite + 24, Memo1->fontMetrics().lineSpacing() * 5 + 14);
    g->addWidget(Memo1);
    v->addWidget(GroupBox1);

    RBSave = platform::Element<QRadioButton>(this, "RBSave",
                                             QStringLiteral("Änderungen in der Hüllflächentabelle übernehmen ?"));
    RBSave->setFont(Fett(font()));
    // One button is marked from the start, so OK or Enter without a further click gives 1.
    RBSave->setChecked(true);
    v->addWidget(RBSave);
    v->addWidget(platform::Element<QLabel>(
        this, "Label1", QStringLiteral("Vereinfachte Raumerfassung ist nach der Anwahl nicht mehr zugänglich.")));
    RBZurueck = platform::Element<QRadioButton>(this, "RBZurueck",
                                                QStringLiteral("Zurück zur Erfassung der Abmessungen des Raumes "));
    RBZurueck->setFont(Fett(font()));
    v->addWidget(RBZurueck);
    v->addWidget(platform::Element<QLabel>(
        this, "Label2", QStringLiteral("Nachträgliche Änderungen im Register \"Abmessungen\" vornehmen.")));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    auto* BtnOk = platform::Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    BtnOk->setDefault(true);
    auto* BtnExit = platform::Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmZurueck::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmZurueck::BtnExitClick);

    adjustSize();
    // Comes after adjustSize(), because centring needs the final size.
    platform::centreOnScreen(*this);
}

// The radio buttons share the dialog as parent and so exclude each other: one condition holds, and
// the order of the two does not matter.
void TFrmZurueck::BtnOkClick() {
    if (RBZurueck->isChecked())
        iAuswahl = 2;
    if (RBSave->isChecked())
        iAuswahl = 1;
    accept();
}

void TFrmZurueck::BtnExitClick() {
    iAuswahl = 0;
    reject();
}
