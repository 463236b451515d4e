// Tables made by name, the report list of a simulation, a simulation's best profit for a buyer, and
// the diet specification codes.

#include "frontend/shell/data/tables.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using namespace shell;

TEST_F(CollectionTest, TablesAreNamedInUpperCaseWithoutTheirExtension) {
  struct Case {
    const char* name;
    const char* index;
    const char* table;
    const char* indexName;
  };
  const Case cases[] = {{"DietSpec.DB", "", "DIETSPEC", ""},
                        {"Simulations", "ByLastRunStampDesc", "SIMULATIONS", "BYLASTRUNSTAMPDESC"},
                        {"g1.db", "", "G1", ""}};
  for (const auto& c : cases) {
    auto t = CreateDataTable(c.name, c.index, false);
    EXPECT_EQ(t->TableName, c.table);
    EXPECT_EQ(t->IndexName(), c.indexName);
    EXPECT_EQ(t->DatabaseName, "PXWData");
  }
  auto missing = CreateDataTable("NoSuchTable", "", true);  // no error, left closed
  EXPECT_FALSE(missing->Active());
  auto runs = CreateDataTable("Simulations", "ByLastRunStampDesc", true);
  EXPECT_TRUE(runs->Active());
  CloseAndFreeTable(runs);
  EXPECT_EQ(runs, nullptr);
}

TEST_F(CollectionTest, ReportListHidesTheReportsOfBuyersTheRunDidNotHave) {
  // A few reports of the store: two general, one per buyer.
  {
    db::Table items("pxwreportsetup", "rbItem.db");
    items.Open();
    items.First();
    while (!items.Eof()) items.Delete();
    for (const char* name : {"G1 GROWTH", "REPORT BUYER 1", "REPORT BUYER 2", "REPORT BUYER 3", "SUMMARY"}) {
      items.Append();
      items.FieldByName("FolderId").SetAsInteger(1);
      items.FieldByName("Name").SetAsString(name);
      items.Post();
    }
  }
  db::MemTable current;
  current.SetStructure({db::Field("Buyer2", db::FieldType::Alpha, 20), db::Field("Buyer3", db::FieldType::Alpha, 20)});
  current.Open();
  db::Query reports("pxwreportsetup");
  auto names = [&] {
    std::vector<std::string> out;
    for (reports.First(); !reports.Eof(); reports.Next()) out.push_back(reports.FieldByName("Name").AsString());
    return out;
  };
  struct Case {
    const char* buyer2;
    const char* buyer3;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"B2", "  ", {"G1 GROWTH", "REPORT BUYER 1", "REPORT BUYER 2", "SUMMARY"}},
      {" ", "", {"G1 GROWTH", "REPORT BUYER 1", "SUMMARY"}},
      {"B2", "B3", {"G1 GROWTH", "REPORT BUYER 1", "REPORT BUYER 2", "REPORT BUYER 3", "SUMMARY"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buyer2) + "/" + c.buyer3);
    current.EmptyTable();
    current.AppendRecord({std::string(c.buyer2), std::string(c.buyer3)});
    FillReportList(current, reports);
    EXPECT_EQ(names(), c.listed);
  }
  // The report in hand stays when it is still listed, and is lost when it is not.
  ASSERT_TRUE(reports.Locate("Name", {db::Variant(std::string("REPORT BUYER 3"))}));
  EXPECT_FALSE(FillReportList(current, reports));
  EXPECT_EQ(reports.FieldByName("Name").AsString(), "REPORT BUYER 3");
  current.EmptyTable();
  current.AppendRecord({std::string("B2"), std::string("")});
  EXPECT_TRUE(FillReportList(current, reports));
  EXPECT_EQ(reports.FieldByName("Name").AsString(), "G1 GROWTH");
}

TEST_F(CollectionTest, BestProfitOfARunForABuyer) {
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(1, 4, 0), kNoProfit);  // no table is opened
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(1, 0, 0), kNoProfit);
  db::CreateTable("pxwdata", "g2buyer1.db",
                  {db::Field("simnum", db::FieldType::Long), db::Field("prfpig_1", db::FieldType::Number),
                   db::Field("prfm2d_1", db::FieldType::Number), db::Field("prfpgd_1", db::FieldType::Number)},
                  {}, true);
  db::Table t("pxwdata", "g2buyer1.db");
  t.Open();
  t.AppendRecord({int64_t(7), 10.0, 1.0, -5.0});
  t.AppendRecord({int64_t(7), 30.0, 0.5, -2.0});
  t.AppendRecord({int64_t(8), 99.0, 9.0, 9.0});
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(7, 1, 0), 30);
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(7, 1, 1), 1);
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(7, 1, 2), -2);
  EXPECT_DOUBLE_EQ(MaxBuyerProfit(6, 1, 0), kNoProfit);
  EXPECT_THROW(MaxBuyerProfit(7, 1, 3), rtl::ERangeError);
  EXPECT_ANY_THROW(MaxBuyerProfit(7, 2, 0));  // no g2buyer2 table
}

TEST_F(CollectionTest, DietSpecificationCodesInTableOrder) {
  db::Table specs("pxwdata", "DietSpec.DB");
  specs.Open();
  std::vector<std::string> expected;
  for (specs.First(); !specs.Eof(); specs.Next()) expected.push_back(specs.FieldByName("DietCode").AsString());
  std::vector<std::string> codes{"old"};
  GetDietSpecCodes(codes);
  EXPECT_EQ(codes, expected);
}

TEST_F(CollectionTest, IntegerKeysAndFileYears) {
  auto dataSets = CreateDataTable("dataset", "DSNumNdx", true);
  EXPECT_TRUE(FindIntegerKey(*dataSets, kDemoSow));
  EXPECT_EQ(dataSets->FieldByName("DSNum").AsInteger(), kDemoSow);
  EXPECT_FALSE(FindIntegerKey(*dataSets, 99));
  EXPECT_EQ(FileYearString((home.path() / "none").string()), "");
  EXPECT_EQ(FileYearString((home.path() / "collection" / "SHARED" / "porvex.sqlite").string()).size(), 4u);
  EXPECT_EQ(StripCurrencyText("$1,250.5\xC2\xB0"), "1250.5");
}

}  // namespace
}  // namespace shelltest
