/*
 * Checks powers, roots, the quadratic formula and small comparison helpers, mostly at zero, at
 * negative input and at the ends of ranges. The power function exists in two variants that part
 * ways on a zero base, so one table holds the expected result of both.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "foundation/tools/tools.h"

namespace {

// The programs value is expected from both tools::pwr and tools::Power. The package value belongs
// to tools::package::pwr and is ignored when packageRaises is set.
struct PowerCase {
  double x, y, programs, package;
  bool packageRaises;
};

TEST(Pwr, ZeroAndNegativeBases) {
  // The variants differ in two rows: 0^0.5 and 0^-1 give 0 in the programs' functions and raise
  // EPower in the package's. Both take 0^0 as 1.
  const PowerCase cases[] = {
      {0, 0, 1, 1, false},   {0, 2, 0, 0, false},         {0, 1, 0, 0, false},  {0, 0.5, 0, 0, true},
      {0, -1, 0, 0, true},   {-2, 3, -8, -8, false},      {-2, 2, 4, 4, false}, {-2, -1, -0.5, -0.5, false},
      {4, 0.5, 2, 2, false}, {10, -2, 0.01, 0.01, false},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(tools::pwr(c.x, c.y), c.programs) << c.x << "^" << c.y;
    EXPECT_DOUBLE_EQ(tools::Power(c.x, c.y), c.programs) << c.x << "^" << c.y;
    if (c.packageRaises)
      EXPECT_THROW(tools::package::pwr(c.x, c.y), tools::EPower) << c.x << "^" << c.y;
    else
      EXPECT_DOUBLE_EQ(tools::package::pwr(c.x, c.y), c.package) << c.x << "^" << c.y;
  }
}

TEST(Pwr, NegativeBaseWithFractionRaisesWithFilledMessage) {
  try {
    tools::pwr(-2, 0.5);
    // Reached when pwr returns normally; without it the test would pass although nothing was
    // thrown.
    FAIL() << "no EPower";
  } catch (const rtl::EMathError& e) {
    // Catching the base class shows that handlers for EMathError see this error too, and the cast
    // then confirms the exact type.
    EXPECT_NE(dynamic_cast<const tools::EPower*>(&e), nullptr);
    EXPECT_EQ(e.Message(), "Exception raised in Power function (P), Base=-2.00 Exp=0.50");
  }
}

TEST(Arithmetic, Powers) {
  EXPECT_DOUBLE_EQ(tools::ipwr(2, 10), 1024);
  EXPECT_DOUBLE_EQ(tools::ipwr(2, -2), 0.25);
  EXPECT_DOUBLE_EQ(tools::ipwr(5, 0), 1);
  EXPECT_DOUBLE_EQ(tools::cube(-3), -27);
  EXPECT_THROW(tools::ipwr(0, -1), rtl::EMathError);
  // The exponent is 0.33, not a third.
  EXPECT_DOUBLE_EQ(tools::cubert(8), std::pow(8.0, 0.33));
  // Zero is answered with 0, while a negative argument raises.
  EXPECT_EQ(tools::cubert(0), 0);
  EXPECT_THROW(tools::cubert(-8), rtl::EMathError);
}

TEST(Arithmetic, QuadraticTakesThePlusRootWithoutGuards) {
  // (3 + sqrt(9 - 8)) / 2 = 2.
  EXPECT_DOUBLE_EQ(tools::quadratic(1, -3, 2), 2);  // roots 1 and 2
  EXPECT_DOUBLE_EQ(tools::quadratic(1, 0, -4), 2);
  EXPECT_THROW(tools::quadratic(1, 0, 4), rtl::EMathError);  // negative discriminant
  EXPECT_THROW(tools::quadratic(0, 2, 1), rtl::EMathError);  // a = 0
}

TEST(Arithmetic, SmallTests) {
  struct MinnzCase {
    int a, b, r;
  };
  // In these rows the smaller number wins when both are positive, and the larger one as soon as
  // either is zero or negative: (-4, 2) gives 2 and (-1, -3) gives -1.
  const MinnzCase minnz[] = {{0, 5, 5}, {3, 5, 3}, {5, 3, 3}, {-1, -3, -1}, {-4, 2, 2}, {0, 0, 0}};
  for (const auto& c : minnz) EXPECT_EQ(tools::minnz(c.a, c.b), c.r) << c.a << "," << c.b;

  // A zero divisor gives 0 instead of raising, so the result alone does not tell it from a zero
  // dividend.
  EXPECT_EQ(tools::SafeDivide(1, 0), 0);
  EXPECT_EQ(tools::SafeDivide(1, 4), 0.25);
  EXPECT_TRUE(tools::IsNearer(1, 3, 1.5));
  EXPECT_FALSE(tools::IsNearer(1, 2, 1.5));  // a tie is false
  // Both ends belong to the range.
  EXPECT_TRUE(tools::RealInRange(1, 1, 2) && tools::RealInRange(1, 2, 2));
  EXPECT_FALSE(tools::RealInRange(1, 2.0001, 2));
  EXPECT_TRUE(tools::IntInRange(1, 3, 3));
  EXPECT_FALSE(tools::IntInRange(1, 0, 3));
  int a = 1, b = 2;
  tools::swap(a, b);
  EXPECT_EQ(a * 10 + b, 21);
}

}  // namespace
