#include "model/core/modelvar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TModelVar, StartsZeroFilled) {
  auto mv = std::make_unique<sidra::TModelVar>();
  EXPECT_EQ(mv->ptkgn[1], 0.0);
  EXPECT_EQ(mv->pigtypeindex, 0);
  EXPECT_FALSE(mv->trmnat);
  EXPECT_TRUE(mv->select.empty());
  EXPECT_EQ(mv->aadiet(2, 18), 0.0);
  EXPECT_EQ(mv->gridprice[3](50, 12), 0.0);
  EXPECT_EQ(mv->GenotypeFactors[2].PBED, 0.0);
  EXPECT_EQ(mv->Progress, nullptr);
  EXPECT_EQ(mv->Outputs, nullptr);  // the catalogue and the request lists hang there
  EXPECT_EQ(mv->Run, nullptr);
  EXPECT_TRUE(mv->P2History.empty());
}

}  // namespace
