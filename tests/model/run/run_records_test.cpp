#include "model/run/run_records.h"

#include <memory>

#include <gtest/gtest.h>

#include "model/core/modelvar.h"
#include "model/outputs/run_summary.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "platform/rtl/datetime.h"
#include "tests/model/run/run_tables.h"

namespace sidra {
namespace {

class RunRecords : public testsupport::HomeTest {
protected:
  // What the readers leave in the record for saveinputdatatosimulations.
  void FillInputs() {
    mv->sex[1] = 'C';
    mv->buynam[1] = "Abattoir One";
    mv->buynam[2] = "Abattoir Two";
    mv->mcpps[1] = 1.5;
    mv->mcpps[2] = 2.25;
    mv->ipval = 55.5;
    mv->pigvc = 12.75;
    mv->ilwt[1] = 24.8;
    mv->housg = "T";
    mv->agem = 30.5;
    mv->wean = 21;
    mv->creprod = 'N';
    mv->allp6p = 'A';
    mv->clmat = 'N';
    mv->mfd = 3;
    mv->fdnam[1] = "STARTER";
    mv->fdnam[2] = "GROWER";
    mv->fdnam[3] = "FINISHER";
    // Order of first use: diet 2, then 3, then 1.
    mv->ordfd[1] = 2;
    mv->ordfd[2] = 3;
    mv->ordfd[3] = 1;
  }
  db::Table& Sims() { return tables.simulations; }

  testing::RunTables tables;
  TRunTables t = tables.Environment().Records;
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

TEST_F(RunRecords, RowOfTheRun) {
  const double before = rtl::Now();
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  EXPECT_GT(mv->simnum, 0);
  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  ASSERT_EQ(sims.RecordCount(), 1);
  EXPECT_EQ(sims.FieldByName("Simnum").AsInteger(), mv->simnum);
  EXPECT_EQ(sims.FieldByName("ClientCode").AsString(), "ALPHA");  // the current client
  EXPECT_EQ(sims.FieldByName("CltNum").AsInteger(), 2);
  EXPECT_EQ(sims.FieldByName("DSNum").AsInteger(), tables.dataSets.FieldByName("DSNum").AsInteger());
  EXPECT_EQ(sims.FieldByName("DataSet").AsString(), "GROW");
  EXPECT_EQ(sims.FieldByName("Description").AsString(), "A demo grower");
  EXPECT_NEAR(sims.FieldByName("LastEditedStamp").AsDateTime(), tables.edited, 1e-6);
  EXPECT_GE(sims.FieldByName("LastRunStamp").AsDateTime(), before - 1e-6);
  // The data set is stamped with the row's time when the run has ended.
  db::Table ds("pxwdata", "dataset.db");
  ds.Open();
  EXPECT_TRUE(ds.FieldByName("LastRunStamp").IsNull());
  EXPECT_FALSE(RunCompleted(sims));
  ASSERT_TRUE(saveoutputdatatosimulations(*mv, t));
  ds.Refresh();
  sims.Refresh();
  EXPECT_NEAR(ds.FieldByName("LastRunStamp").AsDateTime(), sims.FieldByName("LastRunStamp").AsDateTime(), 1e-6);
  EXPECT_TRUE(script.MessageTexts().empty());

  const int first = mv->simnum;
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  EXPECT_EQ(mv->simnum, first + 1);
}

TEST_F(RunRecords, InputsDietsAndSummary) {
  FillInputs();
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  saveinputdatatosimulations(*mv, t);
  saveoutputdatatosimulations(*mv, t);
  currsimulationbase(*mv, t);
  EXPECT_TRUE(script.MessageTexts().empty());

  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  struct Text {
    const char* field;
    const char* value;
  };
  const Text texts[] = {{"Sex", "C"},          {"Buyer1", "Abattoir One"}, {"Buyer2", "Abattoir Two"},
                        {"Buyer3", ""},        {"Housing", "T"},           {"Reprod", "N"},
                        {"Allp6p", "A"},       {"SimClimat", "N"},         {"Diet1", "GROWER"},
                        {"Diet2", "FINISHER"}, {"Diet3", "STARTER"},       {"Diet4", ""},
                        {"Diet20", ""},        {"ClientCode", "ALPHA"}};
  for (const Text& x : texts) EXPECT_EQ(sims.FieldByName(x.field).AsString(), x.value) << x.field;
  EXPECT_DOUBLE_EQ(sims.FieldByName("MCPPS1").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(sims.FieldByName("MCPPS2").AsFloat(), 2.25);
  EXPECT_DOUBLE_EQ(sims.FieldByName("IPVal").AsFloat(), 55.5);
  EXPECT_DOUBLE_EQ(sims.FieldByName("PigVC").AsFloat(), 12.75);
  EXPECT_DOUBLE_EQ(sims.FieldByName("ILwt1").AsFloat(), 24.8);
  EXPECT_EQ(sims.FieldByName("Age_mating").AsInteger(), 30);  // 30.5 rounds to the even 30
  EXPECT_EQ(sims.FieldByName("Age_weaning").AsInteger(), 21);

  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  ASSERT_EQ(cur.RecordCount(), 1);
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv->simnum);
  EXPECT_EQ(cur.FieldByName("CltNum").AsInteger(), 2);
  // The run's own client (CltNum 2), not the current one.
  EXPECT_EQ(cur.FieldByName("ClientCode").AsString(), "BETA");
  for (const char* f :
       {"DSNum", "DataSet", "Description", "Sex",        "Buyer1",       "Buyer2",         "MCPPS2", "IPVal",
        "PigVC", "ILwt1",   "Housing",     "Age_mating", "Age_weaning",  "Reprod",         "Allp6p", "SimClimat",
        "Diet1", "Diet2",   "Diet3",       "Diet4",      "LastRunStamp", "LastEditedStamp"})
    EXPECT_EQ(cur.FieldByName(f).AsString(), sims.FieldByName(f).AsString()) << f;
}

TEST_F(RunRecords, AgeMatingRoundsHalfToEven) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {-0.5, 0}};
  for (auto [agem, stored] : cases) {
    mv->agem = agem;
    ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
    saveinputdatatosimulations(*mv, t);
    EXPECT_EQ(Sims().FieldByName("Age_mating").AsInteger(), stored) << agem;
  }
}

TEST_F(RunRecords, SummaryKeepsOneRowAndTheLastRun) {
  FillInputs();
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
    saveinputdatatosimulations(*mv, t);
    currsimulationbase(*mv, t);
  }
  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  ASSERT_EQ(cur.RecordCount(), 1);
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv->simnum);
}

TEST_F(RunRecords, ClientNotFoundLeavesClientCodeEmpty) {
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  Sims().Edit();
  Sims().FieldByName("CltNum").SetAsInteger(99);
  Sims().Post();
  script.ExpectMessage();
  currsimulationbase(*mv, t);
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{"currsimulationbase : cant find related client given CltNum=99"});
  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  ASSERT_EQ(cur.RecordCount(), 1);
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv->simnum);
  EXPECT_EQ(cur.FieldByName("ClientCode").AsString(), "");
}

TEST_F(RunRecords, RowThatCannotBeMadeIsFatal) {
  Sims().Close();
  mv->simnum = 5;
  script.ExpectMessage();
  EXPECT_FALSE(CreateEntryInSimulationsTable(*mv, t));
  EXPECT_EQ(mv->simnum, 0);
  ASSERT_EQ(script.MessageTexts().size(), 1u);
  EXPECT_TRUE(script.MessageTexts()[0].starts_with("CreateEntryInSimulationsTable : Error : "));
}

TEST_F(RunRecords, DataSetNotOpen) {
  tables.dataSets.Close();
  script.ExpectMessage();
  script.ExpectMessage();
  EXPECT_FALSE(CreateEntryInSimulationsTable(*mv, t));
  EXPECT_EQ(script.MessageTexts()[0], "Dataset not open!  (in \"CreateEntryInSimulationsTable\")");
}

TEST_F(RunRecords, SavesGoToTheRunsOwnRow) {
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  const int ours = mv->simnum;
  ASSERT_TRUE(CreateEntryInSimulationsTable(*mv, t));
  mv->simnum = ours;  // the cursor stands on the later row
  mv->sex[1] = 'F';
  saveinputdatatosimulations(*mv, t);
  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  ASSERT_TRUE(sims.Locate("Simnum", {db::Variant(int64_t{ours})}));
  EXPECT_EQ(sims.FieldByName("Sex").AsString(), "F");
  ASSERT_TRUE(sims.Locate("Simnum", {db::Variant(int64_t{ours + 1})}));
  EXPECT_EQ(sims.FieldByName("Sex").AsString(), "");
}

}  // namespace
}  // namespace sidra
