#include "platform/ui/dbgrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace ui {

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), model_(new db::DatasetModel(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    db::Dataset* ds = DataSet();
    if (moving_ || ds == nullptr || !ds->Active() || !current.isValid()) return;
    int recNo = model_->RecNoOfRow(current.row());
    if (recNo < 1) return;
    moving_ = true;
    try {
      ds->SetRecNo(recNo);
    } catch (const std::exception&) {
      // A pending edit that cannot be posted keeps the dataset where it is.
    }
    moving_ = false;
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
    if (OnDblClick) OnDblClick();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { ApplyWidths(); });
}

TDBGrid::~TDBGrid() {
  if (source_ != nullptr) source_->RemoveLink(this);
}

void TDBGrid::SetDataSource(db::DataSource* source) {
  if (source_ != nullptr) source_->RemoveLink(this);
  source_ = source;
  // The model follows the source first, so that the grid selects among the rows as they now are.
  model_->SetDataSource(source);
  if (source_ != nullptr) source_->AddLink(this);
  SelectCurrent();
}

void TDBGrid::AddColumn(const std::string& field, const std::string& title) {
  model_->AddColumn(field, title);
  SelectCurrent();
}

void TDBGrid::Reload() {
  model_->SetDataSource(source_);
  SelectCurrent();
}

void TDBGrid::ApplyWidths() {
  const int charWidth = fontMetrics().averageCharWidth();
  for (int c = 0; c < model_->columnCount(); ++c) {
    int width = model_->headerData(c, Qt::Horizontal, db::DatasetModel::DisplayWidthRole).toInt();
    if (width > 0) setColumnWidth(c, width * charWidth + 2 * charWidth);
  }
}

void TDBGrid::SelectCurrent() {
  int row = model_->CurrentRow();
  if (row < 0 || row >= model_->rowCount()) return;
  moving_ = true;
  setCurrentIndex(model_->index(row, 0));
  moving_ = false;
}

void TDBGrid::DataSetEvent(db::DataEvent event, db::Field*) {
  if (moving_) return;
  if (event == db::DataEvent::DataSetScroll || event == db::DataEvent::DataSetChange ||
      event == db::DataEvent::UpdateState)
    SelectCurrent();
}

}  // namespace ui
