// The diet specification module of runs on the demo collection: request codes and the level map as
// tables of cases, requests added and cleared, and the specification list limited to the current
// simulation's client or showing all.

#include "frontend/shell/data/dietspdm.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

// The weight is rounded half to even, so 102.5 gives 102 and 103.5 gives 104. If base and digits
// fit, the base is kept as it is, blanks included. Otherwise blanks and dashes go first and then
// the tail: GROWER-A with 102 would take 11 characters, so the dash is dropped, while GROWER DIET
// loses its blank and is still cut to GROWERDI to leave room for 62.
TEST(RequestSpecCode, FitsTheBaseBeforeTheRoundedWeight) {
  struct Case {
    const char* base;
    double weight;
    const char* code;
  } cases[] = {
      {"GROWER-A", 62.4, "GROWER-A62"},
      {"GROWER DIET", 62, "GROWERDI62"},
      {"  AB  ", 5, "  AB  5"},
      {"GROWER-A", 102.5, "GROWERA102"},
      {"GROWER-A", 103.5, "GROWERA104"},
      {"ABCDEFGHIJKL", 0.4, "ABCDEFGHI0"},
      {"", 1.5, "2"},
  };
  // 10 is the greatest length of the whole code, digits included.
  for (const Case& c : cases) EXPECT_EQ(shell::MakeRequestSpecCode(c.base, 10, c.weight), c.code) << c.base << c.weight;
}

// The table name is not simply type plus report: MP reports 12 but reads BP.db, and RZ reports 18
// but reads BZERO.db. Levels are matched by case, so "mg" is unknown and leaves just the
// extension.
TEST(LevelReportTable, GivesTypeReportAndTable) {
  struct Case {
    const char* level;
    const char* type;
    const char* report;
    const char* table;
  } cases[] = {{"MG", "G", "15", "G15.db"}, {"LG", "G", "L", "GL.db"},     {"CG", "G", "6", "G6.db"},
               {"MP", "B", "12", "BP.db"},  {"RZ", "B", "18", "BZERO.db"}, {"mg", "", "", ".db"},
               {"", "", "", ".db"}};
  for (const Case& c : cases) {
    // Type and report start as "x" to show that an unknown level clears them and does not leave
    // the caller's values.
    std::string type = "x", report = "x", table;
    shell::LevelReportTable(c.level, type, report, table);
    EXPECT_EQ(type, c.type) << c.level;
    EXPECT_EQ(report, c.report) << c.level;
    EXPECT_EQ(table, c.table) << c.level;
  }
}

class DietSpecModule : public CollectionTest {
protected:
  void SetUp() override {
    CollectionTest::SetUp();
    current.Open();
    while (!current.IsEmpty()) current.Delete();
    // The single current row names client DEMO and simulation GROWERS, which the specification
    // list and its notice rely on. It is in place before the module is built on this table.
    current.AppendRecord({1, 7, 1, std::string("DEMO"), db::Null, std::string("GROWERS")});
    module = std::make_unique<shell::TDietspdmfm>(current);
  }
  void TearDown() override { EXPECT_TRUE(script.Failures().empty()); }
  // Constructed before SetUp has made the collection, hence opened only there. It is declared
  // ahead of the module, which refers to it and so must be destroyed first.
  db::Table current{"pxwdata", "currsimulation"};
  std::unique_ptr<shell::TDietspdmfm> module;
};

TEST_F(DietSpecModule, RequestsAreAddedWithTheirLevelsAndCleared) {
  module->ClearDietSpecs();
  module->changediet("GROWER DIET", "MG", 62.4);
  // A level that is not known does not stop the request: it is added with ".db" as its report.
  module->changediet("SOW", "mg", 180);
  EXPECT_TRUE(module->DietSpecsRequested);
  EXPECT_EQ(Rows("pxwdata", "dietsp"), 2);
  db::Table& t = module->DietSpecTbl;
  t.First();
  EXPECT_EQ(t.FieldByName("NewDietCode").AsString(), "GROWERDI62");
  EXPECT_EQ(t.FieldByName("BaseDietSpec").AsString(), "GROWER DIET");
  // The weight is stored as given; rounding affects the code alone.
  EXPECT_EQ(t.FieldByName("Weight").AsFloat(), 62.4);
  EXPECT_EQ(t.FieldByName("Report").AsString(), "G15.db");
  EXPECT_EQ(t.FieldByName("AnimalType").AsString(), "G");
  t.Next();
  EXPECT_EQ(t.FieldByName("Report").AsString(), ".db");
  module->ClearDietSpecs();
  EXPECT_FALSE(module->DietSpecsRequested);
  EXPECT_EQ(Rows("pxwdata", "dietsp"), 0);
}

TEST_F(DietSpecModule, TheListFollowsTheCurrentSimulationsClient) {
  {
    db::Table all("feeddata", "DIETSPEC");
    all.Open();
    ASSERT_GT(all.RecordCount(), 0);
    // Entered in small letters and looked up in capitals, so the later find also shows that the
    // lookup ignores case.
    all.AppendRecord({std::string("OTHER"), std::string("abc")});
  }
  module->RNSpecOpen();
  EXPECT_TRUE(module->ShowingRunClientOnly);
  EXPECT_FALSE(module->RNSpecPresent("ABC"));  // another client's
  EXPECT_TRUE(module->RNSpecPresent("grow1"));
  EXPECT_EQ(module->MasterClientOfDietSpec(), "DEMO");
  module->ShowDietSpecsForAllClients();
  EXPECT_TRUE(module->RNSpecPresent("ABC"));
  // Still the run's client, even though the row just looked up belongs to OTHER.
  EXPECT_EQ(module->MasterClientOfDietSpec(), "DEMO");
  module->ShowOnlyDietSpecsForClientOfRun();
  module->RNSpecClose();

  // A client without specifications, then none at all.
  current.Edit();
  current.FieldByName("ClientCode").SetAsString("NOBODY");
  current.Post();
  // Opening is what gives the notice, so the answer has to be scripted before the call.
  script.ExpectMessage();
  module->RNSpecOpen();
  EXPECT_EQ(script.MessageTexts().back(),
            "Please note that no diet specifications exist\r\nfor this dataset's client. This may be \r\nbecause the "
            "client for the simulation GROWERS\r\n has been deleted or renamed\r\nTo send diet specifications across "
            "you need \r\nan existing base diet specification");
  module->RNSpecClose();
  db::EmptyTable("feeddata", "DIETSPEC");
  // With the list showing all clients and the table empty, the notice is the shorter one that
  // names no simulation.
  module->ShowDietSpecsForAllClients();
  script.ExpectMessage();
  module->RNSpecOpen();
  EXPECT_EQ(script.MessageTexts().back(),
            "Please note that no diet specifications were found.\r\nTo send diet specifications across you need an "
            "existing base diet specification");
}

}  // namespace
}  // namespace shelltest
