#include "model/core/mineral_pool.h"

#include <gtest/gtest.h>

namespace sidra {
namespace {

TEST(MineralPool, ClearKeepsThePoolsTransactions) {
  TPool pool("Magnesium");
  pool.Add("in", 4);
  pool.Clear();
  EXPECT_EQ(pool.Total(), 0);
  EXPECT_EQ(pool.LastIndex(), 0);
  pool.Add("more", 1);
  EXPECT_EQ(pool.TakeAll("all"), 1);
}

TEST(MineralPool, TakeAllEmptiesThePoolWithATransaction) {
  TPool pool("Sodium");
  pool.Add("in", 5);
  pool.Remove("out", 2);
  EXPECT_DOUBLE_EQ(pool.TakeAll("all"), 3);
  EXPECT_EQ(pool.Total(), 0);
  ASSERT_EQ(pool.LastIndex(), 2);
  EXPECT_DOUBLE_EQ(pool.Transactions()[2].amount, -3);
}

}  // namespace
}  // namespace sidra
