/*
 * Checks the daily flow record: a new day replaces q and qkg (a thousandth of q), while tot and
 * totkg add up over the days.
 */
#include "model/core/daily_flow.h"

#include <gtest/gtest.h>

namespace sidra {
namespace {

TEST(DailyFlow, EachAmountGoesToItsQuantityMagnesiumFirst) {
  TDailyFlow flow;
  const TFlowAmounts
      day{.nitrogen = 1, .phosphorus = 2, .drymatter = 3, .water = 4, .sodium = 5, .potassium = 6, .magnesium = 7};
  AddDailyFlow(flow, day);
  AddDailyFlow(flow, day);
  EXPECT_EQ(flow.q[fqNitrogen], 1);
  EXPECT_EQ(flow.q[fqWater], 4);
  EXPECT_EQ(flow.q[1], 7);
  EXPECT_DOUBLE_EQ(flow.qkg[1], 0.007);
  EXPECT_DOUBLE_EQ(flow.tot[1], 14);
  // Slot 7 is nitrogen: two days of 1 make 2, which is 0.002 in kg.
  EXPECT_DOUBLE_EQ(flow.totkg[7], 0.002);
  ClearFlowTotalsKg(flow);
  EXPECT_EQ(flow.totkg[7], 0);
  EXPECT_DOUBLE_EQ(flow.tot[7], 2);
}

TEST(DailyFlow, DiffFlowsTakesEveryGroupOfTheSecondAway) {
  TDailyFlow first, second, result;
  AddDailyFlow(first, {10, 20, 30, 40, 50, 60, 70});
  AddDailyFlow(second, {1, 2, 3, 4, 5, 6, 7});
  DiffFlows(result, first, second);
  EXPECT_DOUBLE_EQ(result.q[1], 63);
  EXPECT_DOUBLE_EQ(result.qkg[7], 0.009);
  EXPECT_DOUBLE_EQ(result.totkg[1], 0.063);
  EXPECT_DOUBLE_EQ(result.tot[7], 9);
  // The factor scales the second flow before it is added: 70 + 0.5 x 7 = 73.5.
  CombineFlows(result, first, second, 0.5);
  EXPECT_DOUBLE_EQ(result.tot[1], 73.5);
}

}  // namespace
}  // namespace sidra
