#pragma once
// The rows a table appender was given inside a batch that takes the write lock when it writes
// (Connection::Begin(true)), kept in memory in the stored form. They reach the table through one
// statement of SQLite's, INSERT ... SELECT from a virtual table over them, so that the lock is held
// for SQLite's own work on them, not for a statement a row. On a database server they go in with
// COPY, all of a table's rows in one round trip. Internal to platform/db.

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

namespace db::detail {

class Connection;

// The widest table whose rows can be held.
inline constexpr size_t kHeldColumnsMax = 500;

// Makes the virtual table the held rows are read through known to a handle.
void RegisterHeldRows(sqlite3* db);

class HeldRows {
public:
  // `key` the table's name, `table` the same quoted, `columns` its quoted columns in the appender's
  // order; `autoInc` the position of its auto-increment field (-1 when none), numbered on a server by
  // its sequence when the row leaves it null.
  HeldRows(Connection& c, std::string key, std::string table, std::string columns, size_t fields, int autoInc = -1,
           std::string autoIncField = {});
  ~HeldRows();
  HeldRows(const HeldRows&) = delete;
  HeldRows& operator=(const HeldRows&) = delete;

  const std::string& key() const { return key_; }
  // Too wide to be held: its rows are written as they come.
  bool CanHold() const { return fields_ <= kHeldColumnsMax; }
  size_t size() const { return rows_; }
  // Takes the row's values, leaving it as long with its values moved out.
  void Add(std::vector<Variant>& row);
  // Makes the statement that writes them ready: done before the write lock is taken.
  void PrepareWrite();
  // Inserts the rows not yet written up to row `upTo`, in order (on the disk).
  void WriteUpTo(size_t upTo);
  // On a server, in steps, so that the rows of several tables go one COPY after another: the
  // rows not yet written up to row `upTo` numbered (a round trip when any lacks its number), then
  // their COPY's statement and rows made (false when there are none), then, once stored, written.
  void NumberOnServer(size_t upTo);
  bool ServerCopy(size_t upTo, std::string& sql, std::string& data) const;
  void Written(size_t upTo) { written_ = std::max(written_, upTo); }
  // After the rows written were undone: those from row `from` on are to be written again.
  void Unwrite(size_t from) { written_ = std::min(written_, from); }
  // Forgets the rows from `from` on (those not written).
  void DropFrom(size_t from);
  void Clear();
  bool listed = false;  // on its connection's list

  // On a server: how many of the rows not yet written, up to row `upTo`, leave the auto-increment field
  // null, and their numbering with `numbers`, in order; the field's name.
  size_t Unnumbered(size_t upTo) const;
  void Number(size_t upTo, const std::vector<int64_t>& numbers);
  const std::string& autoIncField() const { return autoIncField_; }

  // What the virtual table reads: rows [from, to) of `rows`.
  struct Range {
    const HeldRows* rows;
    size_t from, to;
  };
  const Variant& Value(size_t row, size_t field) const { return values_[row * fields_ + field]; }
  size_t fields() const { return fields_; }
  // The field at that position holds bytes: sent to a server as such.
  void SetBinary(size_t field) {
    binary_.resize(fields_, 0);
    binary_[field] = 1;
  }
  // The fields' types, by position: their rows then go to a server in COPY's binary form.
  void SetTypes(std::vector<FieldType> types) { types_ = std::move(types); }

private:
  // Rows [from, to) in COPY's binary form; false when a value does not fit its column's form.
  bool BinaryRows(std::string& out, size_t from, size_t to, bool keyed) const;
  Connection& c_;
  std::string key_, table_, columns_;
  size_t fields_;
  std::vector<char> binary_;  // by field; empty when none is
  std::vector<FieldType> types_;
  int autoInc_;
  std::string autoIncField_;
  std::vector<Variant> values_;  // fields_ a row
  sqlite3_stmt* write_ = nullptr;
  size_t rows_ = 0, written_ = 0;
};

}  // namespace db::detail
