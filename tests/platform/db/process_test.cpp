#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "tests/platform/db/db_fixture.h"

extern char** environ;

using namespace db;
using FT = FieldType;

namespace {

pid_t Start(const std::vector<std::string>& args, int* out = nullptr) {
  std::vector<char*> argv;
  std::string peer = std::string(PORVEX_BIN_DIR) + "/db_peer";
  argv.push_back(peer.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  int fds[2] = {-1, -1};
  if (out) {
    EXPECT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
  }
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, peer.c_str(), &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  if (out) {
    close(fds[1]);
    *out = fds[0];
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
  pid_t p = Start({"count", data, "SIMULATIONS.db"}, &fd);
  std::string out = Read(fd);
  EXPECT_EQ(Wait(p), 0);
  EXPECT_EQ(out, "2 2\n");
  // And the other way round: the counter read here shows the run the other program made.
  long long before = LastAutoIncValue("pxwdata", "simulations");
  EXPECT_EQ(Wait(Start({"append", data, "simulations", "1", "7"})), 0);
  EXPECT_EQ(LastAutoIncValue("pxwdata", "simulations"), before + 1);
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 3);
}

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
  EXPECT_EQ(TableChangeStamp("pxwdata", "simulations"), before + 2);
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 3);
  t.Last();
  EXPECT_EQ(t.FieldByName("v").AsInteger(), 7);
}
