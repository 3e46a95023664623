#include "editor/surfaces/TVerteilerSeite.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/KatalogHersteller.h"
#include "editor/surfaces/TFrmVerteilerInfo.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/Verteiler.h"
#include "common/TBib.h"
#include "common/VerteilerSaetze.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridLeave.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

namespace V = Spalten::QOR_Verteiler;

} // namespace

TVerteilerSeite::TVerteilerSeite(TEditorKontext& k) : TTeilsystem(k) {
    GBVerteiler = Element<QGroupBox>(frm.TabHK, "GBVerteiler", QStringLiteral("Verteiler"));
    auto* v = new QVBoxLayout(GBVerteiler);
    // Narrow side margins leave the grid the width its columns need.
    {
        const QMargins m = v->contentsMargins();
        v->setContentsMargins(3, m.top(), 3, m.bottom());
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(4);
    // On the circuit page Enter belongs to its fields.
    const TLeistenArt art{.bOhneEnter = true};
    BaueZeilenknoepfe(GBVerteiler, knoepfe,
                      {BtnNeuVerteiler, BtnKopiereVerteiler, BtnLoescheVerteiler, BtnVerteilerHoch,
                       BtnVerteilerRunter, BtnVerteilerSpeichern},
                      {"BtnNeuVerteiler", "BtnKopiereVerteiler", "BtnLoescheVerteiler", "BtnVerteilerHoch",
                       "BtnVerteilerRunter", "BtnVerteilerSpeichern"},
                      art);
    knoepfe->addSpacing(20);
    BitBtn2 = Leistenknopf(GBVerteiler, knoepfe, "BitBtn2", QStringLiteral("Verteilermerkmale"), art);
    knoepfe->addStretch(1);
    v->addLayout(knoepfe);

    GrdVerteiler = Element<platform::Grid>(GBVerteiler, "GrdVerteiler");
    // Before the page's own handlers: a change that a cell exit stores is stored after it is noted.
    m_eingabe = new platform::GridInput(GrdVerteiler);
    GrdVerteiler->setWordWrap(true);
    v->addWidget(GrdVerteiler, 1);

    PnlDFAnz = Element<QWidget>(GBVerteiler, "PnlDFAnz");
    auto* h = new QHBoxLayout(PnlDFAnz);
    h->setContentsMargins(0, 0, 0, 0);
    MemoDFAnz = Element<QPlainTextEdit>(PnlDFAnz, "MemoDFAnz");
    MemoDFAnz->setReadOnly(true);
    MemoDFAnz->setPlainText(QStringLiteral("Für Verteiler mit Durchflussanzeige muss \n"
                                           "kein Hersteller und keine Typenbezeichnung \n"
                                           "gewählt werden. Einstellungen werden  in \n"
                                           "Liter/Minute berechnet."));
    MemoDFAnz->setFixedSize(320, 76);
    h->addWidget(MemoDFAnz);
    h->addStretch(1);
    PnlDFAnz->hide();
    v->addWidget(PnlDFAnz);
    GBVerteiler->hide();

    CBAusstattung = ZellenListe(GBVerteiler, "CBAusstattung", VerteilerAusstattungen());
    CBHerst = ZellenListe(GBVerteiler, "CBHerst", VerteilerHersteller());
    CBVertTyp = ZellenListe(GBVerteiler, "CBVertTyp");
    CBRohrAbm = ZellenListe(GBVerteiler, "CBRohrAbm", VerteilerRohre());

    const auto klick = [](QPushButton* b, auto f) { QObject::connect(b, &QPushButton::clicked, b, f); };
    klick(BtnNeuVerteiler, [this] { BtnNeuVerteilerClick(); });
    klick(BtnKopiereVerteiler, [this] { BtnNeuVerteilerClick(); });
    klick(BtnLoescheVerteiler, [this] { BtnLoescheVerteilerClick(); });
    klick(BtnVerteilerHoch, [this] { BtnVerteilerHochClick(); });
    klick(BtnVerteilerRunter, [this] { BtnVerteilerRunterClick(); });
    klick(BtnVerteilerSpeichern, [this] { BtnVerteilerSpeichernClick(); });
    klick(BitBtn2, [this] { BitBtn2Click(); });
    QObject::connect(GrdVerteiler, &platform::Grid::cellChanged, GrdVerteiler,
                     [this](int c, int r) { GrdVerteilerCellChanged(c, r); });
    QObject::connect(GrdVerteiler, &platform::Grid::cellExit, GrdVerteiler,
                     [this](int c, int r) { GrdVerteilerCellExit(c, r); });
    // A manifold typed into and then left for the tree or another field is saved too.
    platform::onLeaveAfterEdit(GrdVerteiler, [this](int c, int r) { GrdVerteilerCellExit(c, r); });
    QObject::connect(CBHerst, &QComboBox::currentIndexChanged, CBHerst, [this] { CBHerstChange(); });
    QObject::connect(CBRohrAbm, &QComboBox::currentIndexChanged, CBRohrAbm, [this] { CBRohrAbmChange(); });
    QObject::connect(CBAusstattung, &QComboBox::currentIndexChanged, CBAusstattung,
                     [this] { CBAusstattungChange(); });
}

TVerteilerSeite::~TVerteilerSeite() = default;

// ---- Set-up -----------------------------------------------------------------------------------------

void TVerteilerSeite::InitGrdVerteiler() {
    using platform::ColumnKind;
    using platform::GridColumn;
    const auto spalte = [](const QString& sKopf, int iBreite, const QString& sFeld, bool bVerborgen = false) {
        platform::GridTableColumn c;
        c.look = GridColumn{sKopf, iBreite, ColumnKind::Text, false, bVerborgen};
        c.field = sFeld;
        return c;
    };
    m_spalten = std::make_unique<platform::GridTable>(std::vector<platform::GridTableColumn>{
        spalte(QStringLiteral(" Nr."), 50, V::LfdNr),
        spalte(QStringLiteral(" Bezeichnung"), 200, V::Bezeichnung),
        spalte(QStringLiteral(" Verteiler-\n Merkmale"), 120, V::Ausstattung),
        spalte(QStringLiteral(" Verteiler-\n Hersteller"), 100, V::Hersteller),
        spalte(QStringLiteral(" Hersteller-\n Typenbezeichnung"), 170, V::VTyp),
        spalte(QStringLiteral(" Länge der Verteilerzuleitung\n (Vor-u.Rücklauf)\n [m]"), 150, V::LaengeZul),
        spalte(QStringLiteral(" Rohr- \n dimension\n (Zuleitung)"), 60, V::Rohrabmessung),
        spalte(QStringLiteral(" Rohrinnen-\n Durchm.\n [mm]"), 120, V::InnenDurchm),
        spalte(QString(), 0, V::ID, true),
    });
    m_spalten->setUp(*GrdVerteiler);
    TBib::SetzeTextSpalten(GrdVerteiler->cells(), *m_spalten, V::Tabelle);
    GrdVerteiler->setEditControlHandler([this](int c, int r) { return GrdVerteilerGetEditControl(c, r); });
    GrdVerteiler->setKeyPressHandler([this](int c, int, QChar& k) { GrdVerteilerKeyPress(c, k); });
    GrdVerteiler->setMinimumHeight(180);
    // Beside the circuit's groups the widths above scroll sideways with our font: the columns
    // shrink toward what their captions and the fixed items need (cells wrap at blanks).
    std::vector<QStringList> ganz(VerteilerSpalte::Anzahl);
    ganz[VerteilerSpalte::Nr] = {QStringLiteral("001")};
    ganz[VerteilerSpalte::Ausstattung] = platform::wordsOf(VerteilerAusstattungen());
    ganz[VerteilerSpalte::Hersteller] = platform::wordsOf(VerteilerHersteller());
    ganz[VerteilerSpalte::Rohrabm] = VerteilerRohre();
    platform::keepColumnsFitted(*GrdVerteiler, ganz);
}

void TVerteilerSeite::Vorbereiten() {
    InitGrdVerteiler();
    // The group stands beside the circuit's own groups of the circuit page, where it has the
    // page's height and its grid shows many manifolds without scrolling.
    NeueSpalte(frm.TabHK, GBVerteiler, 100);
    if (auto* fbh = frm.Teil<THeizflaechen>())
        fbh->BeiVerteilerWahl([this] { CBVerteilerChange(); });
    QObject::connect(frm.PageControl2, &QTabWidget::currentChanged, frm.PageControl2, [this] {
        if (frm.PageControl2->currentWidget() == frm.TabFBH)
            TabFBHEnter();
    });
}

// The makers of the catalogue join the fixed ones, so that every catalogue type can be chosen.
void TVerteilerSeite::NachLaden() {
    QStringList slKatalog;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff - LadeCBVertTyp !")},
                                   [&] { slKatalog = LeseVerteilerKatalogHersteller(frm.sAliasMain); });
    CBHerst->clear();
    CBHerst->addItems(HerstellerMitKatalog(VerteilerHersteller(), slKatalog));
}

// ---- Loading and saving -----------------------------------------------------------------------------

void TVerteilerSeite::VerteilerDatenEinlesen() {
    const auto laden = frm.LadeDaten();
    m_sPjID = frm.Modell().ProjektID();
    m_sHKID = frm.Modell().HKID();
    QList<TQOR_VerteilerZeile> zeilen;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-Verteiler-DatenEinlesen !")},
        [&] { zeilen = LeseVerteiler(frm.sAliasTemp, m_sPjID, m_sHKID); });
    m_spalten->loadRecords(GrdVerteiler->cells(), zeilen);
    m_eingabe->stored();
    if (GrdVerteiler->rows() > 1)
        GrdVerteiler->selectCell(VerteilerSpalte::Bezeichnung, 1);
}

bool TVerteilerSeite::VerteilerDatenSpeichern() {
    if (m_sHKID.isEmpty())
        return false; // no circuit loaded: nothing to store
    const std::vector<platform::db::ColumnValues> zeilen = m_spalten->gather(
        GrdVerteiler->cells(), V::ID,
        [this](int r, platform::db::ColumnValues& werte) {
            platform::db::setColumnValue(werte, V::LfdNr, LfdNrText(r));
            platform::db::setColumnValue(werte, V::PjId, m_sPjID);
            platform::db::setColumnValue(werte, V::HKID, m_sHKID);
            return true;
        },
        [] { return TBib::NeueID(); });
    const bool bGespeichert = SpeichereVerteilerZeilen(frm.sAliasTemp, m_sPjID, m_sHKID, zeilen);
    if (bGespeichert) {
        // The grid shows the numbers the table now holds.
        Nummeriere();
        m_eingabe->stored();
        LadeCBVerteiler();
    }
    return bGespeichert;
}

void TVerteilerSeite::LadeCBVertTyp() {
    CBVertTyp->clear();
    const int r = AktuelleZeile();
    if (r < 1)
        return;
    const QString sHersteller = GrdVerteiler->cell(VerteilerSpalte::Hersteller, r);
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff - LadeCBVertTyp !")}, [&] {
        CBVertTyp->addItems(LeseVerteilerTypen(frm.sAliasMain, sHersteller));
    });
}

void TVerteilerSeite::LadeCBVerteiler() {
    auto* fbh = frm.Teil<THeizflaechen>();
    if (!fbh)
        return;
    slVerteiler.clear();
    if (frm.Modell().HKID().isEmpty()) {
        fbh->ZeigeVerteilerAuswahl({});
        return;
    }
    QList<TQOR_VerteilerZeile> zeilen;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-LadeCBVerteiler !")}, [&] {
        zeilen = LeseVerteiler(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID());
    });
    QStringList slNamen;
    for (const TQOR_VerteilerZeile& z : zeilen) {
        slNamen << z.sBezeichnung;
        slVerteiler << z.sID.leftJustified(14, QLatin1Char(' '), true) + z.sBezeichnung;
    }
    slNamen.sort(Qt::CaseInsensitive);
    fbh->ZeigeVerteilerAuswahl(slNamen);
}

void TVerteilerSeite::UpdateVerteilerNameInDB(const QString& sID, const QString& sName) {
    platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Datenbank-Zugriff-UpdateVerteilerNameInDB !")},
        [&] { SetzeVerteilerNamen(frm.sAliasTemp, m_sPjID, m_sHKID, sID, sName); });
}

std::optional<bool> TVerteilerSeite::VerteilerVerwendet(const QString& sID) {
    std::optional<bool> verwendet;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-VerteilerVerwendet !")},
        [&] { verwendet = IstVerteilerVerwendet(frm.sAliasTemp, m_sPjID, m_sHKID, sID); });
    return verwendet;
}

// ---- Row buttons ------------------------------------------------------------------------------------

int TVerteilerSeite::AktuelleZeile() const {
    const int r = GrdVerteiler->currentGridRow();
    return r >= 1 && r < GrdVerteiler->rows() ? r : 0;
}

void TVerteilerSeite::Nummeriere() {
    SetzeLaufnummern(*GrdVerteiler, VerteilerSpalte::Nr);
}

void TVerteilerSeite::BtnNeuVerteilerClick() {
    using namespace VerteilerSpalte;
    const int r = AktuelleZeile();
    const int iNeu =
        r >= 1 && r < GrdVerteiler->rows() - 1 ? GrdVerteiler->insertRow(r + 1) : GrdVerteiler->appendRow();
    m_eingabe->changed(); // input until stored
    GrdVerteiler->selectCell(Bezeichnung, iNeu);
    GrdVerteiler->setCell(ID, iNeu, TBib::NeueID());
    GrdVerteiler->setCell(Bezeichnung, iNeu, NeuerVerteilerName(iNeu));
    GrdVerteiler->setCell(Ausstattung, iNeu, VerteilerWerte::sMitAnzeige);
    GrdVerteiler->setCell(Hersteller, iNeu, VerteilerWerte::sAndererHersteller);
    GrdVerteiler->setCell(Rohrabm, iNeu, VerteilerWerte::sRohrVorgabe);
    GrdVerteiler->setCell(InnenDurchm, iNeu, VerteilerWerte::sInnenVorgabe);
    Nummeriere();
    // A further manifold takes the data of the one above.
    if (iNeu >= 2)
        GrdVerteiler->copyRow(iNeu - 1, iNeu, {Nr, Bezeichnung, ID});
    // Stored at once: the underfloor page offers it, and leaving the circuit does not lose it.
    VerteilerDatenSpeichern();
}

void TVerteilerSeite::BtnLoescheVerteilerClick() {
    const int r = AktuelleZeile();
    if (r < 1)
        return; // the header row is never touched
    const std::optional<bool> verwendet = VerteilerVerwendet(GrdVerteiler->cell(VerteilerSpalte::ID, r));
    // A failed check refuses the delete: a manifold in use must not lose its row.
    if (!verwendet)
        return;
    if (*verwendet) {
        platform::showMessage(QStringLiteral("Der Verteiler wird verwendet und deshalb nicht gelöscht !"),
                              QStringLiteral("Hinweis"));
        return;
    }
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes) {
        GrdVerteiler->deleteRow(r);
        m_eingabe->changed();
    }
    Nummeriere();
    VerteilerDatenSpeichern();
}

// The moved manifold is stored at once; a click that moves nothing stores nothing, and a move whose
// store failed is undone.
void TVerteilerSeite::Vertausche(int iSchritt) {
    VerschiebeUndSpeichere(*GrdVerteiler, VerteilerSpalte::Nr, iSchritt,
                           [this] { return VerteilerDatenSpeichern(); });
}

void TVerteilerSeite::BtnVerteilerHochClick() {
    Vertausche(-1);
}

void TVerteilerSeite::BtnVerteilerRunterClick() {
    Vertausche(1);
}

void TVerteilerSeite::BtnVerteilerSpeichernClick() {
    if (GrdVerteiler->isEditing())
        GrdVerteiler->commitEditor();
    VerteilerDatenSpeichern();
    if (const int r = AktuelleZeile())
        TraegtNamenEin(r);
}

// ---- Grid events ------------------------------------------------------------------------------------

void TVerteilerSeite::GrdVerteilerCellChanged(int ACol, int) {
    if (ACol == VerteilerSpalte::Bezeichnung)
        bVerteilerNameGeaendert = true;
}

void TVerteilerSeite::GrdVerteilerCellExit(int ACol, int ARow) {
    if (ARow < 1 || ARow >= GrdVerteiler->rows())
        return;
    const QString sName = GrdVerteiler->cell(VerteilerSpalte::Bezeichnung, ARow);
    if (ACol == VerteilerSpalte::Bezeichnung && sName.size() > VerteilerWerte::iNameLaengeMax) {
        platform::showMessage(QStringLiteral("Die max. Feldlänge beträgt 50 Zeichen !"),
                              QStringLiteral("Hinweis"));
        GrdVerteiler->setCell(VerteilerSpalte::Bezeichnung, ARow, sName.left(VerteilerWerte::iNameLaengeMax));
    }
    VerteilerDatenSpeichern();
    TraegtNamenEin(ARow);
}

// A changed name reaches the underfloor rows that refer to the manifold: in the table and in the
// underfloor grid.
void TVerteilerSeite::TraegtNamenEin(int iZeile) {
    if (!bVerteilerNameGeaendert)
        return;
    const QString sName = GrdVerteiler->cell(VerteilerSpalte::Bezeichnung, iZeile);
    const QString sID = GrdVerteiler->cell(VerteilerSpalte::ID, iZeile);
    UpdateVerteilerNameInDB(sID, sName);
    if (auto* fbh = frm.Teil<THeizflaechen>())
        fbh->BenenneVerteilerUm(sID, sName);
    bVerteilerNameGeaendert = false;
}

void TVerteilerSeite::GrdVerteilerKeyPress(int ACol, QChar& Key) {
    if (ACol == VerteilerSpalte::LaengeZul && (Key < QLatin1Char(',') || Key > QLatin1Char('9')))
        Key = QLatin1Char('\r');
    if (ACol != VerteilerSpalte::Bezeichnung)
        Key = platform::decimalCommaKey(Key);
}

QWidget* TVerteilerSeite::GrdVerteilerGetEditControl(int ACol, int) {
    switch (ACol) {
    case VerteilerSpalte::Ausstattung:
        return CBAusstattung;
    case VerteilerSpalte::Hersteller:
        return CBHerst;
    case VerteilerSpalte::VTyp:
        LadeCBVertTyp();
        return CBVertTyp;
    case VerteilerSpalte::Rohrabm:
        return CBRohrAbm;
    default:
        return nullptr;
    }
}

void TVerteilerSeite::CBHerstChange() {
    if (const int r = AktuelleZeile())
        GrdVerteiler->setCell(VerteilerSpalte::VTyp, r, QString());
}

// The inner diameter follows the chosen pipe size; any other text changes nothing.
void TVerteilerSeite::CBRohrAbmChange() {
    SetzeInnendurchmesser(CBRohrAbm->currentText());
}

// A features change looks the inner diameter up again, from the row's own pipe size (not from the
// text the pipe combo last held for another row).
void TVerteilerSeite::CBAusstattungChange() {
    if (const int r = AktuelleZeile())
        SetzeInnendurchmesser(GrdVerteiler->cell(VerteilerSpalte::Rohrabm, r));
}

void TVerteilerSeite::SetzeInnendurchmesser(const QString& sRohr) {
    const int r = AktuelleZeile();
    if (r < 1)
        return;
    if (const std::optional<QString> sInnen = VerteilerInnendurchmesser(sRohr))
        GrdVerteiler->setCell(VerteilerSpalte::InnenDurchm, r, *sInnen);
}

void TVerteilerSeite::BitBtn2Click() {
    TFrmVerteilerInfo dlg(&frm.Fenster(), frm.sAliasMain);
    const QRect f = frm.Fenster().frameGeometry();
    dlg.SetzePosition(f.top() + 150, f.left() + (f.width() - dlg.width()) / 2);
    platform::execModal(dlg);
}

void TVerteilerSeite::TabFBHEnter() {
    LadeCBVerteiler();
}

// The chosen name's identifier into column 21 of the underfloor row; with several manifolds of
// one name the last in the list wins.
void TVerteilerSeite::CBVerteilerChange() {
    auto* fbh = frm.Teil<THeizflaechen>();
    if (!fbh)
        return;
    const QString sName = fbh->GewaehlterVerteiler();
    for (const QString& s : slVerteiler)
        if (s.mid(14) == sName)
            fbh->SetzeVerteilerDerAktuellenZeile(s.left(14));
}

// ---- Hooks ---------------------------------------------------------------------------------------------

// Another circuit became current: its manifolds, and the underfloor page's choice of them. The
// group stands with the circuit chosen, not a tick later, which would move the page under the
// planner's pointer.
void TVerteilerSeite::AuswahlHeizkreis() {
    VerteilerDatenEinlesen();
    LadeCBVerteiler();
    ZeigeGruppe();
}

void TVerteilerSeite::TimerSchritt(int iSchritt, TTimerTick&) {
    if (iSchritt == 6)
        ZeigeGruppe();
}

// The group is shown only for an underfloor circuit; the flow-indicator hint only for a selected
// manifold with flow indicators.
void TVerteilerSeite::ZeigeGruppe() {
    const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    GBVerteiler->setVisible(s && s->IstFBH());
    const int r = AktuelleZeile();
    PnlDFAnz->setVisible(r >= 1 &&
                         GrdVerteiler->cell(VerteilerSpalte::Ausstattung, r) == VerteilerWerte::sMitAnzeige);
}

// "Speichern und zurück": input the table does not hold yet (a name still being edited, or one
// whose store failed) reaches it and the underfloor rows.
void TVerteilerSeite::Speichern() {
    if (!m_eingabe->takeForAction())
        return;
    GrdVerteiler->commitEditor();
    m_bNameVorSpeichern = bVerteilerNameGeaendert;
    // A failed store has said so: the name waits for the next try.
    if (!VerteilerDatenSpeichern())
        return;
    if (const int r = AktuelleZeile())
        TraegtNamenEin(r);
}

// The save was rolled back: the grid's input, and a name still to be carried into the underfloor
// rows, wait for the next try.
void TVerteilerSeite::SpeichernVerworfen() {
    m_eingabe->giveBack();
    if (m_bNameVorSpeichern)
        bVerteilerNameGeaendert = *m_bNameVorSpeichern;
    m_bNameVorSpeichern.reset();
}
