#include "foundation/ranges/unitconv.h"

#include <algorithm>
#include <cctype>

#include "foundation/ranges/rcdm.h"
#include "foundation/ranges/units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace ranges {

namespace {

bool Found(const std::string& unitClass) { return RCDMFm && RCDMFm->findunitclass(unitClass); }

std::string Current(const char* field) {
  if (!RCDMFm || !RCDMFm->baseunitstbl.Active() || RCDMFm->baseunitstbl.IsEmpty()) return "";
  return RCDMFm->baseunitstbl.FieldByName(field).AsString();
}

}  // namespace

double s2u(const std::string& unitClass, double x) {
  if (!Found(unitClass)) {
    dialogs::ShowMessage("unitconv.s2u cant find unitclassname=" + unitClass);
    return x;
  }
  db::Table& b = RCDMFm->baseunitstbl;
  return StandardToUserValue(b.FieldByName("UnitClassName").AsString(), b.FieldByName("UserUnits").AsString(),
                             b.FieldByName("AmountInStandardUnit").AsFloat(), x);
}

std::string FormatInUserUnits(const std::string& unitClass, double x) {
  const double y = s2u(unitClass, x);
  int decimals = 3;
  if (RCDMFm && RCDMFm->ClassFound()) {
    db::Table& b = RCDMFm->baseunitstbl;
    decimals = AutoDecimalPlaces(int(b.FieldByName("DecimalPlaces").AsInteger()),
                                 b.FieldByName("AmountInStandardUnit").AsFloat());
  }
  decimals = std::min(decimals, 13);
  return rtl::FormatFloat("0." + std::string(std::size_t(decimals), '0'), y);
}

std::string AddThousandsSeparators(const std::string& text) {
  std::string s = text;
  const auto point = s.find('.');
  long p = point == std::string::npos ? long(s.size()) : long(point);  // 0-based: the character after the digits
  for (p -= 3; p > 0; p -= 3)
    if (std::isdigit(static_cast<unsigned char>(s[std::size_t(p - 1)]))) s.insert(std::size_t(p), ",");
  return s;
}

std::string ValueText(const std::string& unitClass, double x) {
  std::string text = FormatInUserUnits(unitClass, x);
  if (unitClass == "$0" || unitClass == "$") text = AddThousandsSeparators(text);
  return text;
}

std::string UserUnitLabel(const std::string& unitClass) {
  return Found(unitClass) ? RCDMFm->baseunitstbl.FieldByName("UserUnits").AsString() : unitClass;
}

std::string CurrentUserUnits() { return Current("UserUnits"); }

}  // namespace ranges
