#include "foundation/ranges/rcdm.h"

#include "foundation/ranges/units.h"
#include "platform/db/names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numtext.h"
#include "platform/rtl/strutils.h"

namespace ranges {

TRCDMFM* RCDMFm = nullptr;
bool initdone = false;
bool RangeInfoFound = false;
bool WarnMissing = false;

namespace {

constexpr std::size_t kMaxUnitName = 20;

// Characters, not bytes: "°C" and "$/m²" hold two-byte characters.
std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The same table named the other way: with its ".db" extension dropped, or with ".DB" added.
std::string OtherTableName(const std::string& table) {
  if (table.size() > 3 && db::Upper(table.substr(table.size() - 3)) == ".DB") return table.substr(0, table.size() - 3);
  return table + ".DB";
}

void ReplaceFirstMarker(std::string& hint, std::string& upper, const std::string& marker, double value) {
  const auto p = upper.find(marker);
  if (p == std::string::npos) return;
  const std::string text = rtl::FloatToStr(value);
  hint.replace(p, marker.size(), text);
  upper.replace(p, marker.size(), text);
}

}  // namespace

TRCDMFM::TRCDMFM(TRangesBuild build) : build_(build) {
  RangesTbl.Name = "RangesTbl";
  RangesDS.SetDataSet(&RangesTbl);
  if (build_ == TRangesBuild::Package) {
    RangesTbl.DatabaseName = "pxwsetup";
    RangesTbl.TableName = "ranges.DB";
    for (const char* f : {"RtTableName", "RtFieldName", "RtFldNum", "RtHint", "RtMinValue", "RtMaxValue",
                          "RtDisplayFormat", "RtDisplayLabel", "RtErrorMessage"})
      RangesTbl.AddField(f);
    FormCreate();
    return;
  }
  baseunitstbl.Name = "baseunitstbl";
  baseunitstbl.DatabaseName = "pxwreportsetup";
  baseunitstbl.TableName = "baseunits.db";
  baseunitsds.SetDataSet(&baseunitstbl);
  UnitsTbl.Name = "UnitsTbl";
  UnitsTbl.DatabaseName = "pxwreportsetup";
  UnitsTbl.TableName = "units.DB";
  RangesTbl.DatabaseName = "pxwreportsetup";
  RangesTbl.TableName = "ranges";
  for (const char* f : {"RtTableName", "RtFieldName", "UnitClassName", "StdMinValue", "StdMaxValue", "RtDisplayLabel",
                        "RtDisplayFormatold", "RtErrorMessage", "RtHint"})
    RangesTbl.AddField(f);
  using FT = db::FieldType;
  RangesTbl.AddLookupField("UnitName", FT::Alpha, 20, "UnitClassName", &baseunitstbl, "UnitClassName", "UserUnits");
  RangesTbl.AddLookupField("Decimals", FT::Short, 0, "UnitClassName", &baseunitstbl, "UnitClassName", "DecimalPlaces");
  RangesTbl.AddCalcField("AmountInStandardUnit", FT::Number);
  RangesTbl.AddCalcField("DisplayDecimals", FT::Short);
  RangesTbl.AddCalcField("rtDisplayFormat", FT::Alpha, 20);
  RangesTbl.AddCalcField("rtMinValue", FT::Number);
  RangesTbl.AddCalcField("rtMaxValue", FT::Number);
  RangesTbl.OnCalcFields = [this](db::Dataset& d) { RangesTblCalcFields(d); };
  DataModuleCreate();
}

TRCDMFM::~TRCDMFM() {
  destroying_ = true;
  try {
    if (Units())
      DataModuleDestroy();
    else
      FormDestroy();
  } catch (const rtl::Exception&) {
  }
}

void TRCDMFM::FormCreate() { RangesTbl.Open(); }

void TRCDMFM::FormDestroy() {
  if (RangesTbl.Active()) RangesTbl.Close();
}

void TRCDMFM::DataModuleCreate() {
  noConversion_ = false;
  OpenTables();
}

void TRCDMFM::DataModuleDestroy() {
  RangesTbl.Close();
  UnitsTbl.Close();
  baseunitstbl.Close();
}

// The look-up fields need baseunits.db open before the ranges table computes its first row.
void TRCDMFM::OpenTables() {
  if (Units() && !baseunitstbl.Active()) baseunitstbl.Open();
  if (!RangesTbl.Active()) {
    foundAt_.clear();
    RangesTbl.Open();
  }
}

bool TRCDMFM::Locate(const std::string& table, const std::string& field) {
  return RangesTbl.Locate("RtTableName;RtFieldName", {table, field}, Units() ? db::loCaseInsensitive : 0u);
}

// Whether the current row is that of (table, field), as Locate compares.
bool TRCDMFM::Names(const std::string& table, const std::string& field) {
  const std::string rowTable = RangesTbl.FieldByName("RtTableName").AsString();
  const std::string rowField = RangesTbl.FieldByName("RtFieldName").AsString();
  auto same = [this](const std::string& a, const std::string& b) { return Units() ? rtl::SameText(a, b) : a == b; };
  return same(rowField, field) && (same(rowTable, table) || same(rowTable, OtherTableName(table)));
}

bool TRCDMFM::findfieldinfo(const std::string& table, const std::string& field) {
  if (destroying_) return false;
  OpenTables();
  const auto key = std::make_pair(table, field);
  if (const auto it = foundAt_.find(key); it != foundAt_.end()) {
    try {
      RangesTbl.GotoBookmark(it->second);
      if (Names(table, field)) return RangeInfoFound = true;
    } catch (const rtl::EDatabaseError&) {
      // The row is gone: searched for again.
    }
    foundAt_.erase(key);
  }
  const bool found = Locate(table, field) || Locate(OtherTableName(table), field);
  if (found) foundAt_[key] = RangesTbl.GetBookmark();
  RangeInfoFound = found;
  if (!found && WarnMissing)
    dialogs::ShowMessage("rcdm.findfieldinfo requested field not yet in ranges.db Table=" + table + " " +
                         "Field=" + field + ":");
  return found;
}

std::string TRCDMFM::constructhint() {
  if (!RangeInfoFound) return " ";
  OpenTables();
  std::string hint = rtHint();
  std::string upper = rtl::UpperCase(hint);
  ReplaceFirstMarker(hint, upper, "#MIN", rtMinValue());
  ReplaceFirstMarker(hint, upper, "#MAX", rtMaxValue());
  return hint;
}

double TRCDMFM::rtMinValue() { return RangesTbl.FieldByName("rtMinValue").AsFloat(); }
double TRCDMFM::rtMaxValue() { return RangesTbl.FieldByName("rtMaxValue").AsFloat(); }
std::string TRCDMFM::rtDisplayFormat() { return RangesTbl.FieldByName("rtDisplayFormat").AsString(); }
std::string TRCDMFM::rtHint() { return RangesTbl.FieldByName("RtHint").AsString(); }
std::string TRCDMFM::UserUnits() { return Units() ? RangesTbl.FieldByName("UnitName").AsString() : ""; }

double TRCDMFM::rangesstandardtouser(double x) {
  if (noConversion_ || !Units()) return x;
  return StandardToUserValue(RangesTbl.FieldByName("UnitClassName").AsString(), UserUnits(),
                             RangesTbl.FieldByName("AmountInStandardUnit").AsFloat(), x);
}

double TRCDMFM::rangesusertostandard(double x) {
  if (noConversion_ || !Units()) return x;
  return UserToStandardValue(RangesTbl.FieldByName("UnitClassName").AsString(), UserUnits(),
                             RangesTbl.FieldByName("AmountInStandardUnit").AsFloat(), x);
}

bool TRCDMFM::RangesRowConverts() {
  if (!Units()) return false;
  const std::string unitClass = RangesTbl.FieldByName("UnitClassName").AsString();
  if (unitClass.empty()) return false;
  if (unitClass == kTemperatureClass) return UserUnits() == kFahrenheit;
  return RangesTbl.FieldByName("AmountInStandardUnit").AsFloat() != 1;
}

int TRCDMFM::CurrentDecimalPlaces() {
  if (!Units() || !baseunitstbl.Active() || baseunitstbl.IsEmpty()) return 0;
  return int(baseunitstbl.FieldByName("DecimalPlaces").AsInteger());
}

std::string TRCDMFM::RangesS(double x) {
  if (noConversion_) return rtl::FloatToStr(x);
  return rtl::FloatToStrF(rangesstandardtouser(x), rtl::TFloatFormat::Number, 10, CurrentDecimalPlaces());
}

std::string TRCDMFM::RangesSNoComma(double x) {
  if (noConversion_) return rtl::FloatToStr(x);
  return rtl::FloatToStrF(rangesstandardtouser(x), rtl::TFloatFormat::Fixed, 10, CurrentDecimalPlaces());
}

std::string TRCDMFM::RangesS1(double x) {
  return rtl::FloatToStrF(x, rtl::TFloatFormat::Number, 10, CurrentDecimalPlaces());
}

std::string TRCDMFM::RangesS1NoComma(double x) {
  return rtl::FloatToStrF(x, rtl::TFloatFormat::Fixed, 10, CurrentDecimalPlaces());
}

bool TRCDMFM::findunitclass(const std::string& unitClass) {
  classFound_ = false;
  if (!Units() || Characters(unitClass) > kMaxUnitName) return false;
  try {
    if (!baseunitstbl.Active()) baseunitstbl.Open();
    classFound_ = baseunitstbl.Locate("UnitClassName", {unitClass});
  } catch (const rtl::EDatabaseError&) {
    classFound_ = false;
  }
  return classFound_;
}

bool TRCDMFM::findUnitInUnits(const std::string& unitText) {
  if (!Units() || Characters(unitText) > kMaxUnitName) return false;
  try {
    if (!UnitsTbl.Active()) UnitsTbl.Open();
    return UnitsTbl.Locate("UnitText", {unitText});
  } catch (const rtl::EDatabaseError&) {
    return false;
  }
}

double TRCDMFM::amountinstandard() {
  if (!findunitclass(RangesTbl.FieldByName("UnitClassName").AsString())) return 1;
  return baseunitstbl.FieldByName("AmountInStandardUnit").AsFloat();
}

std::string TRCDMFM::StandardToUserString(const std::string& unitClass) {
  if (!findunitclass(unitClass)) return unitClass;
  return baseunitstbl.FieldByName("UserUnits").AsString();
}

double TRCDMFM::StandardToUserRatio(const std::string& unitClass) {
  const std::string unit = StandardToUserString(unitClass);
  bool found = false;
  if (classFound_) {
    // One unit text can belong to several classes ("kg" is 1 of kg but 1000 of t): take the class's own.
    const db::Variant number = baseunitstbl.FieldByName("UnitClassNum").Value();
    try {
      if (!UnitsTbl.Active()) UnitsTbl.Open();
      found = UnitsTbl.Locate("UnitText;UnitClassNum", {unit, number});
    } catch (const rtl::EDatabaseError&) {
      found = false;
    }
  } else {
    found = findUnitInUnits(unit);
  }
  return found ? UnitsTbl.FieldByName("AmountInStandardUnit").AsFloat() : 1;
}

int TRCDMFM::StandardDecimalPlaces(const std::string& unitClass) {
  if (!findunitclass(unitClass)) return 0;
  return int(baseunitstbl.FieldByName("DecimalPlaces").AsInteger());
}

std::string TRCDMFM::StandardValToUserString(const std::string& unitClass, double x) {
  // °F is a formula, not a ratio.
  const double value = unitClass == kTemperatureClass
                           ? StandardToUserValue(unitClass, StandardToUserString(unitClass), 1, x)
                           : StandardToUserRatio(unitClass) * x;
  return rtl::FloatToStrF(value, rtl::TFloatFormat::Fixed, 15, StandardDecimalPlaces(unitClass));
}

void TRCDMFM::RangesTblCalcFields(db::Dataset& d) {
  const std::string unitClass = d.FieldByName("UnitClassName").AsString();
  db::Field& rtMin = d.FieldByName("rtMinValue");
  db::Field& rtMax = d.FieldByName("rtMaxValue");
  if (unitClass.empty()) {
    d.FieldByName("DisplayDecimals").SetAsInteger(0);
    d.FieldByName("rtDisplayFormat").SetAsString("0");
    d.FieldByName("AmountInStandardUnit").SetAsFloat(1);
    rtMin.Assign(d.FieldByName("StdMinValue"));
    rtMax.Assign(d.FieldByName("StdMaxValue"));
    return;
  }
  const double amount = amountinstandard();
  const int decimals = AutoDecimalPlaces(int(d.FieldByName("Decimals").AsInteger()), amount);
  d.FieldByName("DisplayDecimals").SetAsInteger(decimals);
  d.FieldByName("rtDisplayFormat").SetAsString("0." + std::string(std::size_t(decimals), '0'));
  const int shift = DecimalShiftForMagnitude(amount);
  const std::string unit = d.FieldByName("UnitName").AsString();
  auto convert = [&](const char* stored, db::Field& target) {
    const std::string text = d.FieldByName(stored).AsString();
    if (text.empty()) return;
    try {
      target.SetAsString(StandardTextToUser(unitClass, unit, text, shift, amount));
    } catch (const rtl::EConvertError&) {
      target.Clear();
    }
  };
  convert("StdMinValue", rtMin);
  convert("StdMaxValue", rtMax);
  d.FieldByName("AmountInStandardUnit").SetAsFloat(amount);
}

bool TRCDMFM::FirstReport(const std::string& table, const std::string& field) {
  return reported_.insert(db::Upper(table) + "\n" + db::Upper(field)).second;
}

void initunit(TRangesBuild build) {
  if (initdone) {
    dialogs::ShowMessage("init already done");
    return;
  }
  RangeInfoFound = false;
  WarnMissing = false;
  RCDMFm = new TRCDMFM(build);
  initdone = true;
}

void doneunit() {
  delete RCDMFm;
  RCDMFm = nullptr;
  initdone = false;
}

UnitConversionPause::UnitConversionPause() {
  if (RCDMFm) RCDMFm->UnitConversionOff();
}

UnitConversionPause::~UnitConversionPause() {
  if (RCDMFm) RCDMFm->UnitConversionOn();
}

}  // namespace ranges
