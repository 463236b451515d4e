#pragma once
// Number text as the suite writes and reads it, in the fixed format settings (format_settings.h).
// Decimal digits come from the value rounded to 18 significant digits, then rounded half away from zero
// to what the text shows; so FormatFloat("0.00", 2.675) is "2.67"
// (the double is just below 2.675) while FormatFloat("0", 2.5) is "3".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace rtl {

// General: the shortest text of up to `precision` significant digits, in exponent form ("1E16",
// "1.5E-5") when the value has more than `precision` digits before the point or is below 0.0001;
// `digits` is the least number of exponent digits. Exponent: "d.dddE+ddd" with `precision` digits in
// all. Fixed: `digits` decimals. Number: Fixed with thousands separators. Currency: Number after the
// currency sign, "-$1,234.50" when negative.
enum class TFloatFormat { General, Exponent, Fixed, Number, Currency };

// General format with 15 significant digits: "0.1", "1.5", "1E16", "1E-5", "-INF", "NAN".
std::string FloatToStr(double value);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Formats with a format string of up to three sections separated by ';' (positive; negative; zero):
// '0' and '#' digit placeholders, the first '.' for the decimal point, ',' anywhere for thousands
// separators, E+ E- e+ e- for exponent form (followed by up to four '0' for the least exponent digits),
// text in single or double quotes and any other character as it stands. A negative value in the
// positive section gets a minus sign before its first digit; in its own section it takes that
// section's text, so FormatFloat("0.00;-0.00", -0.004) is "-0.00". An empty negative or zero section
// falls back to the first; an empty first section gives FloatToStr.
std::string FormatFloat(std::string_view format, double value);

std::string IntToStr(std::int64_t value);

// An optional sign and decimal digits ('$' or 0x for hexadecimal), leading blanks allowed, within 32
// bits. EConvertError "'abc' is not a valid integer value" otherwise.
std::int32_t StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, std::int32_t& value);
std::int32_t StrToIntDef(const std::string& s, std::int32_t def);

// Blanks around, an optional sign, digits with '.' as the decimal point and an optional exponent
// ('E' or 'e', so "1e5" is 100000: rejecting a lower-case e is the Tools unit's character test, not
// this conversion's). EConvertError "'abc' is not a valid floating point value" otherwise.
double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, double& value);
double StrToFloatDef(const std::string& s, double def);

// The value that StrToFloat(FormatFloat("0." followed by `decimals` zeros, value)) gives, worked out
// on the number wherever that is certain (the scaled value below 2^52 and not within rounding error
// of a half) and through the text elsewhere; so the same EConvertError for a value that is not finite.
double RoundToDecimals(double value, int decimals);

// Round is the class library's: a half goes to the even neighbour (Round(2.5) = 2). Round and Trunc
// raise EMathError for a value outside 64 bits or not a number.
std::int64_t Round(double x);
std::int64_t Trunc(double x);
double Int(double x);
double Frac(double x);

// One argument of Format: an integer (%d %x and the '*' width), a real (%f %g %e %n %m) or a text (%s).
class FormatArg {
public:
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
      : value_(static_cast<std::int64_t>(v)) {}
  template <class T>
  requires std::is_floating_point_v<T> FormatArg(T v) : value_(static_cast<double>(v)) {}
  FormatArg(const char* s) : value_(std::string(s)) {}
  FormatArg(std::string_view s) : value_(std::string(s)) {}
  FormatArg(const std::string& s) : value_(s) {}
  FormatArg(char c) : value_(std::string(1, c)) {}

  const std::int64_t* AsInt() const { return std::get_if<std::int64_t>(&value_); }
  const double* AsReal() const { return std::get_if<double>(&value_); }
  const std::string* AsText() const { return std::get_if<std::string>(&value_); }

private:
  std::variant<std::int64_t, double, std::string> value_;
};

// The class library's Format: "%" ["-"] [width | "*"] ["." (prec | "*")] type, with the types d, x
// (upper-case hexadecimal), s, f, g, e, n, m and "%%" for a percent sign. Precision: least digits for d
// and x, most characters for s, decimals for f, n, m (default 2), significant digits for g and e
// (default 15). A missing argument or one of the wrong kind raises EConvertError.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(format, {FormatArg(args)...});
}

}  // namespace rtl
