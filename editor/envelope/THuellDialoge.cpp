/*
 * Builds four small modal dialogs: turning the orientations, parts to add after a window, a
 * temperature factor and a typology. Each constructor creates and places the widgets, and the
 * default choice can be changed before showing through bRO and bHK, WaehleFx or ZeigeTypologie.
 * The answer is read afterwards, either from a public member that the OK handler fills or from a
 * getter that asks the widget itself. TFrmTypo also stores its answer in the settings file.
 */
#include "editor/envelope/THuellDialoge.h"

#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/frame/Bilder.h"

#include "common/TQorEinstellungen.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

using platform::Element;

namespace {

// A title bar without a close button: the dialogs are left through their own buttons or with
// Escape.
constexpr Qt::WindowFlags kOhneKnoepfe = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Centred on the screen taken as at most 1920 x 1080.
void Zentriere(QDialog& d) {
    // The position is worked out from the dialog's size, so the size has to be settled first.
    d.adjustSize();
    d.move(platform::centredPosition(platform::screenSize(&d), d.size()));
}

} // namespace

// ---- TFrmHiRi ----------------------------------------------------------------------------------

TFrmHiRi::TFrmHiRi(QWidget* pOwner, const QString& sAliasMain) : QDialog(pOwner, kOhneKnoepfe) {
    setObjectName(QStringLiteral("FrmHiRi"));
    setWindowTitle(QStringLiteral("Bearbeiten der Himmelsrichtungen...."));
    auto* v = new QVBoxLayout(this);
    auto* GroupBox1 = Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Drehe das Gebäudes im Uhrzeigersinn um "));
    auto* g = new QHBoxLayout(GroupBox1);
    auto* links = new QVBoxLayout;
    TB1 = Element<QSlider>(GroupBox1, "TB1", Qt::Horizontal);
    // Nine positions, each 45° further: 2 stands for 90°, and 8 is the full turn of 360°, which
    // brings each orientation back to itself.
    TB1->setRange(0, 8);
    // A click beside the handle moves by one step too, as an arrow key does.
    TB1->setPageStep(1);
    TB1->setTickInterval(1);
    TB1->setTickPosition(QSlider::TicksBelow);
    TB1->setValue(0);
    links->addWidget(TB1);
    // The scale is one text whose blanks place the numbers under the ticks. It fits the smaller
    // font and the fixed window width set below; a change to either shifts the numbers against the
    // ticks.
    auto* Skala = Element<QLabel>(GroupBox1, "Label1",
                                  QStringLiteral("0           45          90         135       180        225        "
                                                 "270       315        360  Grad"));
    QFont klein = Skala->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    Skala->setFont(klein);
    links->addWidget(Skala);
    links->addStretch(1);
    g->addLayout(links, 1);
    auto* ImKompass = Element<QLabel>(GroupBox1, "ImKompass");
    ImKompass->setFixedSize(120, 120);
    // Without an alias the label stays empty, but its fixed size keeps the layout the same.
    if (!sAliasMain.isEmpty())
        ImKompass->setPixmap(LadeBildNachName(sAliasMain, QStringLiteral("TFrmHiRi.ImKompass")));
    g->addWidget(ImKompass);
    v->addWidget(GroupBox1);
    auto* h = new QHBoxLayout;
    auto* BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und schließen"));
    auto* BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen und schließen"));
    h->addStretch(1);
    h->addWidget(BtnOk);
    h->addWidget(BtnExit);
    v->addLayout(h);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmHiRi::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmHiRi::BtnExitClick);
    // The size is set before move(), which centres by it.
    resize(450, 283);
    move(platform::centredPosition(platform::screenSize(this), size()));
}

// Reads the slider itself, which lives as long as the dialog, so this also works after closing.
// The position survives a cancel: with the slider at 3 and "Abbrechen", this still returns 3 while
// iErgebnis is 0, so iErgebnis has to be checked first.
int TFrmHiRi::Schritte() const {
    return TB1->value();
}

void TFrmHiRi::BtnOkClick() {
    iErgebnis = 1;
    accept();
}

// Also resets a 1 left by an earlier run of the same dialog object.
void TFrmHiRi::BtnExitClick() {
    iErgebnis = 0;
    reject();
}

// ---- TFrmFrage ---------------------------------------------------------------------------------

TFrmFrage::TFrmFrage(QWidget* pOwner) : QDialog(pOwner, kOhneKnoepfe) {
    setObjectName(QStringLiteral("FrmFrage"));
    setWindowTitle(QStringLiteral("."));
    auto* v = new QVBoxLayout(this);
    auto* GroupBox1 = Element<QGroupBox>(this, "GroupBox1",
                                         QStringLiteral("Möchten Sie folgende Bauteile nach dem Fenster einfügen ?"));
    auto* g = new QVBoxLayout(GroupBox1);
    CB_RO = Element<QCheckBox>(GroupBox1, "CB_RO", QStringLiteral("Rollladenkasten"));
    CB_HK = Element<QCheckBox>(GroupBox1, "CB_HK", QStringLiteral("Heizkörpernische"));
    g->addWidget(CB_RO);
    g->addWidget(CB_HK);
    v->addWidget(GroupBox1);
    auto* BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("OK"));
    BtnOk->setDefault(true);
    v->addWidget(BtnOk, 0, Qt::AlignRight);
    // No handler of its own is needed: the answer stays in the two check boxes and is read through
    // the getters.
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    Zentriere(*this);
}

// bRO and bHK can be set only after construction, so they reach the boxes here, before the base
// class handles the event. Showing the dialog again overwrites the user's earlier ticks with these
// two values.
void TFrmFrage::showEvent(QShowEvent* event) {
    CB_RO->setChecked(bRO);
    CB_HK->setChecked(bHK);
    QDialog::showEvent(event);
}

// Asks the box, not bRO: that member holds the tick given beforehand and does not follow the
// user's clicks.
bool TFrmFrage::RollladenGewaehlt() const {
    return CB_RO->isChecked();
}

bool TFrmFrage::NischeGewaehlt() const {
    return CB_HK->isChecked();
}

// ---- TFrmFrageFx -------------------------------------------------------------------------------

TFrmFrageFx::TFrmFrageFx(QWidget* pOwner) : QDialog(pOwner, kOhneKnoepfe) {
    setObjectName(QStringLiteral("FrmFrageFx"));
    // No caption: a blank, since the window system shows the program's name for an empty one.
    setWindowTitle(QStringLiteral(" "));
    auto* v = new QVBoxLayout(this);
    auto* GroupBox1 =
        Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Decke zum unbeheizten Dachboden oder Abseiten..."));
    auto* g = new QGridLayout(GroupBox1);
    // Takes the button pointer by reference so that the call fills the member. Button and factor
    // label share grid row i; the common parent GroupBox1 makes the buttons exclude each other.
    const auto zeile = [&](QRadioButton*& rb, const char* sName, const QString& sText, const QString& sFx, int i) {
        rb = Element<QRadioButton>(GroupBox1, sName, sText);
        g->addWidget(rb, i, 0);
        g->addWidget(new QLabel(sFx, GroupBox1), i, 1);
    };
    zeile(RB1, "RB1", QStringLiteral("Dachziegel - hohe Luftwechselrate"), QStringLiteral("Fx = 1,00"), 0);
    zeile(RB2, "RB2", QStringLiteral("Dach undicht"), QStringLiteral("Fx = 0,90"), 1);
    zeile(RB3, "RB3", QStringLiteral("Dach gedämmt"), QStringLiteral("Fx = 0,65"), 2);
    v->addWidget(GroupBox1);
    auto* BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("OK"));
    BtnOk->setDefault(true);
    v->addWidget(BtnOk, 0, Qt::AlignRight);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmFrageFx::BtnOkClick);
    Zentriere(*this);
}

// Sets all three buttons, also to unchecked, so that a value such as 0.8 does not leave an earlier
// choice standing.
void TFrmFrageFx::WaehleFx(double d) {
    // The tolerance lets a computed factor match although its last binary digits differ from the
    // literal.
    const auto gleich = [d](double f) { return std::abs(d - f) < 1e-9; };
    platform::setRadioChecked(RB1, gleich(1.0));
    platform::setRadioChecked(RB2, gleich(0.9));
    platform::setRadioChecked(RB3, gleich(0.65));
}

// The factors repeat those shown beside the buttons in the constructor and compared in WaehleFx;
// all three places must agree. With no button marked, dFx keeps its value, which is 0 in a fresh
// dialog, and the dialog still closes.
void TFrmFrageFx::BtnOkClick() {
    if (RB1->isChecked())
        dFx = 1.0;
    else if (RB2->isChecked())
        dFx = 0.9;
    else if (RB3->isChecked())
        dFx = 0.65;
    accept();
}

// ---- TFrmTypo ----------------------------------------------------------------------------------

TFrmTypo::TFrmTypo(QWidget* pOwner) : QDialog(pOwner, kOhneKnoepfe | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmTypo"));
    setWindowTitle(QStringLiteral("Typologie auswählen"));
    auto* v = new QVBoxLayout(this);
    auto* GroupBox1 = Element<QGroupBox>(this, "GroupBox1");
    auto* g = new QVBoxLayout(GroupBox1);
    // One row per button: object name, caption, stored code. The order is the order on screen, and
    // the first row is also the fallback choice.
    const struct {
        const char* sName;
        const char* sText;
        const char* sCode;
    } aTypen[] = {{"RBDeutschland", "Deutschland", "D"}, {"RBHannover", "Hannover", "Han"}, {"RBHessen", "Hessen", "Hess"},
                  {"RBNiedersachsen", "Niedersachsen", "NS"}, {"RBSachsen", "Sachsen", "Sac"}};
    for (const auto& t : aTypen) {
        auto* rb = Element<QRadioButton>(GroupBox1, t.sName, QString::fromUtf8(t.sText));
        g->addWidget(rb);
        // Keeps code and button together, so that ZeigeTypologie can go from code to button and
        // BtnOkClick from button to code.
        m_knoepfe.append({QString::fromLatin1(t.sCode), rb});
    }
    // A choice exists from the start, so BtnOkClick finds a marked button even if the user touches
    // nothing.
    m_knoepfe.first().second->setChecked(true);
    auto* BtnOk = Element<QPushButton>(GroupBox1, "BtnOk", QStringLiteral("Übernehmen"));
    BtnOk->setDefault(true);
    g->addWidget(BtnOk);
    v->addWidget(GroupBox1);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmTypo::BtnOkClick);
    resize(214, 239);
    move(platform::centredPosition(platform::screenSize(this), size()));
}

// Codes are compared exactly, including upper and lower case: "Han" marks Hannover, while "han" or
// an empty code falls through to the first button.
void TFrmTypo::ZeigeTypologie(const QString& sCode) {
    for (const auto& [s, rb] : m_knoepfe)
        if (s == sCode) {
            rb->setChecked(true);
            return;
        }
    m_knoepfe.first().second->setChecked(true);
}

// The buttons exclude each other, so at most one code is taken. Storing happens only here, before
// the dialog closes; leaving with Escape keeps both the settings file and sTypologie as they were.
void TFrmTypo::BtnOkClick() {
    for (const auto& [s, rb] : m_knoepfe)
        if (rb->isChecked())
            sTypologie = s;
    SpeichereTypologie(TQorEinstellungen::StandardPfad(), sTypologie);
    accept();
}
