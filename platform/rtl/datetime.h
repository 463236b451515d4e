#pragma once
// Dates and times as the suite keeps them: days since 30 Dec 1899 in a double, the fraction
// being the time of day. Text forms follow the one fixed set of format settings (format_settings.h).

#include <cstdint>
#include <string>

namespace rtl {

using TDateTime = double;

// Raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool IsLeapYear(int year);

TDateTime Date();  // today, no time part
TDateTime Now();
// The local date and time of a moment given as seconds since 1 Jan 1970 UTC (file times, the clock).
TDateTime UnixToDateTime(std::int64_t seconds, int msec = 0);
TDateTime IncMonth(TDateTime d, int months = 1);
int DayOfWeek(TDateTime d);  // 1 Sunday .. 7 Saturday

std::string DateToStr(TDateTime d);      // dd/mm/yyyy
std::string TimeToStr(TDateTime d);      // hh:nn:ss
std::string DateTimeToStr(TDateTime d);  // date, then the time when it is not midnight
// d/m/y with the date separator; blanks around are allowed. A year of one or two digits falls in the
// hundred years that start TwoDigitYearCenturyWindow years before this year (in 2026: 76 is 1976, 75 2075).
TDateTime StrToDate(const std::string& s);  // EConvertError when not a date
// A date as StrToDate reads it, optionally followed by a blank and h:n[:s[.zzz]]; or that time alone.
TDateTime StrToDateTime(const std::string& s);  // EConvertError when not a date and time
bool TryStrToDate(const std::string& s, TDateTime& out);

// ISO-8601 text as the database stores dates and times ("2026-12-31", "2026-12-31T13:05:00.000").
std::string DateTimeToIso(TDateTime d);
TDateTime IsoToDateTime(const std::string& s);  // EConvertError when not ISO-8601

}  // namespace rtl
