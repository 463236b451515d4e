// The growth-model data sets' exchange folder on the demo collection: GROWER and SOW exported through
// the export dialog and imported through the import dialog under new names and again over those, and
// the refusals that leave the user's tables as they were.

#include <QTest>

#include <algorithm>
#include <set>

#include "frontend/datasets/exchfolder.h"
#include "frontend/datasets/exchscreens.h"
#include "frontend/datasets/transfer.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/strutils.h"
#include "tests/frontend/shell/data/fixture.h"

namespace {

using datasets::TExportDatasetfm;
using datasets::TImpDataSetfm;

// The tests send growth-model data sets through a folder and compare the tables before and after
// with direct queries. Export and Import work the two dialogs, while the tests that alter the
// folder call ImportDataSets themselves through a temporary alias pointing at it. RowsOf compares
// the content of data sets and Totals the number of rows, which shows whether a refused import
// left something behind. The round trip is a method of the fixture so that the local and the
// server test can share it. The tables named here are compared row by row for each data set; the
// climate tables are compared together with their pens.
const char* const kPerDataSet[] = {
    "pig", "gfeed", "bfeed", "sowreprod", "ghouse", "bhouse", "alternativebuyers", "diseasehistory"};

class ExchangeFolderTest : public shelltest::ModuleTest {
protected:
  // Returns the first column of the first row, so the query passed in should select a single
  // number.
  static int64_t Number(const std::string& alias, const std::string& sql) {
    db::Query q(alias);
    q.SQL.Add(sql);
    q.Open();
    return q.Fields[0].AsInteger();
  }
  static int64_t DsNum(const std::string& name) {
    return Number("pxwdata", "SELECT DSNum FROM dataset WHERE DATASET = '" + name + "'");
  }
  // A data set's rows of a table as texts, without their numbers and links to pens.
  static std::multiset<std::string> RowsOf(const std::string& table, int64_t dsnum) {
    // A copy gets numbers of its own, so these columns differ even when the import is right.
    // CLIMRECNUM is not in the set, so the climate rows of a copy must still point at the same
    // climates. The names are in upper case because field names are converted before the lookup.
    static const std::set<std::string> keys{"DSNUM", "HNUM", "CNUM", "FNUM", "PIGNUM", "ALTBUYERNUM", "PHNUM"};
    db::Query q("pxwdata");
    q.SQL.Add("SELECT * FROM \"" + table + "\" WHERE DSNum = :d");
    q.ParamByName("d").SetAsInteger(dsnum);
    q.Open();
    // A multiset ignores the order in which rows are read but still counts equal rows, so a
    // doubled row makes the comparison fail.
    std::multiset<std::string> out;
    for (q.First(); !q.Eof(); q.Next()) {
      std::string row;
      for (const auto& f : q.Fields)
        if (!keys.count(rtl::UpperCase(f->FieldName()))) row += f->FieldName() + "=" + f->AsString() + ";";
      out.insert(row);
    }
    return out;
  }
  // Counts rows in a fixed order of tables, so two results can be compared as whole vectors. It
  // shows rows added or removed, not values changed within a row.
  static std::vector<int64_t> Totals() {
    std::vector<int64_t> out;
    for (const char* t : {"dataset", "pig", "gfeed", "bfeed", "sowreprod", "ghouse", "gclimate", "bhouse", "bclimate",
                          "alternativebuyers", "diseasehistory", "buyer", "buyerschedule", "climlist", "climaterec",
                          "genotype", "genotypefactors"})
      out.push_back(Number("pxwdata", std::string("SELECT COUNT(*) FROM \"") + t + "\""));
    // This table is read through another alias, so it stands outside the loop.
    out.push_back(Number("pxwsystem", "SELECT COUNT(*) FROM disease"));
    return out;
  }
  std::string Export(const std::vector<QString>& names) {
    // The folder name is fixed, so a second call in the same test would meet the data of the
    // first; each test here exports once.
    const std::string folder = (home.path() / "exchange").string();
    TExportDatasetfm dialog(*dm);
    dialog.DirToSave->setText(QString::fromStdString(folder));
    for (int i = 0; i < dialog.SrcList->count(); ++i)
      if (std::count(names.begin(), names.end(), dialog.SrcList->item(i)->text()))
        dialog.SrcList->item(i)->setSelected(true);
    dialog.IncludeBtn->click();
    // The buyer page shows what the chosen data sets use.
    dialog.ComboBox1->setCurrentIndex(2);
    EXPECT_GT(dialog.DstList->count(), 0);
    script.ExpectMessage();
    dialog.OKBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Exporting complete !");
    return folder;
  }
  // An entry's text holds both the source and the destination, and the width of 10 tells
  // SourceOfItem where to cut. Gives -1 when the name is not listed, which the caller checks
  // before using the index.
  static int ItemOf(TImpDataSetfm& d, const std::string& name) {
    for (int i = 0; i < d.ListBox->Count(); ++i)
      if (datasets::SourceOfItem(d.ListBox->ItemText(i).toStdString(), 10) == name) return i;
    return -1;
  }
  // Imports the two demo data sets under the given names through the dialog.
  void Import(const std::string& folder, const std::string& grower, const std::string& sow, bool replace) {
    TImpDataSetfm d(*dm);
    ASSERT_TRUE(d.ChooseFolder(folder));
    EXPECT_EQ(d.ClientListCmb->currentText(), "DEMO");
    EXPECT_EQ(d.Label5->text(), "Import Datasets for DEMO into:");
    for (const auto& [source, destination] : {std::pair{"GROWER", grower}, std::pair{"SOW", sow}}) {
      const int i = ItemOf(d, source);
      ASSERT_GE(i, 0) << source;
      // The earlier entry is deselected first, so the new name is given to this entry alone.
      d.ListBox->clearSelection();
      d.ListBox->item(i)->setSelected(true);
      script.ExpectInput(std::string(destination));
      d.ChDestBtn->click();
      d.ListBox->SetChecked(i, true);
      // The mark tells that the destination already exists, so it is read after the rename:
      // GROWER2 is unmarked at the first import and marked at the second.
      EXPECT_EQ(d.Marked(i), replace) << source;
    }
    // The order of the two expectations matters: the question about replacing comes first, then
    // the closing message. A first import has only the second.
    if (replace) script.ExpectMessage(dialogs::mrYes);
    script.ExpectMessage();
    d.OkBtn->click();
    EXPECT_EQ(script.MessageTexts().back(), "Import completed !");
    EXPECT_TRUE(d.Imported());
  }
  void CheckGrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames();
};

void ExchangeFolderTest::CheckGrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames() {
  const std::string folder = Export({"GROWER", "SOW"});
  // The counts are taken after the export and before the import, so a buyer, climate or genotype
  // added by either import would show.
  const auto buyers = Number("pxwdata", "SELECT COUNT(*) FROM buyer");
  const auto climates = Number("pxwdata", "SELECT COUNT(*) FROM climlist");
  const auto genotypes = Number("pxwdata", "SELECT COUNT(*) FROM genotype");
  // The name is given in lower case here and looked up below as GROWER2, which checks that the
  // dialog converts it.
  Import(folder, "grower2", "SOW2", false);
  // The first pass checks the new copies and then imports over them; the second repeats the same
  // checks on the updated copies.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [from, to] : {std::pair{"GROWER", "GROWER2"}, std::pair{"SOW", "SOW2"}}) {
      ASSERT_GT(DsNum(to), 0) << to;
      for (const char* t : kPerDataSet) EXPECT_EQ(RowsOf(t, DsNum(to)), RowsOf(t, DsNum(from))) << to << " " << t;
      // Each pen's climate periods under the new pen, pointing at the same climates.
      for (const char* pens : {"ghouse", "bhouse"}) {
        // The first letter of the pen table picks its climate table: ghouse goes with gclimate and
        // bhouse with bclimate. Within this loop the name hides the count of climates taken above.
        const std::string climates = pens[0] == 'g' ? "gclimate" : "bclimate";
        auto periods = [&](const std::string& ds) {
          // Joining on both the pen and the data set counts only periods tied to a pen of the same
          // data set. RowsOf leaves HNUM out, so a period tied to the wrong pen number has to be
          // caught here.
          return Number("pxwdata", "SELECT COUNT(*) FROM " + climates + " c, " + pens +
                                       " h WHERE c.HNum = h.HNum AND c.DSNum = h.DSNum AND h.DSNum = " +
                                       std::to_string(DsNum(ds)));
        };
        EXPECT_EQ(periods(to), periods(from)) << to << " " << pens;
        EXPECT_EQ(RowsOf(climates, DsNum(to)), RowsOf(climates, DsNum(from))) << to << " " << climates;
      }
    }
    // The reference items are the installation's own, reused by name.
    EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM buyer"), buyers);
    EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM climlist"), climates);
    EXPECT_EQ(Number("pxwdata", "SELECT COUNT(*) FROM genotype"), genotypes);
    // Again over the copies: matched and updated, the alternative buyers not doubled.
    if (pass == 0) Import(folder, "GROWER2", "SOW2", true);
  }
}

TEST_F(ExchangeFolderTest, GrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames) {
  CheckGrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames();
}

// From a collection whose tables are on a database server to a folder and back.
using ExchangeFolderTestOnServer = shelltest::OnServer<ExchangeFolderTest>;
// Runs the same checks as the local test, so a change to the shared method affects both.
TEST_F(ExchangeFolderTestOnServer, GrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames) {
  CheckGrowerAndSowGoThroughTheFolderAndComeBackUnderNewNames();
}

TEST_F(ExchangeFolderTest, AFolderWithAnItemTheInstallationLacksAddsIt) {
  const std::string folder = Export({"GROWER"});
  // The folder's genotype and climate renamed: they are new here, added with their detail rows.
  std::string alias;
  // CreateTempAlias fills in the alias name, and SetAliasPath then points it at the folder, so
  // queries and the import can open the folder's tables like those of a database.
  datasets::CreateTempAlias(alias);
  datasets::SetAliasPath(alias, folder);
  // There is no WHERE, so the folder's tables lose all their old names and no row can be matched
  // by name with one already installed.
  for (const char* sql : {"UPDATE genotype SET Code = 'FARAWAY'", "UPDATE climlist SET ClimName = 'ELSEWHERE'"}) {
    db::Query q(alias);
    q.SQL.Add(sql);
    q.ExecSQL();
  }
  // The dialog is bypassed, so the client's number is looked up here and the new name is passed as
  // a pair: GROWER becomes FAR.
  datasets::ImportDataSets(alias, Number("feeddata", "SELECT CltNum FROM client WHERE ClientCode = 'DEMO'"),
                           {{"GROWER", "FAR"}});
  db::RemoveSessionAlias(alias);
  const int64_t genotype = Number("pxwdata", "SELECT GenotypeNum FROM genotype WHERE Code = 'FARAWAY'");
  ASSERT_GT(genotype, 0);
  // The imported pig row must refer to the number the genotype has in the user's table, found
  // above by its new code.
  EXPECT_EQ(Number("pxwdata", "SELECT GenotypeNum FROM pig WHERE DSNum = " + std::to_string(DsNum("FAR"))), genotype);
  EXPECT_GT(Number("pxwdata", "SELECT COUNT(*) FROM genotypefactors WHERE GenotypeNum = " + std::to_string(genotype)),
            0);
  const int64_t climate = Number("pxwdata", "SELECT ClimateRecNum FROM climlist WHERE ClimName = 'ELSEWHERE'");
  // The climate is checked only if one was added, while the genotype above is required. When it is
  // there, its detail rows must exist and FAR must use it.
  if (climate > 0) {
    EXPECT_GT(Number("pxwdata", "SELECT COUNT(*) FROM climaterec WHERE ClimateRecNum = " + std::to_string(climate)), 0);
    EXPECT_GT(Number("pxwdata", "SELECT COUNT(*) FROM gclimate WHERE CLIMRECNUM = " + std::to_string(climate) +
                                    " AND DSNum = " + std::to_string(DsNum("FAR"))),
              0);
  }
}

TEST_F(ExchangeFolderTest, ABrokenFolderIsRefusedAndTheTablesStayAsTheyWere) {
  const std::string folder = Export({"GROWER", "SOW"});
  const int64_t demo = Number("feeddata", "SELECT CltNum FROM client WHERE ClientCode = 'DEMO'");
  // The last member is only a part of the expected message, searched for within the full text.
  struct Case {
    const char* name;
    std::vector<std::string> sql;  // run on the folder
    const char* says;
  };
  std::vector<std::string> pens;
  // The pens get numbers 500 to 523 and HNum 900 to 923, away from low numbers. These 24 alone
  // exceed the limit of 23, whatever pens the data set already has. They are tied to the folder's
  // GROWER by kDemoGrower.
  for (int n = 0; n < 24; ++n)
    pens.push_back("INSERT INTO ghouse (DSNum, PENNNUMBER, HNum) VALUES (" + std::to_string(shelltest::kDemoGrower) +
                   ", " + std::to_string(500 + n) + ", " + std::to_string(900 + n) + ")");
  const Case cases[] = {
      {"24 pen types", pens, "grower pen types (at most 23)"},
      {"a description too long",
       {"UPDATE dataset SET Description = '" + std::string(120, 'x') + "' WHERE DATASET = 'SOW'"},
       "Description is longer than"},
      {"a number that is no number", {"UPDATE gfeed SET Start = 'abc'"}, "Start holds 'abc'"},
      {"a missing table", {"DROP TABLE pig"}, "lacks the table pig.db"},
  };
  // Taken once before the loop: each refused import must return to these same counts, so anything
  // left by one case would also show in the next.
  const auto before = Totals();
  int n = 0;
  for (const Case& c : cases) {
    const std::string copy = (home.path() / ("broken" + std::to_string(n++))).string();
    // Each case spoils its own copy, broken0 to broken3, so the damage of one does not reach the
    // next and each message has a single cause.
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    std::string alias;
    datasets::CreateTempAlias(alias);
    datasets::SetAliasPath(alias, copy);
    bool prepared = true;
    for (const std::string& sql : c.sql) {
      try {
        // A table is dropped through db::DeleteTable and not by a query. The prefix is 11
        // characters long, so "DROP TABLE pig" leaves "pig".
        if (sql.rfind("DROP TABLE ", 0) == 0) {
          db::DeleteTable(alias, sql.substr(11));
          continue;
        }
        db::Query q(alias);
        q.SQL.Add(sql);
        q.ExecSQL();
      } catch (const std::exception& e) {
        ADD_FAILURE() << c.name << ": " << e.what();
        prepared = false;
      }
    }
    // A case whose preparation failed is already reported, so its import is skipped: the folder
    // would not have the fault the case is about.
    if (!prepared) continue;
    try {
      // Both data sets are asked for although a case may spoil only one. With the long description
      // only SOW is at fault, yet NEWG must not stay either.
      datasets::ImportDataSets(alias, demo, {{"GROWER", "NEWG"}, {"SOW", "NEWS"}});
      ADD_FAILURE() << c.name << " was imported";
    } catch (const rtl::Exception& e) {
      // Only rtl::Exception is accepted as a refusal; an exception of another kind is not caught
      // here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
    }
    db::RemoveSessionAlias(alias);
    EXPECT_EQ(Totals(), before) << c.name;
  }
}

TEST_F(ExchangeFolderTest, TheOwnDataFolderIsRefusedByItsPathAndNothingChosenIsNothingToDo) {
  TImpDataSetfm own(*dm);
  script.ExpectMessage();
  // The added "/./" names the same directory in another spelling, so the refusal cannot rest on
  // comparing the texts as they are.
  EXPECT_FALSE(own.ChooseFolder(folders.pxwdata + "/./"));
  EXPECT_EQ(script.MessageTexts().back(), "You are not allowed to import data from Porvex data directory !");
  EXPECT_TRUE(own.ImportDirectory->text().isEmpty());

  // A folder is given but no data set is included, so the message can only come from the empty
  // choice.
  TExportDatasetfm dialog(*dm);
  dialog.DirToSave->setText(QString::fromStdString((home.path() / "out").string()));
  script.ExpectMessage();
  dialog.OKBtn->click();
  EXPECT_EQ(script.MessageTexts().back(), "Nothing to do !");
}

}  // namespace
