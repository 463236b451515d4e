#pragma once
// A database of one test's own on the test run's database server (PORVEX_TEST_PG): made empty when
// the object is made, dropped when it goes.

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "platform/db/server.h"

namespace testsupport {

class ServerDatabase {
public:
  explicit ServerDatabase(const std::string& prefix) {
    const char* env = std::getenv("PORVEX_TEST_PG");
    if (!env) return;
    base_ = env;
    const size_t at = base_.find("/porvex?");
    if (at == std::string::npos) return;
    static int made = 0;
    name_ = prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(++made);
    db::detail::ServerSession s(base_);
    s.ExecScript("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    s.ExecScript("CREATE DATABASE " + name_);
    server = base_.substr(0, at) + "/" + name_ + base_.substr(at + 7);
  }
  ~ServerDatabase() {
    if (server.empty()) return;
    try {
      db::detail::ServerSession s(base_);
      s.ExecScript("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
    }
  }
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  std::string server;  // its connection string; empty when the run has no server

private:
  std::string base_, name_;
};

}  // namespace testsupport
