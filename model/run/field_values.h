#pragma once
// A dataset field's value by name, as the run control's readers take it.

#include <string>

#include "platform/db/dataset.h"

namespace sidra::fields {

inline std::string Text(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsString(); }
inline double Real(const db::Dataset& t, const char* field) { return t.FieldByName(field).AsFloat(); }

}  // namespace sidra::fields
