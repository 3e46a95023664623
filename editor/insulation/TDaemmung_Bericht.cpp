// "Maßnahmen-Report" of the insulation page.

#include "editor/insulation/TDaemmung.h"

#include "editor/documents/DokumenteDienst.h"
#include "editor/insulation/TMassnahmenbericht.h"

#include "common/TIoDataQor.h"

#include <QDate>

// Prints the measures report for the frame's current record. Project name, address and today's
// date go in as header values, and project, HK name and project ID form the document name. Without
// a document service or a record, the click does nothing.
void TDaemmung::BtnMassnRClick() {
    auto* dokumente = frm.FindeDienst<TDokumenteDienst>();
    if (!dokumente || !frm.pIoDataWdm)
        return;
    TMassnahmenWerte w;
    w.sProjekt = frm.Modell().ProjektName();
    w.sAdresse = frm.Modell().ObjektAdresse();
    w.sDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    dokumente->DruckeBericht(
        ErstelleMassnahmenbericht(*frm.pIoDataWdm, w),
        MassnahmenDokumentName(frm.Modell().ProjektName(), frm.Modell().HKName(), frm.Modell().ProjektID()),
        TDruckModus::Interaktiv);
}
