/*
 * Asks how far a component exchange should reach. Each of the three buttons is bound to its number
 * in the constructor and ends in Waehle, which stores the number and closes the dialog as
 * accepted.
 */
#include "editor/envelope/TFrmAuswahl1.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFrmAuswahl1::TFrmAuswahl1(QWidget* pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmAuswahl1"));
    setWindowTitle(QStringLiteral("Auswahl der Bauteile....."));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    auto* GroupBox1 =
        platform::Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Welche Bauteile möchten Sie austauschen ?"));
    auto* g = new QVBoxLayout(GroupBox1);
    g->setContentsMargins(24, 12, 24, 12);
    g->setSpacing(7);
    const auto knopf = [&](QPushButton*& b, const char* sName, const QString& sText, int i) {
        b = platform::Element<QPushButton>(GroupBox1, sName, sText);
        b->setMinimumSize(385, 25);
        // No button becomes the default, so Enter pressed elsewhere in the dialog does not choose
        // an answer by accident.
        b->setAutoDefault(false);
        g->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Waehle(i); });
    };
    knopf(BtnEins, "BtnEins", QStringLiteral("Nur das aktuelle Bauteil"), 1);
    knopf(BtnZwei, "BtnZwei", QStringLiteral("Alle Bauteile mit gleichem  Aufbau und Himmelsrichtung"), 2);
    knopf(BtnAll, "BtnAll", QStringLiteral("Alle Bauteile mit gleichen Aufbau "), 3);
    v->addWidget(GroupBox1);
    // Takes the larger value for width and height separately: a hint of 480 x 170 gives 480 x 194.
    // The hint is right only once all buttons are in the layout.
    const QSize groesse = sizeHint().expandedTo(QSize(462, 194));
    // No maximising: the window keeps its size.
    setFixedSize(groesse);
    move(platform::centredPosition(platform::screenSize(this), groesse));
}

// Stores the answer before accept(), so the caller finds it as soon as the dialog returns.
void TFrmAuswahl1::Waehle(int i) {
    iAuswahl = i;
    accept();
}
