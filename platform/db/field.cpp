#include "platform/db/field.h"

#include <cmath>

#include "platform/db/convert.h"
#include "platform/db/dataset.h"
#include "platform/db/text.h"
#include "platform/rtl/exceptions.h"

namespace db {

using namespace detail;

Field::Field(Dataset& dataset, std::string name, FieldType type, int size, FieldKind kind)
    : ds_(&dataset), name_(std::move(name)), type_(type), size_(size), kind_(kind) {}

Field::Field(std::string name, FieldType type, int size, bool required)
    : ds_(nullptr), name_(std::move(name)), type_(type), size_(size), kind_(FieldKind::Data) {
  Required = required;
}

Dataset& Field::DataSet() const {
  if (!ds_) DatabaseError("Field '" + name_ + "' has no dataset");
  return *ds_;
}

int Field::Index() const {
  for (int i = 0; i < DataSet().FieldCount(); ++i)
    if (&DataSet().Fields[i] == this) return i;
  return -1;
}

const Variant& Field::Stored() const { return DataSet().CurrentValue(slot_, kind_); }

bool Field::IsNull() const { return VarIsNull(Stored()); }
Variant Field::Value() const { return StoredToValue(type_, Stored()); }
std::string Field::AsString() const { return StoredToString(type_, Stored()); }
double Field::AsFloat() const { return StoredToFloat(type_, Stored()); }
int64_t Field::AsInteger() const {
  try {
    return StoredToInteger(type_, Stored());
  } catch (const EValueRange& e) {
    FieldRangeError(e, GetDisplayLabel());
  }
}
bool Field::AsBoolean() const { return StoredToBoolean(type_, Stored()); }
rtl::TDateTime Field::AsDateTime() const { return StoredToDateTime(type_, Stored()); }

void Field::CheckRange(double v) const {
  if (MinValue == 0 && MaxValue == 0) return;
  if (v < MinValue || v > MaxValue)
    throw rtl::ERangeError(FloatToText(v) + " is not a valid value for field '" + GetDisplayLabel() +
                           "'. The allowed range is " + FloatToText(MinValue) + " to " + FloatToText(MaxValue));
}

void Field::Store(const Variant& stored) {
  DataSetState st = DataSet().State();
  bool writable = st == dsEdit || st == dsInsert || st == dsSetKey ||
                  (st == dsCalcFields && kind_ != FieldKind::Data) || st == dsFilter;
  if (!writable) DatabaseError(DataSet().Who() + "Dataset not in edit or insert mode");
  if (ReadOnly && st != dsCalcFields) DatabaseError("Field '" + GetDisplayLabel() + "' cannot be modified");
  if (IsNumeric(type_) && !VarIsNull(stored)) CheckRange(StoredToFloat(type_, stored));
  Variant old = OnValidate && !validating_ ? Stored() : Null;
  DataSet().SetCurrentValue(*this, stored);
  if (st == dsCalcFields) return;
  if (OnValidate && !validating_) {
    validating_ = true;
    try {
      OnValidate(*this);
    } catch (...) {
      validating_ = false;
      DataSet().SetCurrentValue(*this, old);
      throw;
    }
    validating_ = false;
  }
  if (OnChange) OnChange(*this);
  DataSet().FieldChanged(*this);
}

Variant Field::Convert(const Variant& v) const {
  try {
    return ToStored(type_, size_, v);
  } catch (const EValueRange& e) {
    FieldRangeError(e, GetDisplayLabel());
  }
}

void Field::SetValue(const Variant& v) { Store(Convert(v)); }

void Field::SetAsString(const std::string& v) {
  // An empty text clears every kind but text.
  if (v.empty() && !IsText(type_))
    Store(Null);
  else
    Store(Convert(v));
}

void Field::SetAsFloat(double v) { Store(Convert(v)); }
void Field::SetAsInteger(int64_t v) { Store(Convert(v)); }
void Field::SetAsBoolean(bool v) {
  if (IsText(type_))
    Store(Convert(std::string(v ? "True" : "False")));
  else
    Store(Convert(int64_t(v)));
}
void Field::SetAsDateTime(rtl::TDateTime v) {
  if (IsTemporal(type_))
    Store(IsoText(type_, v));
  else if (IsText(type_))
    Store(Convert(DateTimeText(v)));
  else
    Store(Convert(v));
}

void Field::Assign(const Field& source) {
  if (source.type_ == type_)
    Store(Convert(source.Stored()));
  else
    SetValue(source.Value());
}

std::string Field::FormatText(bool display) const {
  const Variant& v = Stored();
  if (VarIsNull(v)) return "";
  const std::string& format = display || EditFormat.empty() ? DisplayFormat : EditFormat;
  if (IsNumeric(type_)) {
    double d = StoredToFloat(type_, v);
    if (!format.empty() && (display || !EditFormat.empty())) return FormatFloatText(format, d);
    if (type_ == FieldType::Money && display) return FormatFloatText("$#,##0.00;-$#,##0.00", d);
    if (type_ == FieldType::Money) return FormatFloatText("0.00", d);
  }
  return StoredToString(type_, v);
}

std::string Field::Text() const {
  std::string t = FormatText(false);
  if (OnGetText) {
    std::string out = t;
    const_cast<Field*>(this)->OnGetText(*const_cast<Field*>(this), out, false);
    return out;
  }
  return t;
}

std::string Field::DisplayText() const {
  std::string t = FormatText(true);
  if (OnGetText) {
    std::string out = t;
    const_cast<Field*>(this)->OnGetText(*const_cast<Field*>(this), out, true);
    return out;
  }
  return t;
}

void Field::SetText(const std::string& text) {
  if (OnSetText)
    OnSetText(*this, text);
  else
    SetAsString(text);
}

}  // namespace db
