// sidra1 on a collection on a database server (the test run's own, PORVEX_TEST_PG): the same daily
// rows as on the disk, runs from many processes at once, and a server lost in the middle of a run.
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/server.h"
#include "tests/support/temp_home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using db::Variant;
using db::detail::ServerSession;

constexpr int kGrower = 1, kSow = 2;

// One collection with a home of its own (its aliases), on the disk or on the server.
struct Collection {
  fs::path home, data;
};

// A started sidra1 run, its output kept in a file.
struct Started {
  pid_t pid = -1;
  fs::path output;
  int Wait() const {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Output() const {
    std::ifstream in(output);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

class ServerRuns : public testsupport::HomeTest {
protected:
  void SetUp() override {
    const char* env = std::getenv("PORVEX_TEST_PG");
    if (!env) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    base_ = env;
    const std::string name = "porvex_runs_" + std::to_string(getpid());
    const size_t at = base_.find("/porvex?");
    ASSERT_NE(at, std::string::npos) << base_;
    server = base_.substr(0, at) + "/" + name + base_.substr(at + 7);
    ServerSession s(base_);
    s.ExecScript("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    s.ExecScript("CREATE DATABASE " + name);
    dbName_ = name;
  }
  void TearDown() override {
    setenv("PORVEX_HOME", home.path().c_str(), 1);
    if (dbName_.empty()) return;
    ServerSession s(base_);
    s.ExecScript("DROP DATABASE IF EXISTS " + dbName_ + " WITH (FORCE)");
  }

  // Starts program with args, PORVEX_HOME the collection's home, in folder, its output in a file.
  Started Start(const Collection& c, const std::string& program, const std::vector<std::string>& args,
                const fs::path& folder) {
    static int n = 0;
    Started r;
    r.output = home.path() / ("output-" + std::to_string(++n));
    setenv("PORVEX_HOME", c.home.c_str(), 1);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, r.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&io, 1, 2);
    posix_spawn_file_actions_addchdir_np(&io, folder.c_str());
    const std::string path = std::string(PORVEX_BIN_DIR) + "/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&r.pid, path.c_str(), &io, nullptr, argv.data(), environ) != 0) r.pid = -1;
    posix_spawn_file_actions_destroy(&io);
    setenv("PORVEX_HOME", home.path().c_str(), 1);
    return r;
  }

  Collection Make(const std::string& name, bool onServer) {
    Collection c{home.folder(name), {}};
    std::vector<std::string> args;
    if (onServer) args = {"--server", server};
    args.push_back((c.home / "collection").string());
    const Started init = Start(c, "porvex-init", args, c.home);
    EXPECT_EQ(init.Wait(), 0) << init.Output();
    c.data = c.home / "collection" / "user" / "pxdata";
    return c;
  }

  // sidra1 on data set dsnum as the front end starts it: the position file names it.
  Started Sidra1(const Collection& c, int dsnum) {
    std::ofstream(c.data / "porvex.pos") << dsnum << "\n";
    return Start(c, "sidra1", {"porvex"}, c.data);
  }

  std::string server;

private:
  std::string base_, dbName_;
};

using Rows = std::vector<std::vector<Variant>>;

// A table's rows in the order they were stored, without the row keys and the run's time stamps.
Rows DiskRows(const Collection& c, const std::string& table, std::vector<std::string>* columns = nullptr) {
  sqlite3* file = nullptr;
  Rows rows;
  if (sqlite3_open_v2((c.data / "porvex.sqlite").c_str(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(file);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(file, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &st, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<Variant> row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (columns && rows.empty()) columns->push_back(sqlite3_column_name(st, i));
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER: row.emplace_back(int64_t(sqlite3_column_int64(st, i))); break;
          case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
          case SQLITE_NULL: row.emplace_back(); break;
          default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
        }
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(file);
  return rows;
}

Rows ServerRows(ServerSession& s, const std::string& table) {
  Rows rows = s.Exec("SELECT * FROM pxwdata.\"" + table + "\" ORDER BY _px_key").rows;
  for (auto& row : rows) row.erase(row.begin());
  return rows;
}

// Every table of the collection's data folder and its number of rows.
std::map<std::string, size_t> DiskCounts(const Collection& c) {
  std::map<std::string, size_t> counts;
  sqlite3* file = nullptr;
  if (sqlite3_open_v2((c.data / "porvex.sqlite").c_str(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(file, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &st,
                       nullptr);
    std::vector<std::string> names;
    while (sqlite3_step(st) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(file);
    for (const std::string& n : names) counts[n] = DiskRows(c, n).size();
  }
  return counts;
}

int64_t Count(ServerSession& s, const std::string& sql) { return std::get<int64_t>(s.Exec(sql).rows.at(0).at(0)); }

// The demo grower and sow give the same daily rows, value for value, in the same order.
TEST_F(ServerRuns, TheDemoRunsGiveTheSameRowsAsOnTheDisk) {
  const Collection disk = Make("disk", false), office = Make("office", true);
  ServerSession s(server);
  for (const int dsnum : {kGrower, kSow}) {
    SCOPED_TRACE("data set " + std::to_string(dsnum));
    const auto before = DiskCounts(disk);
    for (const Collection* c : {&disk, &office}) {
      const Started r = Sidra1(*c, dsnum);
      ASSERT_EQ(r.Wait(), 0) << r.Output();
    }
    size_t compared = 0;
    for (const auto& [table, count] : DiskCounts(disk)) {
      const auto was = before.find(table);
      if ((was != before.end() && count == was->second) || table.rfind("_px", 0) == 0) continue;
      std::vector<std::string> columns;
      Rows want = DiskRows(disk, table, &columns);
      Rows got = ServerRows(s, table);
      ASSERT_EQ(got.size(), want.size()) << table;
      // The run's own time stamps differ, whatever the backend.
      for (size_t col = 0; col < columns.size(); ++col)
        if (columns[col].find("Stamp") != std::string::npos)
          for (size_t i = 0; i < want.size(); ++i) want[i][col] = got[i][col];
      EXPECT_EQ(got, want) << table;
      ++compared;
    }
    EXPECT_GE(compared, 5u);
  }
}

// Eight runs started at once each store all of their days.
TEST_F(ServerRuns, EightRunsAtOnceLoseNothing) {
  const Collection office = Make("office", true);
  ServerSession s(server);
  {
    const Started first = Sidra1(office, kGrower);
    ASSERT_EQ(first.Wait(), 0) << first.Output();
  }
  const int64_t days = Count(s, "SELECT count(*) FROM pxwdata.g1 WHERE simnum = (SELECT max(simnum) FROM pxwdata.g1)");
  ASSERT_GT(days, 10);
  const int64_t simulations = Count(s, "SELECT count(*) FROM pxwdata.simulations");
  std::vector<Started> runs;
  for (int i = 0; i < 8; ++i) runs.push_back(Start(office, "sidra1", {"porvex"}, office.data));
  for (const Started& r : runs) EXPECT_EQ(r.Wait(), 0) << r.Output();
  EXPECT_EQ(Count(s, "SELECT count(*) FROM pxwdata.simulations"), simulations + 8);
  const auto perRun = s.Exec("SELECT simnum, count(*) FROM pxwdata.g1 GROUP BY simnum ORDER BY simnum").rows;
  ASSERT_EQ(perRun.size(), 9u);
  for (const auto& row : perRun) EXPECT_EQ(row[1], Variant(days)) << "simulation " << std::get<int64_t>(row[0]);
}

// The server lost while a run waits to store its days: a clear error, exit 1, what was stored kept.
TEST_F(ServerRuns, AServerLostMidRunEndsItWithAClearErrorAndKeepsWhatWasStored) {
  const Collection office = Make("office", true);
  ServerSession s(server);
  {
    const Started first = Sidra1(office, kGrower);
    ASSERT_EQ(first.Wait(), 0) << first.Output();
  }
  const int64_t stored = Count(s, "SELECT count(*) FROM pxwdata.g1");
  // Another program holds the batch lock: the run waits at its first days.
  const int64_t key = db::detail::RecordLockKey("pxwdata", "", "\x01write");
  ASSERT_TRUE(s.TryLock(key));
  const Started r = Sidra1(office, kGrower);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool waiting = false;
  while (!waiting && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    waiting = Count(s,
                    "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
                    "pg_backend_pid() AND query LIKE 'SELECT pg_try_advisory_lock($1)%'") > 0;
  }
  ASSERT_TRUE(waiting) << r.Output();
  s.Exec(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
      "pg_backend_pid()");
  EXPECT_EQ(r.Wait(), 1) << r.Output();
  EXPECT_NE(r.Output().find("The connection to the database server " + server + " was lost"), std::string::npos)
      << r.Output();
  s.Unlock(key);
  EXPECT_EQ(Count(s, "SELECT count(*) FROM pxwdata.g1"), stored);
}

}  // namespace
