#pragma once
// The checks of a loaded piggery before its programme is built. Every problem is a line of the check
// memo (which clears the data-ok flag); all problems are listed together and formulation goes ahead
// only when no line at all was written, a note included. Two checks correct the database as well:
// GrowCatLim below 2 is raised to 2, and a present sale weight beyond a group's sale groups is set
// to its last one (and still blocks this run).

#include "optimiser/tarvix_rec.h"

namespace tvlp {

// Runs every check on t.check (cleared first); true when no line was written.
bool CheckData(TTarvixRec& t, db::Table& growerTbl);

}  // namespace tvlp
