#include "platform/rtl/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_decimal.h"
#include "platform/rtl/format_settings.h"

namespace rtl {

namespace detail {

FloatRec FloatToDecimal(double value, int precision, int decimals) {
  FloatRec r;
  if (value == 0 || !std::isfinite(value)) return r;
  r.negative = value < 0;
  // 18 significant digits first; the rounding to what the text shows comes after (numtext.h).
  char text[64];
  auto res = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 17);
  *res.ptr = '\0';
  std::string digits(1, text[0]);
  digits.append(text + 2, 17);
  r.exponent = std::atoi(text + 20) + 1;
  long keep = std::min<long>({std::clamp(precision, 1, 18), static_cast<long>(r.exponent) + decimals, 18});
  if (keep < 0) {
    r.exponent = 0;
    return r;
  }
  bool up = keep < 18 && digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++r.exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) r.exponent = 0;
  r.digits = digits;
  return r;
}

std::string SpecialText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return "";
}

std::string GroupThousands(std::string_view digits) {
  std::string r;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) r += FormatSettings.ThousandSeparator;
    r += digits[i];
  }
  return r;
}

}  // namespace detail

namespace {

using detail::FloatRec;

std::string ExponentDigits(int e, int least, bool plus) {
  std::string n = std::to_string(std::abs(e));
  if (static_cast<int>(n.size()) < least) n.insert(0, static_cast<std::size_t>(least) - n.size(), '0');
  return (e < 0 ? "-" : plus ? "+" : "") + n;
}

std::string GeneralText(double value, int precision, int digits) {
  precision = std::clamp(precision, 1, 18);
  FloatRec r = detail::FloatToDecimal(value, precision, 9999);
  if (r.digits.empty()) return "0";
  std::string sign = r.negative ? "-" : "";
  const std::string& d = r.digits;
  if (r.exponent > precision || r.exponent < -3) {
    std::string mantissa = d.substr(0, 1) + (d.size() > 1 ? FormatSettings.DecimalSeparator + d.substr(1) : "");
    return sign + mantissa + "E" + ExponentDigits(r.exponent - 1, std::clamp(digits, 0, 4), false);
  }
  if (r.exponent <= 0)
    return sign + "0" + FormatSettings.DecimalSeparator + std::string(static_cast<std::size_t>(-r.exponent), '0') + d;
  auto e = static_cast<std::size_t>(r.exponent);
  std::string whole = d.substr(0, e) + std::string(e > d.size() ? e - d.size() : 0, '0');
  return sign + whole + (d.size() > e ? FormatSettings.DecimalSeparator + d.substr(e) : "");
}

std::string ExponentText(double value, int precision, int digits) {
  precision = std::clamp(precision, 2, 18);
  FloatRec r = detail::FloatToDecimal(value, precision, 9999);
  std::string d = r.digits;
  d.resize(static_cast<std::size_t>(precision), '0');
  int e = r.digits.empty() ? 0 : r.exponent - 1;
  return (r.negative ? "-" : "") + d.substr(0, 1) + FormatSettings.DecimalSeparator + d.substr(1) + "E" +
         ExponentDigits(e, std::clamp(digits, 0, 4), true);
}

// Fixed, Number and Currency: the digits before the point (grouped or not) and `decimals` after it.
std::string FixedText(double value, int precision, int decimals, TFloatFormat format) {
  precision = std::clamp(precision, 1, 18);
  decimals = std::clamp(decimals, 0, 18);
  FloatRec r = detail::FloatToDecimal(value, precision, decimals);
  if (r.exponent > precision) return GeneralText(value, precision, 0);
  const std::string& d = r.digits;
  std::string whole = "0";
  if (r.exponent > 0) {
    auto e = static_cast<std::size_t>(r.exponent);
    whole = d.substr(0, e) + std::string(e > d.size() ? e - d.size() : 0, '0');
  }
  if (format != TFloatFormat::Fixed) whole = detail::GroupThousands(whole);
  std::string text = whole;
  if (decimals > 0) {
    text += FormatSettings.DecimalSeparator;
    for (int i = 0; i < decimals; ++i) {
      int at = r.exponent + i;
      text += at >= 0 && at < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(at)] : '0';
    }
  }
  if (format == TFloatFormat::Currency) text = std::string(FormatSettings.CurrencyString) + text;
  return (r.negative ? "-" : "") + text;
}

[[noreturn]] void InvalidOp() { throw EMathError("Invalid floating point operation"); }

std::int64_t ToInt64(double x) {
  // 2^63 is exact in a double; everything from it up is out of range.
  if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) InvalidOp();
  return static_cast<std::int64_t>(x);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  std::string special = detail::SpecialText(value);
  if (!special.empty()) return special;
  switch (format) {
    case TFloatFormat::General: return GeneralText(value, precision, digits);
    case TFloatFormat::Exponent: return ExponentText(value, precision, digits);
    default: return FixedText(value, precision, digits, format);
  }
}

std::string FloatToStr(double value) { return FloatToStrF(value, TFloatFormat::General, 15, 0); }

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

bool TryStrToInt(const std::string& s, std::int32_t& value) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == s.size()) return false;
  std::uint64_t n = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int digit = IsDigit(c)                           ? c - '0'
                : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
    if (digit < 0) return false;
    n = n * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (n > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Hexadecimal fills the 32 bits: $FFFFFFFF is -1.
    auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
    return true;
  }
  if (n > (negative ? 2147483648ull : 2147483647ull)) return false;
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(n)) : static_cast<std::int32_t>(n);
  return true;
}

std::int32_t StrToInt(const std::string& s) {
  std::int32_t value;
  if (!TryStrToInt(s, value)) throw EConvertError("'" + s + "' is not a valid integer value");
  return value;
}

std::int32_t StrToIntDef(const std::string& s, std::int32_t def) {
  std::int32_t value;
  return TryStrToInt(s, value) ? value : def;
}

bool TryStrToFloat(const std::string& s, double& value) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && s[begin] == ' ') ++begin;
  while (end > begin && s[end - 1] == ' ') --end;
  // Checked here rather than left to from_chars, which takes neither '+' nor an exponent without digits.
  std::string text;
  std::size_t i = begin;
  if (i < end && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') text += '-';
    ++i;
  }
  int mantissaDigits = 0;
  for (; i < end && IsDigit(s[i]); ++i, ++mantissaDigits) text += s[i];
  if (i < end && s[i] == FormatSettings.DecimalSeparator) {
    text += '.';
    for (++i; i < end && IsDigit(s[i]); ++i, ++mantissaDigits) text += s[i];
  }
  if (mantissaDigits == 0) return false;
  if (i < end && (s[i] == 'E' || s[i] == 'e')) {
    text += 'e';
    ++i;
    if (i < end && (s[i] == '+' || s[i] == '-')) text += s[i++];
    int exponentDigits = 0;
    for (; i < end && IsDigit(s[i]); ++i, ++exponentDigits) text += s[i];
    if (exponentDigits == 0) return false;
  }
  if (i != end) return false;
  double v;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

double StrToFloat(const std::string& s) {
  double value;
  if (!TryStrToFloat(s, value)) throw EConvertError("'" + s + "' is not a valid floating point value");
  return value;
}

double StrToFloatDef(const std::string& s, double def) {
  double value;
  return TryStrToFloat(s, value) ? value : def;
}

double RoundToDecimals(double value, int decimals) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // Zero, of either sign, is written "0.00", which reads back as +0.
  if (value == 0) return 0.0;
  const double a = std::fabs(value);
  if (decimals >= 0 && decimals < int(std::size(kPowers)) && std::isfinite(a)) {
    const double p = kPowers[decimals];
    const double y = a * p;
    if (y < 0x1p52) {
      // y is within half an ulp of a x 10^decimals, and the text's 18 digits stray less: beyond twice
      // that from a half, rounding half away from zero on y is what the digits decide.
      const double whole = std::floor(y);
      const double frac = y - whole;
      if (std::fabs(frac - 0.5) > y * 0x1p-51) {
        // Both exact below 2^53, so the quotient is the double nearest the text's decimal value.
        const double r = (frac > 0.5 ? whole + 1 : whole) / p;
        return value < 0 ? -r : r;
      }
    }
  }
  return StrToFloat(FormatFloat("0." + std::string(std::size_t(std::max(decimals, 0)), '0'), value));
}

std::int64_t Round(double x) {
  if (std::isnan(x)) InvalidOp();
  double lower = std::floor(x);
  double diff = x - lower;
  double r = lower;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
  return ToInt64(r);
}

std::int64_t Trunc(double x) {
  if (std::isnan(x)) InvalidOp();
  return ToInt64(std::trunc(x));
}

double Int(double x) { return std::trunc(x); }

double Frac(double x) { return x - std::trunc(x); }

}  // namespace rtl
