#include "platform/db/engine.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/db/aliases.h"
#include "platform/db/checkpoint.h"
#include "platform/db/checkpointer.h"
#include "platform/db/convert.h"
#include "platform/db/engine_settings.h"
#include "platform/db/errors.h"
#include "platform/db/held.h"
#include "platform/db/lock_wait.h"
#include "platform/db/names.h"
#include "platform/db/server.h"
#include "platform/db/server_collection.h"
#include "platform/db/server_sql.h"
#include "platform/db/text.h"
#include "platform/db/wait.h"

namespace db {

void DatabaseError(const std::string& message, int code) { throw rtl::EDatabaseError(message, code); }

namespace {

// Definitions read unsorted with their positions: a table's put in their order, as cheaper than
// having the engine sort every row of a folder or schema.
void TakeFieldsInOrder(std::vector<std::pair<int64_t, FieldDef>>& rows, detail::TableMeta& m) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [pos, f] : rows) {
    if (f.type == FieldType::AutoInc) m.autoInc = int(m.fields.size());
    m.fields.push_back(std::move(f));
  }
}

void TakeIndexesInOrder(std::vector<std::pair<int64_t, IndexDef>>& rows, detail::TableMeta& m) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [pos, i] : rows) m.indexes.push_back(std::move(i));
}

WaitObserver* g_waitObserver = nullptr;

}  // namespace

WaitObserver* SetWaitObserver(WaitObserver* observer) {
  WaitObserver* old = g_waitObserver;
  g_waitObserver = observer;
  return old;
}

namespace detail {

WaitObserver* CurrentWaitObserver() { return g_waitObserver; }

namespace fs = std::filesystem;

namespace {

// The most prepared statements a connection keeps.
constexpr size_t kStatementsKept = 512;

// While one lives, using the handle does not write a deferred batch's held rows.
class KeepHeld {
public:
  explicit KeepHeld(int& count) : count_(count) { ++count_; }
  ~KeepHeld() { --count_; }
  KeepHeld(const KeepHeld&) = delete;
  KeepHeld& operator=(const KeepHeld&) = delete;

private:
  int& count_;
};

}  // namespace

int TableMeta::FieldIndex(const std::string& field) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (SameText(fields[i].name, field)) return int(i);
  return -1;
}

// How long a server's table definitions are taken as checked.
constexpr int kServerMetaCheckMs = 1000;

// ---- statements ----

Stmt::Stmt(Connection& c, const std::string& sql) : conn_(c) {
  if (c.OnServer()) {
    server_ = std::make_unique<OnServer>();
    server_->sql = ServerSql(sql, c.server_, &server_->rowKeys);
    if (c.deferred_ && !c.failed_ && c.keepHeld_ == 0 && c.ServerNeedsHeldRows(server_->sql)) c.WriteHeld();
  } else {
    stmt_ = c.TakeCached(sql, busy_);
  }
  ++c.users_;
}

Stmt::~Stmt() {
  --conn_.users_;
  if (server_) return;
  if (!busy_) {
    sqlite3_finalize(stmt_);
    return;
  }
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  *busy_ = false;
}

int BindVariant(sqlite3_stmt* stmt, int i, const Variant& v) {
  if (auto* n = std::get_if<int64_t>(&v)) return sqlite3_bind_int64(stmt, i, *n);
  if (auto* d = std::get_if<double>(&v)) return sqlite3_bind_double(stmt, i, *d);
  if (auto* s = std::get_if<std::string>(&v))
    return sqlite3_bind_text(stmt, i, s->data(), int(s->size()), SQLITE_TRANSIENT);
  return sqlite3_bind_null(stmt, i);
}

void Stmt::Bind(int i, const Variant& v) {
  if (server_) {
    if (server_->params.size() < size_t(i)) server_->params.resize(size_t(i), Null);
    server_->params[size_t(i) - 1] = v;
    return;
  }
  int rc = BindVariant(stmt_, i, v);
  if (rc != SQLITE_OK) conn_.Fail(rc, "bind");
}

void Stmt::Bind(int i, const Variant& v, FieldType kind) {
  Bind(i, v);
  if (server_ && IsBinary(kind)) {
    if (server_->forms.size() < size_t(i)) server_->forms.resize(size_t(i), ServerSession::kTyped);
    server_->forms[size_t(i) - 1] = ServerSession::kBytes;
  }
}

void Stmt::BindLoose(int i, const Variant& v) {
  Bind(i, v);
  if (server_) {
    if (server_->forms.size() < size_t(i)) server_->forms.resize(size_t(i), ServerSession::kTyped);
    server_->forms[size_t(i) - 1] = ServerSession::kLooseText;
  }
}

void Stmt::RunOnServer() const {
  OnServer& s = *server_;
  if (s.ran) return;
  // A failed statement in a transaction, a read as much as a write, undoes itself alone, as on the
  // disk, where the server would otherwise refuse every statement after it until the transaction ends.
  ServerSession::Result r = conn_.Session().Exec(s.sql, s.params, s.forms.empty() ? nullptr : &s.forms, true);
  // A "*" gives the server's key column too, which is no field of the table, as SQLite's rowid is not.
  std::vector<char> drop(r.columns.size(), 0);
  int keys = 0;
  bool dropping = false;
  for (size_t j = 0; j < r.columns.size(); ++j)
    if (r.columns[j] == kServerKeyColumn && ++keys > s.rowKeys) {
      drop[j] = 1;
      dropping = true;
    }
  if (dropping) {
    auto keep = [&](auto& v) {
      size_t w = 0;
      for (size_t j = 0; j < v.size(); ++j)
        if (!drop[j]) v[w++] = std::move(v[j]);
      v.resize(w);
    };
    keep(r.columns);
    keep(r.origins);
    for (auto& row : r.rows) keep(row);
  }
  s.rows = std::move(r.rows);
  s.columns = std::move(r.columns);
  s.origins = std::move(r.origins);
  conn_.serverChanges_ = r.affected;
  s.ran = true;
  s.at = 0;
}

bool Stmt::Step() {
  if (server_) {
    OnServer& s = *server_;
    RunOnServer();
    if (s.at >= s.rows.size()) return false;
    ++s.at;
    return true;
  }
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt_);
  conn_.Fail(rc, sqlite3_sql(stmt_));
}

Variant Stmt::Column(int i) const {
  if (server_) {
    const OnServer& s = *server_;
    if (s.at == 0 || s.at > s.rows.size() || i < 0 || size_t(i) >= s.rows[s.at - 1].size()) return Null;
    return s.rows[s.at - 1][size_t(i)];
  }
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return int64_t(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, i);
    case SQLITE_TEXT: {
      auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
      return std::string(p, size_t(sqlite3_column_bytes(stmt_, i)));
    }
    case SQLITE_BLOB: {
      auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
      return std::string(p ? p : "", size_t(sqlite3_column_bytes(stmt_, i)));
    }
    default: return Null;
  }
}

std::string Stmt::Text(int i) const {
  if (server_) {
    const Variant v = Column(i);
    const auto* t = std::get_if<std::string>(&v);
    return t ? *t : std::string();
  }
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, i))) : std::string();
}

int64_t Stmt::Integer(int i) const {
  if (server_) {
    const Variant v = Column(i);
    if (auto* n = std::get_if<int64_t>(&v)) return *n;
    if (auto* d = std::get_if<double>(&v)) return int64_t(*d);
    return 0;
  }
  return sqlite3_column_int64(stmt_, i);
}

int Stmt::ColumnCount() const {
  if (!server_) return sqlite3_column_count(stmt_);
  RunOnServer();
  return int(server_->columns.size());
}

std::string Stmt::ColumnName(int i) const {
  if (server_) {
    RunOnServer();
    return i >= 0 && size_t(i) < server_->columns.size() ? server_->columns[size_t(i)] : "";
  }
  const char* name = sqlite3_column_name(stmt_, i);
  return name ? name : "";
}

Stmt::Origin Stmt::ColumnOrigin(int i) const {
  if (server_) {
    RunOnServer();
    if (i < 0 || size_t(i) >= server_->origins.size() || server_->origins[size_t(i)].first == 0) return {};
    return conn_.ServerOrigin(server_->origins[size_t(i)].first, server_->origins[size_t(i)].second);
  }
  auto text = [](const char* p) { return std::string(p ? p : ""); };
  return {text(sqlite3_column_database_name(stmt_, i)), text(sqlite3_column_table_name(stmt_, i)),
          text(sqlite3_column_origin_name(stmt_, i))};
}

// ---- connections ----

namespace {

std::map<std::string, std::unique_ptr<Connection>>& Pool() {
  static std::map<std::string, std::unique_ptr<Connection>> pool;
  return pool;
}

// The watchers of each connection's tables. Kept apart from the connections and never freed, so that
// a dataset that outlives the connection pool at exit can still leave it.
using WatcherMap = std::map<std::string, std::vector<TableWatcher*>>;
std::map<const Connection*, WatcherMap>& Watchers() {
  static auto* watchers = new std::map<const Connection*, WatcherMap>;
  return *watchers;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string CanonicalFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(folder), ec);
  return (ec ? fs::path(folder) : p).string();
}

}  // namespace

Connection& Connection::ForFolder(const std::string& folder) {
  // Every table opened asks; an absolute folder's canonical form is worked out once per spelling.
  static std::map<std::string, Connection*> known;
  const bool absolute = !folder.empty() && folder[0] == '/';
  if (auto k = known.find(folder); absolute && k != known.end()) return *k->second;
  std::string key = CanonicalFolder(folder);
  auto& pool = Pool();
  auto it = pool.find(key);
  Connection* c = nullptr;
  if (it != pool.end()) {
    c = it->second.get();
  } else {
    c = new Connection(key, false);
    pool.emplace(key, std::unique_ptr<Connection>(c));
    CloseIdleBeyondLimit(c);
  }
  if (absolute) known.emplace(folder, c);
  return *c;
}

namespace {

// The session each server's schemas share, while a connection of theirs lives.
std::map<std::string, std::weak_ptr<ServerSession>>& SharedSessions() {
  static std::map<std::string, std::weak_ptr<ServerSession>> sessions;
  return sessions;
}

}  // namespace

Connection& Connection::ForAlias(const std::string& alias) {
  // Every table and query opened asks: a folder's alias is read once, not once a field of it.
  const AliasInfo a = FindAlias(alias);
  if (!IsServerDriver(a.driver)) return ForFolder(a.path);
  if (auto server = ServerOf(alias)) {
    const std::string schema = ServerSchema(alias);
    // Not a folder's key: a folder's is an absolute path.
    const std::string key = "server\n" + server->conninfo + "\n" + schema;
    auto& pool = Pool();
    auto it = pool.find(key);
    if (it != pool.end()) return *it->second;
    auto* c = new Connection(server->conninfo, schema);
    pool.emplace(key, std::unique_ptr<Connection>(c));
    return *c;
  }
  return ForFolder(AliasPath(alias));
}

Connection::Connection(const std::string& server, const std::string& schema) : server_(server), schema_(schema) {
  // One server process for all of the program's schemas there: each fresh one would read the
  // server's catalogue again.
  std::weak_ptr<ServerSession>& kept = SharedSessions()[server];
  shared_ = kept.lock();
  if (!shared_) {
    try {
      shared_ = std::make_shared<ServerSession>(server);
    } catch (const rtl::EDatabaseError& e) {
      DatabaseError(std::string(e.what()) + " (the tables of schema " + schema + ")", e.ErrorCode());
    }
    kept = shared_;
  }
  static std::set<std::string> readAhead;
  if (readAhead.insert(server).second) ReadAheadSchemas();
  // A schema read ahead is there; any other is looked for.
  if (!TakeReadAhead() && Session().Exec("SELECT 1 FROM pg_namespace WHERE nspname = $1", {schema}).rows.empty())
    DatabaseError("The database server " + server + " holds no schema " + schema +
                      " of a collection (porvex-init --server makes one).",
                  errNoSuchTable);
}

ServerSession& Connection::Own() {
  if (!own_) {
    try {
      own_ = std::make_unique<ServerSession>(server_);
    } catch (const rtl::EDatabaseError& e) {
      DatabaseError(std::string(e.what()) + " (the tables of schema " + schema_ + ")", e.ErrorCode());
    }
  }
  return *own_;
}

ServerSession& Connection::Session() {
  ServerSession& s = tx_ ? *tx_ : shared_->owner() == nullptr ? *shared_ : Own();
  s.Use(schema_);
  return s;
}

ServerSession& Connection::TxSession() {
  if (!tx_) {
    tx_ = shared_->owner() == nullptr ? shared_.get() : &Own();
    tx_->SetOwner(this);
  }
  tx_->Use(schema_);
  return *tx_;
}

void Connection::EndTx() {
  if (!tx_) return;
  tx_->DropBegin();
  tx_->SetOwner(nullptr);
  tx_ = nullptr;
}

ServerSession& Connection::LockSession() { return shared_->InFailedTransaction() ? Own() : *shared_; }

void Connection::Unlock(int64_t key, bool shared, bool soon) {
  auto it = lockedOn_.find(key);
  ServerSession* s = it == lockedOn_.end() ? shared_.get() : it->second;
  if (it != lockedOn_.end()) lockedOn_.erase(it);
  if (soon)
    s->UnlockSoon(key, shared);
  else if (shared)
    s->UnlockShared(key);
  else
    s->Unlock(key);
}

namespace {

// Definitions read ahead, by server and schema, and when they were read.
struct ReadAhead {
  std::chrono::steady_clock::time_point at;
  long long version = -1;
  std::map<std::string, TableMeta> meta;
};
std::map<std::pair<std::string, std::string>, ReadAhead>& ReadAheads() {
  static std::map<std::pair<std::string, std::string>, ReadAhead> kept;
  return kept;
}

// The server's counterpart of a schema's version, for each of `schemas` (their names; each one's
// regnamespace goes in `params`, `ns[i]` its parameter): `with` heads the statement, `of[i]` is the
// version of schemas[i] in it. Its tables as they are now (a table made or dropped, by the engine or
// by hand, changes their count or their highest oid; all the schemas in one pass over the catalogue)
// with the stamp every change to the engine's definitions moves in the change's own transaction,
// hashed together so that a move of one cannot be undone by a move of the other.
struct ServerVersions {
  std::string with;
  std::vector<std::string> of, ns;
};
ServerVersions ServerVersionsOf(const std::vector<std::string>& schemas, std::vector<Variant>& params) {
  ServerVersions v;
  std::string in;
  for (const std::string& schema : schemas) {
    params.push_back(Quote(schema));
    const std::string ns = "$" + std::to_string(params.size()) + "::regnamespace";
    in += (in.empty() ? "" : ", ") + ns;
    v.ns.push_back(ns);
    v.of.push_back("hashint8extended(coalesce((SELECT n FROM px_classes WHERE ns = " + ns +
                   "), 0), coalesce((SELECT stamp FROM " + Quote(schema) + "._px_tables WHERE name = '" +
                   kDefinitionsStamp + "'), 0))");
  }
  v.with =
      "WITH px_classes AS MATERIALIZED (SELECT relnamespace AS ns, count(*) * 1000003 + max(oid::bigint) AS n "
      "FROM pg_class WHERE relnamespace IN (" +
      in + ") GROUP BY relnamespace) ";
  return v;
}

// Schemas' definitions as last read, kept between runs beside the aliases, by server and schema with
// the version they were read at: a schema whose version is unchanged is not read again.
struct KeptSchema {
  long long version = -1;
  std::map<std::string, TableMeta> meta;
};
using KeptDefinitions = std::map<std::pair<std::string, std::string>, KeptSchema>;

fs::path DefinitionsFile() { return fs::path(AliasFile()).parent_path() / "server-definitions"; }

// The connection string may hold a password: the file names the server by a hash of it.
std::string ServerKey(const std::string& server) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : server) h = (h ^ c) * 1099511628211ull;
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

constexpr const char* kDefinitionsHeader = "porvex server definitions 2";

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1)
    parts.push_back(line.substr(from, at - from));
  parts.push_back(line.substr(from));
  return parts;
}

// Anything unexpected in the file: none is kept, and every schema is read from the server.
KeptDefinitions ReadKept() {
  KeptDefinitions kept;
  std::ifstream in(DefinitionsFile());
  std::string line;
  if (!std::getline(in, line) || line != kDefinitionsHeader) return {};
  KeptSchema* schema = nullptr;
  TableMeta* table = nullptr;
  try {
    while (std::getline(in, line)) {
      const std::vector<std::string> p = SplitTabs(line);
      if (p[0] == "S" && p.size() == 4) {
        schema = &kept[{p[1], p[2]}];
        schema->version = std::stoll(p[3]);
        table = nullptr;
      } else if (p[0] == "T" && p.size() == 2 && schema) {
        table = &schema->meta[p[1]];
        table->name = p[1];
      } else if (p[0] == "F" && p.size() == 5 && table) {
        FieldDef f{p[1], FieldType(std::stoi(p[2])), std::stoi(p[3]), p[4] == "1"};
        if (f.type == FieldType::AutoInc) table->autoInc = int(table->fields.size());
        table->fields.push_back(std::move(f));
      } else if (p[0] == "I" && p.size() == 4 && table) {
        table->indexes.push_back(IndexDef{p[1], p[2], unsigned(std::stoul(p[3]))});
      } else {
        return {};
      }
    }
  } catch (const std::exception&) {
    return {};
  }
  for (const auto& [at, s] : kept)
    for (const auto& [key, m] : s.meta)
      if (m.fields.empty()) return {};
  return kept;
}

bool Plain(const std::string& s) { return s.find_first_of("\t\n\r") == std::string::npos; }

// Written whole and put in place in one step, so that a program reading it meanwhile sees the old or
// the new. A failure to write only costs the next run a read.
void WriteKept(const KeptDefinitions& kept) {
  std::string text = std::string(kDefinitionsHeader) + "\n";
  for (const auto& [at, s] : kept) {
    std::string one = "S\t" + at.first + "\t" + at.second + "\t" + std::to_string(s.version) + "\n";
    bool plain = Plain(at.first) && Plain(at.second);
    for (const auto& [key, m] : s.meta) {
      plain = plain && Plain(key);
      one += "T\t" + key + "\n";
      for (const FieldDef& f : m.fields) {
        plain = plain && Plain(f.name);
        one += "F\t" + f.name + "\t" + std::to_string(int(f.type)) + "\t" + std::to_string(f.size) + "\t" +
               (f.required ? "1" : "0") + "\n";
      }
      for (const IndexDef& i : m.indexes) {
        plain = plain && Plain(i.name) && Plain(i.fields);
        one += "I\t" + i.name + "\t" + i.fields + "\t" + std::to_string(i.options) + "\n";
      }
    }
    if (plain) text += one;
  }
  const fs::path file = DefinitionsFile();
  const fs::path temp = file.string() + "." + std::to_string(::getpid());
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(temp, std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
}

}  // namespace

std::string DefinitionsChangedSql(const std::string& schema) {
  // A schema made anew starts from its transaction's number, past every stamp the one it replaces had
  // (each of those was moved by a transaction of its own since that one's start).
  return "INSERT INTO " + schema + "._px_tables(name, changed, stamp) VALUES ('" + kDefinitionsStamp +
         "', NULL, txid_current()) ON CONFLICT(name) DO UPDATE SET stamp = _px_tables.stamp + 1";
}

void Connection::ForgetReadAhead(const std::string& server, const std::string& schema) {
  auto& kept = ReadAheads();
  for (auto it = kept.begin(); it != kept.end();)
    if (it->first.first == server && (schema.empty() || it->first.second == schema))
      it = kept.erase(it);
    else
      ++it;
}

void Connection::ReadAheadSchemas() {
  std::set<std::string> schemas{schema_};
  for (const AliasInfo& a : Aliases())
    if (IsServerDriver(a.driver) && a.serverName == server_) schemas.insert(ServerSchema(a.name));
  const std::string serverKey = ServerKey(server_);
  KeptDefinitions kept = ReadKept();
  std::set<std::string> toRead = schemas;
  bool anyKept = false;
  for (const std::string& schema : schemas) anyKept = anyKept || kept.count({serverKey, schema});
  if (anyKept) {
    // The versions alone first: a schema kept at its version now needs nothing more.
    std::vector<Variant> params;
    const std::vector<std::string> list(schemas.begin(), schemas.end());
    const ServerVersions versions = ServerVersionsOf(list, params);
    std::string sql;
    for (size_t i = 0; i < list.size(); ++i) {
      params.push_back(list[i]);
      sql += (i ? " UNION ALL SELECT $" : versions.with + "SELECT $") + std::to_string(params.size()) + "::text, " +
             versions.of[i];
    }
    ServerSession::Result r;
    try {
      r = Session().Exec(sql, params);
    } catch (const rtl::EDatabaseError&) {
      return;  // a schema not made yet: each connection reads its own
    }
    const auto at = std::chrono::steady_clock::now();
    for (const auto& row : r.rows) {
      const auto* schema = std::get_if<std::string>(&row[0]);
      const auto* v = std::get_if<int64_t>(&row[1]);
      if (!schema || !v) continue;
      const long long version = *v == -1 ? 0 : *v;
      auto it = kept.find({serverKey, *schema});
      if (it == kept.end() || it->second.version != version) continue;
      ReadAheads()[{server_, *schema}] = ReadAhead{at, version, it->second.meta};
      toRead.erase(*schema);
    }
    if (toRead.empty()) return;
  }
  // Each schema's version as Meta reckons it, its fields, indexes and tables, in one statement.
  std::vector<Variant> params;
  const std::vector<std::string> list(toRead.begin(), toRead.end());
  const ServerVersions reckon = ServerVersionsOf(list, params);
  std::string sql = reckon.with;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string q = Quote(list[i]);
    params.push_back(list[i]);
    const std::string n = "$" + std::to_string(params.size()) + "::text";
    const std::string& ns = reckon.ns[i];
    if (i) sql += " UNION ALL ";
    sql += "SELECT " + n + ", 'v'::text, ''::text, ''::text, " + reckon.of[i] +
           ", 0::bigint, 0::bigint, 0::bigint, NULL::text UNION ALL SELECT " + n +
           ", 'f', tbl, name, type, size, required, pos, NULL FROM " + q + "._px_fields UNION ALL SELECT " + n +
           ", 'i', tbl, name, options, 0, 0, pos, fields FROM " + q + "._px_indexes UNION ALL SELECT " + n +
           ", 't', relname::text, '', 0, 0, 0, 0, NULL FROM pg_class WHERE relnamespace = " + ns +
           " AND relkind IN ('r', 'p') AND relname NOT LIKE '\\_px\\_%'";
  }
  // Unsorted: each table's fields and indexes are put in their order here, cheaper than the server's sort.
  ServerSession::Result r;
  try {
    r = Session().Exec(sql, params);
  } catch (const rtl::EDatabaseError&) {
    return;  // a schema not made yet: each connection reads its own
  }
  const auto at = std::chrono::steady_clock::now();
  std::map<std::string, std::map<std::string, TableMeta>> defined, present;
  std::map<std::string, long long> versions;
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<int64_t, FieldDef>>> fields;
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<int64_t, IndexDef>>> indexes;
  auto text = [](const Variant& v) {
    const auto* t = std::get_if<std::string>(&v);
    return t ? *t : std::string();
  };
  auto number = [](const Variant& v) {
    const auto* n = std::get_if<int64_t>(&v);
    return n ? *n : 0;
  };
  for (const auto& row : r.rows) {
    const std::string schema = text(row[0]), kind = text(row[1]);
    if (kind == "v") {
      versions[schema] = number(row[4]) == -1 ? 0 : number(row[4]);
    } else if (kind == "f") {
      FieldDef f;
      f.name = text(row[3]);
      f.type = FieldType(number(row[4]));
      f.size = int(number(row[5]));
      f.required = number(row[6]) != 0;
      fields[{schema, text(row[2])}].emplace_back(number(row[7]), std::move(f));
    } else if (kind == "i") {
      indexes[{schema, text(row[2])}].emplace_back(number(row[7]),
                                                   IndexDef{text(row[3]), text(row[8]), unsigned(number(row[4]))});
    } else if (kind == "t") {
      present[schema][Lower(text(row[2]))];
    }
  }
  for (auto& [at, list] : fields) TakeFieldsInOrder(list, defined[at.first][at.second]);
  for (auto& [at, list] : indexes) TakeIndexesInOrder(list, defined[at.first][at.second]);
  bool keep = false;
  for (const std::string& schema : toRead) {
    ReadAhead ahead{at, versions.count(schema) ? versions[schema] : -1, {}};
    bool whole = ahead.version != -1;
    // A table with no definitions of the engine's is left to its connection's look-up.
    for (auto& [key, unused] : present[schema]) {
      auto known = defined[schema].find(key);
      if (known == defined[schema].end() || known->second.fields.empty()) {
        whole = false;
        break;
      }
      TableMeta& m = ahead.meta[key] = known->second;
      m.name = key;
    }
    if (!whole) continue;
    kept[{serverKey, schema}] = KeptSchema{ahead.version, ahead.meta};
    keep = true;
    ReadAheads()[{server_, schema}] = std::move(ahead);
  }
  if (keep) WriteKept(kept);
}

bool Connection::TakeReadAhead() {
  auto it = ReadAheads().find({server_, schema_});
  if (it == ReadAheads().end()) return false;
  if (std::chrono::steady_clock::now() - it->second.at < std::chrono::milliseconds(kServerMetaCheckMs)) {
    meta_ = std::move(it->second.meta);
    metaVersion_ = it->second.version;
    metaChecked_ = it->second.at;
  }
  ReadAheads().erase(it);
  return true;
}

void Connection::Refuse(const std::string& what) const { NotOnServer(server_, what); }

const std::string& Connection::SequenceOf(const std::string& table, const std::string& field) {
  const auto at = std::make_pair(Lower(table), Lower(field));
  if (auto it = sequences_.find(at); it != sequences_.end()) return it->second;
  ServerSession::Result r = Session().Exec("SELECT pg_get_serial_sequence($1, $2)",
                                           {Quote(schema_) + "." + Quote(table), field});
  const auto* name = r.rows.empty() ? nullptr : std::get_if<std::string>(&r.rows[0][0]);
  if (!name) Refuse("an auto-increment field without its sequence (" + table + "." + field + ")");
  return sequences_[at] = *name;
}

int64_t Connection::NextAutoInc(const std::string& table, const std::string& field) {
  return NextAutoIncs(table, field, 1).front();
}

std::vector<int64_t> Connection::NextAutoIncs(const std::string& table, const std::string& field, size_t n) {
  const auto at = std::make_pair(Lower(table), Lower(field));
  ServerSession::Result r;
  if (sequences_.count(at) || n == 0) {
    r = Session().Exec(
        "WITH q AS MATERIALIZED (SELECT $1::regclass AS r) SELECT nextval(q.r) FROM q, "
        "generate_series(1, $2)",
        {SequenceOf(table, field), int64_t(n)});
  } else {
    // The sequence found and drawn from in one round trip.
    r = Session().Exec(
        "WITH q AS MATERIALIZED (SELECT s, s::regclass AS r FROM pg_get_serial_sequence($1, $2) AS s) "
        "SELECT nextval(q.r), q.s FROM q, generate_series(1, $3)",
        {Quote(schema_) + "." + Quote(table), field, int64_t(n)});
    const auto* name = r.rows.empty() ? nullptr : std::get_if<std::string>(&r.rows[0][1]);
    if (!name) Refuse("an auto-increment field without its sequence (" + table + "." + field + ")");
    sequences_[at] = *name;
  }
  std::vector<int64_t> out;
  out.reserve(n);
  for (const auto& row : r.rows)
    if (auto* v = std::get_if<int64_t>(&row[0])) out.push_back(*v);
  if (out.size() != n) Refuse("an auto-increment field without its sequence (" + table + "." + field + ")");
  return out;
}

Stmt::Origin Connection::ServerOrigin(uint32_t table, int column) {
  const auto at = std::make_pair(table, column);
  if (auto it = serverOrigins_.find(at); it != serverOrigins_.end()) return it->second;
  // All the table's columns at once: a statement shows several of them.
  ServerSession::Result r = Session().Exec(
      "SELECT a.attnum, n.nspname, c.relname, a.attname FROM pg_class c JOIN pg_namespace n ON n.oid = "
      "c.relnamespace JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.oid = $1 AND a.attnum > 0",
      {int64_t(table)});
  for (const auto& row : r.rows) {
    auto text = [&](size_t k) {
      const auto* v = std::get_if<std::string>(&row[k]);
      return v ? *v : std::string();
    };
    const auto* n = std::get_if<int64_t>(&row[0]);
    if (n) serverOrigins_[{table, int(*n)}] = {text(1) == schema_ ? "main" : text(1), text(2), text(3)};
  }
  return serverOrigins_[at];
}

int64_t Connection::LastAutoInc(const std::string& table, const std::string& field) {
  ServerSession::Result r = Session().Exec(
      "SELECT coalesce(pg_sequence_last_value(pg_get_serial_sequence($1, $2)::regclass), 0)",
      {Quote(schema_) + "." + Quote(table), field});
  const int64_t* n = r.rows.empty() ? nullptr : std::get_if<int64_t>(&r.rows[0][0]);
  return n ? *n : 0;
}

bool Connection::TryUse(const std::string& tableKey, bool exclusive) {
  const int64_t key = RecordLockKey(schema_, tableKey, "\x01in use");
  ServerSession& s = LockSession();
  const bool got = exclusive ? s.TryLock(key) : s.TryLockShared(key);
  if (got) lockedOn_[key] = &s;
  return got;
}

std::vector<bool> Connection::TryUseShared(const std::vector<std::pair<Connection*, std::string>>& tables) {
  std::map<ServerSession*, std::vector<size_t>> bySession;
  std::vector<int64_t> keys;
  for (size_t i = 0; i < tables.size(); ++i) {
    Connection& c = *tables[i].first;
    keys.push_back(RecordLockKey(c.schema_, tables[i].second, "\x01in use"));
    bySession[&c.LockSession()].push_back(i);
  }
  std::vector<bool> got(tables.size(), false);
  for (const auto& [s, at] : bySession) {
    std::vector<int64_t> these;
    for (size_t i : at) these.push_back(keys[i]);
    const std::vector<bool> had = s->TryLocksShared(these);
    for (size_t j = 0; j < at.size(); ++j)
      if ((got[at[j]] = had[j])) tables[at[j]].first->lockedOn_[keys[at[j]]] = s;
  }
  return got;
}

void Connection::EndUse(const std::string& tableKey, bool exclusive) {
  const int64_t key = RecordLockKey(schema_, tableKey, "\x01in use");
  // A server gone has freed it already. A reader's release needn't wait for its reply: whatever this
  // program sends next reaches the server after it. One held alone is freed before going on, as
  // another program's look right after (TableInUse's own test) must find it free.
  try {
    Unlock(key, !exclusive, !exclusive);
  } catch (const rtl::EDatabaseError&) {
  }
}

std::vector<int64_t> Connection::ServerKeys(const std::string& sql, const std::vector<Variant>& params) {
  const std::string onServer = ServerSql(sql, server_);
  if (deferred_ && !failed_ && keepHeld_ == 0 && ServerNeedsHeldRows(onServer)) WriteHeld();
  return Session().ExecKeys(onServer, params, true);
}

bool Connection::TryLockRecord(const std::string& tableKey, const std::string& record) {
  const int64_t key = RecordLockKey(schema_, tableKey, record);
  ServerSession& s = LockSession();
  const bool got = s.TryLock(key);
  if (got) lockedOn_[key] = &s;
  return got;
}

void Connection::UnlockRecord(const std::string& tableKey, const std::string& record) {
  Unlock(RecordLockKey(schema_, tableKey, record), false, false);
}

void Connection::ServerExec(const std::string& sql) {
  const std::string onServer = ServerSql(sql, server_);
  if (deferred_ && !failed_ && keepHeld_ == 0) WriteHeld();
  Session().ExecScript(onServer);
}

bool Connection::ServerNeedsHeldRows(const std::string& sql) const {
  const size_t start = sql.find_first_not_of(" \t\r\n(");
  if (start == std::string::npos || !SameText(sql.substr(start, 6), "SELECT")) return true;
  // A read names its tables; a name met anywhere in it counts, which is never too few.
  const std::string text = Lower(sql);
  auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$'; };
  for (const HeldRows* h : held_) {
    if (h->size() == 0) continue;
    const std::string key = Lower(h->key());
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
      if ((at == 0 || !word(text[at - 1])) && (at + key.size() >= text.size() || !word(text[at + key.size()])))
        return true;
  }
  return false;
}

void Connection::BeginServerWrite(int waitMs) {
  ServerSession& s = TxSession();
  try {
    if (!batchLock_) {
      s.Lock(RecordLockKey(schema_, "", "\x01write"), waitMs);
      batchLock_ = true;
    }
    s.BeginSoon();
  } catch (const rtl::EDatabaseError&) {
    if (!batchLock_) EndTx();
    throw;
  }
}

void Connection::RawExec(const std::string& sql) {
  if (shared_) return Session().ExecScript(sql);
  int rc = sqlite3_exec(PrepareHandle(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(rc, sql);
}

void Connection::RawRollback() {
  if (!shared_) {
    sqlite3_exec(PrepareHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  // A server gone meanwhile has undone the transaction itself.
  try {
    if (Session().Alive()) Session().ExecScript("ROLLBACK");
  } catch (const rtl::EDatabaseError&) {
  }
}

std::string ServerAliasOfFolder(const std::string& folder) {
  std::string want;
  for (const AliasInfo& a : Aliases()) {
    if (!IsServerDriver(a.driver) || a.path.empty()) continue;
    if (want.empty()) want = CanonicalFolder(folder);
    if (CanonicalFolder(a.path) == want) return a.name;
  }
  return "";
}

Connection& Connection::ForTable(const std::string& alias, const std::string& tableName) {
  std::string folder = TableFolder(tableName);
  if (folder.empty()) return ForAlias(alias);
  // A table named by its path in a server alias's folder is that alias's.
  if (const std::string other = ServerAliasOfFolder(folder); !other.empty()) return ForAlias(other);
  return ForFolder(folder);
}

Connection& Connection::Memory() {
  static Connection memory(":memory:", true);
  return memory;
}

Connection::Connection(const std::string& folder, bool memory) : folder_(folder), memory_(memory) {
  std::error_code ec;
  if (!memory && (folder.empty() || !fs::is_directory(folder, ec)))
    DatabaseError("Directory does not exist: " + folder, errIo);
  Open();
}

namespace {

unsigned long long g_useClock = 0;
int g_connectionsKept = 48;

// The in-use lock file of a folder in the NET DIR folder: one per folder, named by a hash of its path.
std::string LockFileIn(const std::string& netDir, const std::string& folder) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : folder) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  char name[40];
  snprintf(name, sizeof name, "porvex-%016llx.inuse", static_cast<unsigned long long>(h));
  return (fs::path(netDir) / name).string();
}

}  // namespace

bool Connection::CloseFolder(const std::string& folder) {
  auto it = Pool().find(CanonicalFolder(folder));
  if (it == Pool().end() || !it->second->db_) return true;
  if (!it->second->Idle()) return false;
  it->second->CloseHandle();
  return true;
}

int Connection::ConnectionsKept() { return g_connectionsKept; }

int Connection::ConnectionsOpen() {
  int n = 0;
  for (auto& [key, c] : Pool()) n += c->db_ != nullptr;
  return n;
}

sqlite3* Connection::handle() {
  if (shared_) Refuse("this use of its tables");
  // Whatever else uses the handle sees the held rows, and writes inside the batch's transaction.
  if (deferred_ && !failed_ && keepHeld_ == 0) WriteHeld();
  return PrepareHandle();
}

sqlite3* Connection::PrepareHandle() {
  if (shared_) Refuse("this use of its tables");
  if (!db_) {
    Open();
    CloseIdleBeyondLimit(this);
  }
  lastUse_ = ++g_useClock;
  return db_;
}

bool Connection::Idle() const { return db_ && !memory_ && depth_ == 0 && users_ == 0 && Watchers().count(this) == 0; }

void Connection::CloseHandle() {
  for (auto& [sql, s] : cache_) sqlite3_finalize(s.stmt);
  cache_.clear();
  if (checkpointer_) sqlite3_wal_hook(db_, nullptr, nullptr);
  checkpointer_.reset();
  ForgetMeta();
  CloseDb();
  attached_.clear();
}

void Connection::CloseDb() {
  if (!memory_) {
    // The last connection of a folder to close leaves its log to the next program, rather than copy
    // it into the database (two syncs) and delete it and the shared-memory file, after which the next
    // program's first write syncs a new log's header and the folder. A log larger than the checkpoint
    // threshold (readers kept it from starting again) or than the database file (a collection just
    // made) is checkpointed and deleted: it cannot grow from program to program, the next program
    // reads little of it to start, and a new collection's files hold its tables.
    bool large = false;
    std::vector<std::string> folders{folder_};
    for (const auto& [folder, schema] : attached_) folders.push_back(folder);
    for (const std::string& folder : folders) {
      std::error_code ec;
      const auto size = fs::file_size(fs::path(folder) / (std::string(kDatabaseFile) + "-wal"), ec);
      if (ec) continue;
      const auto file = fs::file_size(fs::path(folder) / kDatabaseFile, ec);
      large = large || size > std::min(logLimitBytes_, ec ? 0 : file);
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, large ? 0 : 1, nullptr);
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Connection::CloseIdleBeyondLimit(const Connection* keep) {
  std::vector<Connection*> open;
  for (auto& [key, c] : Pool())
    if (c->db_) open.push_back(c.get());
  if (int(open.size()) <= g_connectionsKept) return;
  std::sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->lastUse_ < b->lastUse_; });
  int excess = int(open.size()) - g_connectionsKept;
  for (Connection* c : open)
    if (excess > 0 && c != keep && c->Idle()) {
      c->CloseHandle();
      --excess;
    }
}

void Connection::Open() {
  const EngineSettings settings = memory_ ? EngineSettings{} : StoredEngineSettings();
  std::string file = memory_ ? std::string(":memory:") : (fs::path(folder_) / kDatabaseFile).string();
  // Set once: the in-use locks this process holds stay in the file they were taken in.
  if (!memory_ && lockFile_.empty())
    lockFile_ = settings.netDir.empty() ? (fs::path(folder_) / kInUseFile).string()
                                        : LockFileIn(settings.netDir, folder_);
  // A connection serves the thread that made it only, so SQLite's own locking of each call is not needed.
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    DatabaseError("Cannot open the database " + file + ": " + msg, errIo);
  }
  lastUse_ = ++g_useClock;
  sqlite3_busy_handler(db_, &Connection::Busy, this);
  sqlite3_set_authorizer(db_, &Connection::Authorize, this);
  RegisterHeldRows(db_);
  sqlite3_extended_result_codes(db_, 1);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA foreign_keys=OFF");
  // LIKE compares case-sensitively in the local-SQL dialect.
  Exec("PRAGMA case_sensitive_like=ON");
  int64_t checkpointPages = kCheckpointPages;
  if (!memory_) {
    Exec("PRAGMA cache_size=-" + std::to_string(std::max(settings.minBufSize, settings.maxBufSize)));
    Exec("PRAGMA mmap_size=" + std::to_string(int64_t(settings.memSize) * 1024 * 1024));
    int64_t pageSize = 4096;
    {
      Stmt s(*this, "PRAGMA page_size");
      if (s.Step()) pageSize = std::max<int64_t>(512, std::get<int64_t>(s.Column(0)));
    }
    checkpointPages = std::max<int64_t>(1, int64_t(settings.sharedMemSize) * 1024 / pageSize);
    Exec("PRAGMA wal_autocheckpoint=" + std::to_string(checkpointPages));
    logLimitBytes_ = uintmax_t(checkpointPages) * uintmax_t(pageSize + 24) + 32;  // a frame's header, the log's
    sqlite3_soft_heap_limit64(int64_t(settings.lowMemoryLimit) * 1024 * 1024);
    g_connectionsKept = settings.maxFileHandles;
  }
  if (!memory_ && CheckpointsInBackground()) {
    checkpointer_ = std::make_unique<Checkpointer>(file, int(checkpointPages));
    sqlite3_wal_hook(db_, &Checkpointer::AfterCommit, checkpointer_.get());
  }
  // The engine's own tables, made when the file lacks them; looked for in the schema SQLite has read
  // (no statement to prepare) when it has them all.
  {
    const auto has = [this](const char* table, const char* column) {
      return sqlite3_table_column_metadata(db_, "main", table, column, nullptr, nullptr, nullptr, nullptr, nullptr) ==
             SQLITE_OK;
    };
    if (has("_px_tables", "stamp") && has("_px_fields", nullptr) && has("_px_indexes", nullptr)) return;
  }
  Exec("CREATE TABLE IF NOT EXISTS _px_tables(name TEXT PRIMARY KEY, changed REAL, stamp INTEGER NOT NULL DEFAULT 0)");
  {
    // Files made before tables had change stamps get the column once.
    Stmt s(*this, "SELECT 1 FROM pragma_table_info('_px_tables') WHERE name = 'stamp'");
    bool has = s.Step();
    if (!has) Exec("ALTER TABLE _px_tables ADD COLUMN stamp INTEGER NOT NULL DEFAULT 0");
  }
  Exec(
      "CREATE TABLE IF NOT EXISTS _px_fields(tbl TEXT, pos INTEGER, name TEXT, type INTEGER, size INTEGER,"
      " required INTEGER, PRIMARY KEY(tbl, pos))");
  Exec(
      "CREATE TABLE IF NOT EXISTS _px_indexes(tbl TEXT, pos INTEGER, name TEXT, fields TEXT, options INTEGER,"
      " PRIMARY KEY(tbl, pos))");
}

Connection::~Connection() {
  Watchers().erase(this);
  for (auto& [sql, s] : cache_) sqlite3_finalize(s.stmt);
  if (db_ && checkpointer_) sqlite3_wal_hook(db_, nullptr, nullptr);
  checkpointer_.reset();  // its thread's own connection closed first: this one's close decides
  if (db_) CloseDb();
}

void Connection::Exec(const std::string& sql) {
  if (shared_) return ServerExec(sql);
  char* err = nullptr;
  int rc = sqlite3_exec(handle(), sql.c_str(), nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
  if (rc != SQLITE_OK) Fail(rc, sql);
}

int64_t Connection::Changes() { return shared_ ? serverChanges_ : sqlite3_changes64(handle()); }

int64_t Connection::LastInsertKey() {
  if (shared_) Refuse("the key of a row inserted by SQL");
  return sqlite3_last_insert_rowid(handle());
}

void Connection::Fail(int rc, const std::string& context) const {
  int primary = rc & 0xff;
  std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
    DatabaseError("Key violation.", errKeyViolation);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    DatabaseError("Cannot get exclusive access: another program is writing to " + folder_ + ".", errTableBusy);
  if (primary == SQLITE_CONSTRAINT) DatabaseError(msg, errRequired);
  if (primary == SQLITE_ERROR) DatabaseError(msg + " (" + context + ")", errSql);
  DatabaseError(msg, errIo);
}

void Connection::Begin(bool deferred, int lockWaitMs) {
  if (failed_) RaiseFailure();
  if (shared_) {
    // A batch is the server's transaction, its locks the rows'; a deferred one holds its appenders'
    // rows, as on the disk, until it takes the schema's batch lock to write them.
    if (depth_ == 0 && deferred) {
      deferred_ = true;
      locked_ = false;
      partsStored_ = 0;
      heldLockWaitMs_ = lockWaitMs;
    } else if (deferred_) {
      levels_.push_back(HeldSizes());
    } else if (depth_ == 0) {
      TxSession().BeginSoon();
    } else {
      Session().ExecScript("SAVEPOINT px" + std::to_string(depth_));
    }
    ++depth_;
    return;
  }
  if (depth_ == 0 && deferred) {
    deferred_ = true;
    locked_ = false;
    partsStored_ = 0;
    heldLockWaitMs_ = lockWaitMs;
  } else if (depth_ == 0) {
    BeginWrite();
  } else if (deferred_) {
    levels_.push_back(HeldSizes());
  } else {
    // A run's days each take a savepoint or two: their statements are kept, not parsed each time.
    Stmt s(*this, "SAVEPOINT px" + std::to_string(depth_));
    s.Step();
  }
  ++depth_;
}

int Connection::Busy(void* self, int count) {
  auto* c = static_cast<Connection*>(self);
  // Beginning a write, the wait is BeginWrite's own; any other statement waits here up to the timeout.
  if (c->beginning_) {
    c->askedToWait_ = true;
    return 0;
  }
  if (count * 10 >= kBusyTimeoutMs) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(count < 3 ? 1 : 10));
  return 1;
}

void Connection::BeginWrite(int waitMs) {
  if (shared_) return BeginServerWrite(waitMs);
  // The wait for another program's write lock is ours, not SQLite's, so that it can be shown and
  // cancelled, and so that reads on this connection (a grid painting) go on meanwhile.
  if (waiting_)
    DatabaseError("Cannot get exclusive access: another change is waiting to write to " + folder_ + ".", errTableBusy);
  beginning_ = true;
  askedToWait_ = false;
  int rc = sqlite3_exec(PrepareHandle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  // A busy handler set on the handle by someone else (a shorter timeout) has had its wait already.
  if (IsBusy(rc) && askedToWait_) {
    waiting_ = true;
    LockWait wait(folder_, waitMs);
    bool go = true;
    while (IsBusy(rc) && (go = wait.Continue())) rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    waiting_ = false;
    if (!go) {
      beginning_ = false;
      if (wait.cancelled())
        DatabaseError("Waiting for another program to finish writing to " + folder_ + " was cancelled.", errTableBusy);
      DatabaseError("Cannot get exclusive access: another program is writing to " + folder_ + ".", errTableBusy);
    }
  }
  beginning_ = false;
  if (rc != SQLITE_OK) Fail(rc, "BEGIN IMMEDIATE");
}

void Connection::CommitStamped() {
  if (!shared_) {
    StampTouched();
    RawExec("COMMIT");
  } else if (touched_.empty()) {
    Session().ExecScript("COMMIT");
  } else {
    StampTouched(true);
  }
}

void Connection::StampTouched(bool commit) {
  if (touched_.empty()) return;
  double now = NowDateTime();
  if (shared_) {
    // All of them in one round trip, with the COMMIT when asked.
    std::string sql = "INSERT INTO _px_tables(name, changed, stamp) VALUES ";
    std::vector<Variant> params{now};
    for (const auto& [key, who] : touched_) {
      params.push_back(key);
      sql += (params.size() > 2 ? ", ($" : "($") + std::to_string(params.size()) + ", $1, 1)";
    }
    sql += " ON CONFLICT(name) DO UPDATE SET changed = excluded.changed, stamp = _px_tables.stamp + 1";
    if (commit)
      Session().ExecAndCommit(sql, params);
    else
      Session().Exec(sql, params);
    return;
  }
  for (const auto& [key, who] : touched_) {
    Stmt s(*this,
           "INSERT INTO _px_tables(name, changed, stamp) VALUES(?, ?, 1) "
           "ON CONFLICT(name) DO UPDATE SET changed = excluded.changed, stamp = _px_tables.stamp + 1");
    s.Bind(1, key);
    s.Bind(2, now);
    s.Step();
  }
}

void Connection::Commit() {
  if (shared_ && !deferred_ && !failed_) {
    if (depth_ == 1) {
      CommitStamped();
      EndOutermost();
    } else {
      Session().ExecScript("RELEASE px" + std::to_string(depth_ - 1));
      --depth_;
    }
    return;
  }
  if (depth_ == 1) {
    if (failed_) {
      // Writing the held rows failed earlier: what SQLite's transaction holds was written before.
      const std::string failure = failure_;
      const int code = failureCode_;
      if (!deferred_ || locked_) CommitStamped();
      EndOutermost();
      DatabaseError(failure, code);
    }
    if (deferred_) {
      CommitHeld();
      return;
    }
    StampTouched();
    Exec("COMMIT");
    EndOutermost();
    return;
  }
  if (failed_) RaiseFailure();
  if (deferred_) {
    levels_.pop_back();
    if (depth_ == 2) parts_.push_back(HeldSizes());
    --depth_;
    DropKeptMeta();
    return;
  }
  if (shared_) {
    Session().ExecScript("RELEASE px" + std::to_string(depth_ - 1));
  } else {
    Stmt s(*this, "RELEASE px" + std::to_string(depth_ - 1));
    s.Step();
  }
  --depth_;
  DropKeptMeta();
}

bool Connection::CommitsWith() const { return depth_ == 1 && deferred_ && !failed_ && !OnServer(); }

void Connection::CommitWith(const std::function<void()>& last) {
  if (!CommitsWith()) {
    Commit();
    last();
    return;
  }
  CommitHeld(&last);
}

void Connection::CommitHeld(const std::function<void()>* last) {
  if (!locked_ && HeldSizes() == Marks(held_.size(), 0)) {
    // Nothing was written: no lock taken, nothing to commit.
    EndOutermost();
    if (last) (*last)();
    return;
  }
  // The stamps and the commit below are the batch's own: they must not write the held rows.
  const KeepHeld keep(keepHeld_);
  std::exception_ptr lastFailure;
  // All the rows, a statement a table, in one commit.
  try {
    if (!locked_) {
      PrepareHeldWrites();
      BeginWrite(heldLockWaitMs_);
      locked_ = true;
    }
    WriteHeldUpTo(HeldSizes());
    if (last) {
      // What it writes goes into this transaction as into any other: inner ones are savepoints, and
      // appenders write their rows at once.
      deferred_ = false;
      try {
        (*last)();
      } catch (...) {
        lastFailure = std::current_exception();
      }
      deferred_ = true;
    }
    if (!lastFailure) {
      CommitStamped();
      EndOutermost();
      return;
    }
  } catch (const rtl::EDatabaseError& e) {
    if (locked_) RawRollback();
    locked_ = false;
    // What `last` wrote is undone with the rest: whoever follows its tables reads them again.
    if (last)
      for (auto& [key, who] : touched_) who.everyone = true;
    // Not had the lock, or the server lost: nothing can be stored. Else (a full disk) as many parts
    // as go.
    if (e.ErrorCode() == errTableBusy || parts_.empty() || (shared_ && !Session().Alive())) {
      ForgetUndoneMeta();
      EndOutermost();
      throw;
    }
  }
  if (lastFailure) {
    // The held rows stored without it, then its failure raised.
    RawRollback();
    locked_ = false;
    for (auto& [key, who] : touched_) who.everyone = true;
    ForgetUndoneMeta();
    for (HeldRows* h : held_) h->Unwrite(0);
    CommitHeld();
    std::rethrow_exception(lastFailure);
  }
  // Stored in ever smaller runs of parts, each a commit of its own, until a single part fails.
  parts_.push_back(HeldSizes());  // the rows after the last part, if any, as one more
  const size_t n = parts_.size();
  size_t stored = 0, chunk = (n + 1) / 2;
  auto rewind = [&] {
    for (size_t i = 0; i < held_.size(); ++i) {
      const bool none = stored == 0 || i >= parts_[stored - 1].size();
      held_[i]->Unwrite(none ? 0 : parts_[stored - 1][i]);
    }
  };
  rewind();
  while (stored < n) {
    const size_t upTo = std::min(n, stored + chunk);
    try {
      BeginWrite(heldLockWaitMs_);
      locked_ = true;
      WriteHeldUpTo(parts_[upTo - 1]);
      CommitStamped();
      locked_ = false;
      stored = upTo;
    } catch (const std::exception&) {
      if (locked_) RawRollback();
      locked_ = false;
      rewind();
      if (chunk == 1) {
        partsStored_ = stored;
        ForgetUndoneMeta();
        EndOutermost();
        throw;
      }
      chunk = (chunk + 1) / 2;
    }
  }
  EndOutermost();
}

void Connection::Rollback() {
  if (depth_ == 0) return;
  --depth_;
  // Whoever changed a table in the undone part now holds rows the table does not: all are told.
  for (auto& [key, who] : touched_) who.everyone = true;
  if (shared_) {
    const std::string sp = "px" + std::to_string(depth_);
    if (depth_ > 0 && failed_) {
      // Nothing of the batch is kept: its savepoints went with the failure.
    } else if (depth_ > 0 && deferred_) {
      DropHeldFrom(levels_.back());
      levels_.pop_back();
    } else if (!deferred_ || locked_) {
      // A server gone meanwhile has undone the transaction itself.
      try {
        Session().ExecScript(depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO " + sp + "; RELEASE " + sp);
      } catch (const rtl::EDatabaseError&) {
      }
    }
    ForgetMeta();
    DropKeptMeta();
    if (depth_ > 0) return;
    EndDeferred();
    std::map<std::string, Touched> told = std::move(touched_);
    touched_.clear();
    Tell(told);
    return;
  }
  if (depth_ == 0) {
    // A deferred batch has a transaction of SQLite's once its lock is taken.
    if (!deferred_ || locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    EndDeferred();
    if (RestoreKeptMeta()) FinalizeIdleStatements();
    metaInTransaction_ = false;
    std::map<std::string, Touched> told = std::move(touched_);
    touched_.clear();
    Tell(told);
  } else if (failed_) {
    // The savepoints of the open transactions were not made, or were undone with the failure.
  } else if (deferred_) {
    DropHeldFrom(levels_.back());
    levels_.pop_back();
  } else {
    std::string sp = "px" + std::to_string(depth_);
    sqlite3_exec(db_, ("ROLLBACK TO " + sp + "; RELEASE " + sp).c_str(), nullptr, nullptr, nullptr);
    if (RestoreKeptMeta()) FinalizeIdleStatements();
  }
  DropKeptMeta();
}

void Connection::KeepMetaForUndo() {
  if (OnServer() || metaKept_.size() >= size_t(depth_)) return;
  auto kept = std::make_shared<std::map<std::string, TableMeta>>(meta_);
  while (metaKept_.size() < size_t(depth_)) metaKept_.push_back({kept, metaVersion_});
}

bool Connection::RestoreKeptMeta() {
  if (metaKept_.size() <= size_t(depth_)) return false;
  const KeptMeta& k = metaKept_[size_t(depth_)];
  // The levels below may share the map; when none does, it is dropped next and can be moved from.
  if (k.meta.use_count() == 1)
    meta_ = std::move(*k.meta);
  else
    meta_ = *k.meta;
  metaVersion_ = k.version;
  sequences_.clear();
  DropKeptMeta();
  return true;
}

void Connection::FinalizeIdleStatements() {
  for (auto it = cache_.begin(); it != cache_.end();)
    if (it->second.busy) {
      ++it;
    } else {
      sqlite3_finalize(it->second.stmt);
      it = cache_.erase(it);
    }
}

Connection::Marks Connection::HeldSizes() const {
  Marks m;
  m.reserve(held_.size());
  for (const HeldRows* h : held_) m.push_back(h->size());
  return m;
}

void Connection::WriteHeldUpTo(const Marks& m) {
  auto upTo = [&](size_t i) { return i < m.size() ? m[i] : 0; };
  if (!shared_) {
    for (size_t i = 0; i < held_.size(); ++i) held_[i]->WriteUpTo(upTo(i));
    return;
  }
  NumberHeld(m);
  for (size_t i = 0; i < held_.size(); ++i) held_[i]->NumberOnServer(upTo(i));
  // Each table's rows are made while the server stores the table's before.
  size_t next = 0;
  Session().CopyInEach([&](std::string& sql, std::string& data) {
    for (; next < held_.size(); ++next)
      if (held_[next]->ServerCopy(upTo(next), sql, data)) {
        ++next;
        return true;
      }
    return false;
  });
  for (size_t i = 0; i < held_.size(); ++i) held_[i]->Written(upTo(i));
}

void Connection::NumberHeld(const Marks& m) {
  std::vector<size_t> tables, counts;
  for (size_t i = 0; i < held_.size(); ++i)
    if (const size_t n = held_[i]->Unnumbered(i < m.size() ? m[i] : 0)) {
      tables.push_back(i);
      counts.push_back(n);
    }
  // A single table draws its own as it is written.
  if (tables.size() < 2) return;
  // Each sequence is found once, not once a number: the name's look-up was most of the statement's
  // work. The tables go as rows of one list, so that the statement's plan is as small for many as for two.
  std::string values;
  std::vector<Variant> params;
  for (size_t t = 0; t < tables.size(); ++t) {
    const HeldRows& h = *held_[tables[t]];
    params.insert(params.end(), {Quote(schema_) + "." + Quote(h.key()), h.autoIncField(), int64_t(counts[t])});
    const size_t at = params.size() - 2;
    values += (t ? ", (" : "(") + std::to_string(t) + ", $" + std::to_string(at) + ", $" + std::to_string(at + 1) +
              ", $" + std::to_string(at + 2) + ")";
  }
  const std::string sql =
      "WITH s AS MATERIALIZED (SELECT t, pg_get_serial_sequence(tab, col)::regclass AS r, n FROM (VALUES " + values +
      ") AS v(t, tab, col, n)) SELECT s.t::bigint, nextval(s.r) FROM s, generate_series(1, s.n)";
  std::vector<std::vector<int64_t>> numbers(tables.size());
  for (const auto& row : Session().Exec(sql, params).rows) {
    const auto* t = std::get_if<int64_t>(&row[0]);
    const auto* v = std::get_if<int64_t>(&row[1]);
    if (t && v && size_t(*t) < numbers.size()) numbers[size_t(*t)].push_back(*v);
  }
  for (size_t t = 0; t < tables.size(); ++t) {
    HeldRows& h = *held_[tables[t]];
    if (numbers[t].size() != counts[t])
      Refuse("an auto-increment field without its sequence (" + h.key() + "." + h.autoIncField() + ")");
    // Each table's rows numbered in their order, as one draw of its own would.
    std::sort(numbers[t].begin(), numbers[t].end());
    h.Number(m[tables[t]], numbers[t]);
  }
}

void Connection::DropHeldFrom(const Marks& m) {
  for (size_t i = 0; i < held_.size(); ++i) held_[i]->DropFrom(i < m.size() ? m[i] : 0);
}

void Connection::ClearHeld() {
  for (HeldRows* h : held_) h->Clear();
  held_.clear();
  levels_.clear();
  parts_.clear();
}

void Connection::EndDeferred() {
  ClearHeld();
  deferred_ = locked_ = failed_ = false;
  if (batchLock_) {
    batchLock_ = false;
    // Not waited for: the server frees it as it reads it, before anything sent after. A server gone
    // has freed it already.
    Session().UnlockSoon(RecordLockKey(schema_, "", "\x01write"), false);
  }
  // The session is free for the other schemas' transactions again.
  if (depth_ == 0) EndTx();
}

void Connection::EndOutermost() {
  --depth_;
  metaKept_.clear();
  metaInTransaction_ = false;
  EndDeferred();
  std::map<std::string, Touched> told = std::move(touched_);
  touched_.clear();
  Tell(told);
}

void Connection::RaiseFailure() const { DatabaseError(failure_, failureCode_); }

void Connection::NoteFailure(const std::exception& e) {
  failed_ = true;
  failure_ = e.what();
  const auto* d = dynamic_cast<const rtl::EDatabaseError*>(&e);
  failureCode_ = d ? d->ErrorCode() : errIo;
  ClearHeld();
}

void Connection::AddHeld(HeldRows* rows) {
  if (rows->listed) return;
  rows->listed = true;
  held_.push_back(rows);
  // The server opens the table (its catalogue entries, its indexes) while the rows are still being
  // made, rather than when they are written; only through the shared session when it is free, so that
  // no session is opened for it.
  if (!shared_ || tx_ || shared_->owner()) return;
  shared_->SendSoon("SELECT 1 FROM " + Quote(schema_) + "." + Quote(rows->key()) + " WHERE false");
}

void Connection::RemoveHeld(HeldRows* rows) {
  if (!rows->listed) return;
  try {
    WriteHeld();
  } catch (const std::exception& e) {
    // The lock was not had: the batch cannot store what it holds, and says so when it ends.
    if (!failed_) NoteFailure(e);
  }
  std::erase(held_, rows);
  rows->Clear();
}

void Connection::PrepareHeldWrites() {
  for (HeldRows* h : held_) h->PrepareWrite();
}

void Connection::WriteHeld() {
  if (!deferred_ || failed_ || keepHeld_ > 0) return;
  // A wait observer told of the wait below may read through this connection meanwhile.
  const KeepHeld keep(keepHeld_);
  if (!locked_) {
    PrepareHeldWrites();
    BeginWrite(heldLockWaitMs_);  // errTableBusy: still deferred, nothing changed
    locked_ = true;
  }
  // Written inside the transaction, the open inner transactions' savepoints made where they began.
  auto exec = [&](const std::string& sql) { RawExec(sql); };
  deferred_ = locked_ = false;
  try {
    for (size_t i = 0; i < levels_.size(); ++i) {
      WriteHeldUpTo(levels_[i]);
      exec("SAVEPOINT px" + std::to_string(i + 1));
    }
    WriteHeldUpTo(HeldSizes());
  } catch (const std::exception& e) {
    // Nothing of the batch can be kept: its transaction is undone when it ends.
    RawRollback();
    deferred_ = true;
    NoteFailure(e);
    throw;
  }
  ClearHeld();
}

void Connection::Touch(const std::string& tableKey, const TableWatcher* origin) {
  if (depth_ > 0) {
    Touched& t = touched_[tableKey];
    if (!origin)
      t.everyone = true;
    else if (std::find(t.origins.begin(), t.origins.end(), origin) == t.origins.end())
      t.origins.push_back(origin);
    return;
  }
  Transaction t(*this);
  Touch(tableKey, origin);
  t.Commit();
}

void Connection::Watch(const std::string& tableKey, TableWatcher* watcher) {
  Watchers()[this][tableKey].push_back(watcher);
}

void Connection::Unwatch(const std::string& tableKey, TableWatcher* watcher) {
  auto& all = Watchers();
  auto c = all.find(this);
  if (c == all.end()) return;
  auto t = c->second.find(tableKey);
  if (t == c->second.end()) return;
  std::erase(t->second, watcher);
  if (t->second.empty()) c->second.erase(t);
  if (c->second.empty()) all.erase(c);
}

void Connection::TellWatchers(const std::string& tableKey) { Tell({{tableKey, Touched{true, {}}}}); }

void Connection::Tell(const std::map<std::string, Touched>& touched) {
  auto c = Watchers().find(this);
  if (c == Watchers().end()) return;
  std::vector<TableWatcher*> tell;
  for (const auto& [key, who] : touched) {
    auto t = c->second.find(key);
    if (t == c->second.end()) continue;
    for (TableWatcher* w : t->second) {
      // A dataset that made all of the changes itself already holds them.
      bool others = who.everyone ||
                    std::any_of(who.origins.begin(), who.origins.end(), [&](auto* o) { return o != w; });
      if (others && std::find(tell.begin(), tell.end(), w) == tell.end()) tell.push_back(w);
    }
  }
  for (TableWatcher* w : tell) {
    // A watcher may have gone while others were told (a form closed by an event).
    auto now = Watchers().find(this);
    if (now == Watchers().end()) return;
    bool present = false;
    for (const auto& [key, list] : now->second)
      present = present || std::find(list.begin(), list.end(), w) != list.end();
    if (!present) continue;
    // The change is made; a follower that fails to refresh must not turn it into a failure.
    try {
      w->TableChanged();
    } catch (const std::exception&) {
    }
  }
}

sqlite3_stmt* Connection::TakeCached(const std::string& sql, bool*& busy) {
  auto it = cache_.find(sql);
  Cached* entry = it != cache_.end() && !it->second.busy ? &it->second : nullptr;
  sqlite3_stmt* s = entry ? entry->stmt : nullptr;
  std::vector<std::string> tables;
  if (!entry) {
    readTables_ = &tables;
    int rc = sqlite3_prepare_v2(PrepareHandle(), sql.c_str(), int(sql.size()), &s, nullptr);
    readTables_ = nullptr;
    if (rc != SQLITE_OK) Fail(rc, sql);
    if (it == cache_.end() && cache_.size() < kStatementsKept) {
      entry = &cache_.emplace(sql, Cached{s, false, std::move(tables)}).first->second;
    }
  }
  try {
    // A read of tables without held rows leaves them held: the batch's lock is not needed for it.
    if (deferred_ && !failed_ && keepHeld_ == 0 && NeedsHeldRows(s, entry ? entry->tables : tables)) WriteHeld();
  } catch (...) {
    if (!entry) sqlite3_finalize(s);
    throw;
  }
  busy = nullptr;
  if (entry) {
    entry->busy = true;
    busy = &entry->busy;
  }
  return s;
}

bool Connection::PrepareAhead(const std::string& sql) {
  if (shared_ || cache_.count(sql)) return true;
  if (cache_.size() >= kStatementsKept) return false;
  std::vector<std::string> tables;
  readTables_ = &tables;
  sqlite3_stmt* s = nullptr;
  const int rc = sqlite3_prepare_v2(PrepareHandle(), sql.c_str(), int(sql.size()), &s, nullptr);
  readTables_ = nullptr;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(s);
    return false;
  }
  cache_.emplace(sql, Cached{s, false, std::move(tables)});
  return true;
}

bool Connection::NeedsHeldRows(sqlite3_stmt* s, const std::vector<std::string>& tables) const {
  if (!sqlite3_stmt_readonly(s)) return true;
  for (const std::string& t : tables)
    for (const HeldRows* h : held_)
      if (h->size() > 0 && SameText(h->key(), t)) return true;
  return false;
}

int Connection::Authorize(void* self, int action, const char* table, const char*, const char*, const char*) {
  auto* c = static_cast<Connection*>(self);
  if (c->readTables_ && action == SQLITE_READ && table) c->readTables_->emplace_back(table);
  return SQLITE_OK;
}

void Connection::LoadMeta() {
  KeepMetaForUndo();
  meta_.clear();
  sequences_.clear();
  // The definitions are read in the file's order and each table's put in order of position here:
  // sorting every row of the folder in the statement cost more than reading them. A table's rows
  // mostly come together, so its entry is looked up once for them.
  {
    std::map<std::string, std::vector<std::pair<int64_t, FieldDef>>> read;
    std::vector<std::pair<int64_t, FieldDef>>* rows = nullptr;
    std::string table;
    Stmt s(*this, "SELECT tbl, pos, name, type, size, required FROM _px_fields");
    while (s.Step()) {
      std::string tbl = s.Text(0);
      if (!rows || tbl != table) {
        rows = &read[tbl];
        table = std::move(tbl);
      }
      FieldDef f;
      f.name = s.Text(2);
      f.type = FieldType(s.Integer(3));
      f.size = int(s.Integer(4));
      f.required = s.Integer(5) != 0;
      rows->emplace_back(s.Integer(1), std::move(f));
    }
    for (auto& [tbl, fields] : read) TakeFieldsInOrder(fields, meta_[tbl]);
  }
  {
    std::map<std::string, std::vector<std::pair<int64_t, IndexDef>>> read;
    Stmt s(*this, "SELECT tbl, pos, name, fields, options FROM _px_indexes");
    while (s.Step()) read[s.Text(0)].emplace_back(s.Integer(1), IndexDef{s.Text(2), s.Text(3), unsigned(s.Integer(4))});
    for (auto& [tbl, indexes] : read) TakeIndexesInOrder(indexes, meta_[tbl]);
  }
  // Keep only tables that exist; a table made outside the engine gets definitions from its columns.
  std::map<std::string, TableMeta> present;
  if (shared_) {
    LoadServerTables(present);
    meta_ = std::move(present);
    return;
  }
  Stmt s(*this,
         "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE '\\_px\\_%' ESCAPE '\\' "
         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  while (s.Step()) {
    std::string name = std::get<std::string>(s.Column(0));
    std::string key = Lower(name);
    auto it = meta_.find(key);
    TableMeta m;
    if (it != meta_.end()) m = std::move(it->second);  // meta_ is replaced below
    if (m.fields.empty()) {
      Stmt info(*this, "SELECT name, type, pk FROM pragma_table_info(?)");
      info.Bind(1, name);
      while (info.Step()) {
        std::string type = Upper(std::get<std::string>(info.Column(1)));
        FieldDef f{std::get<std::string>(info.Column(0)), FieldType::Alpha, 255, false};
        if (type.find("INT") != std::string::npos)
          f = {f.name, FieldType::Long, 0, false};
        else if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos)
          f = {f.name, FieldType::Number, 0, false};
        else if (type.find("BLOB") != std::string::npos)
          f = {f.name, FieldType::Blob, 0, false};
        m.fields.push_back(f);
      }
    }
    m.name = key;
    present.emplace(key, std::move(m));
  }
  meta_ = std::move(present);
  if (depth_ > 0) metaInTransaction_ = true;
}

void Connection::TableRedefined(const std::string& tableKey, bool locked, const TableMeta* made) {
  KeepMetaForUndo();
  if (!locked || !HoldsWriteLock() || metaVersion_ == -1) {
    ForgetMeta();
    return;
  }
  const std::string key = Lower(tableKey);
  meta_.erase(key);
  if (made) {
    TableMeta& m = meta_[key] = *made;
    m.name = key;
    m.autoInc = -1;
    for (size_t i = 0; i < m.fields.size(); ++i)
      if (m.fields[i].type == FieldType::AutoInc) m.autoInc = int(i);
  }
  Stmt v(*this, "PRAGMA schema_version");
  v.Step();
  metaVersion_ = std::get<int64_t>(v.Column(0));
  metaInTransaction_ = true;
}

void Connection::LoadServerTables(std::map<std::string, TableMeta>& present) {
  // The tables' names alone unless one has no definitions of the engine's: reading every column of
  // every table is the dearer look-up.
  ServerSession::Result names = Session().Exec(
      "SELECT c.relname FROM pg_class c WHERE c.relnamespace = $1::regnamespace AND c.relkind IN ('r', 'p') AND "
      "c.relname NOT LIKE '\\_px\\_%'",
      {Quote(schema_)});
  bool defined = true;
  for (const auto& row : names.rows) {
    const std::string key = Lower(std::get<std::string>(row[0]));
    auto known = meta_.find(key);
    if (known == meta_.end() || known->second.fields.empty()) {
      defined = false;
      break;
    }
  }
  if (defined) {
    for (const auto& row : names.rows) {
      const std::string key = Lower(std::get<std::string>(row[0]));
      TableMeta& m = present[key] = meta_[key];
      m.name = key;
    }
    return;
  }
  ServerSession::Result tables = Session().Exec(
      "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_class c "
      "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
      "WHERE c.relnamespace = $1::regnamespace AND c.relkind IN ('r', 'p') AND c.relname NOT LIKE '\\_px\\_%' "
      "ORDER BY c.relname, a.attnum",
      {Quote(schema_)});
  std::set<std::string> guessed;
  for (const auto& row : tables.rows) {
    const std::string name = std::get<std::string>(row[0]), column = std::get<std::string>(row[1]);
    const std::string key = Lower(name);
    auto [it, fresh] = present.try_emplace(key);
    TableMeta& m = it->second;
    if (fresh) {
      if (auto known = meta_.find(key); known != meta_.end()) m = known->second;
      m.name = key;
      if (m.fields.empty()) guessed.insert(key);
    }
    if (!guessed.count(key) || column == "_px_key") continue;
    const std::string type = std::get<std::string>(row[2]);
    FieldDef f{column, FieldType::Alpha, 255, false};
    if (type.find("int") != std::string::npos)
      f = {column, FieldType::Long, 0, false};
    else if (type.find("double") != std::string::npos || type.find("real") != std::string::npos ||
             type.find("numeric") != std::string::npos)
      f = {column, FieldType::Number, 0, false};
    else if (type.find("bytea") != std::string::npos)
      f = {column, FieldType::Blob, 0, false};
    m.fields.push_back(f);
  }
}

const TableMeta* Connection::Meta(const std::string& tableKey) {
  // The engine's own definitions: held rows stay held while they are read.
  const KeepHeld keep(keepHeld_);
  long long version = 0;
  if (shared_ && metaVersion_ != -1) {
    // Checked a moment ago: another program's change of a table's structure is seen after a short
    // while; this program's own at once (ForgetMeta), and a table not yet known is looked for again.
    const auto now = std::chrono::steady_clock::now();
    auto it = tableKey.empty() ? meta_.end() : meta_.find(Lower(tableKey));
    if (now - metaChecked_ < std::chrono::milliseconds(kServerMetaCheckMs) && (tableKey.empty() || it != meta_.end()))
      return it == meta_.end() ? nullptr : &it->second;
  }
  if (shared_) {
    metaChecked_ = std::chrono::steady_clock::now();
    std::vector<Variant> params;
    const ServerVersions versions = ServerVersionsOf({schema_}, params);
    ServerSession::Result r = Session().Exec(versions.with + "SELECT " + versions.of[0], params);
    version = std::get<int64_t>(r.rows.at(0).at(0));
  } else {
    Stmt s(*this, "PRAGMA schema_version");
    s.Step();
    version = std::get<int64_t>(s.Column(0));
  }
  if (shared_ && version == -1) version = 0;  // -1 is "not loaded"
  if (version != metaVersion_) {
    LoadMeta();
    metaVersion_ = version;
  }
  auto it = meta_.find(Lower(tableKey));
  return it == meta_.end() ? nullptr : &it->second;
}

std::vector<std::string> Connection::TableKeys() {
  Meta("");
  std::vector<std::string> keys;
  for (const auto& [k, m] : meta_) keys.push_back(k);
  return keys;
}

std::string Connection::AliasSchema(const std::string& alias) {
  const std::optional<ServerTarget> target = ServerOf(alias);
  if (!shared_) {
    if (target)
      DatabaseError("The tables of alias " + alias + " are on the database server " + target->conninfo +
                        ", out of reach of the tables of the folder " + folder_ + ".",
                    errSql);
    return Attach(AliasPath(alias));
  }
  if (!target) Refuse("the tables of alias " + alias + ", which are in a folder");
  if (target->conninfo != server_)
    Refuse("the tables of alias " + alias + ", which are on the database server " + target->conninfo);
  // Its connection checks that the schema is there, and knows its tables' columns.
  Connection& other = ForAlias(alias);
  return other.schema_ == schema_ ? "main" : other.schema_;
}

std::string Connection::Attach(const std::string& folder) {
  if (shared_) {
    const std::string other = ServerAliasOfFolder(folder);
    if (other.empty()) Refuse("the tables of the folder " + folder);
    return AliasSchema(other);
  }
  if (const std::string other = ServerAliasOfFolder(folder); !other.empty()) return AliasSchema(other);
  std::string key = CanonicalFolder(folder);
  if (key == folder_) return "main";
  auto it = attached_.find(key);
  if (it != attached_.end()) return it->second;
  std::error_code ec;
  if (!fs::is_directory(key, ec)) DatabaseError("Directory does not exist: " + folder, errIo);
  // Make sure the other folder's file exists with the engine's tables before it is attached.
  ForFolder(key);
  std::string schema = "px" + std::to_string(attached_.size() + 1);
  Stmt s(*this, "ATTACH DATABASE ? AS " + schema);
  s.Bind(1, (fs::path(key) / kDatabaseFile).string());
  s.Step();
  attached_.emplace(key, schema);
  return schema;
}

// ---- transactions ----

Transaction::~Transaction() {
  if (!done_) c_.Rollback();
}

void Transaction::Commit() {
  c_.Commit();
  done_ = true;
}

// ---- definitions ----

std::string DeclType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Word:
    case FieldType::Logical: return "INTEGER";
    case FieldType::AutoInc: return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case FieldType::Number:
    case FieldType::Money:
    case FieldType::BCD: return "REAL";
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob: return "BLOB";
    default: return "TEXT";
  }
}

void CheckDefinitions(const FieldDefs& fields, const IndexDefs& indexes) {
  if (fields.empty()) DatabaseError("A table needs at least one field.", errFieldStructure);
  int autoIncs = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name.empty()) DatabaseError("A field has no name.", errFieldStructure);
    if (fields[i].type == FieldType::Unknown)
      DatabaseError("Field '" + fields[i].name + "' has no type.", errFieldStructure);
    autoIncs += fields[i].type == FieldType::AutoInc;
    for (size_t j = 0; j < i; ++j)
      if (SameText(fields[i].name, fields[j].name))
        DatabaseError("Duplicate field name '" + fields[i].name + "'.", errFieldStructure);
  }
  if (autoIncs > 1) DatabaseError("A table can have only one auto-increment field.", errFieldStructure);
  for (const auto& ix : indexes)
    for (const auto& name : SplitNames(ix.fields)) {
      bool found = false;
      for (const auto& f : fields) found = found || SameText(f.name, name);
      if (!found) DatabaseError("Index field '" + name + "' is not a field of the table.", errFieldStructure);
    }
}

std::string CreateTableSql(const std::string& physical, const FieldDefs& fields) {
  std::string sql = "CREATE TABLE " + physical + " (";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) sql += ", ";
    sql += Quote(fields[i].name) + " " + DeclType(fields[i]);
  }
  return sql + ")";
}

std::vector<std::string> CreateIndexSql(const std::string& physical, const std::string& key, const FieldDefs& fields,
                                        const IndexDefs& indexes) {
  std::vector<std::string> out;
  std::string schema, table = physical;
  size_t dot = physical.find("\".\"");
  if (dot != std::string::npos) {
    schema = physical.substr(0, dot + 2);
    table = physical.substr(dot + 2);
  }
  for (size_t i = 0; i < indexes.size(); ++i) {
    const IndexDef& ix = indexes[i];
    std::string name = key + "$" +
                       (ix.options & ixPrimary ? std::string("primary")
                        : ix.name.empty()      ? "ix" + std::to_string(i)
                                               : Lower(ix.name));
    std::string sql = std::string("CREATE ") + (ix.options & (ixUnique | ixPrimary) ? "UNIQUE " : "") + "INDEX " +
                      schema + Quote(name) + " ON " + table + " (";
    bool first = true;
    for (const auto& fname : SplitNames(ix.fields)) {
      const FieldDef* f = nullptr;
      for (const auto& fd : fields)
        if (SameText(fd.name, fname)) f = &fd;
      sql += (first ? "" : ", ") + Quote(f ? f->name : fname);
      if ((ix.options & ixCaseInsensitive) && f && IsText(f->type)) sql += " COLLATE NOCASE";
      if (ix.options & ixDescending) sql += " DESC";
      first = false;
    }
    out.push_back(sql + ")");
  }
  return out;
}

void StoreMeta(Connection& c, const std::string& key, const FieldDefs& fields, const IndexDefs& indexes,
               const std::string& schema) {
  const std::string q = Quote(schema) + ".";
  for (const char* sql : {"_px_fields WHERE tbl = ?", "_px_indexes WHERE tbl = ?"}) {
    Stmt s(c, "DELETE FROM " + q + sql);
    s.Bind(1, key);
    s.Step();
  }
  WriteMeta(c, key, fields, indexes, schema);
}

namespace {

// Definition rows go in multi-row inserts: a statement each and not one a row, each one cached by its
// count of rows, with a bound on its parameters well inside both backends' limits.
constexpr size_t kMetaRowsPerInsert = 64;

std::string MultiRowInsert(const std::string& head, size_t columns, size_t rows) {
  std::string one = "(?";
  for (size_t i = 1; i < columns; ++i) one += ", ?";
  one += ")";
  std::string sql = head + " VALUES" + one;
  for (size_t r = 1; r < rows; ++r) sql += ", " + one;
  return sql;
}

// Rows [0, count) inserted kMetaRowsPerInsert to a statement; `bindRow(s, first, i)` binds row i's values
// from parameter `first` on.
template <class BindRow>
void InsertInBlocks(Connection& c, const std::string& head, size_t columns, size_t count, BindRow bindRow) {
  for (size_t from = 0; from < count; from += kMetaRowsPerInsert) {
    const size_t n = std::min(kMetaRowsPerInsert, count - from);
    Stmt s(c, MultiRowInsert(head, columns, n));
    for (size_t r = 0; r < n; ++r) bindRow(s, int(r * columns) + 1, from + r);
    s.Step();
  }
}

}  // namespace

void WriteMeta(Connection& c, const std::string& key, const FieldDefs& fields, const IndexDefs& indexes,
               const std::string& schema) {
  const std::string q = Quote(schema) + ".";
  InsertInBlocks(c, "INSERT INTO " + q + "_px_fields(tbl, pos, name, type, size, required)", 6, fields.size(),
                 [&](Stmt& s, int p, size_t i) {
                   s.Bind(p, key);
                   s.Bind(p + 1, int64_t(i));
                   s.Bind(p + 2, fields[i].name);
                   s.Bind(p + 3, int64_t(fields[i].type));
                   s.Bind(p + 4, int64_t(fields[i].size));
                   s.Bind(p + 5, int64_t(fields[i].required));
                 });
  InsertInBlocks(c, "INSERT INTO " + q + "_px_indexes(tbl, pos, name, fields, options)", 5, indexes.size(),
                 [&](Stmt& s, int p, size_t i) {
                   s.Bind(p, key);
                   s.Bind(p + 1, int64_t(i));
                   s.Bind(p + 2, indexes[i].name);
                   s.Bind(p + 3, indexes[i].fields);
                   s.Bind(p + 4, int64_t(indexes[i].options));
                 });
  // On a server the schema is always the connection's own.
  if (c.OnServer()) c.Touch(kDefinitionsStamp);
  if (schema == "main") c.Touch(key);
}

}  // namespace detail
}  // namespace db
