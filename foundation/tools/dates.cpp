#include <cctype>
#include <cmath>

#include "foundation/tools/tools.h"

namespace tools {

namespace {

// A date-time from its day number and time of day. Before 30 Dec 1899 the day count is negative and
// the time of day still counts forward, so it is subtracted there.
rtl::TDateTime Combine(double days, double timeOfDay) { return days < 0 ? days - timeOfDay : days + timeOfDay; }

double TimeOfDay(rtl::TDateTime dt) { return std::fabs(dt - std::trunc(dt)); }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && rtl::IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

TDateOrder GetDateOrder(const std::string& format) {
  for (char ch : format) {
    switch (std::toupper(static_cast<unsigned char>(ch))) {
      case 'D': return TDateOrder::doDMY;
      case 'E':
      case 'Y': return TDateOrder::doYMD;
      case 'M': return TDateOrder::doMDY;
      default: break;
    }
  }
  return TDateOrder::doMDY;
}

void AssignDate(rtl::TDateTime& dt, std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  dt = Combine(rtl::EncodeDate(year, month, day), TimeOfDay(dt));
}

void AssignTime(rtl::TDateTime& dt, std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                std::uint16_t millisecond) {
  dt = Combine(std::trunc(dt), rtl::EncodeTime(hour, minute, second, millisecond));
}

void IncDay(rtl::TDateTime& dt) {
  int year, month, day;
  rtl::DecodeDate(dt, year, month, day);
  if (++day > DaysInMonth(year, month)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  AssignDate(dt, static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
}

void IncHour(rtl::TDateTime& dt) {
  int hour, minute, second, msec;
  rtl::DecodeTime(dt, hour, minute, second, msec);
  if (++hour == 24) {
    hour = 0;
    IncDay(dt);
  }
  AssignTime(dt, static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute),
             static_cast<std::uint16_t>(second), static_cast<std::uint16_t>(msec));
}

rtl::TDateTime datepart(rtl::TDateTime dt) {
  int year, month, day;
  rtl::DecodeDate(dt, year, month, day);
  return rtl::EncodeDate(year, month, day);
}

}  // namespace tools
