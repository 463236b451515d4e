#pragma once
// A Qt item model over a dataset's view, for grids: one row per record, read as the view shows it (a
// table's rows come on demand, so a grid of any size opens at once); the chosen columns, or every
// visible field, with the fields' display labels and widths; display and edit text through the fields.
// Edits go through the fields' setters (so every field event and range check runs) and post at once;
// inserts and deletes go through the dataset. While a new record is being inserted it is shown as a
// row of its own at the place it takes. The model follows the dataset through a data source: its own
// changes, and those of other datasets on the table that it is told of.
//
// A failed edit, insert or delete returns false and hands its message to OnError; the dataset keeps
// the edit (revert() cancels it).

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/dataset.h"

namespace db {

class DatasetModel : public QAbstractTableModel, private DataLink {
public:
  // headerData role giving a column's display width in characters (0 when the field has none).
  static constexpr int DisplayWidthRole = Qt::UserRole + 1;

  explicit DatasetModel(QObject* parent = nullptr);
  ~DatasetModel() override;

  void SetDataSource(DataSource* source);
  DataSource* GetDataSource() const { return source_; }
  Dataset* DataSet() const;
  // Columns shown, in order; none chosen: every visible field. An empty title is the field's label.
  void AddColumn(const std::string& field, const std::string& title = "");
  void ClearColumns();
  Field* ColumnField(int column) const;
  // The row of the dataset's current record (its new record while inserting); -1 when none.
  int CurrentRow() const;
  // The record a row shows (1-based); 0 for the row of a new record being inserted.
  int RecNoOfRow(int row) const;

  std::function<void(const std::string& message)> OnError;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // One row at a time: a new record before the row (at the end past the last row).
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool submit() override;  // posts a pending edit
  void revert() override;  // cancels it

private:
  struct Column {
    std::string field, title;
  };
  void DataSetEvent(DataEvent event, Field* field) override;
  void DataSourceGone(DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }
  void Reset();
  void RowChanged(int row);
  int NewRecordRow() const;
  // Runs an action of the user on the dataset; the model is reset once when it ends.
  bool Act(const std::function<void(Dataset&)>& action);

  DataSource* source_ = nullptr;
  std::vector<Column> chosen_;
  std::vector<Column> shown_;
  std::vector<Field*> fields_;  // of shown_, found again at every reset
  int rows_ = 0;                // as last announced, so that the view and the model agree
  bool newRowShown_ = false;
  int acting_ = 0;
  bool resetDue_ = false;
  bool deferReset_ = false;  // while a view's editor commits its edit
};

}  // namespace db
