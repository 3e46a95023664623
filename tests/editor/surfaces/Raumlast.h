#pragma once

#include "editor/frame/TEditorKontext.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include <QString>

// The room's calculated heat load as the rooms hold it (W, decimal-comma text): what the heating
// surfaces take as the load to cover.
inline void SetzeBerechneteRaumlast(TEditorKontext& frm, const QString& sLastW) {
    THeizkreiseRaeume* r = frm.Teil<THeizkreiseRaeume>();
    THeizkreiseRaeume::TRaumErgebnis e = r->RaumErgebnis();
    e.sBerechnRaumHeizL = sLastW;
    r->SetzeRaumErgebnis(e);
}
