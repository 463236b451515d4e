#include <gtest/gtest.h>

#include "database/collection.h"
#include "foundation/ranges/rcdm.h"
#include "tests/foundation/ranges/ranges_fixture.h"

namespace {

using namespace ranges;
using rangestest::Bound;
using rangestest::RangesTest;

TEST_F(RangesTest, BoundsAreServedInTheUsersUnits) {
  AddRange("PIG.DB", "Weight", "kg", 5, 50);
  AddRange("PIG.DB", "Fat", "kg", std::nullopt, 100);
  AddRange("PIG.DB", "Count", "", 2, 12);
  AddRange("PIG.DB", "Temp", "°C", -10, 40);
  struct Case {
    const char* field;
    const char* unit;
    double amount;
    const char* min;
    const char* max;
    const char* format;
  };
  const Case cases[] = {
      {"Weight", "kg", 1, "5", "50", "0.0"},     {"Weight", "lb", 2.2046, "11", "110.2", "0.0"},
      {"Fat", "lb", 2.2046, "", "220.4", "0.0"}, {"Count", "lb", 2.2046, "2", "12", "0"},
      {"Temp", "°C", 1, "-10", "40", "0.0"},     {"Temp", "°F", 1, "14", "104", "0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " in " + c.unit);
    ranges::doneunit();
    ChooseUnit(std::string(c.field) == "Temp" ? "°C" : "kg", c.unit, c.amount);
    initunit();
    ASSERT_TRUE(RCDMFm->findfieldinfo("PIG.DB", c.field));
    EXPECT_EQ(RCDMFm->RangesTbl.FieldByName("rtMinValue").AsString(), c.min);
    EXPECT_EQ(RCDMFm->RangesTbl.FieldByName("rtMaxValue").AsString(), c.max);
    EXPECT_EQ(RCDMFm->rtDisplayFormat(), c.format);
  }
}

TEST_F(RangesTest, RowsAreFoundWithoutRegardToCaseOrExtension) {
  AddRange("PIG.DB", "Weight", "kg", 5, 50);
  initunit();
  EXPECT_TRUE(RCDMFm->findfieldinfo("pig", "WEIGHT"));
  EXPECT_TRUE(RangeInfoFound);
  EXPECT_FALSE(RCDMFm->findfieldinfo("pig.db", "Height"));
  EXPECT_FALSE(RangeInfoFound);
  EXPECT_EQ(RCDMFm->constructhint(), " ");
  EXPECT_TRUE(dialogs.Messages().empty());

  WarnMissing = true;
  dialogs.ExpectMessage();
  EXPECT_FALSE(RCDMFm->findfieldinfo("pig.db", "Height"));
  EXPECT_EQ(dialogs.MessageTexts().back(),
            "rcdm.findfieldinfo requested field not yet in ranges.db Table=pig.db Field=Height:");
}

// A row found once is found again at once; one renamed or deleted since is not.
TEST_F(RangesTest, ARowFoundBeforeIsTheRowAsItStandsNow) {
  AddRange("PIG.DB", "Weight", "kg", 5, 50);
  AddRange("PIG.DB", "Fat", "kg", 1, 9);
  initunit();
  for (int round = 0; round < 2; ++round) {
    for (const char* table : {"pig", "PIG.DB"}) {
      ASSERT_TRUE(RCDMFm->findfieldinfo(table, "weight"));
      EXPECT_EQ(RCDMFm->rtMaxValue(), 50);
      ASSERT_TRUE(RCDMFm->findfieldinfo(table, "Fat"));
      EXPECT_EQ(RCDMFm->rtMaxValue(), 9);
    }
  }
  db::Table rows("pxwreportsetup", "ranges");
  rows.Open();
  ASSERT_TRUE(rows.Locate("RtFieldName", {std::string("Weight")}));
  rows.Edit();
  rows.FieldByName("RtFieldName").SetAsString("Height");
  rows.Post();
  ASSERT_TRUE(rows.Locate("RtFieldName", {std::string("Fat")}));
  rows.Delete();
  EXPECT_FALSE(RCDMFm->findfieldinfo("pig", "weight"));
  EXPECT_FALSE(RCDMFm->findfieldinfo("pig", "Fat"));
  ASSERT_TRUE(RCDMFm->findfieldinfo("pig", "height"));
  EXPECT_EQ(RCDMFm->rtMaxValue(), 50);
}

TEST_F(RangesTest, HintMarkersAreFoundInAnyCaseAndOnlyTheFirstIsFilled) {
  struct Case {
    const char* hint;
    const char* out;
  };
  const Case cases[] = {
      {"between #min and #MAX", "between 1 and 10"},
      {"from #Min to #max, not #MIN", "from 1 to 10, not #MIN"},
      {"Plain Text", "Plain Text"},
  };
  for (const auto& c : cases) {
    ranges::doneunit();
    db::Table r("pxwreportsetup", "ranges");
    r.Open();
    r.EmptyTable();
    AddRange("PIG.DB", "Count", "", 1, 10, c.hint);
    initunit();
    ASSERT_TRUE(RCDMFm->findfieldinfo("PIG.DB", "Count"));
    EXPECT_EQ(RCDMFm->constructhint(), c.out);
  }
}

TEST_F(RangesTest, ASecondInitunitKeepsTheModule) {
  initunit();
  TRCDMFM* first = RCDMFm;
  dialogs.ExpectMessage();
  initunit();
  EXPECT_EQ(RCDMFm, first);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"init already done"});
}

TEST_F(RangesTest, OneConversionOnUndoesSeveralOffs) {
  AddRange("PIG.DB", "Weight", "kg", 5, 5000);
  ChooseUnit("kg", "lb", 2.2046);
  initunit();
  ASSERT_TRUE(RCDMFm->findfieldinfo("PIG.DB", "Weight"));
  EXPECT_EQ(RCDMFm->RangesS(1000), "2,204.6");
  EXPECT_EQ(RCDMFm->RangesSNoComma(1000), "2204.6");
  RCDMFm->UnitConversionOff();
  RCDMFm->UnitConversionOff();
  EXPECT_EQ(RCDMFm->RangesS(1000), "1000");
  EXPECT_DOUBLE_EQ(RCDMFm->rangesusertostandard(22.046), 22.046);
  EXPECT_EQ(RCDMFm->RangesS1(1000), "1,000.0");  // unconverted whatever the switch
  RCDMFm->UnitConversionOn();
  EXPECT_FALSE(RCDMFm->UnitConversionIsOff());
  EXPECT_DOUBLE_EQ(RCDMFm->rangesusertostandard(22.046), 10);
  {
    UnitConversionPause pause;
    EXPECT_TRUE(RCDMFm->UnitConversionIsOff());
  }
  EXPECT_FALSE(RCDMFm->UnitConversionIsOff());
}

TEST_F(RangesTest, UnitClassesGiveTheirUsersUnit) {
  AddClass(4, "t", 2, {{"t", 1}, {"kg", 1000}});
  ChooseUnit("t", "kg", 1000);
  ChooseUnit("°C", "°F", 1);
  initunit();
  // "kg" is also a unit of the class kg (amount 1): the class's own unit counts.
  EXPECT_DOUBLE_EQ(RCDMFm->StandardToUserRatio("t"), 1000);
  EXPECT_EQ(RCDMFm->StandardToUserString("t"), "kg");
  EXPECT_EQ(RCDMFm->StandardValToUserString("t", 0.25), "250.00");
  EXPECT_EQ(RCDMFm->StandardValToUserString("°C", 20), "68.0");
  EXPECT_EQ(RCDMFm->StandardToUserString("abc"), "abc");
  EXPECT_DOUBLE_EQ(RCDMFm->StandardToUserRatio("abc"), 1);
  EXPECT_EQ(RCDMFm->StandardDecimalPlaces("abc"), 0);
  EXPECT_FALSE(RCDMFm->findunitclass("a class name of 21 ch"));
  EXPECT_TRUE(RCDMFm->findUnitInUnits("lb"));
}

}  // namespace

namespace {

class ShippedRangesTest : public testsupport::HomeTest {
protected:
  ShippedRangesTest() { database::CreateCollection(home.folder("collection").string()); }
  ~ShippedRangesTest() override { doneunit(); }
};

TEST_F(ShippedRangesTest, EveryShippedRowIsServedInTheUsersUnits) {
  initunit();
  db::Table& r = RCDMFm->RangesTbl;
  int rows = 0;
  for (r.First(); !r.Eof(); r.Next(), ++rows) {
    SCOPED_TRACE(r.FieldByName("RtTableName").AsString() + " " + r.FieldByName("RtFieldName").AsString());
    const bool bounded = !r.FieldByName("rtMinValue").IsNull() && !r.FieldByName("rtMaxValue").IsNull();
    if (bounded) {
      EXPECT_LT(RCDMFm->rtMinValue(), RCDMFm->rtMaxValue());
    }
    EXPECT_FALSE(RCDMFm->rtDisplayFormat().empty());
    if (!r.FieldByName("UnitClassName").AsString().empty()) {
      EXPECT_FALSE(RCDMFm->UserUnits().empty());
    }
  }
  EXPECT_GT(rows, 250);
  ASSERT_TRUE(RCDMFm->findfieldinfo("sales.db", "actsdw"));
  EXPECT_EQ(RCDMFm->RangesTbl.FieldByName("RtDisplayLabel").AsString(), "kg dressed");
  ASSERT_TRUE(RCDMFm->findfieldinfo("PIG.DB", "STRTAGE"));
  EXPECT_EQ(RCDMFm->constructhint(), "Age of the pig at the start of the run (1 to 2000)");
}

}  // namespace
