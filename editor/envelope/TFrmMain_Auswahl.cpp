// The envelope editor's component choice from the catalogue, the exchange of equal components,
// the help menu, the per-code summary and the re-use window beside the editor.
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Katalogauswahl.h"
#include "editor/envelope/Nachbarlage.h"
#include "editor/envelope/TFrmAuswahl1.h"
#include "editor/envelope/TFrmBTV.h"
#include "editor/envelope/TFrmSummen.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <QPushButton>


// The exchange question compares the row before and after the choice, so the old code is copied
// before the catalogue opens. Without a KZ in the row the catalogue stays closed and a hint
// appears. Apart from the early return for a missing row, each path ends with the colouring and a
// request for recalculation, also when the catalogue gave no code.
void TFrmMain::BauteilAuswahl() {
    const int i = AktuelleZeile();
    if (i < 0 || i >= m_zeilen.size())
        return;
    if (!m_zeilen.at(i).KZ().isEmpty()) {
        const QString sAlterCode = m_zeilen.at(i).Text(SpBauteilcode);
        pBib->LogSchreiben(QStringLiteral("Bauteil-Auswahl"));
        const QString sCode = StarteKatalogDialog();
        pBib->LogSchreiben(IstZyrBauteil(sCode) ? QStringLiteral("Eigenes-Bauteil") : QStringLiteral("Typologie-Bauteil"));
        // The refresh timer runs while the catalogue is open; the row is still there.
        if (!sCode.isEmpty() && i < m_zeilen.size()) {
            pBib->LogSchreiben(QStringLiteral("Lese-Bauteil"));
            TKatalogBauteil bt;
            // LeseBt returns the description and fills the two values through the pointers; all
            // three travel to the row in bt.
            bt.sBeschreibung = LeseBt(sCode, &bt.dKWert, &bt.dGWert);
            TZellAenderungen aend;
            const bool bGefunden = KatalogBauteilEintragen(m_zeilen, i, sCode, bt, &aend);
            ZeigeAenderungen(aend);
            if (bGefunden) {
                pBib->LogSchreiben(bt.sBeschreibung);
                pBib->LogSchreiben(QStringLiteral("Lese-Bild"));
                pBib->LogSpeichern();
                GrdFlaecheClick();
            }
            // Asked after the new code has been entered, and independently of bGefunden, since the
            // question needs the row's present state next to the old code.
            if (TauschFrageFaellig(m_zeilen, i, sAlterCode))
                TauscheGleicheBauteile(sAlterCode);
        }
    } else {
        platform::showMessage(QStringLiteral("Bitte erst Spalte KZ auswählen !"), QStringLiteral("Hinweis"),
                              platform::Buttons::Ok, platform::Icon::Information);
    }
    ZeilenFaerben();
    bNeuBerechnen = true;
}

// Returns an empty code when no row is current, which BauteilAuswahl handles like a catalogue
// closed without a choice.
QString TFrmMain::StarteKatalogDialog() {
    const int i = AktuelleZeile();
    if (i < 0 || i >= m_zeilen.size())
        return {};
    // A copy: the refresh timer may write the rows while the catalogue is open.
    const TFlaechenZeile zeile = m_zeilen.at(i);
    // The leading :: calls the free function; without it the name would find this member, which
    // takes no arguments.
    return ::StarteKatalogDialog(zeile, {sTypologie, sAliasBauteile});
}

void TFrmMain::TauscheGleicheBauteile(const QString& sAlterCode) {
    TFrmAuswahl1 dlg(this);
    platform::execModal(dlg);
    TZellAenderungen aend;
    TauscheBauteile(m_zeilen, AktuelleZeile(), sAlterCode, dlg.iAuswahl, &aend);
    ZeigeAenderungen(aend);
}

void TFrmMain::UebersichtVerzClick() {
    ZeigeDatenbankVerzeichnisse();
}

void TFrmMain::ZeigeDatenbankVerzeichnisse() {
    // An alias that cannot be resolved gives an empty path, so the box still opens and shows the
    // other one.
    const auto ordner = [](const QString& sAlias) {
        try {
            return TBib::AliasPfad(sAlias);
        } catch (const platform::db::DbError&) {
            return QString();
        }
    };
    const QString sText = QStringLiteral("DB-Verzeichnisse:  \n------------------\nAlias Temp-DB:   ") + ordner(sAliasTemp) +
                          QStringLiteral("\nAlias Main-DB:   ") + ordner(sAliasMain) +
                          QStringLiteral("\n------------------\n");
    platform::showMessage(sText, QStringLiteral("Information"), platform::Buttons::Ok, platform::Icon::Information);
}

void TFrmMain::ZeigeKZSummen() {
    TFrmSummen dlg(this, sAliasMain);
    // The sums come from the rows in memory, so edits not yet saved are included. The window is
    // filled before execModal, which blocks until it is closed.
    dlg.ZeigeSummen(*pBib, *pIoData, m_zeilen);
    platform::execModal(dlg);
}

void TFrmMain::ZeigeBTV() {
    const int i = AktuelleZeile();
    // Project, database alias and log are handed over before the components are loaded. The window
    // gets a plain pointer to the log, so pBib has to outlive its use there.
    pFrmBTV->UebergabeSetzen(pIoData->sProjektID, sAliasTemp, pBib.get());
    // Without a current row the KZ passed on is empty.
    pFrmBTV->BauteileLaden(i >= 0 && i < m_zeilen.size() ? m_zeilen.at(i).KZ() : QString());
    pFrmBTV->Platzieren(NachbarLage());
    pFrmBTV->show();
}

// Collects the rectangles for placing the neighbour window, all in screen coordinates; hence the
// mapToGlobal calls for everything measured inside the grid.
TNachbarLage TFrmMain::NachbarLage() const {
    TNachbarLage l;
    l.bildschirm = platform::availableScreenArea(this);
    l.editor = frameGeometry();
    l.iGitterOben = GrdFlaeche->mapToGlobal(QPoint(0, 0)).y();
    const int r = GrdFlaeche->currentGridRow();
    // Grid row 0 is the header, so grid row 3 is row 2 of the viewport. With the header or nothing
    // current, y is -1 and zeile keeps its default.
    const int y = r > 0 ? GrdFlaeche->rowViewportPosition(r - 1) : -1;
    QWidget* v = GrdFlaeche->viewport();
    // A current row scrolled out of view, or cut off at the top edge (y below 0), is not reported
    // as a row to keep clear.
    if (y >= 0 && y < v->height())
        l.zeile = QRect(v->mapToGlobal(QPoint(0, y)), QSize(v->width(), GrdFlaeche->rowHeight(r - 1)));
    // Everything under the grid: the comment, the room's totals, the mode and the ways out.
    const int iUnterGitter = GrdFlaeche->mapToGlobal(QPoint(0, GrdFlaeche->height())).y();
    // QRect built from two points includes both corners, and right() and bottom() already name the
    // last pixel, so the strip ends exactly with the window frame.
    l.fuss = QRect(QPoint(l.editor.left(), iUnterGitter), QPoint(l.editor.right(), l.editor.bottom()));
    return l;
}
