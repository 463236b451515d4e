#pragma once
// Herd quantities the checks, the programme and the interpretation share: a division that refuses a
// zero divisor, the grower group that supplies home-grown gilts, the selection-to-mating interval, the
// gross sale prices and the lactation share.

#include <vector>

#include "optimiser/tarvix_rec.h"

namespace tvlp {

// b / a when a > 0; otherwise "pxplibw.safediv : Warning! Division by 0 " and 0. (The divisor first.)
double safediv(double a, double b);
// The highest-numbered female group in use, 0 when none; the current group is put back.
int LastFemaleGroup(TTarvixRec& t);
// The groups that can give gilts (database/giltsource.h); the current group is put back.
std::vector<int> GiltGroups(TGroups& gr);
// The gilt source group that piggery Growcatgsel names, the first gilt group when it names none; the
// place is written back to piggery.DB every time (with a note when corrected while female groups
// are in use).
int GiltSourceGroup(TTarvixRec& t);
// Days from gilt selection (end of sale group Lwgsel of the gilt source group) to mating (Agemate weeks).
double SELMATINT(TTarvixRec& t);
// price[g][k][j] and fL.
void CalcHerdParameters(TTarvixRec& t);

}  // namespace tvlp
