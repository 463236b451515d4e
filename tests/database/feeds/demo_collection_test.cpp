// The feed database's readers on the demonstration collection: the look-up lists carry the units the
// tables give each nutrient and group, and a whole client's analyses read at once match the records
// read one ingredient at a time.
#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "database/feeds/memlists.h"
#include "database/feeds/stockrec.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

// The folders returned by the creation are not kept, since the feed readers find their tables
// through the alias that the creation sets.
class DemoCollection : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection((home.path() / "collection").string()); }
};

// The lists are filled in one pass and then compared with the functions that look up a single code
// in the tables. The two ways must agree, or the same nutrient would show different units in
// different places.
TEST_F(DemoCollection, TheLookUpListsCarryTheTablesUnits) {
  TMemoryLists lists;
  CreateMemoryLists(lists);
  ASSERT_FALSE(lists.NutrientGroups.empty());
  for (const TGroupRecord& g : lists.NutrientGroups) {
    std::string unit;
    NutrientGroupUnitCode(g.GroupCode, unit);
    EXPECT_EQ(g.Kind, 'N');
    EXPECT_EQ(g.UnitCode, unit) << g.GroupCode;
  }
  ASSERT_FALSE(lists.NutrientList.empty());
  for (const TNutrientAnalysisRecord& n : lists.NutrientList) {
    // The nutrient list also holds group entries. They are skipped because the functions below
    // look up nutrients; the groups were compared above.
    if (n.IsGroup != 0) continue;
    std::string unit;
    NutrientUnitCode(n.Code, unit);
    EXPECT_EQ(n.UnitCode, unit) << n.Code;
    EXPECT_EQ(n.UnitRatio, NutrientUnitRatio(n.Code)) << n.Code;
  }
  EXPECT_EQ(lists.UnitList.size(), static_cast<size_t>(CreateFeedTable("units")->RecordCount()));
  // The ratios kept with the parameters must equal those worked out afresh from the stored
  // settings.
  const RNParameters& p = lists.Parameters;
  EXPECT_EQ(p.MegaWeightRatio, UnitRatioOfUnit(p.MegaWeightUnit));
  EXPECT_EQ(p.CurrencyRatio, CurrencyUnitRatio());
  EXPECT_EQ(p.FeedCostWeightRatio, FeedCostFactor());
}

TEST_F(DemoCollection, AWholeClientsAnalysesMatchThoseReadOneAtATime) {
  // The setting decides whether the default analysis or the client's own is read, so both readers
  // are compared under each value.
  for (const char* useDefault : {"N", "Y"}) {
    SCOPED_TRACE(useDefault);
    WriteParam("USEDEFAULTANALYSIS", useDefault, "");
    const TIngredientStockList list = LoadIngredientAnalyses("DEMO", "NewStockCost", false);
    ASSERT_EQ(list.size(), 20u);
    for (const TIngredientStockRec& a : list) {
      SCOPED_TRACE(a.IngredientCode);
      // A new record is made for each ingredient, so nothing is carried over from the one before.
      TIngredientStockRec b;
      LoadIngredientStockRec("DEMO", a.IngredientCode, "NewStockCost", b);
      // Amounts are compared exactly, without a tolerance, because both readers should take them
      // from the same rows by the same steps.
      EXPECT_EQ(a.AnalysisLink, b.AnalysisLink);
      EXPECT_EQ(a.DryMatter, b.DryMatter);
      EXPECT_EQ(a.StockAmount, b.StockAmount);
      EXPECT_EQ(a.Price, b.Price);
      EXPECT_EQ(a.Consider, b.Consider);
      // The sizes are checked first, as the loop uses one index for both lists.
      ASSERT_EQ(a.Nutrients.size(), b.Nutrients.size());
      for (size_t n = 0; n < a.Nutrients.size(); ++n) {
        EXPECT_EQ(a.Nutrients[n].NutrientCode, b.Nutrients[n].NutrientCode);
        EXPECT_EQ(a.Nutrients[n].Amount, b.Nutrients[n].Amount);
        EXPECT_EQ(a.Nutrients[n].UnitCode, b.Nutrients[n].UnitCode);
        EXPECT_EQ(a.Nutrients[n].UnitRatio, b.Nutrients[n].UnitRatio);
      }
    }
  }
}

}  // namespace
}  // namespace feeds
