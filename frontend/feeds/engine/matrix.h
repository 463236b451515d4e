#pragma once
// The least-cost linear programme of one specification, for the as-fed (W), dry-matter (D) and
// optimal-nutrient (N) methods. Variables: the considered ingredients, in client-table order.
// Rows: the supply rows of supply-limited ingredients, the mix row, the nutrient and nutrient-group
// rows (in buffer order), the ingredient rows (per ingredient column, in buffer order), the
// ingredient-group rows (in buffer order). Slack of row r is column C + r; the right-hand sides are
// column C + R + 1. Row -1 holds the negated costs.
//
// Departures kept from a careless reading: an ingredient-group row is named by its group code (not
// by its last ingredient), and in method D an ingredient without dry matter is left out (with a
// message), since on a dry-matter basis it would be a free, empty filler.

#include <string>

#include "frontend/feeds/engine/workspace.h"

namespace feeds {

inline constexpr double kLPInfinity = 1e301;

// The rows an entry gives: 'E', or 'G' and/or 'L' (at least before at most); none for an ingredient
// entry with maximum 0.
std::string EntrySenses(const TSpecBufferEntry& entry);

// Whether the slot is an ingredient column: considered, and in method D not without dry matter.
bool IngredientColumn(const TFormulationWorkspace& ws, const TClientIngredientSlot& slot);

// Plans the columns and rows, sets S, the supply list, the row counts, R, C and the solver's
// dimensions.
void SetupSizes(TFormulationWorkspace& ws);
// Writes the planned matrix into the allocated solver record (bounds rows already defaulted).
void SetupTable(TFormulationWorkspace& ws);

// old - x, made 0 when it is within 1e-4 of |old| of 0, and 1 when within 1e-4 of 1.
double SubtractCoefficient(double old, double x);

}  // namespace feeds
