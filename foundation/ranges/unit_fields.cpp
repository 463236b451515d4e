#include "foundation/ranges/unit_fields.h"

#include "foundation/ranges/range_edit.h"
#include "foundation/ranges/rcdm.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

namespace ranges {

namespace {

bool TakesUnits(db::FieldType t) {
  using FT = db::FieldType;
  return t == FT::Short || t == FT::Long || t == FT::Word || t == FT::Logical || t == FT::Number || t == FT::Money;
}

// The table behind a field; empty when its dataset is not a table (a query or a memory table).
std::string TableNameOf(const db::Field& field) {
  const db::Dataset& d = field.DataSet();
  if (dynamic_cast<const db::MemTable*>(&d)) return "";
  const auto* table = dynamic_cast<const db::Table*>(&d);
  return table ? table->TableName : "";
}

double TypedNumber(const std::string& text) { return rtl::StrToFloat(CleanTypedNumber(text)); }

// Stores a number typed in the user's units: checked against the field's bounds as they stand (in user
// units), then, when the row converts or always is set, converted and checked against the row's
// standard-unit bounds. A refusal anywhere leaves the value and the bounds as they were.
void StoreInUserUnits(db::Field& field, double number, const std::string& table, const std::string& name, bool always) {
  const db::Variant old = field.Value();
  const double oldMin = field.MinValue, oldMax = field.MaxValue;
  field.SetAsFloat(number);
  if (!always && !RCDMFm->RangesRowConverts()) return;
  try {
    RCDMFm->findfieldinfo(table, name);
    SetFieldBounds(field, RCDMFm->RangesTbl.FieldByName("StdMinValue").Value(),
                   RCDMFm->RangesTbl.FieldByName("StdMaxValue").Value());
    field.SetAsFloat(RCDMFm->rangesusertostandard(number));
  } catch (...) {
    field.MinValue = field.MaxValue = 0;
    try {
      field.SetValue(old);
    } catch (...) {
    }
    field.MinValue = oldMin;
    field.MaxValue = oldMax;
    throw;
  }
  field.MinValue = oldMin;
  field.MaxValue = oldMax;
}

}  // namespace

std::string CleanTypedNumber(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '$' && c != ',' && static_cast<unsigned char>(c) <= 127) out += c;
  return out;
}

void UnitFieldGetText(TUnitForm form, db::Field& field, std::string& text) {
  if (form == TUnitForm::qvForm && RCDMFm && RCDMFm->UnitConversionIsOff()) {
    text.clear();
    return;
  }
  text = field.AsString();
  if (!RCDMFm || !TakesUnits(field.DataType())) return;
  const std::string table = TableNameOf(field);
  if (table.empty() || !RCDMFm->findfieldinfo(table, field.FieldName())) return;
  if (RCDMFm->RangesTbl.FieldByName("UnitClassName").AsString().empty() || field.IsNull()) return;
  text = form == TUnitForm::qvForm ? RCDMFm->RangesS(field.AsFloat()) : RCDMFm->RangesSNoComma(field.AsFloat());
}

void UnitFieldSetText(TUnitForm form, db::Field& field, const std::string& text) {
  if (!RCDMFm || (form == TUnitForm::qvForm && RCDMFm->UnitConversionIsOff())) return;
  if (field.DataType() == db::FieldType::Alpha) {
    field.SetAsString(text);
    return;
  }
  if (!TakesUnits(field.DataType())) return;
  const std::string table = TableNameOf(field);
  if (table.empty() || !RCDMFm->findfieldinfo(table, field.FieldName())) return;
  StoreInUserUnits(field, TypedNumber(text), table, field.FieldName(), false);
}

void SetTextInUserUnits(db::Field& field, const std::string& text, const std::string& tableName,
                        const std::string& rangeName) {
  const double number = TypedNumber(text);
  if (!RCDMFm || RCDMFm->UnitConversionIsOff() || !RCDMFm->findfieldinfo(tableName, rangeName)) {
    field.SetAsFloat(number);
    return;
  }
  StoreInUserUnits(field, number, tableName, rangeName, true);
}

}  // namespace ranges
