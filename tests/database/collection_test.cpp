/*
 * Makes a collection of tables in a temporary home and checks it from outside: where the aliases
 * lead, what the tables hold, and how the base data module moves through them. Creation comes
 * first in each test but the layout one, because it also points the aliases at the new folders,
 * and the later table opens go by alias. Expected values come from the catalogue and the reference
 * rows where the whole collection is compared, and are written out where the demo data is
 * followed. The aliases are shared state: a creation that succeeds moves them, and one that fails
 * must leave them as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "database/collection.h"
#include "database/genotype_parameters.h"
#include "database/porvexdmbase.h"
#include "database/schema.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "tests/database/table_defs.h"
#include "tests/support/temp_home.h"

using namespace database;

namespace {

// Gives each test a collection of its own under the temporary home. The folders returned by the
// creation are kept as the expected answer for alias paths.
class CollectionTest : public testsupport::HomeTest {
protected:
  void SetUp() override { folders = CreateCollection((home.path() / "collection").string()); }
  CollectionFolders folders;
};

// The cell's value as the table gives it back.
void ExpectCell(const db::Field& f, const Cell& c) {
  // The cell's kind chooses the accessor, so the field's type conversion is tested along with the
  // value. Reals and dates are compared within a few units of the last place rather than bit for
  // bit; a date cell holds ISO text and is converted before the comparison.
  switch (c.kind()) {
    case Cell::Kind::Null: EXPECT_TRUE(f.IsNull()) << f.FieldName(); break;
    case Cell::Kind::Text: EXPECT_EQ(f.AsString(), c.text()) << f.FieldName(); break;
    case Cell::Kind::Real: EXPECT_DOUBLE_EQ(f.AsFloat(), c.real()) << f.FieldName(); break;
    case Cell::Kind::Whole: EXPECT_EQ(f.AsInteger(), c.whole()) << f.FieldName(); break;
    case Cell::Kind::Logical: EXPECT_EQ(f.AsBoolean(), c.logical()) << f.FieldName(); break;
    case Cell::Kind::Date: EXPECT_DOUBLE_EQ(f.AsDateTime(), rtl::IsoToDateTime(c.text())) << f.FieldName(); break;
  }
}

}  // namespace

// The folders the setup program's data-folder screen looks for under a main data folder.
TEST(CollectionLayoutTest, AliasFoldersFollowTheSetupProgramsLayout) {
  // The main folder is given with a trailing slash, which must not be doubled: "/data/porvex/"
  // gives "/data/porvex/user/pxdata". The layout is computed from the text alone, so the folder
  // need not exist.
  const CollectionFolders f = CollectionLayout("/data/porvex/");
  const std::pair<const char*, const char*> cases[] = {
      {"pxwdata", "/data/porvex/user/pxdata"}, {"PXWREPORTS", "/data/porvex/user/pxdata"},
      {"pxwsetup", "/data/porvex/user/setup"}, {"feeddata", "/data/porvex/user/feeddata"},
      {"pxwsystem", "/data/porvex/SHARED"},    {"pxwreportsetup", "/data/porvex/REPORTSETUP"}};
  // One alias is asked for in capitals, so the look-up must ignore letter case.
  for (const auto& [alias, folder] : cases) EXPECT_EQ(f.Of(alias), folder) << alias;
  EXPECT_THROW(f.Of("nosuch"), rtl::Exception);
}

TEST_F(CollectionTest, EveryTableReadsBackTheCatalogueThroughTheAliases) {
  for (const auto& alias : AliasNames()) EXPECT_EQ(db::AliasPath(alias), folders.Of(alias)) << alias;
  // Two aliases share one folder, so a table written through one is also found through the other.
  EXPECT_EQ(db::AliasPath(Alias::pxwreports), db::AliasPath(Alias::pxwdata));
  for (const auto& t : AllTables()) ExpectCatalogueDefinitions(t, t.alias);
  // This data file is looked for by name in the system folder, apart from the tables compared with
  // the catalogue above.
  EXPECT_TRUE(rtl::FileExists((std::filesystem::path(folders.pxwsystem) / "P2BFAT.DAT").string()));
}

// Every shipped row is in its table with every value as given; rows are found by their primary key.
TEST_F(CollectionTest, ReferenceRowsAreStoredAsGiven) {
  std::map<std::pair<std::string, std::string>, size_t> expectedRows;  // by alias and table
  CollectionSettings settings;
  // The reference rows are made from the settings, so they must be given this collection's own
  // folders; with others, the expected paths would differ from those stored.
  settings.dataFolder = folders.pxwdata;
  settings.ncPlantTableFolder = folders.ncPlantTable;
  settings.ncPlantFolder = folders.ncPlant;
  for (const auto& r : ReferenceTables(settings)) {
    SCOPED_TRACE(r.table);
    // Counts are added up because more than one reference entry may name the same table. The total
    // is compared after the loop, when all entries have been seen.
    expectedRows[{r.alias, TableKey(r.table)}] += r.rows.size();
    const TableDef* def = FindTable(r.alias, r.table);
    db::Table t(r.alias, r.table);
    t.Open();
    std::vector<std::string> keyFields;
    // The key is taken from the first index, and just when that index is the primary one. Its
    // field list is split at semicolons: "A;B" puts "A" in the list, is cut down to "B", and the
    // remainder is added after the loop.
    if (!def->indexes.empty() && (def->indexes[0].options & db::ixPrimary)) {
      std::string list = def->indexes[0].fields;
      for (size_t p; (p = list.find(';')) != std::string::npos; list.erase(0, p + 1))
        keyFields.push_back(list.substr(0, p));
      keyFields.push_back(list);
    }
    // Column positions are gathered in the order of the key's fields, not of the row's columns, so
    // that names and values line up in the search below.
    std::vector<int> keyColumns;
    for (const auto& k : keyFields)
      for (size_t i = 0; i < r.fields.size(); ++i)
        if (SameName(r.fields[i], k)) keyColumns.push_back(int(i));
    // A key is usable if each of its fields is among the columns given. With a two-field key and
    // one of them missing from the entry, the sizes are 1 and 2 and the key is not used.
    const bool byKey = !keyFields.empty() && keyColumns.size() == keyFields.size();
    // Without a key the row is read by position, which works for a table with a single given row;
    // with more there would be no telling which row to compare.
    ASSERT_TRUE(byKey || r.rows.size() == 1) << "no way to find the rows";
    for (const auto& row : r.rows) {
      if (byKey) {
        // Builds the search as a semicolon-separated name list with a parallel list of values, for
        // example "A;B" with the values of A and B. Each value takes the variant type of its cell:
        // dates go in as date numbers and logical values as 0 or 1.
        std::string names;
        std::vector<db::Variant> values;
        for (int c : keyColumns) {
          names += (names.empty() ? "" : ";") + r.fields[size_t(c)];
          const Cell& k = row[size_t(c)];
          if (k.kind() == Cell::Kind::Text)
            values.emplace_back(k.text());
          else if (k.kind() == Cell::Kind::Real)
            values.emplace_back(k.real());
          else if (k.kind() == Cell::Kind::Date)
            values.emplace_back(rtl::IsoToDateTime(k.text()));
          else
            values.emplace_back(int64_t(k.kind() == Cell::Kind::Logical ? k.logical() : k.whole()));
        }
        // Stops the test when the row is missing, since the field comparisons would otherwise be
        // made on whatever row the cursor stands on.
        ASSERT_TRUE(t.Locate(names, values)) << names;
      } else {
        t.First();
      }
      for (size_t i = 0; i < r.fields.size(); ++i) ExpectCell(t.FieldByName(r.fields[i]), row[i]);
    }
  }
  // Finding each given row does not show that there are no others. The record count catches extra
  // rows and rows stored twice.
  for (const auto& [table, count] : expectedRows) {
    db::Table t(table.first, table.second);
    t.Open();
    EXPECT_EQ(size_t(t.RecordCount()), count) << table.first << ":" << table.second;
  }
}

TEST_F(CollectionTest, AFolderWithTablesIsRefusedUnlessOverwriteIsAsked) {
  const std::string top = folders.top;
  // The database error is caught ahead of the general exception, because the general handler would
  // otherwise take it too. The refusal has to be the creation's own check, made before any table
  // is touched.
  try {
    CreateCollection(top);
    FAIL() << "a second collection over the first was made";
  } catch (const rtl::EDatabaseError&) {
    FAIL() << "the refusal must come before the engine is asked to create anything";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(e.Message().find("already holds tables"), std::string::npos) << e.Message();
  }
  // A client added since is kept when refused, and gone when the collection is made again.
  {
    // The new collection has one client, DEMO. With SECOND added, a count of 2 shows that the
    // refused creation left the data alone, and a count of 1 that the later one replaced it.
    db::Table client(Alias::feeddata, "client");
    client.Open();
    client.Append();
    client.FieldByName("ClientCode").SetAsString("SECOND");
    client.Post();
  }
  EXPECT_THROW(CreateCollection(top), rtl::Exception);
  db::Table client(Alias::feeddata, "client");
  client.Open();
  EXPECT_EQ(client.RecordCount(), 2);
  // The table is closed while its files are made again and then reopened, so that the count is
  // read from the new table and not through a handle on the old one.
  client.Close();
  CreateCollection(top, {true});
  client.Open();
  EXPECT_EQ(client.RecordCount(), 1);
  EXPECT_EQ(client.FieldByName("ClientCode").AsString(), "DEMO");
}

// The aliases are switched only to a finished collection; one left unfinished is made again by the
// next creation, with no overwrite asked.
TEST_F(CollectionTest, AnUnfinishedCollectionIsNeverNamedAndIsMadeAgain) {
  const std::string second = (home.path() / "second").string();
  CollectionOptions failing;
  // A finish step that returns false makes the creation throw after its work has begun. The folder
  // then counts as unfinished, and the aliases still lead to the fixture's collection.
  failing.finish = [](const std::string&) { return false; };
  EXPECT_THROW(CreateCollection(second, failing), rtl::Exception);
  EXPECT_TRUE(CollectionUnfinished(second));
  EXPECT_EQ(db::AliasPath(Alias::pxwdata), folders.pxwdata);

  std::string finishedIn;
  CollectionOptions finishing;
  // The argument is an alias name, not a path. It is resolved inside the callback to show that it
  // already leads to the new collection's report setup folder while the finishing step runs.
  finishing.finish = [&](const std::string& reportSetup) {
    finishedIn = db::AliasPath(reportSetup);
    return true;
  };
  // No overwrite is set here although the failed attempt left its folder behind: the unfinished
  // mark is enough for the creation to go on. Success clears the mark and moves the aliases.
  const CollectionFolders made = CreateCollection(second, finishing);
  EXPECT_FALSE(CollectionUnfinished(second));
  EXPECT_EQ(finishedIn, made.pxwreportsetup);
  EXPECT_EQ(db::AliasPath(Alias::pxwdata), made.pxwdata);
  db::Table client(Alias::feeddata, "client");
  client.Open();
  EXPECT_EQ(client.RecordCount(), 1);
}

// The base data module opens every table of a new collection and follows the demo data sets
// through its master-detail links and look-ups.
TEST_F(CollectionTest, BaseDataModuleOpensOnANewCollection) {
  // Constructed without an argument, the module opens its tables at once, so there is no separate
  // open call here.
  Tporvexdmfmbase dm;
  for (const db::Table* t : dm.AllTables()) EXPECT_TRUE(t->Active()) << t->Name;

  EXPECT_EQ(dm.ClientTbl.FieldByName("ClientCode").AsString(), "DEMO");
  ASSERT_EQ(dm.PorvexDataSet.RecordCount(), 9);
  // Moving the data set cursor is what selects the rows seen in the detail tables. The counts that
  // follow hold for data set 1 until the next Locate on this table.
  ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {int64_t(1)}));
  EXPECT_EQ(dm.PorvexDataSet.FieldByName("DATASET").AsString(), "GROWER");
  ASSERT_EQ(dm.PigTbl.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(dm.PigTbl.FieldByName("STRTWEIGHT").AsFloat(), 25);
  EXPECT_EQ(dm.PigTbl.FieldByName("GenotypeCodeLkp").AsString(), "LEAN");
  ASSERT_EQ(dm.GrowerFeeding.RecordCount(), 3);
  std::string diets;
  // Collects the diet look-up of each feeding row in table order, so a wrong order fails as well
  // as a wrong diet code.
  for (dm.GrowerFeeding.First(); !dm.GrowerFeeding.Eof(); dm.GrowerFeeding.Next())
    diets += dm.GrowerFeeding.FieldByName("PXDietLkp").AsString() + " ";
  EXPECT_EQ(diets, "GROW1 GROW2 FINISH ");
  ASSERT_EQ(dm.GHousTbl.RecordCount(), 3);
  // The housing cursor is put on the last of its three rows before the climate row is read, as the
  // values expected below belong to that row.
  dm.GHousTbl.Last();
  ASSERT_EQ(dm.GClimateTbl.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(dm.GClimateTbl.FieldByName("ChangeEnvAt").AsFloat(), 110);
  EXPECT_EQ(dm.GClimateTbl.FieldByName("LookupClimeteList").AsString(), "DEMOCLIM");
  EXPECT_EQ(dm.AltBuyersTbl.FieldByName("AltByerLookup").AsString(), "DEMO PROCESSOR");
  EXPECT_EQ(dm.bFeedTbl.RecordCount(), 0);
  EXPECT_EQ(dm.pxSetupTbl.FieldByName("FeedFormPkg").AsString(), "PXDIETS");

  // The same detail tables are read again after the master has moved: bFeedTbl goes from 0 rows to
  // 15 and GrowerFeeding from 3 to 1, without being reopened.
  ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {int64_t(2)}));
  EXPECT_EQ(dm.bFeedTbl.RecordCount(), 15);
  EXPECT_EQ(dm.SowReprodTbl.RecordCount(), 10);
  EXPECT_EQ(dm.BHouseTbl.RecordCount(), 3);
  EXPECT_EQ(dm.GrowerFeeding.RecordCount(), 1);

  ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {int64_t(7)}));
  EXPECT_EQ(dm.DiseaseHistoryTbl.RecordCount(), 1);
  EXPECT_EQ(dm.DiseaseHistoryTbl.FieldByName("DiseaseIDLkp").AsString(), "RESPIRATORY");
  EXPECT_EQ(dm.DiseaseHistoryTbl.FieldByName("TreatmentIDLkp").AsString(), "ANTIBIOTIC");
  EXPECT_EQ(dm.GHousTbl.RecordCount(), 3);
  EXPECT_EQ(dm.GrowerFeeding.RecordCount(), 3);

  // The buyers have their own master-detail link, independent of the data set cursor. One buyer's
  // schedule has 5 classes and the other's 6, and the description look-up changes with the
  // schedule type.
  ASSERT_TRUE(dm.BuyersTbl.Locate("BUYCODE", {std::string("LEAN PREMIUM")}));
  EXPECT_EQ(dm.BuyersChedTbl.RecordCount(), 5);
  EXPECT_EQ(dm.BuyersTbl.FieldByName("TypeSchedDescription").AsString(), "Price given for each class");
  ASSERT_TRUE(dm.BuyersTbl.Locate("BUYCODE", {std::string("DEMO PROCESSOR")}));
  EXPECT_EQ(dm.BuyersChedTbl.RecordCount(), 6);
  EXPECT_EQ(dm.BuyersTbl.FieldByName("TypeSchedDescription").AsString(), "Base price plus an addition for each class");
  ASSERT_TRUE(dm.GenotypeTbl.Locate("Code", {std::string("LEAN")}));
  dm.GenotypeFactorsTbl.First();
  EXPECT_EQ(dm.GenotypeFactorsTbl.FieldByName("Sex").AsString(), "M");  // BackOrder: M, F, C
  EXPECT_EQ(dm.GenotypeFactorsTbl.RecordCount(), 3);
  EXPECT_EQ(dm.ClimateRecTbl.RecordCount(), 8760);
  EXPECT_EQ(dm.PiggeryTbl.RecordCount(), 2);  // the demo piggeries; the first, current, with its two grower groups
  EXPECT_EQ(dm.GrowerTbl.RecordCount(), 2);
  EXPECT_EQ(dm.SalesTbl.RecordCount(), 6);
  EXPECT_EQ(dm.pGenotypeFactorsTbl.RecordCount(), 3);
  EXPECT_GT(dm.UnitsTbl.RecordCount(), 0);
  dm.CloseTables();
  for (const db::Table* t : dm.AllTables()) EXPECT_FALSE(t->Active()) << t->Name;
}

// A run opens the data set's tables and the look-ups they need, not the front end's own lists; the
// rest open when asked for.
TEST_F(CollectionTest, ARunOpensOnlyTheTablesItReads) {
  // The false argument keeps the constructor from opening tables, so what is open afterwards is
  // the work of OpenTablesOfARun alone.
  Tporvexdmfmbase dm(false);
  dm.OpenTablesOfARun();
  ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {int64_t(1)}));
  // A look-up field reads another table, so a correct text here shows that the table behind the
  // look-up was opened as well.
  EXPECT_EQ(dm.PigTbl.FieldByName("GenotypeCodeLkp").AsString(), "LEAN");
  ASSERT_TRUE(dm.BuyersTbl.Locate("BUYCODE", {std::string("LEAN PREMIUM")}));
  EXPECT_EQ(dm.BuyersTbl.FieldByName("TypeSchedDescription").AsString(), "Price given for each class");
  for (const db::Table* t : {&dm.PiggeryTbl, &dm.SalesTbl, &dm.GrowerFeeding, &dm.rbItemTbl, &dm.TarvixExpertTbl})
    EXPECT_FALSE(t->Active()) << t->Name;
  // Opening everything must also work when part of the tables are open already.
  dm.OpenTables();
  for (const db::Table* t : dm.AllTables()) EXPECT_TRUE(t->Active()) << t->Name;
}

// A new history row takes severity 0 and an order number beside the row the cursor stood on; the
// disease operations then walk the history.
TEST_F(CollectionTest, DiseaseHistoryRowsAndTheDiseaseOperations) {
  Tporvexdmfmbase dm;
  ASSERT_TRUE(dm.PorvexDataSet.Locate("DSNum", {int64_t(1)}));
  auto& h = dm.DiseaseHistoryTbl;
  // Completes a row that Insert has begun and posts it. HistNr and Severity are not set here,
  // because the module fills them in when the row is begun, and the test reads them before calling
  // this.
  auto addRow = [&](const char* mode, int64_t disease, const char* basis, double at) {
    h.FieldByName("Mode").SetAsString(mode);
    h.FieldByName("DiseaseNum").SetAsInteger(disease);
    h.FieldByName("AgeorWeightInfect").SetAsString(basis);
    h.FieldByName("InfectAt").SetAsFloat(at);
    h.FieldByName("TreatNum").SetAsInteger(1);
    h.Post();
  };
  h.Insert();
  EXPECT_DOUBLE_EQ(h.FieldByName("Severity").AsFloat(), 0);
  EXPECT_DOUBLE_EQ(h.FieldByName("HistNr").AsFloat(), 1);  // the first row of an empty history
  addRow("Acute", 1, "Age", 90);
  // With a single row the cursor is on the first and the last row at once. The first-row rule
  // wins, giving 1 - 1 = 0 and not 2.
  h.Last();
  h.Insert();
  EXPECT_DOUBLE_EQ(h.FieldByName("HistNr").AsFloat(), 0);  // beside a first row: its number - 1
  addRow("Chronic", 3, "Weight", 60);
  struct Case {
    int cursorRow;  // 1-based, in HistNr order
    double histNr;  // the new row's number
  };
  // Rows now 0 and 1: on the last row the number is +1; between rows, the mean with the row before.
  const Case cases[] = {{2, 2}, {2, 0.5}};
  // The second case depends on the first. From rows 0 and 1, row 2 is the last and gives 1 + 1 =
  // 2; from 0, 1 and 2, row 2 holds 1 and gives (0 + 1) / 2 = 0.5. The history ends as 0, 0.5, 1,
  // 2.
  for (const auto& c : cases) {
    h.SetRecNo(c.cursorRow);
    h.Insert();
    EXPECT_DOUBLE_EQ(h.FieldByName("HistNr").AsFloat(), c.histNr) << c.cursorRow;
    addRow("Acute", 2, "Age", 200 + c.histNr);
  }
  ASSERT_EQ(h.RecordCount(), 4);

  dm.firstdiseasehistoryrec();
  EXPECT_DOUBLE_EQ(h.FieldByName("HistNr").AsFloat(), 0);  // the chronic row, by weight 60
  // The arguments are age and weight, and the row's basis decides which one counts. This row goes
  // by weight, so age 300 has no effect, 59.9 is too early, and exactly 60 is enough.
  EXPECT_FALSE(dm.newdiseasetoday(300, 59.9));
  EXPECT_TRUE(dm.newdiseasetoday(1, 60));
  // Both searches start from the current history row, here with disease 3 and treatment 1, and
  // leave the cursor of the table searched on the match.
  ASSERT_TRUE(dm.finddiseaserec());
  EXPECT_EQ(dm.DiseaseTbl.FieldByName("DiseaseID").AsString(), "PARASITIC");
  ASSERT_TRUE(dm.findtreatmentrec());
  EXPECT_EQ(dm.TreatmentTbl.FieldByName("TreatmentID").AsString(), "ANTIBIOTIC");
  h.Next();
  EXPECT_FALSE(dm.newdiseasetoday(200, 500));  // by age 200.5
  EXPECT_TRUE(dm.newdiseasetoday(200.5, 0));
  // The last row is due at age 202, so 1000 would be late enough for it. The false result
  // therefore comes from the cursor having run past the end.
  h.Last();
  h.Next();
  EXPECT_FALSE(dm.newdiseasetoday(1000, 1000));  // past the last row
  h.Edit();
  // No disease has the number 99, so the search must report that it found nothing.
  h.FieldByName("DiseaseNum").SetAsInteger(99);
  h.Post();
  EXPECT_FALSE(dm.finddiseaserec());
}

// A collection made for NC diets names them in its settings, and its NC configuration names the NC
// programs asked for and the demonstration NC installation it ships.
TEST(CollectionNCTest, TheDietSourceAndTheNCInstallationAsAsked) {
  // The temporary home is made in the test itself, not by the fixture, because this collection
  // needs its options set before it is created.
  testsupport::TempHome home;
  CollectionOptions options;
  options.dietSource = "NC";
  options.ncCodeFolder = "/opt/nc";
  const CollectionFolders f = CreateCollection((home.path() / "collection").string(), options);
  db::Table setup(Alias::pxwsystem, "pxsetup");
  setup.Open();
  EXPECT_EQ(setup.FieldByName("FeedFormPkg").AsString(), "NC");
  db::Table cfg(Alias::pxwsetup, "nccfg");
  cfg.Open();
  EXPECT_EQ(cfg.FieldByName("CodeDir").AsString(), "/opt/nc");
  EXPECT_EQ(cfg.FieldByName("DataDir").AsString(), f.ncPlant);
  EXPECT_EQ(cfg.FieldByName("PlantTblDir").AsString(), f.ncPlantTable);
  EXPECT_EQ(cfg.FieldByName("ProgramToRun").AsString(), "sglmix");
  // The file is compared as a whole, so padding, commas and CRLF line ends all count. The first
  // line names the demonstration plant's folder and the second a SECOND folder beside the table.
  EXPECT_EQ(rtl::LoadFileText(f.ncPlantTable + "/$PLANT.TBL"),
            " 1,   1," + f.ncPlant + "\r\n 0,   2," + f.ncPlantTable + "/SECOND\r\n");
  EXPECT_TRUE(rtl::FileExists(f.ncPlantTable + "/SECOND/$SYSTEM.DEF"));
  for (const char* file : {"$SYSTEM.DEF", "$SGLMIX.DEF", "data/nutrient.ne", "data/formula.fm", "data/template.nt"})
    EXPECT_TRUE(rtl::FileExists(f.ncPlant + "/" + file)) << file;
  for (const char* profile : {"FMNAMES.PRO", "FMNUTS.PRO", "RMNUTS.PRO"})
    EXPECT_TRUE(rtl::FileExists(f.pxwsystem + "/" + profile)) << profile;
}
