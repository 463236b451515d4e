// The starter reports the collection's report store ships: every one a sound layout, listed in a
// folder the report list shows, reading only fields the model's report tables have.

#include "tests/frontend/results/results_fixture.h"

#include "database/reference.h"
#include "platform/report/data.h"
#include "platform/report/document.h"
#include "platform/report/store.h"

namespace resultstest {
namespace {

TEST_F(ResultsTest, EveryStarterReportIsStoredAndReadsWhatTheModelWrites) {
  Run(shelltest::kDemoGrower);
  Run(shelltest::kDemoSow);
  const report::AliasCatalogue catalogue("pxwdata");
  ASSERT_FALSE(database::detail::StarterReports().empty());
  int checked = 0;
  for (const auto& r : database::detail::StarterReports()) {
    SCOPED_TRACE(r.name);
    const auto item = report::FindLayout(r.name);
    ASSERT_TRUE(item);
    EXPECT_GE(item->folderId, 1);
    const report::Layout layout = report::LoadLayout(r.name);
    EXPECT_EQ(layout.name, r.name);
    EXPECT_NE(layout.FindBand(results::kHeaderBand), nullptr);
    if (!catalogue.Fields(layout.data.table)) continue;  // a table these runs do not write
    EXPECT_EQ(report::CheckLayoutData(layout, catalogue), std::vector<std::string>{});
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace resultstest
