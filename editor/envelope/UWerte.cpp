/*
 * Derives a row's U-values in a chain: SpKWert gives SpKWert2, both give SpUWert, and that gives
 * SpUSan. The three row functions only read the row and return the new text together with a
 * replaced input cell. UWerteAuffrischen alone writes, through SetzeZelle, and reads the row
 * afresh before each step, so the order of its steps must stay.
 */
#include "editor/envelope/UWerte.h"

#include "editor/envelope/Flaechenspalten.h"

#include "common/TBib.h"

#include <cmath>

namespace {

// The layer rule on one base U-value, thickness (cm) and conductivity column.
TUWertErgebnis MitSchicht(double dU0, double dDickeCm, const QString& sLambda) {
    TUWertErgebnis e;
    const double dDickeMm = dDickeCm * 10;
    double dLambda = TBib::Text2Zahl(sLambda);
    // With 8 cm and a conductivity of 0,35 the calculation goes on with 0,04, and the cell is to
    // show it. A negative thickness meets neither condition: the base U-value passes through and
    // no cell is replaced.
    if ((dLambda < 0.001 || dLambda > 0.2) && dDickeMm > 0) {
        dLambda = 0.04;
        e.sZelle = QStringLiteral("0,04");
    }
    // The empty text is a real replacement that clears the cell; an unset sZelle would leave it
    // alone.
    if (dDickeMm == 0) {
        dLambda = 0;
        e.sZelle = QString();
    }
    const double dU = dDickeMm > 0 && dLambda > 0 ? BerechneUWertMitDaemmung(dLambda, dDickeMm, dU0) : dU0;
    e.sWert = TBib::FloatToStr(dU);
    return e;
}

} // namespace

double BerechneUWertMitDaemmung(double dLambda, double dDickeMm, double dU) {
    if (dU <= 0 || dLambda <= 0)
        return 0;
    const double d = TBib::UWertMitDaemmung(dU, dDickeMm / 10, dLambda);
    // A negative thickness can leave no positive resistance: no U-value then.
    return std::isfinite(d) && d > 0 ? d : 0;
}

TUWertErgebnis BerechneUWertDaemmungIst(const TFlaechenZeile& z) {
    return MitSchicht(z.Zahl(SpKWert), z.Zahl(SpWDIst), z.Text(SpWLSIst));
}

TUWertErgebnis BerechneUWertIst(const TFlaechenZeile& z) {
    TUWertErgebnis e;
    // SpProzent is the insulated share: 25 % with SpKWert 1,2 and SpKWert2 0,4 gives 0,9 + 0,1 =
    // 1.
    double p = z.Zahl(SpProzent);
    if (p < 0 || p > 100) {
        p = 0;
        e.sZelle = QStringLiteral("0");
    }
    e.sWert =
        TBib::FloatToStr(TBib::Runde2((100 - p) * z.Zahl(SpKWert) * 0.01 + p * z.Zahl(SpKWert2) * 0.01));
    return e;
}

TUWertErgebnis BerechneUWertSan(const TFlaechenZeile& z) {
    return MitSchicht(z.Zahl(SpUWert), z.Zahl(SpWDSan), z.Text(SpWLSSan));
}

bool UWertIstAbgeleitet(const TFlaechenZeile& z) {
    return z.IstIstzustand() && (!z.Haken(SpManUWert) || z.Text(SpUWert).isEmpty());
}

void UWerteAuffrischen(TFlaechenZeilen& zeilen, int iZeile, TUWertAnlass eAnlass, TZellAenderungen* pAend,
                       const std::function<void()>& fnNachKWert2) {
    auto anwenden = [&](const TUWertErgebnis& e, int iWert, int iEingabe) {
        if (e.sZelle)
            SetzeZelle(zeilen, iZeile, iEingabe, *e.sZelle, pAend);
        SetzeZelle(zeilen, iZeile, iWert, e.sWert, pAend);
    };
    // Clearing the tick keeps an actual-state row derived on later calls too; this call derives in
    // any case.
    if (eAnlass == TUWertAnlass::Katalogwahl)
        SetzeHaken(zeilen, iZeile, SpManUWert, false, pAend);
    const bool bAbgeleitet = eAnlass == TUWertAnlass::Katalogwahl || UWertIstAbgeleitet(zeilen.at(iZeile));
    // Selecting a row with a manual U-value writes nothing, not even SpUSan.
    if (eAnlass == TUWertAnlass::Zeilenwahl && !bAbgeleitet)
        return;
    if (bAbgeleitet) {
        anwenden(BerechneUWertDaemmungIst(zeilen.at(iZeile)), SpKWert2, SpWLSIst);
        if (fnNachKWert2)
            fnNachKWert2();
        // Written as the column shows its numbers (two decimals), so that the cell does not
        // change between "1" and "1,00" as rows are selected and the tick formats.
        TUWertErgebnis u = BerechneUWertIst(zeilen.at(iZeile));
        u.sWert = FormatiereZelle(SpUWert, u.sWert);
        anwenden(u, SpUWert, SpProzent);
    }
    // Reads SpUWert as just written, with two decimals, or the manual value if nothing was
    // derived.
    anwenden(BerechneUWertSan(zeilen.at(iZeile)), SpUSan, SpWLSSan);
}
