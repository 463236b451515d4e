#include "platform/db/appender.h"

#include <optional>

#include "platform/db/convert.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/inuse.h"
#include "platform/db/names.h"

namespace db {

using namespace detail;

TableAppender::TableAppender(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  const TableMeta* m = c.Meta(TableKey(tableName));
  if (!m) DatabaseError("Table does not exist: " + tableName, errNoSuchTable);
  use_ = std::make_unique<SharedUse>(c.folder(), TableKey(tableName));
  conn_ = &c;
  key_ = m->name;
  defs_ = m->fields;
  autoInc_ = m->autoInc;
  std::string sql = "INSERT INTO " + Quote(m->name) + " (", marks;
  for (size_t i = 0; i < defs_.size(); ++i) {
    sql += (i ? ", " : "") + Quote(defs_[i].name);
    marks += i ? ", ?" : "?";
  }
  sql += ") VALUES (" + marks + ")";
  // The appender's own statement, not the connection's cache: it is used for every row.
  int rc = sqlite3_prepare_v3(c.handle(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) c.Fail(rc, sql);
  c.Hold();
  set_.assign(defs_.size(), false);
}

TableAppender::~TableAppender() {
  sqlite3_finalize(stmt_);
  if (stmt_ && conn_) conn_->Release();
}

int TableAppender::FieldIndex(const std::string& fieldName) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (SameText(defs_[i].name, fieldName)) return int(i);
  DatabaseError("Field '" + fieldName + "' not found");
}

void TableAppender::Bind(int field, const Variant& stored) {
  const int i = field + 1;
  int rc = SQLITE_OK;
  if (auto* n = std::get_if<int64_t>(&stored)) rc = sqlite3_bind_int64(stmt_, i, *n);
  else if (auto* d = std::get_if<double>(&stored)) rc = sqlite3_bind_double(stmt_, i, *d);
  else if (auto* s = std::get_if<std::string>(&stored))
    rc = sqlite3_bind_text(stmt_, i, s->data(), int(s->size()), SQLITE_TRANSIENT);
  else rc = sqlite3_bind_null(stmt_, i);
  if (rc != SQLITE_OK) conn_->Fail(rc, "bind");
  set_[size_t(field)] = !VarIsNull(stored);
}

void TableAppender::SetValue(int field, const Variant& value) {
  const FieldDef& d = defs_.at(size_t(field));
  Variant stored;
  try {
    stored = ToStored(d.type, d.size, value);
  } catch (const EValueRange& e) {
    FieldRangeError(e, d.name);
  }
  Bind(field, stored);
}

void TableAppender::Clear() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  set_.assign(defs_.size(), false);
}

int64_t TableAppender::Append() {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].required && int(i) != autoInc_ && !set_[i]) {
      Clear();
      DatabaseError("Field '" + defs_[i].name + "' must have a value", errRequired);
    }
  Connection& c = *conn_;
  // A single statement needs no savepoint of its own inside a batch.
  std::optional<Transaction> t;
  try {
    if (c.depth() == 0) t.emplace(c);
    int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_DONE) {
      sqlite3_reset(stmt_);
      c.Fail(rc, sqlite3_sql(stmt_));
    }
  } catch (...) {
    Clear();
    throw;
  }
  const int64_t id = sqlite3_last_insert_rowid(c.handle());
  Clear();
  c.Touch(key_);
  if (t) t->Commit();
  return id;
}

}  // namespace db
