/*
 * Covers the arithmetic under the unit conversion: how many decimals a converted value gets, how
 * values go to the user's unit and back, and how bounds stored as text are converted. The
 * functions get class, unit and amount as arguments, so no fixture or set-up is needed.
 */
#include <gtest/gtest.h>

#include "foundation/ranges/units.h"

namespace {

using namespace ranges;

TEST(Units, DecimalsFollowTheAmountsMagnitude) {
  struct Case {
    int decimals;
    double amount;
    int shift, out;
  };
  // The shift is added to the class's decimals and the sum stops at 0: 2 decimals with 1001 give 2
  // - 3, so 0. A power of ten belongs to the band below it, so 10 shifts by 0 and 10.5 by -1.
  // Amounts that are zero, negative or far out, such as 0.00009 and 20000, shift nothing.
  const Case cases[] = {
      {2, 0.001, 3, 5}, {2, 1000, -2, 0}, {2, 1001, -3, 0},      {2, 20000, 0, 2},
      {1, 100, -1, 0},  {2, 1, 0, 2},     {2, 10, 0, 2},         {2, 10.5, -1, 1},
      {1, 0.1, 1, 2},   {1, 0.99, 1, 2},  {0, 0.0001, 4, 4},     {3, 0.00009, 0, 3},
      {2, 0, 0, 2},     {2, -5, 0, 2},    {1, 2.20462262, 0, 1}, {2, 0.45359, 1, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalShiftForMagnitude(c.amount), c.shift) << c.amount;
    EXPECT_EQ(AutoDecimalPlaces(c.decimals, c.amount), c.out) << c.decimals << " " << c.amount;
  }
}

TEST(Units, ValuesConvertByAmountOrByTheFahrenheitFormula) {
  struct Case {
    const char* unitClass;
    const char* unit;
    double amount, standard, user;
  };
  const Case cases[] = {
      {"°C", "°F", 1, 20, 68},
      {"°C", "°F", 1, -40, -40},
      {"°C", "°C", 1, 20, 20},
      {"kg", "lb", 2.5, 10, 25},
      {"kg", "kg", 1, 10, 10},
      // No conversion for an amount that is not positive, or for values past 1e11.
      {"kg", "lb", 0, 10, 10},
      {"kg", "lb", -2, 10, 10},
      {"kg", "lb", 2, 2e11, 2e11},
  };
  // Each row runs both ways, so the two functions must agree on when not to convert; otherwise a
  // value would change on its way out and back.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(StandardToUserValue(c.unitClass, c.unit, c.amount, c.standard), c.user) << c.standard;
    EXPECT_DOUBLE_EQ(UserToStandardValue(c.unitClass, c.unit, c.amount, c.user), c.standard) << c.user;
  }
  // The amount is positive but too small to divide by, so 5 comes back instead of 5e10.
  EXPECT_DOUBLE_EQ(UserToStandardValue("kg", "lb", 1e-10, 5), 5);
}

TEST(Units, StoredBoundsAreCutToTheirOwnDecimalsPlusOne) {
  struct Case {
    const char* unitClass;
    const char* unit;
    const char* text;
    int shift;
    double amount;
    const char* out;
  };
  // Cutting keeps a positive maximum from being shown above its true value, but it can put a
  // minimum just below: "5" kg is 11.023 lb and becomes 11.0.
  const Case cases[] = {
      {"kg", "lb", "12.5", 0, 2.2046, "27.55"},  // 27.5575, cut not rounded
      {"kg", "lb", "100", 0, 2.2046, "220.4"},   // no decimals in the text: one
      {"kg", "kg", "12.5", 0, 1, "12.5"},        // ratio 1: the text as it stands
      {"°C", "°C", "37.25", 0, 1, "37.25"},
      {"°C", "°F", "37.5", 0, 1, "100"},  // whole degrees Fahrenheit (99.5 rounds to even)
      {"°C", "°F", "-10", 0, 1, "14"},
      {"t", "kg", "0.25", -3, 1000, "250"},
      {"kg", "lb", "abc", 0, 2.2046, "abc"},  // not a number: unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(StandardTextToUser(c.unitClass, c.unit, c.text, c.shift, c.amount), c.out) << c.text;
}

}  // namespace
