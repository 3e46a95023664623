#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

#include <optional>

class TIoDataQor;

// What the planner does with whole rows of the envelope editor, on the row model: insert, copy
// (a window with its roller-shutter box and niche), move, search a code, turn the orientations,
// and the texts the window shows for them. No widgets: the window shows the result.

// Inserts a new editor row (NeueEditorZeile) below row iAktuell, or after the last row when
// iAktuell is no row or the last one. The new row and every row below it get their running
// numbers; the rows above keep theirs. Returns the new row's index.
int FuegeZeileEin(TFlaechenZeilen& zeilen, int iAktuell, const TNeueZeileSchluessel& k);

// Inserts a copy of row iQuelle directly below it: every cell but the running number and the
// identifier (k.sID), the deduction tick when the source has it (tick or its mark " -"), the
// manual U-value and temperature ticks clear. Returns the copy's index.
int KopiereZeile(TFlaechenZeilen& zeilen, int iQuelle, const TNeueZeileSchluessel& k);

// How often a copied row iKopie moves down: a copied FA moves past an RO or HK directly below it,
// and once more when the row after that (as it stood before the first move) is RO or HK.
int FensterKopieSchritte(const TFlaechenZeilen& zeilen, int iKopie);

// Moves row i one place (iRichtung +1 down, -1 up) by swapping the running numbers and sorting
// the rows by them. The rows are numbered by their places first, so a row inserted without a
// number never scrambles the order. Returns the moved row's new index; i when it cannot move
// (the first row up, the last one down, no row).
int VerschiebeZeile(TFlaechenZeilen& zeilen, int i, int iRichtung);

bool TabelleHatKZ(const TFlaechenZeilen& zeilen, const QString& sKZ);
inline bool TabelleHatRO(const TFlaechenZeilen& zeilen) { return TabelleHatKZ(zeilen, QStringLiteral("RO")); }
inline bool TabelleHatHK(const TFlaechenZeilen& zeilen) { return TabelleHatKZ(zeilen, QStringLiteral("HK")); }

// The next row after iAktuell with the code sKZ, wrapping round to the first row (so the current
// row itself is found last); nullopt when no row has it.
std::optional<int> SucheKZ(const TFlaechenZeilen& zeilen, int iAktuell, const QString& sKZ);
// The search label for a code no row has.
QString NichtGefundenText(const QString& sKZ);

// One step of 45° clockwise: N → NO → O → SO → S → SW → W → NW → N; any other text gives "".
QString DreheHiRi45(const QString& sHR);
// Turns the orientation of every row by iSchritte steps of 45°. True when the turn is odd (1, 3,
// 5, 7 steps): the record's main/diagonal caption mode then toggles. 0 steps change nothing.
bool DreheHimmelsrichtungen(TFlaechenZeilen& zeilen, int iSchritte, TZellAenderungen* pAend = nullptr);

// The status text of the row count.
QString AnzahlText(int iZeilen);

// The record's transfer values as the F2 box shows them: 25 lines, each ending in "\n".
QString UebergabeWerteText(const TIoDataQor& io);

// The file name offered for the grid's export: "Hüllflächen <room>", without characters that
// separate folders or that file systems refuse, at most 80 characters. A room named as the tree
// shows it ("····KG: .01  Wohnen") loses the tree's storey prefix and separator.
QString ExportDateiname(const QString& sRaumName);

// The editor's new left edge when the re-use window opens beside it: centred together with it on
// a screen narrower than 1920 pixels (wider screens count as 1920); nullopt: it stays.
std::optional<int> LinkerRandMitNachbar(int iBildschirmBreite, int iEditorBreite, int iNachbarBreite);
