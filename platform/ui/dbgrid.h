#pragma once
// A read-only grid over the rows of a data source's dataset, on the engine's item model: chosen
// columns with their titles (or every visible field), rows read as they are shown, the dataset's
// current row selected, and a row chosen by the user made current in the dataset. It follows the
// dataset (a detail that changes with its master, a post, another dataset's change) through the
// data source.

#include <functional>
#include <string>

#include <QTableView>

#include "platform/db/dataset.h"
#include "platform/db/qt/dataset_model.h"

namespace ui {

class TDBGrid : public QTableView, private db::DataLink {
public:
  explicit TDBGrid(QWidget* parent = nullptr);
  ~TDBGrid() override;

  void SetDataSource(db::DataSource* source);
  db::DataSource* DataSource() const { return source_; }
  // Columns shown; none: every visible field with its display label.
  void AddColumn(const std::string& field, const std::string& title);
  db::DatasetModel& Model() const { return *model_; }

  // Reads the rows again.
  void Reload();
  // A double click on a row, after it was made current.
  std::function<void()> OnDblClick;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void SelectCurrent();
  void ApplyWidths();
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DatasetModel* model_;
  db::DataSource* source_ = nullptr;
  bool moving_ = false;
};

}  // namespace ui
