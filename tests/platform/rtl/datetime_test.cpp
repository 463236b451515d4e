/*
 * Checks the date and time functions over TDateTime, a double whose whole part counts days from 30
 * Dec 1899 and whose fraction is the time of day. Tables of cases go through encoding, decoding,
 * month arithmetic and the text and ISO forms; calendar parts are compared by way of Ymd, and many
 * results as formatted text. Bad input must raise EConvertError from the throwing forms and return
 * false from the Try forms. Two tests read the clock, so they derive what they expect from the
 * current date.
 */
#include "platform/rtl/datetime.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"

using namespace rtl;

namespace {

struct YMD {
  int y, m, d;
};

YMD Ymd(TDateTime t) {
  YMD r{};
  DecodeDate(t, r.y, r.m, r.d);
  return r;
}

int ThisYear() { return Ymd(Date()).y; }

}  // namespace

TEST(DateTime, EncodeDateCountsDaysFrom30Dec1899) {
  struct Case {
    int y, m, d;
    double days;
  };
  // Day 0 is 30 Dec 1899, so 1 Jan 1900 is day 2, and earlier dates are negative down to -693593
  // for the first day of year 1.
  const Case cases[] = {{1899, 12, 30, 0},  {1900, 1, 1, 2},         {2000, 1, 1, 36526}, {2026, 12, 31, 46387},
                        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {2024, 2, 29, 45351}};
  for (auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
    // Decodes the expected number, not EncodeDate's result, so an error made alike in both
    // directions still shows.
    YMD back = Ymd(c.days);
    // Packs the parts into one number, so 29 Feb 2024 becomes 20240229 and a single comparison
    // covers all three.
    EXPECT_EQ(back.y * 10000 + back.m * 100 + back.d, c.y * 10000 + c.m * 100 + c.d) << c.days;
  }
}

TEST(DateTime, DatesAndTimesThatDoNotExistRaiseConvertError) {
  // 1900 divides by 100 but not by 400, so it has no 29 February; year 0 lies just below the first
  // valid year.
  const YMD dates[] = {{2026, 2, 29}, {2024, 2, 30}, {2026, 4, 31}, {2026, 13, 1},
                       {2026, 0, 1},  {0, 1, 1},     {1900, 2, 29}};
  for (auto& c : dates) {
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError) << c.y << "-" << c.m << "-" << c.d;
    TDateTime out;
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, out));
  }
  try {
    EncodeTime(24, 0, 0, 0);
    // Reached only when nothing was thrown; without it a missing exception would pass unnoticed.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Invalid argument to time encode");
  }
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DateTime, TimeIsTheFractionOfTheDay) {
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  TDateTime t = EncodeDate(2026, 12, 31) + EncodeTime(13, 5, 7, 250);
  int h, n, s, ms;
  DecodeTime(t, h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 130507250);
  // A hair before midnight rounds to the next day's midnight in both the date and the time.
  TDateTime late = EncodeDate(2026, 12, 31) + 0.9999999999;
  // The missing 1e-10 of a day is under 0.01 ms, less than the millisecond that DecodeTime can
  // show.
  DecodeTime(late, h, n, s, ms);
  EXPECT_EQ(h + n + s + ms, 0);
  EXPECT_EQ(DateTimeToStr(late), "01/01/2027");
}

TEST(DateTime, TextsFollowTheFixedSettings) {
  struct Case {
    TDateTime d;
    const char* date;
    const char* time;
    const char* both;
  };
  // At exactly midnight the combined text leaves the time out, while TimeToStr still writes
  // 00:00:00.
  const Case cases[] = {
      {EncodeDate(2026, 12, 31), "31/12/2026", "00:00:00", "31/12/2026"},
      {EncodeDate(2026, 1, 5) + EncodeTime(9, 5, 7, 0), "05/01/2026", "09:05:07", "05/01/2026 09:05:07"},
      {EncodeDate(1999, 3, 1) + EncodeTime(23, 59, 59, 0), "01/03/1999", "23:59:59", "01/03/1999 23:59:59"},
      {0, "30/12/1899", "00:00:00", "30/12/1899"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(DateToStr(c.d), c.date);
    EXPECT_EQ(TimeToStr(c.d), c.time);
    EXPECT_EQ(DateTimeToStr(c.d), c.both);
  }
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
  struct Case {
    YMD from;
    int months;
    YMD to;
  };
  // A day past the end of the target month becomes its last day: 31 Jan 2027 less 2 months is 30
  // Nov 2026. Counts may cross years either way, as May 2026 less 17 months is December 2024.
  const Case cases[] = {
      {{2026, 1, 31}, 1, {2026, 2, 28}},    {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2026, 12, 15}, 1, {2027, 1, 15}},
      {{2027, 1, 31}, -2, {2026, 11, 30}},  {{2026, 3, 31}, -1, {2026, 2, 28}}, {{2026, 5, 10}, 12, {2027, 5, 10}},
      {{2026, 5, 10}, -17, {2024, 12, 10}}, {{2026, 5, 10}, 0, {2026, 5, 10}},  {{2024, 2, 29}, 12, {2025, 2, 28}},
  };
  TDateTime time = EncodeTime(6, 30, 0, 0);
  for (auto& c : cases) {
    TDateTime r = IncMonth(EncodeDate(c.from.y, c.from.m, c.from.d) + time, c.months);
    EXPECT_EQ(DateTimeToStr(r), DateTimeToStr(EncodeDate(c.to.y, c.to.m, c.to.d) + time))
        << DateToStr(EncodeDate(c.from.y, c.from.m, c.from.d)) << " " << c.months;
  }
  // Without a count, IncMonth moves one month forward.
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 31)), EncodeDate(2026, 2, 28));
}

TEST(DateTime, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(0), 7);  // 30 Dec 1899 was a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 31) + 0.75), 5);
  EXPECT_EQ(DayOfWeek(EncodeDate(2027, 1, 3)), 1);
  // Day -1 is a Friday. The C++ remainder of a negative number is not positive, so days before the
  // epoch need a case of their own.
  EXPECT_EQ(DayOfWeek(-1), 6);
}

TEST(DateTime, StrToDateReadsDayMonthYear) {
  struct Case {
    const char* text;
    YMD date;
  };
  // Four digits are taken literally: 0099 stays year 99 and is not moved into the two-digit
  // window.
  const Case cases[] = {{"31/12/2026", {2026, 12, 31}},
                        {"1/3/2001", {2001, 3, 1}},
                        {" 5/01/2026 ", {2026, 1, 5}},
                        {"29/2/2024", {2024, 2, 29}},
                        {"15/03/0099", {99, 3, 15}}};
  for (auto& c : cases) EXPECT_EQ(StrToDate(c.text), EncodeDate(c.date.y, c.date.m, c.date.d)) << c.text;
  for (const char* bad :
       {"31/02/2026", "abc", "", "2026-12-31", "31/12", "31/12/2026x", "31.12.2026", "31/12/2026 10:00", "/12/2026"}) {
    TDateTime out;
    EXPECT_FALSE(TryStrToDate(bad, out)) << bad;
    EXPECT_THROW(StrToDate(bad), EConvertError) << bad;
  }
  // The loop above already proves that "abc" throws, so this block only looks at the message.
  try {
    StrToDate("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid date");
  }
}

TEST(DateTime, TwoDigitYearsFallInTheFiftyYearWindow) {
  // The hundred years from fifty years before this one: 50 back is the first, 51 back wraps to the future.
  int year = ThisYear();
  struct Case {
    int yy;
    int expected;
  };
  // In 2026, for example, 26 gives 2026, 76 gives 1976 and 75 gives 2075.
  const Case cases[] = {{year % 100, year}, {(year - 50) % 100, year - 50}, {(year - 51) % 100, year + 49}};
  for (auto& c : cases) {
    // The padding keeps the year at two digits, so 5 is written as 05.
    std::string text = "01/06/" + std::string(c.yy < 10 ? "0" : "") + std::to_string(c.yy);
    EXPECT_EQ(Ymd(StrToDate(text)).y, c.expected) << text;
  }
}

TEST(DateTime, StrToDateTimeReadsDateThenTimeOrTimeAlone) {
  EXPECT_EQ(DateTimeToStr(StrToDateTime("31/12/2026 13:05:30")), "31/12/2026 13:05:30");
  EXPECT_EQ(StrToDateTime("31/12/2026"), EncodeDate(2026, 12, 31));
  EXPECT_DOUBLE_EQ(StrToDateTime("13:05"), EncodeTime(13, 5, 0, 0));
  EXPECT_DOUBLE_EQ(StrToDateTime("1/1/2026 0:00:01.500"), EncodeDate(2026, 1, 1) + EncodeTime(0, 0, 1, 500));
  // Refused are an hour out of range, an hour without minutes, plain text, and a time placed
  // before the date.
  for (const char* bad : {"31/12/2026 25:00", "31/12/2026 13", "x", "13:05 31/12/2026"})
    EXPECT_THROW(StrToDateTime(bad), EConvertError) << bad;
}

TEST(DateTime, IsoTextRoundTrips) {
  struct Case {
    TDateTime d;
    const char* iso;
  };
  const Case cases[] = {{EncodeDate(2026, 12, 31), "2026-12-31"},
                        {EncodeDate(2026, 12, 31) + EncodeTime(13, 5, 0, 0), "2026-12-31T13:05:00.000"},
                        {EncodeDate(1899, 12, 30) + EncodeTime(0, 0, 0, 7), "1899-12-30T00:00:00.007"}};
  for (auto& c : cases) {
    EXPECT_EQ(DateTimeToIso(c.d), c.iso);
    EXPECT_EQ(DateTimeToIso(IsoToDateTime(c.iso)), c.iso);
  }
  EXPECT_EQ(DateTimeToIso(IsoToDateTime("2026-12-31 13:05")), "2026-12-31T13:05:00.000");
  EXPECT_EQ(DateTimeToIso(IsoToDateTime("2026-12-31T13:05:01.5")), "2026-12-31T13:05:01.500");
  // A T must be followed by a time, and a zone suffix such as Z is not accepted.
  for (const char* bad : {"2026-13-01", "31/12/2026", "2026-12-31T", "2026-12-31T13:05:00.000Z", ""})
    EXPECT_THROW(IsoToDateTime(bad), EConvertError) << bad;
}

TEST(DateTime, NowIsTodayPlusTheTime) {
  TDateTime now = Now();
  TDateTime today = Date();
  EXPECT_GE(now, today);
  EXPECT_LT(now - today, 1.0 + 1e-6);  // a run across midnight may see the next day's Date
  // The cast drops any fraction, so equality means Date is a whole number of days.
  EXPECT_EQ(Date(), static_cast<double>(static_cast<long long>(Date())));
}
