#pragma once

#include "editor/envelope/Flaechenzeile.h"

#include <QString>

#include <vector>

// Net areas of a room's envelope surfaces: gross area less the extension deduction (never below
// 0), less the net areas of the deduction rows below that belong to it. A deduction row (tick
// set, actual state) is deducted from the nearest row above that can host it: a host code for its
// code, the same kind mark, the same orientation where its group needs it, not itself deducted
// (a correction row may reduce a deducted window or door), actual state, and at least as large.
// Rows are worked from the bottom up, so that a correction row reduces its window before the
// window is deducted from its wall.

// A deduction row that rows of its host group lie above, none of them large enough: it is not
// deducted, as the rule has it, but the planner has to hear of it (a window larger than its wall).
struct TZuGrosserAbzug {
    int iZeile = -1;            // the deduction row
    int iTraeger = -1;          // the nearest row above that would host it
    double dNetto = 0;          // the deduction's net area, m²
    double dTraegerNetto = 0;   // what is left of the host's net area at that point, m²
};

// Recomputes SpNetto of every row (two decimals, "0" for zero). A row without a gross area (empty
// or "0") starts from the net area it had before its first calculation, so that repeated runs give
// the same result. pZuGross receives the deductions left undone because their host is too small.
void NettoFlaechenBerechnung(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr,
                             std::vector<TZuGrosserAbzug>* pZuGross = nullptr);

// The hint on such deductions ("Hinweis"), naming each one's row and its host's row (rows counted
// from 1, as the grid shows them); empty for none.
QString ZuGrosseAbzuegeText(const TFlaechenZeilen& zeilen, const std::vector<TZuGrosserAbzug>& zuGross);

// Deducts the net area of row iZeile from its host above; returns the host's index, or -1 when no
// row qualifies (nothing changes then).
int AbzugAmTraeger(TFlaechenZeilen& zeilen, int iZeile, TZellAenderungen* pAend = nullptr);
