#include "model/run/input_values.h"

#include <cmath>
#include <limits>

#include "platform/db/dataset.h"
#include "platform/db/table.h"
#include "platform/rtl/numtext.h"

namespace sidra {

namespace {

std::string TableOf(const db::Dataset& t) {
  const auto* table = dynamic_cast<const db::Table*>(&t);
  return table != nullptr ? table->TableName : t.Name;
}

[[noreturn]] void Refuse(const db::Dataset& t, const std::string& field, const std::string& what) {
  throw EInputValue("Invalid input in the data set: " + field + " of " + TableOf(t) + " " + what);
}

void CheckSense(const db::Dataset& t, const std::string& field, double v, TSense sense) {
  const std::string value = "(" + rtl::FloatToStr(v) + ")";
  switch (sense) {
    case TSense::Any: break;
    case TSense::NotNegative:
      if (v < 0) Refuse(t, field, value + " must not be negative");
      break;
    case TSense::Positive:
      if (v <= 0) Refuse(t, field, value + " must be above 0");
      break;
    case TSense::Percent:
      if (v < 0 || v > 100) Refuse(t, field, value + " must be between 0 and 100 %");
      break;
  }
}

// The field's value as get reads it; the engine's range error (a value beyond its kind) refused.
template <class Get>
auto Read(const db::Dataset& t, const std::string& field, Get get) {
  try {
    return get(t.FieldByName(field));
  } catch (const rtl::ERangeError& e) {
    Refuse(t, field, "cannot be read: " + e.Message());
  }
}

}  // namespace

double InputReal(const db::Dataset& t, const std::string& field, TSense sense) {
  const double v = Read(t, field, [](const db::Field& f) { return f.AsFloat(); });
  if (!std::isfinite(v)) Refuse(t, field, "is not a finite number");
  CheckSense(t, field, v, sense);
  return v;
}

int32_t InputWhole(const db::Dataset& t, const std::string& field, TSense sense) {
  const int64_t v = Read(t, field, [](const db::Field& f) { return f.AsInteger(); });
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    Refuse(t, field, "(" + std::to_string(v) + ") is beyond the range of a whole number");
  CheckSense(t, field, double(v), sense);
  return static_cast<int32_t>(v);
}

double InputReading(const db::Dataset& t, const std::string& field, double lo, double hi, const char* unit) {
  if (t.FieldByName(field).IsNull()) Refuse(t, field, "has no value");
  const double v = InputReal(t, field);
  if (v < lo || v > hi)
    Refuse(t, field,
           "(" + rtl::FloatToStr(v) + ") must be between " + rtl::FloatToStr(lo) + " and " + rtl::FloatToStr(hi) + " " +
               unit);
  return v;
}

rtl::TDateTime InputDate(const db::Dataset& t, const std::string& field) {
  if (t.FieldByName(field).IsNull()) Refuse(t, field, "has no date");
  const rtl::TDateTime d = t.FieldByName(field).AsDateTime();
  if (!std::isfinite(d)) Refuse(t, field, "is not a date");
  return d;
}

}  // namespace sidra
