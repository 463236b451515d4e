// The start-up's check of the data-set table and the upgrades of older data: an older layout built
// from the catalogue gains every column with its rows kept, and a second start changes nothing.

#include <cmath>
#include <map>
#include <set>

#include "database/schema.h"
#include "frontend/shell/data/upgrades.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"
#include "tests/frontend/shell/data/older_layout.h"

namespace shelltest {
namespace {

using namespace shell;
using Kind = ColumnAddition::Kind;

// Every row of every table of every alias as text, and every table's fields.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> out;
  for (const std::string alias : {"pxwdata", "pxwsystem", "pxwreportsetup", "pxwsetup", "feeddata"})
    for (const auto& name : db::TableNames(alias)) {
      std::string& s = out[alias + ":" + name];
      for (const auto& f : db::ReadFieldDefs(alias, name)) s += f.name + "/" + std::to_string(int(f.type)) + " ";
      db::Table t(alias, name);
      t.Open();
      for (t.First(); !t.Eof(); t.Next()) {
        s += "\n";
        for (const auto& f : t.Fields) s += f->AsString() + "|";
      }
    }
  return out;
}

class OlderDataTest : public CollectionTest {
protected:
  void SetUp() override {
    CollectionTest::SetUp();
    MakeOlderLayout();
  }

  void Start() {
    ASSERT_TRUE(CheckDataSetTable());
    UpdateRNDatabase();
    UpdatePorvexTables();
  }
};

TEST_F(OlderDataTest, TheStartAddsEveryColumnKeepsTheRowsAndASecondStartChangesNothing) {
  const int clients = Rows("feeddata", "client"), pigs = Rows("pxwdata", "pig"), sales = Rows("pxwdata", "sales");
  Start();
  for (const auto& [alias, list] :
       {std::pair{"pxwdata", &DataTableColumns()}, std::pair{"feeddata", &FeedTableColumns()}})
    for (const auto& a : *list) {
      bool found = false;
      for (const auto& f : db::ReadFieldDefs(alias, a.table)) found |= database::SameName(f.name, a.column);
      EXPECT_TRUE(found) << a.table << "." << a.column;
    }
  for (const auto& f : db::ReadFieldDefs("pxwdata", "graph")) EXPECT_FALSE(database::SameName(f.name, "test"));
  EXPECT_EQ(Rows("feeddata", "client"), clients);
  EXPECT_EQ(Rows("pxwdata", "pig"), pigs);
  EXPECT_EQ(Rows("pxwdata", "sales"), sales);

  // The client number added by a rebuild, the rows numbered; the new float columns hold 0.
  db::Table client("feeddata", "client.db");
  client.Open();
  EXPECT_EQ(client.FieldByName("ClientCode").AsString(), "DEMO");
  EXPECT_EQ(client.FieldByName("CltNum").AsInteger(), 1);
  EXPECT_FALSE(client.FieldByName("StandardMixingCost").IsNull());
  EXPECT_DOUBLE_EQ(client.FieldByName("StandardMixingCost").AsFloat(), 0);
  EXPECT_EQ(db::ReadFieldDefs("feeddata", "DTREPSET").back().type, db::FieldType::Alpha);
  // The pigs' newer columns filled.
  db::Table pig("pxwdata", "pig.db");
  pig.Open();
  EXPECT_EQ(pig.FieldByName("PayLeanOn").AsString(), "N");
  EXPECT_EQ(pig.FieldByName("PayleanAgeOrWeight").AsString(), "A");
  EXPECT_DOUBLE_EQ(pig.FieldByName("PayleanEffec").AsFloat(), 1);
  EXPECT_FALSE(pig.FieldByName("PayleanDoseAmount3").IsNull());

  const auto once = Snapshot();
  Start();
  const auto twice = Snapshot();
  for (const auto& [table, content] : once) EXPECT_EQ(twice.at(table), content) << table;
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(OlderDataTest, AMissingTableLeavesTheOtherStepsToRun) {
  db::DeleteTable("pxwdata", "piggery");
  Start();
  bool found = false;
  for (const auto& f : db::ReadFieldDefs("pxwdata", "dietsp")) found |= database::SameName(f.name, "PHYTASE");
  EXPECT_TRUE(found);
}

bool HasColumn(const std::string& alias, const std::string& table, const std::string& column) {
  for (const auto& f : db::ReadFieldDefs(alias, table))
    if (database::SameName(f.name, column)) return true;
  return false;
}

void SetStamp(const std::string& level) {
  db::Table help("pxwsystem", "help");
  help.Open();
  ASSERT_TRUE(help.FindKey({db::Variant(std::string("PorvexUpgrades"))}));
  help.Edit();
  help.FieldByName("FormTitle").SetAsString(level);
  help.Post();
}

void StartSteps() {
  StartUpgrades upgrades;
  ASSERT_TRUE(upgrades.Check());
  upgrades.Rest();
}

TEST_F(OlderDataTest, AnUpgradedCollectionIsStampedAndItsNextStartSkipsTheUpgrades) {
  EXPECT_FALSE(CollectionUpgraded());
  StartSteps();
  EXPECT_TRUE(HasColumn("pxwdata", "pig", "PayLeanOn"));
  EXPECT_TRUE(HasColumn("feeddata", "client", "CltNum"));
  EXPECT_TRUE(CollectionUpgraded());

  // Columns taken away behind the stamp's back stay away: the stamped start does not look.
  OlderLayout("pxwdata", "pig", DataTableColumns());
  OlderLayout("feeddata", "client", FeedTableColumns());
  StartSteps();
  EXPECT_FALSE(HasColumn("pxwdata", "pig", "PayLeanOn"));
  EXPECT_FALSE(HasColumn("feeddata", "client", "CltNum"));

  // A stamp of another level is an older collection's.
  SetStamp("2009.1");
  EXPECT_FALSE(CollectionUpgraded());
  StartSteps();
  EXPECT_TRUE(HasColumn("pxwdata", "pig", "PayLeanOn"));
  EXPECT_TRUE(HasColumn("feeddata", "client", "CltNum"));
  EXPECT_TRUE(CollectionUpgraded());
}

TEST_F(OlderDataTest, AnUpgradeWithASkippedStepIsNotStamped) {
  // A column that could not be added; a feed row that could not be fixed.
  for (const auto& [alias, table] : {std::pair{"pxwdata", "piggery"}, std::pair{"feeddata", "UNITS"}}) {
    database::CreateCollection(folders.top, {.overwrite = true});
    MakeOlderLayout();
    db::DeleteTable(alias, table);
    StartSteps();
    EXPECT_TRUE(HasColumn("pxwdata", "dietsp", "PHYTASE")) << table;
    EXPECT_FALSE(CollectionUpgraded()) << table;
  }
}

TEST_F(CollectionTest, TheDataSetTableMustOpenAndBeOfTheNewerLayout) {
  // Every column the upgrades add is a column of the catalogue, of the kind the upgrade gives it.
  for (const auto& [alias, list] :
       {std::pair{"pxwdata", &DataTableColumns()}, std::pair{"feeddata", &FeedTableColumns()}})
    for (const auto& a : *list) {
      const database::TableDef* t = database::FindTable(alias, a.table);
      ASSERT_NE(t, nullptr) << a.table;
      const db::FieldDef* f = database::FindField(*t, a.column);
      ASSERT_NE(f, nullptr) << a.table << "." << a.column;
      if (a.kind == Kind::Text || a.kind == Kind::VarChar) {
        EXPECT_EQ(f->size, a.length) << a.column;
      }
    }

  ASSERT_TRUE(CheckDataSetTable());
  OlderLayout("pxwdata", "dataset", {{"dataset", "BPPcntSatisfied", Kind::Numeric}});
  script.ExpectMessage();
  EXPECT_FALSE(CheckDataSetTable());
  EXPECT_EQ(script.MessageTexts().back().rfind("You appear to have Porvex v 4.0 data", 0), 0u);
  db::DeleteTable("pxwdata", "dataset");
  script.ExpectMessage();
  EXPECT_FALSE(CheckDataSetTable());
  EXPECT_EQ(script.MessageTexts().back().rfind("The Porvex Dataset table could not be found at startup.", 0), 0u);
}

TEST_F(CollectionTest, SatisfactionFilledFromTheProteinDeposition) {
  struct Case {
    db::Variant satisfied;
    double depos, expected;
  };
  const Case cases[] = {{-1.0, 100, 0.5},
                        {db::Null, 110, 0.8413447460685429},
                        {0.7, 100, 0.7},
                        {-1.0, 90, 0.15865525393145707}};
  db::Table ds("pxwdata", "dataset.db");
  ds.Open();
  int n = 0;
  for (const auto& c : cases) {
    ds.Append();
    ds.FieldByName("CltNum").SetAsInteger(1);
    ds.FieldByName("DATASET").SetAsString("CASE" + std::to_string(++n));
    ds.FieldByName("BPPcntSatisfied").SetValue(c.satisfied);
    ds.FieldByName("BPDEPOS").SetAsFloat(c.depos);
    ds.Post();
  }
  FillDataSetAndGenotypeDefaults();
  ds.Refresh();
  n = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(ds.Locate("DATASET", {db::Variant("CASE" + std::to_string(++n))}));
    EXPECT_NEAR(ds.FieldByName("BPPcntSatisfied").AsFloat(), c.expected, 1e-12) << n;
  }
}

TEST_F(CollectionTest, NewerNutrientsAddedToTheMapsAndTheUserTold) {
  AddNewNutrientsToMap();
  EXPECT_TRUE(script.Messages().empty());  // a new collection has them all
  auto remove = [](const char* table, const char* name) {
    db::Table t("pxwsetup", table);
    t.Open();
    ASSERT_TRUE(t.FindKey({db::Variant(std::string(name))})) << name;
    t.Delete();
  };
  remove("ncnutrnt", "TANNINS");
  script.ExpectMessage();
  AddNewNutrientsToMap();
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].type, dialogs::mtWarning);
  EXPECT_EQ(script.MessageTexts()[0].rfind("Note that the following new Porvex Nutrients (TANNINS) were added", 0), 0u);
  for (const auto& n : NewMapNutrients()) {
    remove("ncnutrnt", n.name);
    remove("pxnutrnt", n.name);
  }
  script.ExpectMessage();
  AddNewNutrientsToMap();
  EXPECT_NE(script.MessageTexts()[1].find("(POTASSIUM, MAGNESIUM, SODIUM, CALCIUM, UNSATFAT, TRYPINHACT, TANNINS)"),
            std::string::npos);
  db::Table nc("pxwsetup", "ncnutrnt");
  nc.Open();
  ASSERT_TRUE(nc.FindKey({db::Variant(std::string("CALCIUM"))}));
  EXPECT_EQ(nc.FieldByName("SortCode").AsString(), "Mineral");
  EXPECT_FALSE(nc.FieldByName("Selected").AsBoolean());
}

TEST_F(CollectionTest, PhytaseRowsRewrittenAndEachFixOnItsOwn) {
  {
    db::Table units("feeddata", "units");
    units.Open();
    if (!units.FindKey({db::Variant(std::string("FTU/g"))})) {
      units.Append();
      units.FieldByName("UnitCode").SetAsString("FTU/g");
    } else {
      units.Edit();
    }
    units.FieldByName("UnitName").SetAsString("something else");
    units.FieldByName("DecimalPlaces").SetAsInteger(3);
    units.Post();
  }
  db::DeleteTable("feeddata", "NUTRIENT");
  UpdateRNDatabase();
  db::Table units("feeddata", "units");
  units.Open();
  ASSERT_TRUE(units.FindKey({db::Variant(std::string("FTU/g"))}));
  EXPECT_EQ(units.FieldByName("UnitName").AsString(), "Phytase Units per gram");
  EXPECT_DOUBLE_EQ(units.FieldByName("UnitRatio").AsFloat(), 1);
  EXPECT_EQ(units.FieldByName("DecimalPlaces").AsInteger(), 0);
  db::Table sub("feeddata", "nutsubcl");
  sub.Open();
  ASSERT_TRUE(sub.FindKey({db::Variant(std::string("PHYTASE"))}));
  EXPECT_EQ(sub.FieldByName("UnitCode").AsString(), "FTU/g");
}

}  // namespace
}  // namespace shelltest
