/*
 * Runs a second program, db_peer, on the same tables as the test process and checks what each sees
 * of the other's rows, counters, definitions and record locks. Start spawns the peer, Read drains
 * its piped output and Wait reaps it for its exit code; where output is wanted they go in that
 * order. The fixtures build on each other: ProcessTest makes an empty simulations table in a
 * folder, TwoProgramsTest adds two rows and may copy them to a database server, and
 * ServerProgramsTest takes only the server case. A table opened before the peer's change needs
 * Refresh before its rows are counted.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/aliases.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/record_locks.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_fixture.h"
#include "tests/platform/db/server_fixture.h"

// posix_spawn takes the environment as an argument; handing over this one gives the peer the same
// variables as the test.
extern char** environ;

using namespace db;
using FT = FieldType;

namespace {

// Returns at once with the peer's pid, so each call needs a Wait later. With `out`, the peer's
// standard output goes into a pipe and the caller gets the read end, which Read closes.
pid_t Start(const std::vector<std::string>& args, int* out = nullptr) {
  std::vector<char*> argv;
  std::string peer = std::string(PORVEX_BIN_DIR) + "/db_peer";
  argv.push_back(peer.data());
  // argv wants writable characters, so the arguments are copied. The copy must neither grow nor go
  // away before posix_spawn returns, as argv points into its strings.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  int fds[2] = {-1, -1};
  if (out) {
    EXPECT_EQ(pipe(fds), 0);
    // These actions run in the child: its descriptor 1 becomes the pipe's write end, and the read
    // end, which belongs to the parent, is closed there.
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
  }
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, peer.c_str(), &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  if (out) {
    // While the parent held its own write end open, Read would never come to the end of the file,
    // even with the child gone.
    close(fds[1]);
    *out = fds[0];
  }
  return pid;
}

// Blocks until the child ends. A child ended by a signal gives -1, so a crash cannot pass for exit
// code 0.
int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads until every write end is closed, in practice until the peer exits. It belongs before Wait:
// a peer with more output than the pipe holds would block on writing while the test waited for its
// end.
std::string Read(int fd) {
  std::string s;
  char buf[256];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, size_t(n));
  close(fd);
  return s;
}

}  // namespace

class ProcessTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // Made under the name with its extension and opened without it below; both must lead to the
    // same table.
    CreateTable("pxwdata", "simulations.db", {Field("Simnum", FT::AutoInc), Field("v", FT::Long)}, {Primary("Simnum")},
                false);
  }
};

TEST_F(ProcessTest, RowPostedHereIsSeenByAProgramStartedAfterwards) {
  Table t("pxwdata", "simulations");
  t.Open();
  t.AppendRecord({Null, int64_t(1)});
  t.AppendRecord({Null, int64_t(2)});
  int fd = -1;
  // Upper case and the extension are deliberate: the other program must find the table under this
  // spelling too.
  pid_t p = Start({"count", data, "SIMULATIONS.db"}, &fd);
  std::string out = Read(fd);
  EXPECT_EQ(Wait(p), 0);
  EXPECT_EQ(out, "2 2\n");
  // And the other way round: the counter read here shows the run the other program made.
  long long before = LastAutoIncValue("pxwdata", "simulations");
  // The last two arguments are the number of rows and the value of v, so one row is added and the
  // counter goes up by exactly one.
  EXPECT_EQ(Wait(Start({"append", data, "simulations", "1", "7"})), 0);
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), before + 1);
  // t was opened before the other program wrote; Refresh brings in its row, making 2 + 1 = 3.
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 3);
}

// Three writers overlap: two peers with 300 rows each and this process with 50. All 300 + 300 + 50
// = 650 rows must be there, with 650 different numbers and the counter at 650, so no number was
// given twice and none was skipped.
TEST_F(ProcessTest, TwoWritersAtOnceBothSucceedAndNothingIsLost) {
  pid_t a = Start({"append", data, "simulations", "300", "1"});
  pid_t b = Start({"append", data, "simulations", "300", "2"});
  Table t("pxwdata", "simulations");
  t.Open();
  for (int i = 0; i < 50; ++i) t.AppendRecord({Null, int64_t(3)});
  EXPECT_EQ(Wait(a), 0);
  EXPECT_EQ(Wait(b), 0);
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 650);
  std::set<int64_t> numbers;
  for (t.First(); !t.Eof(); t.Next()) numbers.insert(t.FieldByName("Simnum").AsInteger());
  EXPECT_EQ(numbers.size(), 650u);
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), 650);
}

TEST_F(ProcessTest, AnotherProgramsCommitMovesTheChangeStampAndShowsAtRefresh) {
  Table t("pxwdata", "simulations");
  t.Open();
  t.AppendRecord({Null, int64_t(1)});
  EXPECT_EQ(t.RecordCount(), 1);
  long long before = TableChangeStamp("pxwdata", "simulations");
  EXPECT_EQ(Wait(Start({"append", data, "simulations", "2", "7"})), 0);
  // The stamp moves once for each row appended, not once for each run of the program: two rows,
  // two steps.
  EXPECT_EQ(TableChangeStamp("pxwdata", "simulations"), before + 2);
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 3);
  // Rows come in the order of Simnum, so the last one is the newest, written by the other program.
  t.Last();
  EXPECT_EQ(t.FieldByName("v").AsInteger(), 7);
}

enum class Where { Folder, Server };

// Two programs on one table whose alias names a folder or the test run's database server: the table
// simulations with two rows (v 1 and 2).
class TwoProgramsTest : public ProcessTest, public testing::WithParamInterface<Where> {
protected:
  void SetUp() override {
    ProcessTest::SetUp();
    // The rows go in through the folder alias before any copy is made, so a server copy starts
    // with the same two.
    Table t("pxwdata", "simulations");
    t.Open();
    t.AppendRecord({Null, int64_t(1)});
    t.AppendRecord({Null, int64_t(2)});
    t.Close();
    alias = "pxwdata";
    if (GetParam() == Where::Server) {
      // GTEST_SKIP returns from SetUp and the test body is not run, so nothing uses the alias
      // still set to the folder.
      if (TestServer().empty()) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
      copy = std::make_unique<ServerCopyOfData>(TestServer());
      alias = copy->alias;
    }
  }
  // Posts the edit and gives the engine's error code, or 0 when the post went through. Other kinds
  // of exception pass on to the test.
  static int Code(Table& t) {
    try {
      t.Post();
    } catch (const rtl::EDatabaseError& e) {
      return e.ErrorCode();
    }
    return 0;
  }
  // What both programs are given as the table's place: pxwdata, or the alias of the server copy.
  std::string alias;
  // Null for a folder. Its destructor drops the schema, so it has to live as long as the test uses
  // the alias.
  std::unique_ptr<ServerCopyOfData> copy;
};

// The conflict comes to light at Post, not at Edit: the peer changes the row while it is being
// edited here. Row 1 is set to 9 there and 5 is refused here; row 2 is deleted there and its edit
// is refused with the other code. After Refresh one row is left, holding 9.
TEST_P(TwoProgramsTest, AnotherProgramsEditOfTheRowBeingEditedIsRefusedHereAndKept) {
  Table t(alias, "simulations");
  t.Open();
  t.First();
  t.Edit();
  t.FieldByName("v").SetAsInteger(5);
  EXPECT_EQ(Wait(Start({"set", alias, "simulations", "1", "9"})), 0);
  EXPECT_EQ(Code(t), errRecordChanged);
  t.Cancel();
  t.Last();
  t.Edit();
  t.FieldByName("v").SetAsInteger(5);
  EXPECT_EQ(Wait(Start({"delete", alias, "simulations", "2"})), 0);
  EXPECT_EQ(Code(t), errRecordDeleted);
  t.Cancel();
  t.Refresh();
  ASSERT_EQ(t.RecordCount(), 1);
  t.First();
  EXPECT_EQ(t.FieldByName("v").AsInteger(), 9);
}

// The lambda gives readable endings, as in Places/TwoProgramsTest.<name>/Folder, in place of
// parameter numbers.
INSTANTIATE_TEST_SUITE_P(Places, TwoProgramsTest, testing::Values(Where::Folder, Where::Server),
                         [](const auto& info) { return info.param == Where::Folder ? "Folder" : "Server"; });

// On a server: what another program sees of this one's changes and record locks.
class ServerProgramsTest : public TwoProgramsTest {};

TEST_P(ServerProgramsTest, AnotherProgramsCommitMovesTheChangeStampAndShowsAtRefresh) {
  Table t(alias, "simulations");
  t.Open();
  const long long before = TableChangeStamp(alias, "simulations");
  EXPECT_EQ(Wait(Start({"append", alias, "simulations", "2", "7"})), 0);
  EXPECT_EQ(TableChangeStamp(alias, "simulations"), before + 2);
  t.Refresh();
  // The two rows from SetUp and the two from the other program.
  EXPECT_EQ(t.RecordCount(), 4);
}

TEST_P(ServerProgramsTest, RecordLocksHoldAcrossProgramsUntilTheHolderStops) {
  ASSERT_TRUE(KeepsRecordLocks(alias));
  // The peer makes this file once it has the lock, so the test waits for the file, for about ten
  // seconds at most, and not for a guessed time.
  const std::string marker = home.path() / "locked";
  pid_t holder = Start({"lock", alias, "dsver", "3", marker});
  for (int i = 0; i < 1000 && !std::filesystem::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(marker));
  // The name differs from the holder's in case and extension and must still mean the same lock.
  EXPECT_FALSE(TryLockRecord(alias, "DSVER.db", "3"));
  EXPECT_TRUE(TryLockRecord(alias, "dsver", "4"));
  EXPECT_TRUE(TryLockRecord(alias, "dsver", "4"));  // had already
  // With exit code 3 the peer says that it could not get the lock, here because this process holds
  // record 4.
  EXPECT_EQ(Wait(Start({"lock", alias, "dsver", "4", marker + "2"})), 3);
  // Stopped without a word: its connection ends, and the server frees what it held.
  kill(holder, SIGKILL);
  Wait(holder);
  bool had = false;
  // The server may notice the ended connection a little later than the kill, so the lock is tried
  // for up to about five seconds.
  for (int i = 0; i < 500 && !(had = TryLockRecord(alias, "dsver", "3")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(had);
  // Locks are not counted: record 4 was taken twice above, yet the first unlock frees it and the
  // second finds nothing to free.
  EXPECT_TRUE(UnlockRecord(alias, "dsver", "4"));
  EXPECT_FALSE(UnlockRecord(alias, "dsver", "4"));
  pid_t next = Start({"lock", alias, "dsver", "4", marker + "3"});
  for (int i = 0; i < 1000 && !std::filesystem::exists(marker + "3"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(marker + "3"));
  // Taking the marker away is the peer's signal to finish, so it must come before the Wait.
  std::filesystem::remove(marker + "3");
  EXPECT_EQ(Wait(next), 0);
}

TEST_P(ServerProgramsTest, EachRunSeesTheTablesAsDefinedThenWhateverItKeptBefore) {
  // Each run keeps the definitions it read for the next; a table redefined between runs, or a kept
  // file that makes no sense, must not show the table as it was.
  const std::filesystem::path kept = std::filesystem::path(AliasFile()).parent_path() / "server-definitions";
  // Gives the peer's one line of output: name:type:size:required and a space for each field.
  auto fields = [&] {
    int fd = -1;
    const pid_t p = Start({"fields", alias, "simulations"}, &fd);
    const std::string out = Read(fd);
    EXPECT_EQ(Wait(p), 0);
    return out;
  };
  const std::string autoInc = "Simnum:" + std::to_string(int(FT::AutoInc)) + ":0:0 ";
  // Stops before the required flag, so the same start serves for 0 now and for 1 after the second
  // Restructure.
  const std::string v = "v:" + std::to_string(int(FT::Long)) + ":0:";
  // The first run has nothing kept for this schema; the second finds what the first left. Both
  // must answer the same.
  EXPECT_EQ(fields(), autoInc + v + "0 \n");
  EXPECT_EQ(fields(), autoInc + v + "0 \n");
  ASSERT_TRUE(std::filesystem::exists(kept));
  AddField(alias, "simulations", Field("w", FT::Alpha, 8));
  const std::string w = "w:" + std::to_string(int(FT::Alpha)) + ":";
  EXPECT_EQ(fields(), autoInc + v + "0 " + w + "8:0 \n");
  // Only a field's size, then only whether it is required.
  Restructure(alias, "simulations", {Field("Simnum", FT::AutoInc), Field("v", FT::Long), Field("w", FT::Alpha, 12)},
              {Primary("Simnum")});
  EXPECT_EQ(fields(), autoInc + v + "0 " + w + "12:0 \n");
  Restructure(alias, "simulations",
              {Field("Simnum", FT::AutoInc), Field("v", FT::Long, 0, true), Field("w", FT::Alpha, 12)},
              {Primary("Simnum")});
  EXPECT_EQ(fields(), autoInc + v + "1 " + w + "12:0 \n");
  const std::string now = autoInc + v + "1 " + w + "12:0 \n";
  std::string good;
  {
    std::ifstream in(kept);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The first line with its newline, so that some of the texts below begin correctly and go wrong
  // only afterwards.
  const std::string header = good.substr(0, good.find('\n') + 1);
  // From nothing at all to almost right: an empty file, a foreign one, a good header with broken
  // lines, the file cut in half, and the whole file with a stray line at its end.
  for (const std::string& text :
       {std::string(), std::string("nonsense\n"), header + "S\tx\n", header + "S\ta\tb\tnot a number\n",
        header + "T\tsimulations\n", good.substr(0, good.size() / 2), good + "X\n"}) {
    SCOPED_TRACE(text.substr(0, 60));
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the next run starts.
    std::ofstream(kept, std::ios::trunc) << text;
    EXPECT_EQ(fields(), now);
  }
}

TEST_P(ServerProgramsTest, EachKindOfChangeToTheTablesIsSeenByTheNextRun) {
  // What a run kept is taken only while the schema is as it was: every kind of change must show, and
  // a kept file from before a change must not bring the old tables back.
  const std::filesystem::path kept = std::filesystem::path(AliasFile()).parent_path() / "server-definitions";
  // A peer that fails gives "(none)", which is what a table that does not exist must lead to.
  auto fields = [&](const std::string& table) {
    int fd = -1;
    const pid_t p = Start({"fields", alias, table}, &fd);
    const std::string out = Read(fd);
    return Wait(p) == 0 ? out : "(none)";
  };
  // Changes the schema by plain SQL in a session of its own, past the engine's table functions, as
  // someone with a database tool might.
  auto byHand = [&](const std::string& sql) {
    detail::ServerSession s(TestServer());
    s.ExecScript("SET search_path = " + detail::QuoteServerIdent(alias) + "; " + sql);
  };
  const std::string along = ":" + std::to_string(int(FT::Long)) + ":0:0 ";
  const std::string alpha = ":" + std::to_string(int(FT::Alpha)) + ":";
  EXPECT_EQ(fields("simulations"), "Simnum:" + std::to_string(int(FT::AutoInc)) + ":0:0 v" + along + "\n");
  // The kept file from before all the cases. It is put back after each change, as an old file that
  // must not be believed.
  std::string first;
  {
    std::ifstream in(kept);
    first.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(first.empty());
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string table, seen;
  };
  // The order matters: each case starts from the tables the one before it left. pens is made,
  // gains b, has b's size stored as 9, and is dropped, then made again to vanish with the remade
  // collection.
  const std::vector<Case> cases = {
      {"made", [&] { CreateTable(alias, "pens", {Field("a", FT::Long)}, {}, false); }, "pens", "a" + along + "\n"},
      {"redefined", [&] { AddField(alias, "pens", Field("b", FT::Alpha, 6)); }, "pens",
       "a" + along + "b" + alpha + "6:0 \n"},
      {"its definitions alone",
       [&] {
         // Only the stored definitions are written, with 9 in place of 6 for b; no AddField or
         // Restructure is involved, and the next run must still see it.
         detail::Connection& c = detail::Connection::ForAlias(alias);
         detail::Transaction t(c);
         detail::StoreMeta(c, "pens", {Field("a", FT::Long), Field("b", FT::Alpha, 9)}, {}, c.schema());
         t.Commit();
       },
       "pens", "a" + along + "b" + alpha + "9:0 \n"},
      {"dropped", [&] { DeleteTable(alias, "pens"); }, "pens", "(none)"},
      {"made by hand", [&] { byHand("CREATE TABLE sheds (_px_key bigint PRIMARY KEY, c bigint)"); }, "sheds",
       "c" + along + "\n"},
      {"dropped by hand", [&] { byHand("DROP TABLE sheds"); }, "sheds", "(none)"},
      {"made once more", [&] { CreateTable(alias, "pens", {Field("a", FT::Long)}, {}, false); }, "pens",
       "a" + along + "\n"},
      {"the whole collection made again",
       [&] {
         // The schema is made afresh from the folder, which has no pens, so that table must be
         // gone.
         CopyToServer(TestServer(), {{alias, "pxwdata"}}, true);
       },
       "pens", "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fields(c.table);  // what the run before the change saw is kept
    c.change();
    EXPECT_EQ(fields(c.table), c.seen);
    std::ofstream(kept, std::ios::trunc) << first;
    EXPECT_EQ(fields(c.table), c.seen);
  }
}

TEST_P(ServerProgramsTest, ChangesToTwoTablesInOneTransactionLeaveAnotherProgramsChangeGoingOn) {
  // Here a table is changed, then another program changes a second one, then this program changes the
  // second one too: the other program must not wait for this transaction, which waits for it.
  CreateTable(alias, "pens", {Field("a", FT::Long)}, {}, false);
  detail::Connection& c = detail::Connection::ForAlias(alias);
  detail::Transaction t(c);
  AddField(alias, "simulations", Field("w", FT::Long));
  const pid_t other = Start({"addfield", alias, "pens", "b"});
  int status = -1;
  // With WNOHANG, waitpid gives 0 and leaves status alone while the child runs. A status still at
  // -1 after the loop therefore means that about ten seconds passed without an end.
  for (int i = 0; i < 1000 && waitpid(other, &status, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (status == -1) {
    // Otherwise the peer would be left behind, waiting for the transaction still open here.
    kill(other, SIGKILL);
    Wait(other);
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program waited";
  AddField(alias, "pens", Field("c", FT::Long));
  t.Commit();
  std::vector<std::string> names;
  for (const FieldDef& f : ReadFieldDefs(alias, "pens")) names.push_back(f.name);
  // b stands between a and c, so the field added here was put on top of the other program's
  // committed change and did not overwrite it.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ReadFieldDefs(alias, "simulations").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Places, ServerProgramsTest, testing::Values(Where::Server),
                         [](const auto&) { return "Server"; });
