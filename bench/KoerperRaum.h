/*
 * Brings an existing editor window into a state with a well-filled body grid, for measurements
 * that need one. Control follows the window's own parts: the room is chosen in the tree first,
 * then the rows are written through TVolumen, and the cell states are set last, once all rows are
 * in place.
 */
#pragma once

#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/volume/TVolumen.h"

#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QTreeWidgetItem>

// The first room of the project selected in the editor window and given 30 bodies (rooms,
// dormers, attics, recesses and corrections in turn) that pass the body checks.
inline TVolumen& RaumMit30Koerpern(TFrmVol& frm) {
    THeizkreiseRaeume& r = *frm.Teil<THeizkreiseRaeume>();
    platform::Tree& baum = *Kind<platform::Tree>(r, "Tree1");
    for (QTreeWidgetItem* k : baum.allNodes())
        if (platform::Tree::level(k) == 2) {
            baum.selectNode(k);
            // The click handler is called directly after the node is selected, and the loop stops
            // at the first match so that exactly one room is chosen.
            r.Tree1Click(&baum);
            break;
        }
    TVolumen& v = *frm.Teil<TVolumen>();
    platform::Grid& g = *Kind<platform::Grid>(v, "GrdVolumen");
    const char* aCodes[] = {"40", "41", "21", "18", "12", "15", "24", "3", "23", "181"};
    // Row 0 is left out of the filling, so 30 bodies in rows 1 to 30 need 31 rows.
    g.setRows(31);
    for (int i = 1; i <= 30; ++i) {
        TKoerperZeile z;
        z.sLfdNr = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        z.sID = QStringLiteral("B%1").arg(i);
        // The remainder cycles through the ten codes, three times each: row 1 takes "41", row 9
        // "181" and row 10 "40".
        z.sKoerper = QLatin1String(aCodes[i % 10]);
        z.sTyp = QStringLiteral("HH");
        z.sHiRi = QStringLiteral("N");
        z.sA = QStringLiteral("4,5");
        z.sB = QStringLiteral("3");
        z.sC = QStringLiteral("1,2");
        z.sD = QStringLiteral("1");
        z.sE = QStringLiteral("2");
        z.sF = QStringLiteral("1");
        z.sH = QStringLiteral("2,5");
        z.sAlpha = QStringLiteral("40");
        z.sBeta = QStringLiteral("15");
        v.SchreibeZeile(i, z);
    }
    v.SetzeZellenStatus();
    return v;
}
