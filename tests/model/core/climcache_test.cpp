#include "model/core/climcache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/batch.h"
#include "platform/rtl/datetime.h"

namespace sidra {
namespace {

using rtl::EncodeDate;
using rtl::TDateTime;

// A recording of whole days from a first date: each hour's temperature is day index + hour / 100,
// wind 1 + hour / 10, humidity 50 + hour.
std::vector<TClimateRecord> Days(TDateTime first, int days, int firstHour = 0, int lastHour = 23) {
  std::vector<TClimateRecord> records;
  for (int d = 0; d < days; ++d)
    for (int h = firstHour; h <= lastHour; ++h)
      records.push_back({first + d, h, d + h / 100.0, 1 + h / 10.0, 50.0 + h});
  return records;
}

TClimCache Cache(std::vector<TClimateRecord> records) {
  TClimCache cache({{"REC", std::move(records)}});
  EXPECT_TRUE(cache.OpenClimate("rec"));  // names are found without regard to case
  return cache;
}

// Every box is recorded and takes its default answer.
class RecordedBoxes : public dialogs::BatchDialogs {
public:
  RecordedBoxes() : BatchDialogs([](const std::string&) {}) {}
  dialogs::ModalResult MessageDlg(const std::string& text, dialogs::MsgDlgType type, dialogs::MsgDlgButtons buttons,
                                  int helpCtx) override {
    texts.push_back(text);
    return BatchDialogs::MessageDlg(text, type, buttons, helpCtx);
  }
  const std::vector<std::string>& Shown() const { return texts; }
  std::vector<std::string> texts;
};

double TemperatureAt(const TClimCache& cache, TDateTime time) {
  TClimateAt at;
  cache.GetClimateAt(time, at);
  return at.Temperature;
}

class ClimCacheTest : public ::testing::Test {
protected:
  RecordedBoxes script;
  dialogs::DialogServiceScope scope{script};
  const TDateTime jan1 = EncodeDate(1995, 1, 1);
};

TEST_F(ClimCacheTest, SaturatedAndRelativeMoisture) {
  EXPECT_NEAR(Sat(20), 14.695, 0.0005);
  EXPECT_EQ(Moist(20, 150), Sat(20));
  EXPECT_DOUBLE_EQ(Moist(20, 50), Sat(20) / 2);
  EXPECT_TRUE(script.Shown().empty());
  Sat(-274);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].rfind("FATAL ERROR IN Function Sat, ABSOLUTE TEMP ", 0), 0u);
}

// Between the quarter degrees, where the values are interpolated, Sat stays with its formula: the
// moisture of saturated air [g/kg] from the saturation pressure over water [kPa] at standard pressure.
TEST_F(ClimCacheTest, SaturationBetweenTheQuarterDegreesFollowsItsFormula) {
  auto formula = [](double t) {
    const double T = t + 273.16;
    const double es = std::exp(89.63121 - 7511.52 / T + 0.02399897 * T - 1.1654551e-5 * T * T -
                               1.2810336e-8 * T * T * T + 2.0998405e-11 * T * T * T * T - 12.150799 * std::log(T));
    return 0.62198 * es / (101.325 - es) * 1000;
  };
  struct Range {
    double from, to, relative;
  };
  // The cubic between two places is nearest the formula where the pens are; outside the grid, from
  // 80 °C, the formula itself.
  const Range ranges[] = {{-60, 0, 3e-9}, {0, 45, 3e-10}, {45, 80, 5e-9}, {80, 95, 1e-12}};
  for (const auto& r : ranges) {
    double worst = 0;
    for (double t = r.from; t < r.to; t += 0.0137) worst = std::max(worst, std::fabs(Sat(t) / formula(t) - 1));
    EXPECT_LE(worst, r.relative) << r.from;
  }
}

// Many more temperatures than the remembered values, on and off the quarter degrees, so that they
// share places: each is answered for itself whatever was asked before.
TEST_F(ClimCacheTest, SaturationDoesNotDependOnWhatWasAskedBefore) {
  std::vector<double> temps;
  for (int i = 0; i < 20000; ++i) temps.push_back(-10 + i * 0.0025 + (i % 3 == 0 ? 0 : 1e-7 * i));
  std::vector<double> first;
  for (double t : temps) first.push_back(Sat(t));
  for (std::size_t i = 1; i < first.size(); ++i) ASSERT_GT(first[i], first[i - 1]) << temps[i];
  for (std::size_t i = temps.size(); i-- > 0;) ASSERT_EQ(Sat(temps[i]), first[i]) << temps[i];
  for (std::size_t i = 0; i < temps.size(); i += 7) ASSERT_EQ(Sat(temps[i]), first[i]) << temps[i];
}

TEST_F(ClimCacheTest, TheWindowReadsForwardUntilTheDayIsOldestOrMiddle) {
  auto cache = Cache(Days(jan1, 10));
  ASSERT_TRUE(cache.LoadDay(jan1));
  EXPECT_EQ(cache.CachedDates(), (std::vector<TDateTime>{jan1, jan1 + 1, jan1 + 2}));
  ASSERT_TRUE(cache.LoadDay(jan1 + 1));
  EXPECT_EQ(cache.CachedDates(), (std::vector<TDateTime>{jan1, jan1 + 1, jan1 + 2}));
  ASSERT_TRUE(cache.LoadDay(jan1 + 2));
  EXPECT_EQ(cache.CachedDates(), (std::vector<TDateTime>{jan1 + 1, jan1 + 2, jan1 + 3}));
  EXPECT_EQ(cache.CurrentDay().Date, jan1 + 2);
  EXPECT_EQ(cache.PreviousDay().Date, jan1 + 1);
  EXPECT_EQ(cache.CurrentDay().Hours.size(), 24u);
  EXPECT_DOUBLE_EQ(cache.CurrentDay().Temp.Min, 2.0);
  EXPECT_DOUBLE_EQ(cache.CurrentDay().Temp.Max, 2.23);
  EXPECT_NEAR(cache.CurrentDay().Hum.Mean, 61.5, 1e-12);
}

TEST_F(ClimCacheTest, DatesFoldIntoTheRecordingsFirstYear) {
  auto cache = Cache(Days(jan1, 365));
  EXPECT_EQ(cache.ResolveDate(EncodeDate(2003, 3, 15)), EncodeDate(1995, 3, 15));
  EXPECT_EQ(cache.ResolveDate(EncodeDate(2004, 2, 29) + 0.25), EncodeDate(1995, 2, 28) + 0.25);
  ASSERT_TRUE(cache.LoadDay(EncodeDate(2003, 3, 15)));
  EXPECT_EQ(cache.CurrentDay().Date, EncodeDate(1995, 3, 15));
  cache.FoldYear = false;
  EXPECT_EQ(cache.ResolveDate(EncodeDate(2003, 3, 15)), EncodeDate(2003, 3, 15));
}

// A run passing 31 December on a one-year recording asks for 1 January of the recording's year
// again: the recording is read again from its start.
TEST_F(ClimCacheTest, ARunCrossingTheNewYearReadsTheRecordingAgain) {
  auto cache = Cache(Days(jan1, 365));
  const TDateTime dec30 = EncodeDate(2024, 12, 30);
  for (int d = 0; d < 5; ++d) {
    ASSERT_TRUE(cache.LoadDay(dec30 + d)) << d;
    EXPECT_EQ(cache.CurrentDay().Date, cache.ResolveDate(dec30 + d)) << d;
  }
  EXPECT_EQ(cache.CurrentDay().Date, EncodeDate(1995, 1, 3));
  EXPECT_EQ(cache.PreviousDay().Date, EncodeDate(1995, 1, 2));
  EXPECT_TRUE(script.Shown().empty());
}

TEST_F(ClimCacheTest, GapsEndsAndMissingClimates) {
  // 1, 2, 3, then 6 January: the 4th and 5th are a gap.
  auto records = Days(jan1, 3);
  const auto later = Days(jan1 + 5, 2);
  records.insert(records.end(), later.begin(), later.end());
  auto cache = Cache(records);
  ASSERT_TRUE(cache.LoadDay(jan1 + 2));
  ASSERT_TRUE(cache.LoadDay(jan1 + 3));
  EXPECT_EQ(cache.CurrentDay().Date, jan1 + 2);  // the last day before the gap
  // The stand-in day gives each hour its own record, not its last.
  EXPECT_DOUBLE_EQ(TemperatureAt(cache, jan1 + 3 + 5 / 24.0), 2.05);
  EXPECT_TRUE(script.Shown().empty());
  ASSERT_TRUE(cache.LoadDay(jan1 + 6));
  EXPECT_FALSE(cache.LoadDay(jan1 + 7));  // past the end
  EXPECT_TRUE(script.Shown().empty());

  // A date before the recording: the window reads to the recording's end and the date is refused.
  auto late = Cache(Days(EncodeDate(1995, 3, 1), 4));
  EXPECT_FALSE(late.LoadDay(EncodeDate(1995, 2, 1)));
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0], "are we at eof ? =true");
  EXPECT_EQ(script.Shown()[1], " GetDay : date 01/02/1995 not in ClimCache !!");

  TClimCache none;
  EXPECT_FALSE(none.OpenClimate("NOSUCH"));
  EXPECT_FALSE(none.LoadDay(jan1));
}

TEST_F(ClimCacheTest, HoursOutsideTheDayAreReportedAndLeftOut) {
  auto cache = Cache(Days(jan1, 4, 1, 24));
  ASSERT_TRUE(cache.LoadDay(jan1));
  EXPECT_EQ(cache.CurrentDay().Hours.size(), 23u);
  EXPECT_DOUBLE_EQ(cache.CurrentDay().Temp.Max, 0.23);
  ASSERT_EQ(script.Shown().size(), 3u);  // the three days read
  EXPECT_EQ(script.Shown()[0],
            "read1day : Error assigning date time read from file  01/01/1995 Time=24 Error is '24:00' is not a valid "
            "date and time");

  // A day with no valid hour is left out as if it were not recorded.
  std::vector<TClimateRecord> records = Days(jan1, 1);
  records.push_back({jan1 + 1, 30, 9, 9, 9});
  const auto after = Days(jan1 + 2, 3);
  records.insert(records.end(), after.begin(), after.end());
  auto holed = Cache(records);
  ASSERT_TRUE(holed.LoadDay(jan1 + 1));
  EXPECT_EQ(holed.CurrentDay().Date, jan1);
}

TEST_F(ClimCacheTest, TheNearestRecordAndItsDay) {
  // Today's records start at 03:00; yesterday's run to 23:00.
  auto records = Days(jan1, 1);
  const auto today = Days(jan1 + 1, 2, 3, 23);
  records.insert(records.end(), today.begin(), today.end());
  auto cache = Cache(records);
  ASSERT_TRUE(cache.LoadDay(jan1));
  ASSERT_TRUE(cache.LoadDay(jan1 + 1));

  TClimateAt at;
  cache.GetClimateAt(jan1 + 1 + 12 / 24.0, at);
  EXPECT_DOUBLE_EQ(at.Temperature, 0.12);
  EXPECT_DOUBLE_EQ(at.Wind, 2.2);
  EXPECT_DOUBLE_EQ(at.Humidity, 62);
  EXPECT_DOUBLE_EQ(at.Moisture, Moist(0.12, 62));
  EXPECT_DOUBLE_EQ(at.TempDay.Min, 0.03);
  EXPECT_TRUE(script.Shown().empty());

  // 00:30: yesterday's 23:00 (1.5 h) is nearer than today's 03:00 (2.5 h).
  cache.GetClimateAt(jan1 + 1 + 0.5 / 24.0, at);
  EXPECT_DOUBLE_EQ(at.Temperature, 0.23);
  EXPECT_DOUBLE_EQ(at.TempDay.Min, 0.0);  // yesterday's statistics
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0], "using yesterdays value as it is closer");
  EXPECT_EQ(script.Shown()[1], "getnearesttrec time requested =00:30:00 found index=23 time=23:00:00");
}

TEST_F(ClimCacheTest, OnATieTheEarlierRecordStays) {
  auto cache = Cache({{jan1, 6, 6, 0, 0}, {jan1, 18, 18, 0, 0}});
  ASSERT_TRUE(cache.LoadDay(jan1));
  EXPECT_EQ(TemperatureAt(cache, jan1 + 0.5), 6);
}

}  // namespace
}  // namespace sidra
