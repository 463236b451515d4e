// The report selection screen after demo runs of the main window: the run's first report, its pages,
// printed to PDF, exported to XLSX and CSV, the buttons at the ends of the list, and the report list
// of a sow run.

#include "tests/frontend/results/results_fixture.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <set>

#include "frontend/shell/data/saveall.h"
#include "platform/db/query.h"
#include "platform/report/store.h"
#include "platform/rtl/numtext.h"

namespace resultstest {
namespace {

// The first row's live weight of a run.
double FirstLwt(int64_t simnum) {
  // Sorting by day and record makes "first" the same row the report prints first. The run must
  // have rows in g1, as the field is read without a check for an empty result.
  db::Query q("pxwdata");
  q.SQL.Add("select lwt_1 from g1 where simnum = :s order by rrnday, recnum");
  q.ParamByName("s").SetAsInteger(simnum);
  q.Open();
  return q.FieldByName("lwt_1").AsFloat();
}
// As the report shows it.
std::string FirstWeight(int64_t simnum) { return rtl::FormatFloat("0.00", FirstLwt(simnum)); }

// The row of a sheet whose cells hold the text; -1 when none does.
int RowWith(const std::vector<std::vector<std::string>>& rows, const std::string& text) {
  // Compares whole cells, not parts of them. Numbers read by ReadXlsx start with "#", so a number
  // has to be looked for with that sign.
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& c : rows[r])
      if (c == text) return int(r);
  return -1;
}

TEST_F(ResultsTest, AGrowerRunOpensOnItsFirstG1ReportThatPrintsAndExports) {
  Show();
  const int64_t run = Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurrentReportName().rfind("G1", 0), 0u) << screen->CurrentReportName();
  EXPECT_EQ(screen->RepNamesGrid->currentText().toStdString(), screen->CurrentReportName());
  // More than one page is needed for the step to page 2 below to mean anything.
  ASSERT_GT(screen->Viewer->PageCount(), 1);
  EXPECT_TRUE(screen->PrintBtn->isEnabled());
  screen->Controls->NextBtn->click();
  EXPECT_EQ(screen->Viewer->CurrentPage(), 2);
  EXPECT_EQ(screen->Controls->edtCurrentPage->text(), "2");
  // The Close button sits on the navigation panel, which is as high as its tallest control needs.
  screen->resize(1280, 760);
  EXPECT_EQ(screen->CloseFormBtn->parentWidget(), screen->NavigationPanel);
  EXPECT_TRUE(screen->ClientDBT->isHidden() && screen->SemiColonLbl->isHidden() && screen->DataSetDBT->isHidden());
  // Finds the lowest edge among the panel's visible controls. Only direct children are taken,
  // because a widget's y is measured from its own parent and deeper ones would give positions that
  // cannot be compared.
  int bottom = 0;
  for (QWidget* w : screen->NavigationPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bottom = std::max(bottom, w->y() + w->height());
  EXPECT_GE(screen->NavigationPanel->height(), bottom);
  EXPECT_EQ(screen->CloseFormBtn->x() + screen->CloseFormBtn->width(), screen->NavigationPanel->width() - 30);
  Picture(screen, "select_report");

  PrintToPdf pdf(File("g1.pdf"));
  // Must be set before the click, so that printing goes to the file and no dialog waits for an
  // answer. The screen holds a pointer to this local object, which therefore has to live through
  // the click.
  screen->PrintService = &pdf;
  screen->PrintBtn->click();
  const std::string text = PdfText(File("g1.pdf"));
  EXPECT_NE(text.find("GROWER"), std::string::npos);
  // The PDF shows the weight as text with two decimals, so it is searched for in that form. The
  // XLSX check further down compares the stored number itself to within 1e-9.
  EXPECT_NE(text.find(FirstWeight(run)), std::string::npos) << FirstWeight(run);
  EXPECT_NE(text.find("Daily growth"), std::string::npos);
  // Printed as previewed: the same pages, each with the title once and the preview's footer.
  const int pages = PdfPages(File("g1.pdf"));
  EXPECT_EQ(pages, screen->Viewer->PageCount());
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // Equal counts show that the title is printed on the pages once each and not repeated inside
  // one, given that PdfPages agreed with the preview above.
  EXPECT_EQ(count("Daily growth of the pig"), pages);
  EXPECT_EQ(count("The Porvex developers"), pages);  // the generated footer
  EXPECT_EQ(screen->PreviewPages().pages.size(), size_t(screen->Viewer->PageCount()));

  EXPECT_TRUE(screen->ExportHeadingsCB->isChecked());
  screen->ExportHeadingsCB->setChecked(true);
  script.ExpectFile(File("g1.xlsx"));
  screen->ExportReportBtn->click();
  const auto cells = ReadXlsx(File("g1.xlsx"));
  // The first data row is expected straight below the headings, with the live weight in the second
  // column. The leading "#" that ReadXlsx adds is cut off before the text is turned into a number:
  // "#20.5" becomes 20.5.
  const int headings = RowWith(cells, "Live wt (kg)");
  ASSERT_GE(headings, 0);
  EXPECT_EQ(RowWith(cells, "Daily growth of the pig"), 0);
  ASSERT_GT(cells.size(), size_t(headings + 1));
  ASSERT_GT(cells[size_t(headings + 1)].size(), 1u);
  EXPECT_NEAR(std::stod(cells[size_t(headings + 1)][1].substr(1)), FirstLwt(run), 1e-9);

  // Without headings the column title must be gone while the data stay. The file name given to the
  // script also changes the format, from XLSX to CSV.
  screen->ExportHeadingsCB->setChecked(false);
  script.ExpectFile(File("g1.csv"));
  screen->ExportReportBtn->click();
  const std::string csv = FileText(File("g1.csv"));
  EXPECT_EQ(csv.find("Live wt"), std::string::npos);
  EXPECT_NE(csv.find(FirstWeight(run)), std::string::npos);
  EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(ResultsTest, APriorOrNextStepPastTheEndsOfTheListDisablesItsButtonAndKey) {
  Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  // The screen shows the report this query stands on. Moving the query and calling ShowReport is
  // therefore how the test puts the screen on a chosen report.
  db::Query& list = report->RBItemQry;
  list.First();
  screen->ShowReport();
  const std::string first = screen->CurrentReportName();
  // Stepping back from the first report leaves the screen where it is and turns the button off.
  // The Left key must then do nothing, while a step forward turns the button on again.
  screen->PrevRepBtnClick();
  EXPECT_EQ(screen->CurrentReportName(), first);
  EXPECT_FALSE(screen->PrevRepBtn->isEnabled());
  QTest::keyClick(screen, Qt::Key_Left);
  EXPECT_EQ(screen->CurrentReportName(), first);
  QTest::keyClick(screen, Qt::Key_Right);
  EXPECT_TRUE(screen->PrevRepBtn->isEnabled());
  EXPECT_NE(screen->CurrentReportName(), first);

  // Moves just the query, without showing the report. The step past the end has to bring the
  // screen to the last report as well as turn the button off.
  list.Last();
  const std::string last = list.FieldByName("Name").AsString();
  screen->NextRepBtnClick();
  EXPECT_EQ(screen->CurrentReportName(), last);
  EXPECT_FALSE(screen->NextRepBtn->isEnabled());
  QTest::keyClick(screen, Qt::Key_Right);
  EXPECT_EQ(screen->CurrentReportName(), last);
}

// The text of a preview's pages.
std::string PagesText(const report::Pages& pages) {
  // Items are parted by line ends, so a text can be found only if it lies whole within one item.
  std::string text;
  for (const auto& page : pages.pages)
    for (const auto& item : page.items) text += item.text + "\n";
  return text;
}

TEST_F(ResultsTest, ASowRunOpensOnB1AndAnOpenScreenFollowsEachNewRun) {
  Run(shelltest::kDemoGrower);
  ASSERT_NE(SelectScreen(), nullptr);
  // Closes the window around the screen, not the screen alone, then lets the event loop run so
  // that the closing has taken effect. The sow run must then open a new screen instead of
  // following the old one.
  SelectScreen()->parentWidget()->close();
  QApplication::processEvents();
  ASSERT_EQ(SelectScreen(), nullptr);
  Run(shelltest::kDemoSow);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurrentReportName().rfind("B 1", 0), 0u) << screen->CurrentReportName();
  // Buyer reports of buyers the sow run does not have are not listed.
  EXPECT_EQ(screen->RepNamesGrid->findText("g2buyer3:Sales to BUYER 3"), -1);
  const std::string sow = report->currSimulationTbl.FieldByName("DataSet").AsString();
  EXPECT_NE(PagesText(screen->PreviewPages()).find(sow + " "), std::string::npos) << sow;

  // A grower run while the screen is open: the preview is of the new run, whichever report it is on.
  Run(shelltest::kDemoGrower);
  // The same pointer shows that the open screen was kept and refreshed, not replaced by a second
  // one.
  ASSERT_EQ(SelectScreen(), screen);
  EXPECT_NE(PagesText(screen->PreviewPages()).find(":GROWER "), std::string::npos);
}

}  // namespace
}  // namespace resultstest

namespace resultstest {
namespace {

// Shows the stored report of that name on the screen.
void ShowNamed(results::TSelectReportFM& screen, shell::TReportDMFM& report, const std::string& name) {
  // The report must already be in the open query. After saving a new layout a test has to reload
  // the list first, by activating the screen or by closing and opening the query. A failed ASSERT
  // here ends this helper, not the test that called it.
  ASSERT_TRUE(report.RBItemQry.Locate("Name", {db::Variant(name)})) << name;
  screen.ShowReport();
  ASSERT_EQ(screen.CurrentReportName(), name);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // Goes on one character after each hit, so overlapping hits count too: "aa" is found twice in
  // "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(ResultsTest, AOnePageExportHoldsItsHeaderOnceWithHeadingsAndNoneWithout) {
  Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  ShowNamed(*screen, *report, "g13es:Pen moves of the growers");
  // With a single page, one header in the file cannot be confused with headers repeated for
  // further pages.
  ASSERT_EQ(screen->Viewer->PageCount(), 1);
  screen->resize(1280, 1000);
  Picture(screen, "g13es_report");
  struct Case {
    bool headings;
    int headers;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    const std::string file = File(c.headings ? "with.csv" : "without.csv");
    screen->ExportHeadingsCB->setChecked(c.headings);
    script.ExpectFile(file);
    screen->ExportReportBtn->click();
    const std::string csv = FileText(file);
    EXPECT_EQ(Count(csv, "Pen area (m²)"), c.headers) << csv;
    EXPECT_EQ(Count(csv, "Page "), 0);  // no footer
  }
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ResultsTest, ALayoutWithoutAHeaderBandSaysSoAndStillExports) {
  Run(shelltest::kDemoGrower);
  report::Layout layout = report::LoadLayout("G1:Daily growth");
  layout.name = "G1 without header";
  // The layout was renamed first, so saving it adds a new report and leaves the stored one with
  // its header band.
  layout.DetachBand(results::kHeaderBand);
  report::SaveLayout(layout, 1);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  // Reloads the report list, so that ShowNamed can find the layout just saved.
  screen->FormActivate();
  ShowNamed(*screen, *report, "G1 without header");
  // Both answers are queued before the click: the message about the missing band, then the file
  // name. The export must go on after the message, which the count of lines in the file proves.
  script.ExpectMessage();
  script.ExpectFile(File("noheader.csv"));
  screen->ExportReportBtn->click();
  EXPECT_EQ(script.MessageTexts(),
            std::vector<std::string>{"Header Band not assigned. Possible error - please notify Porvex developer."});
  EXPECT_GT(Count(FileText(File("noheader.csv")), "\r\n"), 10);
}

TEST_F(ResultsTest, ReportsOfTablesWithoutRowsOfTheRunAreEmptyWithAMessageOnThePage) {
  Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  // A stored report over a table the folder does not have.
  report::Layout layout = report::LoadLayout("G1:Daily growth");
  layout.name = "G1 of a table not there";
  // Only the table name is changed, so the layout itself is sound and the empty result comes from
  // the data alone.
  layout.data.table = "g99";
  report::SaveLayout(layout, 1);
  report->RBItemQry.Close();
  report->RBItemQry.Open();
  ShowNamed(*screen, *report, "G1 of a table not there");
  ASSERT_EQ(screen->Viewer->PageCount(), 1);
  // The explanation is the first item on the one page. It takes the place of a message box, so the
  // script must have none recorded.
  EXPECT_NE(screen->PreviewPages().pages[0].items.at(0).text.find("has nothing to show"), std::string::npos);
  EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ResultsTest, TheSimulationBoxOrdersTheRunsNewestFirstAndKeepsTheRunInHand) {
  const int64_t first = Run(shelltest::kDemoGrower);
  Run(shelltest::kDemoSow);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  // Puts the table on the older run. Dropping the box down changes the sort order, and the table
  // must still stand on this run afterwards and not jump to the newest.
  ASSERT_TRUE(report->SimulationsTbl.Locate("Simnum", {db::Variant(first)}));
  screen->wwDBLookupCombo1DropDown();
  EXPECT_EQ(report->SimulationsTbl.IndexName(), "ByLastRunStampDesc");
  EXPECT_EQ(report->SimulationsTbl.FieldByName("Simnum").AsInteger(), first);
  ASSERT_EQ(screen->wwDBLookupCombo1->count(), 2);
  // Items carry their run number as data, so the run is found by number and not by the text shown
  // or by its place in the list. The index found is then passed on as the user's choice.
  const int at = screen->wwDBLookupCombo1->findData(QVariant::fromValue<qlonglong>(first));
  ASSERT_GE(at, 0);
  screen->wwDBLookupCombo1CloseUp(at);
  EXPECT_EQ(report->currSimulationTbl.FieldByName("SimNum").AsInteger(), first);
  EXPECT_NE(PagesText(screen->PreviewPages()).find(":GROWER "), std::string::npos);
}

TEST_F(ResultsTest, TheLockedBoxLocksTheRunAgainstPruning) {
  const int64_t run = Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(report->SimulationsTbl.FieldByName("Simnum").AsInteger(), run);
  EXPECT_FALSE(screen->LockedCB->isChecked());
  screen->LockedCB->click();
  // Saving is switched on just around this call and off again after it. The click changes the
  // screen's table; the save carries the change to the stored table that the query below reads.
  shell::EnableTableSaving();
  shell::SaveAllTables();
  shell::DisableTableSaving();
  db::Query q("pxwdata");
  // A count gives one row even when nothing matches, so an unlocked run shows up as 0 and not as
  // an empty result.
  q.SQL.Add("select count(*) as n from simulations where Simnum = :s and Lock = true");
  q.ParamByName("s").SetAsInteger(run);
  q.Open();
  EXPECT_EQ(q.FieldByName("n").AsInteger(), 1);
}

TEST_F(ResultsTest, PrintedReportsEmbedTheirFonts) {
  Run(shelltest::kDemoGrower);
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  PrintToPdf pdf(File("fonts.pdf"));
  screen->PrintService = &pdf;
  screen->PrintBtn->click();
  const std::string fonts = CommandOutput("pdffonts '" + File("fonts.pdf") + "'");
  // Stops the test if the tool gave no usable list, for example when it could not be run.
  // Otherwise the loop would have nothing to check.
  ASSERT_NE(fonts.find("DejaVu"), std::string::npos) << fonts;
  std::istringstream lines(fonts);
  std::string line;
  int fontLines = 0;
  while (std::getline(lines, line))
    if (line.find("DejaVu") != std::string::npos) {
      ++fontLines;
      EXPECT_NE(line.find(" yes "), std::string::npos) << line;  // emb
    }
  EXPECT_GT(fontLines, 0);
}

}  // namespace
}  // namespace resultstest

namespace resultstest {
namespace {

TEST_F(ResultsTest, TheSimulationBoxTellsRunsOfOneDataSetApartWhereItShowsItsText) {
  Show();
  const int64_t first = Run(shelltest::kDemoGrower);
  // Both runs have the same data set and client, and may carry the same time to the second. Then
  // the run number in the text is what tells them apart.
  const int64_t second = Run(shelltest::kDemoGrower);  // often within the same second
  results::TSelectReportFM* screen = SelectScreen();
  ASSERT_NE(screen, nullptr);
  QApplication::processEvents();
  QComboBox* box = screen->wwDBLookupCombo1;
  ASSERT_EQ(box->count(), 2);
  // Asks the style for the part of the closed box that holds the text, as the arrow and frame
  // leave less room than the full width of the widget.
  QStyleOptionComboBox option;
  option.initFrom(box);
  const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  std::set<QString> shown;
  int widest = 0;
  for (int i = 0; i < box->count(); ++i) {
    const QString text = box->itemText(i);
    const int64_t run = box->itemData(i).toLongLong();
    ASSERT_TRUE(run == first || run == second);
    // Data set, date, time, an optional run number and the client, parted by two spaces. What
    // tells the runs apart has to stand before the client, where the narrow box is less likely to
    // cut it off.
    const QRegularExpression head("^GROWER  \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d( run \\d+)?  DEMO  ");
    EXPECT_TRUE(head.match(text).hasMatch()) << text.toStdString();
    // Stores the text as the closed box would cut it to its width. If the difference lay in the
    // part cut off, both runs would give the same string and the set would hold one entry instead
    // of two.
    shown.insert(box->fontMetrics().elidedText(text, Qt::ElideRight, field.width()));
    widest = std::max(widest, box->fontMetrics().horizontalAdvance(text));
  }
  EXPECT_EQ(shown.size(), 2u);                     // the closed box tells them apart
  EXPECT_GE(box->view()->minimumWidth(), widest);  // and the open list shows them whole
  screen->resize(1280, 760);
  Picture(screen, "select_report_runs");
}

}  // namespace
}  // namespace resultstest
