#pragma once

#include <QList>
#include <QString>

#include <optional>

// Rules of the underfloor grid GrdFBH (one row per underfloor heating zone) that need no widget:
// pipe length, the 100 m hint, the plausibility of a manual output, the pipe sizes and the two
// formatting routines of the calculation-details memo InfoFBH.

// Pipe length per zone in whole metres: area / (spacing · 0.01), half away from zero; no value
// (the cell is emptied) when the spacing is not above 0.
std::optional<double> BerechneFBHRohrlaenge(double dFlaecheM2, double dVerlegeabstandCm);

// The hint "ACHTUNG: Die Rohrlänge je Zone ist größer als 100 m." applies above 100 m (100 itself
// does not).
bool IstFBHRohrlaengeZuLang(double dRohrlaengeM);

// A manually entered output must lie within 70 % to 130 % of the computed one (both bounds
// included). Outside, the user gets kFBHManuelleLeistungMeldung captioned "Fehler" and the computed
// output replaces the entry.
struct TFBHManuelleLeistung {
    bool bAbweichung = false; // outside the range: show the box
    double dLeistungW = 0;    // the output the cell keeps: the entry, or the computed output
};
TFBHManuelleLeistung PruefeManuelleFBHLeistung(double dEingabeW, double dNormleistungW);
inline const char* const kFBHManuelleLeistungMeldung =
    "Die manuell erfasste Leistung darf max. 30% vom Normwert abweichen!";

// Pipe sizes of underfloor pipes (CBRohrAbmFBH), with the texts of the inner diameter (column 9,
// InDurch) and the outer diameter (hidden column 22, AuDurch) in mm.
struct TFBHRohr {
    QString sAbmessung; // "17 x 2,0"
    QString sInnen;     // "13"
    QString sAussen;    // "17"
};
const QList<TFBHRohr>& FBHRohrabmessungen();
// The size with exactly this text; none for any other text (the cells stay as they are).
std::optional<TFBHRohr> ErmittleFBHRohr(const QString& sAbmessung);

// The label padded on the right with blanks to at least iBreite characters, then the number in the
// general format (shortest form, decimal comma: TBib::FloatToStr), then one blank.
QString FormatiereInfoZahl(const QString& sLabel, int iBreite, double dZahl);
// The same with a text in place of the number.
QString FormatiereInfoText(const QString& sLabel, int iBreite, const QString& sText);
