// The shipped recorded climate: one year of hourly records from a simple seasonal model of a
// temperate southern-hemisphere site (docs/reference-data.md gives the model).

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/reference.h"
#include "database/schema.h"

// The tables below are laid out by hand, column by column.
// clang-format off

namespace database {

namespace {

constexpr int kYear = 2023;  // not a leap year: 365 days

double Round1(double x) { return std::round(x * 10) / 10; }

}  // namespace

std::vector<ClimateHour> GeneratedClimateYear() {
  const double pi = std::acos(-1.0);
  const int daysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<ClimateHour> hours;
  hours.reserve(365 * 24);
  int dayOfYear = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= daysInMonth[m - 1]; ++d) {
      ++dayOfYear;
      const double season = std::cos(2 * pi * (dayOfYear - 20) / 365.0);  // 1 at the warmest day, 20 January
      const double dailyMean = 17.0 + 6.5 * season;
      const double halfRange = 6.0 + 1.5 * season;
      for (int h = 0; h < 24; ++h) {
        const double daily = std::cos(2 * pi * (h - 15) / 24.0);  // 1 at 15:00, -1 at 03:00
        const double t = dailyMean + halfRange * daily;
        const double wind = 0.4 - 0.1 * season + 0.2 * daily;
        const double rh = std::clamp(65.0 - 10.0 * season - 18.0 * daily, 20.0, 100.0);
        hours.push_back({kYear, m, d, h, Round1(t), Round1(wind), Round1(rh)});
      }
    }
  return hours;
}

namespace detail {

void AddClimateRows(std::vector<ReferenceTable>& out) {
  out.push_back({Alias::pxwdata,
                 "climlist",
                 {"ClimName", "ClimateRecNum", "ClimDescr"},
                 {{std::string("DEMOCLIM"), std::int64_t(1),
                   std::string("Generated hourly climate, temperate southern site, 34 S, year 2023")}}});
  ReferenceTable records{Alias::pxwdata, "climaterec", {"ClimateRecNum", "Id", "Date", "Hour", "Temperature", "Wind", "Humidity"}, {}};
  std::int64_t id = 0;
  for (const auto& h : GeneratedClimateYear()) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", h.year, h.month, h.day);
    records.rows.push_back({std::int64_t(1), ++id, IsoDate{date}, std::int64_t(h.hour), h.temperature, h.wind, h.humidity});
  }
  out.push_back(std::move(records));
}

}  // namespace detail
}  // namespace database
