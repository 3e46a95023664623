/*
 * Chooses a row's background by falling through from the mark in SpNotRel to the window codes,
 * then a table of single codes, and finally white.
 */
#include "editor/envelope/Zeilenfarben.h"

#include "editor/envelope/Kennzeichen.h"

QColor ZeilenFarbe(const TFlaechenZeile& z) {
    if (z.Text(SpNotRel) == QLatin1String("1"))
        return {229, 229, 229};
    const QString& k = z.KZ();
    if (IstFenster(k))
        return {210, 255, 210};
    // Colours are not unique: WA and WC share one, and GI has the grey of marked rows.
    static const struct {
        const char* sKZ;
        QRgb farbe;
    } aFarben[] = {
        {"WA", qRgb(255, 255, 204)}, {"TA", qRgb(255, 210, 255)}, {"DA", qRgb(222, 222, 239)},
        {"GI", qRgb(229, 229, 229)}, {"DR", qRgb(254, 228, 205)}, {"BK", qRgb(213, 255, 255)},
        {"DF", qRgb(254, 216, 165)}, {"KR", qRgb(241, 253, 223)}, {"WC", qRgb(255, 255, 204)},
    };
    for (const auto& f : aFarben)
        if (k == QLatin1String(f.sKZ))
            return QColor::fromRgb(f.farbe);
    return Qt::white;
}
