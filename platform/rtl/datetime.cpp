#include "platform/rtl/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strutils.h"

namespace rtl {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
constexpr std::int64_t UnixDateDelta = 25569;  // 1 Jan 1970 as a TDateTime

// Whole days and milliseconds of the day; the milliseconds are rounded, and a time that rounds to
// midnight carries into the next day, so that date and time texts never show 24:00:00.
struct TimeStamp {
  std::int64_t days;
  std::int64_t msec;
};

TimeStamp ToTimeStamp(TDateTime d) {
  double whole = std::trunc(d);
  auto days = static_cast<std::int64_t>(whole);
  auto msec = static_cast<std::int64_t>(std::llround(std::fabs(d - whole) * MSecsPerDay));
  if (msec >= MSecsPerDay) {
    msec = 0;
    days += d < 0 ? -1 : 1;
  }
  return {days, msec};
}

// Days since 30 Dec 1899 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + UnixDateDelta;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  std::int64_t z = days - UnixDateDelta + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999) return false;
  out = static_cast<double>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
  return true;
}

// A date and a time of day joined as the class library does: the time always moves away from zero.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

int CurrentYear() {
  int year, month, day;
  DecodeDate(Date(), year, month, day);
  return year;
}

// Reads an unsigned number of 1 to maxDigits digits at pos; digits tells how many were read.
bool ScanNumber(const std::string& s, std::size_t& pos, int maxDigits, int& value, int* digits = nullptr) {
  std::size_t start = pos;
  value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && static_cast<int>(pos - start) < maxDigits)
    value = value * 10 + (s[pos++] - '0');
  if (digits) *digits = static_cast<int>(pos - start);
  return pos > start;
}

bool ScanChar(const std::string& s, std::size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

bool ScanDate(const std::string& s, std::size_t& pos, TDateTime& out) {
  int day, month, year, yearDigits;
  char sep = FormatSettings.DateSeparator;
  if (!ScanNumber(s, pos, 2, day) || !ScanChar(s, pos, sep) || !ScanNumber(s, pos, 2, month) ||
      !ScanChar(s, pos, sep) || !ScanNumber(s, pos, 4, year, &yearDigits))
    return false;
  if (yearDigits <= 2) {
    int window = FormatSettings.TwoDigitYearCenturyWindow;
    int first = CurrentYear() - window;
    year += first / 100 * 100;
    if (year < first) year += 100;
  }
  return TryEncodeDate(year, month, day, out);
}

bool ScanTime(const std::string& s, std::size_t& pos, TDateTime& out) {
  int hour, min, sec = 0, msec = 0;
  char sep = FormatSettings.TimeSeparator;
  if (!ScanNumber(s, pos, 2, hour) || !ScanChar(s, pos, sep) || !ScanNumber(s, pos, 2, min)) return false;
  if (ScanChar(s, pos, sep)) {
    if (!ScanNumber(s, pos, 2, sec)) return false;
    if (ScanChar(s, pos, '.') && !ScanNumber(s, pos, 3, msec)) return false;
  }
  return TryEncodeTime(hour, min, sec, msec, out);
}

[[noreturn]] void ConvertError(const char* what, const std::string& s) {
  throw EConvertError("'" + s + "' is not a valid " + what);
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  out = static_cast<double>(DaysFromCivil(year, month, day));
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError("Invalid argument to time encode");
  return t;
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) { CivilFromDays(ToTimeStamp(d).days, year, month, day); }

void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec) {
  auto ms = ToTimeStamp(d).msec;
  hour = static_cast<int>(ms / 3600000);
  min = static_cast<int>(ms / 60000 % 60);
  sec = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

TDateTime UnixToDateTime(std::int64_t seconds, int msec) {
  auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return Combine(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                 EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, msec));
}

TDateTime Now() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
  return UnixToDateTime(ms / 1000, static_cast<int>(ms % 1000));
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime IncMonth(TDateTime d, int months) {
  int year, month, day;
  DecodeDate(d, year, month, day);
  int total = year * 12 + (month - 1) + months;
  year = total / 12;
  month = total % 12 + 1;
  day = std::min(day, DaysInMonth(year, month));
  return Combine(EncodeDate(year, month, day), static_cast<double>(ToTimeStamp(d).msec) / MSecsPerDay);
}

int DayOfWeek(TDateTime d) {
  auto days = ToTimeStamp(d).days;  // day 0, 30 Dec 1899, was a Saturday
  return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

std::string DateToStr(TDateTime d) {
  int year, month, day;
  DecodeDate(d, year, month, day);
  char text[32];
  char sep = FormatSettings.DateSeparator;
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", day, sep, month, sep, year);
  return text;
}

std::string TimeToStr(TDateTime d) {
  int hour, min, sec, msec;
  DecodeTime(d, hour, min, sec, msec);
  char sep = FormatSettings.TimeSeparator;
  return TwoDigits(hour) + sep + TwoDigits(min) + sep + TwoDigits(sec);
}

std::string DateTimeToStr(TDateTime d) {
  std::string text = DateToStr(d);
  if (ToTimeStamp(d).msec != 0) text += " " + TimeToStr(d);
  return text;
}

bool TryStrToDate(const std::string& s, TDateTime& out) {
  std::string t = Trim(s);
  std::size_t pos = 0;
  return ScanDate(t, pos, out) && pos == t.size();
}

TDateTime StrToDate(const std::string& s) {
  TDateTime d;
  if (!TryStrToDate(s, d)) ConvertError("date", s);
  return d;
}

TDateTime StrToDateTime(const std::string& s) {
  std::string t = Trim(s);
  std::size_t pos = 0;
  TDateTime date = 0, time = 0;
  if (ScanDate(t, pos, date)) {
    if (pos == t.size()) return date;
    if (ScanChar(t, pos, ' ')) {
      while (ScanChar(t, pos, ' ')) {
      }
      if (ScanTime(t, pos, time) && pos == t.size()) return Combine(date, time);
    }
  }
  pos = 0;
  if (ScanTime(t, pos, time) && pos == t.size()) return time;
  ConvertError("date and time", s);
}

std::string DateTimeToIso(TDateTime d) {
  int year, month, day, hour, min, sec, msec;
  DecodeDate(d, year, month, day);
  DecodeTime(d, hour, min, sec, msec);
  char text[48];
  if (hour == 0 && min == 0 && sec == 0 && msec == 0)
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, min, sec, msec);
  return text;
}

TDateTime IsoToDateTime(const std::string& s) {
  std::size_t pos = 0;
  int year, month, day, digits;
  TDateTime date;
  if (!ScanNumber(s, pos, 4, year, &digits) || digits != 4 || !ScanChar(s, pos, '-') || !ScanNumber(s, pos, 2, month) ||
      !ScanChar(s, pos, '-') || !ScanNumber(s, pos, 2, day) || !TryEncodeDate(year, month, day, date))
    ConvertError("date and time", s);
  if (pos == s.size()) return date;
  int hour, min, sec = 0, msec = 0;
  TDateTime time;
  if (!(ScanChar(s, pos, 'T') || ScanChar(s, pos, ' ')) || !ScanNumber(s, pos, 2, hour) || !ScanChar(s, pos, ':') ||
      !ScanNumber(s, pos, 2, min))
    ConvertError("date and time", s);
  if (ScanChar(s, pos, ':')) {
    if (!ScanNumber(s, pos, 2, sec)) ConvertError("date and time", s);
    if (ScanChar(s, pos, '.')) {
      int fraction, fractionDigits;
      if (!ScanNumber(s, pos, 3, fraction, &fractionDigits)) ConvertError("date and time", s);
      msec = fraction * (fractionDigits == 1 ? 100 : fractionDigits == 2 ? 10 : 1);
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;  // finer than milliseconds
    }
  }
  if (pos != s.size() || !TryEncodeTime(hour, min, sec, msec, time)) ConvertError("date and time", s);
  return Combine(date, time);
}

}  // namespace rtl
