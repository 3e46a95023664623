#pragma once

#include "editor/frame/TIoDataWdm.h"

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

#include <optional>

// Costs of insulation measures per m² of component area: the conductivity class grid, the cost
// table's code and columns for a slot, the look-up in the rows of the cost table, the window and
// door prices by new U-value, the slot costs the frame shows and stores, and the totals.

// The conductivity snapped to the class grid 0,022 … 0,055; above 0,0575 it stays, 0 and below
// give 0,022.
double RundeWLG(double dWLG);
// True for the ten cost columns "WLG022" … "WLG055" (exact comparison).
bool IstWLGSpalte(const QString& sSpalte);
// Cost code of a slot; "FD" for the roof when iFlachdach > 0; empty outside 0..15.
QString KostenKZ(int iSlot, int iFlachdach);
// Cost column of a conductivity: "WLG0" and the class in thousandths ("WLG035"); the text may
// name no column (0,058 gives "WLG058").
QString KostenSpalte(double dWLG);
// Letter of the cost level: "H" for 1, "G" for 3, "M" for 2 and any other level.
QString KostenStufe(int iKostenFaktor);

// Full cost of new windows and doors per m² by their new U and the cost level; 0 when the U is
// too high for a replacement (windows above 1,91, doors from 2,0).
double FensterKosten(double dUSan, int iKostenFaktor);
double TuerKosten(double dUSan, int iKostenFaktor);

// Cost per m², a whole number, of the measure of slot iSlot, sKostenArt "Vollkosten" (full
// cost) or "Mehrkosten" (full cost less the part due anyway). The table part comes from the one
// row of zeilen matching the cost code and position (and the system for "aussen"): base cost of
// the level plus thickness times the cost per cm of the conductivity class; none, or several
// rows, give 0. Windows and doors take their price tables for the full cost. A slot with an
// insulation layer but no thickness costs 0.
double LeseKosten(const QList<TWDM_KostenZeile>& zeilen, int iSlot, const QString& sLage, const QString& sDetails,
                  double dWLG, double dDaemmSt, int iFlachdach, int iKostenFaktor, double dUSan,
                  const QString& sKostenArt);

// Full and extra cost of a slot's measure from the record's cost rows; both 0 when the measure
// does not lower the U-value (bVerbessert false).
struct TSlotKosten {
    double dVollkosten = 0;
    double dMehrkosten = 0;
    bool bVerbessert = false;
};
TSlotKosten SlotKosten(const TIoDataWdm& daten, int iSlot);
// Stores SlotKosten into a slot whose costs come from the table; a slot with typed costs keeps them.
void BerechneKosten(TIoDataWdm& daten, int iSlot);

// The box when the extra cost exceeds the full cost (both above 0).
std::optional<TWdmMeldung> PruefeKosten(double dVollkosten, double dMehrkosten);

// Totals of all 16 slots (cost × area), each step rounded to whole euros.
void BerechneGesamtkosten(TIoDataWdm& daten);
// A total as shown: whole euros with thousands points ("1.205").
QString GesamtkostenText(double dSumme);
