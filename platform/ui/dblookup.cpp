#include "platform/ui/dblookup.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

bool SameKey(const db::Variant& a, const db::Variant& b) {
  if (db::VarIsNull(a) || db::VarIsNull(b)) return false;
  auto number = [](const db::Variant& v, double& out) {
    if (auto* i = std::get_if<int64_t>(&v)) return out = double(*i), true;
    if (auto* d = std::get_if<double>(&v)) return out = *d, true;
    return false;
  };
  double x = 0, y = 0;
  if (number(a, x) && number(b, y)) return x == y;
  auto* s = std::get_if<std::string>(&a);
  auto* t = std::get_if<std::string>(&b);
  return s && t && QString::compare(Q(*s), Q(*t), Qt::CaseInsensitive) == 0;
}
}  // namespace

TDBLookupCombo::TDBLookupCombo(QWidget* parent)
    : QComboBox(parent), link_([this] { Load(); }), rows_(new QStandardItemModel(this)), view_(new QTableView(this)) {
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->verticalHeader()->setVisible(false);
  view_->horizontalHeader()->setStretchLastSection(true);
  setModel(rows_);
  setView(view_);
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { Choose(row); });
}

db::Field* TDBLookupCombo::Field() const { return link_.EditField(); }

void TDBLookupCombo::SetLookup(db::Dataset* lookupDataSet, const std::string& lookupField,
                               std::vector<Column> columns) {
  lookup_ = lookupDataSet;
  lookupField_ = lookupField;
  columns_ = std::move(columns);
  Refill();
}

db::Dataset* TDBLookupCombo::LookupDataSet() const {
  if (lookup_) return lookup_;
  db::Field* f = link_.Field();
  return f && f->Lookup() ? f->LookupDataSet : nullptr;
}

std::string TDBLookupCombo::LookupKey() const {
  if (!lookupField_.empty()) return lookupField_;
  db::Field* f = link_.Field();
  return f && f->Lookup() ? f->LookupKeyFields : std::string();
}

std::vector<TDBLookupCombo::Column> TDBLookupCombo::Columns() const {
  if (!columns_.empty()) return columns_;
  db::Field* f = link_.Field();
  if (f && f->Lookup()) return {{f->LookupResultField, ""}};
  return {};
}

int TDBLookupCombo::RowCount() const { return int(keys_.size()); }

db::Variant TDBLookupCombo::KeyAt(int row) const {
  return row >= 0 && row < int(keys_.size()) ? keys_[size_t(row)] : db::Null;
}

void TDBLookupCombo::Refill() {
  loading_ = true;
  rows_->clear();
  keys_.clear();
  db::Dataset* ds = LookupDataSet();
  std::vector<Column> columns = Columns();
  std::string key = LookupKey();
  if (ds && ds->Active() && !key.empty() && !columns.empty()) {
    try {
      std::vector<db::Field*> fields;
      QStringList titles;
      for (const auto& c : columns) {
        fields.push_back(&ds->FieldByName(c.field));
        titles << (c.title.empty() ? Q(fields.back()->GetDisplayLabel()) : Q(c.title));
      }
      db::Field& keyField = ds->FieldByName(key);
      rows_->setColumnCount(int(columns.size()));
      rows_->setHorizontalHeaderLabels(titles);
      int n = ds->RecordCount();
      for (int r = 1; r <= n; ++r) {
        ds->PeekRecord(r, [&] {
          QList<QStandardItem*> items;
          for (db::Field* f : fields) items << new QStandardItem(Q(f->DisplayText()));
          rows_->appendRow(items);
          keys_.push_back(keyField.Value());
        });
      }
    } catch (const std::exception& e) {
      ShowException(e);
    }
  }
  view_->horizontalHeader()->setVisible(columns.size() > 1);
  loading_ = false;
  Load();
}

void TDBLookupCombo::Load() {
  if (loading_) return;
  loading_ = true;
  db::Field* f = Field();
  int row = -1;
  if (f && !f->IsNull()) {
    db::Variant v = f->Value();
    for (size_t i = 0; i < keys_.size() && row < 0; ++i)
      if (SameKey(keys_[i], v)) row = int(i);
  }
  setCurrentIndex(row);
  setEnabled(f && link_.CanModify());
  loading_ = false;
}

void TDBLookupCombo::showPopup() {
  Refill();
  QComboBox::showPopup();
}

void TDBLookupCombo::Choose(int row) {
  if (loading_ || row < 0 || row >= int(keys_.size())) return;
  db::Field* target = Field();
  if (!target) return;
  db::Variant key = keys_[size_t(row)];
  // The link writes its own field; a look-up field stores through its key field.
  bool ok = link_.Write([&](db::Field&) { target->SetValue(key); });
  if (!ok)
    Load();
  else
    Load();
}

}  // namespace ui
