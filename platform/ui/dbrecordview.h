#pragma once
// Every field of a data source's current row as a labelled edit, one under the other. A typed value
// goes into the field while the dataset is being edited or inserted. It follows the dataset only while
// it is shown (a run that posts thousands of rows is not slowed by a hidden view).

#include <QLineEdit>
#include <QScrollArea>
#include <vector>

#include "platform/db/dataset.h"

namespace ui {

class TDBRecordView : public QScrollArea, private db::DataLink {
public:
  explicit TDBRecordView(QWidget* parent = nullptr);
  ~TDBRecordView() override;

  void SetDataSource(db::DataSource* source);
  // The edit of a field (objectName "edit" + the field name), null when the view has none.
  QLineEdit* EditOf(const std::string& field) const;
  void Reload();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void DataSetEvent(db::DataEvent event, db::Field* field) override;
  void DataSourceGone(db::DataSource& source) override {
    if (source_ == &source) source_ = nullptr;
  }
  void Rebuild();
  db::Dataset* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

  db::DataSource* source_ = nullptr;
  std::vector<std::pair<std::string, QLineEdit*>> edits_;
  bool loading_ = false;
};

}  // namespace ui
