/*
 * Builds a small modal-style form that names a package and offers one conductivity class for all
 * components. SetzePaket fills the label in the middle; once the form is closed, iErgebnis tells
 * which button ended it, and EinheitlicheWLG and WLGKlasse give the chosen setting. The combo box
 * and the check box are linked in one direction: touching the class ticks the box, while unticking
 * the box leaves the class as it is.
 */
#include "editor/insulation/TFrmSetKfW.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSetKfW::TFrmSetKfW(QWidget* pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmSetKfW"));
    setWindowTitle(QStringLiteral("KfW-Paket setzen....."));
    auto* l = new QVBoxLayout(this);
    Label1 = Element<QLabel>(this, "Label1", QStringLiteral("Die Maßnahmen für "));
    l->addWidget(Label1);
    auto* panel = Element<QFrame>(this, "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* p = new QHBoxLayout(panel);
    LabPaket = Element<QLabel>(panel, "LabPaket");
    LabPaket->setAlignment(Qt::AlignCenter);
    QFont f = LabPaket->font();
    f.setBold(true);
    LabPaket->setFont(f);
    platform::setFontColor(LabPaket, QColor(0, 0, 255));
    p->addWidget(LabPaket);
    l->addWidget(panel);
    Label2 = Element<QLabel>(this, "Label2", QStringLiteral("werden nun durchgeführt."));
    l->addWidget(Label2);
    auto* wlg = new QHBoxLayout;
    CBWLG = Element<QCheckBox>(this, "CBWLG", QStringLiteral("verwende einheitliche WLS von: "));
    CBoxWLG = Element<QComboBox>(this, "CBoxWLG");
    CBoxWLG->setEditable(true);
    CBoxWLG->addItems({QStringLiteral("022"), QStringLiteral("024"), QStringLiteral("028"), QStringLiteral("030"),
                       QStringLiteral("032"), QStringLiteral("035")});
    // Preset before the change signals are connected below; set after them, it would tick CBWLG on
    // a fresh form.
    CBoxWLG->setCurrentText(QStringLiteral("035"));
    // lineEdit() exists because the box was made editable above; a box that is not editable
    // returns null here.
    TBib::EingabeFilterDezimal(CBoxWLG->lineEdit());
    wlg->addWidget(CBWLG);
    wlg->addWidget(CBoxWLG);
    wlg->addStretch(1);
    l->addLayout(wlg);
    l->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Weiter"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    l->addLayout(knoepfe);
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    // Two signals are needed: editTextChanged covers typing and a changed choice, activated also
    // covers picking the entry that is already shown.
    connect(CBoxWLG, &QComboBox::editTextChanged, this, [this] { CBoxWLGChange(); });
    connect(CBoxWLG, &QComboBox::activated, this, [this] { CBoxWLGChange(); });
    // The size must be set before the move, which computes from it: 386 x 196 puts the top left
    // corner at (357, 312).
    resize(386, 196);
    // Placed with its centre at (550, 410) of the screen.
    move(550 - width() / 2, 410 - height() / 2);
}

void TFrmSetKfW::SetzePaket(const QString& sBeschriftung) {
    LabPaket->setText(sBeschriftung);
}

bool TFrmSetKfW::EinheitlicheWLG() const {
    return CBWLG->isChecked();
}

// Returns the text whether or not CBWLG is ticked, so ask EinheitlicheWLG first.
QString TFrmSetKfW::WLGKlasse() const {
    return CBoxWLG->currentText();
}

void TFrmSetKfW::BtnOkClick() {
    // Set before accept(), which closes the form and returns control to a caller waiting in
    // exec().
    iErgebnis = 1;
    accept();
}

void TFrmSetKfW::BtnExitClick() {
    iErgebnis = 0;
    reject();
}

// Choosing or typing a class means using it.
void TFrmSetKfW::CBoxWLGChange() {
    CBWLG->setChecked(true);
}
