/*
 * Serves rows held in memory to SQLite as a virtual table, and turns the same rows into COPY data
 * for a server. Add appends to one flat vector, where the rows from written_ up to rows_ are the
 * ones still to be stored. On the disk, WriteUpTo binds a pointer to a Range, which Filter
 * receives and Eof, Column and Next then walk. On a server the missing numbers are filled in
 * first, then ServerCopy builds the data, and Written moves the mark once it is stored.
 * RegisterHeldRows must have run on a handle before PrepareWrite, whose statement names pxheld.
 */
#include "platform/db/held.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "platform/db/engine.h"
#include "platform/db/server.h"

namespace db::detail {

namespace {

// SQLite hands a bound pointer back only to a reader that gives the same type string, so WriteUpTo
// and Filter share this one; with a different one Filter would get null and the table would look
// empty.
constexpr const char* kPointerType = "px_held_range";

// pxheld: one row per held row of the range passed in its hidden column `rows`, its values in c0, c1, ...
struct Cursor {
  // Must stay the first member: SQLite holds only the address of base, and the callbacks cast it
  // back to the whole Cursor.
  sqlite3_vtab_cursor base{};
  const HeldRows::Range* range = nullptr;
  size_t row = 0;
};

int Connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**) {
  static const std::string schema = [] {
    std::string s = "CREATE TABLE x(";
    // The hidden column follows c0 to c499, so its index equals kHeldColumnsMax, which is how
    // BestIndex recognises it.
    for (size_t i = 0; i < kHeldColumnsMax; ++i) s += "c" + std::to_string(i) + ", ";
    return s + "rows HIDDEN)";
  }();
  int rc = sqlite3_declare_vtab(db, schema.c_str());
  if (rc != SQLITE_OK) return rc;
  // Taken from SQLite's allocator because Disconnect gives it back with sqlite3_free.
  auto* vtab = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
  if (!vtab) return SQLITE_NOMEM;
  *vtab = {};
  *out = vtab;
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab) {
  sqlite3_free(vtab);
  return SQLITE_OK;
}

// Accepts only plans that supply `rows = ?`; without a range there is nothing to read.
int BestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& c = info->aConstraint[i];
    if (c.iColumn == int(kHeldColumnsMax) && c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
      // This answer makes the planner drop the plan at hand and try another in which the value is
      // available.
      if (!c.usable) return SQLITE_CONSTRAINT;
      // Index 1 delivers the value as argv[0] of Filter. With omit SQLite need not test the
      // equality again, which would fail, as Column gives null for the hidden column.
      info->aConstraintUsage[i].argvIndex = 1;
      info->aConstraintUsage[i].omit = 1;
      info->estimatedCost = 1;
      return SQLITE_OK;
    }
  }
  return SQLITE_CONSTRAINT;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  auto* c = new (std::nothrow) Cursor;
  if (!c) return SQLITE_NOMEM;
  *out = &c->base;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cur) {
  delete reinterpret_cast<Cursor*>(cur);
  return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* cur, int, const char*, int argc, sqlite3_value** argv) {
  auto* c = reinterpret_cast<Cursor*>(cur);
  // A value that is no pointer of this type gives null, and Eof then ends the scan before Column
  // can touch the range.
  c->range = argc > 0 ? static_cast<const HeldRows::Range*>(sqlite3_value_pointer(argv[0], kPointerType)) : nullptr;
  c->row = c->range ? c->range->from : 0;
  return SQLITE_OK;
}

int Next(sqlite3_vtab_cursor* cur) {
  ++reinterpret_cast<Cursor*>(cur)->row;
  return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* cur) {
  const auto* c = reinterpret_cast<Cursor*>(cur);
  // `to` is exclusive: a range from 2 to 5 yields rows 2, 3 and 4.
  return !c->range || c->row >= c->range->to;
}

int Column(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int i) {
  const auto* c = reinterpret_cast<Cursor*>(cur);
  // Columns beyond the held table's width, and the hidden one, read as null: with 3 fields that is
  // c3 onwards.
  if (size_t(i) >= c->range->rows->fields()) {
    sqlite3_result_null(ctx);
    return SQLITE_OK;
  }
  const Variant& v = c->range->rows->Value(c->row, size_t(i));
  if (auto* n = std::get_if<int64_t>(&v))
    sqlite3_result_int64(ctx, *n);
  else if (auto* d = std::get_if<double>(&v))
    sqlite3_result_double(ctx, *d);
  // The rows do not change while the statement reads them.
  else if (auto* s = std::get_if<std::string>(&v))
    sqlite3_result_text(ctx, s->data(), int(s->size()), SQLITE_STATIC);
  else
    sqlite3_result_null(ctx);
  return SQLITE_OK;
}

int Rowid(sqlite3_vtab_cursor* cur, sqlite3_int64* out) {
  *out = sqlite3_int64(reinterpret_cast<Cursor*>(cur)->row);
  return SQLITE_OK;
}

sqlite3_module Module() {
  sqlite3_module m{};
  m.iVersion = 1;
  m.xConnect = Connect;  // eponymous only: no xCreate
  m.xBestIndex = BestIndex;
  m.xDisconnect = Disconnect;
  m.xOpen = Open;
  m.xClose = Close;
  m.xFilter = Filter;
  m.xNext = Next;
  m.xEof = Eof;
  m.xColumn = Column;
  m.xRowid = Rowid;
  return m;
}

}  // namespace

void RegisterHeldRows(sqlite3* db) {
  // SQLite keeps the module's address for as long as it is registered, hence a static object and
  // not a local one.
  static const sqlite3_module module = Module();
  sqlite3_create_module_v2(db, "pxheld", &module, nullptr, nullptr);
}

HeldRows::HeldRows(Connection& c, std::string key, std::string table, std::string columns, size_t fields, int autoInc,
                   std::string autoIncField)
    : c_(c),
      key_(std::move(key)),
      table_(std::move(table)),
      columns_(std::move(columns)),
      fields_(fields),
      autoInc_(autoInc),
      autoIncField_(std::move(autoIncField)) {}

// Finalizing a null statement does nothing, so an object that prepared none needs no test.
HeldRows::~HeldRows() { sqlite3_finalize(write_); }

// The row must have exactly fields_ values, since later reads find a value at row * fields_ +
// field; a shorter or longer one would shift all the rows after it.
void HeldRows::Add(std::vector<Variant>& row) {
  values_.insert(values_.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
  ++rows_;
}

// Does nothing when the statement exists already or the rows go to a server, so it can be called
// again freely.
void HeldRows::PrepareWrite() {
  if (write_ || c_.OnServer()) return;
  std::string select;
  // For 3 fields this gives "c0, c1, c2", in the same order as columns_.
  for (size_t i = 0; i < fields_; ++i) select += (i ? ", c" : "c") + std::to_string(i);
  const std::string sql = "INSERT INTO main." + table_ + " (" + columns_ + ") SELECT " + select +
                          " FROM pxheld WHERE rows = ?";
  int rc = sqlite3_prepare_v3(c_.PrepareHandle(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &write_,
                              nullptr);
  if (rc != SQLITE_OK) c_.Fail(rc, sql);
}

// Expects upTo to be no more than size(), as Eof trusts the range's end. Calling it with rows
// already written does nothing.
void HeldRows::WriteUpTo(size_t upTo) {
  if (upTo <= written_) return;
  PrepareWrite();
  const Range range{this, written_, upTo};
  // The range lives on this function's stack, so the binding is cleared below before the function
  // ends.
  sqlite3_bind_pointer(write_, 1, const_cast<Range*>(&range), kPointerType, nullptr);
  // An INSERT ... SELECT returns no rows, so a single step runs it for the whole range.
  int rc = sqlite3_step(write_);
  sqlite3_reset(write_);
  sqlite3_clear_bindings(write_);
  if (rc != SQLITE_DONE) c_.Fail(rc, sqlite3_sql(write_));
  written_ = upTo;
}

void HeldRows::NumberOnServer(size_t upTo) {
  // An auto-increment number is the row's key there, as on the disk: the rows without one are
  // numbered by the table's sequence, all in one round trip, before they go.
  if (autoInc_ < 0) return;
  std::vector<size_t> unnumbered;
  // Rows before written_ are stored already and keep their numbers.
  for (size_t r = written_; r < std::min(upTo, rows_); ++r)
    if (VarIsNull(values_[r * fields_ + size_t(autoInc_)])) unnumbered.push_back(r);
  if (unnumbered.empty()) return;
  const std::vector<int64_t> numbers = c_.NextAutoIncs(key_, autoIncField_, unnumbered.size());
  for (size_t i = 0; i < unnumbered.size(); ++i) values_[unnumbered[i] * fields_ + size_t(autoInc_)] = numbers[i];
}

// Changes no state: until Written is called, the same rows would be produced again.
bool HeldRows::ServerCopy(size_t upTo, std::string& sql, std::string& data) const {
  const size_t from = written_, to = std::min(upTo, rows_);
  if (to <= from) return false;
  // One COPY for all of them: the server parses no statement a row, and in the binary form no number
  // from its text (nor is it written out as text here).
  const bool keyed = autoInc_ >= 0;
  // With an auto-increment field its value goes twice, first as _px_key and then in its own
  // column, so a row of 3 fields sends 4 values.
  sql = "COPY " + table_ + " (" + (keyed ? "_px_key, " : "") + columns_ + ") FROM STDIN";
  data.clear();
  if (BinaryRows(data, from, to, keyed)) {
    sql += " (FORMAT binary)";
    return true;
  }
  // BinaryRows may have stopped at a value in the middle, so what it had appended is thrown away
  // before the text form starts afresh.
  data.clear();
  for (size_t r = from; r < to; ++r) {
    if (keyed) CopyText(data, values_[r * fields_ + size_t(autoInc_)], true);
    for (size_t f = 0; f < fields_; ++f)
      CopyText(data, values_[r * fields_ + f], f == 0 && !keyed, !binary_.empty() && binary_[f]);
    data += '\n';
  }
  return true;
}

bool HeldRows::BinaryRows(std::string& out, size_t from, size_t to, bool keyed) const {
  // Without types set for exactly the table's fields the binary form is refused, and ServerCopy
  // falls back to text.
  if (types_.size() != fields_) return false;
  CopyBinaryStart(out);
  for (size_t r = from; r < to; ++r) {
    CopyBinaryRow(out, fields_ + (keyed ? 1 : 0));
    if (keyed && !CopyBinary(out, values_[r * fields_ + size_t(autoInc_)], FieldType::AutoInc)) return false;
    for (size_t f = 0; f < fields_; ++f)
      if (!CopyBinary(out, values_[r * fields_ + f], types_[f])) return false;
  }
  CopyBinaryEnd(out);
  return true;
}

size_t HeldRows::Unnumbered(size_t upTo) const {
  if (autoInc_ < 0) return 0;
  size_t n = 0;
  for (size_t r = written_; r < std::min(upTo, rows_); ++r) n += VarIsNull(values_[r * fields_ + size_t(autoInc_)]);
  return n;
}

// Fills the nulls in the order Unnumbered counted them. If numbers run out, the remaining rows
// keep their null; numbers must be empty when there is no auto-increment field.
void HeldRows::Number(size_t upTo, const std::vector<int64_t>& numbers) {
  size_t next = 0;
  for (size_t r = written_; r < std::min(upTo, rows_) && next < numbers.size(); ++r)
    if (Variant& v = values_[r * fields_ + size_t(autoInc_)]; VarIsNull(v)) v = numbers[next++];
}

void HeldRows::DropFrom(size_t from) {
  // Written rows cannot be dropped: with 5 rows of which 3 are written, 4 leaves 4 rows while 2
  // changes nothing.
  if (from >= rows_ || from < written_) return;
  rows_ = from;
  values_.resize(rows_ * fields_);
}

// The prepared statement stays, ready for the next rows.
void HeldRows::Clear() {
  values_.clear();
  rows_ = written_ = 0;
  listed = false;
}

}  // namespace db::detail
