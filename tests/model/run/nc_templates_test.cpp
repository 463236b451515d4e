// The model's starting nutrient-template lists are those the NC link gives programs without the model.

#include <gtest/gtest.h>

#include "model/run/ncdiets.h"
#include "nclink/templates.h"

namespace {

TEST(NCTemplates, TheLinksStartingListsAreTheModels) {
  const sidra::Tncdmfm model;
  const nc::TTemplateLists link = nc::StartingTemplateLists();
  EXPECT_EQ(link.nutrients, model.Templates.nutrients);
  EXPECT_EQ(link.lastRequired, model.Templates.lastRequired);
  EXPECT_EQ(link.totals, model.Templates.totals);
  EXPECT_EQ(link.nutrients.size(), 47u);
  EXPECT_EQ(link.totals.size(), 41u);
}

}  // namespace
