/*
 * Presents a source's rows as a cursor with fields, filters, searches, master-detail links and
 * editing. Open binds the fields to the source's columns, and LoadView gives the store either a
 * statement to read on demand or the fetched rows. The position is cur_ together with curRow_;
 * reading and moving go through EnsureFresh, which first settles a first row put off or a view
 * marked stale. An edit gathers in buf_ until Post writes it and then patches the view or reads it
 * again. Events run from the dataset to its data sources and on to their links, where a detail's
 * MasterLink renews its view.
 */
#include "platform/db/dataset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/db/convert.h"
#include "platform/db/dataset_impl.h"
#include "platform/db/engine.h"
#include "platform/db/filter.h"
#include "platform/db/names.h"
#include "platform/db/server_sql.h"
#include "platform/rtl/exceptions.h"

namespace db {

using namespace detail;

namespace {

// A text compared or ordered without regard to case: SQLite's collation, or on a server both sides
// folded (byte by byte, as the server's columns compare).
std::string Folded(const Connection* c, const std::string& expr, bool nocase) {
  // Without a connection the expression is written for SQLite.
  if (!nocase) return expr;
  return c && c->OnServer() ? "lower(" + expr + ")" : expr + " COLLATE NOCASE";
}
std::string FoldedParam(const Connection* c, bool nocase) {
  // The cast gives the parameter a text type and a byte order, to match the folded column on the
  // other side.
  return nocase && c && c->OnServer() ? "lower(CAST(? AS text) COLLATE \"C\")" : "?";
}

// A condition's parameter for a field of that kind and the value bound to it: a binary field's bytes
// on a server as that needs them (kServerBytesParam).
bool BytesOnServer(const Connection* c, FieldType kind) { return IsBinary(kind) && c && c->OnServer(); }
std::string ParamFor(const Connection* c, FieldType kind, bool nocase) {
  return BytesOnServer(c, kind) ? kServerBytesParam : FoldedParam(c, nocase);
}
// Goes with ParamFor: both must be given the same connection and kind, since the server's marker
// for bytes expects the hex form bound here.
Variant BoundFor(const Connection* c, FieldType kind, const Variant& v) {
  return BytesOnServer(c, kind) ? ServerBytesHex(v) : v;
}

// Set while datasets are told of a change made elsewhere: a detail being edited then marks its view
// to be read again instead of posting to follow its master.
int g_foreignChange = 0;

}  // namespace

// ---- data sources ----

DataSource::DataSource(Dataset* dataset) { SetDataSet(dataset); }

DataSource::~DataSource() {
  // Sends the change through Notify, which is silent when the source is disabled or had no
  // dataset. The direct calls below reach the links in those cases too.
  SetDataSet(nullptr);
  for (DataLink* l : std::vector<DataLink*>(links_)) l->DataSetEvent(DataEvent::DataSetChange, nullptr);
  // A link told of the change may have left meanwhile: only those still here are told of the end.
  while (!links_.empty()) {
    // Both sides forget each other before the call, so a link that goes away in DataSourceGone no
    // longer refers to this source.
    DataLink* l = links_.back();
    links_.pop_back();
    std::erase(l->sources_, this);
    l->DataSourceGone(*this);
  }
}

DataLink::~DataLink() {
  // Runs over a copy because RemoveLink erases from sources_ during the loop.
  for (DataSource* s : std::vector<DataSource*>(sources_)) s->RemoveLink(this);
}

// Setting the same dataset again sends no event. Otherwise the links hear of the change after both
// datasets have their lists in order.
void DataSource::SetDataSet(Dataset* dataset) {
  if (dataset_ == dataset) return;
  if (dataset_) dataset_->RemoveDataSource(this);
  dataset_ = dataset;
  if (dataset_) dataset_->AddDataSource(this);
  Notify(DataEvent::DataSetChange, nullptr);
}

// Source and link hold plain pointers to each other, and AddLink and RemoveLink keep the two lists
// in step. A link added twice is listed once, so it gets an event once.
void DataSource::AddLink(DataLink* link) {
  if (std::find(links_.begin(), links_.end(), link) != links_.end()) return;
  links_.push_back(link);
  link->sources_.push_back(this);
}

void DataSource::RemoveLink(DataLink* link) {
  std::erase(links_, link);
  std::erase(link->sources_, this);
}

void DataSource::Notify(DataEvent event, Field* field) {
  if (!Enabled) return;
  // A handler may add or remove links, so the loop runs over a copy.
  std::vector<DataLink*> links = links_;
  for (DataLink* l : links) l->DataSetEvent(event, field);
  if (event == DataEvent::UpdateState) {
    if (OnStateChange) OnStateChange(*this);
  } else if (OnDataChange) {
    // The handler gets a field when that one field changed, and null when the whole row or view
    // may have.
    OnDataChange(*this, event == DataEvent::FieldChange ? field : nullptr);
  }
}

Field& FieldList::operator[](int i) const {
  // With three fields the indexes 0 to 2 are accepted; others raise instead of reading past the
  // list.
  if (i < 0 || i >= int(f_->size())) DatabaseError("List index out of bounds (" + std::to_string(i) + ")");
  return *(*f_)[size_t(i)];
}

// ---- master link ----

class Dataset::MasterLink : public DataLink {
public:
  explicit MasterLink(Dataset& detail) : detail_(detail) {}
  void DataSourceGone(DataSource& source) override {
    // The source is being destroyed and has already dropped this link, so clearing the pointer is
    // enough; SetMasterSource would call back into it.
    if (detail_.masterSource_ == &source) detail_.masterSource_ = nullptr;
  }
  void DataSetEvent(DataEvent event, Field* field) override {
    // Neither a new state nor the RecordChange that Edit sends moves the master to another row, so
    // the detail's rows stay.
    if (event == DataEvent::UpdateState) return;
    if (event == DataEvent::RecordChange) return;
    // With master fields "CustNo" an edit of "Name" leaves the detail alone, while an edit of
    // "CustNo" selects other rows at once, before the master is posted.
    if (event == DataEvent::FieldChange) {
      bool linked = false;
      for (const auto& n : SplitNames(detail_.masterFields_))
        linked = linked || (field && SameText(field->FieldName(), n));
      if (!linked) return;
    }
    detail_.MasterChanged();
  }

private:
  Dataset& detail_;
};

// ---- changes made elsewhere ----

class Dataset::Follower final : public TableWatcher {
public:
  explicit Follower(Dataset& dataset) : dataset_(dataset) {}
  void TableChanged() override { dataset_.ChangedElsewhere(); }

private:
  Dataset& dataset_;
};

void Dataset::StartWatching() {
  // A source without a connection, key or table has nothing to be told about.
  if (!d_->src_.conn || d_->src_.key.empty() || d_->src_.physical.empty()) return;
  if (!d_->follower_) d_->follower_ = std::make_unique<Follower>(*this);
  // Connection and key are remembered apart from src_, so that StopWatching names the same
  // registration whatever src_ holds by then.
  d_->watched_ = d_->src_.conn;
  d_->watchedKey_ = d_->src_.key;
  d_->watched_->Watch(d_->watchedKey_, d_->follower_.get());
}

// Clearing watched_ makes a second call do nothing; both Close and the destructor call this.
void Dataset::StopWatching() {
  if (d_->watched_) d_->watched_->Unwatch(d_->watchedKey_, d_->follower_.get());
  d_->watched_ = nullptr;
}

// Reads no rows itself: stale_ leaves that to the next access through EnsureFresh, and the new
// view version makes Lookup build its indexes again.
void Dataset::ChangedElsewhere() {
  if (state_ == dsInactive) return;
  d_->stale_ = true;
  ++d_->viewVersion_;
  // An edit in hand is kept; the view is read again once it is posted or cancelled.
  if (state_ != dsBrowse) return;
  // Covers everything the notification sets off, so a detail in edit below marks itself stale in
  // MasterChanged instead of posting. It is a count because such notifications can nest, and it
  // must come down on an exception too.
  ++g_foreignChange;
  try {
    Notify(DataEvent::DataSetChange);
  } catch (...) {
    --g_foreignChange;
    throw;
  }
  --g_foreignChange;
}

// Does the reading that Open or MasterChanged put off. It is const because plain reads such as
// CurrentValue set it off.
void Dataset::TakeFirstRow() const {
  auto* self = const_cast<Dataset*>(this);
  if (d_->viewPending_ && !self->ViewIsCurrent()) self->LoadView();
  d_->viewPending_ = false;
  const bool empty = d_->store_.Empty();  // a failed read leaves the row to be read again
  // Cleared before ComputeCalc, which reads fields through CurrentValue and would otherwise come
  // back here.
  firstPending_ = false;
  d_->cur_ = empty ? -1 : 0;
  d_->curRow_ = empty ? nullptr : d_->store_.At(0);
  self->bof_ = true;
  self->eof_ = empty;
  self->ComputeCalc();
}

void Dataset::EnsureFresh() const {
  if (firstPending_) TakeFirstRow();
  // A view is not read again under an edit; Post and Cancel look at stale_ themselves.
  if (!d_->stale_ || state_ != dsBrowse) return;
  auto* self = const_cast<Dataset*>(this);
  // Keeps the cursor on its row by id; 0 means there is no row to keep.
  self->Resync(d_->curRow_ ? d_->curRow_->id : 0);
  self->ComputeCalc();
}

// Brings the view up to date and returns the row as the caller saw it before, which Delete
// compares with the table.
Dataset::RowPtr Dataset::FreshCurrent() {
  if (firstPending_) TakeFirstRow();
  // Taken before Cancel and EnsureFresh, since either may read the view again, replacing curRow_
  // and clearing stale_.
  RowPtr seen = d_->curRow_;
  bool told = d_->stale_;
  if (state_ == dsEdit) Cancel();
  EnsureFresh();
  // When the reread moved the cursor off the seen row, that row is gone from the view. Raising
  // here keeps an edit or delete from landing on its neighbour.
  if (told && seen && (!d_->curRow_ || d_->curRow_->id != seen->id))
    DatabaseError("Record/Key deleted.", errRecordDeleted);
  return seen;
}

// ---- life cycle ----

Dataset::Dataset() : Fields(&fields_), d_(std::make_unique<Impl>()) {}

// The sources' pointers are cleared directly: SetDataSet would call back into a dataset being
// destroyed. Close is not called, so no close events are sent.
Dataset::~Dataset() {
  StopWatching();
  if (masterSource_) masterSource_->RemoveLink(d_->masterLink_.get());
  for (DataSource* s : std::vector<DataSource*>(d_->sources_)) s->dataset_ = nullptr;
}

void Dataset::AddDataSource(DataSource* s) { d_->sources_.push_back(s); }
void Dataset::RemoveDataSource(DataSource* s) {
  d_->sources_.erase(std::remove(d_->sources_.begin(), d_->sources_.end(), s), d_->sources_.end());
}

// An empty order means rowid order, as OrderBySql writes it.
std::vector<Dataset::OrderKey> Dataset::CurrentOrder() const { return {}; }

const std::vector<Dataset::OrderKey>& Dataset::Order() const { return d_->order_; }

std::string Dataset::Who() const { return Name.empty() ? std::string() : Name + ": "; }

void Dataset::CheckActive() const {
  if (state_ == dsInactive) DatabaseError("Cannot perform this operation on a closed dataset");
}

void Dataset::Notify(DataEvent event, Field* field) {
  if (disableCount_ > 0) {
    // While controls are disabled these events fold into one DataSetChange, sent by
    // EnableControls. Field and state events are dropped.
    if (event != DataEvent::FieldChange && event != DataEvent::UpdateState) d_->pendingChange_ = true;
    return;
  }
  if (d_->sources_.empty()) return;
  for (DataSource* s : std::vector<DataSource*>(d_->sources_)) s->Notify(event, field);
}

// Sends the event at once. InitNewRecord, Post and Cancel set state_ directly instead, because
// they have more to put in order before anyone is told.
void Dataset::SetState(DataSetState s) {
  if (state_ == s) return;
  state_ = s;
  Notify(DataEvent::UpdateState);
}

void Dataset::DisableControls() { ++disableCount_; }

// Calls nest: after two DisableControls the second EnableControls sends the held change. A call
// without a matching disable is ignored.
void Dataset::EnableControls() {
  if (disableCount_ == 0) return;
  if (--disableCount_ == 0 && d_->pendingChange_) {
    d_->pendingChange_ = false;
    Notify(DataEvent::DataSetChange);
  }
}

void Dataset::BindFields() {
  // Declared fields keep their objects; data fields are bound to the source's columns by name.
  std::vector<std::unique_ptr<Field>> kept;
  // Marks the columns already taken, so that two declared fields of one name cannot share a
  // column.
  std::vector<bool> used(d_->src_.defs.size(), false);
  for (auto& f : fields_) {
    if (f->kind_ != FieldKind::Data) {
      kept.push_back(std::move(f));
      continue;
    }
    int col = -1;
    for (size_t i = 0; i < d_->src_.defs.size(); ++i)
      if (!used[i] && SameText(d_->src_.defs[i].name, f->name_)) col = int(i);
    if (col < 0) DatabaseError(Who() + "Field '" + f->name_ + "' not found");
    used[size_t(col)] = true;
    const FieldDef& d = d_->src_.defs[size_t(col)];
    f->type_ = d.type;
    f->size_ = d.size;
    // Required set by the program is kept. An auto-increment column is left out because its number
    // may still be missing when the row is posted.
    f->Required = f->Required || (d.required && d.type != FieldType::AutoInc);
    f->slot_ = col;
    kept.push_back(std::move(f));
  }
  for (size_t i = 0; i < d_->src_.defs.size(); ++i) {
    // Columns without a declared field get a field of their own, after the declared ones and in
    // the source's order.
    if (used[i]) continue;
    const FieldDef& d = d_->src_.defs[i];
    auto f = std::make_unique<Field>(*this, d.name, d.type, d.size, FieldKind::Data);
    f->slot_ = int(i);
    f->Required = d.required && d.type != FieldType::AutoInc;
    kept.push_back(std::move(f));
  }
  fields_ = std::move(kept);
  // slot_ has two meanings: for a data field it is the column's index in src_.defs and in a row,
  // for the other kinds an index into calc_.
  d_->calcCount_ = 0;
  for (auto& f : fields_)
    if (f->kind_ != FieldKind::Data) f->slot_ = d_->calcCount_++;
  d_->calc_.assign(size_t(d_->calcCount_), Null);
}

void Dataset::LoadView() {
  d_->viewPending_ = false;
  ParseFilter();
  d_->stale_ = false;
  // A new version outdates the look-up indexes, and -1 below means that OrderIndexed has to ask
  // about the new statement.
  ++d_->viewVersion_;
  d_->orderIndexed_ = -1;
  if (ReadsOnDemand()) {
    ViewSql sql;
    sql.conn = d_->src_.conn;
    sql.table = d_->src_.physical;
    // The columns follow src_.defs, because a field's slot indexes a row's values by that
    // position.
    for (const auto& d : d_->src_.defs) sql.columns += (sql.columns.empty() ? "" : ", ") + Quote(d.name);
    ViewConditions(sql.where, sql.binds);
    sql.orderBy = OrderBySql(d_->order_);
    // The number of data columns; ViewIsCurrent compares it as well.
    sql.width = d_->src_.defs.size();
    d_->store_.Read(std::move(sql));
    return;
  }
  // Otherwise the rows are fetched now and held in memory, where At and Find work by position.
  std::vector<Row> rows;
  FetchRows(rows);
  std::vector<RowPtr> held;
  held.reserve(rows.size());
  for (auto& r : rows) held.push_back(std::make_shared<Row>(std::move(r)));
  d_->store_.Hold(std::move(held));
}

void Dataset::Open() {
  if (state_ != dsInactive) return;
  Run(BeforeOpen);
  d_->src_ = Source{};
  // The insert statement names the table's columns, so DoPost builds it anew for each opening.
  d_->insertSql_.clear();
  // The steps depend on each other: OpenSource fills src_.defs, BindFields maps the fields to
  // them, and LoadView needs the order.
  OpenSource(d_->src_);
  BindFields();
  d_->order_ = CurrentOrder();
  d_->filterParsed_ = false;
  d_->lookups_.clear();
  const bool defer = MayDeferFirstRow();
  // A detail's view is made from its master's row: the master is read only once the detail is.
  if (defer && masterSource_)
    d_->viewPending_ = true;
  else
    LoadView();
  if (defer) {
    // No row is current yet; the first read through the cursor runs TakeFirstRow, which also
    // computes the calculated fields.
    firstPending_ = true;
    d_->cur_ = -1;
    d_->curRow_ = nullptr;
  } else {
    d_->cur_ = d_->store_.Empty() ? -1 : 0;
    d_->curRow_ = d_->cur_ >= 0 ? d_->store_.At(0) : nullptr;
  }
  bof_ = true;
  eof_ = d_->cur_ < 0;
  modified_ = false;
  d_->editing_ = false;
  // Set before the events, so handlers see an open dataset.
  state_ = dsBrowse;
  StartWatching();
  if (!defer) ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
  Run(AfterOpen);
  // A first row still put off brings no scroll event.
  if (d_->curRow_) Run(AfterScroll);
}

void Dataset::Close() {
  if (state_ == dsInactive) return;
  // An edit in hand is thrown away, not posted. A caller who wants it kept posts first.
  if (state_ == dsEdit || state_ == dsInsert) Cancel();
  StopWatching();
  // Every reference to a row goes with the store, so no old row can be read through the fields
  // after closing.
  d_->store_.Clear();
  d_->curRow_.reset();
  d_->peekRow_.reset();
  d_->orig_.reset();
  d_->lookups_.clear();
  d_->cur_ = -1;
  firstPending_ = false;
  d_->viewPending_ = false;
  bof_ = eof_ = true;
  d_->stale_ = false;
  state_ = dsInactive;
  CloseSource();
  d_->src_ = Source{};
  // Fields made by BindFields go; declared ones stay and are bound again at the next Open.
  std::erase_if(fields_, [](const std::unique_ptr<Field>& f) { return !f->declared_; });
  // Closing is done, also from destructors: a follower that cannot refresh (its rows on a server
  // that has gone) does not turn it into a failure.
  try {
    Notify(DataEvent::UpdateState);
    Notify(DataEvent::DataSetChange);
  } catch (const rtl::EDatabaseError&) {
  }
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

// The kind stays Unknown until BindFields finds the column. A name already present returns the
// existing field.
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

// keyFields are names in this dataset and lookupKeyFields names in the other; they are paired by
// position when ComputeCalc runs the look-up.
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

FieldDefs Dataset::GetFieldDefs() const { return d_->src_.defs; }

// Gives -1 for an unknown name, and the callers decide whether that is an error.
int Dataset::DataSlot(const std::string& fieldName) const {
  for (size_t i = 0; i < d_->src_.defs.size(); ++i)
    if (SameText(d_->src_.defs[i].name, fieldName)) return int(i);
  return -1;
}

// Where a data value comes from, in order of precedence: the row being peeked at, the edit buffer,
// the cursor's row. Without a row the value is null.
const Variant& Dataset::CurrentValue(int slot, FieldKind kind) const {
  if (firstPending_) TakeFirstRow();
  // A peeked row and an edit buffer do not come from the cursor, so a reread would not change what
  // is returned here and is left for later.
  if (d_->stale_ && !d_->peekRow_ && !d_->editing_) EnsureFresh();
  if (kind != FieldKind::Data) return slot >= 0 && slot < int(d_->calc_.size()) ? d_->calc_[size_t(slot)] : Null;
  if (slot < 0) return Null;
  const Row* r = d_->peekRow_ ? d_->peekRow_.get() : d_->editing_ ? &d_->buf_ : d_->curRow_.get();
  return r && slot < int(r->v.size()) ? r->v[size_t(slot)] : Null;
}

void Dataset::SetCurrentValue(Field& field, const Variant& stored) {
  if (field.kind_ != FieldKind::Data) {
    // Calculated values are not part of the row: setting one needs no edit and does not mark the
    // dataset modified.
    d_->calc_[size_t(field.slot_)] = stored;
    return;
  }
  if (!d_->editing_) DatabaseError(Who() + "Dataset not in edit or insert mode");
  d_->buf_.v[size_t(field.slot_)] = stored;
  // Decides which columns the update writes. Assigning a field the value it already had still
  // marks it.
  d_->changed_[size_t(field.slot_)] = true;
  modified_ = true;
}

void Dataset::FieldChanged(Field& field) {
  // In dsCalcFields nothing follows from an assignment; otherwise a handler that sets a calculated
  // field would start ComputeCalc again.
  if (state_ != dsEdit && state_ != dsInsert) return;
  if (field.kind_ == FieldKind::Data) ComputeCalc();
  Notify(DataEvent::FieldChange, &field);
}

// Fills calc_ for the row CurrentValue would read. Look-ups come before the handler, so
// OnCalcFields can use their results.
void Dataset::ComputeCalc() {
  if (d_->calcCount_ == 0) return;
  std::fill(d_->calc_.begin(), d_->calc_.end(), Null);
  bool hasRow = d_->peekRow_ || d_->editing_ || d_->curRow_;
  if (!hasRow) return;
  for (auto& f : fields_) {
    // With no open look-up dataset the field stays null.
    if (f->kind_ != FieldKind::Lookup || !f->LookupDataSet || !f->LookupDataSet->Active()) continue;
    std::vector<Variant> keys;
    for (const auto& k : SplitNames(f->KeyFields)) keys.push_back(FieldByName(k).Value());
    Variant v = f->LookupDataSet->Lookup(f->LookupKeyFields, keys, f->LookupResultField);
    // A result the field's kind cannot take leaves it null instead of making the row unreadable.
    try {
      d_->calc_[size_t(f->slot_)] = ToStored(f->type_, f->size_, v);
    } catch (const rtl::EConvertError&) {
      d_->calc_[size_t(f->slot_)] = Null;
    } catch (const rtl::ERangeError&) {
      d_->calc_[size_t(f->slot_)] = Null;
    }
  }
  if (OnCalcFields) {
    d_->calcSaved_ = state_;
    // Tells FieldChanged that assignments come from the handler. The earlier state returns on an
    // exception as well.
    state_ = dsCalcFields;
    try {
      OnCalcFields(*this);
    } catch (...) {
      state_ = d_->calcSaved_;
      throw;
    }
    state_ = d_->calcSaved_;
  }
}

// Lets fn read any row through the fields without moving the cursor. The previous peek and
// calculated values come back afterwards, also on an exception, so one peek may run inside
// another.
void Dataset::PeekRow(const RowPtr& row, const std::function<void()>& fn, int recNo) {
  std::vector<Variant> saved = d_->calc_;
  RowPtr savedPeek = d_->peekRow_;
  const int savedRecNo = d_->peekRecNo_;
  d_->peekRow_ = row;
  d_->peekRecNo_ = recNo;
  auto restore = [&] {
    d_->peekRow_ = savedPeek;
    d_->peekRecNo_ = savedRecNo;
    d_->calc_ = saved;
  };
  try {
    ComputeCalc();
    fn();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void Dataset::PeekRecord(int recNo, const std::function<void()>& fn) {
  CheckActive();
  EnsureFresh();
  // Record numbers start at 1, the store's positions at 0. A number outside the view returns
  // without calling fn.
  if (recNo < 1 || !d_->store_.Has(recNo - 1)) return;
  PeekRow(d_->store_.At(recNo - 1), fn, recNo);
}

// ---- navigation ----

int Dataset::Count() const {
  EnsureFresh();
  return d_->store_.Count();
}

Dataset::RowPtr Dataset::RowAt(int pos) const {
  EnsureFresh();
  return d_->store_.At(pos);
}

// Clamps the index into the view, so a negative one goes to the first row and one past the end to
// the last. Callers set bof_ and eof_ beforehand, because the event sent here lets links read
// them.
void Dataset::GotoRow(int index) {
  if (d_->viewPending_) LoadView();
  firstPending_ = false;
  if (d_->store_.Empty())
    d_->cur_ = -1;
  else if (index <= 0)
    d_->cur_ = 0;
  else
    d_->cur_ = d_->store_.Has(index) ? index : d_->store_.Count() - 1;
  d_->curRow_ = d_->cur_ >= 0 ? d_->store_.At(d_->cur_) : nullptr;
  ComputeCalc();
  Notify(DataEvent::DataSetScroll);
}

void Dataset::First() {
  CheckBrowseMode();
  EnsureFresh();
  Run(BeforeScroll);
  // The flags are set before GotoRow because its event already shows them to the links.
  bof_ = true;
  eof_ = d_->store_.Empty();
  GotoRow(0);
  Run(AfterScroll);
}

void Dataset::Last() {
  CheckBrowseMode();
  EnsureFresh();
  Run(BeforeScroll);
  eof_ = true;
  bof_ = d_->store_.Empty();
  // The position of the last row takes a count of the view. When it is empty the index is -1, and
  // GotoRow leaves no current row.
  GotoRow(d_->store_.Count() - 1);
  Run(AfterScroll);
}

// Returns the distance actually moved, with its sign.
int Dataset::MoveBy(int distance) {
  CheckBrowseMode();
  EnsureFresh();
  Run(BeforeScroll);
  // The test uses the flags, not the position: on the last row eof_ is still false, and the next
  // move past it sets the flag. That is what ends a loop running until eof_.
  if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return 0;
  int target = d_->cur_ + distance;
  int moved = 0;
  // With ten rows and cur_ at 7 a move by 5 goes to row 9, returns 2 and sets eof_.
  if (distance > 0 && !d_->store_.Has(target)) {
    int n = d_->store_.Count();
    moved = n - 1 - d_->cur_;
    eof_ = true;
    bof_ = n == 0;
    target = n - 1;
  } else if (target < 0) {
    // With cur_ at 2 a move by -5 goes to row 0, returns -2 and sets bof_.
    moved = -d_->cur_;
    bof_ = true;
    eof_ = d_->store_.Empty();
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

bool Dataset::IsEmpty() const {
  if (state_ == dsInactive) return true;
  EnsureFresh();
  return d_->store_.Empty();
}

int Dataset::RecordCount() const {
  CheckActive();
  return Count();
}

// Numbers start at 1; 0 stands for closed, empty or a new record not posted yet.
int Dataset::RecNo() const {
  if (state_ == dsInactive || state_ == dsInsert) return 0;
  // A row read in passing (a grid painting it, say) answers with its own number, not the cursor's.
  if (d_->peekRow_ && d_->peekRecNo_ > 0) return d_->peekRecNo_;
  EnsureFresh();
  return d_->cur_ < 0 ? 0 : d_->cur_ + 1;
}

// The number a new record would have where it is being inserted: with ten rows 11 when appending,
// or 4 when inserted before the row at position 3.
int Dataset::NewRecNo() const {
  if (state_ != dsInsert) return 0;
  int n = d_->store_.Count();
  return (d_->appending_ ? n : std::clamp(d_->insertAt_, 0, n)) + 1;
}

void Dataset::SetRecNo(int recNo) {
  CheckActive();
  CheckBrowseMode();
  EnsureFresh();
  if (d_->store_.Empty()) return;
  Run(BeforeScroll);
  bof_ = eof_ = false;
  // A number of zero or less goes to the first row, one past the end to the last.
  GotoRow(std::max(recNo, 1) - 1);
  Run(AfterScroll);
}

// A bookmark is the row's id, not its position, so it still finds the row after the view was
// reordered or read again. 0 means no row.
Bookmark Dataset::GetBookmark() const {
  if (state_ == dsInactive) return 0;
  EnsureFresh();
  return d_->cur_ >= 0 && d_->curRow_ ? d_->curRow_->id : 0;
}

Bookmark Dataset::BookmarkAt(int recNo) const {
  if (state_ == dsInactive) return 0;
  EnsureFresh();
  return recNo >= 1 && d_->store_.Has(recNo - 1) ? d_->store_.IdAt(recNo - 1) : 0;
}

// Returns the position of a row id in the view, or -1. Resync passes false for indexed, which
// takes the search by order values instead of the store's own Find.
int Dataset::PositionOf(int64_t id, bool indexed) const {
  if (id == 0) return -1;
  if (!d_->store_.OnDemand() || indexed) return d_->store_.Find(id);
  // Just after the view was read: a binary search in its order, unless the row moved since.
  RowPtr row = d_->store_.Cached(id);
  // The search compares order values, so the row itself is needed, from the cache or else from the
  // table.
  if (!row) row = d_->store_.Fetch(id);
  if (!row) return -1;
  int n = d_->store_.Count();
  int lo = 0, hi = n;
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    // Halving needs about 20 probes in a view of a million rows.
    if (Compare(*d_->store_.Probe(mid), *row, d_->order_) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // The row may have been changed or filtered out since the view was read, so the id at the
  // position found has to be the one asked for.
  if (lo < n && d_->store_.IdAt(lo) == id) return lo;
  return d_->store_.FindWithoutIndex(id);
}

bool Dataset::BookmarkValid(Bookmark bookmark) const {
  if (bookmark == 0 || state_ == dsInactive) return false;
  EnsureFresh();
  return PositionOf(bookmark) >= 0;
}

void Dataset::GotoBookmark(Bookmark bookmark) {
  CheckActive();
  CheckBrowseMode();
  EnsureFresh();
  int p = PositionOf(bookmark);
  // Raised before any scroll event or flag, so a failed jump leaves the cursor where it was.
  if (p < 0) DatabaseError("Record not found.", errRecordNotFound);
  Run(BeforeScroll);
  bof_ = eof_ = false;
  GotoRow(p);
  Run(AfterScroll);
}

// Reads the view again and puts the cursor on the row with id keep or, when that is 0 or gone,
// near the old position. It sends no events and computes no calculated fields; both are left to
// the callers.
void Dataset::Resync(int64_t keep) {
  int oldPos = d_->cur_;
  d_->order_ = CurrentOrder();
  LoadView();
  firstPending_ = false;
  int pos = -1;
  if (keep) {
    pos = d_->store_.FindInFirstBlock(keep);
    if (pos < 0) pos = PositionOf(keep, false);
  }
  if (pos < 0 && !d_->store_.Empty())
    pos = d_->store_.Has(std::max(oldPos, 0)) ? std::max(oldPos, 0) : d_->store_.Count() - 1;
  d_->cur_ = d_->store_.Empty() ? -1 : pos;
  d_->curRow_ = d_->cur_ >= 0 ? d_->store_.At(d_->cur_) : nullptr;
  bof_ = d_->cur_ <= 0;
  eof_ = d_->cur_ < 0;
}

// Does not settle an edit in hand; Refresh does that first.
void Dataset::Reload() {
  Resync(d_->curRow_ ? d_->curRow_->id : 0);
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
  // The change came from elsewhere, not from the user moving the master, so the detail's edit
  // stays open and the view is read after it ends.
  if (g_foreignChange > 0 && (state_ == dsEdit || state_ == dsInsert)) {
    d_->stale_ = true;
    return;
  }
  // Posts a modified detail row while the view still belongs to the old master row.
  CheckBrowseMode();
  d_->order_ = CurrentOrder();
  const bool defer = MayDeferFirstRow();
  // A master that moves to a row of the same key (opened, then located on the row it is on) leaves
  // the view as read; a change made through the program marks it stale, and it is read again. A
  // detail that may wait looks at its master's row when it is first read.
  if (defer)
    d_->viewPending_ = true;
  else if (!ViewIsCurrent())
    LoadView();
  Run(BeforeScroll);
  if (defer) {
    // With no current row both ends are reported until TakeFirstRow finds the real state. No
    // scroll event runs after this move.
    firstPending_ = true;
    d_->cur_ = -1;
    d_->curRow_ = nullptr;
    bof_ = eof_ = true;
    Notify(DataEvent::DataSetScroll);
    Notify(DataEvent::DataSetChange);
    return;
  }
  bof_ = true;
  eof_ = d_->store_.Empty();
  GotoRow(0);
  Notify(DataEvent::DataSetChange);
  Run(AfterScroll);
}

// Builds the conditions the view would have now and compares them with the statement the store was
// given. A held view has no such statement and counts as outdated.
bool Dataset::ViewIsCurrent() {
  if (d_->stale_ || !ReadsOnDemand() || !d_->store_.OnDemand()) return false;
  ParseFilter();
  const ViewSql& read = d_->store_.Sql();
  std::string where;
  std::vector<Variant> binds;
  ViewConditions(where, binds);
  // The bound values take part: moving between two master rows with key 5 keeps the view, moving
  // to key 6 reads it again.
  return read.conn == d_->src_.conn && read.table == d_->src_.physical && read.width == d_->src_.defs.size() &&
         read.where == where && read.binds == binds && read.orderBy == OrderBySql(d_->order_);
}

// ---- master-detail ----

void Dataset::SetMasterSource(DataSource* source) {
  // A dataset that is its own master would answer its own scroll events by scrolling again.
  if (source && source->DataSet() == this) DatabaseError("Circular datalinks are not allowed");
  if (masterSource_) masterSource_->RemoveLink(d_->masterLink_.get());
  masterSource_ = source;
  if (source) {
    // The link object is made once and moved from source to source.
    if (!d_->masterLink_) d_->masterLink_ = std::make_unique<MasterLink>(*this);
    source->AddLink(d_->masterLink_.get());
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

// Slots of the linked detail columns, paired by position with MasterValues. Without detail fields
// the master's names are looked up here as well.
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
    // A master in insert counts as having a row even when its view is empty: the values come from
    // its edit buffer.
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
  if (d_->filterParsed_) return;
  d_->filterSql_.clear();
  d_->filterBinds_.clear();
  if (filtered_ && !filter_.empty()) {
    FilterToSql(
        filter_, filterOptions_,
        [&](const std::string& name) {
          int s = DataSlot(name);
          if (s < 0) DatabaseError(Who() + "Field '" + name + "' not found");
          const FieldDef& d = d_->src_.defs[size_t(s)];
          // The kind and size go along with the column's name, so the filter's constants can be
          // converted as the field's own values are.
          return FilterField{Quote(d.name), d.type, d.size};
        },
        d_->filterSql_, d_->filterBinds_, d_->src_.conn && d_->src_.conn->OnServer());
  }
  d_->filterParsed_ = true;
}

// Adds the master link, the range and the filter to where, and their values to binds in the same
// order. The markers have no numbers, so a condition and its values must be added together.
void Dataset::ViewConditions(std::string& where, std::vector<Variant>& binds) const {
  // The parentheses keep an OR inside one condition from reaching over the AND to the next.
  auto add = [&](const std::string& cond) { where += (where.empty() ? "" : " AND ") + ("(" + cond + ")"); };
  if (masterSource_ && !masterFields_.empty()) {
    std::vector<int> slots = LinkSlots();
    std::vector<Variant> values = MasterValues();
    for (size_t i = 0; i < slots.size() && i < values.size(); ++i) {
      const FieldDef& d = d_->src_.defs[size_t(slots[i])];
      Variant v = Null;
      try {
        v = ToStored(d.type, d.size, values[i]);
      } catch (const rtl::EConvertError&) {
      } catch (const rtl::ERangeError&) {
      }
      // A missing master value, or one the detail field cannot hold, gives an empty detail rather
      // than all rows.
      if (VarIsNull(v)) {
        add("1 = 0");  // false on either backend
        continue;
      }
      add(Quote(d.name) + " = " + ParamFor(d_->src_.conn, d.type, false));
      binds.push_back(BoundFor(d_->src_.conn, d.type, v));
    }
  }
  if (d_->ranged_ && !d_->order_.empty()) {
    // Compares the leading order fields as one row value. For an order by A, B and a start of 5, 7
    // it writes ("A", "B") >= (?, ?), which takes A = 5 with B = 8 and also A = 6 with B = 1.
    auto bound = [&](const std::vector<Variant>& key, const char* op) {
      // A key shorter than the order limits the leading fields only; an empty one sets no bound.
      size_t n = std::min(key.size(), d_->order_.size());
      if (n == 0) return;
      std::string lhs = "(", rhs = "(";
      for (size_t i = 0; i < n; ++i) {
        const FieldDef& d = d_->src_.defs[size_t(d_->order_[i].slot)];
        lhs += (i ? ", " : "") + Folded(d_->src_.conn, Quote(d.name), d_->order_[i].nocase);
        rhs += (i ? ", " : "") + ParamFor(d_->src_.conn, d.type, d_->order_[i].nocase);
        binds.push_back(BoundFor(d_->src_.conn, d.type, key[i]));
      }
      add(lhs + ") " + op + " " + rhs + ")");
    };
    bound(d_->rangeStart_, ">=");
    bound(d_->rangeEnd_, "<=");
  }
  // Uses what ParseFilter left behind, so callers run that first.
  if (!d_->filterSql_.empty()) {
    add(d_->filterSql_);
    binds.insert(binds.end(), d_->filterBinds_.begin(), d_->filterBinds_.end());
  }
}

// The rowid at the end makes the order complete, so rows with equal keys keep one sequence.
// Compare must break ties the same way, ascending by id, or its binary searches would miss rows.
std::string Dataset::OrderBySql(const std::vector<OrderKey>& order) const {
  std::string sql;
  for (const auto& k : order) {
    sql += (sql.empty() ? "" : ", ") + Quote(d_->src_.defs[size_t(k.slot)].name);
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
  for (const auto& d : d_->src_.defs) sql += ", " + Quote(d.name);
  sql += " FROM " + d_->src_.physical;
  if (!where.empty()) sql += " WHERE " + where;
  sql += " ORDER BY " + orderBy;
  Stmt s(*d_->src_.conn, sql);
  for (size_t i = 0; i < binds.size(); ++i) s.Bind(int(i) + 1, binds[i]);
  size_t n = d_->src_.defs.size();
  while (s.Step()) {
    Row r;
    r.id = s.Integer(0);
    r.v.reserve(n);
    // Column 0 is the rowid, so the value for slot i comes from column i + 1.
    for (size_t i = 0; i < n; ++i) r.v.push_back(s.Column(int(i) + 1));
    rows.push_back(std::move(r));
  }
  ApplyRecordFilter(rows);
}

void Dataset::ApplyRecordFilter(std::vector<Row>& rows) {
  if (!filtered_ || !OnFilterRecord) return;
  std::vector<Row> kept;
  kept.reserve(rows.size());
  DataSetState saved = state_;
  RowPtr savedPeek = d_->peekRow_;
  // The state during the handler; peekRow_ makes the fields answer from the candidate instead of
  // the cursor.
  state_ = dsFilter;
  try {
    // The handler reads the candidate through the fields.
    for (auto& r : rows) {
      auto candidate = std::make_shared<Row>(std::move(r));
      d_->peekRow_ = candidate;
      bool accept = true;
      OnFilterRecord(*this, accept);
      // An accepted row is moved into kept, so its values are not copied.
      if (accept) kept.push_back(std::move(*candidate));
    }
  } catch (...) {
    d_->peekRow_ = savedPeek;
    state_ = saved;
    throw;
  }
  d_->peekRow_ = savedPeek;
  state_ = saved;
  rows = std::move(kept);
}

// Tells whether a row just posted belongs to the view. The database judges it by the view's own
// conditions, so the table must already hold the row.
bool Dataset::InView(const RowPtr& row) {
  if (!masterSource_ && !d_->ranged_ && !filtered_) return true;
  ParseFilter();
  std::string where;
  std::vector<Variant> binds;
  ViewConditions(where, binds);
  if (!where.empty() && !d_->src_.physical.empty()) {
    Stmt s(*d_->src_.conn, "SELECT 1 FROM " + d_->src_.physical + " WHERE rowid = ? AND " + where);
    s.Bind(1, row->id);
    // Parameter 1 is the rowid, so the view's values start at 2.
    for (size_t i = 0; i < binds.size(); ++i) s.Bind(int(i) + 2, binds[i]);
    if (!s.Step()) return false;
  }
  // The handler is asked second, about rows that met the SQL conditions.
  if (filtered_ && OnFilterRecord) {
    RowPtr savedPeek = d_->peekRow_;
    d_->peekRow_ = row;
    bool accept = true;
    try {
      OnFilterRecord(*this, accept);
    } catch (...) {
      d_->peekRow_ = savedPeek;
      throw;
    }
    d_->peekRow_ = savedPeek;
    return accept;
  }
  return true;
}

void Dataset::SetFilter(const std::string& filter) {
  filter_ = filter;
  d_->filterParsed_ = false;
  // While filtering is off the text is only kept, and an error in it shows when filtering is
  // switched on.
  if (Active() && filtered_) Refresh();
}

void Dataset::SetFiltered(bool filtered) {
  if (filtered_ == filtered) return;
  filtered_ = filtered;
  d_->filterParsed_ = false;
  if (Active()) {
    // Reload itself does not settle an edit, so one in hand is posted or cancelled here.
    CheckBrowseMode();
    Reload();
    First();
  }
}

void Dataset::SetFilterOptions(unsigned options) {
  filterOptions_ = options;
  d_->filterParsed_ = false;
  if (Active() && filtered_) Refresh();
}

// ---- ordering and searching ----

namespace {

// Orders null before numbers and numbers before text, as SQLite does, so searches in memory agree
// with the view's ORDER BY.
int CompareStored(const Variant& a, const Variant& b, bool nocase) {
  int ca = a.index() == 0 ? 0 : a.index() == 3 ? 2 : 1;
  int cb = b.index() == 0 ? 0 : b.index() == 3 ? 2 : 1;
  if (ca != cb) return ca < cb ? -1 : 1;
  if (ca == 0) return 0;
  if (ca == 1) {
    // Two whole numbers are compared as such: as reals, values above 2^53 could come out equal
    // though they differ.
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
    // Bytes decide first, then length, so "ab" comes before "abc".
    int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    if (c) return c < 0 ? -1 : 1;
    return x.size() < y.size() ? -1 : x.size() > y.size();
  }
  size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char p = static_cast<unsigned char>(x[i]), q = static_cast<unsigned char>(y[i]);
    // Folds ASCII letters only, as SQLite's NOCASE does; other bytes compare as they are.
    if (p >= 'A' && p <= 'Z') p = p - 'A' + 'a';
    if (q >= 'A' && q <= 'Z') q = q - 'A' + 'a';
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() < y.size() ? -1 : x.size() > y.size();
}

// Whether a row has the searched values: text with the case or partial option compared as text, the
// rest by value.
bool Matches(const Row& r, const FieldDefs& defs, const std::vector<int>& slots, const std::vector<Variant>& want,
             unsigned options) {
  for (size_t i = 0; i < slots.size(); ++i) {
    const Variant& have = r.v[size_t(slots[i])];
    const FieldDef& d = defs[size_t(slots[i])];
    if (IsText(d.type) && (options & (loCaseInsensitive | loPartialKey)) && !VarIsNull(want[i])) {
      const std::string* h = std::get_if<std::string>(&have);
      const std::string& w = std::get<std::string>(want[i]);
      // A null text counts as empty: it matches an empty wanted text and nothing longer.
      if (!h) {
        if (!w.empty()) return false;
        continue;
      }
      std::string hv = *h;
      // Cut to the wanted length, "Smith" becomes "Sm" and matches a search for "Sm".
      if (options & loPartialKey) hv = hv.substr(0, std::min(hv.size(), w.size()));
      if (CompareStored(hv, w, options & loCaseInsensitive) != 0) return false;
    } else if (CompareStored(have, want[i], false) != 0) {
      return false;
    }
  }
  return true;
}

// Values as one text, equal numbers giving equal texts whether whole or real: the key of a look-up index.
std::string KeyText(const std::vector<Variant>& values) {
  std::string k;
  for (const auto& v : values) {
    if (auto* i = std::get_if<int64_t>(&v)) {
      k += 'i' + std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&v)) {
      // A real without a fraction is written as a whole number, so 3.0 and 3 both give "i3". The
      // limit keeps the conversion within 64 bits.
      if (*d == std::floor(*d) && std::fabs(*d) < 9.2e18) {
        k += 'i' + std::to_string(int64_t(*d));
      } else {
        char buf[40];
        // Seventeen significant digits tell any two doubles apart.
        std::snprintf(buf, sizeof buf, "d%.17g", *d);
        k += buf;
      }
    } else if (auto* s = std::get_if<std::string>(&v)) {
      // The length in front keeps a text that contains the separator from being read as two
      // values: "ab" becomes "s2:ab".
      k += 's' + std::to_string(s->size()) + ':' + *s;
    }
    k += '\x1f';
  }
  return k;
}

}  // namespace

int Dataset::Compare(const Row& a, const Row& b, const std::vector<OrderKey>& order) const {
  for (const auto& k : order) {
    int c = CompareStored(a.v[size_t(k.slot)], b.v[size_t(k.slot)], k.nocase);
    // A descending key turns the sign of its own comparison and leaves the later keys and the id
    // alone.
    if (c) return k.desc ? -c : c;
  }
  // Zero means the same row: rows with equal keys are still ordered by id.
  return a.id < b.id ? -1 : a.id > b.id;
}

// Gives 0 for rows that agree with the key in its leading fields and ignores the id, so LowerBound
// can stop at the first of them.
int Dataset::CompareKey(const Row& row, const std::vector<Variant>& stored) const {
  for (size_t i = 0; i < stored.size() && i < d_->order_.size(); ++i) {
    int c = CompareStored(row.v[size_t(d_->order_[i].slot)], stored[i], d_->order_[i].nocase);
    if (c) return d_->order_[i].desc ? -c : c;
  }
  return 0;
}

bool Dataset::OrderIndexed() const {
  // A server plans its own searches: the view's order is searched in the view.
  if (d_->orderIndexed_ < 0 && d_->store_.Sql().conn->OnServer()) d_->orderIndexed_ = 0;
  // Asks the query plan whether the order comes from an index. The answer is kept until LoadView
  // resets it to -1.
  if (d_->orderIndexed_ < 0) {
    const ViewSql& view = d_->store_.Sql();
    Stmt s(*view.conn, "EXPLAIN QUERY PLAN SELECT rowid FROM " + view.table +
                           (view.where.empty() ? "" : " WHERE " + view.where) + " ORDER BY " + view.orderBy +
                           " LIMIT 1");
    for (size_t i = 0; i < view.binds.size(); ++i) s.Bind(int(i) + 1, view.binds[i]);
    d_->orderIndexed_ = 1;
    while (s.Step()) {
      const Variant detail = s.Column(3);
      // SQLite names a temporary b-tree in the plan when it has to sort, which would make a search
      // for one row read the whole view.
      if (auto* text = std::get_if<std::string>(&detail); text && text->find("TEMP B-TREE") != std::string::npos)
        d_->orderIndexed_ = 0;
    }
  }
  return d_->orderIndexed_ == 1;
}

// Position of the first row at or after the key in the view's order, or the row count when there
// is none. The row found need not equal the key; the caller checks.
int Dataset::LowerBound(const std::vector<Variant>& stored) const {
  size_t m = std::min(stored.size(), d_->order_.size());
  bool bySql = d_->store_.OnDemand() && m > 0;
  for (size_t i = 0; bySql && i < m; ++i) bySql = !d_->order_[i].desc && !VarIsNull(stored[i]);
  if (bySql && OrderIndexed()) {
    // The first row at or after the key, found through the table's index. (With a null in the key or
    // a descending order SQL's comparisons differ from the view's, so those search the view itself.)
    const ViewSql& view = d_->store_.Sql();
    std::string lhs, rhs;
    for (size_t i = 0; i < m; ++i) {
      lhs += (i ? ", " : "") +
             Folded(d_->src_.conn, Quote(d_->src_.defs[size_t(d_->order_[i].slot)].name), d_->order_[i].nocase);
      rhs += (i ? ", " : "") + FoldedParam(d_->src_.conn, d_->order_[i].nocase);
    }
    // The view's own conditions come first, so its values are bound before the key's.
    std::string where = (view.where.empty() ? "" : "(" + view.where + ") AND ") + "(" + lhs + ") >= (" + rhs + ")";
    int64_t id = 0;
    {
      Stmt s(*view.conn,
             "SELECT rowid FROM " + view.table + " WHERE " + where + " ORDER BY " + view.orderBy + " LIMIT 1");
      int n = 1;
      for (const auto& b : view.binds) s.Bind(n++, b);
      for (size_t i = 0; i < m; ++i) s.Bind(n++, stored[i]);
      if (!s.Step()) return Count();
      id = s.Integer(0);
    }
    int p = PositionOf(id);
    // A row added to the table since the view was read has no position in it; the search below
    // then works on the view as read.
    if (p >= 0) return p;
  }
  int lo = 0, hi = Count();
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (CompareKey(*d_->store_.Probe(mid), stored) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

// Where a row belongs in the view's order; the result may equal the row count, meaning after the
// last.
int Dataset::InsertPosition(const Row& row) const {
  int n = d_->store_.Count();
  // In table order the place was chosen by Insert or Append and is clamped in case rows have gone
  // since.
  if (d_->order_.empty()) return d_->appending_ ? n : std::clamp(d_->insertAt_, 0, n);
  // Rows posted in order, as a run's output is, go after the last without a search.
  if (n == 0 || Compare(*d_->store_.Probe(n - 1), row, d_->order_) < 0) return n;
  // The last row was just found not to come before the new one, so the answer is at most n - 1.
  int lo = 0, hi = n - 1;
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (Compare(*d_->store_.Probe(mid), row, d_->order_) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

// Fills slots and want in step, one entry for each field name. False means that no row can match,
// and the callers report that as not found.
bool Dataset::SearchKeys(const std::string& fields, const std::vector<Variant>& values, unsigned options,
                         std::vector<int>& slots, std::vector<Variant>& want) const {
  auto names = SplitNames(fields);
  for (size_t i = 0; i < names.size(); ++i) {
    int s = DataSlot(names[i]);
    if (s < 0) DatabaseError(Who() + "Field '" + names[i] + "' not found");
    slots.push_back(s);
    const FieldDef& d = d_->src_.defs[size_t(s)];
    // Names without a value search for null.
    Variant v = i < values.size() ? values[i] : Null;
    // Text compared without case or by prefix stays as given; everything else takes the field's kind.
    bool textual = IsText(d.type) && (options & (loCaseInsensitive | loPartialKey));
    try {
      // Size 0 leaves an alpha value whole. Cut to the field's size, a longer text could match a
      // row that holds just its beginning.
      want.push_back(textual ? Variant(StoredToString(FieldType::Alpha, v)) : ToStored(d.type, 0, v));
    } catch (const rtl::EConvertError&) {
      return false;
    } catch (const rtl::ERangeError&) {
      return false;  // a value the field cannot hold is in no row
    }
  }
  return true;
}

int Dataset::LocateBySql(const std::vector<int>& slots, const std::vector<Variant>& want, unsigned options) {
  const ViewSql& view = d_->store_.Sql();
  std::string where = view.where;
  std::vector<Variant> binds = view.binds;
  // Runs beside binds and gives the kind each value is bound as; the view's own values have none.
  std::vector<FieldType> kinds(binds.size(), FieldType::Unknown);
  auto add = [&](const std::string& cond) { where += (where.empty() ? "" : " AND ") + ("(" + cond + ")"); };
  // The same comparisons as Matches, in SQL.
  for (size_t i = 0; i < slots.size(); ++i) {
    const FieldDef& d = d_->src_.defs[size_t(slots[i])];
    std::string col = Quote(d.name);
    if (IsText(d.type) && (options & (loCaseInsensitive | loPartialKey))) {
      const std::string& w = std::get<std::string>(want[i]);
      const bool nocase = options & loCaseInsensitive;
      if (w.empty()) {
        // A partial search for an empty text matches every row and adds no condition; an exact one
        // takes null and empty text alike.
        if (!(options & loPartialKey)) add(col + " IS NULL OR " + col + " = ''");
      } else if (options & loPartialKey) {
        // The wanted text is bound twice, once for its length and once for the comparison.
        add(Folded(d_->src_.conn, "substr(" + col + ", 1, length(?))", nocase) + " = " +
            FoldedParam(d_->src_.conn, nocase));
        binds.push_back(w);
        binds.push_back(w);
      } else {
        add(Folded(d_->src_.conn, col, nocase) + " = " + FoldedParam(d_->src_.conn, nocase));
        binds.push_back(w);
      }
    } else {
      // IS finds a null where = would match nothing.
      add(col + " IS ?");
      binds.push_back(want[i]);
      // Text conditions add values without a kind. Filling up to the value before this one puts
      // the kind at its own value's index.
      kinds.resize(binds.size() - 1, FieldType::Unknown);
      kinds.push_back(d.type);
    }
  }
  int64_t id = 0;
  {
    Stmt s(*view.conn, "SELECT rowid FROM " + view.table + (where.empty() ? "" : " WHERE " + where) + " ORDER BY " +
                           view.orderBy + " LIMIT 1");
    for (size_t i = 0; i < binds.size(); ++i)
      s.Bind(int(i) + 1, binds[i], i < kinds.size() ? kinds[i] : FieldType::Unknown);
    if (!s.Step()) return -1;
    id = s.Integer(0);
  }
  int p = PositionOf(id);
  if (p < 0) {
    // A row another program added since the view was read.
    Resync(d_->curRow_ ? d_->curRow_->id : 0);
    // If the row has no position after the reread either, the -1 reaches Locate as not found.
    p = PositionOf(id);
  }
  return p;
}

bool Dataset::Locate(const std::string& fields, const std::vector<Variant>& values, unsigned options) {
  CheckActive();
  CheckBrowseMode();
  EnsureFresh();
  std::vector<int> slots;
  std::vector<Variant> want;
  if (!SearchKeys(fields, values, options, slots, want)) return false;
  int found = -1;
  // On the current order's leading fields an exact search is a binary search.
  bool ordered = !options && slots.size() <= d_->order_.size();
  // The searched fields must be the order's first ones in the same sequence and compared with
  // case: for an order by A, B a search on A or on A, B qualifies, one on B does not.
  for (size_t i = 0; ordered && i < slots.size(); ++i)
    ordered = d_->order_[i].slot == slots[i] && !d_->order_[i].nocase;
  if (ordered) {
    int p = LowerBound(want);
    // LowerBound gives the first row not before the key, which may be a larger one, so it is
    // checked.
    if (p < d_->store_.Count() && Matches(*d_->store_.Probe(p), d_->src_.defs, slots, want, options)) found = p;
  } else if (d_->store_.OnDemand()) {
    found = LocateBySql(slots, want, options);
  } else {
    for (int i = 0, n = d_->store_.Count(); i < n && found < 0; ++i)
      if (Matches(*d_->store_.At(i), d_->src_.defs, slots, want, options)) found = i;
  }
  // Without a hit it returns before the scroll events.
  if (found < 0) return false;
  Run(BeforeScroll);
  bof_ = eof_ = false;
  GotoRow(found);
  Run(AfterScroll);
  return true;
}

// Finds a value in the first row with the given keys without moving the cursor; ComputeCalc uses
// it for look-up fields.
Variant Dataset::Lookup(const std::string& keyFields, const std::vector<Variant>& values,
                        const std::string& resultField) {
  CheckActive();
  EnsureFresh();
  std::vector<int> slots;
  std::vector<Variant> want;
  // Keys the fields cannot hold, and null keys, find nothing.
  if (!SearchKeys(keyFields, values, 0, slots, want)) return Null;
  for (const auto& w : want)
    if (VarIsNull(w)) return Null;
  // An index of the view's rows by these key fields (the first row of each key) with the result when
  // it is a data field, read once and kept until the view changes.
  Field* result = FindField(resultField);
  // A calculated result has no column to read; -1 sends it to the part at the end that reads the
  // whole row.
  int resultSlot = result && result->kind_ == FieldKind::Data ? result->slot_ : -1;
  std::string resultName = resultSlot >= 0 ? result->name_ : "";
  auto ix = std::find_if(d_->lookups_.begin(), d_->lookups_.end(),
                         [&](const Impl::LookupIndex& l) { return l.fields == keyFields && l.result == resultName; });
  // A new index starts one version behind, so the test below fills it.
  if (ix == d_->lookups_.end())
    ix = d_->lookups_.insert(d_->lookups_.end(), Impl::LookupIndex{keyFields, resultName, d_->viewVersion_ - 1, {}});
  if (ix->version != d_->viewVersion_) {
    ix->rows.clear();
    ix->version = d_->viewVersion_;
    std::vector<Variant> key(slots.size());
    auto add = [&](int64_t ref, Variant value) {
      for (const auto& k : key)
        if (VarIsNull(k)) return;
      // emplace keeps the entry already there. As the rows arrive in view order, that is the first
      // row of a repeated key.
      ix->rows.emplace(KeyText(key), std::make_pair(ref, std::move(value)));
    };
    // A view that fits in its first block has every row read already: no statement for it.
    const bool read = !d_->store_.OnDemand() || (d_->store_.KeysKnown() && d_->store_.Count() <= ViewBlockRows());
    if (!read) {
      const ViewSql& view = d_->store_.Sql();
      std::string cols;
      for (int s : slots) cols += ", " + Quote(d_->src_.defs[size_t(s)].name);
      if (resultSlot >= 0) cols += ", " + Quote(d_->src_.defs[size_t(resultSlot)].name);
      Stmt s(*view.conn, "SELECT rowid" + cols + " FROM " + view.table +
                             (view.where.empty() ? "" : " WHERE " + view.where) + " ORDER BY " + view.orderBy);
      for (size_t i = 0; i < view.binds.size(); ++i) s.Bind(int(i) + 1, view.binds[i]);
      while (s.Step()) {
        for (size_t i = 0; i < key.size(); ++i) key[i] = s.Column(int(i) + 1);
        // The reference kept is the row's id for a view read on demand; for a held view it is the
        // position.
        add(s.Integer(0), resultSlot >= 0 ? s.Column(int(key.size()) + 1) : Null);
      }
    } else {
      for (int p = 0, n = d_->store_.Count(); p < n; ++p) {
        RowPtr r = d_->store_.At(p);
        for (size_t i = 0; i < key.size(); ++i) key[i] = r->v[size_t(slots[i])];
        add(d_->store_.OnDemand() ? r->id : p, resultSlot >= 0 ? r->v[size_t(resultSlot)] : Null);
      }
    }
  }
  auto it = ix->rows.find(KeyText(want));
  if (it == ix->rows.end()) return Null;
  // The usual case ends here without touching a row; stored dates become TDateTime values on the
  // way.
  if (resultSlot >= 0) return StoredToValue(result->type_, it->second.second);
  RowPtr row;
  if (d_->store_.OnDemand()) {
    row = d_->store_.Cached(it->second.first);
    if (!row) row = d_->store_.Fetch(it->second.first);
  } else if (it->second.first < d_->store_.Count()) {
    row = d_->store_.At(int(it->second.first));
  }
  if (!row) return Null;
  Field& f = FieldByName(resultField);
  Variant out = Null;
  // Peeking computes the calculated fields for this row, so the result may be one of them.
  PeekRow(row, [&] { out = f.Value(); });
  return out;
}

// ---- editing ----

bool Dataset::CanModify() const { return state_ != dsInactive && !d_->src_.physical.empty() && !d_->src_.readOnly; }

// Settles an edit before the cursor moves: a modified row is posted, so leaving it can raise the
// errors of Post, and an untouched one is cancelled.
void Dataset::CheckBrowseMode() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) {
    if (modified_)
      Post();
    else
      Cancel();
  }
}

// PrepareEdit prepares exactly this text for FetchById to find ready, so both take it from here.
std::string Dataset::FetchSql() const {
  std::string sql = "SELECT rowid";
  for (const auto& d : d_->src_.defs) sql += ", " + Quote(d.name);
  return sql + " FROM " + d_->src_.physical + " WHERE rowid = ?";
}

// Reads a row from its table as it is now; null means it is no longer there.
Dataset::RowPtr Dataset::FetchById(int64_t id) {
  if (d_->store_.OnDemand()) return d_->store_.Fetch(id);
  // A held view of a table (a live query, a record-filtered table) reads its columns from the table.
  Stmt s(*d_->src_.conn, FetchSql());
  s.Bind(1, id);
  if (!s.Step()) return nullptr;
  auto r = std::make_shared<Row>();
  r->id = id;
  for (size_t i = 0; i < d_->src_.defs.size(); ++i) r->v.push_back(s.Column(int(i) + 1));
  return r;
}

// Adds a comparison of every column with the row as it was read, so the statement touches nothing
// if one has changed. IS makes two nulls equal. binds points into row, which must live until the
// values are bound.
void Dataset::WhereUnchanged(const Row& row, std::string& sql,
                             std::vector<std::pair<const Variant*, FieldType>>& binds) const {
  for (size_t i = 0; i < d_->src_.defs.size() && i < row.v.size(); ++i) {
    sql += " AND " + Quote(d_->src_.defs[i].name) + " IS ?";
    binds.emplace_back(&row.v[i], d_->src_.defs[i].type);
  }
}

// The parameters run in a fixed order that DoPost follows: the changed columns, the rowid, then
// the old values.
std::string Dataset::UpdateSql(const std::vector<bool>& changed, const std::string& unchanged) const {
  std::string set;
  for (size_t i = 0; i < d_->src_.defs.size() && i < changed.size(); ++i)
    if (changed[i]) set += (set.empty() ? "" : ", ") + Quote(d_->src_.defs[i].name) + " = ?";
  return "UPDATE " + d_->src_.physical + " SET " + set + " WHERE rowid = ?" + unchanged;
}

void Dataset::PrepareEdit(const std::vector<std::string>& fieldNames) {
  CheckActive();
  Connection& c = *d_->src_.conn;
  // Statements are prepared ahead for the file engine only.
  if (c.OnServer()) return;
  std::vector<bool> changed(d_->src_.defs.size(), false);
  for (const std::string& name : fieldNames) {
    // Names that are no data field are passed over.
    const int i = DataSlot(name);
    if (i >= 0 && size_t(i) < changed.size()) changed[size_t(i)] = true;
  }
  // The unchanged values it names are those of a whole row, as an edit reads it.
  const Row whole{0, std::vector<Variant>(d_->src_.defs.size(), Null)};
  std::string unchanged;
  std::vector<std::pair<const Variant*, FieldType>> binds;
  WhereUnchanged(whole, unchanged, binds);
  c.PrepareAhead(UpdateSql(changed, unchanged));
  if (d_->store_.OnDemand())
    d_->store_.PrepareReads();
  else
    c.PrepareAhead(FetchSql());
}

// Raises in both cases: the row is either still there, so someone changed it, or gone.
void Dataset::ConflictError(int64_t id) {
  Stmt s(*d_->src_.conn, "SELECT 1 FROM " + d_->src_.physical + " WHERE rowid = ?");
  s.Bind(1, id);
  if (s.Step()) DatabaseError("Couldn't perform the edit because another user changed the record.", errRecordChanged);
  DatabaseError("Record/Key deleted.", errRecordDeleted);
}

void Dataset::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // Raises if the row the user was looking at has disappeared, before another could be edited in
  // its place.
  FreshCurrent();
  // On an empty view editing means inserting a first row.
  if (!d_->curRow_) {
    Insert();
    return;
  }
  CheckBrowseMode();
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeEdit);
  // The edit starts from the row as its table holds it now; the post checks that it is still so.
  RowPtr now = FetchById(d_->curRow_->id);
  if (!now) DatabaseError("Record/Key deleted.", errRecordDeleted);
  if (now->v != d_->curRow_->v) {
    // The row had changed without this view being told, so the display takes over the new values
    // as well.
    d_->store_.Replace(d_->cur_, now);
    d_->curRow_ = now;
  }
  // orig_ keeps the values the post will check against, while buf_ is a copy that the fields write
  // to.
  d_->orig_ = d_->curRow_;
  d_->buf_ = *d_->curRow_;
  d_->changed_.assign(d_->buf_.v.size(), false);
  d_->editing_ = true;
  modified_ = false;
  SetState(dsEdit);
  ComputeCalc();
  Notify(DataEvent::RecordChange);
}

void Dataset::InitNewRecord(bool append) {
  CheckActive();
  CheckBrowseMode();
  EnsureFresh();
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeInsert);
  Run(BeforeScroll);
  d_->appending_ = append;
  // Insert puts the new row at the cursor's position and pushes the current row down; appending
  // ignores this value.
  d_->insertAt_ = append ? 0 : std::max(d_->cur_, 0);
  d_->buf_ = Row{};
  d_->buf_.v.assign(d_->src_.defs.size(), Null);
  d_->changed_.assign(d_->buf_.v.size(), false);
  d_->orig_.reset();
  d_->editing_ = true;
  // Set directly, so that the links are told once the link values and calculated fields are in
  // place.
  state_ = dsInsert;
  try {
    // A detail's new record takes the master's link values.
    if (masterSource_ && !masterFields_.empty()) {
      std::vector<int> slots = LinkSlots();
      std::vector<Variant> values = MasterValues();
      for (size_t i = 0; i < slots.size() && i < values.size(); ++i) {
        const FieldDef& d = d_->src_.defs[size_t(slots[i])];
        d_->buf_.v[size_t(slots[i])] = ToStored(d.type, d.size, values[i]);
        d_->changed_[size_t(slots[i])] = true;
      }
    }
    ComputeCalc();
    Notify(DataEvent::UpdateState);
    Run(OnNewRecord);
  } catch (...) {
    // Link values that do not convert, or a failing handler, lead back to browsing.
    d_->editing_ = false;
    state_ = dsBrowse;
    Notify(DataEvent::UpdateState);
    throw;
  }
  // Cleared after OnNewRecord, so a new record holding only defaults counts as untouched, and
  // moving away cancels it instead of posting it.
  modified_ = false;
  ComputeCalc();
  Notify(DataEvent::DataSetChange);
  Run(AfterInsert);
  Run(AfterScroll);
}

void Dataset::Insert() { InitNewRecord(false); }
void Dataset::Append() { InitNewRecord(true); }

// Values go to the data fields by position. An auto-increment field uses up its place though its
// value is ignored: with ID, Name, City the name is the second value.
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

void Dataset::InsertOnServer(Connection& c) {
  // An auto-increment field's number is the row's key there, as it is on the disk.
  const int autoInc = d_->src_.autoInc;
  std::string cols, marks;
  std::vector<Variant> binds;
  std::vector<FieldType> kinds;
  if (autoInc >= 0) {
    Variant& v = d_->buf_.v[size_t(autoInc)];
    // A number is drawn when the caller gave none. The same value is then bound twice, as the
    // rowid and as the field's own column.
    if (VarIsNull(v)) v = c.NextAutoInc(d_->src_.key, d_->src_.defs[size_t(autoInc)].name);
    cols = "rowid, ";
    marks = "?, ";
    binds.push_back(v);
    kinds.push_back(FieldType::AutoInc);
  }
  for (size_t i = 0; i < d_->src_.defs.size(); ++i) {
    cols += (i ? ", " : "") + Quote(d_->src_.defs[i].name);
    marks += i ? ", ?" : "?";
    binds.push_back(d_->buf_.v[i]);
    kinds.push_back(d_->src_.defs[i].type);
  }
  Stmt s(c, "INSERT INTO " + d_->src_.physical + " (" + cols + ") VALUES (" + marks + ") RETURNING rowid");
  for (size_t i = 0; i < binds.size(); ++i) s.Bind(int(i) + 1, binds[i], kinds[i]);
  s.Step();
  // The key comes back from RETURNING, also for tables without an auto-increment field, where the
  // server chose it.
  d_->buf_.id = s.Integer(0);
}

// Writes the buffer to the table, leaving the view alone. buf_ keeps its values, so Post can call
// this again after a failure.
void Dataset::DoPost() {
  for (const auto& f : fields_)
    if (f->kind_ == FieldKind::Data && f->Required && f->type_ != FieldType::AutoInc &&
        VarIsNull(d_->buf_.v[size_t(f->slot_)]))
      DatabaseError("Field '" + f->GetDisplayLabel() + "' must have a value", errRequired);
  Connection& c = *d_->src_.conn;
  // A single statement needs no savepoint of its own inside a batch. On the disk its statement is made
  // ready before the transaction takes the folder's write lock: SQLite's parsing is not done under it.
  std::optional<Transaction> t;
  std::optional<Stmt> s;
  // Inside a transaction already open the caller's commit decides, so none is started here.
  const bool own = c.depth() == 0;
  // May be called more than once; after the first time it does nothing.
  auto begin = [&] {
    if (own && !t) t.emplace(c);
  };
  if (state_ == dsInsert) {
    if (d_->insertSql_.empty()) {
      std::string marks;
      d_->insertSql_ = "INSERT INTO " + d_->src_.physical + " (";
      for (size_t i = 0; i < d_->src_.defs.size(); ++i) {
        d_->insertSql_ += (i ? ", " : "") + Quote(d_->src_.defs[i].name);
        marks += i ? ", ?" : "?";
      }
      d_->insertSql_ += ") VALUES (" + marks + ")";
    }
    if (c.OnServer()) {
      begin();
      InsertOnServer(c);
    } else {
      s.emplace(c, d_->insertSql_);
      begin();
      for (size_t i = 0; i < d_->buf_.v.size(); ++i) s->Bind(int(i) + 1, d_->buf_.v[i], d_->src_.defs[i].type);
      s->Step();
      d_->buf_.id = c.LastInsertKey();
    }
    // The row's key is the auto-increment number, so the buffer takes over what the engine gave.
    if (d_->src_.autoInc >= 0) d_->buf_.v[size_t(d_->src_.autoInc)] = d_->buf_.id;
    lastInsertedKey_ = d_->buf_.id;
  } else {
    std::vector<size_t> cols;
    for (size_t i = 0; i < d_->buf_.v.size(); ++i)
      if (d_->changed_[i]) cols.push_back(i);
    // An edit that assigned nothing writes no row.
    if (!cols.empty()) {
      // Only a row still as it was when the edit began is written over.
      std::string unchanged;
      std::vector<std::pair<const Variant*, FieldType>> was;
      if (d_->orig_) WhereUnchanged(*d_->orig_, unchanged, was);
      // On a server the transaction comes before the statement is made, on the disk after it.
      if (c.OnServer()) begin();
      s.emplace(c, UpdateSql(d_->changed_, unchanged));
      begin();
      Stmt& st = *s;
      int n = 1;
      for (size_t i : cols) st.Bind(n++, d_->buf_.v[i], d_->src_.defs[i].type);
      st.Bind(n++, d_->buf_.id);
      for (const auto& [v, kind] : was) st.Bind(n++, *v, kind);
      st.Step();
      // No row met the conditions, so the row was changed or deleted since Edit read it.
      if (c.Changes() == 0) ConflictError(d_->buf_.id);
      // A new auto-increment number is a new row key, and the view has to find the row under it.
      if (d_->src_.autoInc >= 0 && d_->changed_[size_t(d_->src_.autoInc)])
        d_->buf_.id = StoredToInteger(FieldType::Long, d_->buf_.v[size_t(d_->src_.autoInc)]);
    }
  }
  begin();
  // Reports the change inside the transaction, so a failure here keeps the row from being
  // committed.
  c.Touch(d_->src_.key, d_->follower_.get());
  s.reset();
  if (t) t->Commit();
}

// Writes the edit and then brings the view in line. The dataset leaves edit mode only after DoPost
// succeeded, so on an error the user's values are still in the buffer.
void Dataset::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError(Who() + "Dataset not in edit or insert mode");
  Run(BeforePost);
  // A row inserted into a view in table order is shown where it was inserted, so the view's
  // positions are read before the table holds it.
  if (state_ == dsInsert && d_->order_.empty() && !d_->appending_) d_->store_.Count();
  for (;;) {
    try {
      DoPost();
      break;
    } catch (rtl::EDatabaseError& e) {
      // The handler may correct the cause and ask for another try, abort, or let the error go on,
      // which is the default.
      if (!OnPostError) throw;
      DataAction action = daFail;
      OnPostError(*this, e, action);
      if (action == daAbort) rtl::Abort();
      if (action != daRetry) throw;
    }
  }
  bool wasInsert = state_ == dsInsert;
  auto row = std::make_shared<Row>(std::move(d_->buf_));
  d_->buf_ = Row{};
  d_->editing_ = false;
  modified_ = false;
  d_->orig_.reset();
  state_ = dsBrowse;
  // Look-up indexes built before this change are out of date from here on.
  ++d_->viewVersion_;
  if (d_->stale_ || !d_->store_.KeysKnown()) {
    // Changed elsewhere meanwhile, or positions not read yet: the view is read again on the row,
    // or next to where it would be when it left the view.
    int oldPos = d_->cur_;
    Resync(row->id);
    // The row does not meet the view's conditions, so the cursor goes next to where it would
    // stand.
    if (d_->curRow_ && d_->curRow_->id != row->id) {
      int n = d_->store_.Count();
      int pos = wasInsert || !d_->order_.empty() ? InsertPosition(*row) : std::min(oldPos, n);
      d_->cur_ = std::min(pos, n - 1);
      d_->curRow_ = d_->store_.At(d_->cur_);
    }
  } else {
    int oldPos = d_->cur_;
    // An edited row is taken out first and put back below, since its order values may have
    // changed: in an order by name, Adams renamed to Young moves from the front to the end.
    if (!wasInsert && d_->cur_ >= 0) d_->store_.Erase(d_->cur_);
    bool visible = InView(row);
    // In table order an edited row goes back to the place it had.
    int pos = wasInsert || !d_->order_.empty() ? InsertPosition(*row) : std::min(oldPos, d_->store_.Count());
    if (visible) {
      d_->store_.Insert(pos, row);
      d_->cur_ = pos;
      d_->curRow_ = row;
    } else {
      int n = d_->store_.Count();
      // The posted row is not shown: the cursor takes the row now at that place, or the last one.
      d_->cur_ = n == 0 ? -1 : std::min(pos, n - 1);
      d_->curRow_ = d_->cur_ >= 0 ? d_->store_.At(d_->cur_) : nullptr;
    }
  }
  bof_ = eof_ = d_->store_.Empty();
  // The events come last, when cursor, view and calculated fields agree.
  ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
  Run(AfterPost);
}

// Drops the buffer. The cursor was not moved by the edit, so the row current before Insert or Edit
// is current again.
void Dataset::Cancel() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  Run(BeforeCancel);
  d_->editing_ = false;
  modified_ = false;
  d_->buf_ = Row{};
  d_->orig_.reset();
  state_ = dsBrowse;
  // A change from elsewhere that arrived during the edit is read now.
  if (d_->stale_) Resync(d_->curRow_ ? d_->curRow_->id : 0);
  ComputeCalc();
  Notify(DataEvent::UpdateState);
  Notify(DataEvent::DataSetChange);
}

void Dataset::Delete() {
  CheckActive();
  // A new record is not in the table yet, so deleting it is the same as cancelling.
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  // The row as the user saw it, before a pending reread could replace it with newer values.
  RowPtr seen = FreshCurrent();
  if (!d_->curRow_) DatabaseError(Who() + "Cannot perform this operation on an empty dataset");
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
  Run(BeforeDelete);
  Run(BeforeScroll);
  {
    Connection& c = *d_->src_.conn;
    Transaction t(c);
    // Only a row still as it was read is deleted.
    std::string unchanged;
    std::vector<std::pair<const Variant*, FieldType>> was;
    // Against the row as the caller had it: a change another dataset made since is a conflict too.
    WhereUnchanged(seen ? *seen : *d_->curRow_, unchanged, was);
    Stmt s(c, "DELETE FROM " + d_->src_.physical + " WHERE rowid = ?" + unchanged);
    s.Bind(1, d_->curRow_->id);
    // Parameter 1 is the rowid, so the old values start at 2.
    int n = 2;
    for (const auto& [v, kind] : was) s.Bind(n++, *v, kind);
    s.Step();
    if (c.Changes() == 0) {
      // Shown as it is now, so that the user sees what was changed before deleting it again.
      if (RowPtr now = FetchById(d_->curRow_->id)) {
        d_->store_.Replace(d_->cur_, now);
        d_->curRow_ = now;
        ComputeCalc();
        Notify(DataEvent::RecordChange);
      }
      // Raises, so the block is left without a commit and the view keeps the row.
      ConflictError(d_->curRow_->id);
    }
    c.Touch(d_->src_.key, d_->follower_.get());
    t.Commit();
  }
  ++d_->viewVersion_;
  if (d_->stale_ || !d_->store_.KeysKnown()) {
    // There is no row to keep, so the cursor stays at its position, on the row that followed the
    // deleted one.
    Resync(0);
  } else {
    d_->store_.Erase(d_->cur_);
    int n = d_->store_.Count();
    // Deleting at position 4 of ten leaves the cursor at 4, on the next row; deleting the last one
    // steps back, and from a single row to -1.
    if (d_->cur_ >= n) d_->cur_ = n - 1;
    d_->curRow_ = d_->cur_ >= 0 ? d_->store_.At(d_->cur_) : nullptr;
  }
  bof_ = eof_ = d_->store_.Empty();
  ComputeCalc();
  Notify(DataEvent::DataSetChange);
  Run(AfterDelete);
  Run(AfterScroll);
}

}  // namespace db
