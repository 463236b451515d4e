#pragma once
// What the exchange folders' export and import share about rows: the rows of a table whose field has
// a value, a row appended as a copy, and the strict copy of an import, which refuses a value its field
// cannot hold whole instead of cutting or dropping it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace datasets::exch {

// The rows of a table whose field equals the value (every row when field is empty), in order.
std::unique_ptr<db::Query> RowsWhere(const std::string& alias, const std::string& table, const std::string& field,
                                     const db::Variant& value, const std::string& order = "");
// The source's current row appended to out as a copy, field by field by name.
void AppendCopy(db::Dataset& source, db::Table& out);
// The source's values into the destination's record (only the named fields when a list is given);
// rtl::Exception "where: field ..." for a text longer than its field or a value its kind cannot hold.
void StrictAssign(db::Dataset& source, db::Dataset& destination, const std::string& where,
                  const std::vector<std::string>* only = nullptr);
// A whole-number field's value, 0 when null.
int64_t Number(db::Dataset& d, const char* field);

}  // namespace datasets::exch
