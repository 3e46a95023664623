// The body table's commands (new, copy, delete, up, down, export, print), the body choice, the
// displays of the current row (sketch, side directions, neighbour radios, comment) and the wiring
// of the page's events.
#include "editor/volume/TVolumen.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/TFrmMemo1.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/volume/Himmelsrichtung.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/TFrmStart.h"
#include "common/TBib.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace Sp = KoerperSpalte;

namespace {

// The width is a minimum: 7 becomes "007", 42 becomes "042", and 1000 stays "1000".
QString Dreistellig(int i) {
    return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Calls fn on a left click released over the widget.
class Klickfilter : public QObject {
public:
    // The parent widget owns the filter through QObject and deletes it with itself, so the caller
    // keeps no pointer.
    Klickfilter(QObject* pEltern, std::function<void()> fn) : QObject(pEltern), m_fn(std::move(fn)) {}

protected:
    // Returning false passes the event on, so the watched widget still handles the click itself,
    // for example to set its cursor.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            m_fn();
        return false;
    }

private:
    std::function<void()> m_fn;
};

} // namespace

// Needs the controls to exist already, since their pointers start as nullptr and are used directly
// here. The page TabLueftung is the context of the connect calls, so those connections end when it
// is destroyed.
void TVolumen::VerbindeEreignisse() {
    QWidget* s = frm.TabLueftung;
    QObject::connect(BtnNew, &QPushButton::clicked, s, [this] { BtnNewClick(); });
    QObject::connect(BtnKoerpCopy, &QPushButton::clicked, s, [this] { BtnKoerpCopyClick(); });
    QObject::connect(BtnDelete, &QPushButton::clicked, s, [this] { BtnDeleteClick(); });
    QObject::connect(BtnHoch, &QPushButton::clicked, s, [this] { BtnHochClick(); });
    QObject::connect(BtnRunter, &QPushButton::clicked, s, [this] { BtnRunterClick(); });
    QObject::connect(BtnSave, &QPushButton::clicked, s, [this] { BtnSaveClick(); });
    QObject::connect(BtnExport, &QPushButton::clicked, s, [this] { BtnExportClick(); });
    QObject::connect(BtnPrint, &QPushButton::clicked, s, [this] { BtnPrintClick(); });
    QObject::connect(GrdVolumen, &platform::Grid::cellClicked, s, [this] { GrdVolumenClick(); });
    QObject::connect(GrdVolumen, &platform::Grid::checkBoxChanged, s,
                     [this](int c, int r, bool b) { GrdVolumenCheckBoxChanged(c, r, b); });
    QObject::connect(GrdVolumen, &platform::Grid::mouseMoved, s, [this] { GrdVolumenMouseMove(); });
    // This signal also fires when the program changes the list, as LadeCBHimmelsrichtung does, so
    // CBHRChange checks for a current body row itself.
    QObject::connect(CBHR, &QComboBox::currentTextChanged, s, [this] { CBHRChange(); });
    // The radios of a group share one handler, which reads the checked state instead of being told
    // which radio was clicked. The clicked signal does not come from setChecked, so
    // ZeigeNachbarBeheizung calls the handlers itself where a cell has to follow.
    for (QRadioButton* r : {RBDeckeBeh, RBDeckeNBeh})
        QObject::connect(r, &QRadioButton::clicked, s, [this] { RBDeckeBehClick(); });
    for (QRadioButton* r : {RBBodenBeh, RBBodenNBeh})
        QObject::connect(r, &QRadioButton::clicked, s, [this] { RBBodenBehClick(); });
    for (QRadioButton* r : {RBBeheiztG1, RBUnBeheiztG1, RBAussenG1})
        QObject::connect(r, &QRadioButton::clicked, s, [this] { RBBeheiztG1Click(); });
    for (QRadioButton* r : {RBBeheiztG2, RBUnBeheiztG2, RBAussenG2})
        QObject::connect(r, &QRadioButton::clicked, s, [this] { RBBeheiztG2Click(); });
    QObject::connect(RB_Berechn, &QRadioButton::clicked, s, [this] { RB_BerechnClick(); });
    QObject::connect(RB_Manuell, &QRadioButton::clicked, s, [this] { RB_ManuellClick(); });
    QObject::connect(RB_Tabelle, &QRadioButton::clicked, s, [this] { RB_TabelleClick(); });
    // textEdited reports typing only; a height the program sets with setText does not run
    // EdGHChange.
    QObject::connect(EdGH, &QLineEdit::textEdited, s, [this] { EdGHChange(); });
    // Typed figures pass the number filters; a text the program sets (a negative table total)
    // keeps its sign, as AN and V keep theirs.
    for (QLineEdit* e : {EdVE, EdEBF})
        QObject::connect(e, &QLineEdit::textEdited, s, [e] { TBib::EingabeFilterDezimal(e); });
    for (QLineEdit* e : {EdAnzG, EdAnzW})
        QObject::connect(e, &QLineEdit::textEdited, s, [e] { TBib::EingabeFilterZiffern(e); });
    platform::onExit(EdGH, [this] { EdGHExit(); });
    platform::onExit(EdKomm, [this] { EdKommExit(); });
    // The viewport of a QPlainTextEdit receives the mouse events, not the edit itself, so the
    // filter has to sit there.
    EdKomm->viewport()->installEventFilter(new Klickfilter(EdKomm, [this] { EdKommClick(); }));
}

// ---- Commands ------------------------------------------------------------------------------------------

void TVolumen::Umnummerieren(int iVon) {
    // Row 0 is the caption, so numbering starts at 1 even when the caller passes a current row of
    // 0 or less. The number equals the grid row: row 12 gets "012".
    for (int r = std::max(1, iVon); r < GrdVolumen->rows(); ++r)
        GrdVolumen->setCell(Sp::LfdNr, r, Dreistellig(r));
}

// Adds a row below the current one, or at the end when no body row or the last one is current.
// With three bodies (rows() is 4), current row 2 gives new row 3 by insertion, and current row 3
// gives row 4 by appending. The checks get row 0, meaning every row, so one failing row stops the
// command before the grid changes.
void TVolumen::BtnNewClick(bool bAuswahl) {
    platform::Grid& g = *GrdVolumen;
    if (!HaeltRaum()) // no room's rows: a row added now could never be saved
        return;
    if (!PruefeAbmessungen(0) || !PruefeVolumenZeilen(0) || !PruefeHimmelsrichtung())
        return;
    const int r = g.currentGridRow();
    const int n = r > 0 && r < g.rows() - 1 ? g.insertRow(r + 1) : g.appendRow();
    // The state of grid row n lies at index n - 1, because the caption has none. An insertion must
    // shift the states along with the rows; the minimum keeps the position valid when the vector
    // holds fewer states than the grid has rows.
    m_status.insert(m_status.begin() + std::min<std::size_t>(n - 1, m_status.size()), TZellenStatus{});
    // The new row has to be current from here on: KoerperAuswaehlen and BtnKoerpCopyClick both
    // find it through currentGridRow().
    g.selectCell(Sp::Beschreibung, n);
    g.setGridRowHeight(n, iZeilenHoehe);
    // Every new row gets its own ID, as the envelope rows due for deletion are noted by body ID.
    g.setCell(Sp::ID, n, TBib::NeueID());
    Umnummerieren(1);
    g.setCell(Sp::PjId, n, frm.Modell().ProjektID());
    g.setCell(Sp::Typ, n, QStringLiteral("HH"));
    g.setCell(Sp::AZ, n, QStringLiteral("1"));
    // The first body has only the caption above it, so its height comes from the project's preset;
    // a later one takes the height of the row above.
    if (g.rows() <= 2 || n == 1)
        VorbelegungSeiteH(n);
    else
        g.setCell(Sp::H, n, g.cell(Sp::H, n - 1));
    g.setFocus();
    // The copy command goes on from here and fills the row from its source, so the test for an
    // empty row below must not run for it.
    if (!bAuswahl)
        return;
    // The order is top, then left: the picker opens 160 below and 20 to the right of the window's
    // corner.
    KoerperAuswaehlen(frm.Fenster().y() + 160, frm.Fenster().x() + 20);
    g.selectCell(Sp::Beschreibung, n);
    // No body chosen: the row goes again (the numbers given stay).
    if (g.cell(Sp::Beschreibung, n).isEmpty() && g.cell(Sp::HiRi, n).isEmpty() && g.cell(Sp::A, n).isEmpty() &&
        g.cell(Sp::B, n).isEmpty()) {
        // Typ, AZ and H were filled above and say nothing about a choice, which is why the test
        // looks at other columns. The cell state goes with the row, or the states of the rows
        // below would be off by one.
        g.deleteRow(n);
        if (n - 1 < int(m_status.size()))
            m_status.erase(m_status.begin() + (n - 1));
    }
}

// Deletes the current body after a question and brings the room's figures in line with what is
// left. The row with body code 10 is refused. The table itself is not saved here; the body's ID is
// only noted for the next save.
void TVolumen::BtnDeleteClick() {
    platform::Grid& g = *GrdVolumen;
    if (g.rows() < 2) {
        platform::showMessage(QStringLiteral("Kein Eintrag vorhanden...!"), QStringLiteral("Hinweis"));
        return;
    }
    const int r = g.currentGridRow();
    if (r < 1)
        return;
    if (Zeile(r).Code() == 10) {
        platform::showMessage(QStringLiteral("Die Zeile mit dem Gebäudevolumen darf nicht gelöscht werden!"),
                              QStringLiteral("Hinweis"));
    } else if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                                     QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                                     platform::Icon::Question) == platform::Answer::Yes) {
        // The body's envelope rows go with the next save of the table, together with its row.
        m_slKorFlaechenLoeschen << g.cell(Sp::ID, r);
        // The ID had to be noted before this: afterwards index r belongs to the next body, or to
        // no row.
        g.deleteRow(r);
        if (r - 1 < int(m_status.size()))
            m_status.erase(m_status.begin() + (r - 1));
        Umnummerieren(g.currentGridRow());
        // The room's volume, ventilation and heat load follow the remaining bodies at once, stored
        // with the room (its transmission follows when the table is saved, with the rows).
        TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
        // One remaining row is the caption, so there is nothing to sum and the volume becomes "0".
        // The floor area follows unless it was entered by hand. With bodies left, the sum is
        // skipped while the heat load is manual.
        if (g.rows() == 1) {
            SetzeVolumen(QStringLiteral("0"));
            if (raeume && !raeume->GrundflaecheManuell())
                raeume->SetzeGrundflaeche(QStringLiteral("0"));
        } else if (!raeume || !raeume->HeizlastManuell())
            BerechneVolumenSumme();
        // Comes after the new volume and floor area are set, so that the room is recomputed with
        // them.
        if (raeume)
            raeume->RaumNeuBerechnen();
    }
    // Runs after a refusal or a "No" as well, and after a deletion makes the displays follow the
    // row that is current now.
    GrdVolumenClick();
}

void TVolumen::BtnHochClick() {
    VerschiebeKoerper(-1);
}

void TVolumen::BtnRunterClick() {
    VerschiebeKoerper(1);
}

// By place, not by the stored numbers: rows with empty or equal numbers would not move under a
// sort, while their cell states, which say what to empty, would.
void TVolumen::VerschiebeKoerper(int iSchritt) {
    platform::Grid& g = *GrdVolumen;
    // Read before the move, since the selection may follow the row; the state indexes below are
    // built from the old place.
    const int r = g.currentGridRow();
    if (!VerschiebeZeile(g, Sp::LfdNr, iSchritt))
        return;
    // Moving row 3 up gives a = 2 and b = 1, the states of rows 3 and 2. The test below bounds the
    // upper end only; the lower one rests on VerschiebeZeile returning true just for a move
    // between body rows.
    const int a = r - 1, b = r - 1 + iSchritt;
    if (a < int(m_status.size()) && b < int(m_status.size()))
        std::swap(m_status[a], m_status[b]);
}

void TVolumen::BtnExportClick() {
    GrdVolumen->exportToSpreadsheet();
}

void TVolumen::BtnPrintClick() {
    platform::GridPrintOptions o;
    o.orientation = QPageLayout::Landscape;
    o.headerText = frm.Fenster().windowTitle();
    // The unit belongs to the margins on the next line, given as left, top, right, bottom. Columns
    // after E are not printed.
    o.marginUnit = QPageLayout::Inch;
    o.margins = QMarginsF(0.05, 0.1, 0.05, 0.05);
    o.firstCol = 0;
    o.lastCol = Sp::E;
    o.rowHeight = iZeilenHoehe;
    GrdVolumen->print(o);
}

// Copies a body through BtnNewClick, which adds a row below the current one and selects it, so the
// source is the row directly above. With no body row current, the new row goes to the end and the
// last body is the one copied.
void TVolumen::BtnKoerpCopyClick() {
    if (!HaeltRaum())
        return;
    if (!PruefeAbmessungen(0) || !PruefeVolumenZeilen(0) || !PruefeHimmelsrichtung())
        return;
    platform::Grid& g = *GrdVolumen;
    if (g.rows() > 1) {
        BtnNewClick(false);
        const int n = g.currentGridRow();
        // Row 1 has only the caption above it, which is no body to copy.
        if (n > 1) {
            // The ID stays the copy's own, as two bodies with one ID would share their envelope
            // rows. The sketch is a picture, drawn again below, and Abziehen is a check box set
            // through its own call.
            for (int c = 1; c < Sp::Anzahl; ++c)
                if (c != Sp::ID && c != Sp::Skizze && c != Sp::Abziehen)
                    g.setCell(c, n, g.cell(c, n - 1));
            SetzeHakenProgramm(n, g.checked(Sp::Abziehen, n - 1));
            // Overwrites the value just copied: the source may be locked with "1", which
            // KoerperAuswaehlen refuses, while the copy is to be open for changes.
            g.setCell(Sp::ReadOnly, n, QStringLiteral("2"));
        }
    }
    const int r = g.currentGridRow();
    if (r > 0)
        ZeigeKoerperSkizze(r, Zeile(r).Code());
    SetzeZellenStatus();
}

void TVolumen::VorbelegungSeiteH(int iZeile) {
    // The leading :: is needed: without it the name would find this member instead of the free
    // function. When that returns no value, the cell keeps what it has.
    if (const auto h = ::VorbelegungSeiteH(frm.sAliasTemp, frm.Modell().ProjektID()))
        GrdVolumen->setCell(Sp::H, iZeile, *h);
}

// Edits the comment of the current row in a dialog and saves the table at once when the text is
// taken over. The field is disabled while no body row is current, so a click then does nothing.
void TVolumen::EdKommClick() {
    if (!EdKomm->isEnabled())
        return;
    TFrmMemo1 dlg(&frm.Fenster());
    dlg.InitMemoDialog();
    dlg.SetzeText(EdKomm->toPlainText());
    platform::execModal(dlg);
    if (!dlg.bUebernommen)
        return;
    // Stored whole: the column is text, the dialog holds at most its own limit.
    EdKomm->setPlainText(dlg.Text());
    // The text must reach the cell before the save below, which writes the grid's rows and not the
    // edit field.
    const int r = GrdVolumen->currentGridRow();
    if (r > 0)
        GrdVolumen->setCell(Sp::Kommentar, r, EdKomm->toPlainText());
    QApplication::processEvents();
    VolumenDatenSpeichern();
}

// Typed text reaches the table here, when the field loses focus; until then it stands in the field
// alone. It is not saved at this point.
void TVolumen::EdKommExit() {
    const int r = GrdVolumen->currentGridRow();
    if (r > 0)
        GrdVolumen->setCell(Sp::Kommentar, r, EdKomm->toPlainText());
}

// ---- Body choice ------------------------------------------------------------------------------------------

TFrmStart& TVolumen::FrmStart() {
    // One picker serves all calls. ZeigeKoerperSkizze takes its pictures from it too, so it may be
    // created without being shown.
    if (!pFrmStart)
        pFrmStart = new TFrmStart(&frm.Fenster(), frm.sAliasMain);
    return *pFrmStart;
}

// Lets the planner choose the body of the current row and fills that row with the defaults of the
// choice. A row locked with "1" is left alone, and a picker result of 0 or less changes nothing.
void TVolumen::KoerperAuswaehlen(int iTop, int iLeft) {
    const int r = GrdVolumen->currentGridRow();
    if (r < 1 || GrdVolumen->cell(Sp::ReadOnly, r) == QLatin1String("1"))
        return;
    TFrmStart& d = FrmStart();
    d.SetzePosition(iTop, iLeft);
    platform::execModal(d);
    // Must be read before ZeigeKoerperSkizze writes the new code into the same cell; the
    // comparison at the end needs the old one.
    const QString sCodeVorher = GrdVolumen->cell(Sp::Koerper, r);
    const int iCode = d.iKoerper;
    if (iCode <= 0)
        return;
    SetzeKoerperVorgaben(iCode, r);
    ZeigeKoerperSkizze(r, iCode);
    SetzeZellenStatus();
    // A body that changed its type loses the envelope rows of its former type (with the next
    // save), also when the new type has none; choosing the same type again keeps them, with
    // whatever the planner changed there.
    if (ErzeugtHuellflaechen(sCodeVorher) && GrdVolumen->cell(Sp::Koerper, r) != sCodeVorher)
        m_slKorFlaechenLoeschen << GrdVolumen->cell(Sp::ID, r);
    FormatiereGrdVolumen();
}

// Works on a copy of the row, which the free function of the same name fills; nothing shows in the
// grid until the copy is written back.
void TVolumen::SetzeKoerperVorgaben(int iCode, int iZeile) {
    TKoerperZeile z = Zeile(iZeile);
    ::SetzeKoerperVorgaben(iCode, z, frm.Modell().HuellVorgaben().dDachneigung);
    SchreibeZeile(iZeile, z);
}

void TVolumen::ZeigeKoerperSkizze(int iZeile, int iCode) {
    // A code KoerperArt does not know leaves the picture as it is, but the code is still written
    // to the row.
    if (KoerperArt(iCode))
        GrdVolumen->setPicture(Sp::Skizze, iZeile, FrmStart().Skizze(iCode));
    GrdVolumen->setCell(Sp::Koerper, iZeile, QString::number(iCode));
}

// Refreshes everything shown beside the table for the current row. Besides real clicks,
// BtnDeleteClick calls it, so it has to cope with an empty table and with the caption row.
void TVolumen::GrdVolumenClick() {
    platform::Grid& g = *GrdVolumen;
    if (g.rows() < 2) {
        ZeigeKeineZeile();
    } else {
        const int r = g.currentGridRow();
        const int c = g.currentGridCol();
        const bool bBasis = g.cell(Sp::Koerper, r) == QLatin1String("10");
        // The picker comes first, so that the displays below already show the body just chosen.
        // The row with code 10 keeps its body.
        if (c == Sp::Skizze && r > 0 && !bBasis)
            KoerperAuswaehlen(frm.Fenster().y() + 160, frm.Fenster().x() + 20);
        if (r < 1) {
            ZeigeKeineZeile();
        } else {
            ZeigeDetailbild();
            ZeigeSeitenRichtungen();
            ZeigeNachbarBeheizung();
            EdKomm->setEnabled(true);
            EdKomm->setPlainText(g.cell(Sp::Kommentar, r));
        }
        // The row with code 10 is locked cell by cell, each time one of its cells becomes current.
        if (r > 0 && bBasis)
            g.setCellReadOnly(c, r, true);
        ZeigeSpaltenHinweis();
    }
    // Has to stay last, because ZeigeSeitenRichtungen above may have made these labels visible.
    const TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
    if (raeume && raeume->HeizlastManuell())
        for (QLabel* l : {LabHR1, LabHR2, LabHR3, LabHR4})
            l->hide();
}

// No body row is current (the caption row, or none after a room was loaded): the displays of a
// row shown before go, so that they never stand beside another row or room.
void TVolumen::ZeigeKeineZeile() {
    for (QLabel* l : {LabHR1, LabHR2, LabHR3, LabHR4})
        l->hide();
    PnlBeh->hide();
    PnlBehG->hide();
    ImageDetail->clear();
    // The stored name must go with the picture. Otherwise ZeigeDetailbild would find the same name
    // for the next body, return early and leave the image empty.
    ImageDetail->setProperty("bild", QVariant());
    EdKomm->setEnabled(false);
    EdKomm->clear();
}

// ---- Orientation and neighbours -------------------------------------------------------------------------

void TVolumen::LadeCBHimmelsrichtung() {
    // Clearing and refilling may change the current text and so run CBHRChange, which alters the
    // side labels but no cell.
    CBHR->clear();
    CBHR->addItems(Himmelsrichtungen());
}

void TVolumen::ZeigeDetailbild() {
    const int r = GrdVolumen->currentGridRow();
    const QString sName = QStringLiteral("TFrmVol.") + Detailbild(GrdVolumen->cell(Sp::Koerper, r));
    // The name of the picture shown is kept as a property of the label, which spares loading it
    // again while the rows clicked use the same one.
    if (ImageDetail->property("bild").toString() == sName)
        return;
    ImageDetail->setPixmap(LadeBildNachName(frm.sAliasMain, sName));
    ImageDetail->setProperty("bild", sName);
}

// Takes the direction as a parameter instead of reading the cell, so that CBHRChange can show a
// choice that the grid does not hold yet. It sets the texts alone; ZeigeSeitenRichtungen decides
// which labels are visible.
void TVolumen::SeitenTexte(const QString& sRichtung) {
    const TSeitenRichtungen s =
        SeitenRichtungen(GrdVolumen->cell(Sp::Koerper, GrdVolumen->currentGridRow()), sRichtung);
    LabHR1->setText(s.sOben);
    LabHR2->setText(s.sLinks);
    LabHR3->setText(s.sUnten);
    LabHR4->setText(s.sRechts);
}

void TVolumen::ZeigeSeitenRichtungen() {
    const int r = GrdVolumen->currentGridRow();
    const TSeitenRichtungen s = SeitenRichtungen(GrdVolumen->cell(Sp::Koerper, r), GrdVolumen->cell(Sp::HiRi, r));
    SeitenTexte(GrdVolumen->cell(Sp::HiRi, r));
    LabHR1->setVisible(s.bOben);
    LabHR2->setVisible(s.bLinks);
    LabHR3->setVisible(s.bUnten);
    LabHR4->setVisible(s.bRechts);
}

void TVolumen::CBHRChange() {
    // The signal can arrive without a body row, for example while the list is being filled; there
    // is then no body whose sides could be named.
    if (GrdVolumen->currentGridRow() > 0)
        SeitenTexte(CBHR->currentText());
}

namespace {
// Checks one radio by program; true when it was not checked before (a click would have fired).
bool Pruefe(QRadioButton* r) {
    // Has to be read before the radio is set, as it is checked afterwards in either case.
    const bool bNeu = !r->isChecked();
    platform::setRadioChecked(r, true);
    return bNeu;
}
} // namespace

// The radios show the current row's flags. A radio that becomes checked here runs its handler
// as a click would, so that a flag that is neither of the radio's values is written back.
void TVolumen::ZeigeNachbarBeheizung() {
    const int r = GrdVolumen->currentGridRow();
    const QString sKoerper = GrdVolumen->cell(Sp::Koerper, r);
    const QString sDecke = GrdVolumen->cell(Sp::DeckeBeheizt, r);
    const QString sBoden = GrdVolumen->cell(Sp::BodenBeheizt, r);
    const TNachbarPanel p = NachbarPanel(sKoerper);
    if (p == TNachbarPanel::DeckeBoden) {
        // Any flag other than "1" selects the second radio. For an empty flag with that radio not
        // yet checked, Pruefe returns true and the handler writes "0" into the cell.
        if (Pruefe(sDecke == QLatin1String("1") ? RBDeckeBeh : RBDeckeNBeh))
            RBDeckeBehClick();
        if (Pruefe(sBoden == QLatin1String("1") ? RBBodenBeh : RBBodenNBeh))
            RBBodenBehClick();
    } else {
        platform::setRadioChecked(RBDeckeBeh, false);
        platform::setRadioChecked(RBBodenBeh, false);
    }
    PnlBeh->setVisible(p == TNachbarPanel::DeckeBoden);
    if (p == TNachbarPanel::Giebel) {
        // The gables use the same two columns as ceiling and floor, but with three values: "2"
        // selects the Aussen radio, "1" Beheizt and "0" UnBeheizt. For any other value all three
        // are unchecked and false is returned, so no handler runs and the cell keeps its content.
        const auto giebel = [](const QString& s, QRadioButton* aussen, QRadioButton* beh, QRadioButton* nbeh) {
            QRadioButton* w = s == QLatin1String("2")   ? aussen
                              : s == QLatin1String("1") ? beh
                              : s == QLatin1String("0") ? nbeh
                                                        : nullptr;
            if (!w) {
                for (QRadioButton* b : {aussen, beh, nbeh})
                    platform::setRadioChecked(b, false);
                return false;
            }
            return Pruefe(w);
        };
        if (giebel(sDecke, RBAussenG1, RBBeheiztG1, RBUnBeheiztG1))
            RBBeheiztG1Click();
        if (giebel(sBoden, RBAussenG2, RBBeheiztG2, RBUnBeheiztG2))
            RBBeheiztG2Click();
    }
    // The two panels exclude each other, and a body whose NachbarPanel is neither kind shows none.
    PnlBehG->setVisible(p == TNachbarPanel::Giebel);
}

void TVolumen::RBDeckeBehClick() {
    const int r = GrdVolumen->currentGridRow();
    // Nothing is written before the window is ready or without a body row, since the caption row
    // must not receive a flag. Both radios of the pair end here, so "not checked" means the other
    // one.
    if (frm.bFormBereit && r > 0)
        GrdVolumen->setCell(Sp::DeckeBeheizt, r, RBDeckeBeh->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TVolumen::RBBodenBehClick() {
    const int r = GrdVolumen->currentGridRow();
    if (frm.bFormBereit && r > 0)
        GrdVolumen->setCell(Sp::BodenBeheizt, r, RBBodenBeh->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {
// With none of the three checked, the old value comes back and the caller's write leaves the cell
// as it was.
QString GiebelWert(const QRadioButton* beh, const QRadioButton* nbeh, const QRadioButton* aussen, const QString& sAlt) {
    if (beh->isChecked())
        return QStringLiteral("1");
    if (nbeh->isChecked())
        return QStringLiteral("0");
    if (aussen->isChecked())
        return QStringLiteral("2");
    return sAlt;
}
} // namespace

// The first gable is kept in the ceiling column, DeckeBeheizt; what that column means depends on
// the kind of body in the row.
void TVolumen::RBBeheiztG1Click() {
    const int r = GrdVolumen->currentGridRow();
    if (frm.bFormBereit && r > 0)
        GrdVolumen->setCell(Sp::DeckeBeheizt, r,
                            GiebelWert(RBBeheiztG1, RBUnBeheiztG1, RBAussenG1, GrdVolumen->cell(Sp::DeckeBeheizt, r)));
}

// The second gable is kept in the floor column, BodenBeheizt, under the same conditions as the
// first.
void TVolumen::RBBeheiztG2Click() {
    const int r = GrdVolumen->currentGridRow();
    if (frm.bFormBereit && r > 0)
        GrdVolumen->setCell(Sp::BodenBeheizt, r,
                            GiebelWert(RBBeheiztG2, RBUnBeheiztG2, RBAussenG2, GrdVolumen->cell(Sp::BodenBeheizt, r)));
}
