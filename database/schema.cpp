#include "database/schema.h"

#include <algorithm>
#include <cctype>

namespace database {

const std::vector<std::string>& AliasNames() {
  static const std::vector<std::string> names{Alias::pxwdata,        Alias::pxwsystem, Alias::pxwreports,
                                              Alias::pxwreportsetup, Alias::pxwsetup,  Alias::feeddata};
  return names;
}

const std::vector<TableDef>& AllTables() {
  static const std::vector<TableDef> tables = [] {
    std::vector<TableDef> t;
    detail::AddDataTables(t);
    detail::AddSystemTables(t);
    detail::AddReportTables(t);
    detail::AddReportSetupTables(t);
    detail::AddSetupTables(t);
    detail::AddFeedTables(t);
    return t;
  }();
  return tables;
}

std::string TableKey(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (key.size() > 3 && key.compare(key.size() - 3, 3, ".db") == 0) key.resize(key.size() - 3);
  return key;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::vector<const TableDef*> TablesOf(std::string_view alias) {
  std::vector<const TableDef*> out;
  for (const auto& t : AllTables())
    if (SameName(t.alias, alias)) out.push_back(&t);
  return out;
}

const TableDef* FindTable(std::string_view alias, std::string_view name) {
  const std::string key = TableKey(name);
  for (const auto& t : AllTables())
    if (SameName(t.alias, alias) && TableKey(t.name) == key) return &t;
  return nullptr;
}

const db::FieldDef* FindField(const TableDef& table, std::string_view name) {
  for (const auto& f : table.fields)
    if (SameName(f.name, name)) return &f;
  return nullptr;
}

}  // namespace database
