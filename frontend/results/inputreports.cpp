/*
 * Lists the runs in the simulations table and shows the archived inputs report of the selected
 * one, to preview or print. FormActivate fills the grid along with simnums_ and codes_, which
 * share its row numbers. A row change, by click or by search, turns the row into a simulation
 * number and loads that archive into shown_. Preview and print both work from shown_, so their
 * buttons are enabled only after a load succeeds.
 */
#include "frontend/results/inputreports.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "frontend/results/archive.h"
#include "frontend/shell/data/porvexdm.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strutils.h"

namespace results {

TInputReportsfm::TInputReportsfm(shell::TPORVEXDMFM* dm, QWidget* parent)
    : shell::TqvForm(dm, parent), runs_("pxwdata") {
  setWindowTitle("Input Reports");
  runs_.SQL.Add("select dataset,lastrunstamp, simnum");
  runs_.SQL.Add("from simulations");
  // Newest first puts the latest run in row 0, the row FormActivate falls back to.
  runs_.SQL.Add("order by lastrunstamp desc");
  auto* top = new QWidget(ClientArea());
  auto* row = new QHBoxLayout(top);
  SearchEd = new QLineEdit(top);
  SearchEd->setObjectName("SearchEd");
  PrintBtn = new QPushButton("&Print", top);
  PrintBtn->setObjectName("PrintBtn");
  PreviewBtn = new QPushButton("P&review", top);
  PreviewBtn->setObjectName("PreviewBtn");
  row->addWidget(new QLabel("Search:", top));
  row->addWidget(SearchEd);
  row->addWidget(PrintBtn);
  row->addWidget(PreviewBtn);
  row->addStretch();
  ReportGrid = new QTableWidget(0, 2, ClientArea());
  ReportGrid->setObjectName("ReportGrid");
  ReportGrid->setHorizontalHeaderLabels({"Data set", "Time of run"});
  ReportGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ReportGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  ReportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ReportGrid->verticalHeader()->hide();
  const int ch = fontMetrics().averageCharWidth();
  ReportGrid->setColumnWidth(0, 13 * ch + 8);
  ReportGrid->setColumnWidth(1, 18 * ch + 8);
  // The 31 is the 13 and 18 characters of the two columns. With ch = 7 they take 99 + 134 = 233
  // pixels of 257, leaving 24 spare.
  ReportGrid->setFixedWidth(31 * ch + 40);
  Viewer = new report::ReportViewer(ClientArea());
  Viewer->setObjectName("ppViewer1");
  auto* main = new QHBoxLayout;
  main->addWidget(ReportGrid);
  main->addWidget(Viewer, 1);
  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addLayout(main, 1);
  PrintBtn->setEnabled(false);
  PreviewBtn->setEnabled(false);

  connect(ReportGrid, &QTableWidget::currentCellChanged, this,
          [this](int r, int, int, int) { ReportGridRowChanged(r); });
  connect(SearchEd, &QLineEdit::textChanged, this, [this](const QString& t) { Search(t); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(PreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
  // Must be set before FormActivate, which already loads the first row's archive.
  archiveFolder_ = ArchiveFolder();
  FormCreate();
  FormActivate();
}

void TInputReportsfm::FormActivate() {
  // Read before the lists are cleared, so that the selection can follow the run to its new row.
  const int64_t was = SimNumAt(ReportGrid->currentRow());
  runs_.Close();
  runs_.Open();
  simnums_.clear();
  codes_.clear();
  // Without this, emptying and refilling the grid would fire row changes while the lists are half
  // built.
  const QSignalBlocker block(ReportGrid);
  ReportGrid->setRowCount(0);
  int row = 0, keep = -1;
  for (runs_.First(); !runs_.Eof(); runs_.Next(), ++row) {
    simnums_.push_back(runs_.FieldByName("simnum").AsInteger());
    codes_.push_back(runs_.FieldByName("dataset").AsString());
    ReportGrid->insertRow(row);
    ReportGrid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(codes_.back())));
    ReportGrid->setItem(row, 1,
                        new QTableWidgetItem(QString::fromStdString(runs_.FieldByName("lastrunstamp").AsString())));
    if (simnums_.back() == was) keep = row;
  }
  if (row == 0) return;
  const int current = keep >= 0 ? keep : 0;
  ReportGrid->setCurrentCell(current, 0);
  // Signals are still blocked, so a newly chosen row has to be loaded by hand. A kept run skips
  // this and leaves its pages as they are.
  if (keep < 0) ReportGridRowChanged(current);
}

int64_t TInputReportsfm::SimNumAt(int row) const {
  // 0 stands for no run, as when the grid has no current row (-1).
  return row >= 0 && row < int(simnums_.size()) ? simnums_[size_t(row)] : 0;
}

void TInputReportsfm::Search(const QString& text) {
  const std::string typed = rtl::UpperCase(text.toStdString());
  // Matches the start of the code, ignoring case: "ab" skips "XAB" and stops at "AB2". Empty text
  // matches the first row; no match leaves the selection alone.
  for (size_t i = 0; i < codes_.size(); ++i)
    if (rtl::UpperCase(codes_[i]).rfind(typed, 0) == 0) {
      ReportGrid->setCurrentCell(int(i), 0);
      return;
    }
}

void TInputReportsfm::ReportGridRowChanged(int row) {
  const int64_t simnum = SimNumAt(row);
  const std::string file = archiveFolder_ + "/" + std::to_string(simnum) + ".raf";
  bool shown = false;
  if (simnum && rtl::FileExists(file)) {
    try {
      shown_ = report::LoadArchive(file);
      Viewer->SetPages(shown_);
      shown = true;
    } catch (const report::EArchiveError&) {
      // A damaged archive is treated as none.
    }
  }
  // After a failed load shown_ still holds an earlier run's pages, and the disabled buttons keep
  // those from being printed under this row.
  PreviewBtn->setEnabled(shown);
  PrintBtn->setEnabled(shown);
}

void TInputReportsfm::PreviewBtnClick() {
  if (!qtPrint_) qtPrint_ = std::make_unique<report::QtPrintDialog>();
  auto* preview = new report::PreviewWindow(shown_, PrintService ? PrintService : qtPrint_.get(), this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  // Makes the preview a separate window although the form is its parent.
  preview->setWindowFlag(Qt::Window);
  LastPreview = preview;
  preview->ShowMaximisedAtPageWidth();
}

void TInputReportsfm::PrintBtnClick() {
  if (!qtPrint_) qtPrint_ = std::make_unique<report::QtPrintDialog>();
  report::PrintPages(shown_, PrintService ? *PrintService : *qtPrint_, this);
}

}  // namespace results
