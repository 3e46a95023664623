// "Maßnahmen-Report" of the insulation page.

#include "editor/insulation/TDaemmung.h"

#include "editor/documents/DokumenteDienst.h"
#include "editor/insulation/TMassnahmenbericht.h"

#include "common/Adresszeile.h"
#include "common/TIoDataQor.h"

#include <QDate>

void TDaemmung::BtnMassnRClick() {
    auto* dokumente = frm.FindeDienst<TDokumenteDienst>();
    if (!dokumente || !frm.pIoDataWdm)
        return;
    TMassnahmenWerte w;
    w.sProjekt = frm.pIoData->sProjektName;
    const TQOR_DatenZeile& p = frm.Modell().Projekt();
    w.sAdresse = AdressZeile(p.sStrasseObj, p.sPLZObj, p.sOrtObj);
    w.sDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    dokumente->DruckeBericht(ErstelleMassnahmenbericht(*frm.pIoDataWdm, w),
                             MassnahmenDokumentName(frm.pIoData->sProjektName, frm.pIoData->sHKName,
                                                    frm.pIoData->sProjektID),
                             TDruckModus::Interaktiv);
}
