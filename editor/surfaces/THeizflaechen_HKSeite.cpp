// The radiator page TabHKV: its controls, the column set-up of GrdHK and the connections of the
// controls to their handlers.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridLeave.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"
#include "schema/Spalten.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

namespace HV = Spalten::QOR_HK_Ventile;

QLabel* Bild(QWidget* pEltern, const char* sName, const QSize& groesse) {
    auto* l = Element<QLabel>(pEltern, sName);
    l->setScaledContents(true);
    l->setGeometry(QRect(QPoint(0, 0), groesse));
    l->hide();
    return l;
}

// Stored output as the grid shows it: a whole number of watts.
QString GanzeWatt(const QString& s) {
    return TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(s)));
}

// The long hint texts a point smaller, so that they fit their box beside the grid.
void KleinereSchrift(QLabel* pText) {
    QFont f = pText->font();
    f.setPointSizeF(f.pointSizeF() - 1);
    pText->setFont(f);
}

} // namespace

void THeizflaechen::AufbauSeiteHK() {
    QWidget* seite = frm.TabHKV;
    GrdHK = Element<platform::Grid>(seite, "GrdHK");
    // Before the page's own handlers: a change that a cell exit stores is stored after it is noted.
    m_eingabeHK = new platform::GridInput(GrdHK);
    MeldeAnzahlAn(GrdHK);

    CBBauart = ZellenListe(seite, "CBBauart");
    CBTypHK = ZellenListe(seite, "CBTypHK");
    CBHoeheHK = ZellenListe(seite, "CBHoeheHK");
    CBLaengeHK = ZellenListe(seite, "CBLaengeHK");
    CBTiefeHK = ZellenListe(seite, "CBTiefeHK");
    CBNischenhoeheHK = ZellenListe(seite, "CBNischenhoeheHK");
    CBEinkauf = ZellenListe(seite, "CBEinkauf", Einkauf());
    CBEntfHK = ZellenListe(seite, "CBEntfHK", Entfernungsklassen());
    CBVHerst = ZellenListe(seite, "CBVHerst", VentilHersteller());
    CBVTyp = ZellenListe(seite, "CBVTyp");
    CBVAn = ZellenListe(seite, "CBVAn", VentilAnschluesse());
    CBVAn1 = ZellenListe(seite, "CBVAn1", VentilAnschluesseRAN());
    CBVAn2 = ZellenListe(seite, "CBVAn2", {sEinbauventil});
    CBVAn3 = ZellenListe(seite, "CBVAn3", {sAnschlussarmatur});
    CBVForm = ZellenListe(seite, "CBVForm", VentilBauformen());
    CBVVor = ZellenListe(seite, "CBVVor", VentilVoreinstellbar());

    // Row buttons; none is narrower than its text. The row's editing buttons and the look-up
    // buttons stand side by side, or one group under the other on a narrow page.
    auto* knoepfe = new platform::WrappingRow(seite);
    knoepfe->setSpacing(4);
    auto* zeilenKnoepfe = new QHBoxLayout;
    auto* suchKnoepfe = new QHBoxLayout;
    BaueZeilenknoepfe(seite, zeilenKnoepfe, {BtnNewHK, BtnHKKopie, BitBtn6, BitBtn7, BitBtn8, BtnHKVSave},
                      {"BtnNewHK", "BtnHKKopie", "BitBtn6", "BitBtn7", "BitBtn8", "BtnHKVSave"},
                      {.bTastenHinweise = true});
    zeilenKnoepfe->addSpacing(16);
    zeilenKnoepfe->addStretch(1);
    BtnHKFinden = Leistenknopf(seite, suchKnoepfe, "BtnHKFinden", QStringLiteral("Auswahl Heizkörper"));
    BtnUmrechn9070 = Leistenknopf(seite, suchKnoepfe, "BtnUmrechn9070", QStringLiteral("Norm 90/70/20"));
    BitBtn9 = Leistenknopf(seite, suchKnoepfe, "BitBtn9", QStringLiteral("Ventilmerkmale erkennen      "));
    suchKnoepfe->addStretch(1);
    for (QHBoxLayout* g : {zeilenKnoepfe, suchKnoepfe})
        g->setSpacing(4);
    knoepfe->addLayout(zeilenKnoepfe);
    knoepfe->addLayout(suchKnoepfe, 1);

    // Comment of the current row.
    auto* kommentar = new QHBoxLayout;
    kommentar->addWidget(new QLabel(QStringLiteral("Erläuterung:"), seite), 0, Qt::AlignTop);
    MemoKomm = Element<QPlainTextEdit>(seite, "MemoKomm");
    TBib::BegrenzeMemo(MemoKomm, Feldlaengen::QOR_HK_Ventile::Beschreibung);
    MemoKomm->setFixedHeight(48);
    MemoKomm->setEnabled(false);
    kommentar->addWidget(MemoKomm, 1);

    // Required flow temperature of the room.
    PanelVLTemp = Element<QWidget>(seite, "PanelVLTemp");
    auto* vl = new QGridLayout(PanelVLTemp);
    vl->setContentsMargins(6, 4, 6, 4);
    vl->addWidget(new QLabel(QStringLiteral("Überschlägige Ermittlung"), PanelVLTemp), 0, 0);
    vl->addWidget(new QLabel(QStringLiteral("der Vorlauftemperatur für "), PanelVLTemp), 1, 0);
    vl->addWidget(new QLabel(QStringLiteral("diesen Heizkörper"), PanelVLTemp), 2, 0);
    LabVL = Element<QLabel>(PanelVLTemp, "LabVL", QStringLiteral("0"));
    vl->addWidget(LabVL, 1, 1);
    vl->addWidget(new QLabel(QStringLiteral("Überdimensionierung "), PanelVLTemp), 0, 2);
    vl->addWidget(new QLabel(QStringLiteral("Q HK/ Q Raum  "), PanelVLTemp), 1, 2);
    LabUeb = Element<QLabel>(PanelVLTemp, "LabUeb", QStringLiteral("0"));
    vl->addWidget(LabUeb, 1, 3);
    for (QLabel* l : {LabVL, LabUeb}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(70);
    }
    platform::setColor(PanelVLTemp, QColor(0xF0, 0xF0, 0xF0));

    // The flow-temperature warning; its design text is the base of every warning.
    PnlWarnungHK = Element<QWidget>(seite, "PnlWarnungHK");
    auto* warnung = new QVBoxLayout(PnlWarnungHK);
    warnung->setContentsMargins(0, 0, 0, 0);
    Memo4 = Element<QPlainTextEdit>(PnlWarnungHK, "Memo4");
    Memo4->setReadOnly(true);
    Memo4->setPlainText(QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur > 75 Grad!\n"
                                       "Bitte prüfen Sie die berechnete Raumheizlast und die \n"
                                       "Heizkörperabmessungen."));
    QPalette p = Memo4->palette();
    p.setColor(QPalette::Text, Qt::red);
    Memo4->setPalette(p);
    Memo4->setFixedHeight(78);
    warnung->addWidget(Memo4);
    PnlWarnungHK->hide();

    // Hints that follow the current cell share one place on the right.
    auto* hinweise = Element<QWidget>(seite, "PnlHinweiseHK");
    hinweise->setFixedSize(400, 210);
    const QSize gross(320, 200);
    ImInfo = Bild(hinweise, "ImInfo", gross);
    ImFLR = Bild(hinweise, "ImFLR", gross);
    ImInfoGlStahl = Bild(hinweise, "ImInfoGlStahl", gross);
    ImThermal = Bild(hinweise, "ImThermal", gross);
    ImInfoGlGuss = Bild(hinweise, "ImInfoGlGuss", gross);
    ImInfoGlRoehre = Bild(hinweise, "ImInfoGlRoehre", gross);
    ImInfoGlFenst = Bild(hinweise, "ImInfoGlFenst", gross);
    ImInfoEntf2 = Bild(hinweise, "ImInfoEntf2", gross);
    ImInfoVoreinst = Bild(hinweise, "ImInfoVoreinst", gross);
    // The valve pictures stand at the right edge, the valve body 10 lower.
    ImKermi = Bild(hinweise, "ImKermi", QSize(240, 200));
    ImKermi->move(hinweise->width() - ImKermi->width(), 0);
    ImEinbauventil = Bild(hinweise, "ImEinbauventil", ImKermi->size());
    ImAnschlussarmatur = Bild(hinweise, "ImAnschlussarmatur", ImKermi->size());
    ImVentilgehaeuse = Bild(hinweise, "ImVentilgehaeuse", ImKermi->size());
    ImEinbauventil->move(ImKermi->pos());
    ImAnschlussarmatur->move(ImKermi->pos());
    ImVentilgehaeuse->move(ImKermi->pos() + QPoint(0, 10));

    GBHinweis = Element<QGroupBox>(hinweise, "GBHinweis", QStringLiteral("Hinweis"));
    auto* h1 = new QVBoxLayout(GBHinweis);
    auto* t1 =
        new QLabel(QStringLiteral("Folgende Felder können Sie bei manueller Erfassung editieren:\n\n"
                                  "- Bauart der Heizfläche, \n- Abmessungen,\n"
                                  "- Norm-Leistung 75/65/20 (Pflichtfeld),\n"
                                  "- Exponent der Heizfläche (Pflichtfeld)\n\n"
                                  "Diese Angaben finden Sie z.B. im Produktdatenblatt des Herstellers."),
                   GBHinweis);
    t1->setWordWrap(true);
    KleinereSchrift(t1);
    h1->addWidget(t1);
    GBHinweis->setGeometry(0, 0, 400, 210);
    GBHinweis->hide();
    GBHinweisExponent = Element<QGroupBox>(hinweise, "GBHinweisExponent", QStringLiteral("Hinweis"));
    auto* h2 = new QVBoxLayout(GBHinweisExponent);
    auto* t2 = new QLabel(
        QStringLiteral("Der Exponent n ist der Heizkörperexponent. Er beschreibt die Verschiebung zwischen "
                       "Strahlung- und Konvektionsanteil der Leistungsabgabe bei unterschiedlichen "
                       "Betriebstemperaturen. Bei Heizsystemen mit großem Strahlungsanteil ist der "
                       "Heizkörperexponent am geringsten. Der Heizkörperexponent n beträgt etwa:\n"
                       "- bei Fußbodenheizungen\t\tn ~1,1\n"
                       "- bei Plattenheizkörpern\t\tn = 1,20 ... 1,30\n"
                       "- bei Rohren\t\t\tn = 1,25\n"
                       "- bei Rippenrohren\t\tn = 1,25\n"
                       "- bei Radiatoren\t\t\tn = 1,30\n"
                       "- bei Konvektoren\t\tn = 1,25 ... 1,45"),
        GBHinweisExponent);
    t2->setWordWrap(true);
    KleinereSchrift(t2);
    h2->addWidget(t2);
    GBHinweisExponent->setGeometry(0, 0, 400, 210);
    GBHinweisExponent->hide();

    // The buttons take the whole width under the grid; the hints stand beside comment and estimate.
    auto* links = new QVBoxLayout;
    links->addLayout(kommentar);
    auto* vlZeile = new QHBoxLayout;
    vlZeile->addWidget(PanelVLTemp);
    vlZeile->addWidget(PnlWarnungHK, 1);
    links->addLayout(vlZeile);
    links->addStretch(1);
    // On a narrow page the hints go under them.
    auto* unten = new platform::WrappingRow(seite);
    unten->addLayout(links, 1);
    unten->addWidget(hinweise, 0, Qt::AlignTop | Qt::AlignLeft);

    // The header and a few rows stay in view on a low screen; the room page scrolls instead.
    GrdHK->setMinimumHeight(180);
    QVBoxLayout* l = SeitenLayout(seite);
    l->addWidget(GrdHK, 1);
    l->addWidget(knoepfe);
    l->addWidget(unten);
}

void THeizflaechen::InitGrdHK() {
    using platform::ColumnKind;
    using platform::GridColumn;
    const auto text = [](const QString& s, int w) { return GridColumn{s, w}; };
    const auto zahl = [](const QString& s, int w) { return GridColumn{s, w, ColumnKind::Number}; };
    const auto versteckt = [] { return GridColumn{QString(), 0, ColumnKind::Text, false, true}; };
    const auto anschlussWort = [](const QString& s) { return AnschlussAlsWort(s); };
    const auto anschlussMarke = [](const QString& s) { return AnschlussAlsMarke(s); };
    // A column with the layer's defaults for everything but its look and field.
    const auto spalte = [](const GridColumn& look, const QString& feld) {
        platform::GridTableColumn c;
        c.look = look;
        c.field = feld;
        return c;
    };
    platform::GridTableColumn nr = spalte(text(QStringLiteral(" Nr"), 30), HV::LfdNr);
    nr.look.readOnly = true;
    // Lists open in their column's width (no column moves under the mouse); their entries show
    // whole in the dropped list.
    const platform::GridTableColumn bauart =
        spalte(text(QStringLiteral(" Bauart der\n Heizfläche"), 145), HV::Bauart);
    const platform::GridTableColumn skizze =
        spalte({QStringLiteral(" Skizze"), 85, ColumnKind::Picture, true}, QString());
    platform::GridTableColumn manuell =
        spalte({QStringLiteral("man.\nLei-\nstung"), 35, ColumnKind::CheckBox}, HV::ManLeistung);
    manuell.checkedText = QStringLiteral("x");
    platform::GridTableColumn leistung =
        spalte(zahl(QStringLiteral(" Leistung\n 75/65/20\n [W]"), 62), HV::Leistung);
    leistung.look.readOnly = true;
    leistung.toCell = GanzeWatt;
    platform::GridTableColumn exponent = spalte(zahl(QStringLiteral(" Expo-\n nent"), 48), HV::Exponent);
    exponent.look.readOnly = true;
    const platform::GridTableColumn hkKauf = spalte(text(QStringLiteral("Kauf\n ?"), 30), HV::HKEinkaufNeu);
    const platform::GridTableColumn vKauf = spalte(text(QStringLiteral("Kauf\n ?"), 30), HV::VEEinkaufNeu);
    platform::GridTableColumn trenner = spalte({QString(), 3, ColumnKind::Text, true}, QString());
    platform::GridTableColumn anschluss =
        spalte(text(QStringLiteral(" Ventil-\n anschluss"), 100), HV::VAnschluss);
    anschluss.toCell = anschlussWort;
    anschluss.toField = anschlussMarke;

    m_spaltenHK = std::make_unique<platform::GridTable>(std::vector<platform::GridTableColumn>{
        nr,
        bauart,
        skizze,
        spalte({QString(), 0}, HV::Beschreibung),
        spalte(text(QStringLiteral(" Typ"), 40), HV::Typ),
        spalte(zahl(QStringLiteral(" Höhe\n [mm]"), 45), HV::Bauhoehe),
        spalte(zahl(QStringLiteral(" Länge\n [mm]"), 55), HV::Baulaenge),
        spalte(zahl(QStringLiteral(" Tiefe\n [mm]"), 45), HV::Bautiefe),
        spalte(zahl(QStringLiteral(" Nischen-\n höhe"), 55), HV::Nischenhoehe),
        spalte(zahl(QStringLiteral(" Glieder-\n zahl"), 50), HV::Gliederzahl),
        manuell,
        leistung,
        exponent,
        hkKauf,
        spalte(text(QStringLiteral(" Entfer-\n nung z.\n Pumpe"), 50), HV::Entfernung),
        trenner,
        spalte(text(QStringLiteral(" Ventil-\n hersteller"), 75), HV::VHersteller),
        spalte(text(QStringLiteral(" Ventil-\n typ"), 75), HV::VTyp),
        anschluss,
        vKauf,
        spalte({QStringLiteral(" Ventil-\n bauform"), 0}, HV::VBauform),
        spalte({QStringLiteral(" Vorein-\n stellbar"), 0}, HV::VVoreinst),
        spalte(versteckt(), HV::LeistungProMeter),
        spalte(versteckt(), HV::LeistungProGlied),
        spalte(versteckt(), HV::ID),
        spalte(versteckt(), HV::Leist9070),
    });
    m_spaltenHK->setUp(*GrdHK);
    TBib::SetzeTextSpalten(GrdHK->cells(), *m_spaltenHK, HV::Tabelle);
    // Our font is wider than the one the widths were made for: the columns start at what their
    // caption lines need and shrink toward their longest words only where the page lacks room;
    // numbers and the valve vocabulary's words stay on one line.
    platform::widenColumnsToCaptions(*GrdHK);
    QStringList slTypen;
    for (const QString& s : VentilHersteller())
        slTypen << VentiltypenDesHerstellers(s);
    std::vector<QStringList> ganz(HKSpalte::Anzahl);
    ganz[HKSpalte::Nr] = {QStringLiteral("001")};
    ganz[HKSpalte::Entfernung] = Entfernungsklassen();
    ganz[HKSpalte::VHersteller] = platform::wordsOf(VentilHersteller());
    ganz[HKSpalte::VTyp] = platform::wordsOf(slTypen);
    ganz[HKSpalte::VAnschluss] = platform::wordsOf(VentilAnschluesseRAN() + QStringList{sAnschlussarmatur});
    platform::keepColumnsFitted(*GrdHK, ganz,
                                {HKSpalte::Hoehe, HKSpalte::Laenge, HKSpalte::Tiefe, HKSpalte::Nischenhoehe,
                                 HKSpalte::Glieder, HKSpalte::Leistung, HKSpalte::Exponent});
    GrdHK->setDefaultRowHeight(40);
    GrdHK->setEditControlHandler([this](int c, int r) { return GrdHKGetEditControl(c, r); });
    GrdHK->setKeyPressHandler([this](int c, int, QChar& k) { GrdHKKeyPress(c, k); });
}

void THeizflaechen::VerbindeSeiteHK() {
    QObject::connect(BtnNewHK, &QPushButton::clicked, BtnNewHK, [this] { BtnNewHKClick(BtnNewHK); });
    QObject::connect(BtnHKKopie, &QPushButton::clicked, BtnHKKopie, [this] { BtnHKKopieClick(BtnHKKopie); });
    QObject::connect(BitBtn6, &QPushButton::clicked, BitBtn6, [this] { BitBtn6Click(BitBtn6); });
    QObject::connect(BitBtn7, &QPushButton::clicked, BitBtn7, [this] { BitBtn7Click(BitBtn7); });
    QObject::connect(BitBtn8, &QPushButton::clicked, BitBtn8, [this] { BitBtn8Click(BitBtn8); });
    QObject::connect(BtnHKVSave, &QPushButton::clicked, BtnHKVSave, [this] { BtnHKVSaveClick(BtnHKVSave); });
    QObject::connect(BtnHKFinden, &QPushButton::clicked, BtnHKFinden,
                     [this] { BtnHKFindenClick(BtnHKFinden); });
    QObject::connect(BtnUmrechn9070, &QPushButton::clicked, BtnUmrechn9070,
                     [this] { BtnUmrechn9070Click(BtnUmrechn9070); });
    QObject::connect(BitBtn9, &QPushButton::clicked, BitBtn9, [this] { BitBtn9Click(BitBtn9); });

    QObject::connect(GrdHK, &platform::Grid::cellExit, GrdHK, [this](int c, int r) { GrdHKCellExit(c, r); });
    // A radiator row typed into and then left for the tree or another field is checked and saved too.
    platform::onLeaveAfterEdit(GrdHK, [this](int c, int r) { GrdHKCellExit(c, r); });
    QObject::connect(GrdHK, &platform::Grid::cellClicked, GrdHK, [this] { GrdHKClick(GrdHK); });
    QObject::connect(GrdHK, &platform::Grid::checkBoxChanged, GrdHK,
                     [this](int c, int r, bool b) { GrdHKCheckBoxChanged(c, r, b); });
    platform::onExit(MemoKomm, [this] { MemoKommExit(); });

    // Change events are the user's: lists filled in code block their signals.
    QObject::connect(CBBauart, &QComboBox::currentIndexChanged, CBBauart, [this] { CBBauartChange(); });
    QObject::connect(CBVHerst, &QComboBox::currentIndexChanged, CBVHerst, [this] { CBVHerstChange(); });
    platform::onExit(CBVHerst, [this] { CBVHerstExit(); });
    QObject::connect(CBVTyp, &QComboBox::currentIndexChanged, CBVTyp, [this] { CBVTypChange(); });
    QObject::connect(CBEntfHK, &QComboBox::currentIndexChanged, CBEntfHK, [this] { CBEntfHKChange(); });

    platform::onShow(frm.TabHKV, [this] { TabHKVShow(); });
}

// The page's info pictures, loaded by name when the page is shown. A picture the table does not
// hold, or that a database error kept back, is looked up again at the next show; after an error
// the rest waits too, so that one show gives one pair of boxes.
void THeizflaechen::TabHKVShow() {
    if (m_bBilderGeladen)
        return;
    const std::pair<QLabel*, const char*> bilder[] = {
        {ImInfo, "ImInfo"},
        {ImInfoGlStahl, "ImInfoGlStahl"},
        {ImInfoGlGuss, "ImInfoGlGuss"},
        {ImInfoGlRoehre, "ImInfoGlRoehre"},
        {ImInfoGlFenst, "ImInfoGlFenst"},
        {ImInfoEntf2, "ImInfoEntf2"},
        {ImKermi, "ImKermi"},
        {ImInfoVoreinst, "ImInfoVoreinst"},
        {ImFLR, "TFrmVol.ImFLR"},
        {ImThermal, "TFrmVol.ImThermal"},
        {ImEinbauventil, "TFrmVol.ImEinbauventil"},
        {ImAnschlussarmatur, "TFrmVol.ImAnschlussarmatur"},
        {ImVentilgehaeuse, "TFrmVol.ImVentilgehaeuse"},
    };
    bool bAlle = true;
    for (const auto& [pBild, sName] : bilder) {
        if (!pBild->pixmap().isNull())
            continue;
        bool bDbFehler = false;
        pBild->setPixmap(LadeBildNachName(frm.sAliasMain, QLatin1String(sName), &bDbFehler));
        if (bDbFehler)
            return;
        bAlle = bAlle && !pBild->pixmap().isNull();
    }
    m_bBilderGeladen = bAlle;
}

// The sketches of the construction cells (TFrmVol.ImFLP …), read once.
QImage THeizflaechen::HKBild(const QString& sName) {
    auto it = m_bilder.constFind(sName);
    if (it != m_bilder.constEnd())
        return *it;
    const QImage bild = LadeBildNachName(frm.sAliasMain, QStringLiteral("TFrmVol.") + sName).toImage();
    m_bilder.insert(sName, bild);
    return bild;
}
