// The demonstration client's specifications formulated on a new collection: each one by every method
// at GLPK's optimum, with shares summing to 1 and every bound met when the diet's analysis is worked
// out from its ingredients; an infeasible variant; the stock list reused by a second formulation.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "frontend/feeds/engine/formulate.h"
#include "platform/dialogs/scripted.h"
#include "tests/frontend/feeds/engine/feed_fixture.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

const char* const kDemoSpecs[] = {"GROW1", "GROW2", "FINISH", "GESTAT", "LACTAT", "CREEP"};

class DemoFormulation : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    CreateMemoryLists(lists);
    lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }

  TDietSpecPtr Load(const char* code) {
    TDietSpecPtr spec;
    LoadDietSpecification(spec, LatestSpecLink(code, "DEMO"));
    return spec;
  }

  // The content of a nutrient or nutrient group in the diet, as fed.
  double Content(const TFormulationResult& r, const std::string& code) {
    const TGroupRecord* g = FindGroup(lists.NutrientGroups, code);
    const auto a = feedtest::DietAnalysis(r, lists);
    double sum = 0;
    if (g == nullptr) return a.count(code) != 0 ? a.at(code) : 0;
    for (const std::string& m : g->Members)
      if (a.count(m) != 0) sum += a.at(m);
    return sum;
  }
  double Share(const TFormulationResult& r, const std::string& code) {
    const TGroupRecord* g = FindGroup(lists.IngredientGroups, code);
    double sum = 0;
    for (const TResultIngredient& i : r.Included)
      if (g == nullptr ? i.IngredientCode == code
                       : std::find(g->Members.begin(), g->Members.end(), i.IngredientCode) != g->Members.end())
        sum += i.Fraction * 100;
    return sum;
  }

  void ExpectBoundsMet(const TDietSpecification& spec, const TFormulationResult& r) {
    for (const TDietSpecConstraint& c : spec.Constraints) {
      double value = c.ConstraintKind <= 1 ? Content(r, c.Code) : Share(r, c.Code);
      if (!c.RatioCode.empty()) value /= Content(r, c.RatioCode);
      const double slack = 1e-4 * (1 + std::fabs(c.Minimum));
      EXPECT_GE(value, c.Minimum - slack) << spec.DietSpecCode << " " << c.Code;
      if (c.Maximum < 1e30) {
        EXPECT_LE(value, c.Maximum + 1e-4 * (1 + c.Maximum)) << spec.DietSpecCode << " " << c.Code;
      }
    }
  }

  TMemoryLists lists;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(DemoFormulation, EverySpecificationFormulatesAtGlpksOptimumAndMeetsItsBounds) {
  for (const char* code : kDemoSpecs) {
    SCOPED_TRACE(code);
    TDietSpecPtr spec = Load(code);
    ASSERT_TRUE(spec);
    auto ws = feedtest::PreparedMatrix(*spec, lists);
    const feedtest::GlpkOptimum glpk = feedtest::SolveWithGlpk(ws->Matrix);
    ShutdownFormulations(ws);
    ASSERT_EQ(glpk.status, 'O');

    TFormulationResultPtr r;
    ASSERT_EQ(FormulateDietSpecInMemoryWithResult(*spec, r, &lists), rfFormulated);
    double sum = 0;
    for (const TResultIngredient& i : r->Included) sum += i.Fraction;
    EXPECT_NEAR(sum, 1, 1e-9);
    EXPECT_NEAR(r->DietCost, -glpk.maximum, 1e-6 * std::fabs(glpk.maximum));
    EXPECT_EQ(r->DietSortCode, spec->DietSpecSortCode);
    ExpectBoundsMet(*spec, *r);
  }
}

TEST_F(DemoFormulation, TheDryMatterAndOptimalNutrientMethodsRunOnTheDemoSpecifications) {
  for (const char* code : kDemoSpecs) {
    SCOPED_TRACE(code);
    TDietSpecPtr spec = Load(code);
    for (char method : {'D', 'N'}) {
      spec->OptimiseMethod = method;
      spec->OptimiseNutrientCode = method == 'N' ? "DE" : "";
      auto ws = feedtest::PreparedMatrix(*spec, lists);
      const feedtest::GlpkOptimum glpk = feedtest::SolveWithGlpk(ws->Matrix);
      lp::TLPMatrix m = ws->Matrix;
      lp::Magicformulate(m);
      ASSERT_EQ(glpk.status, 'O') << method;
      ASSERT_TRUE(m.Success) << method;
      EXPECT_NEAR(m.ObjectiveValue(), glpk.maximum, 1e-6 * std::fabs(glpk.maximum)) << method;
      std::vector<double> x;
      for (int j = 1; j <= m.nstruct; ++j) x.push_back(m.ColumnValue(j));
      EXPECT_LT(feedtest::WorstRowViolation(ws->Matrix, x), 1e-9) << method;
      ShutdownFormulations(ws);
      TFormulationResultPtr r;
      EXPECT_EQ(FormulateDietSpecInMemoryWithResult(*spec, r, &lists), rfFormulated) << method;
      if (method == 'N') {
        ExpectBoundsMet(*spec, *r);
      }
    }
  }
}

TEST_F(DemoFormulation, AnInfeasibleVariantFails) {
  TDietSpecPtr spec = Load("GROW1");
  spec->Constraints.push_back({"PROTEIN", 0, 0, 10, ""});
  EXPECT_EQ(FormulateDietSpecInMemory(*spec, &lists), rfFormulated | rfFailed);
}

TEST_F(DemoFormulation, TheShortFishMealIsLimitedToItsStockAndTheNeverIngredientLeftOut) {
  TDietSpecPtr spec = Load("CREEP");
  FindIngredient(lists.ClientIngredients, "FISHMEAL")->Price = 100;  // cheap: as much as there is
  TFormulationResultPtr r;
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(*spec, r, &lists), rfFormulated);
  EXPECT_NEAR(Share(*r, "FISHMEAL"), 3, 1e-6);  // 0.03 t of a 1 t mix
  EXPECT_FALSE(IngredientInResult("SORGHUM", *r));
  bool ddgsExcluded = false;
  for (const TExcludedIngredient& e : r->Excluded)
    if (e.IngredientCode == "DDGS") ddgsExcluded = e.OpportunityCost == 0 && e.Cost == 0;
  EXPECT_TRUE(ddgsExcluded);  // left out by its maximum of 0: listed with every value 0
}

TEST_F(DemoFormulation, TwoFormulationsOfTheSameListsReuseTheStockListLoadedByTheFirst) {
  TMemoryLists fresh;
  CreateMemoryLists(fresh);
  ASSERT_TRUE(fresh.ClientIngredients.empty());
  TDietSpecPtr spec = Load("GROW2");
  EXPECT_EQ(FormulateDietSpecInMemory(*spec, &fresh), rfFormulated);
  ASSERT_EQ(fresh.ClientIngredients.size(), 20u);
  fresh.ClientIngredients[0].Price = 1;  // a change of the loaded list shows in the second formulation
  TFormulationResultPtr r;
  EXPECT_EQ(FormulateDietSpecInMemoryWithResult(*spec, r, &fresh), rfFormulated);
  ASSERT_FALSE(r->Included.empty());
  EXPECT_EQ(r->Included[0].IngredientCode, fresh.ClientIngredients[0].IngredientCode);
  EXPECT_EQ(r->Included[0].Cost, 1);
}

}  // namespace
}  // namespace feeds
