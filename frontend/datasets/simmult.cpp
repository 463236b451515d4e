#include "frontend/datasets/simmult.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frontend/datasets/putcontrols.h"
#include "frontend/datasets/screens.h"
#include "frontend/shell/data/porvexdm.h"
#include "frontend/shell/data/runprotocol.h"
#include "frontend/shell/mainform.h"
#include "platform/ui/field_link.h"

namespace datasets {

TSimMultfm::TSimMultfm(shell::TPORVEXDMFM& dm, shell::TpxwMainForm& main, QWidget* parent)
    : shell::TqvForm(&dm, parent), dm_(dm), main_(main) {
  setObjectName("SimMultfm");
  setWindowTitle("Simulate multiple Data Sets");
  auto* layout = new QVBoxLayout(ClientArea());
  DataSetGrid = new ui::TDBGrid(ClientArea());
  DataSetGrid->setObjectName("DataSetGrid");
  DataSetGrid->AddColumn(GridColumn("DATASET", "Dataset", 16));
  DataSetGrid->AddColumn(GridColumn("Description", "Description", 80));
  DataSetGrid->SetDataSource(&dm.DataSourcePX);
  DataSetGrid->SetMultiSelect(true);
  layout->addWidget(DataSetGrid);
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(caption, ClientArea());
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  RunBtn = button("RunBtn", "&Run", "Run simulations");
  ClearBtn = button("ClearBtn", "&Clear", "Clear selection list");
  SelectAllBtn = button("SelectAllBtn", "&Select All", "Select All simulations");
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(RunBtn, &QPushButton::clicked, this, [this] { ui::ShowingErrors([this] { RunSelected(); }); });
  connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearClick(); });
  connect(SelectAllBtn, &QPushButton::clicked, this, [this] { SelectAllClick(); });
  FormCreate();
}

std::vector<int64_t> TSimMultfm::RunSelected() {
  const std::vector<int64_t> selected(DataSetGrid->SelectedList().begin(), DataSetGrid->SelectedList().end());
  const std::vector<int64_t> runs = shell::RunMultiple(main_.Modules(), selected);
  const bool made = std::any_of(runs.begin(), runs.end(), [](int64_t r) { return r != 0; });
  if (made) main_.OpenScreen("TSelectReportFM");
  return runs;
}

void TSimMultfm::ClearClick() {
  if (DataSetGrid->SelectedList().empty()) return;
  DataSetGrid->UnselectAll();
  DataSetGrid->viewport()->update();
}

void TSimMultfm::SelectAllClick() {
  db::Table& ds = dm_.PorvexDataSet;
  const db::Bookmark here = ds.GetBookmark();
  for (ds.First(); !ds.Eof(); ds.Next())
    if (!DataSetGrid->IsSelected(ds.GetBookmark())) DataSetGrid->SelectRecord();
  if (ds.BookmarkValid(here)) ds.GotoBookmark(here);
  DataSetGrid->viewport()->update();
}

void TSimMultfm::PlaceStatusControls() {
  PutStatusPanelControls(StatusPanel(), CloseFormBtn, ClientDBT, SemiColonLbl, DataSetDBT, 2);
}

void TSimMultfm::changeEvent(QEvent* event) {
  // A ticked data set deleted meanwhile clears the whole selection.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    for (db::Bookmark b : DataSetGrid->SelectedList())
      if (!dm_.PorvexDataSet.BookmarkValid(b)) {
        DataSetGrid->UnselectAll();
        break;
      }
  }
  shell::TqvForm::changeEvent(event);
}

}  // namespace datasets
