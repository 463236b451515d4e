#pragma once
// The field add/drop form of the model program over the database engine: each change is one
// restructure of the table on the form's alias (rows kept), never SQL text built from the names,
// since the table and field names come from output definitions that users edit. A table name must
// be a plain name of a table of the alias's folder; a dropped field must be one of the table's; an
// added field's name must be printable text without quotes and new to the table.

#include <string>

#include "model/outputs/table_utilities.h"

namespace db {
class Table;
}

namespace sidra {

class TEngineAddDelFieldFM : public TAddDelFieldFM {
protected:
  void DropTableField(const std::string& alias, const std::string& table, const std::string& field) override;
  void AddTableField(const std::string& alias, const std::string& table, const std::string& field, TAddFieldKind kind,
                     int size) override;
};

// The table-definition dump of an open or closed table (its stored definitions).
void ShowTableDefs(db::Table& table, const std::string& caption);

}  // namespace sidra
