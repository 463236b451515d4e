/*
 * Converts values between what callers hand over and the form kept in the tables, with the field
 * kind choosing the rule. ToStored turns an assigned value into text, a whole number or a real,
 * and the StoredTo functions read such a value back as the type asked for. Both directions share
 * the parsers and range checks of the unnamed namespace, so a text is judged alike when assigned
 * and when read. Null stays null, or reads as empty, zero or false. Failures leave as exceptions:
 * EConvertError for text that does not parse, EValueRange for a whole number out of bounds.
 */
#include "platform/db/convert.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/db/names.h"
#include "platform/db/text.h"
#include "platform/rtl/exceptions.h"

namespace db::detail {

// Kinds stored as ISO text: reading one as a number has to parse the date first.
bool IsTemporal(FieldType t) { return t == FieldType::Date || t == FieldType::Time || t == FieldType::Timestamp; }
bool IsInteger(FieldType t) {
  return t == FieldType::Short || t == FieldType::Long || t == FieldType::Word || t == FieldType::AutoInc;
}
bool IsFloat(FieldType t) { return t == FieldType::Number || t == FieldType::Money || t == FieldType::BCD; }
bool IsText(FieldType t) { return t == FieldType::Alpha || t == FieldType::Memo; }
bool IsNumeric(FieldType t) { return IsInteger(t) || IsFloat(t); }

// A size of zero or less means no limit. Bytes are compared first: a text with no more bytes than
// size cannot have more characters, so it goes back uncounted.
std::string CutToSize(const std::string& s, int size) {
  if (size <= 0 || int(s.size()) <= size) return s;
  size_t i = 0;
  for (int n = 0; i < s.size() && n < size; ++n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The step is the length a UTF-8 lead byte announces; a stray continuation byte counts as one
    // character. "aéb" cut to 2 steps 1 and then 2 bytes, keeping 3 bytes.
    i += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  }
  // A sequence broken off at the end of the text can carry i past it, hence the clamp.
  return s.substr(0, std::min(i, s.size()));
}

std::string FloatText(double v) { return FloatToText(v); }

std::string IsoText(FieldType type, rtl::TDateTime d) {
  if (type == FieldType::Date) return IsoDate(d);
  if (type == FieldType::Time) return IsoTime(d);
  return IsoDate(d) + "T" + IsoTime(d);
}

// The parts are kept beside the message so that FieldRangeError can word it again with the field's
// label.
EValueRange::EValueRange(const std::string& v, long long low, long long high)
    : rtl::ERangeError(v + " is not a valid value. The allowed range is " + std::to_string(low) + " to " +
                       std::to_string(high)),
      value(v),
      lo(low),
      hi(high) {}

// Throws the plain ERangeError, so a handler waiting for EValueRange does not catch the renamed
// error a second time.
void FieldRangeError(const EValueRange& e, const std::string& label) {
  throw rtl::ERangeError(e.value + " is not a valid value for field '" + label + "'. The allowed range is " +
                         std::to_string(e.lo) + " to " + std::to_string(e.hi));
}

namespace {

// The range of an integer kind; false for the other kinds.
bool KindRange(FieldType t, long long& lo, long long& hi) {
  switch (t) {
    case FieldType::Short: lo = -32768, hi = 32767; return true;
    case FieldType::Word: lo = 0, hi = 65535; return true;
    case FieldType::Long:
    case FieldType::AutoInc: lo = INT32_MIN, hi = INT32_MAX; return true;
    default: return false;
  }
}

// Kinds without a range pass through unchanged. For a short field 32767 is returned and 32768
// raises.
int64_t InKind(FieldType t, int64_t v) {
  long long lo = 0, hi = 0;
  if (KindRange(t, lo, hi) && (v < lo || v > hi)) throw EValueRange(std::to_string(v), lo, hi);
  return v;
}

[[noreturn]] void BadValue(const std::string& text, const char* what) {
  throw rtl::EConvertError("'" + text + "' is not a valid " + what);
}

// Spaces at both ends are dropped and the rest must be one decimal number: " 42 " gives 42, while
// "4 2" and "42x" raise.
int64_t ParseInteger(const std::string& s) {
  std::string t = s;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) BadValue(s, "integer value");
  t = t.substr(b);
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it on success, so an old ERANGE
  // would be taken for this call's.
  errno = 0;
  long long v = std::strtoll(t.c_str(), &end, 10);
  // Syntax is checked before overflow: too many digits followed by letters is reported as
  // malformed, not as out of range.
  if (end == t.c_str() || *end != '\0') BadValue(s, "integer value");
  if (errno == ERANGE) throw EValueRange(t, LLONG_MIN, LLONG_MAX);
  return v;
}

double ParseFloat(const std::string& s) {
  double v = 0;
  if (!TextToFloat(s, v)) BadValue(s, "floating point value");
  return v;
}

// A non-empty beginning of TRUE or FALSE is enough once the text is in upper case: "t" and "Tru"
// are true, "f" is false.
bool ParseBoolean(const std::string& s) {
  std::string u = Upper(s);
  if (!u.empty() && std::string("TRUE").compare(0, u.size(), u) == 0) return true;
  if (!u.empty() && std::string("FALSE").compare(0, u.size(), u) == 0) return false;
  if (u == "YES" || u == "Y" || u == "1") return true;
  if (u == "NO" || u == "N" || u == "0") return false;
  BadValue(s, "boolean value");
}

// Text given for a date field: ISO-8601 as stored, else the short date and time format of the screen.
rtl::TDateTime ParseDateTime(const std::string& s, FieldType type) {
  rtl::TDateTime d = 0;
  if (IsoToDate(s, d)) return d;
  if (type == FieldType::Time && TextToTime(s, d)) return d;
  if (TextToDateTime(s, d)) return d;
  BadValue(s, type == FieldType::Time ? "time" : "date");
}

// Half to the even neighbour (the default rounding mode); a value no 64-bit integer holds is a range error.
int64_t RoundHalfEven(double v) {
  // Written as a negated test so that a NaN, which fails both comparisons, raises as well. The
  // upper bound is 2^63, itself one past the largest value, hence the strict comparison.
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
    throw EValueRange(FloatText(v), LLONG_MIN, LLONG_MAX);
  // With the default mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(v));
}

}  // namespace

// Past the null test exactly one of the three pointers is set, so a branch that has ruled out two
// may dereference the third.
Variant ToStored(FieldType type, int size, const Variant& v) {
  if (VarIsNull(v)) return Null;
  const int64_t* i = std::get_if<int64_t>(&v);
  const double* d = std::get_if<double>(&v);
  const std::string* s = std::get_if<std::string>(&v);
  switch (type) {
    case FieldType::Alpha:
    case FieldType::Memo: {
      std::string text = s ? *s : i ? std::to_string(*i) : FloatText(*d);
      // The tables keep no empty text: an empty alpha value is null.
      if (text.empty()) return Null;
      return type == FieldType::Alpha ? CutToSize(text, size) : text;
    }
    // Binary kinds keep an empty text as it is, unlike alpha and memo.
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:
      if (s) return *s;
      return i ? std::to_string(*i) : FloatText(*d);
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Word:
    case FieldType::AutoInc:
      if (i) return InKind(type, *i);
      if (d) return InKind(type, RoundHalfEven(*d));
      // Empty text clears the field instead of failing to parse; the logical, real and date kinds
      // do the same.
      if (s->empty()) return Null;
      return InKind(type, ParseInteger(*s));
    case FieldType::Logical:
      if (i) return int64_t(*i != 0);
      if (d) return int64_t(*d != 0);
      if (s->empty()) return Null;
      return int64_t(ParseBoolean(*s));
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD:
      if (d) return *d;
      if (i) return double(*i);
      if (s->empty()) return Null;
      return ParseFloat(*s);
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Timestamp:
      if (d) return IsoText(type, *d);
      if (i) return IsoText(type, double(*i));
      if (s->empty()) return Null;
      return IsoText(type, ParseDateTime(*s, type));
    case FieldType::Unknown: break;
  }
  return v;
}

std::string StoredToString(FieldType type, const Variant& v) {
  if (VarIsNull(v)) return "";
  if (auto* s = std::get_if<std::string>(&v)) {
    if (IsTemporal(type)) {
      rtl::TDateTime d = 0;
      // Text that is no ISO date is shown as stored, so displaying a row does not raise.
      if (!IsoToDate(*s, d)) return *s;
      if (type == FieldType::Date) return DateText(d);
      if (type == FieldType::Time) return TimeText(d);
      return DateTimeText(d);
    }
    return *s;
  }
  if (auto* i = std::get_if<int64_t>(&v)) {
    if (type == FieldType::Logical) return *i ? "True" : "False";
    return std::to_string(*i);
  }
  return FloatText(std::get<double>(v));
}

double StoredToFloat(FieldType type, const Variant& v) {
  if (VarIsNull(v)) return 0;
  if (auto* i = std::get_if<int64_t>(&v)) return double(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  const std::string& s = std::get<std::string>(v);
  if (IsTemporal(type)) return StoredToDateTime(type, v);
  return ParseFloat(s);
}

int64_t StoredToInteger(FieldType type, const Variant& v) {
  if (VarIsNull(v)) return 0;
  if (auto* i = std::get_if<int64_t>(&v)) return InKind(type, *i);
  if (auto* d = std::get_if<double>(&v)) return InKind(type, RoundHalfEven(*d));
  // Rounds to the nearest whole day: a timestamp of 45000.75 reads as 45001.
  if (IsTemporal(type)) return RoundHalfEven(StoredToDateTime(type, v));
  return InKind(type, ParseInteger(std::get<std::string>(v)));
}

bool StoredToBoolean(FieldType, const Variant& v) {
  if (VarIsNull(v)) return false;
  if (auto* i = std::get_if<int64_t>(&v)) return *i != 0;
  if (auto* d = std::get_if<double>(&v)) return *d != 0;
  return ParseBoolean(std::get<std::string>(v));
}

// A number is taken as the date value itself; text goes through the same parser as on assignment.
rtl::TDateTime StoredToDateTime(FieldType type, const Variant& v) {
  if (VarIsNull(v)) return 0;
  if (auto* i = std::get_if<int64_t>(&v)) return double(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  return ParseDateTime(std::get<std::string>(v), type);
}

// Temporal text becomes a real; other values, null included, are handed back as stored.
Variant StoredToValue(FieldType type, const Variant& v) {
  if (IsTemporal(type) && std::holds_alternative<std::string>(v)) return StoredToDateTime(type, v);
  return v;
}

}  // namespace db::detail
