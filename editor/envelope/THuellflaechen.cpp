#include "editor/envelope/THuellflaechen.h"

#include "editor/envelope/TFrmMain.h"

#include "common/TIoDataQor.h"
#include "platform/ui/Dialogs.h"

int THuellflaechen::BearbeiteHuellflaechen(const THuellEditorAufruf& aufruf) {
    TIoDataQor& io = *frm.pIoData;
    io.sVolumenID = aufruf.sVolumenID;
    io.bKorrekturmodus = aufruf.bKorrekturmodus;
    // A window of its own (no owner), created anew for each run and deleted before the result
    // is read back.
    {
        TFrmMain f(nullptr, &io, frm.sAliasBauteile, io.sProjektName, frm.sVersion, frm.Modell().Istzustand());
        f.SetzeLueftungGes(aufruf.sLueftungGes);
        f.SetzeWBRGes(aufruf.sWBRGes);
        f.dFlaechenfaktor = frm.dFlaechenfaktor;
        f.fnNachSpeichern = aufruf.nachher;
        f.fnVerworfen = aufruf.verworfen;
        platform::execModal(f);
    }
    return io.iErgebnisFlaechen;
}
