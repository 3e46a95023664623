// "Raumtemperatur bearbeiten" of the insulation page.

#include "editor/insulation/TDaemmung.h"

#include "editor/rooms/TFrmRaumTemp.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/TIoDataQor.h"

#include "platform/ui/Dialogs.h"

#include <QPlainTextEdit>

void TDaemmung::BtnRaumTempClick() {
    int iErgebnis = 0;
    {
        TFrmRaumTemp dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
        dlg.dAussenTempNorm = frm.pIoData->dAussenTempNorm;
        dlg.InitRaumTempDialog(frm.pBib.get(), frm.pIoData->sProjektID);
        platform::execModal(dlg);
        iErgebnis = dlg.iErgebnis;
    }
    if (iErgebnis != 1)
        return;
    const QString sStrich(48, QLatin1Char('-'));
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Raumtemperaturen wurden gespeichert."));
    if (THeizkreiseRaeume* raeume = frm.Teil<THeizkreiseRaeume>()) {
        raeume->BerechneTransmission4Projekt();
        raeume->BerechneRHzLast4Projekt();
    }
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Wärmebedarf wurde neu berechnet."));
}
