#include "foundation/ranges/units.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/numtext.h"

namespace ranges {

int DecimalShiftForMagnitude(double a) {
  if (a >= 1 && a <= 10) return 0;
  if (a > 10 && a <= 100) return -1;
  if (a > 100 && a <= 1000) return -2;
  if (a > 1000 && a <= 10000) return -3;
  if (a >= 0.1 && a < 1) return 1;
  if (a >= 0.01 && a < 0.1) return 2;
  if (a >= 0.001 && a < 0.01) return 3;
  if (a >= 0.0001 && a < 0.001) return 4;
  return 0;
}

int AutoDecimalPlaces(int decimals, double amount) { return std::max(0, decimals + DecimalShiftForMagnitude(amount)); }

double StandardToUserValue(const std::string& unitClass, const std::string& userUnit, double amount, double x) {
  if (unitClass == kTemperatureClass) return userUnit == kFahrenheit ? x * 1.8 + 32 : x;
  if (amount > 0 && std::fabs(x) < 1e11 && std::fabs(amount) < 1e11) return x * amount;
  return x;
}

double UserToStandardValue(const std::string& unitClass, const std::string& userUnit, double amount, double x) {
  if (unitClass == kTemperatureClass) return userUnit == kFahrenheit ? (x - 32) / 1.8 : x;
  if (amount > 0 && std::fabs(amount) > 1e-9 && std::fabs(x) < 1e11) return x / amount;
  return x;
}

std::string StandardTextToUser(const std::string& unitClass, const std::string& userUnit, const std::string& text,
                               int shift, double amount) {
  const bool temperature = unitClass == kTemperatureClass;
  if ((!temperature && amount == 1) || (temperature && userUnit == kTemperatureClass)) return text;
  const auto point = text.find('.');
  const int own = point == std::string::npos ? 0 : int(text.size() - point - 1);
  const int keep = std::max(0, shift + own) + 1;
  double x = 0;
  if (!rtl::TryStrToFloat(text, x)) return text;
  const double value = temperature && userUnit == kFahrenheit
                           ? double(rtl::Round(StandardToUserValue(unitClass, userUnit, amount, x)))
                           : amount * x;
  std::string out = rtl::FloatToStr(value);
  const auto p = out.find('.');
  if (p != std::string::npos && out.find('E') == std::string::npos) out = out.substr(0, p + 1 + size_t(keep));
  return out;
}

}  // namespace ranges
