#pragma once
// The start-up's checks and upgrades of older data, run before any data module opens the tables they
// alter, each of them idempotent: a second start changes nothing.
//
// 1. CheckDataSetTable: the data-set table must open and have BPPcntSatisfied; otherwise the user is
//    told and the start ends (false). Then UpgradeDataTables adds the user-data columns of newer
//    versions; a statement that fails (column there, table missing or busy) is skipped silently.
// 2. UpdateRNDatabase: the feed-formulation tables gain their newer columns (an error ends the start:
//    it is raised) and the phytase nutrient, sub-class and unit rows (each fix's failure skipped).
// 3. UpdatePorvexTables: defaults in the newer columns of data sets, genotype factors and pigs, the
//    version rows of help.db, and the newer model nutrients in the two nutrient maps (the user told
//    which were added). Errors are raised and end the start.

#include <string>
#include <vector>

namespace shell {

bool CheckDataSetTable();

// One column an upgrade adds. Kinds of the user-data upgrade: Text (of a length) and Numeric; of the
// feed upgrade: Float (rows set to 0), AutoInc (the rows numbered), VarChar (of a length) and Int
// (rows set to 0).
struct ColumnAddition {
  enum class Kind { Text, Numeric, Float, AutoInc, VarChar, Int };
  std::string table, column;
  Kind kind;
  int length = 0;
};
const std::vector<ColumnAddition>& DataTableColumns();  // pxwdata, in the order added
const std::vector<ColumnAddition>& FeedTableColumns();  // feeddata, in the order added

// "ALTER TABLE "table"" / "Add column type" on the alias; false (the error swallowed) when it fails.
bool AddColumn(const std::string& alias, const std::string& table, const std::string& column, const std::string& type);
bool AddTextColumn(const std::string& alias, const std::string& table, const std::string& column, int length);
bool AddNumericColumn(const std::string& alias, const std::string& table, const std::string& column);
bool DropColumn(const std::string& alias, const std::string& table, const std::string& column);
void UpgradeDataTables();

// Feed-formulation tables.
bool FieldPresent(const std::string& table, const std::string& field);
void AddRNField(const ColumnAddition& addition);
void UpdateRNDatabase();

// The program's own tables.
void FillDataSetAndGenotypeDefaults();
void AddVersionHelpRows();
void AddNewNutrientsToMap();
void FillPigPayleanDefaults();
void UpdatePorvexTables();

// The newer model nutrients of the maps, in order, with their NC sort codes.
struct NewNutrient {
  const char* name;
  const char* sortCode;
};
const std::vector<NewNutrient>& NewMapNutrients();

}  // namespace shell
