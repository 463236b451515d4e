// The diet specification editor's state and commands and the client copies, on the demonstration
// collection: grids built from the lists, versions loaded and built back, bounds shown in their units,
// saving as new versions and replacing (a refusal leaving the old version), the key rules, the
// commands' questions, and a client's specifications and saved diets copied with their analyses.
#include <algorithm>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "frontend/feeds/engine/clientcopy.h"
#include "frontend/feeds/engine/specedit.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/numtext.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

class SpecEditor : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    Lists();
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }
  void Lists() {
    lists = TMemoryLists{};
    CreateMemoryLists(lists);
    lists.ClientIngredients = LoadClientIngredientList("DEMO", "StockCost");
  }
  static int Rows(const char* table) { return CreateFeedTable(table)->RecordCount(); }
  static double Grow1() { return LatestSpecLink("GROW1", "DEMO"); }
  static const TSpecGridRow* Row(const TDietSpecEditor& e, TSpecGrid grid, const std::string& code) {
    for (const TSpecGridRow& r : e.Grids[grid])
      if (r[colCode] == code) return &r;
    return nullptr;
  }
  static TSpecGridRow& Cells(TDietSpecEditor& e, TSpecGrid grid, const std::string& code) {
    return const_cast<TSpecGridRow&>(*Row(e, grid, code));
  }
  // Calcium and the nutrient group shown in a unit ten times the stored one.
  static void GramsPerKilogram() {
    CreateFeedTable("units")->AppendRecord(
        {std::string("g/kg"), std::string("PROPORTION"), std::string("grams"), 10.0});
    CreateFeedTable("nutsubcl")
        ->AppendRecord({std::string("TENTHS"), std::string("Tenths"), std::string("PROPORTION"), std::string("g/kg")});
    for (auto [table, key, code] :
         {std::tuple{"nutrient", "NutrientCode", "CALCIUM"}, {"nutgroup", "NutGroupCode", "AV SAA"}}) {
      auto t = CreateFeedTable(table);
      ASSERT_TRUE(t->Locate(key, {std::string(code)})) << code;
      t->Edit();
      t->FieldByName("NutSubClassCode").SetAsString("TENTHS");
      t->Post();
    }
  }

  TMemoryLists lists;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(SpecEditor, GridsListAvailableIngredientsFirst) {
  {
    auto stock = CreateFeedTable("stock");
    ASSERT_TRUE(stock->FindKey({std::string("DEMO"), std::string("BARLEY")}));
    stock->Edit();
    stock->FieldByName("StockAmount").SetAsFloat(0);
    stock->Post();
  }
  TDietSpecEditor e;
  ASSERT_TRUE(e.InitUnit("DEMO", false, lists, -1));
  EXPECT_EQ(e.Caption(), "Edit Diet Specification [DEMO:NEW V1]  Internal Link # 0");
  EXPECT_FALSE(e.ReplaceEnabled);
  EXPECT_EQ(e.Grids[sgIngredient].size(), size_t(Rows("ingred")));
  const auto& available = e.AvailableIngredients;
  auto has = [&](const char* code) { return std::find(available.begin(), available.end(), code) != available.end(); };
  EXPECT_TRUE(has("SOYOIL"));    // no stock, but always considered
  EXPECT_TRUE(has("FISHMEAL"));  // a little stock
  EXPECT_FALSE(has("BARLEY"));   // stock 0
  EXPECT_EQ(e.Grids[sgIngredient][size_t(e.AvailableCount)][colCode], "BARLEY");
  EXPECT_EQ(e.Grids[sgIngredient][0][colUnits], "%");
  EXPECT_EQ(e.Grids[sgNutrientGroup].size(), lists.NutrientGroups.size());

  TDietSpecEditor none;
  none.InitUnit("", false, lists, -1);
  EXPECT_EQ(none.Caption(), "Edit Diet Specification [DEFAULT:NEW V1]  Internal Link # 0");
}

TEST_F(SpecEditor, AVersionLoadsIntoTheGridsAndBuildsBackTheSame) {
  TDietSpecEditor e;
  ASSERT_TRUE(e.InitUnit("DEMO", false, lists, Grow1()));
  EXPECT_EQ(e.Caption(), "Edit Diet Specification [DEMO:GROW1 V1]  Internal Link # " + rtl::FloatToStr(Grow1()));
  EXPECT_EQ(e.AmountCaption, "Amount (1t)");
  EXPECT_EQ(Cells(e, sgIngredient, "CANOLA")[colMinimum], "0");  // a stored 0 is shown
  EXPECT_EQ(Cells(e, sgIngredient, "CANOLA")[colMaximum], "10");
  EXPECT_EQ(Cells(e, sgNutrient, "AV LYS")[colRatio], "DE");
  EXPECT_EQ(Cells(e, sgNutrient, "DE")[colMaximum], "");  // no maximum
  TDietSpecPtr stored;
  LoadDietSpecification(stored, Grow1());
  TDietSpecPtr built = e.BuildDietSpec();
  ASSERT_EQ(built->Constraints.size(), stored->Constraints.size());
  // In the grids' row order, each kind together.
  for (const TDietSpecConstraint& b : built->Constraints) {
    auto found = std::find_if(
        stored->Constraints.begin(), stored->Constraints.end(),
        [&b](const TDietSpecConstraint& s) { return s.Code == b.Code && s.ConstraintKind == b.ConstraintKind; });
    ASSERT_NE(found, stored->Constraints.end()) << b.Code;
    const TDietSpecConstraint& s = *found;
    EXPECT_NEAR(b.Minimum, s.Minimum, 1e-12 * (1 + s.Minimum)) << b.Code;
    EXPECT_EQ(b.Maximum >= 5e35, s.Maximum >= 5e35) << b.Code;
    EXPECT_EQ(b.RatioCode, s.RatioCode);
  }
}

TEST_F(SpecEditor, BoundsAreShownInTheirUnitAndStoredInTheStandardOne) {
  GramsPerKilogram();
  Lists();
  TDietSpecification spec;
  spec.ClientCode = "DEMO";
  spec.DietSpecCode = "TENTHS";
  spec.Constraints = {{"CALCIUM", 0, 1.25, 5e37, ""},
                      {"AV SAA", 1, 0, 2.5, ""},
                      {"WHEAT", 2, 0, 40, ""},
                      {"NOSUCH", 0, 1, 2, ""}};
  TDietSpecEditor e;
  e.DSInitFromMemory(spec, false, lists);
  EXPECT_EQ(Cells(e, sgNutrient, "CALCIUM")[colMinimum], "12.5");
  EXPECT_EQ(Cells(e, sgNutrient, "CALCIUM")[colUnits], "g/kg");
  EXPECT_EQ(Cells(e, sgNutrientGroup, "AV SAA")[colMinimum], "");  // 0 from memory is not shown
  EXPECT_EQ(Cells(e, sgNutrientGroup, "AV SAA")[colMaximum], "25");
  EXPECT_EQ(Cells(e, sgIngredient, "WHEAT")[colMaximum], "40");
  Cells(e, sgNutrient, "DE")[colRatio] = "CALCIUM";  // a ratio alone is no bound
  TDietSpecPtr built = e.BuildDietSpec();
  ASSERT_EQ(built->Constraints.size(), 3u);
  EXPECT_DOUBLE_EQ(built->Constraints[1].Minimum, 1.25);
  EXPECT_DOUBLE_EQ(built->Constraints[2].Maximum, 2.5);
  ASSERT_TRUE(e.SaveDietSpec("", false));
  TDietSpecEditor back;
  ASSERT_TRUE(back.InitUnit("DEMO", false, lists, e.DietSpecLink));
  EXPECT_EQ(Cells(back, sgNutrient, "CALCIUM")[colMinimum], "12.5");
  EXPECT_EQ(Cells(back, sgNutrientGroup, "AV SAA")[colMaximum], "25");
  EXPECT_EQ(Cells(back, sgNutrientGroup, "AV SAA")[colMinimum], "");  // an empty cell is stored empty
}

TEST_F(SpecEditor, SavingGivesVersionsAndAsksWhatItNeeds) {
  TDietSpecEditor e;
  e.InitUnit("DEMO", false, lists, -1);
  Cells(e, sgIngredient, "WHEAT")[colMaximum] = "50";

  script.ExpectInput(std::nullopt);
  EXPECT_FALSE(e.SaveAsNewVersion());  // the code asked for, and cancelled
  script.ExpectInput("");
  script.ExpectMessage();
  EXPECT_FALSE(e.SaveAsNewVersion());
  EXPECT_EQ(script.MessageTexts().back(), "You must give a code for the specification");

  script.ExpectInput("NEWSPEC");
  ASSERT_TRUE(e.SaveAsNewVersion());
  EXPECT_EQ(e.Version, 1);
  EXPECT_TRUE(e.ReplaceEnabled);
  ASSERT_TRUE(e.SaveAsNewVersion());
  EXPECT_EQ(e.Version, 2);
  const double second = e.DietSpecLink;

  // A code in use, typed: asked; No saves nothing, Yes the next version with these grids.
  TDietSpecEditor other;
  other.InitUnit("DEMO", false, lists, -1);
  Cells(other, sgIngredient, "CORN")[colMinimum] = "10";
  script.ExpectInput("GROW1");
  script.ExpectMessage(dialogs::mrNo);
  const int versions = Rows("dsver");
  EXPECT_FALSE(other.SaveAsNewDietSpec());
  EXPECT_EQ(script.MessageTexts().back(), "A diet spec with this code already exists. Save as new version?");
  EXPECT_EQ(Rows("dsver"), versions);
  script.ExpectInput("GROW1");
  script.ExpectMessage(dialogs::mrYes);
  ASSERT_TRUE(other.SaveAsNewDietSpec());
  EXPECT_EQ(other.Version, 2);  // the demo's only version is 1
  EXPECT_EQ(LatestSpecLink("GROW1", "DEMO"), other.DietSpecLink);

  // Replacing keeps the link and version.
  Cells(e, sgIngredient, "WHEAT")[colMaximum] = "60";
  ASSERT_TRUE(e.ReplaceCurrentDietSpec());
  EXPECT_EQ(e.DietSpecLink, second);
  EXPECT_EQ(e.Version, 2);
  TDietSpecPtr stored;
  LoadDietSpecification(stored, second);
  ASSERT_EQ(stored->Constraints.size(), 1u);
  EXPECT_EQ(stored->Constraints[0].Maximum, 60);
}

TEST_F(SpecEditor, ReplacingANeverVersionedSpecificationGivesVersion1) {
  TDietSpecification spec;
  spec.ClientCode = "DEMO";
  spec.DietSpecCode = "FRESH";
  spec.Constraints = {{"WHEAT", 2, 0, 40, ""}};
  TDietSpecEditor e;
  e.DSInitFromMemory(spec, false, lists);
  const double next = NewLink("dsver", "DietSpecLink");
  ASSERT_TRUE(e.ReplaceCurrentDietSpec());
  EXPECT_EQ(e.Version, 1);
  EXPECT_EQ(e.DietSpecLink, next);
}

TEST_F(SpecEditor, AReplaceRefusedLeavesTheOldVersion) {
  TDietSpecEditor e;
  ASSERT_TRUE(e.InitUnit("DEMO", false, lists, Grow1()));
  e.ClearAllConstraints();
  EXPECT_EQ(Cells(e, sgIngredient, "CANOLA")[colMaximum], "");
  Cells(e, sgIngredient, "CANOLA")[colMaximum] = "1";
  // Another program (on another host) holds the version's row.
  CreateFeedTable("reclock")->AppendRecord(
      {std::string("dsver"), rtl::FloatToStr(Grow1()) + "\x1f", std::string("elsewhere:1")});
  const int constraints = Rows("dsnutrnt") + Rows("dsingred");
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(e.ReplaceCurrentDietSpec());
  EXPECT_EQ(Rows("dsnutrnt") + Rows("dsingred"), constraints);
  TDietSpecEditor back;
  ASSERT_TRUE(back.InitUnit("DEMO", false, lists, Grow1()));
  EXPECT_EQ(Cells(back, sgIngredient, "CANOLA")[colMaximum], "10");
}

TEST_F(SpecEditor, TheKeyRulesOfTheGrids) {
  TDietSpecEditor e;
  e.InitUnit("DEMO", false, lists, -1);
  struct Case {
    TSpecGrid grid;
    int col;
    const char* cell;
    char key;
    bool accepted;
    char becomes;
  } cases[] = {
      {sgNutrient, colMinimum, "1.5", '.', false, '.'}, {sgNutrient, colMinimum, "15", '.', true, '.'},
      {sgNutrient, colMaximum, "", '-', true, '-'},     {sgIngredient, colMinimum, "", '-', false, '-'},
      {sgIngredient, colMaximum, "", 'a', false, 'a'},  {sgNutrient, colCode, "", '1', false, '1'},
      {sgNutrient, colUnits, "", '1', false, '1'},      {sgNutrient, colRatio, "", 'd', true, 'D'},
      {sgNutrientGroup, colMinimum, "", 8, true, 8},
  };
  for (const Case& c : cases) {
    char key = c.key;
    EXPECT_EQ(e.AcceptKey(c.grid, c.col, c.cell, key), c.accepted) << c.grid << c.col << c.key;
    EXPECT_EQ(key, c.becomes);
  }
  EXPECT_TRUE(e.Modified);

  Cells(e, sgNutrient, "AV LYS")[colRatio] = "DE";
  const int lys = int(Row(e, sgNutrient, "AV LYS") - e.Grids[sgNutrient].data());
  EXPECT_TRUE(e.CheckRatioCell(sgNutrient, lys, true));
  EXPECT_NE(Cells(e, sgNutrient, "AV LYS")[colUnits], "%");
  Cells(e, sgIngredientGroup, e.Grids[sgIngredientGroup][0][colCode])[colRatio] = "NOSUCH";
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(e.CheckRatioCell(sgIngredientGroup, 0, false));
  EXPECT_EQ(script.MessageTexts().back(), "Cannot find ingredient group ratio.");
}

TEST_F(SpecEditor, TheShortListDropsUnboundNutrientsOnly) {
  TDietSpecEditor e;
  ASSERT_TRUE(e.InitUnit("DEMO", false, lists, Grow1()));
  const size_t all = e.Grids[sgNutrient].size();
  EXPECT_EQ(all, lists.NutrientList.size() - lists.NutrientGroups.size());  // no short list
  CreateFeedTable("SRTLSTCM")->AppendRecord({e.DietSpecSortCode, std::string("protein")});
  e.RemoveNutrientsifNotShortListed();
  EXPECT_TRUE(Row(e, sgNutrient, "PROTEIN"));
  EXPECT_TRUE(Row(e, sgNutrient, "DE"));  // bounded
  EXPECT_FALSE(Row(e, sgNutrient, "FAT"));
}

TEST_F(SpecEditor, CommandsAskAndSetTheirState) {
  TDietSpecEditor e;
  ASSERT_TRUE(e.InitUnit("DEMO", false, lists, Grow1()));
  script.ExpectInput("abc");
  script.ExpectMessage();
  script.ExpectInput("2.5");
  e.AskAmount();
  EXPECT_EQ(script.MessageTexts().back(), "abc is not a valid weight");
  EXPECT_EQ(e.MixWeight, 2.5);
  EXPECT_EQ(e.AmountCaption, "Amount (2.5t)");
  script.ExpectInput("DE");
  e.AskOptimalNutrient();
  EXPECT_EQ(e.OptimiseMethod, 'N');
  EXPECT_EQ(e.OptimalCaption, "Optimal Nutrient (DE)");
  e.SetCostPerTonne('W');
  EXPECT_EQ(e.OptimiseNutrientCode, "");
  EXPECT_TRUE(e.AsFedChecked);
  EXPECT_FALSE(e.OptimalChecked);
  e.SetPriceList('N');
  EXPECT_TRUE(e.NewCostChecked);
  EXPECT_FALSE(e.CurrentCostChecked);
  e.SetPriceList('C');
  script.ExpectMessage();
  e.WillThisFormulate();
  EXPECT_EQ(script.MessageTexts().back(), "Formulate OK");
  TFormulationResultPtr r = e.Formulate();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Flags & rfFailed);

  // Closing a modified version asks; Cancel keeps it open, No closes.
  e.Modified = true;
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(e.CanClose());
  script.ExpectMessage(dialogs::mrNo);
  EXPECT_TRUE(e.CanClose());
  script.ExpectMessage(dialogs::mrNo);
  EXPECT_FALSE(e.DeleteThisVersion());
  script.ExpectMessage(dialogs::mrYes);
  EXPECT_TRUE(e.DeleteThisVersion());
  EXPECT_TRUE(e.CanClose());  // deleted: nothing asked
}

class ClientCopy : public SpecEditor {
protected:
  // A saved diet of the demo client: GROW1 formulated and saved twice.
  void SaveDemoDiet() {
    TDietSpecEditor e;
    ASSERT_TRUE(e.InitUnit("DEMO", false, lists, Grow1()));
    TFormulationResultPtr r = e.Formulate();
    ASSERT_TRUE(r);
    r->ClientCode = "DEMO";
    r->DietCode = "GROW1";
    TDietSpecPtr spec = e.BuildDietSpec();
    SaveDiet(*r, false, spec.get());
    SaveDiet(*r, false, spec.get());
  }
  static int VersionsOf(const char* table, const std::string& client) {
    auto t = CreateFeedTable(table);
    int n = 0;
    for (t->First(); !t->Eof(); t->Next()) n += t->FieldByName("ClientCode").AsString() == client;
    return n;
  }
};

TEST_F(ClientCopy, ANewClientGetsAVersionOfEverythingAndItsOwnAnalyses) {
  SaveDemoDiet();
  const int specs = VersionsOf("dietspec", "DEMO");
  script.ExpectMessage();
  const TClientCopyReport report = CopyFeedClient("DEMO", "NEWCLIENT", lists);
  EXPECT_TRUE(report.Copied);
  EXPECT_EQ(report.SpecsCopied, specs);
  EXPECT_EQ(report.DietsCopied, 1);
  EXPECT_EQ(VersionsOf("dsver", "NEWCLIENT"), specs);
  EXPECT_EQ(VersionsOf("dietver", "NEWCLIENT"), 1);
  EXPECT_EQ(script.MessageTexts().back(),
            "Client DEMO copied to NEWCLIENT: " + std::to_string(specs) + " diet specifications and 1 saved diets.");
  TIngredientStockRec source, copy;
  LoadIngredientStockRec("DEMO", "WHEAT", "StockCost", source);
  LoadIngredientStockRec("NEWCLIENT", "WHEAT", "StockCost", copy);
  EXPECT_NE(source.AnalysisLink, copy.AnalysisLink);
  EXPECT_EQ(source.DryMatter, copy.DryMatter);
  auto dietspec = CreateFeedTable("dietspec");
  ASSERT_TRUE(dietspec->FindKey({std::string("NEWCLIENT"), std::string("GROW1")}));
  EXPECT_EQ(dietspec->FieldByName("DietSpecSortCode").AsString(), "GROW1");
  TDietSpecPtr a, b;
  LoadDietSpecification(a, Grow1());
  LoadDietSpecification(b, LatestSpecLink("GROW1", "NEWCLIENT"));
  ASSERT_TRUE(b);
  EXPECT_EQ(a->Constraints.size(), b->Constraints.size());
}

TEST_F(ClientCopy, ACopyOntoItselfIsConfirmedAndAddsAVersionOfEach) {
  SaveDemoDiet();
  const int specVersions = VersionsOf("dsver", "DEMO"), stock = VersionsOf("stock", "DEMO");
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(CopyFeedClient("DEMO", "DEMO", lists).Copied);
  EXPECT_EQ(script.MessageTexts().back(),
            "Client found. Are you sure (ingredient prices \r\nand supply will be replaced)?");
  script.ExpectMessage(dialogs::mrYes);
  script.ExpectMessage();
  EXPECT_TRUE(CopyFeedClient("DEMO", "DEMO", lists).Copied);
  EXPECT_EQ(VersionsOf("dsver", "DEMO"), 2 * specVersions);
  EXPECT_EQ(VersionsOf("dietver", "DEMO"), 3);
  EXPECT_EQ(VersionsOf("stock", "DEMO"), stock);
}

TEST_F(ClientCopy, WhatCannotBeCopiedIsNamedAndTheCopyGoesOn) {
  // GROW2 names a nutrient the lists no longer hold; diet D0 has no version.
  {
    auto t = CreateFeedTable("dsnutrnt");
    t->AppendRecord({LatestSpecLink("GROW2", "DEMO"), std::string("GONE"), 1.0, 5e37, std::string("")});
    CreateFeedTable("diet")->AppendRecord({std::string("DEMO"), std::string("D0")});
  }
  script.ExpectMessage(dialogs::mrCancel);  // the missing nutrient
  script.ExpectMessage();                   // the diet without a version
  script.ExpectMessage();                   // the summary
  const TClientCopyReport report = CopyFeedClient("DEMO", "C2", lists);
  EXPECT_EQ(report.SpecsNotCopied, std::vector<std::string>{"GROW2"});
  EXPECT_EQ(report.DietsNotCopied, std::vector<std::string>{"D0"});
  const auto texts = script.MessageTexts();
  EXPECT_EQ(texts[0], "Error. Nutrient \"GONE\" can no longer be found in Nutrient list.");
  EXPECT_EQ(texts[1], "Saved diet D0 of client DEMO has no version to copy.");
  EXPECT_NE(texts[2].find("Diet specifications not copied: GROW2."), std::string::npos);
  EXPECT_NE(texts[2].find("Saved diets not copied: D0."), std::string::npos);
  EXPECT_GT(report.SpecsCopied, 0);
}

TEST_F(ClientCopy, ASavedDietIsDeletedWithEveryVersion) {
  SaveDemoDiet();
  SaveDemoDiet();
  EXPECT_EQ(VersionsOf("dietver", "DEMO"), 4);
  script.ExpectMessage(dialogs::mrNo);
  DeleteSavedDiet("DEMO", "GROW1", false);
  EXPECT_EQ(VersionsOf("dietver", "DEMO"), 4);
  DeleteSavedDiet("DEMO", "GROW1", true);
  EXPECT_EQ(VersionsOf("dietver", "DEMO"), 0);
  EXPECT_EQ(Rows("dieting"), 0);
  EXPECT_EQ(VersionsOf("diet", "DEMO"), 0);
}

}  // namespace
}  // namespace feeds
