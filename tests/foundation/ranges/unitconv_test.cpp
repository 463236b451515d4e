/*
 * Checks how values become text in the user's units: conversion, decimals, thousands separators
 * and the unit's label. Classes and unit choices are entered first and initunit is called after
 * them, since the conversions work from what it has set up.
 */
#include <gtest/gtest.h>

#include "foundation/ranges/unitconv.h"
#include "tests/foundation/ranges/ranges_fixture.h"

namespace {

using namespace ranges;
using rangestest::RangesTest;

TEST(UnitConv, ThousandsSeparatorsStopAtTheSign) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The sign must not count as a digit: grouping "-123.40" by length alone would give "-,123.40".
  const Case cases[] = {{"1234567.89", "1,234,567.89"},
                        {"-123.40", "-123.40"},
                        {"-1234.5", "-1,234.5"},
                        {"123", "123"},
                        {"1234", "1,234"},
                        {"", ""},
                        {"1000000", "1,000,000"},
                        {"12.3456", "12.3456"}};
  for (const auto& c : cases) EXPECT_EQ(AddThousandsSeparators(c.in), c.out) << c.in;
}

TEST_F(RangesTest, ValueTextsAreInTheUsersUnitsWithTheClasssDecimals) {
  AddClass(4, "kg1", 1, {{"kg", 1}, {"lb", 2.2046}});
  AddClass(5, "$lb", 2, {{"$/kg", 1}, {"$/lb", 0.4536}});
  ChooseUnit("$lb", "$/lb", 0.4536);
  ChooseUnit("°C", "°F", 1);
  initunit();
  struct Case {
    const char* unitClass;
    double x;
    const char* text;
  };
  // 3 * 0.4536 = 1.3608, and the class's two decimals grow to three, giving 1.361. No unit was
  // chosen for kg1, so 105.26 is merely rounded.
  const Case cases[] = {
      {"kg1", 105.26, "105.3"}, {"$", 1234567.891, "1,234,567.89"}, {"$", -123.4, "-123.40"}, {"°C", 20, "68.0"},
      {"$lb", 3, "1.361"},  // a factor below 1 shows one decimal more
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.unitClass, c.x), c.text) << c.unitClass;
  EXPECT_DOUBLE_EQ(s2u("°C", 20), 68);
  EXPECT_EQ(UserUnitLabel("°C"), "°F");
  EXPECT_EQ(CurrentUserUnits(), "°F");

  // The new choice for kg1 is made between doneunit and initunit, so the second set-up picks it
  // up: 105.26 * 2.2046 = 232.06, shown as 232.1.
  doneunit();
  ChooseUnit("kg1", "lb", 2.2046);
  initunit();
  EXPECT_EQ(FormatInUserUnits("kg1", 105.26), "232.1");
  EXPECT_EQ(UserUnitLabel("kg1"), "lb");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(RangesTest, AnUnknownClassIsReportedAndShownUnconverted) {
  initunit();
  dialogs.ExpectMessage();
  // Without a class there are no decimals to look up, and the number comes out with three.
  EXPECT_EQ(FormatInUserUnits("abc", 12.3456), "12.346");
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"unitconv.s2u cant find unitclassname=abc"});
  EXPECT_EQ(UserUnitLabel("abc"), "abc");
}

}  // namespace
