// Record copies: field by field across kinds, auto-increment numbers never copied, bounds kept, and
// whole data sets copied to another client in one transaction.

#include "frontend/shell/data/reccopy.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/keyviolation.h"
#include "platform/db/names.h"
#include "platform/rtl/datetime.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

using FT = db::FieldType;
using namespace shell;

// The rows are matched by field name: "Gone" exists only in the source and "Extra" only in the
// target, and neither stops the copy. The shared fields cover a same-kind pair, pairs that
// convert, and one that can't.
TEST(RecordCopy, FieldsOfDifferingKindsTravelThroughTheirText) {
  db::MemTable from, to;
  from.SetStructure({db::Field("Num", FT::Long), db::Field("Text", FT::Alpha, 10), db::Field("Day", FT::Date),
                     db::Field("Real", FT::Number), db::Field("Word", FT::Alpha, 10), db::Field("Id", FT::AutoInc),
                     db::Field("Gone", FT::Number)});
  to.SetStructure({db::Field("Num", FT::Alpha, 10), db::Field("Text", FT::Number), db::Field("Day", FT::Timestamp),
                   db::Field("Real", FT::Number), db::Field("Word", FT::Number), db::Field("Id", FT::AutoInc),
                   db::Field("Extra", FT::Alpha, 5)});
  from.Open();
  to.Open();
  const rtl::TDateTime day = rtl::EncodeDate(2024, 7, 1);
  // Null in Id lets the table number the rows 1, 2 and 3, so the last row carries a number that
  // differs from the 1 the empty target will give.
  for (int i = 0; i < 3; ++i)
    from.AppendRecord({int64_t(42), std::string("12.5"), day, 1.5, std::string("abc"), db::Null, 7.0});
  from.Last();
  to.Append();
  // Set before the copy, so that a value which can't be converted is seen to leave the target's
  // own 9 in place rather than clear it or turn it into zero.
  to.FieldByName("Word").SetAsFloat(9);
  // The copy only fills the row that Append opened; posting it is left to the caller.
  MyAssignRecord(from, to);
  to.Post();
  EXPECT_EQ(to.FieldByName("Num").AsString(), "42");
  EXPECT_DOUBLE_EQ(to.FieldByName("Text").AsFloat(), 12.5);
  EXPECT_DOUBLE_EQ(to.FieldByName("Day").AsDateTime(), day);
  EXPECT_DOUBLE_EQ(to.FieldByName("Real").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(to.FieldByName("Word").AsFloat(), 9);  // "abc" does not go into a number
  EXPECT_EQ(to.FieldByName("Id").AsInteger(), 1);         // its own number, not the source's 3
  EXPECT_TRUE(to.FieldByName("Extra").IsNull());
}

TEST(RecordCopy, ListedNamesAndNamesInsideThemAreNotCopied) {
  db::MemTable t;
  t.SetStructure(
      {db::Field("Set", FT::Alpha, 5), db::Field("DataSet", FT::Alpha, 5), db::Field("Other", FT::Alpha, 5)});
  t.Open();
  t.AppendRecord({std::string("s"), std::string("d"), std::string("o")});
  // The name test is by containment: "Set" is part of the listed "DataSet", so it is skipped too.
  // With 0 as the last argument the value "new" is not written either, and DataSet ends up null.
  ASSERT_TRUE(DuplicateRecordWithValues(t, {"DataSet"}, {db::Variant(std::string("new"))}, 0));
  EXPECT_EQ(t.RecordCount(), 2);
  // The new row is the current one after the call. Reading null here, where the first row holds
  // "s", shows that.
  EXPECT_TRUE(t.FieldByName("Set").IsNull());
  EXPECT_TRUE(t.FieldByName("DataSet").IsNull());
  EXPECT_EQ(t.FieldByName("Other").AsString(), "o");
}

TEST(RecordCopy, KeyViolationMessages) {
  // Table names are matched without regard to case and may carry their extension. A table without
  // a message of its own gets the general text instead of an empty one.
  EXPECT_EQ(GetKeyViolationMessage("BUYER.DB"), "Unable to save: Duplicate buyer code");
  EXPECT_EQ(GetKeyViolationMessage("climlist.db"), "Unable to save: Duplicate climate code");
  EXPECT_EQ(GetKeyViolationMessage("sales.db"),
            "Unable to determine database name which caused a key violation error !");
  // The name also works without an extension. The second check uses a name close to climlist.db,
  // which has a message, to show that a similar name isn't enough.
  EXPECT_TRUE(IsKeyViolationTable("DataSet"));
  EXPECT_FALSE(IsKeyViolationTable("climate.db"));
}

class CopyTest : public ModuleTest {
protected:
  // The base set-up comes first because the tables opened here belong to the collection it
  // prepares. The row is located again after the append so that CltNum is read from the stored
  // client.
  void SetUp() override {
    ModuleTest::SetUp();
    db::Table clients("feeddata", "client.db");
    clients.Open();
    clients.AppendRecord({std::string("COPY")});
    ASSERT_TRUE(clients.Locate("ClientCode", {db::Variant(std::string("COPY"))}));
    target = clients.FieldByName("CltNum").AsInteger();
  }
  // Number of the client added in SetUp, who owns no data sets until a test copies one to it.
  int64_t target = 0;
};

TEST_F(CopyTest, DuplicatingARecordKeepsTheBoundsAndGivesANewNumber) {
  db::Table& pens = dm->GHousTbl;
  pens.First();
  db::Field& area = pens.FieldByName("PENAREA");
  area.MinValue = 7;  // the first pen's 6.5 lies outside: the copy must not trip over it
  area.MaxValue = 20;
  // Taken before the copy, as the new pen must get exactly the next number. The table name is
  // accepted with or without its extension and in either case.
  const int64_t before = GetMaxHNum(*dm, "ghouse.db");
  // The copy takes all its values from the current pen except PENNNUMBER, which becomes 9, so it
  // doesn't repeat the source pen's number.
  DuplicateRecord(pens, db::Variant(9.0), "PENNNUMBER");
  // The bounds must not hinder the copying of 6.5, yet they have to be back at 7 and 20
  // afterwards, or later input on this field would go unchecked.
  EXPECT_DOUBLE_EQ(area.MinValue, 7);
  EXPECT_DOUBLE_EQ(area.MaxValue, 20);
  EXPECT_EQ(GetMaxHNum(*dm, "GHOUSE"), before + 1);
  EXPECT_EQ(Rows("pxwdata", "ghouse", "DSNum = 1"), 4);
  EXPECT_EQ(Rows("pxwdata", "ghouse", "PENNNUMBER = 9 and PENAREA = 6.5"), 1);
  // Only a plain table name is accepted; one with further SQL after it raises an error instead of
  // reaching the query.
  EXPECT_THROW(GetMaxHNum(*dm, "ghouse; drop table pig"), rtl::EDatabaseError);
}

TEST_F(CopyTest, MasterCopiedWithItsDetailsLinkedToTheCopy) {
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  dm->GHousTbl.First();
  // The climate table follows the current pen, so this counts the periods of the first pen only.
  // The position set in the two lines before decides the number.
  const int periods = dm->GClimateTbl.RecordCount();
  const int pens = Rows("pxwdata", "ghouse");
  // The two memory tables are working space for the master and the detail rows. The 9 goes into
  // the copied pen's PENNNUMBER.
  DuplicateMasterWithDetails(dm->GHousTbl, dm->GClimateTbl, memory->MTableLevel1, db::Variant(9.0), "PENNNUMBER",
                             memory->MTableLevel2);
  EXPECT_EQ(Rows("pxwdata", "ghouse"), pens + 1);
  // The new pen has the highest number, which makes it the key for finding the copied periods.
  // They must hang on this number and not on the source pen's.
  const int64_t pen = GetMaxHNum(*dm, "ghouse");
  EXPECT_EQ(Rows("pxwdata", "gclimate", "DSNum = 1 and HNum = " + std::to_string(pen)), periods);
  // Screen updates must be switched on again and the detail buffer closed, or linked controls
  // would stay frozen and the next copy would meet an open table.
  EXPECT_FALSE(dm->GClimateTbl.ControlsDisabled());
  EXPECT_FALSE(memory->MTableLevel2.Active());
}

TEST_F(CopyTest, DataSetCopiedToAnotherClientWithEveryRowAndItsPensClimates) {
  ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{kDemoGrower})}));
  // Three climate periods on the first pen.
  dm->GHousTbl.First();
  // Each pass copies the last period and gives it the next CLIMATEREC. Starting from one period,
  // the pen ends with 1, 2 and 3.
  for (double order : {2.0, 3.0}) {
    dm->GClimateTbl.Last();
    DuplicateRecord(dm->GClimateTbl, db::Variant(order), "CLIMATEREC");
  }
  ASSERT_EQ(dm->GClimateTbl.RecordCount(), 3);
  // A screen's filter on the breeder feeding table must not thin the copy.
  dm->bFeedTbl.SetFilter("Parity = 99");
  dm->bFeedTbl.SetFiltered(true);
  // Kept for comparison: the copy carries the same code as its source, which is accepted because
  // the target client has no data set of that code yet.
  const std::string code = dm->PorvexDataSet.FieldByName("DATASET").AsString();
  const auto rows = [&](const char* table, int64_t dsnum) {
    return Rows("pxwdata", table, "DSNum = " + std::to_string(dsnum));
  };

  ASSERT_TRUE(CopyDataSetToClient(*dm, *memory, target));
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DSNum").AsInteger(), kDemoGrower);  // the source stays current
  // False means that unit conversion is on. Left off, values read later would appear in the wrong
  // units.
  EXPECT_FALSE(ranges::RCDMFm->UnitConversionIsOff());

  // A cursor of its own looks for the copy, since the module's cursor has to stay on the source.
  db::Table copies("pxwdata", "dataset.db");
  copies.SetFilter("CltNum = " + std::to_string(target));
  copies.SetFiltered(true);
  copies.Open();
  ASSERT_EQ(copies.RecordCount(), 1);
  EXPECT_EQ(copies.FieldByName("DATASET").AsString(), code);
  const int64_t copy = copies.FieldByName("DSNum").AsInteger();
  for (const char* t :
       {"pig", "gfeed", "bfeed", "alternativebuyers", "sowreprod", "diseasehistory", "ghouse", "bhouse"})
    EXPECT_EQ(rows(t, copy), rows(t, kDemoGrower)) << t;
  EXPECT_EQ(rows("ghouse", copy), 3);
  // Each new pen has a new number and its own periods: 3, 1, 1.
  db::Table pens("pxwdata", "ghouse.db");
  pens.SetFilter("DSNum = " + std::to_string(copy));
  pens.SetFiltered(true);
  // Ordered by pen number, so that the list of period counts below has a fixed order to compare
  // with.
  pens.SetIndexFieldNames("DSNum;PENNNUMBER");
  pens.Open();
  std::vector<int> periods;
  for (pens.First(); !pens.Eof(); pens.Next()) {
    EXPECT_GT(pens.FieldByName("HNum").AsInteger(), 3);
    periods.push_back(Rows("pxwdata", "gclimate",
                           "DSNum = " + std::to_string(copy) + " and HNum = " + pens.FieldByName("HNum").AsString()));
  }
  EXPECT_EQ(periods, (std::vector<int>{3, 1, 1}));
  // The screen's filter has to survive the copy even though the copy took the rows it hides.
  EXPECT_TRUE(dm->bFeedTbl.Filtered());
}

TEST_F(CopyTest, DuplicateDataSetCodeCopiesNothing) {
  const int before = Rows("pxwdata", "dataset");
  const int pigs = Rows("pxwdata", "pig");
  script.ExpectMessage();  // the table's own key-violation message
  script.ExpectMessage();
  // Client 1 already has a data set with this code, so the copy is refused at its first row,
  // before any detail is copied.
  EXPECT_FALSE(CopyDataSetToClient(*dm, *memory, 1));
  EXPECT_EQ(script.MessageTexts().back(), "The PORVEX Model Data Set code must be unique !");
  // The refused row must be cancelled; left in insert, it would be posted or would block the next
  // move of the cursor.
  EXPECT_EQ(dm->PorvexDataSet.State(), db::dsBrowse);
  EXPECT_EQ(Rows("pxwdata", "dataset"), before);
  EXPECT_EQ(Rows("pxwdata", "pig"), pigs);
}

TEST_F(CopyTest, AFailurePartWayLeavesNothingCopied) {
  const int dataSets = Rows("pxwdata", "dataset"), feeds = Rows("pxwdata", "gfeed"), pigs = Rows("pxwdata", "pig");
  const int64_t source = dm->PorvexDataSet.FieldByName("DSNum").AsInteger();
  int posted = 0;
  // The first feeding row is posted and the second one fails, so there is already a new data set
  // row and a new feeding row to take back.
  dm->GrowerFeeding.BeforePost = [&](db::Dataset&) {
    if (++posted == 2) throw rtl::Exception("disk full");
  };
  script.ExpectMessage();
  EXPECT_FALSE(CopyDataSetToClient(*dm, *memory, target));
  EXPECT_NE(script.MessageTexts().back().find("disk full"), std::string::npos);
  EXPECT_EQ(Rows("pxwdata", "dataset"), dataSets);
  EXPECT_EQ(Rows("pxwdata", "gfeed"), feeds);
  EXPECT_EQ(Rows("pxwdata", "pig"), pigs);
  // Unit conversion and the current data set must be as before after a failure too, not only after
  // a successful copy.
  EXPECT_FALSE(ranges::RCDMFm->UnitConversionIsOff());
  EXPECT_EQ(dm->PorvexDataSet.FieldByName("DSNum").AsInteger(), source);
}

TEST_F(CopyTest, OptimiserDataSetCopiedWithItsGroupsAndSales) {
  ASSERT_FALSE(dm->PiggeryTbl.IsEmpty());
  const int64_t source = dm->PiggeryTbl.FieldByName("TVNum").AsInteger();
  ASSERT_TRUE(CopyTvxDataSetToClient(*dm, *memory, target));
  EXPECT_EQ(dm->PiggeryTbl.FieldByName("TVNum").AsInteger(), source);
  db::Table copies("pxwdata", "piggery.db");
  copies.SetFilter("CltNum = " + std::to_string(target));
  copies.SetFiltered(true);
  copies.Open();
  ASSERT_EQ(copies.RecordCount(), 1);
  const int64_t copy = copies.FieldByName("TVNum").AsInteger();
  const std::string groupsOf = "TVNum = ";
  EXPECT_EQ(Rows("pxwdata", "grower", groupsOf + std::to_string(copy)),
            Rows("pxwdata", "grower", groupsOf + std::to_string(source)));
  db::Table groups("pxwdata", "grower.db");
  groups.SetFilter(groupsOf + std::to_string(copy));
  groups.SetFiltered(true);
  groups.Open();
  int sales = 0;
  // Sales hang on the group number and not on TVNum, so they are counted group by group through
  // the new numbers.
  for (groups.First(); !groups.Eof(); groups.Next())
    sales += Rows("pxwdata", "sales", "GrNum = " + groups.FieldByName("GRNum").AsString());
  EXPECT_EQ(sales, Rows("pxwdata", "sales", "GrNum < 3"));  // the source's groups are 1 and 2
}

}  // namespace
}  // namespace shelltest
