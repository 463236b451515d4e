#include "frontend/results/selectreport.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "frontend/datasets/putcontrols.h"
#include "frontend/results/currsim.h"
#include "frontend/results/reportshow.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/pxglob.h"
#include "frontend/shell/data/reportdm.h"
#include "frontend/shell/data/tables.h"
#include "platform/dialogs/dialogs.h"
#include "platform/report/export.h"
#include "platform/report/qt/output.h"
#include "platform/report/qt/render.h"
#include "platform/report/store.h"
#include "platform/rtl/strutils.h"

namespace results {

namespace {

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// A drop-down that tells before it opens.
class DropDownCombo : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> OnDropDown;
  void showPopup() override {
    if (OnDropDown) OnDropDown();
    QComboBox::showPopup();
  }
};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && rtl::SameText(s.substr(s.size() - tail.size()), tail);
}

}  // namespace

TSelectReportFM::TSelectReportFM(shell::TReportDMFM& report, shell::TPORVEXDMFM* dm, QWidget* parent)
    : shell::TqvForm(dm, parent), report_(report), dm_(dm), store_("pxwreportsetup", "rbItem") {
  setWindowTitle("Select report to view");
  auto* top = new QWidget(ClientArea());
  auto* topRow = new QHBoxLayout(top);
  LockedCB = Named(new ui::TDBCheckBox(top), "LockedCB");
  LockedCB->setText("Locked");
  LockedCB->setStyleSheet("color: purple; font-weight: bold;");
  LockedCB->SetDataSource(&report_.SimulationsDS);
  LockedCB->SetDataField("Lock");
  LockedCB->SetValues("True", "False");
  RepNamesGrid = Named(new QComboBox(top), "RepNamesGrid");
  RepNamesGrid->setMinimumContentsLength(60);
  RepNamesGrid->setMaxVisibleItems(20);
  auto* simulations = Named(new DropDownCombo(top), "wwDBLookupCombo1");
  simulations->OnDropDown = [this] { wwDBLookupCombo1DropDown(); };
  wwDBLookupCombo1 = simulations;
  wwDBLookupCombo1->setMinimumContentsLength(40);
  topRow->addWidget(LockedCB);
  topRow->addWidget(new QLabel("Report:", top));
  topRow->addWidget(RepNamesGrid, 2);
  topRow->addWidget(new QLabel("Simulation:", top));
  topRow->addWidget(wwDBLookupCombo1, 1);

  Viewer = Named(new report::ReportViewer(ClientArea()), "ppViewer1");
  auto* nav = Named(new QWidget(ClientArea()), "NavigationPanel");
  NavigationPanel = nav;
  auto* navRow = new QHBoxLayout(nav);
  Controls = new report::PreviewControls(Viewer, nav);
  PrintBtn = Named(new QPushButton("&Print", nav), "PrintBtn");
  PrevRepBtn = Named(new QPushButton("Prior Report", nav), "PrevRepBtn");
  NextRepBtn = Named(new QPushButton("Next Report", nav), "NextRepBtn");
  ExportReportBtn = Named(new QPushButton("Export to", nav), "ExportReportBtn");
  ExportHeadingsCB = Named(new QCheckBox("Export with headings", nav), "ExportHeadingsCB");
  ExportHeadingsCB->setChecked(true);
  PrintBtn->setEnabled(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{Controls, PrintBtn, PrevRepBtn, NextRepBtn, ExportReportBtn, ExportHeadingsCB})
    navRow->addWidget(w);
  navRow->addStretch();

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addWidget(nav);
  layout->addWidget(Viewer, 1);

  connect(RepNamesGrid, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { RepNamesGridCloseUp(i); });
  connect(wwDBLookupCombo1, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { wwDBLookupCombo1CloseUp(i); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(NextRepBtn, &QPushButton::clicked, this, [this] { NextRepBtnClick(); });
  connect(PrevRepBtn, &QPushButton::clicked, this, [this] { PrevRepBtnClick(); });
  connect(ExportReportBtn, &QPushButton::clicked, this, [this] { ExportReportBtnClick(); });

  // FormCreate
  store_.SetFilter("folderid>=0");
  store_.SetFiltered(true);
  store_.Open();
  report_.RBItemQry.Close();
  report_.RBItemQry.Open();
  FormCreate();
  // The screen opens activated, whether or not its window is on view yet.
  activated_ = true;
  FormActivate();
}

TSelectReportFM::~TSelectReportFM() = default;

void TSelectReportFM::showEvent(QShowEvent* event) {
  shell::TqvForm::showEvent(event);
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void TSelectReportFM::resizeEvent(QResizeEvent* event) {
  shell::TqvForm::resizeEvent(event);
  FormResize();
}

void TSelectReportFM::FormResize() {
  datasets::PutStatusPanelControls(NavigationPanel, CloseFormBtn, ClientDBT, SemiColonLbl, DataSetDBT, 0);
  for (QWidget* label : std::initializer_list<QWidget*>{ClientDBT, SemiColonLbl, DataSetDBT}) label->hide();
  // The laid-out controls keep clear of the button.
  if (QLayout* row = NavigationPanel->layout()) {
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(m.left(), m.top(), CloseFormBtn->width() + 40, m.bottom());
  }
  QWidget* tallest = nullptr;
  for (QWidget* w : NavigationPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden() && (!tallest || w->height() > tallest->height())) tallest = w;
  if (tallest) NavigationPanel->setFixedHeight(tallest->y() + tallest->height() + 2);
}

std::string TSelectReportFM::CurrentReportName() const {
  db::Query& list = report_.RBItemQry;
  if (!list.Active() || list.IsEmpty()) return "";
  return list.FieldByName("Name").AsString();
}

bool TSelectReportFM::LocateReport(const std::string& prefix) {
  db::Query& list = report_.RBItemQry;
  if (prefix.empty() || !list.Active()) return false;
  const db::Bookmark here = list.IsEmpty() ? 0 : list.GetBookmark();
  for (list.First(); !list.Eof(); list.Next())
    if (list.FieldByName("Name").AsString().rfind(prefix, 0) == 0) return true;
  if (here && list.BookmarkValid(here)) list.GotoBookmark(here);
  return false;
}

void TSelectReportFM::FillNames() {
  filling_ = true;
  RepNamesGrid->clear();
  db::Query& list = report_.RBItemQry;
  if (list.Active() && !list.IsEmpty()) {
    const int at = list.RecNo();
    for (int i = 1; i <= list.RecordCount(); ++i)
      list.PeekRecord(i, [&] { RepNamesGrid->addItem(QString::fromStdString(list.FieldByName("Name").AsString())); });
    RepNamesGrid->setCurrentIndex(at - 1);
  }
  filling_ = false;
}

void TSelectReportFM::FillSimulations() {
  filling_ = true;
  wwDBLookupCombo1->clear();
  db::Table& sims = report_.SimulationsTbl;
  if (sims.Active()) {
    // What tells runs apart comes first, where the closed box shows it: the data set and the run time,
    // and the run number where those are alike; the long description last.
    struct Item {
      std::string head, tail;
      int64_t simnum;
    };
    std::vector<Item> items;
    for (int i = 1; i <= sims.RecordCount(); ++i)
      sims.PeekRecord(i, [&] {
        const auto text = [&](const char* f) { return sims.FieldByName(f).AsString(); };
        items.push_back({text("DataSet") + "  " + text("LastRunStamp"),
                         "  " + text("ClientCode") + "  " + text("Description"),
                         sims.FieldByName("Simnum").AsInteger()});
      });
    const QFontMetrics metrics(wwDBLookupCombo1->font());
    int widest = 0;
    for (const Item& item : items) {
      std::string head = item.head;
      if (std::count_if(items.begin(), items.end(), [&](const Item& o) { return o.head == item.head; }) > 1)
        head += " run " + std::to_string(item.simnum);
      const QString text = QString::fromStdString(head + item.tail);
      widest = std::max(widest, metrics.horizontalAdvance(text));
      wwDBLookupCombo1->addItem(text, QVariant::fromValue<qlonglong>(item.simnum));
    }
    // The open list shows each run's text whole, however narrow the box.
    wwDBLookupCombo1->view()->setMinimumWidth(widest + 2 * metrics.averageCharWidth());
    if (!sims.IsEmpty()) wwDBLookupCombo1->setCurrentIndex(sims.RecNo() - 1);
  }
  filling_ = false;
}

void TSelectReportFM::UpdateReportButtons() {
  db::Query& list = report_.RBItemQry;
  PrevRepBtn->setEnabled(!(list.Active() && list.Bof()));
  NextRepBtn->setEnabled(!(list.Active() && list.Eof()));
  Controls->Refresh();
}

void TSelectReportFM::FormActivate() {
  update();
  findcurrentsimulation(report_);
  shell::FillReportList(report_.currSimulationTbl, report_.RBItemQry);
  LocateReport(IsSowRun(report_, dm_) ? "B 1" : "G1");
  FillNames();
  FillSimulations();
  if (!report_.currSimulationTbl.IsEmpty())
    wwDBLookupCombo1->setEditText(QString::fromStdString(report_.currSimulationTbl.FieldByName("DataSet").AsString()));
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::SetBusy(bool busy) {
  for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, NextRepBtn, PrevRepBtn, Controls->FPageBtn,
                                                    Controls->PrevBtn, Controls->NextBtn, Controls->LastPBtn})
    w->setEnabled(!busy);
}

void TSelectReportFM::ShowReport() {
  std::string name = CurrentReportName();
  std::optional<int> folder;
  if (!name.empty()) {
    const auto item = report::FindLayout(name);
    if (!item) return;  // listed but no longer stored: the preview keeps what it shows
    folder = item->folderId;
  } else {
    if (!store_.Active() || store_.IsEmpty()) return;
    name = store_.FieldByName("Name").AsString();
    folder = int(store_.FieldByName("FolderId").AsInteger());
    if (name.empty()) return;
  }
  try {
    const report::AliasCatalogue data(RunOfCurrentSimulation(report_).alias);
    template_ = report::LoadLayout(name, folder, report::kReportStoreAlias, &data);
  } catch (const report::ELayoutError& e) {
    template_.reset();
    report::Layout empty;
    empty.name = name;
    Viewer->SetPages(ExplainPages(empty, e.Message()));
    return;
  }
  {
    dialogs::HourglassCursor wait;
    SetBusy(true);
    struct Again {
      TSelectReportFM* self;
      ~Again() {
        self->SetBusy(false);
        self->UpdateReportButtons();
      }
    } again{this};
    Viewer->SetZoomMode(report::ReportViewer::ZoomMode::WholePage);
    Viewer->SetPages(PaginateOrExplain(PreviewLayout(*template_, report_), RunOfCurrentSimulation(report_)));
  }
  Controls->Refresh();
}

void TSelectReportFM::RepNamesGridCloseUp(int index) {
  if (filling_ || index < 0) return;
  db::Query& list = report_.RBItemQry;
  if (!list.Active() || index >= list.RecordCount()) return;
  list.SetRecNo(index + 1);
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::SetReportName(const std::string& name) {
  // The list was filled again for a new run: the names and the preview follow it, so that what is
  // shown is never of another run than the current one.
  FillNames();
  FillSimulations();
  const int i = RepNamesGrid->findText(QString::fromStdString(name));
  if (i >= 0) RepNamesGrid->setCurrentIndex(i);
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::NextRepBtnClick() {
  db::Query& list = report_.RBItemQry;
  if (!list.Active()) return;
  list.Next();
  RepNamesGrid->setCurrentIndex(list.IsEmpty() ? -1 : list.RecNo() - 1);
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::PrevRepBtnClick() {
  db::Query& list = report_.RBItemQry;
  if (!list.Active()) return;
  list.Prior();
  RepNamesGrid->setCurrentIndex(list.IsEmpty() ? -1 : list.RecNo() - 1);
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::wwDBLookupCombo1DropDown() {
  // The simulations table keeps this order for every user of it, as it always has; its row is kept.
  db::Table& sims = report_.SimulationsTbl;
  const int64_t simnum = sims.Active() && !sims.IsEmpty() ? sims.FieldByName("Simnum").AsInteger() : 0;
  if (sims.IndexName() != "ByLastRunStampDesc") {
    sims.SetIndexName("ByLastRunStampDesc");
    if (simnum) sims.Locate("Simnum", {db::Variant(simnum)});
  }
  FillSimulations();
}

void TSelectReportFM::wwDBLookupCombo1CloseUp(int index) {
  if (filling_ || index < 0) return;
  db::Table& sims = report_.SimulationsTbl;
  const int64_t simnum = wwDBLookupCombo1->itemData(index).toLongLong();
  if (!sims.Locate("Simnum", {db::Variant(simnum)})) return;
  UpdateCurrentSimulation(report_);
  const std::string name = CurrentReportName();
  report_.RBItemQry.Close();
  report_.RBItemQry.Open();
  LocateReport(name);
  FillNames();
  ShowReport();
  UpdateReportButtons();
}

void TSelectReportFM::PrintBtnClick() {
  if (!template_) return;
  // The pages the preview shows are the pages printed.
  if (!PrintService) {
    if (!qtPrint_) qtPrint_ = std::make_unique<report::QtPrintDialog>();
    report::PrintPages(PreviewPages(), *qtPrint_, this);
  } else {
    report::PrintPages(PreviewPages(), *PrintService, this);
  }
}

void TSelectReportFM::ExportReportBtnClick() {
  if (!template_) return;
  Viewer->LastPage();
  report::Layout exported = *template_;
  if (report::Band* title = TitleBand(exported)) title->visible = false;
  if (report::Band* footer = TemplateFooter(exported)) footer->visible = false;
  const bool headings = ExportHeadingsCB->isChecked();
  if (report::Band* header = exported.FindBand(kHeaderBand))
    header->visible = headings;
  else
    dialogs::ShowMessage("Header Band not assigned. Possible error - please notify Porvex developer.");
  const auto file = dialogs::SaveFile(
      {"Export to", "Excel files|*.xlsx|CSV files|*.csv", "", report::PlainFileName(template_->name), "xlsx"});
  if (file) {
    try {
      const report::Sheet sheet = report::BuildSheet(exported, RunOfCurrentSimulation(report_), {headings});
      if (EndsWith(*file, ".csv"))
        report::WriteCsv(sheet, *file);
      else
        report::WriteXlsx(sheet, *file);
    } catch (const rtl::Exception& e) {
      dialogs::ShowMessage(e.what());
    }
  }
  ShowReport();
}

void TSelectReportFM::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down: Viewer->ScrollKey(event->key()); break;
    case Qt::Key_Left:
      if (PrevRepBtn->isEnabled()) PrevRepBtnClick();
      break;
    case Qt::Key_Right:
      if (NextRepBtn->isEnabled()) NextRepBtnClick();
      break;
    default: shell::TqvForm::keyPressEvent(event); return;
  }
  Controls->Refresh();
}

}  // namespace results
