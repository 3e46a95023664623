#pragma once

#include "editor/frame/TIoDataWdm.h"

#include <QString>
#include <QStringList>

// The component panels of the measures frame as rules on the record: which slot a panel edits,
// the track bars' ranges, the U after a bar position gives (thickness, new window or door), what a
// redisplay puts on a bar and writes back, and the contents of the three selection combos.

// The ten panels, named by their code.
enum class TBauteil { WA, WE, WK, AF, TA, KB, DA, OG, KD, BP };

QString BauteilCode(TBauteil b);
// 0-3 WA, 4 AF, 5 WE, 6-8 WK, 9 KB, 10 DA, 11 OG, 12 KD, 13 BP, 14 and 15 TA.
TBauteil BauteilFuerSlot(int iSlot);

// A bar runs from 0 to iMax; ticks every iTick positions.
struct TBalkenBereich {
    int iMax = 0;
    int iTick = 1;
};
TBalkenBereich BalkenBereich(TBauteil b);

// Slot of the outer-wall panel by the orientation filter: "alle", "N", "NO" 0; "O", "SO" 1;
// "S", "SW" 2; "W", "NW" 3 (any other text 0).
int WandIndex(const QString& sHiRiFilter);
// Slot of the unheated-wall panel by the text of its combo: "Dach" 6, "Keller" 7, "Treppenh." 8;
// "alle" the lowest of 6, 7, 8 that has a measure (6 when none has).
int WandUnbehIndex(const TIoDataWdm& daten, const QString& sTyp);
// Slot of the door panel by the text of its combo: "innen" 15, otherwise 14.
int TuerIndex(const QString& sLage);

// Slot 0's U after differs from that of slot 1, 2 or 3.
bool WandUWerteVerschieden(const TIoDataWdm& daten);
// Two of the slots 6, 7, 8 that have a measure differ in their U after.
bool WandUnbehUWerteVerschieden(const TIoDataWdm& daten);

// Contents of a selection combo: items, the selected one (-1: none), enabled, visible.
struct TAuswahlListe {
    QStringList slEintraege;
    int iAuswahl = -1;
    bool bAktiv = true;
    bool bSichtbar = true;
    bool operator==(const TAuswahlListe&) const = default;
};
// Orientation filter: the four main or diagonal directions, then "alle", which is selected.
TAuswahlListe CBHRListe(bool bHauptrichtungen);
// Kinds of unheated-adjacent walls present, "alle" unless their U after values differ.
TAuswahlListe CBTypListe(const TIoDataWdm& daten);
// Doors present: "außen", "innen".
TAuswahlListe CBLageListe(const TIoDataWdm& daten);

// New window U of a bar position: the U before at position 0, else (40 − p) / 20.
double FensterUNachPosition(int iPosition, double dUIst);
// g-value of the new glazing: 0,5 above U 1,1, else 0,6.
double FensterGWert(double dU);
// New door U of a bar position: the U before at position 0, else 2 − p / 10.
double TuerUNachPosition(int iPosition, double dUIst);

// What a window or door panel shows: the U in its field and the bar position. A slot without
// replacement (U after 0, or above 1,9 for windows and 3 for doors) shows its U before at 0.
struct TErsatzAnzeige {
    double dU = 0;
    int iPosition = 0;
    bool bErsetzt = false; // a replacement is shown: panel enabled and coloured
};
TErsatzAnzeige FensterAnzeige(const WdmData& slot);
TErsatzAnzeige TuerAnzeige(const WdmData& slot);

// Bar position of a thickness: its whole part, clamped to the panel's bar.
int BalkenPosition(TBauteil b, double dDaemmSt);

// The thickness of a slot and its U after, from the slot's own U before and conductivity.
void SetzeDicke(TIoDataWdm& daten, int iSlot, double dDicke);
// Outer-wall bar moved: the wall slot iAktIndex gets the thickness; with the filter "alle" every
// wall slot gets it, each with the U after of its own U before.
void SetzeWandDicke(TIoDataWdm& daten, int iDicke);
// Unheated-wall bar moved: slot iSlot gets the thickness; with bAlle all of 6, 7, 8, each with the
// U after of its own U before.
void SetzeWandUnbehDicke(TIoDataWdm& daten, int iSlot, int iDicke, bool bAlle);
// Window bar moved: U after and g-value of slot 4.
void SetzeFensterPosition(TIoDataWdm& daten, int iPosition);
// Door bar moved: U after of door slot iSlot (14 or 15).
void SetzeTuerPosition(TIoDataWdm& daten, int iSlot, int iPosition);

// Redisplay of a thickness panel other than the outer wall: the bar goes to the slot's thickness
// clamped to the bar; when that differs from the bar's previous position and the slot has a
// measure, the slot takes the new position as thickness with its U after (30 cm on the
// collar-beam ceiling become 28); bWKAlle writes all unheated walls as their bar does. Returns
// the new position.
int DickeFuerAnzeige(TIoDataWdm& daten, int iSlot, int iAltePosition, bool bWKAlle = false);
