// The part both import dialogs share: marking rooms, assigning a circuit, taking them over.

#include "editor/imports/TFrmRaumImport.h"

#include "editor/frame/Steuerelemente.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Creates the frame alone: an empty tab control in the main layout. Derived constructors add their
// pages, call SetzeRaumGrid and finish with Abschliessen.
TFrmRaumImport::TFrmRaumImport(QWidget* pOwner, const char* sName, const QString& sTitel)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(sName));
    setWindowTitle(sTitel);
    pHaupt = new QVBoxLayout(this);
    PG1 = Element<QTabWidget>(this, "PG1");
    pHaupt->addWidget(PG1, 1);
}

TFrmRaumImport::~TFrmRaumImport() = default;

// Builds the two groups and connects them. The returned layout has no parent yet; the caller must
// add it to its page, as both dialogs do.
QHBoxLayout* TFrmRaumImport::Zuordnungsgruppen(QWidget* pSeite) {
    auto* unten = new QHBoxLayout;
    GBFilter = Element<QGroupBox>(pSeite, "GBFilter", QStringLiteral("Auswählen"));
    auto* f = new QGridLayout(GBFilter);
    BtnMarkieren = Element<QPushButton>(GBFilter, "BtnMarkieren", QStringLiteral("Alle Räume auswählen"));
    BtnAufheben = Element<QPushButton>(GBFilter, "BtnAufheben", QStringLiteral("Alle Räume abwählen"));
    f->addWidget(BtnMarkieren, 0, 0);
    f->addWidget(BtnAufheben, 1, 0);
    unten->addWidget(GBFilter);
    GroupBox1 = Element<QGroupBox>(pSeite, "GroupBox1", QStringLiteral("Zuordnen des Heizkreises"));
    auto* g = new QHBoxLayout(GroupBox1);
    CBHeizkreis = Element<QComboBox>(GroupBox1, "CBHeizkreis");
    CBHeizkreis->setMinimumWidth(200);
    // Hidden companion of CBHeizkreis: the item at index i holds the identifier for the name at
    // index i. BitBtn1Click looks it up by that index, so both boxes must be filled in step.
    CBHeizkreisID = Element<QComboBox>(GroupBox1, "CBHeizkreisID");
    CBHeizkreisID->hide();
    BitBtn1 = Element<QPushButton>(GroupBox1, "BitBtn1", QStringLiteral("Zuordnen"));
    g->addWidget(CBHeizkreis);
    g->addWidget(new QLabel(QStringLiteral("zu den markierten Räumen"), GroupBox1));
    g->addWidget(BitBtn1);
    unten->addWidget(GroupBox1);
    unten->addStretch(1);
    connect(BtnMarkieren, &QPushButton::clicked, this, &TFrmRaumImport::BtnMarkierenClick);
    connect(BtnAufheben, &QPushButton::clicked, this, &TFrmRaumImport::BtnAufhebenClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmRaumImport::BitBtn1Click);
    // activated comes from a choice by the user and not from setCurrentIndex, so picking a circuit
    // assigns it at once, while loading the list changes no room. The button applies the present
    // choice again, for instance to rows marked later.
    connect(CBHeizkreis, &QComboBox::activated, this, &TFrmRaumImport::BitBtn1Click);
    return unten;
}

// Must run before a button can be clicked, because the handlers use pRaumGrid without testing it.
// An empty fnMarkierbar lets each row be marked.
void TFrmRaumImport::SetzeRaumGrid(platform::Grid* pGrid, TZuordnungsSpalten spalten,
                                   std::function<bool(int)> fnMarkierbar) {
    pRaumGrid = pGrid;
    m_spalten = spalten;
    m_fnMarkierbar = std::move(fnMarkierbar);
}

// The last step of a derived constructor. It places the buttons and status label under the pages,
// then fits the window to the screen.
void TFrmRaumImport::Abschliessen(int iBreite, int iHoehe) {
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    pHaupt->addLayout(knoepfe);
    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pHaupt->addWidget(PnlStatus);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmRaumImport::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmRaumImport::BtnExitClick);

    // The size, or what a smaller screen leaves (title bar and frame aside), centred.
    const QRect bereich = platform::availableScreenArea(this);
    // With 1055 x 645 wanted and 1024 x 768 available, the width becomes 1014, and the height
    // stays 645 because 728 would fit.
    resize(std::min(iBreite, bereich.width() - 10), std::min(iHoehe, bereich.height() - 40));
    move(platform::centredPosition(platform::screenSize(this), size()));
    // The keys reach the dialog first, whichever control has the focus.
    installEventFilter(this);
    // findChildren searches all levels, so controls inside pages and groups are included. A widget
    // created after this call gets no filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Looks at the key and passes the event on to the base class, so controls still receive their
// releases.
bool TFrmRaumImport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TFrmRaumImport::FormKeyUp(int iTaste) {
    // Closes with iErgebnis as it stands.
    if (iTaste == Qt::Key_Escape)
        reject();
}

// Names and identifiers must have the same length and order. bLeer puts an empty item in front of
// both lists, which keeps the indexes paired and offers a way to remove an assignment.
void TFrmRaumImport::LadeCBHeizkreise(const QStringList& slNamen, const QStringList& slIDs, bool bLeer) {
    CBHeizkreis->clear();
    CBHeizkreisID->clear();
    if (bLeer) {
        CBHeizkreis->addItem(QString());
        CBHeizkreisID->addItem(QString());
    }
    CBHeizkreis->addItems(slNamen);
    CBHeizkreisID->addItems(slIDs);
    // With the empty item in front, index 1 is the first circuit. If that item is the sole entry,
    // nothing is selected, and BitBtn1Click treats -1 as no circuit.
    CBHeizkreis->setCurrentIndex(CBHeizkreis->count() > 1 ? 1 : -1);
}

// Adds marks to the rows the test admits and leaves existing marks in other rows alone.
void TFrmRaumImport::BtnMarkierenClick() {
    for (int r = 1; r < pRaumGrid->rows(); ++r)
        if (!m_fnMarkierbar || m_fnMarkierbar(r))
            pRaumGrid->setChecked(m_spalten.iAuswahl, r, true);
}

void TFrmRaumImport::BtnAufhebenClick() {
    for (int r = 1; r < pRaumGrid->rows(); ++r)
        pRaumGrid->setChecked(m_spalten.iAuswahl, r, false);
}

void TFrmRaumImport::BitBtn1Click() {
    const int i = CBHeizkreis->currentIndex();
    // Without a circuit (the empty item, or a project without circuits) the marked rows are left
    // unassigned: a name without its identifier would pass the check and create nothing.
    const QString sID = i >= 0 ? CBHeizkreisID->itemText(i) : QString();
    const QString sName = sID.isEmpty() ? QString() : CBHeizkreis->currentText();
    for (int r = 1; r < pRaumGrid->rows(); ++r)
        if (pRaumGrid->checked(m_spalten.iAuswahl, r)) {
            // Name and identifier are written together, because BtnOkClick goes by the name cell.
            // The marks stay set, so another choice reassigns the same rows.
            pRaumGrid->setCell(m_spalten.iHeizkreis, r, sName);
            pRaumGrid->setCell(m_spalten.iHKID, r, sID);
        }
}

// Looks for the first row with a circuit. PruefeUebernahme checks the whole grid in one go, so it
// is called once and the loop ends there either way.
void TFrmRaumImport::BtnOkClick() {
    for (int r = 1; r < pRaumGrid->rows(); ++r)
        if (!pRaumGrid->cell(m_spalten.iHeizkreis, r).isEmpty()) {
            if (!PruefeUebernahme()) {
                iErgebnis = 0;
                return;
            }
            // The result has to be set before accept() closes the dialog, since the caller reads
            // it afterwards.
            iErgebnis = 1;
            accept();
            return;
        }
    // Reached when no row has a circuit: the dialog stays open with a hint.
    iErgebnis = 0;
    platform::showMessage(QStringLiteral("Bitte zum Übernehmen je Raum einen Heizkreis zuordnen!"),
                          QStringLiteral("Hinweis"));
}

// Sets the result itself, whereas Escape goes through FormKeyUp and leaves it unchanged.
void TFrmRaumImport::BtnExitClick() {
    iErgebnis = 0;
    reject();
}
