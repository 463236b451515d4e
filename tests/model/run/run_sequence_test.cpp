#include "model/run/run_sequence.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/run_summary.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_context.h"
#include "platform/db/table.h"
#include "tests/model/run/demo_run.h"

namespace sidra {
namespace {

const char* const kPensNotFilled = "pens not filled, doing final output to tarvix transfer file";

// Whole runs of the demo grower data set through the program's data modules, with the day's biology
// replaced where a test needs a day to end in a chosen way.
class RunSequence : public testing::DemoRun {
protected:
  void SetUp() override {
    DemoRun::SetUp();
    modules.Create(*mv);
    modules.Base().PorvexDataSet.First();
    mv->LogToFile = true;
  }
  std::vector<std::string> LogLines() {
    std::ifstream in(RunLogs(mv->simnum) / "Porvexlog.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // SimNum of the single row of currsimulation.db; 0 when it has none.
  int64_t CurrentSimNum() {
    db::Table t("pxwdata", "currsimulation.db");
    t.Open();
    return t.IsEmpty() ? 0 : t.FieldByName("SimNum").AsInteger();
  }
  TRunEnd Run() { return RunPorvexModel(*mv, modules.Environment()); }
  // Whether the run's row says it reached its end.
  bool RowCompleted() {
    db::Table sims("pxwdata", "simulations.db");
    sims.Open();
    return sims.Locate("Simnum", {db::Variant(int64_t{mv->simnum})}) && RunCompleted(sims);
  }

  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  TModelDataModules modules;
};

TEST_F(RunSequence, CompletedRun) {
  int days = 0;
  mv->Services->DayBiology = [&](TModelVar& m) {
    m.ordfd[1] = 1;  // as the feeding step records the first diet used
    if (++days == 12) AbortRun(m);
  };
  EXPECT_EQ(Run(), TRunEnd::Completed);
  EXPECT_EQ(days, 12);
  EXPECT_TRUE(answers.Shown(kPensNotFilled));
  EXPECT_EQ(Rows("simulations"), 1);
  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  ASSERT_EQ(cur.RecordCount(), 1);
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv->simnum);
  EXPECT_EQ(cur.FieldByName("DataSet").AsString(), "GROWER");
  EXPECT_TRUE(RowCompleted());
  EXPECT_EQ(mv->cltcod, "DEMO");
  EXPECT_EQ(Rows("errors"), 0);
  // The run's objects are freed and its log closed.
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_FALSE(mv->DiseaseStates);
  EXPECT_FALSE(mv->PhosphorusPool);
  EXPECT_FALSE(sidra::RunContext(*mv).DietList);
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Before Simulation");
  EXPECT_EQ(lines.back(), "zzsiml.Simulate");
  // Nothing of the run goes to the process's current folder.
  EXPECT_TRUE(std::filesystem::is_empty(RunFolder()));
}

// A fault that stops the days (a recording that ends inside the run) leaves a run that names it and
// its summary, and never says it reached its end.
TEST_F(RunSequence, AFaultThatStopsTheDaysLeavesTheRunIncomplete) {
  mv->Services->DayBiology = [&](TModelVar& m) {
    m.ordfd[1] = 1;
    if (m.runday == 3) FatalModelError(m, "FATAL : the recording has no day 3", "");
  };
  EXPECT_EQ(Run(), TRunEnd::Faulted);
  EXPECT_EQ(CurrentSimNum(), mv->simnum);
  EXPECT_FALSE(RowCompleted());
}

TEST_F(RunSequence, AbortAnswerEndsTheRunAndFreesIt) {
  mv->Services->DayBiology = [&](TModelVar& m) {
    if (m.runday == 3) ModelError(m, "fatal in the biology");
  };
  answers.Answer("fatal in the biology", ::dialogs::mrAbort);
  EXPECT_EQ(Run(), TRunEnd::Aborted);
  EXPECT_TRUE(mv->UserAborted);
  EXPECT_EQ(Rows("simulations"), 1);
  EXPECT_NE(CurrentSimNum(), mv->simnum);  // the saving steps are skipped
  EXPECT_FALSE(RowCompleted());
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_FALSE(mv->DiseaseStates);
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "ERROR - fatal in the biology");
}

TEST_F(RunSequence, UnexpectedExceptionIsReportedAndTheRunFreed) {
  mv->Services->DayBiology = [&](TModelVar& m) {
    if (m.runday == 2) throw std::runtime_error("boom");
  };
  const std::string text = "RunAndTrace : Error in step stage : boom";
  answers.Answer(text, ::dialogs::mrIgnore);
  EXPECT_EQ(Run(), TRunEnd::Failed);
  EXPECT_TRUE(answers.Shown(kModelErrorSentence + text));
  db::Table errors("pxwdata", "errors.db");
  errors.Open();
  ASSERT_EQ(errors.RecordCount(), 1);
  EXPECT_EQ(errors.FieldByName("SIMNUM").AsInteger(), mv->simnum);
  EXPECT_EQ(errors.FieldByName("ErrorText").AsString(), text);
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_EQ(LogLines().back(), "ERROR - " + text);
}

TEST_F(RunSequence, RowThatCannotBeMadeWritesNothing) {
  const int64_t shippedSimNum = CurrentSimNum();
  modules.Environment().Records.Simulations->Close();
  int days = 0;
  mv->Services->DayBiology = [&](TModelVar&) { ++days; };
  EXPECT_EQ(Run(), TRunEnd::RecordFailed);
  EXPECT_TRUE(answers.Shown("CreateEntryInSimulationsTable : Error : "));
  EXPECT_EQ(days, 0);
  EXPECT_EQ(Rows("simulations"), 0);
  EXPECT_EQ(CurrentSimNum(), shippedSimNum);
  EXPECT_EQ(Rows("errors"), 0);
}

TEST_F(RunSequence, SecondRunGetsItsOwnNumber) {
  mv->Services->DayBiology = [&](TModelVar& m) { AbortRun(m); };
  mv->LogToFile = false;
  ASSERT_EQ(Run(), TRunEnd::Completed);
  const int first = mv->simnum;
  ASSERT_EQ(Run(), TRunEnd::Completed);
  EXPECT_EQ(mv->simnum, first + 1);
  EXPECT_EQ(Rows("simulations"), 2);
  EXPECT_EQ(Rows("currsimulation"), 1);
}

TEST_F(RunSequence, StoppedInitialisationSkipsTheLoopButSavesTheRun) {
  // A data set without a pig row: the reader stops the run before its first day.
  db::Table& pig = modules.Base().PigTbl;
  while (!pig.IsEmpty()) pig.Delete();
  int days = 0;
  mv->Services->DayBiology = [&](TModelVar&) { ++days; };
  mv->LogToFile = false;
  answers.Answer("has no pig description", ::dialogs::mrIgnore);
  EXPECT_EQ(Run(), TRunEnd::Faulted);
  EXPECT_TRUE(mv->trmnat);
  EXPECT_EQ(days, 0);
  EXPECT_EQ(Rows("simulations"), 1);
  EXPECT_EQ(CurrentSimNum(), mv->simnum);
  EXPECT_GE(Rows("errors"), 1);
}

}  // namespace
}  // namespace sidra
