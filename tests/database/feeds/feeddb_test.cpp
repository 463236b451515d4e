// The feed formulation database on a new collection: table names, settings, links and locks; diet
// specification versions; stock records and analyses; look-up lists; the procedures and the text of
// significant figures.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/feeds/dietspec.h"
#include "database/feeds/feedprocs.h"
#include "database/feeds/feedtab.h"
#include "database/feeds/lookups.h"
#include "database/feeds/memlists.h"
#include "database/feeds/stockrec.h"
#include "platform/db/aliases.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"
#include "platform/db/structure.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/feed_tables.h"
#include "tests/support/temp_home.h"

namespace feeds {
namespace {

// Each test starts on a new collection with the demonstration feed data cleared, so row counts and
// link numbers follow from what the test itself adds.
class FeedDatabase : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection((home.path() / "collection").string());
    testsupport::ClearDemoFeedData();
  }
  // Dialogs are answered by the script, and whatever it recorded as a failure fails the test here,
  // even when the test's own checks passed.
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }

  // Values are given in the order of the table's fields. A shorter list leaves the remaining
  // fields unset, which some tests rely on.
  static void Add(const char* table, const std::vector<db::Variant>& values) {
    CreateFeedTable(table)->AppendRecord(values);
  }
  static int Rows(const char* table) { return CreateFeedTable(table)->RecordCount(); }
  // An ingredient with its default analysis (link) and amounts, and a stock row of client C1 with its
  // own analysis (link + 100).
  static void AddIngredient(const std::string& code, double link, double dm, const std::string& consider, double stock,
                            double cost, double newCost) {
    // The two analyses are made to differ so that a test can tell which one was read. BARLEY with
    // link 1 and dry matter 88 gets a default of 88 with 1 of PHYTASE, and its own analysis 101
    // with 87 and 2. The sort code is the first five letters.
    Add("ingred", {code.substr(0, 5), code, code + " name", link});
    Add("analysis", {link, 45000.0, dm, std::string("default")});
    Add("analdata", {link, std::string("PHYTASE"), 1.0});
    Add("analysis", {link + 100, 45000.0, dm - 1, std::string("own")});
    Add("analdata", {link + 100, std::string("PHYTASE"), 2.0});
    Add("stock",
        {std::string("C1"), code, code.substr(0, 5), link + 100, stock, cost, newCost, consider, 25.0, 25.0, 0.0});
  }

  dialogs::ScriptedDialogs script;
  // Declared after the script it refers to, so it is destroyed first and the dialog service is
  // never left pointing at a script that is gone.
  dialogs::DialogServiceScope scope{script};
};

TEST_F(FeedDatabase, TableNamesInAnyCaseOpenTheSameTable) {
  Add("stock", {std::string("C1"), std::string("X"), std::string("X")});
  for (const char* name : {"stock.db", "STOCK", "stock", "Stock.DB"})
    EXPECT_EQ(CreateFeedTable(name)->RecordCount(), 1) << name;
  std::string name = "kept";
  // Numbers outside the range of tables leave the name as it was: 0 and 31 do nothing, and 30 is
  // still a table.
  FeedTableName(0, name);
  FeedTableName(31, name);
  EXPECT_EQ(name, "kept");
  FeedTableName(30, name);
  EXPECT_EQ(name, "MFIngred");
}

TEST_F(FeedDatabase, SettingsAreAddedWhenMissingAndKeysCompareWithCase) {
  // Reading a missing setting returns the default and also stores it, which the search that
  // follows confirms.
  EXPECT_EQ(ReadParamString("CURRENCY", "$", "currency units"), "$");
  std::string value;
  ASSERT_TRUE(FindParam("CURRENCY", value));
  EXPECT_EQ(value, "$");
  EXPECT_FALSE(FindParam("currency", value));
  Add("param", {std::string("EMPTY"), std::string(""), std::string("d")});
  // An empty stored value reads as the default too, but there the row exists and is not rewritten.
  EXPECT_EQ(ReadParamString("EMPTY", "dflt", "d"), "dflt");
  ASSERT_TRUE(FindParam("EMPTY", value));
  EXPECT_EQ(value, "");  // the row stays empty
  // Text that is no number gives the default. A missing number is stored as text, 8 becoming "8".
  WriteParam("N", "abc", "d");
  EXPECT_EQ(ReadParamInt("N", 7, "d"), 7);
  EXPECT_EQ(ReadParamInt("M", 8, "d"), 8);
  ASSERT_TRUE(FindParam("M", value));
  EXPECT_EQ(value, "8");
  // A capital Y alone counts as yes; a small y does not.
  WriteParam("USEDEFAULTANALYSIS", "y", "");
  EXPECT_FALSE(ParamIsYes("USEDEFAULTANALYSIS"));
  WriteParam("USEDEFAULTANALYSIS", "Y", "");
  EXPECT_TRUE(ParamIsYes("USEDEFAULTANALYSIS"));
}

TEST_F(FeedDatabase, TheFifteenListSettingsAreAddedToAnEmptyParamTableWithTheirDefaults) {
  // Both tables are emptied, so the settings come from the defaults and no unit can be found for
  // them.
  db::EmptyTable(kFeedAlias, "param");
  db::EmptyTable(kFeedAlias, "units");
  TMemoryLists lists;
  CreateMemoryLists(lists);
  EXPECT_EQ(Rows("param"), 15);
  std::string value;
  ASSERT_TRUE(FindParam("DIETVIEWNUTORDER", value));
  EXPECT_EQ(value, "NMAXURTIOZCG");
  EXPECT_EQ(lists.Parameters.MegaWeightRatio, 0);  // no unit "t"
  EXPECT_EQ(lists.Parameters.DietViewSize.x, 1);
  EXPECT_EQ(lists.Parameters.DietViewSize.y, 1);
  // Asking the lists for an unknown unit gives 1, a factor that changes nothing, whereas the
  // missing weight unit above left a ratio of 0.
  EXPECT_EQ(UnitRatioOf(lists, "NOSUCH"), 1.0);
  // The row now exists, so loading keeps its value and does not put the default back; "true" is
  // not read as yes.
  WriteParam("SAVESPECONEXIT", "true", "");
  CreateMemoryLists(lists);
  EXPECT_FALSE(lists.Parameters.SaveSpecOnExit);
}

// A new link is one above those in use, so an empty table gives 1 and a table holding 7 gives 8.
// Each table counts separately.
TEST_F(FeedDatabase, NewLinksStartAt1) {
  EXPECT_EQ(NewLink("analysis", "AnalysisLink"), 1);
  EXPECT_EQ(NewLink("dsver", "DietSpecLink"), 1);
  Add("analysis", {7.0});
  EXPECT_EQ(NewLink("analysis", "AnalysisLink"), 8);
}

TEST_F(FeedDatabase, LocksAreRefusedWhileAnotherProgramHoldsThem) {
  Add("dsver", {3.0, std::string("C1"), std::string("S")});
  auto dsver = CreateFeedTable("dsver");
  // Locking no rows succeeds, so a caller need not check first whether there are any. Unlocking is
  // stricter: the second unlock of the same row fails because no lock is held any more.
  EXPECT_TRUE(LockRecordsWhere(*dsver, "DietSpecLink", "9"));  // no matching row
  EXPECT_TRUE(LockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_TRUE(UnlockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_FALSE(UnlockRecordsWhere(*dsver, "DietSpecLink", "3"));
  // A running program on this host (the test's parent) holds the row.
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  // A lock row holds the table, the key values each followed by the \x1f separator, and the owner
  // as host:process. The parent's process number is used because it is running and is not this
  // program's own, which would not count as another holder.
  Add("reclock", {std::string("dsver"), std::string("3\x1f"), std::string(host) + ":" + std::to_string(getppid())});
  EXPECT_FALSE(LockRecordsWhere(*dsver, "DietSpecLink", "3"));
  // One whose program has ended is free.
  auto locks = CreateFeedTable("reclock");
  locks->First();
  locks->Edit();
  // The same lock is given a process number that stands for no running program. The lock is then
  // taken over, so a program that crashed does not block the row for good.
  locks->FieldByName("Owner").SetAsString(std::string(host) + ":999999999");
  locks->Post();
  EXPECT_TRUE(LockRecordsWhere(*dsver, "DietSpecLink", "3"));
}

// Starts from a new specification's defaults and sets what the tests vary. The code is longer than
// five letters so that the shortened sort code can be seen.
TDietSpecPtr SpecWith(const std::vector<TDietSpecConstraint>& constraints) {
  TDietSpecPtr s;
  NewDietSpecification(s);
  s->ClientCode = "C1";
  s->DietSpecCode = "GROWER1234";
  s->DietSpecName = "Grower";
  s->Constraints = constraints;
  return s;
}

TEST_F(FeedDatabase, ASpecificationIsSavedLoadedAndReplacedAsOneVersion) {
  // Each constraint gives code, kind, minimum, maximum and the code it is a ratio to. The kinds
  // are entered as 2, 0, 3, 1, out of the order in which they are loaded, and 5e37 stands for no
  // maximum.
  TDietSpecPtr s = SpecWith(
      {{"I1", 2, 0, 40, ""}, {"DE", 0, 14, 5e37, ""}, {"G1", 3, 5, 50, ""}, {"NG", 1, 1, 2, "DE"}});
  s->OptimiseMethod = 'N';
  s->OptimiseNutrientCode = "DE";
  ASSERT_TRUE(SaveDietSpecification(*s));
  // Saving fills in the link and the version number in the caller's own object, so a later save of
  // that object replaces this version.
  EXPECT_EQ(s->DietSpecLink, 1);
  EXPECT_EQ(s->Version, 1);
  auto dietspec = CreateFeedTable("dietspec");
  ASSERT_TRUE(dietspec->FindKey({std::string("C1"), std::string("GROWER1234")}));
  EXPECT_EQ(dietspec->FieldByName("DietSpecSortCode").AsString(), "GROWE");

  TDietSpecPtr loaded;
  LoadDietSpecification(loaded, 1);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->OptimiseMethod, 'N');
  EXPECT_EQ(loaded->DietSpecName, "Grower");
  // Grouped as ingredients, ingredient groups, nutrients, nutrient groups.
  std::vector<int> kinds;
  for (const TDietSpecConstraint& c : loaded->Constraints) kinds.push_back(c.ConstraintKind);
  EXPECT_EQ(kinds, (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(loaded->Constraints[3].RatioCode, "DE");

  // After loading, the last constraint is the nutrient group. With it removed, the second save
  // must leave no row in that table and still one, not two, for the nutrient: old rows are cleared
  // before the new are written.
  loaded->Constraints.pop_back();
  ASSERT_TRUE(SaveDietSpecification(*loaded));
  EXPECT_EQ(loaded->DietSpecLink, 1);
  EXPECT_EQ(Rows("dsver"), 1);
  EXPECT_EQ(Rows("dsnutgrp"), 0);
  EXPECT_EQ(Rows("dsnutrnt"), 1);
  EXPECT_EQ(LatestSpecLink("GROWER1234", "C1"), 1);
}

TEST_F(FeedDatabase, EmptyBoundsLoadAsNoLimit) {
  Add("dsver", {5.0, std::string("C1"), std::string("S"), 2.0});
  auto t = CreateFeedTable("dsnutrnt");
  // Just the two key fields are set, so the bounds are truly empty in the table and not stored as
  // 0.
  t->Append();
  t->FieldByName("DietSpecLink").SetAsFloat(5);
  t->FieldByName("NutrientCode").SetAsString("DE");
  t->Post();
  TDietSpecPtr s;
  LoadDietSpecification(s, 5);
  ASSERT_EQ(s->Constraints.size(), 1u);
  EXPECT_EQ(s->Constraints[0].Minimum, 0);
  EXPECT_EQ(s->Constraints[0].Maximum, 5e37);
  // The version row was added with four values. Price list and method are empty there and load as
  // C and W.
  EXPECT_EQ(s->PriceList, 'C');
  EXPECT_EQ(s->OptimiseMethod, 'W');
}

TEST_F(FeedDatabase, ALatestVersionThatIsMissingIsReported) {
  // The answer is queued before the call, as the message is shown while the call runs. The result
  // is then 0, which no stored version uses since links start at 1.
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_EQ(LatestSpecLink("NONE", "C1"), 0);
  EXPECT_EQ(script.MessageTexts().at(0),
            "Rationix could not find the latest version of the Diet Specification. Possibly file corruption. You may "
            "need to restore a backup. (Client/Diet Spec./Version=  C1/NONE/0)");
}

TEST_F(FeedDatabase, AVersionInUseIsNeitherDeletedNorReplaced) {
  TDietSpecPtr s = SpecWith({{"DE", 0, 14, 5e37, ""}});
  ASSERT_TRUE(SaveDietSpecification(*s));
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  // The lock is on a nutrient row of the version, not on the version row itself, so the deletion
  // has to look at the detail rows too. The key has two parts, link 1 and code DE, each closed by
  // the separator.
  Add("reclock",
      {std::string("dsnutrnt"), std::string("1\x1f") + "DE\x1f", std::string(host) + ":" + std::to_string(getppid())});
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(DeleteDietSpecVersion(1));
  script.ExpectMessage(dialogs::mrCancel);
  // The constraints are cleared so that a replacement would remove the nutrient row. That row
  // still being there afterwards shows the refused save wrote nothing.
  s->Constraints.clear();
  EXPECT_FALSE(SaveDietSpecification(*s));
  script.ExpectMessage(dialogs::mrCancel);
  DeleteClientDietSpec("C1", "GROWER1234");
  EXPECT_EQ(Rows("dsver"), 1);
  EXPECT_EQ(Rows("dsnutrnt"), 1);
  EXPECT_EQ(Rows("dietspec"), 1);
  EXPECT_EQ(script.MessageTexts().at(0),
            "Diet specification version 1 is in use by another user. Nothing was deleted.");

  // Without the lock the same call succeeds. Counts cannot be negative, so a sum of 0 means that
  // all three tables are empty.
  db::EmptyTable(kFeedAlias, "reclock");
  DeleteClientDietSpec("C1", "GROWER1234");
  EXPECT_EQ(Rows("dsver") + Rows("dsnutrnt") + Rows("dietspec"), 0);
}

// The feed database of the collection on the test run's database server (PORVEX_TEST_PG): its tables
// copied to a schema of this test's, which feeddata then names.
class FeedDatabaseOnServer : public FeedDatabase {
protected:
  // Builds the collection in files first and then moves the feed tables to the server. When there
  // is no server the skip returns early with schema still empty, which the tear-down relies on.
  // The process number in the schema name keeps test runs at the same time apart.
  void SetUp() override {
    FeedDatabase::SetUp();
    const char* env = std::getenv("PORVEX_TEST_PG");
    if (!env) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    server = env;
    schema = "feeds_" + std::to_string(getpid());
    db::CopyToServer(server, {{schema, kFeedAlias}}, true);
    const std::string folder = db::AliasPath(kFeedAlias);
    // The file alias is removed before the server one is added under the same name. Both new
    // aliases share server and folder, so their order matters for the schema that feeddata gets,
    // and the assertion confirms it before any test writes.
    db::DeleteAlias(kFeedAlias);
    // An alias of the same server and folder before it gives feeddata its schema.
    db::AddAlias({schema, "POSTGRESQL", folder, server});
    db::AddAlias({kFeedAlias, "POSTGRESQL", folder, server});
    ASSERT_EQ(db::ServerSchema(kFeedAlias), schema);
  }
  // This also runs after a skipped set-up, when there is no schema to drop. CASCADE removes the
  // copied tables along with the schema.
  void TearDown() override {
    FeedDatabase::TearDown();
    if (schema.empty()) return;
    db::detail::ServerSession s(server);
    s.ExecScript("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
  }
  // Whether another connection can have the row's lock; it gives it back at once.
  bool OthersCanLock(db::detail::ServerSession& other, const std::string& table, const std::string& record) {
    // The lock is a number worked out from schema, table and record key, so another connection has
    // to build it from the same three parts to meet the same lock.
    const int64_t key = db::detail::RecordLockKey(schema, table, record);
    if (!other.TryLock(key)) return false;
    other.Unlock(key);
    return true;
  }
  std::string server, schema;
};

TEST_F(FeedDatabaseOnServer, LocksAreTheServersAndFreedWhenTheHoldersConnectionEnds) {
  Add("dsver", {3.0, std::string("C1"), std::string("S")});
  auto dsver = CreateFeedTable("dsver");
  // Held by pointer so that the test can end this connection in the middle, which is what frees
  // its locks.
  auto other = std::make_unique<db::detail::ServerSession>(server);
  EXPECT_TRUE(LockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_FALSE(OthersCanLock(*other, "dsver", "3\x1f"));
  EXPECT_TRUE(UnlockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_FALSE(UnlockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_TRUE(OthersCanLock(*other, "dsver", "3\x1f"));

  // Another program holds a row of the version: it is neither locked nor deleted here.
  ASSERT_TRUE(other->TryLock(db::detail::RecordLockKey(schema, "dsver", "3\x1f")));
  EXPECT_FALSE(LockRecordsWhere(*dsver, "DietSpecLink", "3"));
  script.ExpectMessage(dialogs::mrCancel);
  EXPECT_FALSE(DeleteDietSpecVersion(3));
  EXPECT_EQ(Rows("dsver"), 1);
  // Ends the holder's connection without unlocking, as a program that died would.
  other.reset();
  bool had = false;
  // The server may notice the closed connection a little later, so the lock is tried up to 500
  // times at 10 ms, about 5 seconds in all. The loop stops at the first success, leaving the lock
  // held.
  for (int i = 0; i < 500 && !(had = LockRecordsWhere(*dsver, "DietSpecLink", "3")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(had);
  EXPECT_TRUE(UnlockRecordsWhere(*dsver, "DietSpecLink", "3"));
  EXPECT_TRUE(DeleteDietSpecVersion(3));
  EXPECT_EQ(Rows("dsver"), 0);
}

TEST_F(FeedDatabase, StockRecordsChooseTheirAnalysisAndConsiderLetter) {
  // The four rows cover the consider words: IFAVAIL gives 0, NEVER -1 and ALWAYS 1. The word is
  // matched with case, so a small-letter "always" falls back to 0.
  AddIngredient("BARLEY", 1, 88, "IFAVAIL", 10, 300, 320);
  AddIngredient("WHEAT", 2, 89, "NEVER", 0, 310, 0);
  AddIngredient("MAIZE", 3, 87, "ALWAYS", 0, 330, 340);
  AddIngredient("LUPIN", 4, 90, "always", 0, 400, 420);
  Add("ingred", {std::string("PEAS"), std::string("PEAS"), std::string("Peas"), 5.0});
  Add("analysis", {5.0, 45000.0, 86.0});
  Add("analdata", {5.0, std::string("GONE"), 3.0});  // a nutrient not in the nutrient table

  TIngredientStockList list = LoadIngredientAnalyses("C1", "StockCost", false);
  ASSERT_EQ(list.size(), 5u);
  // The expected dry matter is one below the value passed above and PHYTASE is 2, which shows that
  // the client's own analysis was read: BARLEY has 88 by default and 87 of its own. The price is
  // the one in the field named in the call.
  const struct {
    const char* code;
    int consider;
    double dm, phytase, price;
  } cases[] = {{"BARLEY", 0, 87, 2, 300},
               {"LUPIN", 0, 89, 2, 400},
               {"MAIZE", 1, 86, 2, 330},
               {"WHEAT", -1, 88, 2, 310}};
  for (const auto& c : cases) {
    const TIngredientStockRec* r = FindIngredient(list, c.code);
    ASSERT_NE(r, nullptr) << c.code;
    EXPECT_EQ(r->Consider, c.consider) << c.code;
    EXPECT_EQ(r->DryMatter, c.dm) << c.code;
    ASSERT_EQ(r->Nutrients.size(), 1u) << c.code;
    EXPECT_EQ(r->Nutrients[0].Amount, c.phytase) << c.code;
    EXPECT_EQ(r->Nutrients[0].UnitCode, "FTU/g");
    EXPECT_EQ(r->Price, c.price) << c.code;
  }
  EXPECT_EQ(list.back().IngredientCode, "PEAS");  // unstocked ingredients last, default analysis
  // PEAS has one amount, for a nutrient that the nutrient table does not know. It is dropped from
  // the record and the ingredient itself stays.
  EXPECT_TRUE(list.back().Nutrients.empty());

  WriteParam("USEDEFAULTANALYSIS", "Y", "");
  TIngredientStockRec barley;
  // The setting changes the analysis alone: dry matter goes back to the default 88, while stock
  // and price still come from the client's row, the price now from NewStockCost.
  LoadIngredientStockRec("C1", "BARLEY", "NewStockCost", barley);
  EXPECT_EQ(barley.DryMatter, 88);  // the default analysis, with the client's stock and prices
  EXPECT_EQ(barley.StockAmount, 10);
  EXPECT_EQ(barley.Price, 320);
  EXPECT_EQ(LoadIngredientAnalyses("C1", "StockCost", false)[0].DryMatter, 88);
}

TEST_F(FeedDatabase, AStockRowInOtherLetterCaseHidesTheDefaultOnlyWhenAskedTo) {
  Add("ingred", {std::string("OATS"), std::string("OATS"), std::string("Oats"), 6.0});
  Add("stock", {std::string("C1"), std::string("oats"), std::string("OATS"), 6.0, 1.0, 200.0, 210.0,
                std::string("IFAVAIL"), 25.0, 25.0, 0.0});
  // Compared with case, "oats" and "OATS" are two ingredients, so the stock row and the default
  // are both listed. When case is ignored, the stock row stands for both.
  const struct {
    bool ignoringCase;
    std::vector<std::string> codes;
  } cases[] = {{false, {"oats", "OATS"}}, {true, {"oats"}}};
  for (const auto& c : cases) {
    std::vector<std::string> codes;
    for (const TIngredientStockRec& r : LoadIngredientAnalyses("C1", "StockCost", false, c.ignoringCase))
      codes.push_back(r.IngredientCode);
    EXPECT_EQ(codes, c.codes) << c.ignoringCase;
  }
}

TEST_F(FeedDatabase, APriceListOfAnyOtherLetterSwapsThePrices) {
  // A starts at its first price, 300, and B at its second, 410. A swap therefore moves them in
  // opposite directions, to 320 and 400, and a second one brings both back.
  TIngredientStockList list{{"A", 0, 300, 0, {}, 0, 300, 320, 0}, {"B", 0, 410, 0, {}, 0, 400, 410, 0}};
  ApplyPriceList(list, 'X');
  EXPECT_EQ(list[0].Price, 320);
  EXPECT_EQ(list[1].Price, 400);
  ApplyPriceList(list, 'X');
  EXPECT_EQ(list[0].Price, 300);
  EXPECT_EQ(list[1].Price, 410);
  ApplyPriceList(list, 'n');
  EXPECT_EQ(list[0].Price, 320);
  // C sets the first price and does not swap: B stands at 400 after the previous call and must
  // stay there.
  ApplyPriceList(list, 'C');
  EXPECT_EQ(list[1].Price, 400);
}

TEST_F(FeedDatabase, AnalysesAreCopiedUnderANewLink) {
  Add("analysis", {4.0, 45000.0, 88.0, std::string("bare")});
  // The copy takes the next free link, 4 + 1 = 5. An analysis without amounts is copied too, and
  // no amount rows appear.
  EXPECT_EQ(CopyAnalysis(4), 5);
  EXPECT_EQ(Rows("analdata"), 0);
  script.ExpectMessage(dialogs::mrCancel);
  // A missing source gives a message and -1. The row count of 2, the original and its copy, shows
  // that no empty analysis was left behind.
  EXPECT_EQ(CopyAnalysis(99), -1);
  EXPECT_EQ(Rows("analysis"), 2);
  double link = 0;
  EXPECT_TRUE(NewIngredient("NEWONE", "NEW", "New one", "c", 90, link));
  EXPECT_EQ(link, 6);
  script.ExpectMessage(dialogs::mrCancel);
  // The code is now taken, so the second call is refused with a message.
  EXPECT_FALSE(NewIngredient("NEWONE", "NEW", "New one", "c", 90, link));
}

TEST_F(FeedDatabase, SupplyCopiesKeepTheTargetsPricesAndNeverShareAnAnalysis) {
  AddIngredient("BARLEY", 1, 88, "IFAVAIL", 10, 300, 320);
  AddIngredient("WHEAT", 2, 89, "ALWAYS", 5, 310, 330);
  // The target already has BARLEY, with prices of 999 that cannot be mistaken for the source's.
  // WHEAT is missing there, so both ways of copying are covered.
  Add("stock",
      {std::string("C2"), std::string("BARLEY"), std::string("BAR"), 50.0, 1.0, 999.0, 999.0, std::string("NEVER")});
  CopyIngredientSupply("C1", "C2");
  TIngredientStockRec barley, wheat;
  LoadIngredientStockRec("C2", "BARLEY", "StockCost", barley);
  LoadIngredientStockRec("C2", "WHEAT", "StockCost", wheat);
  // For the existing row, amount and consider word come from the source and the price stays. The
  // new WHEAT row takes the source's price and a copy of its analysis under another link: dry
  // matter 88 is that of analysis 102, but the link differs, so editing one client's analysis
  // leaves the other's alone.
  EXPECT_EQ(barley.StockAmount, 10);
  EXPECT_EQ(barley.Consider, 0);
  EXPECT_EQ(barley.Price, 999);
  EXPECT_EQ(wheat.Price, 310);
  EXPECT_EQ(wheat.Consider, 1);
  EXPECT_NE(wheat.AnalysisLink, 102);
  EXPECT_EQ(wheat.DryMatter, 88);
}

TEST_F(FeedDatabase, OneMixIsSubtractedFromLimitedStockOnly) {
  AddIngredient("BARLEY", 1, 88, "IFAVAIL", 10, 300, 320);
  AddIngredient("WHEAT", 2, 89, "ALWAYS", 5e35, 310, 330);
  TFormulationResult r;
  r.ClientCode = "C1";
  r.DietCode = "D1";
  r.MixWeight = 2;
  // BARLEY loses fraction times mix weight, 0.25 * 2 = 0.5, and goes from 10 to 9.5. WHEAT's huge
  // amount stays as it is, and NOSTOCK, without a stock row, is passed over without a further
  // message.
  r.Included = {{"", "BARLEY", 0.25}, {"", "WHEAT", 0.5}, {"", "NOSTOCK", 0.25}};
  script.ExpectMessage();
  SubtractFromInventory(r);
  EXPECT_EQ(script.MessageTexts().at(0), "One Mix of the Diet: D1 has been subtracted from inventory.");
  TIngredientStockRec barley, wheat;
  LoadIngredientStockRec("C1", "BARLEY", "StockCost", barley);
  LoadIngredientStockRec("C1", "WHEAT", "StockCost", wheat);
  EXPECT_EQ(barley.StockAmount, 9.5);
  EXPECT_EQ(wheat.StockAmount, 5e35);
}

TEST_F(FeedDatabase, AddedIngredientsWithoutAmountsAreExcludedAtPrice0) {
  Add("ingred", {std::string("OATS"), std::string("OATS"), std::string("Oats"), 1.0});
  Add("analysis", {1.0, 45000.0, 88.0});
  TFormulationResult r;
  r.ClientCode = "C1";
  r.MixWeight = 1;
  TIngredientStockList prices;
  // The empty lists mean that no amounts or prices were given. The ingredient is still recorded,
  // among the excluded, and its price is added to the list.
  AddIngredientsToResult({"OATS"}, {}, {}, psNewStockCost, r, prices);
  ASSERT_EQ(r.Excluded.size(), 1u);
  EXPECT_EQ(r.Excluded[0].Cost, 0);
  EXPECT_TRUE(r.Included.empty());
  EXPECT_EQ(prices.size(), 1u);
  EXPECT_TRUE(IngredientInResult("OATS", r));
  TIngredientStockRec oats;
  LoadIngredientStockRec("C1", "OATS", "StockCost", oats);
  // Adding the ingredient also gave the client a stock row, with consider 0.
  EXPECT_EQ(oats.Consider, 0);
  EXPECT_NE(oats.AnalysisLink, 1);  // its own copy of the default analysis
  // An amount of 250 becomes the fraction 250 / 1000 = 0.25 of the earlier mix weight of 1. The
  // weight then grows to 1.25, and the fraction is not worked out again against it.
  AddIngredientsToResult({"PEAS"}, {"250"}, {"480"}, psGivenPrice, r, prices);
  ASSERT_EQ(r.Included.size(), 1u);
  EXPECT_EQ(r.Included[0].Fraction, 0.25);
  EXPECT_EQ(r.Included[0].Cost, 480);
  EXPECT_EQ(r.MixWeight, 1.25);
}

TEST_F(FeedDatabase, SignificantFigures) {
  struct Case {
    int figures;
    double value;
    const char* text;
  };
  // Figures count from the first digit that is not zero: 1234.5 at three is 1230. Whole results
  // still show ".0", unneeded zeros are not added (12.5 at four stays "12.5"), and rounding may
  // add a digit, as 99.6 at two gives 100. Zero and very large values give an empty text.
  const Case cases[] = {
      {3, 1234.5, "1230.0"}, {3, 0.001234, "0.00123"}, {4, 12.5, "12.5"},         {4, -0.5, "-0.5"}, {3, 0, ""},
      {3, 6e34, ""},         {2, 99.6, "100.0"},       {6, 0.1234567, "0.123457"}};
  for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.figures, c.value), c.text) << c.value;
}

TEST_F(FeedDatabase, UnitLookUps) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"g/MJ", "g", "MJ"}, {"%", "", ""}, {"MJ", "MJ", ""}};
  for (const Case& c : cases) {
    // Both texts start as "x", so an output that the call left untouched would be noticed. A per
    // cent sign gives two empty parts, while a lone unit fills the first.
    std::string a = "x", b = "x";
    SplitUnitPair(c.text, a, b);
    EXPECT_EQ(a, c.first) << c.text;
    EXPECT_EQ(b, c.second) << c.text;
  }
  std::string text;
  // With no settings stored, the text is built from the defaults for currency and weight.
  db::EmptyTable(kFeedAlias, "param");
  FeedCostUnitText(text);
  EXPECT_EQ(text, "$/t");
  WriteParam("FEEDCOSTWEIGHT", "t", "");
  FeedCostUnitText(text);
  EXPECT_EQ(text, "$/t");
  WriteParam("CURRENCY", "AU$", "");
  FeedCostUnitText(text);
  EXPECT_EQ(text, "AU$/t");
  NutrientUnitCode("NOSUCH", text);
  // An unknown nutrient gives a single blank, not an empty text.
  EXPECT_EQ(text, " ");
  NutrientUnitCode("PHYTASE", text);
  EXPECT_EQ(text, "FTU/g");
  double factor = 0;
  // Like units cancel out, so the ratio is shown as ":" with a factor of 1.
  EXPECT_TRUE(RatioUnitsFromTables("PHYTASE", "PHYTASE", text, factor));
  EXPECT_EQ(text, ":");
  EXPECT_EQ(factor, 1.0);
  script.ExpectMessage();
  EXPECT_FALSE(RatioUnitsFromTables("PHYTASE", "NOSUCH", text, factor));
  EXPECT_EQ(script.MessageTexts().at(0), "Unable to locate Ratio Nutrient/Nutrient Group NOSUCH");
  // A proportion over an energy picks the "g/MJ" setting. One per cent is 0.01 kg per kg, or 10 g
  // per kg; against 1 MJ per kg that is 10 g/MJ, the factor expected.
  TNutrientAnalysisRecord de{"DE", "DE", "ENERGY", 1, "MJ/kg", 0, 0}, lys{"LYS", "AA", "PROPORTION", 1, "%", 0, 0};
  RNParameters p;
  p.RatioEnergyPropUnit = "MJ/kg";
  p.RatioPropEnergyUnit = "g/MJ";
  const std::vector<TUnitRecord> units{{"MJ", 1, "ENERGY"}, {"g", 0.001, "MASS"}, {"kg", 1, "MASS"}};
  EXPECT_TRUE(RatioUnitsFromLists(&lys, &de, p, units, factor, text));
  EXPECT_EQ(text, "g/MJ");
  EXPECT_NEAR(factor, 10, 1e-12);
  // Without a second nutrient there is no ratio: the call returns false and resets the factor to
  // 1, clearing the 10 left by the call before.
  EXPECT_FALSE(RatioUnitsFromLists(&lys, nullptr, p, units, factor, text));
  EXPECT_EQ(factor, 1.0);
}

}  // namespace
}  // namespace feeds
