// The menu entry "Heizlastrechner nach Jahresverbrauch" of the help menu and its dialog.

#include "editor/heatcurve/THeizkurve.h"

#include "editor/documents/DokumenteDienst.h"
#include "editor/heatcurve/TFrmHzLstR.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QMenu>

void THeizkurve::VerbindeHeizlastrechner() {
    // The entry stands between the unit converter and the heat-pump calculator.
    if (frm.Hilfe1 && frm.Heizlastrechner1 && !frm.Hilfe1->actions().contains(frm.Heizlastrechner1))
        frm.Hilfe1->insertAction(frm.JAZ, frm.Heizlastrechner1);
    if (frm.Heizlastrechner1)
        QObject::connect(frm.Heizlastrechner1, &QAction::triggered, frm.Heizlastrechner1,
                         [this] { Heizlastrechner1Click(); });
}

void THeizkurve::Heizlastrechner1Click() {
    TFrmHzLstR dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
    const TQOR_DatenZeile& p = frm.Modell().Projekt();
    dlg.SetzeObjektdaten({p.sStrasseObj, p.sPLZObj, p.sOrtObj, p.sKlimaOrtObj, p.sKlimaTempObj, p.sKlimaOrtPLZ});
    dlg.SetzeDokumente(frm.FindeDienst<TDokumenteDienst>());
    dlg.InitHzLstRDialog(frm.pBib.get(), frm.Modell().ProjektID(), frm.Modell().ProjektName(),
                         QStringLiteral("QOR_HeizLastR.DB"), frm.Modell().DIN());
    platform::execModal(dlg);
}
