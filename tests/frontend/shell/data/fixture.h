#pragma once
// The demo collection in the test's own $PORVEX_HOME with the ranges module and the front end's main
// data module and memory tables open over it, messages answered by a script.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/collection.h"
#include "foundation/ranges/rcdm.h"
#include "frontend/shell/data/appcontext.h"
#include "frontend/shell/data/notices.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/saveall.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/support/server_database.h"
#include "tests/support/temp_home.h"

namespace shelltest {

inline constexpr int kDemoGrower = 1;
inline constexpr int kDemoSow = 2;

// The collection alone (for tests that start on it themselves).
class CollectionTest : public testsupport::HomeTest {
protected:
  // Table saving is a process-wide switch an earlier test's main window may have left on; each test
  // starts with it off, as a new process does.
  void SetUp() override {
    shell::DisableTableSaving();
    folders = database::CreateCollection((home.path() / "collection").string(), options);
  }
  // Rows of a table of an alias, counted whole.
  static int Rows(const std::string& alias, const std::string& table, const std::string& filter = "") {
    db::Table t(alias, table);
    if (!filter.empty()) {
      t.SetFilter(filter);
      t.SetFiltered(true);
    }
    t.Open();
    return t.RecordCount();
  }
  database::CollectionOptions options;  // how SetUp makes the collection
  database::CollectionFolders folders;
  // The program's context of the test's own (the modules put in it by the test or its start).
  shell::TAppContext context;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
};

// The collection with the modules open, and put in the context.
class ModuleTest : public CollectionTest {
public:
  std::string reportTable;

protected:
  void SetUp() override {
    CollectionTest::SetUp();
    ranges::initunit();
    dm = std::make_unique<shell::TPORVEXDMFM>();
    memory = std::make_unique<shell::TDMMemory>();
    context.PORVEXDMFM = dm.get();
    dm->Notices = &shell::MainWindowNotices(context);
    context.DMMemory = memory.get();
  }
  void TearDown() override {
    context.DMMemory = nullptr;
    memory.reset();
    context.PORVEXDMFM = nullptr;
    dm.reset();
    ranges::doneunit();
  }

  // Sets fields of the current row and posts it.
  static void Set(db::Dataset& t, const std::vector<std::pair<std::string, db::Variant>>& values) {
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }

  std::unique_ptr<shell::TPORVEXDMFM> dm;
  std::unique_ptr<shell::TDMMemory> memory;
};

// A fixture's collection with its tables on the test run's database server, in a database of the
// test's own; skipped when the run has no server.
template <class Fixture>
class OnServer : public Fixture {
protected:
  void SetUp() override {
    if (database_.server.empty()) GTEST_SKIP() << "no test server (PORVEX_TEST_PG)";
    this->options.server = database_.server;
    Fixture::SetUp();
  }
  void TearDown() override {
    if (!database_.server.empty()) Fixture::TearDown();
  }
  testsupport::ServerDatabase database_{"porvex_collection"};
};

}  // namespace shelltest
