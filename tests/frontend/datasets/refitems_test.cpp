// The reference items on the demo collection: copies, the data sets that use an item, their
// reassignment, deletes, and the round trip through an exchange folder.

#include <gtest/gtest.h>

#include "frontend/datasets/refitems.h"
#include "frontend/datasets/transfer.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using namespace datasets;

// The two Check methods hold whole test bodies, so that the same steps run on this fixture and on
// its database server variant. Count and Number read through tables of their own, while Goto moves
// the data module's list table.
class RefItemsTest : public shelltest::ModuleTest {
protected:
  static int Count(const char* table, const char* field, int64_t value) {
    return Rows("pxwdata", table, std::string(field) + " = " + std::to_string(value));
  }
  // Returns 0 for a code that is not in the list; the tests use this to show that an item is
  // missing.
  static int64_t Number(TRefItem item, const std::string& code) {
    const TRefItemInfo& info = RefItemInfo(item);
    db::Table t("pxwdata", info.listTable);
    t.Open();
    return t.Locate(info.codeField, {db::Variant(code)}) ? t.FieldByName(info.keyField).AsInteger() : 0;
  }
  // CopyRefItem and DeleteRefItem get no source code as an argument: they act on the row this
  // leaves current.
  bool Goto(TRefItem item, const std::string& code) {
    return RefListTable(*dm, item).Locate(RefItemInfo(item).codeField, {db::Variant(code)});
  }
  void CheckItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes();
  void CheckReferringDataSetsAreReassignedTogether();
};

TEST_F(RefItemsTest, CopiesTakeEveryDetailRowUnderAFreeCode) {
  struct Case {
    TRefItem item;
    std::string code, copy, taken;  // taken: a code the list holds, as typed
  };
  // Each item kind keeps its details in another table, so all three are tried. The list holds
  // LEANSOW, and "leansow" must still count as taken.
  const Case cases[] = {
      {TRefItem::Buyer, "DEMO PROCESSOR", "DEMO COPY", "LEAN PREMIUM"},
      {TRefItem::Climate, "DEMOCLIM", "CLIMCOPY", "DEMOCLIM"},
      {TRefItem::Genotype, "LEAN", "LEANCOPY", "leansow"},  // genotypes whatever the case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const TRefItemInfo& info = RefItemInfo(c.item);
    ASSERT_TRUE(Goto(c.item, c.code));
    const int64_t from = Number(c.item, c.code);
    const int rows = Count(info.detailTable, info.keyField, from);
    // The refused copy comes first and must leave the list on its row, because the real copy
    // starts from there.
    EXPECT_FALSE(CopyRefItem(*dm, *memory, c.item, c.taken));
    ASSERT_TRUE(CopyRefItem(*dm, *memory, c.item, c.copy));
    const int64_t to = Number(c.item, c.copy);
    ASSERT_GT(to, 0);
    EXPECT_NE(to, from);
    // Without this, a source with no detail rows would let the next check pass as 0 equal to 0.
    EXPECT_GT(rows, 0);
    EXPECT_EQ(Count(info.detailTable, info.keyField, to), rows);
  }
}

void RefItemsTest::CheckReferringDataSetsAreReassignedTogether() {
  const auto users = ReferringDataSets(TRefItem::Buyer, 1);
  ASSERT_FALSE(users.empty());
  EXPECT_EQ(users[0].client, "DEMO");
  // GROWER has an alternative buyer row for each of the two buyers.
  db::Table alt("pxwdata", "alternativebuyers");
  alt.Open();
  // Makes a second row for buyer 2 in data set 1, so the reassignment below has to cope with rows
  // that end up alike.
  alt.AppendRecord({db::Variant(int64_t{1}), db::Null, db::Variant(int64_t{2})});
  ASSERT_EQ(Count("alternativebuyers", "DSNum", 1), 3);
  std::vector<int64_t> all;
  // Passes all users of buyer 1 at once, so the list must be empty afterwards.
  for (const auto& u : ReferringDataSets(TRefItem::Buyer, 1)) all.push_back(u.dsnum);
  ReassignDataSets(TRefItem::Buyer, all, 2);
  EXPECT_TRUE(ReferringDataSets(TRefItem::Buyer, 1).empty());
  // The row of buyer 1 now names buyer 2 and joins the two that already did: 1 + 2 = 3, so equal
  // rows are neither merged nor dropped.
  EXPECT_EQ(Rows("pxwdata", "alternativebuyers", "DSNum = 1 and BuyerNum = 2"), 3);

  // Climates are used through both kinds of pen climate period, listed by description.
  std::vector<std::string> codes;
  for (const auto& u : ReferringDataSets(TRefItem::Climate, 1)) codes.push_back(u.dataSet);
  // The comparison covers the order as well, and each data set is listed once.
  EXPECT_EQ(codes, (std::vector<std::string>{"TVXCASTR", "SOW", "TVXGILT", "GROWER", "GROWREC", "GROWWINTER",
                                             "GROWSUMMER", "SICKGROWER", "SOWREC"}));
  EXPECT_EQ(ReferringDataSets(TRefItem::Genotype, 1).size(), 9u);
}

TEST_F(RefItemsTest, ReferringDataSetsAreReassignedTogether) { CheckReferringDataSetsAreReassignedTogether(); }

// The data sets' clients read from the feeds' tables on the same server.
using RefItemsTestOnServer = shelltest::OnServer<RefItemsTest>;
TEST_F(RefItemsTestOnServer, ReferringDataSetsAreReassignedTogether) { CheckReferringDataSetsAreReassignedTogether(); }

TEST_F(RefItemsTest, ADeletedGenotypeTakesItsFactorsAndTheLastItemStays) {
  ASSERT_TRUE(Goto(TRefItem::Genotype, "LEANSOW"));
  const int64_t number = Number(TRefItem::Genotype, "LEANSOW");
  ASSERT_GT(Count("genotypefactors", "GenotypeNum", number), 0);
  // The first delete is answered No and must leave list row and factors in place; the same row is
  // then deleted with Yes.
  script.ExpectMessage(dialogs::mrNo);
  EXPECT_FALSE(DeleteRefItem(*dm, TRefItem::Genotype));
  EXPECT_GT(Count("genotypefactors", "GenotypeNum", number), 0);
  script.ExpectMessage(dialogs::mrYes);
  EXPECT_TRUE(DeleteRefItem(*dm, TRefItem::Genotype));
  EXPECT_EQ(Number(TRefItem::Genotype, "LEANSOW"), 0);
  EXPECT_EQ(Count("genotypefactors", "GenotypeNum", number), 0);

  // The rule for the last item is tested only if the list really has a single climate.
  ASSERT_EQ(Rows("pxwdata", "climlist"), 1);
  // One message and no question: the delete is refused before any confirmation is asked.
  script.ExpectMessage();
  EXPECT_FALSE(DeleteRefItem(*dm, TRefItem::Climate));
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to delete the last record !");
}

void RefItemsTest::CheckItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes() {
  const std::string folder = home.folder("exchange").string();
  // The result lists the codes that were not found. An unknown code in the middle does not stop
  // the export, and the buyer table in the folder still gets its 2 rows.
  EXPECT_EQ(ExportRefItems(TRefItem::Buyer, {"LEAN PREMIUM", "NO SUCH", "DEMO PROCESSOR"}, folder),
            std::vector<std::string>{"NO SUCH"});
  EXPECT_TRUE(ExportRefItems(TRefItem::Climate, {"DEMOCLIM"}, folder).empty());
  // The numbers are kept as plain integers.
  EXPECT_EQ(db::ReadFieldDefs("pxwdata", folder + "/climlist")[1].type, db::FieldType::Long);
  EXPECT_EQ(Rows("pxwdata", folder + "/climaterec", "ClimateRecNum = 1"), Count("climaterec", "ClimateRecNum", 1));
  EXPECT_EQ(Rows("pxwdata", folder + "/buyer"), 2);

  std::string alias;
  CreateTempAlias(alias);
  // The import reads through an alias, so the exchange folder is given one of its own.
  SetAliasPath(alias, folder);
  // Each pair gives the code in the folder and the code to import it under; an empty result means
  // nothing was refused.
  EXPECT_TRUE(ImportRefItems(TRefItem::Buyer, alias, {{"DEMO PROCESSOR", "BACK AGAIN"}}).empty());
  EXPECT_TRUE(ImportRefItems(TRefItem::Climate, alias, {{"DEMOCLIM", "CLIMBACK"}}).empty());
  const int64_t buyer = Number(TRefItem::Buyer, "BACK AGAIN"), climate = Number(TRefItem::Climate, "CLIMBACK");
  // The new buyer has a number of its own but must have as many weight classes as buyer 1, from
  // which it was exported.
  EXPECT_EQ(Count("buyerschedule", "BuyerNum", buyer), Count("buyerschedule", "BuyerNum", 1));
  EXPECT_EQ(Count("climaterec", "ClimateRecNum", climate), Count("climaterec", "ClimateRecNum", 1));

  // An existing buyer: its weight classes of equal limits overwritten, its others kept.
  db::Table sched("pxwdata", "buyerschedule");
  sched.Open();
  // A weight class with limit 999 that the folder does not have, to show later that the import
  // leaves such rows alone.
  sched.AppendRecord({db::Variant(buyer), db::Variant(999.0)});
  ASSERT_TRUE(sched.Locate("BuyerNum", {db::Variant(buyer)}));
  // The limit is remembered because it identifies the class that the import is to overwrite; FC1
  // is then changed to 1.0 to make the overwriting visible.
  const double limit = sched.FieldByName("WEIGHTLIM").AsFloat();
  Set(sched, {{"FC1", db::Variant(1.0)}});
  EXPECT_TRUE(ImportRefItems(TRefItem::Buyer, alias, {{"DEMO PROCESSOR", "BACK AGAIN"}}).empty());
  // Importing under a code that exists updates that buyer and keeps its number, so data sets that
  // refer to it stay valid.
  EXPECT_EQ(Number(TRefItem::Buyer, "BACK AGAIN"), buyer);
  // The import wrote through other tables, so this one is refreshed before its rows are looked up.
  sched.Refresh();
  ASSERT_TRUE(sched.Locate("BuyerNum;WEIGHTLIM", {db::Variant(buyer), db::Variant(limit)}));
  EXPECT_NE(sched.FieldByName("FC1").AsFloat(), 1.0);
  EXPECT_TRUE(sched.Locate("BuyerNum;WEIGHTLIM", {db::Variant(buyer), db::Variant(999.0)}));

  // A record that breaks the climate rules refuses its climate, and nothing is imported.
  db::Table bad(alias, "climaterec");
  bad.Open();
  // Spoils the first climate record in the folder, not in the collection, so that the import
  // itself has to notice it.
  bad.Edit();
  bad.FieldByName("Humidity").SetAsFloat(140);
  bad.Post();
  const int before = Rows("pxwdata", "climaterec");
  // The refused climate is reported by its code in the folder, not by the new code.
  EXPECT_EQ(ImportRefItems(TRefItem::Climate, alias, {{"DEMOCLIM", "OTHER"}}), std::vector<std::string>{"DEMOCLIM"});
  EXPECT_EQ(Number(TRefItem::Climate, "OTHER"), 0);
  // The row count shows that no detail rows were left behind, which the missing list entry alone
  // would not prove.
  EXPECT_EQ(Rows("pxwdata", "climaterec"), before);
  // The table is open through the alias, so it is closed before the alias is removed.
  bad.Close();
  db::RemoveSessionAlias(alias);

  // The collection's own folders are refused by their real paths.
  EXPECT_TRUE(IsAliasFolder(folders.pxwdata + "/."));
  EXPECT_FALSE(IsAliasFolder(folder));
  // Unlike an unknown code, a folder of the collection itself is refused with an exception, as it
  // would be both source and target.
  EXPECT_THROW(ExportRefItems(TRefItem::Buyer, {"LEAN PREMIUM"}, folders.pxwdata), rtl::Exception);
}

TEST_F(RefItemsTest, ItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes) {
  CheckItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes();
}

// From a collection whose tables are on a database server to a folder and back.
TEST_F(RefItemsTestOnServer, ItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes) {
  // The folder's side stays file tables here, so the steps also cover copying between the two
  // kinds of storage.
  CheckItemsGoThroughAnExchangeFolderAndComeBackUnderNewCodes();
}

}  // namespace
