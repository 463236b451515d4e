#include "platform/db/view.h"

#include <algorithm>

#include "platform/db/engine.h"

namespace db::detail {

namespace {

int g_blockRows = 64;
// Rows kept per cache generation: a few screens of a grid and a search's probes.
constexpr size_t kGenerationRows = 2048;

RowPtr RowFrom(const Stmt& s, size_t width) {
  auto r = std::make_shared<Row>();
  r->id = s.Integer(0);
  r->v.reserve(width);
  for (size_t i = 0; i < width; ++i) r->v.push_back(s.Column(int(i) + 1));
  return r;
}

}  // namespace

int ViewBlockRows() { return g_blockRows; }
void SetViewBlockRows(int rows) { g_blockRows = std::max(rows, 1); }

void RowStore::Clear() {
  onDemand_ = false;
  rows_.clear();
  rows_.shrink_to_fit();
  sql_ = ViewSql{};
  Forget();
}

void RowStore::Hold(std::vector<RowPtr> rows) {
  Clear();
  rows_ = std::move(rows);
}

void RowStore::Read(ViewSql sql) {
  Clear();
  onDemand_ = true;
  sql_ = std::move(sql);
  std::string where = sql_.where.empty() ? "" : " WHERE " + sql_.where;
  blockSql_ = "SELECT rowid, " + sql_.columns + " FROM " + sql_.table + " WHERE rowid IN (";
  for (int i = 0; i < g_blockRows; ++i) blockSql_ += i ? ", ?" : "?";
  blockSql_ += ")";
  oneSql_ = "SELECT rowid, " + sql_.columns + " FROM " + sql_.table + " WHERE rowid = ?";
}

void RowStore::Forget() {
  keysKnown_ = false;
  keys_.clear();
  indexKnown_ = false;
  index_.clear();
  firstKnown_ = false;
  first_.clear();
  young_.clear();
  old_.clear();
  recent_.reset();
}

std::string RowStore::FirstBlockSql() const {
  return "SELECT rowid, " + sql_.columns + " FROM " + sql_.table + (sql_.where.empty() ? "" : " WHERE " + sql_.where) +
         " ORDER BY " + sql_.orderBy + " LIMIT " + std::to_string(g_blockRows + 1);
}

void RowStore::PrepareReads() {
  if (!onDemand_ || !sql_.conn || sql_.conn->OnServer()) return;
  sql_.conn->PrepareAhead(FirstBlockSql());
  sql_.conn->PrepareAhead(oneSql_);
}

void RowStore::ReadFirstBlock() {
  first_.clear();
  Stmt s(*sql_.conn, FirstBlockSql());
  for (size_t i = 0; i < sql_.binds.size(); ++i) s.Bind(int(i) + 1, sql_.binds[i]);
  while (s.Step()) {
    RowPtr r = RowFrom(s, sql_.width);
    first_.push_back(r->id);
    Put(r);
  }
  firstKnown_ = true;
  // A view that fits in its first block needs no key list of its own.
  if (first_.size() <= size_t(g_blockRows)) {
    keys_ = first_;
    keysKnown_ = true;
  }
}

void RowStore::NeedKeys() {
  if (keysKnown_) return;
  if (!firstKnown_) ReadFirstBlock();
  if (keysKnown_) return;
  keys_.clear();
  const std::string sql = "SELECT rowid FROM " + sql_.table + (sql_.where.empty() ? "" : " WHERE " + sql_.where) +
                          " ORDER BY " + sql_.orderBy;
  if (sql_.conn->OnServer()) {
    keys_ = sql_.conn->ServerKeys(sql, sql_.binds);
  } else {
    Stmt s(*sql_.conn, sql);
    for (size_t i = 0; i < sql_.binds.size(); ++i) s.Bind(int(i) + 1, sql_.binds[i]);
    while (s.Step()) keys_.push_back(s.Integer(0));
  }
  keysKnown_ = true;
}

bool RowStore::Empty() {
  if (!onDemand_) return rows_.empty();
  if (keysKnown_) return keys_.empty();
  if (!firstKnown_) ReadFirstBlock();
  return first_.empty();
}

int RowStore::Count() {
  if (!onDemand_) return int(rows_.size());
  NeedKeys();
  return int(keys_.size());
}

bool RowStore::Has(int pos) {
  if (pos < 0) return false;
  if (!onDemand_) return pos < int(rows_.size());
  if (!keysKnown_) {
    if (!firstKnown_) ReadFirstBlock();
    if (pos < int(first_.size())) return true;
  }
  return pos < Count();
}

int64_t RowStore::IdAt(int pos) {
  if (!onDemand_) return rows_.at(size_t(pos))->id;
  if (!keysKnown_) {
    if (!firstKnown_) ReadFirstBlock();
    if (pos >= 0 && pos < int(first_.size())) return first_[size_t(pos)];
    NeedKeys();
  }
  return keys_.at(size_t(pos));
}

RowPtr RowStore::Cached(int64_t id) {
  if (recent_ && recent_->id == id) return recent_;
  if (auto it = young_.find(id); it != young_.end()) return it->second;
  if (auto it = old_.find(id); it != old_.end()) {
    RowPtr r = it->second;
    old_.erase(it);
    Put(r);
    return r;
  }
  return nullptr;
}

void RowStore::Put(const RowPtr& row) {
  if (recent_ && recent_->id == row->id) recent_.reset();
  if (young_.size() >= kGenerationRows && young_.find(row->id) == young_.end()) {
    old_ = std::move(young_);
    young_.clear();
  }
  young_[row->id] = row;
}

RowPtr RowStore::Fetch(int64_t id) {
  Stmt s(*sql_.conn, oneSql_);
  s.Bind(1, id);
  if (!s.Step()) return nullptr;
  RowPtr r = RowFrom(s, sql_.width);
  old_.erase(id);
  Put(r);
  return r;
}

void RowStore::FetchBlock(int pos) {
  // A block around pos, more of it ahead than behind, of the rows not cached yet.
  int n = Count();
  int from = std::max(0, pos - g_blockRows / 4);
  std::vector<int64_t> ids;
  ids.push_back(keys_[size_t(pos)]);
  for (int p = from; p < n && int(ids.size()) < g_blockRows; ++p)
    if (p != pos && !Holds(p)) ids.push_back(keys_[size_t(p)]);
  Stmt s(*sql_.conn, blockSql_);
  for (int i = 0; i < g_blockRows; ++i) s.Bind(i + 1, ids[size_t(std::min(i, int(ids.size()) - 1))]);
  while (s.Step()) {
    RowPtr r = RowFrom(s, sql_.width);
    old_.erase(r->id);
    Put(r);
  }
}

bool RowStore::Holds(int pos) const {
  if (pos < 0 || pos >= int(keys_.size())) return false;
  int64_t id = keys_[size_t(pos)];
  return (recent_ && recent_->id == id) || young_.count(id) || old_.count(id);
}

RowPtr RowStore::At(int pos) {
  if (!onDemand_) return rows_.at(size_t(pos));
  int64_t id = IdAt(pos);
  if (RowPtr r = Cached(id)) return r;
  // Rows are read a block at a time when the view is walked (a neighbour is at hand), alone after a jump.
  if (keysKnown_ && (Holds(pos - 1) || Holds(pos + 1))) FetchBlock(pos);
  if (RowPtr r = Cached(id)) return r;
  if (RowPtr r = Fetch(id)) return r;
  // Deleted by another program since the view was read: shown empty until the view is read again.
  auto gone = std::make_shared<Row>();
  gone->id = id;
  gone->v.assign(sql_.width, Null);
  Put(gone);
  return gone;
}

RowPtr RowStore::Probe(int pos) {
  if (!onDemand_) return rows_.at(size_t(pos));
  int64_t id = IdAt(pos);
  if (RowPtr r = Cached(id)) return r;
  if (RowPtr r = Fetch(id)) return r;
  return At(pos);
}

int RowStore::Find(int64_t id) {
  if (!onDemand_) {
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i]->id == id) return int(i);
    return -1;
  }
  NeedKeys();
  if (!indexKnown_) {
    index_.clear();
    index_.reserve(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) index_.emplace(keys_[i], int(i));
    indexKnown_ = true;
  }
  auto it = index_.find(id);
  return it == index_.end() ? -1 : it->second;
}

int RowStore::FindWithoutIndex(int64_t id) {
  if (!onDemand_ || indexKnown_) return Find(id);
  NeedKeys();
  auto it = std::find(keys_.begin(), keys_.end(), id);
  return it == keys_.end() ? -1 : int(it - keys_.begin());
}

int RowStore::FindInFirstBlock(int64_t id) {
  if (!onDemand_) return -1;
  if (keysKnown_) {
    for (size_t i = 0; i < keys_.size() && i <= size_t(g_blockRows); ++i)
      if (keys_[i] == id) return int(i);
    return -1;
  }
  if (!firstKnown_) ReadFirstBlock();
  auto it = std::find(first_.begin(), first_.end(), id);
  return it == first_.end() ? -1 : int(it - first_.begin());
}

void RowStore::Insert(int pos, RowPtr row) {
  if (!onDemand_) {
    rows_.insert(rows_.begin() + pos, std::move(row));
    return;
  }
  NeedKeys();
  keys_.insert(keys_.begin() + pos, row->id);
  firstKnown_ = false;
  // A row added at the end moves no other; elsewhere the index is made again when next needed.
  if (indexKnown_ && pos == int(keys_.size()) - 1)
    index_[row->id] = pos;
  else
    indexKnown_ = false;
  // Kept aside rather than cached: rows posted one after another (a run's output) are seldom read
  // back, and the next one is placed after this one.
  recent_ = std::move(row);
}

void RowStore::Erase(int pos) {
  if (!onDemand_) {
    rows_.erase(rows_.begin() + pos);
    return;
  }
  NeedKeys();
  int64_t id = keys_[size_t(pos)];
  keys_.erase(keys_.begin() + pos);
  firstKnown_ = false;
  if (indexKnown_ && pos == int(keys_.size()))
    index_.erase(id);
  else
    indexKnown_ = false;
  young_.erase(id);
  old_.erase(id);
  if (recent_ && recent_->id == id) recent_.reset();
}

void RowStore::Replace(int pos, RowPtr row) {
  if (!onDemand_) {
    rows_.at(size_t(pos)) = std::move(row);
    return;
  }
  old_.erase(row->id);
  Put(row);
}

}  // namespace db::detail
