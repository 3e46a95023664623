#include "editor/surfaces/THeizflaechen.h"

#include "editor/frame/Steuerelemente.h"

#include "platform/ui/Widgets.h"

#include <QPlainTextEdit>

THeizflaechen::THeizflaechen(TEditorKontext& k) : TTeilsystem(k) {
    AufbauSeiten();
}

void THeizflaechen::AufbauSeiten() {
    // Radiator page: the flow-temperature warning; its design text is the base of every warning.
    PnlWarnungHK = Element<QWidget>(frm.TabHKV, "PnlWarnungHK");
    auto* warnung = new QVBoxLayout(PnlWarnungHK);
    Memo4 = Element<QPlainTextEdit>(PnlWarnungHK, "Memo4");
    Memo4->setReadOnly(true);
    Memo4->setPlainText(QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur > 75 Grad!\n"
                                       "Bitte prüfen Sie die berechnete Raumheizlast und die \n"
                                       "Heizkörperabmessungen."));
    QPalette p = Memo4->palette();
    p.setColor(QPalette::Text, Qt::red);
    Memo4->setPalette(p);
    warnung->addWidget(Memo4);
    PnlWarnungHK->hide();
    SeitenLayout(frm.TabHKV)->addWidget(PnlWarnungHK);
    SeitenLayout(frm.TabHKV)->addStretch(1);

    // Underfloor page: the calculation details, shown with the key F2.
    InfoFBH = Element<QPlainTextEdit>(frm.TabFBH, "InfoFBH");
    InfoFBH->setReadOnly(true);
    InfoFBH->hide();
    SeitenLayout(frm.TabFBH)->addWidget(InfoFBH);
    SeitenLayout(frm.TabFBH)->addStretch(1);

    // Circuit page: marker of an underfloor-heating circuit.
    PanelFBH = Element<QWidget>(frm.TabHK, "PanelFBH");
    PanelFBH->setGeometry(8, 8, 400, 100);
    PanelFBH->hide();
}

// The manifold grid comes with the manifold group of the circuit page.
void THeizflaechen::InitGrdVerteiler() {}

// The construction list comes with the radiator grid.
void THeizflaechen::LadeCBBauart() {}

void THeizflaechen::Vorbereiten() {
    InitGrdVerteiler();
    platform::setColor(PanelFBH, QColor(0xEE, 0xEE, 0xEE));
    frm.sWarnungVLText = Memo4->toPlainText();
}

void THeizflaechen::NachLaden() {
    LadeCBBauart();
}

// F2 shows or hides the calculation details of the underfloor page.
void THeizflaechen::Taste(int iTaste) {
    if (iTaste == Qt::Key_F2)
        InfoFBH->setVisible(InfoFBH->isHidden());
}
