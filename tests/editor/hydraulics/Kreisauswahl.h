#pragma once

#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include "tests/support/Kind.h"

#include <QString>

// A circuit selected as the planner selects it in the real window: its node clicked in the tree,
// then its page "Ergebnisse", and one refresh tick.
inline void KlickeKreis(TFrmVol& frm, const QString& sHKID) {
    THeizkreiseRaeume& r = *frm.Teil<THeizkreiseRaeume>();
    platform::Tree* baum = Kind<platform::Tree>(r, "Tree1");
    baum->selectNode(baum->findNode(sHKID));
    r.Tree1Click(baum);
    platform::activatePage(frm.TabHKErg);
    frm.Timer1Timer();
}

// The project node, then the circuit again.
inline void KlickeProjektUndKreis(TFrmVol& frm, const QString& sHKID) {
    THeizkreiseRaeume& r = *frm.Teil<THeizkreiseRaeume>();
    platform::Tree* baum = Kind<platform::Tree>(r, "Tree1");
    baum->selectNode(baum->topLevelItem(0));
    r.Tree1Click(baum);
    KlickeKreis(frm, sHKID);
}
