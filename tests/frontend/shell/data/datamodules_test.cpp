// The report, expert-system and optimiser-run data modules on the demo collection: the report list's
// table rule, the notice a new current simulation gives, the expert tables opened without the sow
// tables, the housing tests, the piglet-death rows, and the optimiser's assets and run chain.

#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/reportdm.h"
#include "optimiser/tvrdm.h"
#include "platform/db/structure.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

db::Variant V(int64_t n) { return db::Variant(n); }
// Wraps the literal in std::string, so the Variant is built from text and not from a char pointer.
db::Variant V(const char* s) { return db::Variant(std::string(s)); }

// Edits the existing first row through the module's own table, not through a second handle,
// because the test counts the notice that follows the module's post. The table must already be
// open and hold a row.
void SetCurrentSimulation(shell::TReportDMFM& report, int64_t simnum) {
  db::Table& cur = report.currSimulationTbl;
  cur.First();
  cur.Edit();
  cur.FieldByName("SimNum").SetAsInteger(simnum);
  cur.Post();
}

TEST_F(ModuleTest, ReportItemsOfATableAreListedWhileTheRunHasRowsThere) {
  {
    db::Table items("pxwreportsetup", "rbItem.db");
    items.Open();
    while (!items.IsEmpty()) items.Delete();
    // A name may carry a table before the colon. The five cover a table with rows for the run, no
    // table at all, a table that does not exist, a prefix that is not a plain table name, and a
    // table without a simnum column.
    for (const char* name : {"g1:Growth", "Summary", "nosuch:Title", "../x:Title", "climlist:Climates"})
      items.AppendRecord({db::Null, V(1), V(name)});
  }
  db::CreateTable("pxwdata", "g1.db", {{"simnum", db::FieldType::Long, 0, false}}, {}, true);
  db::Table g1("pxwdata", "g1.db");
  g1.Open();
  g1.AppendRecord({V(7)});
  shell::TReportDMFM report;
  report.Notices = &shell::MainWindowNotices(context);
  int told = 0;
  // The callback holds a reference to the local counter, so the notices are emptied at the end of
  // the test, before the counter goes out of scope.
  shell::MainWindowNotices(context).PorvexDisablePrintMenuItems = [&] { ++told; };
  // Closes and reopens the query so that it is run again for the simulation just posted.
  auto listed = [&] {
    report.RBItemQry.Close();
    report.RBItemQry.Open();
    std::vector<std::string> names;
    for (report.RBItemQry.First(); !report.RBItemQry.Eof(); report.RBItemQry.Next())
      names.push_back(report.RBItemQry.FieldByName("Name").AsString());
    return names;
  };
  // climlist has no simnum: none of its rows is a run's.
  SetCurrentSimulation(report, 7);
  // The names come back in character order, not in the order appended: '.' sorts before 'S', and
  // capitals before small letters. An item whose table is missing stays listed; what hides an item
  // is an existing table without a row for the run.
  EXPECT_EQ(listed(), (std::vector<std::string>{"../x:Title", "Summary", "g1:Growth", "nosuch:Title"}));
  SetCurrentSimulation(report, 8);
  // Run 8 has no row in g1, so g1:Growth drops out as well.
  EXPECT_EQ(listed(), (std::vector<std::string>{"../x:Title", "Summary", "nosuch:Title"}));
  // Each post of the current simulation told the main window.
  EXPECT_EQ(told, 2);
  shell::MainWindowNotices(context) = {};
}

class ExpertModuleTest : public ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // The grower tables a grower run's requests make.
    for (const char* t : {"g2es", "g13es", "es"})
      db::CreateTable("pxwreports", t,
                      {{"simnum", db::FieldType::Long, 0, false}, {"rrnday", db::FieldType::Long, 0, false}}, {}, true);
    report = std::make_unique<shell::TReportDMFM>();
    es = std::make_unique<shell::Tesdmfm>(*report);
  }
  void TearDown() override {
    // The expert module was built on a reference to the report module, so it has to go first; the
    // main data module and its context follow in the base.
    es.reset();
    report.reset();
    ModuleTest::TearDown();
  }
  std::unique_ptr<shell::TReportDMFM> report;
  std::unique_ptr<shell::Tesdmfm> es;
};

TEST_F(ExpertModuleTest, TheSowTablesAGrowerRunLacksAreSkipped) {
  // Guards the premise: with one of these tables present, the inactive checks below would say
  // nothing about skipping.
  for (const char* t : {"b1es", "b2es", "b3es", "essow", "espiglet"}) ASSERT_FALSE(db::TableExists("pxwreports", t));
  es->openestables();
  for (db::Table* t : {&es->g2estbl, &es->g13Tbl, &es->custTbl, &es->RunsTbl, &es->AskGroTbl, &es->lastprofgro})
    EXPECT_TRUE(t->Active()) << t->Name;
  for (db::Table* t : {&es->b1estbl, &es->b2esTbl, &es->b3estbl, &es->essowtbl, &es->espiglettbl})
    EXPECT_FALSE(t->Active()) << t->Name;
  // The expert's own tables of the collection are there.
  EXPECT_TRUE(es->FactorTbl.Active());
  EXPECT_TRUE(es->pgldedtbl.Active());
  EXPECT_TRUE(script.Messages().empty());
  es->closeestables();
  EXPECT_FALSE(es->g2estbl.Active());
}

TEST_F(ExpertModuleTest, HousingTestsOverTheLastProfitRows) {
  struct Case {
    std::vector<const char*> housing;
    bool allT, allD;
  };
  // The answers amount to "no row of the other kind", compared without regard to case. With no
  // rows both are true, {"t", "T"} gives only T, and one row of each makes both false.
  const Case cases[] = {{{}, true, true}, {{"t", "T"}, true, false}, {{"D"}, false, true}, {{"T", "D"}, false, false}};
  for (const auto& c : cases) {
    // The rows are removed through another handle, so the module's open table is refreshed before
    // the next case appends to it. Without the emptying, the housing of earlier cases would still
    // count.
    db::EmptyTable("pxwdata", "lastprofgro.db");
    es->lastprofgro.Refresh();
    for (const char* h : c.housing) {
      es->lastprofgro.Append();
      es->lastprofgro.FieldByName("Housing").SetAsString(h);
      es->lastprofgro.Post();
    }
    EXPECT_EQ(es->allhousingT(), c.allT);
    EXPECT_EQ(es->allhousingD(), c.allD);
    // The checks leave the cursor at the end of the table, so a caller cannot count on its row
    // being kept.
    EXPECT_TRUE(es->lastprofgro.Eof());
  }
}

TEST_F(ExpertModuleTest, APigletDeathIsWritten) {
  // Pins the argument order: the fourth value, 1.4, must land in Lwt and the last, 2, in parity.
  // The row is read back through a fresh table.
  es->writepglded(5, 30, "Crushed", 1.4, 12, 2);
  db::Table t("pxwreports", "pglded.DB");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 1);
  EXPECT_EQ(t.FieldByName("Reason").AsString(), "Crushed");
  EXPECT_EQ(t.FieldByName("parity").AsInteger(), 2);
  EXPECT_DOUBLE_EQ(t.FieldByName("Lwt").AsFloat(), 1.4);
}

TEST_F(ModuleTest, OptimiserAssetsAndLoanTypes) {
  tvlp::TtvrDMFM tvr;
  // The search ignores case and leaves FeasTbl on the row it found.
  ASSERT_TRUE(tvr.findasset("pigs"));
  EXPECT_EQ(tvr.FeasTbl.FieldByName("AssetCode").AsString(), "Pigs");
  // A failed search tells the user and must leave the cursor here. The loan cases below go on
  // editing this same row.
  const auto at = tvr.FeasTbl.GetBookmark();
  script.ExpectMessage();
  EXPECT_FALSE(tvr.findasset("Boats"));
  EXPECT_EQ(script.MessageTexts().back(), "cant find Boats");
  EXPECT_EQ(tvr.FeasTbl.GetBookmark(), at);
  struct Case {
    const char* type;
    int id;
  };
  // "and" or "&" and capitals make no difference to the principal-and-interest type, and an empty
  // type gives 0, the same as Amortised.
  for (const Case& c : {Case{"Int. Only", 2}, Case{"Amortised", 0}, Case{"Princ. and Int.", 1},
                        Case{"PRINC. & INT.", 1}, Case{"", 0}}) {
    tvr.FeasTbl.Edit();
    tvr.FeasTbl.FieldByName("LoanType").SetAsString(c.type);
    tvr.FeasTbl.Post();
    EXPECT_EQ(tvr.LoanID(), c.id) << c.type;
  }
}

// Each level follows the current row of the one above: run, grower group, buyer, sales. Moving the
// run is enough to change what the three lower tables show.
TEST_F(ModuleTest, ARunsGrowerGroupsBuyersAndSalesFollowIt) {
  {
    db::Table runs("pxwdata", "tvruns.db");
    runs.Open();
    runs.AppendRecord({V(1)});
    runs.AppendRecord({V(1)});
    db::Table groups("pxwdata", "rgrower.DB");
    groups.Open();
    // Just the run is given; GRNum is numbered by the table across runs, so the third group, the
    // one of run 2, gets 3. The buyer and sales rows below rely on that number.
    for (int64_t run : {1, 1, 2}) groups.AppendRecord({V(run)});
    db::Table buyers("pxwdata", "rbuyers.DB");
    buyers.Open();
    buyers.AppendRecord({V(2), V(3)});  // run 2, group 3
    buyers.AppendRecord({V(1), V(1)});
    db::Table sales("pxwdata", "rsalestobuyer.DB");
    sales.Open();
    sales.AppendRecord({V(2), V(3), V(1)});
    sales.AppendRecord({V(2), V(3), V(1)});
  }
  tvlp::TtvrDMFM tvr;
  ASSERT_TRUE(tvr.tvrunsTbl.Locate("Simnum", {V(2)}));
  EXPECT_EQ(tvr.rGrowerTbl.RecordCount(), 1);
  EXPECT_EQ(tvr.rGrowerTbl.FieldByName("GRNum").AsInteger(), 3);
  EXPECT_EQ(tvr.rBuyersTbl.RecordCount(), 1);
  EXPECT_EQ(tvr.rSalestoBuyerTbl.RecordCount(), 2);
  ASSERT_TRUE(tvr.tvrunsTbl.Locate("Simnum", {V(1)}));
  EXPECT_EQ(tvr.rGrowerTbl.RecordCount(), 2);
  // Run 1 has two groups, but the buyers shown are those of its current group. Buyer 1 was entered
  // for group 1, and no sales were entered for that run.
  EXPECT_EQ(tvr.rBuyersTbl.RecordCount(), 1);
  EXPECT_EQ(tvr.rSalestoBuyerTbl.RecordCount(), 0);
}

}  // namespace
}  // namespace shelltest
