#pragma once
// TqvDBEdit: the data-aware edit that takes the minimum, maximum, display format and hint of its
// field from the ranges table when asked (setrange), so its field refuses values outside the bounds.
//
// The package's build applies the row of the table behind the data source and the DataField as they
// are when setrange is called; the programs' build first remembers them (StoreTableAndField), and
// setrange applies the remembered pair. Both apply a row the same way (ranges::setrangeusing), over
// the ranges module of their build.

#include <string>

#include "foundation/ranges/rcdm.h"
#include "platform/ui/dbedit.h"

namespace ranges {

class TqvDBEdit : public ui::TDBEdit {
public:
  explicit TqvDBEdit(QWidget* parent = nullptr, TRangesBuild build = TRangesBuild::Programs);

  TRangesBuild Build() const { return build_; }
  // The table name of the table behind the data source; empty when there is none or the dataset is
  // not a table.
  std::string SourceTableName() const;

  void StoreTableAndField();
  const std::string& StoredTableName() const { return tableName_; }
  const std::string& StoredFieldName() const { return fieldName_; }
  void setrange();
  void setrangeusing(const std::string& table, const std::string& field);

private:
  TRangesBuild build_;
  std::string tableName_, fieldName_;
};

}  // namespace ranges
