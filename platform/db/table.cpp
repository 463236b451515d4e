#include "platform/db/table.h"

#include "platform/db/convert.h"
#include "platform/db/dataset_impl.h"
#include "platform/db/engine.h"
#include "platform/db/inuse.h"
#include "platform/db/names.h"
#include "platform/db/structure.h"
#include "platform/rtl/exceptions.h"

namespace db {

using namespace detail;

Table::Table(std::string databaseName, std::string tableName)
    : DatabaseName(std::move(databaseName)), TableName(std::move(tableName)) {}

Table::~Table() = default;

void Table::OpenSource(Source& source) {
  Connection& c = fixedConnection_ ? *fixedConnection_ : Connection::ForTable(DatabaseName, TableName);
  std::string key = TableKey(TableName);
  const TableMeta* m = c.Meta(key);
  if (!m) DatabaseError("Table does not exist: " + TableName, errNoSuchTable);
  if (!fixedConnection_) {
    if (Exclusive) {
      auto use = std::make_unique<ExclusiveUse>(DatabaseName, TableName);
      if (!use->Held() || !CanGetExclusiveAccess(DatabaseName, TableName))
        DatabaseError("Cannot get exclusive access to table " + TableName + ".", errTableBusy);
      exclusiveUse_ = std::move(use);
    } else {
      sharedUse_ = std::make_unique<SharedUse>(c, key);
    }
  }
  source.conn = &c;
  source.key = m->name;
  source.physical = Quote(m->name);
  source.readOnly = ReadOnly;
  source.meta = m;
  source.defs = m->fields;
  source.autoInc = m->autoInc;
  indexes_ = m->indexes;
}

void Table::OpenAll(const std::vector<Table*>& tables) {
  std::vector<std::unique_ptr<SharedUse>> ahead;  // until each open holds its own
  try {
    std::vector<std::pair<Connection*, std::string>> marks;
    for (Table* t : tables)
      if (!t->Active() && !t->Exclusive && !t->fixedConnection_) {
        Connection& c = Connection::ForTable(t->DatabaseName, t->TableName);
        const std::string key = TableKey(t->TableName);
        if (c.OnServer() && c.Meta(key)) marks.emplace_back(&c, key);
      }
    ahead = SharedUse::TakeAhead(marks);
  } catch (const rtl::Exception&) {
    // The open it concerns meets it again, and says so where one open after another would.
  }
  for (Table* t : tables)
    if (!t->Active()) t->Open();
}

void Table::CloseSource() {
  sharedUse_.reset();
  exclusiveUse_.reset();
}

void Table::FetchRows(std::vector<Row>& rows) { FetchTableRows(rows, OrderBySql(Order())); }

// A record-filter callback must see every candidate row, so that view is read whole.
bool Table::ReadsOnDemand() const { return !(Filtered() && OnFilterRecord); }

std::vector<Dataset::OrderKey> Table::CurrentOrder() const {
  std::vector<OrderKey> order;
  auto fromList = [&](const std::string& list, unsigned options) {
    for (const auto& n : SplitNames(list)) {
      int s = DataSlot(n);
      if (s < 0) DatabaseError(Who() + "Field '" + n + "' not found");
      order.push_back(OrderKey{s, (options & ixDescending) != 0,
                               (options & ixCaseInsensitive) != 0 && IsText(d_->src_.defs[size_t(s)].type)});
    }
  };
  if (!indexFieldNames_.empty()) {
    fromList(indexFieldNames_, 0);
    return order;
  }
  for (const auto& ix : indexes_) {
    bool match = indexName_.empty() ? (ix.options & ixPrimary) != 0 : SameText(ix.name, indexName_);
    if (match) {
      fromList(ix.fields, ix.options);
      return order;
    }
  }
  if (!indexName_.empty()) DatabaseError(Who() + "Index '" + indexName_ + "' not found");
  return order;
}

void Table::SetIndexName(const std::string& name) {
  indexName_ = name;
  indexFieldNames_.clear();
  if (Active()) {
    CheckBrowseMode();
    Reload();
  }
}

void Table::SetIndexFieldNames(const std::string& fields) {
  indexFieldNames_ = fields;
  indexName_.clear();
  if (Active()) {
    CheckBrowseMode();
    Reload();
  }
}

std::vector<std::string> Table::IndexFields() const {
  std::vector<std::string> names;
  for (const auto& k : Order()) names.push_back(d_->src_.defs[size_t(k.slot)].name);
  return names;
}

std::vector<Variant> Table::KeyToStored(const std::vector<Variant>& values) const {
  if (Order().empty()) DatabaseError(Who() + "No index currently active");
  std::vector<Variant> out;
  for (size_t i = 0; i < values.size() && i < Order().size(); ++i) {
    const FieldDef& d = d_->src_.defs[size_t(Order()[i].slot)];
    out.push_back(ToStored(d.type, 0, values[i]));
  }
  return out;
}

bool Table::FindKey(const std::vector<Variant>& values) {
  CheckBrowseMode();
  EnsureFreshView();
  std::vector<Variant> key;
  try {
    key = KeyToStored(values);
  } catch (const rtl::EConvertError&) {
    return false;
  } catch (const rtl::ERangeError&) {
    return false;
  }
  int p = LowerBound(key);
  if (p >= Count() || CompareKey(*RowAt(p), key) != 0) return false;
  Run(BeforeScroll);
  GotoRow(p);
  Run(AfterScroll);
  return true;
}

void Table::FindNearest(const std::vector<Variant>& values) {
  CheckBrowseMode();
  EnsureFreshView();
  std::vector<Variant> key = KeyToStored(values);
  int p = LowerBound(key);
  Run(BeforeScroll);
  GotoRow(p);
  Run(AfterScroll);
}

void Table::SetRange(const std::vector<Variant>& startValues, const std::vector<Variant>& endValues) {
  CheckActive();
  CheckBrowseMode();
  d_->rangeStart_ = KeyToStored(startValues);
  d_->rangeEnd_ = KeyToStored(endValues);
  d_->ranged_ = true;
  Reload();
  First();
}

void Table::CancelRange() {
  if (!d_->ranged_) return;
  d_->ranged_ = false;
  d_->rangeStart_.clear();
  d_->rangeEnd_.clear();
  if (Active()) {
    CheckBrowseMode();
    Reload();
  }
}

void Table::UpdateFieldDefs() { FieldDefs_ = ReadFieldDefs(DatabaseName, TableName); }
void Table::UpdateIndexDefs() { IndexDefs_ = ReadIndexDefs(DatabaseName, TableName); }
void Table::CreateTable() { db::CreateTable(DatabaseName, TableName, FieldDefs_, IndexDefs_, true); }

void Table::EmptyTable() {
  db::EmptyTable(DatabaseName, TableName);
  if (Active()) Reload();
}

void Table::DeleteTable() {
  Close();
  db::DeleteTable(DatabaseName, TableName);
}

bool Table::Exists() const { return TableExists(DatabaseName, TableName); }

void Table::AppendAll(Dataset& source) {
  Table& destination = *this;
  if (!destination.Active()) destination.Open();
  std::vector<std::pair<Field*, Field*>> pairs;
  for (int i = 0; i < destination.FieldCount(); ++i) {
    Field& to = destination.Fields[i];
    if (to.Kind() != FieldKind::Data || to.DataType() == FieldType::AutoInc) continue;
    if (Field* from = source.FindField(to.FieldName())) pairs.emplace_back(from, &to);
  }
  Transaction t(*d_->src_.conn);
  source.DisableControls();
  try {
    for (source.First(); !source.Eof(); source.Next()) {
      destination.Append();
      for (auto& [from, to] : pairs) to->Assign(*from);
      destination.Post();
    }
  } catch (...) {
    source.EnableControls();
    throw;
  }
  source.EnableControls();
  t.Commit();
}

// ---- memory tables ----

MemTable::MemTable() {
  static int counter = 0;
  fixedConnection_ = &Connection::Memory();
  TableName = "memtable" + std::to_string(++counter);
}

MemTable::~MemTable() {
  Close();
  try {
    Transaction t(*fixedConnection_);
    fixedConnection_->Exec("DROP TABLE IF EXISTS " + Quote(TableKey(TableName)));
    StoreMeta(*fixedConnection_, TableKey(TableName), {}, {});
    t.Commit();
  } catch (const rtl::Exception&) {
  }
}

void MemTable::Recreate(const FieldDefs& fields) {
  Close();
  Connection& c = *fixedConnection_;
  std::string key = TableKey(TableName);
  Transaction t(c);
  c.Exec("DROP TABLE IF EXISTS " + Quote(key));
  c.Exec(CreateTableSql(Quote(key), fields));
  StoreMeta(c, key, fields, {});
  t.Commit();
  c.ForgetMeta();
  FieldDefs_ = fields;
}

void MemTable::SetStructure(const FieldDefs& fields) {
  CheckDefinitions(fields, {});
  // Fields of a former structure are forgotten with it.
  std::vector<std::string> none;
  Recreate(fields);
}

void MemTable::CopyStructure(const Dataset& source) {
  FieldDefs defs;
  for (const auto& d : source.GetFieldDefs())
    if (d.type != FieldType::Bytes && d.type != FieldType::VarBytes && d.type != FieldType::Blob &&
        d.type != FieldType::Memo)
      defs.push_back(FieldDef{d.name, d.type, d.size, false});
  Recreate(defs);
}

void MemTable::EmptyTable() {
  Connection& c = *fixedConnection_;
  c.Exec("DELETE FROM " + Quote(TableKey(TableName)));
  if (Active()) Reload();
}

}  // namespace db
