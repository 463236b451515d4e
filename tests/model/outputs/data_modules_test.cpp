/*
 * Checks the modules that store a run's results in the report tables and those that open the
 * tables behind the reports. The fixture leaves one current simulation, number 7, and the tests
 * look for that number in the stored rows. Results are read back through a separate db::Table, so
 * the checks see what was really stored. Failures are handled in two ways: a piglet death or a
 * weight class that cannot be stored gives a message and the run goes on, while a factor row that
 * cannot be stored raises an exception.
 */
#include <gtest/gtest.h>

#include "model/core/g2wtp2matrix.h"
#include "model/outputs/factor_report.h"
#include "model/outputs/g2wtp2matrix_dm.h"
#include "model/outputs/minimodvar_dm.h"
#include "model/outputs/p2history.h"
#include "model/outputs/pgldead_dm.h"
#include "model/outputs/report_dm.h"
#include "model/outputs/write_batch.h"
#include "tests/model/outputs/output_fixture.h"

namespace {

using namespace outputs_test;

class DataModulesTest : public OutputTest {
protected:
  // Runs after the constructor of the base fixture and before each test body, so the current
  // simulation is already stored when a writer is called.
  DataModulesTest() {
    db::Table cur("pxwdata", "currsimulation");
    cur.Open();
    cur.Append();
    cur.FieldByName("SimNum").SetAsInteger(7);
    cur.Post();
  }
};

TEST_F(DataModulesTest, APigletDeathIsOneRowOfTheCurrentSimulation) {
  sidra::TReportDMFM report;
  sidra::TpgldeadDM deaths(&report);
  deaths.writepglded(7, 40, 2, 12, 3.25, "because starved for 20 days.");
  EXPECT_EQ(deaths.pgldedtbl.RecordCount(), 1);
  db::Table t("pxwreports", "pglded");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 1);
  EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 7);
  EXPECT_EQ(t.FieldByName("rrnday").AsInteger(), 40);
  EXPECT_EQ(t.FieldByName("parity").AsInteger(), 2);
  EXPECT_EQ(t.FieldByName("Raged").AsInteger(), 12);
  EXPECT_EQ(t.FieldByName("Lwt").AsFloat(), 3.25);
  EXPECT_EQ(t.FieldByName("Reason").AsString(), "because starved for 20 days.");

  // A row that cannot be stored is reported, and the run goes on.
  db::DeleteTable("pxwreports", "pglded");
  dialogs_.ExpectMessage();
  deaths.writepglded(7, 41, 2, 12, 3.25, "low body fat reserves.");
  EXPECT_EQ(Texts(), std::vector<std::string>{"unut esdm procedure writepglded : unable to write to pglded"});
  // After the failure the table is back in browse state, not stuck in a half-made append, so the
  // next death can start a new row.
  EXPECT_EQ(deaths.pgldedtbl.State(), db::dsBrowse);
}

// The weight x P2 rows: the table is made when missing, a buyer named twice is written once a day and
// noted once a run, and a key already stored is refused with the engine's message while the other
// buyers' rows are still written.
TEST_F(DataModulesTest, WeightByP2RowsOfEveryDistinctBuyer) {
  // The table must be absent at first, otherwise the check after the constructor would not prove
  // that the module makes it.
  ASSERT_FALSE(db::TableExists("pxwreports", "g2wtp2matrix"));
  sidra::TReportDMFM report;
  sidra::Tg2wtp2matrixDM dm(&report);
  ASSERT_TRUE(db::TableExists("pxwreports", "g2wtp2matrix"));
  // The writer reaches the module through this plain pointer to a local object, so it must be set
  // before the first write and the object must live until the last one.
  mv->DataModules.g2wtp2matrixdm = &dm;
  mv->nbuyer = 3;
  const char* names[] = {"A", "B", "A"};
  for (int b = 1; b <= 3; ++b) {
    mv->buynam[b] = names[b - 1];
    mv->wtcl[b] = 2;
    mv->dreswt[b] = 80.06;
    for (int w = 1; w <= 2; ++w) {
      // Each buyer and class gets its own weight: buyer 1 has 80.1 and 90.1, buyer 2 has 80.2 and
      // 90.2.
      mv->wtclwt[b][w] = 70 + 10 * w + b / 10.0;
      mv->proportionofsales[b][w] = 0.45678;
      mv->leanmeatyield_wt[b][w] = 61.2391;
      for (int f = 1; f <= 12; ++f) mv->cellpercent[b][w][f] = f == 2 ? 45.678 : 0;
    }
  }
  mv->rrnday = 3;
  // One message for both days: the second day meets the same repeated buyer and stays silent.
  dialogs_.ExpectMessage();
  sidra::WriteG2Wtp2ForAllBuyers(*mv);
  mv->rrnday = 4;
  sidra::WriteG2Wtp2ForAllBuyers(*mv);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0],
            "NOTE: This dataset has duplicate Buyers given at Marketing window.  (A) G2W profitability "
            "reports will consider only first occurance of the buyer, and will therefore be be duplicated.");
  db::Table t("pxwreports", "g2wtp2matrix");
  t.Open();
  // Two distinct buyers with two classes on two days make 8 rows; the third buyer, A again, adds
  // none.
  EXPECT_EQ(t.RecordCount(), 8);
  t.First();
  EXPECT_EQ(t.FieldByName("Simnum").AsInteger(), 7);
  EXPECT_EQ(t.FieldByName("Buynam").AsString(), "A");
  EXPECT_EQ(t.FieldByName("Wtclwt").AsFloat(), 80.1);
  EXPECT_EQ(t.FieldByName("Dresswt").AsFloat(), 80.0);  // cut, not rounded
  EXPECT_EQ(t.FieldByName("Wtp2_percent_2").AsFloat(), 45.6);
  // The share is stored as a percentage and cut to one decimal: 0.45678 becomes 45.678, then 45.6.
  // The lean meat yield keeps two decimals, so 61.2391 becomes 61.23.
  EXPECT_EQ(t.FieldByName("ProportionofSales").AsFloat(), 45.6);
  EXPECT_EQ(t.FieldByName("Leanmeatyield_wt").AsFloat(), 61.23);

  // Day 5, on which a row of buyer A's first class is stored already: A's rows of the day stop there,
  // B's are written.
  mv->rrnday = 5;
  // Puts the key of buyer A's first class in the table in advance, so the writer's own row for it
  // collides.
  dm.AppendRow(sidra::G2Wtp2Row(*mv, 1, 1));
  dialogs_.ExpectMessage();
  sidra::WriteG2Wtp2ForAllBuyers(*mv);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1],
            "writeg2wtp2forbuyer (could not add simulation # 7   run day # 5   Buyer:1  already exists)"
            "   : Error : Key violation.");
  t.Refresh();
  // The 8 rows of before, the one stored by hand and the two of buyer B make 11. Buyer A's second
  // class is missing because the collision ended that buyer's rows for the day.
  EXPECT_EQ(t.RecordCount(), 11);
  EXPECT_EQ(dm.g2wtp2matrixTbl.State(), db::dsBrowse);
}

TEST_F(DataModulesTest, TheFactorRowIsWrittenForASowRunOfTypeS) {
  struct Case {
    char creprod, allp6p;
    int rows;
  };
  // A row needs both creprod 'Y' and allp6p 'S' in these cases; with 'N' nothing is written and
  // nothing is reported.
  const Case cases[] = {{'Y', 'S', 1}, {'N', 'S', 0}, {'N', 'A', 0}};
  for (const auto& c : cases) {
    // Emptied on each turn, so that the row count belongs to this case alone.
    db::EmptyTable("pxwreports", "factor");
    mv->creprod = c.creprod;
    mv->allp6p = c.allp6p;
    // The values go into element 6 of the parity arrays, the one the single row is filled from,
    // although its parity field is stored as 0.
    mv->acnwtf[6] = 1.1;
    mv->alacfc[6] = 1.2;
    mv->awtcnf[6] = 1.3;
    mv->amiscn[6] = 0.05;
    mv->alsiz[6] = 11.5;
    mv->asbrth[6] = 0.07;
    mv->apwmrt[6] = 0.1;
    mv->awean[6] = 24.6;
    // With nenvs at 3, slot 4 supplies the fields ending in p and slot 5 those ending in l. The
    // letters come back in lower case, and the two slots not set here read as n and c.
    mv->nenvs = 3;
    mv->scool[4] = "Y";
    mv->afltmd[5] = "D";
    sidra::WriteFactorReport(*mv);
    db::Table t("pxwreports", "factor");
    t.Open();
    ASSERT_EQ(t.RecordCount(), c.rows) << c.creprod << c.allp6p;
    if (c.rows == 0) continue;
    EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 7);
    EXPECT_EQ(t.FieldByName("parity").AsInteger(), 0);
    EXPECT_TRUE(t.FieldByName("rrnday").IsNull());
    EXPECT_EQ(t.FieldByName("cnwtfc").AsFloat(), 1.1);
    EXPECT_EQ(t.FieldByName("lsizeb").AsFloat(), 11.5);
    EXPECT_EQ(t.FieldByName("pwmort").AsFloat(), 0.1);
    // The weaning age is rounded to a whole day, 24.6 to 25, not cut as the weight by P2 figures
    // are.
    EXPECT_EQ(t.FieldByName("wean").AsInteger(), 25);
    EXPECT_EQ(t.FieldByName("scoolp").AsString(), "y");
    EXPECT_EQ(t.FieldByName("scooll").AsString(), "n");
    EXPECT_EQ(t.FieldByName("floorp").AsString(), "c");
    EXPECT_EQ(t.FieldByName("floorl").AsString(), "d");
  }
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DataModulesTest, ARunOfAllParitiesWritesTheFactorsOfEachOfItsParities) {
  db::EmptyTable("pxwreports", "factor");
  mv->creprod = 'Y';
  mv->allp6p = 'A';
  mv->iparty = 2;
  // The end parity is not included: from 2 up to but not including 5 gives rows for 2, 3 and 4.
  mv->nparty = 5;  // the run ends as its parity reaches 5
  for (int p = 1; p <= 10; ++p) {
    // Each factor depends on its parity, so a row filled from the wrong element shows: parity 3
    // must give 1.03, 3 and 23.
    mv->acnwtf[p] = 1 + p / 100.0;
    mv->asbrth[p] = p;
    mv->awean[p] = 20 + p;
  }
  sidra::WriteFactorReport(*mv);
  db::Table t("pxwreports", "factor");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 3);
  int parity = 2;
  // Counts the parity along with the rows, which relies on the table returning them in rising
  // parity order.
  for (t.First(); !t.Eof(); t.Next(), ++parity) {
    EXPECT_EQ(t.FieldByName("simnum").AsInteger(), 7);
    EXPECT_EQ(t.FieldByName("parity").AsInteger(), parity);
    EXPECT_EQ(t.FieldByName("cnwtfc").AsFloat(), 1 + parity / 100.0);
    EXPECT_EQ(t.FieldByName("sbirth").AsFloat(), parity);
    EXPECT_EQ(t.FieldByName("wean").AsInteger(), 20 + parity);
  }
  EXPECT_TRUE(Texts().empty());
}

// A factor row the folder cannot take (another program holds its write lock until the wait for it is
// stopped) fails the run rather than leaving it stored without its factors.
TEST_F(DataModulesTest, AFactorRowTheFolderCannotTakeFailsTheRun) {
  db::EmptyTable("pxwreports", "factor");
  mv->creprod = 'Y';
  mv->allp6p = 'S';
  std::string failure;
  {
    // The lock lasts only for this inner block, so the table can be opened and counted afterwards.
    // If nothing were thrown, failure would stay empty and the prefix check would fail.
    WriteLockHeldByAnother held(reports_);
    try {
      sidra::WriteFactorReport(*mv);
    } catch (const sidra::EOutputWriteError& e) {
      failure = e.Message();
    }
  }
  // Only the start of the text is compared, as the rest is the engine's own wording.
  EXPECT_EQ(failure.rfind("WriteFactorTableSix: Error : ", 0), 0u) << failure;
  EXPECT_TRUE(Texts().empty());
  db::Table t("pxwreports", "factor");
  t.Open();
  EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(DataModulesTest, AReportItemNamingATableIsListedOnlyWithRowsOfTheCurrentSimulation) {
  {
    db::Table items("pxwreportsetup", "rbItem");
    items.Open();
    // The part before the colon names a table. g6 will hold a row of simulation 7 and g7 only one
    // of simulation 3; the other three names lead to no table that could be checked.
    for (const char* n : {"g6:Dietary requirements", "g7:Lean growth", "nosuch:Missing table", "Plain report",
                          "../x:Not a table name"}) {
      items.Append();
      items.FieldByName("FolderId").SetAsInteger(1);
      items.FieldByName("Name").SetAsString(n);
      items.Post();
    }
    items.Append();
    items.FieldByName("FolderId").SetAsInteger(0);  // not a report folder
    items.FieldByName("Name").SetAsString("Hidden");
    items.Post();
  }
  for (const char* t : {"g6", "g7"})
    db::CreateTable("pxwdata", t, {{"simnum", db::FieldType::Long, 0, false}}, {}, true);
  db::Table g6("pxwdata", "g6");
  g6.Open();
  g6.AppendRecord({int64_t(7)});
  db::Table g7("pxwdata", "g7");
  g7.Open();
  g7.AppendRecord({int64_t(3)});

  // The filter rule over the query's rows, one by one.
  sidra::TReportDMFM report;
  db::Query& q = report.RBItemQry;
  // The filter is switched off so that the query yields its rows unfiltered, and the rule is then
  // called by hand for each one.
  q.SetFiltered(false);
  q.Open();
  std::vector<std::string> listed;
  for (q.First(); !q.Eof(); q.Next()) {
    bool accept = false;
    report.RBItemQryFilterRecord(q, accept);
    if (accept) listed.push_back(q.FieldByName("name").AsString());
  }
  // Only g7 is dropped by its contents; items without a table to look in stay listed. The order is
  // by name, with capitals before small letters, and not the order of entry.
  EXPECT_EQ(listed, (std::vector<std::string>{"../x:Not a table name", "Plain report", "g6:Dietary requirements",
                                              "nosuch:Missing table"}));
}

TEST_F(DataModulesTest, TheModulesOpenTheirTablesAndCloseThemAgain) {
  sidra::TMiniModvarDMFM mini;
  for (db::Table* t : {&mini.OutputTableTbl, &mini.ColumnsTblnoL, &mini.modvartbl, &mini.uservarstbl,
                       &mini.baseunitstbl, &mini.UnitsTbl, &mini.rtfieldTbl, &mini.rtTableTbl})
    EXPECT_TRUE(t->Active()) << t->Name;
  // The module object stays alive after its tables are closed, so their state can still be asked.
  mini.CloseTables();
  EXPECT_FALSE(mini.modvartbl.Active());

  sidra::TReportDMFM report;
  for (db::Dataset* d :
       std::initializer_list<db::Dataset*>{&report.currSimulationTbl, &report.SimulationsTbl, &report.ModelRunsTbl,
                                           &report.errorstbl, &report.sidra1FactorTbl, &report.TVRunsQry})
    EXPECT_TRUE(d->Active()) << d->Name;
  report.FormDestroy();
  EXPECT_FALSE(report.SimulationsTbl.Active());
}

TEST_F(DataModulesTest, ARunOpensOnlyTheOutputDefinitionsUntilAskedForTheRest) {
  sidra::TMiniModvarDMFM mini(sidra::TMiniModvarDMFM::Opened::OutputDefinitions);
  EXPECT_TRUE(mini.OutputTableTbl.Active());
  EXPECT_TRUE(mini.ColumnsTblnoL.Active());
  for (db::Table* t :
       {&mini.modvartbl, &mini.uservarstbl, &mini.baseunitstbl, &mini.UnitsTbl, &mini.rtfieldTbl, &mini.rtTableTbl})
    EXPECT_FALSE(t->Active()) << t->Name;
  // Two of the tables are open already at this point; the call must open the other six and leave
  // those two active.
  mini.OpenTables();
  for (db::Table* t : mini.Tables()) EXPECT_TRUE(t->Active()) << t->Name;
}

TEST_F(DataModulesTest, TheP2HistoryGrowsByOneRecordADay) {
  sidra::InitP2History(*mv);
  // The high mark is the last valid index, so -1 means an empty history and the first record
  // brings it to 0. DoneP2History takes it back to -1.
  EXPECT_EQ(sidra::P2HistoryHigh(*mv), -1);
  sidra::Arr<double, 3> dreswt;
  dreswt[3] = 80;
  sidra::AppendP2Record(*mv, dreswt, 12.5, 105);
  EXPECT_EQ(sidra::P2HistoryHigh(*mv), 0);
  EXPECT_EQ(mv->P2History[0].dreswt[3], 80);
  EXPECT_EQ(mv->P2History[0].p2, 12.5);
  EXPECT_EQ(mv->P2History[0].lwt, 105);
  sidra::DoneP2History(*mv);
  EXPECT_EQ(sidra::P2HistoryHigh(*mv), -1);
}

}  // namespace
