// The editor's settings from Qor_P.ini.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"
#include "editor/frame/TTeilsystem.h"
#include "common/TQorEinstellungen.h"

// Copies one settings snapshot into the window's members first and notifies the subsystems last,
// so one that reads those members in EinstellungenGelesen finds the new values. The loop runs even
// when bGelesen is false; bEinstellungenGelesen keeps that result.
void TFrmVol::LeseEinstellungen() {
    const TEditorEinstellungen e = TQorEinstellungen::LeseEditorEinstellungen();
    dRMax = e.dRMax;
    dAWert = e.dAWert;
    dVorgabeMassenStromV = e.dVorgabeMassenStromV;
    dFlaechenfaktor = e.dFlaechenfaktor;
    iLog = e.iLog;
    bShowPanelMode = e.bShowPanelMode;
    iVorlaufMinTemp = e.iVorlaufMinTemp;
    iVorgabeSpreizung = e.iVorgabeSpreizung;
    sAliasBauteile = e.sAliasBauteile;
    sWunschVL = e.sWunschVL;
    bEinstellungenGelesen = e.bGelesen;
    for (const auto& t : m_teilsysteme)
        t->EinstellungenGelesen();
}
