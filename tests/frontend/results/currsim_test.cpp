// The current simulation: the copy into its one row (made when the table is empty), SimClimat kept or
// taken, the simulations table found on the current run or the missing run named.

#include "tests/frontend/results/results_fixture.h"

#include "frontend/results/currsim.h"

namespace resultstest {
namespace {

// A test picks a run by moving the cursor of the simulations table, since the functions under test
// take only the report module and work from its tables' positions.
class CurrentSimulationTest : public shelltest::ModuleTest {
protected:
  void SetUp() override {
    ModuleTest::SetUp();
    report = std::make_unique<shell::TReportDMFM>();
    // Two runs of the demo grower, told apart by their climate and diets.
    for (int i = 1; i <= 2; ++i) {
      // No Simnum is set here; the tests read the number the table gave with SimnumOf.
      report->SimulationsTbl.Append();
      Fill(report->SimulationsTbl, i);
      report->SimulationsTbl.Post();
    }
  }
  void TearDown() override {
    // The module is released before the base class tears down what it was built on.
    report.reset();
    ModuleTest::TearDown();
  }
  static void Fill(db::Dataset& t, int i) {
    t.FieldByName("DSNum").SetAsInteger(shelltest::kDemoGrower);
    t.FieldByName("DataSet").SetAsString("RUN" + std::to_string(i));
    // The climates differ, so a value left over from the other run would be noticed.
    t.FieldByName("SimClimat").SetAsString(i == 1 ? "N" : "T");
    t.FieldByName("Diet1").SetAsString(std::string(25, 'a'));
    t.FieldByName("Diet20").SetAsString(std::string(35, 'b'));
  }
  // Besides returning the number, this leaves the table on run i, and several tests call it only
  // for that.
  int64_t SimnumOf(int i) {
    report->SimulationsTbl.Locate("DataSet", {db::Variant("RUN" + std::to_string(i))});
    return report->SimulationsTbl.FieldByName("Simnum").AsInteger();
  }
  void EmptyCurrent() {
    db::Query q("pxwdata");
    q.SQL.Add("delete from currsimulation");
    q.ExecSQL();
    // The rows were deleted by a query beside the open table, which has to be refreshed to see it.
    report->currSimulationTbl.Refresh();
  }
  std::unique_ptr<shell::TReportDMFM> report;
};

TEST_F(CurrentSimulationTest, AnEmptyTableGetsItsOneRowAndEachCopyTakesTheRunsClimate) {
  EmptyCurrent();
  ASSERT_TRUE(report->currSimulationTbl.IsEmpty());
  const int64_t first = SimnumOf(1);
  results::SetCurrentSimulation(*report);
  db::Table& current = report->currSimulationTbl;
  ASSERT_EQ(current.RecordCount(), 1);
  EXPECT_EQ(current.FieldByName("SimNum").AsInteger(), first);
  EXPECT_EQ(current.FieldByName("DataSet").AsString(), "RUN1");
  EXPECT_EQ(current.FieldByName("SimClimat").AsString(), "N");
  // The current simulation's fields are shorter than the texts stored with the run: 25 characters
  // are cut to 20, and 35 to 30 for Diet20.
  EXPECT_EQ(current.FieldByName("Diet1").AsString(), std::string(20, 'a'));
  EXPECT_EQ(current.FieldByName("Diet20").AsString(), std::string(30, 'b'));

  SimnumOf(2);
  results::SetCurrentSimulation(*report);
  EXPECT_EQ(current.RecordCount(), 1);
  EXPECT_EQ(current.FieldByName("DataSet").AsString(), "RUN2");
  EXPECT_EQ(current.FieldByName("SimClimat").AsString(), "T");  // never another run's
  SimnumOf(1);
  // The other entry point must also take climate and data set from the run under the cursor, here
  // going back from "T" to "N".
  results::UpdateCurrentSimulation(*report);
  EXPECT_EQ(current.FieldByName("SimClimat").AsString(), "N");
  EXPECT_EQ(current.FieldByName("DataSet").AsString(), "RUN1");
  EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(CurrentSimulationTest, TheSimulationsTableIsFoundOnTheCurrentRunOrStaysWithAMessage) {
  const int64_t first = SimnumOf(1);
  results::SetCurrentSimulation(*report);
  // Moves the cursor off the current run, so that finding it again is a real move.
  SimnumOf(2);
  results::findcurrentsimulation(*report);
  EXPECT_EQ(report->SimulationsTbl.FieldByName("Simnum").AsInteger(), first);
  EXPECT_TRUE(script.Messages().empty());

  db::Query gone("pxwdata");
  // The run disappears while the current simulation's row still names it.
  gone.SQL.Add("delete from simulations where Simnum = :s");
  gone.ParamByName("s").SetAsInteger(first);
  gone.ExecSQL();
  report->SimulationsTbl.Refresh();
  const int64_t second = SimnumOf(2);
  // The box is announced to the script before the call that shows it.
  script.ExpectMessage();
  results::findcurrentsimulation(*report);
  EXPECT_EQ(report->SimulationsTbl.FieldByName("Simnum").AsInteger(), second);
  // Name and number must come from the current simulation's row, as the simulations table no
  // longer has them. The cursor stays on run 2.
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{"CurrSimulation : findcurrentsimulation Unable to find RUN1 simnum=" +
                                     std::to_string(first) + " in simulations.db"});
}

}  // namespace
}  // namespace resultstest
