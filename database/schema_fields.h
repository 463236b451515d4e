#pragma once
// Shorthands for writing table definitions as code (used by the schema_*.cpp files only).

#include <initializer_list>
#include <string>
#include <utility>

#include "database/schema.h"

namespace database::detail {

using db::FieldDef;
using db::FieldDefs;
using db::FieldType;
using db::IndexDef;
using db::IndexDefs;

inline constexpr bool Required = true;

inline FieldDef Def(std::string n, FieldType type, int size = 0, bool req = false) {
  return FieldDef{std::move(n), type, size, req};
}

inline FieldDef Alpha(std::string n, int size, bool req = false) {
  return Def(std::move(n), FieldType::Alpha, size, req);
}
inline FieldDef Num(std::string n, bool req = false) { return Def(std::move(n), FieldType::Number, 0, req); }
inline FieldDef Money(std::string n) { return Def(std::move(n), FieldType::Money); }
inline FieldDef Short(std::string n) { return Def(std::move(n), FieldType::Short); }
inline FieldDef Long(std::string n, bool req = false) { return Def(std::move(n), FieldType::Long, 0, req); }
inline FieldDef AutoInc(std::string n) { return Def(std::move(n), FieldType::AutoInc); }
inline FieldDef Logical(std::string n) { return Def(std::move(n), FieldType::Logical); }
inline FieldDef Date(std::string n) { return Def(std::move(n), FieldType::Date); }
inline FieldDef Stamp(std::string n) { return Def(std::move(n), FieldType::Timestamp); }
inline FieldDef Memo(std::string n) { return Def(std::move(n), FieldType::Memo); }
inline FieldDef Blob(std::string n) { return Def(std::move(n), FieldType::Blob); }

// Field lists built from pieces, so that numbered runs of fields are written once.
class Fields {
public:
  Fields(std::initializer_list<FieldDef> f) : defs_(f) {}
  Fields& operator+=(const Fields& more) {
    defs_.insert(defs_.end(), more.defs_.begin(), more.defs_.end());
    return *this;
  }
  friend Fields operator+(Fields a, const Fields& b) { return a += b; }
  operator FieldDefs() const { return defs_; }

private:
  FieldDefs defs_;
};

// prefix + first .. prefix + last + suffix, all of one kind: Range("FC", 1, 12, Num) gives FC1..FC12.
template <typename Make>
Fields Range(const std::string& prefix, int first, int last, Make make, const std::string& suffix = "") {
  Fields f{};
  for (int i = first; i <= last; ++i) f += Fields{make(prefix + std::to_string(i) + suffix)};
  return f;
}
inline Fields AlphaRange(const std::string& prefix, int first, int last, int size) {
  Fields f{};
  for (int i = first; i <= last; ++i) f += Fields{Alpha(prefix + std::to_string(i), size)};
  return f;
}

// Every name of the list as a number field.
inline Fields Nums(std::initializer_list<const char*> names) {
  Fields f{};
  for (const char* n : names) f += Fields{Num(n)};
  return f;
}

// prefix + each ending, as numbers: Cross("EfflRevenue", {"Nit", "Phos"}).
inline Fields Cross(const std::string& prefix, std::initializer_list<const char*> endings,
                    const std::string& suffix = "") {
  Fields f{};
  for (const char* e : endings) f += Fields{Num(prefix + e + suffix)};
  return f;
}

inline FieldDef NumOf(std::string n) { return Num(std::move(n)); }
inline FieldDef ShortOf(std::string n) { return Short(std::move(n)); }
inline FieldDef LongOf(std::string n) { return Long(std::move(n)); }

using db::Primary;
using db::Secondary;
using db::Unique;
inline constexpr unsigned CaseInsensitive = db::ixCaseInsensitive;
inline constexpr unsigned Descending = db::ixDescending;

}  // namespace database::detail
