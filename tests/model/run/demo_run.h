#pragma once
// Whole runs in a test: the demo collection in the test's own home, the program's current folder in
// that home too (nothing is to go there), and every box answered as the test chose (others with the
// batch service's answer: Ignore where a box offers it, else its default). A test that replaces the day's biology does so in its own record's services.

#include <filesystem>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/daily_loop.h"
#include "model/run/data_modules.h"
#include "model/run/run_sequence.h"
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
  void TearDown() override { std::filesystem::current_path(previousFolder_); }

  // A whole run of demo data set dsnum in the record and data modules given, which the test can read
  // afterwards; false when the data set is missing or the run did not complete.
  static bool RunDataSet(int64_t dsnum, TModelVar& mv, TModelDataModules& modules) {
    modules.Create(mv);
    return modules.Base().PorvexDataSet.Locate("DSNum", {dsnum}) &&
           RunPorvexModel(mv, modules.Environment()) == TRunEnd::Completed;
  }

  // The collection's diets come from NC, whose programs are in codeFolder.
  static void UseNCDiets(const std::string& codeFolder) {
    db::Table setup("pxwsystem", "pxsetup");
    setup.Open();
    setup.Edit();
    setup.FieldByName("FeedFormPkg").SetAsString("NC");
    setup.Post();
    db::Table cfg("pxwsetup", "nccfg");
    cfg.Open();
    cfg.Edit();
    cfg.FieldByName("CodeDir").SetAsString(codeFolder);
    cfg.Post();
  }

  static int Rows(const char* table) {
    db::Table t("pxwdata", table);
    t.Open();
    return t.RecordCount();
  }
  std::filesystem::path RunFolder() const { return home.path() / "run"; }
  // Where run simnum's log files are: a folder of its own in the data folder's log folder.
  std::filesystem::path RunLogs(int simnum) const {
    return std::filesystem::path(folders.pxwdata) / "logs" / std::to_string(simnum);
  }

  database::CollectionFolders folders;
  AnsweringDialogs answers;
  ::dialogs::DialogServiceScope answersScope{answers};

private:
  std::filesystem::path previousFolder_;
};

}  // namespace sidra::testing
