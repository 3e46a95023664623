// Own components entered by hand: the menu "Manuell" and the PDF button of the side panel. The
// values are entered in TDlgManErfassung and stored through the data module with the origin "M".
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/OstrelLog.h"
#include "catalogue/TDataMod.h"
#include "catalogue/TDlgManErfassung.h"
#include "catalogue/TMEdit.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The same letter is tested in SetzeMenuEigeneBauteile, so components stored with it get the
// manual menu entries.
const QString sManuell = QStringLiteral("M");

} // namespace

// Returns 0 on success. A null pointer for the picture tells the data module that there is none to
// store. For a new component a picture is passed even if it was not changed in the dialog; for an
// edited one only a change counts, and that can also be an empty picture.
int TDlgBtAuswahlGesamt::SpeichereManBauteil(bool bNeu, const QString& sCodeZeile, const TDlgManErfassung& dlg) {
    // An unchanged picture of an edited component stays as stored.
    const QByteArray bild = dlg.BildDaten();
    const bool bBild = dlg.BildGeaendert() || (bNeu && !bild.isEmpty());
    return pDataMod->SaveManBauteil(bNeu, sCodeZeile, sBauteil, dlg.Beschreibung(), dlg.UWert(), dlg.GWert(),
                                    dlg.Erstellungszeitraum(), dlg.Quelle(), dlg.Link(),
                                    bBild ? &bild : nullptr, dlg.PdfPfad(), sManuell);
}

void TDlgBtAuswahlGesamt::mmiManAnlegenClick() {
    TDlgManErfassung dlg;
    dlg.InitManErfassung(sBauteil, false);
    if (platform::execModal(dlg) != QDialog::Accepted)
        return;
    // The code is created after the dialog was confirmed, so cancelling uses up none.
    const QString sNeu = NeuerBauteilCode();
    WriteLog(QStringLiteral("Ostrel: SaveManBauteil ID: ") + sNeu, LogDateiName());
    const int r = SpeichereManBauteil(true, sNeu, dlg);
    WriteLog(QStringLiteral("Ostrel: SaveManBauteil OK: ") + QString::number(r), LogDateiName());
    if (r != 0)
        return;
    // The own tab has to be active first, because LadeGridEigene and SelectBauteil both work on
    // the grid of the active page.
    ZeigeEigenenTab();
    LadeGridEigene();
    SelectBauteil(sNeu);
}

void TDlgBtAuswahlGesamt::MmiManuellBearbeitenClick() {
    const QString sZeilenCode =
        AktuellerCode(platform::isActivePage(TsEigeneBauteile) ? GrdBtAuswahl_EB : GrdBtAuswahl_HB);
    int n = 0;
    // If the usage cannot be read, the method ends here. Going on with n still 0 would treat the
    // component as unused and let a component in use be changed.
    if (!platform::db::runShowingErrors({QStringLiteral("Die Verwendung des Bauteils konnte nicht gelesen werden.")},
                                        [&] { n = pDataMod->GetRefCount(sZeilenCode); }))
        return;
    if (n == 0) {
        BearbeiteManBauteil(false);
        return;
    }
    if (platform::showMessage(QStringLiteral("Das ausgewählte Bauteil wird bereits verwendet und kann nicht "
                                             "verändert werden.\n\nSoll jetzt eine Kopie angelegt werden, die Sie "
                                             "dann bearbeiten können?"),
                              QStringLiteral("Frage zum Bauteil"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes)
        KopiereManBauteil();
}

// Works on the current row of the grid, not on the ticked one. SelectBauteil sets both to the same
// row, which the call at the end of KopiereManBauteil relies on.
void TDlgBtAuswahlGesamt::BearbeiteManBauteil(bool bPdfAnzeigen) {
    const bool bEigene = platform::isActivePage(TsEigeneBauteile);
    platform::Grid* pGrid = bEigene ? GrdBtAuswahl_EB : GrdBtAuswahl_HB;
    const int iRow = pGrid->currentGridRow();
    if (iRow < 1 || iRow >= pGrid->rows() || pGrid->cell(cCode, iRow).isEmpty())
        return;
    // The code is kept as a copy, because the reload below replaces the rows and the sorting can
    // move the edited component, for example after a new description.
    const QString sZeilenCode = pGrid->cell(cCode, iRow);
    TDlgManErfassung dlg;
    dlg.SetBauteilWerte(pGrid->cell(cBeschreibung, iRow), pGrid->cell(cUWert, iRow), pGrid->cell(cGWert, iRow),
                        pGrid->cell(cZeitraum, iRow), pGrid->cell(cQuelle, iRow), pGrid->cell(cLink, iRow),
                        pGrid->cell(cPdf, iRow), pGrid->picture(cSkizze, iRow));
    dlg.InitManErfassung(sBauteil, bPdfAnzeigen);
    if (platform::execModal(dlg) != QDialog::Accepted)
        return;
    if (SpeichereManBauteil(false, sZeilenCode, dlg) != 0)
        return;
    if (bEigene)
        LadeGridEigene();
    else
        LadeGridHist();
    SelectBauteil(sZeilenCode);
}

// The copy is stored before it is opened for editing. Cancelling the editor therefore leaves an
// unchanged copy in the own components, and the original is not touched in either case.
void TDlgBtAuswahlGesamt::KopiereManBauteil() {
    // The row of the tab the user works on; a copy of a historical row is a current own component
    // and is edited on the own tab.
    platform::Grid* pGrid = platform::isActivePage(TsHistBauteile) ? GrdBtAuswahl_HB : GrdBtAuswahl_EB;
    const int iRow = pGrid->currentGridRow();
    if (iRow < 1 || iRow >= pGrid->rows() || pGrid->cell(cCode, iRow).isEmpty())
        return;
    // The picture is read as stored bytes; the grid holds just the decoded image. If reading
    // fails, no copy is made, so none is stored with its picture silently missing.
    QByteArray bild;
    if (!platform::db::runShowingErrors({QStringLiteral("Das Bild des Bauteils konnte nicht gelesen werden.")},
                                        [&] { bild = pDataMod->LiesBauteilskizze(pGrid->cell(cCode, iRow)); }))
        return;
    const QString sNeu = NeuerBauteilCode();
    if (pDataMod->SaveManBauteil(true, sNeu, sBauteil, pGrid->cell(cBeschreibung, iRow), pGrid->cell(cUWert, iRow),
                                 pGrid->cell(cGWert, iRow), pGrid->cell(cZeitraum, iRow),
                                 pGrid->cell(cQuelle, iRow), pGrid->cell(cLink, iRow),
                                 bild.isEmpty() ? nullptr : &bild, pGrid->cell(cPdf, iRow), sManuell) != 0)
        return;
    ZeigeEigenenTab();
    LadeGridEigene();
    SelectBauteil(sNeu);
    BearbeiteManBauteil(false);
}

void TDlgBtAuswahlGesamt::MmiManuellKopierenClick() {
    KopiereManBauteil();
}

// Manual components share the deletion with the other own components.
void TDlgBtAuswahlGesamt::MmiManuellLoeschenClick() {
    MmiEigBtLoeschenClick();
}

// Opens the editor with the PDF display requested. On the own tab the row must also have the
// origin "M", since the manual editor handles no other; on the historical tab a PDF path is
// enough. On the remaining tabs nothing happens.
void TDlgBtAuswahlGesamt::sbPdfClick() {
    if (platform::isActivePage(TsEigeneBauteile)) {
        const int iRow = GrdBtAuswahl_EB->currentGridRow();
        if (iRow >= 1 && GrdBtAuswahl_EB->cell(cHerkunft, iRow) == sManuell &&
            !GrdBtAuswahl_EB->cell(cPdf, iRow).isEmpty())
            BearbeiteManBauteil(true);
        return;
    }
    if (platform::isActivePage(TsHistBauteile)) {
        const int iRow = GrdBtAuswahl_HB->currentGridRow();
        if (iRow >= 1 && !GrdBtAuswahl_HB->cell(cPdf, iRow).isEmpty())
            BearbeiteManBauteil(true);
    }
}
