// The model keeps its own smaller build of the formulation-database units. On the demonstration
// collection both builds give the same look-up lists, settings, ingredient analyses (the analysis
// chosen, the list order, the amounts), sort codes and feed-cost factor.
#include <gtest/gtest.h>

#include "database/collection.h"
#include "frontend/feeds/database/feedtab.h"
#include "frontend/feeds/database/lookups.h"
#include "frontend/feeds/database/memlists.h"
#include "frontend/feeds/database/stockrec.h"
#include "model/run/rnlib.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

class BothBuilds : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection((home.path() / "collection").string()); }
};

void ExpectSameGroups(const TGroupList& ours, const std::vector<sidra::TGroupRec>& model, bool units) {
  ASSERT_EQ(ours.size(), model.size());
  for (size_t i = 0; i < ours.size(); ++i) {
    EXPECT_EQ(ours[i].GroupCode, model[i].code);
    EXPECT_EQ(ours[i].Kind, model[i].kind);
    EXPECT_EQ(ours[i].Members, model[i].members);
    if (units) {
      EXPECT_EQ(ours[i].UnitCode, model[i].unitCode);
      EXPECT_EQ(ours[i].UnitRatio, model[i].unitRatio);
    }
  }
}

TEST_F(BothBuilds, TheLookUpListsAndSettingsAgree) {
  TMemoryLists ours;
  CreateMemoryLists(ours);
  sidra::TMemoryLists model;
  sidra::CreateMemoryLists(model);
  ExpectSameGroups(ours.IngredientGroups, model.ingredientGroups, false);
  ExpectSameGroups(ours.NutrientGroups, model.nutrientGroups, true);
  ASSERT_FALSE(ours.NutrientGroups.empty());
  ASSERT_EQ(ours.NutrientList.size(), model.nutrients.size());
  for (size_t i = 0; i < ours.NutrientList.size(); ++i) {
    const TNutrientAnalysisRecord& a = ours.NutrientList[i];
    const sidra::TNutrientAnalysisRecord& b = model.nutrients[i];
    EXPECT_EQ(a.Code, b.code);
    EXPECT_EQ(a.NutSubClassCode, b.subClassCode);
    EXPECT_EQ(a.NutClassCode, b.classCode);
    EXPECT_EQ(a.UnitCode, b.unitCode) << a.Code;
    EXPECT_EQ(a.UnitRatio, b.unitRatio) << a.Code;
    EXPECT_EQ(a.IsGroup != 0, b.isGroup);
  }
  ASSERT_EQ(ours.UnitList.size(), model.units.size());
  for (size_t i = 0; i < ours.UnitList.size(); ++i) {
    EXPECT_EQ(ours.UnitList[i].UnitCode, model.units[i].first);
    EXPECT_EQ(ours.UnitList[i].UnitRatio, model.units[i].second.unitRatio);
    EXPECT_EQ(ours.UnitList[i].NutClassCode, model.units[i].second.classCode);
  }
  const RNParameters& p = ours.Parameters;
  const sidra::TRNParameters& q = model.RNParameters;
  EXPECT_EQ(p.MegaWeightUnit, q.megaWeightUnit);
  EXPECT_EQ(p.MegaWeightRatio, q.megaWeightRatio);
  EXPECT_EQ(p.MacroWeightRatio, q.macroWeightRatio);
  EXPECT_EQ(p.RatioPropEnergyUnit, q.energyPropRatioUnit);
  EXPECT_EQ(p.RatioEnergyPropUnit, q.propEnergyRatioUnit);
  EXPECT_EQ(p.CurrencyRatio, q.currencyRatio);
  EXPECT_EQ(p.FeedCostWeightUnit, q.feedCostWeightUnit);
  EXPECT_EQ(p.FeedCostWeightRatio, q.feedCostWeightRatio);
  EXPECT_EQ(p.FeedCostWeightRatio, sidra::FeedCostWeightRatio());
  EXPECT_EQ(p.DietViewNutOrder, q.dietViewNutOrder);
  EXPECT_EQ(p.DietViewSize.x, q.dietViewSizeX);
  EXPECT_EQ(p.SaveDietOnExit, q.saveDietOnExit);
}

TEST_F(BothBuilds, TheIngredientAnalysesAgreeWithEitherAnalysis) {
  for (const char* useDefault : {"N", "Y"}) {
    SCOPED_TRACE(useDefault);
    WriteParam("USEDEFAULTANALYSIS", useDefault, "");
    EXPECT_EQ(UseDefaultAnalysis(), sidra::UseDefaultAnalysisSetting());
    const TIngredientStockList ours = LoadIngredientAnalyses("DEMO", "NewStockCost", false);
    const std::vector<sidra::TIngredientStockRec> model = sidra::LoadIngredientAnalyses("DEMO", "NewStockCost", false);
    ASSERT_EQ(ours.size(), 20u);
    ASSERT_EQ(ours.size(), model.size());
    for (size_t i = 0; i < ours.size(); ++i) {
      const TIngredientStockRec& a = ours[i];
      const sidra::TIngredientStockRec& b = model[i];
      SCOPED_TRACE(a.IngredientCode);
      EXPECT_EQ(a.IngredientCode, b.code);
      EXPECT_EQ(a.AnalysisLink, b.analysisLink);
      EXPECT_EQ(a.DryMatter, b.dryMatter);
      EXPECT_EQ(a.StockAmount, b.stockAmount);
      EXPECT_EQ(a.Price, b.cost);
      EXPECT_EQ(a.StockCost, b.stockCost);
      EXPECT_EQ(a.NewStockCost, b.newStockCost);
      EXPECT_EQ(a.Consider, static_cast<int8_t>(b.consider));
      ASSERT_EQ(a.Nutrients.size(), b.nutrients.size());
      for (size_t n = 0; n < a.Nutrients.size(); ++n) {
        EXPECT_EQ(a.Nutrients[n].NutrientCode, b.nutrients[n].code);
        EXPECT_EQ(a.Nutrients[n].Amount, b.nutrients[n].amount);
        EXPECT_EQ(a.Nutrients[n].UnitCode, b.nutrients[n].unitCode);
        EXPECT_EQ(a.Nutrients[n].UnitRatio, b.nutrients[n].unitRatio);
        EXPECT_EQ(a.Nutrients[n].NutSubClassCode, b.nutrients[n].subClassCode);
      }
    }
  }
}

TEST_F(BothBuilds, SortCodesAgree) {
  for (const char* code : {"CORN", "LYSHCL", "NOSUCH"}) {
    std::string ours;
    LookupIngredientSortCode("DEMO", code, ours);
    EXPECT_EQ(ours, sidra::IngredientSortCode("DEMO", code)) << code;
  }
}

}  // namespace
}  // namespace feeds
