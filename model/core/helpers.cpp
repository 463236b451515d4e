#include "model/core/helpers.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/tools.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/numtext.h"

namespace sidra {

double MetabolicLwt(const TModelVar& mv) { return tools::Power(mv.lwt[mv.pigtypeindex], 0.75); }
double MetabolicBwt(const TModelVar& mv) { return tools::Power(mv.bwt[mv.pigtypeindex], 0.75); }
double BwtPower(const TModelVar& mv, double y) { return tools::Power(mv.bwt[mv.pigtypeindex], y); }
double LwtPower(const TModelVar& mv, double y) { return tools::Power(mv.lwt[mv.pigtypeindex], y); }

double MinOf(double a, double b) { return std::min(a, b); }
double MinOf(double a, double b, double c, double d) { return std::min({a, b, c, d}); }
double MinOf(double a, double b, double c, double d, double e) { return std::min({a, b, c, d, e}); }
double MinOf(double a, double b, double c, double d, double e, double f) { return std::min({a, b, c, d, e, f}); }
double MinOf(double a, double b, double c, double d, double e, double f, double g) {
  return std::min({a, b, c, d, e, f, g});
}
double MinOf(double a, double b, double c, double d, double e, double f, double g, double h) {
  return std::min({a, b, c, d, e, f, g, h});
}
double MinOf(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
  return std::min({a, b, c, d, e, f, g, h, i});
}

bool NearlyEqual(double a, double b) { return std::fabs(b - a) < 1e-9; }
void EnsurePositive(double& x) {
  if (x <= 0) x = 0.001;
}
void LowerToAtMost(double& x, double limit) {
  if (x > limit) x = limit;
}
void LowerToAtMostInt(int& x, int limit) {
  if (x > limit) x = limit;
}
void RaiseToAtLeast(double& x, double minimum) {
  if (!(x >= minimum)) x = minimum;
}
void ClampNonNegative(double& x) {
  if (x < 0) x = 0;
}
void ClampNonNegativeInt(int& x) {
  if (x < 0) x = 0;
}
bool MdmizBelowOne(const TModelVar& mv) { return mv.mdmiz < 1; }
bool NitrogenBalanceNegative(const TModelVar& mv) { return mv.nbal[mv.pigtypeindex] < 0; }

namespace {
constexpr int kMonthEnd[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
}

void DecodeDayMonth(const std::string& dateText, int& day, int& month) {
  int year = 0;
  rtl::DecodeDate(rtl::StrToDate(dateText), year, month, day);
}

int DayOfYear(const std::string& dateText) {
  int day = 0, month = 0;
  DecodeDayMonth(dateText, day, month);
  return day + kMonthEnd[month - 1];
}

std::string DayOfYearToText(int d) {
  if (d < 0) d += 365;
  int m = 1;
  // Above 365 there is no month: the text stays in December.
  while (m < 12 && kMonthEnd[m] < d) ++m;
  std::string text = std::to_string(d - kMonthEnd[m - 1]);
  return text + (m < 10 ? "/0" : "/") + std::to_string(m);
}

void InitDietComp(TModelVar& mv) { mv.selecteddiet = 0; }
void DoneDietComp(TModelVar&) {}

bool selectdiet(TModelVar& mv, const std::string& code) {
  mv.selecteddiet = 0;
  for (int i = 1; i <= mv.mfd && i <= mv.fdnam.size(); ++i) {
    if (mv.fdnam[i] == code) {
      mv.selecteddiet = i;
      break;
    }
  }
  return mv.selecteddiet != 0;
}

int GetSelectedDiet(const TModelVar& mv) { return mv.selecteddiet; }
bool IsDietSelected(const TModelVar& mv) { return mv.selecteddiet >= 1 && mv.selecteddiet <= mv.mfd; }

std::string SelectedDietName(TModelVar& mv) {
  if (!IsDietSelected(mv)) {
    ModelWarning(mv, "No diet selected (dietcomp)");
    return "";
  }
  return mv.fdnam[mv.selecteddiet];
}

// The model program opens no units module, so values are shown in their base unit with that unit's
// name and three decimals.
void FormatInUserUnits(const std::string&, std::string& text, double value) { text = rtl::FormatFloat("0.000", value); }
void FormatTemperature(std::string& text, double value) { FormatInUserUnits("°C", text, value); }
std::string UserUnitText(const std::string& unitClass) { return unitClass; }
std::string TemperatureUnitText() { return UserUnitText("°C"); }

}  // namespace sidra
