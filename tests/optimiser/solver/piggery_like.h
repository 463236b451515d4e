#pragma once
// A programme of the piggery optimiser's shape, for the tests and the benchmark: a breeding herd,
// grower groups whose pigs flow through growth periods (birth, weaning and period-flow equalities with
// RHS 0) to sales to three buyers, feed-cost rows per group, and area, capital and labour limits.
// Written as free MPS (its names are longer than fixed MPS allows).

#include <string>

namespace lptest {

// groups grower groups of `periods` growth periods each; the same seed gives the same programme.
std::string PiggeryLikeMps(int groups, int periods, unsigned seed);

}  // namespace lptest
