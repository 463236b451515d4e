#pragma once
// A read-only grid over the rows of a data source's dataset: chosen columns with their titles, the
// dataset's current row selected, and a row chosen by the user made current in the dataset. It follows
// the dataset (a detail that changes with its master, a post) through the data source.

#include <functional>
#include <string>
#include <vector>

#include <QTableWidget>

#include "platform/db/dataset.h"

namespace ui {

class TDBGrid : public QTableWidget, private db::DataLink {
public:
  explicit TDBGrid(QWidget* parent = nullptr);
  ~TDBGrid() override;

  void SetDataSource(db::DataSource* source);
  db::DataSource* DataSource() const { return source_; }
  // Columns shown; none: every visible field with its display label.
  void AddColumn(const std::string& field, const std::string& title);

  // Reads the rows again.
  void Reload();
  // A double click on a row, after it was made current.
  std::function<void()> OnDblClick;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void SelectCurrent();
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DataSource* source_ = nullptr;
  std::vector<std::pair<std::string, std::string>> columns_;
  bool moving_ = false;
};

}  // namespace ui
