// Starting programs with an argument vector (a folder with blanks, a parameter with a leading blank, a
// missing program), the texts of failed runs, the run counter, and the comparison lists: a run listed
// once, the oldest dropped with automatic series, graphs losing an entry, the key-violation message.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frontend/shell/data/addreport.h"
#include "frontend/shell/data/graphdm.h"
#include "frontend/shell/data/launch.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/runprotocol.h"
#include "platform/db/structure.h"
#include "platform/rtl/files.h"
#include "tests/frontend/shell/data/fixture.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A program that writes its working folder and its arguments, one a line, to out.txt beside it, and
// exits with its first argument when that is a number.
fs::path WriteEchoProgram(const fs::path& folder) {
  fs::create_directories(folder);
  // The blank in the file name means that every start of this program also checks that the path
  // isn't split at blanks.
  const fs::path program = folder / "echo args";
  // The output goes beside the program, found through $0, so a test can read it whatever the
  // working folder was. The first write replaces the file and the later ones append, so each run
  // leaves only its own lines. The stream is a temporary that closes at the end of the statement;
  // a program file still open for writing could not be started.
  std::ofstream(program) << "#!/bin/sh\n"
                            "out=\"$(dirname \"$0\")/out.txt\"\n"
                            "pwd > \"$out\"\n"
                            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
                            "case \"$1\" in [0-9]*) exit \"$1\";; esac\n"
                            "exit 0\n";
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

TEST_F(CollectionTest, ProgramsStartWithTheirArgumentsInTheirFolder) {
  const fs::path folder = home.path() / "my programs";
  const fs::path program = WriteEchoProgram(folder);
  // The leading blank, the inner blanks and the quotes must arrive as they are: two arguments in,
  // two lines out.
  const process::Result r = shell::RunAndWait(program.string(), {" porvex", "a \"b\" c"});
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 0);
  // Without a folder given, the program runs in the folder it lies in, which is therefore the
  // first line.
  EXPECT_EQ(rtl::LoadFileText((folder / "out.txt").string()), folder.string() + "\n porvex\na \"b\" c\n");

  const fs::path elsewhere = home.path() / "data folder";
  fs::create_directories(elsewhere);
  // Here the working folder is the one given, while out.txt still appears beside the program. The
  // argument "3" comes back as exit code 3.
  EXPECT_EQ(shell::RunAndWaitInDir(program.string(), {"3"}, elsewhere.string()).exitCode, 3);
  EXPECT_EQ(rtl::LoadFileText((folder / "out.txt").string()), elsewhere.string() + "\n3\n");

  EXPECT_FALSE(shell::RunAndWait((folder / "missing").string(), {}).started);
  // This call returns a plain number, so -1 stands for a program that never started; otherwise it
  // is the exit code, as with the 2 below.
  EXPECT_EQ(shell::ShellRunAndPoll((folder / "missing").string(), {}, ""), -1);
  EXPECT_EQ(shell::ShellRunAndPoll(program.string(), {"2"}, ""), 2);
  EXPECT_EQ(shell::GetOSFamily(), 3);
}

TEST_F(CollectionTest, WaitViewIsToldAroundTheRun) {
  struct View : shell::TProgramWaitView {
    std::string log;
    // Begin and End write to one string, so their order is checked along with their number. Poll
    // writes nothing, which keeps the expected text independent of how often it is called.
    void Begin(const std::string& p) override { log += "begin " + p + ";"; }
    void Poll() override {}
    void End() override { log += "end"; }
  } view;
  const fs::path program = WriteEchoProgram(home.path() / "bin");
  // The earlier view is kept and put back before the local one goes out of scope, or later runs
  // would call a destroyed object.
  shell::TProgramWaitView* before = shell::SetProgramWaitView(&view);
  shell::RunAndWait(program.string(), {});
  shell::RunAndWait((home.path() / "bin" / "missing").string(), {});
  shell::SetProgramWaitView(before);
  // Begin gets the program's name without its folder. The missing program adds nothing: no Begin
  // and no End without a start.
  EXPECT_EQ(view.log, "begin echo args;end");
}

TEST_F(CollectionTest, WorkGivenWithTheStartIsDoneWhileTheProgramRuns) {
  // The program says it has started and waits (5 s at most) for the work to answer.
  const fs::path folder = home.path() / "bin";
  fs::create_directories(folder);
  const fs::path program = folder / "handshake";
  // The script looks for the answer 50 times at 0.1 s and ends with 1 if none comes. Work done
  // only after the program's end would therefore show as exit code 1.
  std::ofstream(program) << "#!/bin/sh\n"
                            "touch started\n"
                            "for i in $(seq 50); do [ -e answered ] && exit 0; sleep 0.1; done\n"
                            "exit 1\n";
  fs::permissions(program, fs::perms::owner_all);
  int done = 0;
  const auto answer = [&] {
    ++done;
    // The wait is limited to 500 times 10 ms, so that a program which never reports its start
    // makes the test fail rather than hang. Both marker files lie in the folder passed as working
    // folder, where the script uses relative names.
    for (int i = 0; i < 500 && !fs::exists(folder / "started"); ++i) std::this_thread::sleep_for(10ms);
    std::ofstream(folder / "answered") << "";
  };
  EXPECT_EQ(shell::RunAndWaitInDir(program.string(), {}, folder.string(), answer).exitCode, 0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(shell::RunAndWaitInDir((folder / "missing").string(), {}, folder.string(), answer).started);
  EXPECT_EQ(done, 1);  // no program, no work
}

TEST(ProgramFailure, TextNamesTheProgram) {
  // A default result counts as not started, and that is looked at before the exit code.
  process::Result notStarted;
  process::Result failed{true, 2, false};
  // An exit code above 128 follows the shell's habit of adding the signal number to 128: 137 is
  // reported as signal 9.
  process::Result signalled{true, 128 + 9, false};
  process::Result fine{true, 0, false};
  // The messages use the name after the last slash; only the one for a failed start adds the full
  // path, as that is what has to be checked.
  EXPECT_EQ(shell::ProgramFailureText("/opt/porvex/sidra1", notStarted),
            "sidra1 could not be started (/opt/porvex/sidra1).");
  EXPECT_EQ(shell::ProgramFailureText("/opt/porvex/tvlp", failed), "tvlp ended with a failure (exit code 2).");
  EXPECT_EQ(shell::ProgramFailureText("sidra1", signalled), "sidra1 was stopped by signal 9.");
  // An empty text means success, so a caller can use it as the test for having something to
  // report.
  EXPECT_EQ(shell::ProgramFailureText("sidra1", fine), "");
}

TEST_F(ModuleTest, RunCounterIsTheLastNumberGiven) {
  // The value is the last number given and not the next one: after one more row it equals that
  // row's Simnum.
  const int64_t before = shell::GetTableAutoIncValue("pxwdata", "simulations.db");
  db::Table sims("pxwdata", "simulations.db");
  sims.Open();
  sims.Append();
  sims.FieldByName("DSNum").SetAsInteger(1);
  sims.Post();
  EXPECT_EQ(shell::GetTableAutoIncValue("pxwdata", "SIMULATIONS.db"), before + 1);
  EXPECT_EQ(sims.FieldByName("Simnum").AsInteger(), before + 1);
}

class CompareTest : public ModuleTest {
protected:
  // The graph module is built on the data module and the context, so the base set-up has to come
  // first.
  void SetUp() override {
    ModuleTest::SetUp();
    graph = std::make_unique<shell::TPorvexGraphDM>(*dm);
    graph->Notices = &shell::MainWindowNotices(context);
  }
  void TearDown() override {
    // The graph module refers to the data module and must be gone before the base class takes that
    // down.
    graph.reset();
    ModuleTest::TearDown();
  }
  void SetOptions(bool autoGraph, bool forward) {
    db::Table setup("pxwsystem", "pxsetup.DB");
    setup.Open();
    setup.Edit();
    setup.FieldByName("AutoGraph").SetAsBoolean(autoGraph);
    setup.FieldByName("AutoForwardSeries").SetAsBoolean(forward);
    setup.Post();
    // The options were stored through another cursor; without the refresh the module's open table
    // could still show the old ones.
    dm->pxSetupTbl.Refresh();
  }
  // Entries chosen on the selection screen.
  static void Choose(const char* table, std::initializer_list<int64_t> runs) {
    db::Table t("pxwdata", table);
    t.Open();
    for (int64_t s : runs) t.AppendRecord({db::Variant(s)});
  }
  std::vector<int64_t> Listed(const char* table = "Compare.DB") {
    db::Table t("pxwdata", table);
    // Ordered by run number, so the expected lists don't depend on the order in which the rows
    // were added.
    t.SetIndexFieldNames("SimNum");
    t.Open();
    std::vector<int64_t> out;
    for (t.First(); !t.Eof(); t.Next()) out.push_back(t.FieldByName("SimNum").AsInteger());
    return out;
  }
  std::unique_ptr<shell::TPorvexGraphDM> graph;
};

TEST_F(CompareTest, AddingKeepsEachRunOnceAndDropsTheOldestWithAutomaticSeries) {
  struct Case {
    bool autoGraph, forward;
    std::initializer_list<int64_t> before;
    int64_t added;
    std::vector<int64_t> after;
  };
  // Starting from 3, 7 and 9 with both options on, adding 12 drops 3, the lowest number. Adding 7
  // again changes nothing, so nothing is dropped for it either. Without forwarding the list grows
  // to four, and an empty list has nothing to drop.
  const Case cases[] = {
      {true, true, {3, 7, 9}, 12, {7, 9, 12}},
      {true, true, {3, 7, 9}, 7, {3, 7, 9}},
      {true, false, {3, 7, 9}, 12, {3, 7, 9, 12}},
      {false, true, {}, 4, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    // The table is emptied behind the module's back, so its open cursor is refreshed before the
    // next case fills it.
    db::EmptyTable("pxwdata", "Compare.DB");
    graph->CompareTbl.Refresh();
    SetOptions(c.autoGraph, c.forward);
    Choose("Compare.DB", c.before);
    shell::AddToCompareList(*graph, c.added);
    EXPECT_EQ(Listed(), c.after);
  }
  // A new entry is marked new when automatic graphs are on.
  db::Table t("pxwdata", "Compare.DB");
  t.Open();
  // Run 4 is the one entry left by the last case, which ran with AutoGraph off and
  // AutoForwardSeries on.
  EXPECT_TRUE(t.Locate("SimNum", {db::Variant(int64_t{4})}));
  EXPECT_TRUE(t.FieldByName("NewSimFlag").AsBoolean());
  EXPECT_TRUE(graph->HasNewSimulations());
  EXPECT_TRUE(script.Failures().empty());
}

TEST_F(CompareTest, OptimiserRunsListedOnceToo) {
  SetOptions(true, true);
  Choose("tvxcompare.DB", {5, 6});
  // The optimiser list follows the same rules: 5 is there already and leaves the list alone, while
  // 8 pushes out 5, the lower of the two.
  shell::AddToTvxCompareList(*graph, 5);
  EXPECT_EQ(Listed("tvxcompare.DB"), (std::vector<int64_t>{5, 6}));
  shell::AddToTvxCompareList(*graph, 8);
  EXPECT_EQ(Listed("tvxcompare.DB"), (std::vector<int64_t>{6, 8}));
}

TEST_F(CompareTest, ASecondEntryOfARunIsAKeyViolationWithItsMessage) {
  shell::AddToCompareList(*graph, 3);
  // Appending directly goes round the check in AddToCompareList, so that the table's key has to
  // refuse the second row.
  graph->TmpCompareTbl.Append();
  graph->TmpCompareTbl.FieldByName("SimNum").SetAsInteger(3);
  script.ExpectMessage();
  // EAbort is the silent exception: the user has already read the message, and no second one may
  // follow.
  EXPECT_THROW(graph->TmpCompareTbl.Post(), rtl::EAbort);
  // The refused row is still in insert and has to be dropped before the list is read.
  graph->TmpCompareTbl.Cancel();
  ASSERT_EQ(script.MessageTexts(),
            (std::vector<std::string>{"You've already had this simulation in your list !\nAction cancelled !"}));
  EXPECT_TRUE(script.Messages()[0].beepBefore);
  EXPECT_EQ(Listed(), std::vector<int64_t>{3});
}

TEST_F(CompareTest, AnEntryLeavesEveryGraph) {
  struct Case {
    std::vector<int64_t> before;
    int64_t removed;
    std::vector<int64_t> after;
  };
  // A run may fill several places of one graph, and all of them are cleared: 5, 3, 0, 5 without 5
  // leaves only 3. Zero marks an unused place. The last case removes a run that isn't in the
  // graph.
  const Case cases[] = {{{3, 5, 7}, 5, {3, 7}}, {{5, 3, 0, 5}, 5, {3}}, {{3, 7}, 9, {3, 7}}};
  graph->Graph1Tbl.Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    db::EmptyTable("pxwdata", "graph.DB");
    graph->Graph1Tbl.Refresh();
    graph->Graph1Tbl.Append();
    graph->Graph1Tbl.FieldByName("Description").SetAsString("g");
    // All ten places are written, the unused ones with 0, so nothing is left undefined.
    for (std::size_t i = 0; i < 10; ++i)
      graph->Graph1Tbl.FieldByName("CompareNum" + std::to_string(i + 1))
          .SetAsInteger(i < c.before.size() ? c.before[i] : 0);
    graph->Graph1Tbl.Post();
    // Taken after the test's own post, so that any later change of the stamp comes from the
    // removal.
    const auto stamp = db::TableChangeStamp("pxwdata", "graph.DB");
    graph->RemoveCompareFromGraphs(c.removed);
    std::vector<int64_t> after;
    // Zeros are skipped, so the check covers which runs remain and their order, but not the places
    // they stand in.
    for (int i = 1; i <= 10; ++i)
      if (int64_t n = graph->Graph1Tbl.FieldByName("CompareNum" + std::to_string(i)).AsInteger()) after.push_back(n);
    EXPECT_EQ(after, c.after);
    // An entry no graph uses posts nothing.
    if (c.before == c.after) {
      EXPECT_EQ(db::TableChangeStamp("pxwdata", "graph.DB"), stamp);
    }
  }
}

TEST_F(CompareTest, DeletingAnEntryAsksUnlessSeriesMoveOnByThemselves) {
  SetOptions(false, false);
  shell::AddToCompareList(*graph, 3);
  graph->CompareTbl.Refresh();
  ASSERT_TRUE(graph->CompareTbl.Locate("SimNum", {db::Variant(int64_t{3})}));
  // With both options off the deletion asks first. The answer No ends in EAbort, and the entry
  // stays.
  script.ExpectMessage(dialogs::mrNo);
  EXPECT_THROW(graph->CompareTbl.Delete(), rtl::EAbort);
  EXPECT_EQ(Listed(), std::vector<int64_t>{3});
  SetOptions(true, true);
  graph->CompareTbl.Delete();
  EXPECT_TRUE(Listed().empty());
  // Still the single question from before: with the options on, the second deletion went through
  // unasked.
  EXPECT_EQ(script.MessageTexts().size(), 1u);
}

TEST_F(CompareTest, TheMainWindowHearsWhetherAListHasRows) {
  std::vector<bool> told;
  shell::MainWindowNotices(context).UpdateGraphMenu = [&](bool rows) { told.push_back(rows); };
  SetOptions(true, true);
  shell::AddToCompareList(*graph, 3);
  graph->CompareTbl.Refresh();
  graph->CompareTbl.Locate("SimNum", {db::Variant(int64_t{3})});
  graph->CompareTbl.Delete();
  // Cleared before the checks, since a failing ASSERT leaves the function at once and the callback
  // would keep a reference to the destroyed vector.
  shell::MainWindowNotices(context) = {};
  ASSERT_FALSE(told.empty());
  // Only the first and last notices are fixed, true after the addition and false after the
  // deletion; how many come between is left open.
  EXPECT_TRUE(told.front());
  EXPECT_FALSE(told.back());
}

TEST_F(CompareTest, NothingToPlotWithoutOptimiserRuns) {
  script.ExpectMessage();
  // The question itself shows the message when the list is empty, so a caller that gets false has
  // nothing more to say.
  EXPECT_FALSE(graph->TvxCompareHasRows());
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{
                "Nothing to plot ! Please, choose simulations to plot first !\n(Click Select Simulations in menu)"});
}

}  // namespace
}  // namespace shelltest
