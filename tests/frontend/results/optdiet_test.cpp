// The optimal-diet screen: the diet substitution and the feeding-period search against a scripted
// model run that scores the regimes it finds (tables of cases), and the demo grower's batch run side
// by side and one at a time.

#include "tests/frontend/results/results_fixture.h"

#include <QTimer>

#include <functional>

#include "database/position.h"
#include "frontend/results/optdiet.h"
#include "frontend/results/optdietrun.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/numtext.h"

namespace resultstest {
namespace {

using results::TfrmOptimal;

// What a scripted run saw of the data set's regimes.
struct Trial {
  std::vector<std::string> diets;
  std::vector<double> starts;
};
using Profit = std::function<double(const Trial&)>;
// A profit below this: the run makes no simulation.
constexpr double kNoRun = -1e9;

class OptimalTest : public ResultsTest {
protected:
  void SetUp() override {
    ResultsTest::SetUp();
    ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {db::Variant(int64_t(shelltest::kDemoGrower))}));
  }
  void TearDown() override {
    screen.reset();
    ResultsTest::TearDown();
  }
  // The demo grower's regimes made the starts given (ages), each fed GROW1.
  void Regimes(const std::vector<double>& starts) {
    db::Query clear("pxwdata");
    clear.SQL.Add("delete from gfeed where DSNUM = :ds");
    clear.ParamByName("ds").SetAsInteger(shelltest::kDemoGrower);
    clear.ExecSQL();
    db::Table feed("pxwdata", "gfeed");
    feed.Open();
    for (size_t j = 0; j < starts.size(); ++j) {
      feed.Append();
      feed.FieldByName("DSNUM").SetAsInteger(shelltest::kDemoGrower);
      feed.FieldByName("DietNr").SetAsFloat(double(j + 1));
      feed.FieldByName("Ageorwgt").SetAsString("A");
      feed.FieldByName("Start").SetAsFloat(starts[j]);
      feed.FieldByName("DIETCODE").SetAsString("GROW1");
      feed.FieldByName("PXDietNum").SetAsInteger(1);
      feed.FieldByName("INTOPT").SetAsString("ADLIB");
      feed.Post();
    }
    dm->GrowerFeeding.Refresh();
  }
  // Diets T1..Tn added to the program's own diets.
  void MoreDiets(int n) {
    db::Table diets("pxwdata", "PXDIETS");
    diets.Open();
    for (int i = 1; i <= n; ++i) {
      diets.Append();
      diets.FieldByName("DietCode").SetAsString("T" + std::to_string(i));
      diets.Post();
    }
  }
  // The screen with a scripted model run: each run appends a g2buyer1 row of the profit the script
  // gives the regimes as the data set now holds them.
  void Open(Profit profit) {
    if (!db::TableExists("pxwdata", "g2buyer1"))
      db::CreateTable("pxwdata", "g2buyer1",
                      {{"simnum", db::FieldType::Long},
                       {"prfpig_1", db::FieldType::Number},
                       {"prfm2d_1", db::FieldType::Number},
                       {"prfpgd_1", db::FieldType::Number}},
                      {}, false);
    screen = std::make_unique<TfrmOptimal>(modules);
    screen->RunsAtOnce = 1;
    screen->RunModel = [this, profit](int64_t& run) {
      Trial t;
      db::Table& f = dm->GrowerFeeding;
      for (f.First(); !f.Eof(); f.Next()) {
        t.diets.push_back(f.FieldByName("DIETCODE").AsString());
        t.starts.push_back(f.FieldByName("Start").AsFloat());
      }
      trials.push_back(t);
      const double value = profit(t);
      if (value < kNoRun) return false;
      run = 1000 + ++runs;  // numbers never repeat within a test
      db::Table sales("pxwdata", "g2buyer1");
      sales.Open();
      sales.AppendRecord({db::Variant(run), db::Variant(value), db::Variant(0.0), db::Variant(0.0)});
      if (onRun) onRun();
      return true;
    };
  }
  // Marks the diets (by code) of each regime.
  void Mark(const std::vector<std::vector<std::string>>& perRegime) {
    const auto& diets = screen->DietList();
    for (size_t j = 0; j < perRegime.size(); ++j)
      for (const std::string& code : perRegime[j]) {
        const auto at = std::find_if(diets.begin(), diets.end(), [&](const auto& d) { return d.code == code; });
        ASSERT_NE(at, diets.end()) << code;
        screen->grdSelectorMouseDown(int(j) + 1, int(at - diets.begin()) + 1);
      }
  }
  std::string Cell(const ui::TStringGrid& g, int col, int row) const { return g.Cell(col, row).toStdString(); }
  std::vector<std::string> RegimeDiets() {
    std::vector<std::string> out;
    for (dm->GrowerFeeding.First(); !dm->GrowerFeeding.Eof(); dm->GrowerFeeding.Next())
      out.push_back(dm->GrowerFeeding.FieldByName("DIETCODE").AsString());
    return out;
  }

  std::unique_ptr<TfrmOptimal> screen;
  std::vector<Trial> trials;
  std::function<void()> onRun;
  int64_t runs = 0;
};

TEST_F(OptimalTest, CombinationsRunInOdometerOrderAndTheBestIsRunAgain) {
  Regimes({20, 50, 80});
  // GROW2 pays in the first regime, FINISH in the second; two rows tie for the best.
  Open([](const Trial& t) { return (t.diets[0] == "GROW2" ? 10.0 : 0.0) + (t.diets[1] == "FINISH" ? 5.0 : 0.0); });
  EXPECT_EQ(screen->RegimeTitles(),
            (std::vector<std::string>{"1 (from 20 days)", "2 (from 50 days)", "3 (from 80 days)"}));
  Mark({{"GROW1", "GROW2"}, {"GROW1", "GROW2", "FINISH"}, {"FINISH"}});
  screen->BitBtn1Click();
  const std::vector<std::vector<std::string>> order{{"GROW1", "GROW1", "FINISH"},  {"GROW2", "GROW1", "FINISH"},
                                                    {"GROW1", "GROW2", "FINISH"},  {"GROW2", "GROW2", "FINISH"},
                                                    {"GROW1", "FINISH", "FINISH"}, {"GROW2", "FINISH", "FINISH"}};
  ASSERT_EQ(trials.size(), 7u);
  for (size_t c = 0; c < order.size(); ++c) {
    EXPECT_EQ(trials[c].diets, order[c]) << c;
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Cell(*screen->grdResult, j + 1, int(c) + 1), order[c][size_t(j)]);
  }
  const std::vector<std::string> profits{"0", "10", "0", "10", "5", "15"};
  for (size_t c = 0; c < profits.size(); ++c) EXPECT_EQ(Cell(*screen->grdResult, 4, int(c) + 1), profits[c]);
  EXPECT_EQ(screen->BestRow(), 6);
  EXPECT_EQ(trials.back().diets, order[5]);  // the best run again, last
  EXPECT_EQ(RegimeDiets(), order[5]);
  EXPECT_EQ(Cell(*screen->grdResult, 4, 0), "Profit per pig");
  EXPECT_EQ(screen->lblProgress->text(), "6 of 6  ");
  Picture(screen.get(), "optimal_diets");
}

TEST_F(OptimalTest, TheSubstitutionsEdgeCases) {
  MoreDiets(67);
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> marks;
    Profit profit;
    bool noBuyers;
    int rows, best;
    bool limitMessage;
  };
  auto tn = [](int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("T" + std::to_string(i));
    return out;
  };
  const Case cases[] = {
      {"exactly 200", {tn(1, 10), tn(1, 20)}, [](const Trial&) { return 1.0; }, false, 200, 1, false},
      {"201 limited to 200", {tn(1, 3), tn(1, 67)}, [](const Trial&) { return 1.0; }, false, 200, 1, true},
      // Rows 2 and 3 tie for the most: the first of them stays best and is run again.
      {"equal best profits",
       {{"GROW1", "GROW2", "FINISH"}, {"GROW1"}},
       [](const Trial& t) { return t.diets[0] == "GROW1" ? 1.0 : 7.0; },
       false,
       3,
       2,
       false},
      // Without buyers every run scores -1000000 and the first row stays best.
      {"no buyers", {{"GROW1", "GROW2"}, {"GROW1"}}, [](const Trial&) { return 50.0; }, true, 2, 1, false},
  };
  for (const Case& c : cases) {
    Regimes({20, 60});
    if (c.noBuyers) {
      db::Query q("pxwdata");
      q.SQL.Add("delete from alternativebuyers where DSNum = :ds");
      q.ParamByName("ds").SetAsInteger(shelltest::kDemoGrower);
      q.ExecSQL();
      dm->AltBuyersTbl.Refresh();
    }
    trials.clear();
    Open(c.profit);
    Mark(c.marks);
    if (c.limitMessage) script.ExpectMessage();
    const size_t shown = script.MessageTexts().size();
    screen->BitBtn1Click();
    const auto texts = script.MessageTexts();
    EXPECT_EQ(texts.size(), shown + (c.limitMessage ? 1 : 0)) << c.name;
    if (c.limitMessage) {
      EXPECT_EQ(texts.back(),
                "NOTE that number of diet combinations has been limited to 200 even though more were requested.");
    }
    EXPECT_EQ(screen->grdResult->RowCount(), c.rows + 1) << c.name;
    EXPECT_EQ(int(trials.size()), c.rows + 1) << c.name;
    EXPECT_EQ(screen->BestRow(), c.best) << c.name;
    EXPECT_EQ(trials.back().diets, trials[size_t(c.best - 1)].diets) << c.name;
    if (c.noBuyers) {
      EXPECT_EQ(screen->cbBuyer->count(), 0);
      EXPECT_EQ(Cell(*screen->grdResult, 3, 1), "-1000000");
    }
    screen.reset();
  }
}

TEST_F(OptimalTest, AFailedRunOrPostStopsTheBatchAndACancelPutsTheDataSetBack) {
  Regimes({20, 60});
  // The third row's diet cannot be posted: the batch stops naming its regime; rows 1 and 2 keep
  // their profits and the best of them is run again.
  Open([](const Trial& t) { return t.diets[0] == "GROW2" ? 2.0 : 1.0; });
  dm->GrowerFeeding.BeforePost = [](db::Dataset& d) {
    if (d.FieldByName("DIETCODE").AsString() == "FINISH") throw rtl::EDatabaseError("FINISH is not to be fed");
  };
  Mark({{"GROW1", "GROW2", "FINISH", "CREEP"}, {"GROW1"}});
  script.ExpectMessage();
  script.ExpectMessage();
  screen->BitBtn1Click();
  dm->GrowerFeeding.BeforePost = nullptr;
  const auto texts = script.MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("feeding regime 1"), std::string::npos) << texts[0];
  EXPECT_EQ(texts[1], "Optimal Simulations terminated due to failed simulation");
  EXPECT_EQ(Cell(*screen->grdResult, 3, 3), "");
  EXPECT_EQ(Cell(*screen->grdResult, 3, 2), "2");
  EXPECT_EQ(trials.size(), 3u);  // rows 1 and 2, then row 2 again
  EXPECT_EQ(screen->BestRow(), 2);

  // A cancel during the second run: the rows scored are kept, the data set holds what it held.
  screen.reset();
  trials.clear();
  Regimes({20, 60});
  Open([](const Trial&) { return 3.0; });
  onRun = [this] {
    if (trials.size() == 2) screen->btnCancelClick();
  };
  Mark({{"GROW1", "GROW2", "FINISH"}, {"GROW2"}});
  screen->BitBtn1Click();
  EXPECT_EQ(trials.size(), 2u);
  EXPECT_EQ(Cell(*screen->grdResult, 3, 2), "3");
  EXPECT_EQ(Cell(*screen->grdResult, 3, 3), "");
  EXPECT_EQ(RegimeDiets(), (std::vector<std::string>{"GROW1", "GROW1"}));
}

TEST_F(OptimalTest, TheFeedingPeriodSearch) {
  struct Case {
    const char* name;
    std::vector<double> starts;
    Profit profit;
    std::vector<std::vector<double>> tried;  // the starts of the search's runs, in order (all regimes)
    int bestFeedingRow;
    std::vector<double> dataSet;  // the starts the data set holds after the search
  };
  const Case cases[] = {
      // Forward lowers the profit at once: the boundary goes back and the search moves it backward
      // to the best start, one trial past it.
      {"forward then back",
       {20, 60},
       [](const Trial& t) { return 1000 - std::abs(t.starts[1] - 57); },
       {{20, 61}, {20, 59}, {20, 58}, {20, 57}, {20, 56}},
       4,
       {20, 56}},
      // The second boundary reaches the third regime's start and stops there; the third then ties
      // ten times and stops.
      {"stops at its neighbour",
       {20, 60, 63},
       [](const Trial& t) { return t.starts[1]; },
       {{20, 61, 63}, {20, 62, 63}, {20, 63, 63}, {20, 63, 64}, {20, 63, 65}, {20, 63, 66}, {20, 63, 67}, {20, 63, 68},
        {20, 63, 69}, {20, 63, 70}, {20, 63, 71}, {20, 63, 72}, {20, 63, 73}, {20, 63, 72}, {20, 63, 71}, {20, 63, 70},
        {20, 63, 69}, {20, 63, 68}, {20, 63, 67}, {20, 63, 66}, {20, 63, 65}, {20, 63, 64}, {20, 63, 63}},
       24,
       {20, 63, 63}},
      // A trial that makes no run ends the step and is undone, in the data set too.
      {"a trial without a run",
       {20, 60},
       [](const Trial& t) { return t.starts[1] == 58 ? -2e9 : 1000 - std::abs(t.starts[1] - 50); },
       {{20, 61}, {20, 59}, {20, 58}},
       2,
       {20, 59}},
      {"one regime", {20}, [](const Trial&) { return 1.0; }, {}, -1, {20}},
  };
  for (const Case& c : cases) {
    Regimes(c.starts);
    trials.clear();
    Open(c.profit);
    std::vector<std::vector<std::string>> marks(c.starts.size(), std::vector<std::string>{"GROW1"});
    Mark(marks);
    screen->rbSubstitutionAndRegime->setChecked(true);
    screen->BitBtn1Click();
    std::vector<std::vector<double>> tried;
    for (size_t i = 2; i < trials.size(); ++i) tried.push_back(trials[i].starts);  // past the run and its repeat
    EXPECT_EQ(tried, c.tried) << c.name;
    EXPECT_EQ(screen->BestFeedingRow(), c.bestFeedingRow) << c.name;
    std::vector<double> held;
    for (dm->GrowerFeeding.First(); !dm->GrowerFeeding.Eof(); dm->GrowerFeeding.Next())
      held.push_back(dm->GrowerFeeding.FieldByName("Start").AsFloat());
    EXPECT_EQ(held, c.dataSet) << c.name;
    screen.reset();
  }
}

TEST_F(OptimalTest, ACancelledBatchKeepsTheRowsScoredAndLeavesNothingOfTheRest) {
  const std::vector<std::string> before = RegimeDiets();
  const int64_t runsBefore = db::LastAutoIncValue("pxwdata", "SIMULATIONS");
  screen = std::make_unique<TfrmOptimal>(modules);
  screen->RunsAtOnce = 4;
  Mark({{"GROW1", "GROW2"}, {"GROW2", "FINISH"}, {"FINISH", "GROW2", "GROW1"}});
  // Cancel as soon as the first row has its profit.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (screen->grdResult->RowCount() > 1 && !screen->grdResult->Cell(4, 1).isEmpty()) screen->btnCancel->click();
  });
  watch.start(1);
  screen->BitBtn1Click();
  watch.stop();
  int scored = 0;
  for (int r = 1; r < screen->grdResult->RowCount(); ++r)
    if (!screen->grdResult->Cell(4, r).isEmpty()) {
      EXPECT_EQ(scored, r - 1) << "the rows scored come first";
      ++scored;
    }
  EXPECT_GE(scored, 1);
  EXPECT_LT(scored, 12);
  EXPECT_EQ(RegimeDiets(), before);
  // The runs kept are the rows scored, each naming the user's data set; no copy is left.
  db::Query kept("pxwdata");
  kept.SQL.Add("select count(*) as n from simulations where Simnum > :before");
  kept.ParamByName("before").SetAsInteger(runsBefore);
  kept.Open();
  EXPECT_EQ(kept.FieldByName("n").AsInteger(), scored);
  db::Query copies("pxwdata");
  copies.SQL.Add("select count(*) as n from dataset where DATASET like '~OPT%'");
  copies.Open();
  EXPECT_EQ(copies.FieldByName("n").AsInteger(), 0);
}

TEST_F(OptimalTest, TheDemoGrowersBatchSideBySideEqualsItsRunOneAtATime) {
  // The demo grower's own regimes and diets, two candidates for each regime.
  const std::vector<std::vector<std::string>> marks{{"GROW1", "GROW2"}, {"GROW2", "FINISH"}, {"FINISH", "GROW2"}};
  struct Outcome {
    std::vector<std::string> profits;
    int best = -1;
    std::vector<std::string> diets;
    std::vector<int64_t> pxDiets;
    int64_t current = 0;
    int64_t dataSetRuns = 0;
  };
  auto batch = [&](int runsAtOnce) {
    screen = std::make_unique<TfrmOptimal>(modules);
    screen->RunsAtOnce = runsAtOnce;
    Mark(marks);
    screen->cbTarget->setCurrentIndex(0);
    screen->BitBtn1Click();
    Outcome o;
    for (int r = 1; r < screen->grdResult->RowCount(); ++r) o.profits.push_back(Cell(*screen->grdResult, 4, r));
    o.best = screen->BestRow();
    for (dm->GrowerFeeding.First(); !dm->GrowerFeeding.Eof(); dm->GrowerFeeding.Next()) {
      o.diets.push_back(dm->GrowerFeeding.FieldByName("DIETCODE").AsString());
      o.pxDiets.push_back(dm->GrowerFeeding.FieldByName("PXDietNum").AsInteger());
    }
    db::Table current("pxwdata", "currsimulation.db");
    current.Open();
    o.current = current.FieldByName("SimNum").AsInteger();
    db::Query runs("pxwdata");
    runs.SQL.Add("select count(*) as n from simulations where DSNum = :ds and Dataset = 'GROWER'");
    runs.ParamByName("ds").SetAsInteger(shelltest::kDemoGrower);
    runs.Open();
    o.dataSetRuns = runs.FieldByName("n").AsInteger();
    Picture(screen.get(), runsAtOnce > 1 ? "optimal_diets_parallel" : "optimal_diets_serial");
    screen.reset();
    return o;
  };
  const Outcome serial = batch(1);
  ASSERT_EQ(serial.profits.size(), 8u);
  EXPECT_NE(serial.profits[0], serial.profits[7]);  // the diets make a difference
  const int64_t afterSerial = db::LastAutoIncValue("pxwdata", "SIMULATIONS");
  const Outcome parallel = batch(4);
  EXPECT_EQ(parallel.profits, serial.profits);
  EXPECT_EQ(parallel.best, serial.best);
  EXPECT_EQ(parallel.diets, serial.diets);
  EXPECT_EQ(parallel.pxDiets, serial.pxDiets);
  EXPECT_EQ(parallel.current, db::LastAutoIncValue("pxwdata", "SIMULATIONS"));  // the best run again, last
  EXPECT_EQ(serial.current, afterSerial);
  EXPECT_EQ(parallel.dataSetRuns, 2 * serial.dataSetRuns);  // every run kept names the user's data set
  // No working copy is left.
  db::Query copies("pxwdata");
  copies.SQL.Add("select count(*) as n from dataset where DATASET like '~OPT%'");
  copies.Open();
  EXPECT_EQ(copies.FieldByName("n").AsInteger(), 0);
  EXPECT_EQ(database::ReadPosFile(database::PosFilePath()), shelltest::kDemoGrower);

  // Pruning down to one run once more than six are kept: no run goes before its profit is read, and
  // side by side the batch keeps the runs one at a time keeps.
  db::Table setup("pxwsystem", "pxsetup.DB");
  setup.Open();
  setup.Edit();
  setup.FieldByName("Maxsimulations").SetAsInteger(1);
  setup.FieldByName("DaysOrRecords").SetAsString("R");
  setup.Post();
  auto count = [] {
    db::Query q("pxwdata");
    q.SQL.Add("select count(*) as n from simulations");
    q.Open();
    return q.FieldByName("n").AsInteger();
  };
  const Outcome prunedSerial = batch(1);
  EXPECT_EQ(prunedSerial.profits, serial.profits);
  EXPECT_EQ(count(), 3);  // pruned to one after the first and the seventh run; the eighth, the best again
  // The runs kept, by their profits: those of the rows one at a time would keep.
  auto kept = [] {
    db::Query q("pxwdata");
    q.SQL.Add("select Simnum from simulations order by LastRunStamp");
    q.Open();
    std::vector<std::string> out;
    for (q.First(); !q.Eof(); q.Next())
      out.push_back(rtl::FloatToStr(results::MaxBuyerProfit(q.FieldByName("Simnum").AsInteger(), 1, 0)));
    return out;
  };
  const std::vector<std::string> bestAgain{serial.profits[size_t(serial.best - 1)]};
  EXPECT_EQ(kept(), (std::vector<std::string>{serial.profits[6], serial.profits[7], bestAgain[0]}));
  const Outcome prunedParallel = batch(4);
  EXPECT_EQ(prunedParallel.profits, serial.profits);
  EXPECT_EQ(prunedParallel.best, serial.best);
  EXPECT_EQ(count(), 6);  // from three: pruned to one after the fourth row; four rows and the best again
  std::vector<std::string> rows(serial.profits.begin() + 3, serial.profits.end());
  rows.push_back(bestAgain[0]);
  EXPECT_EQ(kept(), rows) << ::testing::PrintToString(serial.profits);
}

}  // namespace
}  // namespace resultstest
