#pragma once
// The test run's database server (PORVEX_TEST_PG), and copies of a folder's tables made there.

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/aliases.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"

// The server's connection string; empty when the run has none.
inline std::string TestServer() {
  const char* s = std::getenv("PORVEX_TEST_PG");
  return s ? s : "";
}

// The tables of an alias (pxwdata unless told) copied to a fresh schema on the server, named after the
// running test, the alias and this process, behind an alias of the same name; the schema is dropped
// when the object goes.
class ServerCopyOfData {
public:
  // `from` is the alias copied; `suffix` tells apart several copies of it in one test.
  explicit ServerCopyOfData(const std::string& server, const std::string& from = "pxwdata",
                            const std::string& suffix = "")
      : server_(server) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                             std::string(".") + testing::UnitTest::GetInstance()->current_test_info()->name();
    alias = "px" + std::to_string(std::hash<std::string>()(test) % 1000000007) + "_" + std::to_string(getpid()) +
            (from == "pxwdata" ? "" : "_" + from) + suffix;
    db::CopyToServer(server, {{alias, from}}, true);
    db::AddAlias({alias, "POSTGRESQL", "", server});
  }
  ~ServerCopyOfData() {
    try {
      db::detail::ServerSession s(server_);
      s.ExecScript("DROP SCHEMA IF EXISTS " + db::detail::QuoteServerIdent(alias) + " CASCADE");
    } catch (const std::exception&) {
    }
  }
  ServerCopyOfData(const ServerCopyOfData&) = delete;
  ServerCopyOfData& operator=(const ServerCopyOfData&) = delete;
  std::string alias;  // also the schema

private:
  std::string server_;
};
