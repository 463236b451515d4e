#pragma once
// The decimal digits of a real, shared by the number-text routines (not part of the public face).

#include <string>
#include <string_view>

namespace rtl::detail {

// value = 0.digits x 10^exponent; digits carry no trailing zeros and are empty for zero.
struct FloatRec {
  int exponent = 0;
  bool negative = false;
  std::string digits;
};

// At most `precision` significant digits (up to 18) and at most `decimals` digits after the point,
// rounded half away from zero from the value's 18-digit form. A negative value that rounds to zero
// keeps its sign.
FloatRec FloatToDecimal(double value, int precision, int decimals);

// "NAN", "INF" or "-INF"; empty for a finite value.
std::string SpecialText(double value);

// The digits with the thousands separator between groups of three, counted from the right.
std::string GroupThousands(std::string_view digits);

}  // namespace rtl::detail
