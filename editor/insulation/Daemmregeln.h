#pragma once

#include "editor/frame/TIoDataWdm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The U-value requirements insulation measures are checked against (the regulation's maxima
// by component code, the stricter subsidy maxima by slot, and the component groups with their
// marks "E" and "F" and hints), and the rules of the measure's detail panel: insulation resistance,
// the conductivity class buttons, the accepted conductivity and rafter sizes, the positions a
// slot offers, its description and the slots an entry is written into.

// Code under which a slot's requirement is looked up: 0-3 "WA", 4 "AF", 5 "WE", 6-8 "WK", 9 "KB",
// 10 "DF" for a flat roof and "DA" otherwise, 11 "OG", 12 "KD", 13 "BP", 14 "TA", 15 "TN".
QString UMaxKZ(const TIoDataWdm& daten, int iSlot);

// Maximum U of the regulation for a component code; none for an unknown code.
std::optional<double> UMaxEnEV(const QString& sKZ);
// The U (as text, decimal comma or point) meets the regulation's maximum of the code; an unknown
// code never does.
bool PruefeUMaxEnEV(const QString& sKZ, const QString& sU);

// The subsidy requirement of one slot: met or not, and for a slot outside 0..15 the box to show.
struct TKfWPruefung {
    bool bErfuellt = false;
    std::optional<TWdmMeldung> fehler;
};
TKfWPruefung PruefeUMaxKfW(const TIoDataWdm& daten, int iSlot);

// Marks of the subsidy check beside the panels ("E" met, "F" monument exception, empty hidden)
// and the hint below the detail panel. Each group check sets only its own marks.
struct TKfWMarken {
    QString sWA, sWE, sWK, sAF, sTA, sKB, sDA, sOG, sKD, sBP;
    QString sHinweis;
    bool bHinweisSichtbar = false;
    bool operator==(const TKfWMarken&) const = default;
};
bool PruefeKfWWaende(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWWE(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWWK(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWDach(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWFenster(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWTueren(const TIoDataWdm& daten, TKfWMarken& marken);
bool PruefeKfWBoden(const TIoDataWdm& daten, TKfWMarken& marken);

// Thermal resistance of the added layer, m²K/W, 2 decimals; 0 without thickness or conductivity.
double Daemmwiderstand(double dDaemmSt, double dWLG);

// The box for a typed conductivity outside 0,020 … 0,055 W/(mK).
std::optional<TWdmMeldung> PruefeWLG(double dWLG);

// A typed rafter size: the value to store, and the box when it is too large (the field then
// shows the default).
struct TSparrenWert {
    double dWert = 0;
    std::optional<TWdmMeldung> meldung;
};
TSparrenWert PruefeSparrenhoehe(double dWert);   // above 40 cm: 18
TSparrenWert PruefeSparrenbreite(double dWert);  // above 40 cm: 8
TSparrenWert PruefeSparrenabstand(double dWert); // above 120 cm: 60

// Name of the class button of a conductivity: "SB" and its thousandths (0,035 "SB035", 0,04 "SB040").
QString WLGKlassenName(double dWLG);
// Conductivity of a class button's caption: "035" gives 0,035.
double WLGAusKlasse(const QString& sBeschriftung);
// The positions of the insulation layer a slot offers ("aussen", "innen", …).
QStringList LagenFuerSlot(int iSlot, int iFlachdach);
// Position stored for a position button's caption ("Kerndämmung" is stored as "Kerndaemmung").
QString LageAusBeschriftung(const QString& sBeschriftung);
// System stored for a system button's caption.
QString DetailsAusBeschriftung(const QString& sBeschriftung);

// Description of a slot's measure: the standard text, or the user's own text when chosen and
// not empty.
QString BeschreibungText(const TIoDataWdm& daten, int iSlot);

// Slots an entry of the detail panel goes into: iAktIndex, all outer walls when the filter is
// "alle" and an outer wall is shown, all unheated walls when bWKAlle ("alle" in their combo)
// and one of them is shown. Only while the frame shows a record (bGeladen); otherwise just
// iAktIndex.
QList<int> ZielSlots(const TIoDataWdm& daten, bool bGeladen, bool bWKAlle);
