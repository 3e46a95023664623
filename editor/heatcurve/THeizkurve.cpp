// The heating-curve page: its controls, layout and wiring. What the handlers do is in
// THeizkurve_Rechnung.cpp.

#include "editor/heatcurve/THeizkurve.h"

#include "common/TBib.h"
#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/chart/Chart.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the column of settings and of the information panels.
constexpr int iSpalteBreite = 330;
// Each information panel gets exactly this width, and Erstellen derives the picture width from it:
// 280 - 24 = 256 pixels. Changing it therefore resizes the pictures as well.
constexpr int iPanelBreite = 280;

// Makes the button only; its click is connected in Verbinde, so a new arrow needs an entry there
// too.
QToolButton* Pfeil(QWidget* pEltern, const char* sName, Qt::ArrowType pfeil, const QString& sHinweis) {
    auto* b = Element<QToolButton>(pEltern, sName);
    b->setArrowType(pfeil);
    b->setToolTip(sHinweis);
    b->setAutoRaise(true);
    return b;
}

// The XXX is a placeholder until a value is set; a field that should start blank is cleared by its
// builder. The minimum width keeps the column from collapsing while the label is empty, and right
// alignment lines the digits up above one another.
QLabel* Wert(QWidget* pEltern, const char* sName) {
    auto* l = Element<QLabel>(pEltern, sName, QStringLiteral("XXX"));
    l->setMinimumWidth(48);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // font() hands out the label's font for reading only, so the bold copy has to be set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The parent deletes the label, and callers keep the pointer only when they want to style the text
// further.
QLabel* Text(QWidget* pEltern, const QString& sText) {
    return new QLabel(sText, pEltern);
}

// One row of a settings grid: caption, value, unit, and the buttons after it.
void Zeile(QGridLayout* g, int iZeile, QWidget* pEltern, const QString& sText, QLabel* pWert, const QString& sEinheit,
           std::initializer_list<QToolButton*> knoepfe = {}) {
    // Column 0 holds the caption, 1 the value, 2 the unit and 3 the buttons. The grids that use
    // this function give column 3 the stretch, so spare width goes behind the buttons and not
    // between caption and value.
    g->addWidget(Text(pEltern, sText), iZeile, 0);
    g->addWidget(pWert, iZeile, 1);
    g->addWidget(Text(pEltern, sEinheit), iZeile, 2);
    auto* k = new QHBoxLayout;
    k->setSpacing(0);
    for (QToolButton* b : knoepfe)
        k->addWidget(b);
    // Pushes the arrows to the left, next to the unit. In a row without buttons this stretch is
    // all that column 3 contains.
    k->addStretch(1);
    g->addLayout(k, iZeile, 3);
}

// Wraps because the titles of the information panels are longer than the fixed panel width allows
// on one line.
QLabel* Titel(QWidget* pEltern, const QString& sText) {
    auto* l = new QLabel(sText, pEltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

QLabel* Erklaerung(QWidget* pEltern, const QString& sText) {
    auto* l = new QLabel(sText, pEltern);
    l->setWordWrap(true);
    return l;
}

// A picture of the picture table, loaded once the aliases are declared (LadeBilder); its name
// is kept as the label's property.
QLabel* Bild(QWidget* pEltern, const char* sName, const QString& sBild) {
    auto* l = Element<QLabel>(pEltern, sName);
    l->setProperty("Bild", sBild);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The order matters: Verbinde connects the controls through member pointers that AufbauSeite
// assigns, and ZeigeSeite comes last, when the page is built and wired. The pictures are not
// loaded here; their labels stay empty until Erstellen runs.
THeizkurve::THeizkurve(TEditorKontext& k) : TTeilsystem(k) {
    AufbauSeite();
    Verbinde();
    ZeigeSeite();
}

// The controls need no deletion here: they sit in layouts below the tab, and Qt deletes them with
// their parent widgets.
THeizkurve::~THeizkurve() = default;

// Nests the page as tab, scroll area, content widget, then the generator row above two columns:
// the settings at a fixed width on the left, charts and information panels on the right. The
// Aufbau methods called here return their outermost widget for placement and store the controls in
// members as a side effect, which is what Verbinde relies on afterwards.
void THeizkurve::AufbauSeite() {
    // The page scrolls down where the window is lower than its columns; it never needs to scroll
    // sideways: the information panel goes under the charts where it does not fit beside them.
    auto* rollen = new QScrollArea(frm.TabHeizkurve);
    rollen->setObjectName(QStringLiteral("ScrollHeizkurve"));
    // Lets the content follow the width of the visible area. Otherwise it would keep its own
    // width, and with the horizontal scroll bar switched off the part beyond the edge could not be
    // reached.
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhalt = new QWidget;
    // The scroll area takes ownership of the content widget, which is why that one is created
    // without a parent.
    rollen->setWidget(inhalt);
    auto* seiteLayout = SeitenLayout(frm.TabHeizkurve);
    // The tab's own margins are removed so that the scroll bar reaches the edge; the 6 pixels
    // around the controls come from the content's layout and scroll along with it.
    seiteLayout->setContentsMargins(0, 0, 0, 0);
    seiteLayout->addWidget(rollen);

    auto* seite = new QVBoxLayout(inhalt);
    seite->setContentsMargins(6, 6, 6, 6);
    // The generator entry names the circuit whose settings the whole page shows: a row of its own
    // across the page, as wide as its longest entry, so that the entry reads whole.
    auto* erzeuger = new QHBoxLayout;
    erzeuger->addWidget(Text(inhalt, QStringLiteral("Wärmeerzeuger:")));
    CBWaermeerzHK = Element<QComboBox>(inhalt, "CBWaermeerzHK");
    CBWaermeerzHK->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Holds a usable width while the list is empty or its entries are short; no entries are added
    // during construction.
    CBWaermeerzHK->setMinimumContentsLength(20);
    CBWaermeerzHK->hide();
    erzeuger->addWidget(CBWaermeerzHK);
    erzeuger->addStretch(1);
    seite->addLayout(erzeuger);

    auto* spalten = new QHBoxLayout;
    spalten->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the columns the height left over by the generator row.
    seite->addLayout(spalten, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(AufbauObjektdaten(inhalt));
    links->addWidget(AufbauRegler(inhalt));
    links->addWidget(AufbauWaermepumpe(inhalt));
    // Takes the spare height below the groups, so that they keep their natural height at the top,
    // also when a group is hidden and takes no room.
    links->addStretch(1);
    auto* linksWidget = new QWidget(inhalt);
    linksWidget->setLayout(links);
    links->setContentsMargins(0, 0, 0, 0);
    // With the width fixed, long captions have to wrap or span several grid columns; they cannot
    // widen this column. Window width gained goes to the right-hand side, which alone has a
    // stretch in this row.
    linksWidget->setFixedWidth(iSpalteBreite);
    spalten->addWidget(linksWidget);
    auto* rechts = new platform::WrappingRow(inhalt);
    rechts->setObjectName(QStringLiteral("PnlDiagrammeUndInfo"));
    // Expanding in height lets the charts grow with the window instead of staying at their
    // preferred height.
    rechts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Only the charts have a stretch, so they take the spare width while the panels, fixed in
    // width, stay aligned to the top.
    rechts->addWidget(AufbauDiagramme(inhalt), 1);
    rechts->addWidget(AufbauInfoPanels(inhalt), 0, Qt::AlignTop);
    spalten->addWidget(rechts, 1);
}

// Builds four value rows (0 to 3) and two full-width rows below them (4 and 5). The labels are
// display only; the values are set after construction.
QWidget* THeizkurve::AufbauObjektdaten(QWidget* pEltern) {
    auto* gb = new QGroupBox(QStringLiteral("Objektdaten"), pEltern);
    gb->setObjectName(QStringLiteral("GBObjektdaten"));
    auto* g = new QGridLayout(gb);
    LabAT1 = Wert(gb, "LabAT1");
    LabVLMax2Temp = Wert(gb, "LabVLMax2Temp");
    LabRHzLastUngR = Wert(gb, "LabRHzLastUngR");
    LabLeistHKUngR = Wert(gb, "LabLeistHKUngR");
    // These three start blank instead of showing the placeholder that Wert puts in.
    LabAT1->clear();
    LabRHzLastUngR->clear();
    LabLeistHKUngR->clear();
    Zeile(g, 0, gb, QStringLiteral("Norm-Außentemperatur:"), LabAT1, QStringLiteral("°C"));
    Zeile(g, 1, gb, QStringLiteral("Max. Vorlauftemperatur:"), LabVLMax2Temp, QStringLiteral("°C"));
    Zeile(g, 2, gb, QStringLiteral("Raumheizlast (ungünst. Raum) "), LabRHzLastUngR, QStringLiteral("W"));
    Zeile(g, 3, gb, QStringLiteral("Leistung Heizflächen"), LabLeistHKUngR, QStringLiteral("W"));
    auto* hinweis = Text(gb, QStringLiteral("(bei Auslegungstemperatur/Einstellung Regler) "));
    QFont f = hinweis->font();
    // Scales the inherited size instead of setting a fixed one, so the note follows the
    // application's font. The fractional setter keeps the result exact: 9 pt becomes 8.1 pt, not
    // 8.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    hinweis->setFont(f);
    // Spans all four columns; in column 0 alone the long note would widen the captions and push
    // the values aside.
    g->addWidget(hinweis, 4, 0, 1, 4);
    LabVLUngueltig = Element<QLabel>(gb, "LabVLUngueltig");
    LabVLUngueltig->setWordWrap(true);
    platform::setFontColor(LabVLUngueltig, Qt::red);
    // The warning starts hidden and without text. A hidden widget takes no room in the grid, so
    // row 5 leaves no gap until the warning is shown.
    LabVLUngueltig->hide();
    g->addWidget(LabVLUngueltig, 5, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return gb;
}

// Stacks the controller choice, the grid of four adjustable parameters, the action buttons and the
// hidden reserve group. Each parameter label has an up and a down arrow, and the arrows change
// nothing by themselves: the click handlers connected in Verbinde do the work.
QWidget* THeizkurve::AufbauRegler(QWidget* pEltern) {
    auto* gb = new QGroupBox(QStringLiteral("Reglereinstellung der Betriebsparameter"), pEltern);
    gb->setObjectName(QStringLiteral("GBRegler"));
    auto* v = new QVBoxLayout(gb);

    auto* herst = new QHBoxLayout;
    herst->addWidget(Text(gb, QStringLiteral("Regler:")));
    CBHersteller = Element<QComboBox>(gb, "CBHersteller");
    // Filling an empty combo box selects its first entry, so sReglerVaillant is preset. This
    // triggers no recalculation, because the connection is made later and reacts only to a choice
    // by the user.
    CBHersteller->addItems({sReglerVaillant, sReglerViessmann});
    herst->addWidget(CBHersteller, 1);
    BtnInfoHK = Element<QPushButton>(gb, "BtnInfoHK", QStringLiteral("Info"));
    BtnInfoHK->setToolTip(QStringLiteral("Mögliche Heizkurven der Regler"));
    herst->addWidget(BtnInfoHK);
    v->addLayout(herst);

    auto* g = new QGridLayout;
    LabReglerVaillant = Wert(gb, "LabReglerVaillant");
    LabRSollTemp = Wert(gb, "LabRSollTemp");
    LabHGrenzTemp = Wert(gb, "LabHGrenzTemp");
    LabVLMinTemp = Wert(gb, "LabVLMinTemp");
    // The arrows have to exist before the rows are built: the braced lists passed to Zeile copy
    // the pointers, so a button assigned afterwards would not reach its row.
    SpeedButton8 = Pfeil(gb, "SpeedButton8", Qt::UpArrow, QStringLiteral("Steigung erhöhen"));
    SpeedButton9 = Pfeil(gb, "SpeedButton9", Qt::DownArrow, QStringLiteral("Steigung verringern"));
    SpeedButton10 = Pfeil(gb, "SpeedButton10", Qt::UpArrow, QStringLiteral("Parallelverschiebung erhöhen"));
    SpeedButton11 = Pfeil(gb, "SpeedButton11", Qt::DownArrow, QStringLiteral("Parallelverschiebung verringern"));
    BtnHGrenzHoch = Pfeil(gb, "BtnHGrenzHoch", Qt::UpArrow, QStringLiteral("Heizgrenztemperatur erhöhen"));
    BtnHGrenzRunter = Pfeil(gb, "BtnHGrenzRunter", Qt::DownArrow, QStringLiteral("Heizgrenztemperatur verringern"));
    BtnVLMinHoch = Pfeil(gb, "BtnVLMinHoch", Qt::UpArrow, QStringLiteral("Min. Vorlauftemperatur erhöhen"));
    BtnVLMinRunter = Pfeil(gb, "BtnVLMinRunter", Qt::DownArrow, QStringLiteral("Min. Vorlauftemperatur verringern"));
    // The slope has no unit; the empty text still fills column 2, and the arrows stay in line with
    // those of the rows below.
    Zeile(g, 0, gb, QStringLiteral("Steigung-Heizkurve:"), LabReglerVaillant, QString(), {SpeedButton8, SpeedButton9});
    Zeile(g, 1, gb, QStringLiteral("Parallelverschiebung:"), LabRSollTemp, QStringLiteral("°C"),
          {SpeedButton10, SpeedButton11});
    Zeile(g, 2, gb, QStringLiteral("Heizgrenztemperatur:"), LabHGrenzTemp, QStringLiteral("°C"),
          {BtnHGrenzHoch, BtnHGrenzRunter});
    Zeile(g, 3, gb, QStringLiteral("Min. Vorlauftemperatur:"), LabVLMinTemp, QStringLiteral("°C"),
          {BtnVLMinHoch, BtnVLMinRunter});
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    auto* knoepfe = new QHBoxLayout;
    BtnHeizkurveV = Element<QPushButton>(gb, "BtnHeizkurveV", QStringLiteral("Neu berechnen"));
    BtnHeizkurveV->setToolTip(QStringLiteral("Heizkurve neu berechnen."));
    BtnDruckHzKurve1 = Element<QPushButton>(gb, "BtnDruckHzKurve1", QStringLiteral("Drucken"));
    BtnDruckHzKurve1->setToolTip(QStringLiteral("Report Heizkurve"));
    knoepfe->addWidget(BtnHeizkurveV);
    knoepfe->addWidget(BtnDruckHzKurve1);
    knoepfe->addStretch(1);
    v->addLayout(knoepfe);

    // The spread of the output line; its buttons are kept but the group stays hidden.
    GroupBox12 = Element<QGroupBox>(gb, "GroupBox12");
    GroupBox12->setTitle(QStringLiteral("Reserve"));
    auto* r = new QHBoxLayout(GroupBox12);
    LabSpreizung = Element<QLabel>(GroupBox12, "LabSpreizung", QStringLiteral("5"));
    LabUngRaum = Element<QLabel>(GroupBox12, "LabUngRaum", QStringLiteral("++++++"));
    SpeedButton12 = Pfeil(GroupBox12, "SpeedButton12", Qt::UpArrow, QStringLiteral("Vorlauftemperatur erhöhen..."));
    SpeedButton13 =
        Pfeil(GroupBox12, "SpeedButton13", Qt::DownArrow, QStringLiteral("Vorlauftemperatur verkleinern..."));
    r->addWidget(LabSpreizung);
    r->addWidget(SpeedButton12);
    r->addWidget(SpeedButton13);
    r->addWidget(LabUngRaum);
    // An explicit hide persists when the page is shown, so the group neither appears nor takes
    // room. Its labels and arrows exist all the same, and Verbinde connects SpeedButton12 and
    // SpeedButton13 without a null check.
    GroupBox12->hide();
    v->addWidget(GroupBox12);
    return gb;
}

// Builds the heat-pump group row by row and leaves it hidden. The group must be assigned first,
// since the controls below, including those made by the edit helper, take the member GBBiVaPu as
// their parent.
QWidget* THeizkurve::AufbauWaermepumpe(QWidget* pEltern) {
    GBBiVaPu = Element<QGroupBox>(pEltern, "GBBiVaPu");
    GBBiVaPu->setTitle(QStringLiteral("Ermittlung Deckungsanteile VDI 4650"));
    auto* g = new QGridLayout(GBBiVaPu);
    LabGHzL = Wert(GBBiVaPu, "LabGHzL");
    LabGHzL->clear();
    // Input fields share this narrow, right-aligned form so that they line up with the value
    // labels. Filtering and the reaction on leaving a field are added in Verbinde.
    const auto edit = [this](const char* sName) {
        auto* e = Element<QLineEdit>(GBBiVaPu, sName);
        e->setMaximumWidth(70);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    EdZuschlag1 = edit("EdZuschlag1");
    EdZuschlag2 = edit("EdZuschlag2");
    EdNLWP = edit("EdNLWP");
    // Running row number: the last cell of each row increments it, so a row can be inserted
    // without renumbering those after it. The three kW rows use 0 to 2, the long caption 3, its
    // field 4, the heat source 5, and the modes 6 and 7. An increment on an earlier cell would
    // split a row across two lines.
    int z = 0;
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Heizlast:")), z, 0);
    g->addWidget(LabGHzL, z, 1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("kW")), z++, 2);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Zuschlag 1")), z, 0);
    g->addWidget(EdZuschlag1, z, 1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("kW")), z++, 2);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Zuschlag 2")), z, 0);
    g->addWidget(EdZuschlag2, z, 1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("kW")), z++, 2);
    // The long caption takes its own row and breaks, so that the column keeps its width.
    QLabel* pNLWPText = Text(GBBiVaPu, QStringLiteral("Leistung der Wärmepumpe bei Normaußentemperatur:"));
    pNLWPText->setWordWrap(true);
    g->addWidget(pNLWPText, z++, 0, 1, 4);
    g->addWidget(EdNLWP, z, 1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("kW")), z++, 2);
    CBWQuelle = Element<QComboBox>(GBBiVaPu, "CBWQuelle");
    CBWQuelle->addItems({QStringLiteral("Erdkollektor"), QStringLiteral("Erdwärmesonde"), QStringLiteral("Luft"),
                         QStringLiteral("Grundwasser")});
    // Must follow addItems, which selects the first entry of an empty list. Index -1 leaves the
    // source open, so that Erdkollektor does not look like a choice already made.
    CBWQuelle->setCurrentIndex(-1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Wärmequelle:")), z, 0);
    g->addWidget(CBWQuelle, z++, 1, 1, 2);

    // The four modes go under their caption: beside it they would squeeze the captions' column.
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Betriebsweise:")), z++, 0, 1, 4);
    auto* modi = new QGridLayout;
    // The four buttons share the group box as parent, and Qt makes radio buttons with the same
    // parent exclude one another; the inner grid only arranges them. A further radio button with
    // this parent would join the same choice.
    RBMonovalent = Element<QRadioButton>(GBBiVaPu, "RBMonovalent", QStringLiteral("monovalent"));
    RBParallel = Element<QRadioButton>(GBBiVaPu, "RBParallel", QStringLiteral("parallel"));
    RBAlternativ = Element<QRadioButton>(GBBiVaPu, "RBAlternativ", QStringLiteral("alternativ"));
    RBTeilParallel = Element<QRadioButton>(GBBiVaPu, "RBTeilParallel", QStringLiteral("teilparallel"));
    // Presets a mode so that one is selected from the start. setChecked does not emit clicked, so
    // this could not run RBAlternativClick even if the connection already existed.
    RBAlternativ->setChecked(true);
    modi->addWidget(RBMonovalent, 0, 0);
    modi->addWidget(RBParallel, 0, 1);
    modi->addWidget(RBAlternativ, 1, 0);
    modi->addWidget(RBTeilParallel, 1, 1);
    modi->setContentsMargins(12, 0, 0, 0);
    g->addLayout(modi, z++, 0, 1, 4);

    LabDA = Wert(GBBiVaPu, "LabDA");
    LabDA->clear();
    g->addWidget(Text(GBBiVaPu, QStringLiteral("Deckungsanteil:")), z, 0);
    g->addWidget(LabDA, z, 1);
    g->addWidget(Text(GBBiVaPu, QStringLiteral("%")), z++, 2);
    LabHinweisDA = Element<QLabel>(GBBiVaPu, "LabHinweisDA", QStringLiteral("monovalent: DA muss 100% sein!"));
    platform::setFontColor(LabHinweisDA, Qt::red);
    // The text is fixed and only its visibility is meant to vary; the row closes up while it is
    // hidden.
    LabHinweisDA->hide();
    g->addWidget(LabHinweisDA, z++, 0, 1, 4);
    // The shipped table is no copy of the standard's table: say so where its shares show.
    auto* quelle = Erklaerung(GBBiVaPu, QStringLiteral("Mitgelieferte Deckungsanteile: eigene Berechnung aus einem "
                                                       "DWD-Testreferenzjahr, nicht die Tabelle der VDI 4650."));
    QFont f = quelle->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    quelle->setFont(f);
    g->addWidget(quelle, z++, 0, 1, 4);
    g->setColumnStretch(3, 1);
    // Hidden until other code shows it; the left column closes up meanwhile. Verbinde and the
    // handlers can still use the controls, as they exist either way.
    GBBiVaPu->hide();
    return GBBiVaPu;
}

// Places the two charts under each other with equal stretch, so they share the height evenly
// beyond their minimum sizes. Here they get only axes and empty series; the points are added
// later.
QWidget* THeizkurve::AufbauDiagramme(QWidget* pEltern) {
    auto* w = new QWidget(pEltern);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Titel(w, QStringLiteral("Heizkurve mit Berücksichtigung der min. und max. Vorlauftemp.")));
    DBChart3 = Element<platform::Chart>(w, "DBChart3");
    DBChart3->setYTitle(QStringLiteral("Vorlauftemperatur [°C]"));
    DBChart3->setXTitle(QStringLiteral("Außentemperatur [°C]"));
    DBChart3->setLabelFormats(QStringLiteral("%.0f"), QStringLiteral("%.0f"));
    // The last argument counts the axis positions including both ends, hence the + 1: a span of 40
    // K in steps of 5 K would give 8 intervals and 9 positions. The cast cuts off fractions, so
    // the span should be a whole multiple of the step.
    DBChart3->setFixedXRange(dAchseAussenUntenC, dAchseAussenObenC,
                             int((dAchseAussenObenC - dAchseAussenUntenC) / dAchseSchrittK) + 1);
    ZeigeVorlaufachse(dAchseVLObenC);
    DBChart3->addLineSeries(QStringLiteral("Series1"), Qt::green);
    DBChart3->addLineSeries(QStringLiteral("Series2"), Qt::yellow);
    DBChart3->addLineSeries(QStringLiteral("Series3"), QColor(255, 128, 64));
    DBChart3->addLineSeries(QStringLiteral("Series4"), Qt::red);
    // The inner call adds the series and its result selects the series that gets point markers.
    // Series5 thus stays distinguishable from Series4, which is red as well.
    DBChart3->setPointMarkersVisible(DBChart3->addLineSeries(QStringLiteral("Series5"), Qt::red), true);
    // The minimum heights of both charts, 220 and 200, keep them readable: when the window is
    // lower, the page scrolls instead of squeezing them.
    DBChart3->setMinimumSize(280, 220);
    v->addWidget(DBChart3, 1);
    v->addWidget(Titel(w, QStringLiteral("Verhältnis der Raumheizlast zur Heizflächenleistung ")));
    DBChart5 = Element<platform::Chart>(w, "DBChart5");
    DBChart5->setYTitle(QStringLiteral("Leistung [kW]"));
    DBChart5->setXTitle(QStringLiteral("Außentemperatur [°C]"));
    DBChart5->setLabelFormats(QStringLiteral("%.0f"), QStringLiteral("%.1f"));
    // Uses the same outside-temperature range and steps as DBChart3, so the two charts can be
    // compared at one temperature.
    DBChart5->setFixedXRange(dAchseAussenUntenC, dAchseAussenObenC,
                             int((dAchseAussenObenC - dAchseAussenUntenC) / dAchseSchrittK) + 1);
    DBChart5->addLineSeries(QStringLiteral("LineSeries1"), QColor(128, 0, 0));
    DBChart5->addLineSeries(QStringLiteral("Series7"), Qt::darkGreen);
    DBChart5->setMinimumSize(280, 200);
    v->addWidget(DBChart5, 1);
    return w;
}

// Builds five panels that start hidden, stacked in one column. Each holds a heading with a close
// button, then pictures and texts appended by the code after the helper call. Pictures are entered
// by name only and are filled in by Erstellen.
QWidget* THeizkurve::AufbauInfoPanels(QWidget* pEltern) {
    auto* w = new QWidget(pEltern);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    // The close button is handed back through the reference parameter, directly into the member
    // that Verbinde connects, while the panel itself is the return value. Both are needed: a panel
    // whose button stays unconnected could not be closed by it.
    const auto panel = [&](const char* sName, const char* sKnopf, QToolButton*& pKnopf, const QString& sTitel) {
        auto* p = Element<QFrame>(w, sName);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFixedWidth(iPanelBreite);
        auto* pv = new QVBoxLayout(p);
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(Titel(p, sTitel), 1);
        pKnopf = Element<QToolButton>(p, sKnopf);
        pKnopf->setText(QStringLiteral("×"));
        pKnopf->setAutoRaise(true);
        pKnopf->setToolTip(QStringLiteral("Schließen"));
        kopf->addWidget(pKnopf, 0, Qt::AlignTop);
        pv->addLayout(kopf);
        // Hidden before it joins the column, so the panels take no room there until one is shown.
        p->hide();
        v->addWidget(p);
        return p;
    };
    PnlHK1 = panel("PnlHK1", "SpeedButton14", SpeedButton14, QStringLiteral("Mögliche Heizkurven der Vaillant-Regler"));
    // layout() is the vertical layout the helper gave the panel, so further widgets are appended
    // below the heading in the order of these calls.
    PnlHK1->layout()->addWidget(Bild(PnlHK1, "ImHeizkurven", QStringLiteral("TFrmInfoBild.Image1")));
    PnlHK1->layout()->addWidget(Titel(PnlHK1, QStringLiteral("Parallelverschiebung der Heizkurve")));
    PnlHK1->layout()->addWidget(Bild(PnlHK1, "ImParallel", QStringLiteral("TFrmInfoBild.Image2")));

    PnlMonovalent =
        panel("PnlMonovalent", "SpeedButton15", SpeedButton15, QStringLiteral("Monovalente Betriebsweise"));
    PnlMonovalent->layout()->addWidget(Bild(PnlMonovalent, "ImMonovalent", QStringLiteral("TFrmVol.ImMonovalent")));
    PnlMonovalent->layout()->addWidget(Erklaerung(
        PnlMonovalent, QStringLiteral("Die Wärmepumpe ist der einzige Wärmeerzeuger für Heizung und Warmwasser. "
                                      "Die Wärmequelle muss für den Betrieb über das ganze Jahr ausgelegt sein.")));

    PnlAlternativ =
        panel("PnlAlternativ", "SpeedButton16", SpeedButton16, QStringLiteral("Bivalent alternative Betriebsweise"));
    PnlAlternativ->layout()->addWidget(Bild(PnlAlternativ, "ImAlternativ", QStringLiteral("TFrmVol.ImAlternativ")));
    PnlAlternativ->layout()->addWidget(Erklaerung(
        PnlAlternativ,
        QStringLiteral("Unterhalb des Alternativ- (Bivalenz-) Punktes, z. B. -4 °C, übernimmt ein zweiter "
                       "Wärmeerzeuger mit einem anderen Brennstoff die Heizung allein. Typisch bei hohen "
                       "Vorlauftemperaturen. Die Wärmepumpe deckt etwa 60 bis 70 % der Jahresheizarbeit.")));

    PnlParallel =
        panel("PnlParallel", "SpeedButton17", SpeedButton17, QStringLiteral("Bivalent parallele Betriebsweise"));
    // The object name differs from the other picture labels because ImParallel is already taken by
    // the parallel-shift picture in PnlHK1.
    PnlParallel->layout()->addWidget(
        Bild(PnlParallel, "ImParallelBetrieb", QStringLiteral("TFrmVol.ImParallelBetrieb")));
    PnlParallel->layout()->addWidget(Erklaerung(
        PnlParallel, QStringLiteral("Unterhalb einer bestimmten Außentemperatur wird ein zweiter Wärmeerzeuger mit "
                                    "einem anderen Brennstoff zugeschaltet; die Wärmepumpe arbeitet bis zur "
                                    "tiefsten Außentemperatur weiter.")));
    PnlParallel->layout()->addWidget(Titel(PnlParallel, QStringLiteral("Monoenergetische Betriebsweise (parallel)")));
    PnlParallel->layout()->addWidget(Erklaerung(
        PnlParallel, QStringLiteral("Ein elektrischer Heizstab im Vorlauf deckt die Spitzenlast. Er soll einen "
                                    "möglichst kleinen Teil des Wärmebedarfs decken.")));

    PnlTeilParallel =
        panel("PnlTeilParallel", "SpeedButton18", SpeedButton18, QStringLiteral("Teilparallele Betriebsweise"));
    PnlTeilParallel->layout()->addWidget(
        Bild(PnlTeilParallel, "ImTeilParallel", QStringLiteral("TFrmVol.ImTeilParallel")));
    PnlTeilParallel->layout()->addWidget(Erklaerung(
        PnlTeilParallel,
        QStringLiteral("Bis zum Bivalenzpunkt heizt die Wärmepumpe allein, darunter zusammen mit dem zweiten "
                       "Wärmeerzeuger, bis die maximale Vorlauftemperatur erreicht ist; dann schaltet sie ab. "
                       "Der zweite Wärmeerzeuger wird für die ganze Heizlast ausgelegt.")));
    // Keeps the shown panels at the top of the column and absorbs the height they leave.
    v->addStretch(1);
    return w;
}

// Fills the picture labels created by Bild. It needs the finished panels and a valid
// frm.sAliasMain, so it is a separate step after the constructor. A new panel with pictures must
// be added to the list below, or its labels stay empty.
void THeizkurve::Erstellen() {
    // The pictures of the information panels come from the main database.
    for (QFrame* p : {PnlHK1, PnlMonovalent, PnlAlternativ, PnlParallel, PnlTeilParallel})
        for (QLabel* l : p->findChildren<QLabel*>()) {
            // The search also finds headings and explanations. They lack the property, which then
            // reads as an empty string, and are skipped so that their text is not replaced by a
            // picture.
            const QString sBild = l->property("Bild").toString();
            if (sBild.isEmpty())
                continue;
            const QPixmap bild = LadeBildNachName(frm.sAliasMain, sBild);
            // A picture that cannot be loaded leaves its label empty; the panel and its texts
            // remain usable. Otherwise the picture is brought to 256 pixels in width with its
            // proportions kept, so one of 512 x 300 becomes 256 x 150, and a narrower one is
            // enlarged.
            if (!bild.isNull())
                l->setPixmap(bild.scaledToWidth(iPanelBreite - 24, Qt::SmoothTransformation));
        }
}

// Connects the controls to the handlers, with the control itself as context, so a connection ends
// when its control is deleted. The lambdas capture this, so the THeizkurve object must exist for
// as long as its controls can emit signals. Call it once: a second call would run the handlers
// twice per action.
void THeizkurve::Verbinde() {
    VerbindeHeizlastrechner();
    platform::onShow(frm.TabHeizkurve, [this] { TabHeizkurveShow(); });
    QObject::connect(BtnHeizkurveV, &QPushButton::clicked, BtnHeizkurveV, [this] { BtnHeizkurveVClick(true); });
    // Only a choice of the planner recomputes, not the refill of the list.
    QObject::connect(CBWaermeerzHK, &QComboBox::activated, CBWaermeerzHK, [this] { CBWaermeerzHKChange(); });
    // An entry longer than the page reads whole in its hint.
    QObject::connect(CBWaermeerzHK, &QComboBox::currentTextChanged, CBWaermeerzHK,
                     [this](const QString& s) { CBWaermeerzHK->setToolTip(s); });
    // A change of controller goes through the same handler as a change of generator. As above,
    // activated reports only the user's choice, so setting the index from code triggers nothing.
    QObject::connect(CBHersteller, &QComboBox::activated, CBHersteller, [this] { CBWaermeerzHKChange(); });
    // Shortens the connection of tool buttons; the handlers take no argument, so the checked state
    // sent by clicked is dropped.
    const auto klick = [](QToolButton* b, auto fn) { QObject::connect(b, &QToolButton::clicked, b, fn); };
    klick(SpeedButton8, [this] { SpeedButton8Click(); });
    klick(SpeedButton9, [this] { SpeedButton9Click(); });
    klick(SpeedButton10, [this] { SpeedButton10Click(); });
    klick(SpeedButton11, [this] { SpeedButton11Click(); });
    klick(SpeedButton12, [this] { SpeedButton12Click(); });
    klick(SpeedButton13, [this] { SpeedButton13Click(); });
    klick(BtnHGrenzHoch, [this] { BtnHGrenzHochClick(); });
    klick(BtnHGrenzRunter, [this] { BtnHGrenzRunterClick(); });
    klick(BtnVLMinHoch, [this] { BtnVLMinHochClick(); });
    klick(BtnVLMinRunter, [this] { BtnVLMinRunterClick(); });
    // The five close buttons share one handler and differ only in the panel passed to it. Button
    // and panel must match the pairs made in AufbauInfoPanels.
    klick(SpeedButton14, [this] { SpeedButton14Click(PnlHK1); });
    klick(SpeedButton15, [this] { SpeedButton14Click(PnlMonovalent); });
    klick(SpeedButton16, [this] { SpeedButton14Click(PnlAlternativ); });
    klick(SpeedButton17, [this] { SpeedButton14Click(PnlParallel); });
    klick(SpeedButton18, [this] { SpeedButton14Click(PnlTeilParallel); });
    QObject::connect(BtnInfoHK, &QPushButton::clicked, BtnInfoHK, [this] { BtnInfoHKClick(); });
    QObject::connect(BtnDruckHzKurve1, &QPushButton::clicked, BtnDruckHzKurve1, [this] { BtnDruckHzKurve1Click(); });

    // The three power fields share one handler on leaving, so a half-typed number is not evaluated
    // at each keystroke.
    for (QLineEdit* e : {EdNLWP, EdZuschlag1, EdZuschlag2}) {
        // Digits and one decimal separator only.
        QObject::connect(e, &QLineEdit::textEdited, e, [e] { TBib::EingabeFilterDezimal(e); });
        platform::onExit(e, [this] { EdNLWPExit(); });
    }
    QObject::connect(CBWQuelle, &QComboBox::activated, CBWQuelle, [this] { CBWQuelleChange(); });
    for (QRadioButton* rb : {RBMonovalent, RBParallel, RBAlternativ, RBTeilParallel}) {
        // clicked comes once per user action. toggled would come twice for a change of mode, from
        // the button switched off and the one switched on, and also when code sets the mode.
        QObject::connect(rb, &QRadioButton::clicked, rb, [this] { RBAlternativClick(); });
        platform::onExit(rb, [this] { RBAlternativExit(); });
    }
}
