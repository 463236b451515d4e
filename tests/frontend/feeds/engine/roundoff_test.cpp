// Round-off of a formulated diet: the rounding rule's cases, the bulk ingredient's balance, dropped
// ingredients moving to the excluded list, and the form's list and commands.
#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/engine/roundoff.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

TEST(RoundOff, SharesGoToTheMinimumAndWholeIncrementsWithHalvesToEven) {
  struct Case {
    double fraction, mix, min, inc, expected;
  };
  const Case cases[] = {
      {0.0123, 1000, 25, 25, 0},     {0.0130, 1000, 25, 25, 0.025}, {0.0374, 1000, 25, 25, 0.025},
      {0.0376, 1000, 25, 25, 0.050}, {0.0625, 1000, 25, 25, 0.075}, {0.0875, 1000, 25, 25, 0.075},
      {0.0123, 1000, 0, 0, 0.0123},  {0.004, 1000, 10, 3, 0},       {0.006, 1000, 10, 3, 0.010},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RoundedFraction(c.fraction, c.mix, c.min, c.inc), c.expected, 1e-12) << c.fraction << " " << c.min;
}

class RoundOffForm : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    auto stock = CreateFeedTable("stock");
    for (const char* code : {"BULK", "SMALL", "MID", "TINY"})
      stock->AppendRecord({std::string("C1"), std::string(code), std::string(code), 0.0, 0.0, 100.0, 100.0,
                           std::string("ALWAYS"), 25.0, 25.0, 0.0});
    result.ClientCode = "C1";
    result.MixWeight = 1000;
    result.Included = {{"", "SMALL", 0.0376, 150},
                       {"", "BULK", 0.8, 100},
                       {"", "GRP", 0.9, 0, 0, 0, 0, 0, true},
                       {"", "TINY", 0.0123, 900},
                       {"", "MID", 0.1501, 200}};
    result.Excluded = {{"", "AAA"}, {"", "ZZZ"}};
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }
  TFormulationResult result;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(RoundOffForm, TheBulkIngredientTakesUpTheDifference) {
  TRoundOff form;
  form.SetRoundOffResult(&result);
  EXPECT_EQ(form.BulkIngredients(), (std::vector<std::string>{"BULK", "MID", "SMALL", "TINY"}));
  EXPECT_EQ(form.ItemIndex(), 0);
  form.RoundOffClick();
  TFormulationResultPtr r = form.RoundedResult();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Flags & rfRounded);
  EXPECT_EQ(r->BulkIngredientCode, "BULK");
  ASSERT_EQ(r->Included.size(), 4u);  // TINY dropped
  EXPECT_NEAR(r->Included[0].Fraction, 0.050, 1e-12);
  EXPECT_NEAR(r->Included[3].Fraction, 0.150, 1e-12);
  EXPECT_NEAR(r->Included[1].Fraction, 0.8, 1e-12);  // 1 - 0.05 - 0.15, the group total not counted
  EXPECT_EQ(r->Included[2].Fraction, 0.9);           // the group total is left alone
  ASSERT_EQ(r->Excluded.size(), 3u);
  EXPECT_EQ(r->Excluded[1].IngredientCode, "TINY");  // in code order
  EXPECT_EQ(r->Excluded[1].Cost, 900);
  EXPECT_EQ(result.Included.size(), 5u);  // the given result is untouched
}

TEST_F(RoundOffForm, TheBulkShareMayFallBelowZeroAndMissingStockIsReported) {
  result.Included = {{"", "BULK", 0.05}, {"", "MID", 0.5125}, {"", "SMALL", 0.5125}, {"", "NOSTOCK", 0.0}};
  script.ExpectMessage();
  TFormulationResultPtr r = RoundOffResult(result, "BULK");
  EXPECT_EQ(script.MessageTexts().at(0), "Unable to locate Ingredient Code in stock.db. Skipping");
  EXPECT_NEAR(r->Included[0].Fraction, 1 - 0.525 - 0.525, 1e-12);
  EXPECT_LT(r->Included[0].Fraction, 0);
}

TEST_F(RoundOffForm, AnEmptyDietIsReportedAndCancelGivesNothing) {
  TFormulationResult empty;
  TRoundOff form;
  script.ExpectMessage();
  form.SetRoundOffResult(&empty);
  EXPECT_EQ(script.MessageTexts().at(0), "No Ingredients to round-off.");
  EXPECT_TRUE(form.BulkIngredients().empty());
  form.SetRoundOffResult(&result);
  form.CancelClick();
  EXPECT_FALSE(form.RoundedResult());
}

}  // namespace
}  // namespace feeds
