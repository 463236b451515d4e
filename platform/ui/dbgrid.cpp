#include "platform/ui/dbgrid.h"

#include <QHeaderView>

namespace ui {

TDBGrid::TDBGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    db::Dataset* ds = DataSet();
    if (moving_ || ds == nullptr || !ds->Active() || row < 0 || row >= ds->RecordCount()) return;
    moving_ = true;
    ds->SetRecNo(row + 1);
    moving_ = false;
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (OnDblClick) OnDblClick();
  });
}

TDBGrid::~TDBGrid() {
  if (source_ != nullptr) source_->RemoveLink(this);
}

void TDBGrid::SetDataSource(db::DataSource* source) {
  if (source_ != nullptr) source_->RemoveLink(this);
  source_ = source;
  if (source_ != nullptr) source_->AddLink(this);
  Reload();
}

void TDBGrid::AddColumn(const std::string& field, const std::string& title) {
  columns_.emplace_back(field, title);
  Reload();
}

void TDBGrid::Reload() {
  db::Dataset* ds = DataSet();
  moving_ = true;
  clear();
  setRowCount(0);
  if (ds == nullptr || !ds->Active()) {
    setColumnCount(0);
    moving_ = false;
    return;
  }
  auto columns = columns_;
  if (columns.empty())
    for (const auto& f : ds->Fields)
      if (f->Visible) columns.emplace_back(f->FieldName(), f->GetDisplayLabel());
  setColumnCount(static_cast<int>(columns.size()));
  QStringList titles;
  for (const auto& c : columns) titles << QString::fromStdString(c.second);
  setHorizontalHeaderLabels(titles);
  const int rows = ds->RecordCount();
  setRowCount(rows);
  for (int r = 1; r <= rows; ++r) {
    ds->PeekRecord(r, [&] {
      for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        db::Field* f = ds->FindField(columns[c].first);
        setItem(r - 1, c, new QTableWidgetItem(f ? QString::fromStdString(f->DisplayText()) : QString()));
      }
    });
  }
  moving_ = false;
  SelectCurrent();
}

void TDBGrid::SelectCurrent() {
  db::Dataset* ds = DataSet();
  if (ds == nullptr || !ds->Active() || ds->RecNo() < 1) return;
  moving_ = true;
  setCurrentCell(ds->RecNo() - 1, 0);
  moving_ = false;
}

void TDBGrid::DataSetEvent(db::DataEvent event, db::Field*) {
  if (moving_) return;
  if (event == db::DataEvent::DataSetScroll)
    SelectCurrent();
  else if (event == db::DataEvent::DataSetChange || event == db::DataEvent::RecordChange ||
           event == db::DataEvent::UpdateState)
    Reload();
}

}  // namespace ui
