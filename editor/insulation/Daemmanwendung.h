#pragma once

#include "editor/frame/TIoDataWdm.h"

#include "schema/Zeilen.h"

#include <QList>
#include <QString>

// The measure record against the project's stored rows: which slot an envelope surface belongs
// to, the U before per slot (mean of its surfaces), taking in the stored measures, the row of
// the measures table and the log line of one slot, and what applying or removing the measures
// does to one envelope surface. The page loads the rows, calls these and writes the rows back in
// one transaction.

// Slot of an envelope surface by its component code and orientation; 100 for none (also an
// outer wall without orientation).
int WdmIndex4KZ(const QString& sKZ, const QString& sHR);

// Stored measures of the project into the slots: thickness, conductivity and replacement U of
// each row's slot; a row whose slot number is not 0..15 is skipped. Slots without a row keep
// what they hold.
void SetzeGespeicherteDaemmwerte(TIoDataWdm& daten, const QList<TQOR_DaemmenZeile>& zeilen);

// U before per slot from the envelope surfaces: the mean of the surfaces with a U above 0 (2
// decimals); such slots apply to the project. Windows and doors keep a replacement U below the
// U before (otherwise it becomes the U before); every other slot gets the U after of its layer.
void SetzeUIstAusFlaechen(TIoDataWdm& daten, const QList<TQOR_Kor_MastdatZeile>& flaechen);

// Header of the record for the insulation page: first slot, main directions, filter "alle", no
// packages, no flat roof, no plant or ventilation, edition "2014", no monument, the year of
// construction from its text (0 when it is no whole number), wall orientations N, O, S, W.
void SetzeWdmKopf(TIoDataWdm& daten, const QString& sBaujahr);

// Fills the measures-table row of slot iSlot (project key sPNr) and gives its log line: "Setze
// Außenwand Nord/NO mit 14 cm; WLS:0,035", for windows and doors "Setze Fenster mit U-Wert:1,1",
// with " *kein Austausch*" and replacement U 0 when the new U is not below the old one. The
// replacement U of other slots is left as the row holds it.
QString DaemmwertZeile(TQOR_DaemmenZeile& zeile, const TIoDataWdm& daten, int iSlot, const QString& sPNr);

// Applies the measure of the surface's slot: thickness, conductivity (thousandths) and the U
// after from the surface's own U. A replaced window or door takes the new U unless its own is
// lower; a surface of no slot keeps its own U without insulation.
void DaemmeFlaeche(TQOR_Kor_MastdatZeile& flaeche, const TIoDataWdm& daten);
// Removes any measure: no thickness, no conductivity, U after = the surface's own U.
void EntferneFlaechenDaemmung(TQOR_Kor_MastdatZeile& flaeche);
