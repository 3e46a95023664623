/*
 * Draws heating results as bar charts and prints them: two charts for the current circuit on the
 * results pages, and one on a diagram page with its own choice of circuit, storeys and value
 * range. Each chart takes the same path: Auswahl turns the choice into a selection, Fuelle queries
 * the rows and keeps them in m_zeilen under the chart type, and Zeige orders the kept rows and
 * hands them to the chart. A new circuit or storey therefore queries again, while a new range only
 * redraws. The constructor builds the diagram page, but the charts of the results pages exist only
 * after Vorbereiten, which has to run before GrafikSpezRHL, GrafikUeberD or AuswahlHeizkreis.
 */
#include "editor/hydraulics/TDiagramme.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TFrmBild.h"
#include "editor/frame/TFrmGeschossAuswahl.h"
#include "editor/heatcurve/HeizkurveDienst.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/hydraulics/THydraulik.h"
#include "platform/chart/BarChart.h"
#include "platform/db/Database.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Stands under the oversizing chart on the results page and under the diagram page's chart, where
// RBUberDClick swaps it for the unit when the specific load is shown.
const QString sFaktorHinweis = QStringLiteral(
    "-> Hinweis: Faktor 1 entspricht bei Heizkörpern einer VL-Temperatur von 75 °C ; Faktor 2 von ca. 54 °C, Faktor 3 "
    "von ca. 46 °C.");

QLabel* Text(QWidget* pEltern, const QString& s) {
    auto* l = new QLabel(s, pEltern);
    l->setWordWrap(true);
    return l;
}

// The tooltip is set only when a hint is given, so buttons whose text says enough go without one.
QPushButton* Knopf(QWidget* pEltern, const char* sName, const QString& sText, const QString& sHinweis = {}) {
    auto* b = Element<QPushButton>(pEltern, sName, sText);
    if (!sHinweis.isEmpty())
        b->setToolTip(sHinweis);
    return b;
}

} // namespace

TDiagramme::TDiagramme(TEditorKontext& k) : TTeilsystem(k) {
    // The diagram page comes first among the print pages.
    TabDiagramme = Element<QWidget>(nullptr, "TabDiagramme");
    // The tab is inserted before AufbauDiagrammseite connects to currentChanged. Inserting into an
    // empty tab widget emits that signal, and TabDruckenShow would then reach controls that are
    // still null.
    frm.PageControl6->insertTab(0, TabDiagramme, QStringLiteral("Diagramme"));
    AufbauDiagrammseite();
}

// The charts of the circuit's results go on the hydraulics' results pages, once they exist.
void TDiagramme::Vorbereiten() {
    // If the hydraulics part is not there, two pages of its own are added to PCErg, so
    // AufbauErgebnisseiten finds a parent for its charts in both cases.
    if (const THydraulik* h = frm.Teil<THydraulik>()) {
        TabSpezHL = h->SeiteSpezHL();
        TabUeberD = h->SeiteUeberD();
    } else {
        TabSpezHL = NeueSeite(frm.PCErg, "TabSpezHL", QStringLiteral("Spezifische Raumheizlast "));
        TabUeberD = NeueSeite(frm.PCErg, "TabUeberD", QStringLiteral("Überdimensionierung "));
    }
    AufbauErgebnisseiten();
}

TDiagramme::~TDiagramme() = default;

// The pages can already hold the hydraulics' own widgets, so everything here is inserted from
// index 0 on and pushes that content down instead of being appended below it. The chart gets
// stretch 1 and so takes the spare height.
void TDiagramme::AufbauErgebnisseiten() {
    // Specific heat load: the chart on top of the page, its buttons below it.
    DBChart1 = Element<platform::BarChart>(TabSpezHL, "DBChart1");
    DBChart1->setTitle(QStringLiteral("Spezifische Raumheizlast [W/m²] nach Verfahren B"));
    BitBtn1 = Knopf(TabSpezHL, "BitBtn1", QStringLiteral("Bitmap"),
                    QStringLiteral("Übersicht als Bitmap speichern"));
    BitBtn21 = Knopf(TabSpezHL, "BitBtn21", QStringLiteral("Zwischenablage"),
                     QStringLiteral("Übersicht in die Zwischenablage kopieren."));
    BitBtn26 = Knopf(TabSpezHL, "BitBtn26", QStringLiteral("Zur ausführlicheren Darstellung wechseln..."));
    BthUebersichtA = Knopf(TabSpezHL, "BthUebersichtA", QStringLiteral("Übersicht Heizlast-Verfahren A"));
    auto* z1 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn21, BthUebersichtA, BitBtn26})
        z1->addWidget(b);
    // The stretch at the end keeps the buttons at their own width on the left.
    z1->addStretch(1);
    SeitenLayout(TabSpezHL)->insertWidget(0, DBChart1, 1);
    SeitenLayout(TabSpezHL)->insertLayout(1, z1);

    // Oversizing.
    DBChart2 = Element<platform::BarChart>(TabUeberD, "DBChart2");
    DBChart2->setTitle(QStringLiteral("Verhältnis Normheizkörperleistung zu Raumheizlast  QHK / QR  "));
    BitBtn19 = Knopf(TabUeberD, "BitBtn19", QStringLiteral("Bitmap"),
                     QStringLiteral("Übersicht als Bitmap speichern"));
    BitBtn20 = Knopf(TabUeberD, "BitBtn20", QStringLiteral("Zwischenablage"),
                     QStringLiteral("Übersicht in die Zwischenablage kopieren"));
    BitBtn24 = Knopf(TabUeberD, "BitBtn24", QStringLiteral("Zur ausführlicheren Darstellung wechseln..."));
    auto* z2 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn19, BitBtn20, BitBtn24})
        z2->addWidget(b);
    z2->addStretch(1);
    auto* erklaerung =
        Text(TabUeberD,
             QStringLiteral(
                 "Überschlägig NT-ready  Ermittlung\nQHK/QR   > =  2 \nbedeutet Vorlauf-Temperatur von  "
                 "ca. 54 °C  -> somit NT-ready\nErläuterung:\nUnterscheiden sich die Verhältnisse "
                 "von Normheizkörperleistung zur \nRaumheizlast untereinander um weniger als 20%, "
                 "\nwird das Gebäude als einheitlich dimensioniert angesehen."));
    SeitenLayout(TabUeberD)->insertWidget(0, DBChart2, 1);
    SeitenLayout(TabUeberD)->insertLayout(1, z2);
    SeitenLayout(TabUeberD)->insertWidget(2, Text(TabUeberD, sFaktorHinweis));
    SeitenLayout(TabUeberD)->insertWidget(3, erklaerung);

    // The lambdas ask the chart for its image at the moment of the click, so the bitmap shows the
    // bars as last drawn. The button as context ends a connection together with the button; it
    // does not watch this object, which therefore has to live as long as its buttons can be
    // clicked.
    QObject::connect(BitBtn1, &QPushButton::clicked, BitBtn1, [this] { SpeichereBild(DBChart1->image(), QStringLiteral("SpezRHzLastHK.bmp")); });
    QObject::connect(BitBtn21, &QPushButton::clicked, BitBtn21, [this] { KopiereBild(DBChart1->image()); });
    QObject::connect(BitBtn19, &QPushButton::clicked, BitBtn19, [this] { SpeichereBild(DBChart2->image(), QStringLiteral("UeberDimHK.bmp")); });
    QObject::connect(BitBtn20, &QPushButton::clicked, BitBtn20, [this] { KopiereBild(DBChart2->image()); });
    QObject::connect(BitBtn24, &QPushButton::clicked, BitBtn24, [this] { BitBtn24Click(); });
    QObject::connect(BitBtn26, &QPushButton::clicked, BitBtn26, [this] { BitBtn26Click(); });
    QObject::connect(BthUebersichtA, &QPushButton::clicked, BthUebersichtA, [this] { BthUebersichtAClick(); });
}

// Builds the controls first and connects them last, so that the presets made on the way (checked
// kind, filled lists) start no query while later controls are still null.
void TDiagramme::AufbauDiagrammseite() {
    QWidget* s = TabDiagramme;
    auto* oben = new QHBoxLayout;
    auto* art = new QVBoxLayout;
    RBUberD = Element<QRadioButton>(s, "RBUberD", QStringLiteral("Überdimensionierung"));
    RBSpezRHzL = Element<QRadioButton>(s, "RBSpezRHzL", QStringLiteral("Spezifische Raumheizlast"));
    // Oversizing is the starting kind; the range lists and the label below are preset to match it.
    RBUberD->setChecked(true);
    art->addWidget(RBUberD);
    art->addWidget(RBSpezRHzL);
    oben->addLayout(art);

    GBFilter = Element<QWidget>(s, "GBFilter");
    auto* g = new QGridLayout(GBFilter);
    g->setContentsMargins(0, 0, 0, 0);
    CBHK4UD = Element<QComboBox>(GBFilter, "CBHK4UD");
    CBHK4UD->setMinimumContentsLength(16);
    // Stays hidden until TabDruckenShow has filled it.
    CBHK4UD->hide();
    // Holds the storey names that BtnGeschossClick offers in its dialog. It is not placed in the
    // grid, and the storey filter itself is the text of EdGeschoss4UD.
    CBGeschoss4UD = Element<QComboBox>(GBFilter, "CBGeschoss4UD");
    CBGeschoss4UD->hide();
    EdGeschoss4UD = Element<QLineEdit>(GBFilter, "EdGeschoss4UD");
    BtnGeschoss = Knopf(GBFilter, "BtnGeschoss", QStringLiteral("Geschosse..."));
    BtnGeschoss->hide();
    CBFilter1 = Element<QComboBox>(GBFilter, "CBFilter1");
    CBFilter2 = Element<QComboBox>(GBFilter, "CBFilter2");
    for (QComboBox* c : {CBFilter1, CBFilter2}) {
        // Editable, so that a bound between the listed steps can be typed; ErgebnisseFiltern
        // checks the text.
        c->setEditable(true);
        c->setMinimumContentsLength(5);
    }
    // The same steps as in the oversizing branch of RBUberDClick. Change both together, or the
    // lists differ between the first show and a later switch of the kind.
    CBFilter1->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5")});
    for (int i = 1; i <= 9; ++i)
        CBFilter2->addItem(QString::number(i));
    // Adding items to an empty combo box makes the first one current. Index -1 takes that back, so
    // the page starts without a range of its own making.
    CBFilter1->setCurrentIndex(-1);
    CBFilter2->setCurrentIndex(-1);
    CBFilterAusgeben = Element<QCheckBox>(GBFilter, "CBFilterAusgeben", QStringLiteral("Filterkriterien auf der Druckseite ausgeben"));
    CBFilterAusgeben->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Heizkreis"), GBFilter), 0, 0);
    g->addWidget(CBHK4UD, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Geschoss"), GBFilter), 1, 0);
    g->addWidget(EdGeschoss4UD, 1, 1, 1, 2);
    g->addWidget(BtnGeschoss, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Wertebereich"), GBFilter), 2, 0);
    g->addWidget(CBFilter1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("bis"), GBFilter), 2, 2);
    g->addWidget(CBFilter2, 2, 3);
    g->addWidget(CBFilterAusgeben, 3, 0, 1, 4);
    oben->addWidget(GBFilter);
    auto* knoepfe = new QVBoxLayout;
    BtnDruckUeberD1 = Knopf(s, "BtnDruckUeberD1", QStringLiteral("Report anzeigen"));
    BitBtn22 = Knopf(s, "BitBtn22", QStringLiteral("Bitmap"), QStringLiteral("Übersicht als Bitmap speichern"));
    BitBtn23 = Knopf(s, "BitBtn23", QStringLiteral("Zwischenablage"), QStringLiteral("Übersicht in die Zwischenablage kopieren."));
    for (QPushButton* b : {BtnDruckUeberD1, BitBtn22, BitBtn23})
        knoepfe->addWidget(b);
    oben->addLayout(knoepfe);
    auto* hinweis = Text(s, QStringLiteral("-> Hinweis:\nErmitteln Sie zuerst die Ergebnisse für die beteiligten Heizkreise.\n"
                                           "Die Standard-Druckseiten finden Sie unter \"Ergebnisse\"."));
    oben->addWidget(hinweis, 1);
    SeitenLayout(s)->addLayout(oben);
    DBChart4 = Element<platform::BarChart>(s, "DBChart4");
    SeitenLayout(s)->addWidget(DBChart4, 1);
    LabUebD = Element<QLabel>(s, "LabUebD", sFaktorHinweis);
    LabUebD->setWordWrap(true);
    SeitenLayout(s)->addWidget(LabUebD);

    // Connected to clicked rather than toggled: a switch of the kind toggles both buttons but
    // clicks one, so the rows are queried once. Setting a button from code emits no clicked
    // either, which is why BitBtn24Click and BitBtn26Click start the fill themselves.
    for (QRadioButton* rb : {RBUberD, RBSpezRHzL})
        QObject::connect(rb, &QRadioButton::clicked, rb, [this] { RBUberDClick(); });
    // activated comes from the user's choice only. The clearing and refilling in LadeCBHK4UD and
    // LadeCBGeschoss4UD thus starts no query for each step.
    QObject::connect(CBHK4UD, &QComboBox::activated, CBHK4UD, [this] { CBHK4UDChange(); });
    QObject::connect(CBGeschoss4UD, &QComboBox::activated, CBGeschoss4UD, [this] { CBGeschoss4UDChange(); });
    for (QComboBox* c : {CBFilter1, CBFilter2}) {
        QObject::connect(c, &QComboBox::activated, c, [this] { CBFilter1Change(); });
        // A typed bound that is left without Enter gives no activated, so leaving the field
        // applies it too.
        platform::onExit(c, [this] { CBFilter1Change(); });
    }
    QObject::connect(BtnGeschoss, &QPushButton::clicked, BtnGeschoss, [this] { BtnGeschossClick(); });
    QObject::connect(BtnDruckUeberD1, &QPushButton::clicked, BtnDruckUeberD1, [this] { BtnDruckUeberD1Click(); });
    QObject::connect(BitBtn22, &QPushButton::clicked, BitBtn22, [this] { SpeichereBild(DBChart4->image(), QStringLiteral("UeberDim.bmp")); });
    QObject::connect(BitBtn23, &QPushButton::clicked, BitBtn23, [this] { KopiereBild(DBChart4->image()); });
    // Showing the print page, or the heating-curve page, refills the lists.
    QObject::connect(frm.PageControl4, &QTabWidget::currentChanged, DBChart4, [this](int i) {
        QWidget* w = frm.PageControl4->widget(i);
        // The print pages' tab widget sits inside one page of the outer one. Changing the outer
        // page emits nothing on the inner, so both are watched, and here the diagram page counts
        // as shown only if it is also the inner widget's current page.
        if (w && w->isAncestorOf(frm.PageControl6) && frm.PageControl6->currentWidget() == TabDiagramme)
            TabDruckenShow();
        else if (w == frm.TabHeizkurve) {
            // The heating-curve page gets fresh lists only; no chart is filled, and the circuit
            // choice goes back to the blank entry.
            LadeCBHK4UD();
            LadeCBGeschoss4UD();
        }
    });
    QObject::connect(frm.PageControl6, &QTabWidget::currentChanged, DBChart4, [this](int i) {
        if (frm.PageControl6->widget(i) == TabDiagramme)
            TabDruckenShow();
    });
}

// Empties the two charts of the results pages, whose bars belong to the circuit just left. The
// rows in m_zeilen stay until the next fill, and DBChart4 is left alone because the diagram page
// has its own circuit choice.
void TDiagramme::AuswahlHeizkreis() {
    DBChart1->setBars({});
    DBChart2->setBars({});
}

// ---- Fills -------------------------------------------------------------------------------------------

TDiagrammAuswahl TDiagramme::Auswahl(const QString& sBereich, std::optional<QString> geschosse) const {
    TDiagrammAuswahl a;
    a.sPjID = frm.Modell().ProjektID();
    // "HK" is a fixed word for the current circuit, not a circuit's name. It returns early and
    // leaves the storeys unset, so the results pages are not narrowed by the diagram page's
    // filter.
    if (sBereich == u"HK") {
        a.sHKID = frm.Modell().HKID();
        return a;
    }
    if (!sBereich.isEmpty()) {
        const auto* hk = frm.FindeDienst<THeizkurveDienst>();
        // A missing heat-curve service gives an empty id just like an unknown name, and both end
        // in the placeholder below. An empty id is thus kept for an empty sBereich, meaning the
        // whole project.
        a.sHKID = hk ? hk->ErmittleHKID(sBereich) : QString();
        // A name without a circuit of that name selects nothing rather than the whole project.
        if (a.sHKID.isEmpty())
            a.sHKID = QStringLiteral("-");
    }
    a.geschosse = std::move(geschosse);
    return a;
}

// Common entry of the queries: callers pass the query as a function and draw only when this
// returns true, so after an error both the kept rows and the bars on screen stay as they were.
bool TDiagramme::Fuelle(const QString& sTyp, const QString& sFehler,
                        const std::function<QList<TQOR_DiagrammZeile>()>& zeilen) {
    // A fill that cannot read keeps the type's rows of the last fill.
    QList<TQOR_DiagrammZeile> neu;
    // The query writes into a local list. Writing straight into m_zeilen could lose the old rows
    // when the read fails halfway.
    if (!platform::db::runShowingErrors({sFehler}, [&] { neu = zeilen(); }))
        return false;
    // Replaces the rows of this type only. The results pages and the diagram page use different
    // type keys (UeberD and UeberD1, SpezRHL and SpezRHL1), so a fill for one does not disturb the
    // other.
    m_zeilen.insert(sTyp, neu);
    return true;
}

// Draws from m_zeilen without touching the database. A type that was never filled yields an empty
// list and so an empty chart; without a range no bounds are passed on to OrdneDiagramm.
void TDiagramme::Zeige(platform::BarChart* pChart, const QString& sTyp, TDiagrammOrdnung eOrdnung,
                       std::optional<std::pair<double, double>> bereich) {
    QList<QPair<QString, double>> balken;
    // A row that has no value but is passed on by OrdneDiagramm is drawn as a bar of height 0 and
    // keeps its label.
    for (const TQOR_DiagrammZeile& z : OrdneDiagramm(m_zeilen.value(sTyp), eOrdnung, bereich))
        balken.append({z.sBeschreibung, z.dWert.value_or(0)});
    pChart->setBars(balken);
}

// Fills and draws the specific load of the current circuit, smallest value first. dVerfahrenA is
// handed on to the row query unchanged; the diagram page passes 0 there.
void TDiagramme::GrafikSpezRHL(double dVerfahrenA) {
    // Without a current circuit there is nothing to show; the table keeps the last circuit's rows.
    if (frm.Modell().HKID().isEmpty()) {
        DBChart1->setBars({});
        return;
    }
    const QString sFehler = QStringLiteral("Fehler beim DB-Zugriff! \nGrafikSpezRHL");
    if (Fuelle(Diagrammtyp::SpezRHL, sFehler,
               [&] { return SpezRHLZeilen(frm.sAliasTemp, Auswahl(QStringLiteral("HK")), Diagrammtyp::SpezRHL, dVerfahrenA); }))
        Zeige(DBChart1, Diagrammtyp::SpezRHL, TDiagrammOrdnung::Aufsteigend);
}

// Same path for the oversizing, but in descending order, so the radiators with the largest ratio
// come first.
void TDiagramme::GrafikUeberD() {
    const QString sFehler = QStringLiteral("Fehler beim DB-Zugriff! \nGrafikUeberD");
    if (Fuelle(Diagrammtyp::UeberD, sFehler,
               [&] { return UeberDZeilen(frm.sAliasTemp, Auswahl(QStringLiteral("HK")), Diagrammtyp::UeberD); }))
        Zeige(DBChart2, Diagrammtyp::UeberD, TDiagrammOrdnung::Absteigend);
}

// Takes circuit and storeys from the page's controls, so the circuit list has to be filled and its
// entry selected beforehand, as TabDruckenShow does.
void TDiagramme::GrafikUeberD1() {
    const QString sFehler = QStringLiteral("Fehler beim DB-Zugriff! \nGrafikUeberD1");
    const TDiagrammAuswahl a = Auswahl(CBHK4UD->currentText(), EdGeschoss4UD->text());
    if (Fuelle(Diagrammtyp::UeberD1, sFehler, [&] { return UeberDZeilen(frm.sAliasTemp, a, Diagrammtyp::UeberD1); }))
        Zeige(DBChart4, Diagrammtyp::UeberD1, TDiagrammOrdnung::Absteigend);
}

// The key under which the rows of the chosen kind are kept. It follows the radio button, and
// RBUberDClick refills after each click, so that a later range change finds rows of the same kind.
QString TDiagramme::Typ1() const {
    return RBUberD->isChecked() ? Diagrammtyp::UeberD1 : Diagrammtyp::SpezRHL1;
}

// Narrows the rows already kept for sTyp and draws them on the diagram page. It runs no query
// itself, so Fuelle must have stored rows under this key before.
void TDiagramme::ErgebnisseFiltern(const QString& sTyp) {
    // The range texts are numbers (comma or point), bound into the query; anything else is refused.
    const auto von = Bereichswert(CBFilter1->currentText(), 0);
    const auto bis = Bereichswert(CBFilter2->currentText(), 1000);
    // One unreadable bound is enough to refuse the range. The chart then keeps its bars, even if
    // CBHK4UDChange has just stored new rows.
    if (!von || !bis) {
        platform::showMessage(QStringLiteral("Ungültige Eingabe im Feld: Wertebereich."),
                              QStringLiteral("Wertebereichsprüfung"), platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // The order belongs to the kind and is the same with and without a range: ascending for the
    // specific load, descending for the oversizing. With "2" and "5" in the fields the pair handed
    // on is 2 to 5.
    Zeige(DBChart4, sTyp,
          sTyp == Diagrammtyp::SpezRHL1 ? TDiagrammOrdnung::Aufsteigend : TDiagrammOrdnung::Absteigend,
          std::pair{*von, *bis});
}

// ---- Diagram page --------------------------------------------------------------------------------------

void TDiagramme::LadeCBHK4UD() {
    // Entry 0 is blank and stands for the whole project, since Auswahl turns an empty name into a
    // selection without a circuit. SelektiereKreis relies on that place. Without the rooms service
    // the blank entry is the only one.
    CBHK4UD->clear();
    CBHK4UD->addItem(QString());
    if (auto* r = frm.FindeDienst<TRaeumeDienst>())
        CBHK4UD->addItems(r->Heizkreise().first);
    CBHK4UD->setCurrentIndex(0);
}

// The storeys come from the rooms' records: the tree's room texts carry no storey.
void TDiagramme::LadeCBGeschoss4UD() {
    CBGeschoss4UD->clear();
    CBGeschoss4UD->addItem(QString());
    QStringList sl;
    // After a database error the list stays empty and only the blank entry remains, so the storey
    // dialog offers no storeys. The filter text in EdGeschoss4UD is not touched by a reload.
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! \nLadeCBGeschoss4UD")},
                                   [&] { sl = Geschosse(frm.sAliasTemp, frm.Modell().ProjektID()); });
    CBGeschoss4UD->addItems(sl);
    CBGeschoss4UD->setCurrentIndex(0);
}

// The current circuit in the circuit list, by its whole name ("Heizkreis 1" is not "Heizkreis 10").
void TDiagramme::SelektiereKreis() {
    // Only changes the selection; setCurrentIndex emits no activated, so the caller has to start
    // the fill. Without a current circuit, or with a name not in the list, the selection stays as
    // it is.
    const QString sName = frm.Modell().HKName();
    if (sName.isEmpty())
        return;
    // Runs from the last entry down to 1 and leaves out the blank entry 0: with three circuits it
    // looks at 3, 2 and 1. If a name occurs twice, the later entry is taken.
    for (int i = CBHK4UD->count() - 1; i > 0; --i)
        if (CBHK4UD->itemText(i) == sName) {
            CBHK4UD->setCurrentIndex(i);
            return;
        }
}

// The order matters: LadeCBHK4UD resets the choice to blank, SelektiereKreis then picks the
// current circuit, and GrafikUeberD1 reads that choice at the end. Selecting before loading would
// be undone, and the chart would cover the whole project.
void TDiagramme::TabDruckenShow() {
    LadeCBHK4UD();
    SelektiereKreis();
    CBHK4UD->show();
    LadeCBGeschoss4UD();
    BtnGeschoss->show();
    GrafikUeberD1();
}

void TDiagramme::RBUberDClick() {
    // The bounds of one kind mean nothing for the other, a ratio here and W/m² there, so the texts
    // are dropped along with the lists.
    for (QComboBox* c : {CBFilter1, CBFilter2}) {
        c->clear();
        c->setEditText(QString());
    }
    if (RBUberD->isChecked()) {
        for (int i = 0; i <= 5; ++i)
            CBFilter1->addItem(QString::number(i));
        for (int i = 1; i <= 9; ++i)
            CBFilter2->addItem(QString::number(i));
        LabUebD->setText(sFaktorHinweis);
    } else {
        // Lower bounds 0, 10 and so on up to 80. The upper bounds below begin at 30 and end with
        // wider steps.
        for (int i = 0; i <= 80; i += 10)
            CBFilter1->addItem(QString::number(i));
        for (const char* s : {"30", "40", "50", "60", "70", "80", "90", "100", "150", "300"})
            CBFilter2->addItem(QString::fromLatin1(s));
        LabUebD->setText(QStringLiteral("Spezifische Raumheizlast [W/m²]"));
    }
    // Needed after the filling, because the first added item has become current. Left so, "0" and
    // the first upper bound would act as a range nobody chose.
    for (QComboBox* c : {CBFilter1, CBFilter2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // Last, because it reads the radio button and the emptied range fields: it queries the new
    // kind's rows and draws them.
    CBHK4UDChange();
}

// Queries the chosen kind anew for circuit and storeys, then draws through ErgebnisseFiltern so
// that the range fields stay in force. If the query fails, the drawing is skipped and the old bars
// remain.
void TDiagramme::CBHK4UDChange() {
    const TDiagrammAuswahl a = Auswahl(CBHK4UD->currentText(), EdGeschoss4UD->text());
    if (RBUberD->isChecked()) {
        if (Fuelle(Diagrammtyp::UeberD1, QStringLiteral("Fehler beim Datenbank-Zugriff-DiagrammTabelleFuellen!"),
                   [&] { return UeberDZeilen(frm.sAliasTemp, a, Diagrammtyp::UeberD1); }))
            ErgebnisseFiltern(Diagrammtyp::UeberD1);
    } else if (Fuelle(Diagrammtyp::SpezRHL1, QStringLiteral("Fehler beim Datenbank-Zugriff! \nDiagrammTabelleFuellenSpez"),
                      [&] { return SpezRHLZeilen(frm.sAliasTemp, a, Diagrammtyp::SpezRHL1, 0); })) {
        ErgebnisseFiltern(Diagrammtyp::SpezRHL1);
    }
}

void TDiagramme::CBGeschoss4UDChange() {
    CBHK4UDChange();
}

// The kept rows hold all values of the selection, so a wider range brings bars back without a new
// query.
void TDiagramme::CBFilter1Change() {
    ErgebnisseFiltern(Typ1());
}

void TDiagramme::BtnGeschossClick() {
    // The dialog puts "alle" before the storeys.
    QStringList sl;
    // Starts at 1 to leave out the blank entry, in whose place the dialog has its own "alle".
    for (int i = 1; i < CBGeschoss4UD->count(); ++i)
        sl << CBGeschoss4UD->itemText(i);
    const QPoint pos(frm.Fenster().x() + GBFilter->x(), frm.Fenster().y() + 100);
    QString sFilter = EdGeschoss4UD->text();
    // sFilter goes in as the present choice and comes back changed; the field takes it over only
    // when the dialog reports success.
    if (TFrmGeschossAuswahl::WaehleGeschosse(&frm.Fenster(), pos, sl, sFilter))
        EdGeschoss4UD->setText(sFilter);
    // Runs after a cancelled dialog too. Typing in EdGeschoss4UD starts no fill of its own, so
    // this also applies storeys entered there by hand.
    CBGeschoss4UDChange();
}

// Opens the diagram page with the current circuit's oversizing. Activating the page can run
// TabDruckenShow, which rebuilds the circuit list, so the circuit is selected after it and the
// fill comes last.
void TDiagramme::BitBtn24Click() {
    platform::activatePage(TabDiagramme);
    SelektiereKreis();
    RBUberD->setChecked(true);
    CBHK4UDChange();
}

// The counterpart for the specific load, with the same order: page, circuit, kind, fill.
void TDiagramme::BitBtn26Click() {
    platform::activatePage(TabDiagramme);
    SelektiereKreis();
    RBSpezRHzL->setChecked(true);
    CBHK4UDChange();
}

void TDiagramme::BthUebersichtAClick() {
    TFrmBild bild(&frm.Fenster());
    bild.move(frm.Fenster().x() + 300, frm.Fenster().y() + 200);
    platform::execModal(bild);
}

void TDiagramme::SpeichereBild(const QImage& bild, const QString& sDatei) {
    const QString sPfad = platform::programPath(sDatei);
    // The .bmp ending decides the file format, and a picture of the same name in the program
    // folder is overwritten. It is opened only when the writing succeeded.
    if (bild.save(sPfad))
        TBib::DateiOeffnen(sPfad);
}

void TDiagramme::KopiereBild(const QImage& bild) {
    QGuiApplication::clipboard()->setImage(bild);
    platform::showMessage(QStringLiteral("In die Zwischenablage kopiert."), QStringLiteral("Hinweis"));
}

// ---- Report pages --------------------------------------------------------------------------------------

void TDiagramme::BerichtWert(TDiagrammBericht eBericht, const TBerichtKopf& kopf, const QString& n,
                             QVariant& value) const {
    // Called by the report for each variable by name. A name not listed here leaves value
    // untouched, and FILTER is answered only for the diagram page's report.
    if (n == u"Projektbezeichnung")
        value = frm.Modell().ProjektName();
    else if (n == u"ADRESSE")
        value = frm.Modell().ObjektAdresse();
    else if (n == u"DATUM")
        value = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    else if (n == u"VAR")
        value = QString();
    else if (n == u"DIAGRAMM") {
        // Only the diagram page's report looks at bUeberD; the report on radiators to be exchanged
        // has one fixed heading.
        switch (eBericht) {
        case TDiagrammBericht::UeberD1:
            value = kopf.bUeberD
                        ? QStringLiteral("     Grafische Darstellung der Überdimensionierung der Heizkörper")
                        : QStringLiteral("     Grafische Darstellung der Spezifischen Raumheizlast [W/m²]");
            break;
        case TDiagrammBericht::AnzHK:
            value = QStringLiteral("     Anzahl zu tauschender Heizkörper, ja nach Vorlauftemperatur");
            break;
        }
    } else if (n == u"FILTER" && eBericht == TDiagrammBericht::UeberD1) {
        value = kopf.sFilter;
    }
}

void TDiagramme::BtnDruckUeberD1Click() {
    // The page's print: its chart's kind and, when asked for, the filter as the page shows it.
    TBerichtKopf kopf;
    kopf.bUeberD = RBUberD->isChecked();
    // Any one of the four fields counts as a filter. If all are empty, sFilter stays empty and the
    // filter line prints blank, even with the box checked.
    const bool bFilter = !CBHK4UD->currentText().isEmpty() || !EdGeschoss4UD->text().isEmpty() ||
                         !CBFilter1->currentText().isEmpty() || !CBFilter2->currentText().isEmpty();
    // With circuit "Heizkreis 1", no storey and the range 2 to 5, the line reads "Filter:
    // Heizkreis: #Heizkreis 1; Geschoss: # Überdim.: von: #2 bis: #5".
    if (CBFilterAusgeben->isChecked() && bFilter)
        kopf.sFilter = QStringLiteral("Filter: Heizkreis: #") + CBHK4UD->currentText() +
                       QStringLiteral("; Geschoss: #") + EdGeschoss4UD->text() + QStringLiteral(" Überdim.: von: #") +
                       CBFilter1->currentText() + QStringLiteral(" bis: #") + CBFilter2->currentText();
    ZeigeBericht(TDiagrammBericht::UeberD1, DBChart4->image(), kopf);
}

// Entry for callers of the service, who know nothing of the page's controls: the default head
// means the oversizing heading and no filter text.
void TDiagramme::ZeigeBericht(TDiagrammBericht eBericht, const QImage& bild) {
    ZeigeBericht(eBericht, bild, TBerichtKopf{});
}

void TDiagramme::ZeigeBericht(TDiagrammBericht eBericht, const QImage& bild, const TBerichtKopf& kopf) {
    using namespace platform::report;
    // Tells the diagram page's report from the other one, not whether a filter is set. It decides
    // the bitmap's name, the filter line and where the chart begins.
    const bool bFilter = eBericht == TDiagrammBericht::UeberD1;
    // The chart goes into the report as a picture; the bitmap in the program folder lives while
    // the preview is open.
    const QString sBild = platform::programPath(bFilter ? QStringLiteral("UeberDim.bmp") : QStringLiteral("AnzHKZumTausch.bmp"));
    bild.save(sBild);
    Report r;
    r.title = QStringLiteral("Diagramm");
    // kopf is captured by value, so the handler keeps its own copy and does not depend on the
    // caller's object.
    r.variables = [this, eBericht, kopf](const QString& n, QVariant& v) { BerichtWert(eBericht, kopf, n, v); };
    ReportPage& p = r.addPage(QPageLayout::Portrait);
    const qreal fBreite = p.contentUnits().width();
    Band& t = p.addBand(BandKind::ReportTitle, 60);
    t.addText({fBreite - 150, 0, 150, 16}, QStringLiteral("[DATUM]")).aligned(Qt::AlignRight | Qt::AlignVCenter);
    t.addText({0, 0, 300, 16}, QStringLiteral("[VAR]"));
    t.addText({0, 24, 180, 18}, QStringLiteral("Projektbezeichnung:")).literal().bold().pointSize(10);
    t.addText({180, 24, fBreite - 180, 18}, QStringLiteral("[Projektbezeichnung]")).bold().pointSize(10);
    Band& k = p.addBand(BandKind::Child, 800);
    k.addText({0, 0, fBreite, 18}, QStringLiteral("[DIAGRAMM]")).bold().pointSize(10);
    k.addText({0, 20, fBreite, 16}, QStringLiteral("[ADRESSE]"));
    if (bFilter)
        k.addText({0, 38, fBreite, 16}, QStringLiteral("[FILTER]"));
    // The chart at the top of its place, in its own proportions.
    const qreal fBild = std::min<qreal>(684, fBreite);
    // The height follows from the picture's proportions and is capped at 745. At the full width of
    // 684 a picture of 1000 x 500 gets 684 * 500 / 1000 = 342, while one of 400 x 800 would need
    // 1368 and is held at 745. The test for the width avoids a division by zero with an empty
    // picture.
    const qreal hBild = bild.width() > 0 ? std::min<qreal>(745, fBild * bild.height() / bild.width()) : 0;
    // The address line ends at 20 + 16 = 36 and the filter line at 38 + 16 = 54, so the chart
    // starts at 40 or 58, just below the last line printed.
    k.addImage({0, bFilter ? 58.0 : 40.0, fBild, hBild}, bild, PictureFit::KeepAspect);
    p.addBand(BandKind::PageFooter, 20).addText({0, 4, fBreite, 14}, QStringLiteral("Seite 1")).literal().aligned(Qt::AlignCenter);
    showPreview(prepareReport(r), platform::programPath(QStringLiteral("Diagramm.pdf")), &frm.Fenster());
    // Has to stay behind showPreview, since the bitmap is meant to exist as long as the preview is
    // open.
    QFile::remove(sBild);
}
