// The form of the selection dialog: controls, their places and their wiring. What the controls do
// is in TDlgBtAuswahlGesamt.cpp and TDlgBtAuswahlGesamt_Grids.cpp.
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {

// The designed window size in pixels. BaueForm applies it, and Platziere takes it as the upper
// limit when it fits the window to the screen.
constexpr int iBreite = 1007;
constexpr int iHoehe = 678;
constexpr int iSeitenleiste = 264;
// The minimum width of the toolbar buttons. The toolbar indent of 203 in InitDialog and
// BaueWerkzeugleiste contains this number (30 + 173), so the two change together.
constexpr int iKnopfbreite = 173;
const QColor hellgelb(255, 255, 128);
// The text of a value field until a component's details replace it.
const QString sLeer = QStringLiteral(".............");

QFrame* Trenner(QWidget* pEltern) {
    auto* p = new QFrame(pEltern);
    p->setFrameShape(QFrame::VLine);
    p->setFrameShadow(QFrame::Sunken);
    return p;
}

// A yellow, sunken field for one value. Qt paints a child widget's own background only with
// autoFillBackground on; without it the panel behind would show through.
QLabel* Wertfeld(QWidget* pEltern, const char* pName) {
    QLabel* p = Element<QLabel>(pEltern, pName, sLeer);
    p->setAutoFillBackground(true);
    platform::setColor(p, hellgelb);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    return p;
}

} // namespace

// Builds the controls from top to bottom and wires them last. The order matters: each Baue method
// fills the member pointers that later lines put into layouts or connect.
void TDlgBtAuswahlGesamt::BaueForm() {
    setWindowTitle(QStringLiteral("Bauteilkatalog  -  Auswahl eines Bauteils unabhängig vom Typhaus"));
    // The flags are listed in full, which leaves out a maximize button. Changing them hides a
    // window that is already visible, so this belongs before the first show.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the dialog never counts as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(iBreite, iHoehe);

    // Passing the dialog as parent installs this as its main layout; rows appear in the order they
    // are added.
    auto* pHaupt = new QVBoxLayout(this);
    pHaupt->setContentsMargins(0, 0, 0, 0);
    pHaupt->setSpacing(0);

    // The row with the component type; InitDialog shows it in list mode only.
    PnlAuswahlTop = Element<QFrame>(this, "PnlAuswahlTop");
    PnlAuswahlTop->setFixedHeight(41);
    auto* pOben = new QHBoxLayout(PnlAuswahlTop);
    pOben->setContentsMargins(10, 6, 10, 6);
    lblAktivesBatuteil =
        Element<QLabel>(PnlAuswahlTop, "lblAktivesBatuteil", QStringLiteral("Aktuell erfasssbares Bauteil"));
    CbAktivesBatuteil = Element<QComboBox>(PnlAuswahlTop, "CbAktivesBatuteil");
    CbAktivesBatuteil->setMaxVisibleItems(11);
    CbAktivesBatuteil->setMinimumWidth(230);
    pOben->addWidget(lblAktivesBatuteil);
    pOben->addWidget(CbAktivesBatuteil);
    pOben->addStretch(1);
    pHaupt->addWidget(PnlAuswahlTop);

    // Created without a parent, it gets one from addLayout further down. Its widgets already
    // belong to the dialog.
    auto* pMitte = new QHBoxLayout();
    pMitte->setContentsMargins(4, 4, 4, 4);
    pMitte->setSpacing(6);
    Pc_BtAuswahl = Element<QTabWidget>(this, "Pc_BtAuswahl");
    // Tabs drawn as buttons, 150 pixels wide.
    Pc_BtAuswahl->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-width: 150px; padding: 5px 8px; margin: 2px 3px 4px 0px; border: "
                       "1px solid #8c8c8c;"
                       " border-radius: 3px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                       "#fbfbfb, stop:1 #dcdcdc); }"
                       " QTabBar::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                       "#dfe9f7, stop:1 #b9cde9);"
                       " border-color: #3d6aa5; font-weight: bold; }"
                       " QTabBar::tab:hover:!selected { background: #eef3fb; }"));
    Pc_BtAuswahl->setDocumentMode(true);
    // Makes one tab page with a grid filling it and stores the grid in the caller's member through
    // the reference pZiel. The page starts without a parent because addTab takes it over. The
    // order of the calls is the order of the tabs.
    const auto seite = [this](const char* pName, const char* pGrid, const QString& sTitel,
                              platform::Grid*& pZiel) {
        QWidget* pSeite = Element<QWidget>(nullptr, pName);
        auto* l = new QVBoxLayout(pSeite);
        l->setContentsMargins(0, 0, 0, 0);
        pZiel = Element<platform::Grid>(pSeite, pGrid);
        l->addWidget(pZiel);
        Pc_BtAuswahl->addTab(pSeite, sTitel);
        return pSeite;
    };
    TsStammBauteile =
        seite("TsStammBauteile", "GrdBtAuswahl", QStringLiteral("Bauteile der Typologie"), GrdBtAuswahl);
    TsEigeneBauteile =
        seite("TsEigeneBauteile", "GrdBtAuswahl_EB", QStringLiteral("Eigene Bauteile"), GrdBtAuswahl_EB);
    TsHistBauteile =
        seite("TsHistBauteile", "GrdBtAuswahl_HB", QStringLiteral("Historische Bauteile"), GrdBtAuswahl_HB);
    TabProjektliste = seite("TabProjektliste", "GrdProjListe", QStringLiteral("Projektliste"), GrdProjListe);
    for (platform::Grid* g : {GrdBtAuswahl, GrdBtAuswahl_EB, GrdBtAuswahl_HB, GrdProjListe}) {
        QFont f = g->font();
        f.setPixelSize(13);
        g->setFont(f);
        g->setDefaultRowHeight(17);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        // A window made smaller for a small screen may need to scroll sideways.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        g->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Columns are numbered by Spalte: 14 columns cover 0 to cHatPdf (13), and the project list
        // has one more for cEigen (14). They are set before InitGridSpalten works on them.
        g->setColumns(std::vector<platform::GridColumn>(g == GrdProjListe ? 15 : 14));
        InitGridSpalten(g);
        g->setRows(2);
        // The handlers are shared by all four grids, so each connection passes its own grid along.
        // The pointer g is captured by value, because the loop variable is gone when the signal
        // arrives.
        connect(g, &platform::Grid::cellClicked, this, [this, g] { GridSelectCell(g); });
        connect(g, &platform::Grid::checkBoxChanged, this, [this, g](int iCol, int iRow, bool bChecked) {
            GridCheckBoxChanged(g, iCol, iRow, bChecked);
        });
        // Sorting by a click on a column header, starting with the descriptions.
        g->horizontalHeader()->setSectionsClickable(true);
        g->horizontalHeader()->setSortIndicatorShown(true);
        // Column 1 is cBeschreibung. The indicator is set before the connection below exists, so
        // building the form does not start a sort.
        g->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        connect(g->horizontalHeader(), &QHeaderView::sortIndicatorChanged, g,
                [g](int iCol, Qt::SortOrder ordnung) { g->sortRows(iCol, ordnung); });
    }
    // The page active since construction: activating it again runs no change.
    Pc_BtAuswahl->setCurrentWidget(TsHistBauteile);
    // Connected only after the pages are added and the start page is chosen, since both change the
    // current page. Pc_BtAuswahlChange would otherwise run before InitDialog has created the data
    // module.
    connect(Pc_BtAuswahl, &QTabWidget::currentChanged, this, [this] { Pc_BtAuswahlChange(); });
    // The stretch of 1 gives all spare width to the tabs; the side panel keeps its fixed width.
    pMitte->addWidget(Pc_BtAuswahl, 1);
    PnlBauteilSeite = BaueSeitenleiste();
    pMitte->addWidget(PnlBauteilSeite);
    pHaupt->addLayout(pMitte, 1);

    BaueWerkzeugleiste();
    pHaupt->addWidget(Tbar_BtAuswahl);
    BaueStatusleiste();
    pHaupt->addWidget(Sbar_BtAuswahl);
    // Comes after the side panel and the toolbar, because it attaches the menu to BtnEigeneBt and
    // connects sbPdf.
    BaueMenue();

    // The signal activated reports only a choice made by the user. With currentIndexChanged,
    // filling the box in InitDialog would reload the grid as well.
    connect(CbAktivesBatuteil, qOverload<int>(&QComboBox::activated), this,
            [this] { CbAktivesBatuteilSelect(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { BtnAbbrechenClick(); });
    connect(BtnListeUebernehmen, &QPushButton::clicked, this, [this] { BtnListeUebernehmenClick(); });
}

// Builds the details panel: heading, picture, description, values and PDF button from top to
// bottom. It only creates the labels and keeps them in members; their contents are written when a
// row is shown.
QFrame* TDlgBtAuswahlGesamt::BaueSeitenleiste() {
    QFrame* p = Element<QFrame>(this, "PnlBauteilSeite");
    p->setFixedWidth(iSeitenleiste);
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(5);

    LblMomAuswahl = Element<QLabel>(p, "LblMomAuswahl", QStringLiteral("Gewähltes Bauteil"));
    // Changes a copy of the label's own font, so family and size stay those of the dialog.
    QFont fett = LblMomAuswahl->font();
    fett.setBold(true);
    LblMomAuswahl->setFont(fett);
    l->addWidget(LblMomAuswahl);

    // The renovation row stays hidden: its digits are never offered.
    PnlSanierung = Element<QFrame>(p, "PnlSanierung");
    auto* ls = new QHBoxLayout(PnlSanierung);
    ls->setContentsMargins(0, 0, 0, 0);
    LblSan = Element<QLabel>(PnlSanierung, "LblSan", QStringLiteral("Sanierung:"));
    ls->addWidget(LblSan);
    LblSan1 = Element<QLabel>(PnlSanierung, "LblSan1", QStringLiteral(" 1 "));
    LblSan2 = Element<QLabel>(PnlSanierung, "LblSan2", QStringLiteral(" 2 "));
    LblSan3 = Element<QLabel>(PnlSanierung, "LblSan3", QStringLiteral(" 3 "));
    LblSan4 = Element<QLabel>(PnlSanierung, "LblSan4", QStringLiteral(" 4 "));
    for (QLabel* z : {LblSan1, LblSan2, LblSan3, LblSan4})
        ls->addWidget(z);
    ls->addStretch(1);
    // An explicit hide lasts when the dialog is shown, and the layout reserves no room for the
    // row. The labels exist nevertheless, so the pointers LblSan1 to LblSan4 are valid.
    PnlSanierung->hide();
    l->addWidget(PnlSanierung);

    PnlBauteilbild = Element<QFrame>(p, "PnlBauteilbild");
    PnlBauteilbild->setFrameShape(QFrame::Panel);
    PnlBauteilbild->setFrameShadow(QFrame::Sunken);
    auto* lb = new QVBoxLayout(PnlBauteilbild);
    lb->setContentsMargins(2, 2, 2, 2);
    ImMomAuswahl = Element<QLabel>(PnlBauteilbild, "ImMomAuswahl");
    // The picture has to fit the panel: 264 less 16 for the panel's margins and 4 for the picture
    // frame's leaves 244, less the frame lines, for a width of 228.
    ImMomAuswahl->setFixedSize(228, 166);
    ImMomAuswahl->setAlignment(Qt::AlignCenter);
    lb->addWidget(ImMomAuswahl, 0, Qt::AlignCenter);
    l->addWidget(PnlBauteilbild);

    LblBeschbg = Element<QLabel>(p, "LblBeschbg", QStringLiteral("Beschreibung:"));
    l->addWidget(LblBeschbg);
    PnlBeschreibung = Element<QFrame>(p, "PnlBeschreibung");
    PnlBeschreibung->setAutoFillBackground(true);
    platform::setColor(PnlBeschreibung, hellgelb);
    PnlBeschreibung->setFrameShape(QFrame::Panel);
    PnlBeschreibung->setFrameShadow(QFrame::Sunken);
    auto* lt = new QVBoxLayout(PnlBeschreibung);
    lt->setContentsMargins(4, 3, 4, 3);
    LblBeschreibung = Element<QLabel>(PnlBeschreibung, "LblBeschreibung");
    LblBeschreibung->setWordWrap(true);
    LblBeschreibung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lt->addWidget(LblBeschreibung, 1);
    // The only stretched part of the panel: a taller window gives its extra height to the
    // description, whose text wraps and starts at the top.
    l->addWidget(PnlBeschreibung, 1);

    // Three columns: label, value, unit. SetCaption4Bauteil hides both g-value widgets in row 1
    // together, and the row then closes up. The construction period needs the full width, so its
    // label and its value each span all three columns.
    auto* werte = new QGridLayout();
    werte->setHorizontalSpacing(6);
    werte->setVerticalSpacing(5);
    LblKwert = Element<QLabel>(p, "LblKwert", QStringLiteral("U-Wert: "));
    LblKwertValue = Wertfeld(p, "LblKwertValue");
    LblEinheit = Element<QLabel>(p, "LblEinheit", QStringLiteral("W/(m² K)"));
    LblGWert = Element<QLabel>(p, "LblGWert", QStringLiteral("g-Wert: "));
    LblGwertValue = Wertfeld(p, "LblGwertValue");
    lblErstZeitraum = Element<QLabel>(p, "lblErstZeitraum", QStringLiteral("Erstellungszeitraum:"));
    LblErstellgZeitraum = Wertfeld(p, "LblErstellgZeitraum");
    werte->addWidget(LblKwert, 0, 0);
    werte->addWidget(LblKwertValue, 0, 1);
    werte->addWidget(LblEinheit, 0, 2);
    werte->addWidget(LblGWert, 1, 0);
    werte->addWidget(LblGwertValue, 1, 1);
    werte->addWidget(lblErstZeitraum, 2, 0, 1, 3);
    werte->addWidget(LblErstellgZeitraum, 3, 0, 1, 3);
    werte->setColumnStretch(1, 1);
    l->addLayout(werte);

    sbPdf = Element<QToolButton>(p, "sbPdf");
    sbPdf->setText(QStringLiteral("PDF"));
    sbPdf->setToolTip(QStringLiteral("PDF Datei anzeigen"));
    // Hidden from the start, so no PDF is offered before a component has been chosen.
    sbPdf->hide();
    l->addWidget(sbPdf, 0, Qt::AlignLeft);
    return p;
}

// Builds the button bar from left to right: indent, list button, take-over, own components and
// cancel, with separators between the buttons.
void TDlgBtAuswahlGesamt::BaueWerkzeugleiste() {
    Tbar_BtAuswahl = Element<QFrame>(this, "Tbar_BtAuswahl");
    Tbar_BtAuswahl->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(Tbar_BtAuswahl);
    l->setContentsMargins(0, 4, 8, 4);
    l->setSpacing(4);
    TbarEinzug = Element<QWidget>(Tbar_BtAuswahl, "TbarEinzug");
    // The width without list mode; InitDialog reduces it to 30 when the list button appears.
    TbarEinzug->setFixedWidth(203);
    l->addWidget(TbarEinzug);
    const auto knopf = [this, l](const char* pName, const QString& sText, const QString& sHinweis) {
        QPushButton* b = Element<QPushButton>(Tbar_BtAuswahl, pName, sText);
        b->setMinimumWidth(iKnopfbreite);
        b->setToolTip(sHinweis);
        // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter would then
        // press one of them. Switched off, a take-over or a cancel needs a click or the shortcut.
        b->setAutoDefault(false);
        l->addWidget(b);
        return b;
    };
    BtnListeUebernehmen =
        knopf("BtnListeUebernehmen", QStringLiteral("Markiertes Bauteil übernehmen"), QString());
    l->addWidget(Trenner(Tbar_BtAuswahl));
    BtnUebernehmen = knopf("BtnUebernehmen", QStringLiteral("&Übernehmen"),
                           QStringLiteral("Übernahme des aktuell gewählten Bauteils"));
    l->addWidget(Trenner(Tbar_BtAuswahl));
    BtnEigeneBt = Element<QToolButton>(Tbar_BtAuswahl, "BtnEigeneBt");
    BtnEigeneBt->setText(QStringLiteral("Eigene Bauteile bearbeiten"));
    BtnEigeneBt->setMinimumWidth(iKnopfbreite);
    // A click opens the menu at once; the button has no action of its own. Disabling it, as
    // InitDialog does for a start code that is not an own one, therefore closes off the whole menu
    // here.
    BtnEigeneBt->setPopupMode(QToolButton::InstantPopup);
    BtnEigeneBt->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A QToolButton keeps to its size hint by default; Preferred lets the layout stretch it like
    // its neighbours.
    BtnEigeneBt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    l->addWidget(BtnEigeneBt);
    l->addWidget(Trenner(Tbar_BtAuswahl));
    BtnAbbrechen =
        knopf("BtnAbbrechen", QStringLiteral("&Abbrechen"), QStringLiteral("Dialog ohne Übernahme beenden"));
    l->addStretch(1);
}

// A plain frame with three labels serves as status bar: a text field of fixed width, then the
// colour legend, whose text takes the remaining width.
void TDlgBtAuswahlGesamt::BaueStatusleiste() {
    Sbar_BtAuswahl = Element<QFrame>(this, "Sbar_BtAuswahl");
    Sbar_BtAuswahl->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(Sbar_BtAuswahl);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(4);
    SbarPanel0 = Element<QLabel>(Sbar_BtAuswahl, "SbarPanel0");
    SbarPanel0->setFixedWidth(400);
    SbarPanel0->setFrameShape(QFrame::Panel);
    SbarPanel0->setFrameShadow(QFrame::Sunken);
    // The legend of the yellow rows: a yellow swatch and its text.
    SbarPanel1 = Element<QLabel>(Sbar_BtAuswahl, "SbarPanel1");
    SbarPanel1->setFixedSize(20, 16);
    SbarPanel1->setAutoFillBackground(true);
    // This is the full yellow, not the pale hellgelb of the value fields. It is set here on its
    // own, so a new colour for the marked rows has to be entered here too.
    platform::setColor(SbarPanel1, Qt::yellow);
    SbarPanel2 =
        Element<QLabel>(Sbar_BtAuswahl, "SbarPanel2", QStringLiteral(" - Bauteile der Bekanntmachung"));
    l->addWidget(SbarPanel0);
    l->addWidget(SbarPanel1);
    l->addWidget(SbarPanel2, 1);
}

// Builds the menu of BtnEigeneBt with two submenus: "Detailiert" leads to the handlers of the
// component editor, "Manuell" to those of the manual entry. Separators go to the current end of a
// menu, so moving a line moves the grouping.
void TDlgBtAuswahlGesamt::BaueMenue() {
    PmEigBt = Element<QMenu>(this, "PmEigBt");
    MmiDetailiert = Element<QMenu>(PmEigBt, "MmiDetailiert", QStringLiteral("Detailiert"));
    MmiDetailiert->setToolTip(QStringLiteral("Bauteile detailliert im Schichtenaufbau bearbeiten"));
    EigBtNeuanlegen = Element<QAction>(MmiDetailiert, "EigBtNeuanlegen", QStringLiteral("&Neu anlegen"));
    MmiEigBtBearbeiten = Element<QAction>(MmiDetailiert, "MmiEigBtBearbeiten", QStringLiteral("&Bearbeiten"));
    MmiEigBtAnzeigen = Element<QAction>(MmiDetailiert, "MmiEigBtAnzeigen", QStringLiteral("&Anzeigen"));
    MmiEigBtKopieren = Element<QAction>(MmiDetailiert, "MmiEigBtKopieren", QStringLiteral("&Kopieren"));
    MmiDetailiert->addSeparator();
    MmiEigBtDrucken = Element<QAction>(MmiDetailiert, "MmiEigBtDrucken", QStringLiteral("&Drucken"));
    MmiEigBtSanDrucken =
        Element<QAction>(MmiDetailiert, "MmiEigBtSanDrucken", QStringLiteral("&Sanierung drucken"));
    MmiDetailiert->addSeparator();
    MmiEigBtLoeschen = Element<QAction>(MmiDetailiert, "MmiEigBtLoeschen", QStringLiteral("&Löschen"));
    MmiManuell = Element<QMenu>(PmEigBt, "MmiManuell", QStringLiteral("Manuell"));
    MmiManuell->setToolTip(QStringLiteral("Bauteile manuell bearbeiten"));
    mmiManAnlegen = Element<QAction>(MmiManuell, "mmiManAnlegen", QStringLiteral("Anlegen"));
    MmiManuellBearbeiten = Element<QAction>(MmiManuell, "MmiManuellBearbeiten", QStringLiteral("Bearbeiten"));
    MmiManuellKopieren = Element<QAction>(MmiManuell, "MmiManuellKopieren", QStringLiteral("Kopieren"));
    MmiManuell->addSeparator();
    MmiManuellLoeschen = Element<QAction>(MmiManuell, "MmiManuellLoeschen", QStringLiteral("Löschen"));
    PmEigBt->setToolTipsVisible(true);
    // setMenu does not take ownership; the menu stays a child of the dialog and is freed with it.
    BtnEigeneBt->setMenu(PmEigBt);

    // Connects an action to a handler without parameters. The lambda drops the checked flag that
    // triggered delivers, and the dialog as context ends the connection when it is destroyed.
    const auto verbinde = [this](QAction* a, void (TDlgBtAuswahlGesamt::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    verbinde(EigBtNeuanlegen, &TDlgBtAuswahlGesamt::EigBtNeuanlegenClick);
    verbinde(MmiEigBtBearbeiten, &TDlgBtAuswahlGesamt::MmiEigBtBearbeitenClick);
    verbinde(MmiEigBtAnzeigen, &TDlgBtAuswahlGesamt::MmiEigBtAnzeigenClick);
    verbinde(MmiEigBtKopieren, &TDlgBtAuswahlGesamt::MmiEigBtKopierenClick);
    verbinde(MmiEigBtDrucken, &TDlgBtAuswahlGesamt::MmiEigBtDruckenClick);
    verbinde(MmiEigBtSanDrucken, &TDlgBtAuswahlGesamt::MmiEigBtSanDruckenClick);
    verbinde(MmiEigBtLoeschen, &TDlgBtAuswahlGesamt::MmiEigBtLoeschenClick);
    verbinde(mmiManAnlegen, &TDlgBtAuswahlGesamt::mmiManAnlegenClick);
    verbinde(MmiManuellBearbeiten, &TDlgBtAuswahlGesamt::MmiManuellBearbeitenClick);
    verbinde(MmiManuellKopieren, &TDlgBtAuswahlGesamt::MmiManuellKopierenClick);
    verbinde(MmiManuellLoeschen, &TDlgBtAuswahlGesamt::MmiManuellLoeschenClick);
    connect(sbPdf, &QToolButton::clicked, this, [this] { sbPdfClick(); });
}

// Fits the window to the screen: never larger than the designed size, and never smaller than 640
// by 400, even if the screen is.
void TDlgBtAuswahlGesamt::Platziere() {
    const QSize bildschirm = platform::screenSize(this);
    // A screen too small for the designed size gets a smaller window: all of it stays on screen.
    constexpr int iRahmen = 32;
    // Above 600 pixels of height the window sits at (110, 85), and that offset is taken off the
    // room available. On 1024 by 768 the width is 1024 - 110 - 8 = 906 and the height 768 - 85 -
    // 32 = 651; on 1920 by 1080 the designed 1007 by 678 fits unchanged.
    if (bildschirm.height() > 600) {
        resize(std::min(iBreite, std::max(640, bildschirm.width() - 110 - 8)),
               std::min(iHoehe, std::max(400, bildschirm.height() - 85 - iRahmen)));
        move(110, 85);
    } else {
        // A low screen has no room for the offset, so the window is centred and may use nearly all
        // of it: 800 by 600 gives 792 by 568.
        resize(std::min(iBreite, std::max(640, bildschirm.width() - 8)),
               std::min(iHoehe, std::max(400, bildschirm.height() - iRahmen)));
        // Runs after resize, because the centre is worked out from the new size.
        move(platform::centredPosition(bildschirm, frameGeometry().size()));
    }
}
