// The definition editors' operations: units copied to the data folder, obsolete variables, new and
// deleted output tables, duplicate columns, user-variable indexes, output-table names.

#include <gtest/gtest.h>

#include "platform/db/structure.h"
#include "setup/core/definitions.h"
#include "setup/core/modvardm.h"
#include "tests/setup/definitions_fixture.h"
#include "tests/support/table_holder.h"

using namespace setup;

namespace {

using DefinitionsTest = setuptest::DefinitionsTest;

TEST_F(DefinitionsTest, TheUsersUnitsGoToTheDataFolderWithAColumnForANewClass) {
  SetUserUnits("kg", "lb");
  db::Table bu("pxwreportsetup", "baseunits.db");
  bu.Open();
  bu.Append();
  bu.FieldByName("UnitClassName").SetAsString("furlongs");
  bu.FieldByName("UnitFieldName").SetAsString("Furlongs");
  bu.FieldByName("UserUnits").SetAsString("fur");
  bu.Post();
  bu.Append();
  bu.FieldByName("UnitClassName").SetAsString("nameless");
  bu.FieldByName("UserUnits").SetAsString("x");
  bu.Post();
  const size_t fieldsBefore = db::ReadFieldDefs("pxwdata", "base_units_1").size();
  SyncBaseUnits(bu);
  db::Table captions("pxwdata", "base_units_1");
  captions.Open();
  EXPECT_EQ(captions.RecordCount(), 1);
  EXPECT_EQ(captions.FieldByName("Kg").AsString(), "lb");
  EXPECT_EQ(captions.FieldByName("Furlongs").AsString(), "fur");
  EXPECT_EQ(captions.FieldCount(), int(fieldsBefore) + 1);
  // An empty table gets its row; a field name that is not an identifier is the engine's refusal.
  captions.Close();
  db::EmptyTable("pxwdata", "base_units_1");
  bu.Last();
  bu.Edit();
  bu.FieldByName("UnitFieldName").SetAsString("x); drop");
  bu.Post();
  EXPECT_THROW(SyncBaseUnits(bu), rtl::EDatabaseError);
  captions.Open();
  EXPECT_EQ(captions.RecordCount(), 1);
  EXPECT_EQ(captions.FieldByName("Kg").AsString(), "lb");
}

TEST_F(DefinitionsTest, TheCleanupDeletesOnlyValidNoAndKeepsTheStamp) {
  for (const char* v : {"No", "no", "", "Yes"}) AddModVar(std::string("obs_") + (*v ? v : "blank"), "Real", "kg", v);
  db::Table mv("pxwreportsetup", "modvars.db");
  mv.Open();
  dialogs.ExpectMessage();
  DeleteObsoleteVariables(mv);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Deleting record for obsolete variable obs_No"}));
  for (const char* name : {"obs_no", "obs_blank", "obs_Yes", "0scanstamp"})
    EXPECT_TRUE(mv.Locate("Name", {db::Variant(name)})) << name;
  EXPECT_FALSE(mv.Locate("Name", {db::Variant("obs_No")}));
}

TEST_F(DefinitionsTest, NewDefinitionsTakeTheFirstFreeName) {
  TModVarDMFM dm;
  OutputDefinitionsChanged = false;
  NewDefinition(dm.OutputTableTbl, true);
  EXPECT_EQ(dm.OutputTableTbl.FieldByName("OutputTableName").AsString(), "new1");
  NewDefinition(dm.OutputTableTbl, false);
  EXPECT_EQ(dm.OutputTableTbl.FieldByName("OutputTableName").AsString(), "new2");
  EXPECT_EQ(dm.OutputTableTbl.FieldByName("StandardorNonStandard").AsString(), "Non-Standard");
  EXPECT_EQ(dm.OutputTableTbl.FieldByName("UnitsofOutput").AsString(), "User");
  EXPECT_EQ(dm.OutputTableTbl.FieldByName("TableAlias").AsString(), "new2");
  EXPECT_EQ(dm.OutputTableTbl.State(), db::dsEdit);
  EXPECT_TRUE(OutputDefinitionsChanged);
}

TEST_F(DefinitionsTest, ANameInAnotherCaseIsTaken) {
  AddTable("NEW1", true);
  EXPECT_EQ(FirstFreeDefinitionName(), "new2");
}

TEST_F(DefinitionsTest, AnOutputTablesNameIsCleanedAndMayNotBeOneOfTheSuitesTables) {
  TModVarDMFM dm;
  struct Case {
    const char* typed;
    const char* stored;  // empty: refused
  };
  const Case cases[] = {{"pig growth-2_b", "piggrowth2b"}, {"data-set", ""}, {"g 1", "g1"}};
  for (const auto& c : cases) {
    dm.OutputTableTbl.Append();
    dm.OutputTableTbl.FieldByName("OutputTableName").SetAsString(c.typed);
    if (*c.stored) {
      dm.OutputTableTbl.Post();
      EXPECT_EQ(dm.OutputTableTbl.FieldByName("OutputTableName").AsString(), c.stored);
    } else {
      EXPECT_THROW(dm.OutputTableTbl.Post(), rtl::EDatabaseError) << c.typed;
      EXPECT_EQ(dm.OutputTableTbl.State(), db::dsInsert) << "the edit is kept";
      dm.OutputTableTbl.Cancel();
    }
  }
}

TEST_F(DefinitionsTest, DeletingADefinitionWhoseReportTableIsOpenElsewhereKeepsTheTable) {
  const int t = AddTable("holdme", true);
  AddColumn(t, 1, AddUserVar("lwt", 1, 0, "Live weight"));
  AddColumn(t, 2, AddUserVar("raged", 0, 0, "Age"));
  MakeReportTable("holdme.db");
  TModVarDMFM dm;
  ASSERT_TRUE(dm.OutputTableTbl.Locate("OutputTableName", {db::Variant("holdme")}));
  EXPECT_EQ(dm.ColumnsTbl.RecordCount(), 2);
  {
    testsupport::TableHolder holder(folders.pxwreports, "holdme.db", home.path() / "held");
    dialogs.ExpectMessage();
    DeleteDefinition(dm.OutputTableTbl, dm.ColumnsTbl);
  }
  EXPECT_NE(Shown().find("pxwreports:holdme.db"), std::string::npos);
  EXPECT_TRUE(db::TableExists("pxwreports", "holdme"));
  EXPECT_FALSE(dm.OutputTableTbl.Locate("OutputTableName", {db::Variant("holdme")}));
  EXPECT_TRUE(Columns(t).empty());
  // Free, the report table goes with its definition.
  const int u = AddTable("freeme", true);
  MakeReportTable("freeme.db");
  dm.OutputTableTbl.Refresh();
  ASSERT_TRUE(dm.OutputTableTbl.Locate("OutputTableName", {db::Variant("freeme")}));
  dialogs.ExpectMessage();
  DeleteDefinition(dm.OutputTableTbl, dm.ColumnsTbl);
  EXPECT_EQ(dialogs.MessageTexts().back(), "Deleting freeme.db");
  EXPECT_FALSE(db::TableExists("pxwreports", "freeme"));
  (void)u;
}

TEST_F(DefinitionsTest, DuplicateColumnsAreToldAndBothStay) {
  const int t = AddTable("dups", true);
  const int v = AddUserVar("lwt", 1, 0, "Live weight");
  AddColumn(t, 1, v);
  TModVarDMFM dm;
  ASSERT_TRUE(dm.OutputTableTbl.Locate("OutputTableName", {db::Variant("dups")}));
  EXPECT_TRUE(CheckDuplicateStandardColumn(dm.ColumnsTbl));
  AddColumn(t, 2, v);
  dm.ColumnsTbl.Refresh();
  dm.ColumnsTbl.Last();
  dialogs.ExpectMessage();
  EXPECT_FALSE(CheckDuplicateStandardColumn(dm.ColumnsTbl));
  EXPECT_EQ(dialogs.MessageTexts().back(),
            "Current record has duplicate variable selected lwt. A variable can only appear once in a table, please "
            "delete second copy");
  EXPECT_EQ(dm.ColumnsTbl.RecNo(), 2);
  EXPECT_EQ(dm.ColumnsTbl.RecordCount(), 2);
  // Non-standard: the same variable with other indexes is no duplicate.
  const int n = AddTable("nsdups", false);
  const int a = ANumOf("aadiet");
  AddColumn(n, 1, 0, a, 1, 2);
  AddColumn(n, 2, 0, a, 2, 1);
  dm.OutputTableTbl.Refresh();
  ASSERT_TRUE(dm.OutputTableTbl.Locate("OutputTableName", {db::Variant("nsdups")}));
  EXPECT_TRUE(CheckDuplicateNonStandardColumn(dm.ColumnsTbl, "aadiet"));
  AddColumn(n, 3, 0, a, 1, 2);
  dm.ColumnsTbl.Refresh();
  dialogs.ExpectMessage();
  EXPECT_FALSE(CheckDuplicateNonStandardColumn(dm.ColumnsTbl, "aadiet"));
}

TEST(UserVariableIndexes, MessagesAgainstTheDimension) {
  struct Case {
    int value, dim;
    const char* message;
  };
  const Case cases[] = {{2, 2, ""},
                        {3, 2, "Value entered exceeds maximum for index 2"},
                        {0, 2, "Value entered is below minimum for index, 1"},
                        {-1, 2, "Value entered is below minimum for index, 1"},
                        {7, 0, ""},
                        {0, -1, ""}};
  for (const auto& c : cases) EXPECT_EQ(IndexMessage(c.value, c.dim), c.message) << c.value << " " << c.dim;
  EXPECT_EQ(IndexHint(0), "No value required as variable is not an array");
  EXPECT_EQ(IndexHint(18), "Please enter an index value between 1 and 18");
}

}  // namespace
