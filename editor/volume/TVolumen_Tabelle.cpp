// The body table: its grid, loading and saving the room's body rows, formatting, keys, hints,
// the tick rule, cell states, the checks, and the volume, floor area and building figures.
#include "editor/volume/TVolumen.h"

#include "editor/rooms/RaeumeDienst.h"
#include "editor/volume/Gebaeudekennwerte.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/Koerpervolumen.h"
#include "common/TBib.h"
#include "schema/Feldlaengen.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace Sp = KoerperSpalte;

namespace {

const QColor cGrau(223, 223, 223);

// The field of QOR_Volumen a column the planner edits stands for: the name the checks of what
// is typed or pasted find it by (empty for the others).
QString Feldname(int iSpalte) {
    namespace V = Spalten::QOR_Volumen;
    switch (iSpalte) {
    case Sp::Beschreibung:
        return V::Beschreibung;
    case Sp::A:
        return V::A;
    case Sp::B:
        return V::B;
    case Sp::C:
        return V::C;
    case Sp::D:
        return V::D;
    case Sp::E:
        return V::E;
    case Sp::F:
        return V::F;
    case Sp::H:
        return V::H;
    case Sp::Alpha:
        return V::Alpha;
    case Sp::Beta:
        return V::Beta;
    case Sp::Volumen:
        return V::Volumen;
    default:
        return {};
    }
}

platform::GridColumn Spalte(int iSpalte, const char* sTitel, int iBreite,
                            platform::ColumnKind art = platform::ColumnKind::Text, bool bVerborgen = false) {
    platform::GridColumn c;
    c.caption = QString::fromUtf8(sTitel);
    c.width = iBreite;
    c.kind = art;
    c.hidden = bVerborgen;
    c.name = Feldname(iSpalte);
    return c;
}

// Column hints (columns without one leave the hint as it was).
QString Spaltenhinweis(int iSpalte) {
    switch (iSpalte) {
    case 0:
        return QStringLiteral("Nr: Laufende Nummer innerhalb der Tabelle.");
    case 1:
        return QStringLiteral("Art: Haupthaus (HH) oder Anbau (AB).");
    case 2:
        return QStringLiteral("Körper: Skizze des Grundkörpers.");
    case 3:
        return QStringLiteral("Bezeichnung: Bezeichnung des Gebäudeteils.");
    case 4:
        return QStringLiteral("- Haken gesetzt: Volumen wird vom vorhergehenden Körper abgezogen.");
    case 5:
        return QStringLiteral("Az: Anzahl gleichartiger Körper.");
    case 14:
        return QStringLiteral("Alpha: - Winkel in Grad gegen die Horizontale.");
    case 15:
        return QStringLiteral("Beta: - Winkel.");
    case 16:
        return QStringLiteral("Volumen: Volumen des Einzelkörpers.");
    default:
        if (iSpalte >= Sp::A && iSpalte <= Sp::F)
            return QChar('a' + (iSpalte - Sp::A)) + QStringLiteral(": Abmessung des Grundkörpers in m (siehe Skizze).");
        return {};
    }
}

} // namespace

// ---- Grid -------------------------------------------------------------------------------------------

void TVolumen::InitGrdVolumen() {
    platform::Grid& g = *GrdVolumen;
    g.setParent(frm.TabLueftung);
    g.setCols(Sp::Anzahl);
    g.setRows(1);
    g.setGeometry(16, 33, 869, 330);
    g.setMinimumHeight(180);
    g.setDefaultColWidth(64);
    g.setDefaultRowHeight(20);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f = g.font();
    f.setPointSize(8);
    g.setFont(f);
    g.show();
    g.setEditControlHandler([this](int c, int) -> QWidget* {
        if (c == Sp::Typ)
            return CBArt;
        if (c == Sp::HiRi)
            return CBHR;
        return nullptr;
    });
    g.setKeyPressHandler([this](int c, int, QChar& k) { GrdVolumenKeyPress(c, k); });
    // The columns carry their fields' names from the start: the window's table of number inputs
    // finds the measures by them. The name stays within its column; it spans lines (the bodies'
    // own names list their measures line by line).
    for (int c = 0; c < Sp::Anzahl; ++c) {
        platform::GridColumn spalte = g.cells().column(c);
        spalte.name = Feldname(c);
        g.cells().setColumn(c, spalte);
    }
    TBib::SetzeTextSpalte(g.cells(), Sp::Beschreibung, Feldlaengen::QOR_Volumen::Beschreibung, false);
}

void TVolumen::InitGridSpalten() {
    using K = platform::ColumnKind;
    std::vector<platform::GridColumn> s{
        Spalte(Sp::LfdNr, " Nr", 30),
        Spalte(Sp::Typ, " Art", 0),
        Spalte(Sp::Skizze, " Gewählte Körper", 60, K::Picture),
        Spalte(Sp::Beschreibung, " Bezeichnung und \n Erläuterung", 140),
        Spalte(Sp::Abziehen, " -", 20, K::CheckBox),
        Spalte(Sp::AZ, " Az", 0),
        Spalte(Sp::HiRi, " Himmelsrichtung\n Seite a", 90),
        Spalte(Sp::A, " a \n [m]", 40, K::Number),
        Spalte(Sp::B, " b \n [m]", 40, K::Number),
        Spalte(Sp::C, " c \n [m]", 40, K::Number),
        Spalte(Sp::D, " d \n [m]", 40, K::Number),
        Spalte(Sp::E, " e \n [m]", 40, K::Number),
        Spalte(Sp::F, " f \n [m]", 40, K::Number),
        Spalte(Sp::H, " H \n [m]", 40, K::Number),
        Spalte(Sp::Alpha, " alpha \n  [°]", 40, K::Number),
        Spalte(Sp::Beta, " beta \n  [°]", 40, K::Number),
        Spalte(Sp::Volumen, " Volumen \n  [m3]", 55, K::Number),
    };
    for (int c = Sp::ID; c < Sp::Anzahl; ++c)
        s.push_back(Spalte(c, "", 0, K::Text, true));
    s[Sp::LfdNr].readOnly = true;
    s[Sp::Skizze].readOnly = true;
    s[Sp::AZ].alignment = Qt::AlignRight | Qt::AlignVCenter;
    s[Sp::HiRi].alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    GrdVolumen->setColumns(s);
}

void TVolumen::SetzeAnsichtsmodus() {
    // In the view mode no editor opens; otherwise the grid's own triggers stay (typing, F2,
    // double click, a click on the current cell), so that moving the cursor opens none.
    if (frm.bAnsichtsmodus)
        GrdVolumen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QList<QWidget*> befehle{BtnNew, BtnKoerpCopy, BtnDelete, BtnHoch, BtnRunter, BtnSave,
                                  GroupBox1, GroupBox2, PnlBeh, PnlBehG};
    for (QWidget* w : befehle)
        w->setEnabled(true);
    GrdVolumen->setColReadOnly(Sp::LfdNr, true);
    GrdVolumen->setColReadOnly(Sp::Skizze, true);
}

void TVolumen::LeereGrdVolumen() {
    GrdVolumen->setRows(0);
    m_status.clear();
    m_raumImGrid.reset();
}

int TVolumen::AnzahlKoerper() const {
    return std::max(0, GrdVolumen->rows() - 1);
}

TKoerperZeile TVolumen::Zeile(int r) const {
    TKoerperZeile z;
    for (int c = 0; c < Sp::Anzahl; ++c)
        if (c != Sp::Skizze && c != Sp::Abziehen)
            z.SetzeText(c, GrdVolumen->cell(c, r));
    z.bAbziehen = GrdVolumen->checked(Sp::Abziehen, r);
    return z;
}

void TVolumen::SchreibeZeile(int r, const TKoerperZeile& z) {
    for (int c = 0; c < Sp::Anzahl; ++c)
        if (c != Sp::Skizze && c != Sp::Abziehen && GrdVolumen->cell(c, r) != z.Text(c))
            GrdVolumen->setCell(c, r, z.Text(c));
    if (GrdVolumen->checked(Sp::Abziehen, r) != z.bAbziehen)
        SetzeHakenProgramm(r, z.bAbziehen);
}

std::vector<TKoerperZeile> TVolumen::Zeilen() const {
    std::vector<TKoerperZeile> l;
    l.reserve(AnzahlKoerper());
    for (int r = 1; r < GrdVolumen->rows(); ++r)
        l.push_back(Zeile(r));
    return l;
}

TRaumSchluessel TVolumen::Raum() const {
    return {frm.Modell().ProjektID(), frm.Modell().HKID(), frm.Modell().RaumID()};
}

bool TVolumen::HaeltAktuellenRaum() const {
    return m_raumImGrid && *m_raumImGrid == Raum();
}

// ---- Loading and saving ----------------------------------------------------------------------------------

void TVolumen::DatenEinlesen() {
    const auto laden = frm.LadeDaten();
    const TRaumSchluessel raum = Raum();
    std::vector<TKoerperZeile> zeilen;
    const bool bGelesen = platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-DatenEinlesen !"), QStringLiteral("Datenbank-Fehler")},
        [&] { zeilen = LiesKoerperZeilen(frm.sAliasTemp, raum); });
    // Without its rows the grid stands for no room: an empty table saved now would sweep the
    // stored bodies, so nothing adds to it and no save writes it until a room is read whole.
    for (QPushButton* b : {BtnNew, BtnKoerpCopy, BtnDelete, BtnHoch, BtnRunter, BtnSave})
        b->setEnabled(bGelesen);
    m_slKorFlaechenLoeschen.clear();
    if (!bGelesen) {
        m_raumImGrid.reset();
        return;
    }
    m_raumImGrid = raum;
    GrdVolumen->setRows(int(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int r = int(i) + 1;
        TKoerperZeile z = zeilen[i];
        if (z.sTyp.isEmpty())
            z.sTyp = QStringLiteral("HH");
        SchreibeZeile(r, z);
        GrdVolumen->setGridRowHeight(r, iZeilenHoehe);
        ZeigeKoerperSkizze(r, z.Code());
    }
    TEditorModell::TGebaeude gerundet = frm.Modell().Gebaeude();
    for (double* d : {&gerundet.dVolumenBerechnet, &gerundet.dVolumenTabelle, &gerundet.dVolumenManuell}) {
        *d = TBib::Runde2(*d);
        if (*d < 0)
            *d = 0;
    }
    frm.Modell().SetzeGebaeude(gerundet);
    const TEditorModell::TGebaeude& io = frm.Modell().Gebaeude();
    SetzeBasisVolumen(io.dVolumenBerechnet);
    // Checking the mode's radio runs its handler only when it was not checked before.
    switch (VolumenModus(io.iVolumenAuswahl)) {
    case TVolumenModus::Berechnet:
        if (!RB_Berechn->isChecked()) {
            platform::setRadioChecked(RB_Berechn, true);
            RB_BerechnClick();
        }
        EdVE->setText(TBib::FloatToStr(io.dVolumenBerechnet));
        break;
    case TVolumenModus::Manuell:
        if (!RB_Manuell->isChecked()) {
            platform::setRadioChecked(RB_Manuell, true);
            RB_ManuellClick();
        }
        EdVE->setText(TBib::FloatToStr(io.dVolumenManuell));
        break;
    case TVolumenModus::Tabelle:
        if (!RB_Tabelle->isChecked()) {
            platform::setRadioChecked(RB_Tabelle, true);
            RB_TabelleClick();
        }
        EdVE->setText(TBib::FloatToStr(io.dVolumenTabelle));
        break;
    case TVolumenModus::Keiner:
        break;
    }
    EdVE->setText(TBib::FormatiereText2(EdVE->text()));
    EdAN->setText(TBib::Zahl2Text2(io.dAN));
    EdV->setText(TBib::Zahl2Text2(io.dVolumenV));
    EdAnzG->setText(TBib::Zahl2Text(0, io.dAnzGeschosse));
    EdGH->setText(TBib::Zahl2Text2(io.dGeschosshoehe));
    EdEBF->setText(TBib::Zahl2Text2(io.dEBF));
    EdAnzW->setText(TBib::Zahl2Text(0, io.dAnzWohnungen));
}

void TVolumen::SetzeBasisVolumen(double dWert) {
    for (int r = 1; r < GrdVolumen->rows(); ++r)
        if (GrdVolumen->cell(Sp::Koerper, r) == QLatin1String("10")) {
            GrdVolumen->setCell(Sp::Volumen, r, TBib::FloatToStr(dWert));
            return;
        }
}

int TVolumen::IDsEintragen() {
    return ::IDsEintragen(frm.sAliasTemp, Raum());
}

void TVolumen::LoeschKZReset() {
    ::LoeschKZReset(frm.sAliasTemp, Raum());
}

bool TVolumen::VolumenDatenSpeichern() {
    if (!m_raumImGrid)
        return false;
    // The envelope rows of deleted bodies and of bodies that changed their type go in the same
    // save as the body rows: leaving the room unsaved keeps both.
    const QStringList slLoeschen = m_slKorFlaechenLoeschen;
    const bool bOk = SpeichereKoerperZeilen(frm.sAliasTemp, *m_raumImGrid, Zeilen(), [&] {
        for (const QString& sID : slLoeschen)
            LoescheKorFlaechen(sID);
    });
    if (!bOk)
        return false;
    m_zeilenGespeichert = Zeilen();
    m_slKorFlaechenLoeschen.clear();
    m_bKorFlaechenGeloescht = !slLoeschen.isEmpty();
    TEditorModell::TGebaeude io = frm.Modell().Gebaeude();
    const double dVE = TBib::Text2Zahl(EdVE->text());
    if (RB_Berechn->isChecked()) {
        io.iVolumenAuswahl = 1;
        io.dVolumenBerechnet = dVE;
    } else if (RB_Manuell->isChecked()) {
        io.iVolumenAuswahl = 2;
        io.dVolumenManuell = dVE;
    } else if (RB_Tabelle->isChecked()) {
        io.iVolumenAuswahl = 3;
        io.dVolumenTabelle = dVE;
    }
    io.dAN = TBib::Text2Zahl(EdAN->text());
    io.dVolumenV = TBib::Text2Zahl(EdV->text());
    io.dAnzGeschosse = TBib::Text2Zahl(EdAnzG->text());
    io.dGeschosshoehe = TBib::Text2Zahl(EdGH->text());
    io.dEBF = TBib::Text2Zahl(EdEBF->text());
    io.dAnzWohnungen = TBib::Text2Zahl(EdAnzW->text());
    frm.Modell().SetzeGebaeude(io);
    return true;
}

void TVolumen::BtnSaveClick() {
    if (!HaeltRaum())
        return;
    if (!PruefeAbmessungen(0) || !PruefeVolumenZeilen(0) || !PruefeVolumen() || !PruefeHimmelsrichtung())
        return;
    Uebernehmen();
}

void TVolumen::Uebernehmen() {
    // The room's losses follow the bodies: the transmission from the envelope rows they give now,
    // the ventilation from their volume, and the heat load from both (only the room the page shows
    // has its figures there).
    SpeichereAlsEineAktion([this](TRaeumeDienst* raeume) {
        if (!VolumenDatenSpeichern())
            return false;
        if (GrdVolumen->rows() > 1 && !ErzeugeKorrekturflaechen())
            return false;
        return !raeume || raeume->RaumNeuBerechnen();
    });
}

bool TVolumen::SpeichereAlsEineAktion(const std::function<bool(TRaeumeDienst*)>& schritte) {
    // What a save that is rolled back gives back: the envelope rows still to go with the next
    // save, and the volume and floor area the grid's rows give (not stored yet either).
    const TVorgemerkt vorgemerkt = Vorgemerkt();
    const QString sVolumen = Volumen();
    TRaeumeDienst* raeume = HaeltAktuellenRaum() ? frm.FindeDienst<TRaeumeDienst>() : nullptr;
    const QString sFlaeche = raeume ? raeume->GrundflaecheText() : QString();
    // One click, one transaction: a crash or the first failure (its boxes shown) leaves all of it
    // as it was.
    const bool bOk = platform::db::runAsOneAction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("Datenbank-Fehler")},
        [&] { return schritte(raeume); });
    if (bOk)
        return true;
    // The typed rows stay in the grid to be saved again; the room page and the model show the
    // room's figures as stored, beside the volume and floor area of the rows.
    SetzeVorgemerkt(vorgemerkt);
    if (raeume) {
        frm.Modell().RaumLaden();
        SetzeVolumen(sVolumen);
        raeume->SetzeGrundflaeche(sFlaeche);
    }
    return false;
}

void TVolumen::MeldeNichtGespeichert() {
    if (!HaeltRaum())
        return;
    const std::vector<TKoerperZeile> zeilen = Zeilen();
    const bool bGleich = zeilen.size() == m_zeilenGespeichert.size() &&
                         std::equal(zeilen.begin(), zeilen.end(), m_zeilenGespeichert.begin(), GleicheKoerperZeile);
    if (bGleich)
        return;
    // The room the rows belong to, by its name as it stands now (the record still names it).
    const TQOR_VolumenZeile& raum = frm.Modell().Raum();
    const QString sName = raum.sPjID == m_raumImGrid->sPjID && raum.sHKID == m_raumImGrid->sHKID &&
                                  raum.sRaumID == m_raumImGrid->sRaumID
                              ? raum.sRaumName
                              : m_sRaumNameImGrid;
    QString sText = QStringLiteral("Die Eingaben in der Tabelle \"Abmessungen\" des Raumes \"%1\" wurden nicht "
                                   "gespeichert.")
                        .arg(sName);
    std::optional<TPruefFehler> f = ::PruefeAbmessungen(zeilen, BerechneZellenStatus(zeilen), 0);
    if (!f)
        f = ::PruefeVolumenZeilen(zeilen, 0);
    if (!f)
        f = ::PruefeHimmelsrichtung(zeilen);
    if (f && f->iZeile > 0)
        sText += QStringLiteral("\n\nZeile %1 ist noch nicht vollständig erfasst: eine Zeile wird erst mit allen "
                                "Abmessungen gespeichert.")
                     .arg(f->iZeile);
    sText += QStringLiteral("\n\nGespeichert wird die Tabelle mit \"übernehm.\" oder \"Speichern und zurück\".");
    platform::showMessage(sText, QStringLiteral("Hinweis"));
}

void TVolumen::RaumVerlassen() {
    if (!HaeltAktuellenRaum())
        return;
    const std::vector<TKoerperZeile> zeilen = Zeilen();
    if (::PruefeAbmessungen(zeilen, BerechneZellenStatus(zeilen), 0) || ::PruefeVolumenZeilen(zeilen, 0) ||
        ::PruefeVolumen(LabErg->text(), !zeilen.empty()) || ::PruefeHimmelsrichtung(zeilen))
        return;
    Uebernehmen();
}

// ---- Keys, formatting, hints, ticks ------------------------------------------------------------------

void TVolumen::GrdVolumenKeyPress(int iSpalte, QChar& cTaste) {
    if (iSpalte == Sp::Beschreibung || cTaste == QLatin1Char('\b'))
        return;
    if (cTaste.unicode() < ',' || cTaste.unicode() > '9')
        cTaste = QLatin1Char('\r');
    cTaste = platform::decimalCommaKey(cTaste);
}

void TVolumen::FormatiereGrdVolumen() {
    platform::Grid& g = *GrdVolumen;
    g.setColAlignment(Sp::AZ, Qt::AlignRight | Qt::AlignVCenter);
    g.setColAlignment(Sp::HiRi, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int c = Sp::A; c <= Sp::Volumen; ++c)
        FormatiereVolumenSpalte(c);
}

void TVolumen::FormatiereVolumenSpalte(int iSpalte) {
    platform::Grid& g = *GrdVolumen;
    g.setColAlignment(iSpalte, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r < g.rows(); ++r) {
        const QString s = g.cell(iSpalte, r);
        if (s.isEmpty() || s == QLatin1String("0"))
            continue;
        const QString f = TBib::FormatiereText2(s);
        if (f != s)
            g.setCell(iSpalte, r, f);
    }
}

QString TVolumen::ZeigeSpaltenHinweis() {
    iMausZaehler = 0;
    const QString s = Spaltenhinweis(GrdVolumen->currentGridCol());
    if (!s.isEmpty())
        GrdVolumen->setHint(s);
    return GrdVolumen->hint();
}

void TVolumen::GrdVolumenMouseMove() {
    if (++iMausZaehler > 10) {
        iMausZaehler = 0;
        GrdVolumen->setHint(QString());
    }
}

void TVolumen::SetzeHakenProgramm(int r, bool bHaken) {
    m_bHakenVomProgramm = true;
    GrdVolumen->setChecked(Sp::Abziehen, r, bHaken);
    m_bHakenVomProgramm = false;
}

// A tick the user sets stays only on volume corrections and the recesses 12, 14, 16, 17, judged by
// the code of the row that changed; ticks the program sets (loading, presets) are not judged.
void TVolumen::GrdVolumenCheckBoxChanged(int iSpalte, int iZeile, bool bHaken) {
    if (m_bHakenVomProgramm || iSpalte != Sp::Abziehen || iZeile < 1)
        return;
    ZeigeSpaltenHinweis();
    const bool bBleibt = bHaken && HakenZulaessig(GrdVolumen->cell(Sp::Koerper, iZeile));
    if (bBleibt != bHaken)
        SetzeHakenProgramm(iZeile, bBleibt);
}

void TVolumen::SetzeZellenStatus() {
    std::vector<TKoerperZeile> zeilen = Zeilen();
    m_status = BerechneZellenStatus(zeilen);
    platform::Grid& g = *GrdVolumen;
    for (std::size_t i = 0; i < m_status.size(); ++i) {
        const int r = int(i) + 1;
        const TZellenStatus& st = m_status[i];
        for (int c = 1; c <= Sp::Volumen; ++c) {
            g.setCellColor(c, r, st.bWeiss[c] ? QColor(Qt::white) : cGrau);
            g.setCellReadOnly(c, r, st.bNurLesen[c]);
            if (st.bLeeren[c] && !g.cell(c, r).isEmpty())
                g.setCell(c, r, QString());
        }
    }
}

// ---- Checks ------------------------------------------------------------------------------------------------

bool TVolumen::ZeigeFehler(const std::optional<TPruefFehler>& f) {
    if (!f)
        return true;
    if (f->iZeile > 0 && f->iSpalte >= 0)
        GrdVolumen->selectCell(f->iSpalte, f->iZeile);
    platform::showMessage(f->sText, f->sTitel);
    return false;
}

bool TVolumen::PruefeAbmessungen(int iZeile) {
    const std::vector<TKoerperZeile> zeilen = Zeilen();
    if (m_status.size() != zeilen.size())
        m_status = BerechneZellenStatus(zeilen);
    return ZeigeFehler(::PruefeAbmessungen(zeilen, m_status, iZeile));
}

bool TVolumen::PruefeVolumenZeilen(int iZeile) {
    return ZeigeFehler(::PruefeVolumenZeilen(Zeilen(), iZeile));
}

bool TVolumen::PruefeVolumen() {
    return ZeigeFehler(::PruefeVolumen(LabErg->text(), AnzahlKoerper() > 0));
}

bool TVolumen::PruefeHimmelsrichtung() {
    return ZeigeFehler(::PruefeHimmelsrichtung(Zeilen()));
}

// ---- Volume, floor area, building figures ----------------------------------------------------------------

void TVolumen::BerechneVolumenSumme() {
    std::vector<TKoerperZeile> zeilen = Zeilen();
    const TVolumenSumme s = ::BerechneVolumenSumme(zeilen);
    // Only a changed value is written: the column keeps the 2-decimal form the formatting gave it.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int r = int(i) + 1;
        const QString sAlt = GrdVolumen->cell(Sp::Volumen, r);
        if (TBib::Text2Zahl(sAlt) != TBib::Text2Zahl(zeilen[i].sVolumen) || sAlt.isEmpty() != zeilen[i].sVolumen.isEmpty())
            GrdVolumen->setCell(Sp::Volumen, r, zeilen[i].sVolumen);
    }
    if (s.bHatZeilen)
        SetzeVolumen(s.sText);
    else if (!Volumen().isEmpty())
        SetzeVolumen(TBib::FormatiereText2(Volumen()));
    if (RB_Tabelle->isChecked()) {
        TEditorModell::TGebaeude g = frm.Modell().Gebaeude();
        g.dVolumenTabelle = s.dSumme;
        frm.Modell().SetzeGebaeude(g);
        EdVE->setText(TBib::FormatiereText2(TBib::FloatToStr(s.dSumme)));
        BerechneANausVe();
        BerechneVausVe();
    }
}

void TVolumen::BerechneGrundflaeche() {
    // Without body rows the room keeps the area its record holds (an imported room, an older
    // version's), as the volume total keeps its text: an area of 0 from no bodies would replace it
    // with the room's next save. Deleting the last body sets both to 0.
    const std::vector<TKoerperZeile> zeilen = Zeilen();
    if (zeilen.empty())
        return;
    if (auto* raeume = frm.FindeDienst<TRaeumeDienst>())
        raeume->SetzeGrundflaeche(TBib::FloatToStr(::BerechneGrundflaeche(zeilen)));
}

namespace {
double VeDerAuswahl(const TEditorModell::TGebaeude& io, const QRadioButton* b, const QRadioButton* m, const QRadioButton* t) {
    if (b->isChecked())
        return io.dVolumenBerechnet;
    if (m->isChecked())
        return io.dVolumenManuell;
    if (t->isChecked())
        return io.dVolumenTabelle;
    return 0;
}
} // namespace

void TVolumen::BerechneANausVe() {
    EdAN->setText(KennwertText(::BerechneANausVe(VeDerAuswahl(frm.Modell().Gebaeude(), RB_Berechn, RB_Manuell, RB_Tabelle))));
}

void TVolumen::BerechneVausVe() {
    const TEditorModell::TGebaeude& io = frm.Modell().Gebaeude();
    EdV->setText(KennwertText(::BerechneVausVe(VeDerAuswahl(io, RB_Berechn, RB_Manuell, RB_Tabelle), io.dAnzGeschosse)));
}

void TVolumen::ZeigeModus(int iModus) {
    EdVE->setReadOnly(iModus != 2);
    const TEditorModell::TGebaeude& io = frm.Modell().Gebaeude();
    EdVE->setText(TBib::FloatToStr(VeDesModus(TVolumenModus(iModus), io.dVolumenBerechnet, io.dVolumenManuell,
                                              io.dVolumenTabelle)));
    if (iModus == 1)
        EdEBF->setText(TBib::Zahl2Text2(io.dEBF));
    BerechneANausVe();
    BerechneVausVe();
}

void TVolumen::RB_BerechnClick() {
    ZeigeModus(1);
}
void TVolumen::RB_ManuellClick() {
    ZeigeModus(2);
}
void TVolumen::RB_TabelleClick() {
    ZeigeModus(3);
}

void TVolumen::EdGHChange() {
    TBib::EingabeFilterDezimal(EdGH);
}

bool TVolumen::EdGHExit() {
    if (!TBib::PruefeWertebereich(EdGH->text(), QStringLiteral("Höhe"), QStringLiteral("m"), kGeschosshoeheMin,
                                  kGeschosshoeheMax)) {
        EdGH->setFocus();
        return false;
    }
    TEditorModell::TGebaeude g = frm.Modell().Gebaeude();
    g.dGeschosshoehe = TBib::Text2Zahl(EdGH->text());
    frm.Modell().SetzeGebaeude(g);
    BerechneANausVe();
    return true;
}
