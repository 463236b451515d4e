#include "model/run/progress_controller.h"

#include <filesystem>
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
#include "model/run/startup.h"
#include "model/run/unattended.h"
#include "platform/db/aliases.h"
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
  const std::string notice =
      "About to select Dataset from Client # 1 and Dataset # 2    SELECT YOUR BREAKPOINTS NOW "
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
      {{"developer", "1", "2.5"},
       false,
       {"About to select Dataset from Client # 1 and Dataset # 2.5    SELECT YOUR BREAKPOINTS NOW BEFORE CLICKING OK",
        "error parameter 3 received from porvex specifying dataset not an integer ! Select manually"}},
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
  WritePosFile("1\n");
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

// The front end waits for the run of the data set it named: in automatic mode a position file that
// names none ends the program with a message and exit code 1, and nothing is simulated. A developer
// sees the grid and gets the first data set, told only of a file that is not a number.
TEST_F(Controller, PositionFileThatNamesNoDataSet) {
  const std::string pos = folders.pxwdata + "/porvex.pos";
  struct Case {
    const char* content;  // nullptr: no file
    std::string problem;  // after "Porvex did not simulate: "
    bool developerTold;
  };
  const Case cases[] = {
      {nullptr, "the position file " + pos + " does not exist", false},
      {"99\n", "the position file " + pos + " names data set 99, which does not exist", false},
      {"", "the position file " + pos + " names data set 0, which does not exist", false},
      {"two\n", "the position file " + pos + " does not start with a data-set number (Invalid numeric input)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    std::filesystem::remove(pos);
    if (c.content != nullptr) WritePosFile(c.content);
    answers.texts.clear();
    TSidraProgressController automatic({"porvex"});
    automatic.FormCreate(nullptr);
    EXPECT_EQ(automatic.StartupFailure(), "Porvex did not simulate: " + c.problem + ".");
    EXPECT_EQ(answers.texts, std::vector<std::string>{automatic.StartupFailure()});
    EXPECT_FALSE(automatic.RunModel(nullptr, {}));
    EXPECT_FALSE(automatic.HasRun());
    EXPECT_TRUE(automatic.CloseAfterRun());
    EXPECT_EQ(automatic.ExitCode(), 1);
    EXPECT_EQ(Rows("simulations"), 0);

    answers.texts.clear();
    TSidraProgressController developer({"developer"});
    developer.FormCreate(nullptr);
    EXPECT_EQ(developer.StartupFailure(), "");
    EXPECT_EQ(answers.texts.size(), c.developerTold ? 1u : 0u);
    EXPECT_EQ(developer.DataModules().Base().PorvexDataSet.FieldByName("DSNum").AsInteger(), 1);
  }
  // An alias of the data folder that names no folder: said by name, never the current folder.
  WritePosFile("1\n");
  db::ModifyAlias({"pxwdata", "INTRBASE", folders.pxwdata, ""});
  TSidraProgressController automatic({"porvex"});
  automatic.FormCreate(nullptr);
  EXPECT_NE(automatic.StartupFailure().find("The database alias PxwData has the driver INTRBASE"), std::string::npos)
      << automatic.StartupFailure();
  EXPECT_EQ(automatic.ExitCode(), 1);
}

// An unattended run: no form, the data set of its own position file run through to its end; a
// position file that names no data set ends it with a failure.
TEST_F(Controller, UnattendedRunOfItsOwnPositionFile) {
  WritePosFile("2\n");
  const std::string own = folders.pxwdata + "/porvex-own.pos";
  std::ofstream(own) << "1\n";
  EXPECT_EQ(RunUnattended({"porvex", own}), 0);
  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  ASSERT_EQ(sims.RecordCount(), 1);
  EXPECT_EQ(sims.FieldByName("DSNum").AsInteger(), 1);

  std::ofstream(own) << "99\n";
  answers.texts.clear();
  EXPECT_EQ(RunUnattended({"porvex", own}), 1);
  EXPECT_EQ(answers.texts, std::vector<std::string>{"Porvex did not simulate: the position file " + own +
                                                    " names data set 99, which does not exist."});
  EXPECT_EQ(Rows("simulations"), 1);
}

// The start-up log of the logging setting: made anew in the log folder of the data folder, and when it
// cannot be made, the message names it and logging stays off.
TEST_F(Controller, StartupLogFile) {
  const std::filesystem::path logs = std::filesystem::path(folders.pxwdata) / "logs";
  const std::filesystem::path file = logs / "PorvexLogger.txt";
  struct Case {
    const char* setting;  // nullptr: no value
    bool blockFolder;     // a file where the log folder would be
    bool on;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"Yes", false, true, {}},
      {"yes", false, true, {}},
      {"No", false, false, {}},
      {nullptr, false, false, {}},
      {"Yes", true, false, {"Unable to Initialise Log File " + file.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(none)") + (c.blockFolder ? " blocked" : ""));
    std::filesystem::remove_all(logs);
    if (c.setting != nullptr) {
      registry::WriteRegistryString(registry::RootKey::CurrentUser, "\\Porvex", "LogToFileSetting", c.setting);
    } else {
      registry::TRegistry reg(registry::RootKey::CurrentUser);
      if (reg.OpenKey("\\Porvex", true)) reg.DeleteValue("LogToFileSetting");
    }
    if (c.blockFolder) std::ofstream(logs.string()) << "not a folder";
    // A log of an earlier start is emptied.
    if (!c.blockFolder && c.on) {
      std::filesystem::create_directories(logs);
      std::ofstream(file.string()) << "earlier start\n";
    }
    answers.texts.clear();
    EXPECT_EQ(InitialiseStartupLog(), c.on);
    EXPECT_EQ(answers.texts, c.shown);
    EXPECT_EQ(std::filesystem::is_regular_file(file), c.on);
    if (c.on) {
      EXPECT_EQ(std::filesystem::file_size(file), 0u);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(RunFolder() / "PorvexLogger.txt"));
}

}  // namespace
}  // namespace sidra
