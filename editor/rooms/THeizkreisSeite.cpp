// The circuit page, the plant-component page and the circuit's fields on the results page: how
// they are built and wired.
#include "editor/rooms/THeizkreisSeite.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/TPlanBild.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"

#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Makes a caption the page never needs to find again: no name is given and callers place the
// returned label straight into a layout. Labels whose text or visibility changes later go through
// Element or Wert instead.
QLabel* Text(QWidget* pEltern, const QString& s) {
    return new QLabel(s, pEltern);
}

// The fixed width sets minimum and maximum together, so a stretching grid column cannot widen the
// field. 60 pixels is the default; the pump stages and the Min and Max fields pass 50.
QLineEdit* Feld(QWidget* pEltern, const char* sName, const QString& sText = QString(), int iBreite = 60) {
    auto* e = Element<QLineEdit>(pEltern, sName, sText);
    e->setFixedWidth(iBreite);
    return e;
}

// For labels that are filled with results later. A minimum rather than a fixed width keeps the
// column from collapsing while the label is empty, and still lets a longer value widen it.
QLabel* Wert(QWidget* pEltern, const char* sName, const QString& sText = QString()) {
    auto* l = Element<QLabel>(pEltern, sName, sText);
    l->setMinimumWidth(50);
    return l;
}

// A field with its unit in a row of fixed width, over which a cover panel can lie.
QWidget* FeldZeile(QWidget* pEltern, QLineEdit* pFeld, const QString& sEinheit, int iBreite) {
    // The row is a widget and not just a layout, because a cover panel needs a parent whose area
    // it can fill.
    auto* w = new QWidget(pEltern);
    // The size is fixed here, before any layout has run, so Vorbereiten can read width and height
    // from the row and give the cover exactly that geometry. The height follows the field's size
    // hint plus 2 pixels.
    w->setFixedSize(iBreite, pFeld->sizeHint().height() + 2);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // The field was created with the group box as its parent. It has to become a child of the row,
    // since a cover can only lie over the field and move with it if both share that parent.
    pFeld->setParent(w);
    h->addWidget(pFeld);
    h->addWidget(Text(w, sEinheit));
    h->addStretch(1);
    return w;
}

} // namespace

// The order matters: the model gets its starting record and the load and save callbacks first,
// then the three builders fill the control members, and Verbinden comes last because it uses
// controls from each of them. Controls added later by Vorbereiten are connected where they are
// made.
THeizkreisSeite::THeizkreisSeite(TEditorKontext& k) : TTeilsystem(k) {
    // Before the first circuit is loaded: heads 0 and 75 °C, as the page shows them.
    TQOR_VolumenZeile kreis;
    // The record keeps these figures as text, so a zero head is the string "0" and not an empty
    // string.
    kreis.sFoerderhPumpeErf = QStringLiteral("0");
    kreis.sFoerderhPumpeGew = QStringLiteral("0");
    kreis.sGewVorlaufTemp = QStringLiteral("75");
    // Must agree with the text "75" that AufbauHeizkreisSeite puts into EdMaxTV; otherwise the
    // field and the record would differ before a circuit is loaded.
    kreis.sMaxTV = QStringLiteral("75");
    frm.Modell().SetzeHeizkreis(kreis);
    // This page owns the circuit record: it loads and saves it for everyone.
    frm.Modell().SetzeHeizkreisEigner([this] { HKDatenLaden(); },
                                        [this](TSpeichern art) { HKDatenSpeichern(art); });
    AufbauHeizkreisSeite();
    AufbauAnlagenSeite();
    AufbauErgebnisFelder();
    Verbinden();
}

THeizkreisSeite::~THeizkreisSeite() = default;

// Stacks three groups (circuit, kind of heating surface, heat generator) in one container and
// hands that container over as a single column at the end. The pointers kept as members are what
// Verbinden connects afterwards.
void THeizkreisSeite::AufbauHeizkreisSeite() {
    QWidget* s = frm.TabHK;
    auto* inhalt = new QWidget(s);
    inhalt->setObjectName(QStringLiteral("PnlHeizkreis"));
    auto* links = new QVBoxLayout(inhalt);
    links->setContentsMargins(0, 0, 0, 0);

    auto* gbKreis = Element<QGroupBox>(inhalt, "GBHeizkreis", QStringLiteral("Heizkreis"));
    auto* g = new QGridLayout(gbKreis);
    Label119 = Element<QLabel>(gbKreis, "Label119", QStringLiteral("Länge des längsten Stranges in  "));
    g->addWidget(Label119, 0, 0);
    // Continues the sentence begun by Label119 in row 0. It spans rows 1 to 3 of the first column
    // only, so the length field stays level with the first line of the sentence.
    g->addWidget(
        Text(gbKreis, QStringLiteral("diesem Heizkreis von der Pumpe \nzum entferntesten Heizkörper\n"
                                     "(Summe für Vor- und Rücklauf)")),
        1, 0, 3, 1, Qt::AlignTop);
    EdLaengeMax = Feld(gbKreis, "EdLaengeMax");
    g->addWidget(EdLaengeMax, 0, 1);
    g->addWidget(Text(gbKreis, QStringLiteral("m")), 0, 2);
    SpeedButton2 =
        InfoKnopf(gbKreis, "SpeedButton2", QStringLiteral("Überschlägige Ermittlung des längsten Heizstranges..."));
    g->addWidget(SpeedButton2, 0, 3);
    CBStrang = Element<QCheckBox>(gbKreis, "CBStrang");
    // The box carries no text of its own; the wrapped label in row 5 below explains it. Left
    // alignment keeps the box from being stretched over the cell.
    g->addWidget(CBStrang, 4, 0, 1, 1, Qt::AlignLeft);
    auto* strang =
        Text(gbKreis, QStringLiteral("Heizkreis ist ein Strang einer größeren Anlage: getrennte Anlagen "
                                     "oder Stränge eines Gebäudes werden jeweils als eigener "
                                     "Heizkreis berechnet."));
    // Without wrapping, this long sentence would dictate the minimum width of the whole column.
    strang->setWordWrap(true);
    g->addWidget(strang, 5, 0, 1, 4);
    // Column 4 holds nothing and takes the spare width, which keeps caption, field, unit and
    // button close together in columns 0 to 3.
    g->setColumnStretch(4, 1);
    links->addWidget(gbKreis);

    GBArt = Element<QGroupBox>(inhalt, "GBArt", QStringLiteral("Art der Heizflächen"));
    auto* art = new QHBoxLayout(GBArt);
    // Both radio buttons have GBArt as parent, and Qt makes sibling radio buttons exclusive.
    // Another pair of options placed directly in this group would join the same choice.
    RBHK = Element<QRadioButton>(GBArt, "RBHK", QStringLiteral("Heizkörper"));
    RBFBH = Element<QRadioButton>(GBArt, "RBFBH", QStringLiteral("Fußbodenheizung"));
    // Sets a defined starting choice. No handler runs, because Verbinden has not connected the
    // buttons yet and setChecked does not emit clicked in any case.
    RBHK->setChecked(true);
    art->addWidget(RBHK);
    art->addWidget(RBFBH);
    art->addStretch(1);
    links->addWidget(GBArt);

    auto* gbErz = Element<QGroupBox>(inhalt, "GBWaermeerz", QStringLiteral("Wärmeerzeuger"));
    auto* e = new QGridLayout(gbErz);
    e->addWidget(Text(gbErz, QStringLiteral("Art des Wärmeerzeugers")), 0, 0);
    CBWaermeerz = Element<QComboBox>(gbErz, "CBWaermeerz");
    CBWaermeerz->addItems(slWaermeerzeuger);
    // Has to follow addItems: filling an empty combo box selects its first entry. With -1 the box
    // shows no generator until one is chosen or loaded.
    CBWaermeerz->setCurrentIndex(-1);
    CBWaermeerz->setMaxVisibleItems(10);
    e->addWidget(CBWaermeerz, 0, 1, 1, 2);
    Label58 = Element<QLabel>(gbErz, "Label58", QStringLiteral("Maximale Vorlauftemperatur"));
    // The same 75 as sMaxTV in the constructor's starting record; change both together.
    EdMaxTV = Feld(gbErz, "EdMaxTV", QStringLiteral("75"));
    e->addWidget(Label58, 1, 0);
    e->addWidget(EdMaxTV, 1, 1);
    e->addWidget(Text(gbErz, QStringLiteral("°C")), 1, 2);
    Label62 = Element<QLabel>(gbErz, "Label62", QStringLiteral("Maximale Rücklauftemperatur"));
    EdMaxTR = Feld(gbErz, "EdMaxTR", sMaxRuecklaufVorgabe);
    e->addWidget(Label62, 2, 0);
    e->addWidget(EdMaxTR, 2, 1);
    e->addWidget(Text(gbErz, QStringLiteral("°C")), 2, 2);
    e->setColumnStretch(3, 1);
    links->addWidget(gbErz);
    links->addStretch(1);

    // The circuit's groups stand in the first column of the page (the manifolds join them).
    NeueSpalte(s, inhalt);
}

// Builds the plant page from two column layouts. The left one takes the regulator, the lists of
// special fittings and the calculated values; the right one takes the pump and pipe groups. Hidden
// parts are created here as well, so code that shows or fills them later always finds a valid
// pointer.
void THeizkreisSeite::AufbauAnlagenSeite() {
    QWidget* s = frm.TabAnlKomp;
    auto* inhalt = new QWidget(s);
    inhalt->setObjectName(QStringLiteral("PnlAnlagenkomponenten"));
    auto* h = new QHBoxLayout(inhalt);
    // Both columns start without a parent and get one when they are added to the wrapping row.
    // Widgets placed in them are created with the container as parent.
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    // The pump and pipe column stands beside the regulator and its results where the page is wide
    // enough, under them where not: the page scrolls down, never sideways.
    auto* spalten = new platform::WrappingRow(inhalt);
    spalten->setObjectName(QStringLiteral("PnlAnlagenSpalten"));
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    h->addWidget(spalten);
    h->addStretch(1);

    auto* unten = new QHBoxLayout;
    links->addLayout(unten);
    // This stretch stays the last item of the left column. The group with the calculated values is
    // inserted at index 1 further down, which is between the row above and this stretch.
    links->addStretch(1);

    // ---- Regulator, overflow valve, riser regulating valve ----
    GBRegler = Element<QGroupBox>(inhalt, "GBRegler", QStringLiteral("Regelorgane"));
    auto* r = new QGridLayout(GBRegler);
    CBDDR = Element<QCheckBox>(GBRegler, "CBDDR", QStringLiteral("Differenzdruckregler"));
    r->addWidget(CBDDR, 0, 0, 1, 2);
    EdDDRVon = Feld(GBRegler, "EdDDRVon");
    r->addWidget(Text(GBRegler, QStringLiteral("Einstellwert")), 1, 0);
    // The row is 165 pixels wide while the field takes 60, leaving room for the unit. The overflow
    // valve's row below uses 100. The covers later copy these widths.
    QWidget* zeileDDRVon = FeldZeile(GBRegler, EdDDRVon, QStringLiteral("mbar"), 165);
    r->addWidget(zeileDDRVon, 1, 1);
    CBDDRMan = Element<QCheckBox>(GBRegler, "CBDDRMan", QStringLiteral("Manuelle\nEingabe"));
    r->addWidget(CBDDRMan, 1, 2);
    Label77 = Element<QLabel>(GBRegler, "Label77", QStringLiteral("Druckverlust des Reglers"));
    EdDDRPVerl = Feld(GBRegler, "EdDDRPVerl", QStringLiteral("50"));
    r->addWidget(Label77, 2, 0);
    QWidget* zeileDDRPVerl = FeldZeile(GBRegler, EdDDRPVerl, QStringLiteral("mbar"), 165);
    r->addWidget(zeileDDRPVerl, 2, 1);
    CBUebStr = Element<QCheckBox>(GBRegler, "CBUebStr", QStringLiteral("Überstromventil"));
    r->addWidget(CBUebStr, 3, 0, 1, 2);
    EdAnsprDr = Feld(GBRegler, "EdAnsprDr");
    r->addWidget(Text(GBRegler, QStringLiteral("Ansprechdruck")), 4, 0);
    QWidget* zeileAnsprDr = FeldZeile(GBRegler, EdAnsprDr, QStringLiteral("mbar"), 100);
    r->addWidget(zeileAnsprDr, 4, 1);
    CBStrReg = Element<QCheckBox>(GBRegler, "CBStrReg", QStringLiteral("Strangregulierventil"));
    r->addWidget(CBStrReg, 5, 0, 1, 2);
    r->setRowStretch(6, 1);
    // The covers of the regulator's fields lie over their rows (fitted to them in Vorbereiten).
    Panel22 = Element<QWidget>(zeileDDRVon, "Panel22");
    // The covers are children of their rows but are not added to the row layouts. The layouts
    // therefore reserve no space for them and do not move them, and their geometry has to be set
    // by hand in Vorbereiten.
    Panel23 = Element<QWidget>(zeileDDRPVerl, "Panel23");
    Panel24 = Element<QWidget>(zeileAnsprDr, "Panel24");
    unten->addWidget(GBRegler, 0, Qt::AlignTop);

    auto* listen = new QVBoxLayout;
    unten->addLayout(listen, 1);
    // Builds one group with a read-only list and its edit button. The last three parameters are
    // references to pointers, so each call fills the matching members directly. Both groups carry
    // the same title and differ only in their names and members.
    const auto liste = [&](const char* sGruppe, const char* sMemo, const char* sKnopf, QGroupBox*& gb,
                           QPlainTextEdit*& memo, QPushButton*& knopf) {
        gb = Element<QGroupBox>(inhalt, sGruppe, QStringLiteral("Sondereinbauten"));
        auto* v = new QVBoxLayout(gb);
        memo = Element<QPlainTextEdit>(gb, sMemo);
        // The memo only displays the fittings; they are changed through the button below it, not
        // by typing here.
        memo->setReadOnly(true);
        memo->setFixedHeight(48);
        v->addWidget(memo);
        knopf = Element<QPushButton>(gb, sKnopf, QStringLiteral("Sondereinbauten bearbeiten"));
        // In a dialog Qt would otherwise let this button react to the Enter key pressed in a
        // neighbouring field.
        knopf->setAutoDefault(false);
        v->addWidget(knopf, 0, Qt::AlignRight);
        listen->addWidget(gb);
    };
    liste("GBSEBVor", "MemoSonderEBVor", "BitBtn3", GBSEBVor, MemoSonderEBVor, BitBtn3);
    liste("GBSEBNach", "MemoSonderEBNach", "BitBtn4", GBSEBNach, MemoSonderEBNach, BitBtn4);
    // The page starts with only the second group visible. A hidden widget takes no space in its
    // layout, so the other group moves up until this one is shown.
    GBSEBVor->hide();
    listen->addStretch(1);

    // ---- Pump ----
    CBOhneP = Element<QCheckBox>(inhalt, "CBOhneP", QStringLiteral("Heizstrang besitzt keine eigene Pumpe"));
    // The box stays in the layout while hidden and appears above the pump group as soon as it is
    // shown.
    CBOhneP->hide();
    rechts->addWidget(CBOhneP);
    GBPumpenDaten =
        Element<QGroupBox>(inhalt, "GBPumpenDaten", QStringLiteral("Angaben des Pumpenherstellers"));
    auto* p = new QGridLayout(GBPumpenDaten);
    p->addWidget(Text(GBPumpenDaten, QStringLiteral("Typ")), 0, 0);
    CBPTyp = Element<QComboBox>(GBPumpenDaten, "CBPTyp");
    // The order of entries counts: filling the empty box selects index 0, the pump that is not
    // stepless. That fits the starting state below, where the stage fields in PnlA are visible and
    // the Min and Max fields in PnlB are hidden.
    CBPTyp->addItems(
        {QStringLiteral("nicht stufenlos einstellbar"), StufenlosText()});
    p->addWidget(CBPTyp, 0, 1, 1, 3);
    p->addWidget(Text(GBPumpenDaten, QStringLiteral("Hersteller; Modell")), 1, 0);
    EdPHerst = Element<QLineEdit>(GBPumpenDaten, "EdPHerst");
    TBib::SetzeLaenge(EdPHerst, 99);
    p->addWidget(EdPHerst, 1, 1, 1, 3);
    PnlA = Element<QWidget>(GBPumpenDaten, "PnlA");
    auto* a = new QGridLayout(PnlA);
    a->setContentsMargins(0, 0, 0, 0);
    // Position i links a control name with its caption: i = 0 gives "EdSt1" under "Stufe1", i = 4
    // gives "EdSt5" under "Stufe5". Reordering the names would put fields under the wrong stage.
    const std::array<const char*, 5> stufen{"EdSt1", "EdSt2", "EdSt3", "EdSt4", "EdSt5"};
    std::array<QLineEdit*, 5> eds{};
    for (int i = 0; i < 5; ++i) {
        a->addWidget(Text(PnlA, QStringLiteral("Stufe%1").arg(i + 1)), 0, i);
        eds[size_t(i)] = Feld(PnlA, stufen[size_t(i)], QString(), 50);
        a->addWidget(eds[size_t(i)], 1, i);
    }
    // The array lives only in this method. The members give the other methods, such as Verbinden,
    // access to the individual stages.
    EdSt1 = eds[0];
    EdSt2 = eds[1];
    EdSt3 = eds[2];
    EdSt4 = eds[3];
    EdSt5 = eds[4];
    p->addWidget(PnlA, 2, 0, 1, 4);
    PnlB = Element<QWidget>(GBPumpenDaten, "PnlB");
    auto* b = new QHBoxLayout(PnlB);
    b->setContentsMargins(0, 0, 0, 0);
    EdPMin = Feld(PnlB, "EdPMin", QString(), 50);
    EdPMax = Feld(PnlB, "EdPMax", QString(), 50);
    b->addWidget(Text(PnlB, QStringLiteral("Min")));
    b->addWidget(EdPMin);
    b->addWidget(Text(PnlB, QStringLiteral("Max")));
    b->addWidget(EdPMax);
    b->addStretch(1);
    // PnlA and PnlB sit in separate rows, 2 and 3, and the hidden one takes no height. Switching
    // between them is a matter of visibility and needs no change to the grid.
    PnlB->hide();
    p->addWidget(PnlB, 3, 0, 1, 4);
    p->addWidget(Text(GBPumpenDaten, QStringLiteral("Einheit")), 4, 0);
    CBPumpeEinh = Element<QComboBox>(GBPumpenDaten, "CBPumpeEinh");
    // Index 0 is mbar and index 1 is metres. By the factor in the tooltip, a head of 2.5 m is the
    // same as 250 mbar.
    CBPumpeEinh->addItems({QStringLiteral("[mbar]"), QStringLiteral("[m]")});
    CBPumpeEinh->setToolTip(QStringLiteral("1m = 100 mbar"));
    p->addWidget(CBPumpeEinh, 4, 1);
    p->addWidget(Text(GBPumpenDaten, QStringLiteral("Herkunft der Daten")), 5, 0);
    EdPHerkunft = Element<QLabel>(GBPumpenDaten, "EdPHerkunft", QStringLiteral("MAN"));
    p->addWidget(EdPHerkunft, 5, 1);
    LabHinwPumpe = Element<QLabel>(GBPumpenDaten, "LabHinwPumpe", QStringLiteral("Gewählte Pumpe zu klein!"));
    // The warning is fully prepared, text and colour included, so that showing it later only takes
    // a change of visibility.
    platform::setFontColor(LabHinwPumpe, Qt::red);
    LabHinwPumpe->hide();
    p->addWidget(LabHinwPumpe, 6, 0, 1, 4);
    p->setColumnStretch(3, 1);
    rechts->addWidget(GBPumpenDaten);

    // ---- Riser pipe ----
    GBLStr = Element<QGroupBox>(inhalt, "GBLStr", QStringLiteral("Druckverlust (Rohrleitungen)"));
    auto* l = new QGridLayout(GBLStr);
    // This button and RBHKAnlAn are exclusive because both are direct children of GBLStr. Moving
    // one of them into a panel of its own would break that.
    RBPauschalDV =
        Element<QRadioButton>(GBLStr, "RBPauschalDV", QStringLiteral("Pauschale f. ältere Anlagen"));
    RBPauschalDV->setChecked(true);
    l->addWidget(RBPauschalDV, 0, 0, 1, 2);
    // Under its option rather than beside it, so that the page fits its window's width.
    l->addWidget(Text(GBLStr, QStringLiteral("( Rohr-Widerstand = 100 Pa/m )")), 1, 1);
    // Column 0 is empty in the row of the note, so its 16 pixels indent the note under the option.
    // The left margin of PnlAA uses the same amount.
    l->setColumnMinimumWidth(0, 16);
    RBHKAnlAn = Element<QRadioButton>(GBLStr, "RBHKAnlAn", QStringLiteral("Heizkreis-Anlagenanbindung "));
    l->addWidget(RBHKAnlAn, 2, 0, 1, 2);
    PnlAA = Element<QWidget>(GBLStr, "PnlAA");
    auto* aa = new QGridLayout(PnlAA);
    aa->setContentsMargins(16, 0, 0, 0);
    CBRohrDimLStr = Element<QComboBox>(PnlAA, "CBRohrDimLStr");
    // The first entry is empty, so index 0 means that no pipe size is chosen, and this is what the
    // box shows after filling.
    CBRohrDimLStr->addItems({QString(), QStringLiteral("18 x 1,0"), QStringLiteral("22 x 1,0"),
                             QStringLiteral("28 x 1,5"), QStringLiteral("35 x 1,5"),
                             QStringLiteral("42 x 1,5"), QStringLiteral("54 x 2,0"),
                             QStringLiteral("76 x 2,0")});
    EdInnenDLStr = Feld(PnlAA, "EdInnenDLStr");
    EdZuschlagLStr = Feld(PnlAA, "EdZuschlagLStr", QStringLiteral("50"));
    LabRohrWidLStr = Wert(PnlAA, "LabRohrWidLStr");
    // A label normally lets its parent show through; with this flag it paints its own background,
    // which a colour set on it needs in order to be visible.
    LabRohrWidLStr->setAutoFillBackground(true);
    LabRohrWidLStr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Places caption, control and unit in columns 0 to 2 of the given row. The row number is
    // passed in by hand, so two calls with the same number would overlap.
    const auto zeile = [&](int i, const QString& sText, QWidget* w, const QString& sEinheit) {
        aa->addWidget(Text(PnlAA, sText), i, 0);
        aa->addWidget(w, i, 1);
        aa->addWidget(Text(PnlAA, sEinheit), i, 2);
    };
    zeile(0, QStringLiteral("Rohrdimension"), CBRohrDimLStr, QString());
    BtnInfoRD = InfoKnopf(PnlAA, "BtnInfoRD", QStringLiteral("Hinweise zur Rohrdimension..."));
    // The call above put a label with no text into this cell. A grid accepts several widgets in
    // one cell, so the button takes the visible place there.
    aa->addWidget(BtnInfoRD, 0, 2);
    zeile(1, QStringLiteral("Innendurchmesser"), EdInnenDLStr, QStringLiteral("mm"));
    zeile(2, QStringLiteral("Zuschlag"), EdZuschlagLStr, QStringLiteral("%"));
    zeile(3, QStringLiteral("Rohr-Widerstand"), LabRohrWidLStr, QStringLiteral("Pa/m"));
    aa->setColumnStretch(3, 1);
    // Matches the starting choice: while the flat rate is selected, the details of the pipe
    // connection are not shown.
    PnlAA->hide();
    l->addWidget(PnlAA, 3, 0, 1, 2);
    rechts->addWidget(GBLStr);

    // ---- What the calculation stored for the plant ----
    GBAKErgebnisse = Element<QGroupBox>(inhalt, "GBAKErgebnisse", QStringLiteral("Berechnete Werte"));
    auto* w = new QGridLayout(GBAKErgebnisse);
    // The value labels are created first and placed afterwards, so the visible order of rows
    // depends only on the calls further down.
    LabVolStrom = Wert(GBAKErgebnisse, "LabVolStrom");
    LabVorlauf2 = Wert(GBAKErgebnisse, "LabVorlauf2");
    LabRuecklauf2 = Wert(GBAKErgebnisse, "LabRuecklauf2");
    LabDiffDruck = Wert(GBAKErgebnisse, "LabDiffDruck");
    LabDpSonderVor = Wert(GBAKErgebnisse, "LabDpSonderVor");
    LabDpSonderNach = Wert(GBAKErgebnisse, "LabDpSonderNach");
    LabDruckRohrnetz = Wert(GBAKErgebnisse, "LabDruckRohrnetz");
    LabDruckVentileM = Wert(GBAKErgebnisse, "LabDruckVentileM");
    LabDPNah1 = Wert(GBAKErgebnisse, "LabDPNah1");
    LabDPMittel1 = Wert(GBAKErgebnisse, "LabDPMittel1");
    LabDPWeit1 = Wert(GBAKErgebnisse, "LabDPWeit1");
    LabDpPumpeErf = Wert(GBAKErgebnisse, "LabDpPumpeErf", QStringLiteral("0"));
    LabDpPumpeGew = Wert(GBAKErgebnisse, "LabDpPumpeGew", QStringLiteral("0"));
    LabSpezialVeNMF = Element<QLabel>(GBAKErgebnisse, "LabSpezialVeNMF", QStringLiteral("XXX"));
    LabSpezialVeNMF->hide();
    MemoWarnung = Element<QLabel>(GBAKErgebnisse, "MemoWarnung", QStringLiteral("Achtung:\ndp>200 mbar"));
    platform::setFontColor(MemoWarnung, Qt::red);
    MemoWarnung->hide();
    // Running row number, captured by reference and advanced after each row. The eight calls that
    // follow fill rows 0 to 7, the three valve pressures share row 8, the warning takes row 9, the
    // two pump heads rows 10 and 11, and LabSpezialVeNMF row 12. A new row can be inserted without
    // renumbering.
    int i = 0;
    const auto wert = [&](const QString& sText, QWidget* pWert, const QString& sEinheit) {
        w->addWidget(Text(GBAKErgebnisse, sText), i, 0);
        w->addWidget(pWert, i, 1, Qt::AlignRight);
        w->addWidget(Text(GBAKErgebnisse, sEinheit), i, 2);
        ++i;
    };
    wert(QStringLiteral("Volumenstrom"), LabVolStrom, QStringLiteral("l/h"));
    // The unit column stays blank for the two temperatures.
    wert(QStringLiteral("Vorlauftemperatur"), LabVorlauf2, QString());
    wert(QStringLiteral("Rücklauftemperatur"), LabRuecklauf2, QString());
    wert(QStringLiteral("Differenzdruck min."), LabDiffDruck, QStringLiteral("mbar"));
    wert(QStringLiteral("Sondereinbauten vor dem Regler"), LabDpSonderVor, QStringLiteral("mbar"));
    wert(QStringLiteral("Sondereinbauten nach dem Regler"), LabDpSonderNach, QStringLiteral("mbar"));
    wert(QStringLiteral("Druckverlust Rohrnetz"), LabDruckRohrnetz, QStringLiteral("mbar"));
    wert(QStringLiteral("Differenzdruck an den Ventilen min."), LabDruckVentileM, QStringLiteral("mbar"));
    w->addWidget(Text(GBAKErgebnisse, QStringLiteral("Ventile nah / mittel / weit")), i, 0);
    // Three values have to fit where the other rows have one, so they share a small row layout
    // across the value and unit columns. That is why this row is built without the helper and i is
    // advanced by hand.
    auto* nmw = new QHBoxLayout;
    nmw->addWidget(LabDPNah1);
    nmw->addWidget(LabDPMittel1);
    nmw->addWidget(LabDPWeit1);
    w->addLayout(nmw, i, 1, 1, 2);
    ++i;
    // Sits directly below the valve pressures. Its row number is used up although the label is
    // hidden, so showing it moves no other control to a different grid row.
    w->addWidget(MemoWarnung, i++, 1, 1, 2);
    wert(QStringLiteral("Förderhöhe erforderlich"), LabDpPumpeErf, QStringLiteral("mbar"));
    wert(QStringLiteral("Förderhöhe gewählte Pumpe"), LabDpPumpeGew, QStringLiteral("mbar"));
    w->addWidget(LabSpezialVeNMF, i, 0);
    // Under the regulator and the fittings, where the page has the height for its rows.
    links->insertWidget(1, GBAKErgebnisse, 0, Qt::AlignLeft | Qt::AlignTop);
    rechts->addStretch(1);

    SeitenLayout(s)->addWidget(inhalt, 1);
}

// Builds the head of the results page: the calculated circuit data on the left, the flow
// temperature and the print-set boxes on the right, and the remark field on its separate page. The
// value labels start without results; only captions and hints have text.
void THeizkreisSeite::AufbauErgebnisFelder() {
    QWidget* s = frm.TabHKErg;
    auto* kopf = new QHBoxLayout;

    GBBHKD = Element<QGroupBox>(s, "GBBHKD", QStringLiteral("Berechnete Heizkreisdaten"));
    auto* g = new QGridLayout(GBBHKD);
    LabAT = Wert(GBBHKD, "LabAT");
    LabVorlauf = Wert(GBBHKD, "LabVorlauf");
    LabRuecklauf = Wert(GBBHKD, "LabRuecklauf");
    LabTempDiff = Element<QLabel>(GBBHKD, "LabTempDiff");
    // Hidden labels still get their place in the grid below, so showing one later needs no change
    // to the layout.
    LabTempDiff->hide();
    LabNTReady = Element<QLabel>(GBBHKD, "LabNTReady", QStringLiteral("NT-fähig (VL ≤ 55 °C)"));
    LabNTReady->hide();
    LabVolumenstrom = Wert(GBBHKD, "LabVolumenstrom");
    LabLaengeMax1 = Wert(GBBHKD, "LabLaengeMax1");
    LabPumpe = Wert(GBBHKD, "LabPumpe");
    LabRWert = Wert(GBBHKD, "LabRWert");
    LabDim = Wert(GBBHKD, "LabDim");
    Label116 = Element<QLabel>(GBBHKD, "Label116", QStringLiteral("Differenzdruck an den Ventilen"));
    Label118 = Element<QLabel>(GBBHKD, "Label118", QStringLiteral("nah / mittel / weit "));
    LabDPNah = Wert(GBBHKD, "LabDPNah");
    LabDPMittel = Wert(GBBHKD, "LabDPMittel");
    LabDPWeit = Wert(GBBHKD, "LabDPWeit");
    LabGFl = Wert(GBBHKD, "LabGFl");
    LabHzL = Wert(GBBHKD, "LabHzL");
    LabSHzL = Wert(GBBHKD, "LabSHzL");
    LabOel = Element<QLabel>(GBBHKD, "LabOel", QStringLiteral("Öl-Brennwert"));
    LabGas = Element<QLabel>(GBBHKD, "LabGas", QStringLiteral("Gas-Brennwert"));
    LabPellets = Element<QLabel>(GBBHKD, "LabPellets", QStringLiteral("Pellet-Brennwert"));
    for (QLabel* b : {LabOel, LabGas, LabPellets})
        b->hide();
    LabVLRLTemp = Element<QLabel>(GBBHKD, "LabVLRLTemp");

    // Row counter shared by zeile, panel and the direct addWidget calls. Where several widgets
    // share a row, only the last of them may advance it: Label116 goes to row 6 with i, Label118
    // to the same row with i++.
    int i = 0;
    // Puts the caption in column 0 and the values from column 1 onwards. For the flow and return
    // row this means LabVorlauf in column 1, LabRuecklauf in 2 and LabTempDiff in 3.
    const auto zeile = [&](const QString& sText, std::initializer_list<QWidget*> werte) {
        g->addWidget(Text(GBBHKD, sText), i, 0);
        int c = 1;
        for (QWidget* w : werte)
            g->addWidget(w, i, c++);
        ++i;
    };
    zeile(QStringLiteral("Außentemperatur"), {LabAT});
    zeile(QStringLiteral("Vorlauf / Rücklauf"), {LabVorlauf, LabRuecklauf, LabTempDiff});
    g->addWidget(LabVLRLTemp, i++, 0, 1, 4);
    zeile(QStringLiteral("Volumenstrom"), {LabVolumenstrom});
    zeile(QStringLiteral("Längster Strang"), {LabLaengeMax1});
    zeile(QStringLiteral("Förderhöhe der Pumpe"), {LabPumpe});
    g->addWidget(Label116, i, 0);
    g->addWidget(Label118, i++, 1, 1, 3);
    zeile(QString(), {LabDPNah, LabDPMittel, LabDPWeit});
    zeile(QStringLiteral("R-Wert"), {LabRWert});
    // Sizing of the heating surfaces and low-temperature readiness, each with its hint.
    const auto panel = [&](const char* sName, const QString& sTitel, QLabel* pWert, QToolButton* pKnopf) {
        // Caption, value and hint button live in one container, which is returned so that the
        // caller can keep it and treat the whole line as a unit. Both pWert and pKnopf must
        // already exist when this is called.
        auto* p = Element<QWidget>(GBBHKD, sName);
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Text(p, sTitel));
        // The value label was created in the group box and moves into the panel, so it is shown,
        // hidden and laid out together with it. The button changes its parent through addWidget.
        pWert->setParent(p);
        l->addWidget(pWert);
        l->addWidget(pKnopf);
        l->addStretch(1);
        g->addWidget(p, i++, 0, 1, 5);
        return p;
    };
    SpeedButton6 = InfoKnopf(GBBHKD, "SpeedButton6", QStringLiteral("Hinweise zur Dimensionierung der Heizflächen..."));
    PnlDim = panel("PnlDim", QStringLiteral("Dimensionierung der Heizflächen:"), LabDim, SpeedButton6);
    // The circuit's load counts each room's ventilation at the building's tightness: not the sum
    // of the room pages' loads, and the caption says so in the name the prints give it.
    zeile(QStringLiteral("Heizlast des Heizkreises\n(Lüftung nach Gebäudedichtheit)"), {LabGFl, LabHzL, LabSHzL});
    LabHzL->setToolTip(QStringLiteral("Heizlast des Heizkreises: die Lüftung jedes Raumes nach der Dichtheit der "
                                      "Gebäudehülle gerechnet, daher nicht die Summe der Raumheizlasten"));
    LabBrennwertnutzung = Element<QLabel>(GBBHKD, "LabBrennwertnutzung", QStringLiteral("Ganzjährig Brennwertnutzung"));
    LabBrennwertnutzung->hide();
    // The caption and the three fuel labels share row 11. Each fuel has a fixed column, so showing
    // just one of them does not shift it to another place.
    g->addWidget(LabBrennwertnutzung, i, 0);
    g->addWidget(LabOel, i, 1);
    g->addWidget(LabGas, i, 2);
    g->addWidget(LabPellets, i++, 3);
    SpeedButton19 = InfoKnopf(GBBHKD, "SpeedButton19", QStringLiteral("Hinweis NT-ready..."));
    PnlNTReady = panel("PnlNTReady", QStringLiteral("Niedertemperatur-Ready (NT-ready)"), LabNTReady, SpeedButton19);
    // Values end at column 3, so the empty column 4 absorbs the extra width. The panels span
    // columns 0 to 4 and can use that width too.
    g->setColumnStretch(4, 1);
    // Together with the factor 1 of the right column, this gives the circuit data two thirds of
    // the spare width.
    kopf->addWidget(GBBHKD, 2);

    auto* rechts = new QVBoxLayout;
    auto* gbVl = Element<QGroupBox>(s, "GBVorlauf", QStringLiteral("Vorlauftemperatur"));
    auto* v = new QGridLayout(gbVl);
    LabVorlauf1 = Wert(gbVl, "LabVorlauf1");
    LabRuecklauf1 = Wert(gbVl, "LabRuecklauf1");
    v->addWidget(Text(gbVl, QStringLiteral("Vorlauf / Rücklauf")), 0, 0);
    v->addWidget(LabVorlauf1, 0, 1);
    v->addWidget(LabRuecklauf1, 0, 2);
    rechts->addWidget(gbVl);

    auto* gbDruck =
        Element<QGroupBox>(s, "GBDruckset", QStringLiteral("Schnelldruck der markierten Berichte"));
    auto* d = new QVBoxLayout(gbDruck);
    // Names and captions are read with the same index, so both arrays must keep the same order and
    // length.
    const std::array<const char*, 5> namen{"CB1", "CB2", "CB3", "CB4", "CB5"};
    const std::array<QString, 5> berichte{
        QStringLiteral("Einstellwerte"), QStringLiteral("Raumheizlast"), QStringLiteral("VdZ Einzelmaßn."),
        QStringLiteral("VdZ Effizienzhaus"), QStringLiteral("Einkaufsliste")};
    std::array<QCheckBox*, 5> boxen{};
    for (size_t n = 0; n < boxen.size(); ++n) {
        boxen[n] = Element<QCheckBox>(gbDruck, namen[n], berichte[n]);
        // Ticks CB1 to CB3 (n = 0, 1, 2) and clears CB4 and CB5. This start already respects the
        // rule that CB3 and CB4 are not ticked together, which matters because their handlers are
        // not connected yet.
        boxen[n]->setChecked(n < 3);
        d->addWidget(boxen[n]);
    }
    CB1 = boxen[0];
    CB2 = boxen[1];
    CB3 = boxen[2];
    CB4 = boxen[3];
    CB5 = boxen[4];
    rechts->addWidget(gbDruck);
    // Kept so that AufbauSchnelldruck can append its button under the boxes later, when the page
    // is otherwise complete.
    m_pDruckauswahl = d;
    rechts->addStretch(1);
    kopf->addLayout(rechts, 1);
    // Index 0 puts the head above whatever the page already holds. Vorbereiten later inserts the
    // circuit's name at index 0 as well, which pushes this row to second place.
    SeitenLayout(s)->insertLayout(0, kopf);

    // The consultant's remark, printed with the settings report, on its own page. Tab moves on
    // (a remark holds no tab characters).
    MemoAnmerkungen = Element<QPlainTextEdit>(frm.TabAnmerkung, "MemoAnmerkungen");
    MemoAnmerkungen->setToolTip(
        QStringLiteral("Die Anmerkungen werden auf der Druckseite 'Einstellwerte' mit ausgegeben..."));
    MemoAnmerkungen->setTabChangesFocus(true);
    SeitenLayout(frm.TabAnmerkung)->insertWidget(0, MemoAnmerkungen, 1);
}

// The pump choice joins the pump data group: the switch to manual entry beside the data's origin,
// the choice button and its box one under the other, so that the plant page fits its window's width.
void THeizkreisSeite::AufbauPumpenwahl() {
    // Relies on AufbauAnlagenSeite having created GBPumpenDaten, which serves as parent here and
    // supplies the grid.
    BtnModus = Element<QPushButton>(GBPumpenDaten, "BtnModus", QStringLiteral("Manuell erfassen"));
    BtnModus->setToolTip(QStringLiteral("Pumpe und Kennziffern manuell erfassen..."));
    BtnModus->setAutoDefault(false);
    // Starts greyed out; a disabled button emits no click, so BtnModusClick cannot be reached
    // through it until it is enabled.
    BtnModus->setEnabled(false);
    BtnPumpenWerte =
        Element<QPushButton>(GBPumpenDaten, "BtnPumpenWerte", QStringLiteral("Pumpenkennwerte wählen*"));
    BtnPumpenWerte->setToolTip(QStringLiteral("Pumpenkennwerte wählen..."));
    BtnPumpenWerte->setAutoDefault(false);
    CB_Aktualisieren = Element<QCheckBox>(GBPumpenDaten, "CB_Aktualisieren",
                                          QStringLiteral("Ergebnisse aktualisieren vor Auswahl"));
    CB_Aktualisieren->setChecked(true);
    // Recovers the grid that AufbauAnlagenSeite set on the group. The result is used without a
    // null check, so the group must keep a QGridLayout if its layout is ever changed.
    auto* g = qobject_cast<QGridLayout*>(GBPumpenDaten->layout());
    // Columns 2 and 3 of row 5 are free, because the origin of the data uses only columns 0 and 1
    // there.
    g->addWidget(BtnModus, 5, 2, 1, 2, Qt::AlignLeft);
    // The pump group uses rows 0 to 6, so r is 7: the button goes to row 7 and the box to row 8.
    // The value is read once, since adding the button raises the count.
    const int r = g->rowCount();
    g->addWidget(BtnPumpenWerte, r, 0, 1, 4, Qt::AlignLeft);
    g->addWidget(CB_Aktualisieren, r + 1, 0, 1, 4);
    // Connected here and not in Verbinden, which runs in the constructor before these buttons
    // exist. The button is the context object, so the connection ends with the button.
    QObject::connect(BtnModus, &QPushButton::clicked, BtnModus, [this] { BtnModusClick(); });
    QObject::connect(BtnPumpenWerte, &QPushButton::clicked, BtnPumpenWerte, [this] { BtnPumpenWerteClick(); });
}

// The batch print's button below the print-set boxes.
void THeizkreisSeite::AufbauSchnelldruck() {
    // A layout's parentWidget is the widget it is installed on, here the group box with the
    // print-set boxes. AufbauErgebnisFelder must therefore have stored the layout first.
    BtnAlle = Element<QPushButton>(m_pDruckauswahl->parentWidget(), "BtnAlle",
                                   QStringLiteral("Schnelldruck der markierten Berichte"));
    BtnAlle->setToolTip(QStringLiteral("Drucken"));
    m_pDruckauswahl->addWidget(BtnAlle);
    QObject::connect(BtnAlle, &QPushButton::clicked, BtnAlle, [this] { BtnAlleClick(); });
}

// Connects the controls built in the constructor to their handlers. The choice of signal decides
// whether code can trigger a handler: activated reports only a user's selection, clicked also
// reports a call of click(), and toggled reports any change of state.
void THeizkreisSeite::Verbinden() {
    using platform::onExit;
    onExit(EdLaengeMax, [this] { EdLaengeMaxExit(); });
    onExit(EdMaxTV, [this] { EdMaxTVExit(); });
    onExit(EdMaxTR, [this] { EdMaxTRExit(); });
    // Using activated means that setting the index while a circuit is loaded does not run the
    // handler. It is also emitted when the user picks the entry that is already selected.
    QObject::connect(CBWaermeerz, &QComboBox::activated, CBWaermeerz, [this] { CBWaermeerzChange(); });
    // The list type is written out because the controls have different classes, and a bare braced
    // list of mixed pointers has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{EdPMin, EdPMax, CBPTyp})
        onExit(w, [this] { CBPTypExit(); });
    QObject::connect(CBPTyp, &QComboBox::activated, CBPTyp, [this] { CBPTypChange(); });
    // This box has two paths: a selection runs its change handler at once, and leaving it runs
    // EdSt1Exit along with the manufacturer and stage fields.
    QObject::connect(CBPumpeEinh, &QComboBox::activated, CBPumpeEinh, [this] { CBPumpeEinhChange(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{EdPHerst, EdSt1, EdSt2, EdSt3, EdSt4, EdSt5, CBPumpeEinh})
        onExit(w, [this] { EdSt1Exit(); });
    onExit(EdDDRPVerl, [this] { EdDDRPVerlExit(); });
    onExit(CBDDRMan, [this] { CBDDRManExit(); });
    onExit(CBStrang, [this] { CBStrangExit(); });
    onExit(CBOhneP, [this] { CBOhnePExit(); });
    QObject::connect(SpeedButton2, &QToolButton::clicked, SpeedButton2, [this] { SpeedButton2Click(); });
    QObject::connect(BtnInfoRD, &QToolButton::clicked, BtnInfoRD, [this] { BtnInfoRDClick(); });
    QObject::connect(SpeedButton6, &QToolButton::clicked, SpeedButton6, [this] { SpeedButton6Click(); });
    QObject::connect(SpeedButton19, &QToolButton::clicked, SpeedButton19, [this] { SpeedButton19Click(); });
    // The riser pipe: a size the planner chooses (not one a load sets) brings its inner diameter.
    QObject::connect(CBRohrDimLStr, &QComboBox::activated, CBRohrDimLStr, [this] { CBRohrDimLStrChange(); });
    onExit(CBRohrDimLStr, [this] { CBRohrDimLStrExit(); });
    onExit(EdInnenDLStr, [this] { EdInnenDLStrExit(); });
    onExit(EdZuschlagLStr, [this] { EdZuschlagLStrExit(); });
    onExit(RBHKAnlAn, [this] { RBHKAnlAnExit(); });
    onExit(RBPauschalDV, [this] { RBPauschalDVExit(); });
    BegrenzeText(MemoAnmerkungen, iAnmerkungMaxZeichen);
    onExit(MemoAnmerkungen, [this] { MemoAnmerkungenExit(); });
    // Both buttons share one exit handler, so it makes no difference which of them had the focus.
    onExit(RBHK, [this] { RBFBHExit(); });
    onExit(RBFBH, [this] { RBFBHExit(); });
    // Only the planner's choice: loading a circuit sets the buttons without a click.
    for (QRadioButton* rb : {RBHK, RBFBH})
        QObject::connect(rb, &QRadioButton::clicked, rb, [this, rb] { KreisartGewaehlt(rb); });
    // The three plant devices: a click (also one from code) runs the handler of its box.
    QObject::connect(CBDDR, &QCheckBox::clicked, CBDDR, [this] { CBDDRClick(); });
    // Calling setChecked does not emit clicked. Code that wants the handler to run has to call
    // click(), which also flips the current state.
    QObject::connect(CBUebStr, &QCheckBox::clicked, CBUebStr, [this] { CBUebStrClick(); });
    QObject::connect(CBStrReg, &QCheckBox::clicked, CBStrReg, [this] { CBStrRegClick(); });
    // The three boxes and two of their value fields share one exit handler. The regulator's
    // pressure loss, EdDDRPVerl, has its own.
    for (QWidget* w : std::initializer_list<QWidget*>{CBDDR, CBUebStr, CBStrReg, EdDDRVon, EdAnsprDr})
        onExit(w, [this] { CBDDRExit(); });
    // A print-set box is stored with the circuit when the planner ticks or clears it: a tree click
    // or a menu entry that follows takes the focus from no field of the page.
    for (QCheckBox* b : Druckset())
        QObject::connect(b, &QCheckBox::clicked, b, [this] { HKAenderungSpeichern(); });
    // A change of state, not only a click: a loaded print set with both forms ends with CB4.
    QObject::connect(CB3, &QCheckBox::toggled, CB3, [this] { CB3Click(); });
    // Both directions are connected, yet they cannot chase each other: ticking CB4 clears CB3, CB3
    // then reports a change, and CB3Click does nothing because CB3 is no longer ticked.
    QObject::connect(CB4, &QCheckBox::toggled, CB4, [this] { CB4Click(); });
}

// Keeps CB3 and CB4 from being ticked together by clearing the other box. Clearing CB3 leaves CB4
// alone, so both may be empty.
void THeizkreisSeite::CB3Click() {
    if (CB3->isChecked())
        CB4->setChecked(false);
}

// Mirror of CB3Click. The test of the state is essential: without it, clearing one box would also
// clear the other.
void THeizkreisSeite::CB4Click() {
    if (CB4->isChecked())
        CB3->setChecked(false);
}

// Answers from the print set stored in the circuit record and not from the boxes on the page, so a
// tick counts only once it has been saved to the record.
bool THeizkreisSeite::DruckMarkiert(int iBericht) const {
    const auto markiert = DrucksetLesen(frm.Modell().Heizkreis().sDruckset);
    // The checks run from left to right and guard the access at the end. Without a readable print
    // set, or with a negative index or one past the end, the answer is false. With a set of five
    // entries, 0 to 4 are looked up and 5 gives false.
    return markiert && iBericht >= 0 && iBericht < int(markiert->size()) && (*markiert)[size_t(iBericht)];
}

// Once every subsystem exists: the circuit page plugs its loader and saver into the navigation,
// and the covers of the regulator's fields take their rows' size. The pump choice and the batch
// print come last among the controls of their pages (the tab order follows).
void THeizkreisSeite::Vorbereiten() {
    // The plant scheme: the window shows its base picture; its layers lie over it, under the
    // panel that covers the page while no circuit is selected.
    PlanAnlage = new TPlanBild(&frm.Anlagenschema(), QSize(640, 300));
    // Registers one layer per name, in the order of this list. The picture's key is the name with
    // a prefix, so "ImStrPumpe" becomes "TFrmVol.ImStrPumpe". The pictures themselves are loaded
    // later in Erstellen.
    for (const char* sEbene : {"ImStrangHK", "ImStrangHK1", "ImStrangFBH", "ImStrangFBH1", "ImStrPumpe",
                               "ImPMisch", "ImageWMZVor", "ImageWMZNach", "ImageRVVVor", "ImageRVVNach",
                               "ImageSVor", "ImageSNach", "ImageR", "ImageU", "ImageS"})
        PlanAnlage->NeueEbene(sEbene, QStringLiteral("TFrmVol.") + QLatin1String(sEbene));
    // The circuit's name heads its three pages, above what the other subsystems put there.
    const auto kopf = [](QWidget* pSeite, const char* sName) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(new QLabel(QStringLiteral("Heizkreis:"), pSeite));
        auto* lab = Element<QLabel>(pSeite, sName);
        // The label returns its font as read-only, so a copy is changed and set again. Only the
        // weight differs; family and size stay as they were.
        QFont f = lab->font();
        f.setBold(true);
        lab->setFont(f);
        zeile->addWidget(lab);
        zeile->addStretch(1);
        // Inserting at index 0 places the name on top only if the other content is already in the
        // page. This is why it happens here and not in the constructor.
        SeitenLayout(pSeite)->insertLayout(0, zeile);
        return lab;
    };
    LabHK = kopf(frm.TabHK, "LabHK");
    LabHK1 = kopf(frm.TabAnlKomp, "LabHK1");
    LabHK2 = kopf(frm.TabHKErg, "LabHK2");
    // Fills the labels once by hand, since the signal connected next reports only later changes.
    // The three labels have to exist before this call, because ZeigeHKName writes to them without
    // a check.
    ZeigeHKName();
    QObject::connect(&frm.Modell(), &TEditorModell::AuswahlGeaendert, LabHK, [this] { ZeigeHKName(); });
    // The rooms subsystem is looked up and may be absent; the plant scheme is then simply not
    // placed under its pump cover.
    if (auto* r = frm.Teil<THeizkreiseRaeume>()) {
        if (PlanAnlage)
            r->LegeUnterPumpenAbdeckung(*PlanAnlage);
    }
    for (QWidget* pnl : {Panel22, Panel23, Panel24}) {
        // The row's size was fixed in FeldZeile, so it is valid even before the page has been
        // shown. Panel22 and Panel23 become 165 pixels wide, Panel24 100.
        const QWidget* zeile = pnl->parentWidget();
        // Without a filled background, the field and its unit would show through the cover.
        pnl->setAutoFillBackground(true);
        pnl->setGeometry(0, 0, zeile->width(), zeile->height());
        // Lifts the cover above its siblings in the row, the field and the unit label. While it is
        // visible it also takes the mouse clicks meant for the field.
        pnl->raise();
        pnl->show();
    }
    AufbauSchnelldruck();
    AufbauPumpenwahl();
}

// Writes the model's current circuit name into the heads of the three pages. It runs once from
// Vorbereiten and again whenever the model reports a changed selection, so the pages do not show
// different names.
void THeizkreisSeite::ZeigeHKName() {
    for (QLabel* l : {LabHK, LabHK1, LabHK2})
        l->setText(frm.Modell().HKName());
}

// Vorbereiten made the covers paint their own background. Here they are given their parent's
// colour, so that a covered row looks like an empty part of the group.
void THeizkreisSeite::NachLaden() {
    for (QWidget* pnl : {Panel22, Panel23, Panel24})
        platform::setParentColor(pnl);
}

// Loads the pictures for the layers that Vorbereiten registered, so it belongs after that call.
// Without a plant scheme there is nothing to load and the step is skipped.
void THeizkreisSeite::Erstellen() {
    if (PlanAnlage)
        PlanAnlage->LadeBilder(frm.sAliasMain);
}
