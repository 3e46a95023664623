#pragma once

#include "editor/envelope/Flaechenzeile.h"

// Net areas of a room's envelope surfaces: gross area less the extension deduction (never below
// 0), less the net areas of the deduction rows below that belong to it. A deduction row (tick
// set, actual state) is deducted from the nearest row above that can host it: a host code for its
// code, the same kind mark, the same orientation where its group needs it, not itself deducted
// (a correction row may reduce a deducted window or door), actual state, and at least as large.
// Rows are worked from the bottom up, so that a correction row reduces its window before the
// window is deducted from its wall.

// Recomputes SpNetto of every row (two decimals, "0" for zero). A row without a gross area (empty
// or "0") starts from the net area it had before its first calculation, so that repeated runs give
// the same result.
void NettoFlaechenBerechnung(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);

// Deducts the net area of row iZeile from its host above; returns the host's index, or -1 when no
// row qualifies (nothing changes then).
int AbzugAmTraeger(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend = nullptr);
