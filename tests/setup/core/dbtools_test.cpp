// The setup program's database tools.

#include <gtest/gtest.h>

#include "platform/db/table.h"
#include "setup/core/dbtools.h"
#include "tests/setup/setup_fixture.h"
#include "tests/support/table_holder.h"

using namespace setup;

namespace {

using DbToolsTest = setuptest::SetupTest;

TEST(DbTools, StateNamesAndFilterText) {
  struct Case {
    int state;
    const char* name;
  };
  const Case cases[] = {{0, "dsinactive"}, {2, "dsedit"}, {3, "dsinsert"},
                        {12, "dsopening"}, {13, "kept"},  {-1, "kept"}};
  for (const auto& c : cases) {
    std::string text = "kept";
    DataSetStateName(c.state, text);
    EXPECT_EQ(text, c.name) << c.state;
  }
  EXPECT_EQ(FieldEqualsFilter("Valid", "Yes"), "Valid='Yes'");
  EXPECT_EQ(FieldEqualsFilter("Name", "o'brien"), "Name='o''brien'");
}

TEST_F(DbToolsTest, CopyRecordCopiesEveryFieldButTheAutoIncrementNumber) {
  db::Table uv("pxwreportsetup", "uservars.db");
  uv.Open();
  uv.Append();
  uv.FieldByName("Name").SetAsString("lwt");
  uv.FieldByName("Index1").SetAsInteger(1);
  uv.FieldByName("DisplayLabel").SetAsString("Live weight");
  uv.FieldByName("ArrayorIndividual").SetAsString("Individual");
  uv.Post();
  const int vnum = uv.FieldByName("VNum").AsInteger();
  CopyRecord(uv);
  EXPECT_EQ(uv.State(), db::dsInsert);
  EXPECT_TRUE(uv.FieldByName("VNum").IsNull());
  EXPECT_EQ(uv.FieldByName("DisplayLabel").AsString(), "Live weight");
  EXPECT_EQ(uv.FieldByName("Index1").AsInteger(), 1);
  uv.Post();
  EXPECT_GT(uv.FieldByName("VNum").AsInteger(), vnum);
  EXPECT_EQ(uv.FieldByName("Name").AsString(), "lwt");
}

TEST_F(DbToolsTest, TheExclusiveCheckNamesAMissingTableAndRefusesOneInUse) {
  db::Table missing("pxwreports", "nosuch.db");
  dialogs.ExpectMessage();
  EXPECT_FALSE(checkexclusive(missing));
  EXPECT_NE(Shown().find("dbtools.checkexclusive table does not exist aliaspxwreports table name=nosuch.db"),
            std::string::npos);
  MakeReportTable("g1.db");
  db::Table g1("pxwreports", "g1.db");
  EXPECT_TRUE(CheckExclusiveOrWarn(g1));
  testsupport::TableHolder holder(folders.pxwreports, "g1.db", home.path() / "held");
  dialogs.ExpectMessage();
  EXPECT_FALSE(CheckExclusiveOrWarn(g1));
  EXPECT_EQ(dialogs.MessageTexts().back(),
            " Unable to obtain exclusive access to table; please close any windows which access the table "
            "pxwreports:g1.db and try again");
}

TEST(DbTools, AReportTableMayNotBeNamedAsOneOfTheSuitesTables) {
  struct Case {
    const char* name;
    bool allowed;
  };
  const Case cases[] = {{"g1", true},       {"new1", true},       {"factor.db", true},
                        {"client", false},  {"CLIENT.DB", false}, {"simulations", false},
                        {"dataset", false}, {"modvars", false},   {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsReportTableName(c.name), c.allowed) << c.name;
}

}  // namespace
