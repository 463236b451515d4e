/*
 * Follows a typed number through the setters into a database field, and a stored value back
 * through the getter to its shown text. Stored values are in standard units such as kg and °C,
 * while typed and shown ones are in the user's, here lb and °F. The fixture declares the ranges
 * and unit choices, ties three fields to their ranges and opens the record for editing, so each
 * test starts from the same values. Refused input has to leave both the value and the field's
 * bounds as they were.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ranges/range_edit.h"
#include "foundation/ranges/unit_fields.h"
#include "platform/rtl/exceptions.h"
#include "tests/foundation/ranges/ranges_fixture.h"

namespace {

using namespace ranges;
using rangestest::RangesTest;

class UnitFieldsTest : public RangesTest {
protected:
  UnitFieldsTest() {
    AddRange("PIG.DB", "Weight", "kg", 5, 50);
    AddRange("PIG.DB", "Temp", "°C", -10, 40);
    AddRange("PIG.DB", "Price", "$", 0, 5000);
    // No bounds and no unit, so this row has nothing to convert or check.
    AddRange("PIG.DB", "Name", "", std::nullopt, std::nullopt);
    AddRange("PIG.DB", "SaleWeight", "kg", 5, 50);
    ChooseUnit("kg", "lb", 2.2046);
    ChooseUnit("°C", "°F", 1);
    // The lower-case table name has to find rows entered as PIG.DB.
    for (const char* f : {"Weight", "Temp", "Price"}) setrangeusing("pig.db", f, &pig.FieldByName(f));
    pig.Edit();
  }
  db::Field& F(const char* name) { return pig.FieldByName(name); }
  std::string Shown(TUnitForm form, const char* name) {
    // The "?" tells a getter that leaves the text alone from one that sets it to an empty string.
    std::string text = "?";
    UnitFieldGetText(form, F(name), text);
    return text;
  }
};

TEST_F(UnitFieldsTest, TypedNumbersAreCheckedInUserThenStandardUnits) {
  struct Case {
    const char* field;
    const char* text;
    bool taken;
    double stored;
  };
  // The bounds 5 and 50 kg become 11.023 and 110.23 lb, which are cut to 11.0 and 110.2. So 11
  // passes the check in pounds, but 11 / 2.2046 = 4.99 kg fails the second one. For Temp, 110 °F
  // is 43.3 °C, above the maximum of 40.
  const Case cases[] = {
      {"Weight", "100", true, 100 / 2.2046},
      {"Weight", "110.2", true, 110.2 / 2.2046},
      {"Weight", "120", false, 20},  // above the user-unit maximum 110.2
      {"Weight", "11", false, 20},   // the user-unit minimum, but 4.99 kg is below 5 kg
      {"Weight", "abc", false, 20},  // not a number
      {"Weight", "", false, 20},
      {"Temp", "68", true, 20},  // °F by formula although its amount is 1
      {"Temp", "110", false, 20},
      {"Price", "$1,250", true, 1250},
      {"Price", "1,250.5", true, 1250.5},
      {"Price", "12$x", false, 3.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    db::Field& f = F(c.field);
    const double min = f.MinValue, max = f.MaxValue;
    // A known starting value makes a refused text visible, since the field must still hold it. The
    // std::string makes this a comparison of characters; two const char* would be compared as
    // addresses.
    f.SetAsFloat(c.field == std::string("Price") ? 3.5 : 20);
    if (c.taken) {
      UnitFieldSetText(TUnitForm::qvForm, f, c.text);
    } else {
      EXPECT_THROW(UnitFieldSetText(TUnitForm::qvForm, f, c.text), rtl::Exception);
    }
    EXPECT_NEAR(f.AsFloat(), c.stored, 1e-9);
    EXPECT_EQ(f.MinValue, min);
    EXPECT_EQ(f.MaxValue, max);
  }
}

TEST_F(UnitFieldsTest, AValueInUnitsThatNeedNoConversionIsStoredOnce) {
  int changes = 0;
  F("Price").OnChange = [&](db::Field&) { ++changes; };
  UnitFieldSetText(TUnitForm::qvForm, F("Price"), "1234.5");
  EXPECT_EQ(changes, 1);
  changes = 0;
  // Price has no converted unit, yet this route assigns the value twice, so OnChange runs twice
  // where UnitFieldSetText ran it once.
  SetTextInUserUnits(F("Price"), "12", "PIG.DB", "Price");  // the data modules' rule checks both ranges
  EXPECT_EQ(changes, 2);
}

TEST_F(UnitFieldsTest, ValuesAreShownInTheUsersUnits) {
  F("Price").SetAsFloat(1234.5);
  F("Weight").SetAsFloat(20);
  struct Case {
    TUnitForm form;
    const char* field;
    const char* text;
  };
  // 20 kg * 2.2046 = 44.092, shown with one decimal. The qvFormUTVX form leaves out the thousands
  // separator.
  const Case cases[] = {
      {TUnitForm::qvForm, "Price", "1,234.50"}, {TUnitForm::qvFormUTVX, "Price", "1234.50"},
      {TUnitForm::qvForm, "Weight", "44.1"},    {TUnitForm::qvForm, "Temp", "68.0"},
      {TUnitForm::qvForm, "Count", "10"},  // no ranges row: the value's own text
      {TUnitForm::qvForm, "Name", "Ann"},  // not numeric
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.form, c.field), c.text) << c.field;
  // A cleared field shows an empty text, not a converted zero.
  F("Weight").Clear();
  EXPECT_EQ(Shown(TUnitForm::qvForm, "Weight"), "");
}

TEST_F(UnitFieldsTest, WhileConversionIsOffOnlyTheOptimiserFormShowsAndTakesValues) {
  F("Price").SetAsFloat(1234.5);
  RCDMFm->UnitConversionOff();
  EXPECT_EQ(Shown(TUnitForm::qvForm, "Price"), "");
  EXPECT_EQ(Shown(TUnitForm::qvFormUTVX, "Price"), "1234.5");
  // The text is dropped without an exception, so the caller gets no sign that 20 was kept.
  UnitFieldSetText(TUnitForm::qvForm, F("Weight"), "30");
  EXPECT_EQ(F("Weight").AsFloat(), 20);
  UnitFieldSetText(TUnitForm::qvFormUTVX, F("Weight"), "30");
  EXPECT_EQ(F("Weight").AsFloat(), 30);  // the number as typed: no conversion while off
  // Stored as 40, not as 40 / 2.2046 = 18.1, because the named range does not convert either while
  // conversion is off.
  SetTextInUserUnits(F("Weight"), "40", "PIG.DB", "SaleWeight");
  EXPECT_EQ(F("Weight").AsFloat(), 40);
  RCDMFm->UnitConversionOn();
  // In a text field the $ and the comma are content, so the clean-up done for numbers must not
  // touch them.
  UnitFieldSetText(TUnitForm::qvForm, F("Name"), "Bea $1,2");
  EXPECT_EQ(F("Name").AsString(), "Bea $1,2");
}

TEST_F(UnitFieldsTest, ANamedRangeConvertsTypedValuesAndARefusalKeepsValueAndBounds) {
  db::Field& count = F("Count");  // a field with no bounds of its own
  SetTextInUserUnits(F("Weight"), "44.092", "pig.db", "SaleWeight");
  EXPECT_NEAR(F("Weight").AsFloat(), 20, 1e-9);
  // 1,000 lb is far above the 110.2 lb that 50 kg allows. The field borrows the range for this one
  // call, so its own 0 and 0 must be back after the throw.
  EXPECT_THROW(SetTextInUserUnits(count, "1,000", "PIG.DB", "SaleWeight"), rtl::ERangeError);
  EXPECT_EQ(count.AsInteger(), 10);
  EXPECT_EQ(count.MinValue, 0);
  EXPECT_EQ(count.MaxValue, 0);
  // With no such range there is nothing to convert or check, but the $ is still removed before the
  // number is read.
  SetTextInUserUnits(count, "$12", "PIG.DB", "NoSuchRange");
  EXPECT_EQ(count.AsInteger(), 12);
  EXPECT_EQ(CleanTypedNumber("$1,250 £"), "1250 ");
}

}  // namespace
