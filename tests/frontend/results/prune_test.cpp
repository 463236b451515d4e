// Pruning of old runs: the record and day rules, locked runs, the comparison list's floor, the run's
// report rows and archive file, optimiser runs and their result tables.

#include "tests/frontend/results/results_fixture.h"

#include "frontend/results/archive.h"
#include "frontend/results/prune.h"
#include "platform/db/query.h"
#include "platform/db/structure.h"
#include "platform/rtl/files.h"

namespace resultstest {
namespace {

// Checks which stored runs the clean-up functions delete and what goes with them. PruneTest first
// writes a limit and a rule into the setup table, then makes runs whose stamps are counted back
// from kToday, and passes the same kToday to the clean-up, so results do not depend on the clock.
// AddRun gives a run one report row and one archive file, which lets a test see whether the run's
// traces went too. The limits must be written before pruning is asked for, because the clean-up
// calls here are given no limit of their own.
constexpr rtl::TDateTime kToday = 46000;  // a fixed day

class PruneTest : public shelltest::CollectionTest {
protected:
  void SetUp() override {
    CollectionTest::SetUp();
    // AddRun appends to this table, so it has to exist before the first run is made. Its fields
    // stand in the order in which AddRun passes its values.
    db::CreateTable("pxwreports", "g1",
                    {{"simnum", db::FieldType::Long},
                     {"rrnday", db::FieldType::Long},
                     {"recnum", db::FieldType::Long},
                     {"lwt_1", db::FieldType::Number}},
                    {{"", "simnum;rrnday;recnum", 0}}, true);
  }
  // Edits the row the setup table stands on after opening, so a row must already be there. The
  // rule is "R" for a limit in records and "D" for a limit in days.
  static void Limits(int n, const char* rule) {
    db::Table t("pxwsystem", "pxsetup.DB");
    t.Open();
    t.Edit();
    t.FieldByName("Maxsimulations").SetAsInteger(n);
    t.FieldByName("DaysOrRecords").SetAsString(rule);
    t.Post();
  }
  // A run made daysAgo days before today, with a report row and an archive file; its number.
  static int64_t AddRun(double daysAgo, bool locked = false) {
    db::Table sims("pxwdata", "simulations");
    sims.Open();
    sims.Append();
    sims.FieldByName("DSNum").SetAsInteger(shelltest::kDemoGrower);
    // Half a day is added so that the stamp falls at noon: 30 days ago gives 45970.5, which is
    // still day 45970.
    sims.FieldByName("LastRunStamp").SetAsDateTime(kToday - daysAgo + 0.5);
    if (locked) sims.FieldByName("Lock").SetAsBoolean(true);
    sims.Post();
    // The number is never set here; it is read back after Post, once the table has given the new
    // run its number.
    const int64_t simnum = sims.FieldByName("Simnum").AsInteger();
    db::Table g1("pxwreports", "g1");
    g1.Open();
    g1.AppendRecord({db::Variant(simnum), db::Variant(int64_t{1}), db::Variant(int64_t{1}), db::Variant(20.5)});
    // The stream is a temporary, so the file is written and closed at the end of this statement
    // and is on disk when the caller goes on.
    std::ofstream(results::ArchiveFileOf(simnum)) << "pages";
    return simnum;
  }
  static void Compare(int64_t simnum) {
    db::Table t("pxwdata", "Compare");
    t.Open();
    t.Append();
    t.FieldByName("SimNum").SetAsInteger(simnum);
    t.Post();
  }
  static int Runs() { return Rows("pxwdata", "simulations"); }
};

TEST_F(PruneTest, TheRecordRuleWaitsForFiveOverTheLimitThenPrunesTheOldestDownToIt) {
  Limits(10, "R");
  std::vector<int64_t> runs;
  // Ages run from 40 down to 26 days, so the order of making is also the order of age, with the
  // oldest run in front.
  for (int i = 0; i < 15; ++i) runs.push_back(AddRun(40 - i));
  EXPECT_TRUE(results::CleanUpSimulations(kToday).empty());
  EXPECT_EQ(Runs(), 15);
  runs.push_back(AddRun(1));
  // Fifteen runs are exactly five over the limit of 10 and stay. The sixteenth tips it, and
  // pruning then goes down to the limit itself, not to 15: 16 - 10 = 6 runs, the oldest first.
  const std::vector<int64_t> oldest(runs.begin(), runs.begin() + 6);
  EXPECT_EQ(results::CleanUpSimulations(kToday), oldest);
  EXPECT_EQ(Runs(), 10);
  for (int64_t gone : oldest) {
    EXPECT_FALSE(rtl::FileExists(results::ArchiveFileOf(gone)));
    EXPECT_EQ(Rows("pxwreports", "g1", "simnum = " + std::to_string(gone)), 0);
  }
  EXPECT_TRUE(rtl::FileExists(results::ArchiveFileOf(runs.back())));
  EXPECT_EQ(Rows("pxwreports", "g1"), 10);
}

TEST_F(PruneTest, TheDayRuleCountsTodayAndLeavesLockedRunsButCountsThem) {
  struct Case {
    const char* what;
    int n;
    std::vector<double> ages;  // days ago
    std::vector<bool> locked;
    int compared;  // runs on the comparison list (the newest ones)
    int left;
  };
  // An age counts the day of the run as well as today, and a run goes when its age is above the
  // limit: 30 days ago is age 31 and goes at a limit of 30, 29 days ago is age 30 and stays. In
  // the fourth case just one run is young enough, but three are on the comparison list, so three
  // stay. A limit of 0 switches pruning off.
  const Case cases[] = {
      {"30 days ago is 31 days old", 30, {30, 29}, {false, false}, 0, 1},
      {"29 days ago stays", 30, {29, 2}, {false, false}, 0, 2},
      {"a locked old run stays", 5, {50, 40, 1}, {true, false, false}, 0, 2},
      {"no fewer than the comparison list", 5, {60, 50, 40, 30, 1}, {false, false, false, false, false}, 3, 3},
      {"no pruning at all", 0, {60, 50}, {false, false}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs and comparison entries of the case before would change the counts. The report rows are
    // left in place, as this test does not count them.
    db::EmptyTable("pxwdata", "simulations");
    db::EmptyTable("pxwdata", "Compare");
    Limits(c.n, "D");
    std::vector<int64_t> made;
    for (size_t i = 0; i < c.ages.size(); ++i) made.push_back(AddRun(c.ages[i], c.locked[i]));
    // Runs are made oldest first, so counting from the back takes the newest: with five runs and
    // three compared, places 4, 3 and 2.
    for (int i = 0; i < c.compared; ++i) Compare(made[made.size() - 1 - size_t(i)]);
    results::CleanUpSimulations(kToday);
    EXPECT_EQ(Runs(), c.left);
    EXPECT_EQ(Rows("pxwdata", "Compare"), c.compared);
  }
}

TEST_F(PruneTest, RunAgesCountTodayAndNeverGoBelowZero) {
  // Only whole days matter: the run is stamped later in the day than the time asked about, and the
  // age is still 1. A stamp of 45970.99 gives 46000 - 45970 + 1 = 31, and one three days ahead
  // would give -2, which is held at 0.
  EXPECT_EQ(results::RunAgeInDays(kToday + 0.9, kToday + 0.1), 1);
  EXPECT_EQ(results::RunAgeInDays(kToday - 30 + 0.99, kToday), 31);
  EXPECT_EQ(results::RunAgeInDays(kToday + 3, kToday), 0);
}

TEST_F(PruneTest, ComparisonEntriesOfRunsGoneAreDroppedWithoutAQuestion) {
  Limits(1, "R");
  std::vector<int64_t> runs;
  // Seven runs are more than five over the limit of 1, so pruning starts. The list's two entries,
  // the oldest run and a number no run has, raise the number kept from 1 to 2.
  for (int i = 0; i < 7; ++i) runs.push_back(AddRun(10 - i));
  Compare(runs.front());
  Compare(999);
  results::CleanUpSimulations(kToday);
  EXPECT_EQ(Rows("pxwdata", "Compare"), 0);
  EXPECT_EQ(Runs(), 2);  // the list held two when pruning began
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PruneTest, PruningPutOffDeletesInTheEndWhatPruningAfterEachRunDeletes) {
  struct Case {
    const char* what;
    int n;
    const char* rule;
    std::vector<double> ages;  // days ago, a run added and pruning asked after each
    // May be shorter than ages; runs past its end are not locked.
    std::vector<bool> locked;
    std::vector<int> compared;  // runs (by their place in ages) on the comparison list; -1: a run never made
  };
  const Case cases[] = {
      {"records, pruned down as runs come", 2, "R", {40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29}, {}, {}},
      {"records, the comparison list's floor falls as its runs go",
       1,
       "R",
       {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
       {false, true},
       {0, 1, -1}},
      {"days, a locked run stays and counts", 3, "D", {9, 8, 2, 7, 1, 6, 1, 5}, {false, true}, {7}},
  };
  // What each way leaves: the runs (by their place) after each request, those there at the end, and
  // the comparison list at the end.
  struct Outcome {
    // One entry for each request, empty when that request prunes nothing, so the two ways can be
    // compared step by step and not just by their end state.
    std::vector<std::vector<int>> pruned;
    std::vector<int> left;
    int compared = 0;
  };
  // Plays a case from empty tables, either deleting at once or collecting the deletions in a
  // TPutOffPruning and applying them after the last run. The report table is emptied too, because
  // its row count is compared with the runs left.
  auto run = [](const Case& c, bool putOff) {
    db::EmptyTable("pxwdata", "simulations");
    db::EmptyTable("pxwdata", "Compare");
    db::EmptyTable("pxwreports", "g1");
    Limits(c.n, c.rule);
    results::TPutOffPruning later;
    std::vector<int64_t> made;
    Outcome o;
    // Run numbers can differ between the two passes, so results are turned into places in the
    // order of making. A number not made in this pass gives the size of the list, which is no
    // run's place.
    auto place = [&](int64_t simnum) { return int(std::find(made.begin(), made.end(), simnum) - made.begin()); };
    for (size_t i = 0; i < c.ages.size(); ++i) {
      made.push_back(AddRun(c.ages[i], i < c.locked.size() && c.locked[i]));
      // An entry is added right after its run is made and before pruning is asked for. The -1
      // entry goes in with the first run, under number 999.
      for (int k : c.compared)
        if (k == int(i) || (k < 0 && i == 0)) Compare(k < 0 ? 999 : made.back());
      std::vector<int> pruned;
      for (int64_t gone : putOff ? later.CleanUp(kToday, {}) : results::CleanUpSimulations(kToday))
        pruned.push_back(place(gone));
      o.pruned.push_back(pruned);
    }
    if (putOff) {
      // The list is read before Apply, which must return the same runs. Files and report rows are
      // checked after Apply, since that is when the put-off deletions are carried out.
      const std::vector<int64_t> put = later.PutOff();
      EXPECT_EQ(later.Apply(), put);
      for (int64_t gone : put) {
        EXPECT_FALSE(rtl::FileExists(results::ArchiveFileOf(gone)));
        EXPECT_EQ(Rows("pxwreports", "g1", "simnum = " + std::to_string(gone)), 0);
      }
    }
    db::Query left("pxwdata");
    left.SQL.Add("select Simnum from simulations order by Simnum");
    left.Open();
    for (left.First(); !left.Eof(); left.Next()) o.left.push_back(place(left.FieldByName("Simnum").AsInteger()));
    o.compared = Rows("pxwdata", "Compare");
    // AddRun makes one report row for a run, so equal counts mean that no row outlived its run and
    // no kept run lost its row.
    EXPECT_EQ(Rows("pxwreports", "g1"), int(o.left.size()));
    return o;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome each = run(c, false);
    const Outcome putOff = run(c, true);
    // Without this a case that prunes nothing would pass, as both ways would trivially agree.
    EXPECT_NE(each.left.size(), c.ages.size());  // the case prunes
    EXPECT_EQ(putOff.pruned, each.pruned);
    EXPECT_EQ(putOff.left, each.left);
    EXPECT_EQ(putOff.compared, each.compared);
  }
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PruneTest, OptimiserRunsArePrunedWithTheirResultRowsAndAnyOrphans) {
  Limits(1, "R");
  db::Table tv("pxwdata", "tvruns");
  tv.Open();
  for (int i = 0; i < 7; ++i) {
    tv.Append();
    tv.FieldByName("Code").SetAsString("P" + std::to_string(i));
    // Dates rise with i from 45990 to 45996, so the run added last is the newest and is the one to
    // stay.
    tv.FieldByName("DateLast").SetAsDateTime(kToday - 10 + i);
    tv.Post();
  }
  tv.Last();
  const int64_t newest = tv.FieldByName("Simnum").AsInteger();
  db::Table rg("pxwreports", "rgrower");
  rg.Open();
  // One row for the run that stays, one for a run that is pruned and one for a number no run has.
  // Only the first may be left, which is why a single row is expected at the end.
  for (int64_t s : {newest, newest - 1, int64_t{9999}}) {
    rg.Append();
    rg.FieldByName("Simnum").SetAsInteger(s);
    rg.Post();
  }
  EXPECT_EQ(results::CleanUpTvxRuns(kToday).size(), 6u);
  EXPECT_EQ(Rows("pxwdata", "tvruns"), 1);
  EXPECT_EQ(Rows("pxwreports", "rgrower"), 1);
}

}  // namespace
}  // namespace resultstest
