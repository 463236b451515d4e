#include "model/run/addelfield.h"

#include <algorithm>

#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"

namespace sidra {

namespace {

bool Printable(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A table of the alias's own folder, named as the output definitions name it ("g1", "g1.db").
void CheckTableName(const std::string& table) {
  if (table.empty() || !Printable(table) || table.find_first_of("/\\\"") != std::string::npos || table == "." ||
      table == "..")
    db::DatabaseError("Invalid table name '" + table + "'.", db::errFieldStructure);
}

void CheckNewFieldName(const std::string& field) {
  if (field.empty() || !Printable(field) || field.find('"') != std::string::npos || field.front() == ' ' ||
      field.back() == ' ')
    db::DatabaseError("Invalid field name '" + field + "'.", db::errFieldStructure);
}

bool NamesField(const db::FieldDef& f, const std::string& name) { return db::SameText(f.name, name); }

}  // namespace

void TEngineAddDelFieldFM::DropTableField(const std::string& alias, const std::string& table,
                                          const std::string& field) {
  CheckTableName(table);
  db::FieldDefs fields = db::ReadFieldDefs(alias, table);
  db::IndexDefs indexes = db::ReadIndexDefs(alias, table);
  const size_t before = fields.size();
  std::erase_if(fields, [&](const db::FieldDef& f) { return NamesField(f, field); });
  if (fields.size() == before) db::DatabaseError("Field '" + field + "' not found", db::errFieldStructure);
  // An index on the dropped field goes with it, as with the engine's ALTER TABLE.
  std::erase_if(indexes, [&](const db::IndexDef& ix) {
    const auto names = db::SplitNames(ix.fields);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return db::SameText(n, field); });
  });
  db::Restructure(alias, table, fields, indexes);
}

void TEngineAddDelFieldFM::AddTableField(const std::string& alias, const std::string& table, const std::string& field,
                                         TAddFieldKind kind, int size) {
  CheckTableName(table);
  CheckNewFieldName(field);
  const bool sized = kind == TAddFieldKind::String || kind == TAddFieldKind::Bytes;
  if (sized && (size < 1 || size > 255))
    db::DatabaseError("Invalid field size " + std::to_string(size) + " for '" + field + "'.", db::errFieldStructure);
  db::FieldDefs fields = db::ReadFieldDefs(alias, table);
  if (std::any_of(fields.begin(), fields.end(), [&](const db::FieldDef& f) { return NamesField(f, field); }))
    db::DatabaseError("Duplicate field name '" + field + "'.", db::errFieldStructure);
  fields.push_back(db::FieldDef{field, db::FieldType(int(kind)), sized ? size : 0, false});
  db::Restructure(alias, table, fields, db::ReadIndexDefs(alias, table));
}

void ShowTableDefs(db::Table& table, const std::string& caption) {
  table.UpdateFieldDefs();
  table.UpdateIndexDefs();
  std::vector<TFieldDefInfo> fields;
  for (const db::FieldDef& f : table.FieldDefs_) fields.push_back({f.name, int(f.type), f.size});
  ShowTableDefs(table.TableName, caption, fields, int(table.IndexDefs_.size()));
}

}  // namespace sidra
