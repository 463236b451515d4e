// A new collection's modvars.db and output definitions against the model, and a whole run of the demo
// grower writing its daily rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "database/reference.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/address_table.h"
#include "model/outputs/output_context.h"
#include "model/outputs/output_setup.h"
#include "model/outputs/registrations.h"
#include "model/outputs/request_list.h"
#include "model/run/addelfield.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/model/run/answering_dialogs.h"
#include "tests/support/temp_home.h"

namespace {

using sidra::AddressTable;
using sidra::TModelVar;

// Every field of every modvars.db row, by source unit and name.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> ModVarRows() {
  // Keyed by unit and name, so rows sharing both would fold into one and size() counts distinct
  // pairs. Values are kept as text, which lets a test compare a row as one vector.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> rows;
  db::Table t("pxwreportsetup", "modvars");
  t.Open();
  for (t.First(); !t.Eof(); t.Next()) {
    std::vector<std::string> v;
    // The unit class and description are not collected here; the test that walks the catalogue
    // compares those two directly.
    for (const char* f : {"Dimensions", "Dim1", "Dim2", "FieldSize", "DataType", "Valid", "MemoryIndex"})
      v.push_back(t.FieldByName(f).AsString());
    rows[{t.FieldByName("SourceUnit").AsString(), t.FieldByName("Name").AsString()}] = v;
  }
  return rows;
}

// Gives each test a new collection in a temporary home and a model record of its own. A test
// builds the catalogue or the output tables from that record and then reads the files back through
// db::Table or ReadFieldDefs.
class ShippedOutputs : public testsupport::HomeTest {
protected:
  void SetUp() override { database::CreateCollection(home.folder("collection").string()); }
  // Runs before the members are destroyed, so the record that DonePrepares works on still exists.
  void TearDown() override { sidra::DonePrepares(*mv); }

  dialogs::ScriptedDialogs dialogs_;  // any message box fails the test
  // Declared after the dialogs it installs, so it is destroyed before them and the service never
  // refers to a dead object.
  dialogs::DialogServiceScope scope_{dialogs_};
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
};

TEST_F(ShippedOutputs, ModVarsOfANewCollectionAreTheCatalogueAndARunAsksNothing) {
  ASSERT_TRUE(sidra::BuildModelVarCatalogue(*mv, AddressTable::kScanStamp));
  // Copied into memory before the rewrite, because UpdateModVars changes the same table that is
  // being compared.
  const auto shipped = ModVarRows();
  EXPECT_EQ(shipped.size(), 1355u);
  // What the model writes when it rewrites the table is what was shipped, row for row.
  sidra::OutputContext(*mv).Catalogue->UpdateModVars(AddressTable::kScanStamp);
  const auto rewritten = ModVarRows();
  // The loop proves only that each rewritten row was shipped with the same values. The comparison
  // of sizes after it catches a shipped row that the rewrite dropped.
  for (const auto& [key, row] : rewritten) {
    auto it = shipped.find(key);
    ASSERT_NE(it, shipped.end()) << key.first << "." << key.second;
    EXPECT_EQ(it->second, row) << key.first << "." << key.second;
  }
  EXPECT_EQ(shipped.size(), rewritten.size());
  // Checked last so that it covers both building the catalogue and rewriting the table.
  EXPECT_TRUE(dialogs_.Messages().empty());
}

// The catalogue's two sides, the model's registrations and the shipped rows, come from one table: every
// variable has a unit class of baseunits.db and a description, the same on both.
TEST_F(ShippedOutputs, EveryVariableHasTheSameUnitClassAndDescriptionInTheModelAndTheShippedRows) {
  ASSERT_TRUE(sidra::BuildModelVarCatalogue(*mv, AddressTable::kScanStamp));
  AddressTable& catalogue = *sidra::OutputContext(*mv).Catalogue;
  std::set<std::string> classes;
  for (const auto& c : database::UnitClasses()) classes.insert(c.name);
  db::Table t("pxwreportsetup", "modvars");
  t.Open();
  int variables = 0;
  // The catalogue counts from 1, and select(i) makes entry i the one that Name(), Description()
  // and the other getters answer for, so it must come first in each round.
  for (int i = 1; i <= catalogue.count(); ++i) {
    catalogue.select(i);
    // Entries without a name are passed over but still use up an index, so MemoryIndex is compared
    // with i and not with the number of variables seen.
    if (catalogue.Name().empty()) continue;
    ++variables;
    EXPECT_TRUE(classes.count(catalogue.UnitClassName())) << catalogue.Name() << ": " << catalogue.UnitClassName();
    EXPECT_FALSE(catalogue.Description().empty()) << catalogue.Name();
    // Must stop the test on failure: the field checks below read whichever row Locate has moved
    // to.
    ASSERT_TRUE(t.Locate("SourceUnit;Name", {catalogue.SourceUnit(), catalogue.Name()})) << catalogue.Name();
    EXPECT_EQ(t.FieldByName("MemoryIndex").AsInteger(), i) << catalogue.Name();
    EXPECT_EQ(t.FieldByName("UnitClassName").AsString(), catalogue.UnitClassName()) << catalogue.Name();
    EXPECT_EQ(t.FieldByName("Description").AsString(), catalogue.Description()) << catalogue.Name();
  }
  // Guards against a loop that passes because it skipped too much: the count covers named entries
  // only, two fewer than the 1355 distinct rows counted in the test above.
  EXPECT_EQ(variables, 1353);
}

TEST_F(ShippedOutputs, TheStandardDefinitionsMakeTheExpertSystemTablesG1AndTheRequirementTables) {
  sidra::TEngineAddDelFieldFM form;
  sidra::OutputContext(*mv).AddDelFieldFM = &form;
  sidra::SetupOutputFiles(*mv, "pxwreports");
  EXPECT_TRUE(dialogs_.Messages().empty());

  // Compared as a vector, so the order in which the lists are set up is checked as well as their
  // names.
  std::vector<std::string> lists;
  for (const auto& l : sidra::OutputContext(*mv).RequestLists) lists.push_back(l->tablename);
  EXPECT_EQ(lists, (std::vector<std::string>{"g2buyer1", "g2buyer2", "g2buyer3", "g13es", "es",  "g2es", "b1es", "b2es",
                                             "b3es",     "essow",    "espiglet", "g1",    "g3",  "g4",   "g5",   "gf",
                                             "bsow",     "g6",       "g7",       "gl",    "g14", "g15"}));
  for (const char* off : {"br", "bm", "bmxprc", "bmxprm", "bzero"})
    EXPECT_FALSE(db::TableExists("pxwreports", off)) << off;

  // Each table: its field count, its first and last requested fields.
  struct Shape {
    // The field count leaves out the three key columns that lead each table, so "es" with 60
    // fields has 63 columns, and its first requested field is f[3].
    const char* table;
    size_t fields;
    const char* first;
    const char* last;
  };
  const Shape shapes[] = {{"g2buyer1", 28, "buynam_1", "gr"},
                          {"g2buyer3", 28, "buynam_3", "gr"},
                          {"g13es", 14, "rpencod", "fl"},
                          {"es", 60, "raged", "alwgfb"},
                          {"g2es", 35, "buynam_1", "pcntsalesinfatclass_3_3"},
                          {"b1es", 13, "parity", "lsizea"},
                          {"b2es", 13, "parity", "raged"},
                          {"b3es", 13, "parity", "raged"},
                          {"essow", 62, "parity", "pdmipc_1"},
                          {"espiglet", 60, "parity", "pdmipc_2"},
                          {"g1", 13, "raged", "trmnatreason"},
                          {"bsow", 14, "parity", "trmnatreason"}};
  for (const auto& s : shapes) {
    const db::FieldDefs f = db::ReadFieldDefs("pxwreports", s.table);
    // An assertion and not an expectation, because f[0] to f[3] and back() below would read
    // outside the vector if the table had no columns.
    ASSERT_EQ(f.size(), s.fields + 3) << s.table;
    EXPECT_EQ(f[0].name, "simnum");
    EXPECT_EQ(f[1].name, "rrnday");
    EXPECT_EQ(f[2].name, "recnum");
    EXPECT_EQ(f[3].name, s.first) << s.table;
    EXPECT_EQ(f.back().name, s.last) << s.table;
  }

  // Kinds and sizes the expert system reads the fields with.
  struct Kind {
    // The size is a character count for Alpha fields and 0 for the number types.
    const char* table;
    const char* field;
    db::FieldType type;
    int size;
  };
  using db::FieldType;
  // The widths have to hold the model's own texts: the feeding label " 2.20*MXLEAN" is exactly the
  // 12 characters of fdregm.
  const Kind kinds[] = {
      {"g2buyer1", "buynam_1", FieldType::Alpha, 30}, {"g2buyer1", "raged", FieldType::Short, 0},
      {"g2buyer1", "wtcat_1", FieldType::Long, 0},    {"g2buyer1", "gr", FieldType::Alpha, 1},
      {"g2buyer2", "tfdcst_1", FieldType::Number, 0}, {"g13es", "rpencod", FieldType::Alpha, 10},
      {"g13es", "rnumpen", FieldType::Short, 0},      {"es", "fdcode", FieldType::Alpha, 15},
      {"es", "fdregm", FieldType::Alpha, 12},         {"es", "lmtlmt_7", FieldType::Alpha, 1},
      {"es", "aaordc_code_1", FieldType::Alpha, 20},  {"es", "rfloor", FieldType::Alpha, 10},
      {"es", "lcthrs", FieldType::Short, 0},          {"es", "ecthrs", FieldType::Long, 0},
      {"b1es", "parity", FieldType::Long, 0},         {"b1es", "rpmdat", FieldType::Alpha, 10},
      {"b2es", "rptdat", FieldType::Alpha, 10},       {"essow", "vrepst", FieldType::Alpha, 20},
      {"espiglet", "rdoync", FieldType::Short, 0},    {"espiglet", "wastedsodiumgram", FieldType::Number, 0},
  };
  for (const auto& k : kinds) {
    // Without this flag a field absent from the table would pass, since the loop would then
    // compare nothing.
    bool found = false;
    for (const auto& f : db::ReadFieldDefs("pxwreports", k.table)) {
      if (f.name != k.field) continue;
      found = true;
      EXPECT_EQ(f.type, k.type) << k.table << "." << k.field;
      EXPECT_EQ(f.size, k.size) << k.table << "." << k.field;
    }
    EXPECT_TRUE(found) << k.table << "." << k.field;
  }
}

// The demo grower through the whole run sequence, with the day's biology replaced by known values.
class DemoGrowerRun : public testsupport::HomeTest {
protected:
  void SetUp() override {
    database::CreateCollection(home.folder("collection").string());
    // The current folder belongs to the whole process, so the old one is saved before the change
    // and put back in TearDown; otherwise later tests would run in this test's temporary folder.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(home.folder("run"));
    modules.Create(*mv);
    // The run takes the data set the cursor stands on, which here is the first one of the new
    // collection.
    modules.Base().PorvexDataSet.First();
  }
  void TearDown() override { std::filesystem::current_path(previousFolder); }

  std::filesystem::path previousFolder;
  sidra::testing::AnsweringDialogs dialogs;
  dialogs::DialogServiceScope scope{dialogs};
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  // Declared after mv, which Create() is given, so the modules are destroyed while the record
  // still exists.
  sidra::TModelDataModules modules;
};

TEST_F(DemoGrowerRun, EveryDailyTableGetsARowOfTheRecordsValuesEachDay) {
  constexpr int kLastDay = 20;
  // Remembers what the hook wrote, so the rows read back after the run are compared with the very
  // same doubles and not with a second calculation.
  std::map<int, std::tuple<double, double, double, double>> set;  // day: lwt, dmip, p2, fdep
  mv->Services->DayBiology = [&](TModelVar& m) {
    // Pre-run days leave the record alone and stay out of the map, so its keys are the days 1 to
    // 20 of the run proper.
    if (!sidra::PreRunOver(m)) return;
    // Each value moves by its own daily step, so a row holding another day's figures is noticed.
    // On day 20 they are 45, 1.4, 10 and 0.22.
    m.lwt[1] = 30 + 0.75 * m.arnday;
    m.dmip[1] = 1.2 + 0.01 * m.arnday;
    m.p2[1] = 8 + 0.1 * m.arnday;
    m.fdep = 0.2 + 0.001 * m.arnday;
    set[m.arnday] = {m.lwt[1], m.dmip[1], m.p2[1], m.fdep};
    // The stop is asked for during day 20, yet the run must still count as Completed and that
    // day's row must still be written, as the count of 20 rows shows.
    if (m.arnday == kLastDay) sidra::AbortRun(m);
  };
  ASSERT_EQ(sidra::RunPorvexModel(*mv, modules.Environment()), sidra::TRunEnd::Completed);
  // The run ends with the pens not filled; nothing else is said.
  for (const auto& t : dialogs.texts)
    if (t != "pens not filled, doing final output to tarvix transfer file") ADD_FAILURE() << t.substr(0, 200);

  for (const char* table : {"g1", "es"}) {
    SCOPED_TRACE(table);
    db::Table t("pxwreports", table);
    // Rows come back ordered by run day, so the n-th row must be that of day n.
    t.SetIndexFieldNames("simnum;rrnday;recnum");
    t.Open();
    // An exact count also shows that the pre-run wrote no rows here. It must stop the test,
    // because set.at(day) would throw for a day after the last.
    ASSERT_EQ(t.RecordCount(), kLastDay);
    int day = 0;
    for (t.First(); !t.Eof(); t.Next()) {
      ++day;
      EXPECT_EQ(t.FieldByName("simnum").AsInteger(), mv->simnum);
      EXPECT_EQ(t.FieldByName("rrnday").AsInteger(), day);
      const auto [lwt, dmip, p2, fdep] = set.at(day);
      // The suffix _1 stands for element 1 of the array, the one the hook filled.
      EXPECT_DOUBLE_EQ(t.FieldByName("lwt_1").AsFloat(), lwt);
      EXPECT_DOUBLE_EQ(t.FieldByName("p2_1").AsFloat(), p2);
      EXPECT_DOUBLE_EQ(t.FieldByName("dmip_1").AsFloat(), dmip);
      if (std::string(table) == "g1") {
        EXPECT_DOUBLE_EQ(t.FieldByName("fdep").AsFloat(), fdep);
      }
    }
  }
  // No sale, pen move, mating or sow day: the event tables stay empty.
  for (const char* table : {"g2buyer1", "g2es", "g13es", "b1es", "essow", "espiglet"}) {
    // Opening the table first shows that it was created; empty is not the same as absent.
    db::Table t("pxwreports", table);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0) << table;
  }
}

}  // namespace
