#include <gtest/gtest.h>

#include "foundation/ranges/range_edit.h"
#include "platform/rtl/exceptions.h"
#include "tests/foundation/ranges/ranges_fixture.h"

namespace {

using namespace ranges;
using rangestest::RangesTest;

TEST_F(RangesTest, PackageRowsGiveBoundsHintAndFormat) {
  AddPackageRange("PIG.DB", "Count", 5, 50, "0", "Pigs #MIN to #MAX");
  AddPackageRange("PIG.DB", "Weight", 0, 100, "0.00", "up to #max kg, from #min");
  AddPackageRange("PIG.DB", "Price", 5, std::nullopt, "0.000", "never shown");
  AddPackageRange("PIG.DB", "Name", 1, 5, "0.0", "never shown");
  AddPackageRange("pig.db", "Temp", 1, 5, "0.0", "never found: rows hold upper-case table names");
  struct Case {
    const char* field;
    bool hintSet;
    const char* hint;
    double min, max;
    const char* format;
  };
  const Case cases[] = {
      {"Count", true, "Pigs 5 to 50", 5, 50, "0"},
      {"Weight", true, "up to 100 kg, from 0", 0, 100, "0.00"},  // a minimum of 0 is no bound to assign
      {"Price", false, "", 0, 0, "0.000"},                       // no maximum: no bounds, no hint, the format
      {"Name", false, "", 0, 0, ""},                             // a text field is left alone
      {"Temp", false, "", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    db::Field& f = pig.FieldByName(c.field);
    TRangeHint hint = setrangeusing("pig.db", c.field, &f, TRangesBuild::Package);
    EXPECT_EQ(hint.set, c.hintSet);
    EXPECT_EQ(hint.text, c.hint);
    EXPECT_EQ(f.MinValue, c.min);
    EXPECT_EQ(f.MaxValue, c.max);
    EXPECT_EQ(f.DisplayFormat, c.format);
    EXPECT_EQ(f.EditFormat, c.format);
  }
  EXPECT_EQ(RCDMFm->Build(), TRangesBuild::Package);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(RangesTest, ARangeCheckedFieldRefusesAValueOutsideItsBoundsAndKeepsItsValue) {
  AddPackageRange("PIG.DB", "Count", 5, 50, "0");
  setrangeusing("pig", "Count", &pig.FieldByName("Count"), TRangesBuild::Package);
  pig.Edit();
  try {
    pig.FieldByName("Count").SetAsInteger(60);
    FAIL() << "60 was taken";
  } catch (const rtl::ERangeError& e) {
    EXPECT_STREQ(e.what(), "60 is not a valid value for field 'Count'. The allowed range is 5 to 50");
  }
  EXPECT_EQ(pig.FieldByName("Count").AsInteger(), 10);
  pig.FieldByName("Count").SetAsInteger(50);
  EXPECT_EQ(pig.FieldByName("Count").AsInteger(), 50);
}

TEST_F(RangesTest, AMaximumBelowTheMinimumIsReportedOnceAndBoundsNothingAbove) {
  AddPackageRange("PIG.DB", "Weight", 30, 20, "0.0");
  AddPackageRange("PIG.DB", "Count", 5, 0, "0");  // 0 is no maximum: silently none
  db::Field& weight = pig.FieldByName("Weight");
  dialogs.ExpectMessage();
  setrangeusing("PIG.DB", "Weight", &weight, TRangesBuild::Package);
  setrangeusing("PIG.DB", "Weight", &weight, TRangesBuild::Package);
  setrangeusing("PIG.DB", "Count", &pig.FieldByName("Count"), TRangesBuild::Package);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{"package qvedit unit qvdbedit maximum value for Weight is below its minimum "
                                     "(20 < 30), so no maximum is applied"});
  pig.Edit();
  weight.SetAsFloat(1000);
  pig.FieldByName("Count").SetAsInteger(32000);
  EXPECT_THROW(weight.SetAsFloat(29), rtl::ERangeError);
  EXPECT_THROW(pig.FieldByName("Count").SetAsInteger(4), rtl::ERangeError);
}

TEST_F(RangesTest, EditsWithoutAFieldOrADataSourceAreLeftAlone) {
  AddPackageRange("PIG.DB", "Count", 5, 50, "0");
  struct Case {
    const char* table;
    const char* dataField;
    bool withField;
    const char* message;
  };
  const Case cases[] = {
      {"pig.db", "", true, "datafield blank"}, {"pig.db", "Count", false, "qvdbedit.setrange TqvDBEdit.Field is Nil !"},
      {"pig.db", " ", true, nullptr},          {"", "Count", true, nullptr},
      {" ", "Count", true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.table + "][" + c.dataField + "]");
    const auto before = dialogs.Messages().size();
    if (c.message) dialogs.ExpectMessage();
    db::Field* f = c.withField ? &pig.FieldByName("Count") : nullptr;
    EXPECT_FALSE(setrangeusing(c.table, c.dataField, f, TRangesBuild::Package).set);
    EXPECT_EQ(dialogs.Messages().size(), before + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_EQ(dialogs.MessageTexts().back(), c.message);
    }
    EXPECT_EQ(pig.FieldByName("Count").MaxValue, 0);
  }
}

TEST_F(RangesTest, ProgramRowsBoundTheFieldInTheUsersUnits) {
  AddRange("PIG.DB", "Weight", "kg", 5, 50, "#MIN to #MAX");
  ChooseUnit("kg", "lb", 2.2046);
  db::Field& weight = pig.FieldByName("Weight");
  TRangeHint hint = setrangeusing("pig.db", "Weight", &weight);
  EXPECT_EQ(RCDMFm->Build(), TRangesBuild::Programs);
  EXPECT_EQ(hint.text, "11 to 110.2");
  EXPECT_EQ(weight.MinValue, 11);
  EXPECT_EQ(weight.MaxValue, 110.2);
  EXPECT_EQ(weight.DisplayFormat, "0.0");
}

}  // namespace
