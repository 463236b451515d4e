#pragma once
// Conversions between what callers assign and what the engine stores: one set of rules for field
// assignment, filter and key constants, parameters and restructured rows. Internal to platform/db.

#include <string>

#include "platform/db/definitions.h"
#include "platform/db/value.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"

namespace db::detail {

// A whole number that its kind cannot hold (a long field is 32-bit, a short 16-bit, and no whole
// number goes past 64 bits): a range error giving the value and the allowed range. Fields raise it
// again with their own name.
class EValueRange : public rtl::ERangeError {
public:
  EValueRange(const std::string& value, long long lo, long long hi);
  std::string value;
  long long lo, hi;
};
// The range error again, naming the field.
[[noreturn]] void FieldRangeError(const EValueRange& e, const std::string& fieldLabel);

// The stored form of a value for a field kind: text for alpha, memo, bytes and blobs (alpha cut to its
// size), whole numbers for short, long, word, auto-increment and logical (0/1), reals for number,
// money and BCD, ISO-8601 text for date, time and timestamp. Raises rtl::EConvertError for text that
// is not of the kind and EValueRange for a whole number outside the kind's range.
Variant ToStored(FieldType type, int size, const Variant& v);

// Stored value read back as each kind of caller value.
std::string StoredToString(FieldType type, const Variant& v);  // AsString
double StoredToFloat(FieldType type, const Variant& v);
int64_t StoredToInteger(FieldType type, const Variant& v);  // EValueRange outside the kind's range
bool StoredToBoolean(FieldType type, const Variant& v);
rtl::TDateTime StoredToDateTime(FieldType type, const Variant& v);
Variant StoredToValue(FieldType type, const Variant& v);  // dates as TDateTime reals

bool IsTemporal(FieldType t);
bool IsInteger(FieldType t);  // short, long, word, auto-increment
bool IsFloat(FieldType t);    // number, money, BCD
bool IsText(FieldType t);     // alpha, memo
bool IsNumeric(FieldType t);  // integer or float

std::string IsoText(FieldType type, rtl::TDateTime d);  // the stored text of a date, time or timestamp
std::string CutToSize(const std::string& s, int size);  // at most size characters (UTF-8 aware)
std::string FloatText(double v);                        // shortest text, up to 15 significant digits

}  // namespace db::detail
