// The envelope editor's row operations and shortcuts: insert, copy, delete, move, search, turn,
// export, the reaction to the selected cell and the function keys. The rows change in the row
// model (Zeilenoperationen.h); the grid shows them afterwards.
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Nettoflaechen.h"
#include "editor/envelope/Speicherpruefung.h"
#include "editor/envelope/TFrmBTV.h"
#include "editor/envelope/TFrmKZ.h"
#include "editor/envelope/THuellDialoge.h"
#include "editor/envelope/UWerte.h"
#include "editor/envelope/Zeilenoperationen.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace {

// The search button's picture: a magnifying glass in the button's text colour.
QIcon Lupe(const QColor& farbe) {
    QPixmap p(16, 16);
    // A new QPixmap holds undefined pixels, so without this fill the icon would show noise behind
    // the glass.
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(farbe, 2));
    // The circle has its centre at 6.25 and a radius of 4.25, so on the diagonal its stroke ends
    // near 9.96. The handle starts at 10 with a round cap that reaches back past that point, which
    // leaves no gap between the two.
    m.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    m.setPen(QPen(farbe, 2.5, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(p);
}

} // namespace

// Needs Panel2 with its horizontal layout, and the buttons and actions connected below, to exist
// already. It must run once only: the connections are not unique, so a second call would run each
// slot twice per click.
void TFrmMain::VerbindeZeilenoperationen() {
    using platform::Element;
    // The search button beside the code list, the export beside the summary.
    auto* h = qobject_cast<QHBoxLayout*>(Panel2->layout());
    BitBtn1 = Element<QPushButton>(Panel2, "BitBtn1");
    // The colour is read once here, so the picture does not follow a later change of the palette.
    BitBtn1->setIcon(Lupe(BitBtn1->palette().color(QPalette::ButtonText)));
    BitBtn1->setToolTip(QStringLiteral("KZ suchen...."));
    BtnExport = Element<QPushButton>(Panel2, "BtnExport", QStringLiteral("Export"));
    BtnExport->setToolTip(QStringLiteral("Nach Excel exportieren."));
    for (QPushButton* b : {BitBtn1, BtnExport}) {
        // In a dialog a push button is an auto-default button, so Enter could trigger it while the
        // user is typing elsewhere.
        b->setAutoDefault(false);
        // The width follows the text plus 24 pixels. The search button has no text, so its width
        // is 0 + 32, enough for the 16 pixel picture.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + (b->text().isEmpty() ? 32 : 24));
    }
    // A code not found wraps onto two lines rather than widening the window past a small screen.
    LabSearch->setWordWrap(true);
    // The position is looked up at each insertion, so the first inserted button cannot shift the
    // place of the second.
    h->insertWidget(h->indexOf(CBSearch) + 1, BitBtn1);
    h->insertWidget(h->indexOf(BtnSummen) + 1, BtnExport);

    // A button and its menu item share one slot, so a change to the slot reaches both ways of
    // starting the operation.
    connect(BtnNew, &QPushButton::clicked, this, &TFrmMain::BtnNewClick);
    connect(Menu_Einfuegen, &QAction::triggered, this, &TFrmMain::BtnNewClick);
    connect(BtnCopy, &QPushButton::clicked, this, &TFrmMain::Menu_KopierenClick);
    connect(Menu_Kopieren, &QAction::triggered, this, &TFrmMain::Menu_KopierenClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TFrmMain::BtnDeleteClick);
    connect(Loeschen, &QAction::triggered, this, &TFrmMain::BtnDeleteClick);
    connect(DelAll, &QAction::triggered, this, &TFrmMain::DelAllClick);
    connect(BtnHoch, &QPushButton::clicked, this, &TFrmMain::BtnHochClick);
    connect(BtnRunter, &QPushButton::clicked, this, &TFrmMain::BtnRunterClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmMain::BitBtn1Click);
    connect(HiRi, &QAction::triggered, this, &TFrmMain::HiRiClick);
    connect(BtnAuswahl, &QPushButton::clicked, this, &TFrmMain::BtnAuswahlClick);
    connect(Menu_Auswahl, &QAction::triggered, this, &TFrmMain::BtnAuswahlClick);
    connect(BtnSummen, &QPushButton::clicked, this, &TFrmMain::BtnSummenClick);
    connect(BtnExport, &QPushButton::clicked, this, &TFrmMain::BtnExportClick);
    connect(GrdFlaeche, &platform::Grid::cellDoubleClicked, this, &TFrmMain::GrdFlaecheDoubleClick);
    // Every key released in the window reaches FormKeyUp first, whichever control has the focus.
    qApp->installEventFilter(this);
}

// Each call draws a fresh ID, so a key belongs to one new row and must not be reused for a second.
// The other values come from the record, which has to be set by then.
TNeueZeileSchluessel TFrmMain::NeuerZeilenSchluessel() const {
    TNeueZeileSchluessel k;
    k.sID = TBib::NeueID();
    k.iIndexVar = pIoData->iIndexVar;
    k.sProjektID = pIoData->sProjektID;
    k.sVolumenID = pIoData->sVolumenID.str();
    k.sHKID = pIoData->sHKID.str();
    k.sRaumID = pIoData->sRaumID.str();
    return k;
}

// Rows may have shifted after an insertion, deletion or move, so the pictures are set again for
// every row and not just for the changed one. Model row 0 stands in grid row 1, below the header.
void TFrmMain::ZeigeZeilenUndBilder() {
    ZeigeZeilen();
    for (int i = 0; i < m_zeilen.size(); ++i) {
        const TFlaechenZeile& z = m_zeilen.at(i);
        GrdFlaeche->setPicture(SpKZBild, i + 1,
                               pFrmKZ->BildFuerKZ(z.KZ(), z.Text(SpIndexVar).toInt()));
    }
}

// Takes a model index, not a grid row: index 0 selects grid row 1. The current column is kept, and
// SpKZ is used when the grid has none or stands in column 0.
void TFrmMain::WaehleZeile(int iZeile) {
    const int c = GrdFlaeche->currentGridCol();
    GrdFlaeche->selectCell(c > 0 ? c : int(SpKZ), iZeile + 1);
}

void TFrmMain::ZeigeAnzahl() {
    PnlStatus->setText(AnzahlText(int(m_zeilen.size())));
}

// ---- Rows ------------------------------------------------------------------------------------

void TFrmMain::BtnNewClick() {
    pBib->LogSchreiben(QStringLiteral("Neues Bauteil wird angelegt."));
    // The current grid row becomes a model index, so grid row 3 passes 2, and -1 stands for no
    // current row. The index returned is that of the new row, which is then selected.
    const int r = GrdFlaeche->currentGridRow();
    const int i = FuegeZeileEin(m_zeilen, r > 0 ? r - 1 : -1, NeuerZeilenSchluessel());
    ZeigeZeilenUndBilder();
    WaehleZeile(i);
    ZeilenFaerben();
    if (isVisible())
        GrdFlaeche->setFocus();
    ZeigeAnzahl();
}

// Inserts a row and then gives it the code as if it had been picked in the list. The code goes
// through CBKZChange, so its follow-ups run for the new row too.
void TFrmMain::NeueZeileMitKZ(const QString& sKZ) {
    BtnNewClick();
    // A code that the list does not contain leaves the list on its old entry; the row still gets
    // the code below.
    const int iListe = CBKZ->findText(sKZ);
    if (iListe >= 0)
        CBKZ->setCurrentIndex(iListe);
    // Read only after BtnNewClick, which has made the new row the current one. Read earlier, it
    // would name the old row and the code would overwrite that one.
    const int r = GrdFlaeche->currentGridRow();
    m_zeilen[r - 1].Text(SpKZ) = sKZ;
    GrdFlaeche->setCell(SpKZ, r, sKZ);
    CBKZChange(sKZ, true);
    bNeuBerechnen = true;
    GrdFlaecheClick();
}

void TFrmMain::Menu_KopierenClick() {
    if (m_zeilen.isEmpty())
        return;
    pBib->LogSchreiben(QStringLiteral("Neues Bauteil wird angelegt."));
    const int r = GrdFlaeche->currentGridRow();
    // Without a valid current row the last row is copied: with 5 rows and grid row 0 the source is
    // index 4. The check for an empty table above keeps this from becoming -1.
    const int iQuelle = r > 0 && r <= m_zeilen.size() ? r - 1 : int(m_zeilen.size()) - 1;
    const int iKopie = KopiereZeile(m_zeilen, iQuelle, NeuerZeilenSchluessel());
    NettoFlaechenBerechnung();
    // The steps are counted before any move, while the copy still stands at iKopie.
    const int iSchritte = FensterKopieSchritte(m_zeilen, iKopie);
    ZeigeZeilenUndBilder();
    // The copy has to be the current row before the moves below, because BtnRunterClick moves
    // whichever row is current and selects it again after each step.
    WaehleZeile(iKopie);
    ZeigeAnzahl();
    ZeilenFaerben();
    GrdFlaecheClick();
    bNeuBerechnen = true;
    // A copied window goes below the box and niche of the row it was copied from and may get its own.
    for (int n = 0; n < iSchritte; ++n)
        BtnRunterClick();
    // Without steps the copy stays where it was inserted, and no question about box and niche
    // follows.
    if (iSchritte == 0)
        return;
    // The order matters when both are chosen: each insertion starts from the current row, so HK is
    // inserted relative to the new RO row.
    const auto [bRO, bHK] = FrageKastenUndNische();
    if (bRO)
        NeueZeileMitKZ(QStringLiteral("RO"));
    if (bHK)
        NeueZeileMitKZ(QStringLiteral("HK"));
}

// The dialog is told first whether the table already has such rows. The result of execModal is not
// used; the two choices read from the dialog decide. The pair is ordered RO, then HK, as the
// caller unpacks it.
std::pair<bool, bool> TFrmMain::FrageKastenUndNische() {
    TFrmFrage dlg(this);
    dlg.bRO = TabelleHatRO(m_zeilen);
    dlg.bHK = TabelleHatHK(m_zeilen);
    platform::execModal(dlg);
    return {dlg.RollladenGewaehlt(), dlg.NischeGewaehlt()};
}

void TFrmMain::BtnDeleteClick() {
    if (m_zeilen.isEmpty())
        return;
    int r = GrdFlaeche->currentGridRow();
    if (platform::showMessage(QStringLiteral("Möchten Sie das Bauteil löschen ?\n"), QStringLiteral("Sicherheitsabfrage"),
                              platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes &&
        r > 0 && r <= m_zeilen.size()) {
        m_zeilen.removeAt(r - 1);
        // Keeps the selection in place: deleting row 3 of 5 leaves r at 3, now the following row,
        // while deleting row 5 of 5 gives 4. Deleting the only row gives 0, and the selection
        // below is skipped.
        r = std::min(r, int(m_zeilen.size()));
    }
    // From here on the steps also run after a No; the table is then renumbered and shown again
    // with the same rows.
    SchreibeLfdNr(m_zeilen);
    NettoFlaechenBerechnung();
    ZeigeZeilenUndBilder();
    if (r > 0 && r <= m_zeilen.size()) {
        WaehleZeile(r - 1);
        // Another row may now stand at this position, so both fields are filled again from the
        // model.
        EdKomm->setText(m_zeilen.at(r - 1).Text(SpKommentar));
        EdKoerper->setText(LeseKoerper(m_zeilen.at(r - 1).Text(SpVolID)));
    }
    ZeilenFaerben();
    ZeigeAnzahl();
}

void TFrmMain::DelAllClick() {
    if (m_zeilen.isEmpty())
        return;
    // The rows leave the table when the window saves.
    if (platform::showMessage(QStringLiteral("Wollen Sie alle Einträge löschen ?"), QStringLiteral("Sicherheitsabfrage"),
                              platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes) {
        // Only the model is emptied here; the grid follows through the next call.
        m_zeilen.clear();
        ZeigeZeilenUndBilder();
    }
    ZeigeAnzahl();
}

namespace {

// The current row index of a grid row, or -1.
int ZeilenIndex(int iGridZeile, const TFlaechenZeilen& zeilen) {
    // With 4 rows, grid rows 1 to 4 give 0 to 3, while 0 and 5 give -1. Callers must test for -1
    // or pass it to a function that accepts it.
    return iGridZeile > 0 && iGridZeile <= zeilen.size() ? iGridZeile - 1 : -1;
}

} // namespace

void TFrmMain::BtnHochClick() {
    VerschiebeAktuelleZeile(-1);
}

void TFrmMain::BtnRunterClick() {
    VerschiebeAktuelleZeile(+1);
}

// Moves the current row by one place, -1 for up and +1 for down. The same index coming back means
// that nothing moved, so the areas and the grid are left alone. Otherwise the moved row is
// selected again, which lets repeated calls carry one row further.
void TFrmMain::VerschiebeAktuelleZeile(int iRichtung) {
    const int i = ZeilenIndex(GrdFlaeche->currentGridRow(), m_zeilen);
    const int j = VerschiebeZeile(m_zeilen, i, iRichtung);
    if (j == i)
        return;
    NettoFlaechenBerechnung();
    ZeigeZeilenUndBilder();
    WaehleZeile(j);
    ZeilenFaerben();
}

void TFrmMain::BitBtn1Click() {
    // Flag and message are reset before the search, so the text of an earlier miss does not remain
    // beside a hit.
    bGefunden = false;
    LabSearch->clear();
    const QString sKZ = CBSearch->currentText();
    if (const std::optional<int> i = SucheKZ(m_zeilen, ZeilenIndex(GrdFlaeche->currentGridRow(), m_zeilen), sKZ)) {
        WaehleZeile(*i);
        bGefunden = true;
        // Called directly so that the sketch, the fields and the column state follow the row
        // found.
        GrdFlaecheClick();
    } else {
        LabSearch->setText(NichtGefundenText(sKZ));
    }
}

void TFrmMain::HiRiClick() {
    TFrmHiRi dlg(this, sAliasMain);
    platform::execModal(dlg);
    const int p = dlg.Schritte();
    // Only result 1 with a positive number of steps turns anything; otherwise the rows stay
    // untouched and no message appears.
    if (dlg.iErgebnis != 1 || p <= 0)
        return;
    TZellAenderungen a;
    // On true the flag changes between 0 and 1, and any other value becomes 0. The list of
    // orientations is loaded only after that, with the new flag in place.
    if (DreheHimmelsrichtungen(m_zeilen, p, &a)) {
        pIoData->bHiRiHaupt = pIoData->bHiRiHaupt == 0 ? 1 : 0;
        LadeHRListe();
    }
    ZeigeAenderungen(a);
    platform::showMessage(QStringLiteral("Himmelsrichtungen wurden angepasst !"), QStringLiteral("Hinweis"),
                          platform::Buttons::Ok, platform::Icon::Information);
}

// ---- The selected cell --------------------------------------------------------------------------

void TFrmMain::GrdFlaecheClick() {
    // The cell is read from the grid and not from a signal, because copying, searching and
    // inserting with a code call this method directly.
    const int r = GrdFlaeche->currentGridRow();
    const int c = GrdFlaeche->currentGridCol();
    // -1 for the header or an empty table. The steps that read the row check for it, while the
    // column steps run regardless.
    const int i = ZeilenIndex(r, m_zeilen);
    // A failing step (a look-up, a picture) leaves the selection as it is, without a message.
    try {
        if (i >= 0) {
            ZeigeBauteilskizze(m_zeilen.at(i).Text(SpBauteilcode));
            EdKomm->setText(m_zeilen.at(i).Text(SpKommentar));
            EdKoerper->setText(LeseKoerper(m_zeilen.at(i).Text(SpVolID)));
        }
        const QString sKZ = i >= 0 ? m_zeilen.at(i).KZ() : QString();
        // In edit mode, selecting this column on a window or TA row already requests a
        // recalculation, before any value has changed.
        if (c == SpFs && (IstFenster(sKZ) || sKZ == QLatin1String("TA")) && !bAnsichtsmodus)
            bNeuBerechnen = true;
        // The columns beside which the project components are shown. Any other column hides them,
        // as does view mode.
        static constexpr int kMitProjektbauteilen[] = {SpGrenztAn, SpBezeichnung, SpManUWert, SpUWert,
                                                       SpWDIst,    SpWLSIst,      SpProzent};
        if (!bAnsichtsmodus && std::find(std::begin(kMitProjektbauteilen), std::end(kMitProjektbauteilen), c) !=
                                   std::end(kMitProjektbauteilen))
            ZeigeProjektbauteile();
        else
            VerbergeProjektbauteile();
        // The mode decides which columns are editable, the window columns of any code included.
        ModusAnwenden();
        // sender() is the grid only when its own signal started this call. After a search or a
        // copy by button it is the button, so the shape choice does not open unasked.
        if (c == SpFormel && r > 0 && sender() == GrdFlaeche)
            FlaechenformWaehlen();
        if (i >= 0) {
            const TFlaechenZeile& z = m_zeilen.at(i);
            GrdFlaeche->setPicture(SpKZBild, r,
                                   pFrmKZ->BildFuerKZ(z.KZ(), z.Text(SpIndexVar).toInt()));
            // toInt also yields 0 for an empty or non-numeric text, so such a row has its U-values
            // refreshed as well.
            if (z.Text(SpIndexVar).toInt() == 0) {
                TZellAenderungen a;
                UWerteAuffrischen(m_zeilen, i, TUWertAnlass::Zeilenwahl, &a);
                ZeigeAenderungen(a);
            }
        }
        PnlStatus->setText(QStringLiteral(" Spalte ") + SpaltenHilfeText());
        ZeilenFaerben();
        const bool bGrenztAn = c == SpGrenztAn;
        // The two widths are traded against each other: 125 + 140 and 85 + 180 both make 265, so
        // the columns to the right stay where they are.
        GrdFlaeche->setColWidth(SpGrenztAn, bGrenztAn ? 125 : 85);
        GrdFlaeche->setColWidth(SpBezeichnung, bGrenztAn ? 140 : 180);
    } catch (const std::exception&) {
    }
}

void TFrmMain::ZeigeProjektbauteile() {
    // The window moves sideways only when a new left edge is returned, and before the neighbour is
    // shown. Its height on the screen is kept.
    if (const std::optional<int> iLinks =
            LinkerRandMitNachbar(platform::screenSize(this).width(), width(), pFrmBTV->width()))
        move(*iLinks, y());
    ZeigeBTV();
}

void TFrmMain::VerbergeProjektbauteile() {
    // Only hides the neighbour; this window is not moved back to its former place.
    pFrmBTV->hide();
}

void TFrmMain::GrdFlaecheDoubleClick() {
    // A double click opens the selection in this column only, whereas the button and the menu item
    // work from any column.
    if (GrdFlaeche->currentGridCol() == SpBezeichnung && !m_zeilen.isEmpty())
        BauteilAuswahl();
}

void TFrmMain::BtnAuswahlClick() {
    if (!m_zeilen.isEmpty())
        BauteilAuswahl();
}

void TFrmMain::BtnSummenClick() {
    // While A2 is visible the click ends with the pop-up, placed 4 pixels below the button, and no
    // summary is shown.
    if (A2->isVisible()) {
        // The cost option only offers the pop-up; neither of its items starts anything here.
        PopAuswahl->popup(BtnSummen->mapToGlobal(QPoint(4, BtnSummen->height() + 4)));
        return;
    }
    ZeigeSummenDialog(pIoData->iToDo);
}

void TFrmMain::ZeigeSummenDialog(int /*iModus: always the modal display*/) {
    ZeigeKZSummen();
    ZeigeAnzahl();
}

void TFrmMain::BtnExportClick() {
    // The path lies in the user's home directory, with a file name derived from the room name.
    GrdFlaeche->exportToSpreadsheet(false, QDir::home().filePath(ExportDateiname(pIoData->sRaumName.str())));
}

void TFrmMain::Typologieauswhlen1Click() {
    TFrmTypo dlg(this);
    // The dialog starts from the stored typology, and the choice is taken back only on acceptance;
    // cancelling keeps the old value.
    dlg.ZeigeTypologie(sTypologie);
    if (platform::execModal(dlg) == QDialog::Accepted)
        sTypologie = dlg.sTypologie;
}

// ---- Function keys ------------------------------------------------------------------------------

bool TFrmMain::eventFilter(QObject* pObjekt, QEvent* pEreignis) {
    // Installed on the application, the filter sees the events of all its widgets, those of other
    // windows included, so the checks below narrow them down. The release is passed on in any case
    // and still reaches its control.
    if (pEreignis->type() == QEvent::KeyRelease) {
        // Once per key: for the control with the focus, or for the window when none of its own has it.
        auto* w = qobject_cast<QWidget*>(pObjekt);
        auto* k = static_cast<QKeyEvent*>(pEreignis);
        QWidget* fokus = QApplication::focusWidget();
        // A release that a control ignores travels on to its parents and passes this filter each
        // time. With F8 in a cell editor, the editor, the grid and the window may all see it; only
        // the focused editor counts, so one row is inserted and not three.
        const bool bErster = w && (w == fokus || (w == this && (!fokus || !isAncestorOf(fokus))));
        // The key is copied because the event no longer exists when the queued call runs.
        const int iTaste = k->key();
        // Run after the release is delivered: a modal box opened while it is under way may close
        // the control it is being delivered to (a cell editor losing its focus). F4 in an open
        // list editor opens and closes its list, no summary.
        if (bErster && w->window() == this && !k->isAutoRepeat() && iTaste >= Qt::Key_F1 && iTaste <= Qt::Key_F12 &&
            !platform::keyBelongsToList(iTaste))
            QMetaObject::invokeMethod(this, [this, iTaste] { FormKeyUp(iTaste); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(pObjekt, pEreignis);
}

void TFrmMain::FormKeyUp(int iTaste) {
    switch (iTaste) {
    case Qt::Key_F1:
        ZeigeKZHilfe();
        break;
    case Qt::Key_F2:
        ZeigeUebergabeWerte();
        break;
    case Qt::Key_F4:
        // Goes through the button's slot, so F4 also brings the pop-up while A2 is visible.
        BtnSummenClick();
        break;
    case Qt::Key_F5:
        // Until the next mode change (the next cell selection), also in view mode.
        BtnHoch->setEnabled(true);
        BtnRunter->setEnabled(true);
        break;
    case Qt::Key_F7:
        // As its menu item: only in edit mode.
        if (!bAnsichtsmodus)
            BtnAuswahlClick();
        break;
    case Qt::Key_F8:
        BtnNewClick();
        break;
    case Qt::Key_F10:
        Menu_KopierenClick();
        break;
    default:
        break;
    }
}

void TFrmMain::ZeigeUebergabeWerte() {
    platform::showMessage(UebergabeWerteText(*pIoData), QStringLiteral("Information"), platform::Buttons::Ok,
                          platform::Icon::Information);
}
