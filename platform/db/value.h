#pragma once
// A field or parameter value: null, a whole number, a real number or a text (blobs travel as text of
// bytes). Dates and times are TDateTime reals when read through Field::Value.

#include <cstdint>
#include <string>
#include <variant>

namespace db {

using Variant = std::variant<std::monostate, int64_t, double, std::string>;

inline bool VarIsNull(const Variant& v) { return v.index() == 0; }
inline const Variant Null{};

}  // namespace db
