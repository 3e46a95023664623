// Builds the controls of the main window; what they do lives in the other files of the class.

#include "app/TMainForm1.h"

#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include "platform/ui/DateButton.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {

// The attribution of the shipped master data.
QString QuellenText() {
    // The entries are adjacent literals that the compiler joins into one text, so each source line
    // ends at its own "\n" and not where the code wraps. BaueStartBild appends the result to the
    // version and shows it as plain text.
    return QStringLiteral(
        "Postleitzahlen: GeoNames (www.geonames.org), CC BY 4.0; bearbeitet (gefiltert, ein Ort je "
        "Postleitzahl).\n"
        "Klimastationen: IWU Institut Wohnen und Umwelt, Datenpaket clidamonger, CC BY 4.0; Datenbasis: "
        "Deutscher "
        "Wetterdienst (DWD Climate Data Center); bearbeitet.\n"
        "Bauteiltypologie, Sanierungsmaßnahmen, Kosten: IWU Institut Wohnen und Umwelt, "
        "TABULA/EPISCOPE-Daten "
        "(tabuladata), CC BY 4.0; Kosten nach Hinz, E. (IWU/BBSR 2012), Preisstand 2009; bearbeitet.\n"
        "U-Wert-Anforderungen: GEG 2020 Anlage 7 und ESanMV (Fassung 2021), amtliche Werke (§ 5 UrhG).\n"
        "Spezifische Heizlast nach VdZ-Fachregel Hydraulischer Abgleich, Tabelle 1 (in Anlehnung an "
        "Nationaler "
        "Anhang zu DIN EN 15378).\n"
        "Pumpenkennlinien, Heizkörper-Beispielwerte und die Wetterdaten für die Deckungsanteile stammen aus "
        "bzw. "
        "beruhen auf AixLib (https://github.com/RWTH-EBC/AixLib), Copyright (c) 2010-2018 RWTH Aachen "
        "University, "
        "E.ON Energy Research Center, Institute for Energy Efficient Buildings and Indoor Climate; Lizenz: "
        "BSD-3-Clause (modifiziert).\n"
        "Deckungsanteile: eigene Berechnung aus DWD-Testreferenzjahr (Datenbasis: Deutscher Wetterdienst, "
        "Testreferenzjahr TRY2010 Region 12 (Mannheim), bezogen über AixLib).\n"
        "Bodenbelag-Widerstände R = eigene Rechenannahme (typische Dicke / Wärmeleitfähigkeit), vom Planer "
        "änderbar; Faktoren aT, aU, aD linear interpoliert aus den Tabellen der DIN EN 1264-2 (Werte wie in "
        "AixLib, BSD-3).");
}

// Creates one input field under its design name; number fields are looked up by that name, as
// PruefeKlimaTemp does with "EdKlimaTempObj", so a renamed control loses its entry there. A length
// up to 8 also fixes the width: a postcode of 5 gets six digit widths plus 16 pixels, while a name
// of 30 stays free to grow with its layout.
QLineEdit* Edit(QWidget* parent, const char* name, int iMaxLaenge) {
    auto* e = Element<QLineEdit>(parent, name);
    // Typing stops at the length; a longer stored text is shown whole (number fields take their
    // length from the window's table of number fields).
    TBib::SetzeLaenge(e, iMaxLaenge);
    // Short fields (postcodes, temperatures) keep room for their whole text with Linux fonts.
    if (iMaxLaenge <= 8)
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (iMaxLaenge + 1) + 16);
    return e;
}

// The caption is short, so the tooltip carries the explanation. The button is only created here;
// the caller still has to put it into a layout.
QToolButton* KleinerKnopf(QWidget* parent, const char* name, const QString& sText, const QString& sHinweis) {
    auto* b = Element<QToolButton>(parent, name);
    b->setText(sText);
    b->setToolTip(sHinweis);
    return b;
}

// One list serves the owner and the planner, which is why the typed length is cut to the shorter
// of the two title columns: a title accepted on one page then fits the other as well.
QComboBox* TitelAuswahl(QWidget* parent, const char* name) {
    auto* c = Element<QComboBox>(parent, name);
    // This has to come before the length is set, because a combo box has a line edit only once it
    // is editable; lineEdit() would return null otherwise.
    c->setEditable(true);
    // A typed title stays in the field, but pressing Enter does not add it to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    // A typed title is stored: no longer than its column.
    TBib::SetzeLaenge(c->lineEdit(), std::min(Feldlaengen::QOR_Daten::TitelEig, Feldlaengen::QOR_Daten::TitelAus));
    c->addItems({QStringLiteral("Ehepaar"), QStringLiteral("Familie"), QStringLiteral("Frau"),
                 QStringLiteral("Frau Dr."), QStringLiteral("Frau Prof."), QStringLiteral("Hausverwaltung"),
                 QStringLiteral("Herr"), QStringLiteral("Herr Dr."), QStringLiteral("Herr Prof."),
                 QStringLiteral("Herr und Frau"), QStringLiteral("Prof. Dr."), QStringLiteral("WEG")});
    // Qt selects the first entry when items are added to an empty combo box. Without this reset a
    // new form would start with "Ehepaar" instead of an empty title.
    c->setCurrentIndex(-1);
    return c;
}

// Two columns of label/field pairs of equal width.
// Two label/field pairs per row; the stretches share the width between the two field columns.
QGridLayout* Raster(QWidget* parent, int iLinks = 1, int iRechts = 1) {
    // Giving the parent to the layout installs it there at once. Columns 0 and 2 hold the labels
    // and keep their natural width; columns 1 and 3 hold the fields and divide the spare width, so
    // 3 and 2 give the left fields three fifths of it.
    auto* g = new QGridLayout(parent);
    g->setColumnStretch(1, iLinks);
    g->setColumnStretch(3, iRechts);
    return g;
}

// iSpalte counts pairs, not grid columns: pair 0 uses columns 0 and 1, pair 1 uses columns 2 and
// 3. The label needs no parent, since the widget that owns the layout adopts it.
void Paar(QGridLayout* g, int iZeile, int iSpalte, const QString& sLabel, QWidget* w) {
    g->addWidget(new QLabel(sLabel), iZeile, iSpalte * 2);
    g->addWidget(w, iZeile, iSpalte * 2 + 1);
}

// The controls of a person's address (owner or planner: one design, the planner with a firm).
struct TAdressFelder {
    // Each entry is the address of a window member, and BaueAdressSeite stores the control it
    // creates through it. The callers fill the struct by position, and all entries after this one
    // have the same type, so two swapped entries still compile and leave the members pointing at
    // each other's fields.
    QComboBox** CBTitel;
    QLineEdit** EdName;
    QLineEdit** EdVorname;
    QLineEdit** EdFirma; // nullptr: no firm
    QLineEdit** EdStrasse;
    QLineEdit** EdPlz;
    QLineEdit** EdOrt;
    QLineEdit** EdAnspr;
    QLineEdit** EdTel;
    QLineEdit** EdMobil;
    QLineEdit** EdFax;
    QLineEdit** EdEmail;
};

struct TAdressSeite {
    // Handed back so that the owner's and the planner's page can each add their own buttons
    // without searching the layout for a free place.
    QGridLayout* raster;
    QHBoxLayout* plzOrt; // postcode and town, for a button beside them
    // Grid row of the postcode, which depends on the firm: row 4 without one, row 5 with one.
    int iPlzZeile;
};

// Creates the address controls on the page under their design names (base name and ending,
// "EdName" + "Eig") and lays them out: name and street on the left, how to reach the person on
// the right, postcode and town in the last row.
TAdressSeite BaueAdressSeite(QWidget* seite, const char* sEndung, const TAdressFelder& f) {
    // Joins base name and ending, "EdPlz" and "Eig" to "EdPlzEig". The result is a temporary whose
    // constData() is valid only until the end of the calling statement, so the pointer must not be
    // kept in a variable.
    const auto name = [sEndung](const char* sBasis) { return QByteArray(sBasis) + sEndung; };
    // Stores the new field in the window's member and also returns it, so that one expression can
    // both create a field and list it with its label.
    const auto edit = [&](QLineEdit** pp, const char* sBasis, int iLaenge) {
        *pp = Edit(seite, name(sBasis).constData(), iLaenge);
        return *pp;
    };
    auto* g = Raster(seite, 3, 2); // the town beside the postcode needs the room
    *f.CBTitel = TitelAuswahl(seite, name("CBTitel").constData());
    // A braced list is evaluated from left to right, so the fields are created in the order in
    // which they are shown. Qt's default Tab order follows creation, which means that moving an
    // entry here also moves its stop.
    QList<QPair<QString, QWidget*>> links{{QStringLiteral("Anrede:"), *f.CBTitel},
                                          {QStringLiteral("Name:"), edit(f.EdName, "EdName", 30)},
                                          {QStringLiteral("Vorname:"), edit(f.EdVorname, "EdVorname", 30)}};
    // Without a firm the row is left out entirely and the street moves up from row 4 to row 3,
    // leaving no gap.
    if (f.EdFirma)
        links.append({QStringLiteral("Firma:"), edit(f.EdFirma, "EdFirma", 30)});
    links.append({QStringLiteral("Straße:"), edit(f.EdStrasse, "EdStrasse", 50)});
    // Postcode and town share one row and so are not in the pair list; they are placed by hand
    // below. Creating them here, before the right side, keeps them after the street in the Tab
    // order.
    edit(f.EdPlz, "EdPlz", 5);
    edit(f.EdOrt, "EdOrt", 30);
    const QList<QPair<QString, QWidget*>> rechts{
        {QStringLiteral("Ansprechpartner:"), edit(f.EdAnspr, "EdAnspr", 100)},
        {QStringLiteral("Telefon:"), edit(f.EdTel, "EdTel", 50)},
        {QStringLiteral("Mobil:"), edit(f.EdMobil, "EdMobil", 50)},
        {QStringLiteral("Fax:"), edit(f.EdFax, "EdFax", 50)},
        {QStringLiteral("E-Mail:"), edit(f.EdEmail, "EdEmail", 100)}};
    for (int i = 0; i < links.size(); ++i)
        Paar(g, i, 0, links.at(i).first, links.at(i).second);
    for (int i = 0; i < rechts.size(); ++i)
        Paar(g, i, 1, rechts.at(i).first, rechts.at(i).second);
    // The first row below the left pairs. Without a firm this is 4, where the right side still has
    // its e-mail field; with a firm it is 5, where the right side is empty.
    const int iPlzZeile = int(links.size());
    auto* plzOrt = new QHBoxLayout;
    // The postcode already has a fixed width because its length is 5, so the stretch of 1 gives
    // the rest of the row to the town.
    plzOrt->addWidget(*f.EdPlz, 0);
    plzOrt->addWidget(*f.EdOrt, 1);
    g->addWidget(new QLabel(QStringLiteral("PLZ / Ort:")), iPlzZeile, 0);
    g->addLayout(plzOrt, iPlzZeile, 1);
    return {g, plzOrt, iPlzZeile};
}

} // namespace

// Creates the controls and stores them in the members that the other methods use, so it has to run
// before VerbindeSignale and before anything reads or fills a field. The central area stacks three
// parts: the two columns, which take all spare height, the installation notice and the status
// line.
void TMainForm1::BaueFenster() {
    BaueMenue();

    auto* zentral = Element<QWidget>(this, "Zentral");
    setCentralWidget(zentral);
    auto* haupt = new QVBoxLayout(zentral);
    haupt->setContentsMargins(4, 4, 4, 4);

    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben, 1);

    // Left: the project tree with its link and buttons, and the export status.
    auto* links = new QVBoxLayout;
    // With the stretch of 5 on the right side, the project list gets two sevenths of the spare
    // width and the pages get five.
    oben->addLayout(links, 2);
    Panel1 = Element<QFrame>(zentral, "Panel1");
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(2, 2, 2, 2);
    LabAnz = Element<QLabel>(Panel1, "LabAnz", QStringLiteral("0"));
    LabAnz->setToolTip(QStringLiteral("Anzahl der Projekte"));
    panel1Layout->addWidget(LabAnz);
    panel1Layout->addStretch(1);
    Label32 = Element<QLabel>(Panel1, "Label32", QStringLiteral("zuletzt geöffnet"));
    Label32->setCursor(Qt::PointingHandCursor);
    panel1Layout->addWidget(Label32);
    links->addWidget(Panel1);

    Tree1 = Element<QTreeWidget>(zentral, "Tree1");
    Tree1->setHeaderHidden(true);
    Tree1->setColumnCount(1);
    // Renaming in place comes with the project list.
    Tree1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The root of the project nodes. KopiereProjekt refuses to copy it, recognising it by this
    // text and by its missing parent, and sorts the projects below it as topLevelItem(0); so it
    // must stay the first top-level node and keep its caption.
    auto* wurzel = new QTreeWidgetItem(Tree1, {QStringLiteral("Projekte")});
    wurzel->setExpanded(true);
    links->addWidget(Tree1, 1);

    auto* knoepfe = new QHBoxLayout;
    BtnNew = KleinerKnopf(zentral, "BtnNew", QStringLiteral("Neu"), QStringLiteral("Neues Projekt...."));
    BtnDelete =
        KleinerKnopf(zentral, "BtnDelete", QStringLiteral("Löschen"), QStringLiteral("Projekt löschen..."));
    BtnSuche =
        KleinerKnopf(zentral, "BtnSuche", QStringLiteral("Suchen"), QStringLiteral("Projekt suchen..."));
    knoepfe->addWidget(BtnNew);
    knoepfe->addWidget(BtnDelete);
    knoepfe->addWidget(BtnSuche);
    knoepfe->addStretch(1);
    links->addLayout(knoepfe);

    // The export status stands under the project list, which gives it its room: the project
    // pages beside it keep theirs and the window its size, also on a low screen.
    GBExport = Element<QGroupBox>(zentral, "GBExport", QStringLiteral("Export-Status"));
    // The trailing underscore is needed because "export" is a C++ keyword.
    auto* export_ = new QVBoxLayout(GBExport);
    PBExport = Element<QProgressBar>(GBExport, "PBExport");
    PBExport->setRange(0, 100);
    export_->addWidget(PBExport);
    MemoExportStatus = Element<QPlainTextEdit>(GBExport, "MemoExportStatus");
    MemoExportStatus->setReadOnly(true);
    MemoExportStatus->setMaximumHeight(80);
    export_->addWidget(MemoExportStatus);
    BtnExpOK = Element<QPushButton>(GBExport, "BtnExpOK", QStringLiteral("OK"));
    // The button starts disabled, so the status cannot be confirmed before other code enables it.
    BtnExpOK->setEnabled(false);
    export_->addWidget(BtnExpOK, 0, Qt::AlignRight);
    // A hidden widget takes no room in a layout, so the project tree has the full height until the
    // box is shown.
    GBExport->setVisible(false);
    links->addWidget(GBExport);

    // Right: the project pages and the edit button.
    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts, 5);
    PGProjekt = Element<QTabWidget>(zentral, "PGProjekt");
    // The page is built without a parent. addTab makes the tab widget its owner, and the member
    // only points to it.
    TabSheet1 = BaueProjektSeite();
    PGProjekt->addTab(TabSheet1, QStringLiteral("Projekt"));
    TSDok = BaueDokumentSeite();
    PGProjekt->addTab(TSDok, QStringLiteral("Dokumente"));
    rechts->addWidget(PGProjekt, 1);

    auto* start = new QHBoxLayout;
    PB1 = Element<QProgressBar>(zentral, "PB1");
    PB1->setRange(0, 100);
    // Hidden until there is progress to show; meanwhile the row belongs to the button alone.
    PB1->setVisible(false);
    start->addWidget(PB1, 1);
    BtnStart = Element<QPushButton>(zentral, "BtnStart", QStringLiteral("Projekt bearbeiten"));
    start->addWidget(BtnStart);
    rechts->addLayout(start);

    PnlInstallation = Element<QLabel>(zentral, "PnlInstallation",
                                      QStringLiteral("Bitte die Installation auf Vollständigkeit prüfen!"));
    PnlInstallation->setAlignment(Qt::AlignCenter);
    PnlInstallation->setFrameShape(QFrame::Panel);
    PnlInstallation->setAutoFillBackground(true);
    // The text colour is set together with the background. With yellow alone, a dark desktop theme
    // could put its light text on it and make the notice hard to read.
    PnlInstallation->setStyleSheet(QStringLiteral("background-color: yellow; color: black; padding: 6px;"));
    PnlInstallation->setVisible(false);
    haupt->addWidget(PnlInstallation);

    auto* unten = new QHBoxLayout;
    PnlStatus = Element<QLabel>(zentral, "PnlStatus");
    PnlStatus->setFrameShape(QFrame::Panel);
    PnlStatus->setFrameShadow(QFrame::Sunken);
    unten->addWidget(PnlStatus, 1);
    LabVersion = Element<QLabel>(zentral, "LabVersion");
    unten->addWidget(LabVersion);
    haupt->addLayout(unten);

    // Only prepared here, not started. Once started it fires every 8 seconds until it is stopped,
    // because it is not set to single shot.
    Timer1 = Element<QTimer>(this, "Timer1");
    Timer1->setInterval(8000);

    // Comes last because Qt stacks a later child above its earlier siblings: the start picture has
    // to lie over the central area.
    BaueStartBild();
}

// The entries are kept in members because their actions are connected separately; VerbindeSignale
// does this for Beenden1 and Info1.
void TMainForm1::BaueMenue() {
    const auto aktion = [](QMenu* m, const char* sName, const QString& sText) {
        return Element<QAction>(m, sName, sText);
    };
    QMenu* programm = menuBar()->addMenu(QStringLiteral("Programm"));
    Beenden1 = aktion(programm, "Beenden1", QStringLiteral("Beenden"));

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    Kopieren = aktion(bearbeiten, "Kopieren", QStringLiteral("Aktuelles Projekt kopieren (duplizieren)"));
    Export = aktion(bearbeiten, "Export", QStringLiteral("Aktuelles Projekt exportieren"));
    ExportAll = aktion(bearbeiten, "ExportAll", QStringLiteral("ALLE Projekte exportieren"));
    Import = aktion(bearbeiten, "Import", QStringLiteral("Projekt importieren"));
    Ausblenden = aktion(bearbeiten, "Ausblenden", QStringLiteral("Projekt ausblenden/einblenden"));
    DBWechsel = aktion(bearbeiten, "DBWechsel", QStringLiteral("Datenbank wechseln"));
    // The entry exists from the start but is not offered until other code makes it visible.
    DBWechsel->setVisible(false);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    Fernwartungstarten1 = aktion(hilfe, "Fernwartungstarten1", QStringLiteral("Fernwartung starten"));
    A1 = aktion(hilfe, "A1", QStringLiteral("Auf Update prüfen..."));
    NeueUpdatefunktionen1 = aktion(hilfe, "NeueUpdatefunktionen1", QStringLiteral("Neue Updatefunktionen"));
    Kurzanleitung1 = aktion(hilfe, "Kurzanleitung1", QStringLiteral("Kurzanleitung"));
    ServiceTool = aktion(hilfe, "ServiceTool", QStringLiteral("Service-Tool"));
    Selbsthilfe1 = aktion(hilfe, "Selbsthilfe1", QStringLiteral("Diagrammtabellen erneuern"));
    Info1 = aktion(hilfe, "Info1", QStringLiteral("Info"));
}

// Returns a page without a parent, as the other page builders do; the caller has to insert it into
// a tab widget or layout, which then owns it.
QWidget* TMainForm1::BaueProjektSeite() {
    auto* seite = Element<QWidget>(nullptr, "TabSheet1");
    auto* v = new QVBoxLayout(seite);

    GBProjekt = Element<QGroupBox>(seite, "GBProjekt", QStringLiteral("Projektdaten"));
    auto* g = Raster(GBProjekt);
    EdPName = Edit(GBProjekt, "EdPName", 50);
    EdPNummer = Edit(GBProjekt, "EdPNummer", 50);
    LabDatum = Element<QLabel>(GBProjekt, "LabDatum");
    // Only a button: the date itself is shown once, in LabDatum.
    DtpDatum = Element<platform::DateButton>(GBProjekt, "DtpDatum");
    auto* datum = new QHBoxLayout;
    datum->addWidget(LabDatum, 1);
    datum->addWidget(DtpDatum);
    EdBaujahr = Edit(GBProjekt, "EdBaujahr", 4);
    EdBaujahr->setToolTip(QStringLiteral(
        "Hier können Sie das Baujahr (ggf. des Sanierungszustandes) für das Gebäude erfassen..."));
    MePBeschr = Element<QPlainTextEdit>(GBProjekt, "MePBeschr");
    MePBeschr->setMaximumHeight(60);
    // Tab moves on to the next field as in every other field of the page; a tab character in the
    // description would only end up in the stored text.
    MePBeschr->setTabChangesFocus(true);
    // Both radio buttons are hidden but still hold a state. Since they share the parent GBProjekt,
    // Qt keeps them exclusive: checking one clears the other. Another radio button placed directly
    // in this group would join them.
    RBNeubau = Element<QRadioButton>(GBProjekt, "RBNeubau", QStringLiteral("Neubau"));
    RBNeubau->setVisible(false);
    RBSanierung = Element<QRadioButton>(GBProjekt, "RBSanierung", QStringLiteral("Sanierung"));
    RBSanierung->setVisible(false);

    Paar(g, 0, 0, QStringLiteral("Projektname:"), EdPName);
    Paar(g, 0, 1, QStringLiteral("Projektnummer:"), EdPNummer);
    g->addWidget(new QLabel(QStringLiteral("Datum:")), 1, 0);
    g->addLayout(datum, 1, 1);
    Paar(g, 1, 1, QStringLiteral("Baujahr:"), EdBaujahr);
    // Aligned to the top so that the label stands beside the first line of the taller description
    // field and not beside its middle.
    g->addWidget(new QLabel(QStringLiteral("Beschreibung:")), 2, 0, Qt::AlignTop);
    g->addWidget(MePBeschr, 2, 1, 1, 3);
    g->addWidget(RBNeubau, 3, 1);
    g->addWidget(RBSanierung, 3, 3);
    v->addWidget(GBProjekt);

    PageControl1 = Element<QTabWidget>(seite, "PageControl1");
    TabSheet5 = BaueEigentuemerSeite();
    PageControl1->addTab(TabSheet5, QStringLiteral("Hauseigentümer"));
    TabSheet2 = BauePlanerSeite();
    PageControl1->addTab(TabSheet2, QStringLiteral("Planer"));
    v->addWidget(PageControl1);

    v->addWidget(BaueObjektGruppe());
    // Takes up the spare height, so that the groups stay together at the top when the window
    // grows.
    v->addStretch(1);
    return seite;
}

QWidget* TMainForm1::BaueEigentuemerSeite() {
    auto* seite = Element<QWidget>(nullptr, "TabSheet5");
    // The nullptr in fourth place means that the owner has no firm. The list must follow the order
    // of TAdressFelder exactly.
    const TAdressSeite a =
        BaueAdressSeite(seite, "Eig",
                        {&CBTitelEig, &EdNameEig, &EdVornameEig, nullptr, &EdStrasseEig, &EdPlzEig, &EdOrtEig,
                         &EdAnsprEig, &EdTelEig, &EdMobilEig, &EdFaxEig, &EdEmailEig});
    SpeedButton2 = KleinerKnopf(seite, "SpeedButton2", QStringLiteral("»"),
                                QStringLiteral("Adresse des Eigentümers als Adresse des Objekts übernehmen"));
    // The button goes into the postcode row itself, because without a firm the right half of that
    // grid row is taken by the e-mail field.
    a.plzOrt->addWidget(SpeedButton2);
    return seite;
}

QWidget* TMainForm1::BauePlanerSeite() {
    auto* seite = Element<QWidget>(nullptr, "TabSheet2");
    const TAdressSeite a = BaueAdressSeite(seite, "Planer",
                                           {&CBTitelPlaner, &EdNamePlaner, &EdVornamePlaner, &EdFirmaPlaner,
                                            &EdStrassePlaner, &EdPlzPlaner, &EdOrtPlaner, &EdAnsprPlaner,
                                            &EdTelPlaner, &EdMobilPlaner, &EdFaxPlaner, &EdEmailPlaner});
    SpeedButton1 = KleinerKnopf(seite, "SpeedButton1", QStringLiteral("Vorlage speichern"),
                                QStringLiteral("Planer als Vorlage ablegen..."));
    BtnOpen = KleinerKnopf(seite, "BtnOpen", QStringLiteral("Vorlage laden"),
                           QStringLiteral("Planer von Vorlage laden..."));
    auto* vorlage = new QHBoxLayout;
    vorlage->addStretch(1);
    vorlage->addWidget(SpeedButton1);
    vorlage->addWidget(BtnOpen);
    // Spans columns 2 and 3 beside the postcode. That place is free only because the firm moves
    // the postcode to row 5, while the five fields on the right end at row 4; a sixth field there
    // would collide with these buttons.
    a.raster->addLayout(vorlage, a.iPlzZeile, 2, 1, 2);
    return seite;
}

QWidget* TMainForm1::BaueObjektGruppe() {
    GBObjekt = Element<QGroupBox>(nullptr, "GBObjekt", QStringLiteral("Daten des Objekts"));
    auto* g = Raster(GBObjekt);
    EdStrasseObj = Edit(GBObjekt, "EdStrasseObj", 50);
    EdPlzObj = Edit(GBObjekt, "EdPlzObj", 5);
    EdOrtObj = Edit(GBObjekt, "EdOrtObj", 30);
    EdKlimaOrtObj = Edit(GBObjekt, "EdKlimaOrtObj", 50);
    // Filled by ErmittleKlimaort and by the station dialog, but only when the station has a
    // temperature; otherwise the value already in the field stays.
    EdKlimaTempObj = Edit(GBObjekt, "EdKlimaTempObj", 5);
    // Skipped by the Tab key.
    EdKlimaTempObj->setFocusPolicy(Qt::ClickFocus);
    // Never shown by this method: it carries the postcode of the station chosen in the dialog,
    // which BtnManKlimaortClick writes into it.
    EdKlimaPLZObj = Edit(GBObjekt, "EdKlimaPLZObj", 5);
    EdKlimaPLZObj->setVisible(false);
    BtnManKlimaort = Element<QPushButton>(GBObjekt, "BtnManKlimaort", QStringLiteral("Klimaref.-Ort wählen"));

    // Street and town get the group's whole width; the climate row pairs station and temperature.
    g->addWidget(new QLabel(QStringLiteral("Straße:")), 0, 0);
    g->addWidget(EdStrasseObj, 0, 1, 1, 3);
    auto* plzOrt = new QHBoxLayout;
    plzOrt->addWidget(EdPlzObj, 0);
    plzOrt->addWidget(EdOrtObj, 1);
    g->addWidget(new QLabel(QStringLiteral("PLZ / Ort:")), 1, 0);
    g->addLayout(plzOrt, 1, 1, 1, 3);
    auto* station = new QHBoxLayout;
    station->addWidget(EdKlimaOrtObj, 1);
    station->addWidget(EdKlimaPLZObj);
    station->addWidget(BtnManKlimaort);
    g->addWidget(new QLabel(QStringLiteral("Klimaref.-Ort:")), 2, 0);
    g->addLayout(station, 2, 1, 1, 3);
    // The field has a fixed width, so the stretch behind it keeps it at the left edge, in line
    // with the fields above.
    auto* temperatur = new QHBoxLayout;
    temperatur->addWidget(EdKlimaTempObj, 0);
    temperatur->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Norm-Außentemp. [°C]:")), 3, 0);
    g->addLayout(temperatur, 3, 1, 1, 3);
    return GBObjekt;
}

QWidget* TMainForm1::BaueDokumentSeite() {
    auto* seite = Element<QWidget>(nullptr, "TSDok");
    auto* v = new QVBoxLayout(seite);
    GrdDok = Element<platform::Grid>(seite, "GrdDok");
    GrdDok->setCols(1);
    GrdDok->setRows(1);
    GrdDok->setCell(0, 0, QStringLiteral(" Dateiname des erstellten Dokumentes"));
    GrdDok->setColReadOnly(0, true);
    GrdDok->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid has a single column, which is therefore also the last one and fills the whole
    // width, leaving room for long file names.
    GrdDok->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(GrdDok);
    return seite;
}

// The start picture is a child of the window itself and belongs to no layout of the central area.
// Nothing here sets its position or size, so whoever shows it has to fit it to the window.
void TMainForm1::BaueStartBild() {
    PnlStart = Element<QFrame>(this, "PnlStart");
    PnlStart->setAutoFillBackground(true);
    PnlStart->setCursor(Qt::PointingHandCursor);
    auto* v = new QVBoxLayout(PnlStart);
    v->setContentsMargins(0, 0, 0, 0);
    Image1 = Element<QLabel>(PnlStart, "Image1");
    // The picture is stretched to the label's size without keeping its 4:3 proportions, so it
    // fills the area at any window size.
    Image1->setScaledContents(true);

    // The program's own start picture, drawn once.
    QPixmap bild(640, 480);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, bild.height());
    verlauf.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    verlauf.setColorAt(1, QColor(0xd6, 0xe6, 0xf2));
    // A new pixmap has undefined content, so the gradient must cover the whole rectangle before
    // any text is drawn.
    p.fillRect(bild.rect(), verlauf);
    p.setPen(Qt::white);
    QFont schrift = p.font();
    schrift.setPointSize(44);
    schrift.setBold(true);
    p.setFont(schrift);
    // The text bands are fixed in picture coordinates: this one runs from 120 to 210, and the
    // subtitle starts right below it at 210. A larger font needs a higher band, and the subtitle
    // must then move down too.
    p.drawText(QRect(0, 120, bild.width(), 90), Qt::AlignCenter, QStringLiteral("Velqor"));
    schrift.setPointSize(18);
    schrift.setBold(false);
    p.setFont(schrift);
    p.drawText(QRect(0, 210, bild.width(), 40), Qt::AlignCenter, QStringLiteral("Projektverwaltung"));
    schrift.setPointSize(11);
    p.setFont(schrift);
    // The gradient is light near the bottom, where white would hardly show, so this line at 420 to
    // 450 uses the dark blue of the top edge.
    p.setPen(QColor(0x1f, 0x4e, 0x79));
    p.drawText(QRect(0, bild.height() - 60, bild.width(), 30), Qt::AlignCenter,
               QStringLiteral("Hydraulischer Abgleich von Warmwasser-Heizungsanlagen"));
    // Ends the drawing before the label takes its copy; the pixmap must not be handed on while a
    // painter is still active on it.
    p.end();
    Image1->setPixmap(bild);
    v->addWidget(Image1, 1);

    // The version and where the shipped master data come from (their licences ask for it).
    auto* pInfo = Element<QLabel>(PnlStart, "LabStartInfo");
    // Without wrapping, the long source lines would dictate a very wide minimum size for the start
    // picture.
    pInfo->setWordWrap(true);
    // Plain text keeps the line breaks between the sources, which rich text would fold into
    // spaces.
    pInfo->setTextFormat(Qt::PlainText);
    pInfo->setContentsMargins(12, 6, 12, 6);
    QFont klein = pInfo->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    pInfo->setFont(klein);
    // QOR_FILE_VERSION has to be defined as a quoted string, because QStringLiteral accepts only a
    // literal.
    pInfo->setText(QStringLiteral("Velqor, Version ") + QStringLiteral(QOR_FILE_VERSION) +
                   QStringLiteral("\n\nDatenquellen:\n") + QuellenText());
    v->addWidget(pInfo);
}

// Requires BaueFenster to have run, since the controls it created are the senders. It must be
// called only once: Qt keeps repeated connections, so after a second call one click on BtnDelete
// would run BtnDeleteClick twice.
void TMainForm1::VerbindeSignale() {
    connect(Timer1, &QTimer::timeout, this, &TMainForm1::Timer1Timer);
    connect(Info1, &QAction::triggered, this, &TMainForm1::Info1Click);
    connect(Beenden1, &QAction::triggered, this, &TMainForm1::Beenden1Click);
    // The lambda drops the item and column that the signal passes, so Tree1Click is called without
    // arguments.
    connect(Tree1, &QTreeWidget::itemClicked, this, [this] { Tree1Click(); });
    connect(BtnDelete, &QToolButton::clicked, this, &TMainForm1::BtnDeleteClick);
    VerbindeService();
    VerbindeProjektbaum();
    VerbindeProjektdaten();
    // Besides connecting its handlers, this sets up the window's number fields, so the postcode
    // and temperature fields must already exist.
    VerbindeKlimaort();
    VerbindeProjektEinheiten();
    VerbindeListen();
}
