#include "platform/db/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/time.h>

namespace db::detail {
namespace {

// Days since 30 Dec 1899 of a civil date, and back (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 25569;  // 1970-01-01 is day 25569
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z -= 25569;
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long yy = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}

bool ValidDate(int y, int m, int d) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap);
}

void SplitTime(rtl::TDateTime v, int& h, int& n, int& s, int& ms) {
  double frac = std::fabs(v - std::trunc(v));
  long long total = std::llround(frac * 86400000.0);
  if (total >= 86400000) total = 86399999;
  h = int(total / 3600000);
  n = int(total / 60000 % 60);
  s = int(total / 1000 % 60);
  ms = int(total % 1000);
}

rtl::TDateTime Combine(long days, double timeFrac) {
  return days >= 0 ? days + timeFrac : days - timeFrac;
}

// h:n[:s[.zzz]] from position p; true when the whole rest is a time.
bool ParseClock(const char* p, double& frac) {
  int h = 0, n = 0, s = 0, ms = 0, used = 0;
  int got = std::sscanf(p, "%d:%d%n", &h, &n, &used);
  if (got < 2) return false;
  p += used;
  if (*p == ':') {
    ++p;
    if (std::sscanf(p, "%d%n", &s, &used) < 1) return false;
    p += used;
    if (*p == '.') {
      ++p;
      char* end = nullptr;
      long v = std::strtol(p, &end, 10);
      int digits = int(end - p);
      while (digits > 3) { v /= 10; --digits; }
      while (digits < 3) { v *= 10; ++digits; }
      ms = int(v);
      p = end;
    }
  }
  while (*p == ' ') ++p;
  if (*p) return false;
  if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59) return false;
  frac = (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / 86400000.0;
  return true;
}

}  // namespace

std::string IsoDate(rtl::TDateTime v) {
  int y, m, d;
  CivilFromDays(long(std::trunc(v)), y, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

std::string IsoTime(rtl::TDateTime v) {
  int h, n, s, ms;
  SplitTime(v, h, n, s, ms);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", h, n, s, ms);
  return buf;
}

bool IsoToDate(const std::string& s, rtl::TDateTime& out) {
  int y = 0, m = 0, d = 0, used = 0;
  const char* p = s.c_str();
  if (s.size() >= 10 && std::sscanf(p, "%4d-%2d-%2d%n", &y, &m, &d, &used) == 3 && used == 10) {
    if (!ValidDate(y, m, d)) return false;
    double frac = 0;
    if (p[10] == 'T' || p[10] == ' ') {
      if (!ParseClock(p + 11, frac)) return false;
    } else if (p[10] != '\0') {
      return false;
    }
    out = Combine(DaysFromCivil(y, m, d), frac);
    return true;
  }
  double frac = 0;
  if (s.size() >= 5 && s[2] == ':' && ParseClock(p, frac)) {
    out = frac;
    return true;
  }
  return false;
}

std::string DateText(rtl::TDateTime v) {
  int y, m, d;
  CivilFromDays(long(std::trunc(v)), y, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
  return buf;
}

std::string TimeText(rtl::TDateTime v) {
  int h, n, s, ms;
  SplitTime(v, h, n, s, ms);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, n, s);
  return buf;
}

std::string DateTimeText(rtl::TDateTime v) {
  int h, n, s, ms;
  SplitTime(v, h, n, s, ms);
  if (h == 0 && n == 0 && s == 0 && ms == 0) return DateText(v);
  return DateText(v) + " " + TimeText(v);
}

bool TextToDateTime(const std::string& s, rtl::TDateTime& out) {
  int d = 0, m = 0, y = 0, used = 0;
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  const char* p = s.c_str() + b;
  if (std::sscanf(p, "%d/%d/%d%n", &d, &m, &y, &used) != 3) return false;
  if (used >= 2 && (p[used - 1] < '0' || p[used - 1] > '9')) return false;
  int digits = 0;
  for (int i = used - 1; i >= 0 && p[i] >= '0' && p[i] <= '9'; --i) ++digits;
  if (digits <= 2) y += y < 50 ? 2000 : 1900;  // two-digit years as the class library read them
  if (!ValidDate(y, m, d)) return false;
  p += used;
  while (*p == ' ') ++p;
  double frac = 0;
  if (*p && !ParseClock(p, frac)) return false;
  out = Combine(DaysFromCivil(y, m, d), frac);
  return true;
}

bool TextToTime(const std::string& s, rtl::TDateTime& out) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  double frac = 0;
  if (!ParseClock(s.c_str() + b, frac)) return false;
  out = frac;
  return true;
}

std::string FloatToText(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  // "%G" writes E+05; the class library writes E5 and E-5.
  size_t e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    bool neg = ex[0] == '-';
    size_t k = ex.find_first_not_of("+-0");
    s = mant + "E" + (neg ? "-" : "") + (k == std::string::npos ? "0" : ex.substr(k));
  }
  return s;
}

bool TextToFloat(const std::string& s, double& out) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  size_t e = s.find_last_not_of(' ');
  std::string t = s.substr(b, e - b + 1);
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0';
}

std::string FormatFloatText(const std::string& format, double v) {
  // Sections: positive;negative;zero. Within one: literal text, '0' and '#' digits, '.', ','.
  std::string sections[3];
  int n = 0;
  bool quote = false;
  for (char c : format) {
    if (c == '"' || c == '\'') quote = !quote;
    if (c == ';' && !quote && n < 2) { ++n; continue; }
    sections[n] += c;
  }
  std::string sec = sections[0];
  bool useNegSection = v < 0 && n >= 1 && !sections[1].empty();
  if (useNegSection) sec = sections[1];
  if (v == 0 && n >= 2 && !sections[2].empty()) sec = sections[2];
  size_t first = sec.find_first_of("0#"), last = sec.find_last_of("0#.,");
  if (first == std::string::npos) return sec;
  std::string prefix = sec.substr(0, first), suffix = sec.substr(last + 1);
  std::string pic = sec.substr(first, last - first + 1);
  size_t dot = pic.find('.');
  std::string ip = dot == std::string::npos ? pic : pic.substr(0, dot);
  std::string fp = dot == std::string::npos ? "" : pic.substr(dot + 1);
  bool thousands = ip.find(',') != std::string::npos;
  int minInt = 0;
  for (char c : ip) minInt += c == '0';
  int maxDec = 0, minDec = 0;
  for (char c : fp) {
    if (c == '0') { ++maxDec; minDec = maxDec; }
    else if (c == '#') ++maxDec;
  }
  double a = std::fabs(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", maxDec, a);
  std::string digits = buf;
  size_t p = digits.find('.');
  std::string intPart = p == std::string::npos ? digits : digits.substr(0, p);
  std::string decPart = p == std::string::npos ? "" : digits.substr(p + 1);
  while (int(decPart.size()) > minDec && decPart.back() == '0') decPart.pop_back();
  if (intPart == "0" && minInt == 0) intPart.clear();
  while (int(intPart.size()) < minInt) intPart = "0" + intPart;
  if (thousands && intPart.size() > 3) {
    std::string g;
    int k = 0;
    for (int i = int(intPart.size()) - 1; i >= 0; --i) {
      g.insert(g.begin(), intPart[i]);
      if (++k % 3 == 0 && i > 0) g.insert(g.begin(), ',');
    }
    intPart = g;
  }
  std::string body = intPart + (decPart.empty() ? "" : "." + decPart);
  bool zero = body.find_first_of("123456789") == std::string::npos;
  std::string out;
  for (char c : prefix)
    if (c != '"' && c != '\'') out += c;
  if (v < 0 && !useNegSection && !zero) out = "-" + out;
  out += body;
  for (char c : suffix)
    if (c != '"' && c != '\'') out += c;
  return out;
}

rtl::TDateTime NowDateTime() {
  struct timeval tv {};
  gettimeofday(&tv, nullptr);
  struct tm lt {};
  time_t secs = tv.tv_sec;
  localtime_r(&secs, &lt);
  long days = DaysFromCivil(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
  double frac = (lt.tm_hour * 3600.0 + lt.tm_min * 60.0 + lt.tm_sec + tv.tv_usec / 1e6) / 86400.0;
  return days + frac;
}

}  // namespace db::detail
