// Generate Updated List for Model: the prepared fields of every column.

#include <gtest/gtest.h>

#include "foundation/ranges/units.h"
#include "setup/core/generate.h"
#include "tests/setup/definitions_fixture.h"

using namespace setup;

namespace {

class GenerateTest : public setuptest::DefinitionsTest {
protected:
  bool Generate() {
    TMiniModvarDMFM dm;
    dictionaryRan = false;
    return generatevarlist(dm, nullptr, [this] { dictionaryRan = true; });
  }
  bool dictionaryRan = false;
};

TEST_F(GenerateTest, OnAFreshCollectionItChangesNoPreparedField) {
  const auto before = Columns(0);
  ASSERT_GT(before.size(), 100u);
  EXPECT_TRUE(Generate());
  EXPECT_TRUE(dictionaryRan);
  EXPECT_EQ(Columns(0), before);
  EXPECT_TRUE(dialogs.MessageTexts().empty()) << Shown();
}

TEST_F(GenerateTest, UnitsFollowTheClassAndTheTablesUnitsOfOutput) {
  // kg is shown in lb: kg's two decimals, the amount of lb.
  SetUserUnits("kg", "lb");
  db::Table bu("pxwreportsetup", "baseunits.db");
  bu.Open();
  for (const char* cls : {"string", "integer"}) {
    bu.Append();
    bu.FieldByName("UnitClassName").SetAsString(cls);
    bu.FieldByName("UserUnits").SetAsString("named");
    bu.FieldByName("DecimalPlaces").SetAsInteger(3);
    bu.Post();
  }
  struct Case {
    const char* variable;
    const char* type;
    const char* cls;
    const char* units;  // the table's units of output
    const char* userUnits;
    int decimals;
    double amount;
  };
  const Case cases[] = {
      {"v_real", "Real", "", "User", " ", 5, 1.0},
      {"v_int", "Integer", "", "User", " ", 0, 1.0},
      {"v_kg", "Real", "kg", "user", "lb", 2, 2.20462262185},
      {"v_kgstd", "Real", "kg", "Standard", "lb", 2, 1.0},
      {"v_str", "AnsiString", "string", "User", " ", 0, 7.5},
      {"v_whole", "Integer", "integer", "User", "named", 0, 7.5},
      {"v_bad", "Real", "kg", "Sideways", "lb", 2, 1.0},
  };
  int n = 0;
  for (const auto& c : cases) {
    const int table = AddTable("t" + std::to_string(++n), true, true, c.units);
    AddModVar(c.variable, c.type, c.cls);
    AddColumn(table, 1, AddUserVar(c.variable, 0, 0, c.variable));
    db::Table col("pxwreportsetup", "columns.db");
    col.Open();
    col.Last();
    col.Edit();
    col.FieldByName("CAmountInStandardUnits").SetAsFloat(7.5);
    col.Post();
  }
  dialogs.ExpectMessage();  // the units of output "Sideways"
  EXPECT_TRUE(Generate());
  EXPECT_NE(Shown().find("generatelist.generatevarlist outputtabletblUnitsofOutput invalid at Sideways"),
            std::string::npos);
  n = 0;
  for (const auto& c : cases) {
    db::Table out("pxwreportsetup", "outputtable.db");
    out.Open();
    ASSERT_TRUE(out.Locate("OutputTableName", {db::Variant("t" + std::to_string(++n))}));
    const int table = int(out.FieldByName("OutputTableNum").AsInteger());
    EXPECT_EQ(Cell(table, 1, "CUserUnits"), c.userUnits) << c.variable;
    EXPECT_EQ(Cell(table, 1, "CDecimalPlaces"), std::to_string(c.decimals)) << c.variable;
    EXPECT_NEAR(std::stod(Cell(table, 1, "CAmountInStandardUnits")), c.amount, 1e-9) << c.variable;
    EXPECT_EQ(Cell(table, 1, "CName"), c.variable);
    EXPECT_EQ(Cell(table, 1, "CNSName"), " ");
  }
}

TEST_F(GenerateTest, AnInvalidVariableIsToldInAnEnabledTableAndSilentInADisabledOne) {
  AddModVar("gone", "Real", "kg", "No", 9);
  const int on = AddTable("on", true, true);
  const int off = AddTable("off", true, false);
  AddColumn(on, 1, AddUserVar("gone", 0, 0, "Gone"));
  AddColumn(off, 1, AddUserVar("gone", 0, 0, "Gone"));
  dialogs.ExpectMessage();
  EXPECT_TRUE(Generate());
  ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(dialogs.MessageTexts()[0],
            "generatelist.generatevarlist variable selected for output is marked as invalid in MODVAR.DB --> "
            "name=gone Please correct selection in on , ignoring variable");
  EXPECT_EQ(Cell(on, 1, "CMemoryIndex"), "-1");
  EXPECT_EQ(Cell(off, 1, "CMemoryIndex"), "-1");
}

TEST_F(GenerateTest, AMissingVariableSkipsItsTableAndAMissingClassStopsBeforeTheDictionary) {
  const int t1 = AddTable("skipped", true);
  AddColumn(t1, 1, 9999);
  AddColumn(t1, 2, AddUserVar("lwt", 1, 0, "Live weight"));
  const int t2 = AddTable("nonstd", false);
  AddColumn(t2, 1, 0, ANumOf("lwt"), 1, 0);
  dialogs.ExpectMessage();
  EXPECT_TRUE(Generate());
  EXPECT_EQ(dialogs.MessageTexts()[0],
            "generatelist.generatevarlist cant find rec in uservars vnum=9999 table is skipped_ columnnumber=1_");
  EXPECT_EQ(Cell(t1, 2, "CName"), "") << "the rest of the table is skipped";
  EXPECT_EQ(Cell(t2, 1, "CNSName"), "lwt");
  EXPECT_EQ(Cell(t2, 1, "CName"), " ");
  const int t3 = AddTable("noclass", true);
  AddModVar("v_orphan", "Real", "nosuchclass");
  AddColumn(t3, 1, AddUserVar("v_orphan", 0, 0, "Orphan"));
  dialogs.ExpectMessage();  // the skipped table again
  dialogs.ExpectMessage();
  EXPECT_FALSE(Generate());
  EXPECT_FALSE(dictionaryRan);
  EXPECT_EQ(dialogs.MessageTexts().back(),
            "generatelist.generatevarlist cant find rec in baseunits unitclassname=:nosuchclass: current user "
            "variable is v_orphan");
}

TEST(SetupDecimals, UserUnitsShiftTheDecimalsByTheAmountsMagnitude) {
  struct Case {
    double amount;
    int decimals;
  };
  const Case cases[] = {{0.001, 5}, {1000, 0}, {1001, 0}, {20000, 2}, {2.2046, 2}, {0.5, 3}};
  for (const auto& c : cases) EXPECT_EQ(ranges::AutoDecimalPlaces(2, c.amount), std::max(0, c.decimals)) << c.amount;
  EXPECT_EQ(ranges::AutoDecimalPlaces(3, 1001), 0);
}

}  // namespace
