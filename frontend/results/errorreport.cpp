/*
 * Lays out two error reports and runs the screen that chooses a run for the first of them. The
 * layout functions only describe the pages; the lines arrive at pagination, from a query or from
 * an in-memory table, and are tied to the layout by the field names ErrorText and ErrMsg. On the
 * screen, FormActivate fills list_ and RunGrid together, so a grid row number is also an index
 * into list_. Selecting a row, by hand or through the search, leads to ShowErrors, while printing
 * queries the lines again instead of reading the grid.
 */
#include "frontend/results/errorreport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "frontend/results/reportshow.h"
#include "frontend/shell/data/errreport.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/report/qt/render.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

// Selection is by whole rows and one at a time, so the current row alone tells which run is meant.
QTableWidget* Grid(QWidget* parent, const char* name, const QStringList& titles) {
  auto* g = new QTableWidget(0, int(titles.size()), parent);
  g->setObjectName(name);
  g->setHorizontalHeaderLabels(titles);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// The silver rounded box behind both reports' titles.
report::Element SilverBox(double width, double height) {
  report::Element box = TextElement("", 0, 0, width);
  box.kind = report::ElementKind::Box;
  box.height = height;
  box.fill = 0xC0C0C0;
  box.radius = 3;
  return box;
}

}  // namespace

// The four strings are written into the footer, so a layout made here serves one run only.
report::Layout RunErrorReportLayout(const std::string& clientCode, const std::string& dataSet,
                                    const std::string& description, const std::string& runStamp) {
  report::Layout l;
  l.name = "Error Report";
  l.page.paper = "Letter";
  // The width between the margins. The positions below are derived from it, so they follow a
  // change of paper or margins: at a width of 190 the description gets 140, and the run stamp
  // starts at 140 and takes the remaining 50.
  const double width = l.page.PageWidth() - l.page.marginLeft - l.page.marginRight;
  const report::Element box = SilverBox(width, 12);
  report::Band header;
  header.kind = report::BandKind::PageHeader;
  header.name = "HeaderBand";
  header.height = 15;
  header.elements = {
      box, TextElement("P O R V E X    E R R O R  R E P O R T", 0, 3, width, 14, true, report::HAlign::Center)};
  report::Band detail;
  detail.kind = report::BandKind::Detail;
  detail.name = "DetailBand";
  detail.height = 5;
  report::Element line = TextElement("", 2, 0.5, width - 4);
  line.kind = report::ElementKind::DataText;
  // Must match the column that PrintbtnClick selects, since this name is the only link between the
  // line and its data.
  line.field = "ErrorText";
  line.wordWrap = true;
  line.stretch = true;
  detail.elements = {line};
  report::Band footer;
  footer.kind = report::BandKind::PageFooter;
  footer.name = "FooterBand";
  footer.height = 20;
  report::Element rule = TextElement("", 0, 0.5, width);
  rule.kind = report::ElementKind::Line;
  rule.height = 0;
  rule.doubleLine = true;
  report::Element pages = TextElement("Page ", width - 50, 6, 50, 8, false, report::HAlign::Right);
  pages.kind = report::ElementKind::SystemValue;
  pages.system = report::SystemKind::PageOfPages;
  report::Element printed = TextElement("Printed on ", 0, 11, 90);
  printed.kind = report::ElementKind::SystemValue;
  printed.system = report::SystemKind::DateTime;
  footer.elements = {rule,
                     TextElement(description, 0, 2, width - 50),
                     TextElement(runStamp, width - 50, 2, 50, 8, false, report::HAlign::Right),
                     TextElement("Client " + clientCode + "    Dataset " + dataSet, 0, 6, width - 50),
                     pages,
                     printed,
                     TextElement("Porvex pig enterprise model   " + CopyrightNotice(), 0, 15.5, width, 7)};
  l.bands = {header, detail, footer};
  return l;
}

report::Layout DataSetErrorReportLayout(const shell::TGenErrReport& errors) {
  report::Layout l;
  l.name = "Generate Error Report";
  l.page.paper = "A4";
  const double width = l.page.PageWidth() - l.page.marginLeft - l.page.marginRight;
  const report::Element box = SilverBox(width, 22);
  report::Element title = TextElement(errors.Title(), 3, 2, width - 6, 10, true);
  title.font.italic = true;
  // Starts 60 before the right edge and is 57 wide, so it ends 3 short of it, the same inset as
  // the title has on the left.
  report::Element when = TextElement("", width - 60, 15, 57, 8, false, report::HAlign::Right);
  when.kind = report::ElementKind::SystemValue;
  when.system = report::SystemKind::DateTime;
  report::Band head;
  head.kind = report::BandKind::Title;
  head.name = "TitleBand";
  head.height = 25;
  head.elements = {box, title,
                   TextElement("PORVEX   ERROR   REPORT", 3, 8, width - 6, 12, true, report::HAlign::Center), when};
  report::Element line = TextElement("", 0, 0.5, width);
  line.kind = report::ElementKind::RichText;
  line.field = "ErrMsg";
  line.wordWrap = true;
  line.stretch = true;
  report::Band detail;
  detail.kind = report::BandKind::Detail;
  detail.name = "DetailBand";
  detail.height = 6;
  detail.elements = {line};
  l.bands = {head, detail};
  return l;
}

// Pagination reads from a dataset, so the lines are first copied into a table with a single memo
// column. The table is local and the run only points to it, so it has to live until Paginate
// returns.
report::Pages DataSetErrorReportPages(const shell::TGenErrReport& errors) {
  db::MemTable lines;
  lines.SetStructure({{"ErrMsg", db::FieldType::Memo}});
  lines.Open();
  for (const std::string& text : errors.Lines()) lines.AppendRecord({db::Variant(text)});
  report::ReportRun run;
  run.data = &lines;
  return report::Paginate(DataSetErrorReportLayout(errors), run);
}

TErrorReportFm::TErrorReportFm(shell::TPORVEXDMFM* dm, QWidget* parent) : shell::TqvForm(dm, parent), runs_("pxwdata") {
  setWindowTitle("Error Report");
  // The subselect only tests membership, so a run with several error lines is still listed once.
  for (const char* l : {"Select * from simulations", "where simnum in", "(select distinct simnum from errors)",
                        "order by lastrunstamp desc"})
    runs_.SQL.Add(l);
  auto* top = new QWidget(ClientArea());
  auto* row = new QHBoxLayout(top);
  SearchEd = new QLineEdit(top);
  SearchEd->setObjectName("SearchEd");
  Printbtn = new QPushButton("&Print", top);
  Printbtn->setObjectName("Printbtn");
  row->addWidget(new QLabel("Search:", top));
  row->addWidget(SearchEd);
  row->addWidget(Printbtn);
  row->addStretch();
  auto* split = new QSplitter(ClientArea());
  RunGrid = Grid(split, "RunGrid", {"Data Set", "Last Run"});
  ErrorGrid = Grid(split, "ErrorGrid", {"Error"});
  split->addWidget(RunGrid);
  split->addWidget(ErrorGrid);
  // Gives the extra width to the error grid, which is at index 1, when the window grows.
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addWidget(split, 1);
  // Also fires when the search moves the current cell, which is why SearchEdChange does not call
  // ShowErrors itself.
  connect(RunGrid, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { ShowErrors(r); });
  connect(SearchEd, &QLineEdit::textChanged, this, [this](const QString& t) { SearchEdChange(t); });
  connect(Printbtn, &QPushButton::clicked, this, [this] { PrintbtnClick(); });
  FormCreate();
  FormActivate();
}

// Returns 0 for no run, and callers test for that before they index list_. With three runs, row 2
// gives the third run's number, while row 3 and row -1, Qt's value for no current row, give 0.
int64_t TErrorReportFm::SimNumAt(int row) const {
  return row >= 0 && row < int(list_.size()) ? list_[size_t(row)].simnum : 0;
}

void TErrorReportFm::FormActivate() {
  // Closing and reopening runs the query again, so runs added since the last time are found.
  runs_.Close();
  runs_.Open();
  list_.clear();
  // Without the block, the selection set below would call ShowErrors through the signal; the one
  // call at the end does that work instead. With no runs the current row is -1 and the error grid
  // ends up empty.
  const QSignalBlocker block(RunGrid);
  RunGrid->setRowCount(0);
  int row = 0;
  for (runs_.First(); !runs_.Eof(); runs_.Next(), ++row) {
    const auto text = [&](const char* f) { return runs_.FieldByName(f).AsString(); };
    list_.push_back({runs_.FieldByName("Simnum").AsInteger(), text("DataSet"), text("ClientCode"), text("Description"),
                     text("LastRunStamp")});
    RunGrid->insertRow(row);
    RunGrid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(list_.back().dataSet)));
    RunGrid->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(list_.back().stamp)));
  }
  if (row > 0) RunGrid->setCurrentCell(0, 0);
  ShowErrors(RunGrid->currentRow());
}

void TErrorReportFm::ShowErrors(int row) {
  // Cleared before the run is checked, so a row without a run does not keep showing another run's
  // lines.
  ErrorGrid->setRowCount(0);
  const int64_t simnum = SimNumAt(row);
  if (!simnum) return;
  db::Query errors("pxwdata");
  errors.SQL.Add("select ErrorText from errors where SIMNUM = :simnum order by ERRNUM");
  errors.ParamByName("simnum").SetAsInteger(simnum);
  errors.Open();
  int r = 0;
  for (errors.First(); !errors.Eof(); errors.Next(), ++r) {
    ErrorGrid->insertRow(r);
    ErrorGrid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(errors.FieldByName("ErrorText").AsString())));
  }
}

// rfind with position 0 tests the beginning only, so "ab" finds "AB12" but not "XAB1". The first
// match in list order wins, which is the newest run. Empty text matches the first row, and text
// without a match leaves the selection alone.
void TErrorReportFm::SearchEdChange(const QString& text) {
  const std::string typed = rtl::UpperCase(text.toStdString());
  for (size_t i = 0; i < list_.size(); ++i)
    if (rtl::UpperCase(list_[i].dataSet).rfind(typed, 0) == 0) {
      RunGrid->setCurrentCell(int(i), 0);
      return;
    }
}

void TErrorReportFm::PrintbtnClick() {
  const int row = RunGrid->currentRow();
  const int64_t simnum = SimNumAt(row);
  if (!simnum) return;
  const Run& run = list_[size_t(row)];
  db::Query errors("pxwdata");
  errors.SQL.Add("select ErrorText from errors where SIMNUM = :simnum order by ERRNUM");
  errors.ParamByName("simnum").SetAsInteger(simnum);
  errors.Open();
  report::ReportRun data;
  // The run holds only a pointer to the query, which therefore has to stay open until pagination
  // is done.
  data.data = &errors;
  const report::Pages pages = PaginateOrExplain(
      RunErrorReportLayout(run.client, run.dataSet, run.description, run.stamp), data);
  // Made on first use and kept in a member, because the preview is given only a bare pointer to
  // it. A PrintService that has been set takes precedence.
  if (!qtPrint_) qtPrint_ = std::make_unique<report::QtPrintDialog>();
  auto* preview = new report::PreviewWindow(pages, PrintService ? PrintService : qtPrint_.get(), this);
  // The window deletes itself when closed. LastPreview is a QPointer, so it turns null at that
  // moment instead of dangling.
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowFlag(Qt::Window);
  preview->setWindowTitle("Error Report");
  LastPreview = preview;
  preview->showMaximized();
  preview->viewer()->SetZoomPercent(100);
  preview->controls()->Refresh();
}

}  // namespace results
