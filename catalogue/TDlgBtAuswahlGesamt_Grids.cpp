// The four grids of the selection dialog: loading, picking a row, the side panel, the take-over
// and the project list of list mode.
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/OstrelLog.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TDataMod.h"

#include "platform/sys/Formats.h"
#include "schema/Spalten.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// FaerbeZeilen compares the cell cKennung with this text as a whole, so a row turns yellow on an
// exact match, not when the word is merely part of a longer text.
const QString sBekanntmachung = QStringLiteral("Bekanntmachung");

// Numbers enter the grid as text. LeseGWert later turns the g-value cell back into a number, so
// the notation written here has to stay readable for it.
QString Zahltext(double d) {
    return platform::generalNumberText(d);
}

} // namespace

// ---- Columns and loads ----------------------------------------------------------------------------

void TDlgBtAuswahlGesamt::InitGridSpalten(platform::Grid* pGrid) {
    // The widths are balanced between the grids: 28 + 378 + 125 + 54 and 28 + 379 + 123 + 55 both
    // give 585, as long as the caption of the period column does not need more room.
    const bool bTypologie = pGrid == GrdBtAuswahl;
    const bool bEigene = pGrid == GrdBtAuswahl_EB || pGrid == GrdBtAuswahl_HB;
    const bool bListe = pGrid == GrdProjListe;
    const int iU = bTypologie ? 54 : 55;
    const auto spalte = [](const QString& sTitel, int iBreite,
                           platform::ColumnKind art = platform::ColumnKind::Text) {
        platform::GridColumn c;
        c.caption = sTitel;
        c.width = iBreite;
        c.kind = art;
        c.readOnly = true;
        return c;
    };
    // The order of the entries has to match the column constants (cWahl, cBeschreibung and so on),
    // because cells are addressed by index. Columns of width 0 still carry data: code,
    // identification, source, link, origin and PDF path are read back from the row when it is
    // picked, edited or taken over.
    std::vector<platform::GridColumn> spalten{
        spalte(QString(), 28, platform::ColumnKind::CheckBox),
        spalte(QStringLiteral("Beschreibung"), bTypologie ? 378 : 379),
        // Wide enough for its caption in the fonts of this system.
        spalte(QStringLiteral("Erstellungszeitraum"),
               std::max(bTypologie ? 125 : 123, pGrid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                                    QStringLiteral("Erstellungszeitraum")) +
                                                    12)),
        spalte(QStringLiteral("U-Wert"), iU),
        spalte(QStringLiteral("g-Wert"), sBauteil == QLatin1String("Fenster") ? iU : 0),
        spalte(QStringLiteral("Skizze"), 0, platform::ColumnKind::Picture),
        spalte(QStringLiteral("Code"), 0),
        spalte(QStringLiteral("Kennung Bauteil Bekanntmachung"), 0),
        spalte(QStringLiteral("Quelle manuelle Erfassung"), 0),
        spalte(QStringLiteral("Link"), 0),
        spalte(QStringLiteral("Herkunft"), 0),
        spalte(QStringLiteral("PDF"), 0),
        spalte(QStringLiteral("Link"), bEigene ? 40 : 0, platform::ColumnKind::CheckBox),
        spalte(QStringLiteral("PDF"), bEigene ? 40 : 0, platform::ColumnKind::CheckBox),
    };
    // Only the choice can be ticked by the user.
    spalten[cWahl].readOnly = false;
    for (int c = cBeschreibung; c <= cGWert; ++c)
        spalten[size_t(c)].alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The project list mixes rows from several tabs, so it gets one more column, cEigen, which
    // holds "1" for a row from the own or historical grid and "0" for one from the typology grid.
    if (bListe)
        spalten.push_back(spalte(QString(), 0));
    // The row count is read before the columns are replaced and set again afterwards, so that it
    // does not depend on what setColumns does to the rows.
    const int iZeilen = pGrid->rows();
    pGrid->setColumns(spalten);
    pGrid->setRows(iZeilen);
    // Sortiere reads this indicator after each load, so the first sorting runs by description,
    // ascending.
    pGrid->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
}

// Writes the current record of pBauteile into the row. The caller has to position or fill
// pBauteile first, as LoadGrid does with its loop and SelectBauteil with QueryBauteile. Without
// bEigeneSpalten the cells from cQuelle onwards are left untouched, which is why typology rows
// have no PDF path to show.
void TDlgBtAuswahlGesamt::SchreibeZeile(platform::Grid* pGrid, int iRow, bool bEigeneSpalten) {
    const TDaBauteile& b = *pBauteile;
    pGrid->setChecked(cWahl, iRow, false);
    pGrid->setCell(cBeschreibung, iRow, b.sBeschreibung);
    pGrid->setCell(cZeitraum, iRow, b.sErstellungszeitraum);
    pGrid->setCell(cUWert, iRow, Zahltext(b.dKWert));
    pGrid->setCell(cGWert, iRow, Zahltext(b.dGWert));
    QImage bild;
    const QByteArray daten = b.Bild(b.pBauteilskizze);
    // After a failed load the image is null. It is still written to the row, and ZeigeSeitenleiste
    // then clears the sketch instead of showing the one from the row before.
    if (!daten.isEmpty() && !bild.loadFromData(daten))
        // A picture the program cannot read: the component is shown without it.
        WriteLog(QStringLiteral("Bauteilskizze nicht lesbar: ") + b.sCode, LogDateiName());
    pGrid->setPicture(cSkizze, iRow, bild);
    pGrid->setCell(cCode, iRow, b.sCode);
    pGrid->setCell(cKennung, iRow, b.sKennung);
    if (!bEigeneSpalten)
        return;
    pGrid->setCell(cQuelle, iRow, b.sQuelle);
    pGrid->setCell(cLink, iRow, b.sLink);
    pGrid->setCell(cHerkunft, iRow, b.sHerkunft);
    pGrid->setCell(cPdf, iRow, b.sPDF);
    // The two narrow boxes are derived from the texts in the zero-width columns and only show
    // whether there is a link or a PDF. GridCheckBoxChanged ignores them.
    pGrid->setChecked(cHatLink, iRow, !b.sLink.isEmpty());
    pGrid->setChecked(cHatPdf, iRow, !b.sPDF.isEmpty());
}

// Refills the grid of the active tab, so the tab must be switched before the call. The old records
// are released first. On the project list page it returns without touching the grid, whose rows
// were collected by the user and could not be loaded again. On the own tab sTypologieLaden has no
// effect.
void TDlgBtAuswahlGesamt::LoadGrid(const QString& sTypologieLaden) {
    FreeBauteile();
    pBauteile = std::make_unique<TDaBauteile>();
    platform::Grid* pGrid = AktivesGrid();
    if (platform::isActivePage(TsStammBauteile))
        pDataMod->LoadTypBauteile(iKatalog, sBauteil, *pBauteile, sTypologieLaden);
    else if (platform::isActivePage(TsEigeneBauteile))
        pDataMod->LoadEigeneBauteile(iKatalog, sBauteil, *pBauteile, QString());
    else if (platform::isActivePage(TsHistBauteile))
        pDataMod->LoadHistBauteile(sBauteil, *pBauteile, sTypologieLaden);
    else
        return;

    const bool bEigeneSpalten = pGrid != GrdBtAuswahl;
    {
        platform::GridModel::Batch stapel(pGrid->cells());
        pGrid->clearRows();
        // Row 0 is the header. One empty row stays below it even if nothing is loaded, so that row
        // 1 exists for the check of the button and for the fallback in SelectBauteil.
        pGrid->setRows(2);
        int iFrei = 1;
        // A result of 0 means that a record is current. iFrei is the next row to fill and moves on
        // only after a row was written. With the codes A, empty, C, row 1 takes A, the empty
        // record is skipped, and C goes into row 2; the grid ends with 3 rows including the
        // header.
        for (int r = pBauteile->GotoFirstRecord(); r == 0; r = pBauteile->GetNextStruct()) {
            pGrid->setRows(iFrei + 1);
            if (pBauteile->sCode.isEmpty())
                continue;
            SchreibeZeile(pGrid, iFrei, bEigeneSpalten);
            ++iFrei;
        }
    }
    BtnUebernehmen->setEnabled(pGrid->rows() > 1 && !pGrid->cell(cBeschreibung, 1).isEmpty());
    if (pGrid == GrdBtAuswahl)
        FaerbeZeilen(pGrid);
}

namespace {
// Sorts by the column and direction shown in the header, so a reload keeps the order that was set
// there before.
void Sortiere(platform::Grid* pGrid) {
    const QHeaderView* h = pGrid->horizontalHeader();
    pGrid->sortRows(h->sortIndicatorSection(), h->sortIndicatorOrder());
}
} // namespace

// Must run while the typology tab is active: LoadGrid finds its grid by the active page, whereas
// the sorting names the grid directly. The same holds for the two methods below with their tabs.
// Sorting moves rows, so a row number from before the call is no longer valid; look the row up
// again by its code.
void TDlgBtAuswahlGesamt::LadeGridTypologie() {
    LoadGrid(sTypologie);
    Sortiere(GrdBtAuswahl);
}

void TDlgBtAuswahlGesamt::LadeGridEigene() {
    LoadGrid(sTypologie);
    Sortiere(GrdBtAuswahl_EB);
}

void TDlgBtAuswahlGesamt::LadeGridHist() {
    LoadGrid(sTypologie);
    Sortiere(GrdBtAuswahl_HB);
}

void TDlgBtAuswahlGesamt::FaerbeZeilen(platform::Grid* pGrid) {
    platform::GridModel::Batch stapel(pGrid->cells());
    for (int r = 1; r < pGrid->rows(); ++r) {
        // White is set explicitly as well, so a row that was yellow before loses the colour when
        // its content has changed.
        const bool bGelb = pGrid->cell(cKennung, r) == sBekanntmachung;
        pGrid->setRowColors(r, bGelb ? QColor(Qt::yellow) : QColor(Qt::white), Qt::black);
    }
}

// ---- Picking a row ----------------------------------------------------------------------------------

platform::Grid* TDlgBtAuswahlGesamt::AktivesGrid() const {
    // The project list is the answer when none of the three component tabs is active. LoadGrid
    // tests the pages in the same way and relies on getting the matching grid from here.
    if (platform::isActivePage(TsStammBauteile))
        return GrdBtAuswahl;
    if (platform::isActivePage(TsEigeneBauteile))
        return GrdBtAuswahl_EB;
    if (platform::isActivePage(TsHistBauteile))
        return GrdBtAuswahl_HB;
    return GrdProjListe;
}

// Rows of these two tabs hold their code without the prefix of own components; LeseMarkiertenCode
// uses this test to decide whether to put it back.
bool TDlgBtAuswahlGesamt::IstEigenerTab() const {
    return platform::isActivePage(TsEigeneBauteile) || platform::isActivePage(TsHistBauteile);
}

// Ticks and shows the row with the given code. The grids hold codes without prefix, so it is
// removed before the search, while the test for an own code needs the code as it was passed. The
// grid has to be loaded and sorted beforehand.
void TDlgBtAuswahlGesamt::SelectBauteil(const QString& sCodeWahl) {
    const QString sZeilenCode = OhneZyrPraefix(sCodeWahl);
    platform::Grid* pGrid = AktivesGrid();
    int iRow = pGrid->findRow(cCode, sZeilenCode, 1);
    if (iRow < 0 && pGrid == GrdBtAuswahl && !sCodeWahl.isEmpty() && !IstEigenerCode(sCodeWahl)) {
        // A start code that the typology filter left out: its row is added from the catalogue.
        if (pDataMod->QueryBauteile(Spalten::Ist_baut::Tabelle, sBauteil, *pBauteile, sTypologie, -1,
                                    sZeilenCode) == 0) {
            iRow = pGrid->appendRow();
            SchreibeZeile(pGrid, iRow, false);
            FaerbeZeilen(pGrid);
            BtnUebernehmen->setEnabled(!pGrid->cell(cBeschreibung, 1).isEmpty());
        }
    }
    // An unknown or empty code falls back to the first row, which LoadGrid provides even for an
    // empty result.
    if (iRow < 0)
        iRow = 1;
    TickeZeile(pGrid, iRow);
    // The current cell is the row's box, so that the row is shown from its start.
    pGrid->selectCell(cWahl, iRow);
    ZeigeSeitenleiste(pGrid, iRow);
}

// Makes the row the picked one in either state of its box. Setting a box that is already ticked
// changes nothing the grid could report, so the handler is called directly; otherwise the side
// panel and the menus would keep the state of an earlier row.
void TDlgBtAuswahlGesamt::TickeZeile(platform::Grid* pGrid, int iRow) {
    if (!pGrid->checked(cWahl, iRow))
        pGrid->setChecked(cWahl, iRow, true); // the grid's handler takes it as a pick
    else
        GridCheckBoxChanged(pGrid, cWahl, iRow, true);
}

// Reads the grid and not pBauteile, because the current record there need not belong to this row,
// and rows of the project list may come from a tab loaded earlier.
void TDlgBtAuswahlGesamt::ZeigeSeitenleiste(platform::Grid* pGrid, int iRow) {
    const QImage bild = pGrid->picture(cSkizze, iRow);
    if (bild.isNull())
        ImMomAuswahl->clear();
    else
        ImMomAuswahl->setPixmap(QPixmap::fromImage(bild).scaled(ImMomAuswahl->size(), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation));
    LblBeschreibung->setText(pGrid->cell(cBeschreibung, iRow));
    LblKwertValue->setText(pGrid->cell(cUWert, iRow));
    LblGwertValue->setText(pGrid->cell(cGWert, iRow));
    LblErstellgZeitraum->setText(pGrid->cell(cZeitraum, iRow));
}

// Keeps the tick unique and brings button, status line and side panel in line with the row.
// Clearing the other boxes may call GridCheckBoxChanged again, which returns at once for a cleared
// box, so there is no endless recursion. If iRow matches no row, for example -1, the ticks are
// cleared and the panel stays as it was.
void TDlgBtAuswahlGesamt::ZeigeBauteilDetails(int iRow, platform::Grid* pGrid, bool bEigene) {
    for (int r = 1; r < pGrid->rows(); ++r) {
        if (r != iRow) {
            pGrid->setChecked(cWahl, r, false);
            continue;
        }
        ZeigeSeitenleiste(pGrid, r);
        BtnUebernehmen->setEnabled(!pGrid->cell(cBeschreibung, r).isEmpty());
        SetzeStatusKennung(pGrid->cell(cKennung, r));
        sbPdf->setVisible(!pGrid->cell(cPdf, r).isEmpty());
        // BtnListeUebernehmenClick passes true for bEigene whatever the source, so the typology
        // grid is excluded here once more.
        ZeigeSanierungen(pGrid->cell(cCode, r), bEigene && pGrid != GrdBtAuswahl);
    }
}

void TDlgBtAuswahlGesamt::ZeigeSanierungen(const QString& sCodeZeile, bool bEigene) {
    // The renovation row is hidden: its digits only follow the selected component.
    for (QLabel* z : {LblSan1, LblSan2, LblSan3, LblSan4})
        platform::setFontColor(z, Qt::black);
    if (!slSanCodes || !pDataMod || sCodeZeile.isEmpty())
        return;
    // A failed load is no reason to disturb the pick: the digits stay black and the dialog goes on
    // without a message.
    try {
        if (pDataMod->LoadSanierungen(sCodeZeile, *slSanCodes, bEigene) != 0)
            return;
    } catch (const std::exception&) {
        return;
    }
    const QList<QLabel*> ziffern{LblSan1, LblSan2, LblSan3, LblSan4};
    // Digit i turns yellow if the list has more than i entries, the fourth only with exactly four.
    // Two entries colour digits 1 and 2, four colour all of them, and five colour just the first
    // three.
    for (int i = 0; i < 4; ++i)
        if (slSanCodes->size() > i && (i < 3 || slSanCodes->size() == 4))
            platform::setFontColor(ziffern.at(i), Qt::yellow);
}

void TDlgBtAuswahlGesamt::SetzeStatusKennung(const QString& sKennung) {
    SbarPanel0->setText(sKennung.isEmpty() ? QString()
                                           : QStringLiteral("Bauteil der Typologie: ") + sKennung);
}

// Origin "M" marks a component entered by hand. It enables the three manual actions and disables
// the other six, and any other origin does the reverse, so a component is never opened by the
// wrong kind of editor.
void TDlgBtAuswahlGesamt::SetzeMenuEigeneBauteile(int iRow) {
    const bool bManuell = GrdBtAuswahl_EB->cell(cHerkunft, iRow) == QLatin1String("M");
    MmiDetailiert->menuAction()->setVisible(bDetailiert);
    for (QAction* a : {MmiManuellBearbeiten, MmiManuellKopieren, MmiManuellLoeschen})
        a->setEnabled(bManuell);
    for (QAction* a : {MmiEigBtBearbeiten, MmiEigBtAnzeigen, MmiEigBtKopieren, MmiEigBtDrucken,
                       MmiEigBtSanDrucken, MmiEigBtLoeschen})
        a->setEnabled(!bManuell);
}

// For historical rows just the manual editing is open, whatever their origin.
// MmiManuellBearbeitenClick then offers a copy if the component is in use.
void TDlgBtAuswahlGesamt::SetzeMenuHistBauteile() {
    MmiDetailiert->menuAction()->setVisible(bDetailiert);
    MmiManuellBearbeiten->setEnabled(true);
    for (QAction* a : {MmiManuellKopieren, MmiManuellLoeschen, MmiEigBtBearbeiten, MmiEigBtAnzeigen,
                       MmiEigBtKopieren, MmiEigBtDrucken, MmiEigBtSanDrucken, MmiEigBtLoeschen})
        a->setEnabled(false);
}

// A click anywhere else in the row counts as a pick. Without the exception for cWahl, a click
// meant to clear the box would tick it again.
void TDlgBtAuswahlGesamt::GridSelectCell(platform::Grid* pGrid) {
    const int iRow = pGrid->currentGridRow();
    // A click on the box itself ticks or clears it; the grid reports that change.
    if (iRow >= 1 && pGrid->currentGridCol() != cWahl)
        TickeZeile(pGrid, iRow);
}

void TDlgBtAuswahlGesamt::GridCheckBoxChanged(platform::Grid* pGrid, int iCol, int iRow, bool bChecked) {
    // Clearing a tick does nothing further; the boxes of link and PDF are no pick.
    if (iCol != cWahl || !bChecked)
        return;
    // Rows of the project list can be own or typology components, so the detour reads their mark
    // in cEigen instead of judging by the grid. The menus are left alone.
    if (pGrid == GrdProjListe) {
        ZeigeProjektlistenZeile(iRow);
        return;
    }
    ZeigeBauteilDetails(iRow, pGrid, pGrid != GrdBtAuswahl);
    if (pGrid == GrdBtAuswahl_EB)
        SetzeMenuEigeneBauteile(iRow);
    else if (pGrid == GrdBtAuswahl_HB)
        SetzeMenuHistBauteile();
}

// ---- Change of tab ----------------------------------------------------------------------------------

void TDlgBtAuswahlGesamt::Pc_BtAuswahlChange() {
    // The order matters: load and sort the grid, set the buttons, then look for the start code in
    // the finished rows. After a failed load the selection is skipped. The project list is not
    // loaded; its first row is just shown.
    const platform::HourglassCursor sanduhr;
    // An error of a load must not leave through the event loop: it is answered like the loads of
    // the set-up, and the dialog goes on with what the grid holds.
    try {
        if (platform::isActivePage(TsStammBauteile)) {
            LadeGridTypologie();
            BtnListeUebernehmen->setEnabled(true);
            BtnEigeneBt->setEnabled(false);
        } else if (platform::isActivePage(TsEigeneBauteile)) {
            LadeGridEigene();
            BtnListeUebernehmen->setEnabled(true);
            BtnEigeneBt->setEnabled(true);
        } else if (platform::isActivePage(TsHistBauteile)) {
            LadeGridHist();
            BtnListeUebernehmen->setEnabled(true);
            BtnEigeneBt->setEnabled(true);
        } else {
            BtnListeUebernehmen->setEnabled(false);
            BtnEigeneBt->setEnabled(false);
            ZeigeProjektlistenZeile(1);
            return;
        }
    } catch (const std::exception& e) {
        MeldeFehler(e, QStringLiteral("Grid konnte nicht geladen werden!"));
        return;
    }
    try {
        SelectBauteil(sStartCode);
    } catch (const std::exception& e) {
        MeldeFehler(e, QStringLiteral("Bauteil konnte im Grid nicht selektiert werden!"));
    }
}

// ---- Take-over ----------------------------------------------------------------------------------------

QString TDlgBtAuswahlGesamt::LeseMarkiertenCode() const {
    // The first ticked row counts. With no tick the result is empty, which BtnUebernehmenClick
    // takes as nothing to accept.
    const platform::Grid* pGrid = AktivesGrid();
    for (int r = 1; r < pGrid->rows(); ++r)
        if (pGrid->checked(cWahl, r)) {
            const QString s = pGrid->cell(cCode, r);
            return IstEigenerTab() ? MitZyrPraefix(s) : s;
        }
    return {};
}

// Without a ticked row the result is 0, which lies outside the range checked in PruefeGWert.
double TDlgBtAuswahlGesamt::LeseGWert(const platform::Grid* pGrid) const {
    for (int r = 1; r < pGrid->rows(); ++r)
        if (pGrid->checked(cWahl, r))
            return platform::readNumber(pGrid->cell(cGWert, r), platform::processFormats().decimalSeparator);
    return 0;
}

bool TDlgBtAuswahlGesamt::PruefeGWert() {
    if (platform::isActivePage(TsStammBauteile) || sBauteil != QLatin1String("Fenster"))
        return true;
    const double g = LeseGWert(AktivesGrid());
    if (g >= 0.2 && g <= 0.85)
        return true;
    platform::showMessage(
        QStringLiteral("Ungültige Angabe für den g-Wert (Energiedurchlassgrad) des gewählten Fensters.\n\n") +
            QStringLiteral("Der Wertebereich sollte zwischen 0,2 – 0,85 erfasst werden.\n\n") +
            QStringLiteral(
                "Korrgieren Sie bitte die Angaben für den g-Wert über \"Eigene Bauteile bearbeiten\" und "
                "\"Bearbeiten\"."),
        QStringLiteral("Wert nicht im Wertebereich"));
    return false;
}

// Outside list mode an empty sCode is the sign that the dialog must stay open, so each failed
// check clears it. In list mode the rows of the project list are what counts, not the ticked row.
void TDlgBtAuswahlGesamt::BtnUebernehmenClick() {
    if (!bListe) {
        sCode = LeseMarkiertenCode();
        if (!PruefeGWert())
            sCode.clear();
        // The length is measured in UTF-8 bytes, where an umlaut takes two, and one byte of the
        // buffer has to stay free. With iPuffergroesse 20, 19 bytes pass and 20 are refused. A
        // size of 0 or less switches the check off.
        if (iPuffergroesse > 0 && sCode.toUtf8().size() >= iPuffergroesse) {
            platform::showMessage(
                QStringLiteral("Der Code \"%1\" ist länger als %2 Zeichen und kann nicht übernommen "
                               "werden.\n\nBitte wählen Sie ein anderes Bauteil.")
                    .arg(sCode)
                    .arg(iPuffergroesse - 1),
                QStringLiteral("Hinweis"));
            sCode.clear();
        }
        if (!sCode.isEmpty())
            accept();
        return;
    }
    if (AnzahlProjektliste() <= 0) {
        platform::showMessage(
            QStringLiteral("Es wurden noch keine Bauteile zur Projektliste hinzugefügt.\n\n") +
                QStringLiteral("Der Dialog kann somit nur über \"Abbrechen\" beendet werden."),
            QStringLiteral("Keine Bauteile in Liste"));
        return;
    }
    // The whole text is measured as it will be handed over, including the two bytes of line end
    // that follow each code.
    if (iPuffergroesse > 0 && GetProjektListe().toUtf8().size() >= iPuffergroesse) {
        platform::showMessage(
            QStringLiteral("Die Projektliste ist für die Übergabe zu lang (höchstens %1 Zeichen).\n\n"
                           "Bitte stellen Sie eine kürzere Liste zusammen.")
                .arg(iPuffergroesse - 1),
            QStringLiteral("Hinweis"));
        return;
    }
    accept();
}

void TDlgBtAuswahlGesamt::BtnAbbrechenClick() {
    reject();
}

// ---- Project list ---------------------------------------------------------------------------------------

void TDlgBtAuswahlGesamt::BtnListeUebernehmenClick() {
    // Copies the ticked row with all its columns, so the entry does not depend on the source grid,
    // which is refilled on a change of tab. A code already in the list is not added again.
    platform::Grid* pQuelle = AktivesGrid();
    if (pQuelle == GrdProjListe)
        return;
    const bool bEigene = pQuelle != GrdBtAuswahl;
    int iRow = -1;
    for (int r = 1; r < pQuelle->rows(); ++r)
        if (pQuelle->checked(cWahl, r)) {
            iRow = r;
            break;
        }
    if (iRow > 0 && !pQuelle->cell(cCode, iRow).isEmpty() && !IstInProjektliste(pQuelle->cell(cCode, iRow))) {
        const int iZiel = FreieZeileProjektliste();
        GrdProjListe->setChecked(cWahl, iZiel, false);
        // Pictures, boxes and texts are stored through different setters, so each column has to be
        // copied by its kind. A new column between cBeschreibung and cHatPdf needs the same
        // decision.
        for (int c = cBeschreibung; c <= cHatPdf; ++c) {
            if (c == cSkizze)
                GrdProjListe->setPicture(c, iZiel, pQuelle->picture(c, iRow));
            else if (c == cHatLink || c == cHatPdf)
                GrdProjListe->setChecked(c, iZiel, pQuelle->checked(c, iRow));
            else
                GrdProjListe->setCell(c, iZiel, pQuelle->cell(c, iRow));
        }
        GrdProjListe->setCell(cEigen, iZiel, bEigene ? QStringLiteral("1") : QStringLiteral("0"));
    }
    ZeigeBauteilDetails(iRow, pQuelle, true);
}

bool TDlgBtAuswahlGesamt::IstInProjektliste(const QString& sCodeSuche) const {
    return GrdProjListe->findRow(cCode, sCodeSuche, 1) > 0;
}

// Fills the first row without a code before adding one, so the empty row of a new list is used and
// the entries follow each other from row 1, as AnzahlProjektliste expects.
int TDlgBtAuswahlGesamt::FreieZeileProjektliste() {
    for (int r = 1; r < GrdProjListe->rows(); ++r)
        if (GrdProjListe->cell(cCode, r).isEmpty())
            return r;
    return GrdProjListe->appendRow();
}

// An empty row is left out, so opening the tab with an empty list keeps the side panel as it is.
void TDlgBtAuswahlGesamt::ZeigeProjektlistenZeile(int iRow) {
    if (GrdProjListe->cell(cCode, iRow).isEmpty())
        return;
    ZeigeBauteilDetails(iRow, GrdProjListe, GrdProjListe->cell(cEigen, iRow).toInt() != 0);
}

// Counts from row 1 up to the first row without a code.
int TDlgBtAuswahlGesamt::AnzahlProjektliste() const {
    int n = 0;
    for (int r = 1; r < GrdProjListe->rows() && !GrdProjListe->cell(cCode, r).isEmpty(); ++r)
        ++n;
    return n;
}

// Builds one line per entry, each closed by CR LF, the last one too. A typology row A and an own
// row B give A, CR LF, B with its prefix, CR LF. The mark in cEigen decides on the prefix, since
// the grid holds both codes without it.
QString TDlgBtAuswahlGesamt::GetProjektListe() const {
    QString s;
    for (int r = 1; r < GrdProjListe->rows(); ++r) {
        const QString sZeilenCode = GrdProjListe->cell(cCode, r);
        if (sZeilenCode.isEmpty())
            continue;
        s += (GrdProjListe->cell(cEigen, r).toInt() != 0 ? MitZyrPraefix(sZeilenCode) : sZeilenCode) +
             QStringLiteral("\r\n");
    }
    return s;
}
