/*
 * Builds the volume page around the body table GrdVolumen and answers the editor's hooks for
 * loading, timed updates, keys and saving. Loading a room runs through AuswahlRaum in steps: read
 * the rows, compute the total, then keep a copy of the rows as the stored state. Timer steps
 * refresh floor area, total and cell formats while the user works. A save goes from
 * PruefeVorSpeichern to Speichern and NachSpeichern, which renews the envelope surfaces and the
 * room's losses. The total itself lives in the model, and LabErg mirrors it. Calculating and
 * writing depend on HaeltRaum, so a grid that holds no room's rows does not overwrite a room's
 * values.
 */
#include "editor/volume/TVolumen.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/frame/TFrmMemo1.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/volume/Gebaeudekennwerte.h"
#include "editor/volume/Himmelsrichtung.h"
#include "editor/volume/Huellflaechenschreiber.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/TFrmStart.h"
#include "common/TBib.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

QRadioButton* Radio(QWidget* pEltern, const char* sName, const QString& sTitel) {
    return Element<QRadioButton>(pEltern, sName, sTitel);
}

// A group of neighbour radios with its caption and an optional line above the radios.
struct TRadio {
    // Address of the member pointer that receives the new radio button.
    QRadioButton** pp;
    const char* sName;
    const char* sTitel;
};
// Creates the radios as children of one group box. Qt makes radio buttons with the same parent
// exclude each other, so a choice here leaves the neighbouring group untouched. The member
// pointers behind pp are set when this returns.
QGroupBox* RadioGruppe(QWidget* pEltern, const QString& sTitel, const QString& sZeile,
                       std::initializer_list<TRadio> radios) {
    auto* g = new QGroupBox(sTitel, pEltern);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 0, 4, 0);
    if (!sZeile.isEmpty())
        l->addWidget(new QLabel(sZeile, g));
    for (const TRadio& r : radios) {
        *r.pp = Radio(g, r.sName, QString::fromUtf8(r.sTitel));
        l->addWidget(*r.pp);
    }
    return g;
}

// Fills one grid row with caption, input field and unit, and returns the field. An empty unit
// still gets its label, which keeps the three columns alike.
QLineEdit* Kennwert(QWidget* pEltern, QGridLayout* g, int iZeile, const char* sName, const QString& sTitel,
                    const QString& sEinheit) {
    g->addWidget(new QLabel(sTitel, pEltern), iZeile, 0);
    auto* e = Element<QLineEdit>(pEltern, sName);
    g->addWidget(e, iZeile, 1);
    g->addWidget(new QLabel(sEinheit, pEltern), iZeile, 2);
    return e;
}

// Placed by pixel position, without a layout, because the label sits on the edge of the sketch. It
// starts hidden with a dummy text.
QLabel* Seitenlabel(QWidget* pEltern, const char* sName, int x, int y) {
    auto* l = Element<QLabel>(pEltern, sName, QStringLiteral("xx"));
    l->setGeometry(x, y, 17, 17);
    l->setAlignment(Qt::AlignCenter);
    platform::setColor(l, QColor(255, 255, 128));
    l->hide();
    return l;
}

} // namespace

// The order matters: AufbauSeiten puts GrdVolumen into the page's layout, so the grid has to exist
// first, and VerbindeEreignisse comes last, after the controls have been created.
TVolumen::TVolumen(TEditorKontext& k) : TTeilsystem(k) {
    GrdVolumen = Element<platform::Grid>(&frm.Fenster(), "GrdVolumen");
    AufbauSeiten();
    AufbauHuellflaechenSeite();
    VerbindeEreignisse();
}

TVolumen::~TVolumen() = default;

// Creates the controls of the page: the grid on top and a panel below it with three parts, from
// left to right the commands with total and comment, the neighbour radios, and the orientation
// sketch. It also creates the building figures, which stay hidden but hold their values.
void TVolumen::AufbauSeiten() {
    QWidget* s = frm.TabLueftung;
    CBArt = ZellenListe(s, "CBArt", {QStringLiteral("AB"), QStringLiteral("HH")});
    CBHR = ZellenListe(s, "CBHR");
    CBHR->setToolTip(QStringLiteral("Himmelsrichtung Länge a"));

    auto* unten = new QWidget(s);
    unten->setObjectName(QStringLiteral("PnlVolumenUnten"));
    auto* h = new QHBoxLayout(unten);
    h->setContentsMargins(0, 0, 0, 0);

    // Commands and the comment.
    auto* links = new QVBoxLayout;
    h->addLayout(links);
    LabBefehle = Element<QLabel>(unten, "LabBefehle");
    auto* knoepfe = new QHBoxLayout;
    // Pointers and object names are paired by position, so a new button has to go to the same
    // place in both lists.
    QList<QPushButton*> befehle =
        BaueZeilenknoepfe(unten, knoepfe, {BtnNew, BtnKoerpCopy, BtnDelete, BtnHoch, BtnRunter, BtnSave},
                          {"BtnNew", "BtnKoerpCopy", "BtnDelete", "BtnHoch", "BtnRunter", "BtnSave"},
                          {.bTastenHinweise = true});
    BtnExport = Leistenknopf(unten, knoepfe, "BtnExport", QStringLiteral("export"));
    BtnPrint = Leistenknopf(unten, knoepfe, "BtnPrint", QStringLiteral("drucken"));
    befehle << BtnExport << BtnPrint;
    // Eight buttons of one width fit the page at 1024 pixels; a click leaves the focus where it is.
    for (QPushButton* b : std::as_const(befehle)) {
        b->setFocusPolicy(Qt::TabFocus);
        // 8 · 68 = 544 pixels for the buttons, without the gaps between them.
        b->setFixedWidth(68);
    }
    LabBefehle->hide(); // the buttons carry their own captions
    knoepfe->addStretch(1);
    links->addLayout(knoepfe);
    auto* ergebnis = new QHBoxLayout;
    L1 = Element<QLabel>(unten, "L1", QStringLiteral("Ergebnis der tabellarischen Volumen-Erfassung:"));
    LabErg = Element<QLabel>(unten, "LabErg", Volumen());
    // The room page sets the total of a room it loads.
    QObject::connect(&frm.Modell(), &TEditorModell::RaumVolumenGeaendert, LabErg, [this] { LabErg->setText(Volumen()); });
    LabErg->setMinimumWidth(70);
    LabErg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L3 = Element<QLabel>(unten, "L3", QStringLiteral("m³"));
    ergebnis->addWidget(L1);
    ergebnis->addWidget(LabErg);
    ergebnis->addWidget(L3);
    ergebnis->addStretch(1);
    links->addLayout(ergebnis);
    // The total stays out of sight until step 2 of TimerSchritt shows these three labels.
    L1->hide();
    LabErg->hide();
    L3->hide();
    auto* zeile = new QHBoxLayout;
    links->addLayout(zeile);
    auto* komm = new QVBoxLayout;
    zeile->addLayout(komm, 1);
    LabKomm = Element<QLabel>(unten, "LabKomm", QStringLiteral("Kommentar zum Körper:"));
    komm->addWidget(LabKomm);
    EdKomm = Element<QPlainTextEdit>(unten, "EdKomm");
    EdKomm->setFixedHeight(44);
    EdKomm->setEnabled(false);
    // The comment dialog's limit: a longer text would be cut when it is shown here.
    BegrenzeText(EdKomm, TFrmMemo1::iMaxZeichen);
    komm->addWidget(EdKomm);
    komm->addStretch(1);

    // Neighbour radios of the current row.
    auto* mitte = new QVBoxLayout;
    zeile->addLayout(mitte);
    PnlBeh = Element<QGroupBox>(unten, "PnlBeh");
    auto* gb = new QGridLayout(PnlBeh);
    gb->setContentsMargins(4, 2, 4, 2);
    gb->addWidget(RadioGruppe(PnlBeh, QStringLiteral("Decke"), QStringLiteral("Dachgeschoss darüber"),
                              {{&RBDeckeBeh, "RBDeckeBeh", "beheizt"}, {&RBDeckeNBeh, "RBDeckeNBeh", "nicht beheizt"}}),
                  0, 0);
    gb->addWidget(RadioGruppe(PnlBeh, QStringLiteral("Boden"), QStringLiteral("Kellergeschoss darunter"),
                              {{&RBBodenBeh, "RBBodenBeh", "beheizt"}, {&RBBodenNBeh, "RBBodenNBeh", "nicht beheizt"}}),
                  0, 1);
    PnlBehG = Element<QGroupBox>(unten, "PnlBehG");
    auto* gg = new QGridLayout(PnlBehG);
    gg->setContentsMargins(4, 2, 4, 2);
    gg->addWidget(RadioGruppe(PnlBehG, QStringLiteral("Giebel/Wand 1 gegen"), QString(),
                              {{&RBBeheiztG1, "RBBeheiztG1", "beheizt"},
                               {&RBUnBeheiztG1, "RBUnBeheiztG1", "nicht beheizt"},
                               {&RBAussenG1, "RBAussenG1", "außen"}}),
                  0, 0);
    gg->addWidget(RadioGruppe(PnlBehG, QStringLiteral("Giebel/Wand 2 gegen"), QString(),
                              {{&RBBeheiztG2, "RBBeheiztG2", "beheizt"},
                               {&RBUnBeheiztG2, "RBUnBeheiztG2", "nicht beheizt"},
                               {&RBAussenG2, "RBAussenG2", "außen"}}),
                  0, 1);
    // Both panels stand in the same column and start hidden; a hidden widget takes no space in a
    // Qt layout, so a panel shown alone moves up.
    PnlBeh->hide();
    PnlBehG->hide();
    mitte->addWidget(PnlBeh);
    mitte->addWidget(PnlBehG);
    mitte->addStretch(1);

    // The orientation display.
    auto* rechts = new QVBoxLayout;
    h->addLayout(rechts);
    auto* skizze = new QWidget(unten);
    skizze->setObjectName(QStringLiteral("PnlDetail"));
    // The sketch of 130 pixels has a margin of 11 on both sides: 11 + 130 + 11 = 152. The side
    // labels are 17 wide, so 135 puts them flush with the far edge (135 + 17 = 152) and 67 about
    // in the middle.
    skizze->setFixedSize(152, 152);
    ImageDetail = Element<QLabel>(skizze, "ImageDetail");
    ImageDetail->setGeometry(11, 11, 130, 130);
    ImageDetail->setScaledContents(true);
    // The numbers run counter-clockwise from the top: 1 top, 2 left, 3 bottom, 4 right. The labels
    // overlap the sketch by a few pixels and stay visible because they are created after
    // ImageDetail, and Qt stacks later siblings on top.
    LabHR1 = Seitenlabel(skizze, "LabHR1", 67, 0);
    LabHR2 = Seitenlabel(skizze, "LabHR2", 0, 67);
    LabHR3 = Seitenlabel(skizze, "LabHR3", 67, 135);
    LabHR4 = Seitenlabel(skizze, "LabHR4", 135, 67);
    rechts->addWidget(skizze);
    rechts->addStretch(1);
    h->addStretch(1);

    // Building figures: the record's working copies, never shown.
    GroupBox1 = Element<QGroupBox>(s, "GroupBox1", QStringLiteral("Art der Volumenerfassung "));
    {
        auto* v = new QVBoxLayout(GroupBox1);
        RB_Berechn = Radio(GroupBox1, "RB_Berechn", QStringLiteral("berechnetes Volumen"));
        RB_Manuell = Radio(GroupBox1, "RB_Manuell", QStringLiteral("manuelle Volumeneingabe"));
        RB_Tabelle = Radio(GroupBox1, "RB_Tabelle", QStringLiteral("Volumenermittlung oder Korrektur"));
        for (auto* r : {RB_Berechn, RB_Manuell, RB_Tabelle})
            v->addWidget(r);
    }
    GroupBox2 = Element<QGroupBox>(s, "GroupBox2", QStringLiteral("Diese Daten werden in die Berechnung übernommen "));
    {
        auto* g = new QGridLayout(GroupBox2);
        EdVE = Kennwert(GroupBox2, g, 0, "EdVE", QStringLiteral("Gebäudevolumen Ve"), QStringLiteral("m³"));
        EdAN = Kennwert(GroupBox2, g, 1, "EdAN", QStringLiteral("Gebäudenutzfläche AN"), QStringLiteral("m²"));
        EdV = Kennwert(GroupBox2, g, 2, "EdV", QStringLiteral("beheiztes Luftvolumen V"), QStringLiteral("m³"));
        EdAnzG = Kennwert(GroupBox2, g, 3, "EdAnzG", QStringLiteral("Anzahl der Vollgeschosse"), QString());
        EdAnzW = Kennwert(GroupBox2, g, 4, "EdAnzW", QStringLiteral("Anzahl der Wohneinheiten"), QString());
        EdGH = Kennwert(GroupBox2, g, 5, "EdGH", QStringLiteral("Höhe"), QStringLiteral("m"));
        EdEBF = Kennwert(GroupBox2, g, 6, "EdEBF", QStringLiteral("Beheizbare Wohnfläche "), QStringLiteral("m²"));
        // These two fields show values and take no typing; without focus the Tab key passes them
        // by as well.
        EdAN->setReadOnly(true);
        EdV->setReadOnly(true);
        EdAN->setFocusPolicy(Qt::NoFocus);
        EdV->setFocusPolicy(Qt::NoFocus);
        // Enough for a height such as "12,5".
        EdGH->setMaxLength(4);
    }
    GroupBox1->hide();
    GroupBox2->hide();

    auto* v = SeitenLayout(s);
    // Adding the grid to this layout moves it from the main window to the page. Its stretch of 1
    // gives it the spare height, while the panel below keeps its own.
    v->addWidget(GrdVolumen, 1);
    v->addWidget(unten);
}

// Writes the total to the model first, then to the label directly, so the display does not depend
// on the model sending RaumVolumenGeaendert.
void TVolumen::SetzeVolumen(const QString& sWert) {
    frm.Modell().SetzeRaumVolumen(sWert);
    LabErg->setText(sWert);
}

// ---- Hooks ------------------------------------------------------------------------------------------

void TVolumen::Vorbereiten() {
    InitGrdVolumen();
    SetzeAnsichtsmodus();
}

void TVolumen::Erstellen() {
    LoeschKZReset();
    LadeCBHimmelsrichtung();
    IDsEintragen();
    InitGridSpalten();
}

void TVolumen::Anzeigen() {
    SetzeZellenStatus();
    FormatiereGrdVolumen();
}

// Called once per step while a room is loaded. The steps build on each other: the total needs the
// rows read in Koerper, and the copy taken in Heizflaechen needs the computed volumes.
void TVolumen::AuswahlRaum(TRaumSchritt eSchritt) {
    switch (eSchritt) {
    case TRaumSchritt::Koerper:
        // Has to run before the grid is emptied, while the previous room's rows can still be
        // compared with m_zeilenGespeichert.
        MeldeNichtGespeichert();
        LeereGrdVolumen();
        DatenEinlesen();
        break;
    case TRaumSchritt::Volumen: {
        // A table that could not be read gives the room no volume of its own.
        const TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
        // A volume entered by hand for the heat load is kept. When no room service is found,
        // nothing counts as entered by hand and the total is computed.
        if (HaeltRaum() && (!raeume || !raeume->HeizlastManuell()))
            BerechneVolumenSumme();
        // Called as if the user had clicked, since loading a room does not click into the grid.
        GrdVolumenClick();
        break;
    }
    case TRaumSchritt::Heizflaechen:
        SetzeZellenStatus();
        // The rows as loaded and shown (volumes computed, unused cells emptied) stand for what
        // the table holds.
        m_zeilenGespeichert = HaeltRaum() ? Zeilen() : std::vector<TKoerperZeile>{};
        // Kept together with the rows, because the model may already have moved on to another room
        // when they are needed again.
        m_sRaumNameImGrid = frm.Modell().Raum().sRaumName;
        break;
    }
}

// Does the volume page's share of one timer tick: floor area in step 2, total in step 3, cell
// formats in step 4. Other step numbers pass without effect.
void TVolumen::TimerSchritt(int iSchritt, TTimerTick& t) {
    const TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
    switch (iSchritt) {
    case 2: // floor area, from the rows of a room only (not from a table that could not be read)
        L1->setVisible(true);
        L3->setVisible(true);
        LabErg->setVisible(true);
        if (HaeltRaum() && (!raeume || !raeume->GrundflaecheManuell()))
            BerechneGrundflaeche();
        break;
    case 3: // volume total
        // Noted before the total is recomputed, so that whoever handles the tick can compare old
        // and new. It is filled in even if the total is not computed this time.
        t.sVolumenVorher = Volumen();
        if (HaeltRaum() && (!raeume || !raeume->HeizlastManuell()))
            BerechneVolumenSumme();
        break;
    case 4: { // live formatting: never the cell being typed in
        const int iZeile = GrdVolumen->currentGridRow();
        // Row 0 is the header, and a row with "1" in this column is locked; neither is formatted
        // here.
        if (iZeile > 0 && GrdVolumen->cell(iSpalteUebernommen, iZeile) != QLatin1String("1")) {
            FormatiereVolumenSpalte(iSpalteVolumen);
            const int iSpalte = GrdVolumen->currentGridCol();
            // From the description, the count or the volume the whole grid is formatted. From
            // measures a to c only the other measure columns of the grid are, and from d to Beta
            // nothing beyond the volume column above.
            if (iSpalte == 3 || iSpalte == 5 || iSpalte == iSpalteVolumen) {
                FormatiereGrdVolumen();
            } else if (iSpalte >= KoerperSpalte::A && iSpalte <= KoerperSpalte::C) {
                // With the cursor in column 8, columns 7 and 9 to 15 are formatted; column 8 waits
                // until the cursor has left it, so the text does not change under the user's
                // hands.
                for (int c = KoerperSpalte::A; c <= KoerperSpalte::Beta; ++c)
                    if (c != iSpalte)
                        FormatiereVolumenSpalte(c);
            }
        }
        break;
    }
    default:
        break;
    }
}

void TVolumen::Taste(int iTaste) {
    // Both the outer page and the page with the body table must be in front; otherwise F8 or F10
    // would add rows to a table the user cannot see.
    if (!platform::isActivePage(frm.TabRaumdaten) || !platform::isActivePage(frm.TabLueftung))
        return;
    if (iTaste == Qt::Key_F8)
        BtnNewClick();
    else if (iTaste == Qt::Key_F10)
        BtnKoerpCopyClick();
}

bool TVolumen::PruefeVorSpeichern() {
    // The checks run from left to right and stop at the first that fails, so later ones can rely
    // on the earlier ones having passed.
    return PruefeAbmessungen(0) && PruefeVolumenZeilen(0) && PruefeVolumen() && PruefeHimmelsrichtung();
}

// Without a room's rows in the grid there is nothing of the table to save.
void TVolumen::Speichern() {
    // Taken before VolumenDatenSpeichern can change the marks, so that SpeichernVerworfen can
    // bring them back if the save is dropped.
    m_vorSpeichern = Vorgemerkt();
    if (HaeltRaum())
        VolumenDatenSpeichern();
}

// The envelope rows of deleted bodies still go with the next save.
void TVolumen::SpeichernVerworfen() {
    if (m_vorSpeichern)
        SetzeVorgemerkt(*m_vorSpeichern);
    // Emptied so that a second call cannot restore marks from an older save.
    m_vorSpeichern.reset();
}

// The room's losses and heat load follow the saved bodies, also when the last body went.
void TVolumen::NachSpeichern() {
    if (!HaeltRaum())
        return;
    // Row 0 is the header, so more than one row means at least one body. With no body left, the
    // losses need a new calculation only if envelope surfaces were deleted.
    if (GrdVolumen->rows() > 1) {
        if (!ErzeugeKorrekturflaechen())
            return;
    } else if (!m_bKorFlaechenGeloescht) {
        return;
    }
    // The recalculation goes to the editor's current room, so it is left out when the rows in the
    // grid belong to a different one.
    if (auto* raeume = frm.FindeDienst<TRaeumeDienst>(); raeume && HaeltAktuellenRaum())
        raeume->RaumNeuBerechnen();
}

// Moving the focus off the body table lets it finish its edit.
void TVolumen::Schliessen() {
    if (platform::isTabVisible(frm.TabLueftung) && GrdVolumen->hasFocus())
        if (auto* raeume = frm.FindeDienst<TRaeumeDienst>())
            raeume->FokusAufRaumname();
}

// ---- Envelope rows of the bodies ----------------------------------------------------------------------

bool TVolumen::ErzeugeKorrekturflaechen() {
    // Generates the envelope surfaces from all rows in the grid, using the model's defaults for
    // roof pitch and components. The target is m_raumImGrid, the room the rows came from, not the
    // room selected at the moment. Returns false without such a room, and NachSpeichern then skips
    // the recalculation.
    if (!m_raumImGrid)
        return false;
    const TEditorModell::THuellVorgaben& v = frm.Modell().HuellVorgaben();
    TGeneratorKontext k;
    k.dDachneigung = v.dDachneigung;
    k.aBauteilVorgabe = v.aBauteilVorgabe;
    const THuellRaum raum{*m_raumImGrid, frm.dFlaechenfaktor, frm.Modell().DIN(), v.iZiel};
    return ErzeugeKorrekturflaechenRaum(frm.sAliasTemp, raum, Zeilen(), k);
}

// Removes the envelope surfaces of one body of the room in the grid; without a room it does
// nothing.
void TVolumen::LoescheKorFlaechen(const QString& sKoerperID) {
    // The leading :: is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    if (m_raumImGrid)
        ::LoescheKorFlaechen(frm.sAliasTemp, *m_raumImGrid, sKoerperID);
}
