// The run error report screen, the table-style reports screen and the about box.

#include "tests/frontend/results/results_fixture.h"

#include <QTableWidget>

#include "frontend/results/about.h"
#include "frontend/results/errorreport.h"
#include "frontend/results/nsrep.h"
#include "platform/registry/registry.h"

namespace resultstest {
namespace {

// Checks the smaller results screens by changing stored rows, opening the screen and reading its
// widgets, printed pages or exported file. The screen tests make real runs through the main
// window's command, then ScreensTest's helpers add error rows or alter the table catalogue before
// the screen loads them. Answers to file and message dialogs are queued in the script before the
// click that needs them. Name splitting, the about box and the pages of a data set check need no
// run and are called directly.
TEST(TableStyleReports, FieldNamesSplitAtTheirLastTwoUnderscores) {
  struct Case {
    const char* field;
    results::SplitName split;
  };
  // Up to two numeric parts at the end become the indexes, the part before them is the name, and
  // anything further left is dropped. So "x_y_3" gives name "y" and index "3", while "cum_feed"
  // has no number at its end and keeps just "feed".
  const Case cases[] = {{"lwt_1_2", {"lwt", "1", "2"}}, {"lwt_1", {"lwt", "1", ""}},
                        {"cum_feed", {"feed", "", ""}}, {"x_y_3", {"y", "3", ""}},
                        {"raged", {"raged", "", ""}},   {"p2clpn_percent_1", {"percent", "1", ""}}};
  for (const Case& c : cases) {
    const results::SplitName s = results::SplitFieldName(c.field);
    EXPECT_EQ(s.name, c.split.name) << c.field;
    EXPECT_EQ(s.index1, c.split.index1) << c.field;
    EXPECT_EQ(s.index2, c.split.index2) << c.field;
  }
}

class ScreensTest : public ResultsTest {
protected:
  // Writes straight to the table, so a screen that is already open has to be activated again
  // before it shows the row.
  static void AddError(int64_t simnum, const std::string& text) {
    db::Table t("pxwdata", "errors.db");
    t.Open();
    t.Append();
    t.FieldByName("SIMNUM").SetAsInteger(simnum);
    t.FieldByName("ErrorText").SetAsString(text);
    t.Post();
  }
  // Changes a table's existing catalogue row: kind decides the view that lists it, and dictionary
  // whether it may be listed at all. A failed ASSERT leaves this helper but not the calling test,
  // which goes on with the failure recorded.
  static void Catalogue(const std::string& table, const std::string& kind, bool dictionary) {
    db::Table t("pxwreportsetup", "outputtable.DB");
    t.Open();
    ASSERT_TRUE(t.Locate("OutputTableName", {db::Variant(table)})) << table;
    t.Edit();
    t.FieldByName("StandardorNonStandard").SetAsString(kind);
    t.FieldByName("SendInfoToRtField").SetAsBoolean(dictionary);
    t.Post();
  }
};

TEST_F(ScreensTest, TheErrorReportListsOnlyRunsWithErrorsAndPrintsTheChosenOnes) {
  const int64_t grower = Run(shelltest::kDemoGrower);
  const int64_t sow = Run(shelltest::kDemoSow);
  // Clears whatever errors the two runs stored themselves, so that the counts below rest on
  // AddError's rows alone.
  db::Query clear("pxwdata");
  clear.SQL.Add("delete from errors");
  clear.ExecSQL();
  AddError(grower, "Pen 1 too small for the pigs");
  AddError(grower, "Diet G2 short of lysine");
  auto* screen = dynamic_cast<results::TErrorReportFm*>(window->OpenScreen("TErrorReportFm"));
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->RunGrid->rowCount(), 1);  // the sow run has no errors
  EXPECT_EQ(screen->SimNumAt(0), grower);
  EXPECT_EQ(screen->ErrorGrid->rowCount(), 2);
  EXPECT_EQ(screen->ErrorGrid->item(1, 0)->text(), "Diet G2 short of lysine");

  AddError(sow, "Sow too light at mating");
  // The screen was filled before the sow's error was added; activating it again reads the list
  // afresh.
  screen->FormActivate();
  ASSERT_EQ(screen->RunGrid->rowCount(), 2);
  EXPECT_EQ(screen->SimNumAt(0), sow);  // newest first
  // The search moves the grid's current row from the sow run to the GROWER run, whatever the case
  // of the letters typed. Printing follows that row, which is why the sow's error must be missing
  // from the PDF.
  screen->SearchEd->setText("gr");
  EXPECT_EQ(screen->SimNumAt(screen->RunGrid->currentRow()), grower);
  screen->PrintbtnClick();
  ASSERT_TRUE(screen->LastPreview);
  EXPECT_EQ(screen->LastPreview->viewer()->ZoomPercent(), 100);
  PrintToPdf pdf(File("errors.pdf"));
  report::PrintPages(screen->LastPreview->viewer()->pages(), pdf);
  const std::string text = PdfText(File("errors.pdf"));
  EXPECT_NE(text.find("Pen 1 too small for the pigs"), std::string::npos) << text;
  EXPECT_EQ(text.find("Sow too light"), std::string::npos);
  EXPECT_NE(text.find("GROWER"), std::string::npos);
  Picture(screen, "error_report");
}

TEST_F(ScreensTest, TheTableStyleScreenListsTheViewsTablesAndExportsTheirRows) {
  Run(shelltest::kDemoGrower);
  Catalogue("g1", "Non-Standard", true);
  Catalogue("bsow", "Non-Standard", true);

  // Non-standard like g1 and valid for a grower run, but not sent to the dictionary, so it must be
  // missing from the list. The sow table bsow is missing for the other reason, the kind of run.
  Catalogue("g13es", "Non-Standard", false);
  auto* screen = dynamic_cast<results::TNSRepFM*>(window->OpenScreen("TNSRepFM"));
  ASSERT_NE(screen, nullptr);
  // A grower run: no sow table; only tables sent to the dictionary.
  EXPECT_EQ(screen->buildlistofvalidtables(results::TReportView::NonStandard), std::vector<std::string>{"g1"});
  // The shipped standard tables of a grower run, its daily feeding tables and dietary requirements
  // among them: none of the sow's (pregnancy, lactation, mating, sow and piglet days).
  const std::vector<std::string> daily{"g3", "g4", "g5", "gf", "g6", "g7", "gl", "g14", "g15"};
  std::vector<std::string> standard{"g2buyer1", "g2buyer2", "g2buyer3", "es", "g2es"};
  // Copied before the daily tables are added, because in the view of both kinds g1 stands between
  // the first five standard tables and the daily ones. The order is part of what is compared.
  std::vector<std::string> both = standard;
  standard.insert(standard.end(), daily.begin(), daily.end());
  EXPECT_EQ(screen->buildlistofvalidtables(results::TReportView::Standard), standard);
  both.push_back("g1");
  both.insert(both.end(), daily.begin(), daily.end());
  EXPECT_EQ(screen->buildlistofvalidtables(results::TReportView::Both), both);
  ASSERT_EQ(screen->SelectTableLb->count(), 1);
  ASSERT_TRUE(screen->Shown().Active());
  // Counted before the export, as the file must hold one line for each of these rows below its
  // headings.
  const int rows = screen->Shown().RecordCount();
  EXPECT_GT(rows, 10);

  const std::string file = File("g1.csv");
  script.ExpectFile(file);
  script.ExpectMessage();
  screen->SystemNamesCB->setChecked(true);
  screen->ExportGenBtnClick();
  EXPECT_EQ(script.MessageTexts().back(), "Export complete.");
  const std::string csv = FileText(file);
  std::vector<std::string> lines;
  // Takes only text that ends in a carriage return and line feed, and steps two characters past
  // each. An unfinished last line would not be counted, so the line count also proves that the
  // last row is ended.
  for (size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(csv.substr(at, end - at));
  ASSERT_EQ(int(lines.size()), 3 + rows);                        // three heading lines
  EXPECT_EQ(lines[0].rfind("raged,lwt_1,", 0), 0u) << lines[0];  // the system columns left out
  // A search fixed at position 0 tests the start of the line. The units line must not begin with
  // an empty cell followed by kg, yet must hold kg somewhere.
  EXPECT_EQ(lines[2].rfind(",kg,", 0) == std::string::npos, true);
  EXPECT_NE(lines[2].find("kg"), std::string::npos) << lines[2];
  EXPECT_NE(lines.back().back(), ',');

  // Another view lists its tables and opens the first.
  screen->ViewGrpClick(results::TReportView::Standard);
  ASSERT_GE(screen->SelectTableLb->count(), 1);
  EXPECT_EQ(screen->SelectTableLb->item(0)->text(), "g2buyer1");
  Picture(screen, "table_style_reports");
}

TEST_F(ScreensTest, TheAboutBoxShowsTheRegistryValuesAndALightColourEachTime) {
  // Just two values are written. The labels of values not written must come out empty, apart from
  // the "v " that is put before a version number.
  registry::WriteRegistryString(registry::RootKey::CurrentUser, "Porvex", "SidraBuildVersion", "1.2.3");
  registry::WriteRegistryString(registry::RootKey::CurrentUser, "Porvex", "SowModel", "Yes");
  results::TfrmAbout about;
  // One showing draws three channels in the order red, green, blue. The first takes 128, 255, 200
  // and the second 130, 131, 132, so the two colours are sure to differ.
  std::vector<int> channels{128, 255, 200, 130, 131, 132};
  size_t next = 0;
  about.LightChannel = [&] { return channels[next++ % channels.size()]; };
  about.FormShow();
  EXPECT_EQ(about.VersionLbl->text(), "2010.6");
  EXPECT_EQ(about.ModelVersionLbl->text(), "v 1.2.3");
  EXPECT_EQ(about.ModelSowModelLbl->text(), "Yes");
  EXPECT_EQ(about.TarvixVersionLbl->text(), "v ");
  EXPECT_EQ(about.ModelMineralLbl->text(), "");
  const QColor first = about.TopPanel->palette().color(QPalette::Window);
  EXPECT_EQ(first, QColor(128, 255, 200));
  about.FormShow();
  EXPECT_NE(about.TopPanel->palette().color(QPalette::Window), first);
  // This box keeps its own source of channels. As its colours are not known beforehand, it is
  // shown 20 times and just the lower bound of 128 is checked.
  results::TfrmAbout real;
  for (int i = 0; i < 20; ++i) {
    real.FormShow();
    const QColor c = real.TopPanel->palette().color(QPalette::Window);
    EXPECT_GE(std::min({c.red(), c.green(), c.blue()}), 128);
  }
}

}  // namespace
}  // namespace resultstest

namespace resultstest {
namespace {

TEST_F(ScreensTest, ADataSetCheckShowsItsErrorReportAsAPrintedReport) {
  shell::TGenErrReport errors;
  errors.ClientCode = "DEMO";
  errors.DataSetName = "GROWER";
  errors.AddErrorLine("Starting age must be 21 days");
  for (int i = 0; i < 80; ++i) errors.AddErrorLine("<b>Error:</b> line " + std::to_string(i));
  const report::Pages pages = results::DataSetErrorReportPages(errors);
  ASSERT_GT(pages.pages.size(), 1u);  // every line, over as many pages as they need
  std::string text;
  for (const auto& page : pages.pages)
    for (const auto& item : page.items) text += item.text + "\n";
  EXPECT_NE(text.find("Error report for: DEMO        GROWER"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("PORVEX   ERROR   REPORT"), std::string::npos);
  EXPECT_NE(text.find("line 79"), std::string::npos);

  // The call hands back no window, so it is looked for among the application's top-level windows
  // by its object name. Hidden ones are passed over, and it is closed at the end so that it does
  // not stay open for later tests.
  shell::ShowErrorReport(errors);
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "GenErrReportfm" && w->isVisible()) shown = w;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle(), "Generate Error Report");
  shown->close();
}

}  // namespace
}  // namespace resultstest
