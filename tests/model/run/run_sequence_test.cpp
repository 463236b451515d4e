#include "model/run/run_sequence.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/core/helpers.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/run/daily_loop.h"
#include "platform/dialogs/scripted.h"
#include "tests/model/run/run_tables.h"

namespace sidra {
namespace {

const char* const kPensNotFilled = "pens not filled, doing final output to tarvix transfer file";

class RunSequence : public testsupport::HomeTest {
protected:
  void SetUp() override {
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(tables.collection.Folder("pxwdata"));
    mv->numshp = 1;  // as the data-set reader leaves it
    mv->LogToFile = true;
  }
  void TearDown() override {
    SetDayBiology({});
    std::filesystem::current_path(previousFolder);
  }
  int Rows(const char* table) {
    db::Table t("pxwdata", table);
    t.Open();
    return t.RecordCount();
  }
  std::vector<std::string> LogLines() {
    std::ifstream in(tables.collection.Folder("pxwdata") / "Porvexlog.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing::RunTables tables;
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  std::filesystem::path previousFolder;
};

TEST_F(RunSequence, CompletedRun) {
  int days = 0;
  SetDayBiology([&](TModelVar& m) {
    if (++days == 12) AbortRun(m);
  });
  script.ExpectMessage();
  EXPECT_EQ(RunPorvexModel(*mv, tables.Environment()), TRunEnd::Completed);
  EXPECT_EQ(days, 12);
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{kPensNotFilled});
  EXPECT_EQ(Rows("simulations"), 1);
  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  ASSERT_EQ(cur.RecordCount(), 1);
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv->simnum);
  EXPECT_EQ(mv->cltcod, "ALPHA");
  EXPECT_EQ(mv->cltnum, 2);
  // The run's objects are freed and its log closed.
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_FALSE(mv->DiseaseStates);
  EXPECT_FALSE(mv->PhosphorusPool);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Before Simulation");
  EXPECT_EQ(lines[12], "zzsiml.Simulate");
}

TEST_F(RunSequence, AbortAnswerEndsTheRunAndFreesIt) {
  SetDayBiology([&](TModelVar& m) {
    if (m.runday == 3) ModelError(m, "fatal in the biology");
  });
  script.ExpectMessage(dialogs::mrAbort);
  EXPECT_EQ(RunAndTrace(*mv, tables.Environment()), TRunEnd::Aborted);
  EXPECT_TRUE(mv->UserAborted);
  EXPECT_EQ(Rows("simulations"), 1);
  EXPECT_EQ(Rows("currsimulation"), 0);  // the saving steps are skipped
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_FALSE(mv->DiseaseStates);
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "ERROR - fatal in the biology");
}

TEST_F(RunSequence, UnexpectedExceptionIsReportedAndTheRunFreed) {
  SetDayBiology([&](TModelVar& m) {
    if (m.runday == 2) throw std::runtime_error("boom");
  });
  script.ExpectMessage(dialogs::mrIgnore);
  EXPECT_EQ(RunAndTrace(*mv, tables.Environment()), TRunEnd::Failed);
  const std::string text = "RunAndTrace : Error in step stage : boom";
  EXPECT_EQ(script.MessageTexts(), std::vector<std::string>{kModelErrorSentence + text});
  db::Table errors("pxwdata", "errors.db");
  errors.Open();
  ASSERT_EQ(errors.RecordCount(), 1);
  EXPECT_EQ(errors.FieldByName("SIMNUM").AsInteger(), mv->simnum);
  EXPECT_EQ(errors.FieldByName("ErrorText").AsString(), text);
  EXPECT_FALSE(mv->RunLogFile);
  EXPECT_EQ(LogLines().back(), "ERROR - " + text);
}

TEST_F(RunSequence, RowThatCannotBeMadeWritesNothing) {
  tables.simulations.Close();
  int days = 0;
  SetDayBiology([&](TModelVar&) { ++days; });
  script.ExpectMessage();
  EXPECT_EQ(RunAndTrace(*mv, tables.Environment()), TRunEnd::RecordFailed);
  EXPECT_EQ(days, 0);
  EXPECT_EQ(Rows("simulations"), 0);
  EXPECT_EQ(Rows("currsimulation"), 0);
  EXPECT_EQ(Rows("errors"), 0);
}

TEST_F(RunSequence, SecondRunGetsItsOwnNumber) {
  SetDayBiology([&](TModelVar& m) { AbortRun(m); });
  mv->SilentRun = true;
  mv->LogToFile = false;
  script.ExpectMessage();
  script.ExpectMessage();
  ASSERT_EQ(RunAndTrace(*mv, tables.Environment()), TRunEnd::Completed);
  const int first = mv->simnum;
  ASSERT_EQ(RunAndTrace(*mv, tables.Environment()), TRunEnd::Completed);
  EXPECT_EQ(mv->simnum, first + 1);
  EXPECT_EQ(Rows("simulations"), 2);
  EXPECT_EQ(Rows("currsimulation"), 1);
}

}  // namespace
}  // namespace sidra
