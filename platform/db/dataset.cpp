#include "platform/db/dataset.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/db/convert.h"
#include "platform/db/engine.h"
#include "platform/db/filter.h"
#include "platform/db/names.h"
#include "platform/rtl/exceptions.h"

namespace db {

using namespace detail;

// ---- data sources ----

DataSource::DataSource(Dataset* dataset) { SetDataSet(dataset); }

DataSource::~DataSource() {
  SetDataSet(nullptr);
  for (DataLink* l : links_) l->DataSetEvent(DataEvent::DataSetChange, nullptr);
}

void DataSource::SetDataSet(Dataset* dataset) {
  if (dataset_ == dataset) return;
  if (dataset_) dataset_->RemoveDataSource(this);
  dataset_ = dataset;
  if (dataset_) dataset_->AddDataSource(this);
  Notify(DataEvent::DataSetChange, nullptr);
}

void DataSource::AddLink(DataLink* link) {
  if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void DataSource::RemoveLink(DataLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }

void DataSource::Notify(DataEvent event, Field* field) {
  if (!Enabled) return;
  std::vector<DataLink*> links = links_;
  for (DataLink* l : links) l->DataSetEvent(event, field);
  if (event == DataEvent::UpdateState) {
    if (OnStateChange) OnStateChange(*this);
  } else if (OnDataChange) {
    OnDataChange(*this, event == DataEvent::FieldChange ? field : nullptr);
  }
}

Field& FieldList::operator[](int i) const {
  if (i < 0 || i >= int(f_->size())) DatabaseError("List index out of bounds (" + std::to_string(i) + ")");
  return *(*f_)[size_t(i)];
}

// ---- master link ----

class Dataset::MasterLink : public DataLink {
public:
  explicit MasterLink(Dataset& detail) : detail_(detail) {}
  void DataSetEvent(DataEvent event, Field* field) override {
    if (event == DataEvent::UpdateState) return;
    if (event == DataEvent::RecordChange) return;
    if (event == DataEvent::FieldChange) {
      bool linked = false;
      for (const auto& n : SplitNames(detail_.masterFields_)) linked = linked || (field && SameText(field->FieldName(), n));
      if (!linked) return;
    }
    detail_.MasterChanged();
  }

private:
  Dataset& detail_;
};

// ---- life cycle ----

Dataset::Dataset() : Fields(&fields_) {}

Dataset::~Dataset() {
  if (masterSource_) masterSource_->RemoveLink(masterLink_.get());
  for (DataSource* s : std::vector<DataSource*>(sources_)) s->dataset_ = nullptr;
}

void Dataset::AddDataSource(DataSource* s) { sources_.push_back(s); }
void Dataset::RemoveDataSource(DataSource* s) { sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end()); }

std::string Dataset::Who() const { return Name.empty() ? std::string() : Name + ": "; }

void Dataset::CheckActive() const {
  if (state_ == dsInactive) DatabaseError("Cannot perform this operation on a closed dataset");
}

void Dataset::Notify(DataEvent event, Field* field) {
  if (disableCount_ > 0) {
    if (event != DataEvent::FieldChange && event != DataEvent::UpdateState) pendingChange_ = true;
    return;
  }
  if (sources_.empty()) return;
  for (DataSource* s : std::vector<DataSource*>(sources_)) s->Notify(event, field);
}

void Dataset::SetState(DataSetState s) {
  if (state_ == s) return;
  state_ = s;
  Notify(DataEvent::UpdateState);
}

void Dataset::DisableControls() { ++disableCount_; }

void Dataset::EnableControls() {
  if (disableCount_ == 0) return;
  if (--disableCount_ == 0 && pendingChange_) {
    pendingChange_ = false;
    Notify(DataEvent::DataSetChange);
  }
}

void Dataset::BindFields() {
  // Declared fields keep their objects; data fields are bound to the source's columns by name.
  std::vector<std::unique_ptr<Field>> kept;
  std::vector<bool> used(src_.defs.size(), false);
  for (auto& f : fields_) {
    if (f->kind_ != FieldKind::Data) {
      kept.push_back(std::move(f));
      continue;
    }
    int col = -1;
    for (size_t i = 0; i < src_.defs.size(); ++i)
      if (!used[i] && SameText(src_.defs[i].name, f->name_)) col = int(i);
    if (col < 0) DatabaseError(Who() + "Field '" + f->name_ + "' not found");
    used[size_t(col)] = true;
    const FieldDef& d = src_.defs[size_t(col)];
    f->type_ = d.type;
    f->size_ = d.size;
    f->Required = f->Required || (d.required && d.type != FieldType::AutoInc);
    f->slot_ = col;
    kept.push_back(std::move(f));
  }
  for (size_t i = 0; i < src_.defs.size(); ++i) {
    if (used[i]) continue;
    const FieldDef& d = src_.defs[i];
    auto f = std::make_unique<Field>(*this, d.name, d.type, d.size, FieldKind::Data);
    f->slot_ = int(i);
    f->Required = d.required && d.type != FieldType::AutoInc;
    kept.push_back(std::move(f));
  }
  fields_ = std::move(kept);
  calcCount_ = 0;
  for (auto& f : fields_)
    if (f->kind_ != FieldKind::Data) f->slot_ = calcCount_++;
  calc_.assign(size_t(calcCount_), Null);
}

void Dataset::Open() {
  if (state_ != dsInactive) return;
  Run(BeforeOpen);
  src_ = Source{};
  insertSql_.clear();
  OpenSource(src_);
  BindFields();
  order_ = CurrentOrder();
  filterParsed_ = false;
  rows_.clear();
  FetchRows(rows_);
  cur_ = rows_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.empty();
  modified_ = false;
  editing_ = false;
  state_ = dsBrowse;
  ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
  Run(AfterOpen);
  if (!rows_.empty()) Run(AfterScroll);
}

void Dataset::Close() {
  if (state_ == dsInactive) return;
  if (state_ == dsEdit || state_ == dsInsert) Cancel();
  rows_.clear();
  rows_.shrink_to_fit();
  cur_ = -1;
  bof_ = eof_ = true;
  state_ = dsInactive;
  CloseSource();
  src_ = Source{};
  std::erase_if(fields_, [](const std::unique_ptr<Field>& f) { return !f->declared_; });
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
}

// ---- fields ----

Field* Dataset::FindField(const std::string& name) const {
  for (const auto& f : fields_)
    if (SameText(f->name_, name)) return f.get();
  return nullptr;
}

Field& Dataset::FieldByName(const std::string& name) const {
  if (Field* f = FindField(name)) return *f;
  DatabaseError(Who() + "Field '" + name + "' not found");
}

Field& Dataset::AddField(const std::string& name) {
  if (state_ != dsInactive) DatabaseError("Cannot perform this operation on an open dataset");
  if (Field* f = FindField(name)) return *f;
  fields_.push_back(std::make_unique<Field>(*this, name, FieldType::Unknown, 0, FieldKind::Data));
  fields_.back()->declared_ = true;
  return *fields_.back();
}

Field& Dataset::AddCalcField(const std::string& name, FieldType type, int size) {
  if (state_ != dsInactive) DatabaseError("Cannot perform this operation on an open dataset");
  fields_.push_back(std::make_unique<Field>(*this, name, type, size, FieldKind::Calculated));
  fields_.back()->declared_ = true;
  return *fields_.back();
}

Field& Dataset::AddLookupField(const std::string& name, FieldType type, int size, const std::string& keyFields,
                               Dataset* lookupDataSet, const std::string& lookupKeyFields,
                               const std::string& lookupResultField) {
  if (state_ != dsInactive) DatabaseError("Cannot perform this operation on an open dataset");
  fields_.push_back(std::make_unique<Field>(*this, name, type, size, FieldKind::Lookup));
  Field& f = *fields_.back();
  f.declared_ = true;
  f.KeyFields = keyFields;
  f.LookupDataSet = lookupDataSet;
  f.LookupKeyFields = lookupKeyFields;
  f.LookupResultField = lookupResultField;
  return f;
}

FieldDefs Dataset::GetFieldDefs() const { return src_.defs; }

int Dataset::DataSlot(const std::string& fieldName) const {
  for (size_t i = 0; i < src_.defs.size(); ++i)
    if (SameText(src_.defs[i].name, fieldName)) return int(i);
  return -1;
}

const Variant& Dataset::CurrentValue(int slot, FieldKind kind) const {
  if (kind != FieldKind::Data) return slot >= 0 && slot < int(calc_.size()) ? calc_[size_t(slot)] : Null;
  if (slot < 0) return Null;
  const Row* r = nullptr;
  if (peek_ >= 0) r = &rows_[size_t(peek_)];
  else if (editing_) r = &buf_;
  else if (cur_ >= 0 && cur_ < int(rows_.size())) r = &rows_[size_t(cur_)];
  return r && slot < int(r->v.size()) ? r->v[size_t(slot)] : Null;
}

void Dataset::SetCurrentValue(Field& field, const Variant& stored) {
  if (field.kind_ != FieldKind::Data) {
    calc_[size_t(field.slot_)] = stored;
    return;
  }
  if (!editing_) DatabaseError(Who() + "Dataset not in edit or insert mode");
  buf_.v[size_t(field.slot_)] = stored;
  changed_[size_t(field.slot_)] = true;
  modified_ = true;
}

void Dataset::FieldChanged(Field& field) {
  if (state_ != dsEdit && state_ != dsInsert) return;
  if (field.kind_ == FieldKind::Data) ComputeCalc();
  Notify(DataEvent::FieldChange, &field);
}

void Dataset::ComputeCalc() {
  if (calcCount_ == 0) return;
  std::fill(calc_.begin(), calc_.end(), Null);
  bool hasRow = peek_ >= 0 || editing_ || (cur_ >= 0 && cur_ < int(rows_.size()));
  if (!hasRow) return;
  for (auto& f : fields_) {
    if (f->kind_ != FieldKind::Lookup || !f->LookupDataSet || !f->LookupDataSet->Active()) continue;
    std::vector<Variant> keys;
    for (const auto& k : SplitNames(f->KeyFields)) keys.push_back(FieldByName(k).Value());
    Variant v = f->LookupDataSet->Lookup(f->LookupKeyFields, keys, f->LookupResultField);
    try {
      calc_[size_t(f->slot_)] = ToStored(f->type_, f->size_, v);
    } catch (const rtl::EConvertError&) {
      calc_[size_t(f->slot_)] = Null;
    }
  }
  if (OnCalcFields) {
    calcSaved_ = state_;
    state_ = dsCalcFields;
    try {
      OnCalcFields(*this);
    } catch (...) {
      state_ = calcSaved_;
      throw;
    }
    state_ = calcSaved_;
  }
}

void Dataset::PeekRecord(int recNo, const std::function<void()>& fn) {
  CheckActive();
  if (recNo < 1 || recNo > int(rows_.size())) return;
  std::vector<Variant> saved = calc_;
  int savedPeek = peek_;
  peek_ = recNo - 1;
  try {
    ComputeCalc();
    fn();
  } catch (...) {
    peek_ = savedPeek;
    calc_ = saved;
    throw;
  }
  peek_ = savedPeek;
  calc_ = saved;
}

// ---- navigation ----

void Dataset::GotoRow(int index) {
  cur_ = rows_.empty() ? -1 : std::clamp(index, 0, int(rows_.size()) - 1);
  ComputeCalc();
  Notify(DataEvent::DataSetScroll);
}

void Dataset::First() {
  CheckBrowseMode();
  Run(BeforeScroll);
  bof_ = true;
  eof_ = rows_.empty();
  GotoRow(0);
  Run(AfterScroll);
}

void Dataset::Last() {
  CheckBrowseMode();
  Run(BeforeScroll);
  eof_ = true;
  bof_ = rows_.empty();
  GotoRow(int(rows_.size()) - 1);
  Run(AfterScroll);
}

int Dataset::MoveBy(int distance) {
  CheckBrowseMode();
  Run(BeforeScroll);
  if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return 0;
  int target = cur_ + distance;
  int moved = 0;
  if (target >= int(rows_.size())) {
    moved = int(rows_.size()) - 1 - cur_;
    eof_ = true;
    bof_ = rows_.empty();
    target = int(rows_.size()) - 1;
  } else if (target < 0) {
    moved = -cur_;
    bof_ = true;
    eof_ = rows_.empty();
    target = 0;
  } else {
    moved = distance;
    bof_ = eof_ = false;
  }
  GotoRow(target);
  Run(AfterScroll);
  return moved;
}

void Dataset::Next() {
  CheckActive();
  MoveBy(1);
}

void Dataset::Prior() {
  CheckActive();
  MoveBy(-1);
}

int Dataset::RecordCount() const {
  CheckActive();
  return int(rows_.size());
}

int Dataset::RecNo() const {
  if (state_ == dsInactive || rows_.empty() || cur_ < 0) return 0;
  if (state_ == dsInsert) return 0;
  return cur_ + 1;
}

void Dataset::SetRecNo(int recNo) {
  CheckActive();
  CheckBrowseMode();
  if (rows_.empty()) return;
  Run(BeforeScroll);
  bof_ = eof_ = false;
  GotoRow(std::clamp(recNo, 1, int(rows_.size())) - 1);
  Run(AfterScroll);
}

Bookmark Dataset::GetBookmark() const {
  if (state_ == dsInactive || cur_ < 0 || rows_.empty()) return 0;
  return rows_[size_t(cur_)].id;
}

bool Dataset::BookmarkValid(Bookmark bookmark) const {
  if (bookmark == 0 || state_ == dsInactive) return false;
  for (const auto& r : rows_)
    if (r.id == bookmark) return true;
  return false;
}

void Dataset::GotoBookmark(Bookmark bookmark) {
  CheckActive();
  CheckBrowseMode();
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id == bookmark) {
      Run(BeforeScroll);
      bof_ = eof_ = false;
      GotoRow(int(i));
      Run(AfterScroll);
      return;
    }
  DatabaseError("Record not found.", errRecordNotFound);
}

void Dataset::Reload() {
  int64_t keep = cur_ >= 0 && cur_ < int(rows_.size()) ? rows_[size_t(cur_)].id : 0;
  int oldPos = cur_;
  order_ = CurrentOrder();
  std::vector<Row> fresh;
  FetchRows(fresh);
  rows_ = std::move(fresh);
  int pos = -1;
  for (size_t i = 0; i < rows_.size() && keep; ++i)
    if (rows_[i].id == keep) pos = int(i);
  if (pos < 0) pos = std::min(std::max(oldPos, 0), int(rows_.size()) - 1);
  cur_ = rows_.empty() ? -1 : pos;
  bof_ = rows_.empty() || cur_ == 0;
  eof_ = rows_.empty();
  ComputeCalc();
  Notify(DataEvent::DataSetChange);
}

void Dataset::Refresh() {
  CheckActive();
  CheckBrowseMode();
  Reload();
}

void Dataset::MasterChanged() {
  if (state_ == dsInactive) return;
  CheckBrowseMode();
  order_ = CurrentOrder();
  rows_.clear();
  FetchRows(rows_);
  Run(BeforeScroll);
  bof_ = true;
  eof_ = rows_.empty();
  GotoRow(0);
  Notify(DataEvent::DataSetChange);
  Run(AfterScroll);
}

// ---- master-detail ----

void Dataset::SetMasterSource(DataSource* source) {
  if (source && source->DataSet() == this) DatabaseError("Circular datalinks are not allowed");
  if (masterSource_) masterSource_->RemoveLink(masterLink_.get());
  masterSource_ = source;
  if (source) {
    if (!masterLink_) masterLink_ = std::make_unique<MasterLink>(*this);
    source->AddLink(masterLink_.get());
  }
  if (Active()) MasterChanged();
}

void Dataset::SetMasterFields(const std::string& fields) {
  masterFields_ = fields;
  if (Active() && masterSource_) MasterChanged();
}

void Dataset::SetDetailFields(const std::string& fields) {
  detailFields_ = fields;
  if (Active() && masterSource_) MasterChanged();
}

std::vector<int> Dataset::LinkSlots() const {
  std::vector<int> slots;
  auto names = SplitNames(detailFields_.empty() ? masterFields_ : detailFields_);
  for (const auto& n : names) {
    int s = DataSlot(n);
    if (s < 0) DatabaseError(Who() + "Field '" + n + "' not found");
    slots.push_back(s);
  }
  return slots;
}

std::vector<Variant> Dataset::MasterValues() const {
  std::vector<Variant> values;
  Dataset* m = masterSource_ ? masterSource_->DataSet() : nullptr;
  for (const auto& n : SplitNames(masterFields_)) {
    if (!m || !m->Active() || (m->IsEmpty() && m->State() != dsInsert)) {
      values.push_back(Null);
      continue;
    }
    values.push_back(m->FieldByName(n).Value());
  }
  return values;
}

// ---- view ----

void Dataset::ParseFilter() {
  if (filterParsed_) return;
  filterSql_.clear();
  filterBinds_.clear();
  if (filtered_ && !filter_.empty()) {
    FilterToSql(filter_, filterOptions_, [&](const std::string& name) {
      int s = DataSlot(name);
      if (s < 0) DatabaseError(Who() + "Field '" + name + "' not found");
      const FieldDef& d = src_.defs[size_t(s)];
      return FilterField{Quote(d.name), d.type, d.size};
    }, filterSql_, filterBinds_);
  }
  filterParsed_ = true;
}

void Dataset::ViewConditions(std::string& where, std::vector<Variant>& binds) const {
  auto add = [&](const std::string& cond) { where += (where.empty() ? "" : " AND ") + ("(" + cond + ")"); };
  if (masterSource_ && !masterFields_.empty()) {
    std::vector<int> slots = LinkSlots();
    std::vector<Variant> values = MasterValues();
    for (size_t i = 0; i < slots.size() && i < values.size(); ++i) {
      const FieldDef& d = src_.defs[size_t(slots[i])];
      Variant v = Null;
      try {
        v = ToStored(d.type, d.size, values[i]);
      } catch (const rtl::EConvertError&) {
      }
      if (VarIsNull(v)) {
        add("0");
        continue;
      }
      add(Quote(d.name) + " = ?");
      binds.push_back(v);
    }
  }
  if (ranged_ && !order_.empty()) {
    auto bound = [&](const std::vector<Variant>& key, const char* op) {
      size_t n = std::min(key.size(), order_.size());
      if (n == 0) return;
      std::string lhs = "(", rhs = "(";
      for (size_t i = 0; i < n; ++i) {
        const FieldDef& d = src_.defs[size_t(order_[i].slot)];
        lhs += (i ? ", " : "") + Quote(d.name) + (order_[i].nocase ? " COLLATE NOCASE" : "");
        rhs += i ? ", ?" : "?";
        binds.push_back(key[i]);
      }
      add(lhs + ") " + op + " " + rhs + ")");
    };
    bound(rangeStart_, ">=");
    bound(rangeEnd_, "<=");
  }
  if (!filterSql_.empty()) {
    add(filterSql_);
    binds.insert(binds.end(), filterBinds_.begin(), filterBinds_.end());
  }
}

std::string Dataset::OrderBySql(const std::vector<OrderKey>& order) const {
  std::string sql;
  for (const auto& k : order) {
    sql += (sql.empty() ? "" : ", ") + Quote(src_.defs[size_t(k.slot)].name);
    if (k.nocase) sql += " COLLATE NOCASE";
    if (k.desc) sql += " DESC";
  }
  return sql.empty() ? "rowid" : sql + ", rowid";
}

void Dataset::FetchTableRows(std::vector<Row>& rows, const std::string& orderBy) {
  ParseFilter();
  std::string where;
  std::vector<Variant> binds;
  ViewConditions(where, binds);
  std::string sql = "SELECT rowid";
  for (const auto& d : src_.defs) sql += ", " + Quote(d.name);
  sql += " FROM " + src_.physical;
  if (!where.empty()) sql += " WHERE " + where;
  sql += " ORDER BY " + orderBy;
  Stmt s(*src_.conn, sql);
  for (size_t i = 0; i < binds.size(); ++i) s.Bind(int(i) + 1, binds[i]);
  size_t n = src_.defs.size();
  while (s.Step()) {
    Row r;
    r.id = sqlite3_column_int64(s.raw(), 0);
    r.v.reserve(n);
    for (size_t i = 0; i < n; ++i) r.v.push_back(s.Column(int(i) + 1));
    rows.push_back(std::move(r));
  }
  ApplyRecordFilter(rows);
}

void Dataset::ApplyRecordFilter(std::vector<Row>& rows) {
  if (filtered_ && OnFilterRecord) {
    std::vector<Row> kept;
    kept.reserve(rows.size());
    std::swap(rows_, rows);  // the handler reads the candidate through the fields
    DataSetState saved = state_;
    state_ = dsFilter;
    try {
      for (size_t i = 0; i < rows_.size(); ++i) {
        peek_ = int(i);
        bool accept = true;
        OnFilterRecord(*this, accept);
        if (accept) kept.push_back(std::move(rows_[i]));
      }
    } catch (...) {
      peek_ = -1;
      state_ = saved;
      std::swap(rows_, rows);
      throw;
    }
    peek_ = -1;
    state_ = saved;
    std::swap(rows_, rows);
    rows = std::move(kept);
  }
}

bool Dataset::InView(const Row& row) {
  if (!masterSource_ && !ranged_ && !filtered_) return true;
  ParseFilter();
  std::string where;
  std::vector<Variant> binds;
  ViewConditions(where, binds);
  if (!where.empty() && !src_.physical.empty()) {
    Stmt s(*src_.conn, "SELECT 1 FROM " + src_.physical + " WHERE rowid = ? AND " + where);
    s.Bind(1, row.id);
    for (size_t i = 0; i < binds.size(); ++i) s.Bind(int(i) + 2, binds[i]);
    if (!s.Step()) return false;
  }
  if (filtered_ && OnFilterRecord) {
    rows_.push_back(row);
    peek_ = int(rows_.size()) - 1;
    bool accept = true;
    try {
      OnFilterRecord(*this, accept);
    } catch (...) {
      peek_ = -1;
      rows_.pop_back();
      throw;
    }
    peek_ = -1;
    rows_.pop_back();
    return accept;
  }
  return true;
}

void Dataset::SetFilter(const std::string& filter) {
  filter_ = filter;
  filterParsed_ = false;
  if (Active() && filtered_) Refresh();
}

void Dataset::SetFiltered(bool filtered) {
  if (filtered_ == filtered) return;
  filtered_ = filtered;
  filterParsed_ = false;
  if (Active()) {
    CheckBrowseMode();
    Reload();
    First();
  }
}

void Dataset::SetFilterOptions(unsigned options) {
  filterOptions_ = options;
  filterParsed_ = false;
  if (Active() && filtered_) Refresh();
}

// ---- ordering and searching ----

namespace {

int CompareStored(const Variant& a, const Variant& b, bool nocase) {
  int ca = a.index() == 0 ? 0 : a.index() == 3 ? 2 : 1;
  int cb = b.index() == 0 ? 0 : b.index() == 3 ? 2 : 1;
  if (ca != cb) return ca < cb ? -1 : 1;
  if (ca == 0) return 0;
  if (ca == 1) {
    if (a.index() == 1 && b.index() == 1) {
      int64_t x = std::get<int64_t>(a), y = std::get<int64_t>(b);
      return x < y ? -1 : x > y;
    }
    double x = a.index() == 1 ? double(std::get<int64_t>(a)) : std::get<double>(a);
    double y = b.index() == 1 ? double(std::get<int64_t>(b)) : std::get<double>(b);
    return x < y ? -1 : x > y;
  }
  const std::string& x = std::get<std::string>(a);
  const std::string& y = std::get<std::string>(b);
  if (!nocase) {
    int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    if (c) return c < 0 ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size();
  }
  size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char p = static_cast<unsigned char>(x[i]), q = static_cast<unsigned char>(y[i]);
    if (p >= 'A' && p <= 'Z') p = p - 'A' + 'a';
    if (q >= 'A' && q <= 'Z') q = q - 'A' + 'a';
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() < y.size() ? -1 : x.size() > y.size();
}

}  // namespace

int Dataset::Compare(const Row& a, const Row& b, const std::vector<OrderKey>& order) const {
  for (const auto& k : order) {
    int c = CompareStored(a.v[size_t(k.slot)], b.v[size_t(k.slot)], k.nocase);
    if (c) return k.desc ? -c : c;
  }
  return a.id < b.id ? -1 : a.id > b.id;
}

int Dataset::CompareKey(const Row& row, const std::vector<Variant>& stored) const {
  for (size_t i = 0; i < stored.size() && i < order_.size(); ++i) {
    int c = CompareStored(row.v[size_t(order_[i].slot)], stored[i], order_[i].nocase);
    if (c) return order_[i].desc ? -c : c;
  }
  return 0;
}

int Dataset::LowerBound(const std::vector<Variant>& stored) const {
  int lo = 0, hi = int(rows_.size());
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (CompareKey(rows_[size_t(mid)], stored) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

int Dataset::InsertPosition(const Row& row) const {
  if (order_.empty()) return appending_ ? int(rows_.size()) : std::clamp(insertAt_, 0, int(rows_.size()));
  auto it = std::upper_bound(rows_.begin(), rows_.end(), row,
                             [&](const Row& a, const Row& b) { return Compare(a, b, order_) < 0; });
  return int(it - rows_.begin());
}

bool Dataset::SearchKeys(const std::string& fields, const std::vector<Variant>& values, unsigned options,
                         std::vector<int>& slots, std::vector<Variant>& want) const {
  auto names = SplitNames(fields);
  for (size_t i = 0; i < names.size(); ++i) {
    int s = DataSlot(names[i]);
    if (s < 0) DatabaseError(Who() + "Field '" + names[i] + "' not found");
    slots.push_back(s);
    const FieldDef& d = src_.defs[size_t(s)];
    Variant v = i < values.size() ? values[i] : Null;
    // Text compared without case or by prefix stays as given; everything else takes the field's kind.
    bool textual = IsText(d.type) && (options & (loCaseInsensitive | loPartialKey));
    try {
      want.push_back(textual ? Variant(StoredToString(FieldType::Alpha, v)) : ToStored(d.type, 0, v));
    } catch (const rtl::EConvertError&) {
      return false;
    }
  }
  return true;
}

bool Dataset::Locate(const std::string& fields, const std::vector<Variant>& values, unsigned options) {
  CheckActive();
  CheckBrowseMode();
  std::vector<int> slots;
  std::vector<Variant> want;
  if (!SearchKeys(fields, values, options, slots, want)) return false;
  auto matches = [&](const Row& r) {
    for (size_t i = 0; i < slots.size(); ++i) {
      const Variant& have = r.v[size_t(slots[i])];
      const FieldDef& d = src_.defs[size_t(slots[i])];
      if (IsText(d.type) && (options & (loCaseInsensitive | loPartialKey)) && !VarIsNull(want[i])) {
        const std::string* h = std::get_if<std::string>(&have);
        const std::string& w = std::get<std::string>(want[i]);
        if (!h) {
          if (!w.empty()) return false;
          continue;
        }
        std::string hv = *h;
        if (options & loPartialKey) hv = hv.substr(0, std::min(hv.size(), w.size()));
        if (CompareStored(hv, w, options & loCaseInsensitive) != 0) return false;
      } else if (CompareStored(have, want[i], false) != 0 || have.index() != want[i].index()) {
        if (!(VarIsNull(have) && VarIsNull(want[i])) && CompareStored(have, want[i], false) != 0) return false;
      }
    }
    return true;
  };
  int found = -1;
  // On the current order's leading fields an exact search is a binary search.
  bool ordered = !options && slots.size() <= order_.size();
  for (size_t i = 0; ordered && i < slots.size(); ++i) ordered = order_[i].slot == slots[i] && !order_[i].nocase;
  if (ordered) {
    int p = LowerBound(want);
    if (p < int(rows_.size()) && matches(rows_[size_t(p)])) found = p;
  } else {
    for (size_t i = 0; i < rows_.size() && found < 0; ++i)
      if (matches(rows_[i])) found = int(i);
  }
  if (found < 0) return false;
  Run(BeforeScroll);
  bof_ = eof_ = false;
  GotoRow(found);
  Run(AfterScroll);
  return true;
}

Variant Dataset::Lookup(const std::string& keyFields, const std::vector<Variant>& values,
                        const std::string& resultField) {
  CheckActive();
  std::vector<int> slots;
  std::vector<Variant> want;
  if (!SearchKeys(keyFields, values, 0, slots, want)) return Null;
  for (size_t r = 0; r < rows_.size(); ++r) {
    bool ok = true;
    for (size_t i = 0; i < slots.size() && ok; ++i) {
      const Variant& have = rows_[r].v[size_t(slots[i])];
      ok = !VarIsNull(have) && !VarIsNull(want[i]) && CompareStored(have, want[i], false) == 0;
    }
    if (!ok) continue;
    Field& f = FieldByName(resultField);
    if (f.kind_ != FieldKind::Data) {
      Variant out = Null;
      PeekRecord(int(r) + 1, [&] { out = f.Value(); });
      return out;
    }
    return StoredToValue(f.type_, rows_[r].v[size_t(f.slot_)]);
  }
  return Null;
}

// ---- editing ----

bool Dataset::CanModify() const { return state_ != dsInactive && !src_.physical.empty() && !src_.readOnly; }

void Dataset::CheckBrowseMode() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) {
    if (modified_) Post();
    else Cancel();
  }
}

void Dataset::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  if (rows_.empty()) {
    Insert();
    return;
  }
  CheckBrowseMode();
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeEdit);
  buf_ = rows_[size_t(cur_)];
  changed_.assign(buf_.v.size(), false);
  editing_ = true;
  modified_ = false;
  SetState(dsEdit);
  ComputeCalc();
  Notify(DataEvent::RecordChange);
}

void Dataset::InitNewRecord(bool append) {
  CheckActive();
  CheckBrowseMode();
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeInsert);
  Run(BeforeScroll);
  appending_ = append;
  insertAt_ = append ? int(rows_.size()) : std::max(cur_, 0);
  buf_ = Row{};
  buf_.v.assign(src_.defs.size(), Null);
  changed_.assign(buf_.v.size(), false);
  editing_ = true;
  state_ = dsInsert;
  try {
    // A detail's new record takes the master's link values.
    if (masterSource_ && !masterFields_.empty()) {
      std::vector<int> slots = LinkSlots();
      std::vector<Variant> values = MasterValues();
      for (size_t i = 0; i < slots.size() && i < values.size(); ++i) {
        const FieldDef& d = src_.defs[size_t(slots[i])];
        buf_.v[size_t(slots[i])] = ToStored(d.type, d.size, values[i]);
        changed_[size_t(slots[i])] = true;
      }
    }
    ComputeCalc();
    Notify(DataEvent::UpdateState);
    Run(OnNewRecord);
  } catch (...) {
    editing_ = false;
    state_ = dsBrowse;
    Notify(DataEvent::UpdateState);
    throw;
  }
  modified_ = false;
  ComputeCalc();
  Notify(DataEvent::DataSetChange);
  Run(AfterInsert);
  Run(AfterScroll);
}

void Dataset::Insert() { InitNewRecord(false); }
void Dataset::Append() { InitNewRecord(true); }

void Dataset::AppendRecord(const std::vector<Variant>& values) {
  Append();
  int n = 0;
  for (auto& f : fields_) {
    if (f->kind_ != FieldKind::Data) continue;
    if (n < int(values.size()) && f->type_ != FieldType::AutoInc) f->SetValue(values[size_t(n)]);
    ++n;
  }
  Post();
}

void Dataset::DoPost() {
  for (const auto& f : fields_)
    if (f->kind_ == FieldKind::Data && f->Required && f->type_ != FieldType::AutoInc &&
        VarIsNull(buf_.v[size_t(f->slot_)]))
      DatabaseError("Field '" + f->GetDisplayLabel() + "' must have a value", errRequired);
  Connection& c = *src_.conn;
  // A single statement needs no savepoint of its own inside a batch.
  std::optional<Transaction> t;
  if (c.depth() == 0) t.emplace(c);
  if (state_ == dsInsert) {
    if (insertSql_.empty()) {
      std::string marks;
      insertSql_ = "INSERT INTO " + src_.physical + " (";
      for (size_t i = 0; i < src_.defs.size(); ++i) {
        insertSql_ += (i ? ", " : "") + Quote(src_.defs[i].name);
        marks += i ? ", ?" : "?";
      }
      insertSql_ += ") VALUES (" + marks + ")";
    }
    Stmt s(c, insertSql_);
    for (size_t i = 0; i < buf_.v.size(); ++i) s.Bind(int(i) + 1, buf_.v[i]);
    s.Step();
    buf_.id = sqlite3_last_insert_rowid(c.handle());
    if (src_.autoInc >= 0) buf_.v[size_t(src_.autoInc)] = buf_.id;
  } else {
    std::string sql;
    std::vector<size_t> cols;
    for (size_t i = 0; i < buf_.v.size(); ++i)
      if (changed_[i]) {
        sql += (sql.empty() ? "" : ", ") + Quote(src_.defs[i].name) + " = ?";
        cols.push_back(i);
      }
    if (!cols.empty()) {
      Stmt s(c, "UPDATE " + src_.physical + " SET " + sql + " WHERE rowid = ?");
      int n = 1;
      for (size_t i : cols) s.Bind(n++, buf_.v[i]);
      s.Bind(n, buf_.id);
      s.Step();
      if (src_.autoInc >= 0 && changed_[size_t(src_.autoInc)]) buf_.id = StoredToInteger(FieldType::Long, buf_.v[size_t(src_.autoInc)]);
    }
  }
  c.Touch(src_.key);
  if (t) t->Commit();
}

void Dataset::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError(Who() + "Dataset not in edit or insert mode");
  Run(BeforePost);
  for (;;) {
    try {
      DoPost();
      break;
    } catch (rtl::EDatabaseError& e) {
      if (!OnPostError) throw;
      DataAction action = daFail;
      OnPostError(*this, e, action);
      if (action == daAbort) rtl::Abort();
      if (action != daRetry) throw;
    }
  }
  bool wasInsert = state_ == dsInsert;
  Row row = std::move(buf_);
  editing_ = false;
  modified_ = false;
  int oldPos = cur_;
  if (!wasInsert) rows_.erase(rows_.begin() + cur_);
  bool visible = InView(row);
  int pos = wasInsert || !order_.empty() ? InsertPosition(row) : std::min(oldPos, int(rows_.size()));
  if (visible) {
    rows_.insert(rows_.begin() + pos, std::move(row));
    cur_ = pos;
  } else {
    cur_ = rows_.empty() ? -1 : std::min(pos, int(rows_.size()) - 1);
  }
  bof_ = eof_ = rows_.empty();
  state_ = dsBrowse;
  ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
  Run(AfterPost);
}

void Dataset::Cancel() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  Run(BeforeCancel);
  editing_ = false;
  modified_ = false;
  buf_ = Row{};
  state_ = dsBrowse;
  ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
}

void Dataset::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (rows_.empty()) DatabaseError(Who() + "Cannot perform this operation on an empty dataset");
  if (state_ == dsEdit) Cancel();
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeDelete);
  Run(BeforeScroll);
  {
    Connection& c = *src_.conn;
    Transaction t(c);
    Stmt s(c, "DELETE FROM " + src_.physical + " WHERE rowid = ?");
    s.Bind(1, rows_[size_t(cur_)].id);
    s.Step();
    c.Touch(src_.key);
    t.Commit();
  }
  rows_.erase(rows_.begin() + cur_);
  if (cur_ >= int(rows_.size())) cur_ = int(rows_.size()) - 1;
  bof_ = eof_ = rows_.empty();
  ComputeCalc();
  Notify(DataEvent::DataSetChange);
  Run(AfterDelete);
  Run(AfterScroll);
}

}  // namespace db
