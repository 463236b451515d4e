#pragma once
// The schema catalogue: one definition per table of the shared database, read by creation,
// restructuring, copying and the schema checks. Report tables that output requests define are made
// by the model at run time and are not listed here.

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/definitions.h"

namespace database {

// The six database aliases. pxwdata and pxwreports name the same folder in a collection.
namespace Alias {
inline constexpr const char* pxwdata = "pxwdata";
inline constexpr const char* pxwsystem = "pxwsystem";
inline constexpr const char* pxwreports = "pxwreports";
inline constexpr const char* pxwreportsetup = "pxwreportsetup";
inline constexpr const char* pxwsetup = "pxwsetup";
inline constexpr const char* feeddata = "feeddata";
}  // namespace Alias

const std::vector<std::string>& AliasNames();

struct TableDef {
  std::string name;  // as the programs spell it, without extension
  std::string alias;
  db::FieldDefs fields;
  db::IndexDefs indexes;
};

// Every catalogued table, grouped by alias in the order of AliasNames().
const std::vector<TableDef>& AllTables();
std::vector<const TableDef*> TablesOf(std::string_view alias);

// Alias and name compared without case; a ".db" extension on the name is ignored.
const TableDef* FindTable(std::string_view alias, std::string_view name);
const db::FieldDef* FindField(const TableDef& table, std::string_view name);

// The PXDIETS.DB field of a model nutrient: its code with blanks made "_", ":" and "+" removed
// ("AV PHE+TYR" -> AV_PHETYR, "AV LYS:DE" -> AV_LYSDE).
std::string PXDietFieldName(std::string_view nutrient);

// The name a table is known by: lower case, without a ".db" extension.
std::string TableKey(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// Per-alias parts of the catalogue (schema_*.cpp).
namespace detail {
void AddDataTables(std::vector<TableDef>& out);
void AddReportTables(std::vector<TableDef>& out);
void AddSystemTables(std::vector<TableDef>& out);
void AddReportSetupTables(std::vector<TableDef>& out);
void AddSetupTables(std::vector<TableDef>& out);
void AddFeedTables(std::vector<TableDef>& out);
}  // namespace detail

}  // namespace database
