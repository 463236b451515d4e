/*
 * Checks the reading of day, month and year order from a format text, steps of a day or an hour
 * over month and year ends, and replacing one half of a date-time. A date-time is a number of days
 * with the time as its fraction, so sums are compared with a tolerance and whole dates exactly.
 */
#include <gtest/gtest.h>

#include "foundation/tools/tools.h"

namespace {

rtl::TDateTime At(int y, int m, int d, int h, int mi) {
  return rtl::EncodeDate(y, m, d) + rtl::EncodeTime(h, mi, 0, 0);
}

TEST(Dates, GetDateOrder) {
  struct Case {
    const char* format;
    tools::TDateOrder order;
  };
  // The first letters decide the order, in either case, and "ee" counts as a year. A format with
  // no such letters falls back to month first.
  const Case cases[] = {
      {"dd/mm/yyyy", tools::TDateOrder::doDMY}, {"M/d/yy", tools::TDateOrder::doMDY},
      {"yyyy-mm-dd", tools::TDateOrder::doYMD}, {"ee/mm/dd", tools::TDateOrder::doYMD},
      {"/-.", tools::TDateOrder::doMDY},        {"", tools::TDateOrder::doMDY},
      {" D M Y", tools::TDateOrder::doDMY},
  };
  for (const auto& c : cases) EXPECT_EQ(tools::GetDateOrder(c.format), c.order) << c.format;
}

TEST(Dates, NextDayAndHourAcrossMonthAndYearEnds) {
  struct Case {
    rtl::TDateTime from, nextDay, nextHour;
  };
  const Case cases[] = {
      {At(2026, 12, 31, 23, 0), At(2027, 1, 1, 23, 0), At(2027, 1, 1, 0, 0)},
      {At(2024, 2, 28, 10, 30), At(2024, 2, 29, 10, 30), At(2024, 2, 28, 11, 30)},
      {At(2023, 2, 28, 23, 30), At(2023, 3, 1, 23, 30), At(2023, 3, 1, 0, 30)},
      {At(2024, 4, 30, 0, 0), At(2024, 5, 1, 0, 0), At(2024, 4, 30, 1, 0)},
  };
  for (const auto& c : cases) {
    // Both functions change their argument in place, so each gets its own copy.
    rtl::TDateTime day = c.from, hour = c.from;
    tools::IncDay(day);
    tools::IncHour(hour);
    // 1e-9 of a day is about 0.09 milliseconds, enough for the rounding of 1/24.
    EXPECT_NEAR(day, c.nextDay, 1e-9) << rtl::DateTimeToIso(c.from);
    EXPECT_NEAR(hour, c.nextHour, 1e-9) << rtl::DateTimeToIso(c.from);
  }
}

TEST(Dates, AssignKeepsTheOtherPart) {
  rtl::TDateTime dt = At(2020, 5, 6, 7, 8);
  tools::AssignDate(dt, 2021, 1, 2);
  EXPECT_NEAR(dt, At(2021, 1, 2, 7, 8), 1e-9);
  tools::AssignTime(dt, 13, 14, 0, 0);
  EXPECT_NEAR(dt, At(2021, 1, 2, 13, 14), 1e-9);
  EXPECT_EQ(tools::datepart(dt), rtl::EncodeDate(2021, 1, 2));

  rtl::TDateTime before = dt;
  // The parts must be checked before dt is written: 30 February and hour 24 raise and leave it
  // exactly as it was.
  EXPECT_THROW(tools::AssignDate(dt, 2021, 2, 30), rtl::EConvertError);
  EXPECT_THROW(tools::AssignTime(dt, 24, 0, 0, 0), rtl::EConvertError);
  EXPECT_EQ(dt, before);
}

}  // namespace
