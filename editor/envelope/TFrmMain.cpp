/*
 * Builds the window for a room's envelope surfaces, loads the rows, and handles mode changes,
 * display and closing. The stored rows are read from the database into m_gespeichert, which stays
 * as the baseline for later saves. From there they are turned into the text rows of m_zeilen, and
 * the grid is filled from those. Calculations and edits belong in m_zeilen; the grid only shows
 * them, with its header in row 0, so model index i is grid row i + 1. bAnsichtsmodus decides what
 * can be edited, and changing it has to be followed by ModusAnwenden. The constructor depends on
 * its order: aliases, log, controls, lists, rows, and the timer last.
 */
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Flaechenspalten.h"
#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Nettoflaechen.h"
#include "editor/envelope/TFrmBTV.h"
#include "editor/envelope/TFrmInfo.h"
#include "editor/envelope/TFrmKZ.h"
#include "editor/envelope/TFrmZurueck.h"
#include "editor/envelope/THuellDialoge.h"
#include "editor/envelope/Zeilenfarben.h"
#include "editor/frame/Bilder.h"
#include "editor/frame/TIoDataWdm.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/TQorEinstellungen.h"

#include "platform/db/Database.h"
#include "schema/Spalten.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int iFormBreite = 1124;
constexpr int iFormHoehe = 732;

// Translates the column kinds of the row model into those of the grid. A list column is plain text
// to the grid, because its drop-down is a separate editor control laid over the cell, such as CBKZ
// or CBHR. Picture with text also counts as a picture column.
platform::ColumnKind GitterArt(TSpaltenArt e) {
    switch (e) {
    case TSpaltenArt::Zahl:
        return platform::ColumnKind::Number;
    case TSpaltenArt::Haken:
        return platform::ColumnKind::CheckBox;
    case TSpaltenArt::Bild:
    case TSpaltenArt::BildUndText:
        return platform::ColumnKind::Picture;
    case TSpaltenArt::Text:
    case TSpaltenArt::Liste:
        break;
    }
    return platform::ColumnKind::Text;
}

// The grid's 72 columns, from the one column description of the surface grid.
const platform::GridTable& FlaechenGitter() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid. The columns are added in the order of FlaechenSpalten(), and the Sp constants used as
    // column numbers depend on that order.
    static const platform::GridTable tabelle = [] {
        std::vector<platform::GridTableColumn> spalten;
        for (const TFlaechenSpaltenInfo& s : FlaechenSpalten()) {
            platform::GridTableColumn c;
            c.look.caption = s.sTitel;
            c.look.width = s.iBreite;
            c.look.kind = GitterArt(s.eArt);
            c.look.hidden = s.bVerborgen;
            // Gives only the starting state: ModusAnwenden sets the read-only flag of every column
            // again through SpalteNurLesen. A column that must stay locked in edit mode has to be
            // handled there too.
            c.look.readOnly = s.iSpalte == SpTran || s.iSpalte == SpUSan;
            c.field = s.sFeld;
            spalten.push_back(std::move(c));
        }
        return platform::GridTable(std::move(spalten));
    }();
    return tabelle;
}

void Fett(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// Does all the preparation, including the database work, before the window is shown. pIoData_ must
// not be null and must outlive the window: it is dereferenced here without a check, and closing
// the window still writes the result into it.
TFrmMain::TFrmMain(QWidget* pOwner, TIoDataQor* pIoData_, const QString& sAliasBauteile_,
                   const QString& sProjektName, const QString& sVersion, bool bIstzustand_)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmMain"));
    sAliasBauteile = sAliasBauteile_;
    bIstzustand = bIstzustand_;
    resize(iFormBreite, iFormHoehe);
    move(platform::centredPosition(platform::screenSize(this), QSize(iFormBreite, iFormHoehe)));
    // On a smaller screen the window takes the screen instead of starting off its edges.
    platform::fitOnScreen(*this);
    sTabelle = Spalten::QOR_Kor_Mastdat::Datei;
    // The aliases the editor window declared (program folder): the own ones when its working copy
    // exists there, else the sibling installation's.
    const bool bEigene = QFileInfo(platform::programPath(QStringLiteral("database_qor/temp"))).isDir();
    sAliasMain = bEigene ? QStringLiteral("qor_main") : QStringLiteral("nuvtal_main");
    sAliasTemp = bEigene ? QStringLiteral("qor_temp") : QStringLiteral("nuvtal_temp");
    // Needs sAliasMain, so the choice of aliases above has to come first.
    pFrmKZ = new TFrmKZ(this, sAliasMain);
    pFrmBTV = new TFrmBTV(this, bIstzustand);
    // Both shape pictures are loaded once and kept as images, because ZeigeZeilen puts one of the
    // two into every row each time it fills the grid.
    m_bildRechteck = LadeBildNachName(sAliasMain, QStringLiteral("TFrmMain.Image1")).toImage();
    m_bildForm = LadeBildNachName(sAliasMain, QStringLiteral("TFrmMain.Image2")).toImage();
    m_pIoDataWdm = std::make_unique<TIoDataWdm>();

    pIoData = pIoData_;
    pIoDataEigen = std::make_unique<TIoDataQor>();
    PruefeSSTVersion(*pIoData, *pIoDataEigen);

    // The log has to exist before FormCreate, since loading, the look-ups and the net areas write
    // to pBib without checking it.
    pBib = std::make_unique<TBib>();
    pBib->LogOeffnen(QStringLiteral("qor2fem.log"));
    const platform::Formats& f = platform::processFormats();
    pBib->LogSchreiben(QStringLiteral("------------------------"));
    pBib->LogSchreiben(QStringLiteral("aktueller DecimalSeparator: ") + f.decimalSeparator);
    pBib->LogSchreiben(QStringLiteral("aktueller ThousandSeparator: ") + f.thousandSeparator);
    pBib->LogSchreiben(QStringLiteral("aktuelles ShortDateFormat: ") + f.shortDateFormat);
    pBib->LogSchreiben(QStringLiteral("aktueller DateSeparator: ") + f.dateSeparator);

    sTypologie = LeseTypologie(TQorEinstellungen::StandardPfad());

    BaueFenster();
    InitGrdFlaeche();
    LadeHRListe();
    VerbindeZeilenoperationen();

    // The search offers every code of the table but KK, sorted.
    QStringList slSuche;
    for (const TKZEintrag& e : KZTabelle())
        if (QLatin1String(e.sKZ) != QLatin1String("KK"))
            slSuche << QLatin1String(e.sKZ);
    slSuche.sort();
    CBSearch->addItems(slSuche);
    CBSearch->setCurrentIndex(0);
    LabSearch->clear();
    LabHinw->clear();
    sLfdNrFeld = QStringLiteral("LfdNr0");
    Panel3->hide();
    Panel1->hide();
    CBKZ->clear();
    QStringList slKZ = LadeKZListe();
    slKZ.sort();
    CBKZ->addItems(slKZ);

    const QString sTitel = QStringLiteral("Erfassung der Hüllflächen: ") + sVersion + QStringLiteral(" - Projekt: ") +
                           sProjektName + QStringLiteral(", ") + pIoData->sHKName.str();
    setWindowTitle(sTitel);
    // bAnsichtsmodus is still true here, so this locks the editing controls and columns.
    // FormCreate unlocks them at its end by switching the mode.
    ModusAnwenden();
    setWindowTitle(sTitel + QStringLiteral(", ") + pIoData->sRaumName.str() + QStringLiteral(", ") +
                   (bIstzustand ? QStringLiteral("Variante: Ist-Zustand") : QStringLiteral("Variante: Sanierung")));
    pBib->LogSchreiben(windowTitle());
    // A width of 0 takes the column out of sight but leaves it in the grid, so the numbers of the
    // columns after it do not shift.
    GrdFlaeche->setColWidth(SpWD, 0);

    sKostenDialog = LeseKostenDialog(FemOptionenPfad());
    A2->setVisible(sKostenDialog == QLatin1String("1"));
    // Cancelled is the result until something else is set, so a window closed by its close box
    // also reports 0 to the caller.
    pIoData->iErgebnisFlaechen = 0;
    pBib->LogSchreiben(QStringLiteral("Konstruktor durchlaufen"));
    pBib->LogSpeichern();

    FormCreate();

    // Started last, so that the first tick, one second later at the earliest, finds the controls
    // built and the rows loaded.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFrmMain::Timer1Timer);
    Timer1->start();
}

TFrmMain::~TFrmMain() {
    // Taken off the application first, so that events arriving while the window is being torn down
    // no longer reach eventFilter. The log lines below still work because pBib is released only
    // after this body has run.
    qApp->removeEventFilter(this);
    pBib->LogSchreiben(QStringLiteral("Anwendung wird beendet"));
    pBib->LogSpeichern();
}

// Creates the controls and stores them in the members, which the rest of the class uses without
// null checks, so this must run before InitGrdFlaeche, LadeHRListe and ModusAnwenden. The controls
// belong to their Qt parents; the member pointers do not own them. Push buttons have to be created
// before the loop near the end that takes their autoDefault away. That loop compares window() with
// this, so buttons in dialogs parented to this window are left alone.
void TFrmMain::BaueFenster() {
    using platform::Element;
    platform::setColor(this, QColor(238, 238, 238));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 4, 16, 4);

    auto* menue = new QMenuBar(this);
    // A QDialog has no menu bar area of its own, so the layout reserves the space above the
    // contents.
    v->setMenuBar(menue);
    Datei = Element<QMenu>(menue, "Datei", QStringLiteral("&Datei"));
    Speichere = Element<QAction>(Datei, "Speichere", QStringLiteral("&Speichern und schließen"));
    Abbrechen = Element<QAction>(Datei, "Abbrechen", QStringLiteral("&Abbrechen und schließen"));
    auto* Bearbeiten = Element<QMenu>(menue, "Bearbeiten", QStringLiteral("&Bearbeiten"));
    Menu_Einfuegen = Element<QAction>(Bearbeiten, "Menu_Einfuegen", QStringLiteral("Zeile einfügen   F8"));
    Menu_Kopieren = Element<QAction>(Bearbeiten, "Menu_Kopieren", QStringLiteral("Zeile kopieren   F10"));
    Loeschen = Element<QAction>(Bearbeiten, "Loeschen", QStringLiteral("Zeile löschen"));
    DelAll = Element<QAction>(Bearbeiten, "DelAll", QStringLiteral("Tabelle leeren"));
    Bearbeiten->addSeparator();
    Menu_Auswahl = Element<QAction>(Bearbeiten, "Menu_Auswahl", QStringLiteral("Bauteil auswählen     F7"));
    HiRi = Element<QAction>(Bearbeiten, "HiRi", QStringLiteral("Himmelsrichtungen ändern"));
    auto* Einstellungen = Element<QMenu>(menue, "Einstellungen", QStringLiteral("&Einstellungen"));
    TypologieAuswaehlen = Element<QAction>(Einstellungen, "Typologie", QStringLiteral("Typologie &auswählen"));
    auto* Hilfe = Element<QMenu>(menue, "Hilfe", QStringLiteral("&?"));
    UebersichtKZ = Element<QAction>(Hilfe, "UebersichtKZ", QStringLiteral("Übersicht  über Bauteil-Kennzeichen   F1"));
    connect(Speichere, &QAction::triggered, this, &TFrmMain::BtnOkClick);
    connect(Abbrechen, &QAction::triggered, this, &TFrmMain::BtnExitClick);
    UebersichtVerz = Element<QAction>(Hilfe, "UebersichtVerz", QStringLiteral("Datenbank-Verzeichnisse"));
    connect(UebersichtKZ, &QAction::triggered, this, &TFrmMain::ZeigeKZHilfe);
    connect(TypologieAuswaehlen, &QAction::triggered, this, &TFrmMain::Typologieauswhlen1Click);
    connect(UebersichtVerz, &QAction::triggered, this, &TFrmMain::UebersichtVerzClick);

    PopAuswahl = new QMenu(this);
    PopAuswahl->setObjectName(QStringLiteral("PopAuswahl"));
    A1 = Element<QAction>(PopAuswahl, "A1", QStringLiteral("Ist-Zustand und Sanierung"));
    A2 = Element<QAction>(PopAuswahl, "A2", QStringLiteral("Sanierungskosten"));
    A2->setEnabled(false);

    // Tool row: mode, row operations, code search, mode indicator.
    Panel2 = Element<QWidget>(this, "Panel2");
    auto* h = new QHBoxLayout(Panel2);
    h->setContentsMargins(0, 0, 0, 0);
    BtnEdit = Element<QPushButton>(Panel2, "BtnEdit", QStringLiteral("Umschalten auf Bearb.-Modus "));
    h->addWidget(BtnEdit);
    // Takes the pointer by reference, so the call itself fills the member. The maximum width is
    // the text width plus 24 pixels: a caption of 40 pixels gives a button of at most 64.
    auto knopf = [&](QPushButton*& b, const char* sName, const QString& sText, const QString& sHinweis) {
        b = Element<QPushButton>(Panel2, sName, sText);
        b->setToolTip(sHinweis);
        // As narrow as its text: the row must fit a small screen.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(sText) + 24);
        h->addWidget(b);
    };
    knopf(BtnNew, "BtnNew", QStringLiteral("Neu"), QStringLiteral("Zeile einfügen mit F8"));
    knopf(BtnCopy, "BtnCopy", QStringLiteral("Kopieren"), QStringLiteral("Zeile kopieren mit F10"));
    knopf(BtnDelete, "BtnDelete", QStringLiteral("Löschen"), QStringLiteral("Zeile löschen"));
    knopf(BtnHoch, "BtnHoch", QStringLiteral("▲"), QString());
    knopf(BtnRunter, "BtnRunter", QStringLiteral("▼"), QString());
    knopf(BtnAuswahl, "BtnAuswahl", QStringLiteral("wählen"), QStringLiteral("Bauteil wählen"));
    knopf(BtnSummen, "BtnSummen", QStringLiteral("Summen"), QStringLiteral("Übersicht mit F4 anzeigen."));
    knopf(BtnSave, "BtnSave", QStringLiteral("Speichern"), QString());
    // Has to follow the calls of knopf, which would otherwise set the width from the text again.
    BtnHoch->setMaximumWidth(28);
    BtnRunter->setMaximumWidth(28);
    CBSearch = Element<QComboBox>(Panel2, "CBSearch");
    CBSearch->setToolTip(QStringLiteral("KZ suchen...."));
    h->addWidget(CBSearch);
    LabSearch = Element<QLabel>(Panel2, "LabSearch");
    h->addWidget(LabSearch);
    h->addStretch(1);
    v->addWidget(Panel2);
    connect(BtnEdit, &QPushButton::clicked, this, &TFrmMain::PnlEditClick);
    connect(BtnSave, &QPushButton::clicked, this, &TFrmMain::BtnSaveClick);

    GrdFlaeche = Element<platform::Grid>(this, "GrdFlaeche");
    v->addWidget(GrdFlaeche, 1);

    // Comment, body and the room's totals under the grid.
    auto* Panel4 = Element<QWidget>(this, "Panel4");
    auto* g = new QHBoxLayout(Panel4);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(Element<QLabel>(Panel4, "LabKomm", QStringLiteral("Kommentar:")));
    EdKomm = Element<QLineEdit>(Panel4, "EdKomm");
    // As the page fields: typing stops at 255, a longer stored comment is shown whole.
    TBib::SetzeLaenge(EdKomm, 255);
    g->addWidget(EdKomm, 2);
    g->addWidget(Element<QLabel>(Panel4, "LabKoerper", QStringLiteral("aus Körper:")));
    EdKoerper = Element<QLineEdit>(Panel4, "EdKoerper");
    EdKoerper->setReadOnly(true);
    g->addWidget(EdKoerper, 1);
    ImBt = Element<QLabel>(Panel4, "ImBt");
    // The label keeps a size of 1 × 1 until ZeigeBauteilskizze has a picture for it. Scaled
    // contents make a sketch of any size fit the fixed frame it then gets.
    ImBt->setScaledContents(true);
    ImBt->setFixedSize(1, 1);
    g->addWidget(ImBt);
    v->addWidget(Panel4);

    // The room's totals: each value before its unit "W".
    auto* Panel5 = Element<QWidget>(this, "Panel5");
    auto* su = new QHBoxLayout(Panel5);
    su->setContentsMargins(0, 0, 0, 0);
    // Adds one total as title, value and unit. The two optional pointers hand the title and unit
    // labels back to callers that need them later, as for the thermal bridge supplement; the other
    // totals leave them null.
    auto summe = [&](QLabel*& lab, const char* sName, const QString& sTitel, QLabel** pTitel = nullptr,
                     QLabel** pEinheit = nullptr) {
        auto* t = new QLabel(sTitel, Panel5);
        lab = Element<QLabel>(Panel5, sName);
        Fett(lab);
        // Measured after Fett, so the width is that of six digits in bold. Values up to that
        // length do not move the labels beside them.
        lab->setMinimumWidth(lab->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* e = new QLabel(QStringLiteral("W"), Panel5);
        su->addWidget(t);
        su->addWidget(lab);
        su->addWidget(e);
        su->addSpacing(12);
        if (pTitel)
            *pTitel = t;
        if (pEinheit)
            *pEinheit = e;
    };
    summe(LabTransmissionGes, "LabTransmissionGes", QStringLiteral("Transmissionsverluste:"));
    summe(LabLueftungGes, "LabLueftungGes", QStringLiteral("Lüftungswärmeverluste:"));
    summe(LabWBRGes, "LabWBRGes", QStringLiteral("Wärmebrückenzuschlag:"), &Label10, &LabWBRE);
    Label10->setObjectName(QStringLiteral("Label10"));
    LabWBRE->setObjectName(QStringLiteral("LabWBRE"));
    summe(LabRHzLastGes, "LabRHzLastGes", QStringLiteral("Berechn. Raumheizlast:"));
    su->addStretch(1);
    v->addWidget(Panel5);
    LabHinw = Element<QLabel>(this, "LabHinw");
    Fett(LabHinw);
    platform::setFontColor(LabHinw, QColor(128, 0, 0));
    // With the Ignored policy a long message is cut off instead of forcing the window wider.
    // PnlStatus below is set up the same way.
    LabHinw->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    v->addWidget(LabHinw);
    platform::onExit(EdKomm, [this] { MemoKommExit(); });
    platform::onExit(EdKoerper, [this] { MemoKommExit(); });

    // Construction type and the building's figures: kept for the save, never shown.
    Panel1 = Element<QWidget>(this, "Panel1");
    auto* p1 = new QHBoxLayout(Panel1);
    RBSchwer = Element<QRadioButton>(Panel1, "RBSchwer", QStringLiteral("schwere Bauweise"));
    RBLeicht = Element<QRadioButton>(Panel1, "RBLeicht", QStringLiteral("leichte Bauweise (z.B. Holzfachwerk)"));
    p1->addWidget(RBSchwer);
    p1->addWidget(RBLeicht);
    Panel3 = Element<QWidget>(this, "Panel3");

    auto* unten = new QHBoxLayout;
    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameShape(QFrame::StyledPanel);
    PnlStatus->setMinimumWidth(60);
    PnlStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LabZYR = Element<QLabel>(this, "LabZYR", QStringLiteral("P"));
    LabZYR->setFrameShape(QFrame::StyledPanel);
    unten->addWidget(LabZYR);
    unten->addWidget(PnlStatus, 1);
    // The mode indicator with its hint, right beside the ways out.
    LabHinweis = Element<QLabel>(this, "LabHinweis",
                                 QStringLiteral("Hier klicken, um in den Bearbeitungsmodus zu wechseln -->"));
    Fett(LabHinweis);
    platform::setFontColor(LabHinweis, Qt::blue);
    unten->addWidget(LabHinweis);
    PnlEdit = Element<QPushButton>(this, "PnlEdit", QStringLiteral("Ansichtsmodus"));
    PnlEdit->setMinimumSize(130, 24);
    // Yellow stands for view mode and matches the initial value of bAnsichtsmodus. From then on
    // PnlEditClick changes flag, colour and captions together.
    FaerbePnlEdit(QColor(255, 255, 0));
    PnlEdit->setToolTip(QStringLiteral("Hier können Sie vom Ansichtsmodus in den Bearbeitenmodus umschalten."));
    unten->addWidget(PnlEdit);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und schließen"));
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen und schließen"));
    unten->addWidget(BtnOk);
    unten->addWidget(BtnExit);
    v->addLayout(unten);
    connect(PnlEdit, &QPushButton::clicked, this, &TFrmMain::PnlEditClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmMain::BtnOkClick);
    // No button of the window is pressed by Enter: a key meant for the grid must not switch the
    // mode or leave the window.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->window() == this)
            b->setAutoDefault(false);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmMain::BtnExitClick);

    // In-place editors of the list columns (bound by the cell editing).
    CBKZ = Element<QComboBox>(this, "CBKZ");
    CBKZ->hide();
    CBHR = Element<QComboBox>(this, "CBHR");
    CBHR->hide();
    setMinimumHeight(400);
}

// Sets up the columns and connects the grid's signals. It needs the controls from BaueFenster and
// leaves the grid without data rows.
void TFrmMain::InitGrdFlaeche() {
    GrdFlaeche->setDefaultColWidth(65);
    FlaechenGitter().setUp(*GrdFlaeche);
    TBib::SetzeTextSpalten(GrdFlaeche->cells(), FlaechenGitter(), Spalten::QOR_Kor_Mastdat::Tabelle);
    // F2 shows the hand-over values (FormKeyUp); it does not open the cell as well.
    GrdFlaeche->setEditTriggers(GrdFlaeche->editTriggers() & ~QAbstractItemView::EditKeyPressed);
    GrdFlaeche->setDefaultRowHeight(19);
    QFont f = GrdFlaeche->font();
    f.setPointSize(8);
    GrdFlaeche->setFont(f);
    // One row means the header alone. PnlEditClick relies on this when it tests for more than one
    // row to see whether the room has any surfaces.
    GrdFlaeche->setRows(1);
    connect(GrdFlaeche, &platform::Grid::cellClicked, this, &TFrmMain::GrdFlaecheClick);
    connect(GrdFlaeche, &platform::Grid::cellChanged, this, &TFrmMain::GrdFlaecheCellChanged);
    connect(GrdFlaeche, &platform::Grid::checkBoxChanged, this, &TFrmMain::GrdFlaecheCheckBoxChanged);
    BaueZelleneditoren();
    connect(GrdFlaeche, &platform::Grid::mouseMoved, this, [this] {
        // Clears the hint on the eleventh mouse move after the last reset: moves 1 to 10 only
        // count up, the next one makes the counter 11. SpaltenHilfeText sets it back to 0, so a
        // newly shown help text gets the full span again.
        if (++iMausZaehler > 10) {
            iMausZaehler = 0;
            GrdFlaeche->setHint(QString());
        }
    });
}

// The eight compass points in German letters, sorted, after an empty entry that lets a surface be
// without an orientation.
void TFrmMain::LadeHRListe() {
    CBHR->clear();
    CBHR->addItems({QString(), QStringLiteral("N"), QStringLiteral("NO"), QStringLiteral("NW"), QStringLiteral("O"),
                    QStringLiteral("S"), QStringLiteral("SO"), QStringLiteral("SW"), QStringLiteral("W")});
}

// Loads the room and brings the window into its first usable state. The order matters: the rows
// are calculated and formatted before their state is recorded, shown before one is selected, and
// the mode is switched last because that step works on the current row.
void TFrmMain::FormCreate() {
    pBib->LogSchreiben(QStringLiteral("IDsEintragen"));
    pBib->LogSpeichern();
    // Marks, identifiers and numbers in one transaction; after an error nothing is changed and
    // the room's rows are still shown.
    TLoeschmarken vorher;
    // An empty result means the preparation failed, which is different from 0. Only after a
    // success are the former delete marks kept in m_markenVorher, so that closeEvent can put them
    // back.
    const std::optional<int> n = BereiteHuelltabelleVor(sAliasTemp, pIoData->sProjektID, &vorher);
    if (n)
        m_markenVorher = std::move(vorher);
    // Rows are read after a failed preparation as well as for a count above 0. With a count of 0
    // the grid keeps only its header, and PnlEditClick below creates the first row.
    if (!n || *n > 0) {
        DatenEinlesen();
        bNeuBerechnen = true;
    }
    // Net areas and formatting come before MerkeGitterstand, because that call records the state
    // later saves compare with. Recorded earlier, the texts derived here would look like edits by
    // the user.
    NettoFlaechenBerechnung();
    SpaltenFormatieren(m_zeilen);
    // The rows shown as they are stored: a save passes over them until they are edited.
    MerkeGitterstand(m_gespeichert, m_zeilen);
    ZeigeZeilen();
    if (!m_zeilen.isEmpty())
        GrdFlaeche->selectCell(SpKZ, 1);
    ZeilenFaerben();
    // The flag starts as view mode, so this call switches to edit mode. It also sets bBearbeitet,
    // which makes closeEvent ask its question even if nothing has been typed.
    PnlEditClick();
    pBib->LogSchreiben(QStringLiteral("FormCreate durchlaufen"));
    pBib->LogSpeichern();
}

// Reads the stored rows of the room and rebuilds m_zeilen from them, one row per record in the
// same order. After a database error both lists end up empty and the method still runs to its end,
// so the window opens without rows.
void TFrmMain::DatenEinlesen() {
    pBib->LogSchreiben(QStringLiteral("DatenEinlesen"));
    LogDatenbankOrdner();
    if (sAliasBauteile == QLatin1String("qor_main"))
        LabZYR->setText(QStringLiteral("V"));
    const bool bOk = platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler"),
         QStringLiteral("SQL Error #1")},
        [&] {
            m_gespeichert =
                LeseGespeicherteRaumZeilen(sAliasTemp, pIoData->sProjektID, pIoData->sHKID, pIoData->sRaumID);
        });
    // The assignment in the lambda does not happen when the read throws, so an older baseline
    // could survive. It is emptied to match the empty rows built below.
    if (!bOk)
        m_gespeichert = {};
    m_zeilen.clear();
    const QList<TQOR_Kor_MastdatZeile>& gespeichert = m_gespeichert.zeilen;
    const auto fnBeschreibung = [this](const QString& sCode) { return LeseBt(sCode); };
    for (qsizetype i = 0; i < gespeichert.size(); ++i)
        m_zeilen << ZeileAusDatensatz(gespeichert.at(i), int(i) + 1, pIoData->iZiel, fnBeschreibung);
    // The rows must exist in the grid before the pictures are set, because those address grid rows
    // 1 to n.
    ZeigeZeilen();
    // The code picture follows the stored code until the row is edited.
    for (qsizetype i = 0; i < gespeichert.size(); ++i)
        GrdFlaeche->setPicture(SpKZBild, int(i) + 1,
                               pFrmKZ->BildFuerKZ(gespeichert.at(i).sKZ_Neu));
    if (bOk) {
        // 1 selects the heavy and 2 the light construction. Any other value changes neither
        // button.
        if (pIoData->iBauweise == 1)
            RBSchwer->setChecked(true);
        else if (pIoData->iBauweise == 2)
            RBLeicht->setChecked(true);
    }
    // The header is not a record: with five surfaces the grid has six rows and the status line
    // says 5.
    PnlStatus->setText(QStringLiteral(" Anzahl der Datensätze: ") + QString::number(GrdFlaeche->rows() - 1));
    pBib->LogSchreiben(QStringLiteral("Alias für Q: ") + sAliasTemp);
    pBib->LogSchreiben(QStringLiteral("DatenEinlesen durchlaufen"));
    pBib->LogSpeichern();
}

// Database errors are caught in here and end as log lines, so a missing sibling installation or
// component folder does not stop the loading of the room. Besides logging, it fills sNuvtalPfad.
void TFrmMain::LogDatenbankOrdner() {
    // Where the sibling installation and the component tables lie: for the log only.
    try {
        sNuvtalPfad = TBib::AliasPfad(QStringLiteral("nuvtal_main"));
        pBib->LogSchreiben(QStringLiteral("Parvane-Programm vorhanden?"));
        pBib->LogSchreiben(QStringLiteral("Verzeichnis:") + sNuvtalPfad);
        pBib->LogSchreiben(QFileInfo(sNuvtalPfad).isDir() ? QStringLiteral("Verzeichnis gefunden.")
                                                          : QStringLiteral("Verzeichnis nicht gefunden."));
    } catch (const platform::db::DbError&) {
        pBib->LogSchreiben(QStringLiteral("Parvane-Programm nicht vorhanden"));
    }
    pBib->LogSpeichern();
    pBib->LogSchreiben(QStringLiteral("Verwendeter Alias für die eigenen Bauteile: ") + sAliasBauteile);
    try {
        const QString sOrdner = TBib::AliasPfad(sAliasBauteile);
        // An alias whose folder does not exist is turned into the same exception as a failed alias
        // look-up, so both cases end in the one "nicht gefunden" line below.
        if (!QFileInfo(sOrdner).isDir())
            throw platform::db::DbError(sOrdner);
        pBib->LogSchreiben(QStringLiteral("Verzeichnis für Alias ") + sAliasBauteile + QStringLiteral(" gefunden: ") +
                           sOrdner);
        for (const QLatin1String sTabelle : {Spalten::Ist_baut::Tabelle, Spalten::ZYR_Istb::Tabelle}) {
            const QString sPfad = sOrdner + QLatin1Char('/') + sTabelle;
            const bool bDa = platform::db::tableExists(sAliasBauteile, sTabelle);
            pBib->LogSchreiben(QStringLiteral("Datei ") + sPfad +
                               (bDa ? QStringLiteral(" gefunden.") : QStringLiteral(" nicht gefunden.")));
        }
    } catch (const platform::db::DbError&) {
        pBib->LogSchreiben(QStringLiteral("Verzeichnis für Alias ") + sAliasBauteile + QStringLiteral(" nicht gefunden."));
    }
    pBib->LogSpeichern();
}

// Writes the whole model into the grid and adjusts the number of rows, so it has to be called
// after rows were added or removed. Row colours and the code pictures are not set here. For single
// changed cells ZeigeAenderungen is enough.
void TFrmMain::ZeigeZeilen() {
    platform::GridModel& g = GrdFlaeche->cells();
    platform::GridModel::Batch batch(g);
    g.setRows(int(m_zeilen.size()) + 1);
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const int r = int(i) + 1;
        const TFlaechenZeile& z = m_zeilen.at(i);
        for (int c = 0; c < iAnzFlaechenSpalten; ++c) {
            g.setCell(c, r, z.Text(c));
            // These three columns carry a tick besides their text, and the tick is held separately
            // in the row. A further tick column would have to be added here and in
            // ZeigeAenderungen.
            if (c == SpAbziehen || c == SpManUWert || c == SpManTemp)
                g.setChecked(c, r, z.Haken(c));
        }
        // An empty formula text stands for the plain rectangle; any other text gets the picture
        // for a special shape.
        g.setPicture(SpFormel, r, z.Text(SpFormel).isEmpty() ? m_bildRechteck : m_bildForm);
    }
}

// Grid row 3 is index 2, and the header row gives -1. Callers have to rule out a negative result
// before they index the rows with it.
int TFrmMain::AktuelleZeile() const {
    return GrdFlaeche->currentGridRow() - 1;
}

// The changes carry model indices, hence the + 1 for the grid. They must come from the present
// m_zeilen: after a row was deleted or moved, an old list would hit the wrong row or run past the
// end. Texts and ticks are refreshed, pictures and colours are not.
void TFrmMain::ZeigeAenderungen(const TZellAenderungen& aend) {
    for (const TZelle& zelle : aend.Zellen()) {
        const TFlaechenZeile& z = m_zeilen.at(zelle.iZeile);
        GrdFlaeche->setCell(zelle.iSpalte, zelle.iZeile + 1, z.Text(zelle.iSpalte));
        if (zelle.iSpalte == SpAbziehen || zelle.iSpalte == SpManUWert || zelle.iSpalte == SpManTemp)
            GrdFlaeche->setChecked(zelle.iSpalte, zelle.iZeile + 1, z.Haken(zelle.iSpalte));
    }
}

void TFrmMain::ZeilenFaerben() {
    platform::GridModel& g = GrdFlaeche->cells();
    platform::GridModel::Batch batch(g);
    const int iAkt = GrdFlaeche->currentGridRow();
    // First every row gets the colour its contents call for, which also clears the highlight of
    // the row that was current before. Both limits are checked because grid and model may differ
    // in length for a moment.
    for (int r = 1; r < g.rows() && r - 1 < m_zeilen.size(); ++r)
        g.setRowColors(r, ZeilenFarbe(m_zeilen.at(r - 1)), Qt::black);
    if (iAkt > 0 && iAkt < g.rows()) {
        // Has to come after the loop, which would otherwise paint over it. The cell colours in
        // turn follow the row colour, so that the current cell stands out within the current row.
        g.setRowColors(iAkt, kFarbeAktuelleZeile, Qt::white);
        g.setCellColor(GrdFlaeche->currentGridCol(), iAkt, kFarbeAktuelleZelle);
        g.setCellFontColor(GrdFlaeche->currentGridCol(), iAkt, kSchriftAktuelleZelle);
    }
}

QString TFrmMain::SpaltenHilfeText() {
    // Restarts the count of mouse moves after which the hint is cleared, even when the column has
    // no help text and the earlier hint stays.
    iMausZaehler = 0;
    const int c = GrdFlaeche->currentGridCol();
    if (c >= 0 && c < iAnzFlaechenSpalten && !FlaechenSpalten()[size_t(c)].sHilfe.isEmpty())
        GrdFlaeche->setHint(FlaechenSpalten()[size_t(c)].sHilfe);
    return GrdFlaeche->hint();
}

// The look-ups and the net areas write their lines; the file follows with the window's next log
// save (at the latest when it closes): rewriting it on every click or tick would cost more than
// the work logged.
QString TFrmMain::LeseBt(const QString& sCode, double* pKWert, double* pGWert) {
    pBib->LogSchreiben(QStringLiteral("LeseBt"));
    // The leading :: is needed because the member function hides the free function of the same
    // name. The table to search is worked out from the code itself.
    return ::LeseBt(sAliasBauteile, sCode, BauteilTabelle(sCode), pKWert, pGWert);
}

std::optional<QByteArray> TFrmMain::LeseBild(const QString& sCode) {
    pBib->LogSchreiben(QStringLiteral("LeseBild"));
    return ::LeseBild(sAliasBauteile, sCode, BauteilTabelle(sCode));
}

QString TFrmMain::LeseKoerper(const QString& sKoerperID) {
    pBib->LogSchreiben(QStringLiteral("LeseKoerper"));
    return ::LeseKoerper(sAliasTemp, pIoData->sProjektID, pIoData->sHKID, pIoData->sRaumID, sKoerperID);
}

// Works on m_zeilen in place. Both pointers may stay null, as in FormCreate, which draws the whole
// grid afterwards anyway. A caller that passes pAend can hand the collected cells to
// ZeigeAenderungen.
void TFrmMain::NettoFlaechenBerechnung(TZellAenderungen* pAend, std::vector<TZuGrosserAbzug>* pZuGross) {
    pBib->LogSchreiben(QStringLiteral("Start NettoFlaechenBerechnung..."));
    ::NettoFlaechenBerechnung(m_zeilen, pAend, pZuGross);
    pBib->LogSchreiben(QStringLiteral("NettoFlaechenBerechnung durchlaufen"));
}

void TFrmMain::ZeigeBauteilskizze(const QString& sCode) {
    // An empty code is not looked up in the database. It ends in the same branch as a missing
    // picture or bytes that cannot be read as an image.
    const std::optional<QByteArray> bild = sCode.isEmpty() ? std::nullopt : LeseBild(sCode);
    QPixmap p;
    if (bild && p.loadFromData(*bild)) {
        ImBt->setPixmap(p);
        ImBt->setFixedSize(110, 98);
    } else {
        // The old picture stays, out of sight.
        ImBt->setFixedSize(1, 1);
    }
}

// Swaps two sets of columns by their widths: in the actual state the first three get 30, 45 and 30
// and the others 0; for the renovation the first three get 0 and the others 30, 45 and 50. Nothing
// changes while no data row is current.
void TFrmMain::SpaltenNachZustand() {
    if (m_zeilen.isEmpty() || GrdFlaeche->currentGridRow() < 1)
        return;
    GrdFlaeche->setColWidth(SpWDIst, bIstzustand ? 30 : 0);
    GrdFlaeche->setColWidth(SpWLSIst, bIstzustand ? 45 : 0);
    GrdFlaeche->setColWidth(SpProzent, bIstzustand ? 30 : 0);
    GrdFlaeche->setColWidth(SpWDSan, bIstzustand ? 0 : 30);
    GrdFlaeche->setColWidth(SpWLSSan, bIstzustand ? 0 : 45);
    GrdFlaeche->setColWidth(SpUSan, bIstzustand ? 0 : 50);
}

// Brings all controls in line with bAnsichtsmodus without changing the flag itself. It may be
// called repeatedly, and a new control that changes data has to be added to the lists here to be
// locked in view mode.
void TFrmMain::ModusAnwenden() {
    const bool bFrei = !bAnsichtsmodus;
    for (QAction* a : {Speichere, Menu_Einfuegen, Menu_Kopieren, Menu_Auswahl, Loeschen, DelAll, HiRi})
        a->setEnabled(bFrei);
    for (QPushButton* b : {BtnNew, BtnCopy, BtnDelete, BtnHoch, BtnRunter, BtnSave, BtnAuswahl})
        b->setEnabled(bFrei);
    BtnOk->setVisible(bFrei);
    BtnExit->setText(bFrei ? QStringLiteral("Abbrechen und schließen") : QStringLiteral("Verlassen"));
    // The grid stays enabled in view mode too, so that rows can still be selected and scrolled.
    // Editing is prevented column by column in the loop below.
    GrdFlaeche->setEnabled(true);
    Panel1->setEnabled(bFrei);
    EdKomm->setEnabled(bFrei);
    for (int c = 0; c < iAnzFlaechenSpalten; ++c)
        GrdFlaeche->setColReadOnly(c, SpalteNurLesen(c, bFrei));
}

void TFrmMain::PnlEditClick() {
    if (bAnsichtsmodus) {
        bAnsichtsmodus = false;
        FaerbePnlEdit(QColor(128, 255, 0));
        PnlEdit->setText(QStringLiteral("Bearbeitungsmodus"));
        BtnEdit->setText(QStringLiteral("Umschalten auf Ansichts-Modus"));
        // Not taken back when the window returns to view mode, so closing from there still asks
        // before unsaved changes are dropped.
        bBearbeitet = true;
        LabHinweis->hide();
    } else {
        // The flag changes before the question is asked, so BtnSaveClick already runs with view
        // mode set. The answer only decides about saving: after No the window is in view mode as
        // well, and the edits remain in m_zeilen.
        bAnsichtsmodus = true;
        FaerbePnlEdit(QColor(255, 255, 0));
        PnlEdit->setText(QStringLiteral("Ansichtsmodus"));
        BtnEdit->setText(QStringLiteral("Umschalten auf Bearb.-Modus"));
        LabHinweis->show();
        // Yes saves as the save button does: defaults, numbering, the checked save, re-use list.
        if (platform::showMessage(QStringLiteral("Wollen Sie die Daten übernehmen ?"),
                                  QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                                  platform::Icon::Question) == platform::Answer::Yes)
            BtnSaveClick();
    }
    ModusAnwenden();
    // The header counts as a row, so more than one means there are surfaces. The click handler
    // then brings comment, help text and colours up to date for the current row.
    if (GrdFlaeche->rows() > 1) {
        GrdFlaecheClick();
    } else {
        // A room without rows gets one empty row to start with.
        m_zeilen << NeueEditorZeile(NeuerZeilenSchluessel());
        m_zeilen.last().Text(SpNr) = QStringLiteral("001");
        // The new row exists only in the model so far; the grid must be filled before its row 1
        // can be selected.
        ZeigeZeilen();
        GrdFlaeche->selectCell(SpKZ, 1);
        GrdFlaecheClick();
    }
}

// Only asks for the window to close. closeEvent can still refuse, and the window then stays open
// with the result at 0.
void TFrmMain::BtnExitClick() {
    pIoData->iErgebnisFlaechen = 0;
    close();
}

// Every way of closing passes through here. The question appears while the rows are not taken over
// and the window is in edit mode or has been in it before. Declining returns early, before the
// delete marks are touched.
void TFrmMain::closeEvent(QCloseEvent* event) {
    if (bNichtUebernommen && (!bAnsichtsmodus || bBearbeitet)) {
        if (platform::showMessage(
                QStringLiteral("Wollen Sie wirklich abbrechen ?\n\nEs werden keine Änderungen gespeichert !\n\n"),
                QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                platform::Icon::Question) == platform::Answer::Yes) {
            pIoData->iErgebnisFlaechen = 0;
            // Once confirmed, a further close event does not ask again.
            bNichtUebernommen = false;
        } else {
            event->ignore();
            BtnExit->setFocus();
            return;
        }
    }
    BtnExit->setFocus();
    // Closed without a row stored: the table is left as the window found it, marks included.
    if (m_markenVorher) {
        // m_markenVorher holds a value only if the preparation succeeded and no save has used it
        // up. It is reset right after, so a second close event does not write the old marks again.
        GibLoeschmarkenZurueck(sAliasTemp, *m_markenVorher);
        m_markenVorher.reset();
    }
    QDialog::closeEvent(event);
}

// Raising and activating happen on every show event, but the focus moves to the grid only when the
// program shows the window. When the window system restores it, for example from minimised, the
// control the user was in keeps the focus.
void TFrmMain::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    // The keyboard starts in the grid (typing, Alt+Down on a list cell), not on a button.
    if (!event->spontaneous())
        GrdFlaeche->setFocus(Qt::ActiveWindowFocusReason);
}

void TFrmMain::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc that no cell editor took do nothing here: neither presses a button (the window
    // has no default button) nor leaves the window (the dialog's own Esc would close it without
    // the close question). The ways out are the buttons, the menu and the close box.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Called when either of the two fields under the grid loses the focus. The text goes to the row
// that is current at that moment, so the field has to be left before the selection moves on. Model
// and grid are both set: the model is what gets calculated and saved, the grid only shows it. With
// no data row current nothing is written.
void TFrmMain::MemoKommExit() {
    const int r = GrdFlaeche->currentGridRow();
    if (r < 1 || r > m_zeilen.size())
        return;
    m_zeilen[r - 1].Text(SpKommentar) = EdKomm->text();
    GrdFlaeche->setCell(SpKommentar, r, EdKomm->text());
}

void TFrmMain::ZeigeKZHilfe() {
    TFrmInfo info(this, sAliasMain);
    platform::execModal(info);
}

void TFrmMain::FaerbePnlEdit(const QColor& farbe) {
    // A style sheet, because the style paints buttons with its own gradient over the palette.
    PnlEdit->setStyleSheet(QStringLiteral("QPushButton#PnlEdit { background-color: %1; border: 1px solid gray; }")
                               .arg(farbe.name()));
}

void TFrmMain::SetzeLueftungGes(const QString& s) {
    LabLueftungGes->setText(s);
}

void TFrmMain::SetzeWBRGes(const QString& s) {
    LabWBRGes->setText(s);
}
