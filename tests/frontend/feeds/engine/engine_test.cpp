// The formulation engine on small feed worlds held in memory: the W, D and N matrices of one
// specification against a checked-in table, formulations against GLPK and against their bounds, the
// failure paths, the loaders' and the extraction's edge cases, and inputs past the old fixed sizes.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "frontend/feeds/engine/forminputs.h"
#include "frontend/feeds/engine/formulate.h"
#include "frontend/feeds/engine/matrix.h"
#include "frontend/feeds/engine/singleform.h"
#include "frontend/feeds/engine/standard.h"
#include "platform/dialogs/scripted.h"
#include "tests/frontend/feeds/engine/feed_fixture.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

using feedtest::Ing;
using feedtest::IngGroup;
using feedtest::Nut;
using feedtest::NutGroup;
using feedtest::Spec;

// Three ingredients, three constrained nutrients (dry matter is listed first and left alone): soybean
// meal is short (0.3 t for a 1 t mix), corn is a group of its own.
TMemoryLists ThreeByThree() {
  // Each ingredient row gives code, supply letter, stock in tonnes, cost, dry matter and analysis.
  // FAT has no PROTEIN or AV LYS figure, so it can only add energy to a mix.
  return feedtest::MakeLists(
      {"DRYMATTER", "DE", "PROTEIN", "AV LYS"},
      {{"CORN", 'A', 0, 300, 88, {{"DRYMATTER", 88}, {"DE", 14.2}, {"PROTEIN", 8.5}, {"AV LYS", 0.18}}},
       {"SBM", 'S', 0.3, 650, 89, {{"DRYMATTER", 89}, {"DE", 15.5}, {"PROTEIN", 47}, {"AV LYS", 2.1}}},
       {"FAT", 'A', 0, 1400, 99, {{"DRYMATTER", 99}, {"DE", 32}}}},
      {}, {{"GRAIN", {"CORN"}}});
}

// Ingredient and group limits are percentages: FAT at most 4, GRAIN at least 50. The AV LYS entry
// is a ratio, at least 0.04 per unit of DE. Only method N names DE as the nutrient to optimise,
// and only there does DE get a maximum of 15.
TDietSpecification ThreeByThreeSpec(char method) {
  return Spec(method,
              {Nut("DE", 14.5, method == 'N' ? 15.0 : kNoMaximum), Nut("PROTEIN", 16, 19),
               Nut("AV LYS", 0.04, kNoMaximum, "DE"), Ing("FAT", 0, 4), IngGroup("GRAIN", 50)},
              method == 'N' ? "DE" : "");
}

// Tests that lead to a dialog must announce it with ExpectMessage before the call. The scope is
// declared after the script because members are destroyed in reverse order, so the scope goes
// before the script it refers to.
class Engine : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection((home.path() / "collection").string()); }
  // Runs after every test of the fixture, so a dialog script failure fails that test even when its
  // own checks passed.
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

// A file that cannot be opened gives an empty string, which then shows up as a mismatch in the
// caller's comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Engine, TheWDAndNMatricesOfOneSpecificationAreTheCheckedInOnes) {
  std::string text;
  // The lists are built anew for each method, so nothing that preparing one matrix does to them
  // can reach the next. The order W, D, N is also the order of the checked-in text.
  for (char method : {'W', 'D', 'N'}) {
    TMemoryLists lists = ThreeByThree();
    auto ws = feedtest::PreparedMatrix(ThreeByThreeSpec(method), lists);
    text += std::string("method ") + method + "\n" + feedtest::MatrixText(ws->Matrix);
    ShutdownFormulations(ws);
  }
  const std::string path = std::string(PORVEX_SOURCE_DIR) + "/tests/frontend/feeds/engine/wdn_matrices.txt";
  // With the variable set, the table is rewritten from the current matrices and the comparison
  // below then reads back what was just written. The stream is a temporary, so it is flushed and
  // closed at the end of this statement, before ReadFile opens the same path.
  if (std::getenv("PORVEX_WRITE_REFERENCE") != nullptr) std::ofstream(path) << text;
  EXPECT_EQ(text, ReadFile(path));
}

// The solver's optimum and GLPK's on the same matrix, and the solver's solution in every row
// of the matrix as written (a solve leaves the basic values in the right-hand sides).
void ExpectSameOptimumAsGlpk(const TDietSpecification& spec, TMemoryLists& lists) {
  auto ws = feedtest::PreparedMatrix(spec, lists);
  // The solve works on a copy, because ws->Matrix has to keep its original right-hand sides for
  // the row check at the end. GLPK reads the copy before Magicformulate changes it.
  lp::TLPMatrix m = ws->Matrix;
  const feedtest::GlpkOptimum glpk = feedtest::SolveWithGlpk(m);
  lp::Magicformulate(m);
  // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
  ASSERT_EQ(glpk.status, 'O');
  ASSERT_TRUE(m.Success);
  // The tolerance is relative to the optimum. Costs stand negated in the objective row, so the
  // maximum compared here is the negative of the least cost.
  EXPECT_NEAR(m.ObjectiveValue(), glpk.maximum, 1e-6 * std::fabs(glpk.maximum));
  std::vector<double> x;
  // Matrix columns count from 1 and the vector from 0, so x[0] holds column 1.
  for (int j = 1; j <= m.nstruct; ++j) x.push_back(m.ColumnValue(j));
  EXPECT_LT(feedtest::WorstRowViolation(ws->Matrix, x), 1e-9);
  ShutdownFormulations(ws);
}

TEST_F(Engine, EveryMethodFormulatesToGlpksOptimumAndMeetsItsBounds) {
  for (char method : {'W', 'D', 'N'}) {
    SCOPED_TRACE(method);
    TMemoryLists lists = ThreeByThree();
    const TDietSpecification spec = ThreeByThreeSpec(method);
    ExpectSameOptimumAsGlpk(spec, lists);
    TFormulationResultPtr result;
    ASSERT_EQ(FormulateDietSpecInMemoryWithResult(spec, result, &lists), rfFormulated);
    double sum = 0, cost = 0;
    // Recomputes the diet cost from the lines, as share times mix weight times cost per tonne, so
    // the total is checked against the ingredients and not against another total.
    for (const TResultIngredient& i : result->Included) {
      sum += i.Fraction;
      cost += i.Fraction * result->MixWeight * i.Cost;
    }
    EXPECT_NEAR(sum, 1, 1e-9);
    EXPECT_NEAR(result->DietCost, cost, 1e-9 * cost);
    EXPECT_NEAR(result->MixWeight, 1, 1e-9);
    // Method D reads nutrient limits per unit of dry matter: at 90 % dry matter, 20 in the
    // specification stands for 18 as fed. The as-fed bounds below are therefore checked for W and
    // N only.
    if (method == 'W' || method == 'N') {
      const auto a = feedtest::DietAnalysis(*result, lists);
      EXPECT_GE(a.at("DE"), 14.5 - 1e-6);
      EXPECT_GE(a.at("PROTEIN"), 16 - 1e-6);
      EXPECT_LE(a.at("PROTEIN"), 19 + 1e-6);
      EXPECT_GE(a.at("AV LYS") / a.at("DE"), 0.04 - 1e-6);
      if (method == 'N') {
        EXPECT_LE(a.at("DE"), 15 + 1e-6);
      }
    }
    // Limits entered as percentages come back as shares: 4 becomes 0.04 and 50 becomes 0.5. SBM is
    // held by its stock, 0.3 t in a 1 t mix. CORN is the only member of GRAIN, so the group's
    // minimum falls on it alone.
    for (const TResultIngredient& i : result->Included) {
      if (i.IngredientCode == "SBM") {
        EXPECT_LE(i.Fraction, 0.3 + 1e-9);
      }
      if (i.IngredientCode == "FAT") {
        EXPECT_LE(i.Fraction, 0.04 + 1e-9);
      }
      if (i.IngredientCode == "CORN") {
        EXPECT_GE(i.Fraction, 0.5 - 1e-9);
      }
    }
    ReleaseFormulationResult(result);
  }
}

TEST_F(Engine, TheWAndDMethodsAgreeWhereEveryIngredientHasTheSameDryMatter) {
  // Same dry matter everywhere: the dry-matter programme is the as-fed one with every number scaled,
  // so the two choose the same shares.
  auto lists = [] {
    return feedtest::MakeLists({"DRYMATTER", "DE", "PROTEIN"},
                               {{"A", 'A', 0, 200, 90, {{"DRYMATTER", 90}, {"DE", 13}, {"PROTEIN", 10}}},
                                {"B", 'A', 0, 500, 90, {{"DRYMATTER", 90}, {"DE", 14}, {"PROTEIN", 45}}}});
  };
  TMemoryLists w = lists(), d = lists();
  TFormulationResultPtr rw, rd;
  // 18 as fed at 90 % dry matter is 18 / 0.9 = 20 in dry matter. As fed, 10 + 35b = 18 gives B a
  // share of 8 / 35 = 0.2286; in dry matter, 11.11 + 38.89b = 20 gives the same share.
  FormulateDietSpecInMemoryWithResult(Spec('W', {Nut("PROTEIN", 18)}), rw, &w);
  FormulateDietSpecInMemoryWithResult(Spec('D', {Nut("PROTEIN", 20)}), rd, &d);
  ASSERT_EQ(rw->Included.size(), 2u);
  ASSERT_EQ(rd->Included.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(rw->Included[i].Fraction, rd->Included[i].Fraction, 1e-9);
  EXPECT_NEAR(rd->Included[0].Cost, 200 / 0.9, 1e-3);  // per tonne of dry matter
}

TEST_F(Engine, AnInfeasibleSpecificationGivesFlags9) {
  TMemoryLists lists = ThreeByThree();
  // No mix can reach a protein of 60 when the richest ingredient has 47, nor the DE of 40 asked
  // for below when FAT has 32.
  EXPECT_EQ(FormulateDietSpecInMemory(Spec('W', {Nut("PROTEIN", 60)}), &lists), rfFormulated | rfFailed);
  TFormulationResultPtr result;
  EXPECT_EQ(FormulateDietSpecInMemoryWithResult(Spec('W', {Nut("DE", 40)}), result, &lists), 9);
  // A failed formulation still hands back a result object for the caller to read.
  ASSERT_TRUE(result);
}

TEST_F(Engine, AmountRangesAreSharesWhateverTheMixWeight) {
  std::map<std::string, double> increase, inclusion;
  // The mix weight of 1 has to come first: that pass fills the maps, and the second looks its
  // codes up with at(), which throws if a code was not recorded.
  for (double mix : {1.0, 2.5}) {
    SCOPED_TRACE(mix);
    TMemoryLists lists = ThreeByThree();
    // Without this, SBM's stock would weigh differently in the two passes, 0.3 / 1 = 0.3 against
    // 0.3 / 2.5 = 0.12 of the mix, and the two programmes would no longer be the same one.
    for (TIngredientStockRec& i : lists.ClientIngredients) i.Consider = 1;  // no stock to run short of
    TDietSpecification spec = ThreeByThreeSpec('W');
    spec.MixWeight = mix;
    TFormulationResultPtr result;
    ASSERT_EQ(FormulateDietSpecInMemoryWithResult(spec, result, &lists), rfFormulated);
    EXPECT_NEAR(result->MixWeight, mix, 1e-9);
    for (const TResultIngredient& i : result->Included) {
      if (mix == 1)
        increase[i.IngredientCode] = i.IncreaseAmount;
      else
        EXPECT_NEAR(i.IncreaseAmount, increase.at(i.IngredientCode), 1e-9) << i.IngredientCode;
    }
    for (const TExcludedIngredient& e : result->Excluded) {
      if (mix == 1)
        inclusion[e.IngredientCode] = e.InclusionAmount;
      else
        EXPECT_NEAR(e.InclusionAmount, inclusion.at(e.IngredientCode), 1e-9) << e.IngredientCode;
    }
    ReleaseFormulationResult(result);
  }
  // Guards against an empty proof: if every range were 0 or practically unlimited, the comparisons
  // between the two mix weights would hold without showing anything.
  bool someRange = false;
  for (const auto& [code, a] : increase) someRange = someRange || (a != 0 && a < 5e35);
  EXPECT_TRUE(someRange);
}

TEST_F(Engine, TheExtractedResultOfAFormulationCarriesItsOwnStatus) {
  const struct {
    double protein;
    int status;
  } cases[] = {{16, 0}, {60, 2}};
  for (const auto& c : cases) {
    TMemoryLists lists = ThreeByThree();
    auto ws = feedtest::PreparedMatrix(Spec('W', {Nut("PROTEIN", c.protein)}), lists);
    TExtractedResult extracted;
    // Solves and extracts straight from the prepared matrix, without the conversion to a standard
    // result. Status 0 is the solved case with protein 16, status 2 the unreachable protein of 60.
    Doaform(*ws, extracted, 1);
    EXPECT_EQ(extracted.Status, c.status) << c.protein;
    EXPECT_FALSE(extracted.Lines.empty()) << c.protein;  // the last basis is extracted either way
    ShutdownFormulations(ws);
  }
}

TEST_F(Engine, MixWeightZeroIsRefusedWithItsMessage) {
  TMemoryLists lists = ThreeByThree();
  // The message must be announced before the formulation runs. The weight itself is the last
  // argument of Spec, after the empty name of the nutrient to optimise.
  script.ExpectMessage();
  EXPECT_EQ(FormulateDietSpecInMemory(Spec('W', {Nut("PROTEIN", 16)}, "", 0), &lists), 9);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_EQ(script.MessageTexts()[0], "Mix weight must be GREATER than 0 tonnes!");
}

TEST_F(Engine, MethodNWithoutANutrientIsWrittenAsMethodW) {
  TMemoryLists a = ThreeByThree(), b = ThreeByThree();
  // Built from the W specification, so that only the method letter differs: DE has no maximum and
  // no nutrient is named.
  TDietSpecification n = ThreeByThreeSpec('W');
  n.OptimiseMethod = 'N';
  auto wsW = feedtest::PreparedMatrix(ThreeByThreeSpec('W'), a);
  auto wsN = feedtest::PreparedMatrix(n, b);
  // The workspace still reports the optimal-nutrient method; only the rows written are those of W.
  EXPECT_EQ(wsN->Method, fmOptimalNutrient);
  EXPECT_EQ(feedtest::MatrixText(wsN->Matrix), feedtest::MatrixText(wsW->Matrix));
  ShutdownFormulations(wsW);
  ShutdownFormulations(wsN);
}

// The unknowns act as amounts that together supply one unit of DE, so their sum is 1 / the DE of
// the mix. A DE of at least 14.5 thus becomes a sum of at most 1 / 14.5 = 0.069, which is why the
// sense turns round and why every ingredient has coefficient 1 in these rows.
TEST_F(Engine, MethodNReversesTheOptimisedNutrientsRows) {
  struct Case {
    std::vector<TDietSpecConstraint> constraints;
    std::vector<char> senses;  // of the nutrient rows
    std::vector<double> rhs;
  };
  // An at-least row becomes an at-most row on 1 / the first entry's minimum (infinite for a minimum
  // of 0), an at-most row an at-least row on 1 / its maximum.
  const Case cases[] = {
      {{Nut("DE", 14.5, 15)}, {'L', 'G'}, {1 / 14.5, 1 / 15.0}},
      {{Nut("DE", 14.5)}, {'L'}, {1 / 14.5}},
      {{Nut("DE", 0, 15), Nut("DE", 14.5)}, {'G', 'L'}, {1 / 15.0, 1e301}},
      {{Nut("DE", 15, 15)}, {'E'}, {1 / 15.0}},
  };
  for (const Case& c : cases) {
    TMemoryLists lists = ThreeByThree();
    auto ws = feedtest::PreparedMatrix(Spec('N', c.constraints, "DE"), lists);
    const lp::TLPMatrix& m = ws->Matrix;
    ASSERT_EQ(ws->NutrientRowCount, static_cast<int>(c.senses.size()));
    for (size_t k = 0; k < c.senses.size(); ++k) {
      // Rows count from 1: first the supply rows, then one more row, then the nutrient rows. With
      // SBM alone short of the mix, the first nutrient row is 1 + 2 + 0 = 3.
      const int row = ws->SupplyLimitedCount + 2 + static_cast<int>(k);
      // Each row has its own slack column after the ingredient columns, and the sign of the slack
      // tells the sense: positive for at most, negative for at least, zero for an equality.
      const double slack = m.GetElement(row, m.nstruct + row);
      EXPECT_EQ(slack > 0 ? 'L' : slack < 0 ? 'G' : 'E', c.senses[k]) << k;
      // The tolerance scales with the expected value, so one check serves both 1 / 15 and 1e301.
      EXPECT_NEAR(m.GetElement(row, m.ncols), c.rhs[k], 1e-6 * c.rhs[k]) << k;
      for (int j = 1; j <= m.nstruct; ++j) EXPECT_EQ(m.GetElement(row, j), 1);
    }
    ShutdownFormulations(ws);
  }
}

// Needs no collection or dialogs, so it stands outside the fixture.
TEST(EntrySenses, RowsOfEachKindOfBound) {
  struct Case {
    int kind;
    double min, max;
    const char* senses;
  };
  // A minimum of 0 and a huge maximum give no row, equal bounds give one equality, and two real
  // bounds give the minimum's row first. For ingredients and groups a maximum of 100 or more gives
  // no row, since a share cannot exceed the whole. With both bounds 0 the kinds differ: a single
  // ingredient gets no row, while a group gets an equality that shuts its members out.
  const Case cases[] = {
      {ekNutrient, 0, 5e37, ""},    {ekNutrient, 14, 14, "E"},      {ekNutrient, 14, 5e37, "G"},
      {ekNutrient, 0, 20, "L"},     {ekNutrient, 1, 2, "GL"},       {ekNutrientGroup, 1, 5e36, "G"},
      {ekIngredient, 0, 0, ""},     {ekIngredient, 0, 100, ""},     {ekIngredient, 5, 100, "G"},
      {ekIngredient, 0, 99.9, "L"}, {ekIngredientGroup, 0, 0, "E"}, {ekIngredientGroup, 10, 150, "G"},
  };
  for (const Case& c : cases) {
    TSpecBufferEntry e;
    e.Kind = c.kind;
    e.Minimum = c.min;
    e.Maximum = c.max;
    EXPECT_EQ(EntrySenses(e), c.senses) << c.kind << " " << c.min << " " << c.max;
  }
}

TEST_F(Engine, SupplyRowsOnlyForIngredientsShortOfTheMix) {
  // Letter A is never short; S with stock at or above the mix weight is not; S below it is.
  TMemoryLists lists = feedtest::MakeLists(
      {"DE"}, {{"ALW", 'A', 0.1, 100, 88, {}}, {"FULL", 'S', 2, 100, 88, {}}, {"SHORT", 'S', 1.5, 100, 88, {}}});
  // The mix weighs 2 t: FULL has exactly 2 and gets no row, SHORT has 1.5 and does, and ALW gets
  // none in spite of its 0.1.
  auto ws = feedtest::PreparedMatrix(Spec('W', {}, "", 2), lists);
  EXPECT_EQ(ws->SupplyList, (std::vector<std::string>{"SHORT"}));
  // The supply row comes first in the matrix and has its 1 in column 3, because SHORT is the third
  // ingredient.
  EXPECT_EQ(ws->Matrix.GetElement(1, 3), 1);
  EXPECT_EQ(ws->Matrix.GetElement(1, ws->Matrix.ncols), 0.75);  // stock / mix weight
  ShutdownFormulations(ws);
}

TEST_F(Engine, MethodNLeavesEveryAmountRangeAt0) {
  TMemoryLists lists = ThreeByThree();
  TFormulationResultPtr r;
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(ThreeByThreeSpec('N'), r, &lists), rfFormulated);
  // Zero here means that no range is reported under this method, not that the amount cannot
  // change.
  for (const TResultIngredient& i : r->Included) EXPECT_EQ(i.IncreaseAmount, 0) << i.IngredientCode;
  for (const TExcludedIngredient& e : r->Excluded) EXPECT_EQ(e.InclusionAmount, 0) << e.IngredientCode;
}

TEST_F(Engine, LoadersKeepTheirRules) {
  TMemoryLists lists = feedtest::MakeLists({"DE", "PROTEIN"}, {{"A", 'A', 0, 100, 88, {{"DE", 13}}},
                                                               {"S0", 'S', 0, 100, 88, {{"DE", 13}}},
                                                               {"A0", 'A', 0, 100, 88, {{"DE", 13}}},
                                                               {"N1", 'N', 10, 100, 88, {{"DE", 13}}}});
  TFormulationWorkspacePtr ws;
  InitialiseForFormulations(ws, &lists);
  // Nutrient entries are moved ahead of ingredient entries, so PROTEIN, given third, becomes entry
  // 0, and A and A0 follow as entries 1 and 2. The limit on OTHER, which names no ingredient in
  // the lists, still keeps its entry and makes up the fourth.
  LoadFormulationInputs(
      Spec('W', {Ing("A", 0, 50, "A0"), Ing("A0", 0, 50), Nut("PROTEIN", 0.1, kNoMaximum, "A"), Ing("OTHER", 5)}), *ws);
  const auto& e = ws->SpecBuffer.Entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].Code, "PROTEIN");
  EXPECT_EQ(e[0].RatioCode, "");  // names an ingredient: a plain limit
  EXPECT_EQ(e[1].Maximum, 0.5);   // an ingredient ratio of 50 % is a fraction
  EXPECT_EQ(e[1].RatioCode, "A0");
  EXPECT_EQ(e[2].Maximum, 50);  // a plain maximum stays a percentage
  // Slots follow the order of the list: A, S0, A0, N1. Letter A is considered even with no stock,
  // letter S is not when its stock is 0, and letter N is left out although it has 10.
  const auto& slots = ws->ClientTable.Slots;
  const struct {
    size_t slot;
    bool considered;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cases) EXPECT_EQ(ConsiderIngredient(ws->SpecBuffer, slots[c.slot]), c.considered) << c.slot;
  ShutdownFormulations(ws);
}

TEST_F(Engine, ConstraintsAndIngredientsPastTheOldLimitsAllTakePart) {
  // 1001 constraints, 801 ingredients, 101 of them short of the mix weight, 120 result lines.
  std::vector<feedtest::Ingredient> ingredients;
  std::vector<TDietSpecConstraint> constraints;
  for (int i = 0; i < 801; ++i) {
    const std::string code = "I" + std::to_string(i);
    // The first 101 ingredients have letter S and 0.005 t, far below the mix weight, so each needs
    // a supply row. DE runs from 12 to 15 in steps of 0.5, and cost rises by 1 with each
    // ingredient.
    ingredients.push_back({code, i < 101 ? 'S' : 'A', 0.005, 100.0 + i, 88, {{"DE", 12 + (i % 7) * 0.5}}});
  }
  // The codes wrap round after 801, so the first 200 ingredients are constrained twice. Each of
  // the repeated limits keeps its own entry and its own row.
  for (int i = 0; i < 1001; ++i) constraints.push_back(Ing("I" + std::to_string(i % 801), 0, 90));
  TMemoryLists lists = feedtest::MakeLists({"DE"}, ingredients);
  auto ws = feedtest::PreparedMatrix(Spec('W', constraints), lists);
  EXPECT_EQ(ws->SpecBuffer.Entries.size(), 1001u);
  EXPECT_EQ(ws->ColumnCount(), 801);
  EXPECT_EQ(ws->SupplyLimitedCount, 101);
  // Supply rows, one further row, and one at-most row for each constraint, since 90 is below 100
  // and the minimum is 0.
  EXPECT_EQ(ws->RowCount, 101 + 1 + 1001);
  ShutdownFormulations(ws);
  TFormulationResultPtr result;
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(Spec('W', {Nut("DE", 12.4)}), result, &lists), rfFormulated);
  // Every ingredient ends up either included or excluded; one lost in a table that is too small
  // would break this sum.
  EXPECT_EQ(result->Included.size() + result->Excluded.size(), 801u);
  double sum = 0;
  for (const TResultIngredient& i : result->Included) sum += i.Fraction;
  EXPECT_NEAR(sum, 1, 1e-9);
}

TEST_F(Engine, DryMatterMethodLeavesOutAnIngredientWithoutDryMatter) {
  TMemoryLists lists = feedtest::MakeLists({"DE"}, {{"A", 'A', 0, 200, 88, {{"DE", 13}}}, {"WATER", 'A', 0, 1, 0, {}}});
  // Leaving the ingredient out is reported by a message but does not count as a failure: the flags
  // stay at rfFormulated.
  script.ExpectMessage();
  TFormulationResultPtr result;
  EXPECT_EQ(FormulateDietSpecInMemoryWithResult(Spec('D', {Nut("DE", 10)}), result, &lists), rfFormulated);
  EXPECT_EQ(script.MessageTexts().at(0),
            "Ingredient WATER has no dry matter and is left out of the dry-matter formulation.");
  ASSERT_EQ(result->Included.size(), 1u);
  EXPECT_EQ(result->Included[0].IngredientCode, "A");
  // WATER takes no part in the programme at all, so it is not listed as excluded either.
  EXPECT_TRUE(result->Excluded.empty());
}

TEST_F(Engine, CostRangesAreWidenedByAHalfCentAndAnExcludedIngredientGetsItsOpportunityCost) {
  TMemoryLists lists = feedtest::MakeLists({"DE"}, {{"CHEAP", 'A', 0, 100, 88, {}}, {"DEAR", 'A', 0, 200, 88, {}}});
  TFormulationResultPtr result;
  // With no constraints the cheaper ingredient takes the whole mix, which makes the expected
  // ranges easy to derive by hand.
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(Spec('W', {}), result, &lists), rfFormulated);
  ASSERT_EQ(result->Included.size(), 1u);
  const TResultIngredient& cheap = result->Included[0];
  EXPECT_EQ(cheap.Fraction, 1);
  EXPECT_NEAR(cheap.HighCost, 200.005, 1e-9);  // up to the dearer one's cost
  EXPECT_LT(cheap.LowCost, -1e300);            // no lower limit
  // The whole share of 1 can be given up, and a decrease is reported as a negative amount.
  EXPECT_EQ(cheap.DecreaseAmount, -1);
  ASSERT_EQ(result->Excluded.size(), 1u);
  EXPECT_NEAR(result->Excluded[0].OpportunityCost, 100, 1e-9);  // the price it would come in at
  EXPECT_NEAR(result->Excluded[0].InclusionAmount, 1, 1e-9);
  EXPECT_EQ(result->Excluded[0].Cost, 200);
}

TEST_F(Engine, BindingNutrientRowsGiveSignedMarginalsAndGroupRowsTheirGroupsCode) {
  // Protein at least 18 binds (positive), fibre at most 4 binds (negative); the ingredient group row
  // carries its own code, and the ingredient's marginal comes from its own row.
  TMemoryLists lists = feedtest::MakeLists({"PROTEIN", "FIBRE"},
                                           {{"BASE", 'A', 0, 100, 88, {{"PROTEIN", 10}, {"FIBRE", 5}}},
                                            {"PROT", 'A', 0, 400, 88, {{"PROTEIN", 40}, {"FIBRE", 1}}},
                                            {"HULLS", 'A', 0, 20, 88, {{"PROTEIN", 5}, {"FIBRE", 30}}}},
                                           {}, {{"MIX", {"BASE", "PROT"}}});
  // BASE and PROT alone reach 18 protein with 8 / 30 = 0.267 of PROT, at a fibre of 3.93. Cheap
  // HULLS lowers the cost further until fibre reaches 4, so both nutrient rows bind. PROT stays
  // above its minimum of 0.2, and MIX is far above its 50 %.
  const TDietSpecification spec = Spec('W',
                                       {Nut("PROTEIN", 18), Nut("FIBRE", 0, 4), Ing("PROT", 20), IngGroup("MIX", 50)});
  auto ws = feedtest::PreparedMatrix(spec, lists);
  const TRowNameTable& names = *ws->RowNames;
  // The group is the last constraint of the specification, so its row name is the last in the
  // table. The names are read before the workspace that holds them is shut down.
  EXPECT_EQ(names.back().Name, "MIX");
  EXPECT_EQ(names.back().Kind, rkIngredientGroup);
  ShutdownFormulations(ws);
  TFormulationResultPtr result;
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(spec, result, &lists), rfFormulated);
  std::map<std::string, double> marginals;
  for (const TResultNutrient& n : result->Nutrients) marginals[n.NutrientCode] = n.MarginalCost;
  // Presence is asserted first, because the square brackets below would add a missing nutrient
  // with a marginal of 0.
  ASSERT_EQ(marginals.count("PROTEIN"), 1u);
  ASSERT_EQ(marginals.count("FIBRE"), 1u);
  EXPECT_GT(marginals["PROTEIN"], 0);
  EXPECT_LT(marginals["FIBRE"], 0);
  // BASE is bounded only through the group MIX. A group's row must not lend its marginal to a
  // member, so BASE reports 0.
  for (const TResultIngredient& i : result->Included)
    if (i.IngredientCode == "BASE") {
      EXPECT_EQ(i.MarginalCost, 0);
    }  // no row of its own
}

TEST_F(Engine, ConversionSnapsAWholeShareDecreaseAndLeavesOthers) {
  struct Case {
    double amount, decrease, expected;
  };
  // A decrease within a rounding error of the whole share becomes exactly that share: 0.2999999 of
  // 0.3 snaps, while 0.2999 is too far off. A positive value is left alone even when it nearly
  // equals the share.
  const Case cases[] = {{0.3, -0.2999999, -0.3},
                        {0.3, -0.2999, -0.2999},
                        {0.3, -0.1, -0.1},
                        {0.3, 0.3000000001, 0.3000000001}};
  for (const Case& c : cases) {
    TExtractedResult x;
    x.Status = 0;
    // The last field is the decrease under test. The two lines add up to the total amount of 1, so
    // the amounts are shares as they stand.
    x.Lines.push_back({"A", ltIngredient, 100, c.amount, 0, 0, 0, 0, c.decrease});
    x.Lines.push_back({"B", ltIngredient, 100, 1 - c.amount, 0, 0, 0, 0, 0});
    x.TotalAmount = 1;
    TFormulationResultPtr r;
    ConvertToStandardResult(x, r);
    EXPECT_DOUBLE_EQ(r->Included[0].DecreaseAmount, c.expected) << c.decrease;
  }
  // A result with no lines converts to the failure flags and zero totals, so the conversion must
  // not divide by its total amount unchecked.
  TExtractedResult empty;
  TFormulationResultPtr r;
  ConvertToStandardResult(empty, r);
  EXPECT_EQ(r->Flags, 9);
  EXPECT_EQ(r->MixWeight, 0);
  EXPECT_EQ(r->DietCost, 0);
  EXPECT_TRUE(r->Included.empty() && r->Excluded.empty() && r->Nutrients.empty());
}

TEST_F(Engine, TheProgrammeIsSolvedOnTheNumbersAsEnteredAndSubtractionsSnap) {
  TMemoryLists lists = feedtest::MakeLists({"DE"}, {{"A", 'A', 0, 123.4567, 88, {{"DE", 0.1234567}}}});
  auto ws = feedtest::PreparedMatrix(Spec('W', {Nut("DE", 0.1)}), lists);
  // No ingredient is short, so the nutrient row is row 2. Row -1 holds the costs with their sign
  // reversed. Both are compared exactly, since rounding on entry would show here.
  EXPECT_EQ(ws->Matrix.GetElement(2, 1), 0.1234567);
  EXPECT_EQ(ws->Matrix.GetElement(-1, 1), -123.4567);
  ShutdownFormulations(ws);
  // A binding minimum of many figures is met exactly, with the share that meets it.
  TMemoryLists two = feedtest::MakeLists(
      {"DE"}, {{"LOW", 'A', 0, 100, 88, {{"DE", 10}}}, {"HIGH", 'A', 0, 200, 88, {{"DE", 15.1234567}}}});
  TFormulationResultPtr result;
  ASSERT_EQ(FormulateDietSpecInMemoryWithResult(Spec('W', {Nut("DE", 12.3456789)}), result, &two), rfFormulated);
  double high = 0;
  for (const TResultIngredient& i : result->Included)
    if (i.IngredientCode == "HIGH") high = i.Fraction;
  // The mix must satisfy 10 + 5.1234567h = 12.3456789, so HIGH takes 2.3456789 / 5.1234567, about
  // 0.4578.
  EXPECT_NEAR(high, 2.3456789 / 5.1234567, 1e-12);
  EXPECT_NEAR(feedtest::DietAnalysis(*result, two).at("DE"), 12.3456789, 1e-10);
  ReleaseFormulationResult(result);
  struct Case {
    double old, x, expected;
  };
  // A difference very near a whole number becomes that number: 5 - 4.99999 = 0.00001 gives 0, and
  // 5 - 3.99995 = 1.00005 gives 1. This keeps rounding residue from standing in the matrix as a
  // small coefficient.
  const Case cases[] = {{5, 4.99999, 0}, {5, 3.99995, 1}, {5, 3, 2}, {0, 2, -2}};
  for (const Case& c : cases) EXPECT_EQ(SubtractCoefficient(c.old, c.x), c.expected) << c.old << " " << c.x;
}

}  // namespace
}  // namespace feeds
