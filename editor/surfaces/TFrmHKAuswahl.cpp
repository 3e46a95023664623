/*
 * Lets the user pick a radiator from a list computed from the catalogue for a given flow
 * temperature, room temperature and load. The temperatures, the load and bWaermepumpe must be set
 * before InitHKAuswahlDialog, which fills the controls and lists for the first time. After that a
 * change of construction, share, step or filter leads to DatenAnzeigen, which runs Auflisten.
 * Listing processes events, so a change can arrive in the middle of it; m_bListet and m_bNochmal
 * turn that into another pass instead of a nested one. After accept the caller reads the chosen
 * row through AuswahlText.
 */
#include "editor/surfaces/TFrmHKAuswahl.h"

#include "editor/frame/TFrmLWInfo.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Spalten.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;
using platform::db::sqlText;
namespace K = Spalten::QOR_HK_Main;

namespace {

// Creates a named combo box. In an editable one, Enter does not add the typed text to the list,
// and the start text is set after the items because Qt selects the first item when an empty combo
// is filled: CBAnteil would otherwise start with "20" instead of "100".
QComboBox* Combo(QWidget* pEltern, const char* sName, bool bEditierbar, const QStringList& slEintraege = {},
                 const QString& sText = {}) {
    auto* c = Element<QComboBox>(pEltern, sName);
    c->setEditable(bEditierbar);
    if (bEditierbar)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(slEintraege);
    if (bEditierbar)
        c->setEditText(sText);
    return c;
}

QStringList Zahlen(std::initializer_list<int> l) {
    QStringList sl;
    for (const int i : l)
        sl << QString::number(i);
    return sl;
}

QLabel* Fett(QWidget* pEltern, const char* sName) {
    auto* l = Element<QLabel>(pEltern, sName);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(50);
    return l;
}

} // namespace

TFrmHKAuswahl::TFrmHKAuswahl(QWidget* pOwner, const QString& sAliasMain, const QString& sAliasTemp)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_sAliasMain(sAliasMain),
      m_sAliasTemp(sAliasTemp) {
    setObjectName(QStringLiteral("FrmHKAuswahl"));
    setWindowTitle(QStringLiteral("Auswahl Heizkörper bei Neuplanung bei vorgegebener Vorlauftemperatur..."));
    Aufbau();
    // Created after Aufbau and placed in no layout: it stays hidden, takes no room and has no
    // event filter installed.
    CBLaengeHK = Element<QComboBox>(this, "CBLaengeHK");
    CBLaengeHK->hide();
    for (const int l : HKAuswahlLaengen())
        CBLaengeHK->addItem(QString::number(l));
    SetzeGroesse(874, 645);
}

// The design size, or what the labels and controls beside the grid need with our font when that
// is more (a layout squeezed below its minimum cuts its labels).
void TFrmHKAuswahl::SetzeGroesse(int iBreite, int iHoehe) {
    const QSize mindestens = layout()->totalMinimumSize();
    setFixedSize(std::max(iBreite, mindestens.width()), std::max(iHoehe, mindestens.height()));
    platform::centreOnScreen(*this);
}

void TFrmHKAuswahl::Aufbau() {
    auto* haupt = new QVBoxLayout(this);

    // Construction and share of the load.
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Bauart der Heizfläche:"), this));
    CBBauart = Combo(this, "CBBauart", false);
    CBBauart->setMaxVisibleItems(15);
    CBBauart->setMinimumWidth(300);
    kopf->addWidget(CBBauart, 1);
    kopf->addSpacing(12);
    kopf->addWidget(new QLabel(QStringLiteral("Anteil [%]"), this));
    CBAnteil =
        Combo(this, "CBAnteil", true, Zahlen({20, 25, 33, 50, 100, 110, 120, 130}), QStringLiteral("100"));
    CBAnteil->setFixedWidth(70);
    kopf->addWidget(CBAnteil);
    LabAnteil = Element<QLabel>(this, "LabAnteil", QStringLiteral("anteilig:"));
    LabRHzLAnteil = Fett(this, "LabRHzLAnteil");
    // Both labels stay hidden until CBAnteilChange finds a share above 0 W at a percentage other
    // than 100.
    LabAnteil->hide();
    LabRHzLAnteil->hide();
    kopf->addWidget(LabAnteil);
    kopf->addWidget(LabRHzLAnteil);
    kopf->addWidget(new QLabel(QStringLiteral("W"), this));
    kopf->addStretch(0);
    haupt->addLayout(kopf);

    // What the list is computed for.
    Panel1 = Element<QWidget>(this, "Panel1");
    Panel1->setAutoFillBackground(true);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(6, 4, 6, 4);
    const auto wert = [&](const QString& sText, QLabel* pWert, const QString& sEinheit) {
        p1->addWidget(new QLabel(sText, Panel1));
        p1->addWidget(pWert);
        p1->addWidget(new QLabel(sEinheit, Panel1));
        p1->addSpacing(14);
    };
    LabVLTemp = Fett(Panel1, "LabVLTemp");
    LabRHzL = Fett(Panel1, "LabRHzL");
    LabRaumTemp = Fett(Panel1, "LabRaumTemp");
    wert(QStringLiteral("Max. Vorlauftemperatur"), LabVLTemp, QStringLiteral("°C"));
    wert(QStringLiteral("Raumheizlast"), LabRHzL, QStringLiteral("W"));
    wert(QStringLiteral("Raumtemperatur"), LabRaumTemp, QStringLiteral("°C"));
    BtnInfoVL = Element<QPushButton>(Panel1, "BtnInfoVL", QStringLiteral("Info"));
    BtnInfoVL->setAutoDefault(false);
    p1->addWidget(BtnInfoVL);
    p1->addStretch(1);
    p1->addWidget(new QLabel(QStringLiteral("Schrittweite (Glieder)"), Panel1));
    CBSchritt = Combo(Panel1, "CBSchritt", true, Zahlen({1, 2, 3, 4, 5}), QStringLiteral("2"));
    CBSchritt->setFixedWidth(55);
    p1->addWidget(CBSchritt);
    haupt->addWidget(Panel1);

    GrdHK = Element<platform::Grid>(this, "GrdHK");
    GrdHK->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdHK->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdHK->verticalHeader()->hide();
    GrdHK->setWordWrap(true);
    haupt->addWidget(GrdHK, 1);

    // Filters and the buttons.
    auto* unten = new QHBoxLayout;
    GBFilter = Element<QGroupBox>(this, "GBFilter", QStringLiteral("Auswahlkriterien "));
    auto* gf = new QGridLayout(GBFilter);
    gf->setHorizontalSpacing(6);
    auto* hinweis = new QLabel(QStringLiteral("auswählen oder\neingeben ------->"), GBFilter);
    gf->addWidget(hinweis, 0, 0, 2, 1);
    CBTypFilter = Combo(GBFilter, "CBTypFilter", true);
    CBH1Filter = Combo(GBFilter, "CBH1Filter", true);
    CBH2Filter = Combo(GBFilter, "CBH2Filter", true);
    CBL1Filter = Combo(GBFilter, "CBL1Filter", true);
    CBL2Filter = Combo(GBFilter, "CBL2Filter", true);
    for (QComboBox* c : {CBTypFilter, CBH1Filter, CBH2Filter, CBL1Filter, CBL2Filter})
        c->setFixedWidth(70);
    gf->addWidget(new QLabel(QStringLiteral("Typ"), GBFilter), 0, 1);
    gf->addWidget(CBTypFilter, 1, 1);
    gf->addWidget(new QLabel(QStringLiteral("Höhe"), GBFilter), 0, 2);
    gf->addWidget(CBH1Filter, 1, 2);
    gf->addWidget(new QLabel(QStringLiteral("bis"), GBFilter), 1, 3);
    gf->addWidget(CBH2Filter, 1, 4);
    gf->addWidget(new QLabel(QStringLiteral("Länge"), GBFilter), 0, 5);
    gf->addWidget(CBL1Filter, 1, 5);
    gf->addWidget(new QLabel(QStringLiteral("bis"), GBFilter), 1, 6);
    gf->addWidget(CBL2Filter, 1, 7);
    PnlSpreiz = Element<QWidget>(GBFilter, "PnlSpreiz");
    auto* ps = new QGridLayout(PnlSpreiz);
    ps->setContentsMargins(8, 0, 0, 0);
    CBSpreizMinFilter = Combo(PnlSpreiz, "CBSpreizMinFilter", true,
                              Zahlen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20}), QStringLiteral("3"));
    CBSpreizMaxFilter =
        Combo(PnlSpreiz, "CBSpreizMaxFilter", true,
              Zahlen({2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40}), QStringLiteral("50"));
    CBSpreizMinFilter->setFixedWidth(55);
    CBSpreizMaxFilter->setFixedWidth(55);
    ps->addWidget(new QLabel(QStringLiteral("Spreizung [°C]"), PnlSpreiz), 0, 0, 1, 3);
    ps->addWidget(CBSpreizMinFilter, 1, 0);
    ps->addWidget(new QLabel(QStringLiteral("bis"), PnlSpreiz), 1, 1);
    ps->addWidget(CBSpreizMaxFilter, 1, 2);
    gf->addWidget(PnlSpreiz, 0, 8, 2, 1);
    BtnFilterAus = Element<QPushButton>(GBFilter, "BtnFilterAus", QStringLiteral("Filter aus"));
    BtnFilterAus->setAutoDefault(false);
    gf->addWidget(BtnFilterAus, 1, 9);
    unten->addWidget(GBFilter, 1);

    auto* knoepfe = new QVBoxLayout;
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    // Enter presses this button unless the focused control uses the key itself. The other push
    // buttons have auto-default off, so that they do not take over this role when they get the
    // focus.
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    unten->addLayout(knoepfe);
    haupt->addLayout(unten);

    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameShape(QFrame::StyledPanel);
    PnlStatus->setFrameShadow(QFrame::Sunken);
    haupt->addWidget(PnlStatus);

    // The signals are connected only now, after the combos have their items and start texts.
    // Connected earlier, filling them would start a listing before the grid has its columns and
    // before the caller has set temperatures and load.
    connect(BtnOk, &QPushButton::clicked, this, &TFrmHKAuswahl::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmHKAuswahl::BtnExitClick);
    connect(BtnFilterAus, &QPushButton::clicked, this, &TFrmHKAuswahl::BtnFilterAusClick);
    connect(BtnInfoVL, &QPushButton::clicked, this, &TFrmHKAuswahl::BtnInfoVLClick);
    connect(CBBauart, &QComboBox::currentIndexChanged, this, [this] { CBBauartChange(); });
    // The editable combos report every change of their text, so the list follows each keystroke
    // and not only a choice from the drop-down. CBBauart is not editable and reports a change of
    // index instead.
    connect(CBAnteil, &QComboBox::editTextChanged, this, [this] { CBAnteilChange(); });
    for (QComboBox* c : {CBSchritt, CBTypFilter, CBH1Filter, CBH2Filter, CBL1Filter, CBL2Filter,
                         CBSpreizMinFilter, CBSpreizMaxFilter})
        connect(c, &QComboBox::editTextChanged, this, [this, c] { CBH1FilterChange(c); });
    connect(GrdHK, &platform::Grid::cellDoubleClicked, this, &TFrmHKAuswahl::BtnOkClick);

    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmHKAuswahl"));
    // The dialog and all its descendants existing at this point are watched, including inner
    // widgets such as the line edits of the combos, so that the release of Escape is noticed
    // wherever the focus is. This has to come after the controls are created.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Defines the columns, then widens them and the dialog to what the captions need. The order of the
// entries must match the column constants (Bauart, Typ, Hoehe and so on) with which Auflisten and
// AuswahlText address the cells; a new column inserted here shifts every one after it. Needs the
// controls and the layout from Aufbau.
void TFrmHKAuswahl::InitGrid() {
    using platform::ColumnKind;
    using platform::GridColumn;
    const auto spalte = [](const char* sTitel, int iBreite, bool bVersteckt = false) {
        GridColumn c;
        c.caption = QString::fromUtf8(sTitel);
        c.width = iBreite;
        c.readOnly = true;
        c.hidden = bVersteckt;
        return c;
    };
    GrdHK->setColumns({
        spalte(" Nr", 0),
        spalte(" Bauart der\n Heizfläche", 185),
        spalte(" Skizze", 0),
        spalte("", 0),
        spalte(" Typ", 40),
        spalte(" Höhe\n [mm]", 45),
        spalte(" Länge\n [mm]", 55),
        spalte(" Tiefe\n [mm]", 45),
        spalte(" Nischen-\n höhe", 55),
        spalte(" Glieder-\n zahl", 50),
        spalte("man.\nLei-\nstung", 0),
        spalte(" Leistung\n 75/65/20 [W]", 70),
        spalte(" Expo-\n nent", 40),
        spalte(" Rücklauf-\n Temp.[°C]", 55),
        spalte(" Spreizung\n [°C]", 60),
        spalte(" Durch-\n fluss [l/h]", 55),
        spalte("", 0, true),
        spalte("", 0, true),
        spalte("", 0, true),
    });
    GrdHK->setColKind(Manuell, ColumnKind::CheckBox);
    for (const int c :
         {Hoehe, Laenge, Tiefe, Nischenhoehe, Glieder, Leistung, Exponent, Ruecklauf, Spreizung, Durchfluss})
        GrdHK->setColKind(c, ColumnKind::Number);
    GrdHK->horizontalHeader()->setMinimumHeight(40);
    // Our font is wider than the one the widths were chosen for: captions keep their lines whole,
    // and the dialog grows beyond its 874 pixels only as far as the widened columns need. The
    // listed numbers stay on one line; the construction names give way for them.
    const int iSpalten = platform::widenColumnsToCaptions(*GrdHK);
    const QMargins r = layout()->contentsMargins();
    // The width the dialog needs: all columns, the grid's frame on both sides, the vertical scroll
    // bar whether or not it is showing, and the layout's left and right margins. Without the
    // scroll bar's share a long list would have less room than its columns take.
    const int iBreite = iSpalten + 2 * GrdHK->frameWidth() + GrdHK->verticalScrollBar()->sizeHint().width() +
                        r.left() + r.right();
    // Takes the larger of the current and the needed width, so this step never narrows the dialog.
    SetzeGroesse(std::max(width(), iBreite), height());
    platform::keepColumnsFitted(*GrdHK, {},
                                {Typ, Hoehe, Laenge, Tiefe, Nischenhoehe, Glieder, Leistung, Exponent,
                                 Ruecklauf, Spreizung, Durchfluss});
}

// Sets a text without starting a listing: with the combo's signals blocked, editTextChanged does
// not reach CBH1FilterChange. Callers that want the list to follow call DatenAnzeigen themselves,
// once, after setting several fields.
void TFrmHKAuswahl::SetzeText(QComboBox* pCombo, const QString& sText) {
    const QSignalBlocker sperre(pCombo);
    pCombo->setEditText(sText);
}

// Prepares the dialog for one selection. The grid columns come first because the listing at the
// end writes into them; the construction is chosen before the filter lists for type and height are
// loaded, as those are read for the current text of CBBauart.
void TFrmHKAuswahl::InitHKAuswahlDialog(TBib* pBibliothek, const QString& sBauartVorgabe) {
    InitGrid();
    m_pBib = pBibliothek;
    LabVLTemp->setText(TBib::FloatToStr(dVorlaufTemperatur));
    LabRaumTemp->setText(TBib::FloatToStr(dRaumTemperatur));
    LabRHzL->setText(TBib::FloatToStr(dZuDeckendeHeizlast));
    {
        // Clearing, filling and selecting would each be able to trigger CBBauartChange, which
        // loads the filters and lists again. Blocked here, all of that happens just once, in the
        // steps below.
        const QSignalBlocker sperre(CBBauart);
        LadeCBBauart();
        int iWahl = -1;
        // There is no break, so when several constructions contain the wanted text, the last one
        // in the sorted list wins.
        for (int i = 0; i < CBBauart->count(); ++i)
            if (!sBauartVorgabe.isEmpty() && CBBauart->itemText(i).contains(sBauartVorgabe))
                iWahl = i;
        // Without a match the fourth construction, or the last of a shorter list.
        if (iWahl < 0)
            iWahl = std::min(3, CBBauart->count() - 1);
        // Without a match, six entries give index 3, two entries give index 1, and an empty list
        // gives -1, which leaves nothing selected.
        CBBauart->setCurrentIndex(iWahl);
    }
    LadeCBFilterTyp();
    LadeCBFilterHoehe();
    LadeCBFilterLaenge(sBauartVorgabe);
    SetzeSpreizungVorgabe();
    SetzeFilterVorgaben();
    DatenAnzeigen();
}

// Fills CBBauart with the constructions of the catalogue, leaving out those that contain "THERMAL"
// in exactly this case. It does not block signals itself; the caller has to, as
// InitHKAuswahlDialog does. Sorting is done here and not in the query, so that upper and lower
// case do not separate the names.
void TFrmHKAuswahl::LadeCBBauart() {
    CBBauart->clear();
    QStringList sl;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! LadeCBBauart\n")}, [&] {
        platform::db::Statement st(m_sAliasMain, sqlText("SELECT DISTINCT", K::Bauart, "FROM", K::Tabelle));
        for (st.exec(); st.next();)
            if (const QString s = st.text(0); !s.contains(QStringLiteral("THERMAL")))
                sl << s;
    });
    std::sort(sl.begin(), sl.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    CBBauart->addItems(sl);
}

namespace {
// The distinct values of one column of the construction's catalogue rows (empty values left out).
QStringList Werte(const QString& sAlias, QLatin1String sSpalte, const QString& sBauart,
                  const QString& sFehler) {
    QStringList sl;
    platform::db::runShowingErrors({sFehler}, [&] {
        // A column name cannot be a bound parameter, so it is put into the statement text and has
        // to come from the schema constants. The construction is data and is bound.
        platform::db::Statement st(sAlias, sqlText("SELECT DISTINCT", sSpalte, "FROM", K::Tabelle, "WHERE",
                                                   K::Bauart, "= :Bauart ORDER BY", sSpalte));
        st.bind(QStringLiteral(":Bauart"), sBauart);
        for (st.exec(); st.next();)
            if (const QString s = st.text(0); !s.isEmpty())
                sl << s;
    });
    return sl;
}
} // namespace

void TFrmHKAuswahl::LadeCBFilterTyp() {
    const QStringList sl = Werte(m_sAliasMain, K::Typ, CBBauart->currentText(),
                                 QStringLiteral("Fehler beim DB-Zugriff! LadeCBFilterTyp\n"));
    // clear empties the edit text as well, and addItems then puts the first entry into it. The
    // text is therefore saved and put back, so that a filter the user has typed survives the
    // reload, even when it is not among the new entries. Blocked signals keep these steps from
    // listing.
    const QSignalBlocker sperre(CBTypFilter);
    const QString sText = CBTypFilter->currentText();
    CBTypFilter->clear();
    CBTypFilter->addItems(sl);
    CBTypFilter->setEditText(sText);
}

void TFrmHKAuswahl::LadeCBFilterHoehe() {
    const QStringList sl = Werte(m_sAliasMain, K::Bauhoehe, CBBauart->currentText(),
                                 QStringLiteral("Fehler beim DB-Zugriff! LadeCBFilterHoehe\n"));
    // Both ends of the height range offer the same values, and each keeps its own text as in
    // LadeCBFilterTyp.
    for (QComboBox* c : {CBH1Filter, CBH2Filter}) {
        const QSignalBlocker sperre(c);
        const QString sText = c->currentText();
        c->clear();
        c->addItems(sl);
        c->setEditText(sText);
    }
}

// Unlike type and height, the lengths come from HKLaengenFilterListe for the construction passed
// in, not from a catalogue query here.
void TFrmHKAuswahl::LadeCBFilterLaenge(const QString& sBauart) {
    const QStringList sl = HKLaengenFilterListe(sBauart);
    for (QComboBox* c : {CBL1Filter, CBL2Filter}) {
        const QSignalBlocker sperre(c);
        const QString sText = c->currentText();
        c->clear();
        c->addItems(sl);
        c->setEditText(sText);
    }
}

// Replaces the start texts "3" and "50" from Aufbau by the range that HKSpreizVorgabe gives for
// the heat generator; bWaermepumpe must be set by then.
void TFrmHKAuswahl::SetzeSpreizungVorgabe() {
    const THKSpreizVorgabe v = HKSpreizVorgabe(bWaermepumpe);
    SetzeText(CBSpreizMinFilter, v.sMin);
    SetzeText(CBSpreizMaxFilter, v.sMax);
    PnlSpreiz->show();
}

void TFrmHKAuswahl::SetzeFilterVorgaben() {
    // The presets depend on the chosen construction and on the whole load of the room, not on the
    // share set in CBAnteil. The type filter has no preset and is left alone.
    const THKFilterVorgaben v = HKFilterVorgaben(CBBauart->currentText(), dZuDeckendeHeizlast);
    SetzeText(CBH1Filter, v.sH1);
    SetzeText(CBH2Filter, v.sH2);
    SetzeText(CBL1Filter, v.sL1);
    SetzeText(CBL2Filter, v.sL2);
}

// Collects the input of one listing. The filter fields go in as typed, without conversion here.
// dZielLeistung has to be up to date, which is why Auflisten sets it before calling this.
THKAuswahlEingabe TFrmHKAuswahl::Eingabe() const {
    THKAuswahlEingabe e;
    e.sBauart = CBBauart->currentText();
    e.dVorlaufC = dVorlaufTemperatur;
    e.dRaumTempC = dRaumTemperatur;
    e.dZielLeistungW = dZielLeistung;
    e.sSchritt = CBSchritt->currentText();
    e.sTyp = CBTypFilter->currentText();
    e.sH1 = CBH1Filter->currentText();
    e.sH2 = CBH2Filter->currentText();
    e.sL1 = CBL1Filter->currentText();
    e.sL2 = CBL2Filter->currentText();
    e.sSpreizMin = CBSpreizMinFilter->currentText();
    e.sSpreizMax = CBSpreizMaxFilter->currentText();
    return e;
}

// Entry point for every listing. A call that arrives while one is running only sets m_bNochmal and
// returns; the outer call then lists again with the current fields. If "6" starts a listing and
// two zeros are typed during it, both just set the flag, and a single further pass runs with
// "600".
void TFrmHKAuswahl::DatenAnzeigen() {
    if (m_bListet) {
        m_bNochmal = true;
        return;
    }
    m_bListet = true;
    do {
        m_bNochmal = false;
        Auflisten();
    } while (m_bNochmal);
    m_bListet = false;
}

void TFrmHKAuswahl::Auflisten() {
    const QString sBauart = CBBauart->currentText();
    // Row 0 of the grid is the caption row, so this changes the column title to the conditions at
    // which the outputs of this construction are rated.
    GrdHK->setCell(Leistung, 0,
                   sBauart.contains(QStringLiteral("WP-Flach")) ? QStringLiteral(" Leistung\n 45/35/20 [W]")
                                                                : QStringLiteral(" Leistung\n 75/65/20 [W]"));
    platform::HourglassCursor sanduhr;
    QApplication::processEvents();
    // The share counts when it is above 0 W, otherwise the whole load. With a load of 1200 W, a
    // share of 50 % aims at 600 W, while an empty share field gives 0 and so aims at the full 1200
    // W.
    dZielLeistung = dAnteilHeizlast > 0 ? dAnteilHeizlast : dZuDeckendeHeizlast;

    // A new list: no row of the old one stays selected.
    GrdHK->clearSelection();
    GrdHK->setCurrentIndex(QModelIndex());
    // The old rows go before the catalogue is read, so they do not stay on show as the result of
    // the new filters if reading fails.
    GrdHK->clearRows();
    QList<THKKatalogZeile> katalog;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! DatenAnzeigen\n")},
                                   [&] { katalog = LeseHKKatalog(m_sAliasMain, sBauart); });
    // The callback lets the window handle input during the calculation. That is how a filter
    // change can reach DatenAnzeigen in the middle of this call and set m_bNochmal.
    const QList<THKAuswahlZeile> liste =
        HKAuswahlListe(katalog, Eingabe(), [] { QApplication::processEvents(); });
    if (m_bNochmal)
        return; // the filters changed meanwhile: the caller lists again
    // One more than the number of radiators, for the caption row: entry i of the list goes to grid
    // row i + 1, and an empty list leaves the captions alone.
    GrdHK->setRows(int(liste.size()) + 1);
    for (int i = 0; i < liste.size(); ++i) {
        const THKAuswahlZeile& z = liste.at(i);
        const int r = i + 1;
        GrdHK->setCell(Bauart, r, z.sBauart);
        GrdHK->setCell(Typ, r, z.sTyp);
        GrdHK->setCell(Hoehe, r, z.sBauhoehe);
        GrdHK->setCell(Laenge, r, z.sLaenge);
        GrdHK->setCell(Tiefe, r, z.sBautiefe);
        GrdHK->setCell(Nischenhoehe, r, z.sNischenhoehe);
        GrdHK->setCell(Glieder, r, z.sGlieder);
        GrdHK->setCell(ProMeter, r, z.sLeistungProMeter);
        GrdHK->setCell(ProGlied, r, z.sLeistungProGlied);
        GrdHK->setCell(Exponent, r, z.sExponent);
        GrdHK->setCell(Leistung, r, TBib::FloatToStr(z.dLeistungW));
        GrdHK->setCell(Ruecklauf, r, TBib::FloatToStr(z.dRuecklaufC));
        GrdHK->setCell(Durchfluss, r, TBib::FloatToStr(z.dVolumenstromLh));
        GrdHK->setCell(Spreizung, r, TBib::FloatToStr(z.dSpreizungK));
    }
    if (!liste.isEmpty())
        dVolumenstrom = liste.last().dVolumenstromLh;
    PnlStatus->setText(QStringLiteral("Anzahl der Datensätze: ") + QString::number(liste.size()));
}

// Returns the grid row of the selected radiator, or 0 for none, which is unambiguous because row 0
// holds the captions. A row without a construction does not count as a radiator.
int TFrmHKAuswahl::AuswahlZeile() const {
    const int r = GrdHK->currentGridRow();
    if (r < 1 || r >= GrdHK->rows() || GrdHK->cell(Bauart, r).isEmpty())
        return 0;
    return r;
}

// Gives the text of one column of the selected row, empty when nothing is selected. It reads the
// grid directly, so it depends on the rows of the last listing still being there.
QString TFrmHKAuswahl::AuswahlText(int iSpalte) const {
    const int r = AuswahlZeile();
    return r > 0 ? GrdHK->cell(iSpalte, r) : QString();
}

void TFrmHKAuswahl::BtnOkClick() {
    // Only a listed radiator can be taken over, and only from a finished list.
    if (m_bListet || AuswahlZeile() == 0) {
        platform::showMessage(QStringLiteral("Bitte markieren Sie zuerst einen Heizkörper in der Liste."),
                              QStringLiteral("Hinweis"));
        return;
    }
    iAuswahlErgebnis = 1;
    accept();
}

void TFrmHKAuswahl::BtnExitClick() {
    iAuswahlErgebnis = 0;
    reject();
}

// Escape closes without writing iAuswahlErgebnis, while BtnExitClick sets it to 0 first.
void TFrmHKAuswahl::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        reject();
}

void TFrmHKAuswahl::CBBauartChange() {
    platform::HourglassCursor sanduhr;
    QApplication::processEvents();
    const QString sBauart = CBBauart->currentText();
    LadeCBFilterLaenge(sBauart);
    LadeCBFilterTyp();
    LadeCBFilterHoehe();
    SetzeSpreizungVorgabe();
    BtnFilterAusClick();
    // The height and length presets have to follow BtnFilterAusClick, which empties those fields.
    // Setting them does not list, as SetzeText blocks the signals, so the call below is needed to
    // show the list with the presets.
    SetzeFilterVorgaben();
    DatenAnzeigen();
}

// The filters' characters and ranges: the window's number fields.
void TFrmHKAuswahl::CBH1FilterChange(QComboBox*) {
    platform::HourglassCursor sanduhr;
    QApplication::processEvents();
    // Which combo has changed does not matter: Eingabe reads all the fields anew for each listing.
    DatenAnzeigen();
}

void TFrmHKAuswahl::CBAnteilChange() {
    const double p = TBib::Text2Zahl(CBAnteil->currentText());
    // Whole watts: 33 % of 1200 W gives 396 W. An empty field counts as 0 %, and Auflisten then
    // falls back to the whole load.
    dAnteilHeizlast = TBib::RundeN(0, dZuDeckendeHeizlast * p * 0.01);
    LabRHzLAnteil->setText(TBib::FloatToStr(dAnteilHeizlast));
    // At 100 % the share equals the load already shown in the panel, and at 0 W there is no share
    // to show.
    const bool bSichtbar = dAnteilHeizlast > 0 && p != 100;
    LabAnteil->setVisible(bSichtbar);
    LabRHzLAnteil->setVisible(bSichtbar);
    DatenAnzeigen();
}

void TFrmHKAuswahl::BtnFilterAusClick() {
    // Empties the seven filter fields with their signals blocked, so that one listing follows
    // instead of seven. Construction, share and step width are not filters and keep their values.
    for (QComboBox* c :
         {CBTypFilter, CBH1Filter, CBH2Filter, CBL1Filter, CBL2Filter, CBSpreizMinFilter, CBSpreizMaxFilter})
        SetzeText(c, QString());
    platform::HourglassCursor sanduhr;
    QApplication::processEvents();
    DatenAnzeigen();
}

void TFrmHKAuswahl::BtnInfoVLClick() {
    TFrmLWInfo info(this);
    // Places the info window 50 pixels below the top of this dialog and centres it horizontally:
    // with widths of 874 and 474 it starts 200 pixels in from the left edge. This comes before the
    // modal call, which does not return until the window is closed.
    info.ZeigeInfoSeite(y() + 50, x() + (width() - info.width()) / 2, 2);
    platform::execModal(info);
}

bool TFrmHKAuswahl::eventFilter(QObject* watched, QEvent* event) {
    // A key event that a control ignores travels on to its parents, each of which has this filter
    // too. Counting it only at the focused widget, or at the dialog when nothing has the focus,
    // makes one release call FormKeyUp once. Releases generated by holding a key down are skipped.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (watched == focusWidget() || (watched == this && !focusWidget())))
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    // The event is only observed here and still reaches its receiver.
    return QDialog::eventFilter(watched, event);
}

// Esc closes on its release (FormKeyUp).
void TFrmHKAuswahl::keyPressEvent(QKeyEvent* event) {
    // QDialog itself would reject on the key press. Accepting the press without acting on it keeps
    // the dialog open until the release arrives in eventFilter.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
