#pragma once
// The piggery's linear programme: a steady-state year of the whole enterprise (breeding herd, grower
// groups through their growth periods to sales to up to three buyers, housing, labour, floor area,
// capital, depreciation, feed and effluent), maximising the annual gross margin in dollars.
//
// Built anew for each pass into t.lp with its row and column numbers in t.n. After a successful solve
// RestoreCoefficients writes the coefficients of the feed, effluent, herd-structure, housing, labour,
// floor-area, capital and depreciation rows again (the feed quantities of each group into its
// PeriodFlow rows, which the build leaves empty), so the interpretation can sum each resource's use;
// the matrix is then no longer a valid programme.

#include "optimiser/tarvix_rec.h"

namespace tvlp {

// Numbers the rows and columns, allocates the matrix and fills it for the pass. Clears t.dataok and
// shows "Abort because cannot make table" when the matrix cannot be allocated.
void setuptarvixtableinitial(TTarvixRec& t, int pass);
void RestoreCoefficients(TTarvixRec& t);

// Row and column names in number order, for tests and tracing ("PigsSold[1][2][3]").
std::vector<std::string> ColumnNames(const TTarvixRec& t);
std::vector<std::string> RowNames(const TTarvixRec& t);

}  // namespace tvlp
