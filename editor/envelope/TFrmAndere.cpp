/*
 * Lets the planner pick a surface shape by picture, enter its measures and see the area that
 * follows from them. A picture click, leaving an input field and loading a row all end in
 * FlaecheBerechnen, which gathers the fields through Eingabe, hands them to the free function of
 * the same name and writes the result back into the same fields. The shape number and the area
 * factor have no field; they live in iFormel and dFaktor. A caller loads a row with ZeileEinlesen
 * before showing the dialog and calls ZeileUebernehmen afterwards, the only step that writes to
 * the rows.
 */
#include "editor/envelope/TFrmAndere.h"

#include "editor/frame/Bilder.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Element;

namespace {

// The shape pictures live in the main database of the program folder.
QPixmap FormBild(int n) {
    return LadeBildNachName(QStringLiteral("qor_main"), QStringLiteral("TFrmAndere.Image%1").arg(n));
}

} // namespace

TFrmAndere::TFrmAndere(QWidget* pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmAndere"));
    setWindowTitle(QStringLiteral("Auswahl der Flächenform"));
    auto* v = new QVBoxLayout(this);

    auto* Panel1 = Element<QWidget>(this, "Panel1");
    platform::setColor(Panel1, Qt::white);
    Panel1->setAutoFillBackground(true);
    auto* bilder = new QGridLayout(Panel1);
    for (int n = 1; n <= 10; ++n) {
        auto* b = Element<QToolButton>(Panel1, QStringLiteral("Image%1").arg(n).toLatin1().constData());
        b->setIcon(FormBild(n));
        b->setIconSize(QSize(64, 64));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(QStringLiteral("Form %1").arg(n));
        // n is captured by value, because the loop variable no longer exists when a picture is
        // clicked.
        connect(b, &QToolButton::clicked, this, [this, n] { WaehleForm(n); });
        // Two rows of five: for shape 7, 6 / 5 = 1 and 6 % 5 = 1 give the second row, second
        // column.
        bilder->addWidget(b, (n - 1) / 5, (n - 1) % 5);
        m_bilder << b;
    }
    v->addWidget(Panel1);

    auto* GroupBox1 = Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Aktuelle Fläche"));
    auto* h = new QHBoxLayout(GroupBox1);
    ImageAkt = Element<QLabel>(GroupBox1, "ImageAkt");
    ImageAkt->setFixedSize(64, 64);
    ImageAkt->setScaledContents(true);
    ImageAkt->setPixmap(FormBild(1));
    h->addWidget(ImageAkt, 0, Qt::AlignTop);
    auto* g = new QGridLayout;
    // Digits, the comma and Backspace only.
    auto* filter = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this);
    int iZeile = 0;
    // Builds one input row and stores the new field in the member passed as ed. The returned
    // widgets let FlaecheBerechnen show or hide a whole row; only b, c and alpha keep them, since
    // the other rows stay visible for every shape.
    auto eingabe = [&](QLineEdit*& ed, const char* sName, const QString& sTitel, const QString& sEinheit) {
        auto* lab = new QLabel(sTitel, GroupBox1);
        ed = Element<QLineEdit>(GroupBox1, sName);
        ed->setMaxLength(5);
        ed->setFixedWidth(70);
        ed->setValidator(filter);
        auto* einheit = new QLabel(sEinheit, GroupBox1);
        g->addWidget(lab, iZeile, 0);
        g->addWidget(ed, iZeile, 1);
        g->addWidget(einheit, iZeile, 2);
        ++iZeile;
        return QList<QWidget*>{ed, lab, einheit};
    };
    eingabe(EdAz, "EdAz", QStringLiteral("Anzahl"), QString());
    eingabe(Eda, "Eda", QStringLiteral("Seite a"), QStringLiteral("m"));
    m_zeileB = eingabe(Edb, "Edb", QStringLiteral("Seite b"), QStringLiteral("m"));
    m_zeileC = eingabe(Edc, "Edc", QStringLiteral("Seite c"), QStringLiteral("m"));
    m_zeileAlpha = eingabe(Edalpha, "Edalpha", QStringLiteral("Alpha"), QStringLiteral("°"));
    eingabe(EdErg, "EdErg", QStringLiteral("Fläche"), QStringLiteral("m²"));
    EdErg->setReadOnly(true);
    // The helper gave this field the input filter too; it shows a result and takes no typing, so
    // the filter is removed.
    EdErg->setValidator(nullptr);
    EdErg->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255,255,204); }"));
    h->addLayout(g);
    h->addStretch(1);
    v->addWidget(GroupBox1);
    for (QLineEdit* ed : {EdAz, Eda, Edb, Edc, Edalpha})
        platform::onExit(ed, [this] { FlaecheBerechnen(); });

    auto* knoepfe = new QHBoxLayout;
    auto* BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen"));
    auto* BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnOk->setDefault(true);
    // Without this the button would take over the default role when it has the focus, and Enter
    // would cancel instead of taking the shape over.
    BtnExit->setAutoDefault(false);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmAndere::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmAndere::BtnExitClick);
    // The centring below reads size(), which fits the finished layout only after this call.
    adjustSize();
    move(platform::centredPosition(platform::screenSize(this), size()));
}

// Passes the texts on as they stand in the fields, unconverted. The calculation and the take-over
// into the row both read the inputs here, so a new input has to be added in this one place.
TFlaechenformEingabe TFrmAndere::Eingabe() const {
    TFlaechenformEingabe e;
    e.iFormel = iFormel;
    e.sAnzahl = EdAz->text();
    e.sA = Eda->text();
    e.sB = Edb->text();
    e.sC = Edc->text();
    e.sAlpha = Edalpha->text();
    e.dFaktor = dFaktor;
    return e;
}

// iFormel and dFaktor have to be set before the closing FlaecheBerechnen, because Eingabe reads
// both.
void TFrmAndere::ZeileEinlesen(const QString& sFormel, const TFlaechenZeile& z) {
    iFormel = FormelAusText(sFormel);
    EdAz->setText(z.Text(SpAZ));
    Eda->setText(z.Text(SpBreite));
    Edb->setText(z.Text(SpHoehe));
    Edc->setText(z.Text(SpC));
    Edalpha->setText(z.Text(SpAlpha));
    // Stands only until the calculation below overwrites it; the stored area is not among the
    // inputs.
    EdErg->setText(z.Text(SpBrutto));
    dFaktor = z.Zahl(SpFaktor);
    FlaecheBerechnen();
}

void TFrmAndere::FlaecheBerechnen() {
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function.
    const TFlaechenformErgebnis r = ::FlaecheBerechnen(Eingabe());
    // Shape 0 shows the rectangle; an unknown number keeps the picture shown last.
    if (iFormel >= 0 && iFormel <= 10)
        ImageAkt->setPixmap(FormBild(iFormel == 0 ? 1 : iFormel));
    // Hiding a row does not take its value out of play: Eingabe reads all fields, visible or not.
    for (QWidget* w : m_zeileB)
        w->setVisible(r.bBSichtbar);
    for (QWidget* w : m_zeileC)
        w->setVisible(r.bCSichtbar);
    for (QWidget* w : m_zeileAlpha)
        w->setVisible(r.bAlphaSichtbar);
    EdErg->setText(r.sFlaeche);
    // The result replaces the typed texts as well. This starts no second calculation, since that
    // hangs on leaving a field and not on a change of its text.
    Eda->setText(r.sA);
    Edb->setText(r.sB);
    Edc->setText(r.sC);
    Edalpha->setText(r.sAlpha);
}

// The measures already entered go into the calculation for the new shape. The pictures pass 1 to
// 10; shape 0 has none of its own.
void TFrmAndere::WaehleForm(int iNeu) {
    iFormel = iNeu;
    FlaecheBerechnen();
}

void TFrmAndere::BtnOkClick() {
    // Set before accept(), so that code reacting to the closing already finds the result.
    iErgebnis = 1;
    accept();
}

void TFrmAndere::BtnExitClick() {
    iErgebnis = 0;
    reject();
}

// Takes the area as the text shown in EdErg instead of calculating it again.
void TFrmAndere::ZeileUebernehmen(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend) const {
    FlaechenformUebernehmen(zeilen, iZeile, Eingabe(), EdErg->text(), pAend);
}
