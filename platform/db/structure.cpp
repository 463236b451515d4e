/*
 * Runs the operations on whole tables, choosing at each step between a database server and a
 * folder's SQLite file. A call resolves alias and table name to a Connection and a table key,
 * opens a Transaction, changes the table together with the engine's records of it (_px_fields,
 * _px_indexes, _px_tables), and commits. Cached definitions are dropped or replaced when a table's
 * structure changes, so later calls on the connection don't work from the old ones. BatchScope
 * puts a caller's own work in a transaction of the same Connection and decides at its end whether
 * to commit.
 */
#include "platform/db/structure.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "platform/db/aliases.h"
#include "platform/db/convert.h"
#include "platform/db/engine.h"
#include "platform/db/errors.h"
#include "platform/db/names.h"
#include "platform/db/server.h"
#include "platform/db/server_sql.h"

namespace db {

using namespace detail;

namespace {

// Turns a missing definition into errNoSuchTable. Callers that go on to drop or remake tables copy
// the result instead of keeping the reference.
const TableMeta& NeedMeta(Connection& c, const std::string& tableName) {
  const TableMeta* m = c.Meta(TableKey(tableName));
  if (!m) DatabaseError("Table does not exist: " + tableName, errNoSuchTable);
  return *m;
}

// Runs inside the caller's transaction and succeeds even when there is no such table, so a caller
// that needs the table to exist must check first. The key must be in TableKey form, since the
// records are matched by exact equality.
void DropTable(Connection& c, const std::string& schema, const std::string& key) {
  c.Exec("DROP TABLE IF EXISTS " + Quote(schema) + "." + Quote(key));
  Stmt d(c, "DELETE FROM " + Quote(schema) + "._px_fields WHERE tbl = ?");
  d.Bind(1, key);
  d.Step();
  Stmt e(c, "DELETE FROM " + Quote(schema) + "._px_indexes WHERE tbl = ?");
  e.Bind(1, key);
  e.Step();
  if (c.OnServer()) c.Touch(kDefinitionsStamp);
  // The table's row in _px_tables stays, so that its change stamp keeps growing if it is made again.
}

// `dropped`: DropTable has just deleted the table's old records.
void Create(Connection& c, const std::string& key, const FieldDefs& fields, const IndexDefs& indexes, bool dropped) {
  const auto store = dropped ? WriteMeta : StoreMeta;
  if (c.OnServer()) {
    for (const std::string& sql : ServerTableDdl(Quote(key), key, fields, indexes)) c.Exec(sql);
    store(c, key, fields, indexes, c.schema());
    c.Touch(key);
    return;
  }
  c.Exec(CreateTableSql(Quote(key), fields));
  for (const auto& sql : CreateIndexSql(Quote(key), key, fields, indexes)) c.Exec(sql);
  store(c, key, fields, indexes, "main");
}

// The key must be lower case to match lower(name). Gives 0 when the table has no counter row;
// sqlite_sequence itself must exist, or the statement cannot be prepared.
long long Sequence(Connection& c, const std::string& schema, const std::string& key) {
  Stmt s(c, "SELECT seq FROM " + Quote(schema) + ".sqlite_sequence WHERE lower(name) = ?");
  s.Bind(1, key);
  return s.Step() ? StoredToInteger(FieldType::Long, s.Column(0)) : 0;
}

// Deletes, then inserts, because SQLite's sqlite_sequence has no unique constraint on name that an
// upsert could use.
void SetSequence(Connection& c, const std::string& key, long long seq) {
  {
    Stmt d(c, "DELETE FROM sqlite_sequence WHERE lower(name) = ?");
    d.Bind(1, key);
    d.Step();
  }
  // No row means no remembered counter: SQLite then numbers from the highest rowid in the table,
  // so an empty table starts at 1.
  if (seq <= 0) return;
  Stmt s(c, "INSERT INTO sqlite_sequence(name, seq) VALUES(?, ?)");
  s.Bind(1, key);
  s.Bind(2, int64_t(seq));
  s.Step();
}

// Whether sqlite_sequence exists yet (it appears with the first AUTOINCREMENT table); a server has
// a sequence a table.
bool HasSequenceTable(Connection& c) {
  if (c.OnServer()) return false;
  Stmt s(c, "SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'");
  return s.Step();
}

}  // namespace

void CreateTable(const std::string& alias, const std::string& tableName, const FieldDefs& fields,
                 const IndexDefs& indexes, bool replace) {
  // Bad definitions are refused before the connection is even looked up, so an existing table is
  // not dropped for them.
  CheckDefinitions(fields, indexes);
  Connection& c = Connection::ForTable(alias, tableName);
  std::string key = TableKey(tableName);
  Transaction t(c);
  // Read before this function writes anything, because TableRedefined is to get the lock's state
  // as it was then.
  const bool locked = c.HoldsWriteLock();
  const bool dropped = c.Meta(key) != nullptr;
  if (dropped) {
    if (!replace) DatabaseError("Table already exists: " + tableName, errTableExists);
    DropTable(c, c.schema(), key);
    // A replacement numbers its rows afresh instead of going on from the old table's counter.
    if (HasSequenceTable(c)) SetSequence(c, key, 0);
  }
  Create(c, key, fields, indexes, dropped);
  // A server's definitions are read anew after the commit, as other programs' changes are.
  if (!c.OnServer()) {
    const TableMeta made{key, fields, indexes};
    c.TableRedefined(key, locked, &made);
  }
  t.Commit();
  if (c.OnServer()) c.ForgetMeta();
}

bool TableExists(const std::string& alias, const std::string& tableName) {
  return Connection::ForTable(alias, tableName).Meta(TableKey(tableName)) != nullptr;
}

FieldDefs ReadFieldDefs(const std::string& alias, const std::string& tableName) {
  return NeedMeta(Connection::ForTable(alias, tableName), tableName).fields;
}

IndexDefs ReadIndexDefs(const std::string& alias, const std::string& tableName) {
  return NeedMeta(Connection::ForTable(alias, tableName), tableName).indexes;
}

std::vector<std::string> TableNames(const std::string& alias) { return Connection::ForAlias(alias).TableKeys(); }

void DeleteTable(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  std::string key = TableKey(tableName);
  Transaction t(c);
  const bool locked = c.HoldsWriteLock();
  // Called for its exception alone: DropTable would pass over a missing table silently.
  NeedMeta(c, tableName);
  DropTable(c, c.schema(), key);
  // A server's definitions are read anew after the commit, as other programs' changes are.
  if (!c.OnServer()) c.TableRedefined(key, locked, nullptr);
  t.Commit();
  if (c.OnServer()) c.ForgetMeta();
}

void EmptyTable(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  Transaction t(c);
  const TableMeta& m = NeedMeta(c, tableName);
  // Uses the stored key, not the caller's spelling, which may differ in case or carry an
  // extension. The definitions are untouched, so no cached ones need forgetting.
  c.Exec("DELETE FROM " + Quote(m.name));
  c.Touch(m.name);
  t.Commit();
}

void AddField(const std::string& alias, const std::string& tableName, const FieldDef& field) {
  const std::string& n = field.name;
  // Takes an unsigned char because std::isalpha is undefined for negative values, which a plain
  // char above 127 can have.
  auto letter = [](unsigned char ch) { return std::isalpha(ch) || ch == '_'; };
  // The empty test comes first, so n[0] is read from a name that has one. "Run_2" passes, "2nd"
  // fails here, and "a-b" fails in the loop below.
  bool ok = !n.empty() && letter(static_cast<unsigned char>(n[0]));
  for (unsigned char ch : n) ok = ok && (letter(ch) || std::isdigit(ch));
  if (!ok) DatabaseError("Invalid field name: " + n, errFieldStructure);
  FieldDefs fields = ReadFieldDefs(alias, tableName);
  for (const auto& f : fields)
    if (SameText(f.name, n)) DatabaseError("Duplicate field name: " + n, errFieldStructure);
  // Restructure matches fields by name, so the old fields keep their values and this one, having
  // no match, starts without any.
  fields.push_back(field);
  Restructure(alias, tableName, fields, ReadIndexDefs(alias, tableName));
}

void Restructure(const std::string& alias, const std::string& tableName, const FieldDefs& fields,
                 const IndexDefs& indexes) {
  CheckDefinitions(fields, indexes);
  Connection& c = Connection::ForTable(alias, tableName);
  Transaction t(c);
  // A copy, so that the old field list stays fixed while the table is dropped and remade.
  const TableMeta old = NeedMeta(c, tableName);
  const std::string key = old.name;
  // Must be read before the old table is dropped, as its counter goes with it. Stays 0 when the
  // old table had no auto-increment field.
  long long seq = old.autoInc < 0       ? 0
                  : c.OnServer()        ? c.LastAutoInc(key, old.fields[size_t(old.autoInc)].name)
                  : HasSequenceTable(c) ? Sequence(c, "main", key)
                                        : 0;

  // Map each new field to the old one of its name.
  std::vector<int> from(fields.size(), -1);
  std::string cols;
  // The select list follows the new order and leaves out unmatched fields. With old fields A, B, C
  // and new ones C, A, D, from is {2, 0, -1} and cols names C, then A.
  for (size_t i = 0; i < fields.size(); ++i) {
    from[i] = old.FieldIndex(fields[i].name);
    if (from[i] >= 0) cols += std::string(cols.empty() ? "" : ", ") + Quote(old.fields[size_t(from[i])].name);
  }
  const std::string tmp = key + "$restructure";
  // Clears any table already under the working name, which would make the CREATE below fail.
  c.Exec("DROP TABLE IF EXISTS " + Quote(tmp));
  // Makes the bare table under its working name; indexes wait until the rows are in and the table
  // has its final name.
  if (c.OnServer())
    c.Exec(ServerTableDdl(Quote(tmp), tmp, fields, {}).front());
  else
    c.Exec(CreateTableSql(Quote(tmp), fields));
  {
    int newAuto = -1;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].type == FieldType::AutoInc) newAuto = int(i);
    std::string insert = "INSERT INTO " + Quote(tmp) + " (";
    std::string marks;
    for (size_t i = 0; i < fields.size(); ++i) {
      insert += (i ? ", " : "") + Quote(fields[i].name);
      marks += i ? ", ?" : "?";
    }
    insert += ") VALUES (" + marks + ")";
    // Column 0 is the row's key, so the list is valid even when no old field is kept, and a new
    // counter has a number to take.
    Stmt read(
        c, "SELECT rowid" + std::string(cols.empty() ? "" : ", " + cols) + " FROM " + Quote(key) + " ORDER BY rowid");
    while (read.Step()) {
      Stmt write(c, insert);
      // Starts past the key and moves on for matched fields only, in step with cols. For C, A, D
      // above, C reads column 1, A column 2, and D none.
      int col = 1;
      for (size_t i = 0; i < fields.size(); ++i) {
        Variant v = Null;
        if (from[i] >= 0) {
          const FieldDef& of = old.fields[size_t(from[i])];
          v = read.Column(col++);
          try {
            // Decoded by the old type, then encoded for the new one. A value that fails costs that
            // value, not the row or the whole restructure.
            v = ToStored(fields[i].type, fields[i].size, StoredToValue(of.type, v));
          } catch (const rtl::Exception&) {
            v = Null;
          }
        } else if (int(i) == newAuto) {
          // The key itself is used, so gaps stay: rows with keys 1, 2 and 5 get 1, 2 and 5.
          v = read.Column(0);  // a new counter numbers the rows in their stored order
        }
        write.Bind(int(i) + 1, v, fields[i].type);
      }
      write.Step();
    }
  }
  // The reading statement has ended with the block above; SQLite refuses to drop a table that a
  // statement is still reading.
  DropTable(c, c.schema(), key);
  c.Exec("ALTER TABLE " + Quote(tmp) + " RENAME TO " + Quote(key));
  if (c.OnServer()) {
    const std::vector<std::string> ddl = ServerTableDdl(Quote(key), key, fields, indexes);
    // Starts at 1 because the first statement creates the table, which already exists through the
    // rename.
    for (size_t i = 1; i < ddl.size(); ++i) c.Exec(ddl[i]);
    StoreMeta(c, key, fields, indexes, c.schema());
    c.Touch(key);
    for (const auto& f : fields)
      if (f.type == FieldType::AutoInc) {
        // The counter goes on from the highest number the table holds, never below the old counter.
        const std::string field = Quote(f.name);
        // The third argument of setval says whether the number counts as used. Highest 7 with old
        // counter 12 sets 12 as used, so 13 comes next; an empty table with no old counter sets 1
        // as unused, so 1 comes next. The 1 in greatest keeps the value within a sequence's
        // default minimum.
        Stmt n(c, "SELECT setval(pg_get_serial_sequence(?, ?), greatest(coalesce(max(" + field + "), 0), ?, 1), " +
                      "coalesce(max(" + field + "), 0) > 0 OR ? > 0) FROM " + Quote(key));
        // pg_get_serial_sequence parses its first argument as an identifier, hence the quotes, but
        // takes the second literally, so the field's name goes unquoted.
        n.Bind(1, Quote(c.schema()) + "." + Quote(key));
        n.Bind(2, f.name);
        n.Bind(3, int64_t(seq));
        n.Bind(4, int64_t(seq));
        n.Step();
      }
    t.Commit();
    c.ForgetMeta();
    return;
  }
  for (const auto& sql : CreateIndexSql(Quote(key), key, fields, indexes)) c.Exec(sql);
  StoreMeta(c, key, fields, indexes);
  if (HasSequenceTable(c)) {
    // The renamed table's counter is the highest number it holds; never go below the old counter.
    long long now = Sequence(c, "main", key);
    Stmt d(c, "DELETE FROM sqlite_sequence WHERE lower(name) = ?");
    d.Bind(1, tmp);
    d.Step();
    bool hasAuto = false;
    for (const auto& f : fields) hasAuto = hasAuto || f.type == FieldType::AutoInc;
    // With rows up to 5 and an old counter of 9, 9 is kept and 10 comes next. Without an
    // auto-increment field, 0 removes the row.
    SetSequence(c, key, hasAuto ? std::max(now, seq) : 0);
  }
  t.Commit();
  c.ForgetMeta();
}

namespace {

// A server's tables copied into a folder's file, each with its rows' keys, definitions, change stamp
// and auto-increment counter, all in one transaction of the folder's.
void CopyFromServer(Connection& src, const std::vector<std::string>& tableNames, const std::string& toFolder) {
  Connection& dst = Connection::ForFolder(toFolder);
  std::vector<TableMeta> metas;
  // All definitions are fetched first, so an unknown name raises before the folder's tables are
  // touched.
  for (const auto& name : tableNames) metas.push_back(NeedMeta(src, name));
  Transaction t(dst);
  for (const TableMeta& m : metas) {
    DropTable(dst, "main", m.name);
    Create(dst, m.name, m.fields, m.indexes, true);
    std::string cols, marks;
    // Each piece begins with a comma because rowid and its mark always come first in the lists.
    for (const FieldDef& f : m.fields) {
      cols += ", " + Quote(f.name);
      marks += ", ?";
    }
    const std::string insert = "INSERT INTO " + Quote(m.name) + " (rowid" + cols + ") VALUES (?" + marks + ")";
    Stmt read(src, "SELECT rowid" + cols + " FROM " + Quote(m.name) + " ORDER BY rowid");
    while (read.Step()) {
      Stmt write(dst, insert);
      write.Bind(1, read.Integer(0));
      // Column 0 and parameter 1 hold the key, so field i is read from column i + 1 and bound to
      // parameter i + 2.
      for (size_t i = 0; i < m.fields.size(); ++i) write.Bind(int(i) + 2, read.Column(int(i) + 1));
      write.Step();
    }
    Stmt changed(src, "SELECT changed FROM _px_tables WHERE name = ?");
    changed.Bind(1, m.name);
    // The change time comes from the source, but the stamp is the folder's own and goes up by one,
    // so a program polling it sees the copy whatever the server's stamp was.
    Stmt stamp(dst,
               "INSERT INTO _px_tables(name, changed, stamp) VALUES(?, ?, 1) ON CONFLICT(name) DO UPDATE SET "
               "changed = excluded.changed, stamp = _px_tables.stamp + 1");
    stamp.Bind(1, m.name);
    stamp.Bind(2, changed.Step() ? changed.Column(0) : Null);
    stamp.Step();
    // Done after the inserts, which move SQLite's counter themselves. With rows up to 40 and a
    // server counter of 55, the copy goes on at 56.
    if (m.autoInc >= 0) SetSequence(dst, m.name, src.LastAutoInc(m.name, m.fields[size_t(m.autoInc)].name));
  }
  t.Commit();
  dst.ForgetMeta();
  for (const TableMeta& m : metas) dst.TellWatchers(m.name);
}

}  // namespace

void CopyTables(const std::string& fromAlias, const std::vector<std::string>& tableNames, const std::string& toFolder) {
  // A server alias's folder keeps no tables of it: a copy there would be read by nobody.
  std::error_code ec;
  // Resolves links and ".." so that two spellings of one folder compare equal, and accepts a path
  // whose last parts do not exist yet.
  const std::filesystem::path to = std::filesystem::weakly_canonical(toFolder, ec);
  for (const AliasInfo& a : Aliases())
    if (IsServerDriver(a.driver) && !a.path.empty() && std::filesystem::weakly_canonical(a.path, ec) == to)
      DatabaseError("The tables of alias " + a.name + " are on the database server " + a.serverName +
                        ", not in its folder " + toFolder + ": no tables are copied there.",
                    errIo);
  Connection& src = Connection::ForAlias(fromAlias);
  if (src.OnServer()) {
    CopyFromServer(src, tableNames, toFolder);
    return;
  }
  Connection& dst = Connection::ForFolder(toFolder);
  // Copying a folder onto itself would drop each table before reading it.
  if (&src == &dst) return;
  std::string schema = src.Attach(toFolder);
  // One transaction on the source's connection covers all the tables, so a failure part way is not
  // committed.
  Transaction t(src);
  for (const auto& name : tableNames) {
    const TableMeta m = NeedMeta(src, name);
    std::string target = Quote(schema) + "." + Quote(m.name);
    DropTable(src, schema, m.name);
    src.Exec(CreateTableSql(target, m.fields));
    // SELECT * fits because the target was just made from the same field list, in the same order.
    src.Exec("INSERT INTO " + target + " SELECT * FROM main." + Quote(m.name));
    for (const auto& sql : CreateIndexSql(target, m.name, m.fields, m.indexes)) src.Exec(sql);
    // The engine's record of the copy goes into the other file's own tables.
    StoreMeta(src, m.name, m.fields, m.indexes, schema);
    std::string q = Quote(schema);
    Stmt stamp(src, "INSERT INTO " + q +
                        "._px_tables(name, changed, stamp) SELECT name, changed, 1 FROM "
                        "main._px_tables WHERE name = ? ON CONFLICT(name) DO UPDATE SET changed = excluded.changed, "
                        "stamp = stamp + 1");
    stamp.Bind(1, m.name);
    stamp.Step();
    if (m.autoInc >= 0) {
      long long seq = Sequence(src, "main", m.name);
      // Written out here because SetSequence names sqlite_sequence without a schema, while this
      // row belongs in the attached file.
      Stmt d(src, "DELETE FROM " + q + ".sqlite_sequence WHERE lower(name) = ?");
      d.Bind(1, m.name);
      d.Step();
      Stmt s(src, "INSERT INTO " + q + ".sqlite_sequence(name, seq) VALUES(?, ?)");
      s.Bind(1, m.name);
      s.Bind(2, int64_t(seq));
      s.Step();
    }
  }
  t.Commit();
  // The writes went through src, so dst has not seen them and may still hold the replaced
  // definitions.
  dst.ForgetMeta();
  for (const auto& name : tableNames) dst.TellWatchers(TableKey(name));
}

long long TableChangeStamp(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  // Does not ask for definitions: the row outlives a deleted table, so its last stamp can still be
  // read.
  Stmt s(c, "SELECT stamp FROM _px_tables WHERE name = ?");
  s.Bind(1, TableKey(tableName));
  return s.Step() ? s.Integer(0) : 0;
}

rtl::TDateTime TableFileDate(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  const TableMeta& m = NeedMeta(c, tableName);
  Stmt s(c, "SELECT changed FROM _px_tables WHERE name = ?");
  s.Bind(1, m.name);
  return s.Step() ? StoredToFloat(FieldType::Number, s.Column(0)) : 0;
}

long long LastAutoIncValue(const std::string& alias, const std::string& tableName) {
  std::string folder = TableFolder(tableName);
  if (folder.empty()) {
    // A table name that carries a folder skips this check, since it means that folder's file
    // whatever the alias is.
    if (Connection& c = Connection::ForAlias(alias); c.OnServer()) {
      const TableMeta& m = NeedMeta(c, tableName);
      return m.autoInc < 0 ? 0 : c.LastAutoInc(m.name, m.fields[size_t(m.autoInc)].name);
    }
    folder = AliasPath(alias);
  }
  std::string file = (std::filesystem::path(folder) / kDatabaseFile).string();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it has to be closed.
    sqlite3_close(db);
    DatabaseError("Table does not exist: " + tableName, errNoSuchTable);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  long long value = 0;
  sqlite3_stmt* s = nullptr;
  std::string key = TableKey(tableName);
  // Preparing fails when no auto-increment table was ever made in the file, as sqlite_sequence is
  // then absent; the answer stays 0, and finalizing a null statement does nothing.
  if (sqlite3_prepare_v2(db, "SELECT seq FROM sqlite_sequence WHERE lower(name) = ?", -1, &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int64(s, 0);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return value;
}

bool CanGetExclusiveAccess(const std::string& alias, const std::string& tableName) {
  Connection& c = Connection::ForTable(alias, tableName);
  // On a server writers lock rows, not the collection: the in-use lock is the whole check.
  if (c.depth() > 0 || c.OnServer()) return true;
  try {
    // An empty transaction is the test: beginning and committing it shows that the lock could be
    // had.
    Transaction t(c);
    t.Commit();
    return true;
  } catch (const rtl::EDatabaseError& e) {
    // Only a busy lock means "no"; other failures are raised, not reported as a table in use.
    if (e.ErrorCode() == errTableBusy) return false;
    throw;
  }
}

BatchScope::BatchScope(const std::string& alias, WriteLock lock, int lockWaitMs)
    : uncaught_(std::uncaught_exceptions()) {
  Connection& c = Connection::ForAlias(alias);
  c.Begin(lock == WriteLock::WhenWritten, lockWaitMs > 0 ? lockWaitMs : kBusyTimeoutMs);
  // Reached only if Begin succeeded. If it raised, the object was never built, so its destructor
  // does not end a transaction that was not begun.
  conn_ = &c;
}

size_t BatchScope::PartsStored() const { return static_cast<Connection*>(conn_)->PartsStored(); }

void BatchScope::Commit() {
  if (done_) return;
  // Set before committing, so that after a failure the destructor does not try to end the
  // transaction a second time.
  done_ = true;
  auto* c = static_cast<Connection*>(conn_);
  try {
    c->Commit();
  } catch (...) {
    // A commit that failed (a full disk) leaves nothing half done and the connection usable.
    c->Rollback();
    throw;
  }
}

void BatchScope::CommitWith(const std::function<void()>& last) {
  auto* c = static_cast<Connection*>(conn_);
  // In a scope already ended, Commit does nothing and `last` still runs. On this path `last`
  // follows the commit, so its exception cannot undo what was committed.
  if (done_ || !c->CommitsWith()) {
    Commit();
    last();
    return;
  }
  done_ = true;
  try {
    c->CommitWith(last);
  } catch (...) {
    c->Rollback();
    throw;
  }
}

void BatchScope::Rollback() {
  if (done_) return;
  done_ = true;
  static_cast<Connection*>(conn_)->Rollback();
}

// Destructors are noexcept by default; without noexcept(false), a commit failing here would
// terminate the program instead of reaching the caller.
BatchScope::~BatchScope() noexcept(false) {
  if (done_) return;
  // Compares with the count at construction instead of testing for zero. A scope opened in cleanup
  // code while an exception is already unwinding has 1 at both ends, and so still commits.
  if (std::uncaught_exceptions() > uncaught_)
    Rollback();
  else
    Commit();
}

}  // namespace db
