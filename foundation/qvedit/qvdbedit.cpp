#include "foundation/qvedit/qvdbedit.h"

#include "foundation/ranges/range_edit.h"
#include "platform/db/table.h"
#include "platform/ui/hints.h"

namespace ranges {

TqvDBEdit::TqvDBEdit(QWidget* parent, TRangesBuild build) : ui::TDBEdit(parent), build_(build) {}

std::string TqvDBEdit::SourceTableName() const {
  db::DataSource* source = DataSource();
  db::Dataset* ds = source ? source->DataSet() : nullptr;
  if (!ds || dynamic_cast<db::MemTable*>(ds)) return "";
  auto* table = dynamic_cast<db::Table*>(ds);
  return table ? table->TableName : "";
}

void TqvDBEdit::StoreTableAndField() {
  tableName_ = SourceTableName();
  fieldName_ = DataField();
}

void TqvDBEdit::setrange() {
  if (build_ == TRangesBuild::Package)
    setrangeusing(SourceTableName(), DataField());
  else
    setrangeusing(tableName_, fieldName_);
}

void TqvDBEdit::setrangeusing(const std::string& table, const std::string& field) {
  // An edit without a data source has no table to look up.
  TRangeHint hint = ranges::setrangeusing(DataSource() ? table : std::string(), field, Field(), build_);
  if (hint.set) ui::SetHint(this, QString::fromStdString(hint.text));
  // The field's new display format shows at once.
  Reset();
}

}  // namespace ranges
