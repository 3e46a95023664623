/*
 * Checks cell entries against one table of limits. WertebereichFuer finds the entry for a column
 * and row code, and ImWertebereich tests a text against it, taking the upper limit from
 * WertebereichMax. A new check therefore needs only a new table row.
 */
#include "editor/envelope/Wertebereiche.h"

#include "editor/envelope/Kennzeichen.h"

#include "common/TBib.h"

// The table is built on the first call and then stays unchanged, so pointers to its entries remain
// valid.
const std::vector<TWertebereich>& Wertebereiche() {
    using G = TWertGruppe;
    using F = TWertFolge;
    // Windows and the outer door share the glazing columns with different limits; other codes
    // have no check there at all.
    static const std::vector<TWertebereich> t{
        {SpGWert, G::Fenster, "g-Wert", 0.1, 0.9, false, "", "", F::Nichts},
        {SpGWert, G::Tuer, "g-Wert", 0, 0.99, false, "", "", F::Nichts},
        {SpFf, G::Fenster, "Ff", 0.2, 0.9, false, "", "", F::NeuBerechnen},
        {SpFf, G::Tuer, "Ff", 0, 1, false, "", "", F::NeuBerechnen},
        {SpFs, G::Fenster, "Fs", 0, 1, false, "", "", F::NeuBerechnen},
        {SpFs, G::Tuer, "Fs", 0, 1, false, "", "", F::NeuBerechnen},
        {SpFc, G::Fenster, "Fc", 0.2, 1.0, false, "", "1,0", F::NeuBerechnen},
        {SpFc, G::Tuer, "Fc", 0, 1, false, "", "", F::NeuBerechnen},
        {SpAZ, G::Alle, "Anzahl", 1, 100, false, "", "1", F::Anzahl},
        {SpAnbauAbzug, G::Alle, "Anbau-Abzug", 0, 0, true, "m²", "0", F::NeuBerechnen},
        {SpNeigung, G::Alle, "Neigung", 0, 90, false, "", "", F::NeuBerechnen},
        {SpWDIst, G::Alle, "Dämmung", 0, 40, false, "", "", F::DaemmAnteil},
        {SpWDSan, G::Alle, "Dämmung", 0, 40, false, "", "", F::Nichts},
    };
    return t;
}

const TWertebereich* WertebereichFuer(int iSpalte, const QString& sKZ) {
    // The first fitting entry wins. For SpFc, code "FA" gets 0.2 to 1.0, "TA" gets 0 to 1, and
    // "WA" gets nullptr.
    for (const TWertebereich& w : Wertebereiche()) {
        if (w.iSpalte != iSpalte)
            continue;
        if (w.eGruppe == TWertGruppe::Alle || (w.eGruppe == TWertGruppe::Fenster && IstFenster(sKZ)) ||
            (w.eGruppe == TWertGruppe::Tuer && sKZ == QLatin1String("TA")))
            return &w;
    }
    return nullptr;
}

double WertebereichMax(const TWertebereich& w, const TFlaechenZeile& z) {
    // For the Anbau-Abzug the table's maximum of 0 is not used: a gross area of 12,5 allows up to
    // 12,5.
    return w.bMaxBrutto ? z.Zahl(SpBrutto) : w.dMax;
}

bool ImWertebereich(const TWertebereich& w, const TFlaechenZeile& z, const QString& sText) {
    return TBib::ImWertebereich(sText, w.dMin, WertebereichMax(w, z));
}
