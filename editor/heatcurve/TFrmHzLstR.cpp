// The heat-load estimate dialog: its controls, layout and wiring, the stored row and the climate
// look-up. The report is in TFrmHzLstR_Bericht.cpp.

#include "editor/heatcurve/TFrmHzLstR.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/heatcurve/HeizlastrechnerDaten.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The form's light yellow, shared by the read-only edits.
const QColor kHellgelb(255, 255, 225);
// Width the information panel adds to the window.
constexpr int iInfoBreite = 400;
// Lower limit of the clamp in BtnInfoClick. It must not exceed iInfoBreite, because std::clamp
// requires its lower limit to be no greater than the upper one.
constexpr int iInfoMindestbreite = 220;

const QString sFehlerEinlesen = QStringLiteral("Fehler beim Daten einlesen !");
const QString sFehlerSpeichern = QStringLiteral("Fehler beim Daten speichern !");
const QString sFehlerKlima = QStringLiteral("Fehler beim Lesen in DB !");
const QString sDatenbankFehler = QStringLiteral("Datenbank-Fehler");

// Read-only edits get the form's colour here at creation. EdNG and EdNGWW are created writable,
// and Timer1Timer switches them between both states later.
QLineEdit* Edit(QWidget* pEltern, const char* sName, int iLaenge, bool bNurLesen = false) {
    auto* e = Element<QLineEdit>(pEltern, sName);
    e->setMaxLength(iLaenge);
    if (bNurLesen) {
        e->setReadOnly(true);
        platform::setColor(e, kHellgelb);
    }
    return e;
}

QComboBox* Liste(QWidget* pEltern, const char* sName, const QStringList& eintraege, bool bEditierbar) {
    auto* c = Element<QComboBox>(pEltern, sName);
    c->setEditable(bEditierbar);
    c->addItems(eintraege);
    // The popup shows as many rows as there are entries, so the 13 person counts appear without
    // scrolling.
    c->setMaxVisibleItems(eintraege.size());
    return c;
}

QLabel* Text(QWidget* pEltern, const QString& s) {
    return new QLabel(s, pEltern);
}

// The filter of a number edit: the text through the filter, the caret kept where the filter puts it.
void Filter(QLineEdit* e, QString (*fnFilter)(const QString&, int&)) {
    // textChanged also fires for a setText from the program, so texts loaded from the stored row
    // pass through the same filter as typed ones. The filter gets the caret by reference and moves
    // it along with the characters it drops.
    QObject::connect(e, &QLineEdit::textChanged, e, [e, fnFilter](const QString& s) {
        int iCaret = e->cursorPosition();
        const QString sNeu = fnFilter(s, iCaret);
        if (sNeu == s)
            return;
        // This fires textChanged again. The nested call ends at the comparison above as soon as
        // the filter has nothing more to change, so a filter used here must leave its own result
        // unchanged.
        e->setText(sNeu);
        // Must follow setText, which puts the caret at the end of the text.
        e->setCursorPosition(iCaret);
    });
}

} // namespace

// Builds the empty dialog only. The owner then calls SetzeObjektdaten and after it
// InitHzLstRDialog, which reads the climate station from the fields filled by the first call.
TFrmHzLstR::TFrmHzLstR(QWidget* Owner, const QString& sAliasMain, const QString& sAliasTemp)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      sAliasMain(sAliasMain), sAliasTemp(sAliasTemp) {
    setObjectName(QStringLiteral("FrmHzLstR"));
    setWindowTitle(QStringLiteral("Heizlastrechner "));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kHellgelb);
    setPalette(pal);
    // The controls must exist before Verbinde, which uses their pointers. The start values set
    // while building therefore trigger no calculation either, as nothing is connected yet.
    AufbauFenster();
    Verbinde();
    platform::keepCapitalAccentsWhole(this); // "Überschlägige Heizlast"
    // Takes the size the layout asks for, so that the next step widens the window to 900 only
    // where the layout needs less.
    adjustSize();
    // Room for the object's texts beside the inputs.
    resize(std::max(width(), 900), height());
    // Comes last because the centre depends on the final size.
    move(platform::centredPosition(platform::screenSize(this), size()));
}

// The exit handlers capture this. The child controls are destroyed later, by the base class, when
// the members of this class are already gone, so no handler may still be registered by then.
TFrmHzLstR::~TFrmHzLstR() {
    platform::removeExitHandlers(this);
}

// Three nested parts: the outer row holds the main column and, to its right, the log panel; the
// main column holds title, note, the two input areas, buttons and status. The panel sits outside
// the main column so that showing it widens the window without rearranging the inputs.
void TFrmHzLstR::AufbauFenster() {
    auto* aussen = new QHBoxLayout(this);
    auto* v = new QVBoxLayout;
    aussen->addLayout(v, 1);

    LabTitel = Element<QLabel>(this, "LabTitel", QStringLiteral("Heizlastrechner nach Jahresverbrauch"));
    QFont fTitel = LabTitel->font();
    fTitel.setBold(true);
    fTitel.setPointSizeF(fTitel.pointSizeF() * 1.3);
    LabTitel->setFont(fTitel);
    v->addWidget(LabTitel);
    MemoHinweis = Element<QPlainTextEdit>(this, "MemoHinweis");
    MemoHinweis->setReadOnly(true);
    MemoHinweis->setFrameShape(QFrame::NoFrame);
    MemoHinweis->setFocusPolicy(Qt::NoFocus);
    platform::setColor(MemoHinweis, kHellgelb);
    MemoHinweis->setPlainText(
        QStringLiteral("Diese Methode basiert auf dem Volllaststundenverfahren der DIN/TS 12831-1. Sie berücksichtigt "
                       "den Wärmebedarf \n"
                       "für die Trinkwassererwärmung nach Personenbelegung. Die überschlägige Berechnung ersetzt "
                       "nicht die ausführliche \n"
                       "Heizlastberechnung nach den anerkannten Regeln der Technik, z.B. nach DIN EN 12831."));
    // The text has two line breaks, hence three lines; the 12 pixels leave room for the margins of
    // the edit. A longer text needs a larger factor here.
    MemoHinweis->setFixedHeight(MemoHinweis->fontMetrics().lineSpacing() * 3 + 12);
    v->addWidget(MemoHinweis);

    auto* mitte = new QHBoxLayout;
    v->addLayout(mitte);

    // Inputs and results: label, control with its unit, and the column of the two rates.
    auto* g = new QGridLayout;
    mitte->addLayout(g, 3);
    // Next free grid row, shared by the helper below and the rows placed by hand. Whoever places
    // the last control of a row has to advance it.
    int z = 0;
    // Adds one row of label and controls. The counter advances in the second call, so both land in
    // the same row. Rows with a utilisation rate in column 2 do not use it, since it fills columns
    // 0 and 1 only.
    const auto zeile = [&](const QString& sLabel, std::initializer_list<QWidget*> teile) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : teile)
            h->addWidget(w);
        h->addStretch(1);
        g->addWidget(Text(this, sLabel), z, 0);
        g->addLayout(h, z++, 1);
    };
    constexpr int iZahlBreite = 110;
    EdEnergieV = Edit(this, "EdEnergieV", 6);
    EdEnergieV->setFixedWidth(iZahlBreite);
    zeile(QStringLiteral("Energieverbrauch"), {EdEnergieV, Text(this, QStringLiteral("kWh/Jahr"))});
    EdWohnFl = Edit(this, "EdWohnFl", 6);
    EdWohnFl->setFixedWidth(iZahlBreite);
    zeile(QStringLiteral("Wohnfläche"), {EdWohnFl, Text(this, QStringLiteral("m²"))});
    EdBaujahr = Edit(this, "EdBaujahr", 4);
    EdBaujahr->setFixedWidth(iZahlBreite);
    zeile(QStringLiteral("Baujahr Wärmeerzeuger"), {EdBaujahr});
    // The heading takes a row of its own above the two rates, which follow in the same column.
    auto* kopf = Text(this, QStringLiteral("Nutzungs-\ngrad"));
    kopf->setAlignment(Qt::AlignCenter);
    g->addWidget(kopf, z++, 2);
    // The empty first entry means that no type is chosen; Timer1Timer relies on it being index 0.
    // The texts are data as well: they are stored in the row, selected again by text on loading,
    // and NutzungsgradVorgabe looks for parts of them.
    CBWErzTyp = Liste(this, "CBWErzTyp",
                      {QString(), QStringLiteral("Brennwertkessel"), QStringLiteral("Fernwärme"),
                       QStringLiteral("NT-Kessel"), QStringLiteral("Pelletkessel")},
                      false);
    EdNG = Edit(this, "EdNG", 5);
    EdNG->setFixedWidth(64);
    g->addWidget(Text(this, QStringLiteral("Wärmeerzeugertyp")), z, 0);
    CBWErzTyp->setMinimumWidth(140);
    g->addWidget(CBWErzTyp, z, 1);
    g->addWidget(EdNG, z++, 2);
    // As with the generator types, index 0 stands for no choice and the texts are both stored and
    // evaluated: the bounds of the rate follow from them. A changed wording would no longer match
    // rows stored before.
    CBTrinkW = Liste(this, "CBTrinkW",
                     {QString(), QStringLiteral("Gebäudezentral mit Zirkulation"),
                      QStringLiteral("Gebäudezentral ohne Zirkulation"), QStringLiteral("wohnungszentral")},
                     false);
    EdNGWW = Edit(this, "EdNGWW", 5);
    EdNGWW->setFixedWidth(64);
    g->addWidget(Text(this, QStringLiteral("Trinkwasserbereitung")), z, 0);
    CBTrinkW->setMinimumWidth(140);
    g->addWidget(CBTrinkW, z, 1);
    g->addWidget(EdNGWW, z++, 2);
    LabWB = Element<QLabel>(this, "LabWB", QStringLiteral("Wertebereich"));
    LabWB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(LabWB, z++, 1, 1, 2);
    // Editable, so counts missing from the list, such as 11 or 13, can be typed, up to three
    // characters.
    CBAnzPers = Liste(this, "CBAnzPers",
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                       QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("15"),
                       QStringLiteral("20")},
                      true);
    CBAnzPers->lineEdit()->setMaxLength(3);
    // The start value 0 is not one of the entries; it stands in the edit part until a count is
    // chosen, typed or loaded.
    CBAnzPers->setEditText(QStringLiteral("0"));
    CBAnzPers->setFixedWidth(70);
    EdWMenge = Edit(this, "EdWMenge", 3);
    EdWMenge->setText(QStringLiteral("30"));
    EdWMenge->setFixedWidth(64);
    zeile(QStringLiteral("Anzahl der Personen"),
          {CBAnzPers, Text(this, QStringLiteral("x")), EdWMenge, Text(this, QStringLiteral("l/Tag"))});
    LabWWAntProz = Element<QLabel>(this, "LabWWAntProz", QStringLiteral("%"));
    zeile(QStringLiteral("Berechneter Warmwasseranteil"), {LabWWAntProz});
    CBHeizGTemp = Liste(this, "CBHeizGTemp",
                        {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                         QStringLiteral("19")},
                        true);
    CBHeizGTemp->lineEdit()->setMaxLength(2);
    CBHeizGTemp->setEditText(QStringLiteral("15"));
    CBHeizGTemp->setFixedWidth(70);
    zeile(QStringLiteral("Heizgrenztemperatur"), {CBHeizGTemp, Text(this, QStringLiteral("°C"))});
    // 32767 is the default maximum length of a QLineEdit, so this result field sets no limit of
    // its own.
    EdVollBSt = Edit(this, "EdVollBSt", 32767, true);
    EdVollBSt->setFixedWidth(iZahlBreite);
    zeile(QStringLiteral("Berechnete Vollbenutzungsstunden "), {EdVollBSt, Text(this, QStringLiteral("pro Jahr"))});
    PnlErg = Element<QFrame>(this, "PnlErg");
    PnlErg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlErg->setFixedWidth(iZahlBreite);
    auto* erg = new QHBoxLayout(PnlErg);
    erg->setContentsMargins(6, 2, 6, 2);
    LabErg = Element<QLabel>(PnlErg, "LabErg", QStringLiteral("0"));
    QFont fFett = LabErg->font();
    fFett.setBold(true);
    LabErg->setFont(fFett);
    LabErg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    erg->addWidget(LabErg);
    // The text is a placeholder that stays hidden; BtnBerechnenZPClick replaces it before it shows
    // the label.
    LabErgProQM = Element<QLabel>(this, "LabErgProQM", QStringLiteral("xxx W/m²"));
    LabErgProQM->hide();
    zeile(QStringLiteral("Überschlägige Heizlast"), {PnlErg, Text(this, QStringLiteral("kW")), LabErgProQM});
    g->setColumnStretch(1, 1);
    // The row after the last one takes the spare height, which keeps the rows above together at
    // the top.
    g->setRowStretch(z, 1);

    // Object and climate station, copied in from the project page.
    GBObjekt = Element<QGroupBox>(this, "GBObjekt", QStringLiteral("Daten des Objekts"));
    GBObjekt->setMinimumWidth(300);
    auto* o = new QGridLayout(GBObjekt);
    EdStrasseObj = Edit(GBObjekt, "EdStrasseObj", 50, true);
    EdPlzObj = Edit(GBObjekt, "EdPlzObj", 5, true);
    EdPlzObj->setMaximumWidth(60);
    EdOrtObj = Edit(GBObjekt, "EdOrtObj", 30, true);
    EdKlimaOrtObj = Edit(GBObjekt, "EdKlimaOrtObj", 50, true);
    EdKlimaTempObj = Edit(GBObjekt, "EdKlimaTempObj", 5, true);
    EdKlimaTempObj->setMaximumWidth(60);
    // Hidden, but still in use as storage: InitHzLstRDialog passes its text to the climate
    // look-up, DatenEinlesen compares it with the stored station, and Zeile writes it back.
    EdKlimaPLZObj = Edit(GBObjekt, "EdKlimaPLZObj", 5, true);
    EdKlimaPLZObj->hide();
    // The one field of this group the planner can edit: a mean temperature can be typed when the
    // climate table gives none. It gets white to stand out from the read-only fields around it.
    EdKlimaTempMittel = Edit(GBObjekt, "EdKlimaTempMittel", 5);
    EdKlimaTempMittel->setMaximumWidth(60);
    platform::setColor(EdKlimaTempMittel, Qt::white);
    EdKlimaHoehe = Edit(GBObjekt, "EdKlimaHoehe", 5, true);
    EdKlimaHoehe->setMaximumWidth(60);
    auto* ort = new QHBoxLayout;
    ort->addWidget(EdPlzObj);
    ort->addWidget(EdOrtObj, 1);
    int r = 0;
    o->addWidget(Text(GBObjekt, QStringLiteral("Straße")), r, 0);
    o->addWidget(EdStrasseObj, r++, 1, 1, 2);
    o->addWidget(Text(GBObjekt, QStringLiteral("PLZ / Ort")), r, 0);
    o->addLayout(ort, r++, 1, 1, 2);
    o->addWidget(Text(GBObjekt, QStringLiteral("Klimaref.-Ort")), r, 0);
    o->addWidget(EdKlimaOrtObj, r++, 1, 1, 2);
    o->addWidget(Text(GBObjekt, QStringLiteral("Norm-Aussentemp.")), r, 0);
    o->addWidget(EdKlimaTempObj, r, 1);
    o->addWidget(Text(GBObjekt, QStringLiteral("°C")), r++, 2);
    o->addWidget(Text(GBObjekt, QStringLiteral("Mittl. Außentemperatur")), r, 0);
    o->addWidget(EdKlimaTempMittel, r, 1);
    o->addWidget(Text(GBObjekt, QStringLiteral("°C")), r++, 2);
    o->addWidget(Text(GBObjekt, QStringLiteral("Höhe über NN.")), r, 0);
    o->addWidget(EdKlimaHoehe, r, 1);
    o->addWidget(Text(GBObjekt, QStringLiteral("m")), r++, 2);
    o->addWidget(EdKlimaPLZObj, r, 1);
    o->setColumnStretch(2, 1);
    o->setRowStretch(r, 1);
    mitte->addWidget(GBObjekt, 2, Qt::AlignTop);

    // Buttons.
    auto* knoepfe = new QHBoxLayout;
    BtnInfo = Element<QToolButton>(this, "BtnInfo");
    BtnInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    BtnInfo->setToolTip(QStringLiteral("Volumenstrom neu berechnen..."));
    BtnInfo->setAutoRaise(true);
    BtnBerechnenZP = Element<QToolButton>(this, "BtnBerechnenZP");
    BtnBerechnenZP->hide();
    BtnReport = Element<QPushButton>(this, "BtnReport", QStringLiteral("Bericht"));
    BtnReport->setToolTip(QStringLiteral("Drucken"));
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    // Push buttons in a QDialog are auto-default by themselves, so that Enter in an edit would
    // press one of them. Switched off, Enter in a field neither stores nor closes.
    for (QPushButton* b : {BtnReport, BtnOk, BtnExit})
        b->setAutoDefault(false);
    knoepfe->addWidget(BtnInfo);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnReport);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);

    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::setFontColor(PnlStatus, Qt::red);
    v->addWidget(PnlStatus);

    // The calculation log beside the window, shown on demand.
    GBInfo = Element<QGroupBox>(this, "GBInfo", QStringLiteral("Information"));
    GBInfo->setFixedWidth(iInfoBreite);
    auto* info = new QVBoxLayout(GBInfo);
    MemoInfo = Element<QPlainTextEdit>(GBInfo, "MemoInfo");
    MemoInfo->setReadOnly(true);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fKlein = MemoInfo->font();
    fKlein.setPointSizeF(fKlein.pointSizeF() * 0.85);
    MemoInfo->setFont(fKlein);
    platform::setFontColor(MemoInfo, Qt::blue);
    info->addWidget(MemoInfo);
    // Starts hidden and adds nothing to the window's width; BtnInfoClick makes the room for it
    // when it opens.
    GBInfo->hide();
    aussen->addWidget(GBInfo);

    // Only set up here; Verbinde starts it once its slot is connected.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

// To be run once, after AufbauFenster. A second run would connect the slots twice, and each change
// would then be calculated twice.
void TFrmHzLstR::Verbinde() {
    Filter(EdEnergieV, &TBib::EingabeFilterZiffern);
    Filter(EdBaujahr, &TBib::EingabeFilterZiffern);
    Filter(EdWMenge, &TBib::EingabeFilterZiffern);
    Filter(EdWohnFl, &TBib::EingabeFilterDezimal);
    Filter(EdNG, &TBib::EingabeFilterDezimal);
    Filter(EdNGWW, &TBib::EingabeFilterDezimal);
    Filter(EdKlimaTempMittel, &TBib::EingabeFilterDezimal);

    connect(BtnBerechnenZP, &QToolButton::clicked, this, &TFrmHzLstR::BtnBerechnenZPClick);
    // The consumption is calculated on leaving the field, not at each digit. The two editable
    // lists below do both: they react to each change of their text and once more on leaving.
    platform::onExit(EdEnergieV, [this] { BtnBerechnenZPClick(); });
    platform::onExit(CBAnzPers, [this] { BtnBerechnenZPClick(); });
    platform::onExit(CBHeizGTemp, [this] { BtnBerechnenZPClick(); });
    // This signal also fires for setEditText, so loading a row runs the calculation while part of
    // the fields are still unset. DatenEinlesen and InitHzLstRDialog are ordered with that in
    // mind.
    connect(CBAnzPers, &QComboBox::editTextChanged, this, &TFrmHzLstR::BtnBerechnenZPClick);
    connect(CBHeizGTemp, &QComboBox::editTextChanged, this, &TFrmHzLstR::BtnBerechnenZPClick);
    // A choice of the planner; a loaded selection fires nothing.
    connect(CBWErzTyp, &QComboBox::activated, this, &TFrmHzLstR::CBWErzTypChange);
    // Like the generator type, it listens to activated, so selecting the stored kind does not
    // overwrite the stored rate with the default.
    connect(CBTrinkW, &QComboBox::activated, this, &TFrmHzLstR::CBTrinkWChange);
    platform::onExit(EdBaujahr, [this] { EdBaujahrExit(); });
    platform::onExit(EdWohnFl, [this] { EdWohnFlExit(); });
    platform::onExit(EdNG, [this] { EdNGExit(); });
    platform::onExit(EdNGWW, [this] { EdNGWWExit(); });
    platform::onExit(EdWMenge, [this] { EdWMengeExit(); });
    platform::onExit(EdKlimaTempMittel, [this] { EdKlimaTempMittelExit(); });

    connect(BtnOk, &QPushButton::clicked, this, &TFrmHzLstR::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmHzLstR::BtnExitClick);
    connect(BtnReport, &QPushButton::clicked, this, &TFrmHzLstR::BtnReportClick);
    connect(BtnInfo, &QToolButton::clicked, this, &TFrmHzLstR::BtnInfoClick);
    connect(Timer1, &QTimer::timeout, this, &TFrmHzLstR::Timer1Timer);
    // Runs as long as the dialog exists and refreshes the write protection of the two rates each
    // second.
    Timer1->start();

    // Key preview: the window sees every key released in one of its controls.
    installEventFilter(this);
    // The search is recursive and so covers the edits inside the editable lists and the controls
    // in the groups. It is made once: a control created after this point needs its own filter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The key is only observed; the event goes on to the control. A release that a control does not
// accept travels to its parent, where this filter sees it again, so FormKeyUp has to cope with
// several calls for one key.
bool TFrmHzLstR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

// Escape ends the dialog the same way as BtnExit, without storing anything.
void TFrmHzLstR::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        reject();
}

// To be called before InitHzLstRDialog, which takes station, design temperature and postcode from
// these fields. Called later, it changes the texts but neither looks up the climate nor
// recalculates.
void TFrmHzLstR::SetzeObjektdaten(const THzLstRObjekt& o) {
    EdStrasseObj->setText(o.sStrasse);
    EdPlzObj->setText(o.sPlz);
    EdOrtObj->setText(o.sOrt);
    EdKlimaOrtObj->setText(o.sKlimaOrt);
    EdKlimaTempObj->setText(o.sKlimaTemp);
    EdKlimaPLZObj->setText(o.sKlimaPLZ);
}

// Fills the dialog in a fixed order: stored row, climate station, missing rate, range text,
// calculation, write protection. Each step reads fields that the earlier ones have set, and the
// calculation needs them all.
void TFrmHzLstR::InitHzLstRDialog(TBib* pBib_, const QString& sProjektID_, const QString& sProjektName_,
                                  const QString& sTabelle_, bool bDIN_) {
    pBib = pBib_;
    sProjektID = sProjektID_;
    sProjektName = sProjektName_;
    sTabelle = sTabelle_;
    bDIN = bDIN_;
    DatenEinlesen();
    // Comes after the stored row, so a matching station of the master data replaces the mean
    // temperature and altitude stored with the project. Without a match those from the row remain,
    // or stay empty.
    LeseKlimadaten(EdKlimaOrtObj->text(), EdKlimaTempObj->text(), EdKlimaPLZObj->text());
    // A kind of hot-water supply without a rate gets its upper bound, the same default as
    // CBTrinkWChange sets. A stored rate is left alone.
    if (CBTrinkW->currentIndex() > 0 && EdNGWW->text().isEmpty())
        EdNGWW->setText(TBib::FloatToStr(ErmittleNutzungsgradWW(QStringLiteral("o"))));
    LabWB->setText(WertebereichText());
    BtnBerechnenZPClick();
    // Called directly so that the two rates have the right state at once and not only after the
    // timer's first second.
    Timer1Timer();
    // Set last: until then CBWErzTypChange, which DatenEinlesen may call, fills in the rate
    // without calculating from half-loaded fields.
    bInitialisiert = true;
}

// ---- Stored row and climate ------------------------------------------------------------------------

void TFrmHzLstR::DatenEinlesen() {
    QList<TQOR_HeizLastRZeile> zeilen;
    // After a failed read the fields keep their start values, and InitHzLstRDialog goes on with
    // them.
    if (!platform::db::runShowingErrors({sFehlerEinlesen, sDatenbankFehler},
                                        [&] { zeilen = LeseHeizlastRZeilen(sAliasTemp, sProjektID); }))
        return;
    // Without a stored row the start values from AufbauFenster stay: 0 persons, 30 litres, heating
    // limit 15 °C. Several rows are treated the same, as none of them can be preferred.
    if (zeilen.size() != 1)
        return;
    const TQOR_HeizLastRZeile& z = zeilen.first();
    EdEnergieV->setText(z.sEnergieverbrauch);
    EdWohnFl->setText(z.sWohnFl);
    EdNG->setText(z.sNutzGrad);
    EdBaujahr->setText(z.sBaujahrWErz);
    EdNGWW->setText(z.sNutzGradWW);
    // A text that differs from the present one starts a calculation here, and so does the heating
    // limit below. That overwrites the result fields, which is why the stored results are set
    // after both.
    CBAnzPers->setEditText(z.sAnzPers);
    EdWMenge->setText(z.sLiterProPers);
    CBHeizGTemp->setEditText(z.sHzGrenzTemp);
    EdVollBSt->setText(z.sVollBStunden);
    LabErg->setText(z.sHeizlast);
    // Selecting by program does not fire activated, so the stored rate set above survives the
    // selection.
    TBib::WaehleComboEintrag(CBWErzTyp, z.sWaermeErzTyp);
    TBib::WaehleComboEintrag(CBTrinkW, z.sTrinkWBereit);
    // A row without a rate gets the default. The year and the type must be in their fields by now,
    // since CBWErzTypChange reads both.
    if (EdNG->text().isEmpty())
        CBWErzTypChange();
    if (EdWMenge->text().isEmpty())
        EdWMenge->setText(QStringLiteral("30"));
    // Mean temperature and altitude belong to the station they were stored with.
    if (z.sAussentemp == EdKlimaTempObj->text() && z.sKlimaort == EdKlimaOrtObj->text() &&
        z.sPLZKlimaOrt == EdKlimaPLZObj->text()) {
        EdKlimaTempMittel->setText(z.sMittlTemp);
        EdKlimaHoehe->setText(z.sHoehe);
    } else {
        // One differing text among temperature, place and postcode is enough to get here. The
        // comparison is of texts, so −12 and −12.0 count as different. Clearing keeps the values
        // of the former station out of the calculation; LeseKlimadaten runs next and fills them in
        // if it finds the new one.
        EdKlimaTempMittel->clear();
        EdKlimaHoehe->clear();
    }
}

// Takes the texts as displayed, without converting them, so that DatenEinlesen can put them back
// unchanged. The two results are those of the latest calculation.
TQOR_HeizLastRZeile TFrmHzLstR::Zeile() const {
    TQOR_HeizLastRZeile z;
    z.sID = sProjektID;
    z.sEnergieverbrauch = EdEnergieV->text();
    z.sWohnFl = EdWohnFl->text();
    z.sWaermeErzTyp = CBWErzTyp->currentText();
    z.sNutzGrad = EdNG->text();
    z.sBaujahrWErz = EdBaujahr->text();
    z.sTrinkWBereit = CBTrinkW->currentText();
    z.sNutzGradWW = EdNGWW->text();
    z.sAnzPers = CBAnzPers->currentText();
    z.sLiterProPers = EdWMenge->text();
    z.sHzGrenzTemp = CBHeizGTemp->currentText();
    z.sVollBStunden = EdVollBSt->text();
    z.sHeizlast = LabErg->text();
    z.sAussentemp = EdKlimaTempObj->text();
    z.sMittlTemp = EdKlimaTempMittel->text();
    z.sPLZKlimaOrt = EdKlimaPLZObj->text();
    z.sKlimaort = EdKlimaOrtObj->text();
    z.sHoehe = EdKlimaHoehe->text();
    return z;
}

void TFrmHzLstR::DatenSpeichern() {
    // The row is collected from the controls first; the guarded call then deals with the database
    // alone.
    const TQOR_HeizLastRZeile z = Zeile();
    platform::db::runShowingErrors({sFehlerSpeichern, sDatenbankFehler},
                                   [&] { SpeichereHeizlastRZeile(sAliasTemp, z); });
}

void TFrmHzLstR::LeseKlimadaten(const QString& sKlimaort, const QString& sNormTemp, const QString& sPLZ) {
    // Here the design temperature is compared as a number, whereas DatenEinlesen compares its
    // text.
    const double dNormTemp = TBib::Text2Zahl(sNormTemp);
    QList<TKlimaZeile> zeilen;
    if (!platform::db::runShowingErrors({sFehlerKlima},
                                        [&] { zeilen = LeseKlimaZeilen(sAliasMain, bDIN, sKlimaort, sPLZ); }))
        return;
    // Without a matching row both fields keep what DatenEinlesen left in them.
    if (const std::optional<TKlimaZeile> z = WaehleKlimaZeile(zeilen, dNormTemp)) {
        EdKlimaTempMittel->setText(z->sMittlTemp);
        EdKlimaHoehe->setText(z->sHoehe);
    }
}

// ---- Calculation ---------------------------------------------------------------------------------------

double TFrmHzLstR::Wohnflaeche() const {
    // Bounds, range text and calculation share this reading of the field, so a text that is no
    // number counts as 0 in each of them.
    return WohnflaecheAusText(EdWohnFl->text());
}

double TFrmHzLstR::ErmittleNutzungsgradWW(const QString& sArt) const {
    // The leading colons are needed: the member of the same name hides the free function, and an
    // unqualified call would find just the member with its one parameter. The same holds for
    // WertebereichText below.
    return ::ErmittleNutzungsgradWW(sArt, CBTrinkW->currentText(), Wohnflaeche());
}

QString TFrmHzLstR::WertebereichText() const {
    return ::WertebereichText(CBTrinkW->currentText(), Wohnflaeche());
}

// Hands over raw texts and leaves reading the numbers to BerechneHeizlast. For the two editable
// lists currentText gives what stands in the edit part, also when it is not an entry.
THeizlastEingabe TFrmHzLstR::Eingabe() const {
    THeizlastEingabe e;
    e.sEnergieverbrauch = EdEnergieV->text();
    e.sWohnFl = EdWohnFl->text();
    e.sBaujahr = EdBaujahr->text();
    e.sWErzTyp = CBWErzTyp->currentText();
    e.sNutzGrad = EdNG->text();
    e.sTrinkW = CBTrinkW->currentText();
    e.sNutzGradWW = EdNGWW->text();
    e.sAnzPers = CBAnzPers->currentText();
    e.sWMenge = EdWMenge->text();
    e.sHeizGTemp = CBHeizGTemp->currentText();
    e.sKlimaTempMittel = EdKlimaTempMittel->text();
    e.sKlimaTempObj = EdKlimaTempObj->text();
    return e;
}

// Runs the whole estimate from the present fields and shows the results. It writes to output
// controls only and changes no input, so the change handlers can call it without setting each
// other off.
void TFrmHzLstR::BtnBerechnenZPClick() {
    const THeizlastErgebnis r = BerechneHeizlast(Eingabe());
    // The log is renewed even while its panel is hidden, so opening the panel shows the state of
    // the last calculation.
    MemoInfo->setPlainText(r.slMemo.join(QLatin1Char('\n')));
    LabWWAntProz->setText(r.sWWAntProz);
    EdVollBSt->setText(r.sVollBStunden);
    LabErg->setText(r.sHeizlast);
    // The text is empty without a living area, as there is nothing to divide by. Hiding the label
    // avoids leaving the figure of an earlier area beside the new result.
    if (!r.sErgProQM.isEmpty()) {
        LabErgProQM->setText(r.sErgProQM);
        LabErgProQM->show();
    } else {
        LabErgProQM->hide();
    }
    PnlStatus->setText(r.sStatus);
}

// Replaces the rate by the default for type and year, including one typed by hand. With the year
// 1990 the values for 1980 to 1995 apply; an empty year counts as 1970 and so falls before 1980.
void TFrmHzLstR::CBWErzTypChange() {
    EdNG->setText(NutzungsgradVorgabe(CBWErzTyp->currentText(), EdBaujahr->text()));
    if (bInitialisiert)
        BtnBerechnenZPClick();
}

void TFrmHzLstR::EdBaujahrExit() {
    // The year matters to the rate alone, so leaving it takes the same path as choosing a type.
    CBWErzTypChange();
}

// A new kind has new bounds, so the old rate is not kept but set to the new upper bound. The area
// is read as well, because the bounds for circulation depend on it.
void TFrmHzLstR::CBTrinkWChange() {
    EdNGWW->setText(NutzungsgradWWVorgabe(CBTrinkW->currentText(), Wohnflaeche()));
    LabWB->setText(WertebereichText());
    if (bInitialisiert)
        BtnBerechnenZPClick();
}

void TFrmHzLstR::EdWohnFlExit() {
    // Without a kind there are no bounds to adapt. With one, a rate still inside the new bounds
    // stays and one outside becomes the upper bound.
    if (CBTrinkW->currentIndex() > 0) {
        LabWB->setText(WertebereichText());
        EdNGWW->setText(NutzungsgradWWNachFlaeche(CBTrinkW->currentText(), Wohnflaeche(), EdNGWW->text()));
    }
    // Needed in both cases, since the load per square metre changes with the area even when the
    // rate does not.
    BtnBerechnenZPClick();
}

// Returns true for an accepted text. Otherwise the focus goes back to the field and the caller
// skips its calculation, so the results on display remain those of the last accepted input.
bool TFrmHzLstR::PruefeFeld(QLineEdit* pEdit, const TFeldBereich& b) {
    if (TBib::PruefeWertebereich(pEdit->text(), b.sLabel, b.sEinheit, b.dMin, b.dMax))
        return true;
    platform::returnFocus(pEdit);
    return false;
}

void TFrmHzLstR::EdNGExit() {
    if (PruefeFeld(EdNG, BereichNutzungsgrad()))
        BtnBerechnenZPClick();
}

void TFrmHzLstR::EdNGWWExit() {
    // The limits are worked out at the moment of leaving, because kind and area may have changed
    // since the rate was entered.
    if (PruefeFeld(EdNGWW, BereichNutzungsgradWW(CBTrinkW->currentText(), Wohnflaeche())))
        BtnBerechnenZPClick();
}

void TFrmHzLstR::EdWMengeExit() {
    if (PruefeFeld(EdWMenge, BereichWassermenge()))
        BtnBerechnenZPClick();
}

void TFrmHzLstR::EdKlimaTempMittelExit() {
    BtnBerechnenZPClick();
}

// ---- Buttons and timer ----------------------------------------------------------------------------------

void TFrmHzLstR::BtnOkClick() {
    // A value outside its range is not stored: Enter or a click may come without leaving the field.
    if (!PruefeFeld(EdWMenge, BereichWassermenge()) || !PruefeFeld(EdNG, BereichNutzungsgrad()) ||
        !PruefeFeld(EdNGWW, BereichNutzungsgradWW(CBTrinkW->currentText(), Wohnflaeche())))
        return;
    // Reached when all three checks have passed. They stop at the first refusal, so the focus is
    // returned to one field and not passed on between several.
    DatenSpeichern();
    accept();
}

void TFrmHzLstR::BtnExitClick() {
    reject();
}

void TFrmHzLstR::BtnInfoClick() {
    // isHidden asks for the panel's own state. isVisible would also be false for an opened panel
    // while the dialog itself is not on the screen.
    if (GBInfo->isHidden()) {
        // 400 pixels wider where the screen has room; on a small screen what is left, at least
        // enough to read the log (the window is then kept on the screen).
        int iBreite = iInfoBreite;
        // Screen and frame are measured only for a window that is shown. With a frame 1000 wide, a
        // screen of 1920 leaves 920 and gives 400, one of 1280 gives 280, and one of 1100 leaves
        // 100 and gives the minimum 220.
        if (isVisible())
            iBreite = std::clamp(platform::availableScreenArea(this).width() - frameGeometry().width(),
                                 iInfoMindestbreite, iInfoBreite);
        // The panel's fixed width and the growth of the window must be the same number, or the
        // inputs would be squeezed or stretched.
        GBInfo->setFixedWidth(iBreite);
        GBInfo->show();
        resize(width() + iBreite, height());
    } else {
        GBInfo->hide();
        // The hidden panel keeps its width, so the window shrinks by what opening added, also
        // where that was less than 400.
        resize(width() - GBInfo->width(), height());
    }
    // Comes after the resize, because the minimum width of the panel can push the window beyond
    // the screen's edge.
    if (isVisible())
        platform::fitOnScreen(*this);
}

// Sets the state from the present selections instead of reacting to a signal, so it is also right
// after a selection made by program, which does not fire activated.
void TFrmHzLstR::Timer1Timer() {
    const auto setze = [](QLineEdit* e, bool bNurLesen) {
        e->setReadOnly(bNurLesen);
        platform::setColor(e, bNurLesen ? kHellgelb : QColor(Qt::white));
    };
    // Index 0 is the empty entry and −1 no selection at all; in both cases the rate has no type to
    // belong to and is locked. From index 1 on it can be edited.
    setze(EdNG, CBWErzTyp->currentIndex() <= 0);
    setze(EdNGWW, CBTrinkW->currentIndex() <= 0);
}
