#include "model/core/climcache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/tools/tools.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace sidra {

namespace {

constexpr double kNoMinimum = 9999999999.0;

void Widen(TDayStat& s, double v) {
  if (v > s.Max) s.Max = v;
  if (v < s.Min) s.Min = v;
}

// Distance between two times in whole milliseconds, so that times a whole number of hours apart on
// different days compare equal (date serials carry rounding from the day part).
double Distance(rtl::TDateTime a, rtl::TDateTime b) { return std::round(std::fabs(a - b) * 86400000.0); }

double LogSatPressure(double T) {
  const double T2 = T * T;
  return 89.63121 - 7511.52 / T + 0.02399897 * T - 1.1654551e-5 * T2 - 1.2810336e-8 * T2 * T + 2.0998405e-11 * T2 * T2 -
         12.150799 * std::log(T);
}

double SatOfPressure(double es) { return 0.62198 * es / (101.325 - es) * 1000; }

// Sat on a grid of quarter degrees, each value kept with its slope [per °C] and the absolute
// temperature it was made of. Between two places Sat is the cubic through both values and slopes,
// within a few parts in a thousand million of the formula: the searches ask for many temperatures a
// little apart, and a logarithm and an exponential for each were half of a day with the heat balance.
struct TSatGrid {
  static constexpr double kLow = -60, kHigh = 80, kSteps = 4;
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
  static constexpr int kSize = int((kHigh - kLow) * kSteps) + 1;
  double T[kSize];
  double value[kSize]{};
  double slope[kSize]{};
  // Constant, so that the thread's grid needs no first-use check at every call.
  constexpr TSatGrid() {
    for (double& t : T) t = kUnset;
  }
  void Fill(int i) {
    const double t = kLow + i / kSteps;
    if (T[i] == t + 273.16) return;
    const double abs = t + 273.16, abs2 = abs * abs;
    const double es = std::exp(LogSatPressure(abs));
    const double dlnes = 7511.52 / abs2 + 0.02399897 - 2 * 1.1654551e-5 * abs - 3 * 1.2810336e-8 * abs2 +
                         4 * 2.0998405e-11 * abs2 * abs - 12.150799 / abs;
    T[i] = abs;
    value[i] = SatOfPressure(es);
    slope[i] = 0.62198 * 1000 * 101.325 / ((101.325 - es) * (101.325 - es)) * es * dlnes;
  }
};
constinit thread_local TSatGrid satGrid;

[[gnu::cold, gnu::noinline]] void BelowAbsoluteZero(double T) {
  dialogs::ShowMessage("FATAL ERROR IN Function Sat, ABSOLUTE TEMP " + rtl::FloatToStr(T) + "IS < 0");
}

}  // namespace

double Sat(double t) {
  const double T = t + 273.16;
  if (T < 0) [[unlikely]]
    BelowAbsoluteZero(T);
  const double x = (t - TSatGrid::kLow) * TSatGrid::kSteps;
  if (!(x >= 0 && x < TSatGrid::kSize - 1)) return SatOfPressure(std::exp(LogSatPressure(T)));
  const int i = int(x);
  satGrid.Fill(i);
  const double u = x - i;
  if (u == 0) return satGrid.value[i];
  satGrid.Fill(i + 1);
  const double h = 1 / TSatGrid::kSteps, u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * satGrid.value[i] + (u3 - 2 * u2 + u) * h * satGrid.slope[i] +
         (3 * u2 - 2 * u3) * satGrid.value[i + 1] + (u3 - u2) * h * satGrid.slope[i + 1];
}

double Moist(double t, double rh) { return std::min(rh, 100.0) / 100 * Sat(t); }

bool TClimateNameLess::operator()(const std::string& a, const std::string& b) const {
  return rtl::CompareText(a, b) < 0;
}

bool TClimCache::OpenClimate(const std::string& name) {
  currentDay_.Hours.clear();
  previousDay_.Hours.clear();
  previousDay_.Date = 0;
  climateName_ = name;
  Rewind();
  const auto found = recordings_.find(name);
  records_ = found == recordings_.end() ? nullptr : &found->second;
  firstDate_ = records_ != nullptr && !records_->empty() ? std::floor(records_->front().Date) : 0;
  return records_ != nullptr;
}

void TClimCache::Rewind() {
  days_.clear();
  loaded_ = false;
  pos_ = 0;
}

bool TClimCache::read1day(TDay& day) {
  const rtl::TDateTime date = std::floor((*records_)[pos_].Date);
  day.Date = date;
  day.Hours.clear();
  day.Temp = day.Hum = day.Wind = {kNoMinimum, -kNoMinimum, 0};
  double sumT = 0, sumH = 0, sumW = 0;
  for (; !AtEnd() && std::floor((*records_)[pos_].Date) == date; ++pos_) {
    const TClimateRecord& r = (*records_)[pos_];
    rtl::TDateTime time = 0;
    try {
      // An hour of the day is encoded as it stands; any other is read as the text it would be, for
      // its message.
      time = r.Hour >= 0 && r.Hour <= 23 ? rtl::EncodeTime(r.Hour, 0, 0, 0)
                                         : rtl::StrToDateTime(rtl::IntToStr(r.Hour) + ":00");
    } catch (const rtl::EConvertError& e) {
      dialogs::ShowMessage("read1day : Error assigning date time read from file  " + rtl::DateToStr(date) +
                           " Time=" + rtl::IntToStr(r.Hour) + " Error is " + e.Message());
      continue;
    }
    day.Hours.push_back({date + time, r.Temperature, r.Humidity, r.Wind});
    sumT += r.Temperature;
    sumH += r.Humidity;
    sumW += r.Wind;
    Widen(day.Temp, r.Temperature);
    Widen(day.Hum, r.Humidity);
    Widen(day.Wind, r.Wind);
  }
  if (day.Hours.empty()) {
    // Nothing to give for any hour: the day is left out as if it were not recorded.
    dialogs::ShowMessage("read1day : no valid hourly record on " + rtl::DateToStr(date) + ", the day is left out");
    return false;
  }
  const double n = double(day.Hours.size());
  day.Temp.Mean = sumT / n;
  day.Hum.Mean = sumH / n;
  day.Wind.Mean = sumW / n;
  return true;
}

int TClimCache::FindDay(rtl::TDateTime date) const {
  for (std::size_t i = 0; i < days_.size(); ++i)
    if (days_[i].Date == date) return int(i) + 1;
  return 0;
}

bool TClimCache::AnyBefore(rtl::TDateTime date) const {
  return std::any_of(days_.begin(), days_.end(), [&](const TDay& d) { return d.Date < date; });
}

bool TClimCache::AnyAfter(rtl::TDateTime date) const {
  return std::any_of(days_.begin(), days_.end(), [&](const TDay& d) { return d.Date > date; });
}

int TClimCache::LastBefore(rtl::TDateTime date) const {
  for (int i = int(days_.size()); i >= 1; --i)
    if (days_[i - 1].Date < date) return i;
  return 0;
}

bool TClimCache::Covers(rtl::TDateTime date) const {
  return loaded_ && (FindDay(date) != 0 || (AnyBefore(date) && AnyAfter(date)));
}

bool TClimCache::NeedMore(rtl::TDateTime date) const {
  if (AtEnd()) return false;
  if (!Full()) return true;
  if (!Covers(date)) return true;
  const int i = FindDay(date);
  if (i != 0) return i > 2;  // the newest cached day: read the one after it
  return false;              // inside a gap of the recording
}

void TClimCache::Fill(rtl::TDateTime date) {
  while (NeedMore(date)) {
    TDay day;
    if (!read1day(day)) continue;
    if (Full()) days_.erase(days_.begin());
    days_.push_back(std::move(day));
    loaded_ = true;
  }
}

bool TClimCache::GetDay(rtl::TDateTime date, TDay& day) {
  Fill(date);
  if (const int i = FindDay(date); i != 0) {
    day = days_[i - 1];
    return true;
  }
  const bool before = AnyBefore(date), after = AnyAfter(date);
  if (before) {
    day = days_[LastBefore(date) - 1];
    return after;  // a gap inside the recording, or past its end
  }
  const std::string text = rtl::DateToStr(date);
  ClimTrace("GetDay : For specified date " + text +
            (after ? " : No data on file before this date & some data after"
                   : " : No data on file before this date & No data after"));
  tools::ShowBoolMessage("are we at eof ? ", AtEnd());
  dialogs::ShowMessage(" GetDay : date " + text + " not in ClimCache !!");
  return false;
}

rtl::TDateTime TClimCache::ResolveDate(rtl::TDateTime date) const {
  if (!FoldYear) return date;
  int y, m, d, firstYear, fm, fd;
  rtl::DecodeDate(date, y, m, d);
  rtl::DecodeDate(firstDate_, firstYear, fm, fd);
  if (m == 2 && d == 29 && !rtl::IsLeapYear(firstYear)) d = 28;
  const double timeOfDay = date - std::floor(date);
  return rtl::EncodeDate(firstYear, m, d) + timeOfDay;
}

bool TClimCache::LoadDay(rtl::TDateTime date) {
  const rtl::TDateTime d = ResolveDate(date);
  // The window moves forward only: a date folded to before it is read again from the start.
  if (loaded_ && !days_.empty() && d < days_.front().Date) Rewind();
  TDay day;
  if (!GetDay(d, day)) return false;
  previousDay_ = std::move(currentDay_);
  currentDay_ = std::move(day);
  return true;
}

THourRecord TClimCache::getnearesttrec(rtl::TDateTime time, TDayStat& temp, TDayStat& hum, TDayStat& wind) const {
  // A day standing in for a missing date gives the record of the same time of day.
  const rtl::TDateTime onDay = time - std::floor(time) + currentDay_.Date;
  const THourRecord* best = nullptr;
  for (const THourRecord& r : currentDay_.Hours)
    if (best == nullptr || Distance(r.DateTime, onDay) < Distance(best->DateTime, onDay)) best = &r;
  temp = currentDay_.Temp;
  hum = currentDay_.Hum;
  wind = currentDay_.Wind;
  THourRecord result = best != nullptr ? *best : THourRecord{};
  const double bestDistance = best != nullptr ? Distance(best->DateTime, onDay) : HUGE_VAL;
  if (previousDay_.Date != 0) {
    double nearest = bestDistance;
    for (std::size_t i = 0; i < previousDay_.Hours.size(); ++i) {
      const THourRecord& r = previousDay_.Hours[i];
      if (Distance(r.DateTime, time) >= nearest) continue;
      nearest = Distance(r.DateTime, time);
      result = r;
      dialogs::ShowMessage("using yesterdays value as it is closer");
      dialogs::ShowMessage("getnearesttrec time requested =" + rtl::TimeToStr(time) +
                           " found index=" + rtl::IntToStr(std::int64_t(i)) + " time=" + rtl::TimeToStr(r.DateTime));
      temp = previousDay_.Temp;
      hum = previousDay_.Hum;
      wind = previousDay_.Wind;
    }
  }
  return result;
}

bool TClimCache::GetClimateAt(rtl::TDateTime time, TClimateAt& at) const {
  const THourRecord r = getnearesttrec(time, at.TempDay, at.HumDay, at.WindDay);
  at.Temperature = r.Temperature;
  at.Wind = r.Wind;
  at.Humidity = r.Humidity;
  at.Moisture = Moist(r.Temperature, r.Humidity);
  return true;
}

std::vector<rtl::TDateTime> TClimCache::CachedDates() const {
  std::vector<rtl::TDateTime> dates;
  for (const TDay& d : days_) dates.push_back(d.Date);
  return dates;
}

void ClimTrace(const std::string&) {}

}  // namespace sidra
