#pragma once
// Whole runs in a test: the demo collection in the test's own home, the program's current folder
// (where a run's log file goes) in that home too, every box answered as the test chose (others with
// their default), and the model's own day biology back after the test.

#include <filesystem>

#include "database/collection.h"
#include "model/run/daily_loop.h"
#include "platform/db/table.h"
#include "tests/model/run/answering_dialogs.h"
#include "tests/support/temp_home.h"

namespace sidra::testing {

class DemoRun : public testsupport::HomeTest {
protected:
  void SetUp() override {
    folders = database::CreateCollection(home.folder("collection").string());
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(home.folder("run"));
  }
  void TearDown() override {
    SetDayBiology({});
    std::filesystem::current_path(previousFolder_);
  }

  static int Rows(const char* table) {
    db::Table t("pxwdata", table);
    t.Open();
    return t.RecordCount();
  }
  std::filesystem::path RunFolder() const { return home.path() / "run"; }

  database::CollectionFolders folders;
  AnsweringDialogs answers;
  ::dialogs::DialogServiceScope answersScope{answers};

private:
  std::filesystem::path previousFolder_;
};

}  // namespace sidra::testing
