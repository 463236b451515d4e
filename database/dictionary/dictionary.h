#pragma once
// The report designer's data dictionary (alias pxwreportsetup): rbTable.db names each model report
// table the designer offers and its alias, rbField.db each of its fields with a readable alias and a
// data type. GenerateDataDictionary builds it again from the output-table definitions and their
// prepared columns, keeping the rows of tables marked locked; the readers and the catalogue give it to
// a report designer.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "platform/report/data.h"

namespace dictionary {

// The tables GenerateDataDictionary works on: the output tables, their columns (a detail of the output
// tables, in column order), and the two dictionary tables. Tables that are closed are opened.
struct TDictionaryTables {
  db::Table& outputTables;
  db::Table& columns;
  db::Table& rbTable;
  db::Table& rbField;
};

// The field of a column in its report table: CName (standard tables) or CNSName, then "_" + each
// index above 0 (CIndex1/CIndex2, or NSIndex1/NSIndex2).
std::string ReportFieldName(const std::string& name, int index1, int index2);
// The readable name: CDisplayLabel of a standard column, else the field name; then " " + CUserUnits
// when that is set and is none of "string", "boolean", "integer".
std::string ReportFieldAlias(bool standard, const std::string& displayLabel, const std::string& fieldName,
                             const std::string& userUnits);
// The designer's type of a model type ("Real" is "dtDouble" ...); empty for any other text.
std::string DictionaryDataType(const std::string& modelType);

// Rebuilds the dictionary. Each step (clear the tables, clear the fields, write the tables, write the
// fields) runs only when the one before succeeded; a failed step shows its message. True when all did.
bool GenerateDataDictionary(TDictionaryTables tables);
// The dictionary of a collection's own definitions (outputtable.db and columns.db of the alias), as a
// new collection ships it.
bool GenerateCollectionDictionary(const std::string& alias = "pxwreportsetup");

// What a designer reads.
struct TDictTable {
  std::string tableName, tableAlias;
  bool locked = false;
};
struct TDictField {
  std::string tableName, fieldName, fieldAlias, dataType;
  bool selectable = false, searchable = false, sortable = false, autoSearch = false, mandatory = false;
};
std::vector<TDictTable> DictionaryTables(const std::string& alias = "pxwreportsetup");
// The fields of a table named with or without ".db", without regard to case, in stored order.
std::vector<TDictField> DictionaryFields(const std::string& tableName, const std::string& alias = "pxwreportsetup");

// The dictionary as the tables and fields a layout may name (report/data.h).
class DictionaryCatalogue : public report::Catalogue {
public:
  explicit DictionaryCatalogue(std::string alias = "pxwreportsetup") : alias_(std::move(alias)) {}
  std::optional<std::vector<std::string>> Fields(const std::string& table) const override;

private:
  std::string alias_;
};

}  // namespace dictionary
