/*
 * Builds a small dialog that converts a rated output at 90/70/20 into one at 75/65/20. Leaving
 * either field or pressing the "=" button runs the same conversion, which reads both fields and
 * writes the result back into EdWert75. A caller fills the fields with SetzeLeistungen, runs the
 * dialog, checks iErgebnis and then reads the texts back; the fields themselves are the only store
 * of the values.
 */
#include "editor/surfaces/TFrmErf9070.h"

#include "editor/surfaces/HKLeistung.h"
#include "common/TBib.h"

#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrmErf9070::TFrmErf9070(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmErf9070"));
    setWindowTitle(QStringLiteral("Heizkörper umrechnen..."));
    auto* v = new QVBoxLayout(this);
    auto* gb = new QGroupBox(QStringLiteral("Eingabe der Normleistung in [W] "), this);
    auto* g = new QGridLayout(gb);
    g->addWidget(new QLabel(QStringLiteral("Norm 90/70/20 [W]"), gb), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Norm 75/65/20 [W]"), gb), 0, 2);
    EdWert90 = new QLineEdit(gb);
    EdWert90->setObjectName(QStringLiteral("EdWert90"));
    EdWert75 = new QLineEdit(gb);
    EdWert75->setObjectName(QStringLiteral("EdWert75"));
    for (QLineEdit* e : {EdWert90, EdWert75})
        e->setAlignment(Qt::AlignRight);
    g->addWidget(EdWert90, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("---------->"), gb), 1, 1);
    g->addWidget(EdWert75, 1, 2);
    SpeedButton1 = new QToolButton(gb);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("="));
    SpeedButton1->setToolTip(QStringLiteral("Umrechnen"));
    g->addWidget(SpeedButton1, 1, 3);
    v->addWidget(gb);
    BtnExit = new QPushButton(QStringLiteral("Übernehmen und schließen"), this);
    BtnExit->setObjectName(QStringLiteral("BtnExit"));
    // With auto-default off, Enter in one of the fields does not press this button and close the
    // dialog while a value is still being typed.
    BtnExit->setAutoDefault(false);
    v->addWidget(BtnExit, 0, Qt::AlignRight);
    setFixedSize(415, 176);

    // The outputs' characters, length and range: the window's number fields.
    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmErf9070"));
    // Both fields share one handler because the conversion takes both values, so a change in
    // either can alter the result in EdWert75.
    for (QLineEdit* e : {EdWert90, EdWert75})
        platform::onExit(e, [this] { EdWert90Exit(); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmErf9070::SpeedButton1Click);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmErf9070::BtnExitClick);
}

// Takes top before left, while move expects x first, hence the swap.
void TFrmErf9070::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
}

void TFrmErf9070::EdWert90Exit() {
    const double d90 = TBib::Text2Zahl(EdWert90->text());
    const double d75 = TBib::Text2Zahl(EdWert75->text());
    EdWert75->setText(TBib::FloatToStr(BerechneNorm7565Aus9070(d90, d75)));
}

void TFrmErf9070::SpeedButton1Click() {
    EdWert90Exit();
}

// Escape closes the dialog through QDialog's own key handling, leaving iErgebnis at 0.
void TFrmErf9070::BtnExitClick() {
    // Set before accept, so that the result is already there when the modal call returns to the
    // caller.
    iErgebnis = 1;
    accept();
}

// Only places the texts: the 75/65/20 value stays as passed in until a field is left or "=" is
// pressed.
void TFrmErf9070::SetzeLeistungen(const QString& s90, const QString& s75) {
    EdWert90->setText(s90);
    EdWert75->setText(s75);
}

QString TFrmErf9070::Leistung90() const {
    return EdWert90->text();
}

QString TFrmErf9070::Leistung75() const {
    return EdWert75->text();
}
