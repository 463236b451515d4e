/*
 * Checks the table catalogue in three ways: that its definitions agree with themselves, that
 * tables and fields are found by the names programs use, and that tables created from it read back
 * the same. The first two work on the catalogue in memory; only the last writes files, in a
 * temporary home. Aliases and folders are kept apart throughout, because two aliases share one
 * folder and their tables must not meet there.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/structure.h"
#include "tests/database/table_defs.h"
#include "tests/support/temp_home.h"

using namespace database;

namespace {

// The cast matters: std::tolower is undefined for negative values, which a plain char may hold for
// letters outside ASCII.
std::string Lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Splits an index's field list at the semicolons. "a;b" is cut at 1 and at its end, 3, giving "a"
// and "b". Empty parts are kept, so an empty list gives one empty name and a semicolon at the end
// gives an empty last one; the caller then looks these up like any other field name.
std::vector<std::string> SplitFields(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  // Runs one step past the last character, so that the end of the list closes the last part as a
  // semicolon would.
  for (size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || list[i] == ';') {
      out.push_back(list.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// The folder a table's alias names in a collection: pxwreports shares the user-data folder.
std::string FolderOf(const std::string& alias) { return SameName(alias, Alias::pxwreports) ? Alias::pxwdata : alias; }

}  // namespace

// Goes through each table for the rules that creating and finding it rest on. Most checks are
// expectations, so one run reports the faults of many tables, each under its alias and name.
TEST(Schema, EveryDefinitionIsWellFormed) {
  // Without this an empty catalogue would pass, as the loop would have nothing to check.
  ASSERT_GT(AllTables().size(), 100u);
  for (const auto& t : AllTables()) {
    SCOPED_TRACE(t.alias + ":" + t.name);
    // Compared exactly, case included, although lookups take an alias in any case.
    EXPECT_NE(std::find(AliasNames().begin(), AliasNames().end(), t.alias), AliasNames().end());
    ASSERT_FALSE(t.fields.empty());
    // Names are lowered before they are collected, so two fields that differ only in case count as
    // the same, just as a lookup would take them.
    std::set<std::string> names;
    int autoIncs = 0;
    for (const auto& f : t.fields) {
      EXPECT_TRUE(names.insert(Lower(f.name)).second) << "field twice: " << f.name;
      // Only these two types carry a length, from 1 to 255. For any other type the size must be 0,
      // so a length given to a number, for example, is reported.
      const bool sized = f.type == db::FieldType::Alpha || f.type == db::FieldType::Bytes;
      if (sized) {
        EXPECT_TRUE(f.size >= 1 && f.size <= 255) << f.name;
      } else {
        EXPECT_EQ(f.size, 0) << f.name;
      }
      // Adds 1 for an auto-increment field and 0 for any other; a table may have one at most.
      autoIncs += f.type == db::FieldType::AutoInc;
    }
    EXPECT_LE(autoIncs, 1);
    int primaries = 0;
    std::set<std::string> indexNames;
    for (const auto& ix : t.indexes) {
      primaries += (ix.options & db::ixPrimary) != 0;
      // The primary index is left out of the check for repeated names; only secondary indexes need
      // a name of their own within the table.
      if (!(ix.options & db::ixPrimary)) {
        EXPECT_TRUE(indexNames.insert(Lower(ix.name)).second) << ix.name;
      }
      // An index may cover several fields, and each must be one of this table's.
      for (const auto& f : SplitFields(ix.fields)) {
        EXPECT_NE(FindField(t, f), nullptr) << "index field " << f;
      }
    }
    EXPECT_LE(primaries, 1);
    // A table may have no primary index, but one that has it must list it first. front() is valid
    // here because a count of 1 means there is at least one index.
    if (primaries == 1) {
      EXPECT_TRUE(t.indexes.front().options & db::ixPrimary) << "primary index first";
    }
  }
}

// Keys each table by folder and not by alias, since tables of two aliases in one folder would be
// the same table. "factor" under pxwreports is entered in the folder pxwdata, so a "factor" under
// pxwdata as well would be reported.
TEST(Schema, EachTableNameIsOnceInItsFolder) {
  std::map<std::string, std::string> seen;
  for (const auto& t : AllTables()) {
    const std::string key = FolderOf(t.alias) + "/" + TableKey(t.name);
    // emplace leaves an entry that is already there alone, so on a clash seen[key] still names the
    // alias that came first.
    EXPECT_TRUE(seen.emplace(key, t.alias).second) << t.name << " in " << t.alias << " and " << seen[key];
  }
}

// Both the alias and the table name may come in any case, and the name with or without .db; what
// is found carries the catalogue's own spelling, which is compared exactly.
TEST(Schema, TablesAreFoundWithoutCaseAndExtension) {
  struct Case {
    const char* alias;
    const char* name;
    const char* found;  // the catalogued name, or nullptr
  };
  // The last two must not be found: "dataset" exists, but under pxwdata, so a lookup has to keep
  // to the alias it is given and not search the others.
  const Case cases[] = {{"pxwdata", "SIMULATIONS.db", "simulations"},
                        {"PXWDATA", "DataSet.DB", "dataset"},
                        {"pxwdata", "compare", "Compare"},
                        {"pxwsystem", "pgenotypefactors.db", "pGenotypeFactors"},
                        {"pxwreportsetup", "RANGES.DB", "ranges"},
                        {"feeddata", "DIETVER", "dietver"},
                        {"pxwsystem", "dataset", nullptr},
                        {"pxwdata", "nosuch.db", nullptr}};
  for (const auto& c : cases) {
    const TableDef* t = FindTable(c.alias, c.name);
    if (c.found == nullptr) {
      EXPECT_EQ(t, nullptr) << c.alias << ":" << c.name;
    } else {
      // An assertion, because the next line reads the table through the pointer.
      ASSERT_NE(t, nullptr) << c.alias << ":" << c.name;
      EXPECT_EQ(t->name, c.found);
    }
  }
  const TableDef* sim = FindTable(Alias::pxwdata, "simulations");
  ASSERT_NE(sim, nullptr);
  // Fields, too, are found without regard to case.
  const db::FieldDef* buyer = FindField(*sim, "BUYER2");
  ASSERT_NE(buyer, nullptr);
  EXPECT_EQ(buyer->size, 30);  // the wider of the two sizes the programs give
  EXPECT_EQ(FindField(*sim, "Lock")->type, db::FieldType::Logical);
  // currsimulation is catalogued without the Lock field that simulations has, so the two
  // definitions cannot stand in for each other.
  EXPECT_EQ(FindField(*FindTable(Alias::pxwdata, "currsimulation"), "Lock"), nullptr);
}

// Each pair is an alias and a table name that must be found under that alias. The list is written
// out by hand, so a table that drops out of the catalogue is noticed here, while the tests that
// walk AllTables would simply pass over it.
TEST(Schema, TablesTheProgramsOpenAreCatalogued) {
  const std::pair<const char*, const char*> opened[] = {{"pxwdata", "dataset"},
                                                        {"feeddata", "client"},
                                                        {"pxwdata", "pig"},
                                                        {"pxwdata", "gfeed"},
                                                        {"pxwdata", "bfeed"},
                                                        {"pxwdata", "ghouse"},
                                                        {"pxwdata", "gclimate"},
                                                        {"pxwdata", "bhouse"},
                                                        {"pxwdata", "bclimate"},
                                                        {"pxwdata", "alternativebuyers"},
                                                        {"pxwdata", "sowreprod"},
                                                        {"pxwdata", "phouseclimate"},
                                                        {"pxwdata", "diseasehistory"},
                                                        {"pxwsystem", "disease"},
                                                        {"pxwsystem", "treatment"},
                                                        {"pxwdata", "climlist"},
                                                        {"pxwdata", "climaterec"},
                                                        {"pxwdata", "buyer"},
                                                        {"pxwdata", "buyerschedule"},
                                                        {"pxwdata", "typesched"},
                                                        {"pxwdata", "genotype"},
                                                        {"pxwdata", "genotypefactors"},
                                                        {"pxwsystem", "PGenotype"},
                                                        {"pxwsystem", "pGenotypeFactors"},
                                                        {"pxwdata", "piggery"},
                                                        {"pxwdata", "grower"},
                                                        {"pxwdata", "sales"},
                                                        {"pxwdata", "wastem"},
                                                        {"pxwdata", "wastedetail"},
                                                        {"pxwdata", "tarvixtrf"},
                                                        {"pxwdata", "simulations"},
                                                        {"pxwdata", "currsimulation"},
                                                        {"pxwdata", "TarvixExpert"},
                                                        {"pxwdata", "GrowerExpert"},
                                                        {"pxwdata", "SowExpert"},
                                                        {"pxwsystem", "pxsetup"},
                                                        {"pxwsystem", "pxDataDir"},
                                                        {"pxwreportsetup", "units"},
                                                        {"pxwreportsetup", "baseunits"},
                                                        {"pxwreportsetup", "rbItem"},
                                                        {"pxwreportsetup", "rbFolder"},
                                                        {"pxwdata", "PXDIETS"},
                                                        {"pxwdata", "runs"},
                                                        {"pxwdata", "errors"},
                                                        {"pxwreports", "factor"},
                                                        {"pxwreports", "pglded"},
                                                        {"pxwreports", "g2wtp2matrix"},
                                                        {"pxwreportsetup", "modvars"},
                                                        {"pxwreportsetup", "outputtable"},
                                                        {"pxwreportsetup", "columns"},
                                                        {"pxwreportsetup", "uservars"},
                                                        {"pxwreportsetup", "rbTable"},
                                                        {"pxwreportsetup", "rbField"},
                                                        {"pxwreportsetup", "ranges"},
                                                        {"pxwreportsetup", "inputerrors"},
                                                        {"pxwsetup", "nccfg"},
                                                        {"pxwsetup", "ncparams"},
                                                        {"pxwsetup", "ncnutrnt"},
                                                        {"pxwsetup", "pxnutrnt"},
                                                        {"pxwsystem", "help"},
                                                        {"pxwdata", "tvruns"},
                                                        {"pxwdata", "rgrower"},
                                                        {"pxwdata", "rbuyers"},
                                                        {"pxwdata", "rsalestobuyer"},
                                                        {"pxwdata", "feas"},
                                                        {"pxwdata", "tvrunses"},
                                                        {"pxwdata", "rgroweres"},
                                                        {"pxwdata", "rbuyerses"},
                                                        {"pxwdata", "MarketStrategyES"},
                                                        {"pxwdata", "StabilityES"},
                                                        {"pxwdata", "lastproftvx"},
                                                        {"pxwdata", "signifconstraint"},
                                                        {"pxwdata", "Compare"},
                                                        {"pxwdata", "tvxcompare"},
                                                        {"pxwdata", "graph"},
                                                        {"pxwdata", "lastprofgro"},
                                                        {"pxwdata", "lastprofsow"},
                                                        {"pxwdata", "dietsp"},
                                                        {"feeddata", "dietver"},
                                                        {"feeddata", "dsver"},
                                                        {"feeddata", "diet"},
                                                        {"feeddata", "dieting"},
                                                        {"feeddata", "param"},
                                                        {"feeddata", "DTREPSET"}};
  for (const auto& [alias, name] : opened) {
    // An expectation and not an assertion, so that one run names every table that is not found.
    EXPECT_NE(FindTable(alias, name), nullptr) << alias << ":" << name;
  }
}

// Every catalogued table, created in fresh folders, reads back with the catalogue's fields, sizes
// and indexes.
class SchemaFolders : public testsupport::HomeTest {};

// Takes the whole catalogue through creation and back. All tables are created before the first is
// read, so one that disturbed another in the same folder would show up too.
TEST_F(SchemaFolders, CreatedTablesReadBackTheCatalogue) {
  // The aliases come first, because tables are created and read through them. FolderOf gives
  // pxwreports the same folder as pxwdata, as in a real collection, so the tables of both really
  // do lie side by side.
  for (const auto& alias : AliasNames()) db::AddSessionAlias(alias, home.folder(FolderOf(alias)).string());
  for (const auto& t : AllTables()) db::CreateTable(t.alias, t.name, t.fields, t.indexes, false);
  for (const auto& t : AllTables()) ExpectCatalogueDefinitions(t, t.alias);
  // The aliases point into this test's temporary home, so they are taken away again and do not
  // carry over into later tests in the same process.
  for (const auto& alias : AliasNames()) db::RemoveSessionAlias(alias);
}
