/*
 * Reads rows by a field's value and copies them between tables by field name. AppendCopy hands the
 * whole copy to shell::MyAssignRecord, while StrictAssign checks each value and throws on the
 * first that does not fit. StrictAssign neither edits nor posts, so the caller puts the
 * destination into an editable state before it and posts after it.
 */
#include "frontend/datasets/exchrows.h"

#include <algorithm>

#include "frontend/shell/data/reccopy.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/strutils.h"

namespace datasets::exch {

// The rows of a table whose field equals the value (all rows when field is empty).
std::unique_ptr<db::Query> RowsWhere(const std::string& alias, const std::string& table, const std::string& field,
                                     const db::Variant& value, const std::string& order) {
  // Only the value is bound as a parameter. Table, field and order enter the SQL text as they
  // stand, so they must be valid names.
  auto q = std::make_unique<db::Query>(alias);
  std::string sql = "SELECT * FROM \"" + table + "\"";
  if (!field.empty()) sql += " WHERE " + field + " = :v";
  if (!order.empty()) sql += " ORDER BY " + order;
  q->SQL.Add(sql);
  if (!field.empty()) q->ParamByName("v").SetValue(value);
  q->Open();
  return q;
}

void AppendCopy(db::Dataset& source, db::Table& out) {
  out.Append();
  shell::MyAssignRecord(source, out);
  out.Post();
}

// The source's values into the destination's record, refusing what the field cannot hold.
void StrictAssign(db::Dataset& source, db::Dataset& destination, const std::string& where,
                  const std::vector<std::string>* only) {
  for (const auto& to : destination.Fields) {
    // An AutoInc field is left out so that the source's row number never overwrites the
    // destination's own.
    if (to->Calculated() || to->Lookup() || to->DataType() == db::FieldType::AutoInc) continue;
    if (only && std::none_of(only->begin(), only->end(),
                             [&](const std::string& f) { return rtl::SameText(f, to->FieldName()); }))
      continue;
    db::Field* from = source.FindField(to->FieldName());
    // A destination field the source lacks keeps its present value, whereas a null in the source
    // clears it.
    if (!from || from->Calculated() || from->Lookup()) continue;
    std::string text;
    try {
      if (from->IsNull()) {
        to->Clear();
        continue;
      }
      text = from->AsString();
      if (to->DataType() == db::FieldType::Alpha && int(text.size()) > to->Size())
        throw rtl::Exception("is longer than " + std::to_string(to->Size()) + " characters");
      const bool dates = [](db::FieldType t) {
        return t == db::FieldType::Date || t == db::FieldType::Time || t == db::FieldType::Timestamp;
      }(to->DataType());
      if (dates)
        to->SetAsDateTime(from->AsDateTime());
      else
        to->SetValue(from->Value());
    } catch (const rtl::Exception& e) {
      // The prefix tells the length error thrown above from a conversion error, so the two
      // wordings must change together. A 12-character text for a 10-character field NAME ends as
      // "where: NAME is longer than 10 characters."
      const std::string why = e.Message().rfind("is longer", 0) == 0 ? e.Message()
                                                                     : "holds '" + text + "', which it cannot hold";
      throw rtl::Exception(where + ": " + to->FieldName() + " " + why + ".");
    }
  }
}

int64_t Number(db::Dataset& d, const char* field) {
  db::Field& f = d.FieldByName(field);
  return f.IsNull() ? 0 : f.AsInteger();
}

}  // namespace datasets::exch
