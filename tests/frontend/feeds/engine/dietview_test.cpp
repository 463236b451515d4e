// The diet viewer's state, display and commands on the demonstration collection: GROW1 formulated and
// shown (included amounts summing to 100 %, every bound met, the caption and status line), column
// orders, views and bases, edits in the grids, saving the diet and the specification, the settings.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/engine/dietview.h"
#include "frontend/feeds/engine/roundoff.h"
#include "frontend/feeds/engine/specedit.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/numtext.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

double Number(const std::string& s) {
  double v = 0;
  return rtl::TryStrToFloat(s, v) ? v : 0;
}

class DietViewer : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    CreateMemoryLists(lists);
    lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }

  // GROW1 formulated through the editor and shown.
  void ShowGrow1() {
    TDietSpecEditor editor;
    ASSERT_TRUE(editor.InitUnit("DEMO", false, lists, LatestSpecLink("GROW1", "DEMO")));
    TDietSpecPtr spec;
    TFormulationResultPtr result;
    editor.FormulateForViewer(spec, result);
    ASSERT_TRUE(result);
    view.ShowResult(result.get(), spec.get(), &lists);
  }
  const TViewGrid& Grid(TViewGridIndex g) const { return view.Grids[g]; }
  std::string Cell(TViewGridIndex g, const std::string& header, const std::string& code) const {
    return Grid(g).Get(Grid(g).ColOf(header), Grid(g).RowOf(code));
  }
  double IncludedPercent() const {
    double sum = 0;
    for (const TResultIngredient& i : view.Result->Included)
      if (!i.IsGroupTotal) sum += i.Fraction * 100;
    return sum;
  }

  TMemoryLists lists;
  TDietView view;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(DietViewer, AFormulationIsShownWithItsBoundsMet) {
  ShowGrow1();
  ASSERT_FALSE(view.StatusFailed());
  EXPECT_NEAR(IncludedPercent(), 100, 1e-9);
  double shown = 0;
  const TViewGrid& inc = Grid(vgIncluded);
  for (int r = 1; r < inc.RowCount(); ++r) shown += Number(inc.Get(inc.ColOf("Amount"), r));
  EXPECT_NEAR(shown, 100, 0.05);
  EXPECT_EQ(view.Caption().rfind("Rationix  DIET VIEWER - Successful Formulation (Least-cost As-Fed) [DEMO:GROW1]", 0),
            0u)
      << view.Caption();
  EXPECT_NE(view.Caption().find(" $/t (As Fed)"), std::string::npos) << view.Caption();
  EXPECT_EQ(view.StatusLine().rfind("Cost: ", 0), 0u);
  EXPECT_NE(
      view.StatusLine().find("   Weight: 1.000  t   Formulation Method: Least-cost As-Fed   Cost Source: CURRENT"),
      std::string::npos)
      << view.StatusLine();
  // Every nutrient bound without a ratio is met as shown.
  const TViewGrid& nut = Grid(vgNutrients);
  for (int r = 1; r < nut.RowCount(); ++r) {
    const std::string min = nut.Get(nut.ColOf("Minimum"), r), max = nut.Get(nut.ColOf("Maximum"), r);
    const double amount = Number(nut.Get(nut.ColOf("Amount"), r));
    if (!min.empty()) {
      EXPECT_GE(amount * (1 + 1e-3), Number(min)) << nut.Get(0, r);
    }
    if (!max.empty()) {
      EXPECT_LE(amount, Number(max) * (1 + 1e-3)) << nut.Get(0, r);
    }
  }
  EXPECT_EQ(Cell(vgIncluded, "Maximum", "CANOLA").empty(), Grid(vgIncluded).RowOf("CANOLA") < 0);
  // The group of the synthetic amino acids sums its members as shown.
  EXPECT_FALSE(Cell(vgGroups, "Amount", "SYNAA").empty());
  EXPECT_EQ(view.TabHeadings()[0], "Ingredients Included (%AF)");
}

TEST_F(DietViewer, AStoredColumnOrderWithMissingLettersShowsEveryColumn) {
  lists.Parameters.DietViewIngIncOrder = "IAM";
  lists.Parameters.DietViewNutOrder = "";
  ShowGrow1();
  EXPECT_EQ(lists.Parameters.DietViewIngIncOrder, "IAMXLCSHDGRTONZ");
  EXPECT_EQ(Grid(vgIncluded).Get(1, 0), "Amount");
  EXPECT_EQ(Grid(vgIncluded).Get(2, 0), "Minimum");
  EXPECT_EQ(Grid(vgIncluded).Get(6, 0), "Current Cost");
  EXPECT_EQ(lists.Parameters.DietViewNutOrder, "NMAXURTOCGIZ");
  EXPECT_EQ(view.LastEditableCol[vgIncluded], 2);
  view.SaveColumnOrders();
  std::string stored;
  ASSERT_TRUE(FindParam("DIETVIEWINGINCORDER", stored));
  EXPECT_EQ(stored, "IAMXLCSHDGRTONZ");
  EXPECT_EQ(CompleteColumnOrder("IMAXLCRTOSHDGNZ", vgIncluded), "IMAXLCRTOSHDGNZ");
}

TEST_F(DietViewer, TheCursorStepsOverReadOnlyColumnsAndClicksOnThemGoBack) {
  ShowGrow1();
  const TViewGrid& nut = Grid(vgNutrients);
  int plain = -1;  // a nutrient row without a ratio
  for (int r = 1; r < nut.RowCount() && plain < 0; ++r)
    if (nut.Get(nut.ColOf("Ratio To"), r).empty()) plain = r;
  ASSERT_GT(plain, 0);
  struct Case {
    TViewGridIndex grid;
    const char* from;
    int direction;
    const char* to;
  };
  const Case steps[] = {
      {vgIncluded, "Maximum", 1, "Ratio To"},  // over Low Cost and Low Amount
      {vgIncluded, "Ratio To", -1, "Maximum"}, {vgIncluded, "Minimum", -1, "Ratio Max"},  // over column 0 to the last
      {vgIncluded, "Ratio Max", 1, "Minimum"}, {vgExcluded, "Ratio Units", 1, "Current Cost"},  // over Oppor.
      {vgNutrients, "Minimum", 1, "Maximum"},                                                   // over Amount
      {vgNutrients, "Ratio To", 1, "Minimum"},  // the ratio bounds of a row without a ratio
  };
  for (const Case& c : steps) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.direction));
    const TViewGrid& g = Grid(c.grid);
    const int row = c.grid == vgNutrients ? plain : 1;
    const int to = view.StepColumn(c.grid, row, g.ColOf(c.from), c.direction);
    EXPECT_EQ(g.Get(to, 0), c.to);
    EXPECT_EQ(view.LastEditableCol[c.grid], to);
  }
  // Clicks: a read-only column sends the cursor back to the last editable one.
  const TViewGrid& inc = Grid(vgIncluded);
  view.LastEditableCol[vgIncluded] = inc.ColOf("Minimum");
  EXPECT_EQ(view.ClickColumn(vgIncluded, 1, inc.ColOf("Low Cost")), inc.ColOf("Minimum"));
  EXPECT_EQ(view.ClickColumn(vgIncluded, 1, inc.ColOf("Maximum")), inc.ColOf("Maximum"));
  EXPECT_EQ(view.LastEditableCol[vgIncluded], inc.ColOf("Maximum"));
  EXPECT_EQ(view.ClickColumn(vgNutrients, plain, nut.ColOf("Ratio Min")), nut.ColOf("Minimum"));
  EXPECT_TRUE(view.ReadOnlyCell(vgNutrients, nut.ColOf("Amount"), plain, false));
  EXPECT_FALSE(view.ReadOnlyCell(vgIncluded, inc.ColOf("Current Cost"), 1, true));
}

class SmallDiet : public DietViewer {
protected:
  // Wheat (the bulk) 60 %, soy 30 %, soy oil 10 %; peas excluded; wheat at most 60 %.
  void Show(TDietViewMode mode = dvPercent, double mix = 1) {
    TFormulationResult r;
    r.ClientCode = "DEMO";
    r.DietSpecCode = "SMALL";
    r.MixWeight = mix;
    r.Flags = rfFormulated;
    r.Included = {{"", "WHEAT", 0.6, 0, 0, 100, 400, 0, false, 0.1, -0.1},
                  {"", "SBM", 0.3, 0, 0, 700, 900, 0, false, 0.05, -0.05},
                  {"", "SOYOIL", 0.1, 0, 0, -6e35, 6e35, 0, false, 0.01, -0.01}};
    r.Excluded = {{"", "BARLEY", 0, 0, 12, 0.05}};
    TDietSpecification s;
    s.ClientCode = "DEMO";
    s.DietSpecCode = "SMALL";
    s.Constraints = {{"WHEAT", 2, 0, 60, ""}, {"SBM", 2, 30, 5e37, ""}};
    view.ViewMode = mode;
    view.ShowResult(&r, &s, &lists);
    view.Shown = true;
  }
};

TEST_F(SmallDiet, CostRangingIsLeftOutAtADisplayedBound) {
  Show();
  EXPECT_EQ(view.Result->BulkIngredientCode, "WHEAT");
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "60.0");
  EXPECT_EQ(Cell(vgIncluded, "Maximum", "WHEAT"), "60.0");
  EXPECT_EQ(Cell(vgIncluded, "Low Amount", "WHEAT"), "");
  EXPECT_EQ(Cell(vgIncluded, "Low Cost", "WHEAT"), "");
  EXPECT_EQ(Cell(vgIncluded, "High Cost", "WHEAT"), "400.00");
  EXPECT_EQ(Cell(vgIncluded, "Minimum", "SBM"), "30.0");
  EXPECT_EQ(Cell(vgIncluded, "High Amount", "SBM"), "");
  EXPECT_EQ(Cell(vgIncluded, "High Cost", "SBM"), "");
  EXPECT_EQ(Cell(vgIncluded, "Low Cost", "SBM"), "700.00");
  // Unbounded cost ranging shows nothing.
  EXPECT_EQ(Cell(vgIncluded, "Low Cost", "SOYOIL"), "");
  EXPECT_EQ(Cell(vgIncluded, "High Cost", "SOYOIL"), "");
  EXPECT_EQ(Cell(vgIncluded, "Low Amount", "SOYOIL"), "");
  EXPECT_EQ(Cell(vgIncluded, "High Amount", "SOYOIL"), "");
  EXPECT_EQ(Cell(vgExcluded, "Oppor.", "BARLEY"), "12.0");
  EXPECT_EQ(Cell(vgIncluded, "Current Cost", "WHEAT"), "380.00");  // the demo's stock price
  EXPECT_EQ(view.FormatBound(0), "0");
  EXPECT_EQ(view.FormatSig(0), "");
}

TEST_F(SmallDiet, AnEmptyDietLeavesOneEmptyRowThatCannotBeEdited) {
  TFormulationResult r;
  r.ClientCode = "DEMO";
  view.ShowResult(&r, nullptr, &lists);
  EXPECT_EQ(Grid(vgIncluded).RowCount(), 2);
  EXPECT_EQ(Grid(vgIncluded).Get(0, 1), "");
  EXPECT_FALSE(Grid(vgIncluded).Editable);
  EXPECT_EQ(view.Caption().rfind("Rationix  DIET VIEWER - New Diet [DEMO:unnamed]", 0), 0u);
}

TEST_F(SmallDiet, EditsOfAmountsMoveIngredientsAndTheBulkAbsorbs) {
  Show();
  const TViewGrid& inc = Grid(vgIncluded);
  // A cleared amount moves the ingredient out and blanks the ranging of the excluded.
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("SOYOIL"), "");
  view.CommitIncludedEdit();
  EXPECT_LT(Grid(vgIncluded).RowOf("SOYOIL"), 0);
  EXPECT_GT(Grid(vgExcluded).RowOf("SOYOIL"), 0);
  EXPECT_EQ(Cell(vgExcluded, "Oppor.", "BARLEY"), "");
  EXPECT_NEAR(IncludedPercent(), 100, 1e-12);
  EXPECT_NEAR(view.Result->Included[0].Fraction, 0.7, 1e-12);  // the bulk took it
  EXPECT_TRUE(view.Result->Flags & rfManualAdjust);
  EXPECT_NE(view.Caption().find("(Manually Adjusted)"), std::string::npos);

  // 10 % typed for an excluded ingredient brings it in; the bulk drops by 10 points.
  const TViewGrid& exc = Grid(vgExcluded);
  view.CellTyped(vgExcluded, exc.ColOf("[Oppor. Amount]"), exc.RowOf("BARLEY"), "10");
  view.CommitExcludedEdit();
  EXPECT_EQ(Cell(vgIncluded, "Amount", "BARLEY"), "10.0");
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "60.0");
  // Typing 0 for an excluded one does nothing.
  view.CellTyped(vgExcluded, exc.ColOf("[Oppor. Amount]"), exc.RowOf("SOYOIL"), "0");
  view.CommitExcludedEdit();
  EXPECT_GT(Grid(vgExcluded).RowOf("SOYOIL"), 0);

  // The bulk's own amount cannot be typed in the percentage view; too much for the bulk is refused.
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("WHEAT"), "50");
  view.CommitIncludedEdit();
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "60.0");
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("SBM"), "95");
  view.CommitIncludedEdit();
  EXPECT_EQ(Cell(vgIncluded, "Amount", "SBM"), "30.0");
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("SBM"), "35");
  view.CommitIncludedEdit();
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "55.0");
}

TEST_F(SmallDiet, WithoutTheBulkATypedWeightChangesTheMixOnly) {
  Show(dvMega, 2);
  view.DontUseBulkEnabled = true;
  view.ToggleDontUseBulk();
  ASSERT_TRUE(view.DontUseBulkChecked);
  const TViewGrid& inc = Grid(vgIncluded);
  EXPECT_EQ(Cell(vgIncluded, "Amount", "SBM"), "0.6");
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("SBM"), "1");
  view.CommitIncludedEdit();
  EXPECT_NEAR(view.Result->MixWeight, 2.4, 1e-12);
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "1.2");
  EXPECT_EQ(Cell(vgIncluded, "Amount", "SBM"), "1.0");
}

TEST_F(SmallDiet, BoundsTypedInAWeightViewAreKeptAsShares) {
  Show(dvMega, 2);
  const TViewGrid& inc = Grid(vgIncluded);
  view.CellTyped(vgIncluded, inc.ColOf("Maximum"), inc.RowOf("SOYOIL"), "5");
  view.CommitIncludedEdit();
  const auto& cs = view.Spec->Constraints;
  auto oil = std::find_if(cs.begin(), cs.end(), [](const TDietSpecConstraint& c) { return c.Code == "SOYOIL"; });
  ASSERT_NE(oil, cs.end());
  EXPECT_DOUBLE_EQ(oil->Maximum, 250);
  view.ShowResult(nullptr, nullptr, nullptr);
  EXPECT_EQ(Cell(vgIncluded, "Maximum", "SOYOIL"), "5.0");
  // Clearing the maximum of a bound that also has a minimum keeps the minimum; clearing the only one
  // removes the bound.
  view.CellTyped(vgIncluded, inc.ColOf("Maximum"), inc.RowOf("SBM"), "1.5");
  view.CommitIncludedEdit();
  view.CellTyped(vgIncluded, inc.ColOf("Maximum"), inc.RowOf("SBM"), "");
  view.CommitIncludedEdit();
  auto sbm = std::find_if(cs.begin(), cs.end(), [](const TDietSpecConstraint& c) { return c.Code == "SBM"; });
  ASSERT_NE(sbm, cs.end());
  EXPECT_EQ(sbm->Maximum, kNoMaximum);
  EXPECT_EQ(sbm->Minimum, 30);
  view.CellTyped(vgIncluded, inc.ColOf("Maximum"), inc.RowOf("SOYOIL"), "");
  view.CommitIncludedEdit();
  EXPECT_EQ(std::count_if(cs.begin(), cs.end(), [](const TDietSpecConstraint& c) { return c.Code == "SOYOIL"; }), 0);
  view.GridsToSpec();
  EXPECT_EQ(std::count_if(view.Spec->Constraints.begin(), view.Spec->Constraints.end(),
                          [](const TDietSpecConstraint& c) { return c.Code == "WHEAT" && c.Maximum == 60; }),
            1);
}

TEST_F(SmallDiet, APendingEditIsCommittedByTheNextCommand) {
  Show();
  const TViewGrid& inc = Grid(vgIncluded);
  view.CellTyped(vgIncluded, inc.ColOf("Amount"), inc.RowOf("SBM"), "35");
  view.SortBy(TDietView::sbWeight);
  EXPECT_EQ(Cell(vgIncluded, "Amount", "SBM"), "35.0");
}

TEST_F(SmallDiet, SavingOnDryMatterStoresAsFedSharesAndStaysOnDryMatter) {
  Show();
  view.ToggleDryMatter();
  ASSERT_TRUE(view.DryMatterChecked);
  EXPECT_GT(view.Result->Included[0].Fraction, 0);
  script.ExpectInput("small1");
  ASSERT_TRUE(view.SaveNewDiet());
  EXPECT_TRUE(view.DryMatterChecked);
  TFormulationResultPtr saved = LoadfromTable(view.Result->DietLink);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->DietCode, "SMALL1");
  double wheat = 0;
  for (const auto& i : saved->Included)
    if (i.IngredientCode == "WHEAT") wheat = i.Fraction;
  EXPECT_NEAR(wheat, 0.6, 1e-9);
  EXPECT_NE(view.Caption().find("(Dry Matter)"), std::string::npos);
  script.ExpectInput("SMALL1");
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(view.SaveNewDiet());
  EXPECT_EQ(script.MessageTexts().back(), "Error: Diet already exists");
}

TEST_F(SmallDiet, AnUnnamedDietIsReplacedUnderItsSpecificationsCode) {
  Show();
  ASSERT_TRUE(view.ReplaceDiet());
  EXPECT_EQ(view.Result->DietCode, "SMALL");
  EXPECT_EQ(view.Result->Version, 1);
  ASSERT_TRUE(view.ReplaceDiet());
  EXPECT_EQ(view.Result->Version, 1);
  ASSERT_TRUE(view.SaveAsDietVersion());
  EXPECT_EQ(view.Result->Version, 2);
  view.Spec->DietSpecCode.clear();
  view.Result->DietCode.clear();
  view.Result->DietLink = 0;
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(view.ReplaceDiet());
  EXPECT_EQ(script.MessageTexts().back(), "Error: Cannot REPLACE because this diet is unnamed.");
}

TEST_F(SmallDiet, ViewSettingsAreReadWithDefaultsAndWritten) {
  WriteParam("DietSigFigures", "four", "");
  Show();
  view.RestoreViewSettings();
  EXPECT_EQ(view.SigFigures, 4);
  EXPECT_EQ(view.ViewMode, dvPercent);
  std::string value;
  ASSERT_TRUE(FindParam("DietSortBy", value));
  EXPECT_EQ(value, "Percent");
  view.ViewAsMacroWeight();
  view.Close();
  ASSERT_TRUE(FindParam("DietViewAs", value));
  EXPECT_EQ(value, "Macro");
  ASSERT_TRUE(FindParam("SaveDietOnExit", value));
  EXPECT_EQ(value, "NoSave");
  EXPECT_EQ(ClampSidePanel(5, 100), 10);
  EXPECT_EQ(ClampSidePanel(95, 100), 90);
  EXPECT_EQ(ClampSidePanel(50, 100), 50);
  script.ExpectInput("19");
  script.ExpectMessage(dialogs::mrCancel);
  view.AskSignificantFigures();
  EXPECT_EQ(script.MessageTexts().back(), "Significant figures must be between 1 and 18 inclusive.");
}

TEST_F(SmallDiet, WeightViewsShowKilogramsAndTonnes) {
  Show(dvMacro, 2);
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "1200.0");
  EXPECT_EQ(view.AmountCaption, "&Amount (2000.0kg)");
  EXPECT_EQ(view.TabHeadings()[0], "Ingredients Included (kgAF)");
  view.ViewAsMegaWeight();
  EXPECT_EQ(Cell(vgIncluded, "Amount", "WHEAT"), "1.2");
  // DE per kg shown as the whole mix's MJ: the unit after "/" is looked up.
  const std::string de = Cell(vgNutrients, "Amount", "DE");
  EXPECT_FALSE(de.empty());
  EXPECT_EQ(Cell(vgNutrients, "Units", "DE"), "MJ");
}

TEST_F(SmallDiet, RoundingOffReplacesTheResult) {
  Show(dvPercent, 2);
  view.TakeRoundedResult(RoundOffResult(*view.Result, "WHEAT"));
  EXPECT_TRUE(view.Result->Flags & rfRounded);
  EXPECT_NE(view.Caption().find("(Rounded Off)"), std::string::npos);
  EXPECT_NEAR(IncludedPercent(), 100, 1e-9);
  const std::string file = (home.path() / "diet.txt").string();
  script.ExpectFile(file);
  EXPECT_TRUE(view.SaveAsTextFile());
  EXPECT_TRUE(std::ifstream(file).good());
  script.ExpectFile(std::nullopt);
  EXPECT_FALSE(view.SaveAsCSVFile());
}

}  // namespace
}  // namespace feeds
