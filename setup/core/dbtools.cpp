#include "setup/core/dbtools.h"

#include "database/schema.h"
#include "platform/db/inuse.h"
#include "platform/db/structure.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rtl/strutils.h"

namespace setup {

bool checkexclusive(const db::Table& table) {
  if (!db::TableExists(table.DatabaseName, table.TableName)) {
    dialogs::ShowMessage("dbtools.checkexclusive table does not exist alias" + table.DatabaseName +
                         " table name=" + table.TableName);
    return false;
  }
  try {
    return db::CanUseExclusively(table.DatabaseName, table.TableName);
  } catch (const rtl::EDatabaseError&) {
    return false;
  }
}

std::string ExclusiveWarning(const std::string& alias, const std::string& tableName) {
  return " Unable to obtain exclusive access to table; please close any windows which access the table " + alias + ":" +
         tableName + " and try again";
}

bool CheckExclusiveOrWarn(const db::Table& table) {
  if (checkexclusive(table)) return true;
  dialogs::ShowMessage(ExclusiveWarning(table.DatabaseName, table.TableName));
  return false;
}

std::unique_ptr<db::Table> CreateTableObject(const std::string& alias, const std::string& name) {
  return std::make_unique<db::Table>(alias, name + ".db");
}

void DataSetStateName(int state, std::string& text) {
  static const char* const names[] = {"dsinactive",   "dsbrowse",       "dsedit",     "dsinsert",   "dssetkey",
                                      "dscalcfields", "dsfilter",       "dsnewvalue", "dsoldvalue", "dscurvalue",
                                      "dsblockread",  "dsinternalcalc", "dsopening"};
  if (state >= 0 && state < int(std::size(names))) text = names[state];
}

std::string DataSetStateName(const db::Dataset& dataset) {
  std::string text;
  DataSetStateName(int(dataset.State()), text);
  return text;
}

std::string FieldEqualsFilter(const std::string& field, const std::string& value) {
  std::string quoted;
  for (char ch : value) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
  return field + "='" + quoted + "'";
}

void CopyRecord(db::Table& table) {
  std::vector<std::pair<db::Field*, db::Variant>> values;
  for (const auto& f : table.Fields) {
    if (f->Kind() != db::FieldKind::Data || f->DataType() == db::FieldType::AutoInc) continue;
    values.emplace_back(f.get(), f->Value());
  }
  table.Insert();
  for (auto& [field, value] : values) field->SetValue(value);
}

bool IsReportTableName(const std::string& name) {
  const std::string key = database::TableKey(name);
  if (key.empty()) return false;
  for (const auto& t : database::AllTables())
    if (database::SameName(t.name, key) && !rtl::SameText(t.alias, database::Alias::pxwreports)) return false;
  return true;
}

std::string ReportTableNameRefused(const std::string& name) {
  return "The output table name " + name + " is the name of one of the suite's own tables; please choose another name.";
}

}  // namespace setup
