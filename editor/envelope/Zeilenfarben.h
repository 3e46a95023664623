#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QColor>

// The background of a surface row by its code (exact text of SpKZ) and its mark "not relevant
// for renovation" (SpNotRel "1", which wins over the code); white for every other row. The text
// is black on every such row; the current row and cell are coloured by the window on top.
QColor ZeilenFarbe(const TFlaechenZeile& z);

inline const QColor kFarbeAktuelleZeile(0, 0, 128);
inline const QColor kFarbeAktuelleZelle(0, 0, 255);
inline const QColor kSchriftAktuelleZelle(255, 255, 0);
