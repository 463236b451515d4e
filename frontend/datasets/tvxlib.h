#pragma once
// The herd figures of an optimiser data set that its formulate page shows before the optimiser
// runs: pigs sold a sow a year, and feed used a sow a year by the breeding herd and by the growing
// pigs; and the helpers they and the pages share. The figures are worked out from the data set's
// rows as stored (standard units); a sale option is named by its position among the group's sales
// rows, counting from 1.

#include <string>
#include <vector>

namespace shell {
class TPORVEXDMFM;
}

namespace datasets {

struct TvxPeriod {
  double aegp = 0, cd100gp = 0, afcgrow = 0, actsdw = 0;
};

struct TvxGroup {
  std::string code, sex, buyer[3];
  double growerpc = 0, pigltfdcons = 0;
  int presalwt = 0, dwsalcon = 0, salconbuyer = 0;
  std::vector<TvxPeriod> rows;  // in the sales table's order (GrNum, Aegp, SaleNum)
};

struct TvxHerd {
  double lpspy = 0, lszba = 0, lszw = 0, agepw = 0, sc100y = 0, sd100y = 0, nb100s = 0, agemate = 0;
  double avfdcnsGilt = 0, avfdcnsDrySow = 0, avfdcnsLacSow = 0, avfdcnsBoar = 0;
  int growcatgsel = 0, lwgsel = 0;
  std::vector<TvxGroup> groups;  // in the grower table's order
};

// The current data set of the main data module, its pending edits of piggery, grower and sales rows
// posted first; the module's current rows stay where they were.
TvxHerd ReadTvxHerd(shell::TPORVEXDMFM& dm);

double PigsSoldPerSowYear(const TvxHerd& h);
double BreederFeedPerSowYear(const TvxHerd& h);  // tonnes
double GrowerFeedPerSowYear(const TvxHerd& h);   // tonnes
// The group the gilts come from (from 1, database/giltsource.h): the female group with a share that
// the choice names, the first such group when it names none.
int GiltSourceGroup(const TvxHerd& h);
// The days from the chosen sale of the source group to mating; a chosen sale outside 2 .. the
// group's rows counts as the second row.
double GiltRearingDays(const TvxHerd& h);
// The dressed weight of the group's constraint sale (the last row when fewer); 0 without one.
double ConstraintDressedWeight(const TvxGroup& g);
// The constraint's buyer: Buyer1 .. Buyer3 for 1 .. 3, empty otherwise.
std::string ConstraintBuyerName(const TvxGroup& g);

}  // namespace datasets
