#pragma once

#include "editor/envelope/Flaechenzeile.h"
#include "editor/envelope/Wertebereiche.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Editing one cell of the surface grid, without widgets: the key rules of the editors, the items
// of the adjacency list, the gross area after count, measures or factor, and what leaving a cell
// or an editor control does to the row (range checks with their reset, the cut description,
// the U-values). The window shows the boxes and repaints the changed cells.

// Longest description a row keeps, and the hint when a longer one is cut.
inline constexpr int iMaxBezeichnung = 128;
QString BezeichnungZuLangText();

// A key typed into the grid's own editor: in the number columns 13, 20, 21, 23, 30 and 33 any
// character below ',' or above '9' (Backspace too) ends the edit like Enter ('\r'); then, in every
// column but the description, '.' becomes ','.
QChar GitterTaste(int iSpalte, QChar c);
// A key typed into a number editor (width, height, areas, U-value, factor): '.' becomes ','.
QChar EditorTaste(QChar c);

// Items of the adjacency drop-down, rebuilt for the row's code on every use: no "Erdreich" for
// roofs, flat roofs, windows and outer doors; "unbeh. Dachboden" only with DIN heat loads.
QStringList GrenztAnEintraege(const QString& sKZ, bool bDIN);

// SpBrutto of row i from shape, count, width, height, c, alpha and area factor (an area of 0
// leaves it empty). True when the cell changed.
bool BruttoNachFormel(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend = nullptr);

// A gross area typed by hand replaces count, width and height: they are emptied.
void BruttoVonHand(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend = nullptr);

// Leaving cell (iSpalte, row i).
struct TZellausgang {
    // The refused range: the window shows its box (label, limits, unit); the cell already holds
    // its reset text.
    const TWertebereich* pAbgelehnt = nullptr;
    double dMin = 0;
    double dMax = 0;
    bool bBezeichnungGekuerzt = false; // the description was cut to 128 characters
    bool bNeuBerechnen = false;
};
// The column's range check with its reset and follow-up, the factor's gross area, the cut of the
// description; then the row's U-values (as after every cell left).
TZellausgang Zellausgang(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, TZellAenderungen* pAend = nullptr);

// Leaving an editor control of column iSpalte on row i (width, height, gross area, net area,
// U-value, orientation, code). The net area is not recomputed before the next tick: a new window
// has none yet, so the roller-shutter box and niche question follows its height or area.
struct TEditorausgang {
    bool bNeuBerechnen = false;
    bool bFrageROHK = false;
};
TEditorausgang Editorausgang(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, TZellAenderungen* pAend = nullptr);

// The roller-shutter box and niche question is due after a window row got its area while its
// net area (not yet recomputed) is below 0,1 m².
bool FrageROHKFaellig(const TFlaechenZeile& z, double dNettoVorher);
