/*
 * Builds the hydraulic pages of the editor and keeps their controls in step with settings, project
 * record and heating circuit. The constructor creates pages and controls and connects them, and
 * Vorbereiten sets up the tables. EinstellungenGelesen, ProjektGelesen and NachLaden then bring in
 * what was read, and ProjektSammeln hands the building choice back to the record. The Setze
 * methods change a value in its member and its label and, where it belongs to the circuit, in the
 * row held by frm.Modell().
 */
#include "editor/hydraulics/THydraulik.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/documents/DokumenteDienst.h"
#include "editor/hydraulics/Anlagenkomponenten.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/Tabellenzeilen.h"
#include "common/TBib.h"

#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"
#include "platform/db/Database.h"
#include "schema/Spalten.h"
#include "common/TQorEinstellungen.h"

#include <QFileInfo>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* Pfeil(QWidget* pEltern, const char* sName, Qt::ArrowType pfeil) {
    auto* b = Element<QToolButton>(pEltern, sName);
    b->setArrowType(pfeil);
    return b;
}

} // namespace

// Pages come first, because the Aufbau methods put their controls on them. AufbauSeiten has to run
// before AufbauDruckknoepfe, which extends the layout of Panel35, and before the connections
// below, which need the fields to exist.
THydraulik::THydraulik(TEditorKontext& k) : TTeilsystem(k) {
    TabErgebnisse = NeueSeite(frm.PCErg, "TabErgebnisse", QStringLiteral("Ergebnisse des Heizkreises"));
    TabSpezHL = NeueSeite(frm.PCErg, "TabSpezHL", QStringLiteral("Spezifische Raumheizlast "));
    TabUeberD = NeueSeite(frm.PCErg, "TabUeberD", QStringLiteral("Überdimensionierung "));
    TabAnzHK = NeueSeite(frm.PCErg, "TabAnzHK", QStringLiteral("Anzahl zu tauschender Heizkörper"));
    // Created without a parent; insertTab makes it a child of the tab control. Place 0 puts the
    // hints in front of the pages already there.
    TabHinweis = Element<QWidget>(nullptr, "TabHinweis");
    frm.PageControl3->insertTab(0, TabHinweis, QStringLiteral("Wichtige Hinweise"));
    frm.PageControl3->setCurrentWidget(TabHinweis);
    TabOpt = NeueSeite(frm.PageControl3, "TabOpt", QStringLiteral("Optimierungsfunktionen"));
    TabRegler = NeueSeite(frm.PageControl3, "TabRegler", QStringLiteral("Eingestellte Heizkurve:"));
    platform::setTabVisible(TabRegler, false);
    AufbauSeiten();
    AufbauErgebnisse();
    AufbauErgebnisgrid();
    AufbauVorlauf();
    AufbauOptimierung();
    AufbauAnmerkungen();
    AufbauSchema();
    AufbauDruckknoepfe();
    // Both buttons share one handler: leaving either of them saves the project.
    platform::onExit(RBNeubau, [this] { RBNeubauExit(); });
    platform::onExit(RBSanierung, [this] { RBNeubauExit(); });
    platform::onExit(EdMaxLWR, [this] { EdMaxLWRExit(); });
    // The room page checks air changes against the field; while a refused value stands in it,
    // against the limit it had when the editor started.
    QObject::connect(EdMaxLWR, &QLineEdit::textChanged, EdMaxLWR, [this] {
        // GueltigerText returns nothing for a refused text, and 10 is then passed on, so that the
        // model receives a number after each change of the field.
        frm.Modell().SetzeMaxLuftwechsel(
            TBib::Text2Zahl(TBib::GueltigerText(EdMaxLWR).value_or(QStringLiteral("10"))));
    });
    // textChanged reports typed text as well as text set by code, so the member follows both. The
    // field itself is the context object, which ends the connection together with the field.
    QObject::connect(EdKVVerteiler, &QLineEdit::textChanged, EdKVVerteiler,
                     [this](const QString& s) { m_sKVVerteiler = s; });
    // The circuit's labels follow the model's signal and not the place that made the change, so a
    // change made elsewhere in the editor arrives here too.
    QObject::connect(&frm.Modell(), &TEditorModell::HeizkreisGeaendert, LabVAUnEinh, [this] { ZeigeKreisWerte(); });
    // A surcharge of 0 or less is refused where it is entered (the window's number fields): the
    // underfloor spread and flow divide by it. While typing only a readable positive value takes
    // effect.
    QObject::connect(CBZuschlag, &QComboBox::currentTextChanged, CBZuschlag, [this] { CBZuschlagChange(); });
}

// Creates the controls page by page and keeps them as members, because later methods fill, show or
// read them. Apart from presets no values are set here; they arrive with EinstellungenGelesen and
// ProjektGelesen.
void THydraulik::AufbauSeiten() {
    // ---- System scheme with the distribution pipe ----
    QVBoxLayout* zentral = SeitenLayout(frm.TabZentP);
    GrdZP = Element<platform::Grid>(frm.TabZentP, "GrdZP");
    zentral->addWidget(GrdZP, 1);
    GBVerteilleitung = Element<QGroupBox>(frm.TabZentP, "GBVerteilleitung", QStringLiteral("Verteilleitung"));
    auto* vl = new QGridLayout(GBVerteilleitung);
    EdLaengeZul = Element<QLineEdit>(GBVerteilleitung, "EdLaengeZul");
    CBRohrDimZul = Element<QComboBox>(GBVerteilleitung, "CBRohrDimZul");
    // ProjektGelesen looks for the stored dimension inside these texts, so a changed spelling
    // would keep existing projects from finding their entry.
    CBRohrDimZul->addItems({QStringLiteral("18 x 1,0"), QStringLiteral("22 x 1,0"),
                            QStringLiteral("28 x 1,5"), QStringLiteral("35 x 1,5"),
                            QStringLiteral("42 x 1,5"), QStringLiteral("54 x 2,0"),
                            QStringLiteral("76 x 2,0")});
    // Adding entries to an empty box makes the first one current. Index -1 undoes this, so that no
    // pipe appears chosen before the project names one.
    CBRohrDimZul->setCurrentIndex(-1);
    EdInnenDZul = Element<QLineEdit>(GBVerteilleitung, "EdInnenDZul");
    // The same preset of 50 stands in ProjektGelesen for a record without a surcharge; both have
    // to be changed together.
    EdZuschlag = Element<QLineEdit>(GBVerteilleitung, "EdZuschlag", QStringLiteral("50"));
    LabRohrWid = Element<QLabel>(GBVerteilleitung, "LabRohrWid");
    LabDruckVZul = Element<QLabel>(GBVerteilleitung, "LabDruckVZul");
    // One row of the group: title, control and unit in columns 0 to 2. The widget may be an input
    // or a result label, and an empty unit keeps the columns aligned.
    const auto zeile = [&](int r, const QString& sText, QWidget* w, const QString& sEinheit) {
        vl->addWidget(new QLabel(sText, GBVerteilleitung), r, 0);
        vl->addWidget(w, r, 1);
        vl->addWidget(new QLabel(sEinheit, GBVerteilleitung), r, 2);
    };
    zeile(0, QStringLiteral("Länge (Vor-und Rücklauf)"), EdLaengeZul, QStringLiteral("m"));
    zeile(1, QStringLiteral("Rohrdimension"), CBRohrDimZul, QString());
    zeile(2, QStringLiteral("Innendurchmesser"), EdInnenDZul, QStringLiteral("mm"));
    zeile(3, QStringLiteral("Zuschlag"), EdZuschlag, QStringLiteral("%"));
    zeile(4, QStringLiteral("Rohr-Widerstand"), LabRohrWid, QStringLiteral("Pa/m"));
    zeile(5, QStringLiteral("Druckverlust"), LabDruckVZul, QStringLiteral("mbar"));
    zentral->addWidget(GBVerteilleitung);
    // Hidden and not part of the page's layout: the four labels in it hold values but take no room
    // on the page.
    PnlZentralwerte = Element<QWidget>(frm.TabZentP, "PnlZentralwerte");
    LabVLMax = Element<QLabel>(PnlZentralwerte, "LabVLMax");
    LabRLTemp = Element<QLabel>(PnlZentralwerte, "LabRLTemp");
    LabAnlVStr = Element<QLabel>(PnlZentralwerte, "LabAnlVStr");
    LabDiffDruckZP = Element<QLabel>(PnlZentralwerte, "LabDiffDruckZP");
    PnlZentralwerte->hide();

    // ---- Results page ----
    LabRErf = Element<QLabel>(TabErgebnisse, "LabRErf");
    LabAWertErf = Element<QLabel>(TabErgebnisse, "LabAWertErf");
    LabMStrVErfuellt = Element<QLabel>(TabErgebnisse, "LabMStrVErfuellt");
    QVBoxLayout* erg = SeitenLayout(TabErgebnisse);
    PanelFBH1 = Element<QWidget>(TabErgebnisse, "PanelFBH1");
    PanelFBH1->setMinimumHeight(75);
    PanelFBH1->hide();
    erg->addWidget(PanelFBH1);

    auto* baujahr = new QHBoxLayout;
    baujahr->addWidget(new QLabel(QStringLiteral("Baujahr:"), TabSpezHL));
    LabBaujahr = Element<QLabel>(TabSpezHL, "LabBaujahr");
    baujahr->addWidget(LabBaujahr);
    baujahr->addStretch(1);
    SeitenLayout(TabSpezHL)->addLayout(baujahr);
    SeitenLayout(TabSpezHL)->addStretch(1);

    // The oversizing page: the long hint on sizing the heating surfaces.
    auto* ueberD = new QHBoxLayout;
    SpeedButton7 = InfoKnopf(TabUeberD, "SpeedButton7",
                             QStringLiteral("Hinweise zur Dimensionierung der Heizflächen..."));
    ueberD->addWidget(SpeedButton7);
    ueberD->addStretch(1);
    SeitenLayout(TabUeberD)->addLayout(ueberD);
    SeitenLayout(TabUeberD)->addStretch(1);
    QObject::connect(SpeedButton7, &QToolButton::clicked, SpeedButton7, [this] { SpeedButton7Click(); });

    Panel35 = Element<QWidget>(frm.TabHKErg, "Panel35");
    // AufbauDruckknoepfe later inserts the report buttons into this layout by position. It counts
    // on the two radio buttons coming first and the stretch last.
    auto* p35 = new QHBoxLayout(Panel35);
    RBNeubau = Element<QRadioButton>(Panel35, "RBNeubau", QStringLiteral("Neubau"));
    RBSanierung = Element<QRadioButton>(Panel35, "RBSanierung", QStringLiteral("Sanierung"));
    p35->addWidget(RBNeubau);
    p35->addWidget(RBSanierung);
    p35->addStretch(1);
    SeitenLayout(frm.TabHKErg)->addWidget(Panel35);

    // Remark templates: enabled at the start when their table exists.
    auto* anm = new QHBoxLayout;
    ImageAnm = Element<QLabel>(frm.TabAnmerkung, "ImageAnm");
    ImageAnm->setPixmap(
        frm.Fenster().style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
    ImageAnm->setToolTip(QStringLiteral("Vorlagen öffnen / bearbeiten..."));
    ImageAnm->setEnabled(false);
    BitBtn18 = Element<QPushButton>(frm.TabAnmerkung, "BitBtn18");
    BitBtn18->setIcon(frm.Fenster().style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn18->setToolTip(QStringLiteral("Anmerkung als Vorlage speichern..."));
    BitBtn18->setAutoDefault(false);
    BitBtn18->setEnabled(false);
    anm->addWidget(ImageAnm);
    anm->addWidget(BitBtn18);
    anm->addStretch(1);
    SeitenLayout(frm.TabAnmerkung)->addLayout(anm);

    // ---- Expert inputs of the optimisation page (key F3) ----
    QWidget* opt = TabOpt;
    LabZuschlag = Element<QLabel>(opt, "LabZuschlag", QStringLiteral("Zuschlag-Übertemperatur"));
    CBZuschlag = Element<QComboBox>(opt, "CBZuschlag");
    CBZuschlag->setEditable(true);
    CBZuschlag->addItems({QStringLiteral("3"), QStringLiteral("2,5")});
    // The preset is set before the constructor connects currentTextChanged, so it does not run
    // CBZuschlagChange. The box is editable, so other values than the two listed can be typed.
    CBZuschlag->setCurrentText(QStringLiteral("2,5"));
    LabKVVerteiler = Element<QLabel>(opt, "LabKVVerteiler", QStringLiteral("Verteiler KV  offen  m3/h"));
    EdKVVerteiler = Element<QLineEdit>(opt, "EdKVVerteiler", QStringLiteral("2,5"));
    LabMaxLWR = Element<QLabel>(opt, "LabMaxLWR", QStringLiteral("Max. Luftwechselrate"));
    EdMaxLWR = Element<QLineEdit>(opt, "EdMaxLWR", QStringLiteral("10"));
    LabUebPMin = Element<QLabel>(opt, "LabUebPMin", QStringLiteral("P-min [mbar]"));
    // Starts from the member that SetzePMinVorgabe later writes, so that label and member agree
    // from the beginning; LabVAUnEinh does the same with sVentilAutori.
    LabPMin = Element<QLabel>(opt, "LabPMin", sPMinVorgabe);
    BtnPMinHoch = Pfeil(opt, "BtnPMinHoch", Qt::UpArrow);
    BtnPMinRunter = Pfeil(opt, "BtnPMinRunter", Qt::DownArrow);
    LabUebWVL = Element<QLabel>(opt, "LabUebWVL", QStringLiteral("Wunsch-VL"));
    LabWVL = Element<QLabel>(opt, "LabWVL", QStringLiteral("0"));
    BtnWVLHoch = Pfeil(opt, "BtnWVLHoch", Qt::UpArrow);
    BtnWVLRunter = Pfeil(opt, "BtnWVLRunter", Qt::DownArrow);
    Label113 = Element<QLabel>(opt, "Label113", QStringLiteral("Ventilautorität"));
    LabVAUnEinh = Element<QLabel>(opt, "LabVAUnEinh", sVentilAutori);
    LabVAEinh = Element<QLabel>(opt, "LabVAEinh", QStringLiteral("0,3"));
    SpeedButton3 = Pfeil(opt, "SpeedButton3", Qt::UpArrow);
    SpeedButton4 = Pfeil(opt, "SpeedButton4", Qt::DownArrow);
    LabVorgabeSpreizung = Element<QLabel>(opt, "LabVorgabeSpreizung");

    auto* ex = new QGridLayout;
    ex->addWidget(LabZuschlag, 0, 0);
    ex->addWidget(CBZuschlag, 0, 1);
    ex->addWidget(LabKVVerteiler, 1, 0);
    ex->addWidget(EdKVVerteiler, 1, 1);
    ex->addWidget(LabMaxLWR, 2, 0);
    ex->addWidget(EdMaxLWR, 2, 1);
    ex->addWidget(LabUebPMin, 3, 0);
    ex->addWidget(LabPMin, 3, 1);
    ex->addWidget(BtnPMinHoch, 3, 2);
    ex->addWidget(BtnPMinRunter, 3, 3);
    ex->addWidget(LabUebWVL, 4, 0);
    ex->addWidget(LabWVL, 4, 1);
    ex->addWidget(BtnWVLHoch, 4, 2);
    ex->addWidget(BtnWVLRunter, 4, 3);
    ex->addWidget(Label113, 5, 0);
    ex->addWidget(LabVAUnEinh, 5, 1);
    ex->addWidget(LabVAEinh, 5, 2);
    ex->addWidget(SpeedButton3, 5, 3);
    ex->addWidget(SpeedButton4, 5, 4);
    ex->addWidget(LabVorgabeSpreizung, 6, 0, 1, 5);
    ex->setColumnStretch(5, 1);
    SeitenLayout(opt)->addLayout(ex);
    SeitenLayout(opt)->addStretch(1);
    // Walks the layout instead of a list of names, so a control added to the grid above starts
    // hidden without further work. It must also be entered in Taste, or F3 would not show it.
    // Items without a widget are skipped.
    for (int i = 0; i < ex->count(); ++i)
        if (QWidget* w = ex->itemAt(i)->widget())
            w->hide();
}

// Gives the scheme table its titles and shape. The order of the titles is binding, because
// ProjektGelesen addresses rows by number: 9 is the flow temperature and 15 the chosen pump head.
// A title inserted in between shifts these numbers, and setRows must match the 18 titles.
void THydraulik::InitGrdZP() {
    platform::Grid& g = *GrdZP;
    g.setCols(2);
    g.setRows(18);
    g.setDefaultRowHeight(20);
    g.setColAlignment(0, Qt::AlignLeft);
    g.setColAlignment(1, Qt::AlignHCenter);
    g.setColReadOnly(0, true);
    // Both columns are closed to typing: the table displays values, while the distribution pipe's
    // inputs have their own fields below it.
    g.setColReadOnly(1, true);
    const QStringList titel{QStringLiteral(" Heizkreis"),
                            QStringLiteral(" Heizlast [kW]"),
                            QStringLiteral(" Wärmeübertragung"),
                            QStringLiteral(" Sondereinbauten nach\n dp-Regler"),
                            QStringLiteral(" Wärmemengenzähler \n vorhanden?"),
                            QStringLiteral(" Druckregler vorhanden?"),
                            QStringLiteral(" Sondereinbauten vor\n dp-Regler"),
                            QStringLiteral(" Mischer vorhanden?"),
                            QStringLiteral(" Heizkreispumpe vorhanden?"),
                            QStringLiteral(" Vorlauftemperatur [°C]"),
                            QStringLiteral(" Rücklauftemperatur [°C]"),
                            QStringLiteral(" Volumenstrom [l/h]"),
                            QStringLiteral(" Heizkreis-Differenzdruck [mbar]"),
                            QStringLiteral(" Sondereinbauten [mbar]"),
                            QStringLiteral(" erforderliche Förderhöhe [mbar]"),
                            QStringLiteral(" gewählte Förderhöhe [mbar]"),
                            QStringLiteral(" Volumenstromkorrektur [l/h] \n bezogen auf die Systemtemp."),
                            QStringLiteral(" Wichtige Hinweise vorhanden?")};
    // The title column is as wide as its longest line, so that no unit is cut off.
    int iBreite = 170;
    // Titles with a line break are measured line by line, since their full text would make the
    // column far too wide. A longest line of 200 pixels gives 212, while lines up to 158 leave the
    // minimum of 170.
    for (int r = 0; r < titel.size(); ++r) {
        g.setCell(0, r, titel.at(r));
        for (const QString& sZeile : titel.at(r).split(QLatin1Char('\n')))
            iBreite = std::max(iBreite, g.fontMetrics().horizontalAdvance(sZeile) + 12);
    }
    g.setColWidth(0, iBreite);
    g.setCell(1, 0, QStringLiteral(" Anlage"));
}

void THydraulik::RBNeubauExit() {
    frm.ProjektDatenSpeichern();
}

void THydraulik::EdMaxLWRExit() {
    SpeichereMaxLWR();
}

namespace {

// The text, or "....." for a central value not computed yet.
QString AnlagenWert(const QString& s) {
    return s.isEmpty() ? QStringLiteral(".....") : s;
}

} // namespace

// Changes member and label but does not store the setting; SpeichereWunschVL does that. So
// EinstellungenGelesen can use this method without writing back what was just read.
void THydraulik::SetzeWunschVL(const QString& sWert) {
    sWunschVL = sWert;
    LabWVL->setText(sWert);
}

// Keeps three places equal: the member, the label and the current circuit's row. Without a circuit
// AendereKreis does nothing, and only the first two change.
void THydraulik::SetzeVentilautoritaet(const QString& sWert) {
    sVentilAutori = sWert;
    LabVAUnEinh->setText(sWert);
    AendereKreis([&](TQOR_VolumenZeile& k) { k.sVentilAutori = sWert; });
}

void THydraulik::SetzePMinVorgabe(const QString& sWert) {
    sPMinVorgabe = sWert;
    LabPMin->setText(sWert);
    // The circuit's row holds the pressure as a number, while member and label keep the text:
    // "150" is shown as it stands and stored as 150.
    AendereKreis([&](TQOR_VolumenZeile& k) { k.dPMinVorgabe = TBib::Text2Zahl(sWert); });
}

// Changes the current circuit by way of a copy: fetch the row, let the caller alter it, hand it
// back whole through SetzeHeizkreis. The function is called before this method returns and is not
// kept, so callers may capture their arguments by reference.
void THydraulik::AendereKreis(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
    TQOR_VolumenZeile k = frm.Modell().Heizkreis();
    // An empty ID means that there is no current circuit; going on would hand the model a row that
    // belongs to none.
    if (k.sHKID.isEmpty())
        return;
    aendere(k);
    frm.Modell().SetzeHeizkreis(k);
}

void THydraulik::SpeichereWunschVL() {
    TQorEinstellungen::SpeichereWert(QStringLiteral("WunschVL"), sWunschVL);
}

// Stores the text only when GueltigerText accepts it. After a refused input the setting saved
// before stays in place.
void THydraulik::SpeichereMaxLWR() {
    if (const std::optional<QString> s = TBib::GueltigerText(EdMaxLWR))
        TQorEinstellungen::SpeichereWert(QStringLiteral("MaxLWR"), *s);
}

// To be called before ProjektGelesen, which formats rows 9 to 15 of the scheme table and relies on
// the 18 rows made by InitGrdZP. The colour needs PanelFBH1, which the constructor has already
// created.
void THydraulik::Vorbereiten() {
    AufbauAnlage();
    InitGrdAnm();
    InitGrdZP();
    OrdneErgebnisseiteAn();
    platform::setColor(PanelFBH1, QColor(0xEE, 0xEE, 0xEE));
}

// The buttons of the circuit reports on the bottom panel, four before "Neubau"/"Sanierung", one
// after them: the documents print the report. Built after the panel's own controls, which they
// follow in the tab order.
void THydraulik::AufbauDruckknoepfe() {
    // Requires the QHBoxLayout that AufbauSeiten gave Panel35: with another kind of layout the
    // cast yields null and insertWidget has nothing to work on.
    auto* p35 = qobject_cast<QHBoxLayout*>(Panel35->layout());
    const auto knopf = [&](int iStelle, const char* sName, const QString& sText, TKreisbericht eBericht) {
        auto* b = Element<QPushButton>(Panel35, sName, sText);
        b->setToolTip(QStringLiteral("Drucken"));
        p35->insertWidget(iStelle, b);
        // The report kind is captured by value, because the parameter is gone by the time of the
        // click. The document service is looked up at each click, so it need not exist yet when
        // the buttons are built; without it the click does nothing.
        QObject::connect(b, &QPushButton::clicked, b, [this, eBericht] {
            if (auto* d = frm.FindeDienst<TDokumenteDienst>())
                d->DruckeKreisbericht(eBericht);
        });
    };
    knopf(0, "BtnDruckEinstell", QStringLiteral("Einstellwerte"), TKreisbericht::Einstellwerte);
    knopf(1, "BtnDruckRHzL", QStringLiteral("Raumheizlast"), TKreisbericht::Raumheizlast);
    knopf(2, "BtnDruckVDZEinzel", QStringLiteral("VdZ Einzelmaßn."), TKreisbericht::VdzEinzel);
    knopf(3, "BtnDruckVDZEff", QStringLiteral("VdZ Effizienzhaus"), TKreisbericht::VdzEffizienz);
    // Positions are counted at the time of the call. The four insertions at 0 to 3 have moved
    // "Neubau" and "Sanierung" to 4 and 5, so 6 lies right behind them and before the stretch.
    // Called first, the same number would mean another place.
    knopf(6, "BtnDruckEinkauf", QStringLiteral("Einkaufsliste"), TKreisbericht::Einkaufsliste);
}

void THydraulik::EinstellungenGelesen() {
    // Without a readable file the label keeps its design state.
    if (frm.bEinstellungenGelesen)
        SetzeWunschVL(frm.sWunschVL);
    // Fills only an empty field; a value already standing in it is kept.
    if (EdMaxLWR->text().isEmpty())
        EdMaxLWR->setText(QStringLiteral("10"));
    // The limits are written into the label texts, so that the page names the ones in force: a
    // dRMax of 2 reads "R-Wert <2 mbar/m erfüllt?". After a change of settings the texts are right
    // again only once this method has run.
    LabRErf->setText(QStringLiteral("R-Wert <") + TBib::FloatToStr(frm.dRMax) +
                     QStringLiteral(" mbar/m erfüllt?"));
    LabAWertErf->setText(QStringLiteral("TV-Regelfähigkeit  > ") + TBib::FloatToStr(frm.dAWert) +
                         QStringLiteral(" erfüllt?"));
    LabMStrVErfuellt->setText(QStringLiteral("Massenstromverhältnis <= ") +
                              TBib::FloatToStr(frm.dVorgabeMassenStromV) + QStringLiteral(" erfüllt?"));
    LabVorgabeSpreizung->setText(QStringLiteral("Vorgabe für Spreizung = ") +
                                 TBib::Int2Text(frm.iVorgabeSpreizung));
}

// The project's central values, from the record (never from one label into another).
void THydraulik::ProjektGelesen(const TQOR_DatenZeile& p) {
    LabBaujahr->setText(p.sBjGebaeude);
    // Only the exact text "x" counts as set, the form ProjektSammeln writes. Both fields may be
    // empty, and plain setChecked(false) would not clear the checked button of an exclusive group.
    platform::setRadioChecked(RBNeubau, p.sNeubau == QLatin1String("x"));
    platform::setRadioChecked(RBSanierung, p.sSanierung == QLatin1String("x"));

    // Rows of the scheme table: 9 flow and 10 return temperature, 11 flow rate, 13 special
    // fittings, 15 chosen pump head.
    platform::Grid& zp = *GrdZP;
    for (int iZeile : {9, 10, 11, 15})
        zp.setCellBold(1, iZeile, true);
    zp.setCellFontColor(1, 9, QColor(0x80, 0x00, 0x00));
    zp.setCellFontColor(1, 10, QColor(0x00, 0x00, 0x80));
    // Collected in a fresh record and assigned as a whole, so that no value of a project shown
    // before survives. Missing texts become dots through AnlagenWert, while the optional numbers
    // go through ZahlText.
    TZentralDaten w;
    w.sVLTemp = AnlagenWert(p.sVLTemp);
    w.sRLTemp = AnlagenWert(p.sRLTemp);
    w.sVolStr = AnlagenWert(p.sVolStr);
    w.sDiffDruck = AnlagenWert(p.sDiffDruck);
    w.sZuschlWert = ZahlText(p.dZuschlWert);
    w.sRohrWider = ZahlText(p.dRohrWider);
    w.sDruckVZul = ZahlText(p.dDruckVZul);
    m_anlagenwerte = w;
    // A missing resistance counts as 0 and so is not marked. The limit itself is still allowed:
    // 150 stays unmarked, 151 is marked.
    m_bRohrWidRot = p.dRohrWider.value_or(0) > 150;
    // Comes after both members are set, since it takes no arguments and has to find the new values
    // there.
    ZeigeAnlagenwerte();

    EdLaengeZul->setText(ZahlText(p.dLaengeZul));
    // Only a missing surcharge is replaced by 50; a stored 0 is a value and is shown as such.
    EdZuschlag->setText(p.dZuschlProz ? ZahlText(p.dZuschlProz) : QStringLiteral("50"));
    // The check for empty is needed because every text contains the empty one: the loop would run
    // through and end on the last entry, "76 x 2,0". A stored "22 x 1,0" matches the second entry,
    // and a dimension not in the list leaves the selection unchanged.
    if (!p.sRohrDimZul.isEmpty())
        for (int i = 0; i < CBRohrDimZul->count(); ++i)
            if (CBRohrDimZul->itemText(i).contains(p.sRohrDimZul))
                CBRohrDimZul->setCurrentIndex(i);
    // Set after the pipe was chosen, so that the stored diameter has the last word over whatever
    // that choice sets off.
    EdInnenDZul->setText(ZahlText(p.dRohrInDZul));
}

// Last step of loading, to be run once: addItems appends without looking for entries already
// there, so a second run would list the catalogue's makers twice. The conditions for the remark
// templates are checked in order, alias, then file, then table, so that tableExists is asked only
// about a database file that is there.
void THydraulik::NachLaden() {
    platform::activatePage(TabHinweis);
    // The valve catalogue's makers follow the fixed ones: all valves can be exchanged for one
    // that gets a presetting.
    if (const auto* hf = frm.FindeDienst<THeizflaechenDienst>())
        CBVHerst1->addItems(hf->VentilKatalogHersteller(VentilHerstellerTausch()));
    // Remark templates need their table in the own working copy.
    if (frm.sAliasTemp == QLatin1String("qor_temp") &&
        QFileInfo::exists(platform::db::databaseFile(TBib::AliasPfad(frm.sAliasTemp))) &&
        platform::db::tableExists(frm.sAliasTemp, Spalten::QOR_Vorlagen::Datei)) {
        // Both were disabled in AufbauSeiten and stay so when one of the conditions fails.
        ImageAnm->setEnabled(true);
        BitBtn18->setEnabled(true);
    }
}

// F3 shows or hides the expert inputs.
void THydraulik::Taste(int iTaste) {
    if (iTaste != Qt::Key_F3)
        return;
    // One label stands for the state of the whole group. isHidden tells whether the control itself
    // was hidden, even while its page is not in front; isVisible would be false there, and F3
    // could then only show and not hide.
    const bool bZeigen = LabZuschlag->isHidden();
    // Must name the same controls as the grid in AufbauSeiten, which hides them all at the start.
    // One left out here would stay hidden for good.
    for (QWidget* w : std::initializer_list<QWidget*>{
             LabZuschlag, CBZuschlag, LabKVVerteiler, EdKVVerteiler, LabMaxLWR,
             EdMaxLWR,    LabUebPMin, LabPMin,        BtnPMinHoch,   BtnPMinRunter,
             LabUebWVL,   LabWVL,     BtnWVLHoch,     BtnWVLRunter,  LabVAUnEinh,
             LabVAEinh,   Label113,   SpeedButton3,   SpeedButton4,  LabVorgabeSpreizung})
        w->setVisible(bZeigen);
}

// Counterpart of the radio buttons' part in ProjektGelesen: "x" for the checked one and an empty
// text for the other, so that a change of choice also clears the old mark. The other fields of the
// record are left as the caller passed them.
void THydraulik::ProjektSammeln(TQOR_DatenZeile& p) const {
    p.sNeubau = RBNeubau->isChecked() ? QStringLiteral("x") : QString();
    p.sSanierung = RBSanierung->isChecked() ? QStringLiteral("x") : QString();
}
