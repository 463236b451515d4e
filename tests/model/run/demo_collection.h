#pragma once
// The demo data collection in the test's own $PORVEX_HOME, the shared data module open over it, and
// a silent state record that reads through it with its messages captured. Tests edit the demo rows
// in code to make the cases they need.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/collection.h"
#include "database/porvexdmbase.h"
#include "model/core/modelvar.h"
#include "model/run/run_context.h"
#include "platform/db/table.h"
#include "platform/dialogs/scripted.h"
#include "tests/model/core/message_capture.h"
#include "tests/support/temp_home.h"

namespace sidra::testing {

inline constexpr int kDemoGrower = 1;
inline constexpr int kDemoSow = 2;
inline constexpr int kDemoRecordedGrower = 5;  // climate read from the shipped recording
inline constexpr int kDemoRecordedSow = 6;

class DemoCollection : public testsupport::HomeTest {
protected:
  void SetUp() override {
    folders = database::CreateCollection((home.path() / "collection").string());
    dm = std::make_unique<database::Tporvexdmfmbase>();
    sidra::RunContext(*mv).porvexdmfmbase = dm.get();
    mv->SilentRun = true;
    mv->LogToFile = true;
  }

  // The data set becomes the current one, its detail tables on its rows.
  void Select(int dsnum) { ASSERT_TRUE(dm->PorvexDataSet.Locate("DSNum", {int64_t(dsnum)})) << dsnum; }

  // Sets fields of the current row of t and posts it.
  static void Set(db::Dataset& t, const std::vector<std::pair<std::string, db::Variant>>& values) {
    t.Edit();
    for (const auto& [field, value] : values) t.FieldByName(field).SetValue(value);
    t.Post();
  }

  bool Logged(const std::string& prefix) const {
    for (const auto& line : messages.log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  database::CollectionFolders folders;
  dialogs::ScriptedDialogs script;
  dialogs::DialogServiceScope scope{script};
  std::unique_ptr<database::Tporvexdmfmbase> dm;
  std::unique_ptr<TModelVar> mv = std::make_unique<TModelVar>();
  CapturedMessages messages{*mv};
};

}  // namespace sidra::testing
