#pragma once

#include "editor/frame/TEditorKontext.h"
#include "common/TBib.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include <QString>

// The room's calculated heat load as the rooms hold it (given as decimal-comma text, W): what the
// heating surfaces take as the load to cover.
inline void SetzeBerechneteRaumlast(TEditorKontext& frm, const QString& sLastW) {
    THeizkreiseRaeume* r = frm.Teil<THeizkreiseRaeume>();
    THeizkreiseRaeume::TRaumErgebnis e = r->RaumErgebnis();
    e.dBerechnRaumHeizLW = TBib::Text2Zahl(sLastW);
    r->SetzeRaumErgebnis(e);
}

// The circuit's kind and heat generator as the model's circuit record holds them once the circuit
// page stored the planner's choice.
inline void SetzeKreisart(TEditorKontext& frm, bool bFBH, const QString& sWaermeErz = QString()) {
    TQOR_VolumenZeile k = frm.Modell().Heizkreis();
    k.sFBH = bFBH ? QStringLiteral("x") : QString();
    k.sWaermeErz = sWaermeErz;
    frm.Modell().SetzeHeizkreis(k);
}

// The room page's values as the model's room record holds them once the planner left their fields
// (room temperature °C and floor area m², decimal-comma text).
inline void SetzeRaumwerte(TEditorKontext& frm, const QString& sRaumTemp, const QString& sFlaeche = QString()) {
    TQOR_VolumenZeile r = frm.Modell().Raum();
    r.sRaumtemperatur = sRaumTemp;
    r.sFlaeche = sFlaeche;
    frm.Modell().SetzeRaum(r);
}
