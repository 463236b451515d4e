#pragma once
// A prepared insert into one table, for writers that only append (the model's report tables): the
// row's values are converted and bound as each is set, and Append inserts it with the one statement
// prepared when the appender was made. What a row holds is what a table dataset's Append, field
// setters and Post would store (the same conversions, alpha values cut to size, an empty text null,
// whole numbers kept to their kind's range, the auto-increment numbered by the table); the change is
// committed at once, or with the batch scope in hand, and the table's datasets in this process are
// told of it then; in a scope that takes the write lock when written, the row is held until then.
// While it lives the table is in use, as an open table is (inuse.h).

#include <memory>
#include <string>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/value.h"

struct sqlite3_stmt;

namespace db {

namespace detail {
class Connection;
class HeldRows;
class SharedUse;
}  // namespace detail

class TableAppender {
public:
  // The table of the alias as Table names it; errNoSuchTable when it does not exist.
  TableAppender(const std::string& alias, const std::string& tableName);
  ~TableAppender();
  TableAppender(const TableAppender&) = delete;
  TableAppender& operator=(const TableAppender&) = delete;

  // The position of a field of the table; "Field 'X' not found" when it has none.
  int FieldIndex(const std::string& fieldName) const;
  const FieldDef& Def(int field) const { return defs_[size_t(field)]; }

  // The value of a field in the row in hand, converted as a field setter converts it; a field not
  // set is null. A value the field cannot take is the setter's error, the field left as it was.
  void SetValue(int field, const Variant& value);
  void SetInteger(int field, int64_t value) { SetValue(field, value); }

  // Inserts the row in hand and starts an empty one; the new row's rowid (0 when the row is held). On
  // failure the row in hand is dropped, and the error raised.
  int64_t Append();
  // Drops the row in hand.
  void Clear();

private:
  int64_t AppendOnServer(detail::Connection& c);
  detail::Connection* conn_ = nullptr;
  std::string key_;
  FieldDefs defs_;
  int autoInc_ = -1;
  sqlite3_stmt* stmt_ = nullptr;
  std::string serverInsert_;  // on a server: the insert, its key returned
  std::vector<Variant> row_;  // in the stored form; null where not set
  std::unique_ptr<detail::HeldRows> held_;
  std::unique_ptr<detail::SharedUse> use_;
};

}  // namespace db
