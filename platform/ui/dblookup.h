#pragma once
// Data-aware look-up combo: a drop-down of the rows of a look-up dataset in several columns; choosing
// a row stores its key (LookupField) in the bound field. The box shows the first column of the row
// whose key the field holds. Bound to a look-up field of the dataset, it takes the look-up's own
// definition: the key field it stores, the look-up dataset, its key and the result shown.

#include <QComboBox>

#include <string>
#include <vector>

#include "platform/db/value.h"
#include "platform/ui/field_link.h"

class QStandardItemModel;
class QTableView;

namespace ui {

class TDBLookupCombo : public QComboBox {
public:
  struct Column {
    std::string field;
    std::string title;  // empty: the field's display label
  };

  explicit TDBLookupCombo(QWidget* parent = nullptr);

  void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
  void SetDataField(const std::string& name) { link_.SetDataField(name); }
  db::Field* Field() const;  // the field that stores the key
  void SetReadOnly(bool readOnly) {
    link_.ReadOnly = readOnly;
    Load();
  }
  // The look-up dataset, its key and the columns shown; none given: the look-up field's.
  void SetLookup(db::Dataset* lookupDataSet, const std::string& lookupField, std::vector<Column> columns);

  // Reads the look-up rows again.
  void Refill();
  int RowCount() const;
  // Chooses the look-up row as the user does.
  void Choose(int row);
  // The key of a look-up row.
  db::Variant KeyAt(int row) const;

protected:
  void showPopup() override;

private:
  void Load();
  db::Dataset* LookupDataSet() const;
  std::string LookupKey() const;
  std::vector<Column> Columns() const;

  TFieldDataLink link_;
  db::Dataset* lookup_ = nullptr;
  std::string lookupField_;
  std::vector<Column> columns_;
  std::vector<db::Variant> keys_;
  QStandardItemModel* rows_;
  QTableView* view_;
  bool loading_ = false;
};

}  // namespace ui
