#include "model/core/arr.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/exceptions.h"

namespace {

using sidra::Arr;
using sidra::Arr2;

TEST(Arr, IndexesFromOneAndStartsZero) {
  Arr<double, 3> a;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(a[i], 0.0);
  a[1] = 1.5;
  a[3] = 3.5;
  EXPECT_EQ(a.data()[0], 1.5);
  EXPECT_EQ(a.data()[2], 3.5);
  Arr<std::string, 2> s;
  EXPECT_TRUE(s[2].empty());
}

TEST(Arr, RefusesIndexOutsideItsBounds) {
  Arr<int, 5> a;
  const Arr<int, 5>& c = a;
  for (int i : {0, -1, 6}) {
    EXPECT_THROW(a[i], rtl::ERangeError) << i;
    EXPECT_THROW(c[i], rtl::ERangeError) << i;
  }
}

TEST(Arr2, IsRowMajorWithTheSecondIndexFastest) {
  Arr2<double, 2, 18> a;
  a(2, 18) = 7;
  a[1][2] = 5;
  EXPECT_EQ(a.data()[35], 7);
  EXPECT_EQ(a.data()[1], 5);
  EXPECT_EQ(a[2][18], 7);
  EXPECT_EQ(a(1, 2), 5);
}

TEST(Arr2, RefusesEitherIndexOutsideItsBounds) {
  Arr2<int, 3, 4> a;
  struct Case {
    int i, j;
  };
  const Case cases[] = {{0, 1}, {4, 1}, {1, 0}, {1, 5}};
  for (const auto& c : cases) {
    EXPECT_THROW(a(c.i, c.j), rtl::ERangeError) << c.i << "," << c.j;
    EXPECT_THROW(a[c.i][c.j], rtl::ERangeError) << c.i << "," << c.j;
  }
  EXPECT_NO_THROW(a(3, 4));
}

TEST(Arr2, NestsForThreeIndices) {
  Arr<Arr2<double, 50, 12>, 3> grid;
  grid[3][50][12] = 1;
  EXPECT_EQ(grid[3](50, 12), 1);
  EXPECT_THROW(grid[4], rtl::ERangeError);
}

}  // namespace
