#pragma once
// The datasets' filter expression language, turned into an SQL condition with bound parameters:
// comparisons (= <> < > <= >=) of fields ([Name] or Name) with constants or other
// fields, AND, OR, NOT, parentheses, IS [NOT] NULL; a quoted constant is read as the kind of the field
// it is compared with (dates in the short date format); 'abc*' compares a text prefix unless
// foNoPartialCompare. Internal to platform/db.

#include <functional>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

namespace db::detail {

struct FilterField {
  std::string column;  // quoted column for SQL
  FieldType type = FieldType::Unknown;
  int size = 0;
};

// resolve gives a field by name, or raises "Field 'X' not found". server: for a server's tables, where a
// comparison that ignores case folds both of its sides with lower() instead of SQLite's collation, and a
// binary field meets its value as bytes (kServerBytesParam).
void FilterToSql(const std::string& expression, unsigned options,
                 const std::function<FilterField(const std::string&)>& resolve, std::string& sql,
                 std::vector<Variant>& binds, bool server = false);

}  // namespace db::detail
