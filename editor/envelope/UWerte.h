#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

#include <functional>
#include <optional>

// The three dependent U-values of a surface row: the catalogue component with the insulation the
// actual state already has (SpKWert2), the area-weighted mean U-value of the actual state
// (SpUWert), and the U-value after the renovation insulation (SpUSan). Out-of-range conductivities
// and shares are replaced; those replacements are part of the result, never hidden writes.

// U-value in W/(m²K) of a component of U-value dU after adding dDickeMm mm of insulation with
// conductivity dLambda W/(mK), to 2 decimals; 0 when dU or dLambda is not positive.
double BerechneUWertMitDaemmung(double dLambda, double dDickeMm, double dU);

// A U-value and the replacement of one input cell it brought about.
struct TUWertErgebnis {
    QString sWert;                 // new text of the computed cell (shortest decimal-comma text)
    std::optional<QString> sZelle; // new text of the input cell, when it was replaced
};

// SpKWert2: SpKWert with SpWDIst cm of SpWLSIst. A conductivity outside 0,001 to 0,2 with a
// thickness becomes "0,04"; without a thickness it is emptied (sZelle: SpWLSIst).
TUWertErgebnis BerechneUWertDaemmungIst(const TFlaechenZeile& z);
// SpUWert: the mean of SpKWert and SpKWert2 weighted by the share SpProzent %; a share outside 0
// to 100 becomes "0" (sZelle: SpProzent).
TUWertErgebnis BerechneUWertIst(const TFlaechenZeile& z);
// SpUSan: SpUWert with SpWDSan cm of SpWLSSan, as BerechneUWertDaemmungIst (sZelle: SpWLSSan).
TUWertErgebnis BerechneUWertSan(const TFlaechenZeile& z);

// Whether the actual-state U-values follow the components: an actual-state row without the
// manual U-value tick, or with it but no U-value.
bool UWertIstAbgeleitet(const TFlaechenZeile& z);

enum class TUWertAnlass {
    Zellausgang, // after an edited cell and on the tick: SpKWert2 and SpUWert when derived, SpUSan always
    Zeilenwahl,  // selecting a row: all three, only when derived
    Katalogwahl, // after a catalogue choice: the manual tick cleared, all three
};

// Writes the three U-values of row i (and the replaced input cells) in the order each reads the
// one before; SpUWert in its column's format (two decimals, empty for 0). fnNachKWert2 runs between SpKWert2 and SpUWert (the tick names that stage).
void UWerteAuffrischen(TFlaechenZeilen& zeilen, int iZeile, TUWertAnlass eAnlass,
                       TZellAenderungen* pAend = nullptr, const std::function<void()>& fnNachKWert2 = {});
