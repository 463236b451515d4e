#include "platform/db/appender.h"

#include <algorithm>
#include <optional>

#include "platform/db/convert.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/held.h"
#include "platform/db/inuse.h"
#include "platform/db/names.h"

namespace db {

using namespace detail;

TableAppender::TableAppender(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  const TableMeta* m = c.Meta(TableKey(tableName));
  if (!m) DatabaseError("Table does not exist: " + tableName, errNoSuchTable);
  use_ = c.OnServer() ? std::make_unique<SharedUse>(c, TableKey(tableName))
                      : std::make_unique<SharedUse>(c.folder(), TableKey(tableName));
  conn_ = &c;
  key_ = m->name;
  defs_ = m->fields;
  autoInc_ = m->autoInc;
  std::string columns, marks;
  for (size_t i = 0; i < defs_.size(); ++i) {
    columns += (i ? ", " : "") + Quote(defs_[i].name);
    marks += i ? ", ?" : "?";
  }
  row_.assign(defs_.size(), Null);
  const std::string autoIncName = autoInc_ >= 0 ? defs_[size_t(autoInc_)].name : "";
  held_ = std::make_unique<HeldRows>(c, m->name, Quote(m->name), columns, defs_.size(), autoInc_, autoIncName);
  for (size_t i = 0; i < defs_.size(); ++i)
    if (IsBinary(defs_[i].type)) held_->SetBinary(i);
  std::vector<FieldType> types;
  for (const FieldDef& d : defs_) types.push_back(d.type);
  held_->SetTypes(std::move(types));
  if (c.OnServer()) {
    // The row's key is given by the server, an auto-increment number being the key, as on the disk.
    serverInsert_ = "INSERT INTO " + Quote(m->name) + " (" + (autoInc_ >= 0 ? "rowid, " : "") + columns + ") VALUES (" +
                    (autoInc_ >= 0 ? "?, " : "") + marks + ") RETURNING rowid";
    return;
  }
  const std::string sql = "INSERT INTO " + Quote(m->name) + " (" + columns + ") VALUES (" + marks + ")";
  // The appender's own statement, not the connection's cache: it is used for every row.
  int rc = sqlite3_prepare_v3(c.PrepareHandle(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                              nullptr);
  if (rc != SQLITE_OK) c.Fail(rc, sql);
  c.Hold();
}

TableAppender::~TableAppender() {
  if (held_ && conn_) conn_->RemoveHeld(held_.get());
  sqlite3_finalize(stmt_);
  if (stmt_ && conn_) conn_->Release();
}

int TableAppender::FieldIndex(const std::string& fieldName) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (SameText(defs_[i].name, fieldName)) return int(i);
  DatabaseError("Field '" + fieldName + "' not found");
}

void TableAppender::SetValue(int field, const Variant& value) {
  const FieldDef& d = defs_.at(size_t(field));
  Variant stored;
  try {
    stored = ToStored(d.type, d.size, value);
  } catch (const EValueRange& e) {
    FieldRangeError(e, d.name);
  }
  row_[size_t(field)] = std::move(stored);
}

void TableAppender::Clear() { std::fill(row_.begin(), row_.end(), Variant(Null)); }

int64_t TableAppender::Append() {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].required && int(i) != autoInc_ && VarIsNull(row_[i])) {
      Clear();
      DatabaseError("Field '" + defs_[i].name + "' must have a value", errRequired);
    }
  Connection& c = *conn_;
  if (c.Holding() && held_->CanHold()) {
    c.AddHeld(held_.get());
    held_->Add(row_);
    Clear();
    c.Touch(key_);
    return 0;
  }
  // A single statement needs no savepoint of its own inside a batch.
  std::optional<Transaction> t;
  try {
    // A row that cannot be held goes into the batch's transaction, after those held before it.
    if (c.Holding()) c.WriteHeld();
    if (c.depth() == 0) t.emplace(c);
    if (c.OnServer()) {
      const int64_t id = AppendOnServer(c);
      Clear();
      c.Touch(key_);
      if (t) t->Commit();
      return id;
    }
    for (size_t i = 0; i < row_.size(); ++i) {
      int rc = BindVariant(stmt_, int(i) + 1, row_[i]);
      if (rc != SQLITE_OK) c.Fail(rc, "bind");
    }
    int rc = sqlite3_step(stmt_);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE) c.Fail(rc, sqlite3_sql(stmt_));
  } catch (...) {
    Clear();
    throw;
  }
  const int64_t id = sqlite3_last_insert_rowid(c.PrepareHandle());
  Clear();
  c.Touch(key_);
  if (t) t->Commit();
  return id;
}

int64_t TableAppender::AppendOnServer(Connection& c) {
  Stmt s(c, serverInsert_);
  int n = 1;
  if (autoInc_ >= 0) {
    Variant& v = row_[size_t(autoInc_)];
    if (VarIsNull(v)) v = c.NextAutoInc(key_, defs_[size_t(autoInc_)].name);
    s.Bind(n++, v);
  }
  for (size_t i = 0; i < row_.size(); ++i) s.Bind(n++, row_[i], defs_[i].type);
  s.Step();
  return s.Integer(0);
}

}  // namespace db
