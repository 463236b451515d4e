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
// A collection whose stamp (help.db's row PorvexUpgrades) names this program's upgrade level has had
// them all; the start skips them. The stamp is written only after every step has succeeded, so an
// older collection, or one whose upgrade was cut short, is upgraded at its next start.

#include <string>
#include <vector>

namespace shell {

// upgrade: false leaves out UpgradeDataTables.
bool CheckDataSetTable(bool upgrade = true);

// The upgrade level the stamp names; true when the collection's stamp is of this level.
extern const char* const kUpgradeLevel;
bool CollectionUpgraded();
void StampCollectionUpgraded();

// The start's steps in its order, none of them on a stamped collection: Check (1), later Rest (2 and
// 3, then the stamp when nothing was skipped).
class StartUpgrades {
public:
  bool Check();
  void Rest();

private:
  bool stamped_ = CollectionUpgraded();
  bool complete_ = true;
};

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
// True when every column is there afterwards.
bool UpgradeDataTables();

// Feed-formulation tables.
bool FieldPresent(const std::string& table, const std::string& field);
void AddRNField(const ColumnAddition& addition);
// False when a row fix was skipped.
bool UpdateRNDatabase();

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
