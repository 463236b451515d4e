#include "platform/report/value_text.h"

#include <cctype>
#include <cmath>

#include "platform/report/names.h"

namespace report {

namespace {
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

std::string FormatDateTimeText(std::string_view f, rtl::TDateTime value) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  rtl::DecodeDate(value, y, mo, d);
  rtl::DecodeTime(value, h, mi, s, ms);
  bool twelveHour = Lower(std::string(f)).find("am/pm") != std::string::npos;
  std::string out;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == c) ++n;
    return n;
  };
  while (i < f.size()) {
    char c = char(std::tolower(static_cast<unsigned char>(f[i])));
    if (f[i] == '\'' || f[i] == '"') {
      size_t end = f.find(f[i], i + 1);
      if (end == std::string_view::npos) end = f.size();
      out += f.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (c == 'a' && SameName(f.substr(i, 5), "am/pm")) {
      out += h < 12 ? "am" : "pm";
      i += 5;
      continue;
    }
    size_t n = (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') ? run(c) : 0;
    if (n == 0) {
      out += f[i++];
      continue;
    }
    i += n;
    switch (c) {
      case 'd':
        if (n == 1)
          out += std::to_string(d);
        else if (n == 2)
          out += Two(d);
        else if (n == 3)
          out += std::string(kDays[rtl::DayOfWeek(value) - 1]).substr(0, 3);
        else
          out += kDays[rtl::DayOfWeek(value) - 1];
        break;
      case 'm':
        if (n == 1)
          out += std::to_string(mo);
        else if (n == 2)
          out += Two(mo);
        else if (n == 3)
          out += std::string(kMonths[mo - 1]).substr(0, 3);
        else
          out += kMonths[mo - 1];
        break;
      case 'y': out += n <= 2 ? Two(y % 100) : std::to_string(y); break;
      case 'h': {
        int hh = twelveHour ? (h % 12 == 0 ? 12 : h % 12) : h;
        out += n == 1 ? std::to_string(hh) : Two(hh);
        break;
      }
      case 'n': out += n == 1 ? std::to_string(mi) : Two(mi); break;
      case 's': out += n == 1 ? std::to_string(s) : Two(s); break;
    }
  }
  return out;
}

std::string PageValueText(SystemKind kind, int page, int pages) {
  if (kind == SystemKind::PageNumber) return std::to_string(page);
  if (kind == SystemKind::PageCount) return std::to_string(pages);
  return std::to_string(page) + " of " + std::to_string(pages);
}

}  // namespace report
