// Emptying and deleting old results while other programs may hold the tables open.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/db/structure.h"
#include "setup/core/clearing.h"
#include "tests/setup/setup_fixture.h"
#include "tests/support/table_holder.h"

using namespace setup;

namespace {

class ClearingTest : public setuptest::SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    for (const char* t : {"g2buyer1.db", "es.db", "g1.db"}) MakeReportTable(t);
    for (const char* t : {"simulations", "tarvixtrf"}) {
      db::Table s("pxwdata", t);
      s.Open();
      s.Append();
      s.Post();
    }
  }
  static void AddDefinition(const std::string& name) {
    db::Table defs("pxwreportsetup", "outputtable.db");
    defs.Open();
    defs.Append();
    defs.FieldByName("OutputTableName").SetAsString(name);
    defs.Post();
  }
  std::vector<std::string> memo;
  std::function<void(const std::string&)> Memo() {
    return [this](const std::string& line) { memo.push_back(line); };
  }
};

TEST_F(ClearingTest, EmptyAllStopsAtATableAnotherProgramHoldsAndEmptiesAllOnceItIsFree) {
  db::Table defs("pxwreportsetup", "outputtable.db");
  {
    testsupport::TableHolder holder(folders.pxwreports, "es.db", home.path() / "held");
    dialogs.ExpectMessage();
    EXPECT_FALSE(EmptyAllPorvexReportTables(defs, Memo()));
    EXPECT_NE(Shown().find("pxwreports:es.db and try again"), std::string::npos) << Shown();
    EXPECT_EQ(Rows("pxwreports", "g2buyer1"), 0);
    EXPECT_EQ(Rows("pxwreports", "es"), 1);
    EXPECT_EQ(Rows("pxwreports", "g1"), 1) << "the tables after it are untouched";
    EXPECT_EQ(Rows("pxwdata", "simulations"), 1);
    EXPECT_EQ(memo.back(), "Deleting records in es.db");
  }
  memo.clear();
  EXPECT_TRUE(EmptyAllPorvexReportTables(defs, Memo()));
  for (const char* t : {"es", "g1"}) EXPECT_EQ(Rows("pxwreports", t), 0) << t;
  EXPECT_EQ(Rows("pxwdata", "simulations"), 0);
  EXPECT_EQ(Rows("pxwdata", "tarvixtrf"), 0);
  EXPECT_EQ(memo.front(), "Deleting records in g2buyer1.db");
  EXPECT_EQ(memo.back(), "Deleting records in simulations.db");
}

TEST_F(ClearingTest, AReportTableNamedAsTheSuitesOwnIsNeverEmptied) {
  AddDefinition("dataset");
  const int clients = Rows("pxwdata", "dataset");
  ASSERT_GT(clients, 0);
  db::Table defs("pxwreportsetup", "outputtable.db");
  dialogs.ExpectMessage();
  EXPECT_FALSE(EmptyAllPorvexReportTables(defs, Memo()));
  EXPECT_EQ(Rows("pxwdata", "dataset"), clients);
  TReportTableUtility utility;
  dialogs.ExpectMessage();
  dialogs.ExpectMessage();
  EXPECT_FALSE(utility.DeleteAll(false));
  EXPECT_TRUE(db::TableExists("pxwdata", "dataset"));
  EXPECT_EQ(Rows("pxwdata", "dataset"), clients);
}

TEST_F(ClearingTest, TheTarvixTablesEmptyWithoutTheMissingRsalesAndNotWhileOneIsInUse) {
  ASSERT_FALSE(db::TableExists("pxwdata", "rsales"));
  for (const char* t : {"tvruns", "rgrower"}) {
    db::Table s("pxwdata", t);
    s.Open();
    s.Append();
    s.Post();
  }
  TReportTableUtility utility;
  {
    testsupport::TableHolder holder(folders.pxwdata, "rgrower.db", home.path() / "held");
    dialogs.ExpectMessage();
    EXPECT_FALSE(utility.CheckTarvixTables());
    EXPECT_EQ(Rows("pxwdata", "tvruns"), 1);
  }
  EXPECT_TRUE(utility.CheckTarvixTables());
  EXPECT_TRUE(utility.EmptyTarvixTables());
  EXPECT_EQ(Rows("pxwdata", "tvruns"), 0);
  EXPECT_EQ(Rows("pxwdata", "rgrower"), 0);
  EXPECT_TRUE(dialogs.Failures().empty());
}

TEST_F(ClearingTest, TheUtilityDropsEveryReportTableButFactorAndAsksOncePerArchivedReport) {
  AddDefinition("factor");
  {
    db::Table f("pxwreports", "factor");
    f.Open();
    f.Append();
    f.Post();
  }
  const std::filesystem::path archive = std::filesystem::path(folders.pxwreports) / "Archive";
  std::filesystem::create_directories(archive);
  for (const char* f : {"one.raf", "two.RAF", "keep.txt"}) std::ofstream(archive / f) << "x";
  TReportTableUtility utility;
  dialogs.ExpectMessage();  // the check
  EXPECT_TRUE(utility.excl());
  EXPECT_EQ(dialogs.MessageTexts().back(), "ok : able to obtain exclusive access to all output tables");
  dialogs.ExpectMessage();                // the result
  dialogs.ExpectMessage(dialogs::mrYes);  // one.raf
  dialogs.ExpectMessage(dialogs::mrNo);   // two.RAF
  EXPECT_TRUE(utility.DeleteAll(true));
  for (const char* t : {"g2buyer1", "es", "g1"}) EXPECT_FALSE(db::TableExists("pxwreports", t)) << t;
  EXPECT_TRUE(db::TableExists("pxwreports", "factor"));
  EXPECT_EQ(Rows("pxwreports", "factor"), 0);
  EXPECT_EQ(Rows("pxwdata", "simulations"), 0);
  EXPECT_FALSE(std::filesystem::exists(archive / "one.raf"));
  EXPECT_TRUE(std::filesystem::exists(archive / "two.RAF"));
  EXPECT_TRUE(std::filesystem::exists(archive / "keep.txt"));
  const auto texts = dialogs.MessageTexts();
  EXPECT_EQ(texts[texts.size() - 3], "ok : able to delete all tables");
  EXPECT_EQ(texts[texts.size() - 2], "Do you really want to delete one.raf?");
  EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(ClearingTest, TheCommandLineEmptiesOnlyTheTablesSetupEmpties) {
  struct Case {
    const char* alias;
    const char* table;
    bool emptied;
  };
  const Case cases[] = {{"pxwdata", "simulations.db", true},     {"PXWREPORTS", "g1", true},
                        {"pxwdata", "dataset.db", false},        {"pxwsystem", "pxsetup.db", false},
                        {"pxwdata", "../pxdata/dataset", false}, {"pxwreportsetup", "modvars", false},
                        {"pxwdata", "tvruns.db", true}};
  for (const auto& c : cases) {
    if (!c.emptied) dialogs.ExpectMessage();
    const bool plain = std::string(c.table).find('/') == std::string::npos;
    const int before = plain && db::TableExists(c.alias, c.table) ? Rows(c.alias, c.table) : -1;
    EXPECT_EQ(EmptyTableFromCommandLine(c.alias, c.table), c.emptied) << c.alias << ":" << c.table;
    if (!c.emptied && before >= 0) {
      EXPECT_EQ(Rows(c.alias, c.table), before) << c.table;
    }
  }
  EXPECT_TRUE(dialogs.Failures().empty());
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
