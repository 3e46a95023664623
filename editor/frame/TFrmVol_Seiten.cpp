// Layout of the editor window: menu, project tree, page structure and the project data page.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TTeilsystem.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int iBreite = 1345;
constexpr int iHoehe = 770;
constexpr int iBaumBreite = 206;
constexpr int iTreeButtonsHoehe = 34;
} // namespace

void TFrmVol::AufbauFenster() {
    setObjectName(QStringLiteral("FrmVol"));
    setWindowTitle(QStringLiteral("xxx"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    platform::setColor(this, QColor(0xEE, 0xEE, 0xEE));
    resize(iBreite, iHoehe);

    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setSpacing(0);
    AufbauMenue();
    rahmen->setMenuBar(MainMenu);
    pClient = Element<QWidget>(this, "Client");
    rahmen->addWidget(pClient, 1);

    PageControl1 = Element<QTabWidget>(pClient, "PageControl1");
    PageControl1->setGeometry(iBaumBreite, 0, iBreite - iBaumBreite, iHoehe);
    AufbauSeiten();
    AufbauProjektdaten();
    VerbindeProjektfelder();
    VerbindeHilfe();

    Timer1 = Element<QTimer>(this, "Timer1");
    Timer1->setInterval(1000);

    // The subsystems put their controls on the pages and their entries into the menu.
    m_teilsysteme = ErzeugeTeilsysteme(*this);
    // The pictures of the pages go under what the subsystems put there.
    AufbauBilder();

    connect(Speichere, &QAction::triggered, this, &TFrmVol::BtnOkClick);
    connect(Zurueck, &QAction::triggered, this, &TFrmVol::BtnExitClick);
    connect(Projektbaumeinausblenden1, &QAction::triggered, this, &TFrmVol::Projektbaumeinausblenden1Click);
    connect(Projektbaumbreiterschmaler1, &QAction::triggered, this,
            &TFrmVol::Projektbaumbreiterschmaler1Click);
    connect(Timer1, &QTimer::timeout, this, &TFrmVol::Timer1Timer);

    // Keys reach the window before its controls.
    pClient->installEventFilter(this);
    qApp->installEventFilter(this);
    rahmen->activate();
}

void TFrmVol::AufbauMenue() {
    MainMenu = Element<QMenuBar>(this, "MainMenu");
    Datei1 = Element<QMenu>(MainMenu, "Datei1", QStringLiteral("&Datei"));
    Speichere =
        Element<QAction>(Datei1, "Speichere", QStringLiteral("&Speichern und zurück zur Projektverwaltung"));
    Zurueck =
        Element<QAction>(Datei1, "Zurueck", QStringLiteral("&Abbrechen und zurück zur Projektverwaltung"));

    Projektbaum1 = Element<QMenu>(MainMenu, "Projektbaum1", QStringLiteral("&Ansicht"));
    Projektbaumeinausblenden1 = Element<QAction>(Projektbaum1, "Projektbaumeinausblenden1",
                                                 QStringLiteral("&Projektbaum ein-/ausblenden (F4)"));
    Projektbaumbreiterschmaler1 = Element<QAction>(Projektbaum1, "Projektbaumbreiterschmaler1",
                                                   QStringLiteral("Projektbaum breiter/schmaler (F6)"));

    // The imports put their menu between these and the help menu.
    AufbauHilfeMenue();
}

void TFrmVol::AufbauSeiten() {
    TabProjekt = NeueSeite(PageControl1, "TabProjekt", QStringLiteral("Projekt"));
    // Circuit and room pages scroll on a small screen rather than cutting their texts and grids.
    TabHK = NeueSeite(PageControl1, "TabHK", QStringLiteral("Heizkreisdaten"), true);
    TabRaumdaten = NeueSeite(PageControl1, "TabRaumdaten", QStringLiteral("Raumdaten/Ventile"), true);
    TabAnlKomp = NeueSeite(PageControl1, "TabAnlKomp", QStringLiteral("Anlagenkomponenten"), true);
    TabSonder = NeueSeite(PageControl1, "TabSonder", QStringLiteral("Sondereinbauten"));
    // The results page scrolls in the window's fixed height rather than squeezing its figures.
    TabHKErg = NeueSeite(PageControl1, "TabHKErg", QStringLiteral("Ergebnisse"), true);
    TabDok = NeueSeite(PageControl1, "TabDok", QStringLiteral("Erstellte Dokumente"));
    TabUeber = NeueSeite(PageControl1, "TabUeber", QStringLiteral("Über..."));
    platform::setTabVisible(TabUeber, false);

    PageControl4 = Element<QTabWidget>(TabProjekt, "PageControl4");
    SeitenLayout(TabProjekt)->addWidget(PageControl4);
    TabProjektdaten = NeueSeite(PageControl4, "TabProjektdaten", QStringLiteral("Projektdaten"));
    TabZentP = NeueSeite(PageControl4, "TabZentP", QStringLiteral("Anlagenschema"));
    TabHeizkurve = NeueSeite(PageControl4, "TabHeizkurve", QStringLiteral("Heizkurve"));
    TabDaemmen = NeueSeite(PageControl4, "TabDaemmen", QStringLiteral("Dämmen"));
    TabDrucken = NeueSeite(PageControl4, "TabDrucken", QStringLiteral("Drucken-Sonderseiten"));
    TabInfo = NeueSeite(PageControl4, "TabInfo", QStringLiteral("Info"));

    PageControl6 = Element<QTabWidget>(TabDrucken, "PageControl6");
    SeitenLayout(TabDrucken)->addWidget(PageControl6);
    // The diagram page in front of the forms is the hydraulics'.
    TabVDZ = NeueSeite(PageControl6, "TabVDZ", QStringLiteral("VDZ-Formulare"));

    PageControl2 = Element<QTabWidget>(TabRaumdaten, "PageControl2");
    SeitenLayout(TabRaumdaten)->addWidget(PageControl2, 1);
    TabLueftung = NeueSeite(PageControl2, "TabLueftung", QStringLiteral("Abmessungen"));
    TabFlaechen = NeueSeite(PageControl2, "TabFlaechen", QStringLiteral("Hüllflächen"));
    TabHKV = NeueSeite(PageControl2, "TabHKV", QStringLiteral("Heizkörper/Ventile"));
    TabFBH = NeueSeite(PageControl2, "TabFBH", QStringLiteral("Fußbodenheizung/Ventile/Verteiler"));
    TabLuftverbund = NeueSeite(PageControl2, "TabLuftverbund", QStringLiteral("Luftverbund/Zuschläge"));
    platform::setTabVisible(TabLuftverbund, false);

    // The circuit's results pages are the hydraulics'.
    PCErg = Element<QTabWidget>(TabHKErg, "PCErg");
    SeitenLayout(TabHKErg)->addWidget(PCErg, 3);

    PageControl3 = Element<QTabWidget>(TabHKErg, "PageControl3");
    SeitenLayout(TabHKErg)->addWidget(PageControl3, 2);
    // The hydraulics put their pages around the remarks page.
    TabAnmerkung = NeueSeite(PageControl3, "TabAnmerkung", QStringLiteral("Anmerkungen des Beraters"));
}

void TFrmVol::AufbauProjektdaten() {
    auto* form = new QFormLayout;
    auto* seite = SeitenLayout(TabProjektdaten);
    seite->addLayout(form);

    // Shown, not edited here: whole, as stored.
    const auto nurLesen = [this](const char* sName) {
        auto* e = Element<QLineEdit>(TabProjektdaten, sName);
        e->setReadOnly(true);
        return e;
    };
    EdStrasseObj = nurLesen("EdStrasseObj");
    EdPlzObj = nurLesen("EdPlzObj");
    EdOrtObj = nurLesen("EdOrtObj");
    EdKlimaOrtObj = nurLesen("EdKlimaOrtObj");
    EdKlimaTempObj = nurLesen("EdKlimaTempObj");
    EdKlimaPLZObj = nurLesen("EdKlimaPLZObj");
    EdKlimaPLZObj->hide();
    // A year: digits only (its range with the window's number fields).
    EdBaujahr = Element<QLineEdit>(TabProjektdaten, "EdBaujahr");

    auto* ort = new QHBoxLayout;
    ort->addWidget(EdPlzObj);
    ort->addWidget(EdOrtObj, 1);
    EdPlzObj->setMaximumWidth(80);
    form->addRow(QStringLiteral("Straße:"), EdStrasseObj);
    form->addRow(QStringLiteral("PLZ / Ort:"), ort);
    form->addRow(QStringLiteral("Klimastation:"), EdKlimaOrtObj);
    form->addRow(QStringLiteral("Norm-Außentemperatur [°C]:"), EdKlimaTempObj);
    form->addRow(QStringLiteral("Gebäudebaujahr:"), EdBaujahr);
    EdBaujahr->setMaximumWidth(80);

    // Air tightness and thermal bridges: shown only for room-by-room heat loads after
    // DIN EN/TS 12831.
    LabDichtheit =
        Element<QLabel>(TabProjektdaten, "LabDichtheit", QStringLiteral("Dichtheit der Gebäudehülle:"));
    CBDichtheit = Element<QComboBox>(TabProjektdaten, "CBDichtheit");
    CBDichtheit->addItems({QStringLiteral("dichte Fenster, üblich ab 1995"),
                           QStringLiteral("mittlere Dichtheit, 1977-94"),
                           QStringLiteral("erhebliche Undichtigkeiten")});
    CBDichtheit->setCurrentIndex(-1);
    BtnInfoD = Element<QPushButton>(TabProjektdaten, "BtnInfoD", QStringLiteral("?"));
    BtnInfoD->setAutoDefault(false);
    BtnInfoD->setMaximumWidth(30);
    LabWBR1 = Element<QLabel>(TabProjektdaten, "LabWBR1", QStringLiteral("Wärmebrückenzuschlag:"));
    CBWBR = Element<QComboBox>(TabProjektdaten, "CBWBR");
    CBWBR->addItems(
        {QString(),
         QStringLiteral("0,02 - neues Gebäude, hoher Grad der Wärmedämmung und Minimierung der WBR"),
         QStringLiteral("0,05 - neues Gebäude, Wärmebrückendetails in Anlehnung an Beiblatt 2 DIN 4108 "),
         QStringLiteral("0,10 - Standardwert (vereinfachtes Verfahren)"),
         QStringLiteral("0,15 - überwiegend Innendämmung vorhanden")});
    CBWBR->setCurrentIndex(0);
    LabWBR2 = Element<QLabel>(TabProjektdaten, "LabWBR2", QStringLiteral("W/m²K"));
    LabDIN = Element<QLabel>(TabProjektdaten, "LabDIN");
    LabDIN->setWordWrap(true);

    auto* din = new QGridLayout;
    din->addWidget(LabDichtheit, 0, 0);
    din->addWidget(CBDichtheit, 0, 1);
    din->addWidget(BtnInfoD, 0, 2);
    din->addWidget(LabWBR1, 1, 0);
    din->addWidget(CBWBR, 1, 1);
    din->addWidget(LabWBR2, 1, 2);
    din->setColumnStretch(1, 1);
    seite->addLayout(din);
    seite->addWidget(LabDIN);
    seite->addStretch(1);
    for (QWidget* w : QList<QWidget*>{LabDichtheit, CBDichtheit, BtnInfoD, LabWBR1, CBWBR, LabWBR2})
        w->hide();
}

void TFrmVol::PlatziereFenster() {
    move(platform::centredPosition(platform::screenSize(this), QSize(iBreite, iHoehe)));
    // On a smaller screen the window takes the screen (centred it would start off its left and top
    // edges); the pages scroll.
    platform::fitOnScreen(*this);
}

// The tree's place is the client area's left edge, above its button row, at the pages' left.
void TFrmVol::PlatziereProjektbaum(QWidget& baum, QWidget& knoepfe) {
    m_pBaum = &baum;
    m_pBaumKnoepfe = &knoepfe;
    baum.setParent(pClient);
    knoepfe.setParent(pClient);
    // Qt files a widget that changes its parent at the end of the window's focus chain: the tree
    // goes back before the pages, so that hiding it passes the focus on to the pages' tabs.
    pClient->setFocusPolicy(Qt::ClickFocus);
    QWidget::setTabOrder(pClient, &baum);
    pClient->setFocusPolicy(Qt::NoFocus);
    baum.setGeometry(0, 0, iBaumBreite, iHoehe - iTreeButtonsHoehe);
    knoepfe.setGeometry(0, iHoehe - iTreeButtonsHoehe, iBaumBreite, iTreeButtonsHoehe);
    baum.show();
    knoepfe.show();
}

// The tree keeps its width and stands above its button panel; the page control fills the rest,
// starting where it was put (the tree's width, or 0 while the tree is hidden).
void TFrmVol::AnordneFensterteile() {
    if (!pClient)
        return;
    const int h = pClient->height();
    if (m_pBaum) {
        m_pBaum->setGeometry(0, 0, m_pBaum->width(), std::max(0, h - iTreeButtonsHoehe));
        m_pBaumKnoepfe->setGeometry(0, std::max(0, h - iTreeButtonsHoehe), m_pBaum->width(), iTreeButtonsHoehe);
    }
    PageControl1->setGeometry(PageControl1->x(), 0, std::max(0, pClient->width() - PageControl1->x()), h);
}
