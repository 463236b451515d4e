#include "platform/db/qt/dataset_model.h"

#include <QScopeGuard>
#include <QTimer>

#include "platform/db/convert.h"

namespace db {

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

DatasetModel::~DatasetModel() {
  if (source_) source_->RemoveLink(this);
}

Dataset* DatasetModel::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

void DatasetModel::SetDataSource(DataSource* source) {
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  Reset();
}

void DatasetModel::AddColumn(const std::string& field, const std::string& title) {
  chosen_.push_back({field, title});
  Reset();
}

void DatasetModel::ClearColumns() {
  chosen_.clear();
  Reset();
}

Field* DatasetModel::ColumnField(int column) const {
  return column >= 0 && column < int(fields_.size()) ? fields_[size_t(column)] : nullptr;
}

int DatasetModel::NewRecordRow() const {
  Dataset* ds = DataSet();
  return ds && ds->State() == dsInsert ? ds->NewRecNo() - 1 : -1;
}

int DatasetModel::CurrentRow() const {
  Dataset* ds = DataSet();
  if (!ds || !ds->Active()) return -1;
  if (ds->State() == dsInsert) return NewRecordRow();
  return ds->RecNo() - 1;
}

int DatasetModel::RecNoOfRow(int row) const {
  int fresh = NewRecordRow();
  if (fresh >= 0 && row == fresh) return 0;
  return fresh >= 0 && row > fresh ? row : row + 1;
}

void DatasetModel::Reset() {
  resetDue_ = false;
  beginResetModel();
  shown_.clear();
  fields_.clear();
  rows_ = 0;
  newRowShown_ = false;
  Dataset* ds = DataSet();
  if (ds && ds->Active()) {
    try {
      if (chosen_.empty()) {
        for (const auto& f : ds->Fields)
          if (f->Visible) shown_.push_back({f->FieldName(), ""});
      } else {
        shown_ = chosen_;
      }
      for (const auto& c : shown_) fields_.push_back(ds->FindField(c.field));
      newRowShown_ = ds->State() == dsInsert;
      rows_ = ds->RecordCount() + (newRowShown_ ? 1 : 0);
    } catch (const std::exception& e) {
      rows_ = 0;
      if (OnError) OnError(e.what());
    }
  }
  endResetModel();
}

void DatasetModel::RowChanged(int row) {
  if (row < 0 || row >= rows_ || fields_.empty()) return;
  emit dataChanged(index(row, 0), index(row, int(fields_.size()) - 1));
}

void DatasetModel::DataSetEvent(DataEvent event, Field*) {
  if (event == DataEvent::DataSetScroll) return;
  if (acting_ > 0) {
    resetDue_ = true;
    return;
  }
  Dataset* ds = DataSet();
  switch (event) {
    case DataEvent::FieldChange:
    case DataEvent::RecordChange: RowChanged(CurrentRow()); break;
    case DataEvent::UpdateState:
      // Only a new record's row coming or going, or the dataset opening or closing, changes the rows.
      if (!ds || !ds->Active() || fields_.empty() || (ds->State() == dsInsert) != newRowShown_)
        Reset();
      else
        RowChanged(CurrentRow());
      break;
    default: Reset();
  }
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DatasetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  Field* f = ColumnField(index.column());
  Dataset* ds = DataSet();
  if (!f || !ds || !ds->Active()) return {};
  if (role == Qt::TextAlignmentRole)
    return detail::IsNumeric(f->DataType()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  try {
    std::string text;
    auto read = [&] { text = role == Qt::DisplayRole ? f->DisplayText() : f->Text(); };
    int recNo = RecNoOfRow(index.row());
    // The record being edited or inserted shows what the user has typed so far.
    bool current = recNo == 0 || (ds->State() == dsEdit && recNo == ds->RecNo());
    if (current)
      read();
    else
      ds->PeekRecord(recNo, read);
    return QString::fromStdString(text);
  } catch (const std::exception&) {
    return {};
  }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(shown_.size()))
    return QAbstractTableModel::headerData(section, orientation, role);
  Field* f = fields_[size_t(section)];
  if (role == Qt::DisplayRole) {
    const std::string& title = shown_[size_t(section)].title;
    return QString::fromStdString(!title.empty() || !f ? title : f->GetDisplayLabel());
  }
  if (role == DisplayWidthRole) return f ? f->DisplayWidth : 0;
  return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  Field* f = ColumnField(index.column());
  Dataset* ds = DataSet();
  if (f && ds && ds->CanModify() && !f->ReadOnly && f->Kind() == FieldKind::Data) flags |= Qt::ItemIsEditable;
  return flags;
}

bool DatasetModel::Act(const std::function<void(Dataset&)>& action) {
  Dataset* ds = DataSet();
  if (!ds || !ds->Active()) return false;
  bool ok = true;
  ++acting_;
  try {
    action(*ds);
  } catch (const std::exception& e) {
    ok = false;
    if (OnError) OnError(e.what());
  }
  if (--acting_ == 0 && resetDue_) {
    if (deferReset_) {
      // An edit committed from a view's editor: the view still closes that editor when setData
      // returns, and a reset now would have destroyed it first. The rows are read again next.
      QTimer::singleShot(0, this, [this] {
        if (!resetDue_ || acting_ > 0) return;
        resetDue_ = false;
        Reset();
      });
    } else {
      resetDue_ = false;
      Reset();
    }
  }
  return ok;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.row() >= rows_) return false;
  Field* f = ColumnField(index.column());
  if (!f || !(flags(index) & Qt::ItemIsEditable)) return false;
  int row = index.row();
  bool onNewRecord = row == NewRecordRow();
  Bookmark target = onNewRecord ? 0 : DataSet()->BookmarkAt(RecNoOfRow(row));
  std::string text = value.toString().toStdString();
  deferReset_ = true;
  const auto reset = qScopeGuard([this] { deferReset_ = false; });
  return Act([&](Dataset& ds) {
    if (!onNewRecord) {
      // Leaving another record being edited posts it, as moving off it in a grid does.
      if (ds.State() == dsInsert || (ds.State() == dsEdit && ds.GetBookmark() != target)) ds.CheckBrowseMode();
      if (ds.GetBookmark() != target) ds.GotoBookmark(target);
      ds.Edit();
    }
    f->SetText(text);
    ds.Post();
  });
}

bool DatasetModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (count != 1 || parent.isValid() || row < 0 || row > rows_) return false;
  return Act([&](Dataset& ds) {
    ds.CheckBrowseMode();
    int n = ds.RecordCount();
    if (row >= n) {
      ds.Append();
      return;
    }
    ds.GotoBookmark(ds.BookmarkAt(row + 1));
    ds.Insert();
  });
}

bool DatasetModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (count < 1 || parent.isValid() || row < 0 || row + count > rows_) return false;
  return Act([&](Dataset& ds) {
    for (int i = 0; i < count; ++i) {
      if (row == NewRecordRow()) {
        ds.Cancel();
        continue;
      }
      Bookmark b = ds.BookmarkAt(RecNoOfRow(row));
      ds.CheckBrowseMode();
      ds.GotoBookmark(b);
      ds.Delete();
    }
  });
}

bool DatasetModel::submit() {
  return Act([](Dataset& ds) {
    if (ds.State() == dsEdit || ds.State() == dsInsert) ds.Post();
  });
}

void DatasetModel::revert() {
  Act([](Dataset& ds) { ds.Cancel(); });
}

}  // namespace db
