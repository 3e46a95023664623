/*
 * Converts a typed pressure into seven units and shows the rounded results on labels. EdWertExit
 * does the whole conversion: it reads the value, the unit and the number of decimals afresh from
 * the controls, goes through mbar as the common unit and writes the labels. Leaving the value
 * field, a change in either combo box and the reload button all end there. The unit list, the
 * label order and the array from AusMbar share one index and must stay in step.
 */
#include "editor/frame/TFrmEinheiten.h"

#include "editor/frame/Druckeinheiten.h"
#include "editor/frame/Steuerelemente.h"

#include "common/TBib.h"

#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFrmEinheiten::TFrmEinheiten(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmEinheiten"));
    setWindowTitle(QStringLiteral("Einheiten umrechnen..."));
    platform::setColor(this, Qt::white);
    pBib = std::make_unique<TBib>();

    auto* v = new QVBoxLayout(this);
    PageControl1 = Element<QTabWidget>(this, "PageControl1");
    v->addWidget(PageControl1);
    TSDruck = NeueSeite(PageControl1, "TSDruck", QStringLiteral("Druck"));
    QFont fett = PageControl1->tabBar()->font();
    fett.setBold(true);
    PageControl1->tabBar()->setFont(fett);
    auto* seite = SeitenLayout(TSDruck);

    GroupBox2 = Element<QGroupBox>(TSDruck, "GroupBox2", QStringLiteral("Eingabe"));
    auto* eingabe = new QHBoxLayout(GroupBox2);
    EdWert = Element<QLineEdit>(GroupBox2, "EdWert");
    EdWert->setAlignment(Qt::AlignRight);
    CBEinheit = Element<QComboBox>(GroupBox2, "CBEinheit");
    CBEinheit->setEditable(true);
    CBEinheit->addItems(Druckeinheiten::slEinheiten);
    CBEinheit->setCurrentText(QStringLiteral("mbar"));
    SpeedButton1 = Element<QToolButton>(GroupBox2, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setAutoRaise(true);
    eingabe->addWidget(EdWert, 1);
    eingabe->addWidget(CBEinheit);
    eingabe->addWidget(SpeedButton1);
    seite->addWidget(GroupBox2);

    GroupBox1 = Element<QGroupBox>(TSDruck, "GroupBox1", QStringLiteral("Ergebnis"));
    auto* ergebnis = new QGridLayout(GroupBox1);
    ergebnis->setColumnStretch(0, 1);
    const char* namen[7] = {"LabMbar", "LabPascal", "LabHPa", "LabKPa", "LabMmWs", "LabMWs", "LabBar"};
    // Pointers to the members let one loop create each label, store it and place it in row i
    // beside unit name i. Inserting or moving a unit means changing both arrays here, Werte() and
    // Druckeinheiten together; otherwise a number stands beside the wrong unit.
    QLabel** ziele[7] = {&LabMbar, &LabPascal, &LabHPa, &LabKPa, &LabMmWs, &LabMWs, &LabBar};
    for (int i = 0; i < 7; ++i) {
        *ziele[i] = Element<QLabel>(GroupBox1, namen[i]);
        (*ziele[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*ziele[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ergebnis->addWidget(*ziele[i], i, 0);
        ergebnis->addWidget(new QLabel(Druckeinheiten::slEinheiten.at(i), GroupBox1), i, 1);
    }
    seite->addWidget(GroupBox1);

    auto* nk = new QHBoxLayout;
    Label1 = Element<QLabel>(TSDruck, "Label1", QStringLiteral("Nachkommasttellen: "));
    CBNK = Element<QComboBox>(TSDruck, "CBNK");
    CBNK->setEditable(true);
    CBNK->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                    QStringLiteral("5")});
    CBNK->setCurrentText(QStringLiteral("2"));
    nk->addWidget(Label1);
    nk->addWidget(CBNK);
    nk->addStretch(1);
    seite->addLayout(nk);

    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Schließen"));
    // An auto-default button would be clicked by Enter in EdWert and close the window.
    BtnExit->setAutoDefault(false);
    v->addWidget(BtnExit, 0, Qt::AlignRight);
    resize(std::max(330, sizeHint().width()), sizeHint().height());

    // The value's characters and range: the window's number field.
    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmEinheiten"));
    platform::onExit(EdWert, [this] { EdWertExit(); });
    // Connected only after the start values are set, so filling the combo boxes runs no
    // conversion.
    connect(CBEinheit, &QComboBox::currentTextChanged, this, &TFrmEinheiten::CBNKChange);
    connect(CBNK, &QComboBox::currentTextChanged, this, &TFrmEinheiten::CBNKChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmEinheiten::SpeedButton1Click);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmEinheiten::BtnExitClick);

    // Key preview: the window sees every key released in one of its controls.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TFrmEinheiten::~TFrmEinheiten() {
    // The exit handler of EdWert captures this, while the child controls are deleted later, in the
    // base class destructor; the handler has to go before then.
    platform::removeExitHandlers(this);
}

void TFrmEinheiten::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
}

std::array<QLabel*, 7> TFrmEinheiten::Werte() const {
    return {LabMbar, LabPascal, LabHPa, LabKPa, LabMmWs, LabMWs, LabBar};
}

void TFrmEinheiten::EdWertExit() {
    bool bOk = false;
    // Text that is no whole number, or a negative one, falls back to 2; 0 is accepted. So "abc"
    // and "-1" give 2, and "15" is cut to 10 below.
    int iNK = CBNK->currentText().trimmed().toInt(&bOk);
    if (!bOk || iNK < 0)
        iNK = 2;
    // Beyond ten decimals the numbers show only the binary noise of the factors.
    iNK = std::min(iNK, 10);
    const std::optional<double> m =
        Druckeinheiten::InMbar(TBib::Text2Zahl(EdWert->text()), CBEinheit->currentText());
    const std::array<QLabel*, 7> labels = Werte();
    if (!m) {
        // A unit typed by hand that is none of the seven converts nothing.
        for (QLabel* l : labels)
            l->clear();
        return;
    }
    const std::array<double, 7> werte = Druckeinheiten::AusMbar(*m);
    for (int i = 0; i < 7; ++i)
        labels[i]->setText(TBib::FloatToStr(TBib::RundeN(iNK, werte[i])));
}

void TFrmEinheiten::CBNKChange() {
    // Both boxes are editable and signal while text is being typed: a half-typed unit that InMbar
    // does not know clears the labels until the text is a unit again.
    EdWertExit();
}

void TFrmEinheiten::SpeedButton1Click() {
    // A QToolButton takes no focus on a click by default, so EdWert may keep it and its exit
    // handler stay silent; the button converts all the same.
    EdWertExit();
}

void TFrmEinheiten::BtnExitClick() {
    close();
}

void TFrmEinheiten::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        close();
}

bool TFrmEinheiten::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // A release that a control ignores travels on to its parents, which carry this filter too.
        // Acting only for the focused widget, or for the window when nothing has focus, keeps one
        // key from being handled several times.
        if (w && !k->isAutoRepeat() && (w == focusWidget() || (w == this && !focusWidget())))
            FormKeyUp(k->key());
    }
    return QDialog::eventFilter(watched, event);
}
