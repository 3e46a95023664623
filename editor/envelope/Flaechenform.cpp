/*
 * Computes the area of a shape from text inputs, tells the form which measures to show, and writes
 * the accepted inputs into a row. The two steps are separate: FlaecheBerechnen leaves the rows
 * alone, and FlaechenformUebernehmen stores the area text it is given without computing it again.
 */
#include "editor/envelope/Flaechenform.h"

#include "common/TBib.h"

int FormelAusText(const QString& sFormel) {
    bool bOk = false;
    const int i = sFormel.trimmed().toInt(&bOk);
    // The parse result decides, not the value, so a stored "0" stays shape 0.
    return bOk ? i : 1;
}

TFlaechenformErgebnis FlaecheBerechnen(const TFlaechenformEingabe& e) {
    TFlaechenformErgebnis r;
    const int f = e.iFormel;
    // For example, shape 9 shows c and the angle but not b. A number outside 0 to 10 leaves all
    // three inputs visible.
    if (f >= 0 && f <= 10) {
        r.bCSichtbar = !(f < 4 || f == 6 || f == 7 || f == 10);
        r.bAlphaSichtbar = f == 9 || f == 10;
        r.bBSichtbar = !(f == 3 || f == 5 || f == 8 || f == 9 || f == 10);
    }
    // Measures a shape does not use are passed as they stand; its formula ignores them.
    r.sFlaeche = TBib::FlaecheNachFormel(f, e.sAnzahl, e.sA, e.sB, e.sC, e.sAlpha, e.dFaktor);
    r.sA = TBib::FormatiereText2(e.sA);
    r.sB = TBib::FormatiereText2(e.sB);
    r.sC = TBib::FormatiereText2(e.sC);
    r.sAlpha = TBib::FormatiereText2(e.sAlpha);
    return r;
}

void FlaechenformUebernehmen(TFlaechenZeilen& zeilen, int iZeile, const TFlaechenformEingabe& e,
                             const QString& sFlaeche, TZellAenderungen* pAend) {
    SetzeZelle(zeilen, iZeile, SpAZ, e.sAnzahl, pAend);
    SetzeZelle(zeilen, iZeile, SpBreite, e.sA, pAend);
    SetzeZelle(zeilen, iZeile, SpHoehe, e.sB, pAend);
    SetzeZelle(zeilen, iZeile, SpBrutto, sFlaeche, pAend);
    SetzeZelle(zeilen, iZeile, SpC, e.sC, pAend);
    SetzeZelle(zeilen, iZeile, SpAlpha, e.sAlpha, pAend);
    // Number and marker are written together so that both cells name the same shape.
    SetzeZelle(zeilen, iZeile, SpFormelNr, QString::number(e.iFormel), pAend);
    SetzeZelle(zeilen, iZeile, SpFormel, FlaechenformMarke(e.iFormel), pAend);
}
