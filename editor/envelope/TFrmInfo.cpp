/*
 * Builds the help window for the component codes, with a picture on top and a heading beside two
 * read-only text columns below. Everything is loaded and laid out once in the constructor; closing
 * is left to QDialog.
 */
#include "editor/envelope/TFrmInfo.h"

#include "editor/envelope/Kennzeichen.h"
#include "editor/frame/Bilder.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Makes one text column that looks like part of the window. The font has to be set before the
// height is worked out from its line spacing: 20 lines at 13 pixels need 20 * 13 + 12 = 272.
QPlainTextEdit* KZMemo(QWidget* pEltern, const char* sName, const QStringList& slZeilen) {
    auto* m = platform::Element<QPlainTextEdit>(pEltern, sName);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    m->setFont(f);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    // One entry must stay one line, since the height counts entries and there is no vertical
    // scroll bar.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setPlainText(slZeilen.join(QLatin1Char('\n')));
    platform::setParentColor(m);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every line shown whole.
    m->setMinimumHeight(m->fontMetrics().lineSpacing() * int(slZeilen.size()) + 12);
    return m;
}
} // namespace

TFrmInfo::TFrmInfo(QWidget* pOwner, const QString& sAliasMain)
    : QDialog(pOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmInfo"));
    setWindowTitle(QStringLiteral("Bauteil-Kennzeichen"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 6, 8, 6);
    g->setVerticalSpacing(4);
    auto* Image1 = platform::Element<QLabel>(this, "Image1");
    Image1->setFixedSize(761, 377);
    Image1->setPixmap(LadeBildNachName(sAliasMain, QStringLiteral("TFrmInfo.Image1")));
    g->addWidget(Image1, 0, 0, 1, 3, Qt::AlignHCenter);
    auto* Label1 = platform::Element<QLabel>(this, "Label1", QStringLiteral("Beschreibung der\nKurzkennzeichen:"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    g->addWidget(Label1, 1, 0, Qt::AlignTop);
    // The :: reaches the free function that supplies the lines; the member of the same name hides
    // it here.
    MemoKZ1 = KZMemo(this, "MemoKZ1", ::MemoKZ1());
    MemoKZ2 = KZMemo(this, "MemoKZ2", ::MemoKZ2());
    g->addWidget(MemoKZ1, 1, 1);
    g->addWidget(MemoKZ2, 1, 2);
    // Extra height goes to the texts, as the picture has a fixed size.
    g->setRowStretch(1, 1);
    resize(784, 658);
    setMaximumSize(1000, 800);
    move(platform::centredPosition(platform::screenSize(this), size()));
}
