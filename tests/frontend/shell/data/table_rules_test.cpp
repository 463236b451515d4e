// The main data module's table rules over the demo collection, driven through the module's tables as
// the screens drive them: codes shown and typed, the data set's stamps, cascades on delete, the pen
// code's uniqueness, the weaner pen, climate posts, intake options, schedules and the optimiser's
// tables. Every rule that writes another table is checked by reading that table back.

#include <cmath>

#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reccopy.h"
#include "frontend/shell/data/table_rules.h"
#include "platform/db/query.h"
#include "platform/rtl/datetime.h"
#include "tests/frontend/shell/data/rules_fixture.h"

namespace shelltest {
namespace {

using namespace shell;

// The wording shown for GHOUSOPT codes T and D. The tests compare it with DisplayText character
// for character, so it must match the module's text exactly.
const char* const kExisting = "simulate performance and throughput in existing facility";
const char* const kDesign = "design facility, given batch interval and batch size";

// Each case puts a raw code straight into the field with SetAsString and reads DisplayText, the
// text a screen would show. The field's own rule decides what an unknown code shows: for SIMCLIMAT
// "X" reads as "no", for OutputFreqUnits it is blank.
TEST_F(RulesTest, StoredCodesShownAsWords) {
  struct Case {
    db::Table* table;
    const char* field;
    const char* stored;
    const char* shown;
  };
  // Some fields accept lower case or a whole word: "t" shows as T does, and "Female" and
  // "Concrete" are recognised. Others shown here want the exact code: "TX" and "P2" give nothing.
  // PigSex holds E for male, so "M" is blank. BPPcntSatisfied is stored as a fraction and shown as
  // a percentage: 0.875 gives "87.5".
  const Case cases[] = {
      {&dm->PorvexDataSet, "SIMCLIMAT", "X", "no"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "y", "estimating climate data from seasonal averages"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "T", "reading data from climate files"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "", ""},
      {&dm->PorvexDataSet, "GHOUSOPT", "t", kExisting},
      {&dm->PorvexDataSet, "GHOUSOPT", "TX", ""},
      {&dm->PorvexDataSet, "GHOUSOPT", "D", kDesign},
      {&dm->PorvexDataSet, "OutputFreqUnits", "w", "weight"},
      {&dm->PorvexDataSet, "OutputFreqUnits", "X", ""},
      {&dm->PorvexDataSet, "SELLBY", "A", "age"},
      {&dm->PorvexDataSet, "SELLBY", "W", "dressed weight"},
      {&dm->PorvexDataSet, "HEMISPHERE", "N", "northern"},
      {&dm->PorvexDataSet, "BPPcntSatisfied", "0.875", "87.5"},
      {&dm->PorvexDataSet, "BPPcntSatisfied", "", ""},
      {&dm->PigTbl, "PigSex", "E", "male"},
      {&dm->PigTbl, "PigSex", "Female", "female"},
      {&dm->PigTbl, "PgltSex", "c", "castrate"},
      {&dm->PigTbl, "PigSex", "M", ""},
      {&dm->PigTbl, "Reproduce", "Yes", "yes"},
      {&dm->PigTbl, "CHGENANS", "N", "no"},
      {&dm->PigTbl, "ReprodStatus", "P", "pregnant"},
      {&dm->PigTbl, "ReprodStatus", "a", "before mating"},
      {&dm->PigTbl, "KGorP2", "K", "kg body fat"},
      {&dm->PigTbl, "KGorP2", "mm", "mm P2"},
      {&dm->PigTbl, "KGorP2", "P2", ""},
      {&dm->PigTbl, "GHAgeorWeight", "W", "weight"},
      {&dm->PigTbl, "PayleanAgeOrWeight", "a", "age"},
      {&dm->GClimateTbl, "ExitEnvWhen", "A", "age of"},
      {&dm->GClimateTbl, "ExitEnvWhen", "w", "weight of"},
      {&dm->GClimateTbl, "FloorMaterial", "Concrete", "concrete"},
      {&dm->GClimateTbl, "FloorMaterial", "Mesh", ""},
      {&dm->GHousTbl, "LastWeanerPen", "y", "-last weaner"},
      {&dm->GHousTbl, "LastWeanerPen", "N", ""},
      {&dm->GrowerFeeding, "AgeOrWgt", "W", "wgt"},
      {&dm->PiggeryTbl, "HousingDepreciationMethod", "OnlyUsedFacilities", "Only used facilities"},
      {&dm->PiggeryTbl, "HousingDepreciationMethod", "AllFacilities", "All housing facilities"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.stored + "\"");
    c.table->Edit();
    c.table->FieldByName(c.field).SetAsString(c.stored);
    EXPECT_EQ(c.table->FieldByName(c.field).DisplayText(), c.shown);
    // The edit is dropped instead of posted, so a case leaves no code behind for the next one on
    // the same table.
    c.table->Cancel();
  }
}

// The opposite direction: SetText runs the field's rule for typed text, and AsString then shows
// the code it chose.
TEST_F(RulesTest, TypedWordsStoredAsCodes) {
  struct Case {
    db::Table* table;
    const char* field;
    const char* before;
    const char* typed;
    const char* stored;
  };
  // The before value tells "ignored" from "converted": Maxherdsize 300 stays 300 for "many" but
  // becomes 1200 for "1,200". Many words are matched with case, and any other text falls to the
  // field's other code: "male" stores E while "Male" stores C, and "northern" stores N while
  // "Northern" stores S. Empty text keeps the old code in SIMCLIMAT, GHOUSOPT and OutputFreqUnits.
  const Case cases[] = {
      {&dm->PorvexDataSet, "SIMCLIMAT", "N", "Reading from files", "T"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "N", "estimate", "Y"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "Y", "no", "N"},
      {&dm->PorvexDataSet, "SIMCLIMAT", "Y", "", "Y"},
      {&dm->PorvexDataSet, "GHOUSOPT", "T", "design", "D"},
      {&dm->PorvexDataSet, "GHOUSOPT", "D", "anything", "T"},
      {&dm->PorvexDataSet, "GHOUSOPT", "D", "", "D"},
      {&dm->PorvexDataSet, "OutputFreqUnits", "A", "weight", "W"},
      {&dm->PorvexDataSet, "OutputFreqUnits", "W", "", "W"},
      {&dm->PorvexDataSet, "SELLBY", "W", "Age", ""},
      {&dm->PorvexDataSet, "SELLBY", "W", "age", "A"},
      {&dm->PorvexDataSet, "SELLBY", "A", "dressed weight", "W"},
      {&dm->PorvexDataSet, "HEMISPHERE", "S", "northern", "N"},
      {&dm->PorvexDataSet, "HEMISPHERE", "N", "Northern", "S"},
      {&dm->PorvexDataSet, "BPPcntSatisfied", "0.5", "90", "0.9"},
      {&dm->PorvexDataSet, "BPPcntSatisfied", "0.5", "ninety", "0.5"},
      {&dm->PigTbl, "PigSex", "F", "Male", "C"},
      {&dm->PigTbl, "PigSex", "C", "male", "E"},
      {&dm->PigTbl, "PgltSex", "C", "female", "F"},
      {&dm->PigTbl, "Reproduce", "N", "Yes", "N"},
      {&dm->PigTbl, "GrowthHormone", "N", "yes", "Y"},
      {&dm->PigTbl, "GHAgeorWeight", "W", "age", "A"},
      {&dm->PigTbl, "GHAgeorWeight", "A", "Age", "W"},
      {&dm->PigTbl, "ReprodStatus", "P", "before mating", "A"},
      {&dm->PigTbl, "ReprodStatus", "A", "pregnant", "P"},
      {&dm->PigTbl, "KGorP2", "k", "mm P2", "m"},
      {&dm->PigTbl, "KGorP2", "m", "P2", "k"},
      {&dm->GClimateTbl, "ExitEnvWhen", "W", "age of", "A"},
      {&dm->GClimateTbl, "ExitEnvWhen", "A", "Age of", "W"},
      {&dm->GClimateTbl, "FloorMaterial", "C", "timber", "T"},
      {&dm->GClimateTbl, "FloorMaterial", "C", "straw", "S"},
      {&dm->GClimateTbl, "FloorMaterial", "T", "Concrete", "W"},
      {&dm->GHousTbl, "LastWeanerPen", "", "-last weaner", "Y"},
      {&dm->GHousTbl, "LastWeanerPen", "Y", "last weaner", ""},
      {&dm->GrowerFeeding, "AgeOrWgt", "W", "Age", "A"},
      {&dm->GrowerFeeding, "AgeOrWgt", "A", "age", "W"},
      {&dm->PiggeryTbl, "HousingDepreciationMethod", "AllFacilities", "Only used facilities", "OnlyUsedFacilities"},
      {&dm->PiggeryTbl, "HousingDepreciationMethod", "AllFacilities", "all housing facilities", "OnlyUsedFacilities"},
      {&dm->PiggeryTbl, "HousingDepreciationMethod", "", "All housing facilities", "AllFacilities"},
      {&dm->PiggeryTbl, "Maxherdsize", "300", "1,200", "1200"},
      {&dm->PiggeryTbl, "Maxherdsize", "300", "many", "300"},
      {&dm->PiggeryTbl, "Minherdsize", "100", "12.5", "100"},
      {&dm->PiggeryTbl, "Oolabav", "1", "$1,250.5", "1250.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " typed \"" + c.typed + "\"");
    c.table->Edit();
    db::Field& field = c.table->FieldByName(c.field);
    // SetAsString stores the starting code as it is, while SetText on the next line goes through
    // the conversion. Swapping the two calls would test nothing.
    field.SetAsString(c.before);
    field.SetText(c.typed);
    EXPECT_EQ(field.AsString(), c.stored);
    c.table->Cancel();
  }
}

TEST_F(RulesTest, TypingAnExitRulePutsThePeriodIntoEdit) {
  // There is no Edit call first on purpose: SetText alone has to bring the table into dsEdit, or
  // the Post below would have nothing to write.
  dm->GClimateTbl.FieldByName("ExitEnvWhen").SetText("age of");
  EXPECT_EQ(dm->GClimateTbl.State(), db::dsEdit);
  dm->GClimateTbl.Post();
  EXPECT_EQ(StoredText("gclimate", "HNum", {I(1)}, "ExitEnvWhen"), "A");
}

TEST_F(RulesTest, ValuesOfTheDataSetShownByTheirBasis) {
  GoToDataSet(kDemoGrower);
  db::Table& ds = dm->PorvexDataSet;
  struct Case {
    const char* sellBy;
    bool pounds, conversionOff;
    const char* sale1;
  };
  // SALE1 holds 100 throughout and only its reading changes. Sold by weight it follows the display
  // unit: 100 x 2.20462 = 220.46, shown as "220.5". Sold by age it is a plain "100" even when
  // pounds are on, and so it is with conversion switched off. With no basis it is blank.
  const Case cases[] = {{"A", true, false, "100"},
                        {"W", false, false, "100.0"},
                        {"W", true, false, "220.5"},
                        {"W", true, true, "100"},
                        {"", false, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sellBy) + (c.pounds ? " lb" : "") + (c.conversionOff ? " off" : ""));
    // The display unit and the conversion switch live outside the table, so ds.Cancel() does not
    // undo them.
    if (c.pounds) ShowClassIn("kg1", "lb", 2.20462262185);
    if (c.conversionOff) ranges::RCDMFm->UnitConversionOff();
    ds.Edit();
    ds.FieldByName("SELLBY").SetAsString(c.sellBy);
    ds.FieldByName("SALE1").SetAsFloat(100);
    EXPECT_EQ(ds.FieldByName("SALE1").DisplayText(), c.sale1);
    ds.Cancel();
    // Both settings go back to kilograms with conversion on before the next case. The checks after
    // the loop, such as "110.0", count on that too.
    ranges::RCDMFm->UnitConversionOn();
    ShowClassIn("kg1", "kg", 1);
  }
  // The display fields of the last pen.
  EXPECT_EQ(ds.FieldByName("LSTPENCODE").DisplayText(), "FIN");
  EXPECT_EQ(ds.FieldByName("LASTCHANGE").DisplayText(), "weight");
  EXPECT_EQ(ds.FieldByName("LastText").DisplayText(), "kg dressed");
  // The dressing percentage at 110 kg is 0.083 x 110 + 72.5 = 81.63, so the dressed weight is 110
  // x 0.8163 x 0.93 = 83.51, shown as "83.5".
  EXPECT_EQ(ds.FieldByName("LASTCHGVAL").DisplayText(), "83.5");  // 110 kg live, dressed at 0.93
  EXPECT_EQ(ds.FieldByName("RunEnds").DisplayText(), "110.0");
  EXPECT_EQ(ds.FieldByName("RunEndsText").DisplayText(), "last pen weight");
  EXPECT_EQ(ds.FieldByName("GHousOptText").DisplayText(), "existing");
  EXPECT_EQ(ds.FieldByName("SimClimateText").DisplayText(), "no");
  EXPECT_EQ(ds.FieldByName("SellByText").DisplayText(), "kg");
  // Output every so many days: typed within the range, refused outside it.
  ds.Edit();
  ds.FieldByName("OUTFRQ").SetText("14");
  EXPECT_DOUBLE_EQ(ds.FieldByName("OUTFRQ").AsFloat(), 14);
  EXPECT_EQ(ds.FieldByName("OUTFRQ").DisplayText(), "14");
  // A refusal is an exception, and the check after it shows that the field still holds the 14
  // typed before.
  EXPECT_ANY_THROW(ds.FieldByName("OUTFRQ").SetText("400"));
  EXPECT_DOUBLE_EQ(ds.FieldByName("OUTFRQ").AsFloat(), 14);
  ds.Cancel();
  GoToDataSet(kDemoSow);
  EXPECT_EQ(ds.FieldByName("LASTCHGVAL").DisplayText(), "225");
  EXPECT_EQ(ds.FieldByName("LastText").DisplayText(), "days");
  // The data set's row is not touched here. Its RunEnds fields are worked out from the pig, so
  // posting a reproducing female is enough to turn the end of the run into a parity with no unit.
  Set(dm->PigTbl, {{"Reproduce", S("Y")}, {"PigSex", S("F")}});
  EXPECT_EQ(ds.FieldByName("RunEnds").DisplayText(), "3");
  EXPECT_EQ(ds.FieldByName("RunEndsText").DisplayText(), "parity");
  EXPECT_EQ(ds.FieldByName("RunEndsUnit").DisplayText(), "");
}

// A post of the data set normally renews LastEditedStamp. Tag 1 on the LastRunStamp field marks a
// post that only records a run, and such a post must leave the edit stamp alone.
TEST_F(RulesTest, AStampedRunIsNotAnEdit) {
  GoToDataSet(kDemoGrower);
  db::Table& ds = dm->PorvexDataSet;
  // Reads the stored row on each call, not the module's buffer, so it sees what Post really wrote.
  const auto edited = [] { return std::get<double>(Stored("dataset", "DSNum", {I(kDemoGrower)}, "LastEditedStamp")); };
  const double shipped = edited();
  const double now = rtl::Now();
  ds.Edit();
  ds.FieldByName("LastRunStamp").Tag = 1;
  ds.FieldByName("LastRunStamp").SetAsDateTime(now);
  ds.Post();
  // The tag is cleared by the caller. Left at 1, it would still be set at the ordinary post of
  // Description below, which has to count as an edit.
  ds.FieldByName("LastRunStamp").Tag = 0;
  // Exact equality is meant: the shipped stamp must be untouched, not merely close.
  EXPECT_DOUBLE_EQ(edited(), shipped);
  EXPECT_NEAR(std::get<double>(Stored("dataset", "DSNum", {I(kDemoGrower)}, "LastRunStamp")), now, 1e-6);
  Set(ds, {{"Description", S("changed")}});
  // Stamps count in days, so 1.0 / 86400 * 5 allows five seconds between the post and this check.
  EXPECT_NEAR(edited(), rtl::Now(), 1.0 / 86400 * 5);
}

TEST_F(RulesTest, TheMainWindowIsToldOfPigPostsAndDataSetMovesOnlyWhenItExists) {
  Set(dm->PigTbl, {{"VarCost", 1.0}});  // no window: nothing to tell, nothing fails
  int told = 0;
  // From here on a window is listening. The notice is a callback that counts its calls, and a
  // single pig post must call it exactly once.
  MainWindowNotices(context).UpdateSowMenuItems = [&] { ++told; };
  Set(dm->PigTbl, {{"VarCost", 2.0}});
  EXPECT_EQ(told, 1);
  GoToDataSet(kDemoSow);
  // Only a lower limit is checked, because a move to another data set may give the notice more
  // than once.
  EXPECT_GE(told, 2);
  // The callback refers to the local counter, so it is removed before the test ends. The move
  // after it shows that a data set change also works with nobody listening.
  MainWindowNotices(context) = {};
  GoToDataSet(kDemoGrower);
}

// Rows of the demo client's data sets (1 and 2) in every table a data set owns.
int DataSetRows(int64_t dsnum) {
  int n = 0;
  for (const char* table : {"pig", "gfeed", "alternativebuyers", "ghouse", "gclimate", "sowreprod", "bfeed",
                            "phouseclimate", "diseasehistory", "bhouse", "bclimate"}) {
    // Each count opens a table object of its own, so the position and links of the module's tables
    // neither limit the count nor get disturbed by it.
    db::Table t("pxwdata", table);
    t.SetFilter("DSNum = " + std::to_string(dsnum));
    t.SetFiltered(true);
    t.Open();
    n += t.RecordCount();
  }
  return n;
}

// Adds a second client owning a copy of the demo grower before every delete test. With it a test
// can show both that a cascade reaches all it should and that it stops at the rows of its own
// client.
class DeleteTest : public RulesTest {
protected:
  void SetUp() override {
    RulesTest::SetUp();
    // A second client with a copy of the grower, which deleting the demo client must leave alone.
    db::Table clients("feeddata", "client.db");
    clients.Open();
    clients.AppendRecord({std::string("OTHER")});
    // The new client must be the current row, since its CltNum is read from there for the copy
    // below.
    ASSERT_TRUE(clients.Locate("ClientCode", {S("OTHER")}));
    // The copy is made from the module's current data set, so the grower has to be selected first.
    GoToDataSet(kDemoGrower);
    ASSERT_TRUE(CopyDataSetToClient(*dm, *memory, clients.FieldByName("CltNum").AsInteger()));
    // The copy's number is the last one given.
    db::Table ds("pxwdata", "dataset");
    // The order by DSNum makes Last() land on the highest number.
    ds.SetIndexFieldNames("DSNum");
    ds.Open();
    ds.Last();
    copy = ds.FieldByName("DSNum").AsInteger();
    // An empty copy would make the later "copy untouched" check true whatever a delete did.
    ASSERT_GT(DataSetRows(copy), 0);
  }
  // DSNum of the copied data set; 0 until SetUp has found it.
  int64_t copy = 0;
};

TEST_F(DeleteTest, DeletingAClientTakesItsDataSetsPiggeriesAndWaste) {
  // The delete takes the table's current row, so the test first makes sure that the demo client is
  // still current after SetUp's work.
  ASSERT_EQ(dm->ClientTbl.FieldByName("ClientCode").AsString(), "DEMO");
  // Counted before the delete and compared afterwards: the other client's copy must keep exactly
  // this many rows.
  const int copyRows = DataSetRows(copy);
  ASSERT_GT(DataSetRows(kDemoSow), 0);
  DeleteWithDetails(*dm, dm->ClientTbl);
  EXPECT_EQ(Rows("feeddata", "client", "ClientCode = 'DEMO'"), 0);
  EXPECT_EQ(Rows("pxwdata", "dataset", "CltNum = 1"), 0);
  for (int64_t ds : {int64_t(kDemoGrower), int64_t(kDemoSow)}) EXPECT_EQ(DataSetRows(ds), 0) << ds;
  // No filter is given here, so the piggery, grower, sales and waste tables must be left with no
  // rows at all.
  EXPECT_EQ(Rows("pxwdata", "piggery"), 0);
  EXPECT_EQ(Rows("pxwdata", "grower"), 0);
  EXPECT_EQ(Rows("pxwdata", "sales"), 0);
  EXPECT_EQ(Rows("pxwdata", "wastem"), 0);
  EXPECT_EQ(Rows("pxwdata", "wastedetail"), 0);
  EXPECT_EQ(DataSetRows(copy), copyRows);
  // The one data set left is the second client's copy.
  EXPECT_EQ(Rows("pxwdata", "dataset"), 1);
}

// The cascade is all or nothing, across both databases: when one table fails, the rows already
// deleted from earlier tables must be back, and the client row must still be there.
TEST_F(DeleteTest, AFailurePartWayDeletesNothing) {
  // DataSetRows cannot serve here, because it opens phouseclimate, which this test drops. This
  // list leaves that table out.
  const auto demoRows = [] {
    int n = 0;
    for (const char* table : {"pig", "gfeed", "alternativebuyers", "ghouse", "gclimate", "sowreprod", "bfeed", "bhouse",
                              "bclimate", "diseasehistory"})
      n += Rows("pxwdata", table, "DSNum = 1 or DSNum = 2");
    return n;
  };
  const int before = demoRows();
  const int dataSets = Rows("pxwdata", "dataset", "CltNum = 1");
  // A table the cascade reaches late is gone, so the delete fails after the first tables.
  dm->pHouseClimateTbl.Close();
  db::Query drop("pxwdata");
  drop.SQL.Add("DROP TABLE \"phouseclimate.db\"");
  drop.ExecSQL();
  EXPECT_ANY_THROW(DeleteWithDetails(*dm, dm->ClientTbl));
  EXPECT_EQ(Rows("feeddata", "client", "ClientCode = 'DEMO'"), 1);
  EXPECT_EQ(Rows("pxwdata", "dataset", "CltNum = 1"), dataSets);
  EXPECT_EQ(demoRows(), before);
  EXPECT_GT(Rows("pxwdata", "sales"), 0);
  // The same holds one level down: deleting a single data set also needs the missing table, so it
  // must fail and leave every data set in place.
  EXPECT_THROW(DeleteWithDetails(*dm, dm->PorvexDataSet), rtl::Exception);
  EXPECT_EQ(Rows("pxwdata", "dataset", "CltNum = 1"), dataSets);
}

TEST_F(DeleteTest, DeletingADataSetTakesEveryRowOfItsOwn) {
  GoToDataSet(kDemoSow);
  // The breeder periods hang below the breeder pens, so the sow data set must have some for the
  // cascade to prove itself at that depth.
  ASSERT_GT(Rows("pxwdata", "bclimate", "DSNum = 2"), 0);
  DeleteWithDetails(*dm, dm->PorvexDataSet);
  EXPECT_EQ(DataSetRows(kDemoSow), 0);
  EXPECT_GT(DataSetRows(kDemoGrower), 0);
  EXPECT_EQ(Rows("pxwdata", "dataset", "DSNum = 2"), 0);
}

// Deletes one master row after another with the table's plain Delete and checks that its detail
// rows went with it, without DeleteWithDetails being called.
TEST_F(RulesTest, MastersTakeTheirDetails) {
  struct Case {
    const char* name;
    db::Table* master;
    const char* detail;
    const char* filter;
  };
  GoToDataSet(kDemoSow);
  // The order matters, as the deletes add up. Removing the first grower group takes the sales with
  // GrNum 1; removing the piggery then takes its remaining groups, and the next case, with no
  // master of its own, checks that the sales below those groups went as well.
  const Case cases[] = {
      {"buyer", &dm->BuyersTbl, "buyerschedule", "BuyerNum = 1"},
      {"climate file", &dm->ClimateListTbl, "climaterec", ""},
      {"grower group", &dm->GrowerTbl, "sales", "GrNum = 1"},
      {"piggery", &dm->PiggeryTbl, "grower", "TVNum = 1"},
      {"piggery's sales", nullptr, "sales", "GrNum < 3"},
      {"waste record", &dm->WasteTbl, "wastedetail", ""},
      {"breeder pen", &dm->BHouseTbl, "bclimate", "HNum = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.master) {
      // The filters name the details of the first master row, so the cursor must stand there
      // before the delete.
      c.master->First();
      // Without details to begin with, the zero count below would hold even if nothing cascaded.
      ASSERT_GT(Rows("pxwdata", c.detail, c.filter), 0);
      c.master->Delete();
    }
    EXPECT_EQ(Rows("pxwdata", c.detail, c.filter), 0);
  }
  EXPECT_EQ(Rows("pxwdata", "bclimate", "DSNum = 2"), 2);  // the other breeder pens' periods stay
}

TEST_F(RulesTest, APenCodeIsUniqueWithinItsDataSet) {
  struct Case {
    int64_t dsnum;
    const char* pen;  // "" a new pen
    const char* typed;
    bool refused;
  };
  // A code clashes only with another pen of the same data set: GRO2 may be typed over itself, and
  // GILT, a pen of the sow data set, is free in the grower. A new pen is checked just as an edited
  // one is.
  const Case cases[] = {{kDemoGrower, "GRO2", "GRO1", true},  {kDemoGrower, "GRO2", "GRO2", false},
                        {kDemoGrower, "GRO2", "GILT", false}, {kDemoSow, "GILT", "FIN", false},
                        {kDemoGrower, "", "FIN", true},       {kDemoGrower, "", "NEW", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pen) + " <- " + c.typed);
    GoToDataSet(c.dsnum);
    db::Table& pens = dm->GHousTbl;
    if (*c.pen) {
      ASSERT_TRUE(pens.Locate("PENTYPCODE", {S(c.pen)}));
      pens.Edit();
    } else {
      pens.Append();
    }
    // The script keeps the messages of all cases, so only the growth of the list belongs to this
    // one.
    const size_t before = script.Messages().size();
    // The message comes up inside SetText, so it has to be announced to the script beforehand.
    if (c.refused) script.ExpectMessage();
    pens.FieldByName("PENTYPCODE").SetText(c.typed);
    // A refused code leaves the field as it was: the old code for an existing pen, empty for a new
    // one.
    EXPECT_EQ(pens.FieldByName("PENTYPCODE").AsString(), c.refused ? c.pen : c.typed);
    ASSERT_EQ(script.Messages().size() - before, c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(script.Messages().back().text, "The Pen Code must be unique !");
      EXPECT_EQ(script.Messages().back().type, dialogs::mtError);
      EXPECT_TRUE(script.Messages().back().beepBefore);
    }
    // Nothing is posted, so a code accepted in one case cannot become a duplicate in a later one.
    pens.Cancel();
  }
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(RulesTest, DeletingTheLastWeanerPenMarksTheFirst) {
  GoToDataSet(kDemoGrower);
  db::Table& pens = dm->GHousTbl;
  ASSERT_TRUE(pens.Locate("PENTYPCODE", {S("GRO1")}));
  ASSERT_EQ(pens.FieldByName("LastWeanerPen").AsString(), "Y");
  // A plain delete on the marked pen has two effects checked below: the mark moves to the first
  // pen left, GRO2 and not FIN, and the deleted pen's climate period goes while the other two pens
  // keep theirs.
  pens.Delete();
  EXPECT_EQ(StoredText("ghouse", "PENTYPCODE", {S("GRO2")}, "LastWeanerPen"), "Y");
  EXPECT_EQ(StoredText("ghouse", "PENTYPCODE", {S("FIN")}, "LastWeanerPen"), "");
  EXPECT_EQ(Rows("pxwdata", "gclimate", "HNum = 1"), 0);
  EXPECT_EQ(Rows("pxwdata", "gclimate", "DSNum = 1"), 2);
  // A pen that is not the weaner pen goes without moving the mark.
  ASSERT_TRUE(pens.Locate("PENTYPCODE", {S("FIN")}));
  pens.Delete();
  EXPECT_EQ(StoredText("ghouse", "PENTYPCODE", {S("GRO2")}, "LastWeanerPen"), "Y");
  // Marking another pen clears the mark on the rest, the screen's pen kept.
  pens.Append();
  pens.FieldByName("PENTYPCODE").SetText("NEW");
  pens.FieldByName("PENNNUMBER").SetAsFloat(5);
  // The new pen is posted before it is marked, so that it exists as a stored row and is the
  // current one when MarkLastWeanerPen runs.
  pens.Post();
  MarkLastWeanerPen(*dm);
  EXPECT_EQ(pens.FieldByName("PENTYPCODE").AsString(), "NEW");
  EXPECT_EQ(StoredText("ghouse", "PENTYPCODE", {S("NEW")}, "LastWeanerPen"), "Y");
  EXPECT_EQ(StoredText("ghouse", "PENTYPCODE", {S("GRO2")}, "LastWeanerPen"), "");
}

TEST_F(RulesTest, AClimatePostIsAnEditOfTheDataSetAndMayMoveTheSaleBounds) {
  GoToDataSet(kDemoGrower);
  // A second, earlier period in the last pen, so that pen has a period that is not its last.
  ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {S("FIN")}));
  // CLIMATEREC 0.5 sorts the new period ahead of the pen's existing one, making the old period
  // number 2.
  dm->GClimateTbl.Insert();
  Set(dm->GClimateTbl, {{"CLIMATEREC", 0.5}, {"ExitEnvWhen", S("W")}, {"ChangeEnvAt", 90.0}});
  struct Case {
    const char* pen;
    int period;  // 1-based among the pen's periods
    bool boundsMove;
  };
  // The sale bounds follow the last period of a pen, in any of the pens. The only post that leaves
  // them alone is FIN's period 1, since period 2 comes after it.
  const Case cases[] = {{"FIN", 1, false}, {"FIN", 2, true}, {"GRO1", 1, true}, {"GRO2", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pen) + " period " + std::to_string(c.period));
    // The old edit stamp and the bounds of -5 are markers that no rule would produce, so any
    // rewrite by the post shows up. Both are set again for each case.
    SetStored("dataset", "DSNum", {I(kDemoGrower)}, {{"LastEditedStamp", 1000.0}});
    StoreBounds("DATASET.DB", "SALEWEIGHT", -5, -5);
    ASSERT_TRUE(dm->GHousTbl.Locate("PENTYPCODE", {S(c.pen)}));
    dm->GClimateTbl.SetRecNo(c.period);
    // A change of heating is enough: the rules run on the post itself, whichever field was
    // altered.
    Set(dm->GClimateTbl, {{"RADHEAT", 1.0 + c.period}});
    EXPECT_NEAR(std::get<double>(Stored("dataset", "DSNum", {I(kDemoGrower)}, "LastEditedStamp")), rtl::Now(),
                5.0 / 86400);
    const Bounds b = StoredBounds("DATASET.DB", "SALEWEIGHT");
    EXPECT_EQ(b.max != -5, c.boundsMove);
    // The screens' pen and period stay where they were.
    EXPECT_EQ(dm->GHousTbl.FieldByName("PENTYPCODE").AsString(), c.pen);
    // The rule has to look at other rows to find the last period, and it must bring both cursors
    // back afterwards.
    EXPECT_EQ(dm->GClimateTbl.RecNo(), c.period);
  }
}

// The largest sale weight is the last pen's exit weight times the dressing percentage times the
// carcass yields. Each kind of post that alters one of these must store new bounds.
TEST_F(RulesTest, PigAndBuyerPostsMoveTheSaleBounds) {
  GoToDataSet(kDemoGrower);
  struct Case {
    const char* name;
    std::function<void()> post;
    double max;
  };
  // The exit weight in kg and the dressing percentage used for the female: 0.083 x 110 + 72.5 =
  // 81.63.
  const double lw = 110, d = 0.083 * lw + 72.5;
  // The cases build on each other and must keep their order: the alternative buyer's case needs
  // the female pig and the yield of 0.9 that the buyer's case posted.
  const Case cases[] = {
      {"pig",
       [&] {
         // The entire male has its own line, capped at 81: min(79.63, 81) = 79.63, which gives 110
         // x 79.63 x 0.93 / 100 = 81.46 kg.
         Set(dm->PigTbl, {{"PigSex", S("E")}});
       },
       lw * std::min(0.083 * lw + 70.5, 81.0) * 0.93 / 100},
      {"buyer",
       [&] {
         Set(dm->PigTbl, {{"PigSex", S("F")}});
         Set(dm->BuyersTbl, {{"CARCYIELD", 0.9}});
       },
       lw * d * 0.9 / 100},
      {"alternative buyer",
       [&] {
         // The two yields multiply: 0.9 x 0.5 = 0.45, so the bound drops to about 40.41 kg.
         Set(dm->AltBuyersTbl, {{"CARCYIELD", 0.5}});
       },
       lw * d * 0.45 / 100},
      {"no yield: factor 1",
       [&] {
         // A zero yield makes the product 0, and then the whole factor is taken as 1. The bound
         // becomes 89.79 kg, not the 80.81 kg that the buyer's 0.9 alone would give.
         Set(dm->AltBuyersTbl, {{"CARCYIELD", 0.0}});
       },
       lw * d / 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to -5 for each case, so that a bound left by the previous post cannot pass for a new
    // one.
    StoreBounds("DATASET.DB", "SALEWEIGHT", -5, -5);
    c.post();
    EXPECT_NEAR(StoredBounds("DATASET.DB", "SALEWEIGHT").max, c.max, 1e-9);
  }
}

TEST_F(RulesTest, IntakeOptionResetsAmountsOutsideItsBounds) {
  struct Case {
    const char* option;
    double amount, amountAfter;
    double every, everyAfter;
    double addKg, addKgAfter;
  };
  // A value outside its range goes to the minimum, even when it was too high: INCRW allows amounts
  // up to 12, and 20 becomes 0.05. Fields that an option does not bound keep their value, such as
  // Every under ADLIB.
  const Case cases[] = {
      {"INCRW", 20, 0.05, 0, 0.5, 0, 0.01},  // every option's field below its range goes to the minimum
      {"INCRW", 1, 1, 2, 2, 0.1, 0.1},       // inside: kept
      {"XMAINT", 0.5, 1, 0, 1, 0, 0},        // XMAINT does not bound ADDKG
      {"ADLIB", 2, 0.1, 0, 0, 0, 0},        {"incrt", 20, 0.05, 0, 1, 0, 0.01},  // the option is read upper-cased
      {"NOSUCH", 20, 20, 0, 0, 0, 0},                                            // no ranges rows: nothing changes
  };
  db::Table& regimes = dm->GrowerFeeding;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.amount));
    regimes.Edit();
    // Clears the limits left by the previous case. With both at 0 the amounts below can be set
    // freely, 20 included.
    for (const char* f : {"Amount", "Every", "ADDKG"})
      regimes.FieldByName(f).MinValue = regimes.FieldByName(f).MaxValue = 0;
    regimes.FieldByName("Amount").SetAsFloat(c.amount);
    regimes.FieldByName("Every").SetAsFloat(c.every);
    regimes.FieldByName("ADDKG").SetAsFloat(c.addKg);
    // Assigning the option is what loads the limits and resets the amounts, so it has to come
    // after the three values are in place.
    regimes.FieldByName("INTOPT").SetAsString(c.option);
    EXPECT_DOUBLE_EQ(regimes.FieldByName("Amount").AsFloat(), c.amountAfter);
    EXPECT_DOUBLE_EQ(regimes.FieldByName("Every").AsFloat(), c.everyAfter);
    EXPECT_DOUBLE_EQ(regimes.FieldByName("ADDKG").AsFloat(), c.addKgAfter);
    regimes.Cancel();
  }
}

TEST_F(RulesTest, IntakeOptionLabelsAndBounds) {
  db::Table& regimes = dm->GrowerFeeding;
  struct Case {
    const char* option;
    const char* unit;
    const char* plus;
    const char* unit1;
    const char* every;
    double amountMax;
  };
  // The labels make up a sentence around the amounts: INCRW reads as kg/d, plus kg, every so
  // often, while SPCADG and DECNST need only the first unit. MXLEAN has an "every" but no plus
  // sign.
  const Case cases[] = {{"MXLEAN", "recalc", "", "days", "every", 1.5},
                        {"INCRW", "kg/d", "+", "kg", "every", 12},
                        {"SPCADG", "g/d", "", "", "", 1500},
                        {"DECNST", "MJ/d", "", "", "", 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Set(regimes, {{"INTOPT", S(c.option)}});
    EXPECT_EQ(regimes.FieldByName("Unit").AsString(), c.unit);
    EXPECT_EQ(regimes.FieldByName("PlusSign").AsString(), c.plus);
    EXPECT_EQ(regimes.FieldByName("Unit1").AsString(), c.unit1);
    EXPECT_EQ(regimes.FieldByName("EveryString").AsString(), c.every);
    // Besides the labels, the option also sets the limits on the fields. FEEDWASTE has the same
    // maximum of 50 for each option listed.
    EXPECT_DOUBLE_EQ(regimes.FieldByName("Amount").MaxValue, c.amountMax);
    EXPECT_DOUBLE_EQ(regimes.FieldByName("FEEDWASTE").MaxValue, 50);
  }
  // ADLIB clears the unit labels and leaves the "every" label to the row as it stood.
  regimes.Edit();
  regimes.FieldByName("INTOPT").SetAsString("ADLIB");
  // The "x" shows which labels the calculation writes. It goes in after the option is set, so that
  // the assignment cannot overwrite it.
  for (const char* label : {"Unit", "PlusSign", "Unit1", "EveryString"}) regimes.FieldByName(label).SetAsString("x");
  FeedingCalcFields(regimes, false);
  EXPECT_EQ(regimes.FieldByName("Unit").AsString(), "");
  EXPECT_EQ(regimes.FieldByName("PlusSign").AsString(), "");
  EXPECT_EQ(regimes.FieldByName("Unit1").AsString(), "");
  EXPECT_EQ(regimes.FieldByName("EveryString").AsString(), "x");
  regimes.Cancel();
}

TEST_F(RulesTest, RegimeStartsShownAndTypedByTheirBasis) {
  ShowClassIn("kg1", "lb", 2.20462262185);
  db::Table& grower = dm->GrowerFeeding;
  grower.Last();  // from 75 kg
  // 75 kg x 2.20462 = 165.35, just below the rounding point, hence "165.3".
  EXPECT_EQ(grower.FieldByName("Start").DisplayText(), "165.3");
  grower.Edit();
  grower.FieldByName("Start").SetText("110.2");
  // Typed pounds are turned back into kilograms before storing: 110.2 lb is about 49.99 kg.
  EXPECT_NEAR(grower.FieldByName("Start").AsFloat(), 110.2 / 2.20462262185, 1e-9);
  grower.FieldByName("AgeOrWgt").SetAsString("A");
  // On an age basis no unit applies although pounds are still on, and commas are dropped wherever
  // they stand, so "1,21" is 121 days.
  grower.FieldByName("Start").SetText("1,21");
  EXPECT_DOUBLE_EQ(grower.FieldByName("Start").AsFloat(), 121);
  EXPECT_EQ(grower.FieldByName("Start").DisplayText(), "121");
  grower.Cancel();

  GoToDataSet(kDemoSow);
  db::Table& breeder = dm->bFeedTbl;
  ASSERT_TRUE(breeder.Locate("Ageorwgt", {S("L")}));
  breeder.Edit();
  // The stage code picks the range that applies to the typed start. A value beyond it raises an
  // error, unlike the unknown stage further down, where the same 70 is passed over silently and 30
  // stays.
  EXPECT_ANY_THROW(breeder.FieldByName("Start").SetText("70"));  // STARTLACTS: 0 to 60 days
  breeder.FieldByName("Start").SetText("30");
  EXPECT_DOUBLE_EQ(breeder.FieldByName("Start").AsFloat(), 30);
  breeder.FieldByName("Ageorwgt").SetAsString("X");
  breeder.FieldByName("Start").SetText("70");  // no stage: ignored
  EXPECT_DOUBLE_EQ(breeder.FieldByName("Start").AsFloat(), 30);
  breeder.FieldByName("Ageorwgt").SetAsString("");
  // The field still holds 30; without a stage code it is just not shown.
  EXPECT_EQ(breeder.FieldByName("Start").DisplayText(), "");
  breeder.Cancel();
}

TEST_F(RulesTest, SchedulePricesByTheBuyersType) {
  struct Case {
    const char* type;
    double calc3;  // NAN: not set
  };
  ShowClassIn("$/kg", "c/kg", 100);
  // Base price 2.00, multiplier 1.1 and addition -0.75, shown in cents. MM multiplies: 2 x 1.1 =
  // 2.20, or 220. BB adds: 2 - 0.75 = 1.25, or 125. MB does both: 2.20 - 0.75 = 1.45, or 145. The
  // type is matched with case, so "mm" sets no price.
  const Case cases[] = {{"MM", 220}, {"BB", 125}, {"MB", 145}, {"mm", NAN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Set(dm->BuyersTbl, {{"TYPESCHED", S(c.type)}, {"BASEPRICE", 2.0}});
    dm->BuyersChedTbl.First();  // the 60 kg row: ADD3 -0.75
    Set(dm->BuyersChedTbl, {{"MULTI3", 1.1}});
    db::Field& calc = dm->BuyersChedTbl.FieldByName("Calc3");
    // NAN is unequal to everything, itself included, so the unset case needs a branch of its own.
    if (std::isnan(c.calc3))
      EXPECT_TRUE(calc.IsNull());
    else
      EXPECT_NEAR(calc.AsFloat(), c.calc3, 1e-9);
  }
  EXPECT_EQ(dm->BuyersTbl.FieldByName("UnitForBasePrice").AsString(), "c/kg");
}

TEST_F(RulesTest, CalculatedFieldsOfPensGenotypesAndTheOptimiser) {
  GoToDataSet(kDemoGrower);
  dm->GHousTbl.First();
  EXPECT_NEAR(dm->GHousTbl.FieldByName("CalcAreaPerPig").AsFloat(), 6.5 / 12, 1e-9);
  // With no pigs in the pen the area per pig is 0 instead of a division by zero.
  Set(dm->GHousTbl, {{"PIGSPERPEN", I(0)}});
  EXPECT_DOUBLE_EQ(dm->GHousTbl.FieldByName("CalcAreaPerPig").AsFloat(), 0);

  std::vector<int64_t> linked;
  for (dm->GenotypeTbl.First(); !dm->GenotypeTbl.Eof(); dm->GenotypeTbl.Next())
    if (dm->GenotypeTbl.FieldByName("isLinkedToDs").AsBoolean())
      linked.push_back(dm->GenotypeTbl.FieldByName("GenotypeNum").AsInteger());
  // Only genotype 1 is used by the current data set, so the walk must find that one and no other.
  EXPECT_EQ(linked, std::vector<int64_t>{1});

  db::Table& piggery = dm->PiggeryTbl;
  EXPECT_EQ(piggery.FieldByName("PermLabCond").AsString(), "(to be used before casual labour)");
  Set(piggery, {{"UsePermLab", S("No")}});
  EXPECT_EQ(piggery.FieldByName("PermLabCond").AsString(), "");

  db::Table& sales = dm->SalesTbl;
  sales.Last();
  Set(sales, {{"UFAvDailyN", 0.0123}, {"WastedAvDailyN", 0.0050}});
  // The sum of the two daily figures is shown a thousandfold: (0.0123 + 0.0050) x 1000 = 17.3.
  EXPECT_NEAR(sales.FieldByName("TotalNWaste").AsFloat(), 17.3, 1e-9);
  sales.First();
  // rfind with position 0 tests the beginning only; the figure after "to" is left open.
  EXPECT_EQ(sales.FieldByName("GrPeriod").AsString().rfind("Weaners (to ", 0), 0u);

  EXPECT_EQ(dm->pxSetupTbl.FieldByName("CalcDaysOrRecords").AsString(), "simulations");
  ranges::RCDMFm->UnitConversionOff();
  // Refresh makes the calculated field be worked out again under the new setting.
  dm->pxSetupTbl.Refresh();
  EXPECT_EQ(dm->pxSetupTbl.FieldByName("CalcDaysOrRecords").AsString(), "simulations");  // also while off
  ranges::RCDMFm->UnitConversionOn();
}

TEST_F(RulesTest, EveryGrowerGroupNeedsAShareOfTheHerd) {
  EXPECT_TRUE(AllGGAboveZeroPC(*dm));
  // The check walks the whole table and leaves the cursor at the end, so a caller has to
  // reposition before editing, as the next line does.
  EXPECT_TRUE(dm->GrowerTbl.Eof());
  dm->GrowerTbl.First();
  Set(dm->GrowerTbl, {{"GrowerPC", 0.0}});
  EXPECT_FALSE(AllGGAboveZeroPC(*dm));
  while (!dm->GrowerTbl.IsEmpty()) dm->GrowerTbl.Delete();
  // With no groups at all, none is at zero, and the answer is true.
  EXPECT_TRUE(AllGGAboveZeroPC(*dm));
}

TEST_F(RulesTest, TheOptimisersExpertAnswersAreAlwaysOneRowInEdit) {
  // The module goes first because it posts its open answers row when destroyed. Destroying it
  // after the table was emptied would put a row back and spoil the "none yet" case.
  dm.reset();
  {
    db::Table shipped("pxwdata", "TarvixExpert");  // the collection's answers taken away
    shipped.Open();
    while (!shipped.IsEmpty()) shipped.Delete();
  }
  dm = std::make_unique<shell::TPORVEXDMFM>();
  EXPECT_EQ(dm->TarvixExpertTbl.State(), db::dsInsert);  // none yet: one inserted
  dm.reset();                                            // and posted when the module goes
  EXPECT_EQ(Rows("pxwdata", "TarvixExpert"), 1);
  dm = std::make_unique<shell::TPORVEXDMFM>();
  EXPECT_EQ(dm->TarvixExpertTbl.State(), db::dsEdit);
  dm.reset();
  // The second module edited the existing row and inserted none, so opening and closing repeatedly
  // does not add rows.
  EXPECT_EQ(Rows("pxwdata", "TarvixExpert"), 1);
}

TEST_F(RulesTest, TheHintOptionReachesTheWindows) {
  std::vector<bool> told;
  MainWindowNotices(context).ShowHintChanged = [&](bool on) { told.push_back(on); };
  Set(dm->pxSetupTbl, {{"ShowHint", false}});
  Set(dm->pxSetupTbl, {{"ShowHint", true}});
  MainWindowNotices(context) = {};
  // Each post gives one notice carrying the new value, in the order of the posts.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(RulesTest, BreederPenScrollsAreToldByTheTablesTag) {
  GoToDataSet(kDemoSow);
  std::vector<int> tags;
  // The module's own handler is copied into the lambda before being replaced, and is called first
  // because it sets the tag. Reading d.Tag before that call, or leaving the call out, would record
  // 0.
  dm->BHouseTbl.BeforeScroll = [&, before = dm->BHouseTbl.BeforeScroll](db::Dataset& d) {
    before(d);
    tags.push_back(d.Tag);
  };
  dm->BHouseTbl.Next();
  EXPECT_EQ(tags, std::vector<int>{1});
  // The tag is 1 only while the scroll is under way and must be back at 0 once Next() returns.
  EXPECT_EQ(dm->BHouseTbl.Tag, 0);
}

}  // namespace
}  // namespace shelltest
