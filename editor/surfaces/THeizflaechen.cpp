#include "editor/surfaces/THeizflaechen.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Why an incomplete row was not stored: a cell's exit stores complete rows only. Names the first
// cell the row lacks.
QString Unvollstaendig(int iZeile, const QString& sZelle) {
    return QStringLiteral("Zeile %1 ist noch nicht vollständig erfasst: es fehlt noch \"%2\". Eine Zeile wird "
                          "beim Verlassen einer Zelle erst gespeichert, wenn sie vollständig erfasst ist.")
        .arg(iZeile)
        .arg(sZelle);
}

QString OhneBauart(int iZeile) {
    return QStringLiteral("Zeile %1 hat noch keine Bauart: eine Zeile ohne Bauart wird nicht gespeichert.")
        .arg(iZeile);
}

// The cells a radiator row or a zone needs, by the names of their columns.
QString HKZellenName(int iSpalte) {
    switch (iSpalte) {
    case HKSpalte::Hoehe:
        return QStringLiteral("Höhe");
    case HKSpalte::Laenge:
        return QStringLiteral("Länge");
    case HKSpalte::Tiefe:
        return QStringLiteral("Tiefe");
    case HKSpalte::Nischenhoehe:
        return QStringLiteral("Nischenhöhe");
    default:
        return QStringLiteral("Leistung");
    }
}

QString FBHZellenName(int iSpalte) {
    switch (iSpalte) {
    case FBHSpalte::Belag:
        return QStringLiteral("Bodenbelag");
    case FBHSpalte::Flaeche:
        return QStringLiteral("Fläche");
    case FBHSpalte::Abstand:
        return QStringLiteral("Verlegeabstand");
    case FBHSpalte::Rohrabm:
        return QStringLiteral("Rohrabmessung");
    case FBHSpalte::InDurch:
        return QStringLiteral("Innendurchmesser");
    case FBHSpalte::Aufbau:
        return QStringLiteral("Fußbodenaufbau");
    default:
        return QStringLiteral("Estrichüberdeckung");
    }
}

const QString sTabelleHK = QStringLiteral("Heizkörper/Ventile");

// What `luecke` says of the first row it finds not stored as it stands; empty when none is.
QString ErsteLuecke(const platform::Grid& grid, const std::function<QString(int)>& luecke) {
    for (int r = 1; r < grid.rows(); ++r)
        if (QString s = luecke(r); !s.isEmpty())
            return s;
    return {};
}

} // namespace

THeizflaechen::THeizflaechen(TEditorKontext& k) : TTeilsystem(k) {
    AufbauSeiten();
}

THeizflaechen::~THeizflaechen() = default;

void THeizflaechen::AufbauSeiten() {
    AufbauSeiteHK();

    AufbauSeiteFBH();

    // Circuit page: marker of an underfloor-heating circuit.
    PanelFBH = Element<QWidget>(frm.TabHK, "PanelFBH");
    PanelFBH->setGeometry(8, 8, 400, 100);
    PanelFBH->hide();

    VerbindeSeiteHK();
    VerbindeSeiteFBH();
}

// The manifold grid comes with the manifold group of the circuit page.
void THeizflaechen::InitGrdVerteiler() {}

void THeizflaechen::Vorbereiten() {
    InitGrdHK();
    InitGrdFBH();
    InitGrdVerteiler();
    platform::setColor(PanelFBH, QColor(0xEE, 0xEE, 0xEE));
    sWarnungVLText = Memo4->toPlainText();
}

void THeizflaechen::NachLaden() {
    LadeCBBauart();
    // The valve catalogue's makers join the fixed ones, so that its valves get a presetting.
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff - LadeVentiltypen !")},
                                   [&] { m_ventilKatalog = LeseVentilKatalogTypen(frm.sAliasMain); });
    FuelleListe(CBVHerst,
                HerstellerMitKatalog(VentilHersteller(), VentilKatalogHersteller(VentilHersteller())));
}

// The radiators of the room, once the room page has loaded, recomputed and saved the room. What
// the planner entered in the rows of the room left and its table does not hold goes with them:
// said once per grid.
void THeizflaechen::AuswahlRaum(TRaumSchritt eSchritt) {
    if (eSchritt == TRaumSchritt::Heizflaechen) {
        // A row without construction is never stored; an incomplete one is not when its cell is left.
        MeldeNichtGespeichert(*m_eingabeHK, sTabelleHK, m_sGeladenHKID, m_sGeladenRaumID, m_sGeladenRaumName,
                              [this] {
                                  const QString s = HKZeileOhneBauart();
                                  return s.isEmpty() ? ErsteLuecke(*GrdHK, [this](int r) { return HKZeileLuecke(r); })
                                                     : s;
                              });
        MeldeNichtGespeichert(*m_eingabeFBH, QStringLiteral("Fußbodenheizung/Ventile/Verteiler"), m_sFBHHKID,
                              m_sFBHRaumID, m_sFBHRaumName,
                              [this] { return ErsteLuecke(*GrdFBH, [this](int r) { return FBHZeileLuecke(r); }); });
        RaumHKLaden();
        RaumFBHLaden();
    }
}

QString THeizflaechen::HKZeileLuecke(int iZeile) const {
    const int c = HKFehlendeSpalte(iZeile);
    if (c < 0)
        return {};
    return c == HKSpalte::Bauart ? OhneBauart(iZeile) : Unvollstaendig(iZeile, HKZellenName(c));
}

QString THeizflaechen::FBHZeileLuecke(int iZeile) const {
    const int c = FBHFehlendeSpalte(iZeile);
    return c < 0 ? QString() : Unvollstaendig(iZeile, FBHZellenName(c));
}

QString THeizflaechen::EingabenText(const QString& sTabelle, const QString& sHKID, const QString& sRaumID,
                                    const QString& sRaumName, const QString& sWas) const {
    // The room by its name as it stands now when the record still names it (renamed meanwhile).
    const TQOR_VolumenZeile& raum = frm.Modell().Raum();
    const QString sName = raum.sHKID == sHKID && raum.sRaumID == sRaumID ? raum.sRaumName : sRaumName;
    return QStringLiteral("Die Eingaben in der Tabelle \"%1\" des Raumes \"%2\" %3.").arg(sTabelle, sName, sWas);
}

void THeizflaechen::MeldeNichtGespeichert(const platform::GridInput& eingabe, const QString& sTabelle,
                                          const QString& sHKID, const QString& sRaumID, const QString& sRaumName,
                                          const std::function<QString()>& warum) {
    if (sRaumID.isEmpty() || !eingabe.pending())
        return;
    QString sText =
        EingabenText(sTabelle, sHKID, sRaumID, sRaumName, QStringLiteral("wurden nicht gespeichert"));
    if (const QString sWarum = warum(); !sWarum.isEmpty())
        sText += QStringLiteral("\n\n") + sWarum;
    // This page has no "übernehm.": its rows are stored as a cell is left, and by the editor's save.
    sText += QStringLiteral(
        "\n\nGespeichert wird die Tabelle beim Verlassen einer Zelle oder mit \"Speichern und zurück\".");
    platform::showMessage(sText, QStringLiteral("Hinweis"));
}

QString THeizflaechen::HKZeileOhneBauart() const {
    return ErsteLuecke(*GrdHK,
                       [this](int r) { return GrdHK->cell(HKSpalte::Bauart, r).isEmpty() ? OhneBauart(r) : QString(); });
}

// "Speichern und zurück" stores every radiator row but one without construction: rather than
// closing without it, the save says so before anything is stored, and the window stays open for
// the planner to choose one or delete the row ("Abbrechen" leaves without it). A row stored
// without construction (by another program) and not touched since is no input of the planner's.
bool THeizflaechen::PruefeVorSpeichern() {
    if (m_sGeladenRaumID.isEmpty() || !m_eingabeHK->pending() || HKZeileOhneBauart().isEmpty())
        return true;
    // A construction just picked in its cell's list counts.
    GrdHK->commitEditor();
    if (HKZeileOhneBauart().isEmpty())
        return true;
    platform::showMessage(
        EingabenText(sTabelleHK, m_sGeladenHKID, m_sGeladenRaumID, m_sGeladenRaumName,
                     QStringLiteral("können nicht gespeichert werden")) +
            QStringLiteral("\n\n") + HKZeileOhneBauart() +
            QStringLiteral("\n\nEs wurde nichts gespeichert. Bitte wählen Sie für die Zeile eine Bauart oder "
                           "löschen Sie sie, und speichern Sie dann erneut; \"Abbrechen und zurück\" verlässt "
                           "den Editor ohne diese Eingaben."),
        QStringLiteral("Hinweis"));
    return false;
}

// The room's load or temperature changed on the room page: the required flow temperature follows.
void THeizflaechen::RaumlastGeaendert() {
    BtnVLClick(nullptr);
    PruefeFBHRaum();
}

// Step 6 of the refresh tick: the page of the circuit's kind. Step 9: hints and pictures follow
// the current cell; the conversion button is enabled for manual rows.
void THeizflaechen::TimerSchritt(int iSchritt, TTimerTick&) {
    if (iSchritt == 6) {
        // The circuit's kind shows either the radiator page or the underfloor page. Hiding the page
        // shown would leave the room on whichever page the tab bar picks: the planner who looked at
        // the heating surfaces keeps looking at them, one who looked at another page keeps that one.
        const bool bFBH = IstFBHKreis();
        QWidget* seite = nullptr;
        for (QWidget* w : {frm.TabLueftung, frm.TabFlaechen, frm.TabHKV, frm.TabFBH, frm.TabLuftverbund}) {
            if (platform::isActivePage(w))
                seite = w;
        }
        platform::setTabVisible(frm.TabHKV, !bFBH);
        platform::setTabVisible(frm.TabFBH, bFBH);
        if (seite == frm.TabHKV || seite == frm.TabFBH)
            seite = bFBH ? frm.TabFBH : frm.TabHKV;
        if (seite && !platform::isActivePage(seite))
            platform::activatePage(seite);
        return;
    }
    if (iSchritt != 9)
        return;
    GrdHKClick(nullptr);
    if (GrdHK->rows() > 1)
        BtnUmrechn9070->setEnabled(GrdHK->checked(HKSpalte::Manuell, AktuelleZeile()));
}

// "Speichern und zurück": input of a grid that its table does not hold yet reaches it, an edit
// still open as well as one ended or left whose store failed or was not due yet.
void THeizflaechen::Speichern() {
    // The first failure ends the save: one routine's boxes.
    const platform::FailureMark fehler;
    if (m_eingabeHK->takeForAction()) {
        GrdHK->commitEditor();
        HKVentileSpeichern(false);
    }
    if (!fehler.failed() && m_eingabeFBH->takeForAction()) {
        GrdFBH->commitEditor();
        FBHDatenSpeichern(false);
    }
}

// The save was rolled back: the grids' input is unsaved again for the next try.
void THeizflaechen::SpeichernVerworfen() {
    m_eingabeHK->giveBack();
    m_eingabeFBH->giveBack();
}

// F2 shows or hides the calculation details of the underfloor page.
void THeizflaechen::Taste(int iTaste) {
    if (iTaste == Qt::Key_F2)
        InfoFBH->setVisible(InfoFBH->isHidden());
}

// ---- Heating-surface rows ----------------------------------------------------------------------

void THeizflaechen::HKLoeschFlag(int iModus) {
    platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Datenbank-Zugriff! \nHKLoeschFlag")}, [&] {
            MarkiereHeizflaechen(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(),
                                 frm.Modell().RaumID(), ArtDesLoeschModus(iModus));
        });
}

bool THeizflaechen::SpeichereHeizflaechenGrid(
    platform::Grid* pGrid, const platform::GridTable& spalten, THeizflaechenArt art, const QString& sHKID,
    const QString& sRaumID, bool bMarkiert,
    const std::function<bool(int, platform::db::ColumnValues&)>& ergaenze) {
    const QString sPj = frm.Modell().ProjektID();
    if (sRaumID.isEmpty())
        return false; // no room loaded: nothing to store
    namespace HV = Spalten::QOR_HK_Ventile;
    bool bAlleZeilen = true;
    // A row the save leaves out (a radiator without construction) is still shown: its stored
    // record stays as it is, whatever the mark step does to the room's other rows, but for its
    // place, so that the stored order is the order shown.
    std::vector<platform::db::ColumnValues> behalten;
    const auto vervollstaendige = [&](int r, platform::db::ColumnValues& v) {
        if (!ergaenze(r, v)) {
            bAlleZeilen = false;
            behalten.push_back({{HV::ID, pGrid->cell(spalten.colOf(HV::ID), r)}, {HV::LfdNr, LfdNrText(r)}});
            return false;
        }
        platform::db::setColumnValue(v, HV::LfdNr, LfdNrText(r));
        platform::db::setColumnValue(v, HV::PjId, sPj);
        platform::db::setColumnValue(v, HV::HKID, sHKID);
        platform::db::setColumnValue(v, HV::RaumID, sRaumID);
        return true;
    };
    const std::vector<platform::db::ColumnValues> zeilen =
        spalten.gather(pGrid->cells(), HV::ID, vervollstaendige, [] { return TBib::NeueID(); });
    const bool bGespeichert =
        SpeichereHeizflaechen(frm.sAliasTemp, sPj, sHKID, sRaumID, art, bMarkiert, zeilen,
                              {QStringLiteral("Fehler beim Speichern in DB !")}, behalten);
    if (!bGespeichert)
        return false;
    // The grid shows the numbers the table now holds.
    SetzeLaufnummern(*pGrid, spalten.colOf(HV::LfdNr));
    // A row the save leaves out is input the table still lacks.
    platform::GridInput* eingabe = pGrid == GrdFBH ? m_eingabeFBH : m_eingabeHK;
    if (bAlleZeilen)
        eingabe->stored();
    else
        eingabe->changed();
    return true;
}

void THeizflaechen::LoescheUnpassendeHeizflaechen(bool bHeizkoerperkreis) {
    ::LoescheUnpassendeHeizflaechen(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(),
                                    bHeizkoerperkreis);
}

// ---- Values of other pages -----------------------------------------------------------------------

bool THeizflaechen::IstWaermepumpe() const {
    const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    return s && s->IstWaermepumpe();
}

double THeizflaechen::RaumTemperatur() const {
    const TRaeumeDienst* r = frm.FindeDienst<TRaeumeDienst>();
    return r ? r->RaumTemperatur() : 0.0;
}

bool THeizflaechen::IstFBHKreis() const {
    const THeizkreisDienst* s = frm.FindeDienst<THeizkreisDienst>();
    return s && s->IstFBH();
}

void THeizflaechen::MeldeAnzahlAn(platform::Grid* pGrid) {
    const auto melde = [this] { frm.Modell().SetzeRaumHeizflaechen(AnzahlHeizkoerper(), AnzahlFBHZonen()); };
    QAbstractItemModel* m = pGrid->model();
    QObject::connect(m, &QAbstractItemModel::rowsInserted, pGrid, melde);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, pGrid, melde);
    QObject::connect(m, &QAbstractItemModel::modelReset, pGrid, melde);
}

int THeizflaechen::AnzahlHeizkoerper() const {
    return GrdHK->rows() - 1;
}

int THeizflaechen::AnzahlFBHZonen() const {
    return GrdFBH->rows() - 1;
}
