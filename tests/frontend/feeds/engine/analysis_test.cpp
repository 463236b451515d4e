// The ingredient analysis editor and the analysis grid on the demonstration collection with a small
// analysis of their own: display as fed, on dry matter and per a reference nutrient; typed amounts
// through a unit of ratio 10; the dry matter and the reference nutrient rescaling what is stored; a
// diet's contributions with their TOTAL; cell edits of stocked and unstocked ingredients.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/memlists.h"
#include "frontend/feeds/engine/analysis.h"
#include "frontend/feeds/engine/analysisgrid.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/numtext.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

constexpr double kLink = 900;

class Analyses : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    // A nutrient whose unit shows ten times what is stored.
    CreateFeedTable("units")->AppendRecord(
        {std::string("X10"), std::string("PROPORTION"), std::string("Tenfold"), 10.0});
    CreateFeedTable("nutsubcl")
        ->AppendRecord({std::string("TENFOLD"), std::string("Tenfold"), std::string("PROPORTION"), std::string("X10")});
    CreateFeedTable("nutrient")
        ->AppendRecord({std::string("99"), std::string("ZINC"), std::string("Zinc"), std::string("TENFOLD"),
                        std::string("PROPORTION")});
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }

  static void MakeAnalysis(double dryMatter, const std::map<std::string, double>& amounts, double link = kLink) {
    CreateFeedTable("analysis")->AppendRecord({link, db::Variant(), dryMatter, std::string("test")});
    auto analdata = CreateFeedTable("analdata");
    for (const auto& [code, amount] : amounts) analdata->AppendRecord({link, code, amount});
  }
  static std::map<std::string, double> Stored(double link = kLink) {
    std::map<std::string, double> out;
    auto analdata = CreateFeedTable("analdata");
    analdata->SetRange({link}, {link});
    for (analdata->First(); !analdata->Eof(); analdata->Next())
      out[analdata->FieldByName("NutrientCode").AsString()] = analdata->FieldByName("Amount").AsFloat();
    return out;
  }
  static int RowOf(const TIngredientAnalysis& a, const std::string& code) {
    for (size_t r = 0; r < a.Rows.size(); ++r)
      if (a.Rows[r].Nutrient == code) return int(r);
    return -1;
  }
  static std::string Shown(const TIngredientAnalysis& a, const std::string& code) {
    return a.Rows[size_t(RowOf(a, code))].Amount;
  }

  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(Analyses, TheEditorShowsAmountsAsFedOnDryMatterAndPerTheReference) {
  MakeAnalysis(90, {{"PROTEIN", 200}, {"FAT", 40}, {"ZINC", 0.5}});
  TIngredientAnalysis a;
  ASSERT_TRUE(a.ShowAnalysis("WHEAT", "DEMO", nullptr, kLink));
  EXPECT_EQ(a.CaptionSuffix(), " [Internal Analysis # 900]");
  EXPECT_EQ(a.ReferenceItems.front(), "");
  EXPECT_TRUE(std::is_sorted(a.Rows.begin(), a.Rows.end(),
                             [](const TAnalysisRow& x, const TAnalysisRow& y) { return x.Sort < y.Sort; }));
  EXPECT_EQ(a.Rows.back().Units, "X10");
  struct Case {
    const char* what;
    bool dryMatter;
    const char* reference;
    const char* protein;
    const char* fat;
    const char* zinc;
    const char* de;
  };
  const Case cases[] = {
      {"as fed", false, "", "200", "40", "5", ""},
      {"on dry matter", true, "", "222.2", "44.44", "5.556", ""},
      {"per 100 of protein", false, "PROTEIN", "200", "20", "2.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(a.SetReferenceNutrient(c.reference));
    a.SetDryMatterView(c.dryMatter);
    EXPECT_EQ(Shown(a, "PROTEIN"), c.protein);
    EXPECT_EQ(Shown(a, "FAT"), c.fat);
    EXPECT_EQ(Shown(a, "ZINC"), c.zinc);
    EXPECT_EQ(Shown(a, "DE"), c.de);
  }
  script.ExpectMessage();
  EXPECT_FALSE(a.SetReferenceNutrient("NOSUCH"));
  EXPECT_EQ(script.MessageTexts().back(), "ERROR: This is not a valid nutrient!");
}

TEST_F(Analyses, TypedAmountsAreStoredInTheirUnitAndOnlyChangedOnesAreWritten) {
  MakeAnalysis(90, {{"PROTEIN", 12.3456789}, {"FAT", 4}});
  TIngredientAnalysis a;
  ASSERT_TRUE(a.ShowAnalysis("WHEAT", "DEMO", nullptr, kLink));
  a.CellTyped(RowOf(a, "ZINC"), "12.5");
  EXPECT_TRUE(a.Rows[size_t(RowOf(a, "ZINC"))].Amount.empty());  // locked
  a.Locked = false;
  a.CellTyped(RowOf(a, "ZINC"), "12.5");  // a nutrient without an amount, ratio 10
  a.CellTyped(RowOf(a, "FAT"), "0");      // removes its row
  a.ApplyRow(RowOf(a, "ZINC"));
  const auto stored = Stored();
  EXPECT_DOUBLE_EQ(stored.at("ZINC"), 1.25);
  EXPECT_EQ(Shown(a, "ZINC"), "12.5");
  EXPECT_FALSE(stored.count("FAT"));
  EXPECT_DOUBLE_EQ(stored.at("PROTEIN"), 12.3456789);  // shown as 12.35, kept as stored
  EXPECT_FALSE(a.Typed);

  // The ratio button: refused while locked or without a number, then every amount but the reference's.
  struct Case {
    bool locked;
    const char* ratio;
    dialogs::ModalResult answer;
    double protein;
    const char* message;
  };
  const Case cases[] = {
      {true, "2", dialogs::mrNone, 12.3456789, "Nutrients are currently locked"},
      {false, " x ", dialogs::mrNone, 12.3456789, "The ratio is not a number"},
      {false, "2", dialogs::mrNo, 12.3456789, "Do you wish to multiply all nutrients by a ratio of 2"},
      {false, " 2 ", dialogs::mrYes, 24.7, "Do you wish to multiply all nutrients by a ratio of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    a.Locked = c.locked;
    script.ExpectMessage(c.answer == dialogs::mrNone ? dialogs::mrOk : c.answer);
    a.AdjustByRatio(c.ratio);
    EXPECT_EQ(script.MessageTexts().back(), c.message);
    EXPECT_NEAR(Stored().at("PROTEIN"), c.protein, 1e-9);
  }
  EXPECT_DOUBLE_EQ(Stored().at("ZINC"), 2.5);
}

TEST_F(Analyses, TheDryMatterRescalesTheDryMatterViewAndCannotBeZeroUnderNutrients) {
  MakeAnalysis(90, {{"PROTEIN", 20}, {"FAT", 4}});
  TIngredientAnalysis a;
  ASSERT_TRUE(a.ShowAnalysis("WHEAT", "DEMO", nullptr, kLink));
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(a.DryMatterExit("0"));
  EXPECT_EQ(script.MessageTexts().back(), "Dry matter cannot be zero if any nutrient is not zero.");
  a.SetDryMatterView(true);
  const std::string shown = Shown(a, "PROTEIN");
  ASSERT_TRUE(a.DryMatterExit("45"));
  EXPECT_DOUBLE_EQ(Stored().at("PROTEIN"), 10);
  EXPECT_DOUBLE_EQ(Stored().at("FAT"), 2);
  EXPECT_EQ(Shown(a, "PROTEIN"), shown);
  auto analysis = CreateFeedTable("analysis");
  ASSERT_TRUE(analysis->FindKey({kLink}));
  EXPECT_DOUBLE_EQ(analysis->FieldByName("DryMatter").AsFloat(), 45);
  // As fed, a new dry matter leaves the amounts alone.
  a.SetDryMatterView(false);
  ASSERT_TRUE(a.DryMatterExit("90"));
  EXPECT_DOUBLE_EQ(Stored().at("PROTEIN"), 10);
}

TEST_F(Analyses, AllThroughTheReferenceRescalesEveryAmountInItsUnit) {
  struct Case {
    const char* what;
    std::map<std::string, double> amounts;
    const char* reference;
    const char* typed;
    const char* answer;
    std::map<std::string, double> after;
    const char* message;
  };
  const Case cases[] = {
      {"protein doubled",
       {{"PROTEIN", 20}, {"FAT", 4}, {"ZINC", 0.5}},
       "PROTEIN",
       "40",
       "all",
       {{"PROTEIN", 40}, {"FAT", 8}, {"ZINC", 1}},
       nullptr},
      {"through a unit of ratio 10",
       {{"PROTEIN", 20}, {"ZINC", 0.5}},
       "ZINC",
       "10",
       "ALL",
       {{"PROTEIN", 40}, {"ZINC", 1}},
       nullptr},
      {"another answer writes nothing",
       {{"PROTEIN", 20}, {"FAT", 4}},
       "PROTEIN",
       "40",
       "FAT",
       {{"PROTEIN", 20}, {"FAT", 4}},
       nullptr},
      {"a reference without an amount",
       {{"FAT", 4}},
       "PROTEIN",
       "40",
       "ALL",
       {{"FAT", 4}},
       "The reference nutrient PROTEIN has no amount in this analysis, so the other nutrients cannot be scaled "
       "through it."},
  };
  double link = kLink;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeAnalysis(90, c.amounts, ++link);
    TIngredientAnalysis a;
    ASSERT_TRUE(a.ShowAnalysis("WHEAT", "DEMO", nullptr, link));
    ASSERT_TRUE(a.SetReferenceNutrient(c.reference));
    const std::string fatBefore = Shown(a, "FAT");
    a.Locked = false;
    a.CellTyped(RowOf(a, c.reference), c.typed);
    script.ExpectInput(std::string(c.answer));
    if (c.message) script.ExpectMessage(dialogs::mrCancel);
    a.ApplyRow(RowOf(a, c.reference));
    if (c.message) {
      EXPECT_EQ(script.MessageTexts().back(), c.message);
    }
    EXPECT_EQ(Stored(link), c.after);
    // Rescaled, the others are still shown per 100 of the reference.
    if (!c.message && std::string(c.answer) != "FAT") {
      EXPECT_EQ(Shown(a, "FAT"), fatBefore);
    }
  }
}

TEST_F(Analyses, ClosingRebuildsTheEditedIngredientsRecord) {
  TMemoryLists lists;
  lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  TIngredientStockRec* wheat = FindIngredient(lists.ClientIngredients, "WHEAT");
  ASSERT_TRUE(wheat);
  TIngredientAnalysis a;
  ASSERT_TRUE(a.ShowAnalysis("WHEAT", "DEMO", &lists.ClientIngredients, wheat->AnalysisLink));
  a.Locked = false;
  a.CellTyped(RowOf(a, "PROTEIN"), "20");
  a.Close();
  double protein = 0;
  for (const TNutrientAmountRec& n : FindIngredient(lists.ClientIngredients, "WHEAT")->Nutrients)
    if (n.NutrientCode == "PROTEIN") protein = n.Amount;
  EXPECT_DOUBLE_EQ(protein, 20);
  EXPECT_FALSE(a.ShowAnalysis("WHEAT", "DEMO", nullptr, 12345));
}

class Grid : public Analyses {
protected:
  void SetUp() override {
    Analyses::SetUp();
    CreateMemoryLists(lists);
    lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  }
  // The cell of an ingredient line and a nutrient line, ingredients as rows.
  static std::string Cell(const TAnalysisGrid& g, const std::string& ingredient, const std::string& nutrient) {
    int row = -1, col = -1;
    for (int r = 2; r < g.RowCount(); ++r)
      if (g.Get(0, r) == ingredient) row = r;
    for (int c = 2; c < g.ColCount(); ++c)
      if (g.Get(c, 0) == nutrient) col = c;
    return g.Get(col, row);
  }
  TMemoryLists lists;
};

TEST_F(Grid, ADietShowsEachIngredientsContributionAndTheTotal) {
  for (const char* code : {"CORN", "WHEAT"}) {
    TIngredientStockRec* rec = FindIngredient(lists.ClientIngredients, code);
    ASSERT_TRUE(rec);
    rec->DryMatter = std::string(code) == "CORN" ? 50 : 100;
    for (TNutrientAmountRec& n : rec->Nutrients)
      if (n.NutrientCode == "PROTEIN") n.Amount = std::string(code) == "CORN" ? 400 : 100;
  }
  TFormulationResult diet;
  diet.ClientCode = "DEMO";
  diet.Included = {{"", "CORN", 0.75}, {"", "WHEAT", 0.25}, {"", "SYNAA", 0, 0, 0, 0, 0, 0, true}};
  struct Case {
    bool dryMatter;
    const char *corn, *wheat, *total;
  };
  for (const Case& c : {Case{false, "300.0", "25.0", "325.0"}, Case{true, "600.0", "25.0", "625.0"}}) {
    TAnalysisGrid g;
    ASSERT_TRUE(g.ShowAnalysisGrid("DEMO", &diet, false, c.dryMatter, lists));
    EXPECT_EQ(g.Caption, "Ingredient Analysis - INGREDIENTS with Stock Records only");
    EXPECT_EQ(g.RowCount(), 2 + 3);  // two fixed, CORN, WHEAT, TOTAL: no line for the group total
    EXPECT_EQ(g.Get(0, 4), "TOTAL");
    EXPECT_EQ(Cell(g, "CORN", "PROTEIN"), c.corn);
    EXPECT_EQ(Cell(g, "WHEAT", "PROTEIN"), c.wheat);
    EXPECT_EQ(Cell(g, "TOTAL", "PROTEIN"), c.total);
    for (int col = 2; col < g.ColCount(); ++col)
      if (g.Get(col, 0) == "PROTEIN") {
        EXPECT_EQ(g.Get(col, 1), "%");
      }
    g.ToggleLocked();
    EXPECT_TRUE(g.Locked);  // a diet's grid stays locked
  }
}

TEST_F(Grid, EditedCellsGoToTheClientsOwnOrTheDefaultAnalysis) {
  lists.AllIngredients = LoadIngredientAnalyses("DEMO", "StockCost", false);
  // An ingredient the client does not stock, with a default analysis of its own.
  double defaultLink = 0;
  ASSERT_TRUE(NewIngredient("NEWING", "ZZ", "New", "made here", 90, defaultLink));
  lists.AllIngredients = LoadIngredientAnalyses("DEMO", "StockCost", false);
  const double wheatLink = FindIngredient(lists.AllIngredients, "WHEAT")->AnalysisLink;
  TAnalysisGrid g;
  ASSERT_TRUE(g.ShowAnalysisGrid("DEMO", nullptr, true, false, lists));
  EXPECT_EQ(g.Caption, "Ingredient Analysis - ALL INGREDIENTS, default analysis");
  g.ToggleLocked();
  ASSERT_FALSE(g.Locked);
  auto at = [&](const std::string& ingredient, const std::string& nutrient) {
    std::pair<int, int> p{-1, -1};
    for (int r = 2; r < g.RowCount(); ++r)
      if (g.Get(0, r) == ingredient) p.second = r;
    for (int c = 2; c < g.ColCount(); ++c)
      if (g.Get(c, 0) == nutrient) p.first = c;
    return p;
  };
  EXPECT_EQ(g.Get(1, at("NEWING", "PROTEIN").second), " # " + rtl::FloatToStr(defaultLink));
  struct Case {
    const char *ingredient, *nutrient, *typed;
    double link;
    bool kept;
    double stored;
  };
  const Case cases[] = {
      {"NEWING", "PROTEIN", "11", defaultLink, true, 11},
      {"WHEAT", "PROTEIN", "13.5", wheatLink, true, 13.5},
      {"WHEAT", "FAT", "", wheatLink, false, 0},
      {"WHEAT", "ZINC", "7", wheatLink, true, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ingredient) + " " + c.nutrient);
    const auto [col, row] = at(c.ingredient, c.nutrient);
    g.CellTyped(col, row, c.typed);
    g.CellLeft(col, row);
    const auto stored = Stored(c.link);
    EXPECT_EQ(stored.count(c.nutrient) == 1, c.kept);
    if (c.kept) {
      EXPECT_DOUBLE_EQ(stored.at(c.nutrient), c.stored);
    }
  }
  // A cell walked through, not typed into, is left as stored.
  const double corn = FindIngredient(lists.AllIngredients, "CORN")->AnalysisLink;
  const double before = Stored(corn).at("AV LYS");
  const auto [col, row] = at("CORN", "AV LYS");
  g.CellLeft(col, row);
  EXPECT_DOUBLE_EQ(Stored(corn).at("AV LYS"), before);
  // Waiting cells are saved on exit.
  g.SaveChangesOnExit();
  const auto [pc, pr] = at("CORN", "PROTEIN");
  g.CellTyped(pc, pr, "9");
  g.CellLeft(pc, pr);
  EXPECT_NE(Stored(corn).at("PROTEIN"), 9);
  g.Close();
  EXPECT_DOUBLE_EQ(Stored(corn).at("PROTEIN"), 9);
  double inMemory = 0;
  for (const TNutrientAmountRec& n : FindIngredient(lists.AllIngredients, "CORN")->Nutrients)
    if (n.NutrientCode == "PROTEIN") inMemory = n.Amount;
  EXPECT_DOUBLE_EQ(inMemory, 9);

  g.Reverse();
  EXPECT_EQ(g.Get(0, 2), lists.NutrientList.front().Code);
  EXPECT_EQ(g.Get(2, 1).rfind(" (Int.# ", 0), 0u);
}

}  // namespace
}  // namespace feeds
