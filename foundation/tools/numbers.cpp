#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/tools/tools.h"
#include "platform/rtl/numtext.h"

namespace tools {

namespace {

std::string PadLeft(std::string s, std::size_t w) {
  if (s.size() < w) s.insert(0, w - s.size(), ' ');
  return s;
}

// "1.5E20" and "1.2345E-5" written out positionally with the same digits ("150000000000000000000",
// "0.000012345"), so that cutting after the point keeps the value's size.
std::string WithoutExponent(const std::string& t) {
  auto e = t.find('E');
  if (e == std::string::npos) return t;
  std::string sign, mantissa = t.substr(0, e);
  if (!mantissa.empty() && mantissa[0] == '-') {
    sign = "-";
    mantissa.erase(0, 1);
  }
  int exponent = std::atoi(t.c_str() + e + 1);
  auto point = mantissa.find('.');
  int intDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
  std::string digits = mantissa;
  if (point != std::string::npos) digits.erase(point, 1);
  int newPoint = intDigits + exponent;  // digits before the point
  if (newPoint <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-newPoint), '0') + digits;
  if (newPoint >= static_cast<int>(digits.size()))
    return sign + digits + std::string(static_cast<std::size_t>(newPoint) - digits.size(), '0');
  return sign + digits.substr(0, static_cast<std::size_t>(newPoint)) + "." +
         digits.substr(static_cast<std::size_t>(newPoint));
}

}  // namespace

std::string fmtreal(double x, std::uint8_t w, std::uint8_t d) {
  std::string t = rtl::FormatFloat(d == 0 ? "0" : "0." + std::string(d, '0'), x);
  if (t.find('E') != std::string::npos) {  // the format turns to exponent form from 1E18 on
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", d, x);
    t = text;
  }
  return PadLeft(t, w);
}

std::string i2s(int i) { return std::to_string(i); }

std::string FloatToStrDP(double x, std::uint8_t n) {
  std::string t;
  if (n == 0) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::nearbyint(x));  // the default mode: half to even
    t = text;
  } else {
    t = WithoutExponent(rtl::FloatToStr(x));
    auto p = t.find('.');
    if (p != std::string::npos) t = t.substr(0, p + 1 + n);
  }
  if (std::fabs(x) < pwr(10, -n)) t = "0";
  return t;
}

double CutToDecimals(double x, std::uint8_t n) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
  const double a = std::fabs(x);
  if (a < pwr(10, -n)) return 0;                 // the text is "0" (many of a run's values are 0)
  if (a < 1e15 && x == std::floor(x)) return x;  // a whole number's text is its digits
  if (n >= 1 && n < std::size(kPowers) && std::isfinite(a)) {
    const double p = kPowers[n];
    const double y = a * p;
    if (y >= 2 && y < 0x1p52) {
      // The text holds x to 15 significant figures, so it strays from y by less than y x 10^-14; away
      // from a whole number by more than that, the cut text's digits are floor(y).
      const double whole = std::floor(y);
      const double frac = y - whole;
      const double margin = y * 1e-14;
      if (frac > margin && frac < 1 - margin) {
        // Both exact, so the quotient is the double nearest the cut text's decimal value.
        const double r = whole / p;
        return x < 0 ? -r : r;
      }
    }
  }
  return rtl::StrToFloat(FloatToStrDP(x, n));
}

std::string FloatToStr0DP(double x) { return FloatToStrDP(x, 0); }
std::string FloatToStr1DP(double x) { return FloatToStrDP(x, 1); }
std::string FloatToStr2DP(double x) { return FloatToStrDP(x, 2); }
std::string FloatToStr3DP(double x) { return FloatToStrDP(x, 3); }
std::string FloatToStr4DP(double x) { return FloatToStrDP(x, 4); }
std::string FloatToStr7DP(double x) { return FloatToStrDP(x, 7); }

std::string BoolToStr(bool b) { return b ? "True" : "False"; }

std::string RoundedSigStr(int n, double x) {
  if (x == 0 || !std::isfinite(x)) return rtl::FloatToStr(x);
  double a = std::fabs(x);
  int e = static_cast<int>(std::floor(std::log10(a)));
  auto scale = [](double v, int by) { return by >= 0 ? v * std::pow(10.0, by) : v / std::pow(10.0, -by); };
  double m = scale(a, -e);
  if (m >= 10) m /= 10, ++e;
  if (m < 1) m *= 10, --e;
  // The mantissa is rounded the way its text is written, then read back.
  m = rtl::StrToFloat(rtl::FloatToStrF(m, rtl::TFloatFormat::Fixed, 18, std::max(n, 0)));
  double v = scale(m, e);
  return rtl::FloatToStr(x < 0 ? -v : v);
}

bool IsNumericChars(const std::string& s) {
  return !s.empty() && s.find_first_not_of("+-.0123456789E") == std::string::npos;
}

bool IsStrInteger(const std::string& s) { return IsNumericChars(s) && s != "-" && package::IsStrInteger(s); }

bool IsStrFloat(const std::string& s) { return IsNumericChars(s) && s != "-" && package::IsStrFloat(s); }

namespace package {

bool IsStrInteger(const std::string& s) {
  int value;
  return rtl::TryStrToInt(s, value);
}

bool IsStrFloat(const std::string& s) {
  double value;
  return rtl::TryStrToFloat(s, value);
}

std::string i2s(int i, std::uint8_t w) { return PadLeft(std::to_string(i), w); }

}  // namespace package

}  // namespace tools
