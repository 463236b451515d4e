#pragma once
// Another program holding a table open: db_peer (tests/platform/db) started with "hold", until the
// object goes. The test's target depends on db_peer.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace testsupport {

class TableHolder {
public:
  // folder: the data folder; table as the engine takes it.
  TableHolder(const std::string& folder, const std::string& table, const std::filesystem::path& marker)
      : marker_(marker) {
    std::filesystem::remove(marker_);
    std::string peer = std::string(PORVEX_BIN_DIR) + "/db_peer";
    std::vector<std::string> args{peer, "hold", folder, table, marker_.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, peer.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    for (int i = 0; i < 1000 && !std::filesystem::exists(marker_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(marker_)) << "the holder did not open " << table;
  }
  ~TableHolder() { Release(); }
  TableHolder(const TableHolder&) = delete;
  TableHolder& operator=(const TableHolder&) = delete;

  // Lets the table go and waits for the holder to end.
  void Release() {
    if (pid_ <= 0) return;
    std::filesystem::remove(marker_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

private:
  std::filesystem::path marker_;
  pid_t pid_ = -1;
};

}  // namespace testsupport
