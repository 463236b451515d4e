#pragma once
// Whole runs in a test: the demo collection in the test's own home, the program's current folder in
// that home too (nothing is to go there), and every box answered as the test chose (others with the
// batch service's answer: Ignore where a box offers it, else its default). A test that replaces the day's biology does so in its own record's services.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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
  // A whole run of demo data set dsnum in a fresh record, each day's biology followed by watch (the
  // test's look at the day).
  static TRunEnd RunWatchingDays(int64_t dsnum, TModelVar& mv, TModelDataModules& modules,
                                 std::function<void(TModelVar&)> watch) {
    modules.Create(mv);
    EXPECT_TRUE(modules.Base().PorvexDataSet.Locate("DSNum", {dsnum}));
    mv.Services->DayBiology = [watch = std::move(watch)](TModelVar& m) {
      ModelDayBiology(m);
      watch(m);
    };
    return RunPorvexModel(mv, modules.Environment());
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

  static void SetFields(db::Dataset& t, const std::vector<std::pair<std::string, db::Variant>>& values) {
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }
  // The pens of the data set in hand at max °C by day and min by night all year: its grower pens when
  // asked, and its breeder pens of the codes named.
  static void HoldPens(database::Tporvexdmfmbase& base, double max, double min, bool growerPens,
                       const std::string& breederPens) {
    const std::vector<std::pair<std::string, db::Variant>> values{{"MAXSUM", max},
                                                                  {"MAXWIN", max},
                                                                  {"MINSUM", min},
                                                                  {"MINWIN", min}};
    if (growerPens)
      for (base.GHousTbl.First(); !base.GHousTbl.Eof(); base.GHousTbl.Next()) SetFields(base.GClimateTbl, values);
    for (base.BHouseTbl.First(); !base.BHouseTbl.Eof(); base.BHouseTbl.Next())
      if (breederPens.find(base.BHouseTbl.FieldByName("PENTYPCODE").AsString()) != std::string::npos)
        SetFields(base.BClimateTbl, values);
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
