#include "foundation/ranges/range_edit.h"

#include <limits>

#include "foundation/tools/tools.h"
#include "platform/db/dataset.h"
#include "platform/db/names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/numtext.h"

namespace ranges {

namespace {

bool IsIntegerField(db::FieldType t) {
  using FT = db::FieldType;
  return t == FT::Short || t == FT::Long || t == FT::Word || t == FT::AutoInc;
}
bool IsFloatField(db::FieldType t) { return t == db::FieldType::Number || t == db::FieldType::Money; }

double Lowest(db::FieldType type) {
  switch (type) {
    case db::FieldType::Short: return std::numeric_limits<std::int16_t>::min();
    case db::FieldType::Word: return 0;
    case db::FieldType::Long:
    case db::FieldType::AutoInc: return std::numeric_limits<std::int32_t>::min();
    default: return std::numeric_limits<double>::lowest();
  }
}

}  // namespace

double NoMaximum(db::FieldType type) {
  switch (type) {
    case db::FieldType::Short: return std::numeric_limits<std::int16_t>::max();
    case db::FieldType::Word: return std::numeric_limits<std::uint16_t>::max();
    case db::FieldType::Long:
    case db::FieldType::AutoInc: return std::numeric_limits<std::int32_t>::max();
    default: return std::numeric_limits<double>::max();
  }
}

void SetFieldBounds(db::Field& field, const db::Variant& minimum, const db::Variant& maximum) {
  auto number = [](const db::Variant& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return double(*i);
    return 0.0;
  };
  if (db::VarIsNull(minimum) && db::VarIsNull(maximum)) {
    field.MinValue = field.MaxValue = 0;
    return;
  }
  field.MinValue = db::VarIsNull(minimum) ? Lowest(field.DataType()) : number(minimum);
  field.MaxValue = db::VarIsNull(maximum) ? NoMaximum(field.DataType()) : number(maximum);
  if (field.MaxValue < field.MinValue) field.MaxValue = NoMaximum(field.DataType());
}

TRangeHint setrangeusing(const std::string& table, const std::string& dataField, db::Field* field, TRangesBuild build) {
  TRangeHint out;
  if (!initdone) initunit(build);
  if (dataField.empty()) {
    dialogs::ShowMessage("datafield blank");
    return out;
  }
  if (dataField == " " || table.empty() || table == " " || !RCDMFm) return out;
  RCDMFm->findfieldinfo(db::Upper(table), dataField);
  if (!RangeInfoFound) return out;
  if (!field) {
    dialogs::ShowMessage("qvdbedit.setrange TqvDBEdit.Field is Nil !");
    return out;
  }
  const db::FieldType type = field->DataType();
  const bool integer = IsIntegerField(type), real = IsFloatField(type);
  db::Field& rtMin = RCDMFm->RangesTbl.FieldByName("rtMinValue");
  db::Field& rtMax = RCDMFm->RangesTbl.FieldByName("rtMaxValue");
  const std::string maxText = rtMax.AsString(), minText = rtMin.AsString();
  if (!maxText.empty() && !minText.empty()) {
    auto isNumber = build == TRangesBuild::Package ? tools::package::IsStrFloat : tools::IsStrFloat;
    if (!isNumber(minText)) {
      dialogs::ShowMessage("package qvedit unit qvdbedit minimum value for " + dataField + " is not a valid number (" +
                           minText + ")");
      return out;
    }
    if (!isNumber(maxText)) {
      dialogs::ShowMessage("package qvedit unit qvdbedit maximum value for " + dataField + " is not a valid number (" +
                           maxText + ")");
      return out;
    }
    if (!integer && !real) return out;
    const double lo = integer ? double(rtl::Round(rtMin.AsFloat())) : rtMin.AsFloat();
    const double hi = integer ? double(rtl::Round(rtMax.AsFloat())) : rtMax.AsFloat();
    if (hi != 0) field->MaxValue = hi;
    if (lo != 0) field->MinValue = lo;
    // The engine refuses everything above a maximum below the minimum: such a row bounds nothing above.
    if (hi != 0 && hi < lo && RCDMFm->FirstReport(table, dataField))
      dialogs::ShowMessage("package qvedit unit qvdbedit maximum value for " + dataField + " is below its minimum (" +
                           maxText + " < " + minText + "), so no maximum is applied");
    if (field->MaxValue < field->MinValue) field->MaxValue = NoMaximum(type);
    out.set = true;
    out.text = RCDMFm->constructhint();
  }
  const std::string format = RCDMFm->rtDisplayFormat();
  if (!format.empty() && (integer || real)) {
    field->DisplayFormat = format;
    field->EditFormat = format;
  }
  return out;
}

}  // namespace ranges
