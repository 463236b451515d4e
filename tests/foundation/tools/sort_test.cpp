#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/tools.h"

namespace {

// Element 0 is a sentinel that neither sort may read into the order or write.
TEST(Sort, RSortSortsOneToN) {
  struct Case {
    std::vector<double> in, out;
    int n;
  };
  const Case cases[] = {
      {{-1, 3, 1, 2}, {-1, 1, 2, 3}, 3},
      {{-1, 5, 4, 3, 2, 1}, {-1, 1, 2, 3, 4, 5}, 5},
      {{99, 2, 2, 1}, {99, 1, 2, 2}, 3},
      {{-1, 7, 3, 1}, {-1, 7, 3, 1}, 1},  // n = 1 changes nothing
      {{-1, 7, 3, 1}, {-1, 3, 7, 1}, 2},  // only 1..n take part
      {{100, 0, -5, 0, 8, -5, 3, 1}, {100, -5, -5, 0, 0, 1, 3, 8}, 7},
  };
  for (const auto& c : cases) {
    auto a = c.in;
    tools::RSort(a, c.n);
    EXPECT_EQ(a, c.out) << "n=" << c.n;
  }
}

TEST(Sort, ChSortKeepsIndices) {
  std::vector<std::string> s = {"zero", "b", "a", "c"};
  std::vector<int> idx = {-7, 0, 0, 0};
  tools::ChSort(s, idx, 3);
  EXPECT_EQ(s, (std::vector<std::string>{"zero", "a", "b", "c"}));
  EXPECT_EQ(idx, (std::vector<int>{-7, 2, 1, 3}));

  // Byte-wise: upper case before lower, byte 255 last.
  std::vector<std::string> t = {"", "b", "\xFF", "B", "a", "C"};
  std::vector<int> tidx(6, 0);
  tools::ChSort(t, tidx, 5);
  EXPECT_EQ(t, (std::vector<std::string>{"", "B", "C", "a", "b", "\xFF"}));
  EXPECT_EQ(tidx, (std::vector<int>{0, 3, 5, 4, 1, 2}));

  std::vector<std::string> one = {"", "x"};
  std::vector<int> oneIdx = {0, 0};
  tools::ChSort(one, oneIdx, 1);
  EXPECT_EQ(oneIdx[1], 1);
}

}  // namespace
