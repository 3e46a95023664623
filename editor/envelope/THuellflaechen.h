#pragma once

#include "editor/envelope/HuellflaechenDienst.h"
#include "editor/frame/TTeilsystem.h"

// The envelope editor as a subsystem of the editor window: it has no page of its own; it opens
// the envelope editor window (TFrmMain) for the room's envelope page.
class THuellflaechen : public TTeilsystem, public THuellflaechenDienst {
public:
    explicit THuellflaechen(TEditorKontext& k) : TTeilsystem(k) {}

    int BearbeiteHuellflaechen(const THuellEditorAufruf& aufruf) override;
};
