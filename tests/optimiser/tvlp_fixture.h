#pragma once
// A fresh data collection (with the demo piggery) in the test's own $PORVEX_HOME, the data modules the
// optimiser creates, and dialogs that record every text and take each box's default.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "foundation/ranges/rcdm.h"
#include "optimiser/calllp.h"
#include "platform/db/structure.h"
#include "tests/model/run/answering_dialogs.h"
#include "tests/support/temp_home.h"

namespace tvlptest {

// Every box recorded, each answered with its default.
using RecordingDialogs = sidra::testing::AnsweringDialogs;

class TvlpTest : public testsupport::HomeTest {
protected:
  void SetUp() override {
    folders = database::CreateCollection((home.path() / "collection").string());
    scope = std::make_unique<dialogs::DialogServiceScope>(dialogs);
    ranges::initunit();
    dm = std::make_unique<database::Tporvexdmfmbase>();
    tvr = std::make_unique<tvlp::TtvrDMFM>();
    es = std::make_unique<tvlp::Testvxdmfm>();
  }
  void TearDown() override {
    es.reset();
    tvr.reset();
    dm.reset();
    ranges::doneunit();
    scope.reset();
  }

  std::unique_ptr<tvlp::TTarvixRun> MakeRun(std::vector<std::string> params = {"porvex", "1", "1"}) {
    return std::make_unique<tvlp::TTarvixRun>(*dm, *tvr, *es, std::move(params), view);
  }
  long long RunCounter() const { return db::LastAutoIncValue("pxwdata", "tvruns.db"); }

  // Sets fields of the current row of t and posts it.
  static void Set(db::Dataset& t, const std::vector<std::pair<std::string, db::Variant>>& values) {
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }
  // The demo piggery and its group g (1 females, 2 males) current.
  void SelectGroup(int g) {
    ASSERT_TRUE(dm->ClientTbl.Locate("CltNum", {int64_t(1)}));
    ASSERT_TRUE(dm->PiggeryTbl.Locate("TVNum", {int64_t(1)}));
    ASSERT_TRUE(dm->GrowerTbl.Locate("GRNum", {int64_t(g)}));
  }

  database::CollectionFolders folders;
  RecordingDialogs dialogs;
  std::unique_ptr<dialogs::DialogServiceScope> scope;
  std::unique_ptr<database::Tporvexdmfmbase> dm;
  std::unique_ptr<tvlp::TtvrDMFM> tvr;
  std::unique_ptr<tvlp::Testvxdmfm> es;
  tvlp::TRunView view;
};

}  // namespace tvlptest
