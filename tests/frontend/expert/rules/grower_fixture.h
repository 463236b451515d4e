#pragma once
// The demo collection with the front end's data modules, the model run on a demo data set (changed
// in code first where a test asks) and made the current simulation, and the grower expert over it
// with a display without a window whose user is a script of presses.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontend/expert/rules/grower.h"
#include "frontend/shell/data/esdm.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "optimiser/tvrdm.h"
#include "tests/frontend/shell/data/fixture.h"

namespace experttest {

inline constexpr int kDemoGrower = 1;
inline constexpr int kSummerGrower = 3;

class GrowerTest : public shelltest::ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    shell::SetProgramFolder(PORVEX_BIN_DIR);
    report = std::make_unique<shell::TReportDMFM>();
    graph = std::make_unique<shell::TPorvexGraphDM>(*dm);
    tvr = std::make_unique<tvlp::TtvrDMFM>();
    es = std::make_unique<shell::Tesdmfm>(*report);
    buyers.Open();
    calls = std::make_unique<expert::TScreenCalls>(display, tables);
    grower = std::make_unique<expert::TGrowerExpert>(
        *calls,
        expert::TGrowerTables{report->currSimulationTbl, es->RunsTbl, es->custTbl, es->g2estbl, es->g13Tbl,
                              es->AskGroTbl, es->lastprofgro, buyers},
        record);
  }
  void TearDown() override {
    expert::DietSpecs() = {};
    grower.reset();
    calls.reset();
    buyers.Close();
    es.reset();
    tvr.reset();
    graph.reset();
    report.reset();
    shell::SetProgramFolder("");
    ModuleTest::TearDown();
  }
  // The model run on a data set, made the current simulation; its number.
  int64_t Run(int dsnum) {
    EXPECT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t{dsnum})}));
    int64_t run = 0;
    const shell::TRunModules modules{dm.get(), report.get(), graph.get(), tvr.get(), &context};
    EXPECT_TRUE(shell::TryModelRun(modules, run, false)) << ::testing::PrintToString(script.MessageTexts());
    shell::MakeCurrentSimulation(modules, run);
    report->currSimulationTbl.Refresh();
    es->openestables();
    for (db::Table* t : {&es->RunsTbl, &es->custTbl, &es->g2estbl, &es->g13Tbl, &es->AskGroTbl, &es->lastprofgro})
      t->Refresh();
    return run;
  }
  // Fields of the grower's answers.
  void Answer(const std::vector<std::pair<std::string, db::Variant>>& values) {
    es->AskGroTbl.First();
    Set(es->AskGroTbl, values);
  }
  // The screens shown, by the code of each (the first line of the text identifies nothing, so the
  // shown texts are matched with the filled texts the test expects).
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& s : display.shown) texts.push_back(s.text);
    return texts;
  }
  bool ShownContaining(const std::string& part) const {
    return std::any_of(display.shown.begin(), display.shown.end(),
                       [&](const auto& s) { return s.text.find(part) != std::string::npos; });
  }
  int CountContaining(const std::string& part) const {
    return int(std::count_if(display.shown.begin(), display.shown.end(),
                             [&](const auto& s) { return s.text.find(part) != std::string::npos; }));
  }

  // A stand-in of the diet specification service that writes the requests to dietsp.DB as the feed
  // formulation does: the base code with the weight, the base code, the level and the weight.
  void UseDietSpecRequests() {
    auto requested = std::make_shared<bool>(false);
    expert::DietSpecs().changediet = [requested](const std::string& base, const std::string& level, double weight) {
      db::Table t("pxwdata", "dietsp.DB");
      t.Open();
      t.Append();
      t.FieldByName("NewDietCode").SetAsString((base + std::to_string(std::lround(weight))).substr(0, 10));
      t.FieldByName("BaseDietSpec").SetAsString(base);
      t.FieldByName("PerformanceLevel").SetAsString(level);
      t.FieldByName("Weight").SetAsFloat(weight);
      t.Post();
      *requested = true;
    };
    expert::DietSpecs().ClearDietSpecs = [requested] {
      db::Table t("pxwdata", "dietsp.DB");
      t.Open();
      while (!t.IsEmpty()) t.Delete();
      *requested = false;
    };
    expert::DietSpecs().DietsRequested = [requested] { return *requested; };
  }
  struct Request {
    std::string base, level;
    double weight;
  };
  static std::vector<Request> Requests() {
    db::Table t("pxwdata", "dietsp.DB");
    t.Open();
    std::vector<Request> r;
    for (t.First(); !t.Eof(); t.Next())
      r.push_back({t.FieldByName("BaseDietSpec").AsString(), t.FieldByName("PerformanceLevel").AsString(),
                   t.FieldByName("Weight").AsFloat()});
    return r;
  }
  // The shown screens' texts of one mode.
  std::vector<std::string> ShownIn(expert::TFormMode mode) const {
    std::vector<std::string> texts;
    for (const auto& s : display.shown)
      if (s.mode == mode) texts.push_back(s.text);
    return texts;
  }

  std::unique_ptr<shell::TReportDMFM> report;
  std::unique_ptr<shell::TPorvexGraphDM> graph;
  std::unique_ptr<tvlp::TtvrDMFM> tvr;
  std::unique_ptr<shell::Tesdmfm> es;
  db::Table buyers{"pxwdata", "buyer.db"};
  expert::TPlainDisplay display;
  expert::TScreenTables tables;
  std::unique_ptr<expert::TScreenCalls> calls;
  expert::TReportRecord record;
  std::unique_ptr<expert::TGrowerExpert> grower;
};

}  // namespace experttest
