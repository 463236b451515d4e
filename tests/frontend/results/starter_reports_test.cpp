// The starter reports the collection's report store ships: every one a sound layout, listed in a
// folder the report list shows, reading only fields the model's report tables have.

#include "tests/frontend/results/results_fixture.h"

#include "database/reference.h"
#include "platform/db/query.h"
#include "platform/report/data.h"
#include "platform/report/document.h"
#include "platform/report/export.h"
#include "platform/report/qt/render.h"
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
    for (const auto& band : layout.bands)
      for (const auto& e : band.elements)
        EXPECT_EQ(e.text.find("m2"), std::string::npos) << e.text;  // the unit is written m²
    if (!catalogue.Fields(layout.data.table)) continue;             // a table these runs do not write
    EXPECT_EQ(report::CheckLayoutData(layout, catalogue), std::vector<std::string>{});
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

int64_t RowsOfRun(const std::string& table, int64_t run) {
  db::Query q("pxwdata");
  q.SQL.Add("select count(*) as n from \"" + table + ".db\" where simnum = :s");
  q.ParamByName("s").SetAsInteger(run);
  q.Open();
  return q.FieldByName("n").AsInteger();
}

size_t DetailOccurrences(const report::Layout& layout, const report::ReportRun& run) {
  report::BandStream stream(layout, run);
  report::BandOccurrence o;
  size_t n = 0;
  while (stream.Next(o)) n += o.band->kind == report::BandKind::Detail;
  return n;
}

TEST_F(ResultsTest, EveryStarterReportOfOneRunAmongSeveralHasItsRowsOnce) {
  // Two runs of each data set: the later run of each is reported while the earlier one is stored too.
  std::vector<int64_t> runs;
  for (int dsnum : {shelltest::kDemoGrower, shelltest::kDemoSow, shelltest::kDemoGrower, shelltest::kDemoSow})
    runs.push_back(Run(dsnum));
  const report::AliasCatalogue catalogue("pxwdata");
  int checked = 0;
  for (const auto& r : database::detail::StarterReports()) {
    SCOPED_TRACE(r.name);
    const report::Layout layout = report::LoadLayout(r.name, std::nullopt, report::kReportStoreAlias, &catalogue);
    if (!catalogue.Fields(layout.data.table)) continue;
    const auto run = std::find_if(runs.rbegin(), runs.rend(),
                                  [&](int64_t n) { return RowsOfRun(layout.data.table, n) > 0; });
    if (run == runs.rend()) continue;  // a buyer these runs do not have
    const int64_t rows = RowsOfRun(layout.data.table, *run);
    report::ReportRun of;
    of.alias = "pxwdata";
    of.params["simnum"] = db::Variant(*run);

    EXPECT_EQ(DetailOccurrences(layout, of), size_t(rows));
    const report::Pages pages = report::Paginate(layout, of);
    const std::string pdf = File("starter.pdf");
    PrintToPdf toPdf(pdf);
    ASSERT_TRUE(report::PrintPages(pages, toPdf));
    EXPECT_EQ(PdfPages(pdf), int(pages.pages.size()));

    // The sheet holds the bands printed once and one row per day of the run.
    report::Layout withoutDetail = layout;
    const auto detail = [](const report::Band& b) { return b.kind == report::BandKind::Detail; };
    std::erase_if(withoutDetail.bands, detail);
    for (report::Section& s : withoutDetail.sections) std::erase_if(s.bands, detail);
    const size_t once = report::BuildSheet(withoutDetail, of).rows.size();
    const report::Sheet sheet = report::BuildSheet(layout, of);
    EXPECT_EQ(sheet.rows.size(), once + size_t(rows));
    report::WriteCsv(sheet, File("starter.csv"));
    const std::string csv = FileText(File("starter.csv"));
    EXPECT_EQ(size_t(std::count(csv.begin(), csv.end(), '\n')), sheet.rows.size());
    report::WriteXlsx(sheet, File("starter.xlsx"));
    EXPECT_EQ(ReadXlsx(File("starter.xlsx")).size(), sheet.rows.size());
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace resultstest
