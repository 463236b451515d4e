/*
 * Compares the row counts a data set would have after an import with the growth model's limits and
 * returns a sentence for each one broken.
 */
#include "frontend/datasets/exchlimits.h"

namespace datasets {

std::vector<std::string> DataSetLimitProblems(const TDataSetShape& s) {
  std::vector<std::string> out;
  auto over = [&](int count, int limit, const char* what) {
    // A count equal to its limit passes: 23 grower pen types are accepted, 24 are reported.
    if (count > limit)
      out.push_back("Data set " + s.name + ": " + std::to_string(count) + " " + what + " (at most " +
                    std::to_string(limit) + ").");
  };
  over(s.growerPens, kMaxPenTypes, "grower pen types");
  over(s.breederPens, kMaxPenTypes, "breeder pen types");
  over(s.growerClimates, kMaxClimatePeriods, "grower pen climate periods");
  over(s.altBuyers, kMaxAltBuyers, "alternative buyers");
  over(s.growerFeeds, kMaxFeedingRows, "grower feeding rows");
  over(s.breederFeeds, kMaxFeedingRows, "breeder feeding rows");
  for (int64_t p : s.reproParities)
    if (p < 1 || p > kMaxParity) {
      out.push_back("Data set " + s.name + ": a sow reproduction row of parity " + std::to_string(p) + " (1 to " +
                    std::to_string(kMaxParity) + ").");
      // Only the first parity outside 1 to 10 is named, however many rows have one.
      break;
    }
  return out;
}

}  // namespace datasets
