#include "model/run/progress_controller.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "database/porvexdmbase.h"
#include "model/core/messages.h"
#include "model/core/modelvar.h"
#include "model/core/run_flags.h"
#include "model/outputs/output_context.h"
#include "model/run/daily_loop.h"
#include "model/run/run_context.h"
#include "platform/db/structure.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "platform/registry/registry.h"
#include "tests/model/run/demo_run.h"
#include "tests/model/run/fake_progress.h"

namespace sidra {
namespace {

class Controller : public testing::DemoRun {
protected:
  void WritePosFile(const std::string& text) { std::ofstream(folders.pxwdata + "/porvex.pos") << text; }
};

TEST_F(Controller, StartupModes) {
  const std::string notice = "About to select Dataset from Client # 1 and Dataset # 2    SELECT YOUR BREAKPOINTS NOW "
                             "BEFORE CLICKING OK";
  struct Case {
    std::vector<std::string> params;
    bool autoMode;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{}, true, {}},
      {{"PORVEX"}, true, {}},
      {{"porvex"}, true, {}},
      {{"developer"}, false, {}},
      {{"developer", "1"}, false, {}},
      {{"developer", "1", "2"}, false, {notice}},
      {{"developer", "1", "2.5"}, false,
       {"About to select Dataset from Client # 1 and Dataset # 2.5    SELECT YOUR BREAKPOINTS NOW BEFORE CLICKING OK",
        "error parameter 3 received from porvex.exe specifying dataset not an integer ! Select manually"}},
  };
  WritePosFile("2\n");
  for (const Case& c : cases) {
    dialogs::ScriptedDialogs local;
    dialogs::DialogServiceScope localScope(local);
    for (std::size_t i = 0; i < c.shown.size(); ++i) local.ExpectMessage();
    TSidraProgressController controller(c.params);
    controller.FormCreate(nullptr);
    const std::string label = c.params.empty() ? "(none)" : c.params[0] + " x" + std::to_string(c.params.size());
    EXPECT_EQ(controller.AutoMode(), c.autoMode) << label;
    EXPECT_EQ(controller.ModelVar().AutoMode, c.autoMode) << label;
    EXPECT_EQ(local.MessageTexts(), c.shown) << label;
    // Fewer than three parameters: the data set of the position file.
    if (c.params.size() < 3) {
      EXPECT_EQ(controller.DataModules().Base().PorvexDataSet.FieldByName("DSNum").AsInteger(), 2) << label;
    }
  }
}

TEST_F(Controller, CreatedRecordAndRegistry) {
  TSidraProgressController controller({"porvex"});
  testing::FakeProgress memo;
  controller.FormCreate(&memo);
  TModelVar& mv = controller.ModelVar();
  EXPECT_EQ(mv.CurrentHour, 1);
  EXPECT_EQ(mv.TraceMemo, &memo);
  EXPECT_NE(sidra::RunContext(mv).porvexdmfmbase, nullptr);
  EXPECT_NE(sidra::OutputContext(mv).porvexdmfmbase, nullptr);
  EXPECT_NE(sidra::OutputContext(mv).ReportDMFM, nullptr);
  EXPECT_NE(mv.DataModules.pgldeadfm, nullptr);
  controller.FormShow();
  EXPECT_EQ(registry::ReadRegistryString(registry::RootKey::CurrentUser, "\\Porvex", "SidraBuildVersion"), "4.2.99");
  EXPECT_EQ(controller.Caption("Porvex Simulation Model Progress"),
            "Porvex Simulation Model Progress (Minerals from Database with PAYLEAN  with SOW MODEL )");
}

TEST_F(Controller, AutomaticRunOfThePositionFile) {
  WritePosFile("1\n");
  TSidraProgressController controller({"porvex"});
  testing::FakeProgress view;
  controller.FormCreate(&view);
  TModelVar& mv = controller.ModelVar();
  mv.numshp = 1;  // as the data-set reader leaves it
  mv.Services->DayBiology = [](TModelVar&) {};
  TRunSwitches switches;
  switches.LogToFile = false;
  ASSERT_TRUE(controller.RunModel(&view, switches));
  EXPECT_EQ(controller.LastEnd(), TRunEnd::Completed);
  EXPECT_EQ(mv.trmnatreason, ">1000 days");
  EXPECT_EQ(mv.runday, 1001);
  EXPECT_TRUE(answers.Shown(">1000 days"));
  EXPECT_TRUE(controller.CloseAfterRun());
  EXPECT_FALSE(controller.TimerCloses());
  EXPECT_EQ(controller.ExitCode(), 0);
  EXPECT_EQ(mv.Progress, &view);
  EXPECT_TRUE(mv.VisualFeedback);

  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  ASSERT_EQ(sims.RecordCount(), 1);
  EXPECT_EQ(sims.FieldByName("DSNum").AsInteger(), 1);
  EXPECT_EQ(sims.FieldByName("ClientCode").AsString(), "DEMO");
  db::Table cur("pxwdata", "currsimulation.db");
  cur.Open();
  EXPECT_EQ(cur.FieldByName("SimNum").AsInteger(), mv.simnum);
}

TEST_F(Controller, NoRunInsideARun) {
  TSidraProgressController controller({"developer"});
  controller.FormCreate(nullptr);
  controller.ModelVar().numshp = 1;
  controller.ModelVar().SilentRun = true;
  bool inner = true;
  controller.ModelVar().Services->DayBiology = [&](TModelVar& m) {
    inner = controller.RunModel(nullptr, {});
    AbortRun(m);
  };
  TRunSwitches switches;
  switches.SilentRun = true;
  switches.LogToFile = false;
  ASSERT_TRUE(controller.RunModel(nullptr, switches));
  EXPECT_FALSE(inner);
  EXPECT_FALSE(controller.Running());
  EXPECT_EQ(Rows("simulations"), 1);
}

TEST_F(Controller, AbortAnswerLeavesTheCloseToTheTimer) {
  TSidraProgressController controller({});
  controller.FormCreate(nullptr);
  controller.ModelVar().numshp = 1;
  controller.ModelVar().Services->DayBiology = [](TModelVar& m) { ModelError(m, "stop here"); };
  answers.Answer("stop here", dialogs::mrAbort);
  TRunSwitches switches;
  switches.LogToFile = false;
  ASSERT_TRUE(controller.RunModel(nullptr, switches));
  EXPECT_EQ(controller.LastEnd(), TRunEnd::Aborted);
  EXPECT_FALSE(controller.CloseAfterRun());
  EXPECT_TRUE(controller.TimerCloses());
}

// Every row of the report tables that run simnum wrote, as texts without the run's own keys.
std::vector<std::string> RunRows(int64_t simnum) {
  std::vector<std::string> rows;
  for (const std::string& name : db::TableNames("pxwreports")) {
    const db::FieldDefs defs = db::ReadFieldDefs("pxwreports", name);
    if (defs.size() < 3 || defs[0].name != "simnum" || defs[2].name != "recnum") continue;
    db::Table t("pxwreports", name);
    t.SetFilter("simnum = " + std::to_string(simnum));
    t.SetFiltered(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
      std::string row = name;
      for (std::size_t f = 3; f < defs.size(); ++f) row += "|" + t.FieldByName(defs[f].name).AsString();
      rows.push_back(row + "|" + t.FieldByName("rrnday").AsString());
    }
  }
  return rows;
}

// A second run on the same form starts from a record as new: the demo grower and the demo sow each
// write the same rows twice.
TEST_F(Controller, ASecondRunOnTheSameFormWritesTheSameRows) {
  TSidraProgressController controller({"developer"});
  controller.FormCreate(nullptr);
  TRunSwitches switches;
  switches.LogToFile = false;
  switches.SilentRun = true;
  for (int64_t dsnum : {1, 2}) {
    SCOPED_TRACE(dsnum);
    ASSERT_TRUE(controller.DataModules().Base().PorvexDataSet.Locate("DSNum", {dsnum}));
    ASSERT_TRUE(controller.RunModel(nullptr, switches));
    ASSERT_EQ(controller.LastEnd(), TRunEnd::Completed);
    const int64_t first = controller.ModelVar().simnum;
    EXPECT_EQ(controller.DataModules().Base().PorvexDataSet.FieldByName("DSNum").AsInteger(), dsnum);
    ASSERT_TRUE(controller.RunModel(nullptr, switches));
    ASSERT_EQ(controller.LastEnd(), TRunEnd::Completed);
    ASSERT_EQ(controller.ModelVar().simnum, first + 1);
    const auto rows = RunRows(first);
    EXPECT_GT(rows.size(), 100u);
    EXPECT_EQ(RunRows(first + 1), rows);
  }
}

}  // namespace
}  // namespace sidra
