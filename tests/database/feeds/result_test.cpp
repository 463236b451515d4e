// Formulation results against the feed tables of a new collection: saved diet versions (load, save,
// replace, delete), the text and CSV reports against golden files, nutrient contents, costs, the bulk
// ingredient, the basis conversions and the sorts.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/result.h"
#include "platform/db/structure.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"
#include "tests/support/feed_tables.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

// The bytes are compared as they stand, line ends included. A file that can't be opened reads as
// "", so a missing golden file fails against a report that has any text.
std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Dry matter is a percentage here: 80 means 0.8 of the weight. Amounts get only a code and a
// number, so a test that needs a unit on an analysis sets it afterwards.
TIngredientStockRec Stock(const std::string& code, double dm, double cost = 0, double newCost = 0,
                          const std::vector<std::pair<std::string, double>>& amounts = {}) {
  TIngredientStockRec rec;
  rec.IngredientCode = code;
  rec.DryMatter = dm;
  rec.StockCost = cost;
  rec.NewStockCost = newCost;
  for (const auto& [nutrient, amount] : amounts) {
    TNutrientAmountRec a;
    a.NutrientCode = nutrient;
    a.Amount = amount;
    rec.Nutrients.push_back(a);
  }
  return rec;
}

class FormulationResult : public testsupport::HomeTest {
protected:
  void SetUp() override {
    // The collection has to be there before its tables can be emptied; each test gets a new one.
    database::CreateCollection((home.path() / "collection").string());
    testsupport::ClearDemoFeedData();
    ClearDiets();
  }
  static void ClearDiets() {
    for (const char* t : {"diet", "dietver", "dieting"}) db::EmptyTable(kFeedAlias, t);
  }
  // A failure the dialog script recorded fails the test, so a call that will show a message needs
  // ExpectMessage before it.
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }

  static void Add(const char* table, const std::vector<db::Variant>& values) {
    CreateFeedTable(table)->AppendRecord(values);
  }
  static int Rows(const char* table) { return CreateFeedTable(table)->RecordCount(); }
  // A stored version of diet (C1, D1) with one ingredient row.
  static void AddVersion(double link, double version, const std::string& ingredient = "BARLEY") {
    // The link ties the two tables: the ingredient row carries the link of its version, not the
    // client and diet codes.
    Add("dietver", {link, std::string("C1"), std::string("D1"), version});
    Add("dieting", {link, ingredient, 100.0});
  }
  // The shares of WHEAT and SOY add up to 1. GRAINS is a group total and repeats WHEAT's 0.6, so
  // code that counted it as an ingredient would reach 1.6. Version and link are left for SaveDiet
  // to give.
  static TFormulationResult Diet() {
    TFormulationResult r;
    r.ClientCode = "C1";
    r.DietCode = "D1";
    r.DietName = "Diet one";
    r.MixWeight = 2;
    r.DietCost = 500;
    r.Included = {{"", "WHEAT", 0.6, 300, 290, 250, 320, 0, false, 0.1, 0.2},
                  {"", "SOY", 0.4, 800, 780, 700, 900, 0, false, 0, 0},
                  {"", "GRAINS", 0.6, 0, 0, 0, 0, 0, true}};
    r.Excluded = {{"", "PEAS", 450, 440, 12.5, 0.05}};
    r.Flags = rfRounded;
    return r;
  }

  // The scope refers to the script, so the script must be declared first: it is then built before
  // the scope and destroyed after it.
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(FormulationResult, SaveDietGivesVersionsAndLinks) {
  struct Case {
    const char* what;
    bool dietRow;
    std::vector<std::pair<double, double>> stored;  // link, version
    bool replace;
    // What the result carries before the save; the next two are what it must carry afterwards.
    // With (link 12, version 4) and (link 57, version 2) stored, a new version gets 4 + 1 and link
    // 57 + 1: the two maxima come from different rows. A replace with own version 0 takes over the
    // highest version, 4, with its link 12, while a loaded version 3 keeps its own number and
    // link.
    double ownVersion, ownLink;
    double version, link;
    int versionsAfter;
  } cases[] = {
      {"a new diet", false, {}, true, 0, 0, 1, 1, 1},
      {"after version 4 and link 57", true, {{12, 4}, {57, 2}}, false, 0, 0, 5, 58, 3},
      {"replacing from version 0", true, {{12, 4}, {57, 2}}, true, 0, 0, 4, 12, 2},
      {"replacing a loaded version", true, {{12, 4}, {57, 3}}, true, 3, 57, 3, 57, 2},
      {"replacing where no version is", true, {}, true, 0, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The cases share one collection, and rows left from the case before would shift the next
    // version and link.
    ClearDiets();
    if (c.dietRow) Add("diet", {std::string("C1"), std::string("D1")});
    for (auto [link, version] : c.stored) AddVersion(link, version);
    TFormulationResult r = Diet();
    r.Version = c.ownVersion;
    r.DietLink = c.ownLink;
    SaveDiet(r, c.replace, nullptr);
    EXPECT_EQ(r.Version, c.version) << c.what;
    EXPECT_EQ(r.DietLink, c.link) << c.what;
    EXPECT_EQ(Rows("dietver"), c.versionsAfter) << c.what;
    EXPECT_EQ(Rows("diet"), 1) << c.what;
    auto dieting = CreateFeedTable("dieting");
    // Equal bounds limit the count to the rows of this one link. The three are WHEAT, SOY and the
    // excluded PEAS; a BARLEY row left behind would make four.
    dieting->SetRange({c.link}, {c.link});
    EXPECT_EQ(dieting->RecordCount(), 3) << c.what;  // the old version's row is gone, the group total not saved
  }
}

TEST_F(FormulationResult, ASavedDietLoadsBackWithItsIngredientsInTheirPlaces) {
  TDietSpecification spec;
  spec.DietSpecLink = 7;
  TFormulationResult r = Diet();
  SaveDiet(r, false, &spec);
  auto dietver = CreateFeedTable("dietver");
  // The first save into empty tables gets link 1, which is also the key that LoadfromTable takes
  // below.
  ASSERT_TRUE(dietver->FindKey({1.0}));
  EXPECT_EQ(dietver->FieldByName("DietSpecLink").AsFloat(), 7);
  EXPECT_EQ(dietver->FieldByName("COMMENTS").AsString(), "");
  EXPECT_EQ(dietver->FieldByName("Rounded").AsString(), "T");
  EXPECT_EQ(dietver->FieldByName("ManualAdjust").AsString(), "F");
  // The time is kept as the part of a day after the decimal point: 10:30 would be 0.4375.
  EXPECT_DOUBLE_EQ(dietver->FieldByName("VersionTime").AsFloat(), rtl::Frac(r.VersionDate));

  TFormulationResultPtr back = LoadfromTable(1);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->DietName, "Diet one");
  EXPECT_EQ(back->DietSpecCode, "");
  EXPECT_EQ(back->Flags, rfRounded);
  EXPECT_EQ(back->DietCost, 500);
  ASSERT_EQ(back->Included.size(), 2u);
  // Rows come back by ingredient code within the link, so the order of the saved list is lost and
  // WHEAT is now at index 1.
  EXPECT_EQ(back->Included[0].IngredientCode, "SOY");  // the table's order
  EXPECT_DOUBLE_EQ(back->Included[1].Fraction, 0.6);
  EXPECT_EQ(back->Included[1].Cost, 300);
  // The saved cost was 290 before the save. The version keeps the cost it was saved with, 300, and
  // loading gives that as both values.
  EXPECT_EQ(back->Included[1].SavedCost, 300);
  EXPECT_EQ(back->Included[1].LowCost, 250);
  ASSERT_EQ(back->Excluded.size(), 1u);
  EXPECT_EQ(back->Excluded[0].OpportunityCost, 12.5);
  EXPECT_DOUBLE_EQ(back->Excluded[0].InclusionAmount, 0.05);
  EXPECT_EQ(back->Excluded[0].Cost, 450);
  EXPECT_FALSE(LoadfromTable(2));  // no version has that link
}

TEST_F(FormulationResult, AReplaceThatFailsKeepsTheOldVersion) {
  Add("diet", {std::string("C1"), std::string("D1")});
  AddVersion(3, 1, "OLD");
  TFormulationResult r = Diet();
  // The second WHEAT row has the same link and code as the first, so the save fails only when it
  // is already writing ingredient rows.
  r.Included.push_back(r.Included[0]);  // an ingredient twice breaks the ingredient rows' key
  EXPECT_THROW(SaveDiet(r, true, nullptr), rtl::EDatabaseError);
  // Finding OLD under link 3 shows that the version row and its ingredient row both survive, with
  // none of the new rows among them.
  TFormulationResultPtr back = LoadfromTable(3);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Included.size(), 1u);
  EXPECT_EQ(back->Included[0].IngredientCode, "OLD");
  // The caller's result must not claim a version that was never stored.
  EXPECT_EQ(r.Version, 0);
}

TEST_F(FormulationResult, DeletingAVersionTakesItsRowsAndAMissingOneIsSaid) {
  AddVersion(3, 1);
  AddVersion(4, 2);
  EXPECT_TRUE(DeleteDietVersion(3));
  EXPECT_EQ(Rows("dietver"), 1);
  EXPECT_EQ(Rows("dieting"), 1);
  script.ExpectMessage();
  EXPECT_FALSE(DeleteDietVersion(3));
  EXPECT_EQ(script.MessageTexts().back(), "No diet version found with the link number: 3");
}

class Reports : public FormulationResult {
protected:
  // The ending of the name chooses the writer, and the same name is used for the golden file.
  void Check(const TFormulationResult& r, const std::string& name) {
    const std::string file = (home.path() / name).string();
    if (name.ends_with(".csv"))
      WriteResultCSV(file, r);
    else
      WriteResultText(file, r);
    const std::string golden = PORVEX_SOURCE_DIR "/tests/database/feeds/golden/" + name;
    // With the variable set, the present output becomes the golden file before the comparison,
    // which then can't fail on a difference. The temporary stream closes at the end of the
    // statement, so the file is complete when it is read.
    if (std::getenv("PORVEX_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << Text(file);
    EXPECT_EQ(Text(file), Text(golden)) << name;
  }
};

TEST_F(Reports, MatchTheirGoldenFiles) {
  TFormulationResult empty;
  empty.ClientCode = "C1";
  empty.DietCode = "DIET1";
  empty.Version = 2;
  // A fixed date keeps the reports the same on every run.
  empty.VersionDate = rtl::EncodeDate(2026, 3, 4);
  Check(empty, "empty.txt");
  Check(empty, "empty.csv");

  TFormulationResult r = Diet();
  r.DietSpecCode = "GROW1";
  r.Version = 3;
  r.Comments = "hand mixed";
  r.VersionDate = rtl::EncodeDate(2026, 3, 4) + rtl::EncodeTime(10, 30, 0, 0);
  r.Included[0].HighCost = 1e11;  // no upper end
  r.Included[1].LowCost = -2e11;
  // The last row is a group total, so both reports also show how such a row is written.
  r.Nutrients = {{"DE", 13.456, 37.2, "MJ/kg", 1, 0.5},
                 {"LYSINE", 0.95, 526.3, "%", 1, 2e11},
                 {"AMINO", 1234.56, 0.41, "g/kg", 1, 0, true}};
  Check(r, "diet.txt");
  Check(r, "diet.csv");
}

TEST_F(Reports, TheVersionIsWrittenIn23Characters) {
  // A place for the sign, one digit, the point, 14 decimals, E, its sign and four digits make 23.
  // The sign's place is blank unless the number is negative.
  EXPECT_EQ(VersionText23(2), " 2.00000000000000E+0000");
  EXPECT_EQ(VersionText23(12), " 1.20000000000000E+0001");
  EXPECT_EQ(VersionText23(0), " 0.00000000000000E+0000");
  EXPECT_EQ(VersionText23(-1.5), "-1.50000000000000E+0000");
}

TEST_F(FormulationResult, NutrientContentsComeFromTheAnalysesOnEitherBasis) {
  Add("nutsubcl", {std::string("ENERGY"), std::string("Energy"), std::string("ENERGY"), std::string("MJ/kg")});
  Add("units", {std::string("MJ/kg"), std::string("ENERGY"), std::string("MJ per kg"), 1.0});
  Add("nutrient", {std::string("A"), std::string("DE"), std::string("DE"), std::string("ENERGY")});
  Add("nutrient", {std::string("B"), std::string("DRYMATTER"), std::string("DM"), std::string("ENERGY")});
  Add("nutgroup", {std::string("ALLE"), std::string("All energy"), std::string("ENERGY")});
  Add("nutgrcmp", {std::string("ALLE"), std::string("DE")});
  // XNUT belongs to the group but has no row in the nutrient table, so it sorts after the known
  // nutrients.
  Add("nutgrcmp", {std::string("ALLE"), std::string("XNUT")});
  TIngredientStockList stock{Stock("WHEAT", 80, 300, 310, {{"DE", 14}, {"XNUT", 2}, {"DRYMATTER", 80}}),
                             Stock("SOY", 50, 800, 820, {{"DE", 10}}),
                             Stock("WATER", 0, 0, 0, {{"DE", 1}, {"H2O", 100}})};
  stock[0].Nutrients[1].UnitCode = "g";
  stock[0].Nutrients[1].UnitRatio = 1;
  TFormulationResult r = Diet();
  r.Included[0].Fraction = 0.5;
  r.Included[1].Fraction = 0.25;
  r.Included.push_back({"", "WATER", 0.25});
  r.Included.push_back({"", "NOSTOCK", 0.1});
  TGroupList groups;
  std::string missing;
  bool complete = true;
  CalculateNutrientContent(r, stock, groups, missing, complete, false, 'C');
  EXPECT_FALSE(complete);
  // Each missing code is followed by the separator, the last one too. The group total GRAINS has
  // no stock record either but isn't reported.
  EXPECT_EQ(missing, "NOSTOCK, ");
  ASSERT_EQ(r.Nutrients.size(), 5u);
  // Sorted by the nutrient table, then the rest in their order, the group last.
  EXPECT_EQ(r.Nutrients[0].NutrientCode, "DE");
  // 7 + 2.5 + 0.25 = 9.75; NOSTOCK's share of 0.1 adds nothing and the other shares are not scaled
  // up for it.
  EXPECT_DOUBLE_EQ(r.Nutrients[0].Amount, 0.5 * 14 + 0.25 * 10 + 0.25 * 1);
  EXPECT_EQ(r.Nutrients[0].UnitCode, "MJ/kg");
  EXPECT_DOUBLE_EQ(r.Nutrients[0].UnitCost, 500 / r.Nutrients[0].Amount);
  EXPECT_EQ(r.Nutrients[1].NutrientCode, "DRYMATTER");
  // Only WHEAT has a DRYMATTER analysis: 0.5 * 80 = 40. SOY's own DryMatter of 50 is not used
  // here, or the sum would be 52.5.
  EXPECT_EQ(r.DryMatterContent, 40);
  EXPECT_EQ(r.Nutrients[4].NutrientCode, "ALLE");
  EXPECT_TRUE(r.Nutrients[4].IsGroup);
  // XNUT adds 0.5 * 2 = 1 to the energy of DE.
  EXPECT_DOUBLE_EQ(r.Nutrients[4].Amount, r.Nutrients[0].Amount + 1);

  CalculateNutrientContent(r, stock, groups, missing, complete, true, 'C');
  // On dry matter: divided by each share of dry matter; the water adds to nothing it did not start.
  EXPECT_DOUBLE_EQ(r.Nutrients[0].Amount, 0.5 * 14 / 0.8 + 0.25 * 10 / 0.5);
  // H2O is found only in the water and still keeps its entry. The second call replaces the list of
  // the first rather than adding to it.
  EXPECT_EQ(r.Nutrients.size(), 5u);
}

TEST_F(FormulationResult, CostsComeFromThePriceOfTheMode) {
  TIngredientStockList stock{Stock("WHEAT", 80, 300, 310), Stock("PEAS", 0, 400, 410)};
  struct Case {
    char mode;
    bool dm;
    double wheat, peas;
  } cases[] = {{'C', false, 300, 400}, {'N', false, 310, 410}, {'S', false, 290, 440}, {'C', true, 375, 0},
               {'S', true, 362.5, 0},  {'X', false, 999, 999}, {'X', true, 999, 0}};
  for (const Case& c : cases) {
    TFormulationResult r = Diet();
    // 999 shows where a cost was left alone. Mode X changes no price, yet on dry matter PEAS, with
    // none, still goes to 0. For WHEAT in mode C the basis gives 300 / 0.8 = 375.
    r.Included[0].Cost = r.Excluded[0].Cost = 999;
    SetIngredientCosts(r, c.mode, stock, c.dm);
    EXPECT_DOUBLE_EQ(r.Included[0].Cost, c.wheat) << c.mode << c.dm;
    EXPECT_DOUBLE_EQ(r.Excluded[0].Cost, c.peas) << c.mode << c.dm;
    // Without a stock record the cost stays at 800 in every mode, even in S, where the saved cost
    // is 780.
    EXPECT_EQ(r.Included[1].Cost, 800) << "no stock record";
  }
}

TEST_F(FormulationResult, TheBulkIngredientTakesTheRest) {
  TFormulationResult r;
  // B and C tie at 0.4 and the first of them is taken; G is larger but is a group.
  r.Included = {{"", "A", 0.3}, {"", "B", 0.4}, {"", "C", 0.4}, {"", "G", 0.8, 0, 0, 0, 0, 0, true}};
  BalanceBulkIngredient(r);
  EXPECT_EQ(r.BulkIngredientCode, "B");
  EXPECT_EQ(r.BulkIndex, 1);
  r.Included[0].Fraction = 0.1;
  BalanceBulkIngredient(r);
  // 1 - 0.1 - 0.4 = 0.5: once chosen, B stays the bulk ingredient and takes what the others leave.
  EXPECT_DOUBLE_EQ(r.Included[1].Fraction, 0.5);
  EXPECT_DOUBLE_EQ(r.Included[0].Fraction + r.Included[1].Fraction + r.Included[2].Fraction, 1);
  // A is now the largest, but B remains the bulk ingredient and gets 1 - 0.9 - 0.4 = -0.3.
  r.Included[0].Fraction = 0.9;
  BalanceBulkIngredient(r);
  EXPECT_LT(r.Included[1].Fraction, 0);  // it may go below 0
  // A code that isn't in the list clears the choice; this call doesn't pick a new one.
  r.BulkIngredientCode = "GONE";
  BalanceBulkIngredient(r);
  EXPECT_EQ(r.BulkIngredientCode, "");
  EXPECT_EQ(r.BulkIndex, -1);

  TFormulationResult zero;
  // With no share above 0 there is nothing to choose from.
  zero.Included = {{"", "A", 0}, {"", "B", 0}};
  BalanceBulkIngredient(zero);
  EXPECT_EQ(zero.BulkIngredientCode, "");
}

TEST_F(FormulationResult, ConversionsChangeTheBasisAndGoBack) {
  TIngredientStockList stock{Stock("WHEAT", 80), Stock("SOY", 50), Stock("WATER", 0)};
  TFormulationResult r;
  r.MixWeight = 2;
  r.Included = {{"", "WHEAT", 0.5},
                {"", "SOY", 0.4},
                {"", "WATER", 0.05},
                {"", "NOSTOCK", 0.05},
                {"", "GROUP", 0.9, 0, 0, 0, 0, 0, true}};
  script.ExpectMessage();
  ConvertToDryMatter(r, stock);
  // The 0.1 is the weight of the water, 2 * 0.05. NOSTOCK is passed over without a message.
  EXPECT_EQ(script.MessageTexts().at(0), "Note! Ingredient: WATER has no dry matter. 0.1");
  EXPECT_DOUBLE_EQ(r.MixWeight, 2 * (0.5 * 0.8 + 0.4 * 0.5));
  // WHEAT's dry weight is 2 * 0.5 * 0.8 = 0.8, and the new mix weight is 0.8 + 0.4 = 1.2.
  // Ingredients that can't be converted keep their fraction and are left out of that total.
  EXPECT_DOUBLE_EQ(r.Included[0].Fraction, 0.8 / 1.2);
  EXPECT_EQ(r.Included[2].Fraction, 0.05);
  EXPECT_EQ(r.Included[3].Fraction, 0.05);
  EXPECT_EQ(r.Included[4].Fraction, 0.9);
  script.ExpectMessage();
  ConvertToAsFed(r, stock);
  // WHEAT goes back to 1 and SOY to 0.8, so the mix weighs 1.8 and not the first 2: the 0.2 of
  // WATER and NOSTOCK was lost on the way to dry matter.
  EXPECT_NEAR(r.MixWeight, 1.8, 1e-12);
  EXPECT_NEAR(r.Included[0].Fraction, 0.5 / 0.9, 1e-12);
}

TEST_F(FormulationResult, SortsByAmountAndByTheTablesOrders) {
  TFormulationResult r;
  r.ClientCode = "C1";
  r.Included = {{"", "A", 0.2}, {"", "B", 0.5}, {"", "C", 0.2}, {"", "D", 0.1}};
  SortIncludedByAmount(r, false);
  std::string order;
  for (auto& i : r.Included) order += i.IngredientCode;
  // Largest first; A and C are equal and keep their order.
  EXPECT_EQ(order, "BACD");
  Add("stock", {std::string("C1"), std::string("B"), std::string("3")});
  Add("stock", {std::string("C1"), std::string("c"), std::string("1")});
  // Another client's row: if it counted, A would come first.
  Add("stock", {std::string("C2"), std::string("A"), std::string("0")});
  SortIncludedByIngredientSort(r);
  order.clear();
  for (auto& i : r.Included) order += i.IngredientCode;
  // The lower-case c matches C. A and D have no row for this client and follow in the order they
  // had.
  EXPECT_EQ(order, "CBAD");
  SortIncludedByIngredientCode(r);
  order.clear();
  for (auto& i : r.Included) order += i.IngredientCode;
  // Not plain alphabetical order: the ingredients in the client's stock come first by code, and A
  // and D stay behind them.
  EXPECT_EQ(order, "BCAD");

  // The last value is the inclusion amount, which this sort goes by; true puts the smallest first.
  r.Excluded = {{"", "X", 0, 0, 0, 0.1}, {"", "Y", 0, 0, 0, 0.3}};
  SortExcludedByAmount(r, true);
  EXPECT_EQ(r.Excluded[0].IngredientCode, "X");
  SortExcludedByAmount(r, false);
  EXPECT_EQ(r.Excluded[0].IngredientCode, "Y");
}

}  // namespace
}  // namespace feeds
