#include "editor/envelope/Nachbarlage.h"

#include <algorithm>

bool NachbarStoert(const TNachbarLage& lage, const QRect& r) {
    if (!lage.bildschirm.contains(r))
        return true;
    if (!lage.zeile.isEmpty() && r.intersects(lage.zeile))
        return true;
    return r.intersects(lage.fuss);
}

QRect LageDesNachbarn(const TNachbarLage& lage, QSize groesse, std::optional<QPoint> zuletzt) {
    if (zuletzt && !NachbarStoert(lage, QRect(*zuletzt, groesse)))
        return QRect(*zuletzt, groesse);
    const int iOben = lage.editor.top() + 100;
    for (const QRect& r : {QRect(QPoint(lage.editor.right() + 1, iOben), groesse),
                           QRect(QPoint(lage.editor.left() - groesse.width(), iOben), groesse)})
        if (!NachbarStoert(lage, r))
            return r;

    // No room beside the editor: over the grid at its right edge, as far from the current row as
    // the band between the grid's top and the buttons allows (the rows next to it stay visible).
    const int x = std::max(lage.bildschirm.left(),
                           std::min(lage.editor.right(), lage.bildschirm.right()) + 1 - groesse.width());
    const int iBandOben = std::max(lage.iGitterOben, lage.bildschirm.top());
    const int iBandUnten = std::min(lage.fuss.top(), lage.bildschirm.bottom() + 1); // first row below it
    const int w = groesse.width();
    const int h = groesse.height();
    if (lage.zeile.isEmpty())
        return QRect(x, std::max(iBandOben, iBandUnten - h), w, std::min(h, iBandUnten - iBandOben));
    const int iPlatzUnten = iBandUnten - (lage.zeile.bottom() + 1);
    const int iPlatzOben = lage.zeile.top() - iBandOben;
    if (iPlatzUnten >= h)
        return QRect(x, iBandUnten - h, w, h);
    if (iPlatzOben >= h)
        return QRect(x, iBandOben, w, h);
    // Neither side holds it whole: lower, on the side with more room.
    if (iPlatzUnten >= iPlatzOben)
        return QRect(x, lage.zeile.bottom() + 1, w, std::max(0, iPlatzUnten));
    return QRect(x, iBandOben, w, std::max(0, iPlatzOben));
}
