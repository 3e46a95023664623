// The measures frame: construction and layout of its controls, and their wiring.

#include "editor/insulation/TFrameDmMn.h"

#include "common/TBib.h"
#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/ui/WrappingRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the measures frame in code and connects its controls to the handlers. A constant table
// describes the ten component panels; AufbauPanel turns each row into a radio button, slider,
// U-value field and marks, and keeps their pointers in aPanels. The constructor first runs
// AufbauRahmen, which creates the panels, the detail group, the package buttons and the cost line,
// and then Verbinde, which needs those pointers. Several controls are built hidden but still
// wired, because their state counts even when they are not seen. Afterwards the host hands in
// pictures and the outside temperature, and can hide what its page does not offer.
struct TPanelEntwurf {
    // Must match the row's position in aEntwurf: AufbauPanel finds the row by casting the
    // component to an index.
    TBauteil b;
    // This and the next five strings are object names, not captions. LadeBilder later builds the
    // picture's key from the image's object name, so renaming an image here also changes which
    // picture is looked up.
    const char* sRB;
    const char* sTB;
    const char* sEd;
    const char* sMax;
    const char* sMaxKfW;
    const char* sImage; // nullptr: no picture
    // Shown text with umlauts in a narrow literal, so it has to pass through QString::fromUtf8.
    const char* sTitel;
    // Plain text under the bar, spaced by blanks. It does not set the slider's range, which comes
    // from BalkenBereich; a change there needs a matching change here.
    const char* sSkala;
};

// The ten panels: radio button, bar, U field, marks and picture, with the bar's scale.
const std::array<TPanelEntwurf, 10> aEntwurf = {{
    {TBauteil::WA, "RBWA", "TBWA", "EdUWWA", "LabWAMax", "LabWAMaxKfW", "ImageWA", " Außenwand",
     "0   4   8   12   16   20   24   28 cm"},
    {TBauteil::WE, "RBWE", "TBWE", "EdUWWE", "LabWEMax", "LabWEMaxKfW", "ImageWE", " Wand gegen Erdreich",
     "0   2   4   6   8   10   12   14 cm"},
    {TBauteil::WK, "RBWK", "TBWK", "EdUWWK", "LabWKMax", "LabWKMaxKfW", "ImageWK", " Wand g. unbeh.",
     "0   2   4   6   8   10   12   14 cm"},
    {TBauteil::AF, "RBAF", "TBAF", "EdUWAF", "LabAFMax", "LabAFMaxKfW", "ImageAF", " Fenster",
     "1,9     1,5       1,0      0,6 W/m²K"},
    {TBauteil::TA, "RBTA", "TBTA", "EdUWTA", "LabTAMax", "LabTAMaxKfW", nullptr, "Türen",
     "1,9   1,7   1,5   1,3   1,1 W/m²K"},
    {TBauteil::KB, "RBKB", "TBKB", "EdUWKB", "LabKBMax", "LabKBMaxKfW", "ImageKB", "Kehlbalkendecke",
     "0   4   8   12   16   20   24   28 cm"},
    {TBauteil::DA, "RBDA", "TBDA", "EdUWDA", "LabDAMax", "LabDAMaxKfW", "ImageDA", "Dachschräge",
     "0   4   8   12   16   20   24   28 cm"},
    {TBauteil::OG, "RBOG", "TBOG", "EdUWOG", "LabOGMax", "LabOGMaxKfW", "ImageOG", "Oberste Geschossdecke",
     "0   4   8   12   16   20   24   28 cm"},
    {TBauteil::KD, "RBKD", "TBKD", "EdUWKD", "LabKDMax", "LabKDMaxKfW", "ImageKD", "Kellerdecke",
     "0   2   4   6   8   10   12   14 cm"},
    {TBauteil::BP, "RBBP", "TBBP", "EdUWBP", "LabBPMax", "LabBPMaxKfW", "ImageBP", " Bodenplatte",
     "0   2   4   6   8   10   12   14 cm"},
}};

// Creates a bold one-character mark that starts hidden. The fixed width of 14 keeps the marks
// equally wide whatever character they show, so changing the text later does not shift the title
// row.
QLabel* Marke(QWidget* pEltern, const char* sName, const QString& sText, const QColor& farbe, const QString& sHinweis) {
    auto* l = Element<QLabel>(pEltern, sName, sText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    platform::setFontColor(l, farbe);
    l->setToolTip(sHinweis);
    l->setFixedWidth(14);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}

// Creates a button that stays pressed and adds it to the group. The group reports its clicks, so
// Verbinde connects one handler per group instead of one per button. The caller must have created
// the group before.
QToolButton* Knopf(QWidget* pEltern, const char* sName, const QString& sText, QButtonGroup* pGruppe) {
    auto* b = Element<QToolButton>(pEltern, sName);
    b->setText(sText);
    b->setCheckable(true);
    pGruppe->addButton(b);
    return b;
}

// Creates a narrow entry field limited in length. The limit counts characters, so a decimal
// separator uses one of them: with 6, "123,45" just fits.
QLineEdit* Zahlfeld(QWidget* pEltern, const char* sName, int iMaxZeichen) {
    auto* e = Element<QLineEdit>(pEltern, sName);
    e->setMaxLength(iMaxZeichen);
    e->setFixedWidth(60);
    return e;
}

} // namespace

// Order matters: the controls are built and given their start values first and connected last.
// Setting the cost slider to 2 during the build would otherwise already run TB_KostenChange,
// before any record has been set.
TFrameDmMn::TFrameDmMn(QWidget* pOwner) : QFrame(pOwner) {
    setObjectName(QStringLiteral("FrameDmMn1"));
    // The backup exists from the start, so SetzeDaten has a target to copy into. The caller's
    // record pointer stays null until then.
    pIoDataWdmSicherung = std::make_unique<TIoDataWdm>();
    AufbauRahmen();
    sVersion = QStringLiteral("1.04");
    LabVersion->setText(sVersion);
    // The width the group needs at least: its rows wrap where the frame is narrower than designed.
    iBreiteGBMassnahme = GBMassnahme->minimumSizeHint().width();
    Verbinde();
}

TFrameDmMn::~TFrameDmMn() = default;

// Stacks four parts from top to bottom: the caption line, the panels with the measures column, the
// detail group and the total costs. It only creates and arranges; no handler is connected here
// apart from the event filter on the title.
void TFrameDmMn::AufbauRahmen() {
    setFrameShape(QFrame::StyledPanel);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);
    haupt->setSpacing(4);

    // Caption line: title, outside temperature, version.
    auto* kopf = new QHBoxLayout;
    Label111 = Element<QLabel>(this, "Label111", QStringLiteral("Wärmeschutzmaßnahmen"));
    QFont fKopf = Label111->font();
    fKopf.setBold(true);
    fKopf.setPointSizeF(fKopf.pointSizeF() * 1.2);
    Label111->setFont(fKopf);
    // A QLabel has no double-click signal, so the frame watches the label's events itself; see
    // eventFilter.
    Label111->installEventFilter(this);
    kopf->addWidget(Label111);
    kopf->addSpacing(16);
    kopf->addWidget(Element<QLabel>(this, "LabATTitel", QStringLiteral("Norm-Außentemperatur:")));
    LabAT = Element<QLabel>(this, "LabATDm");
    kopf->addWidget(LabAT);
    kopf->addSpacing(16);
    LabDenkmal = Element<QLabel>(this, "LabDenkmal", QStringLiteral("Gebäude steht unter Denkmalschutz"));
    platform::setColor(LabDenkmal, QColor(255, 255, 0));
    // Starts hidden, as do the two GEG labels below. Hidden widgets take no room in the layout, so
    // the caption line closes up until they are shown.
    LabDenkmal->hide();
    kopf->addWidget(LabDenkmal);
    LabEnevTitel = Element<QLabel>(this, "LabEnevTitel", QStringLiteral("GEG:"));
    LabEnev = Element<QLabel>(this, "LabEnev");
    LabEnevTitel->hide();
    LabEnev->hide();
    kopf->addWidget(LabEnevTitel);
    kopf->addWidget(LabEnev);
    kopf->addStretch(1);
    LabVersion = Element<QLabel>(this, "LabVersionDm");
    platform::setFontColor(LabVersion, QColor(128, 128, 128));
    kopf->addWidget(LabVersion);
    haupt->addLayout(kopf);

    // Panels: walls, windows and doors on the left, ceilings, roof and floors on the right.
    GrpBauteile = new QButtonGroup(this);
    // The three selection boxes are created ahead of the panels, with the frame as a temporary
    // parent; AufbauPanel moves each into the title row of its panel.
    CBHR = Element<QComboBox>(this, "CBHRDm");
    CBTyp = Element<QComboBox>(this, "CBTyp");
    CBLage = Element<QComboBox>(this, "CBLage");
    // The boxes are still empty here. With this policy their width follows the entries whenever
    // the lists are filled again, not just at the first show.
    for (QComboBox* c : {CBHR, CBTyp, CBLage})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* panels = new QGridLayout;
    panels->setHorizontalSpacing(6);
    panels->setVerticalSpacing(2);
    // Each column counts its own rows, so the order within a column is the order in aEntwurf: WA,
    // WE, WK, AF, TA fill rows 0 to 4 on the left, and KB, DA, OG, KD, BP rows 0 to 4 on the
    // right.
    int iLinks = 0, iRechts = 0;
    for (const TPanelEntwurf& e : aEntwurf) {
        // Three panels carry an extra selection box: WA gets CBHR, WK gets CBTyp and TA gets
        // CBLage. The others pass null.
        QWidget* pZusatz = e.b == TBauteil::WA ? CBHR : e.b == TBauteil::WK ? CBTyp : e.b == TBauteil::TA ? CBLage : nullptr;
        QWidget* p = AufbauPanel(e.b, QString::fromUtf8(e.sTitel), pZusatz);
        const bool bLinks = e.b == TBauteil::WA || e.b == TBauteil::WE || e.b == TBauteil::WK ||
                            e.b == TBauteil::AF || e.b == TBauteil::TA;
        if (bLinks)
            panels->addWidget(p, iLinks++, 0);
        else
            panels->addWidget(p, iRechts++, 1);
    }
    // The measures column stands beside the panels where the frame is wide enough, under them
    // where not: the frame never needs to scroll sideways.
    auto* mitte = new platform::WrappingRow(this);
    mitte->setObjectName(QStringLiteral("PnlBauteileUndMassnahmen"));
    mitte->setSpacing(6);
    // The stretch factor of 1 belongs to the panels; the measures column is added further down
    // without one.
    mitte->addLayout(panels, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(AufbauMassnahmen());
    CB_Gerade = Element<QCheckBox>(this, "CB_Gerade", QStringLiteral(" gerade Dämmstärken"));
    // Ticked before Verbinde runs, and connected to clicked rather than toggled, so this start
    // value does not call CB_GeradeClick.
    CB_Gerade->setChecked(true);
    rechts->addWidget(CB_Gerade);
    BtnNeuLaden1 = Element<QPushButton>(this, "BtnNeuLaden1", QStringLiteral("Aktuelle Änderungen verwerfen "));
    BtnEntf = Element<QPushButton>(this, "BtnEntf", QStringLiteral(" Maßnahmen entfernen            "));
    rechts->addWidget(BtnNeuLaden1);
    rechts->addWidget(BtnEntf);
    Panel1 = Element<QWidget>(this, "Panel1");
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    CBLuef = Element<QCheckBox>(Panel1, "CBLuef", QStringLiteral("Einbau einer Lüftungsanlage"));
    CBHeiz = Element<QCheckBox>(Panel1, "CBHeiz", QStringLiteral("Neue kfw-förderfähige Anlage"));
    p1->addWidget(CBLuef);
    p1->addWidget(CBHeiz);
    // Hiding the container hides both check boxes with it. They keep their own state and can still
    // be read.
    Panel1->hide();
    rechts->addWidget(Panel1);
    rechts->addStretch(1);
    mitte->addLayout(rechts);
    haupt->addWidget(mitte);
    haupt->addWidget(AufbauDetails());
    haupt->addWidget(AufbauGesamtkosten());
}

// Builds one panel and fills its entry in aPanels. GrpBauteile must already exist. The title row
// spans both columns, the bar and its U-value field share the second row, and the scale stands
// under the bar only. The returned frame is a child of this frame until the caller puts it into a
// layout.
QWidget* TFrameDmMn::AufbauPanel(TBauteil b, const QString& sTitel, QWidget* pZusatz) {
    // The index is the component's enum value, the same one Panel uses for aPanels. If table order
    // and enum order drifted apart, the title passed in would belong to one component and the
    // names and scale to another.
    const TPanelEntwurf& e = aEntwurf[static_cast<int>(b)];
    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Pnl") + BauteilCode(b));
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(rahmen);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(0);
    TPanel& p = Panel(b);
    // The field has no default value, and Verbinde reads it to tell the handlers which component
    // they serve; it has to be set here for every panel.
    p.b = b;
    p.RB = Element<QRadioButton>(rahmen, e.sRB, sTitel);
    GrpBauteile->addButton(p.RB);
    p.TB = Element<QSlider>(rahmen, e.sTB, Qt::Horizontal);
    // The bar works in whole steps from 0 to iMax. Arrow keys and page clicks both move by one
    // tick, but dragging can stop between two ticks, so a handler must not expect multiples of
    // iTick.
    const TBalkenBereich bereich = BalkenBereich(b);
    p.TB->setRange(0, bereich.iMax);
    p.TB->setTickInterval(bereich.iTick);
    p.TB->setSingleStep(bereich.iTick);
    p.TB->setPageStep(bereich.iTick);
    p.TB->setTickPosition(QSlider::TicksBelow);
    p.TB->setMinimumWidth(130);
    p.EdUW = Element<QLineEdit>(rahmen, e.sEd);
    // The field shows a result; the user changes it through the bar.
    p.EdUW->setReadOnly(true);
    p.EdUW->setFixedWidth(50);
    p.EdUW->setToolTip(QStringLiteral("U-Wert nach der Maßnahme in W/m²K"));
    p.LabMax = Marke(rahmen, e.sMax, QStringLiteral("!"), QColor(255, 0, 0), QStringLiteral("EnEV-Anforderung nicht erfüllt."));
    p.LabMaxKfW = Marke(rahmen, e.sMaxKfW, QStringLiteral("E"), QColor(0, 128, 0), QStringLiteral("KfW-Anforderung erfüllt ???"));
    // The measure's sketch and the marks stand in the title's row, right of the title: shown, they
    // take room there and never widen the panel, so two panels stand side by side on a 1024 px
    // screen whatever is chosen.
    if (e.sImage) {
        // For doors sImage is null and p.Image stays null, so later users of the pointer, such as
        // LadeBilder, have to test it.
        p.Image = Element<QLabel>(rahmen, e.sImage);
        p.Image->setFixedSize(24, 24);
        p.Image->setScaledContents(true);
        p.Image->hide();
    }
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(p.RB);
    if (pZusatz) {
        // The box was created with the whole frame as its parent. It has to become a child of the
        // panel whose layout places it, and it then shows, hides and is destroyed with that panel.
        pZusatz->setParent(rahmen);
        kopf->addWidget(pZusatz);
    }
    // The stretch sits between the title and the picture, which pushes picture and marks to the
    // right edge.
    kopf->addStretch(1);
    if (p.Image)
        kopf->addWidget(p.Image);
    kopf->addWidget(p.LabMax);
    kopf->addWidget(p.LabMaxKfW);
    g->addLayout(kopf, 0, 0, 1, 2);
    g->addWidget(p.TB, 1, 0);
    g->addWidget(p.EdUW, 1, 1);
    auto* skala = new QLabel(QString::fromUtf8(e.sSkala), rahmen);
    QFont fSkala = skala->font();
    // Relative to the inherited font, so the scale follows the application's font size: 10 pt
    // gives 8 pt.
    fSkala.setPointSizeF(fSkala.pointSizeF() * 0.8);
    skala->setFont(fSkala);
    g->addWidget(skala, 2, 0);
    return rahmen;
}

// Builds the group for the selected measure: sketch and input rows on top, the rafter fields
// below, then the hint text. Start values are set here without side effects because the
// connections follow in Verbinde, except for the length limit of the description.
QWidget* TFrameDmMn::AufbauDetails() {
    GBMassnahme = Element<QGroupBox>(this, "GBMassnahme", QStringLiteral("Beschreibung der Maßnahme"));
    auto* g = new QGridLayout(GBMassnahme);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(3);
    ImageAkt = Element<QLabel>(GBMassnahme, "ImageAkt");
    ImageAkt->setFixedSize(120, 90);
    // The picture is stretched to 120 by 90 whatever its own proportions, so sketches need a 4:3
    // format to appear undistorted.
    ImageAkt->setScaledContents(true);
    ImageAkt->setFrameShape(QFrame::Box);
    // The sketch stands beside the rows where the group is wide enough, above them where not; the
    // conductivity classes go on in a second line then.
    auto* oben = new platform::WrappingRow(GBMassnahme);
    oben->setObjectName(QStringLiteral("PnlMassnahmeZeilen"));
    oben->setSpacing(6);
    oben->addWidget(ImageAkt, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* zeilen = new QVBoxLayout;
    zeilen->setSpacing(3);

    // Conductivity classes.
    auto* wlg = new platform::WrappingRow(GBMassnahme);
    wlg->setSpacing(3);
    auto* wlg1 = new QHBoxLayout;
    auto* wlg2 = new QHBoxLayout;
    for (QHBoxLayout* l : {wlg1, wlg2})
        l->setSpacing(3);
    wlg1->addWidget(new QLabel(QStringLiteral("WLS:   "), GBMassnahme));
    GrpWLG = new QButtonGroup(this);
    // A non-exclusive group lets the code release every button, which an exclusive group does not
    // allow once one is pressed. The price is that Qt does not release the other buttons on a
    // click; the handler side has to do that.
    GrpWLG->setExclusive(false);
    // Each text doubles as caption and, with "SB" in front, as object name: "022" becomes SB022.
    // Knopf has already added the button when the group is counted, so 022 to 032 see sizes 1 to 5
    // and go into the first line, while 035 is the sixth and opens the second.
    for (const char* s : {"022", "024", "028", "030", "032", "035", "040", "045", "050", "055"}) {
        const QByteArray name = QByteArray("SB") + s;
        auto* k = Knopf(GBMassnahme, name.constData(), QString::fromLatin1(s), GrpWLG);
        k->setAutoRaise(false);
        k->setMinimumWidth(32);
        (GrpWLG->buttons().size() <= 5 ? wlg1 : wlg2)->addWidget(k);
    }
    EdWLG = Element<QLineEdit>(GBMassnahme, "EdWLG");
    EdWLG->setFixedWidth(60);
    wlg2->addWidget(EdWLG);
    wlg2->addWidget(new QLabel(QStringLiteral("W/mK"), GBMassnahme));
    CBWLGPausch = Element<QCheckBox>(GBMassnahme, "CBWLGPausch");
    // Ticked and hidden: the flat-value setting starts as on and is held by the box itself.
    // CBTextPausch and CBKostenPausch begin ticked in the same way.
    CBWLGPausch->setChecked(true);
    CBWLGPausch->hide();
    wlg2->addWidget(CBWLGPausch);
    wlg2->addStretch(1);
    wlg1->addStretch(1);
    wlg->addLayout(wlg1);
    wlg->addLayout(wlg2, 1);
    zeilen->addWidget(wlg);

    // Position and system: their pressed state counts, the buttons stay hidden.
    GrpLage = new QButtonGroup(this);
    // Non-exclusive for the same reason as the conductivity group: having no position or system
    // pressed must be possible.
    GrpLage->setExclusive(false);
    GrpSystem = new QButtonGroup(this);
    GrpSystem->setExclusive(false);
    auto* lage = new QHBoxLayout;
    // The first string of a pair is the object name, the second the caption. They differ where the
    // caption has an umlaut, as in Kerndaemmung, so code must compare the object name and never
    // the text.
    const std::array<std::pair<const char*, const char*>, 8> lagen = {{{"aussen", "aussen"},
                                                                        {"innen", "innen"},
                                                                        {"Kerndaemmung", "Kerndämmung"},
                                                                        {"Zwischensparren", "Zwischensparren"},
                                                                        {"Aufsparren", "Aufsparren"},
                                                                        {"Untersparren", "Untersparren"},
                                                                        {"unterseitig", "unterseitig"},
                                                                        {"oberseitig", "oberseitig"}}};
    for (const auto& [sName, sText] : lagen) {
        QToolButton* k = Knopf(GBMassnahme, sName, QString::fromUtf8(sText), GrpLage);
        // These two pointers are kept because the pressed state of these positions decides about
        // other controls; the remaining positions are reached through the group.
        if (k->objectName() == QLatin1String("aussen"))
            aussen = k;
        else if (k->objectName() == QLatin1String("Zwischensparren"))
            Zwischensparren = k;
        lage->addWidget(k);
    }
    lage->addWidget(Knopf(GBMassnahme, "Waermedaemmverbundsystem", QStringLiteral("Wärmedämmverbundsystem"), GrpSystem));
    lage->addWidget(Knopf(GBMassnahme, "VorgehaengteFassade", QStringLiteral("Vorgehängte Fassade"), GrpSystem));
    // Hidden after the loop, once the group holds all eight. Pressed state and group membership
    // are not affected by hiding.
    for (QAbstractButton* k : GrpLage->buttons())
        k->hide();
    for (QAbstractButton* k : GrpSystem->buttons())
        k->hide();
    zeilen->addLayout(lage);

    auto* text = new QHBoxLayout;
    text->addWidget(new QLabel(QStringLiteral("Beschreibung:"), GBMassnahme));
    EdMassn = Element<QLineEdit>(GBMassnahme, "EdMassn");
    // 42 characters at most as typed; the standard text is shown whole.
    connect(EdMassn, &QLineEdit::textEdited, EdMassn, [this](const QString& sText) {
        if (sText.size() > 42)
            EdMassn->setText(sText.left(42));
    });
    EdMassn->setMinimumWidth(300);
    text->addWidget(EdMassn, 1);
    CBTextPausch = Element<QCheckBox>(GBMassnahme, "CBTextPausch");
    CBTextPausch->setChecked(true);
    CBTextPausch->hide();
    text->addWidget(CBTextPausch);
    zeilen->addLayout(text);

    auto* werte = new QHBoxLayout;
    werte->addWidget(new QLabel(QStringLiteral("Dämmwiderstand"), GBMassnahme));
    EdDaemmWiderst = Element<QLineEdit>(GBMassnahme, "EdDaemmWiderst");
    EdDaemmWiderst->setReadOnly(true);
    EdDaemmWiderst->setFixedWidth(60);
    werte->addWidget(EdDaemmWiderst);
    werte->addWidget(new QLabel(QStringLiteral("m²K/W"), GBMassnahme));
    // Costs per m² and the cost level: kept, not offered on the page.
    auto* kosten = Element<QWidget>(GBMassnahme, "PnlKosten");
    auto* k = new QHBoxLayout(kosten);
    k->setContentsMargins(0, 0, 0, 0);
    EdVKosten = Zahlfeld(kosten, "EdVKosten", 6);
    EdMKosten = Zahlfeld(kosten, "EdMKosten", 6);
    EdFoerd = Zahlfeld(kosten, "EdFoerd", 6);
    k->addWidget(new QLabel(QStringLiteral("Vollkosten:"), kosten));
    k->addWidget(EdVKosten);
    k->addWidget(new QLabel(QStringLiteral("Mehrkosten:"), kosten));
    k->addWidget(EdMKosten);
    k->addWidget(new QLabel(QStringLiteral("Förderung:"), kosten));
    k->addWidget(EdFoerd);
    k->addWidget(new QLabel(QStringLiteral("€/m²"), kosten));
    CBKostenPausch = Element<QCheckBox>(kosten, "CBKostenPausch");
    CBKostenPausch->setChecked(true);
    k->addWidget(CBKostenPausch);
    TB_Kosten = Element<QSlider>(kosten, "TB_Kosten", Qt::Vertical);
    // Three cost levels with 2, the middle one, as the start. Both calls can emit valueChanged,
    // which nothing listens to yet.
    TB_Kosten->setRange(1, 3);
    TB_Kosten->setValue(2);
    TB_Kosten->setInvertedAppearance(true); // "hoch" (1) at the top
    TB_Kosten->setToolTip(QStringLiteral("Der Kostenfaktor kann je Maßnahme gesetzt werden."));
    k->addWidget(TB_Kosten);
    kosten->hide();
    werte->addWidget(kosten);
    werte->addStretch(1);
    zeilen->addLayout(werte);
    zeilen->addStretch(1);
    oben->addLayout(zeilen, 1);
    g->addWidget(oben, 0, 0, 1, 2);

    // Takes the full width under the sketch and rows. Because it starts hidden, its grid row has
    // no height until rafter sizes are needed.
    PnlSparren = Element<QWidget>(GBMassnahme, "PnlSparren");
    auto* sp = new QHBoxLayout(PnlSparren);
    sp->setContentsMargins(0, 0, 0, 0);
    EdSparrenhoehe = Zahlfeld(PnlSparren, "EdSparrenhoehe", 6);
    EdSparrenbreite = Zahlfeld(PnlSparren, "EdSparrenbreite", 6);
    EdSparrenabstand = Zahlfeld(PnlSparren, "EdSparrenabstand", 6);
    // Pairs each caption with its field so that all three get the same row of caption, field and
    // unit; the captions hold umlauts and therefore go through fromUtf8.
    for (auto [sText, e] : {std::pair{"Sparrenhöhe:", EdSparrenhoehe}, std::pair{"Sparrenbreite:", EdSparrenbreite},
                            std::pair{"Sparr.-Abstand:", EdSparrenabstand}}) {
        sp->addWidget(new QLabel(QString::fromUtf8(sText), PnlSparren));
        sp->addWidget(e);
        sp->addWidget(new QLabel(QStringLiteral("cm"), PnlSparren));
    }
    sp->addStretch(1);
    PnlSparren->hide();
    g->addWidget(PnlSparren, 1, 0, 1, 2);

    MemoHinweis1 = Element<QPlainTextEdit>(GBMassnahme, "MemoHinweis1");
    MemoHinweis1->setReadOnly(true);
    MemoHinweis1->setFrameShape(QFrame::NoFrame);
    MemoHinweis1->setMaximumHeight(44);
    platform::setColor(MemoHinweis1, QColor(255, 255, 225));
    MemoHinweis1->hide();
    g->addWidget(MemoHinweis1, 2, 0, 1, 2);
    // Row 3 holds nothing and takes up spare height, so the rows above stay together at the top.
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);
    return GBMassnahme;
}

// Builds the group with the package and single-measure buttons, each in its own grid row, with a
// result label beside two of them. The whole group starts hidden.
QWidget* TFrameDmMn::AufbauMassnahmen() {
    GBKfW = Element<QGroupBox>(this, "GBKfW", QStringLiteral("Maßnahmen"));
    auto* g = new QGridLayout(GBKfW);
    g->setContentsMargins(6, 4, 6, 4);
    // Unlike Knopf, this makes plain push-type buttons: not checkable and in no group, since each
    // click triggers an action and leaves no state behind.
    auto knopf = [&](const char* sName, const QString& sText) {
        auto* b = Element<QToolButton>(GBKfW, sName);
        b->setText(sText);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    BtnPaket0 = knopf("BtnPaket0", QStringLiteral("KfW-Paket"));
    BtnPaket4 = knopf("BtnPaket4", QStringLiteral("Paket 4"));
    // Hidden, yet it keeps grid row 1 and its connection, so showing it again needs no change to
    // the layout.
    BtnPaket4->hide();
    BtnEinzelM = knopf("BtnEinzelM", QStringLiteral("Einzelmaßnahme BEG"));
    BtnPaket0e = knopf("BtnPaket0e", QStringLiteral("EnEV-Paket"));
    BtnEinzelMe = knopf("BtnEinzelMe", QStringLiteral("Einzelmaßnahme GEG"));
    LabErf0 = Element<QLabel>(GBKfW, "LabErf0");
    LabErfEM = Element<QLabel>(GBKfW, "LabErfEM");
    // Both labels have no text yet and stay out of sight until there is a result to show.
    LabErf0->hide();
    LabErfEM->hide();
    g->addWidget(BtnPaket0, 0, 0);
    g->addWidget(LabErf0, 0, 1);
    g->addWidget(BtnPaket4, 1, 0);
    g->addWidget(BtnEinzelM, 2, 0);
    g->addWidget(LabErfEM, 2, 1);
    g->addWidget(BtnPaket0e, 3, 0);
    g->addWidget(BtnEinzelMe, 4, 0);
    auto* l33 = Element<QLabel>(GBKfW, "Label33", QStringLiteral("E = GEG erfüllt"));
    auto* l32 = Element<QLabel>(GBKfW, "Label32", QStringLiteral("! = GEG nicht erfüllt"));
    l33->setToolTip(QStringLiteral("KfW-Anforderung nicht erfüllt."));
    l32->setToolTip(QStringLiteral("KfW-Anforderung nicht erfüllt."));
    g->addWidget(l33, 5, 0, 1, 2);
    g->addWidget(l32, 6, 0, 1, 2);
    auto* bj = new QHBoxLayout;
    bj->addWidget(new QLabel(QStringLiteral("Baujahr: "), GBKfW));
    LabBaujahr = Element<QLabel>(GBKfW, "LabBaujahrDm");
    bj->addWidget(LabBaujahr);
    bj->addStretch(1);
    g->addLayout(bj, 7, 0, 1, 2);
    GBKfW->hide();
    return GBKfW;
}

// Builds the line with the two totals. The value labels start empty; the captions around them are
// fixed and need no pointers.
QWidget* TFrameDmMn::AufbauGesamtkosten() {
    GBGesKosten = Element<QGroupBox>(this, "GBGesKosten");
    auto* h = new QHBoxLayout(GBGesKosten);
    h->setContentsMargins(6, 2, 6, 2);
    h->addWidget(new QLabel(QStringLiteral(" Gesamtkosten der Wärmeschutzmaßnahmen :"), GBGesKosten));
    LabVKGes = Element<QLabel>(GBGesKosten, "LabVKGes");
    h->addWidget(LabVKGes);
    h->addWidget(new QLabel(QStringLiteral("EURO"), GBGesKosten));
    h->addSpacing(12);
    h->addWidget(new QLabel(QStringLiteral("davon für Energieeinsparung :"), GBGesKosten));
    LabMKGes = Element<QLabel>(GBGesKosten, "LabMKGes");
    h->addWidget(LabMKGes);
    h->addWidget(new QLabel(QStringLiteral("EURO"), GBGesKosten));
    h->addStretch(1);
    PnlKostenfGlobal = Element<QPushButton>(GBGesKosten, "PnlKostenfGlobal",
                                            QStringLiteral("Akt. Kostenfaktor\nauf alles anwenden"));
    PnlKostenfGlobal->setToolTip(
        QStringLiteral("Hier klicken, wenn der aktuelle Kostenfaktor auf alle Maßnahmen angewendet werden soll."));
    h->addWidget(PnlKostenfGlobal);
    return GBGesKosten;
}

// Connects every control once, after the build. The choice of signal matters: clicked, activated
// and textEdited come from the user, whereas valueChanged and textChanged also fire when code sets
// a value. Code that fills sliders or cost fields must therefore expect their handlers to run
// unless it blocks the signals.
void TFrameDmMn::Verbinde() {
    for (TPanel& p : aPanels) {
        // A copy for the lambdas, so each connection carries its own component.
        const TBauteil b = p.b;
        connect(p.TB, &QSlider::valueChanged, this, [this, b](int i) { TBChange(b, i); });
        connect(p.RB, &QRadioButton::clicked, this, [this, b] { RBClick(b); });
    }
    // The activated signal stays silent when the lists are refilled or an index is set by code, so
    // loading a record does not count as a choice. It does fire when the user picks the current
    // entry again.
    connect(CBHR, &QComboBox::activated, this, [this] { CBHRChange(); });
    connect(CBTyp, &QComboBox::activated, this, [this] { CBTypChange(); });
    connect(CBLage, &QComboBox::activated, this, [this] { CBLageChange(); });
    connect(BtnNeuLaden1, &QPushButton::clicked, this, [this] { BtnNeuLadenClick(); });
    connect(BtnEntf, &QPushButton::clicked, this, [this] { BtnEntfClick(); });
    // All five share one handler, which receives the button to tell which package or measure was
    // meant.
    for (QToolButton* b : {BtnPaket0, BtnPaket4, BtnEinzelM, BtnPaket0e, BtnEinzelMe})
        connect(b, &QToolButton::clicked, this, [this, b] { BtnPaket0Click(b); });
    connect(CB_Gerade, &QCheckBox::clicked, this, [this] { CB_GeradeClick(); });

    // One connection per group covers all its buttons; the clicked one is passed along, so
    // SB020Click serves every conductivity class.
    connect(GrpWLG, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* k) { SB020Click(k); });
    connect(GrpLage, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* k) { aussenClick(k); });
    connect(GrpSystem, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* k) { PSClick(k); });
    TBib::EingabeFilterDezimal(EdWLG);
    platform::onExit(EdWLG, [this] { EdWLGExit(); });
    // Leaving the resistance field runs the same handler as leaving the conductivity field.
    platform::onExit(EdDaemmWiderst, [this] { EdWLGExit(); });
    connect(CBWLGPausch, &QCheckBox::clicked, this, [this] { CBWLGPauschClick(); });
    connect(CBTextPausch, &QCheckBox::clicked, this, [this] { CBTextPauschClick(); });
    // The description is taken over with each edit and once more on leaving the field, so the
    // handler has to cope with being called repeatedly for the same text.
    connect(EdMassn, &QLineEdit::textEdited, this, [this] { EdMassnExit(); });
    platform::onExit(EdMassn, [this] { EdMassnExit(); });
    // Each change of text is reported with its field, while leaving any of the three calls one
    // common handler. Filling a field by code also triggers EdVollChange.
    for (QLineEdit* e : {EdVKosten, EdMKosten, EdFoerd}) {
        TBib::EingabeFilterDezimal(e);
        connect(e, &QLineEdit::textChanged, this, [this, e] { EdVollChange(e); });
        platform::onExit(e, [this] { EdVKostenExit(); });
    }
    connect(CBKostenPausch, &QCheckBox::clicked, this, [this] { CBKostenPauschClick(); });
    connect(TB_Kosten, &QSlider::valueChanged, this, [this] { TB_KostenChange(); });
    connect(PnlKostenfGlobal, &QPushButton::clicked, this, [this] { PnlKostenfGlobalClick(); });
    for (QLineEdit* e : {EdSparrenhoehe, EdSparrenbreite, EdSparrenabstand}) {
        TBib::EingabeFilterDezimal(e);
        // The handler gets the field because height, width and spacing share it.
        platform::onExit(e, [this, e] { EdSparrenExit(e); });
    }
}

// Only stores the pictures for later use. A sketch already on show is not redrawn here, so the
// host should call this before a record is displayed.
void TFrameDmMn::SetzeSlotBilder(const std::array<QPixmap, kWdmSlots>& bilder) {
    m_bilder = bilder;
}

// Fetches each picture under the frame's class name plus the label's object name, for example
// "TFrameDmMn.ImageWA". It sets the pixmap only and leaves the label's visibility alone; the doors
// have no label and are skipped.
void TFrameDmMn::LadeBilder(const QString& sAlias) {
    for (TPanel& p : aPanels)
        if (p.Image)
            p.Image->setPixmap(LadeBildNachName(sAlias, QStringLiteral("TFrameDmMn.") + p.Image->objectName()));
}

void TFrameDmMn::SetzeAussentemperatur(const QString& sText) {
    LabAT->setText(sText);
}

// Hides the controls without removing them. CB_Gerade keeps its tick, so its setting still holds
// on a page that does not show it.
void TFrameDmMn::BlendeSeitenfremdesAus() {
    GBGesKosten->hide();
    CB_Gerade->hide();
    BtnNeuLaden1->hide();
    BtnEntf->hide();
}

// Turns a double click on the title into a call of Label111DblClick and returns true, which ends
// the handling of that event. Everything else goes on to QFrame, so the label otherwise behaves as
// usual.
bool TFrameDmMn::eventFilter(QObject* pObjekt, QEvent* pEreignis) {
    if (pObjekt == Label111 && pEreignis->type() == QEvent::MouseButtonDblClick) {
        Label111DblClick();
        return true;
    }
    return QFrame::eventFilter(pObjekt, pEreignis);
}
