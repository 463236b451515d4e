#pragma once
// What the growth model can hold of one data set, checked before rows from outside are written: the
// pen types of each housing table, the grower climate periods, the alternative buyers, the parities
// of the per-parity tables and the feeding rows of the 61-step arrays.

#include <cstdint>
#include <string>
#include <vector>

namespace datasets {

inline constexpr int kMaxPenTypes = 23;
inline constexpr int kMaxClimatePeriods = 23;
inline constexpr int kMaxAltBuyers = 3;
inline constexpr int kMaxParity = 10;
inline constexpr int kMaxFeedingRows = 61;

// The rows a data set would have after an import.
struct TDataSetShape {
  std::string name;
  int growerPens = 0, breederPens = 0, growerClimates = 0, altBuyers = 0, growerFeeds = 0, breederFeeds = 0;
  std::vector<int64_t> reproParities;  // sowreprod PARITY of each row
};

// One sentence per limit the data set breaks; empty when it keeps them all.
std::vector<std::string> DataSetLimitProblems(const TDataSetShape& shape);

}  // namespace datasets
