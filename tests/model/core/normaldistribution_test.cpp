#include "model/core/normaldistribution.h"

#include <cmath>

#include <gtest/gtest.h>

namespace sidra {
namespace {

TEST(NormalDistribution, StandardNormalValues) {
  EXPECT_EQ(StandardNormal(0), 0.5);
  EXPECT_EQ(StandardNormal(1e-9), 0.5);
  EXPECT_EQ(StandardNormal(7), 1.0);
  EXPECT_EQ(StandardNormal(-7), 0.0);
  // Against the library's erf on every interval of the polynomial and in both tails.
  for (double z : {-6.0, -4.0, -3.1, -1.0, -0.3, 0.2, 0.9, 1.0, 1.7, 2.5, 3.2, 4.8, 6.4}) {
    EXPECT_NEAR(StandardNormal(z), 0.5 * (1 + std::erf(z / std::sqrt(2.0))), 1e-10) << z;
  }
  EXPECT_NEAR(StandardNormal(1), 0.841344746, 5e-10);
}

TEST(NormalDistribution, QuantileOnTheGrid) {
  EXPECT_DOUBLE_EQ(NormalQuantile(0, 100, 10), 50);
  EXPECT_EQ(NormalQuantile(1, 100, 10), -1);
  // The first grid value reaching one half is the mean (the probability there is exactly 0.5).
  EXPECT_NEAR(NormalQuantile(0.5, 100, 10), 100, 1e-9);
  // 0.1 apart: the grid value at or just above the true quantile (111.63 for 0.877).
  EXPECT_NEAR(NormalQuantile(0.877, 100, 10), 111.7, 1e-9);
}

TEST(NormalDistribution, ExpectedCappedValue) {
  EXPECT_NEAR(ExpectedCappedNormal(10, 1, 100), 10, 1e-5);
  EXPECT_NEAR(ExpectedCappedNormalAt(100, 10, 1), 10 - 1 / std::sqrt(2 * M_PI), 1e-3);
  EXPECT_NEAR(ExpectedCappedNormalAt(100, 10, 1), 9.6007, 1e-4);
}

TEST(NormalDistribution, ExpectedCappedValueWithoutSpread) {
  struct Case {
    double mean, sd, cap, expected;
  };
  const Case cases[] = {{10, 0, 100, 10}, {10, 0, 8, 8}, {-3, -0.3, 5, -3}};
  for (const auto& c : cases) EXPECT_EQ(ExpectedCappedNormal(c.mean, c.sd, c.cap), c.expected) << c.sd;
  EXPECT_TRUE(std::isnan(ExpectedCappedNormal(std::nan(""), 1, 5)));
}

}  // namespace
}  // namespace sidra
