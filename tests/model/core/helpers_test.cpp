#include "model/core/helpers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/scripted.h"

namespace sidra {
namespace {

TEST(Helpers, AddDailyFlowStoresTheLastArgumentFirst) {
  TDailyFlow flow;
  AddDailyFlow(flow, 1, 2, 3, 4, 5, 6, 7);
  AddDailyFlow(flow, 1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(flow.q[1], 7);
  EXPECT_EQ(flow.q[7], 1);
  EXPECT_DOUBLE_EQ(flow.qkg[1], 0.007);
  EXPECT_DOUBLE_EQ(flow.tot[1], 14);
  EXPECT_DOUBLE_EQ(flow.totkg[7], 0.002);
  ClearFlowTotalsKg(flow);
  EXPECT_EQ(flow.totkg[7], 0);
  EXPECT_DOUBLE_EQ(flow.tot[7], 2);
}

TEST(Helpers, DiffFlowsTakesEveryGroupOfTheSecondAway) {
  TDailyFlow first, second, result;
  AddDailyFlow(first, 10, 20, 30, 40, 50, 60, 70);
  AddDailyFlow(second, 1, 2, 3, 4, 5, 6, 7);
  DiffFlows(result, first, second);
  EXPECT_DOUBLE_EQ(result.q[1], 63);
  EXPECT_DOUBLE_EQ(result.qkg[7], 0.009);
  EXPECT_DOUBLE_EQ(result.totkg[1], 0.063);
  EXPECT_DOUBLE_EQ(result.tot[7], 9);
  CombineFlows(result, first, second, 0.5);
  EXPECT_DOUBLE_EQ(result.tot[1], 73.5);
}

TEST(Helpers, ClearKeepsThePoolsTransactions) {
  TPool pool("Magnesium");
  pool.Add("in", 4);
  pool.Clear();
  EXPECT_EQ(pool.Total(), 0);
  EXPECT_EQ(pool.LastIndex(), 0);
  pool.Add("more", 1);
  EXPECT_EQ(pool.TakeAll("all"), 1);
}

TEST(Helpers, TakeAllEmptiesThePoolWithATransaction) {
  TPool pool("Sodium");
  pool.Add("in", 5);
  pool.Remove("out", 2);
  EXPECT_DOUBLE_EQ(pool.TakeAll("all"), 3);
  EXPECT_EQ(pool.Total(), 0);
  ASSERT_EQ(pool.LastIndex(), 2);
  EXPECT_DOUBLE_EQ(pool.Transactions()[2].amount, -3);
}

TEST(Helpers, DayOfYearToText) {
  struct Case { int d; const char* text; };
  const Case cases[] = {{45, "14/02"}, {320, "16/11"}, {0, "0/01"}, {-10, "21/12"}, {365, "31/12"}, {1, "1/01"}};
  for (const auto& c : cases) EXPECT_EQ(DayOfYearToText(c.d), c.text) << c.d;
}

TEST(Helpers, DayOfYearIgnoresLeapYears) {
  EXPECT_EQ(DayOfYear("01/03/2024"), 60);
  EXPECT_EQ(DayOfYear("31/12/2024"), 365);
}

TEST(Helpers, BoundsTakeTheBoundForNotANumber) {
  double x = std::nan("");
  RaiseToAtLeast(x, 2);
  EXPECT_EQ(x, 2);
  double y = -1;
  EnsurePositive(y);
  EXPECT_EQ(y, 0.001);
}

TEST(Helpers, UnknownDietLeavesNoneSelectedAndWarnsOnce) {
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope(script);
  auto mv = std::make_unique<TModelVar>();
  mv->mfd = 2;
  mv->fdnam[1] = "GROW1";
  mv->fdnam[2] = "FIN1";
  EXPECT_TRUE(selectdiet(*mv, "FIN1"));
  EXPECT_EQ(GetSelectedDiet(*mv), 2);
  EXPECT_FALSE(selectdiet(*mv, "fin1"));
  EXPECT_FALSE(IsDietSelected(*mv));
  script.ExpectMessage(dialogs::mrIgnore);
  EXPECT_EQ(SelectedDietName(*mv), "");
  EXPECT_EQ(SelectedDietName(*mv), "");  // the second warning of the run shows nothing
  EXPECT_EQ(script.Messages().size(), 1u);
}

}  // namespace
}  // namespace sidra
